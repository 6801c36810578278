/*
 * Builds the frameless start and info window from a StartInfoInhalt that startInfoInhalt computes
 * from the start state. That content decides the height, the texts, the logo, which lines and
 * labels show, and the cursor. The constructor only lays out the widgets. paintEvent draws a black
 * frame, and resizeEvent keeps the height fixed in info mode. startBildschirmZeigen makes the
 * modeless start screen, and infoZeigen runs the modal info box.
 */
#include "startup/qt/frm_start_info.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>

#include "platform/qt/knopf.h"
#include "platform/qt/qt_einheiten.h"
#include "startup/qt/formular_hilfen.h"

namespace dorvala::startup {

namespace {

// The Arial face used here is always bold; only the size varies.
QFont arial(double punkte) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punkte);
    f.setBold(true);
    return f;
}

}  // namespace

// FramelessWindowHint removes the title bar, so paintEvent draws the window's border itself.
FrmStartInfo::FrmStartInfo(const StartZustand& zustand, const std::string& vertragsNrText, bool showInfo,
                           const std::string& mvVersion, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::FramelessWindowHint),
      inhalt_(startInfoInhalt(zustand.ovGruppe, zustand.mvArt, zustand.programmStand, vertragsNrText, showInfo,
                              mvVersion)) {
    setObjectName(QStringLiteral("frmStartInfo"));
    setFont(formularSchrift());
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // The window is modal only as the info box; the start screen stays modeless.
    setModal(showInfo);
    move(platform::twipsZuPixel(kStartInfoFenster.links), platform::twipsZuPixel(kStartInfoFenster.oben));
    // The width comes from kStartInfoFenster, and the height varies with the content.
    setFixedSize(platform::twipsGroesse(kStartInfoFenster.breite, inhalt_.hoehe));
    setCursor(inhalt_.sanduhr ? Qt::WaitCursor : Qt::ArrowCursor);

    // The logo appears only when the content names an Ausgabe. lower keeps it beneath the texts.
    if (const Ausgabe* a = inhalt_.ausgabe) {
        auto* logo = logoLabel(this, "logo", a->logoInfo, bildLaden(zustand.programmOrdner, a->logoDatei));
        logo->lower();
    }

    const QFont titel = formularSchrift(13.5, true);
    // The three title lines share the left edge chosen by the content.
    const int links = inhalt_.titelLinks;
    lblFeld_[0] = textLabel(this, "lblFeld0", {links, 60, 4005, 390}, QStringLiteral("Mietvertrag"), titel,
                            Qt::AlignHCenter | Qt::AlignTop);
    lblFeld_[1] = textLabel(this, "lblFeld1", {links, 465, 4005, 390}, QStringLiteral("für"), titel,
                            Qt::AlignHCenter | Qt::AlignTop);
    lblFeld_[2] = textLabel(this, "lblFeld2", {links, 900, 3990, 390}, qtext(inhalt_.vertragsTyp), titel,
                            Qt::AlignHCenter | Qt::AlignTop);

    auto* obereLinie = trennLinie(this, "myLine", 30, 1395, 7230);
    obereLinie->setVisible(inhalt_.obereLinie);

    lblFeld_[5] = textLabel(this, "lblFeld5", {720, 1650, 5940, 390}, qtext(inhalt_.name), arial(12),
                            Qt::AlignHCenter | Qt::AlignTop);

    auto* band = new QLabel(this);
    band->setObjectName(QStringLiteral("Image0"));
    // Scaled contents stretch the picture to the 3465 x 375 twip box without keeping its
    // proportions. A missing file leaves the band empty.
    band->setScaledContents(true);
    band->setPixmap(bildLaden(zustand.programmOrdner, "infoband.png"));
    platzieren(band, 1890, 2175, 3465, 375);

    lblFeld_[6] = textLabel(this, "lblFeld6", {2610, 2610, 2070, 240}, qtext(kTelefonText), arial(8.25),
                            Qt::AlignHCenter | Qt::AlignTop);
    lblFeld_[6]->setVisible(inhalt_.telefon);

    trennLinie(this, "Line1", 30, 3030, 7230);
    lblFeld_[3] =
        textLabel(this, "lblFeld3", {30, 3075, 7200, 255}, qtext(inhalt_.vertragsNr), formularSchrift(8.25, true));
    lblFeld_[4] = textLabel(this, "lblFeld4", {15, 3360, 7200, 240}, qtext(inhalt_.versionsZeile), formularSchrift());
    trennLinie(this, "Line2", 30, 3645, 7215);

    command1_ = new platform::Knopf(QStringLiteral("Schließen"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    platzieren(command1_, 2010, 3735, 3555, 315);
    // Schließen accepts the dialog, which ends exec in infoZeigen.
    connect(command1_, &QPushButton::clicked, this, &QDialog::accept);
}

// The base class paints first, and the frame is drawn on top. The rect is shrunk by one because a
// 1-px outline of QRect(0,0,w,h) would land one pixel beyond the right and bottom edges. For a
// width of 490, the frame runs from x 0 to x 489.
void FrmStartInfo::paintEvent(QPaintEvent* ereignis) {
    QDialog::paintEvent(ereignis);
    QPainter maler(this);
    maler.setPen(Qt::black);
    maler.drawRect(rect().adjusted(0, 0, -1, -1));
}

// In info mode, any resize that ends at another height is set back to kInfoHoehe, and the cursor
// returns to the arrow. The height check skips setFixedHeight when the height is already right.
void FrmStartInfo::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    if (inhalt_.infoModus) {
        setCursor(Qt::ArrowCursor);
        const int hoehe = platform::twipsZuPixel(kInfoHoehe);
        if (height() != hoehe) setFixedHeight(hoehe);
    }
}

// The start screen has no parent, no info mode and no contract stand. repaint draws it at once,
// before control returns to the caller, and the window goes when the returned pointer is
// destroyed.
std::unique_ptr<FrmStartInfo> startBildschirmZeigen(const StartZustand& zustand, const std::string& vertragsNrText) {
    auto fenster = std::make_unique<FrmStartInfo>(zustand, vertragsNrText, false);
    fenster->show();
    fenster->repaint();
    return fenster;
}

// The dialog lives on the stack; exec blocks until it is accepted and returns after it closes.
void infoZeigen(const StartZustand& zustand, const std::string& vertragsNrText, const std::string& mvVersion,
                QWidget* eltern) {
    FrmStartInfo fenster(zustand, vertragsNrText, true, mvVersion, eltern);
    fenster.exec();
}

}  // namespace dorvala::startup
