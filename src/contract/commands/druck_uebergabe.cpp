#include "contract/commands/druck_uebergabe.h"

#include <unordered_set>

#include "contract/data/daten_befehle.h"
#include "contract/data/vorbelegung.h"
#include "contract/field_model/feld_tags.h"
#include "contract/types/feld_nummern.h"
#include "core/fehler.h"
#include "core/ini.h"
#include "core/text.h"
#include "core/zahlen.h"

namespace dorvala::contract {

namespace {

bool istDruckFeld(ControlKind art) {
    return art == ControlKind::TextBox || art == ControlKind::ComboBox || art == ControlKind::CheckBox;
}

std::string feldWert(const FormElement& e) {
    if (e.art == ControlKind::CheckBox) return e.angehakt ? "1" : "0";
    return zuText(e.text);
}

std::string textVon(const FormModel& model, int index) {
    const auto id = model.finden(ControlKind::TextBox, index);
    return id ? model.element(*id).text : std::string();
}

// The value of a named field (trimmed), empty when the form has none.
std::string wertVon(const DruckWerte& werte, std::string_view name) { return werte.wert(name).value_or(""); }

template <typename F>
void benannteFelder(const FormModel& model, F&& f) {
    for (ElementId id = 0; id < model.anzahl(); ++id) {
        const FormElement& e = model.element(id);
        if (!istDruckFeld(e.art)) continue;
        std::string name = feldName(e.tag);
        if (name.empty()) continue;
        f(std::move(name), e);
    }
}

// A step the landlord left empty prints empty. The form writes the sum of a
// row as soon as the focus leaves one of its amounts, so passing through an
// empty row leaves "0,00" in its "auf" field; printed, that would read as a
// rent of 0,00 from that date.
void leereStaffelnLeeren(const FormModel& model, DruckWerte& werte) {
    using namespace feld::wohnen;
    for (int k = 1; k <= kStaffelZeilen; ++k) {
        if (!zuText(textVon(model, kStaffelVonVor + k)).empty() || !zuText(textVon(model, kStaffelUmVor + k)).empty())
            continue;
        const auto id = model.finden(ControlKind::TextBox, kStaffelAufVor + k);
        if (!id) continue;
        const FormElement& auf = model.element(*id);
        const std::string name = feldName(auf.tag);
        if (name.empty() || zuDouble(auf.text) != 0.0) continue;
        werte.setzen(name, "");
    }
}

std::string nameVon(const FormModel& model, ControlKind art, int index) {
    const auto id = model.finden(art, index);
    return id ? feldName(model.element(*id).tag) : std::string();
}

bool angehakt(const FormModel& model, int index) {
    const auto id = model.finden(ControlKind::CheckBox, index);
    return id && model.element(*id).angehakt;
}

double betragVon(const FormModel& model, int index) {
    try {
        return zuDouble(textVon(model, index));
    } catch (const LaufzeitFehler&) {
        return 0.0;
    }
}

// With the VAT box unticked the contract owes no VAT, whatever rate a
// loaded contract holds: rate and VAT amount print empty and the total is
// the sum without VAT, so no figure contradicts the empty box.
void mwstOhneHaken(const FormModel& model, const MwstFelder& m, DruckWerte& werte) {
    if (angehakt(model, m.haken)) return;
    for (const int f : {m.satz, m.betrag})
        if (const std::string n = nameVon(model, ControlKind::TextBox, f); !n.empty()) werte.setzen(n, "");
    const std::string brutto = nameVon(model, ControlKind::TextBox, m.brutto);
    if (brutto.empty()) return;
    double summe = 0;
    for (const int f : m.netto)
        if (f != 0) summe += betragVon(model, f);
    werte.setzen(brutto, formatBetrag(summe));
}

// The house's own heating (§ 27): without a heating advance the tenant runs
// it and the rent block prints no heating amount (not "0,00"); with one the
// landlord supplies the heat and the tenant's estimate of heating costs
// (Nr. 3.4) does not apply. An amount prints only beside its ticked box,
// never beside "nicht bekannt".
void heizkostenSchaetzung(const FormModel& model, const HeizkostenSchaetzung& h, DruckWerte& werte) {
    const auto setzen = [&](ControlKind art, int index, const char* wert) {
        if (const std::string n = nameVon(model, art, index); !n.empty()) werte.setzen(n, wert);
    };
    const bool vomVermieter = betragVon(model, h.vorauszahlung) != 0.0;
    if (!vomVermieter) setzen(ControlKind::TextBox, h.summe, "");
    const bool unbekannt = !vomVermieter && angehakt(model, h.unbekannt);
    const bool voraussichtlich = !vomVermieter && !unbekannt && angehakt(model, h.voraussichtlich);
    if (!unbekannt) setzen(ControlKind::CheckBox, h.unbekannt, "0");
    if (!voraussichtlich) {
        setzen(ControlKind::CheckBox, h.voraussichtlich, "0");
        setzen(ControlKind::TextBox, h.betrag, "");
    }
}

}  // namespace

std::vector<std::string> doppelteFeldnamen(const FormModel& model) {
    std::unordered_set<std::string> gesehen;
    for (const auto& p : kBenutzerDruckPosten) gesehen.insert(kleinbuchstaben(p.druckName));
    std::unordered_set<std::string> gemeldet;
    std::vector<std::string> doppelt;
    benannteFelder(model, [&](std::string name, const FormElement&) {
        std::string schluessel = kleinbuchstaben(name);
        if (gesehen.insert(schluessel).second) return;
        if (gemeldet.insert(std::move(schluessel)).second) doppelt.push_back(std::move(name));
    });
    return doppelt;
}

std::string doppelteFeldnamenText(const std::vector<std::string>& namen) {
    std::string text = "Die Feldnamen dieses Formulars sind nicht eindeutig. Mehrfach vergeben:";
    for (const auto& n : namen) text += "\n\"" + n + "\"";
    text += "\nBitte die Feldnamen in den Feld-Eigenschaften ändern.";
    return text;
}

Erfolg werteSpeichernDruck(FormModel& model, const TypDaten& typ, startup::StartZustand& start,
                           VertragsZustand& vertrag) {
    if (!vertrag.druckWerte) return Fehler(fehlerMeldung("werteSpeichernDruck", LaufzeitFehler(91)), 91);
    if (const auto doppelt = doppelteFeldnamen(model); !doppelt.empty()) return Fehler(doppelteFeldnamenText(doppelt));

    // The proposed archive name, as the interim save proposes it.
    const std::string vorschlag = archivVorschlag(model.typCode(), textVon(model, typ.mieterFeld));
    if (const auto id = model.finden(ControlKind::TextBox, feld::kArchivName);
        id && model.element(*id).text != vorschlag) {
        model.setzeText(*id, vorschlag);
        if (!vertrag.ladenLaeuft) vertrag.datenGeaendert = true;
    }

    DruckWerte werte;
    benannteFelder(model,
                   [&](std::string name, const FormElement& e) { werte.anhaengen(std::move(name), feldWert(e)); });
    if (typ.folgen.staffelmiete) leereStaffelnLeeren(model, werte);
    if (typ.folgen.mwst) mwstOhneHaken(model, *typ.folgen.mwst, werte);
    if (typ.heizkostenSchaetzung) heizkostenSchaetzung(model, *typ.heizkostenSchaetzung, werte);
    for (const int i : typ.ohneDruck)
        if (const std::string n = nameVon(model, ControlKind::TextBox, i); !n.empty()) werte.setzen(n, "");
    for (const auto& p : kBenutzerDruckPosten)
        werte.anhaengen(std::string(p.druckName), iniLesen("BENUTZER", p.schluessel, start.benutzerDatei));

    // The shared values for the next new contract and the survey sheet.
    vorbelegungUebernehmen(typ, start, [&](int index) { return textVon(model, index); });

    vertrag.mkAnbieten = typ.mietkatasterWerte;
    if (typ.mietkatasterWerte) {
        vertrag.mietkataster =
            rix::uebergabeAusFeldern(typ.code, [&](std::string_view name) { return wertVon(werte, name); });
    }
    vertrag.mietkataster.vermieterZeile1 = start.mkVermieterZeile1;
    vertrag.mietkataster.vermieterZeile2 = start.mkVermieterZeile2;

    *vertrag.druckWerte = std::move(werte);
    return {};
}

}  // namespace dorvala::contract
