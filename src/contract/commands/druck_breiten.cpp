#include "contract/commands/druck_breiten.h"

#include <algorithm>
#include <unordered_map>

#include "contract/field_model/feld_tags.h"
#include "core/fehler.h"
#include "core/text.h"
#include "core/zahlen.h"
#include "print/core/druckfeld_tabellen.h"
#include "print/core/ueberlauf.h"

namespace dorvala::contract {

namespace {

// The text box or combo box of that field name.
std::optional<ElementId> feldElement(const FormModel& model, std::string_view name) {
    for (ElementId id = 0; id < model.anzahl(); ++id) {
        const FormElement& e = model.element(id);
        if (e.art != ControlKind::TextBox && e.art != ControlKind::ComboBox) continue;
        if (gleichOhneGrossKlein(feldName(e.tag), name)) return id;
    }
    return std::nullopt;
}

// The caption of the form page that holds the element; empty when it
// stands on no page of the strip.
std::string formularSeiteVon(const FormModel& model, ElementId id) {
    const FormElement& e = model.element(id);
    if (e.seite < 0 || e.seite >= model.seitenAnzahl()) return {};
    return trimmen(model.seitenTitel(e.seite));
}

std::string formularSeiteVon(const FormModel& model, std::string_view name) {
    const auto id = feldElement(model, name);
    return id ? formularSeiteVon(model, *id) : std::string();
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

namespace {

// The value of a limited field as a number; nullopt when it holds none.
std::optional<double> zahlImFeld(std::string_view text) {
    try {
        return zahlLesen(trimmen(umbruchZuLeerzeichen(text)));
    } catch (const LaufzeitFehler&) {
        return std::nullopt;
    }
}

struct ArtTexte {
    std::string_view einer;  // heading over one finding
    std::string_view mehrere;
};

ArtTexte artTexte(BefundArt art) {
    switch (art) {
    case BefundArt::UeberGrenze:
        return {
            "Dieser Wert liegt über der Grenze, die das Formular heute setzt. "
            "Gedruckt widerspräche er dem Vertragstext:",
            "Diese Werte liegen über der Grenze, die das Formular heute setzt. "
            "Gedruckt widersprächen sie dem Vertragstext:"};
    case BefundArt::ZuBreit:
        return {
            "Dieser Wert ist breiter als sein Platz im gedruckten Mietvertrag. "
            "Gedruckt würde er abgeschnitten oder den Text daneben überdecken:",
            "Diese Werte sind breiter als ihr Platz im gedruckten Mietvertrag. "
            "Gedruckt würden sie abgeschnitten oder den Text daneben überdecken:"};
    }
    return {};
}

constexpr BefundArt kArtenReihe[] = {BefundArt::UeberGrenze, BefundArt::ZuBreit};

std::string befundZeile(const DruckBefund& b) {
    std::string zeile = "- „" + b.feldname + "“";
    if (!b.angabe.empty()) zeile += ", " + b.angabe;
    if (!b.formularSeite.empty()) zeile += " (im Formular auf „" + b.formularSeite + "“)";
    if (!b.grund.empty()) zeile += ": " + b.grund;
    return zeile;
}

}  // namespace

std::vector<DruckBefund> druckBefunde(const FormModel& model, const TypDaten& typ, const DruckWerte& werte,
                                      bool duplexDruck, const druck::TextMetrics& metrik) {
    std::vector<DruckBefund> befunde;
    for (const Hoechstwert& h : typ.folgen.hoechstwerte) {
        const auto id = model.finden(ControlKind::TextBox, h.feld);
        if (!id) continue;
        const FormElement& e = model.element(*id);
        const auto zahl = zahlImFeld(e.text);
        if (!zahl || *zahl <= h.grenze) continue;
        befunde.push_back({BefundArt::UeberGrenze, feldName(e.tag), formularSeiteVon(model, *id),
                           "Wert „" + trimmen(umbruchZuLeerzeichen(e.text)) + "“", std::string(h.grund),
                           FeldRef{ControlKind::TextBox, h.feld}});
    }
    for (UeberlaufFeld& f : ueberlaufFelder(model, typ.code, werte, duplexDruck, metrik)) {
        DruckBefund b{BefundArt::ZuBreit,
                      std::move(f.feldname),
                      std::move(f.formularSeite),
                      seitenText(f.seiten) + " der Druckvorschau",
                      {},
                      std::nullopt};
        if (const auto id = feldElement(model, b.feldname)) {
            const FormElement& e = model.element(*id);
            b.feld = FeldRef{e.art, e.index};
        }
        befunde.push_back(std::move(b));
    }
    return befunde;
}

platform::Meldung befundMeldung(const std::vector<DruckBefund>& befunde) {
    std::string text;
    bool nurBreite = true;
    std::size_t rest = kHoechstGenannt;
    for (BefundArt art : kArtenReihe) {
        std::vector<const DruckBefund*> dieser;
        for (const auto& b : befunde)
            if (b.art == art) dieser.push_back(&b);
        if (dieser.empty()) continue;
        if (art != BefundArt::ZuBreit) nurBreite = false;
        if (!text.empty()) text += "\n\n";
        const ArtTexte t = artTexte(art);
        text += dieser.size() == 1 ? t.einer : t.mehrere;
        text += "\n";
        const std::size_t genannt = std::min({dieser.size(), kHoechstGenanntJeArt, std::max<std::size_t>(rest, 1)});
        rest -= std::min(rest, genannt);
        for (std::size_t i = 0; i < genannt; ++i) text += "\n" + befundZeile(*dieser[i]);
        if (dieser.size() > genannt) text += "\n- und " + std::to_string(dieser.size() - genannt) + " weitere";
    }
    const bool einer = befunde.size() == 1;
    if (nurBreite) {
        text += einer ? "\n\nBitte kürzen Sie den Wert im Formular." : "\n\nBitte kürzen Sie die Werte im Formular.";
    } else {
        text += einer ? "\n\nBitte ändern Sie den Wert im Formular." : "\n\nBitte ändern Sie die Werte im Formular.";
    }
    platform::Meldung m;
    m.text = std::move(text);
    m.titel = std::string(kUeberlaufTitel);
    m.knoepfe = platform::Knoepfe::OKAbbrechen;
    m.symbol = platform::Symbol::Ausrufezeichen;
    m.standard = platform::StandardKnopf::Zweiter;
    m.knopfTexte = {std::string(kTrotzdemDrucken), std::string(kZurueckZumFormular)};
    return m;
}

std::optional<FeldRef> ersteFeldZumZeigen(const FormModel& model, const std::vector<DruckBefund>& befunde) {
    for (BefundArt art : kArtenReihe)
        for (const auto& b : befunde) {
            if (b.art != art || !b.feld) continue;
            const auto id = model.finden(b.feld->art, b.feld->index);
            if (!id) continue;
            const FormElement& e = model.element(*id);
            if (e.sichtbar && e.aktiv && e.seite >= 0 && e.seite < model.seitenAnzahl()) return b.feld;
        }
    return std::nullopt;
}

}  // namespace dorvala::contract
