#pragma once
// The survey sheet window "Mietkatasterbogen": thirteen text boxes, fifteen
// option boxes in five groups, the sheet preview and five buttons. It
// mirrors the form logic (RixFormular) and forwards the user's actions.

#include <QDialog>

#include <array>

#include "print/qt/qt_metrik.h"
#include "print/qt/vorschau.h"
#include "rent_register/core/rix_formular.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dorvala::rix {

class FrmRixEing : public QDialog {
    Q_OBJECT

public:
    // Loads the form logic (its load runs here) and builds the window.
    FrmRixEing(RixFormular& formular, const druck::QtMetrik& metrik, QWidget* eltern = nullptr);
    ~FrmRixEing() override;

    QLineEdit* txtM(int index) const { return txtM_.at(index); }
    QCheckBox* chkBJ(int index) const { return chkBJ_.at(index); }
    QPushButton* cmdZurueck() const { return cmdZurueck_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdSenden() const { return cmdSenden_; }
    QPushButton* cmdDrucken() const { return cmdDrucken_; }
    QPushButton* cmdAbbruch() const { return cmdAbbruch_; }
    druck::Vorschau* vpRix() const { return vpRix_; }
    QLabel* label1() const { return label1_; }
    QLabel* pdfHinweis() const { return pdfHinweis_; }

public slots:
    // The close box: the same as "Abbruch".
    void reject() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void aufbauen();
    void abgleichen();
    void vorschauPlatzieren();

    RixFormular& f_;
    std::array<QLineEdit*, kTextAnzahl> txtM_{};
    std::array<QCheckBox*, kKaestchenAnzahl> chkBJ_{};
    QLabel* label1_ = nullptr;
    QLabel* pdfHinweis_ = nullptr;
    QPushButton* cmdZurueck_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdSenden_ = nullptr;
    QPushButton* cmdDrucken_ = nullptr;
    QPushButton* cmdAbbruch_ = nullptr;
    druck::Vorschau* vpRix_ = nullptr;
    bool abgleichLaeuft_ = false;
    bool beendet_ = false;
};

}  // namespace dorvala::rix
