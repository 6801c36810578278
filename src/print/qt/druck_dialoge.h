#pragma once
// The small dialogs of printing: the confirmation before the two copies
// (frmDrucken), the copy choice (frmDruckWSel) and the printer selection
// (frmPrinterSelect). Each is modal; places and sizes in twips / 15.

#include <QDialog>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/ports/plattform.h"
#include "print/core/ausgabe.h"
#include "print/core/drucker_auswahl.h"
#include "print/core/vorschau_logik.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace dorvala::druck {

// Title of the print confirmation.
inline constexpr std::string_view kDruckenTitel = "Mietvertrag drucken";

// "Der Mietvertrag wird nun in zweifacher Ausfertigung gedruckt": DRUCKEN,
// Druck-Einstellungen or Abbrechen (also Esc). Enter presses the focused
// button (DRUCKEN when the dialog opens).
class FrmDrucken : public QDialog {
    Q_OBJECT
public:
    explicit FrmDrucken(QWidget* eltern = nullptr);
    VorschauDialoge::Bestaetigung antwort() const { return antwort_; }

    QPushButton* cmdDrucken() const { return cmdDrucken_; }
    QPushButton* cmdDrSetup() const { return cmdDrSetup_; }
    QPushButton* cmdAbbrechen() const { return cmdAbbrechen_; }
    QLabel* lblHinweis1() const { return lblHinweis1_; }
    QLabel* lblHinweis2() const { return lblHinweis2_; }

private:
    void beenden(VorschauDialoge::Bestaetigung a);

    VorschauDialoge::Bestaetigung antwort_ = VorschauDialoge::Bestaetigung::Abbrechen;
    QPushButton* cmdDrucken_ = nullptr;
    QPushButton* cmdDrSetup_ = nullptr;
    QPushButton* cmdAbbrechen_ = nullptr;
    QLabel* lblHinweis1_ = nullptr;
    QLabel* lblHinweis2_ = nullptr;
};

// "Erstellen für ...": Auswahl 0 Abbruch (also Esc), 1 Vermieter, 2 Mieter.
class FrmDruckWSel : public QDialog {
    Q_OBJECT
public:
    explicit FrmDruckWSel(QWidget* eltern = nullptr);
    int auswahl() const { return auswahl_; }
    // cmdMain(0) "Abbruch", (1) "Vermieter", (2) "Mieter".
    QPushButton* cmdMain(int i) const { return cmdMain_[i]; }

private:
    int auswahl_ = 0;
    QPushButton* cmdMain_[3] = {};
};

// The two dialogs of the preview: over the modal window open at the time
// (the preview), else over `eltern`.
class QtVorschauDialoge final : public VorschauDialoge {
public:
    explicit QtVorschauDialoge(QWidget* eltern) : eltern_(eltern) {}
    Bestaetigung druckenBestaetigen() override;
    int ausfertigungWaehlen() override;

private:
    QWidget* eltern_;
};

// "Drucker-Auswahl": the installed printers, the remember boxes and the
// duplex box. OK takes the choice (and writes the remembered keys);
// Abbruch, Esc and the close box change nothing.
class FrmPrinterSelect : public QDialog {
    Q_OBJECT
public:
    FrmPrinterSelect(const DruckZiel& katalog, std::string& aktDrucker, std::int16_t& duplexDruck,
                     std::filesystem::path benutzerDatei, const platform::Plattform& plattform,
                     QWidget* eltern = nullptr);

    QComboBox* cboMain() const { return cboMain_; }
    QCheckBox* chkDru() const { return chkDru_; }
    QCheckBox* chkDuplex() const { return chkDuplex_; }
    QCheckBox* chkDuplexMerken() const { return chkDuplexMerken_; }
    // cmdMain(0) "OK", (1) "Abbruch".
    QPushButton* cmdMain(int i) const { return cmdMain_[i]; }

private:
    void ok();

    std::string& aktDrucker_;
    std::int16_t& duplexDruck_;
    std::filesystem::path benutzerDatei_;
    const platform::Plattform& plattform_;
    DruckerAuswahl auswahl_;
    QComboBox* cboMain_ = nullptr;
    QCheckBox* chkDru_ = nullptr;
    QCheckBox* chkDuplex_ = nullptr;
    QCheckBox* chkDuplexMerken_ = nullptr;
    QPushButton* cmdMain_[2] = {};
};

}  // namespace dorvala::druck
