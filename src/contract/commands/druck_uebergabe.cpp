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
