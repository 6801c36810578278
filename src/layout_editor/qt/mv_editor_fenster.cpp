/*
 * Builds the printed-field editor window and keeps its Qt widgets in step with
 * DruckfeldEditorModell. The constructor creates the field list, the coordinate box, the preview
 * and two floating sample widgets, then laden() reads the standard font, builds the model with
 * callbacks for text width and the property dialog, and loads the contract template into flaeche_
 * for the preview. Preview, list and field-widget events go to the model first, and then
 * abgleichen() or ziehfeldAbgleichen() redraws the widgets from the model's state. Field widgets
 * live in widgets_, keyed like the model's field set, and model positions in window twips are
 * turned into viewport pixels. mvEditorZeigen() keeps one instance through a static QPointer.
 */
#include "layout_editor/qt/mv_editor_fenster.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPrinterInfo>

#include <cmath>
#include <exception>
#include <set>

#include "core/ini.h"
#include "core/text.h"
#include "core/zahlen.h"
#include "layout_editor/qt/feld_prop_dialog.h"
#include "platform/ports/einheiten.h"
#include "print/core/vorlage.h"
#include "print/core/vorlage_dokument.h"
#include "print/core/vorlage_einstellungen.h"
#include "print/qt/vorschau.h"

namespace dorvala::layout_editor {

namespace {

// Turns pixel offsets back into the twips the model works in, e.g. 24 px become 360 twips.
constexpr int kTwipsJePixel = platform::kTwipsProPixel;
// The window as designed: left 300, top 0, 11500 x 8500 twips; never wider.
constexpr int kFensterLinks = 300;
constexpr int kFensterBreite = 11500;
constexpr int kFensterHoehe = 8500;
// The strip above the preview that holds the list and the coordinate box
// (they reach 345 twips down).
constexpr int kVorschauOben = 360;
// Zoom percent for the preview; laden() sets it both before and after the document is handed over.
constexpr int kZoom = 93;
// Edge of the field and sample check boxes in twips, which is 13 pixels.
constexpr int kHakenGroesse = 195;

// Gray marks active fields and the text sample, pink marks fields whose aktiv flag is false.
const QColor kGrau(224, 224, 224);
const QColor kRosa(255, 192, 255);

// The QPointer turns null by itself once the window is deleted (WA_DeleteOnClose after closing),
// so the next mvEditorZeigen() builds a new window.
QPointer<FrmMVEdit>& offenesFenster() {
    static QPointer<FrmMVEdit> fenster;
    return fenster;
}

// Uses the view's size, so the text needs no terminating null.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Rounds to the nearest pixel, e.g. px(345) = 23 and px(2550) = 170.
int px(double twips) { return platform::twipsZuPixel(twips); }

// The key code the editor's logic works with (the Windows virtual keys).
int tastenCode(int qtTaste) {
    switch (qtTaste) {
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_F4:
        return 115;
    default:
        return 0;
    }
}

// Bit flags that add up: Shift+Ctrl gives 3 and Shift+Alt gives 5.
int shiftZustand(Qt::KeyboardModifiers m) {
    int z = 0;
    if (m & Qt::ShiftModifier) z |= 1;
    if (m & Qt::ControlModifier) z |= 2;
    if (m & Qt::AltModifier) z |= 4;
    return z;
}

// Base colours a line edit and Window colours a check box; the check box shows it only because
// autoFillBackground is on.
void hintergrund(QWidget* w, const QColor& farbe) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, farbe);
    p.setColor(QPalette::Window, farbe);
    p.setColor(QPalette::Text, Qt::black);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

// metrik_ is declared before flaeche_, so it is built before flaeche_ receives it.
FrmMVEdit::FrmMVEdit(const startup::StartZustand& start, contract::VertragsZustand& vertrag,
                     const platform::Plattform& plattform, QWidget* eltern)
    : QWidget(eltern, Qt::Window), start_(start), vertrag_(vertrag), plattform_(plattform), flaeche_(metrik_) {
    // A template picture that cannot be decoded is a page error here as in
    // the preview.
    flaeche_.setzeBildLeser(&bildLeser_);
    setObjectName(QStringLiteral("frmMVEdit"));
    setWindowTitle(QStringLiteral("Druckfelder bearbeiten - ") + q(start_.mvArt));

    cboMVFelder_ = new QComboBox(this);
    cboMVFelder_->setObjectName(QStringLiteral("cboMVFelder"));
    cboMVFelder_->setEditable(false);
    // Fixed-pitch font for the list entries.
    QFont listenSchrift(QStringLiteral("Courier New"));
    listenSchrift.setPointSize(9);
    cboMVFelder_->setFont(listenSchrift);
    // In twips: x 170 px, width 334 px, height 23 px, inside the 360-twip strip above the preview.
    cboMVFelder_->setGeometry(px(2550), 0, px(5010), px(345));
    cboMVFelder_->installEventFilter(this);
    // The popup view gets the filter too, so keys pressed in the open list also reach
    // listeTaste().
    cboMVFelder_->view()->installEventFilter(this);

    txtKoord_ = new QLineEdit(this);
    txtKoord_->setObjectName(QStringLiteral("txtKoord"));
    txtKoord_->setEnabled(false);
    txtKoord_->setGeometry(px(9690), px(30), px(1605), px(315));
    {
        QPalette p = txtKoord_->palette();
        // A disabled box would otherwise get the disabled base colour; here it takes the button
        // colour of the window.
        p.setColor(QPalette::Disabled, QPalette::Base, palette().color(QPalette::Button));
        txtKoord_->setPalette(p);
    }

    vp_ = new druck::Vorschau(metrik_, this);
    vp_->setObjectName(QStringLiteral("vp"));
    vp_->viewport()->setMouseTracking(true);
    // The fields are placed against the viewport's position in the window,
    // which settles only once the preview is laid out.
    vp_->viewport()->installEventFilter(this);

    // The sample is a child of the viewport and lets mouse events through, so clicks and moves
    // still reach the preview under it; its font also serves as the measure for textBreite.
    txtCtrlL_ = new QLineEdit(QStringLiteral("Hg"), vp_->viewport());
    txtCtrlL_->setObjectName(QStringLiteral("txtCtrlL"));
    txtCtrlL_->setFrame(false);
    txtCtrlL_->setReadOnly(true);
    txtCtrlL_->setFocusPolicy(Qt::NoFocus);
    txtCtrlL_->setAttribute(Qt::WA_TransparentForMouseEvents);
    txtCtrlL_->setTextMargins(0, 0, 0, 0);
    hintergrund(txtCtrlL_, kGrau);
    txtCtrlL_->hide();
    chkCtrl_ = new QCheckBox(vp_->viewport());
    chkCtrl_->setObjectName(QStringLiteral("chkCtrl"));
    chkCtrl_->setChecked(true);
    chkCtrl_->setFocusPolicy(Qt::NoFocus);
    chkCtrl_->setAttribute(Qt::WA_TransparentForMouseEvents);
    chkCtrl_->setFixedSize(px(kHakenGroesse), px(kHakenGroesse));
    chkCtrl_->hide();

    // activated fires only on a user choice; when the model accepts it, focus moves to the preview
    // so later keys go to vorschauTaste(), and the picked sample appears.
    connect(cboMVFelder_, &QComboBox::activated, this, [this](int i) {
        if (i < 0) return;
        if (!modell_->listeKlick(cboMVFelder_->itemText(i).toStdString(), cboMVFelder_->itemData(i).toInt())) return;
        vp_->setFocus();
        ziehfeldAbgleichen();
    });
    connect(vp_, &druck::Vorschau::mausBewegt, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) { mausBewegt(x, y); });
    connect(vp_, &druck::Vorschau::mausGedrueckt, this,
            [this](Qt::MouseButton knopf, Qt::KeyboardModifiers, double x, double y) { mausGedrueckt(knopf, x, y); });
    connect(vp_, &druck::Vorschau::tasteGedrueckt, this,
            [this](int taste, Qt::KeyboardModifiers) { vorschauTaste(taste); });
    // A new page or a scroll changes which fields show and where, so the whole field set is
    // redrawn.
    connect(vp_, &druck::Vorschau::seiteGewechselt, this, [this](int seite) {
        modell_->seiteGewechselt(seite);
        abgleichen();
    });
    connect(vp_, &druck::Vorschau::gescrollt, this, [this] {
        modell_->gescrollt(static_cast<float>(vp_->scrollXTwips()), static_cast<float>(vp_->scrollYTwips()));
        abgleichen();
    });

