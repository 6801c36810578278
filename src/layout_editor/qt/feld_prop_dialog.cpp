/*
 * Qt window around the field-property logic: the constructor builds a grid of labels and boxes,
 * fills it from eingabenLaden, and locks or hides rows as ansichtFuer decides. "Speichern" sends
 * printed-field blocks (ModusMV not 0) to the injected druckfeldSpeichern service and
 * contract-form blocks to propSpeichernVB, then moves the focus to the box that caused a refusal.
 * An event filter opens the label editor on a double click in the name box and lets only digits
 * and control keys into the number boxes. LabelTextDialog edits PropCaptText over several lines
 * and writes it back in the one-line form.
 */
#include "layout_editor/qt/feld_prop_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/knopf.h"
#include "platform/qt/qt_einheiten.h"

namespace dorvala::layout_editor {

namespace {

// The explicit length is needed because a string_view need not end in a null character.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string s(const QString& t) { return t.toStdString(); }

// The one font that both dialogs set on themselves.
QFont dialogSchrift() {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}

}  // namespace

FeldPropDialog::FeldPropDialog(FeldProp& fp, FeldPropDienste dienste, QWidget* eltern)
    : QDialog(eltern), fp_(fp), dienste_(std::move(dienste)) {
    setWindowTitle(q(kDialogTitel));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(dialogSchrift());

    // The look is decided first; eingabenLaden may also seed fp_.PropCaptText for labels.
    const FeldPropAnsicht ansicht = ansichtFuer(fp_);
    const FeldPropEingaben e = eingabenLaden(fp_);

    auto* gitter = new QGridLayout;
    int zeile = 0;
    auto beschriftung = [&](const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setTextFormat(Qt::PlainText);
        gitter->addWidget(l, zeile, 0);
        return l;
    };

    // The name label is made empty through the shared helper and gets its text afterwards, because
    // the text comes from the look as a std::string.
    lblName_ = beschriftung("");
    lblName_->setText(q(ansicht.namensBeschriftung));
    txtName_ = new QLineEdit(q(e.name), this);
    txtName_->setObjectName(QStringLiteral("txtName"));
    txtName_->setMinimumWidth(platform::twipsZuPixel(3345) - 60);
    // This filter serves the double click for the label editor; the key filter leaves this box
    // out.
    txtName_->installEventFilter(this);
    gitter->addWidget(txtName_, zeile++, 1);

    // Each row after the name gets a fixed width and left alignment.
    auto zeileMit = [&](const char* text, QWidget* w) {
        beschriftung(text);
        w->setFixedWidth(platform::twipsZuPixel(1785));
        gitter->addWidget(w, zeile++, 1, Qt::AlignLeft);
    };
    // Number boxes come from zahlenFeld, which installs the digit filter; Schriftart and
    // Ausrichtung are plain boxes, so a "-" can be typed for the alignment.
    txtLinks_ = zahlenFeld("txtLinks");
    txtLinks_->setText(q(e.links));
    zeileMit("Links", txtLinks_);
    txtOben_ = zahlenFeld("txtOben");
    txtOben_->setText(q(e.oben));
    zeileMit("Oben", txtOben_);
    txtLaenge_ = zahlenFeld("txtLaenge");
    txtLaenge_->setText(q(e.laenge));
    zeileMit("Länge", txtLaenge_);
    txtHoehe_ = zahlenFeld("txtHoehe");
    txtHoehe_->setText(q(e.hoehe));
    zeileMit("Höhe", txtHoehe_);
    txtFont_ = new QLineEdit(q(e.schriftart), this);
    txtFont_->setObjectName(QStringLiteral("txtFont"));
    zeileMit("Schriftart", txtFont_);
    txtFontSize_ = zahlenFeld("txtFontSize");
    txtFontSize_->setText(q(e.schriftgroesse));
    zeileMit("Schriftgröße", txtFontSize_);
    txtAusr_ = new QLineEdit(q(e.ausrichtung), this);
    txtAusr_->setObjectName(QStringLiteral("txtAusr"));
    zeileMit("Ausrichtung", txtAusr_);
    cboFett_ = jaNeinListe("cboFett", e.fett);
    zeileMit("Fettschrift", cboFett_);
    cboItalic_ = jaNeinListe("cboItalic", e.kursiv);
    zeileMit("Italic", cboItalic_);
    cboUnderline_ = jaNeinListe("cboUnderline", e.unterstrichen);
    zeileMit("Underline", cboUnderline_);
    cboSichtbar_ = jaNeinListe("cboSichtbar", e.sichtbar);
    zeileMit("Sichtbar", cboSichtbar_);
    cboFeldtyp_ = new QComboBox(this);
    cboFeldtyp_->setObjectName(QStringLiteral("cboFeldtyp"));
    for (std::string_view t : kTypNamen) cboFeldtyp_->addItem(q(t));
    // e.typ -1 leaves nothing chosen, and eingaben then hands -1 back, which keeps the stored
    // type.
    cboFeldtyp_->setCurrentIndex(e.typ);
    zeileMit("Feld-Typ", cboFeldtyp_);
    // The order row is built by hand so that its label stays in lblReihenf_ and can be hidden.
    txtReihenf_ = zahlenFeld("txtReihenf");
    txtReihenf_->setText(q(e.reihenfolge));
    lblReihenf_ = beschriftung("Reihenfolge");
    txtReihenf_->setFixedWidth(platform::twipsZuPixel(1785));
    gitter->addWidget(txtReihenf_, zeile++, 1, Qt::AlignLeft);

    cmdSpeich_ = new platform::Knopf(QStringLiteral("Speichern"), this);
    cmdSpeich_->setObjectName(QStringLiteral("cmdSpeich"));
    // Enter triggers Speichern; the other two buttons are not auto-default, so Enter on them does
    // not press them.
    cmdSpeich_->setDefault(true);
    cmdKop_ = new platform::Knopf(QStringLiteral("Feld kopieren"), this);
    cmdKop_->setObjectName(QStringLiteral("cmdKop"));
    cmdKop_->setAutoDefault(false);
    cmdWerk_ = new platform::Knopf(QStringLiteral("Zurücksetzen (Löschen)"), this);
    cmdWerk_->setObjectName(QStringLiteral("cmdWerk"));
    cmdWerk_->setAutoDefault(false);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(gitter);
    spalte->addWidget(cmdSpeich_);
    spalte->addWidget(cmdKop_);
    spalte->addWidget(cmdWerk_);

    // Locked boxes take the button colour as their background; the position boxes and Sichtbar
    // stay editable.
    if (ansicht.schriftGesperrt) {
        for (QWidget* w : std::initializer_list<QWidget*>{txtLaenge_, txtHoehe_, txtFont_, txtFontSize_, cboFett_,
                                                          cboItalic_, cboUnderline_}) {
            w->setEnabled(false);
            QPalette p = w->palette();
            p.setColor(QPalette::Base, palette().color(QPalette::Button));
            w->setPalette(p);
        }
    }
    // The printed-field layout has no order and offers neither copy nor reset.
    if (!ansicht.vertragsformular) {
        lblReihenf_->hide();
        txtReihenf_->hide();
        cmdKop_->hide();
        cmdWerk_->hide();
    }
    cboFeldtyp_->setEnabled(!ansicht.typGesperrt);

    connect(cmdSpeich_, &QPushButton::clicked, this, &FeldPropDialog::speichern);
    connect(cmdKop_, &QPushButton::clicked, this, &FeldPropDialog::kopieren);
    connect(cmdWerk_, &QPushButton::clicked, this, &FeldPropDialog::zuruecksetzen);

    // 4515 x 6645 twips as designed, grown where the boxes need more room.
    setFixedSize(sizeHint().expandedTo(platform::twipsGroesse(4515, 6645)));
}

// Each box made here passes its keys through eventFilter's digit test.
QLineEdit* FeldPropDialog::zahlenFeld(const char* name) {
    auto* f = new QLineEdit(this);
    f->setObjectName(QString::fromLatin1(name));
    f->installEventFilter(this);
    return f;
}

// Index 0 is "Ja" and index 1 is "Nein"; eingaben reads index 0 as yes.
QComboBox* FeldPropDialog::jaNeinListe(const char* name, bool ja) {
    auto* c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(name));
    c->addItem(QStringLiteral("Ja"));
    c->addItem(QStringLiteral("Nein"));
    c->setCurrentIndex(ja ? 0 : 1);
    return c;
}

