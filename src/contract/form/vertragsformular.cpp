/*
 * Builds and runs the Qt window of a contract of one type. The constructor makes the form model
 * and the VertragsformularLogik, which receives `*this` and keeps the form's rules, then lays out
 * the central area: the tab strip, one scroll panel per page of the FormAnsicht, and a status
 * strip. It then wires field editing (FeldSteuerung), the toolbar's command dispatcher, a focus
 * guard that checks a field before the focus leaves it, the function keys and an activation
 * tracker. A few members carry state between these paths: `nachGepruefterWahl_` holds a focus
 * check already passed by a tab click, `fokusWunsch_` holds the field last asked to take the
 * focus, and `aussenSoll_` / `aussenGesetzt_` hold the frame-inclusive size and position the
 * window must keep once the window manager has framed it. `laden()` is called separately after
 * construction, and the destructor removes helpers in a fixed order.
 */
#include "contract/form/vertragsformular.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

#include "contract/commands/befehls_verteiler.h"
#include "contract/data/daten_befehle.h"
#include "contract/editing/feld_steuerung.h"
#include "contract/form/aktivierungs_verfolger.h"
#include "contract/form/breiten_mass_qt.h"
#include "contract/form/feld_fokus_qt.h"
#include "contract/form/feld_hinweis_qt.h"
#include "contract/form/form_ansicht.h"
#include "contract/form/frm_text_bea.h"
#include "contract/form/kalender_qt.h"
#include "contract/form/tab_streifen.h"
#include "contract/form/werkzeuge_qt.h"
#include "contract/types/form_def.h"
#include "contract/types/typ_daten.h"
#include "layout_editor/qt/feld_prop_dialog.h"
#include "layout_editor/qt/mv_editor_fenster.h"
#include "platform/ports/einheiten.h"
#include "platform/qt/dialog_eltern.h"
#include "platform/qt/fokus_im_blick.h"
#include "print/qt/druck_einstieg.h"
#include "print/qt/frm_mv_archiv.h"
#include "print/qt/qt_metrik.h"
#include "rent_register/qt/rix_bogen_oeffnen.h"
#include "startup/qt/einstellungs_dialoge.h"
#include "startup/qt/frm_start_info.h"

