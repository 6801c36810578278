/*
 * Handles the events of a form's combo boxes through the owning editor s_ and its shared
 * EditierUmgebung: change, the check on leaving, focus, keys, list clicks and the drop-down of
 * date combos. For the key combos a type lists, a click writes a distribution-key note into the
 * deviating-key lines and records it in form.eigeneNotizen; pruefen later withdraws that note
 * through notizenAngleichen when the key was typed over. Date combos open the calendar on
 * drop-down and receive its date through kalenderDatum, which writes into the combo whose index
 * aufklappen stored in form.kalenderIndex.
 */
#include "contract/editing/combo_felder.h"

#include "contract/editing/verteiler_notiz.h"
#include "contract/editing/wert_pruefung.h"
#include "contract/types/feld_nummern.h"
#include "core/text.h"

namespace dorvala::contract {

// When the calendar would reach past the panel's right edge, it is aligned to the combo's right
// edge instead: left becomes comboLinks + comboBreite - kKalenderBreite.
int kalenderLinks(int comboLinks, int comboBreite, int panelBreite) {
    if (panelBreite < comboLinks + kKalenderBreite) return comboLinks - kKalenderBreite + comboBreite;
    return comboLinks;
}

void ComboFelder::geaendert(int i) {
    EditierUmgebung& u = s_.umgebung();
    // Every change sets the changed flag; a long-text combo warns on each change past
    // kSchluesselHoechstZeichen characters but keeps the text.
    u.vertrag.datenGeaendert.setzen(true);
    if (u.typ.klicks.langTextCombos.enthaelt(i) && zeichenAnzahl(s_.comboText(i)) > kSchluesselHoechstZeichen)
        u.meldungen.melden(std::string(kTextZuLang), u.titel);
}

bool ComboFelder::pruefen(int i) {
    EditierUmgebung& u = s_.umgebung();
    const auto id = u.model.finden(ControlKind::ComboBox, i);
    // A combo index the model does not hold passes the check.
    if (!id) return true;
    // Line breaks become blanks and the text is trimmed before any check.
    const std::string kandidat = trimmen(umbruchZuLeerzeichen(u.model.element(*id).text));
    // Key combos refuse text that is too long; otherwise a note written for a different key is
    // withdrawn, and no date check follows.
    if (u.typ.klicks.schluesselCombos.enthaelt(i)) {
        if (zeichenAnzahl(kandidat) > kSchluesselHoechstZeichen) {
            u.meldungen.melden(std::string(kTextZuLang), u.titel);
            return false;
        }
        if (u.typ.klicks.schluesselNotizen) notizenAngleichen(i, kandidat);
        return true;
    }
    const std::string& tag = u.model.element(*id).tag;
    if (wertTyp(tag) != WertTyp::Datum) return true;
    // Date fields are checked against today, with the kind of date taken from the field name; a
    // refusal announces and points at the combo, using the generic reason when pruefDatum gives
    // none, while an accepted date is written back in its checked form.
    const PruefErgebnis r = pruefDatum(kandidat, u.uhr.heute(), datumArtVonName(feldName(tag)));
    if (!r.angenommen) {
        s_.ansagen(r.ansage);
        s_.hinweisen({ControlKind::ComboBox, i}, r.grund.empty() ? ablehnungsGrund(WertTyp::Datum, kandidat) : r.grund);
        return false;
    }
    s_.comboSchreibenMitFolgen(i, r.text);
    return true;
}

void ComboFelder::fokusErhalten(int i) {
    EditierUmgebung& u = s_.umgebung();
    // The index is recorded for every combo; the old key text is kept only for key combos of types
    // that write notes.
    u.form.letzterComboIndex = i;
    if (u.typ.klicks.schluesselNotizen && u.typ.klicks.schluesselCombos.enthaelt(i))
        u.form.comboAltText = trimmen(s_.comboText(i));
}

// Enter and Down move the focus forward and Up moves it back; these three keys are consumed, and
// every other key is left to the control.
bool ComboFelder::taste(int, int tastenCode) {
    switch (tastenCode) {
    case kTasteEnter:
    case kTasteRunter:
        s_.umgebung().fokus.weiterSchalten(true);
        return true;
    // Consumed as well: the key must not also pick the previous list entry
    // (and note a key) while the focus leaves.
    case kTasteHoch:
        s_.umgebung().fokus.weiterSchalten(false);
        return true;
    default:
        return false;
    }
}

// A key typed over (or emptied) after a choice from the list: the note the
// form wrote for the chosen key leaves the deviating-key lines, provided it
// still stands there as written. Text the landlord typed into those lines,
// his own notes in the same wording included, is never touched.
void ComboFelder::notizenAngleichen(int i, const std::string& schluessel) {
    EditierUmgebung& u = s_.umgebung();
    const auto eigene = u.form.eigeneNotizen.find(i);
    // Nothing to do when no note is recorded for this combo or the key still equals the one the
    // note was written for.
    if (eigene == u.form.eigeneNotizen.end() || eigene->second.schluessel == schluessel) return;
    const EigeneNotiz notiz = std::move(eigene->second);
    // The record is erased before the row check, so a note for a row outside the table is
    // forgotten without any text being touched.
    u.form.eigeneNotizen.erase(eigene);
    if (notiz.zeile >= feld::wohnen::kAbweichendeZeilen) return;
    const int index = feld::wohnen::kAbweichendeRegelung[notiz.zeile];
    // notizZuruecknehmen gives nothing when the note no longer stands as written, and the line is
    // then left alone.
    if (const auto neu = notizZuruecknehmen(s_.text(index), notiz.text)) s_.textSchreibenMitFolgen(index, *neu);
}

void ComboFelder::klick(int i) {
    EditierUmgebung& u = s_.umgebung();
    if (!u.typ.klicks.schluesselNotizen || !u.typ.klicks.schluesselCombos.enthaelt(i)) return;
    const auto label = u.model.finden(ControlKind::Label, i);
    // The note's position comes from the label with the same index; without a label, notizPosition
    // gets an empty text.
    const std::string position = notizPosition(label ? u.model.element(*label).text : std::string());
    AbweichendeZeilen zeilen;
    std::array<double, feld::wohnen::kAbweichendeZeilen> grenzen{};
    for (std::size_t k = 0; k < zeilen.size(); ++k) {
        const int index = feld::wohnen::kAbweichendeRegelung[k];
        zeilen[k] = s_.text(index);
        const auto id = u.model.finden(ControlKind::TextBox, index);
        // Width limit of each line: the tag's LEN times lenFaktor, passed through float; a missing
        // text box gives 0.
        grenzen[k] = id ? static_cast<float>(druckLaenge(u.model.element(*id).tag) * u.vertrag.lenFaktor) : 0.0;
    }
    const std::string schluessel = s_.comboText(i);
    NotizErgebnis r =
        notizPlatzieren(position, schluessel, zeilen, grenzen, [&u](std::string_view t) { return u.mass.breite(t); });
    switch (r.art) {
    // The position is already taken: the combo returns to the key held on focus or after the last
    // written note.
    case NotizErgebnis::Art::Vergeben:
        u.meldungen.melden(positionVergebenText(position), u.titel);
        s_.comboSchreibenMitFolgen(i, u.form.comboAltText);
        break;
    // Too many notes: only the message is shown, and the combo keeps the new choice.
    case NotizErgebnis::Art::ZuViele:
        u.meldungen.melden(std::string(kZuVieleAngaben), u.titel);
        break;
    case NotizErgebnis::Art::Geschrieben: {
        const auto zeile = static_cast<std::size_t>(r.zeile);
        s_.textSchreibenMitFolgen(feld::wohnen::kAbweichendeRegelung[zeile], r.text);
        // The note is stored with its row, its text and the trimmed key, so that notizenAngleichen
        // can compare the key later.
        u.form.eigeneNotizen[i] = EigeneNotiz{zeile, std::move(r.notiz), trimmen(schluessel)};
        // The combo and its note agree: a refused later choice returns to
        // the key whose note stands.
        u.form.comboAltText = trimmen(schluessel);
        break;
    }
    }
}

bool ComboFelder::aufklappen(int i) {
    EditierUmgebung& u = s_.umgebung();
    const auto id = u.model.finden(ControlKind::ComboBox, i);
    if (!id) return false;
    const FormElement& e = u.model.element(*id);
    if (wertTyp(e.tag) != WertTyp::Datum) return false;
    u.form.kalenderIndex = i;
    // A date combo records kalenderIndex and reports the drop-down as handled even when there is
    // no calendar or its page is out of range; in that case nothing is shown.
    if (!u.kalender || e.seite < 0 || e.seite >= u.model.seitenAnzahl()) return true;
    const std::string vorher = e.text;
    const int links = kalenderLinks(static_cast<int>(e.links), static_cast<int>(e.breite), u.model.designBreite());
    const int oben = static_cast<int>(e.oben) + kKalenderAbstand;
    u.kalender->zeigen(e.seite, links, oben, u.uhr.heute());
    s_.comboSchreibenMitFolgen(i, vorher);
    return true;
}

void ComboFelder::kalenderDatum(const Datum& datum) {
    EditierUmgebung& u = s_.umgebung();
    // Writes into the combo last recorded by aufklappen; a call before any drop-down uses whatever
    // kalenderIndex holds.
    s_.comboSchreibenMitFolgen(u.form.kalenderIndex, datum.alsText());
    if (u.kalender) u.kalender->verbergen();
}

}  // namespace dorvala::contract