FeldPropEingaben FeldPropDialog::eingaben() const {
    FeldPropEingaben e;
    e.name = s(txtName_->text());
    e.links = s(txtLinks_->text());
    e.oben = s(txtOben_->text());
    e.laenge = s(txtLaenge_->text());
    e.hoehe = s(txtHoehe_->text());
    e.schriftart = s(txtFont_->text());
    e.schriftgroesse = s(txtFontSize_->text());
    e.ausrichtung = s(txtAusr_->text());
    e.reihenfolge = s(txtReihenf_->text());
    e.fett = cboFett_->currentIndex() == 0;
    e.kursiv = cboItalic_->currentIndex() == 0;
    e.unterstrichen = cboUnderline_->currentIndex() == 0;
    e.sichtbar = cboSichtbar_->currentIndex() == 0;
    e.typ = cboFeldtyp_->currentIndex();
    return e;
}

// In the printed-field layout the dialog closes only when the service exists and reports success.
void FeldPropDialog::speichern() {
    if (fp_.ModusMV != 0) {
        if (dienste_.druckfeldSpeichern && dienste_.druckfeldSpeichern(fp_, eingaben())) accept();
        return;
    }
    // Without a message sink, a contract-form save does nothing and the dialog stays open.
    if (!dienste_.meldungen) return;
    Fokus fokus = Fokus::Keiner;
    if (propSpeichernVB(fp_, eingaben(), dienste_.paramDatei, *dienste_.meldungen, &fokus)) {
        accept();
        return;
    }
    // After a refusal, the focus goes to the box the logic named.
    switch (fokus) {
    case Fokus::Name:
        txtName_->setFocus();
        break;
    case Fokus::Reihenfolge:
        txtReihenf_->setFocus();
        break;
    case Fokus::Ausrichtung:
        txtAusr_->setFocus();
        break;
    case Fokus::Keiner:
        break;
    }
}

