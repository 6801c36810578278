/*
 * The window builds its widgets once from the layout tables and then only mirrors RixFormular.
 * Widget signals call the form's methods, and the form calls back through the observer set in the
 * constructor. That callback, abgleichen, copies texts, ticks, the cancel caption and the mode
 * into the widgets. The abgleichLaeuft_ flag keeps those programmatic updates from being reported
 * back as user input. In mode Eingabe the inputs show with OK. In Bogen the preview covers the
 * form and back, send, print and the PDF path appear. Geschlossen ends the dialog.
 */
#include "rent_register/qt/frm_rix_eing.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/beschriftung_einpassen.h"
#include "platform/qt/knopf.h"
#include "platform/qt/qt_dienste.h"
#include "platform/qt/qt_einheiten.h"
#include "startup/qt/formular_hilfen.h"

namespace dorvala::rix {

namespace {

using startup::formularSchrift;
using startup::platzieren;
using startup::qtext;
using startup::textLabel;

// The inner window size in twips, set in the constructor.
constexpr int kBreite = 11745;
constexpr int kHoehe = 8145;
// Borders and title bar of a sizable window, in twips.
constexpr int kRahmenBreite = 120;
// Used with kRahmenBreite only by vorschauPlatzieren.
constexpr int kRahmenHoehe = 500;

}  // namespace

// vpRix_ exists before aufbauen because the tab order built there includes it. The observer is set
// after the widgets exist and before laden, so a notification from laden finds every widget in
// place.
FrmRixEing::FrmRixEing(RixFormular& formular, const druck::QtMetrik& metrik, QWidget* eltern)
    : QDialog(eltern, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      f_(formular) {
    setObjectName(QStringLiteral("frmRixEing"));
    setWindowTitle(qtext(texte::kFensterTitel));
    setFont(formularSchrift(8.25, true));
    resize(platform::twipsGroesse(kBreite, kHoehe));
    vpRix_ = new druck::Vorschau(metrik, this);
    vpRix_->setObjectName(QStringLiteral("vpRix"));
    aufbauen();
    f_.setzeBeobachter([this] { abgleichen(); });
    f_.laden();
    move(platform::twipsZuPixel(30), platform::twipsZuPixel(30));
}

// The form outlives the window in mietkatasterBogenOeffnen, so the observer is cleared to keep it
// from calling into a destroyed window.
FrmRixEing::~FrmRixEing() { f_.setzeBeobachter({}); }

void FrmRixEing::aufbauen() {
    const QFont fett = formularSchrift(8.25, true);
    // The highlight color is used for the intro text and for the text in every box.
    const QColor hervor = palette().color(QPalette::Highlight);

    label1_ = textLabel(this, "Label1", {180, 90, 11535, 825},
                        qtext(texte::kEinleitung1) + QLatin1Char('\n') + qtext(texte::kEinleitung2),
                        formularSchrift(12, true));
    QPalette lp = label1_->palette();
    lp.setColor(QPalette::WindowText, hervor);
    label1_->setPalette(lp);

    // Text boxes with their captions.
    for (const TextFeld& t : textFelder()) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtM%1").arg(t.index));
        box->setFont(fett);
        platzieren(box, t.links, t.oben, t.breite, 315);
        if (t.maxLaenge > 0) box->setMaxLength(t.maxLaenge);
        box->setEnabled(t.aenderbar);
        QPalette p = box->palette();
        p.setColor(QPalette::Text, hervor);
        // Disabled boxes keep the highlight text color, and the read-only ones take the button
        // color as background.
        p.setColor(QPalette::Disabled, QPalette::Text, hervor);
        if (!t.aenderbar) p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Button));
        box->setPalette(p);
        // Lets eventFilter turn Enter, Up and Down into focus moves.
        box->installEventFilter(this);
        const int index = t.index;
        // textEdited is not emitted by setText, and the flag guards against it as well, so only
        // typing reaches the form.
        connect(box, &QLineEdit::textEdited, this, [this, index](const QString& text) {
            if (!abgleichLaeuft_) f_.textGeaendert(index, text.toStdString());
        });
        // Stored by the table's index field, which equals its position.
        txtM_[t.index] = box;
    }
    struct Beschriftung {
        const char* text;
        int links;
        int oben;
        int breite;
        int hoehe;
    };
    const Beschriftung beschriftungen[] = {
        {"Mitglieds-Nr. Orv", 360, 1020, 1500, 315},
        {"Vermieter", 360, 1380, 1500, 315},
        {"Vermieter Tel. Nr.", 360, 2040, 1500, 315},
        {"Gründstück", 360, 2490, 1500, 315},
        {"PLZ", 360, 2850, 1500, 315},
        {"Ort", 3300, 2850, 450, 315},
        {"Jahr der Modernisierung (KWJJ)", 4860, 3360, 2800, 315},
        {"Wohnungs-Nr.", 4860, 4020, 2800, 315},
        {"Wohnung mit sonstiger Ausstattung", 4860, 4620, 4700, 285},
        {"Baujahr", 360, 3330, 1200, 285},
        {"Lage der Wohnung\ninnerhal der Etage", 270, 4710, 2100, 480},
        {"Wohnung mit ", 270, 5520, 2000, 285},
        {"Fenster", 300, 6840, 1500, 285},
        {"Die Wohnung wurde mit öffentlichen Mitteln/\nWohnungsfürsorgemitteln finanziert", 4860, 6690, 3900, 480},
    };
    // Each caption is drawn 30 twips below its listed top to sit level with its box.
    for (const auto& b : beschriftungen)
        textLabel(this, "", {b.links, b.oben + 30, b.breite, b.hoehe}, QString::fromUtf8(b.text), fett);

    // Option boxes: caption on the left, box on the right.
    for (const Kaestchen& k : kaestchenListe()) {
        auto* box = new QCheckBox(QString::fromUtf8(k.beschriftung.data(), k.beschriftung.size()), this);
        box->setObjectName(QStringLiteral("chkBJ%1").arg(k.index));
        box->setFont(fett);
        // Right-to-left puts the caption on the left and the box on the right.
        box->setLayoutDirection(Qt::RightToLeft);
        platzieren(box, k.links, k.oben, k.breite, 225);
        platform::beschriftungEinpassen(box);
        const int index = k.index;
        // clicked comes only from the user, not from setChecked, and carries the new state.
        connect(box, &QCheckBox::clicked, this, [this, index](bool an) {
            if (!abgleichLaeuft_) f_.kaestchenGeklickt(index, an);
        });
        chkBJ_[k.index] = box;
    }

    auto knopf = [&](const char* name, std::string_view text, int links, int oben, int breite, int hoehe) {
        auto* b = new platform::Knopf(qtext(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(fett);
        // No button is a default, so Enter in a text box cannot trigger OK.
        b->setAutoDefault(false);
        b->setDefault(false);
        platzieren(b, links, oben, breite, hoehe);
        return b;
    };
    cmdZurueck_ = knopf("cmdZurueck", texte::kZurueck, 90, 7740, 1200, 345);
    cmdOK_ = knopf("cmdOK", texte::kOK, 5040, 7680, 1200, 405);
    cmdSenden_ = knopf("cmdSenden", texte::kSenden, 6360, 7740, 2220, 345);
    cmdDrucken_ = knopf("cmdDrucken", texte::kDrucken, 8700, 7740, 1200, 345);
    cmdAbbruch_ = knopf("cmdAbbruch", texte::kAbbruch, 10500, 7740, 1200, 345);
    platform::alsAbbruchKnopf(cmdAbbruch_);
    connect(cmdZurueck_, &QPushButton::clicked, this, [this] { f_.zurueck(); });
    connect(cmdOK_, &QPushButton::clicked, this, [this] { f_.ok(); });
    connect(cmdSenden_, &QPushButton::clicked, this, [this] { f_.senden(); });
    connect(cmdDrucken_, &QPushButton::clicked, this, [this] { f_.drucken(); });
    // Abbruch goes through the same schliessen call as the close box in reject.
    connect(cmdAbbruch_, &QPushButton::clicked, this, [this] { f_.schliessen(); });

    // Where the PDF went, shown with the sheet.
    pdfHinweis_ = textLabel(this, "lblPdf", {1380, 7700, 4900, 420}, {}, formularSchrift(8.25, false),
                            Qt::AlignLeft | Qt::AlignVCenter);
    pdfHinweis_->setWordWrap(true);
    pdfHinweis_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The fixed tab order.
    QWidget* folge[] = {txtM_[4],   txtM_[7],   txtM_[9],  vpRix_,     txtM_[10],   chkBJ_[0],   chkBJ_[1],  chkBJ_[2],
                        chkBJ_[3],  chkBJ_[4],  chkBJ_[8], chkBJ_[7],  chkBJ_[9],   chkBJ_[11],  chkBJ_[10], chkBJ_[12],
                        chkBJ_[14], chkBJ_[13], txtM_[11], txtM_[12],  txtM_[0],    txtM_[1],    txtM_[2],   txtM_[3],
                        chkBJ_[6],  chkBJ_[5],  cmdOK_,    cmdSenden_, cmdDrucken_, cmdAbbruch_, cmdZurueck_};
    // Links each widget to the next. The position, heating, window and funding groups are visited
    // top to bottom on screen (8, 7, 9; 11, 10, 12; 14, 13; 6, 5), not by index.
    for (std::size_t i = 0; i + 1 < std::size(folge); ++i) setTabOrder(folge[i], folge[i + 1]);
    // The three read-only boxes get no focus, so Tab skips them.
    for (int i : {5, 6, 8}) txtM_[i]->setFocusPolicy(Qt::NoFocus);
    vpRix_->setFocusPolicy(Qt::StrongFocus);
    // The preview stays hidden until the form reaches mode Bogen.
    vpRix_->hide();
}

// Example at the initial size: 11745 × 8145 twips inside gives 11865 × 8645 outside, so the
// preview is 11665 wide and 7645 high. The clamp keeps a very small window from giving negative
// sizes.
void FrmRixEing::vorschauPlatzieren() {
    // The window's outer size: the inner size with the borders and the title bar.
    const int breite = platform::pixelZuTwips(width()) + kRahmenBreite;
    const int hoehe = platform::pixelZuTwips(height()) + kRahmenHoehe;
    platzieren(vpRix_, 60, 100, std::max(0, breite - 200), std::max(0, hoehe - 1000));
}

void FrmRixEing::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    // Keeps the preview fitted whenever the window is resized.
    vorschauPlatzieren();
}

