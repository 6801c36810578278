/*
 * Handles the events of the text fields through FeldSteuerung. A change marks the contract as
 * changed and carries out the plan from umbruchPlanen: it locks the field, moves the focus on, or
 * moves the words into the continuation field. Validation checks the text by its value type,
 * writes the normalised text back and then runs the follow-ups: amount in words, the exclusive
 * cost lines, the VAT box, the sums and the graduated rent. The writes go through
 * textSchreibenMitFolgen, and tiefe_ counts the change handling nested by them up to kMaxTiefe.
 * Entering a field remembers it for the block buttons and selects its whole text.
 */
#include "contract/editing/text_felder.h"

#include "contract/editing/betrag_worte.h"
#include "contract/editing/umbruch.h"
#include "contract/editing/wert_pruefung.h"
#include "contract/types/feld_nummern.h"
#include "core/fehler.h"
#include "core/text.h"

namespace dorvala::contract {

namespace {

// Deeper nesting of the change handling through its own writes than any
// passage of the forms needs (a bad continuation chain stops here).
constexpr int kMaxTiefe = 64;

// An amount read leniently: empty, no number or beyond range count 0.
double wert(std::string_view text) {
    // Any LaufzeitFehler from zuDouble becomes 0, so a limit or a sum never stops at a field
    // holding no usable number.
    try {
        return zuDouble(text);
    } catch (const LaufzeitFehler&) {
        return 0.0;
    }
}

FeldRef txt(int index) { return {ControlKind::TextBox, index}; }

// The graduated-rent row (1..9) of an amount "von" or step "um"; 0 for any
// other field.
int staffelZeile(int index) {
    using namespace feld::wohnen;
    // Rows are 1-based: with vor = kStaffelVonVor, index vor+1 is row 1 and vor+kStaffelZeilen the
    // last row.
    for (const int vor : {kStaffelVonVor, kStaffelUmVor})
        if (index > vor && index <= vor + kStaffelZeilen) return index - vor;
    return 0;
}

}  // namespace

// The index comes from the field's tag. It counts only when the form has a TextBox with that
// index, so a tag naming an absent field gives 0, the same as no continuation.
int TextFelder::fortsetzung(int index) const {
    const auto id = s_.umgebung().model.finden(ControlKind::TextBox, index);
    if (!id) return 0;
    const int c = folgeFeld(s_.umgebung().model.element(*id).tag);
    if (c == 0 || !s_.umgebung().model.finden(ControlKind::TextBox, c)) return 0;
    return c;
}

void TextFelder::geaendert(int i) {
    EditierUmgebung& u = s_.umgebung();
    // While a contract loads, a write neither marks the data as changed nor wraps.
    if (u.vertrag.ladenLaeuft) return;
    u.vertrag.datenGeaendert.setzen(true);

    const auto id = u.model.finden(ControlKind::TextBox, i);
    if (!id) return;
    const double grenze = druckLaenge(u.model.element(*id).tag) * u.vertrag.lenFaktor;
    // The negated test also returns for a NaN limit, not only for zero or below. Fields without a
    // print length get no limit.
    if (!(grenze > 0)) return;
    // A cycle of continuation fields stops here instead of recursing without end.
    if (tiefe_ >= kMaxTiefe) return;

    const int c = fortsetzung(i);
    const std::string text = u.model.element(*id).text;
    const UmbruchPlan plan = umbruchPlanen(text, grenze, c != 0, c ? s_.text(c) : std::string(),
                                           [&u](std::string_view t) { return u.mass.breite(t); });
    // tiefe_ goes up before the switch writes any field. The guard's destructor brings it down on
    // every exit, including an exception from a write.
    ++tiefe_;
    struct Zurueck {
        int& t;
        ~Zurueck() { --t; }
    } zurueck{tiefe_};

    switch (plan.art) {
    case UmbruchPlan::Art::Passt:
        // Only a field without continuation is unlocked here; a field with one keeps its current
        // maximum length.
        if (c == 0) u.model.setzeMaxLaenge(*id, 0);
        break;
    case UmbruchPlan::Art::Sperren:
        u.model.setzeMaxLaenge(*id, plan.sperrLaenge);
        break;
    case UmbruchPlan::Art::NurFokus:
        u.fokus.fokusSetzen(txt(c));
        // The pending focus event runs first, and fokusErhalten would select the whole text. The
        // selection set after it leaves the caret at the start instead.
        u.ereignisse.ausstehendeVerarbeiten();
        u.fokus.auswahlSetzen(txt(c), 0, 0);
        break;
    case UmbruchPlan::Art::Verschieben:
        u.fokus.fokusSetzen(txt(c));
        // The field is cut before the continuation is filled. Both writes take the follow-up path,
        // so an overlong `weiter` can wrap on down the chain.
        s_.textSchreibenMitFolgen(i, plan.bleibt);
        s_.textSchreibenMitFolgen(c, plan.weiter);
        u.ereignisse.ausstehendeVerarbeiten();
        // The caret goes behind the continuation's last character (counted in characters, not
        // bytes).
        u.fokus.auswahlSetzen(txt(c), static_cast<int>(zeichenAnzahl(s_.text(c))), 0);
        break;
    }
}

bool TextFelder::pruefen(int i) {
    EditierUmgebung& u = s_.umgebung();
    const auto id = u.model.finden(ControlKind::TextBox, i);
    if (!id) return true;
    const WertTyp typ = wertTyp(u.model.element(*id).tag);
    // Only the types from Datum to ZiffernKomma in enum order are checked, on the trimmed text
    // with line breaks read as blanks. Other types go straight to the follow-ups.
    if (typ >= WertTyp::Datum && typ <= WertTyp::ZiffernKomma) {
        const std::string arbeit = trimmen(umbruchZuLeerzeichen(u.model.element(*id).text));
        const PruefErgebnis r =
            pruefNachTyp(typ, arbeit, u.uhr.heute(), datumArtVonName(feldName(u.model.element(*id).tag)));
        if (!r.angenommen) {
            s_.ansagen(r.ansage);
            // A box already says it; otherwise a note at the field says why.
            if (r.ansage != Ansage::NumerischeEingabe)
                s_.hinweisen(txt(i), r.grund.empty() ? ablehnungsGrund(typ, arbeit) : r.grund);
            return false;
        }
        // ZiffernKomma keeps the text as typed; every other checked type is replaced by its
        // normalised form.
        if (typ != WertTyp::ZiffernKomma) s_.textSchreibenMitFolgen(i, r.text);
        // The limit is compared with the value just written, read leniently. An amount above it is
        // reported and the field is emptied.
        if (typ == WertTyp::Betrag && wert(s_.text(i)) > u.typ.folgen.betragsGrenze(i)) {
            u.meldungen.melden(std::string(kBetragZuGross), u.titel);
            s_.textSchreibenMitFolgen(i, {});
            // The field is empty now: its words and the sums follow it, as
            // after any change, so that form and print agree.
            folgen(i);
            return false;
        }
        // The first maximum for this field that the value exceeds refuses it without running the
        // follow-ups.
        for (const Hoechstwert& h : u.typ.folgen.hoechstwerte)
            if (h.feld == i && wert(s_.text(i)) > h.grenze) {
                s_.ansagen(Ansage::Piepen);
                s_.hinweisen(txt(i), std::string(h.grund));
                return false;
            }
    }
    folgen(i);
    return true;
}

void TextFelder::folgen(int i) {
    EditierUmgebung& u = s_.umgebung();
    const FeldFolgen& d = u.typ.folgen;
    // Every words field tied to this amount is rewritten from the amount's current text.
    for (const WorteFeld& w : d.worte)
        if (w.betrag == i)
            s_.textSchreibenMitFolgen(w.worte,
                                      betragInWorten(s_.text(i), u.form.inWorten, u.form.inWTyp1Worte, d.zifferWorte));
    if (d.kostenExklusiv && i >= feld::gew::kKostenzeileErste && i <= feld::gew::kHeizkostenManuell) kostenExklusiv(i);
    // A VAT rate means VAT: it ticks its box (unticking the box empties it).
    if (d.mwst && i == d.mwst->satz && wert(s_.text(i)) != 0) s_.hakenSetzenMitKlick(d.mwst->haken, true);
    // The sums run once, even when the field is both in the range and in the list.
    bool summen = d.summenBereich.enthaelt(i);
    for (int f : d.summenFelder) summen = summen || f == i;
    if (summen) s_.mieteBerechnen();
    if (d.staffelmiete && staffelZeile(i) > 0) staffelmiete(staffelZeile(i));
}

void TextFelder::kostenExklusiv(int i) {
    // Only a positive amount clears the others. Emptying a line or writing 0 leaves them as they
    // are, and this also ends the recursion of the emptying writes below.
    if (wert(s_.text(i)) <= 0) return;
    // A manual total empties every single cost line.
    if (i == feld::gew::kBetriebskostenManuell || i == feld::gew::kHeizkostenManuell) {
        for (int k = feld::gew::kKostenzeileErste; k <= feld::gew::kKostenzeileLetzte; ++k)
            s_.textSchreibenMitFolgen(k, {});
        return;
    }
    // A single cost line empties and disables both manual totals and unticks the manual box. The
    // held klicksIgnorieren guard lasts to the end of the function, so the box's click handling is
    // skipped.
    s_.textSchreibenMitFolgen(feld::gew::kBetriebskostenManuell, {});
    s_.textAktiv(feld::gew::kBetriebskostenManuell, false);
    s_.textSchreibenMitFolgen(feld::gew::kHeizkostenManuell, {});
    s_.textAktiv(feld::gew::kHeizkostenManuell, false);
    const auto ohneKlicks = s_.umgebung().form.klicksIgnorieren.halten();
    s_.hakenSetzenMitKlick(feld::gew::kManuellHaken, false);
}

void TextFelder::staffelmiete(int zeile) {
    using namespace feld::wohnen;
    // Both inputs are read leniently. For example, von 800,00 and um 50,00 write formatBetrag(850)
    // into the row's "auf" field.
    s_.textSchreibenMitFolgen(kStaffelAufVor + zeile, formatBetrag(wert(s_.text(kStaffelVonVor + zeile)) +
                                                                   wert(s_.text(kStaffelUmVor + zeile))));
}

void TextFelder::fokusErhalten(int i) {
    EditierUmgebung& u = s_.umgebung();
    const auto id = u.model.finden(ControlKind::TextBox, i);
    if (!id) return;
    // Entering a field without continuation lifts its lock, as Passt does.
    if (fortsetzung(i) == 0) u.model.setzeMaxLaenge(*id, 0);
    // TextBloecke returns the focus to this field when it lies in the button's range.
    u.form.letzterTextIndex = i;
    u.fokus.auswahlSetzen(txt(i), 0, static_cast<int>(zeichenAnzahl(u.model.element(*id).text)));
}

// Enter and Down move the focus forward, Up moves it back. true means the key was handled; every
// other key returns false.
bool TextFelder::taste(int, int tastenCode) {
    switch (tastenCode) {
    case kTasteEnter:
    case kTasteRunter:
        s_.umgebung().fokus.weiterSchalten(true);
        return true;
    case kTasteHoch:
        s_.umgebung().fokus.weiterSchalten(false);
        return true;
    default:
        return false;
    }
}

}  // namespace dorvala::contract