    // One line below the preview says where the changes go.
    lblHinweis_ = new QLabel(q(kUebernahmeHinweis), this);
    lblHinweis_->setObjectName(QStringLiteral("lblHinweis"));
    lblHinweis_->setWordWrap(true);
    lblHinweis_->setTextFormat(Qt::PlainText);
    lblHinweis_->setContentsMargins(4, 2, 4, 2);

    // Left and top of the frame, the size of the client area.
    move(px(kFensterLinks), 0);
    resize(px(kFensterBreite), px(kFensterHoehe));
    setMaximumWidth(px(kFensterBreite));
    // Runs last because it uses txtCtrlL_, vp_ and the list created above.
    laden();
}

FrmMVEdit::~FrmMVEdit() {
    // Also cleared in closeEvent; this covers a window deleted without being closed.
    if (vertrag_.aktivesFenster == this) vertrag_.aktivesFenster = nullptr;
    // The preview must not paint a document that goes with this window.
    if (vp_) vp_->setzeDokument(nullptr);
}

void FrmMVEdit::entladen() { close(); }

void FrmMVEdit::laden() {
    // The chosen printer; a printer that no longer exists is forgotten for
    // the whole program.
    if (!vertrag_.aktDrucker.empty() && QPrinterInfo::printerInfo(q(vertrag_.aktDrucker)).isNull())
        vertrag_.aktDrucker.clear();

    // Standard font of the text samples.
    std::string stdName = trimmen(iniLesen("PARAM", "StdFontName", vertrag_.paramDatei));
    if (stdName.empty()) stdName = "Arial";
    // A parse failure and a stored 0 both fall back to 11.25 points.
    float stdGroesse = 0;
    try {
        stdGroesse = zuSingle(iniLesen("PARAM", "StdFontSize", vertrag_.paramDatei));
    } catch (const std::exception&) {
        stdGroesse = 0;
    }
    if (stdGroesse == 0) stdGroesse = 11.25f;
    QFont musterSchrift(q(stdName));
    musterSchrift.setPointSizeF(stdGroesse);
    // Setting the font here also fixes how textBreite measures every sample.
    txtCtrlL_->setFont(musterSchrift);

    DruckfeldEditorDienste d;
    d.paramDatei = vertrag_.paramDatei;
    d.linkerRand = vertrag_.linkerRand;
    d.obererRand = vertrag_.obererRand;
    d.duplex = false;  // the preview is built without the empty page
    d.stdFontName = stdName;
    d.stdFontSize = stdGroesse;
    d.meldungen = &plattform_.meldungen;
    d.dialogZeigen = [this](contract::FeldProp& fp) { dialogZeigen(fp); };
    // Pixel width plus 4 pixels, in twips: a 60-pixel text gives (60 + 4) * 15 = 960.
    d.textBreite = [this](const std::string& text) {
        const QFontMetrics fm(txtCtrlL_->font());
        return static_cast<float>((fm.horizontalAdvance(q(text)) + 4) * kTwipsJePixel);
    };
    // From here on eventFilter stops passing events straight through.
    modell_ = std::make_unique<DruckfeldEditorModell>(std::move(d));

    vp_->setzeZoom(kZoom);
    try {
        flaeche_.setzeRaender(druck::Raender{});
        druck::DruckEinstellungen e;
        e.programmOrdner = start_.programmOrdner;
        e.vorlagenPfad = vertrag_.vorlagenPfad;
        e.linkerRand = vertrag_.linkerRand;
        e.obererRand = vertrag_.obererRand;
        e.zeilenAbstand = vertrag_.zeilenAbstand;
        // A stored page count of 0 or less falls back to the template's own count for mvArt.
        e.seitenAnzahl = vertrag_.seitenAnzahl > 0 ? vertrag_.seitenAnzahl : druck::vorlagenSeitenAnzahl(start_.mvArt);
        e.duplexDruck = false;
        druck::VorlagenZustand z;
        druck::VorlagenKontext kx{e, z, plattform_};
        // Template messages are shown before the document goes to the preview at page 1.
        const druck::VorlagenErgebnis aufbau = druck::ladeMVVorlage(flaeche_, kx);
        druck::vorlagenMeldungenZeigen(aufbau.meldungen, plattform_.meldungen);
        vp_->setzeDokument(&flaeche_.dokument());
        vp_->setzeZoom(kZoom);
        vp_->setzeSeite(1);

        // A failure in the template or in the model's load is reported and ends the try block; the
        // window stays open and abgleichen() still runs.
        modell_->laden(vertrag_.archivDatei);
        listeFuellen();
    } catch (const std::exception& f) {
        plattform_.meldungen.melden(std::string("Fehler in frmMVEdit (Prozedur: Form_Load) Fehler:") + f.what());
    }
    abgleichen();
}

