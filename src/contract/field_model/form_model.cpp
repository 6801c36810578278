/*
 * Holds the controls of one contract form, built from its design table. Elements live in a vector
 * whose position is the ElementId; array elements are also found by kind and index through
 * nachIndex_ and hold a place in the tab order tabFolge_. Every setter compares before it writes
 * and tells the registered observers only about real changes. Tab-order notices are held while a
 * bundle is open and sent once when the outermost one closes. erzeugen adds elements at run time
 * by copying the lowest-index element of the same kind.
 */
#include "contract/field_model/form_model.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "contract/field_model/modell_fehler.h"

namespace dorvala::contract {

// Line and PlainLabel have no array name, so they get no record key.
std::string_view arrayName(ControlKind art) {
    switch (art) {
    case ControlKind::TextBox:
        return "txtM";
    case ControlKind::ComboBox:
        return "cboM";
    case ControlKind::CheckBox:
        return "chkM";
    case ControlKind::Label:
        return "lblM";
    case ControlKind::BlockButton:
        return "cmdTextBearbeiten";
    case ControlKind::Line:
    case ControlKind::PlainLabel:
        return {};
    }
    return {};
}

// The index is padded to at least three digits: 5 gives "txtM005", 705 gives "txtM705", 1234 gives
// "txtM1234".
std::string elementSchluessel(ControlKind art, int index) {
    char ziffern[16];
    std::snprintf(ziffern, sizeof ziffern, "%03d", index);
    std::string s(arrayName(art));
    s += ziffern;
    return s;
}

FormModel::FormModel(const FormDef& def)
    : typCode_(def.typeCode), titel_(def.caption), designBreite_(def.designWidth), designHoehe_(def.designHeight) {
    seiten_.reserve(def.pages.size());
    for (const PageDef& p : def.pages) seiten_.emplace_back(p.caption);

    // 32 spare places for the elements erzeugen adds later.
    elemente_.reserve(def.controls.size() + 32);
    tabFolge_.reserve(def.controls.size() + 32);
    for (const ControlDef& c : def.controls) {
        FormElement e;
        e.art = c.kind;
        e.index = c.index;
        e.seite = c.page;
        e.tag = std::string(c.tag);
        e.text = std::string(c.text);
        e.sichtbar = (c.flags & kHidden) == 0;
        e.aktiv = (c.flags & kDisabled) == 0;
        e.links = static_cast<float>(c.left);
        e.oben = static_cast<float>(c.top);
        e.breite = static_cast<float>(c.width);
        e.hoehe = static_cast<float>(c.height);
        e.schriftart = std::string(kDefaultFontName);
        // A font size of 0 or less takes kDefaultFontSize.
        e.schriftgrad = c.fontSize > 0 ? c.fontSize : kDefaultFontSize;
        // Text and combo boxes of every contract form are set in bold.
        e.fett = (c.flags & kBold) != 0 || c.kind == ControlKind::TextBox || c.kind == ControlKind::ComboBox;
        e.kursiv = (c.flags & kItalic) != 0;
        e.unterstrichen = (c.flags & kUnderline) != 0;
        e.maxLaenge = c.maxLength;
        if (c.flags & kRightAligned)
            e.ausrichtung = kAusrichtungRechts;
        else if (c.flags & kCentered)
            e.ausrichtung = kAusrichtungMitte;
        if (c.kind == ControlKind::TextBox) e.vordergrund = kTextBoxFarbe;

        const ElementId id = elemente_.size();
        // Only array elements get a tab position, in design-table order; tabIndex of any other
        // element is -1.
        if (e.istArrayElement()) {
            // A design table naming one index twice keeps the first element
            // addressable; the second still stands on its page.
            nachIndex_.emplace(schluessel(e.art, e.index), id);
            tabFolge_.push_back(id);
        }
        elemente_.push_back(std::move(e));
    }
}

std::optional<ElementId> FormModel::finden(ControlKind art, int index) const {
    const auto it = nachIndex_.find(schluessel(art, index));
    if (it == nachIndex_.end()) return std::nullopt;
    return it->second;
}

// Collects the elements of the kind through the index and sorts them by index, so the order does
// not depend on the map.
std::vector<ElementId> FormModel::arrayElemente(ControlKind art) const {
    std::vector<ElementId> ids;
    for (const auto& [k, id] : nachIndex_)
        if (elemente_[id].art == art) ids.push_back(id);
    std::sort(ids.begin(), ids.end(),
              [this](ElementId a, ElementId b) { return elemente_[a].index < elemente_[b].index; });
    return ids;
}

// Empty when the form has no array element of the kind; erzeugen refuses in that case, having
// nothing to copy.
std::optional<int> FormModel::kleinsterIndex(ControlKind art) const {
    std::optional<int> r;
    for (const auto& [k, id] : nachIndex_)
        if (elemente_[id].art == art && (!r || elemente_[id].index < *r)) r = elemente_[id].index;
    return r;
}

std::optional<int> FormModel::hoechsterIndex(ControlKind art) const {
    std::optional<int> r;
    for (const auto& [k, id] : nachIndex_)
        if (elemente_[id].art == art && (!r || elemente_[id].index > *r)) r = elemente_[id].index;
    return r;
}

ElementId FormModel::erzeugen(ControlKind art, int index) {
    // Refused: a kind that is no array kind, a negative index, an index already in use, and a kind
    // of which the form has no element to copy.
    if (!isArrayKind(art) || index < 0) throw modellFehler(kFehlerUngueltigerWert);
    if (finden(art, index)) throw modellFehler(kFehlerBereitsGeladen);
    const auto vorlageIndex = kleinsterIndex(art);
    if (!vorlageIndex) throw modellFehler(kFehlerKeinArrayElement);

    // The new element copies the lowest-index element of its kind, keeping its size, font,
    // colours, page and length limit. Tag, text, entries and check mark start empty; it starts
    // hidden, at layer 0. Example: with text boxes 5, 100 and 705, erzeugen(TextBox, 706) copies
    // txtM(5).
    FormElement e = elemente_[*finden(art, *vorlageIndex)];
    e.index = index;
    e.tag.clear();
    e.text.clear();
    e.eintraege.clear();
    e.angehakt = false;
    e.sichtbar = false;
    e.zurLaufzeit = true;
    e.ebene = 0;

    const ElementId id = elemente_.size();
    elemente_.push_back(std::move(e));
    nachIndex_.emplace(schluessel(art, index), id);
    // It joins the end of the tab order; observers learn of the element first and of the tab order
    // after.
    tabFolge_.push_back(id);
    for (FormBeobachter* b : beobachter_) b->elementErzeugt(*this, id);
    tabFolgeMelden();
    return id;
}

// The position in tabFolge_, counted from 0; -1 for an element without one.
int FormModel::tabIndex(ElementId id) const {
    const auto it = std::find(tabFolge_.begin(), tabFolge_.end(), id);
    if (it == tabFolge_.end()) return -1;
    return static_cast<int>(it - tabFolge_.begin());
}

void FormModel::setzeTabIndex(ElementId id, int position) {
    if (position < 0) throw modellFehler(kFehlerUngueltigerWert);
    const auto it = std::find(tabFolge_.begin(), tabFolge_.end(), id);
    if (it == tabFolge_.end()) return;
    const auto alt = static_cast<std::size_t>(it - tabFolge_.begin());
    tabFolge_.erase(it);
    // A position past the end puts the element last. Example: order a, b, c and setzeTabIndex(a,
    // 5): erasing gives b, c, the insert lands at min(5, 2) = 2, giving b, c, a, and observers are
    // told because 0 differs from 2. An element not in the order is left alone.
    const auto neu = std::min(static_cast<std::size_t>(position), tabFolge_.size());
    tabFolge_.insert(tabFolge_.begin() + static_cast<std::ptrdiff_t>(neu), id);
    if (alt != neu) tabFolgeMelden();
}

void FormModel::tabFolgeMelden() {
    // While a bundle is open the notice is only noted, so a load that moves many tab indexes
    // reports the order once.
    if (buendel_ > 0) {
        tabFolgeOffen_ = true;
        return;
    }
    for (FormBeobachter* b : beobachter_) b->tabFolgeGeaendert(*this);
}

void FormModel::buendelSchliessen() {
    // Only the outermost close sends the held notice, and only if one is pending.
    if (--buendel_ > 0 || !tabFolgeOffen_) return;
    tabFolgeOffen_ = false;
    tabFolgeMelden();
}

void FormModel::melden(ElementId id, std::uint32_t eigenschaften) {
    if (eigenschaften == 0) return;
    for (FormBeobachter* b : beobachter_) b->elementGeaendert(*this, id, eigenschaften);
}

template <class T>
void FormModel::eigenschaftSetzen(ElementId id, T FormElement::*feld, std::type_identity_t<T> wert,
                                  std::uint32_t eigenschaft) {
    FormElement& e = bearbeiten(id);
    // Writing the value the field already has changes nothing and tells no observer.
    if (e.*feld == wert) return;
    e.*feld = std::move(wert);
    melden(id, eigenschaft);
}

void FormModel::setzeText(ElementId id, std::string text) {
    eigenschaftSetzen(id, &FormElement::text, std::move(text), kEigText);
}

void FormModel::setzeTag(ElementId id, std::string tag) {
    eigenschaftSetzen(id, &FormElement::tag, std::move(tag), kEigTag);
}

void FormModel::setzeAngehakt(ElementId id, bool wert) {
    eigenschaftSetzen(id, &FormElement::angehakt, wert, kEigAngehakt);
}

void FormModel::setzeAktiv(ElementId id, bool wert) { eigenschaftSetzen(id, &FormElement::aktiv, wert, kEigAktiv); }

void FormModel::setzeSichtbar(ElementId id, bool wert) {
    eigenschaftSetzen(id, &FormElement::sichtbar, wert, kEigSichtbar);
}

// One notice covers all four values.
void FormModel::setzeGeometrie(ElementId id, float links, float oben, float breite, float hoehe) {
    FormElement& e = bearbeiten(id);
    if (e.links == links && e.oben == oben && e.breite == breite && e.hoehe == hoehe) return;
    e.links = links;
    e.oben = oben;
    e.breite = breite;
    e.hoehe = hoehe;
    melden(id, kEigGeometrie);
}

// Keeps width and height.
void FormModel::setzePosition(ElementId id, float links, float oben) {
    const FormElement& e = element(id);
    setzeGeometrie(id, links, oben, e.breite, e.hoehe);
}

void FormModel::setzeSchriftart(ElementId id, std::string name) {
    eigenschaftSetzen(id, &FormElement::schriftart, std::move(name), kEigSchrift);
}

// Font name, size and style all report kEigSchrift.
void FormModel::setzeSchriftgrad(ElementId id, float punkte) {
    eigenschaftSetzen(id, &FormElement::schriftgrad, punkte, kEigSchrift);
}

void FormModel::setzeSchriftstil(ElementId id, bool fett, bool kursiv, bool unterstrichen) {
    FormElement& e = bearbeiten(id);
    if (e.fett == fett && e.kursiv == kursiv && e.unterstrichen == unterstrichen) return;
    e.fett = fett;
    e.kursiv = kursiv;
    e.unterstrichen = unterstrichen;
    melden(id, kEigSchrift);
}

void FormModel::setzeVordergrund(ElementId id, std::optional<Farbe> farbe) {
    eigenschaftSetzen(id, &FormElement::vordergrund, std::move(farbe), kEigFarbe);
}

void FormModel::setzeHintergrund(ElementId id, std::optional<Farbe> farbe) {
    eigenschaftSetzen(id, &FormElement::hintergrund, std::move(farbe), kEigFarbe);
}

void FormModel::setzeMaxLaenge(ElementId id, int laenge) {
    eigenschaftSetzen(id, &FormElement::maxLaenge, laenge, kEigMaxLaenge);
}

void FormModel::setzeAusrichtung(ElementId id, int ausrichtung) {
    eigenschaftSetzen(id, &FormElement::ausrichtung, ausrichtung, kEigAusrichtung);
}

void FormModel::setzeEintraege(ElementId id, std::vector<std::string> eintraege) {
    eigenschaftSetzen(id, &FormElement::eintraege, std::move(eintraege), kEigEintraege);
}

void FormModel::setzeSeite(ElementId id, int seite) {
    // A page outside 0..seitenAnzahl()-1 is refused with kFehlerKeinArrayElement, as when the
    // loader meets an index whose hundreds digit names no page.
    if (seite < 0 || seite >= seitenAnzahl()) throw modellFehler(kFehlerKeinArrayElement);
    eigenschaftSetzen(id, &FormElement::seite, seite, kEigSeite);
}

void FormModel::nachVorne(ElementId id) {
    FormElement& e = bearbeiten(id);
    // Already in front of everything on its page: nothing to do.
    if (e.ebene != 0 && e.ebene == naechsteEbene_) return;
    e.ebene = ++naechsteEbene_;
    melden(id, kEigEbene);
}

void FormModel::beobachterAnmelden(FormBeobachter* beobachter) {
    // Null and an observer already registered are ignored, so each observer is told once per
    // change.
    if (beobachter && std::find(beobachter_.begin(), beobachter_.end(), beobachter) == beobachter_.end())
        beobachter_.push_back(beobachter);
}

void FormModel::beobachterAbmelden(FormBeobachter* beobachter) { std::erase(beobachter_, beobachter); }

}  // namespace dorvala::contract