namespace dorvala::contract {

namespace {

// Twips of the layout: the room the tab strip leaves at the bottom, the
// height of the status strip, the panels' offset below the client area.
constexpr int kTabAbstandUnten = 220;
constexpr int kStatusHoehe = 255;
constexpr int kPanelVersatz = 30;

// Copies by explicit length as UTF-8, so a view that is not null-terminated converts correctly.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Throws unless the code has both a form definition and type data, so the constructor fails before
// the model or the logic exist.
const FormDef& formDefinition(std::string_view typCode) {
    const FormDef* def = formFuerTyp(typCode);
    if (!def || !typDaten(typCode)) throw std::invalid_argument("Vertragstyp ohne Formular: " + std::string(typCode));
    return *def;
}

}  // namespace

// Order matters: the logic holds a reference to the model, and `aufbauen()` uses the logic's bar,
// control and state, so the model comes first and the layout last.
Vertragsformular::Vertragsformular(startup::StartZustand& start, VertragsZustand& vertrag,
                                   const platform::Plattform& plattform, std::string_view typCode,
                                   std::string kommandozeile, QWidget* eltern)
    : QMainWindow(eltern), start_(start), vertrag_(vertrag), plattform_(plattform) {
    const FormDef& def = formDefinition(typCode);
    model_ = std::make_unique<FormModel>(def);
    logik_ = std::make_unique<VertragsformularLogik>(
        *model_, *typDaten(typCode), FormularUmgebung{start, vertrag, plattform, std::move(kommandozeile)}, *this);
    setObjectName(QStringLiteral("frm") + qs(typCode));
    setWindowTitle(qs(def.caption));
    aufbauen();
}

Vertragsformular::~Vertragsformular() {
    // Clears the registration only when it still names this window, so a window registered since
    // stays registered.
    if (vertrag_.aktivesFenster == static_cast<ProgrammFenster*>(this)) vertrag_.aktivesFenster = nullptr;
    startBildschirm_.reset();
    // Everything that looks at the model or the bar goes before them.
    delete verfolger_;
    delete tasten_;
    delete fokusWaechter_;
    delete werkzeuge_;
    delete ansicht_;
    feldSteuerung_.reset();
}

// The tab strip's check lambda tolerates a null `fokusWaechter_`, because the guard is created
// further down, after the panels.
void Vertragsformular::aufbauen() {
    werkzeuge_ = new WerkzeugeQt(logik_->leiste(), logik_->steuerung(), this);

    flaeche_ = new QWidget(this);
    flaeche_->setObjectName(QStringLiteral("Flaeche"));
    // The tab strip, the pages and the status strip in the form's face: their
    // twip sizes hold it, whatever the desktop's face.
    flaeche_->setFont(formSchrift());
    setCentralWidget(flaeche_);
    // The central area's resizes are caught in `eventFilter`, which then lays out the tab strip,
    // the panels and the status strip again.
    flaeche_->installEventFilter(this);

    tabFeld_ = new TabStreifen(flaeche_);
    for (int i = 0; i < model_->seitenAnzahl(); ++i) tabFeld_->reiterHinzufuegen(qs(model_->seitenTitel(i)));
    tabFeld_->klickErlaubt = [this](int) {
        // The field that has the focus is checked before its page may go.
        nachGepruefterWahl_ = !fokusWaechter_ || fokusWaechter_->pruefen(tabFeld_);
        // The flag stays true through the `klick` hook below, so that `fokusSetzen` called from
        // `tabKlick` focuses directly instead of checking the field a second time; a refused click
        // leaves it false.
        return nachGepruefterWahl_;
    };
    tabFeld_->klick = [this] {
        logik_->tabKlick();
        nachGepruefterWahl_ = false;
    };

    ansicht_ = new FormAnsicht(*model_, flaeche_);
    ansicht_->rueckrufe.doppelklick = [this](ElementId id) { feldEigenschaftenOeffnen(id, true); };
    ansicht_->rueckrufe.klick = [this](ElementId id) { feldEigenschaftenOeffnen(id, false); };
    // One hidden scroll frame per page; the logic shows the current one through `panelSichtbar`.
    // Without a resizable widget the page keeps its own size and the frame scrolls over it.
    for (int i = 0; i < ansicht_->seitenAnzahl(); ++i) {
        auto* rahmen = new QScrollArea(flaeche_);
        rahmen->setObjectName(QStringLiteral("scrSeite%1").arg(i));
        rahmen->setFrameShape(QFrame::NoFrame);
        rahmen->setWidgetResizable(false);
        // The page scrolls for the field that has the focus; the frame itself
        // is no stop of Tab or Enter (nothing could be typed there).
        rahmen->setFocusPolicy(Qt::NoFocus);
        rahmen->setWidget(ansicht_->seite(i));
        platform::fokusImBlickHalten(rahmen);
        rahmen->hide();
        panels_.push_back(rahmen);
    }

    auto* status = new QFrame(flaeche_);
    status->setObjectName(QStringLiteral("Statusleiste"));
    status->setFrameShape(QFrame::StyledPanel);
    status->setFrameShadow(QFrame::Sunken);
    lblMVVersion_ = new QLabel(status);
    lblMVVersion_->setObjectName(QStringLiteral("lblMVVersion"));
    lblMVVersion_->setTextFormat(Qt::PlainText);
    // The version label starts at pixel (2,1), is 4000 twips wide and is as high as the status
    // strip less 2 pixels.
    lblMVVersion_->setGeometry(2, 1, platform::twipsZuPixel(4000), platform::twipsZuPixel(kStatusHoehe) - 2);
    statusLeiste_ = status;

    // A set `feldPruefung_` hook replaces the default check, which finds the field that is being
    // left and asks the field control about it.
    fokusWaechter_ = new platform::FokusWaechter(this, [this](QWidget* verlassen, QWidget* ziel) {
        return feldPruefung_ ? feldPruefung_(verlassen, ziel) : feldVerlassen(verlassen);
    });
    feldSteuerungAufbauen();
    befehleAufbauen();
    tasten_ = new FunktionsTastenFilter(this, logik_->steuerung());
    verfolger_ = new AktivierungsVerfolger(this, [this] { aktivieren(); });
    // A session-end request marks the closes that follow it in the same pass as closes by the
    // system (see `closeEvent`).
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { sitzungsEndeBeginnt(); });
}

