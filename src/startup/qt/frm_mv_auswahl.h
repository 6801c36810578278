#pragma once
// The start-up form "Bitte wählen Sie ...": the program's first window.
// The sequence and the decisions live in StartFormular; this window shows
// what it says and passes the clicks on.

#include <QWidget>

#include <functional>

#include "startup/core/start_formular.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace dorvala::startup {

class FrmMVAuswahl : public QWidget, public StartAnsicht {
    Q_OBJECT

public:
    FrmMVAuswahl(StartZustand& zustand, StartDienste dienste, QWidget* eltern = nullptr);
    ~FrmMVAuswahl() override;

    // Runs the start-up sequence. False when the start must end (the window
    // never showed).
    bool starten();

    StartFormular& formular() { return formular_; }

    // Runs once right after the window has shown and painted for the first
    // time (used to measure the start time).
    void setzeNachAnzeige(std::function<void()> aktion) { nachAnzeige_ = std::move(aktion); }

    // StartAnsicht
    void anzeigen() override;
    void aktualisieren() override;
    void verbergen() override;
    void entladen() override;

    QPushButton* typKnopf(int index) const { return knoepfe_[index]; }
    QLabel* link() const { return link_; }
    QCheckBox* versionPruefen() const { return chkVersPr_; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void logoZeigen();

    StartZustand& zustand_;
    StartFormular formular_;
    QPushButton* knoepfe_[5] = {};
    QLabel* lblFeld_[8] = {};
    QLabel* link_ = nullptr;
    QCheckBox* chkVersPr_ = nullptr;
    QWidget* linie_ = nullptr;
    QLabel* logo_ = nullptr;
    std::function<void()> nachAnzeige_;
};

}  // namespace dorvala::startup
