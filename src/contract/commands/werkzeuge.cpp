// The toolbar and menu bar of a contract form: the bar model and the
// layouts of the five contract types.

#include "contract/commands/werkzeuge.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "contract/types/typ_daten.h"
#include "core/fehler.h"
#include "core/ini.h"

namespace dorvala::contract {

// --- WerkzeugLeiste -----------------------------------------------------------

WerkzeugLeiste::WerkzeugLeiste(std::string typCode, std::vector<Band> baender, std::vector<Werkzeug> bibliothek)
    : typCode_(std::move(typCode)), baender_(std::move(baender)), bibliothek_(std::move(bibliothek)) {}

// The observer list is copied first so an observer may unregister itself inside `leisteEntfernt`
// without invalidating the loop.
WerkzeugLeiste::~WerkzeugLeiste() {
    for (auto* beob : std::vector(beobachter_)) beob->leisteEntfernt(*this);
}

// A linear search; with two bands of one name, the first one wins.
std::optional<int> WerkzeugLeiste::bandIndex(std::string_view name) const {
    for (std::size_t i = 0; i < baender_.size(); ++i) {
        if (baender_[i].name == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

const Band* WerkzeugLeiste::band(std::string_view name) const {
    const auto i = bandIndex(name);
    return i ? &baender_[static_cast<std::size_t>(*i)] : nullptr;
}

// The first entry of that name in the band is returned. `eintragHinzufuegen` does not reject
// duplicate names, so later entries with the same name are never found here.
std::optional<WerkzeugOrt> WerkzeugLeiste::eintrag(std::string_view band, std::string_view name) const {
    const auto b = bandIndex(band);
    if (!b) return std::nullopt;
    const auto& eintraege = baender_[static_cast<std::size_t>(*b)].eintraege;
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        if (eintraege[i].name == name) return WerkzeugOrt{*b, i};
    }
    return std::nullopt;
}

// This addresses an entry by its place rather than by its name, as `druckTippSetzen` does.
std::optional<WerkzeugOrt> WerkzeugLeiste::eintragAn(std::string_view band, std::size_t position) const {
    const auto b = bandIndex(band);
    if (!b || position >= baender_[static_cast<std::size_t>(*b)].eintraege.size()) return std::nullopt;
    return WerkzeugOrt{*b, position};
}

// Library tools carry the band marker `kBibliothek` instead of a band index; `werkzeug` uses it to
// choose the list.
std::optional<WerkzeugOrt> WerkzeugLeiste::bibliotheksWerkzeug(std::string_view name) const {
    for (std::size_t i = 0; i < bibliothek_.size(); ++i) {
        if (bibliothek_[i].name == name) return WerkzeugOrt{WerkzeugOrt::kBibliothek, i};
    }
    return std::nullopt;
}

// An out-of-range entry index throws std::out_of_range through `at`, and a bad band index is
// checked explicitly, so a stale `WerkzeugOrt` throws rather than reading past the end.
const Werkzeug& WerkzeugLeiste::werkzeug(WerkzeugOrt ort) const {
    if (ort.inBibliothek()) return bibliothek_.at(ort.eintrag);
    if (ort.band < 0 || static_cast<std::size_t>(ort.band) >= baender_.size()) {
        throw std::out_of_range("Werkzeugleiste: kein Band " + std::to_string(ort.band));
    }
    return baender_[static_cast<std::size_t>(ort.band)].eintraege.at(ort.eintrag);
}

// The const_cast is sound because `this` is non-const here; it reuses the bounds checks of
// `werkzeug`.
Werkzeug& WerkzeugLeiste::bearbeiten(WerkzeugOrt ort) {
    return const_cast<Werkzeug&>(std::as_const(*this).werkzeug(ort));
}

// An unknown band throws `LaufzeitFehler(kFehlerUngueltigesArgument)`. Observers are told only
// after the push, so the place they receive already holds the new entry.
WerkzeugOrt WerkzeugLeiste::eintragHinzufuegen(std::string_view band, int nummer, std::string name) {
    const auto b = bandIndex(band);
    if (!b) throw LaufzeitFehler(kFehlerUngueltigesArgument);
    auto& eintraege = baender_[static_cast<std::size_t>(*b)].eintraege;
    Werkzeug w;
    w.nummer = nummer;
    w.name = std::move(name);
    eintraege.push_back(std::move(w));
    const WerkzeugOrt ort{*b, eintraege.size() - 1};
    for (auto* beob : std::vector(beobachter_)) beob->eintragHinzugefuegt(*this, ort);
    return ort;
}

// Unlike band entries, a tool added to the library is not announced to observers.
WerkzeugOrt WerkzeugLeiste::bibliotheksWerkzeugHinzufuegen(Werkzeug werkzeug) {
    bibliothek_.push_back(std::move(werkzeug));
    return WerkzeugOrt{WerkzeugOrt::kBibliothek, bibliothek_.size() - 1};
}

// Iterates over a copy of the list, for the same reason as the destructor.
void WerkzeugLeiste::melden(WerkzeugOrt ort) {
    for (auto* beob : std::vector(beobachter_)) beob->werkzeugGeaendert(*this, ort);
}

// Each setter below notifies observers only when the value really changes, so setting the same
// text or flag again causes no update.
void WerkzeugLeiste::setzeBeschriftung(WerkzeugOrt ort, std::string text) {
    auto& w = bearbeiten(ort);
    if (w.beschriftung == text) return;
    w.beschriftung = std::move(text);
    melden(ort);
}

void WerkzeugLeiste::setzeTipp(WerkzeugOrt ort, std::string text) {
    auto& w = bearbeiten(ort);
    if (w.tipp == text) return;
    w.tipp = std::move(text);
    melden(ort);
}

void WerkzeugLeiste::setzeAktiv(WerkzeugOrt ort, bool wert) {
    auto& w = bearbeiten(ort);
    if (w.aktiv == wert) return;
    w.aktiv = wert;
    melden(ort);
}

void WerkzeugLeiste::setzeSichtbar(WerkzeugOrt ort, bool wert) {
    auto& w = bearbeiten(ort);
    if (w.sichtbar == wert) return;
    w.sichtbar = wert;
    melden(ort);
}

void WerkzeugLeiste::setzeAngehakt(WerkzeugOrt ort, bool wert) {
    auto& w = bearbeiten(ort);
    if (w.angehakt == wert) return;
    w.angehakt = wert;
    melden(ort);
}

void WerkzeugLeiste::setzeAbhakbar(WerkzeugOrt ort, bool wert) {
    auto& w = bearbeiten(ort);
    if (w.abhakbar == wert) return;
    w.abhakbar = wert;
    melden(ort);
}

// No stored state changes; observers only hear that the layout should be computed again.
void WerkzeugLeiste::layoutNeuBerechnen() {
    for (auto* beob : std::vector(beobachter_)) beob->layoutNeuBerechnet(*this);
}

// A null pointer and one already registered are ignored, so each observer is notified at most once
// per event.
void WerkzeugLeiste::beobachterAnmelden(WerkzeugBeobachter* beobachter) {
    if (beobachter && std::find(beobachter_.begin(), beobachter_.end(), beobachter) == beobachter_.end()) {
        beobachter_.push_back(beobachter);
    }
}

// Removes every occurrence; a pointer that was never registered is a no-op.
void WerkzeugLeiste::beobachterAbmelden(WerkzeugBeobachter* beobachter) {
    beobachter_.erase(std::remove(beobachter_.begin(), beobachter_.end(), beobachter), beobachter_.end());
}

// --- Layouts ------------------------------------------------------------------

namespace {

Werkzeug wz(std::string_view name, std::string_view beschriftung, std::string_view tipp = {}) {
    Werkzeug w;
    w.name = name;
    w.beschriftung = beschriftung;
    w.tipp = tipp;
    return w;
}

// `unterBand` names the band that this heading opens as its submenu.
Werkzeug ueberschrift(std::string_view name, std::string_view beschriftung, std::string_view band) {
    Werkzeug w = wz(name, beschriftung);
    w.unterBand = band;
    return w;
}

// `trenner` puts a separator before the button; `befehlsKnoepfe` sets it for print, printer setup
// and end.
Werkzeug mitBild(Werkzeug w, bool trenner = false) {
    w.bild = true;
    w.trennerDavor = trenner;
    return w;
}

constexpr std::string_view kTippNeu = "Neu (F5)";
constexpr std::string_view kTextOeffnen = "Zwischengespeicherte Daten öffnen";
constexpr std::string_view kTippOeffnen = "Zwischengespeicherte Daten öffnen (F6)";
constexpr std::string_view kTextSichern = "Aktuelle Vertragsdaten zwischenspeichern";
constexpr std::string_view kTippSichern = "Aktuelle Vertragsdaten zwischenspeichern (F7)";
constexpr std::string_view kTippDruckerEinr = "Druckerauswahl (F09)";
constexpr std::string_view kTippEnde = "Beenden (F12)";
constexpr std::string_view kTextVorlage = "Mietvertrag - Vorlage bearbeiten";

bool hatVzHeizk(const TypDaten& typ) { return typ.heizkosten.has_value(); }

// The headings in this order form the menu bar. The archive heading's name depends on
// `archivAlsMenue`, while its caption and band stay the same.
std::vector<Werkzeug> menueLeiste(const TypDaten& typ) {
    const bool archivAlsMnu = typ.archivAlsMenue;
    std::vector<Werkzeug> e;
    e.push_back(ueberschrift("mnuDATEI", "Datei", kBandDatei));
    e.push_back(ueberschrift("hmnEinstellung", "Einstellungen", kBandEinstellungen));
    // The band `kBandVzHeizk` exists for every type with a heating range, but its heading appears
    // only with `hatUeberschrift`. Otherwise only the library holds it.
    if (typ.heizkosten && typ.heizkosten->hatUeberschrift)
        e.push_back(ueberschrift(kWzVzHeizk, "Heizkosten Vz", kBandVzHeizk));
    e.push_back(ueberschrift("hmnDatensicherung", "Datensicherung", kBandDatensich));
    e.push_back(ueberschrift(archivAlsMnu ? "mnuArchiv" : "hmnArchiv", "Archiv", kBandArchivieren));
    e.push_back(ueberschrift("mnuHILFE", "Hilfe", kBandHilfe));
    e.push_back(ueberschrift(kWzTalmo, "Talmo", kBandTalmo));
    return e;
}

// The order matters: the print button is at position 3 (after new, open and save), which
// `druckTippSetzen` relies on.
std::vector<Werkzeug> befehlsKnoepfe(std::string_view druckText, std::string_view druckTipp) {
    return {
        mitBild(wz(kWzNeu, "Neu", kTippNeu)),
        mitBild(wz(kWzOeffnen, kTextOeffnen, kTippOeffnen)),
        mitBild(wz(kWzSichern, kTextSichern, kTippSichern)),
        mitBild(wz(kWzDruck, druckText, druckTipp), true),
        mitBild(wz(kWzDruckerEinr, "Druckerauswahl", kTippDruckerEinr), true),
        mitBild(wz(kWzEnde, "Ende", kTippEnde), true),
    };
}

// The library holds tools that are not placed in any band, so they can be found by name with
// `bibliotheksWerkzeug`. The heating heading is added here whenever the type has a heating range,
// even when `hatUeberschrift` is false.
std::vector<Werkzeug> bibliothekFuer(const TypDaten& typ) {
    std::vector<Werkzeug> b{
        wz(kWzNeu, "Neu", kTippNeu),
        wz(kWzOeffnen, kTextOeffnen, kTippOeffnen),
        wz(kWzSichern, kTextSichern, kTippSichern),
        wz(kWzDruck, "Drucken", "Drucken (F8)"),
        wz(kWzDruckerEinr, "Druckerauswahl", kTippDruckerEinr),
        wz(kWzEnde, "Ende", kTippEnde),
        wz(kWzHilfe, "Hilfe", "Hilfe (F1)"),
        ueberschrift("mnuDATEI", "Datei", kBandDatei),
        ueberschrift("hmnEinstellung", "Einstellungen", kBandEinstellungen),
        wz("mnuBenutzer", "Benutzer-Anschrift"),
        wz("mnuVerteiler", "Verteiler"),
        wz("mnuInfo", "Info"),
        ueberschrift("mnuArchiv", "Archiv", kBandArchivieren),
        ueberschrift("mnuFenster", "Fenster", "mnuFenster"),
        wz("mnuPrinter", "Druckereinrichtung"),
        wz("VORSCHAU", "Vorschau", "Vorschau/Seitenansicht"),
        wz("CANCEL", "Abb/^", "Abbrechen (F6)"),
        wz("SUCHE", "Suche", "Suchen (F2)"),
        wz("mnuAllgemein", "Allgemein"),
    };
    if (hatVzHeizk(typ)) b.push_back(ueberschrift(kWzVzHeizk, "Heizkosten Vz", kBandVzHeizk));
    // `DatensicherungMenue` also adds the "Datensicherung" heading; any other value adds nothing.
    if (typ.bibliothek == BibliothekZusatz::DatenOeffnen) {
        b.push_back(wz("mnuArchDatOef", "Mietvertragsdaten öffnen"));
        b.push_back(wz("mnuDatenOeffnen", ""));
    } else if (typ.bibliothek == BibliothekZusatz::DatensicherungMenue) {
        b.push_back(wz("mnuArchDatOef", "Mietvertragsdaten öffnen"));
        b.push_back(wz("mnuArchDatSpeichern", "Mietvertragsdaten sichern"));
        b.push_back(ueberschrift("hmnDatensicherung", "Datensicherung", kBandDatensich));
    }
    return b;
}

}  // namespace

// Bands are created in this order: menu bar, toolbar, Datei, Einstellungen, Datensicherung,
// Archiv, Hilfe, Talmo, and last, for heating types only, an empty heating band.
// `vzHeizkMenueLaden` later fills that band and throws if it is absent.
WerkzeugLeiste werkzeugLeisteFuer(std::string_view code) {
    const TypDaten* typDatenZeiger = typDaten(code);
    if (!typDatenZeiger) throw std::invalid_argument("Unbekannte Vertragsart: " + std::string(code));
    const TypDaten& typ = *typDatenZeiger;
    std::vector<Band> baender;
    baender.push_back({std::string(kBandMenue), BandArt::Menueleiste, "Menue", menueLeiste(typ)});
    baender.push_back(
        {std::string(kBandToolBar), BandArt::Werkzeugleiste, "ToolBar", befehlsKnoepfe("Drucken", "Drucken (F8)")});

    // Because of the leading line entry, the print entry of Datei sits at position 4 and is
    // captioned "Druckvorschau", while the toolbar's print button sits at 3.
    std::vector<Werkzeug> datei{wz(kWzLinie, "")};
    for (auto& w : befehlsKnoepfe("Druckvorschau", "Druckvorschau (F8)")) datei.push_back(std::move(w));
    baender.push_back({std::string(kBandDatei), BandArt::Menue, "Datei", std::move(datei)});

    baender.push_back({std::string(kBandEinstellungen),
                       BandArt::Menue,
                       "Einstellungen",
                       {wz("mnuBenutzer", "Benutzer-Anschrift"), wz("mnuVerteiler", "Verteiler"),
                        wz("mnuZwischenspeich", "Zwischenspeicherung aktivieren"),
                        wz("mnuZwischenspRaus", "Zwischenspeicherung deaktivieren"),
                        wz("mnuArchivZwangSetzen", "Archivierungszwang setzen"),
                        wz("mnuArchivZwangZurueckSetzen", "Archivierungszwang zurücksetzen")}});
    baender.push_back(
        {std::string(kBandDatensich),
         BandArt::Menue,
         "Datensicherung",
         {wz("mnuArchDatOef", "Mietvertragsdaten öffnen"), wz("mnuArchDatSpeichern", "Mietvertragsdaten sichern")}});
    baender.push_back({std::string(kBandArchivieren),
                       BandArt::Menue,
                       "Archiv",
                       {wz("mnuArchDruVorOef", "Archivierte Verträge öffnen")}});
    baender.push_back({std::string(kBandHilfe),
                       BandArt::Menue,
                       "Hilfe",
                       {wz(kWzHilfe, "Hilfe", "Hilfe (F1)"), wz("mnuInfo", "Info")}});
    baender.push_back({std::string(kBandTalmo), BandArt::Menue, "Talmo", {wz(kWzVorlage, kTextVorlage, kTextVorlage)}});
    if (hatVzHeizk(typ)) {
        baender.push_back({std::string(kBandVzHeizk), BandArt::Menue, "Heizkosten VZ", {}});
    }
    return WerkzeugLeiste(std::string(code), std::move(baender), bibliothekFuer(typ));
}

// Outside layout mode the Talmo heading is hidden. In layout mode nothing changes, so a heading
// hidden earlier stays hidden.
void layoutMenueAnpassen(WerkzeugLeiste& leiste, bool layoutModus) {
    if (layoutModus) return;
    if (const auto ort = leiste.eintrag(kBandMenue, kWzTalmo)) leiste.setzeSichtbar(*ort, false);
}

// Only the exact text "-1" counts as on; unlike `vzhkWertAn`, "1" or " -1" is off.
bool zwischenspeicherungEingeschaltet(const std::filesystem::path& benutzerDatei) {
    return iniLesen("BENUTZER", "Zwischenspeicherung", benutzerDatei) == "-1";
}

// Save and open are shown or hidden together, and only on the toolbar; the Datei band's copies are
// left as they are.
void zwischenspeicherKnoepfeZeigen(WerkzeugLeiste& leiste, bool sichtbar) {
    for (const auto name : {kWzSichern, kWzOeffnen}) {
        if (const auto ort = leiste.eintrag(kBandToolBar, name)) leiste.setzeSichtbar(*ort, sichtbar);
    }
}

// Position 3 is the toolbar's print button. The printer name is appended to its tip, and a toolbar
// with fewer entries is left unchanged.
void druckTippSetzen(WerkzeugLeiste& leiste, std::string_view druckerName) {
    if (const auto ort = leiste.eintragAn(kBandToolBar, 3)) {
        leiste.setzeTipp(*ort, "Druckvorschau (F8) " + std::string(druckerName));
    }
}

// This sets the tip on the first print entry of every band (toolbar and Datei); the library's
// print tool is not among the bands and keeps its tip.
void druckSperrTippSetzen(WerkzeugLeiste& leiste, std::string_view grund) {
    for (const Band& band : leiste.baender())
        if (const auto ort = leiste.eintrag(band.name, kWzDruck)) leiste.setzeTipp(*ort, std::string(grund));
}

}  // namespace dorvala::contract
