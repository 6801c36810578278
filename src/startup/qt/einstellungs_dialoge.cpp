/*
 * Builds the three modal settings dialogs in Qt, placing every widget in twips, and provides the
 * functions that fill, show and read them. Each dialog keeps a cancel_ flag: reject sets it, and
 * the save button first runs its check, then clears the flag and accepts. The show functions build
 * a dialog on the stack, fill it, run exec, and return nullopt when cancel() is set, otherwise the
 * edited values. The input rules come from core functions: mitgliedsNrZulaessig, waehrungZulaessig
 * and verteilerZuLang.
 */
#include "startup/qt/einstellungs_dialoge.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/qt/fokus_waechter.h"
#include "platform/qt/knopf.h"
#include "platform/qt/qt_einheiten.h"
#include "platform/qt/text_anfang.h"
#include "startup/core/benutzer_daten.h"
#include "startup/core/texte.h"
#include "startup/qt/formular_hilfen.h"

namespace dorvala::startup {

namespace {

// Serves both as the window title and as the title of the too-long-key message.
constexpr std::string_view kVerteilerTitel = "Standard-Verteiler";

// CustomizeWindowHint with only WindowTitleHint gives a title bar without the usual system
// buttons, so the dialogs' own buttons and Escape are the ways to close them.
constexpr Qt::WindowFlags kDialogFenster =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

// Qt's parent ownership frees the button with its dialog. autoDefault is off, so a focused button
// does not become the dialog's default button for Enter.
QPushButton* knopfAnlegen(QWidget* eltern, const char* name, const QString& text, const Rechteck& r) {
    auto* k = new platform::Knopf(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setAutoDefault(false);
    platzieren(k, r);
    return k;
}

// A box's length limit that never cuts a longer value already stored.
void laengeBegrenzen(QLineEdit* feld, int grenze) {
    // QLineEdit truncates its text when maxLength drops below the text's length, so the limit is
    // raised to that length. A stored "ABCDE" with limit 3 gets maxLength 5 and stays whole; an
    // empty box gets 3.
    feld->setMaxLength(std::max(grenze, static_cast<int>(feld->text().size())));
}

}  // namespace

// ---------------------------------------------------------------- frmBenutzer

FrmBenutzer::FrmBenutzer(platform::Plattform& plattform, QWidget* eltern)
    : QDialog(eltern, kDialogFenster), plattform_(plattform) {
    setObjectName(QStringLiteral("frmBenutzer"));
    setWindowTitle(QStringLiteral("Benutzer / Vermieter - Daten"));
    setFont(formularSchrift());
    setFixedSize(platform::twipsGroesse(5715, 5895));

    auto* rahmen = new QGroupBox(this);
    rahmen->setObjectName(QStringLiteral("Frame1"));
    platzieren(rahmen, 120, 60, 5475, 5160);

    QWidget* vorher = nullptr;
    int zeile = 0;
    for (const BenutzerFeld& f : benutzerFelder()) {
        // Rows are 345 twips apart, starting at 180, with each label 30 twips below its box; the
        // third row (zeile 2) starts at 870.
        const int oben = 180 + zeile * 345;
        textLabel(rahmen, "", {120, oben + 30, 900, 270}, qtext(f.beschriftung), formularSchrift());
        auto* feld = new QLineEdit(rahmen);
        // The box number f.box, not the row, gives both the object name and the txtMain_ slot; the
        // array has 15 slots, and werteSetzen and werte use slots 1 to 14.
        feld->setObjectName(QStringLiteral("txtMain%1").arg(f.box));
        feld->setMaxLength(kBenutzerHoechstLaenge);
        platform::anfangZeigen(feld);
        platzieren(feld, 960, oben, 4425, 300);
        txtMain_[f.box] = feld;
        // The tab order follows the order of benutzerFelder(), then continues to "Abbruch" and
        // "Speichern".
        if (vorher) setTabOrder(vorher, feld);
        vorher = feld;
        ++zeile;
    }

    cmdMain_[0] = knopfAnlegen(this, "cmdMain0", QStringLiteral("Abbruch"), {1560, 5370, 1215, 375});
    cmdMain_[1] = knopfAnlegen(this, "cmdMain1", QStringLiteral("Speichern"), {2940, 5370, 1215, 375});
    setTabOrder(vorher, cmdMain_[0]);
    setTabOrder(cmdMain_[0], cmdMain_[1]);

    // Only leaving the member-number box is checked; every other box passes at once.
    waechter_ = new platform::FokusWaechter(this, [this](QWidget* verlassen, QWidget*) {
        if (verlassen != txtMain_[kBoxMitgliedsNr]) return true;
        return mitgliedsNrPruefen();
    });
    // "Abbruch" closes without looking at the boxes.
    platform::FokusWaechter::ohnePruefung(cmdMain_[0]);

    platform::alsAbbruchKnopf(cmdMain_[0]);
    connect(cmdMain_[0], &QPushButton::clicked, this, &FrmBenutzer::reject);
    connect(cmdMain_[1], &QPushButton::clicked, this, [this] {
        // A press of Enter or a program click reaches here without a focus
        // move: check the box that has the focus all the same.
        if (!waechter_->pruefen(cmdMain_[1])) return;
        cancel_ = false;
        accept();
    });
}

// Shows the hint about the missing dot and reports the failure; the dialog itself does not move
// the focus here.
bool FrmBenutzer::mitgliedsNrPruefen() {
    if (mitgliedsNrZulaessig(stdtext(txtMain_[kBoxMitgliedsNr]->text()))) return true;
    plattform_.meldungen.melden(std::string(texte::kMitgliedsNrPunkt));
    return false;
}

void FrmBenutzer::werteSetzen(const BenutzerWerte& werte) {
    // Slot 0 is unused. The limit is raised to 32767 before setText so that a stored value longer
    // than kBenutzerHoechstLaenge is not cut, then tightened by laengeBegrenzen; cursor position 0
    // shows the start of a long value.
    for (int i = 1; i <= 14; ++i) {
        txtMain_[i]->setMaxLength(32767);
        txtMain_[i]->setText(qtext(werte[i]));
        laengeBegrenzen(txtMain_[i], kBenutzerHoechstLaenge);
        txtMain_[i]->setCursorPosition(0);
    }
}

BenutzerWerte FrmBenutzer::werte() const {
    BenutzerWerte w;
    for (int i = 1; i <= 14; ++i) w[i] = stdtext(txtMain_[i]->text());
    return w;
}

void FrmBenutzer::reject() {
    cancel_ = true;
    QDialog::reject();
}

// A fresh dialog is built for each call. The result of exec is ignored: only the cancel flag
// decides, and Escape also reaches reject and sets it.
std::optional<BenutzerWerte> QtBenutzerDialog::bearbeiten(const BenutzerWerte& werte) {
    FrmBenutzer dialog(plattform_, eltern_);
    dialog.werteSetzen(werte);
    dialog.feld(1)->setFocus();
    dialog.exec();
    if (dialog.cancel()) return std::nullopt;
    return dialog.werte();
}

// Wraps the Qt dialog as a BenutzerDialog and hands it to the core overload, which does the
// reading and storing.
void benutzerDatenBearbeiten(StartZustand& zustand, platform::Plattform& plattform, QWidget* eltern) {
    QtBenutzerDialog dialog(plattform, eltern);
    benutzerDatenBearbeiten(zustand, plattform, dialog);
}

// --------------------------------------------------------------- frmAllgemein

FrmAllgemein::FrmAllgemein(platform::Plattform& plattform, QWidget* eltern)
    : QDialog(eltern, kDialogFenster), plattform_(plattform) {
    setObjectName(QStringLiteral("frmAllgemein"));
    setWindowTitle(QStringLiteral("Allgemeine Einstellungen"));
    setFont(formularSchrift());
    setFixedSize(platform::twipsGroesse(3945, 1095));

    auto* rahmen = new QGroupBox(this);
    rahmen->setObjectName(QStringLiteral("Frame1"));
    platzieren(rahmen, 60, 30, 3825, 540);
    textLabel(rahmen, "lblFeld", {120, 150, 1800, 270}, QStringLiteral("Währungskürzel"), formularSchrift());
    txtMain0_ = new QLineEdit(rahmen);
    txtMain0_->setObjectName(QStringLiteral("txtMain0"));
    txtMain0_->setMaxLength(3);
    platzieren(txtMain0_, 2040, 120, 735, 300);

    cmdMain_[1] = knopfAnlegen(this, "cmdMain1", QStringLiteral("Speichern"), {660, 660, 1215, 360});
    cmdMain_[0] = knopfAnlegen(this, "cmdMain0", QStringLiteral("Abbrechen"), {2070, 660, 1215, 360});

    platform::alsAbbruchKnopf(cmdMain_[0]);
    connect(cmdMain_[0], &QPushButton::clicked, this, &FrmAllgemein::reject);
    connect(cmdMain_[1], &QPushButton::clicked, this, [this] {
        // An empty or blank code only beeps; the dialog stays open with cancel_ unchanged.
        if (!waehrungZulaessig(stdtext(txtMain0_->text()))) {
            plattform_.meldungen.piepen();
            return;
        }
        cancel_ = false;
        accept();
    });
}

void FrmAllgemein::reject() {
    cancel_ = true;
    QDialog::reject();
}

std::optional<std::string> waehrungBearbeiten(platform::Plattform& plattform, const std::string& waehrung,
                                              QWidget* eltern) {
    FrmAllgemein dialog(plattform, eltern);
    // Same order as werteSetzen: the limit is raised, the code set, then the limit tightened to 3
    // without cutting a longer stored code.
    dialog.feld()->setMaxLength(32767);
    dialog.feld()->setText(qtext(waehrung));
    laengeBegrenzen(dialog.feld(), 3);
    // The whole code is selected, so typing replaces it.
    dialog.feld()->selectAll();
    dialog.feld()->setFocus();
    dialog.exec();
    if (dialog.cancel()) return std::nullopt;
    return stdtext(dialog.feld()->text());
}

// --------------------------------------------------------------- frmVerteiler

FrmVerteiler::FrmVerteiler(platform::Plattform& plattform, std::size_t hoechstZeichen, QWidget* eltern)
    : QDialog(eltern, kDialogFenster), plattform_(plattform), hoechstZeichen_(hoechstZeichen) {
    setObjectName(QStringLiteral("frmVerteiler"));
    setWindowTitle(qtext(kVerteilerTitel));
    setFont(formularSchrift());
    setFixedSize(platform::twipsGroesse(3960, 3945));

    auto* rahmen = new QGroupBox(this);
    rahmen->setObjectName(QStringLiteral("Frame1"));
    platzieren(rahmen, 30, 0, 3900, 3390);
    txtMain0_ = new QPlainTextEdit(rahmen);
    txtMain0_->setObjectName(QStringLiteral("txtMain0"));
    // Without wrapping, each key is exactly one text block, so the line number that
    // verteilerZuLang reports matches findBlockByNumber.
    txtMain0_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMain0_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the buttons: a key never holds a TAB.
    txtMain0_->setTabChangesFocus(true);
    // The filter sits on the edit box itself; eventFilter drops the ";" key there.
    txtMain0_->installEventFilter(this);
    platzieren(txtMain0_, 38, 105, 3825, 3240);

    cmdMain_[1] = knopfAnlegen(this, "cmdMain1", QStringLiteral("Speichern"), {600, 3480, 1215, 375});
    cmdMain_[0] = knopfAnlegen(this, "cmdMain0", QStringLiteral("Abbruch"), {2115, 3480, 1215, 375});

    platform::alsAbbruchKnopf(cmdMain_[0]);
    connect(cmdMain_[0], &QPushButton::clicked, this, &FrmVerteiler::reject);
    connect(cmdMain_[1], &QPushButton::clicked, this, [this] {
        if (!schluesselPassen()) return;
        cancel_ = false;
        accept();
    });
}

bool FrmVerteiler::schluesselPassen() {
    // An empty result means every key fits; otherwise it names the key and its zero-based line.
    const auto zuLang = verteilerZuLang(stdtext(txtMain0_->toPlainText()), hoechstZeichen_);
    if (!zuLang) return true;
    plattform_.meldungen.melden(verteilerZuLangText(zuLang->schluessel, hoechstZeichen_), std::string(kVerteilerTitel));
    // The key's line, selected, so that it can be shortened at once.
    const QTextBlock zeile = txtMain0_->document()->findBlockByNumber(static_cast<int>(zuLang->zeile));
    QTextCursor cursor(zeile);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    txtMain0_->setTextCursor(cursor);
    txtMain0_->setFocus();
    return false;
}

void FrmVerteiler::listeSetzen(const std::string& liste) {
    QStringList zeilen;
    // Splits the ";" list and joins the keys with line breaks, one key per block.
    for (const auto& z : verteilerZeilen(liste)) zeilen << qtext(z);
    txtMain0_->setPlainText(zeilen.join(QLatin1Char('\n')));
}

// Turns the lines back into a ";" list.
std::string FrmVerteiler::liste() const { return verteilerListeAusText(stdtext(txtMain0_->toPlainText())); }

void FrmVerteiler::reject() {
    cancel_ = true;
    QDialog::reject();
}

bool FrmVerteiler::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Only a key press whose text is exactly ";" is swallowed; all other events go to the base
    // filter.
    if (objekt == txtMain0_ && ereignis->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(ereignis)->text() == QStringLiteral(";"))
        return true;  // a typed ";" is dropped
    return QDialog::eventFilter(objekt, ereignis);
}

std::optional<std::string> verteilerBearbeiten(platform::Plattform& plattform, const std::string& liste,
                                               std::size_t hoechstZeichen, QWidget* eltern) {
    // Order: build, fill, focus the box, then exec; the result is read only after exec returns.
    FrmVerteiler dialog(plattform, hoechstZeichen, eltern);
    dialog.listeSetzen(liste);
    dialog.feld()->setFocus();
    dialog.exec();
    if (dialog.cancel()) return std::nullopt;
    return dialog.liste();
}

}  // namespace dorvala::startup
