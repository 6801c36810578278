/*
 * Shows the print preview, while VorschauLogik holds its state. Every button, option click, page
 * change and window activation is passed to the logic through befehl, which swallows
 * std::exception and then calls spiegeln. spiegeln copies the caption, button states, tool tips,
 * option marks, zoom and page back into the widgets. spiegelt_ is set while widgets are changed
 * from the logic, so that the signals they emit are not sent back as user actions. geschlossen_
 * makes closing call the logic's schliessen once, whether by close(), the close box or Esc, and
 * stops activations after that.
 */
#include "print/qt/frm_dorvala.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

#include <exception>

#include "platform/qt/beschriftung_einpassen.h"
#include "platform/qt/knopf.h"
#include "platform/qt/qt_einheiten.h"

namespace dorvala::druck {

namespace {

using platform::twipsRechteck;
using platform::twipsZuPixel;

QString q(const std::string& t) { return QString::fromStdString(t); }

}  // namespace

FrmDorvala::FrmDorvala(VorschauUmgebung& umgebung, VorschauDienste dienste, const QtMetrik& metrik, QWidget* eltern)
    : QDialog(eltern, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmDorvala"));
    setModal(true);
    setSizeGripEnabled(true);
    // The row's places were laid out for this font.
    QFont schrift(QStringLiteral("MS Sans Serif"));
    schrift.setPointSizeF(8.25);
    setFont(schrift);
    // The logic must exist before any signal below is connected, since every handler goes to it.
    logik_ = std::make_unique<VorschauLogik>(umgebung, dienste);

    // The preview first, so that the button row stays in front of it.
    vp_ = new Vorschau(metrik, this);
    vp_->setObjectName(QStringLiteral("vp"));

    // Stores each button in the slot of knoepfe_ given by its VorschauKnopf value, which is how
    // knopf() and spiegeln find it. Auto-default is off so that no button becomes the dialog's
    // default when it takes the focus.
    auto neu = [this](VorschauKnopf k, const char* name, const char* text, QRect r, QWidget* eltern) {
        auto* b = new platform::Knopf(QString::fromUtf8(text), eltern);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(r);
        b->setAutoDefault(false);
        knoepfe_[static_cast<std::size_t>(k)] = b;
        return b;
    };
    neu(VorschauKnopf::Drucken, "cmdDrucken", "Drucken", twipsRechteck(2505, 60, 870, 285), this);
    neu(VorschauKnopf::DruEinst, "cmdDruEinst", "Dr.Einst.", twipsRechteck(3450, 60, 750, 285), this);
    frame1_ = new QFrame(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setFrameShape(QFrame::StyledPanel);
    frame1_->setAutoFillBackground(true);
    // Testdruck, the two options and Druckwiederh. are children of frame1_, so their places count
    // from the frame's corner, not the window's.
    frame1_->setGeometry(twipsRechteck(4275, 0, 4515, 375));
    neu(VorschauKnopf::Testdruck, "cmdTestdruck", "Testdruck", twipsRechteck(90, 75, 870, 255), frame1_);
    optTestAktuell_ = new QRadioButton(QStringLiteral("akt.Seite"), frame1_);
    optTestAktuell_->setObjectName(QStringLiteral("optTestAktuell"));
    optTestAktuell_->setGeometry(twipsRechteck(1050, 90, 975, 225));
    optTestAlle_ = new QRadioButton(QStringLiteral("alle Seiten"), frame1_);
    optTestAlle_->setObjectName(QStringLiteral("optTestAlle"));
    optTestAlle_->setGeometry(twipsRechteck(2100, 90, 1035, 225));
    for (QRadioButton* o : {optTestAktuell_, optTestAlle_}) platform::beschriftungEinpassen(o);
    auto* gruppe = new QButtonGroup(this);
    gruppe->addButton(optTestAktuell_);
    gruppe->addButton(optTestAlle_);
    gruppe->setExclusive(false);  // neither is selected until the activation
    neu(VorschauKnopf::DruW, "cmdDruW", "Druckwiederh.", twipsRechteck(3210, 75, 1200, 255), frame1_);
    neu(VorschauKnopf::SaveAS, "cmdSaveAS", "Archivieren", twipsRechteck(8850, 60, 975, 285), this);
    neu(VorschauKnopf::PDF, "cmdPDF", "PDF", twipsRechteck(9900, 60, 465, 285), this);
    neu(VorschauKnopf::Close, "cmdClose", "Schließen", twipsRechteck(10425, 60, 930, 285), this);

    // The tab order runs from the preview through Drucken, the two options, Schließen,
    // Archivieren, Dr.Einst., PDF and Testdruck to Druckwiederh., not in the order of the row.
    setTabOrder(vp_, knopf(VorschauKnopf::Drucken));
    setTabOrder(knopf(VorschauKnopf::Drucken), optTestAktuell_);
    setTabOrder(optTestAktuell_, optTestAlle_);
    setTabOrder(optTestAlle_, knopf(VorschauKnopf::Close));
    setTabOrder(knopf(VorschauKnopf::Close), knopf(VorschauKnopf::SaveAS));
    setTabOrder(knopf(VorschauKnopf::SaveAS), knopf(VorschauKnopf::DruEinst));
    setTabOrder(knopf(VorschauKnopf::DruEinst), knopf(VorschauKnopf::PDF));
    setTabOrder(knopf(VorschauKnopf::PDF), knopf(VorschauKnopf::Testdruck));
    setTabOrder(knopf(VorschauKnopf::Testdruck), knopf(VorschauKnopf::DruW));

    connect(knopf(VorschauKnopf::Drucken), &QPushButton::clicked, this,
            [this] { befehl([this] { logik_->drucken(); }); });
    connect(knopf(VorschauKnopf::DruEinst), &QPushButton::clicked, this,
            [this] { befehl([this] { logik_->druckEinstellungen(); }); });
    connect(knopf(VorschauKnopf::Testdruck), &QPushButton::clicked, this,
            [this] { befehl([this] { logik_->testdruck(); }); });
    connect(knopf(VorschauKnopf::DruW), &QPushButton::clicked, this,
            [this] { befehl([this] { logik_->druckWiederholung(); }); });
    connect(knopf(VorschauKnopf::SaveAS), &QPushButton::clicked, this,
            [this] { befehl([this] { logik_->archivieren(); }); });
    connect(knopf(VorschauKnopf::PDF), &QPushButton::clicked, this,
            [this] { befehl([this] { logik_->pdfErstellen(); }); });
    // Schließen goes through close() and not through befehl, so the logic hears of it in
    // closeEvent.
    connect(knopf(VorschauKnopf::Close), &QPushButton::clicked, this, &QDialog::close);
    // Only a box turning on counts as a click; turning off, and changes made by spiegeln, are
    // ignored.
    connect(optTestAktuell_, &QRadioButton::toggled, this, [this](bool an) {
        if (an && !spiegelt_) befehl([this] { logik_->optTestAktuellKlick(); });
    });
    connect(optTestAlle_, &QRadioButton::toggled, this, [this](bool an) {
        if (an && !spiegelt_) befehl([this] { logik_->optTestAlleKlick(); });
    });
    // A radio button that is clicked while selected stays selected.
    connect(optTestAktuell_, &QRadioButton::clicked, this, [this] {
        // With the group not exclusive, a click on a checked box unchecks it; spiegeln puts the
        // logic's state back, so the box shows checked again.
        if (!optTestAktuell_->isChecked()) spiegeln();
    });
    connect(optTestAlle_, &QRadioButton::clicked, this, [this] {
        if (!optTestAlle_->isChecked()) spiegeln();
    });
    // A page change made from the logic, through spiegeln or the document callback, is not
    // reported back to it.
    connect(vp_, &Vorschau::seiteGewechselt, this, [this](int s) {
        if (!spiegelt_) logik_->setzeSeite(s);
    });
    // The logic calls this when its document changes; the preview redraws without its page signal
    // being fed back.
    logik_->setzeDokumentGeaendert([this] {
        spiegelt_ = true;
        vp_->dokumentGeaendert();
        spiegelt_ = false;
    });

    // Build the document and take the window's place and size.
    logik_->laden();
    vp_->setzeDokument(&logik_->dokument());
    const auto& a = logik_->ansicht();
    move(twipsZuPixel(a.links), twipsZuPixel(a.oben));
    resize(twipsZuPixel(a.breite), twipsZuPixel(a.hoehe));
    // Takes the logic's first state into the widgets before exec() shows the window.
    spiegeln();
}

// The body runs before logik_ is destroyed and before the base class deletes its child vp_, so the
// preview never holds a pointer into a destroyed document.
FrmDorvala::~FrmDorvala() {
    // The document belongs to the logic: the preview must not paint it
    // after it is gone.
    if (vp_) vp_->setzeDokument(nullptr);
}

// Every user command goes through here. A std::exception leaves the window open, and spiegeln runs
// afterwards whether the command threw or not, so the widgets show the logic's latest state.
template <typename F>
void FrmDorvala::befehl(F&& f) {
    try {
        f();
    } catch (const std::exception&) {
        // The logic shows its own failures; nothing may end the program.
    }
    spiegeln();
}

void FrmDorvala::spiegeln() {
    // The flag stays set for the whole body because setChecked, setzeZoom and setzeSeite emit
    // signals whose handlers check it.
    spiegelt_ = true;
    const auto& a = logik_->ansicht();
    setWindowTitle(q(a.titel));
    for (int i = 0; i < kVorschauKnopfAnzahl; ++i) {
        const auto k = static_cast<VorschauKnopf>(i);
        knopf(k)->setEnabled(a.knopf(k).aktiv);
        knopf(k)->setToolTip(q(a.knopf(k).tip));
    }
    // Both options can be off at once, since the group is not exclusive.
    optTestAktuell_->setChecked(a.testAktuell);
    optTestAlle_->setChecked(a.testAlle);
    // The zoom is set only when it differs or the preview is in another zoom mode, which leaves an
    // unchanged preview alone.
    if (vp_->zoomArt() != Vorschau::ZoomArt::Prozent || vp_->zoom() != a.zoom) vp_->setzeZoom(a.zoom);
    if (vp_->seite() != logik_->seite()) vp_->setzeSeite(logik_->seite());
    spiegelt_ = false;
}

bool FrmDorvala::event(QEvent* e) {
    // The base handler runs first. After that, each activation up to the closing lets the logic
    // react.
    const bool r = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate && !geschlossen_) befehl([this] { logik_->aktivieren(); });
    return r;
}

void FrmDorvala::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // The logic may cap the width given as kVorschauBreite. A wider window is shrunk, and the
    // resize event that follows lays out the preview.
    const int hoechstens = twipsZuPixel(logik_->breiteBegrenzen(kVorschauBreite));
    if (width() > hoechstens) {
        resize(hoechstens, height());
        return;
    }
    // The preview fills the width and is docked to the bottom edge; the
    // button row stays in front of its upper edge.
    const int h = std::max(0, height() - twipsZuPixel(kVorschauHoehenAbzug));
    // Example: with the window 600 pixels high and the deduction worth 25 pixels, the preview
    // spans y 25 to 600; lower() keeps it behind the buttons.
    vp_->setGeometry(0, height() - h, width(), h);
    vp_->lower();
}

void FrmDorvala::closeEvent(QCloseEvent* e) {
    // Shared with reject: whichever path comes first runs the logic's schliessen, and the other
    // only closes.
    if (!geschlossen_) {
        geschlossen_ = true;
        befehl([this] { logik_->schliessen(); });
    }
    QDialog::closeEvent(e);
}

void FrmDorvala::reject() {
    // Esc and the close box close the window the same way as "Schließen".
    if (!geschlossen_) {
        // The flag is set before schliessen runs, so an activation during the logic's closing does
        // not call aktivieren.
        geschlossen_ = true;
        befehl([this] { logik_->schliessen(); });
    }
    QDialog::reject();
}

}  // namespace dorvala::druck