// Item data holds the field type, which the activated handler reads back; index -1 leaves no entry
// chosen, so choosing any entry, the first one included, fires activated.
void FrmMVEdit::listeFuellen() {
    cboMVFelder_->clear();
    for (const auto& f : modell_->vertragsFelder()) cboMVFelder_->addItem(q(f.name), f.typ);
    cboMVFelder_->setCurrentIndex(-1);
}

// The viewport's top-left in window pixels, sent in twips; a viewport at (0, 24) gives (0, 360).
void FrmMVEdit::vorschauPositionMelden() {
    if (!modell_) return;
    const QPoint o = vp_->viewport()->mapTo(this, QPoint(0, 0));
    modell_->setzeVorschauPosition(static_cast<float>(o.x() * kTwipsJePixel),
                                   static_cast<float>(o.y() * kTwipsJePixel));
}

QWidget* FrmMVEdit::feldWidget(DruckFeldArt art, int index) const {
    const auto it = widgets_.find({art, index});
    return it == widgets_.end() ? nullptr : it->second;
}

// Visibility is checked against vp_ and not the screen, so the answer does not depend on whether
// the window is shown.
QWidget* FrmMVEdit::ziehWidget() const {
    if (txtCtrlL_->isVisibleTo(vp_)) return txtCtrlL_;
    if (chkCtrl_->isVisibleTo(vp_)) return chkCtrl_;
    return nullptr;
}

