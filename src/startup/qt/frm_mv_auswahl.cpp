/*
 * The first window of the start-up: a fixed-size white form with one button per contract type,
 * version and info labels, a link label and a version-check box. It acts as the view of
 * StartFormular. The form registers itself with ansichtSetzen, and the formular drives it through
 * anzeigen, aktualisieren, verbergen and entladen. Clicks on the buttons, the check box and the
 * link go back to the formular as typWaehlen, versionPruefenSetzen and linkKlicken. starten runs
 * the formular's load sequence, and the destructor unregisters the view.
 */
#include "startup/qt/frm_mv_auswahl.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoopLocker>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>

#include "platform/qt/knopf.h"
#include "platform/qt/qt_einheiten.h"
#include "startup/qt/formular_hilfen.h"

namespace dorvala::startup {

namespace {

// The form's client area (twips): the window of 7500 x 6570 less its frame.
constexpr int kInnenBreite = 7410;
constexpr int kInnenHoehe = 6135;

// Top edges, in twips, of the five contract-type buttons; entry i belongs to type index i.
constexpr int kKnopfOben[5] = {1965, 2415, 2880, 3345, 3810};

}  // namespace

// CustomizeWindowHint with only title and close hints leaves no minimize or maximize button.
// Together with the fixed size below, the window cannot be resized.
FrmMVAuswahl::FrmMVAuswahl(StartZustand& zustand, StartDienste dienste, QWidget* eltern)
    : QWidget(eltern, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      zustand_(zustand),
      formular_(zustand, dienste) {
    setObjectName(QStringLiteral("frmMVAuswahl"));
    setWindowTitle(QStringLiteral("Bitte wählen Sie ..."));
    setFont(formularSchrift());
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setFixedSize(platform::twipsGroesse(kInnenBreite, kInnenHoehe));
    move(platform::twipsZuPixel(kStartFenster.links), platform::twipsZuPixel(kStartFenster.oben));
    const QPixmap symbol = programmSymbol(zustand.programmOrdner);
    if (!symbol.isNull()) setWindowIcon(symbol);

    lblFeld_[0] = textLabel(this, "lblFeld0", {705, 1470, 6000, 390}, QStringLiteral("Mietvertrag für"),
                            formularSchrift(13.5, true), Qt::AlignHCenter | Qt::AlignTop);

    // Button i shows the caption of contract type i and passes that same index to typWaehlen.
    for (int i = 0; i < 5; ++i) {
        const VertragsTyp* typ = vertragsTypNachIndex(i);
        auto* k = new platform::Knopf(qtext(typ->beschriftung), this);
        k->setObjectName(QStringLiteral("cmdMain%1").arg(i));
        k->setFont(formularSchrift(9.75, true));
        // With auto-default off, a focused button does not also become the default button that
        // Enter triggers.
        k->setAutoDefault(false);
        platzieren(k, 690, kKnopfOben[i], 6015, 345);
        connect(k, &QPushButton::clicked, this, [this, i] {
            // Keeps the program alive while no window is visible between
            // hiding this form and showing the contract form.
            QEventLoopLocker halten;
            formular_.typWaehlen(i);
        });
        knoepfe_[i] = k;
    }

    // These labels start empty; aktualisieren fills them from the formular's StartAnzeige.
    lblFeld_[2] = textLabel(this, "lblFeld2", {720, 4410, 6420, 240}, {}, formularSchrift());
    lblFeld_[4] = textLabel(this, "lblFeld4", {720, 4710, 6420, 240}, {}, formularSchrift());
    lblFeld_[5] = textLabel(this, "lblFeld5", {720, 5010, 6600, 300}, {}, formularSchrift());
    lblFeld_[6] = textLabel(this, "lblFeld6", {720, 5250, 6600, 300}, {}, formularSchrift());
    lblFeld_[7] = textLabel(this, "lblFeld7", {720, 5490, 2460, 240}, {}, formularSchrift());

    QFont linkSchrift = formularSchrift(8.25);
    linkSchrift.setUnderline(true);
    link_ = textLabel(this, "lblFeld1", {3240, 5490, 4110, 240}, {}, linkSchrift);
    QPalette lp = link_->palette();
    lp.setColor(QPalette::WindowText, QColor(0, 0, 192));
    link_->setPalette(lp);
    link_->setCursor(Qt::PointingHandCursor);
    // Clicks on the link label reach the formular through eventFilter.
    link_->installEventFilter(this);
    // Slot 1 points to the same label as link_.
    lblFeld_[1] = link_;

    chkVersPr_ = new QCheckBox(QStringLiteral("Programmversion online prüfen"), this);
    chkVersPr_->setObjectName(QStringLiteral("chkVersPr"));
    chkVersPr_->setLayoutDirection(Qt::RightToLeft);  // caption left of the box
    chkVersPr_->setChecked(true);
    platzieren(chkVersPr_, 4680, 5880, 2595, 195);
    // The height is raised to the box's size hint when the 195-twip height is smaller, so the box
    // and its caption are not clipped.
    chkVersPr_->setFixedHeight(std::max(chkVersPr_->height(), chkVersPr_->sizeHint().height()));
    connect(chkVersPr_, &QCheckBox::toggled, this, [this](bool an) { formular_.versionPruefenSetzen(an); });

    // Whether the line shows is decided in logoZeigen from the Ausgabe's linieStart.
    linie_ = trennLinie(this, "myLine", 0, 1380, 7400);

    for (int i = 0; i < 4; ++i) setTabOrder(knoepfe_[i], knoepfe_[i + 1]);
    setTabOrder(knoepfe_[4], chkVersPr_);

    // Registering comes last, so every widget the view methods touch already exists.
    formular_.ansichtSetzen(this);
}

// The view is unregistered before the members are destroyed, so the formular cannot call back into
// a view that is partly gone.
FrmMVAuswahl::~FrmMVAuswahl() { formular_.ansichtSetzen(nullptr); }

// formular_.laden runs the whole sequence. If it ends aborted, the window is hidden and the caller
// is told to stop.
bool FrmMVAuswahl::starten() {
    formular_.laden();
    if (formular_.abgebrochen()) {
        hide();
        return false;
    }
    return true;
}

void FrmMVAuswahl::logoZeigen() {
    const Ausgabe* a = formular_.anzeige().ausgabe;
    // The logo is built at most once, and only after an Ausgabe is known. Later calls return at
    // once.
    if (!a || logo_) return;
    logo_ = logoLabel(this, "logo", a->logoStart, bildLaden(zustand_.programmOrdner, a->logoDatei));
    // lower puts the logo beneath the other children, so labels and buttons are drawn over it.
    logo_->lower();
    logo_->show();
    linie_->setVisible(a->linieStart);
}

void FrmMVAuswahl::anzeigen() {
    // This is true only on the first showing while an action is waiting. The action is moved out
    // and cleared before it runs, because a moved-from std::function has no specified state. This
    // keeps it to one run even if the action calls anzeigen again.
    const bool erstesMal = !isVisible() && nachAnzeige_;
    show();
    raise();
    activateWindow();
    knoepfe_[0]->setFocus();
    if (erstesMal) {
        // repaint draws at once, so the action starts after the window has been painted.
        repaint();
        auto aktion = std::move(nachAnzeige_);
        nachAnzeige_ = nullptr;
        aktion();
    }
}

void FrmMVAuswahl::aktualisieren() {
    const StartAnzeige& a = formular_.anzeige();
    lblFeld_[2]->setText(qtext(a.versionImInternet));
    lblFeld_[4]->setText(qtext(a.benutzteVersion));
    lblFeld_[5]->setText(qtext(a.linkEinleitung));
    lblFeld_[6]->setText(qtext(a.erklaerung1));
    lblFeld_[7]->setText(qtext(a.erklaerung2));
    link_->setText(qtext(a.linkText));
    {
        // Blocking toggled keeps the value taken from the formular from being sent back through
        // versionPruefenSetzen.
        const QSignalBlocker still(chkVersPr_);
        chkVersPr_->setChecked(a.versionPruefen);
    }
    logoZeigen();
    if (isVisible()) repaint();
}

void FrmMVAuswahl::verbergen() { hide(); }

void FrmMVAuswahl::entladen() { close(); }

// Each close, whether from entladen or from the title-bar button, first tells the formular and is
// then accepted.
void FrmMVAuswahl::closeEvent(QCloseEvent* ereignis) {
    formular_.schliessen();
    ereignis->accept();
}

bool FrmMVAuswahl::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == link_ && ereignis->type() == QEvent::MouseButtonRelease) {
        auto* maus = static_cast<QMouseEvent*>(ereignis);
        // A click counts only when the left button is released inside the label, so pressing and
        // dragging out cancels it. Returning true consumes the event.
        if (maus->button() == Qt::LeftButton && link_->rect().contains(maus->position().toPoint())) {
            formular_.linkKlicken(1);
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

}  // namespace dorvala::startup