void Vertragsformular::feldSteuerungAufbauen() {
    const platform::Plattform& p = plattform_;
    feldFokus_ = std::make_unique<QtFeldFokus>(*this);
    feldHinweis_ = std::make_unique<QtFeldHinweis>(*this);
    blockEditor_ = std::make_unique<QtBlockEditor>(this, &p.meldungen);
    // Created before FeldSteuerung because the editing environment below keeps it, together with
    // the focus, hint and block-editor objects.
    kalender_ = new QtKalender(
        *ansicht_,
        [this](const Datum& d) {
            if (!feldSteuerung_) return;
            // The combo box's index is read from the form state before the date is handed on, and
            // the focus then returns to that combo box.
            const int index = logik_->zustand().kalenderIndex;
            feldSteuerung_->kalenderDatum(d);
            // Back to the combo the date went into.
            if (QWidget* w = feldWidget({ControlKind::ComboBox, index})) w->setFocus(Qt::OtherFocusReason);
        },
        this);
    feldSteuerung_ = std::make_unique<FeldSteuerung>(EditierUmgebung{.model = *model_,
                                                                     .form = logik_->zustand(),
                                                                     .vertrag = vertrag_,
                                                                     .typ = *typDaten(model_->typCode()),
                                                                     .mass = breitenMass(),
                                                                     .meldungen = p.meldungen,
                                                                     .uhr = p.uhr,
                                                                     .ereignisse = p.ereignisse,
                                                                     .fokus = *feldFokus_,
                                                                     .leiste = &logik_->leiste(),
                                                                     .titel = std::string(model_->titel()),
                                                                     .kontext = &logik_->kontext(),
                                                                     .blockEditor = blockEditor_.get(),
                                                                     .kalender = kalender_,
                                                                     .hinweis = feldHinweis_.get()});
    FeldSteuerung* s = feldSteuerung_.get();
    // These hooks keep a raw pointer to the field control; the destructor deletes the view before
    // it resets `feldSteuerung_`, so the view never calls through a dead pointer.
    ansicht_->rueckrufe.aufklappen = [s](ElementId id) { return s->aufklappen(id); };
    ansicht_->rueckrufe.kalenderAusblenden = [s] { s->kalenderVerbergen(); };
    ansicht_->rueckrufe.textGeaendert = [s](ElementId id) { s->geaendert(id); };
    ansicht_->rueckrufe.fokusErhalten = [s](ElementId id) { s->fokusErhalten(id); };
    ansicht_->rueckrufe.taste = [s](ElementId id, int code) { return s->taste(id, code); };
    logik_->steuerung().setzeMieteBerechnen([s] { s->mieteBerechnen(); });
}

