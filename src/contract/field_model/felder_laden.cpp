/*
 * Applies the [VBFELDER] records of the parameter file to an open form model. FelderLaden reads
 * the lines into an Arbeitsliste keyed without regard to case. It then walks the form's array
 * elements and applies each matching record, stamping field 15 with the control's index and moving
 * the record to the end of the list order. A second pass over the list, in that order, creates a
 * control for each record whose field 15 still reads -1. Outside layout mode a switched-off
 * control is hidden or never created; in layout mode it is kept and marked.
 */
#include "contract/field_model/felder_laden.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "contract/field_model/feld_tags.h"
#include "contract/field_model/form_feld.h"
#include "contract/field_model/modell_fehler.h"
#include "core/fehler.h"
#include "core/ini.h"
#include "core/text.h"

namespace dorvala::contract {

namespace {

constexpr std::string_view kFelderLadenPraefix = "Fehler beim Laden des Programms (Prozedur: FelderLaden) Fehler:";

// rang orders the second pass: records keep their file position 0..n-1 until ansEnde gives them n,
// n+1, and so on.
struct Eintrag {
    std::string schluessel;
    std::string satz;
    long long rang;  // place in the working list; moving to the end gives a new, higher one
};

// The working list of (key, record) pairs in file order, keys compared
// without regard to letter case.
class Arbeitsliste {
public:
    // The map stores the entry's position in eintraege_ under the upper-cased key. A second line
    // with the same key in any letter case throws kFehlerSchluesselVorhanden, which FelderLaden
    // reports before any record is applied.
    void hinzufuegen(std::string schluessel, std::string satz) {
        auto [it, neu] = nachSchluessel_.emplace(grossbuchstaben(schluessel), eintraege_.size());
        if (!neu) throw LaufzeitFehler(kFehlerSchluesselVorhanden);
        eintraege_.push_back({std::move(schluessel), std::move(satz), naechsterRang_++});
    }
    // Returns a pointer into eintraege_; it and the pointers of inReihenfolge stay valid only
    // while no entry is added, and FelderLaden adds every entry before it looks any up.
    Eintrag* finden(std::string_view schluessel) {
        const auto it = nachSchluessel_.find(grossbuchstaben(schluessel));
        return it == nachSchluessel_.end() ? nullptr : &eintraege_[it->second];
    }
    void ansEnde(Eintrag& e) { e.rang = naechsterRang_++; }
    // Ranks are unique, so the unstable sort gives one fixed order. Example: records A, B, C have
    // ranks 0, 1, 2; B applied to a control gets rank 3, giving A, C, B.
    std::vector<Eintrag*> inReihenfolge() {
        std::vector<Eintrag*> r;
        r.reserve(eintraege_.size());
        for (Eintrag& e : eintraege_) r.push_back(&e);
        std::sort(r.begin(), r.end(), [](const Eintrag* a, const Eintrag* b) { return a->rang < b->rang; });
        return r;
    }

private:
    std::vector<Eintrag> eintraege_;
    std::unordered_map<std::string, std::size_t> nachSchluessel_;
    long long naechsterRang_ = 0;
};

// Field nr of the ';'-separated record, numbered as FormFeldNr.
std::string feld(const std::string& satz, int nr) { return feldHolen(nr, ";", satz); }

// A flag is on only when the field reads as -1; 0, 1 or any other number is off.
bool einAn(const std::string& satz, int nr) { return zuInteger(feld(satz, nr)) == -1; }

// The switched-off mark of layout mode: the marker background and LOE:-1, which geloeschtMarkiert
// reads back.
void geloeschtMarkieren(FormModel& m, ElementId id) {
    m.setzeHintergrund(id, kMarkierFarbe);
    m.setzeTag(id, tagWertSetzen("LOE:", m.element(id).tag, "-1"));
}

void geometrieSetzen(FormModel& m, ElementId id, const std::string& satz) {
    m.setzeGeometrie(id, zuSingle(feld(satz, kFfLinks)), zuSingle(feld(satz, kFfOben)), zuSingle(feld(satz, kFfBreite)),
                     zuSingle(feld(satz, kFfHoehe)));
}

void schriftSetzen(FormModel& m, ElementId id, const std::string& satz) {
    m.setzeSchriftart(id, zuText(feld(satz, kFfSchriftart)));
    m.setzeSchriftgrad(id, static_cast<float>(zuInteger(feld(satz, kFfSchriftgrad))));
}

void stilSetzen(FormModel& m, ElementId id, const std::string& satz) {
    m.setzeSchriftstil(id, einAn(satz, kFfFett), einAn(satz, kFfKursiv), einAn(satz, kFfUnterstrichen));
}

// First pass on one control that has a record.
void aufVorhandenesAnwenden(FormModel& m, ElementId id, Eintrag& e, bool layoutModus, Arbeitsliste& liste) {
    const std::string& satz = e.satz;
    // Sichtbar reads as 0: switched off. Outside layout mode the control is only hidden and keeps
    // its design properties; the record stays unchanged, and the second pass skips it for the same
    // flag.
    const bool aus = zuInteger(feld(satz, kFfSichtbar)) == 0;
    if (aus && !layoutModus) {
        m.setzeSichtbar(id, false);
        return;
    }
    if (aus) geloeschtMarkieren(m, id);

    const FormElement& el = m.element(id);
    // Field 12 is the NAME of a text field or check box, but the caption of a label, with "||"
    // turned back into line breaks; other kinds keep tag and text. TYP is written for every kind.
    if (el.art == ControlKind::TextBox || el.art == ControlKind::CheckBox)
        m.setzeTag(id, tagWertSetzen("NAME:", el.tag, zuText(feld(satz, kFfFeldname))));
    else if (el.art == ControlKind::Label)
        m.setzeText(id, umbruchDekodieren(feld(satz, kFfFeldname)));
    m.setzeTag(id, tagWertSetzen("TYP:", m.element(id).tag, zuText(feld(satz, kFfTyp))));

    geometrieSetzen(m, id, satz);
    schriftSetzen(m, id, satz);
    m.setzeTabIndex(id, zuInteger(feld(satz, kFfReihenfolge)));
    stilSetzen(m, id, satz);

    // Field 15 takes the control's index in place of -1, so the second pass, which creates only
    // records reading -1 there, does not create this control again. A record with fewer than 15
    // fields is left as it is.
    if (feldAnzahl(satz) >= kFfNeuesElement)
        e.satz = feldErsetzen(kFfNeuesElement, ";", satz, std::to_string(m.element(id).index));
    // Moves the applied record behind every record not yet moved in the second pass's order.
    liste.ansEnde(e);
}

// Second pass: a record that still asks for a new control.
void neuesElementErzeugen(FormModel& m, const Eintrag& e, bool layoutModus) {
    const std::string& satz = e.satz;
    // Skipped: empty records and records whose field 15 is not -1, among them those the first pass
    // stamped.
    if (satz.empty() || zuInteger(feld(satz, kFfNeuesElement)) != -1) return;
    const bool aus = zuInteger(feld(satz, kFfSichtbar)) == 0;
    if (aus && !layoutModus) return;

    // Kind and index come from field 1 of the record, not from the line's key: "txtM705" gives a
    // text box with index 705 on page 7. Any other prefix creates nothing.
    const std::string schl = feld(satz, kFfSteuerelement);
    const std::string art3 = zeichenLinks(schl, 3);
    ControlKind art;
    if (art3 == "txt")
        art = ControlKind::TextBox;
    else if (art3 == "chk")
        art = ControlKind::CheckBox;
    else if (art3 == "lbl")
        art = ControlKind::Label;
    else
        return;
    const int index = zuInteger(zeichenRechts(schl, 3));

    // erzeugen copies the lowest-index element of the kind and leaves it hidden, so it is shown
    // here before the record is applied.
    const ElementId id = m.erzeugen(art, index);
    m.setzeSichtbar(id, true);
    if (aus) geloeschtMarkieren(m, id);

    switch (art) {
    case ControlKind::TextBox: {
        std::string tag = tagWertSetzen("NAME:", m.element(id).tag, zuText(feld(satz, kFfFeldname)));
        m.setzeTag(id, tagWertSetzen("TYP:", tag, zuText(feld(satz, kFfTyp))));
        geometrieSetzen(m, id, satz);
        schriftSetzen(m, id, satz);
        stilSetzen(m, id, satz);
        m.setzeTabIndex(id, zuInteger(feld(satz, kFfReihenfolge)));
        break;
    }
    case ControlKind::CheckBox:
        m.setzeTag(id, tagWertSetzen("NAME:", m.element(id).tag, zuText(feld(satz, kFfFeldname))));
        // A check box takes only its position and tab index from the record; its size and font
        // stay those of the copied element, and no TYP is set.
        m.setzePosition(id, zuSingle(feld(satz, kFfLinks)), zuSingle(feld(satz, kFfOben)));
        m.setzeTabIndex(id, zuInteger(feld(satz, kFfReihenfolge)));
        break;
    // Labels get no TYP and no tab index here.
    default:  // label
        m.setzeText(id, umbruchDekodieren(feld(satz, kFfFeldname)));
        geometrieSetzen(m, id, satz);
        schriftSetzen(m, id, satz);
        stilSetzen(m, id, satz);
        break;
    }
    // setzeSeite throws when the hundreds digit names a page the form does not have.
    m.setzeSeite(id, seiteVonIndex(index));
    // Puts the new control in front of those already brought forward.
    m.nachVorne(id);
}

}  // namespace

bool FelderLaden(FormModel& model, const FormKontext& kontext, std::string* gezeigt) {
    FormModel::Buendel buendel(model);
    // Every message goes to gezeigt when given and to the message port when set.
    const auto melden = [&](const std::string& text) {
        if (gezeigt) *gezeigt = text;
        if (kontext.meldungen) kontext.meldungen->melden(text);
    };
    try {
        const std::size_t anzahl = model.anzahl();

        const auto zeilen = vbFelderLesen(kontext.paramDatei);
        if (!zeilen) {
            // The error with its number, then the file and the reason.
            melden(fehlerZeile(kFelderLadenPraefix, LaufzeitFehler(zeilen.fehler().nummer)) + "\n" +
                   zeilen.fehler().text);
            return false;
        }
        // An empty or absent section changes nothing and counts as success.
        if (zeilen->empty()) return true;

        Arbeitsliste liste;
        for (const VbFeldZeile& z : *zeilen) liste.hinzufuegen(z.schluessel, z.satz);

        // Only array elements can have a record. The key is built as the file writes it (TextBox 5
        // gives "txtM005") and is matched without regard to case against the line's first seven
        // characters.
        for (ElementId id = 0; id < anzahl; ++id) {
            const FormElement& el = model.element(id);
            if (!el.istArrayElement()) continue;
            Eintrag* e = liste.finden(elementSchluessel(el.art, el.index));
            if (!e || e->satz.empty()) continue;
            aufVorhandenesAnwenden(model, id, *e, kontext.layoutModus, liste);
        }

        for (const Eintrag* e : liste.inReihenfolge()) neuesElementErzeugen(model, *e, kontext.layoutModus);
        return true;
    } catch (const LaufzeitFehler& f) {
        melden(fehlerZeile(kFelderLadenPraefix, f));
        return false;
    }
}

// Example: a form of three pages hides chkM(0), chkM(100) and chkM(200); a page without its check
// box is skipped.
void kopiervorlagenAnpassen(FormModel& model, bool layoutModus) {
    if (layoutModus) return;
    for (int seite = 0; seite < model.seitenAnzahl(); ++seite)
        if (const auto id = model.finden(ControlKind::CheckBox, seite * 100)) model.setzeSichtbar(*id, false);
}

}  // namespace dorvala::contract
