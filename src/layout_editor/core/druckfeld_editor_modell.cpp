/*
 * DruckfeldEditorModell holds the editor's state without a window: the placed fields keyed by kind
 * and index, the contract field list, the preview page, the scroll offsets, the preview position
 * and an optional floating sample. The window layer passes on events, and the model turns them
 * into changes that it writes through propSpeichernMV or the property dialog. laden fills the
 * state first. listeKlick then starts a sample, mausBewegt moves it and mausKlick places and saves
 * it, while feldTaste deletes, edits or moves a placed field. Optional services (meldungen,
 * textBreite, dialogZeigen) are checked before each use.
 */
#include "layout_editor/core/druckfeld_editor_modell.h"

#include <cmath>

#include "contract/field_model/form_feld.h"
#include "core/ini.h"
#include "core/text.h"
#include "core/zahlen.h"
#include "layout_editor/core/feld_prop_logik.h"

namespace dorvala::layout_editor {

namespace {

constexpr int kTasteEscape = 27;
constexpr int kTasteEntf = 46;
constexpr int kTasteF4 = 115;
// Sample sizes in twips. Check boxes use 195, the size felderLaden gives loaded ones.
constexpr float kMusterHoehe = 215;
constexpr float kMusterBreite = 420;
constexpr float kHakenGroesse = 195;

}  // namespace

DruckfeldEditorModell::DruckfeldEditorModell(DruckfeldEditorDienste dienste) : dienste_(std::move(dienste)) {}

void DruckfeldEditorModell::melden(const std::string& text) {
    // Without a message service the text is dropped silently.
    if (dienste_.meldungen) dienste_.meldungen->melden(text);
}

void DruckfeldEditorModell::laden(const std::filesystem::path& archivDatei) {
    // The page and scroll state are reset before loading. An error in either list is reported, and
    // whatever was read is still used.
    vorschauSeite_ = 1;
    scrollX_ = scrollY_ = 0;
    auto satz = felderLaden(dienste_.paramDatei, dienste_.linkerRand, dienste_.obererRand);
    if (satz.fehler) melden(*satz.fehler);
    felderSetzen(std::move(satz.felder));
    auto liste = vertragsFelderLaden(archivDatei);
    if (liste.fehler) melden(*liste.fehler);
    vertragsFelder_ = std::move(liste.felder);
}

void DruckfeldEditorModell::felderSetzen(std::vector<PlatziertesFeld> felder) {
    felder_.clear();
    for (auto& f : felder) {
        const Schluessel k{f.art, f.index};
        // emplace does not overwrite, so of two fields with the same kind and index the first one
        // stays.
        felder_.emplace(k, std::move(f));
    }
}

void DruckfeldEditorModell::seiteGewechselt(int seite) { vorschauSeite_ = seite; }

void DruckfeldEditorModell::gescrollt(float scrollX, float scrollY) {
    scrollX_ = scrollX;
    scrollY_ = scrollY;
}

void DruckfeldEditorModell::setzeVorschauPosition(float links, float oben) {
    vpLinks_ = links;
    vpOben_ = oben;
}

const PlatziertesFeld* DruckfeldEditorModell::feld(DruckFeldArt art, int index) const {
    const auto it = felder_.find({art, index});
    return it == felder_.end() ? nullptr : &it->second;
}

Punkt DruckfeldEditorModell::fensterPosition(const PlatziertesFeld& f) const {
    return layout_editor::fensterPosition(Punkt{f.links, f.oben}, scrollX_, scrollY_);
}

bool DruckfeldEditorModell::sichtbar(const PlatziertesFeld& f) const {
    const int seite = vertragsSeite(vorschauSeite_, dienste_.duplex);
    // On the empty duplex page no field is visible.
    return seite != 0 && f.seite == seite;
}

std::string DruckfeldEditorModell::namensListe() const {
    std::vector<PlatziertesFeld> alle;
    // Copies in the container's iteration order, not in file order.
    for (const auto& [k, f] : felder_) alle.push_back(f);
    return layout_editor::namensListe(alle);
}

// Arms a flag that makes the very next listeKlick return false without starting a sample. That
// call clears the flag again.
void DruckfeldEditorModell::listeTaste() { comboKlickIgnorieren_ = true; }

bool DruckfeldEditorModell::listeKlick(const std::string& name, int typ) {
    if (comboKlickIgnorieren_) {
        comboKlickIgnorieren_ = false;
        return false;
    }
    Ziehfeld z;
    // A replaced sample keeps its current position, so it does not jump.
    if (ziehfeld_) z.position = ziehfeld_->position;
    z.muster = musterFuerAuswahl(typ);
    z.name = name;
    if (z.muster.haken) {
        z.breite = z.hoehe = kHakenGroesse;
    } else {
        z.hoehe = kMusterHoehe;
        z.breite = dienste_.textBreite ? dienste_.textBreite(z.muster.text) : kMusterBreite;
    }
    ziehfeld_ = std::move(z);
    return true;
}

std::string DruckfeldEditorModell::mausBewegt(float x, float y) {
    if (ziehfeld_) ziehfeld_->position = musterPosition(x, y, ziehfeld_->hoehe);
    // Returns the pointer position as text, such as "1234,5 : 800".
    return singleZuText(x) + " : " + singleZuText(y);
}

void DruckfeldEditorModell::vorschauTaste(int tastenCode) {
    if (tastenCode == kTasteEscape) ziehfeld_.reset();
}

std::optional<DruckfeldEditorModell::Schluessel> DruckfeldEditorModell::mausKlick(int knopf, float x, float y) {
    if (knopf != 1 || !ziehfeld_) return std::nullopt;
    const Ziehfeld z = *ziehfeld_;
    // The sample ends with the click even when placing it fails below.
    ziehfeld_.reset();
    const DruckFeldArt art = z.muster.haken ? DruckFeldArt::Haken : DruckFeldArt::Text;

    const int seite = vertragsSeite(vorschauSeite_, dienste_.duplex);
    if (seite == 0) {
        melden("Auf der leeren Seite für den doppelseitigen Druck können keine Felder platziert werden.");
        return std::nullopt;
    }
    std::set<int> belegt;
    for (const auto& [k, f] : felder_)
        if (k.first == art) belegt.insert(k.second);
    const auto index = freierIndex(belegt);
    if (!index) {
        melden(zuVieleFelderMeldung(art));
        return std::nullopt;
    }

    PlatziertesFeld f;
    f.art = art;
    f.index = *index;
    // The click becomes a window position offset from the pointer, and adding the scroll gives the
    // page position.
    const Punkt s = seitenPosition(platzierPosition(art, x, y, vpLinks_, vpOben_), scrollX_, scrollY_);
    f.links = s.x;
    f.oben = s.y;
    f.breite = z.breite;
    f.hoehe = z.hoehe;
    f.name = z.name;
    f.typ = z.muster.typ;
    f.seite = seite;
    if (art == DruckFeldArt::Text) {
        f.text = z.muster.text;
        f.rechtsbuendig = z.muster.rechtsbuendig;
        f.schriftart = dienste_.stdFontName;
        f.schriftgrad = static_cast<int>(std::nearbyint(dienste_.stdFontSize));
    }
    const Schluessel k{art, *index};
    // The field is inserted before saving because speichern builds NamensListe from all fields,
    // including this one. A failed save removes it again, so the model matches the file.
    auto& neu = felder_.emplace(k, std::move(f)).first->second;
    if (!speichern(neu, true)) {
        felder_.erase(k);
        return std::nullopt;
    }
    return k;
}

bool DruckfeldEditorModell::feldTaste(DruckFeldArt art, int index, int tastenCode, int shiftZustand) {
    const auto it = felder_.find({art, index});
    if (it == felder_.end()) return false;
    PlatziertesFeld& f = it->second;

    if (tastenCode == kTasteEntf) {
        // Deleting writes an empty value under the field's key. On a write failure the field stays
        // and the error is shown.
        if (!iniSchreiben(kAbschnittRtfFelder, feldSchluessel(art, index), dienste_.paramDatei, "")) {
            melden(contract::schreibFehlerText(dienste_.paramDatei));
            return true;
        }
        felder_.erase(it);
        return true;
    }
    if (tastenCode == kTasteF4) {
        speichern(f, false);
        return true;
    }
    // The step works on the window position and is converted back to page coordinates. A failed
    // save restores the previous field.
    const auto ziel = pfeilSchritt(tastenCode, shiftZustand, fensterPosition(f));
    if (!ziel) return false;
    const PlatziertesFeld vorher = f;
    const Punkt s = seitenPosition(*ziel, scrollX_, scrollY_);
    f.links = s.x;
    f.oben = s.y;
    if (!speichern(f, true)) f = vorher;
    return true;
}

// Builds the full property record from the field: booleans are written as -1/0 and right alignment
// as 1. A silent save needs the message service and returns false without writing when it is
// missing. Otherwise the dialog is shown if one is set.
bool DruckfeldEditorModell::speichern(PlatziertesFeld& f, bool still) {
    contract::FeldProp fp;
    fp.Steuerelement = feldSchluessel(f.art, f.index);
    fp.Art = f.art == DruckFeldArt::Text ? "txt" : "chk";
    fp.Links = f.links;
    fp.Oben = f.oben;
    fp.Breite = f.breite;
    fp.Hoehe = f.hoehe;
    if (f.art == DruckFeldArt::Text) {
        fp.Schriftart = f.schriftart;
        fp.Schriftgrad = static_cast<float>(f.schriftgrad);
        fp.Fett = f.fett ? -1 : 0;
        fp.Kursiv = f.kursiv ? -1 : 0;
        fp.Unterstrichen = f.unterstrichen ? -1 : 0;
        fp.Ausrichtung = f.rechtsbuendig ? 1 : 0;
    }
    fp.Seite = static_cast<std::int16_t>(f.seite);
    fp.Sichtbar = f.aktiv ? -1 : 0;
    fp.Feldname = trimmen(f.name);
    fp.Typ = static_cast<std::int16_t>(f.typ);
    fp.Geaendert = 0;
    fp.NamensListe = namensListe();
    fp.ModusMV = contract::kModusDruckfelder;

    bool ok = true;
    if (still) {
        if (!dienste_.meldungen) return false;
        ok = propSpeichernMV(fp, eingabenLaden(fp), dienste_.paramDatei, dienste_.linkerRand, dienste_.obererRand,
                             *dienste_.meldungen);
    } else if (dienste_.dialogZeigen) {
        dienste_.dialogZeigen(fp);
    }
    // Geaendert starts at 0, so only a non-zero value after the save or dialog copies the edited
    // properties back into the field.
    if (!ok || fp.Geaendert == 0) return ok;

    f.links = fp.Links;
    f.oben = fp.Oben;
    f.breite = fp.Breite;
    f.hoehe = fp.Hoehe;
    if (f.art == DruckFeldArt::Text) {
        f.schriftart = fp.Schriftart;
        f.schriftgrad = static_cast<int>(std::nearbyint(fp.Schriftgrad));
        f.fett = fp.Fett != 0;
        f.kursiv = fp.Kursiv != 0;
        f.unterstrichen = fp.Unterstrichen != 0;
        f.rechtsbuendig = fp.Ausrichtung == 1;
    }
    f.aktiv = fp.Sichtbar != 0;
    f.name = fp.Feldname;
    f.typ = fp.Typ;
    return true;
}

}  // namespace dorvala::layout_editor