void Vertragsformular::befehleAufbauen() {
    // Created before the dispatcher, whose environment holds a reference to it.
    daten_ = std::make_unique<VertragsdatenBefehle>(*model_, vertrag_, logik_->zustand(), start_, plattform_);
    BefehlsDienste d;
    d.letztesFeldPruefen = [this] {
        // Cleared first, so that only a focus request made during this check is replayed when the
        // field is refused.
        fokusWunsch_.reset();
        if (!feldSteuerung_ || feldSteuerung_->letztesFeldPruefen()) return true;
        // Refused: the field (text field or combo box) gets the focus back,
        // on its own page.
        if (fokusWunsch_) feldMitSeiteZeigen(*fokusWunsch_);
        return false;
    };
    d.infoZeigen = [this](const std::string& stand) {
        startup::infoZeigen(start_, vertrag_.vertragsNrText, stand, this);
    };
    d.benutzerDatenBearbeiten = [this] {
        // A local copy of the platform, since these dialogs take it by non-const reference.
        platform::Plattform p = plattform_;
        startup::benutzerDatenBearbeiten(start_, p, this);
    };
    d.verteilerBearbeiten = [this](const std::string& liste) {
        platform::Plattform p = plattform_;
        return startup::verteilerBearbeiten(p, liste, kSchluesselHoechstZeichen, this);
    };
    d.waehrungBearbeiten = [this](const std::string& waehrung) {
        platform::Plattform p = plattform_;
        return startup::waehrungBearbeiten(p, waehrung, this);
    };
    d.vorschauZeigen = [this] { druckvorschauOeffnen(); };
    // Made once and kept; the dispatcher only holds the raw pointer.
    if (!druckMetrik_) druckMetrik_ = std::make_unique<druck::QtMetrik>();
    d.druckMetrik = druckMetrik_.get();
    d.feldZeigen = [this](FeldRef feld) { feldMitSeiteZeigen(feld); };
    d.druckerWaehlen = [this] {
        druck::druckerAuswahlZeigen(vertrag_.aktDrucker, start_.duplexDruck, start_.benutzerDatei, plattform_, this);
    };
    d.archivZeigen = [this] {
        druck::ArchivViewerUmgebung u{std::string(model_->typCode()), start_.benutzerDatei, vertrag_.paramDatei,
                                      start_.programmOrdner,          vertrag_.aktDrucker,  {}};
        druck::archivViewerZeigen(u, plattform_, this);
    };
    // A window of its own: it stays open when this contract form closes.
    d.layoutEditorZeigen = [this] { layout_editor::mvEditorZeigen(start_, vertrag_, plattform_, nullptr); };
    befehle_ =
        std::make_unique<BefehlsVerteiler>(BefehlsUmgebung{*model_, logik_->zustand(), logik_->kontext(), logik_->typ(),
                                                           start_, vertrag_, plattform_, logik_->leiste(), *daten_},
                                           std::move(d));
    befehleAnschliessen();
}

// Finds the panel that contains the field's widget; when it is not the selected tab, that tab is
// selected by program (with no check and no Click) and the logic shows its page. The `i <
// anzahl()` test skips panels that have no tab. The focus is then requested as usual.
void Vertragsformular::feldMitSeiteZeigen(FeldRef feld) {
    QWidget* w = feldWidget(feld);
    if (!w) return;
    for (int i = 0; i < panelAnzahl(); ++i) {
        if (!panels_[static_cast<std::size_t>(i)]->isAncestorOf(w)) continue;
        if (i != tabFeld_->aktuell() && i < tabFeld_->anzahl()) {
            tabFeld_->setzeAktuell(i);
            logik_->seiteAnzeigen();
        }
        break;
    }
    fokusSetzen(feld);
}

