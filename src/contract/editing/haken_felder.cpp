/*
 * Handles clicks and Enter in the check boxes; the type's FeldKlicks decides which rule applies to
 * an index. A click that is acted on marks the contract changed, and then the first matching rule
 * runs. The rules cover the advance-payment and flat-rate pair that drives a shared text, the
 * tenant/landlord pair, boxes that empty their amounts, the priced cost lines, and the manual
 * totals. Partner boxes are unticked through ausschliessen with clicks suppressed, so their own
 * handler does not run. Most rules end by moving the focus on, as a Tab would.
 */
#include "contract/editing/haken_felder.h"

#include "contract/field_model/gew_kostenzeilen.h"
#include "contract/types/feld_nummern.h"
#include "core/text.h"

namespace dorvala::contract {

bool HakenFelder::angehakt(int index) const {
    const auto id = s_.umgebung().model.finden(ControlKind::CheckBox, index);
    // A box the form lacks counts as unticked.
    return id && s_.umgebung().model.element(*id).angehakt;
}

void HakenFelder::ausschliessen(int andere) {
    // halten() keeps klicksIgnorieren set while ohneKlicks lives, so hakenSetzenMitKlick only
    // changes the model and the partner's click handler stays silent.
    const auto ohneKlicks = s_.umgebung().form.klicksIgnorieren.halten();
    s_.hakenSetzenMitKlick(andere, false);
}

bool HakenFelder::taste(int, int tastenCode) {
    // Enter moves on like Tab without toggling; any other key is left to the box.
    if (tastenCode != kTasteEnter) return false;
    s_.umgebung().fokus.weiterSchalten(true);
    return true;
}

void HakenFelder::klick(int i) {
    EditierUmgebung& u = s_.umgebung();
    // Ignored while the form sets boxes itself or in layout mode.
    if (u.form.klicksIgnorieren || u.vertrag.layoutModus) return;
    const FeldKlicks& k = u.typ.klicks;
    const bool an = angehakt(i);
    // Switching to manual totals wipes typed item amounts: only when the
    // user agrees. Refused, the box is unticked again and nothing changed.
    if (k.kostenHaken && i == feld::gew::kManuellHaken && an && !einzelbetraegeLoeschen()) {
        // The box is already ticked in the model, and ausschliessen unticks it without running
        // this handler again.
        ausschliessen(feld::gew::kManuellHaken);
        return;
    }
    // Every click acted on is an edit of the contract, a box of its own too.
    u.vertrag.datenGeaendert.setzen(true);

    // Unticking the advance box leaves Pauschale in the text when the flat-rate box is ticked,
    // otherwise Vorauszahlung; this branch recomputes the rent only when vzBerechnen is set.
    if (k.vzPauschale && i == feld::wohnen::kHakenVorauszahlung) {
        if (an) {
            s_.textSchreibenMitFolgen(feld::wohnen::kVzPauschaleText, std::string(kTextVorauszahlung));
            ausschliessen(feld::wohnen::kHakenPauschale);
        } else {
            s_.textSchreibenMitFolgen(
                feld::wohnen::kVzPauschaleText,
                std::string(angehakt(feld::wohnen::kHakenPauschale) ? kTextPauschale : kTextVorauszahlung));
        }
        if (k.vzBerechnen) s_.mieteBerechnen();
        u.fokus.weiterSchalten(true);
        return;
    }
    if (k.vzPauschale && i == feld::wohnen::kHakenPauschale) {
        if (an) {
            s_.textSchreibenMitFolgen(feld::wohnen::kVzPauschaleText, std::string(kTextPauschale));
            ausschliessen(feld::wohnen::kHakenVorauszahlung);
        } else {
            // Unlike the advance box, unticking the flat-rate box always restores Vorauszahlung,
            // and no sums are recomputed.
            s_.textSchreibenMitFolgen(feld::wohnen::kVzPauschaleText, std::string(kTextVorauszahlung));
        }
        u.fokus.weiterSchalten(true);
        return;
    }
    if (k.mieterVermieter && (i == k.mieterVermieter->a || i == k.mieterVermieter->b)) {
        // Ticking either box of the pair unticks the other; unticking leaves the other as it is.
        if (an) ausschliessen(i == k.mieterVermieter->a ? k.mieterVermieter->b : k.mieterVermieter->a);
        u.fokus.weiterSchalten(true);
        return;
    }
    // The first entry naming this box wins. Unticked, its amounts are emptied (the second only
    // when betrag2 is non-zero), the sums are recomputed, and the focus stays.
    for (const HakenBetraege& h : k.hakenBetraege) {
        if (h.haken != i) continue;
        if (!an) {
            s_.textSchreibenMitFolgen(h.betrag1, {});
            if (h.betrag2) s_.textSchreibenMitFolgen(h.betrag2, {});
        }
        s_.mieteBerechnen();
        return;
    }
    if (k.kostenHaken && u.typ.kostenzeilen.enthaelt(i)) {
        kostenzeile(i, an);
        u.fokus.weiterSchalten(true);
        return;
    }
    if (k.kostenHaken && i == feld::gew::kManuellHaken) {
        manuell(an);
        return;
    }
    u.fokus.weiterSchalten(true);
}

void HakenFelder::kostenzeile(int i, bool an) {
    // The box, its combo and its amount share the index i; the cost-type field is optional, and 0
    // from gewKostenartIndex means there is none.
    const int art = gewKostenartIndex(i);
    s_.comboAktiv(i, an);
    s_.textAktiv(i, an);
    if (art) s_.textAktiv(art, an);
    if (an) {
        // A freshly ticked line with an empty combo gets the standard distribution key, or stays
        // empty when there are no form settings.
        if (s_.comboText(i).empty()) {
            const FormKontext* kontext = s_.umgebung().kontext;
            s_.comboSchreibenMitFolgen(i, kontext ? kontext->vtlStandard : std::string());
        }
        return;
    }
    // Unticked, the combo, the amount and the cost type are emptied, and the sums follow.
    s_.comboSchreibenMitFolgen(i, {});
    s_.textSchreibenMitFolgen(i, {});
    if (art) s_.textSchreibenMitFolgen(art, {});
    s_.mieteBerechnen();
}

bool HakenFelder::einzelbetraegeLoeschen() {
    EditierUmgebung& u = s_.umgebung();
    int anzahl = 0;
    // Counts cost lines whose amount is not blank after trimming; with three such lines the
    // question opens with "3 Einzelbeträge".
    for (int z = u.typ.kostenzeilen.von; z <= u.typ.kostenzeilen.bis; ++z)
        if (!trimmen(s_.text(z)).empty()) ++anzahl;
    if (anzahl == 0) return true;
    const std::string text = (anzahl == 1 ? std::string("Ein Einzelbetrag der Betriebskosten ist")
                                          : std::to_string(anzahl) + " Einzelbeträge der Betriebskosten sind") +
                             " bereits eingetragen. Mit den manuellen Summen werden alle Einzelbeträge gelöscht.\n\n"
                             "Wollen Sie die Einzelbeträge löschen und die Summen manuell eingeben?";
    // The second button, No, is the default, so a hasty Enter keeps the amounts.
    return u.meldungen.melden(text, u.titel, platform::Knoepfe::JaNein, platform::Symbol::Frage,
                              platform::StandardKnopf::Zweiter) == platform::Antwort::Ja;
}

void HakenFelder::manuell(bool an) {
    EditierUmgebung& u = s_.umgebung();
    if (an) {
        // Ticked, every cost-line amount is wiped, both manual total fields are enabled and the
        // focus goes to the heating total. Unticked, both totals are emptied and disabled and the
        // focus moves on.
        for (int z = u.typ.kostenzeilen.von; z <= u.typ.kostenzeilen.bis; ++z) s_.textSchreibenMitFolgen(z, {});
        s_.textAktiv(feld::gew::kHeizkostenManuell, true);
        s_.textAktiv(feld::gew::kBetriebskostenManuell, true);
        u.fokus.fokusSetzen({ControlKind::TextBox, feld::gew::kHeizkostenManuell});
    } else {
        s_.textSchreibenMitFolgen(feld::gew::kHeizkostenManuell, {});
        s_.textAktiv(feld::gew::kHeizkostenManuell, false);
        s_.textSchreibenMitFolgen(feld::gew::kBetriebskostenManuell, {});
        s_.textAktiv(feld::gew::kBetriebskostenManuell, false);
        u.fokus.weiterSchalten(true);
    }
    s_.mieteBerechnen();
}

}  // namespace dorvala::contract
