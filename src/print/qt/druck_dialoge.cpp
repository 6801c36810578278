/*
 * Builds the three modal print dialogs in Qt: the confirmation before the real print, the copy
 * choice and the printer choice, each with its geometry given in twips and converted to pixels.
 * The first two only store which button was pressed and then close. QtVorschauDialoge runs each of
 * them with exec and returns that stored answer to the preview logic. The printer dialog fills its
 * list through druckerAuswahlLaden when it opens, and on OK it hands the checked boxes to
 * druckerAuswahlUebernehmen, which writes into the caller's current printer and duplex value.
 */
#include "print/qt/druck_dialoge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/qt/beschriftung_einpassen.h"
#include "platform/qt/dialog_eltern.h"
#include "platform/qt/knopf.h"
#include "platform/qt/qt_einheiten.h"

namespace dorvala::druck {

namespace {

using platform::twipsGroesse;
using platform::twipsRechteck;

// Converts by the view's length, so the text need not end in a null character.
QString q(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

// The confirmation dialog uses fixed point sizes in this face; the copy choice instead keeps the
// dialog's own font.
QFont schrift(double punkte, bool fett) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

// Auto-default is off, so a button that gains focus does not become the one that Enter presses.
QPushButton* knopf(QWidget* eltern, const char* name, const QString& text, QRect r, const QFont& f) {
    auto* k = new platform::Knopf(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setGeometry(r);
    k->setFont(f);
    k->setAutoDefault(false);
    return k;
}

// A fixed dialog border with a title bar but without minimise, maximise and
// close button; not in the task bar (a dialog over its owner).
constexpr Qt::WindowFlags kOhneSteuerung =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

}  // namespace

// ---------------------------------------------------------------- frmDrucken

FrmDrucken::FrmDrucken(QWidget* eltern) : QDialog(eltern, kOhneSteuerung) {
    setObjectName(QStringLiteral("frmDrucken"));
    // A title bar, so that the window manager keeps the dialog with its
    // owner and the user can move it off the preview.
    setWindowTitle(q(kDruckenTitel));
    // Size and screen position are fixed in twips, so the dialog is not centred over its owner.
    setFixedSize(twipsGroesse(8400, 3435));
    setModal(true);
    move(platform::twipsZuPixel(1450), platform::twipsZuPixel(2475));

    auto* rahmen = new QFrame(this);
    rahmen->setObjectName(QStringLiteral("Frame1"));
    rahmen->setFrameShape(QFrame::Box);
    rahmen->setFrameShadow(QFrame::Sunken);
    rahmen->setGeometry(twipsRechteck(330, 240, 7695, 735));

    lblHinweis1_ = new QLabel(rahmen);
    lblHinweis1_->setObjectName(QStringLiteral("lblHinweis1"));
    lblHinweis1_->setTextFormat(Qt::PlainText);
    lblHinweis1_->setAlignment(Qt::AlignCenter);
    lblHinweis1_->setFont(schrift(12, true));
    // This rectangle is relative to the frame, the label's parent, not to the dialog.
    lblHinweis1_->setGeometry(twipsRechteck(150, 270, 7395, 375));

    lblHinweis2_ = new QLabel(this);
    lblHinweis2_->setObjectName(QStringLiteral("lblHinweis2"));
    lblHinweis2_->setTextFormat(Qt::PlainText);
    lblHinweis2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHinweis2_->setFont(schrift(8.25, true));
    lblHinweis2_->setGeometry(twipsRechteck(1170, 1260, 6855, 1185));

    const QFont f = schrift(8.25, true);
    cmdDrucken_ = knopf(this, "cmdDrucken", QStringLiteral("DRUCKEN"), twipsRechteck(3120, 2670, 1695, 465), f);
    cmdAbbrechen_ = knopf(this, "cmdAbbrechen", QStringLiteral("Abbrechen"), twipsRechteck(6720, 3030, 1455, 315), f);
    cmdDrSetup_ =
        knopf(this, "cmdDrSetup", QStringLiteral("Druck-Einstellungen"), twipsRechteck(6150, 2550, 2025, 315), f);
    platform::alsAbbruchKnopf(cmdAbbrechen_);
    // Tab order runs DRUCKEN, Abbrechen, Druck-Einstellungen, whatever the order in which the
    // buttons were created.
    setTabOrder(cmdDrucken_, cmdAbbrechen_);
    setTabOrder(cmdAbbrechen_, cmdDrSetup_);

    // On opening: the two hint texts.
    lblHinweis1_->setText(QStringLiteral("Der Mietvertrag wird nun in zweifacher Ausfertigung gedruckt"));
    lblHinweis2_->setText(
        q("Bitte überprüfen Sie die Eingaben der Grunddaten-Seite,\r\n"
          "da eine eventuelle Druckwiederholung nur mit diesen Daten erfolgen kann."));
    platform::beschriftungEinpassen(lblHinweis1_);
    platform::beschriftungEinpassen(lblHinweis2_);

    // Each button reports its answer through beenden, which records the answer before it closes
    // the dialog.
    connect(cmdDrucken_, &QPushButton::clicked, this, [this] { beenden(VorschauDialoge::Bestaetigung::Drucken); });
    connect(cmdDrSetup_, &QPushButton::clicked, this,
            [this] { beenden(VorschauDialoge::Bestaetigung::Einstellungen); });
    connect(cmdAbbrechen_, &QPushButton::clicked, this, [this] { beenden(VorschauDialoge::Bestaetigung::Abbrechen); });
    // Keyboard focus starts on DRUCKEN, and the tab order set above continues from there.
    cmdDrucken_->setFocus();
}

// Only Abbrechen rejects, while Drucken and Einstellungen both accept, so exec's result cannot
// tell those two apart and callers read antwort_.
void FrmDrucken::beenden(VorschauDialoge::Bestaetigung a) {
    antwort_ = a;
    if (a == VorschauDialoge::Bestaetigung::Abbrechen)
        reject();
    else
        accept();
}

// -------------------------------------------------------------- frmDruckWSel

FrmDruckWSel::FrmDruckWSel(QWidget* eltern) : QDialog(eltern, kOhneSteuerung) {
    // Unlike frmDrucken there is no move here, so Qt chooses the dialog's place.
    setObjectName(QStringLiteral("frmDruckWSel"));
    setWindowTitle(QStringLiteral("Erstellen für ..."));
    setFixedSize(twipsGroesse(3570, 1605));
    setModal(true);

    auto* rahmen = new QFrame(this);
    rahmen->setObjectName(QStringLiteral("Frame1"));
    rahmen->setFrameShape(QFrame::Box);
    rahmen->setFrameShadow(QFrame::Sunken);
    rahmen->setGeometry(twipsRechteck(15, 15, 3510, 1575));

    // The buttons keep the dialog's default font, not the fixed font of frmDrucken.
    const QFont f = font();
    // The array index of each button is the value ausfertigungWaehlen returns; Abbruch is index 0
    // although it sits lowest in the frame.
    cmdMain_[0] = knopf(rahmen, "cmdMain0", QStringLiteral("Abbruch"), twipsRechteck(285, 1140, 2940, 345), f);
    cmdMain_[1] = knopf(rahmen, "cmdMain1", QStringLiteral("Vermieter"), twipsRechteck(270, 180, 2940, 345), f);
    cmdMain_[2] = knopf(rahmen, "cmdMain2", QStringLiteral("Mieter"), twipsRechteck(270, 585, 2940, 345), f);
    platform::alsAbbruchKnopf(cmdMain_[0]);
    setTabOrder(cmdMain_[0], cmdMain_[1]);
    setTabOrder(cmdMain_[1], cmdMain_[2]);
    // Each click stores its index, and only index 0 rejects; for example, Mieter sets auswahl_ to
    // 2 and accepts.
    for (int i = 0; i < 3; ++i) {
        connect(cmdMain_[i], &QPushButton::clicked, this, [this, i] {
            auswahl_ = i;
            if (i == 0)
                reject();
            else
                accept();
        });
    }
    // Focus starts on Abbruch, not on one of the two copies.
    cmdMain_[0]->setFocus();
}

// A fresh dialog is built for every call, with its parent taken from dialogEltern, and the answer
// is read after exec returns.
VorschauDialoge::Bestaetigung QtVorschauDialoge::druckenBestaetigen() {
    FrmDrucken dialog(platform::dialogEltern(eltern_));
    dialog.exec();
    return dialog.antwort();
}

// Works like druckenBestaetigen, returning the index that the clicked button stored.
int QtVorschauDialoge::ausfertigungWaehlen() {
    FrmDruckWSel dialog(platform::dialogEltern(eltern_));
    dialog.exec();
    return dialog.auswahl();
}

// ---------------------------------------------------------- frmPrinterSelect

FrmPrinterSelect::FrmPrinterSelect(const DruckZiel& katalog, std::string& aktDrucker, std::int16_t& duplexDruck,
                                   std::filesystem::path benutzerDatei, const platform::Plattform& plattform,
                                   QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint |
                          Qt::CustomizeWindowHint),
      aktDrucker_(aktDrucker),
      duplexDruck_(duplexDruck),
      benutzerDatei_(std::move(benutzerDatei)),
      plattform_(plattform) {
    // The dialog writes through its references to the caller's current printer and duplex value,
    // so both must outlive it. Unlike the other two dialogs, its flags include a close button.
    setObjectName(QStringLiteral("frmPrinterSelect"));
    setWindowTitle(q(kDruckerAuswahlTitel));
    setFixedSize(twipsGroesse(5655, 2880));
    setModal(true);

    auto* rahmen = new QGroupBox(QStringLiteral("Drucker"), this);
    rahmen->setObjectName(QStringLiteral("rahmen2"));
    rahmen->setGeometry(twipsRechteck(120, 60, 5415, 855));
    auto* lbl = new QLabel(QStringLiteral("Name"), rahmen);
    lbl->setObjectName(QStringLiteral("lblFeld2"));
    lbl->setGeometry(twipsRechteck(120, 390, 600, 255));
    cboMain_ = new QComboBox(rahmen);
    cboMain_->setObjectName(QStringLiteral("cboMain0"));
    cboMain_->setEditable(false);
    cboMain_->setGeometry(twipsRechteck(780, 330, 4515, 315));
    lbl->setBuddy(cboMain_);

    chkDru_ = new QCheckBox(QStringLiteral("Einstellung des Druckers merken"), this);
    chkDru_->setObjectName(QStringLiteral("chkDru"));
    chkDru_->setGeometry(twipsRechteck(240, 1020, 5175, 285));
    chkDuplex_ = new QCheckBox(q("2-te Seite leer für den Duplex-Druck"), this);
    chkDuplex_->setObjectName(QStringLiteral("chkDuplex"));
    QFont fett = chkDuplex_->font();
    fett.setBold(true);
    chkDuplex_->setFont(fett);
    chkDuplex_->setGeometry(twipsRechteck(240, 1440, 5175, 285));
    chkDuplexMerken_ = new QCheckBox(QStringLiteral("Duplex-Einstellung merken"), this);
    chkDuplexMerken_->setObjectName(QStringLiteral("chkDuplexMerken"));
    chkDuplexMerken_->setGeometry(twipsRechteck(240, 1800, 5175, 285));
    platform::beschriftungEinpassen(lbl);
    for (QCheckBox* c : {chkDru_, chkDuplex_, chkDuplexMerken_}) platform::beschriftungEinpassen(c);

    cmdMain_[0] = new platform::Knopf(QStringLiteral("OK"), this);
    cmdMain_[0]->setObjectName(QStringLiteral("cmdMain0"));
    cmdMain_[0]->setGeometry(twipsRechteck(2700, 2340, 1335, 375));
    // OK is the default button, so Enter confirms; Abbruch has auto-default off.
    cmdMain_[0]->setDefault(true);
    cmdMain_[1] = new platform::Knopf(QStringLiteral("Abbruch"), this);
    cmdMain_[1]->setObjectName(QStringLiteral("cmdMain1"));
    cmdMain_[1]->setGeometry(twipsRechteck(4140, 2340, 1335, 375));
    cmdMain_[1]->setAutoDefault(false);
    platform::alsAbbruchKnopf(cmdMain_[1]);
    connect(cmdMain_[0], &QPushButton::clicked, this, &FrmPrinterSelect::ok);
    // Abbruch and the close button reject without touching aktDrucker or duplexDruck.
    connect(cmdMain_[1], &QPushButton::clicked, this, &QDialog::reject);

    // On opening: the printers, the current one selected, the duplex box.
    auswahl_ = druckerAuswahlLaden(katalog, aktDrucker_, duplexDruck_ != 0);
    for (const auto& name : auswahl_.liste) cboMain_->addItem(q(name));
    cboMain_->setCurrentIndex(auswahl_.gewaehlt);
    chkDuplex_->setChecked(auswahl_.chkDuplex);
}

// Copies the combo index and the three check boxes into auswahl_ and lets
// druckerAuswahlUebernehmen apply them. A failure is shown, but the dialog still accepts, so
// exec's result does not tell it apart from success.
void FrmPrinterSelect::ok() {
    auswahl_.gewaehlt = cboMain_->currentIndex();
    auswahl_.chkDru = chkDru_->isChecked();
    auswahl_.chkDuplex = chkDuplex_->isChecked();
    auswahl_.chkDuplexMerken = chkDuplexMerken_->isChecked();
    if (auto uebernommen = druckerAuswahlUebernehmen(auswahl_, benutzerDatei_, aktDrucker_, duplexDruck_);
        !uebernommen) {
        plattform_.meldungen.melden(uebernommen.fehler().text, std::string(kDruckerAuswahlTitel));
    }
    accept();
}

}  // namespace dorvala::druck