void Vertragsformular::druckvorschauOeffnen() {
    // No print values, no preview.
    if (!vertrag_.druckWerte) return;
    // The preview works on a plain flag; the contract keeps its own.
    bool echtDruck = vertrag_.echtDruck;
    std::string mieterName;
    if (const auto id = model_->finden(ControlKind::TextBox, logik_->typ().mieterFeld))
        mieterName = model_->element(*id).text;
    druck::VorschauUmgebung u{std::string(model_->typCode()),
                              start_.ovGruppe,
                              vertrag_.paramDatei,
                              {start_.programmOrdner, vertrag_.vorlagenPfad, vertrag_.linkerRand, vertrag_.obererRand,
                               vertrag_.zeilenAbstand, vertrag_.seitenAnzahl, start_.duplexDruck != 0},
                              vertrag_.mkAnbieten,
                              vertrag_.aktDrucker,
                              echtDruck,
                              vertrag_.archivierungOffen,
                              [this] { vertrag_.datenGeaendert = false; },
                              [this] {
                                  // The parties of a contract printed for real stay as printed.
                                  for (int i = 0; i <= 7; ++i)
                                      if (const auto id = model_->finden(ControlKind::TextBox, i))
                                          model_->setzeAktiv(*id, false);
                              },
                              [this] { mietkatasterBogenZeigen(); },
                              [this](bool aktiv) {
                                  // When the preview reports itself inactive, this form is the
                                  // contract's active window again.
                                  if (!aktiv) vertrag_.aktivesFenster = this;
                              },
                              start_.benutzerDatei,
                              start_.archivierenErzwingen != 0,
                              std::nullopt,
                              {},
                              mieterName};
    // The preview gets a snapshot of the print values.
    const DruckWerte werte = *vertrag_.druckWerte;
    druck::druckvorschauZeigen(u, werte.eintraege(), plattform_, this);
    // The flag as the preview left it goes back into the contract.
    vertrag_.echtDruck = echtDruck;
}

void Vertragsformular::mietkatasterBogenZeigen() {
    platform::Plattform p = plattform_;
    rix::QtRixDienste dienste(p, start_.benutzerDatei, start_.programmOrdner);
    rix::RixErgebnis ergebnis;
    // Opened from the preview's print command: the sheet belongs to the
    // preview, which stays above this form.
    if (rix::mietkatasterNachDruck(start_.ovGruppe, model_->typCode(), vertrag_.mietkataster, dienste.dienste(),
                                   platform::dialogEltern(this), &ergebnis)) {
        // Member number and telephone are taken over only when the sheet reports success.
        start_.mkMitgliedsNr = ergebnis.mitgliedsNr;
        start_.mkTelefon = ergebnis.telefon;
    }
}

void Vertragsformular::befehleAnschliessen() {
    // Every toolbar command name goes to the dispatcher's `ToolBar_Click`.
    logik_->setzeVerteiler([this](std::string_view name) { befehle_->ToolBar_Click(name); });
}

bool Vertragsformular::feldVerlassen(QWidget* verlassen) {
    if (!feldSteuerung_) return true;
    // The widget of a field, or a part of it (the edit line of a combo box).
    for (QWidget* w = verlassen; w && w != this; w = w->parentWidget()) {
        // `elementVon` gives an id of at least `anzahl()` for a widget that is no field, and the
        // walk then goes on to the parent; a widget under no field lets the focus go unchecked.
        const ElementId id = ansicht_->elementVon(w);
        if (id < model_->anzahl()) return feldSteuerung_->verlassenPruefen(id);
    }
    return true;
}

LadeErgebnis Vertragsformular::laden() {
    // The version label is set after every load, whatever the result.
    const LadeErgebnis ergebnis = logik_->laden();
    lblMVVersion_->setText(qs(logik_->zustand().mvVersionText));
    return ergebnis;
}

const BreitenMass& Vertragsformular::breitenMass() const {
    // Created on first use and kept for the window's life.
    if (!breitenMass_) breitenMass_ = std::make_unique<QtBreitenMass>();
    return *breitenMass_;
}

QWidget* Vertragsformular::feldWidget(FeldRef feld) const {
    const auto id = model_->finden(feld.art, feld.index);
    return id ? ansicht_->widget(*id) : nullptr;
}