// Copying saves nothing and closes the dialog; in the printed-field layout the button is hidden
// and this returns.
void FeldPropDialog::kopieren() {
    if (fp_.ModusMV != 0) return;
    feldKopieren(fp_);
    accept();
}

void FeldPropDialog::zuruecksetzen() {
    if (fp_.ModusMV != 0 || !dienste_.meldungen) return;
    if (feldZuruecksetzen(fp_, dienste_.paramDatei, *dienste_.meldungen)) accept();
}

// Labels only: the injected editor runs if one is given, otherwise the built-in one.
void FeldPropDialog::labelBearbeiten() {
    if (!ansichtFuer(fp_).labelEditor) return;
    if (dienste_.labelEditor) {
        dienste_.labelEditor(this, fp_);
    } else {
        LabelTextDialog editor(fp_, this);
        editor.exec();
    }
    // The name box is refilled from PropCaptText even when the editor closed without saving;
    // eingabenLaden seeded it, so the text is unchanged in that case.
    txtName_->setText(q(fp_.PropCaptText));
}

bool FeldPropDialog::eventFilter(QObject* objekt, QEvent* ereignis) {
    // The double click is consumed, so the line edit does not also select a word.
    if (objekt == txtName_ && ereignis->type() == QEvent::MouseButtonDblClick) {
        labelBearbeiten();
        return true;
    }
    if (ereignis->type() == QEvent::KeyPress && objekt != txtName_) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        const QString t = taste->text();
        // Only the first character of the key text is tested; keys without text, such as arrows
        // and F-keys, pass, while ".", "," and "-" are swallowed.
        if (!t.isEmpty() && nurZiffern(static_cast<int>(t.at(0).unicode())) == 0) return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

// A modal multi-line editor for a label's PropCaptText, which it changes only through Speichern.
LabelTextDialog::LabelTextDialog(FeldProp& fp, QWidget* eltern) : QDialog(eltern), fp_(fp) {
    setWindowTitle(q(kDialogTitel));
    setFont(dialogSchrift());
    auto* spalte = new QVBoxLayout(this);
    auto* beschriftung = new QLabel(QStringLiteral("Label-Inhalt"), this);
    spalte->addWidget(beschriftung);
    txtName_ = new QPlainTextEdit(this);
    txtName_->setObjectName(QStringLiteral("txtName"));
    txtName_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtName_->setTabChangesFocus(true);  // a caption never holds a TAB
    QPalette p = txtName_->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Button));
    txtName_->setPalette(p);
    // Each "||" of the stored text shows as its own line.
    txtName_->setPlainText(q(labelTextMehrzeilig(fp_.PropCaptText)));
    spalte->addWidget(txtName_);
    auto* knopf = new platform::Knopf(QStringLiteral("Speichern"), this);
    knopf->setObjectName(QStringLiteral("cmdSpeich"));
    knopf->setAutoDefault(false);
    spalte->addWidget(knopf, 0, Qt::AlignHCenter);
    connect(knopf, &QPushButton::clicked, this, &LabelTextDialog::speichern);
    setFixedSize(platform::twipsGroesse(11760, 2760));
}

void LabelTextDialog::speichern() {
    // The caption is stored in one-line form; closing the window any other way leaves PropCaptText
    // as it was.
    fp_.PropCaptText = labelTextEinzeilig(s(txtName_->toPlainText()));
    accept();
}

// Runs the dialog modally; every change reaches fp through the dialog's own saves.
void feldPropDialogZeigen(QWidget* eltern, FeldProp& fp, const FeldPropDienste& dienste) {
    FeldPropDialog dialog(fp, dienste, eltern);
    dialog.exec();
}

}  // namespace dorvala::layout_editor