// The dorvalaArt (0 text, 1 check box) and dorvalaIndex properties let eventFilter map a focused
// widget back to the model's field.
QWidget* FrmMVEdit::neuesFeldWidget(const PlatziertesFeld& f) {
    QWidget* w = nullptr;
    const QString name = q(arrayName(f.art)) + QStringLiteral("(%1)").arg(f.index);
    if (f.art == DruckFeldArt::Text) {
        auto* t = new QLineEdit(vp_->viewport());
        t->setFrame(false);
        t->setTextMargins(0, 0, 0, 0);
        w = t;
    } else {
        auto* c = new QCheckBox(vp_->viewport());
        c->setChecked(true);
        c->setFixedSize(px(kHakenGroesse), px(kHakenGroesse));
        w = c;
    }
    w->setObjectName(name);
    w->setProperty("dorvalaArt", f.art == DruckFeldArt::Text ? 0 : 1);
    w->setProperty("dorvalaIndex", f.index);
    w->installEventFilter(this);
    return w;
}

// Only text fields get a font, alignment and size; check boxes keep the fixed size set at
// creation.
void FrmMVEdit::feldWidgetGestalten(QWidget* w, const PlatziertesFeld& f) {
    hintergrund(w, f.aktiv ? kGrau : kRosa);
    if (f.art == DruckFeldArt::Text) {
        auto* t = static_cast<QLineEdit*>(w);
        QFont schrift(q(f.schriftart.empty() ? std::string("Arial") : f.schriftart));
        if (f.schriftgrad > 0) schrift.setPointSize(f.schriftgrad);
        schrift.setBold(f.fett);
        schrift.setItalic(f.kursiv);
        schrift.setUnderline(f.unterstrichen);
        t->setFont(schrift);
        t->setAlignment(f.rechtsbuendig ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        // The last sample text is kept in dorvalaMuster, so setText runs only when the model's
        // text changed.
        if (t->property("dorvalaMuster").toString() != q(f.text)) {
            t->setText(q(f.text));
            t->setProperty("dorvalaMuster", q(f.text));
        }
        t->resize(std::max(1, px(f.breite)), std::max(1, px(f.hoehe)));
    }
}

// The position is reported first because the model's sichtbar() and fensterPosition() may depend
// on it.
void FrmMVEdit::abgleichen() {
    if (!modell_) return;
    vorschauPositionMelden();
    const QPoint vpUrsprung = vp_->viewport()->mapTo(this, QPoint(0, 0));
    const auto& felder = modell_->felder();
    // Widgets of fields that are gone.
    for (auto it = widgets_.begin(); it != widgets_.end();) {
        if (felder.count(it->first) == 0) {
            it->second->hide();
            // abgleichen() can run from eventFilter while a field widget's own key event is being
            // handled, so removed widgets are hidden now and deleted later.
            it->second->deleteLater();
            it = widgets_.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& [k, f] : felder) {
        // operator[] inserts a null entry for a new key, which the next line fills.
        QWidget*& w = widgets_[k];
        if (!w) w = neuesFeldWidget(f);
        feldWidgetGestalten(w, f);
        const Punkt p = modell_->fensterPosition(f);
        // Model positions are window twips, while the widgets are children of the viewport: p =
        // (1500, 900) gives (100, 60) px, and with the viewport at (0, 24) the widget goes to
        // (100, 36).
        w->move(px(p.x) - vpUrsprung.x(), px(p.y) - vpUrsprung.y());
        if (modell_->sichtbar(f)) {
            w->show();
            // Keeps the field above the preview and the other field widgets.
            w->raise();
        } else {
            w->hide();
        }
    }
    ziehfeldAbgleichen();
}

void FrmMVEdit::ziehfeldAbgleichen() {
    const auto& z = modell_->ziehfeld();
    if (!z) {
        txtCtrlL_->hide();
        chkCtrl_->hide();
        return;
    }
    QWidget* w = nullptr;
    if (z->muster.haken) {
        txtCtrlL_->hide();
        w = chkCtrl_;
    } else {
        chkCtrl_->hide();
        txtCtrlL_->setText(q(z->muster.text));
        txtCtrlL_->setAlignment(z->muster.rechtsbuendig ? Qt::AlignRight | Qt::AlignVCenter
                                                        : Qt::AlignLeft | Qt::AlignVCenter);
        txtCtrlL_->resize(std::max(1, px(z->breite)), std::max(1, px(z->hoehe)));
        w = txtCtrlL_;
    }
    // Unlike the fields, the sample's position is used in the viewport as it is, without
    // subtracting the viewport origin.
    w->move(px(z->position.x), px(z->position.y));
    w->show();
    w->raise();
}

void FrmMVEdit::mausBewegt(double x, double y) {
    // The model returns the text for the coordinate box.
    txtKoord_->setText(q(modell_->mausBewegt(static_cast<float>(x), static_cast<float>(y))));
    ziehfeldAbgleichen();
}

void FrmMVEdit::mausGedrueckt(Qt::MouseButton knopf, double x, double y) {
    vorschauPositionMelden();
    // Left 1, right 2, middle 4; any other button sends 0.
    const int k = knopf == Qt::LeftButton ? 1 : knopf == Qt::RightButton ? 2 : knopf == Qt::MiddleButton ? 4 : 0;
    // Returns the kind and index of a newly placed field, or nothing.
    const auto neu = modell_->mausKlick(k, static_cast<float>(x), static_cast<float>(y));
    abgleichen();
    if (neu) {
        // The new field gets focus so arrow and Delete keys reach feldTaste() through eventFilter.
        if (QWidget* w = feldWidget(neu->first, neu->second)) w->setFocus();
    }
}

void FrmMVEdit::vorschauTaste(int taste) {
    modell_->vorschauTaste(tastenCode(taste));
    ziehfeldAbgleichen();
}

void FrmMVEdit::dialogZeigen(contract::FeldProp& fp) {
    FeldPropDienste d;
    d.paramDatei = vertrag_.paramDatei;
    d.meldungen = &plattform_.meldungen;
    // labelEditor stays empty, so the dialog uses its own LabelTextDialog; the save callback takes
    // the margins as they are now, at each showing.
    d.druckfeldSpeichern =
        druckfeldSpeichernMit(vertrag_.paramDatei, vertrag_.linkerRand, vertrag_.obererRand, &plattform_.meldungen);
    FeldPropDialog dialog(fp, std::move(d), this);
    // Modal, and fp is changed in place.
    dialog.exec();
}

bool FrmMVEdit::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Events that arrive before laden() has built the model pass straight through.
    if (!modell_) return QWidget::eventFilter(objekt, ereignis);
    // Moving or resizing the viewport shifts the origin that all field positions are measured
    // from; the event still goes on to the preview.
    if (objekt == vp_->viewport() && (ereignis->type() == QEvent::Move || ereignis->type() == QEvent::Resize)) {
        abgleichen();
        return false;
    }
    if (ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (objekt == cboMVFelder_ || objekt == cboMVFelder_->view()) {
            // List keys are only reported; the combo box still handles them.
            modell_->listeTaste();
            return QWidget::eventFilter(objekt, ereignis);
        }
        const QVariant art = objekt->property("dorvalaArt");
        if (art.isValid()) {
            const DruckFeldArt a = art.toInt() == 0 ? DruckFeldArt::Text : DruckFeldArt::Haken;
            const int index = objekt->property("dorvalaIndex").toInt();
            const int code = tastenCode(taste->key());
            // Escape and unmapped keys never reach the model; a key the model takes is consumed,
            // and focus returns to the widget if abgleichen() left it visible.
            if (code != 0 && code != 27 && modell_->feldTaste(a, index, code, shiftZustand(taste->modifiers()))) {
                abgleichen();
                if (QWidget* w = feldWidget(a, index)) {
                    if (w->isVisible()) w->setFocus();
                }
                return true;
            }
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void FrmMVEdit::changeEvent(QEvent* ereignis) {
    // Records the window as the active program window whenever it is activated.
    if (ereignis->type() == QEvent::ActivationChange && isActiveWindow()) vertrag_.aktivesFenster = this;
    QWidget::changeEvent(ereignis);
}

void FrmMVEdit::closeEvent(QCloseEvent* ereignis) {
    if (vertrag_.aktivesFenster == this) vertrag_.aktivesFenster = nullptr;
    // With WA_DeleteOnClose the window is deleted after this, and offenesFenster() turns null.
    ereignis->accept();
}

void FrmMVEdit::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    // Positions are only final once the window is shown, so the fields are placed again.
    abgleichen();
}

void FrmMVEdit::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    const int oben = px(kVorschauOben);
    // The hint's height follows from wrapping it at the full width.
    const int hinweis = lblHinweis_->heightForWidth(width());
    // With a window 567 px high and a 20-px hint, the hint sits at 547 and the preview fills 24 to
    // 547; a window too short keeps the hint at 24 and gives the preview height 0.
    lblHinweis_->setGeometry(0, std::max(oben, height() - hinweis), width(), hinweis);
    vp_->setGeometry(0, oben, width(), std::max(0, height() - oben - hinweis));
    abgleichen();
}

FrmMVEdit* mvEditorZeigen(const startup::StartZustand& start, contract::VertragsZustand& vertrag,
                          const platform::Plattform& plattform, QWidget* eltern) {
    QPointer<FrmMVEdit>& fenster = offenesFenster();
    // While the window exists, the arguments of this call are ignored and the existing window is
    // brought forward.
    if (!fenster) {
        fenster = new FrmMVEdit(start, vertrag, plattform, eltern);
        fenster->setAttribute(Qt::WA_DeleteOnClose);
    }
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    return fenster.data();
}

FrmMVEdit* offenerMvEditor() { return offenesFenster().data(); }

std::function<bool(contract::FeldProp&, const FeldPropEingaben&)> druckfeldSpeichernMit(
    std::filesystem::path paramDatei, float linkerRand, float obererRand, platform::Meldungen* meldungen) {
    // The path and margins are copied into the closure; without meldungen it returns false and
    // saves nothing.
    return [paramDatei = std::move(paramDatei), linkerRand, obererRand, meldungen](contract::FeldProp& fp,
                                                                                   const FeldPropEingaben& e) {
        return meldungen && propSpeichernMV(fp, e, paramDatei, linkerRand, obererRand, *meldungen);
    };
}

}  // namespace dorvala::layout_editor