void Vertragsformular::feldEigenschaftenOeffnen(ElementId id, bool doppelklick) {
    if (id >= model_->anzahl()) return;
    // Outside layout mode only a single click matters, and it goes to the field control.
    if (!vertrag_.layoutModus) {
        if (!doppelklick && feldSteuerung_) feldSteuerung_->klick(id);
        return;
    }
    const ControlKind art = model_->element(id).art;
    // In layout mode a double click opens the properties of a text box or label, and a single
    // click those of a check box unless clicks are being ignored; every other case opens nothing.
    // The kind is kept in `feldProp_`.
    if (doppelklick && art == ControlKind::TextBox)
        feldProp_.Art = "txt";
    else if (doppelklick && art == ControlKind::Label)
        feldProp_.Art = "lbl";
    else if (!doppelklick && art == ControlKind::CheckBox && !logik_->zustand().klicksIgnorieren)
        feldProp_.Art = "chk";
    else
        return;
    if (!feldPropDialog_) {
        // The default hook is installed only when none has been set.
        feldPropDialog_ = [this](FeldProp& fp) {
            layout_editor::FeldPropDialog dialog(fp, {vertrag_.paramDatei, &plattform_.meldungen, {}, {}}, this);
            dialog.exec();
        };
    }
    // A copy: the dialog's caller may replace the hook meanwhile.
    const FeldPropDialog dialog = feldPropDialog_;
    feldEigenschaften(*model_, id, feldProp_, logik_->kontext(), dialog);
}

void Vertragsformular::aktivieren() {
    ++aktivierungen_;
    // Only the first activation applies the outer size. Each retry at 50, 250 and 1000 ms
    // reapplies it only while the size is still the one last set, so a resize by the user ends the
    // retries.
    if (aktivierungen_ == 1) {
        // The window manager tells the frame's size a little after the
        // window shows: set the outer size again then, unless the user has
        // resized the window meanwhile.
        aussenGroesseAnwenden();
        for (const int ms : {50, 250, 1000}) {
            QTimer::singleShot(ms, this, [this] {
                if (size() == aussenGesetzt_) aussenGroesseAnwenden();
            });
        }
    }
    logik_->aktivieren();
}

void Vertragsformular::sitzungsEndeBeginnt() {
    // True only until the event loop runs again: the zero timer resets it, so only closes in the
    // same pass count as system closes.
    sitzungEndet_ = true;
    QTimer::singleShot(0, this, [this] { sitzungEndet_ = false; });
}

void Vertragsformular::showEvent(QShowEvent* ereignis) {
    QMainWindow::showEvent(ereignis);
    aussenGroesseAnwenden();
}

void Vertragsformular::aussenGroesseAnwenden() {
    // Skipped with no size asked for yet, and while the window is maximized, minimized or full
    // screen.
    if (aussenSoll_.isEmpty() || isMaximized() || isMinimized() || isFullScreen()) return;
    QRect soll = aussenSoll_;
    if (const QScreen* s = screen()) {
        const QRect verfuegbar = s->availableGeometry();
        // The wanted rectangle is relative to the screen's free area. Example: free area at (0,40)
        // of 1920×1000, wanted (100,50) 800×600, gives (100,90) 800×600, clipped to the free area.
        soll.moveTopLeft(soll.topLeft() + verfuegbar.topLeft());
        soll = soll.intersected(verfuegbar);
    }
    const QRect rahmen = frameGeometry();
    const QRect innen = geometry();
    const int randBreite = std::max(0, rahmen.width() - innen.width());
    const int randHoehe = std::max(0, rahmen.height() - innen.height());
    // The frame's thickness is taken from the inner size. Example: frame 810×630 around an inner
    // 800×600 gives borders of 10 and 30, so a wanted 800×600 resizes the inner part to 790×570.
    // The result is kept for the checks in `aktivieren`.
    aussenGesetzt_ = QSize(std::max(1, soll.width() - randBreite), std::max(1, soll.height() - randHoehe));
    resize(aussenGesetzt_);
    move(soll.topLeft());
}

void Vertragsformular::entladen() {
    programmSchliesst_ = true;
    // The flag marks a close asked for by the program; when the close is refused it is cleared
    // again.
    if (!close()) programmSchliesst_ = false;
}

void Vertragsformular::closeEvent(QCloseEvent* ereignis) {
    // The program's own close takes precedence, then a session end, and every other close counts
    // as the user's.
    const SchliessGrund grund = programmSchliesst_ ? SchliessGrund::Programm
                                : sitzungEndet_    ? SchliessGrund::System
                                                   : SchliessGrund::Benutzer;
    if (!logik_->schliessenAnfrage(grund)) {
        // A refused close also clears the flag, so that a later close by the user is not taken for
        // the program's.
        programmSchliesst_ = false;
        ereignis->ignore();
        return;
    }
    ereignis->accept();
}