void FrmRixEing::abgleichen() {
    // Once the dialog has ended, later notifications are ignored.
    if (beendet_) return;
    abgleichLaeuft_ = true;
    for (int i = 0; i < kTextAnzahl; ++i) {
        const QString t = qtext(f_.text(i));
        // Only changed boxes are set, so a box the user is typing in keeps its cursor and undo
        // history.
        if (txtM_[i]->text() != t) txtM_[i]->setText(t);
    }
    // setChecked does not emit clicked, and the flag is still up here.
    for (int i = 0; i < kKaestchenAnzahl; ++i) chkBJ_[i]->setChecked(f_.kaestchen(i));
    cmdAbbruch_->setText(qtext(f_.abbruchText()));
    abgleichLaeuft_ = false;

    switch (f_.modus()) {
    case RixFormular::Modus::Eingabe:
        vpRix_->hide();
        // The preview drops its document while the inputs are shown.
        vpRix_->setzeDokument(nullptr);
        cmdSenden_->hide();
        cmdDrucken_->hide();
        cmdZurueck_->hide();
        pdfHinweis_->hide();
        cmdOK_->show();
        break;
    case RixFormular::Modus::Bogen: {
        // Fitted before showing so the preview matches the current window size, then raised above
        // the input widgets it covers.
        vorschauPlatzieren();
        vpRix_->setzeDokument(&f_.bogen());
        vpRix_->dokumentGeaendert();
        vpRix_->setzeZoom(100);
        vpRix_->show();
        vpRix_->raise();
        cmdSenden_->show();
        cmdDrucken_->show();
        cmdZurueck_->show();
        cmdOK_->hide();
        const QString pfad = platform::pfadZuQString(f_.pdfPfad());
        pdfHinweis_->setText(qtext(texte::kPdfGespeichert) + pfad);
        pdfHinweis_->setToolTip(pfad);
        pdfHinweis_->show();
        // The label lies inside the preview's area, so it is raised above it.
        pdfHinweis_->raise();
        break;
    }
    case RixFormular::Modus::Geschlossen:
        // Set before done so the notifications that follow do nothing.
        beendet_ = true;
        vpRix_->setzeDokument(nullptr);
        done(QDialog::Accepted);
        break;
    }
}

