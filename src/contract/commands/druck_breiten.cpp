#include "contract/commands/druck_breiten.h"

#include <algorithm>
#include <unordered_map>

#include "contract/field_model/feld_tags.h"
#include "core/text.h"
#include "print/core/druckfeld_tabellen.h"
#include "print/core/ueberlauf.h"

namespace dorvala::contract {

namespace {

// The caption of the form page that holds the field (a text box or combo
// box of that name); empty when none does.
std::string formularSeiteVon(const FormModel& model, std::string_view name) {
    for (ElementId id = 0; id < model.anzahl(); ++id) {
        const FormElement& e = model.element(id);
        if (e.art != ControlKind::TextBox && e.art != ControlKind::ComboBox) continue;
        if (!gleichOhneGrossKlein(feldName(e.tag), name)) continue;
        if (e.seite < 0 || e.seite >= model.seitenAnzahl()) return {};
        return trimmen(model.seitenTitel(e.seite));
    }
    return {};
}

std::string seitenText(const std::vector<int>& seiten) {
    std::string text = seiten.size() == 1 ? "Seite " : "Seiten ";
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        if (i > 0) text += i + 1 == seiten.size() ? " und " : ", ";
        text += std::to_string(seiten[i]);
    }
    return text;
}

}  // namespace

std::vector<UeberlaufFeld> ueberlaufFelder(const FormModel& model, std::string_view typCode, const DruckWerte& werte,
                                           bool duplexDruck, const druck::TextMetrics& metrik) {
    druck::DruckFeldListe felder;
    // The table is built in and checked when the program is built; should it
    // still fail, the preview names the failure when it loads the table.
    (void)druck::DruckFelderLaden_Echtlauf(typCode, felder);

    std::unordered_map<std::string, const std::string*> nachName;
    for (const auto& [name, wert] : werte.eintraege()) nachName.emplace(kleinbuchstaben(name), &wert);
    const druck::DruckWertSuche suche = [&nachName](std::string_view name) -> std::optional<std::string> {
        const auto it = nachName.find(kleinbuchstaben(name));
        if (it == nachName.end()) return std::nullopt;
        return *it->second;
    };

    std::vector<UeberlaufFeld> ergebnis;
    for (const druck::Ueberlauf& u : druck::ueberlaeufeFinden(typCode, felder, suche, metrik)) {
        const int seite = duplexDruck && u.seite > 1 ? u.seite + 1 : u.seite;
        auto it = std::find_if(ergebnis.begin(), ergebnis.end(),
                               [&u](const UeberlaufFeld& f) { return gleichOhneGrossKlein(f.feldname, u.feldname); });
        if (it == ergebnis.end()) {
            ergebnis.push_back({u.feldname, {}, formularSeiteVon(model, u.feldname)});
            it = std::prev(ergebnis.end());
        }
        if (std::find(it->seiten.begin(), it->seiten.end(), seite) == it->seiten.end()) it->seiten.push_back(seite);
    }
    for (auto& f : ergebnis) std::sort(f.seiten.begin(), f.seiten.end());
    return ergebnis;
}

platform::Meldung ueberlaufMeldung(const std::vector<UeberlaufFeld>& felder) {
    std::string text = felder.size() == 1 ? "Dieser Wert ist breiter als sein Platz im gedruckten Mietvertrag. "
                                            "Gedruckt würde er abgeschnitten oder den Text daneben überdecken:\n"
                                          : "Diese Werte sind breiter als ihr Platz im gedruckten Mietvertrag. "
                                            "Gedruckt würden sie abgeschnitten oder den Text daneben überdecken:\n";
    for (const auto& f : felder) {
        text += "\n- „" + f.feldname + "“, " + seitenText(f.seiten) + " der Druckvorschau";
        if (!f.formularSeite.empty()) text += " (im Formular auf „" + f.formularSeite + "“)";
    }
    text += felder.size() == 1 ? "\n\nBitte kürzen Sie den Wert im Formular."
                               : "\n\nBitte kürzen Sie die Werte im Formular.";
    platform::Meldung m;
    m.text = std::move(text);
    m.titel = std::string(kUeberlaufTitel);
    m.knoepfe = platform::Knoepfe::OKAbbrechen;
    m.symbol = platform::Symbol::Ausrufezeichen;
    m.standard = platform::StandardKnopf::Zweiter;
    m.knopfTexte = {std::string(kTrotzdemDrucken), std::string(kZurueckZumFormular)};
    return m;
}

}  // namespace dorvala::contract
