/*
 * Asks whether the contract behind an earlier survey sheet has been signed. A modal dialog shows
 * three read-only fields and four answer buttons. Each button sets the answer through klick and
 * ends the dialog as Accepted. Escape is swallowed by the empty reject, and closeEvent refuses any
 * close before an answer exists. QtRixFrage builds a fresh dialog for each question, fills it,
 * runs it modally and hands back the answer.
 */
#include "startup/qt/frm_rix_frage.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/knopf.h"
#include "platform/qt/qt_einheiten.h"
#include "startup/qt/formular_hilfen.h"

namespace dorvala::startup {

// Without WindowCloseButtonHint, the customized title bar has no close button.
FrmRixFrage::FrmRixFrage(QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmRixFrage"));
    setWindowTitle(QStringLiteral("RIX - Formular"));
    setFont(formularSchrift());
    setFixedSize(platform::twipsGroesse(7575, 4290));
    move(platform::twipsZuPixel(1920), platform::twipsZuPixel(1845));

    auto* frage = textLabel(this, "lblFeld0", {540, 180, 6660, 1065},
                            QStringLiteral("Um das vor einigen Tagen erstellte RIX-Formular zu "
                                           "vervollständigen, benötigen wir noch die Information, "
                                           "ob folgender Mietvertrag bereits unterschrieben wurde"),
                            formularSchrift(12, true), Qt::AlignHCenter | Qt::AlignTop);
    // Word wrap lets the long question break over lines inside its 1065-twip-high box.
    frage->setWordWrap(true);

    const QFont fett = formularSchrift(8.25, true);
    struct Zeile {
        int index;
        const char* name;
        const char* beschriftung;
        int oben;
        int breite;
    };
    // index is the slot in txtMain_, and slot 2 stays unused. The rows run top to bottom as date,
    // tenant, property. Each caption sits 30 twips below its field's top so the texts line up.
    const Zeile zeilen[] = {{1, "txtMain1", "Datum", 1485, 1425},
                            {3, "txtMain3", "Mieter", 1830, 6045},
                            {0, "txtMain0", "Grundstück", 2160, 6045}};
    for (const auto& z : zeilen) {
        textLabel(this, "", {240, z.oben + 30, 885, 270}, QString::fromUtf8(z.beschriftung), formularSchrift());
        auto* feld = new QLineEdit(this);
        feld->setObjectName(QString::fromLatin1(z.name));
        feld->setReadOnly(true);
        feld->setFont(fett);
        platzieren(feld, 1125, z.oben, z.breite, 300);
        txtMain_[z.index] = feld;
    }

    struct Knopf {
        int index;
        const char* text;
        Rechteck r;
    };
    // The index ties each button to its case in klick: 1 JA, 2 Noch nicht, 3 verworfen, 0 Abbruch.
    const Knopf knoepfe[] = {{1, "JA", {2880, 2730, 1590, 345}},
                             {2, "Noch nicht", {2880, 3210, 1590, 345}},
                             {3, "Der Mietvertrag wurde verworfen", {2160, 3690, 3180, 345}},
                             {0, "Abbruch", {6195, 3675, 1140, 345}}};
    for (const auto& k : knoepfe) {
        auto* b = new platform::Knopf(QString::fromUtf8(k.text), this);
        b->setObjectName(QStringLiteral("cmdMain%1").arg(k.index));
        b->setFont(fett);
        platzieren(b, k.r);
        // The lambda captures a copy of the int, because the local array k refers to is gone once
        // the constructor returns.
        const int index = k.index;
        connect(b, &QPushButton::clicked, this, [this, index] { klick(index); });
        cmdMain_[k.index] = b;
    }

    platform::alsAbbruchKnopf(cmdMain_[0]);
    setTabOrder(cmdMain_[0], cmdMain_[1]);
    setTabOrder(cmdMain_[1], txtMain_[1]);
    setTabOrder(txtMain_[1], txtMain_[0]);
    setTabOrder(txtMain_[0], txtMain_[3]);
    setTabOrder(txtMain_[3], cmdMain_[2]);
    setTabOrder(cmdMain_[2], cmdMain_[3]);
    // The dialog opens with focus on Abbruch.
    cmdMain_[0]->setFocus();
}

void FrmRixFrage::fuellen(const RixFrageDaten& daten) {
    txtMain_[1]->setText(qtext(daten.datum));
    txtMain_[3]->setText(qtext(daten.mieter));
    txtMain_[0]->setText(qtext(daten.grundstueck));
    // Moving the cursor to the start makes a long text show its beginning rather than its end.
    for (int i : {0, 1, 3}) txtMain_[i]->setCursorPosition(0);
}

// 1 sets sending and deleting, 2 sets neither, and 3 sets deleting only. Any other index, which is
// 0 here, marks the answer as aborted and leaves senden and loeschen at RixAntwort's own values.
void FrmRixFrage::klick(int index) {
    switch (index) {
    case 1:
        antwort_.senden = true;
        antwort_.loeschen = true;
        break;
    case 2:
        antwort_.senden = false;
        antwort_.loeschen = false;
        break;
    case 3:
        antwort_.senden = false;
        antwort_.loeschen = true;
        break;
    default:
        antwort_.abbruch = true;
        break;
    }
    // Every answer, Abbruch included, ends with Accepted, so callers read antwort() rather than
    // exec's result.
    done(QDialog::Accepted);
}

void FrmRixFrage::closeEvent(QCloseEvent* ereignis) {
    // result() becomes Accepted only through klick's done(), so a close request from the window
    // system before any answer is ignored.
    if (result() == QDialog::Accepted)
        ereignis->accept();
    else
        ereignis->ignore();
}

// A new dialog is made for each question, modal over eltern_. eltern_ is a QPointer, so it becomes
// null once that window is deleted, and the dialog then has no parent. exec blocks until one of
// the four buttons is pressed.
RixAntwort QtRixFrage::fragen(const RixFrageDaten& daten) {
    FrmRixFrage dialog(eltern_);
    dialog.fuellen(daten);
    dialog.exec();
    return dialog.antwort();
}

}  // namespace dorvala::startup