void FrmRixEing::reject() {
    // The form is closed unless it already is. If its notification has already ended the dialog,
    // the window is hidden and done is not called a second time.
    if (f_.modus() != RixFormular::Modus::Geschlossen) f_.schliessen();
    if (isVisible()) done(QDialog::Rejected);
}

void FrmRixEing::keyPressEvent(QKeyEvent* ereignis) {
    // No button is the window's default button; Escape reaches the
    // cancelling button "Abbruch" (or "Ende") before it gets here.
    if (ereignis->key() == Qt::Key_Escape || ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
        // Ignored rather than passed to QDialog, whose handler would use these keys to accept or
        // reject the dialog.
        ereignis->ignore();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

// Only key presses in one of the thirteen text boxes are examined. Keys other than Enter, Down and
// Up map to code 0, and tastenBewegung decides the move. A key that moves focus is consumed.
bool FrmRixEing::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        for (QLineEdit* box : txtM_) {
            if (box != objekt) continue;
            const auto* taste = static_cast<QKeyEvent*>(ereignis);
            int code = 0;
            switch (taste->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                code = kTasteEnter;
                break;
            case Qt::Key_Down:
                code = kTasteRunter;
                break;
            case Qt::Key_Up:
                code = kTasteHoch;
                break;
            default:
                break;
            }
            switch (tastenBewegung(code)) {
            case Bewegung::Naechstes:
                focusNextChild();
                return true;
            case Bewegung::Voriges:
                focusPreviousChild();
                return true;
            case Bewegung::Keine:
                break;
            }
        }
    }
    // All other events get the default handling.
    return QDialog::eventFilter(objekt, ereignis);
}

}  // namespace dorvala::rix
