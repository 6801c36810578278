#pragma once
// The print preview window frmDorvala: the button row (Drucken, Dr.Einst.,
// the frame with Testdruck, akt.Seite / alle Seiten and Druckwiederh.,
// Archivieren, PDF, Schließen) in front of the preview of the contract
// document. The life of the window is VorschauLogik; this window mirrors
// it and forwards its events.

#include <QDialog>

#include <memory>

#include "print/core/vorschau_logik.h"
#include "print/qt/vorschau.h"

class QFrame;
class QPushButton;
class QRadioButton;

namespace dorvala::druck {

class FrmDorvala : public QDialog {
    Q_OBJECT
public:
    // Builds the document and fills the window at once; show it with exec().
    FrmDorvala(VorschauUmgebung& umgebung, VorschauDienste dienste, const QtMetrik& metrik, QWidget* eltern = nullptr);
    ~FrmDorvala() override;

    VorschauLogik& logik() { return *logik_; }
    Vorschau* vp() const { return vp_; }
    QPushButton* knopf(VorschauKnopf k) const { return knoepfe_[static_cast<std::size_t>(k)]; }
    QRadioButton* optTestAktuell() const { return optTestAktuell_; }
    QRadioButton* optTestAlle() const { return optTestAlle_; }
    QFrame* frame1() const { return frame1_; }

    // Shows the logic's state (caption, buttons, tool tips, options, page).
    void spiegeln();

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    template <typename F>
    void befehl(F&& f);

    std::unique_ptr<VorschauLogik> logik_;
    Vorschau* vp_ = nullptr;
    QFrame* frame1_ = nullptr;
    std::array<QPushButton*, kVorschauKnopfAnzahl> knoepfe_{};
    QRadioButton* optTestAktuell_ = nullptr;
    QRadioButton* optTestAlle_ = nullptr;
    bool spiegelt_ = false;
    bool geschlossen_ = false;
};

}  // namespace dorvala::druck
