#pragma once
// The follow-up question "RIX - Formular": was the contract of a survey
// sheet made some days ago signed? Four answers, no close button.

#include <QDialog>
#include <QPointer>

#include "startup/core/dienste.h"

class QLineEdit;
class QPushButton;

namespace dorvala::startup {

class FrmRixFrage : public QDialog {
    Q_OBJECT

public:
    explicit FrmRixFrage(QWidget* eltern = nullptr);

    void fuellen(const RixFrageDaten& daten);

    // The answer: pSenden, pLoeschen, pAbbruch.
    const RixAntwort& antwort() const { return antwort_; }

    // cmdMain(0) "Abbruch", (1) "JA", (2) "Noch nicht", (3) "Der Mietvertrag wurde verworfen".
    QPushButton* knopf(int index) const { return cmdMain_[index]; }
    // txtMain(0) property, (1) date, (3) tenant.
    QLineEdit* feld(int index) const { return txtMain_[index]; }

public slots:
    // Escape and closing from outside do nothing: only the four buttons end it.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void klick(int index);

    RixAntwort antwort_;
    QPushButton* cmdMain_[4] = {};
    QLineEdit* txtMain_[4] = {};
};

// The question as the follow-up asks it, modal over the given window.
class QtRixFrage : public RixFrage {
public:
    explicit QtRixFrage(QWidget* eltern = nullptr) : eltern_(eltern) {}
    void setzeEltern(QWidget* eltern) { eltern_ = eltern; }
    RixAntwort fragen(const RixFrageDaten& daten) override;

private:
    QPointer<QWidget> eltern_;
};

}  // namespace dorvala::startup