bool Vertragsformular::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == flaeche_ && ereignis->type() == QEvent::Resize) anordnen();
    return QMainWindow::eventFilter(objekt, ereignis);
}

void Vertragsformular::anordnen() {
    // Skipped while minimized, where the area's size is no guide.
    if (isMinimized()) return;
    const int breite = flaeche_->width();
    const int hoehe = flaeche_->height();
    // The tab strip takes the whole width and the height less the bottom gap; the panels then fill
    // its client area, shifted down by the panel offset.
    tabFeld_->setGeometry(0, 0, breite, std::max(0, hoehe - platform::twipsZuPixel(kTabAbstandUnten)));
    const QRect client = tabFeld_->clientRechteck();
    for (QScrollArea* p : panels_)
        p->setGeometry(client.left(), client.top() + platform::twipsZuPixel(kPanelVersatz), client.width(),
                       client.height());
    const int statusHoehe = platform::twipsZuPixel(kStatusHoehe);
    statusLeiste_->setGeometry(0, hoehe - statusHoehe, breite, statusHoehe);
    // Raised so the status strip stays above any panel that reaches down to it.
    statusLeiste_->raise();
}

void Vertragsformular::startBildschirmZeigen(const std::string& vertragsNrText) {
    startBildschirm_ = startup::startBildschirmZeigen(start_, vertragsNrText);
}

void Vertragsformular::startBildschirmSchliessen() { startBildschirm_.reset(); }

// The arguments come as left, top, height, width, while QRect takes width before height.
void Vertragsformular::fensterPlatzieren(int links, int oben, int hoehe, int breite) {
    // The sizes are the outer ones, frame included: before the window has a
    // frame they stand for the window itself, and are made good once it
    // shows.
    aussenSoll_ = QRect(platform::twipsZuPixel(links), platform::twipsZuPixel(oben), platform::twipsZuPixel(breite),
                        platform::twipsZuPixel(hoehe));
    // Before the window shows, `move` and `resize` act on the window itself; once it is visible
    // the frame is taken into account.
    move(aussenSoll_.topLeft());
    resize(aussenSoll_.size());
    if (isVisible()) aussenGroesseAnwenden();
}

std::string Vertragsformular::standardDrucker() { return QPrinterInfo::defaultPrinterName().toStdString(); }

// Counted from 1, 0 without tabs.
int Vertragsformular::gewaehlterTab() const { return tabFeld_->gewaehlt(); }

void Vertragsformular::panelSichtbar(int panel, bool sichtbar) {
    // A panel number out of range is ignored.
    if (panel >= 0 && panel < panelAnzahl()) panels_[static_cast<std::size_t>(panel)]->setVisible(sichtbar);
}

void Vertragsformular::neuZeichnen() { repaint(); }

bool Vertragsformular::fokusSetzen(FeldRef feld) {
    // Recorded even when the focus cannot be set, so that `letztesFeldPruefen` can show the
    // refused field with its page.
    fokusWunsch_ = feld;
    QWidget* w = feldWidget(feld);
    // Fails for a field that is missing, disabled or hidden within this window.
    if (!w || !w->isEnabled() || !w->isVisibleTo(this)) return false;
    if (nachGepruefterWahl_) {
        w->setFocus(Qt::OtherFocusReason);
    } else if (!fokusWaechter_->fokusSetzen(w, Qt::OtherFocusReason)) {
        return false;
    }
    // The panel that holds the field scrolls it into view.
    for (QScrollArea* p : panels_)
        if (p->isAncestorOf(w)) p->ensureWidgetVisible(w);
    return true;
}

void Vertragsformular::beimSchliessen() { werkzeuge_->hinweisSchliessen(kWzVzHeizk); }

}  // namespace dorvala::contract
