#include "contract/commands/druck_breiten.h"

#include <algorithm>
#include <unordered_map>

#include "contract/field_model/feld_tags.h"
#include "core/text.h"
#include "print/core/druckfeld_tabellen.h"
#include "print/core/ohne_schrift.h"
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

// One entry per field name, in the order of its first record, with the
// pages of all its records as the preview counts them.
void aufnehmen(std::vector<UeberlaufFeld>& ergebnis, const FormModel& model, const std::string& feldname,
               int vertragsSeite, bool duplexDruck) {
    const int seite = duplexDruck && vertragsSeite > 1 ? vertragsSeite + 1 : vertragsSeite;
    auto it = std::find_if(ergebnis.begin(), ergebnis.end(),
                           [&feldname](const UeberlaufFeld& f) { return gleichOhneGrossKlein(f.feldname, feldname); });
    if (it == ergebnis.end()) {
        ergebnis.push_back({feldname, {}, formularSeiteVon(model, feldname)});
        it = std::prev(ergebnis.end());
    }
    if (std::find(it->seiten.begin(), it->seiten.end(), seite) == it->seiten.end()) it->seiten.push_back(seite);
}

std::string feldListe(const std::vector<UeberlaufFeld>& felder) {
    std::string text;
    for (const auto& f : felder) {
        text += "\n- „" + f.feldname + "“, " + seitenText(f.seiten) + " der Druckvorschau";
        if (!f.formularSeite.empty()) text += " (im Formular auf „" + f.formularSeite + "“)";
    }
    return text;
}

}  // namespace

std::vector<UeberlaufFeld> ohneSchriftFelder(const FormModel& model, std::string_view typCode, const DruckWerte& werte,
                                             bool duplexDruck, const druck::TextMetrics& metrik) {
    druck::DruckFeldListe felder;
    (void)druck::DruckFelderLaden_Echtlauf(typCode, felder);
    std::unordered_map<std::string, const std::string*> nachName;
    for (const auto& [name, wert] : werte.eintraege()) nachName.emplace(kleinbuchstaben(name), &wert);
    const druck::DruckWertSuche suche = [&nachName](std::string_view name) -> std::optional<std::string> {
        const auto it = nachName.find(kleinbuchstaben(name));
        if (it == nachName.end()) return std::nullopt;
        return *it->second;
    };
    std::vector<UeberlaufFeld> ergebnis;
    for (const druck::OhneSchrift& o : druck::ohneSchriftFinden(felder, suche, metrik))
        aufnehmen(ergebnis, model, o.feldname, o.seite, duplexDruck);
    for (auto& f : ergebnis) std::sort(f.seiten.begin(), f.seiten.end());
    return ergebnis;
}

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

platform::Meldung ueberlaufMeldung(const std::vector<UeberlaufFeld>& felder,
                                   const std::vector<UeberlaufFeld>& ohneSchrift) {
    std::string text;
    if (!felder.empty()) {
        text = felder.size() == 1 ? "Dieser Wert ist breiter als sein Platz im gedruckten Mietvertrag. "
                                    "Gedruckt würde er abgeschnitten oder den Text daneben überdecken:\n"
                                  : "Diese Werte sind breiter als ihr Platz im gedruckten Mietvertrag. "
                                    "Gedruckt würden sie abgeschnitten oder den Text daneben überdecken:\n";
        text += feldListe(felder);
        text += felder.size() == 1 ? "\n\nBitte kürzen Sie den Wert im Formular."
                                   : "\n\nBitte kürzen Sie die Werte im Formular.";
    }
    if (!ohneSchrift.empty()) {
        if (!text.empty()) text += "\n\n";
        text += std::string(kOhneSchriftUeberschrift) + ":\n";
        text += feldListe(ohneSchrift);
        text += ohneSchrift.size() == 1
                    ? "\n\nIn der Vorschau, im Druck, in der PDF-Datei und im Archiv stehen dafür leere Kästchen. "
                      "Bitte schreiben Sie den Wert im Formular in lateinischen Buchstaben."
                    : "\n\nIn der Vorschau, im Druck, in der PDF-Datei und im Archiv stehen dafür leere Kästchen. "
                      "Bitte schreiben Sie die Werte im Formular in lateinischen Buchstaben.";
    }
    platform::Meldung m;
    m.text = std::move(text);
    m.titel = std::string(felder.empty() ? kOhneSchriftTitel : kUeberlaufTitel);
    m.knoepfe = platform::Knoepfe::OKAbbrechen;
    m.symbol = platform::Symbol::Ausrufezeichen;
    m.standard = platform::StandardKnopf::Zweiter;
    m.knopfTexte = {std::string(kTrotzdemDrucken), std::string(kZurueckZumFormular)};
    return m;
}

}  // namespace dorvala::contract
