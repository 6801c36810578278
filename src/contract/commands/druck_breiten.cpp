/*
 * Finds what would go wrong when a contract is printed: numbers above the limits of the type,
 * values wider than their place in print, and characters that no font can show. DruckTabelle pairs
 * the print-field table of the type with a name look-up of the print values. The print layer's
 * finders report records per field and page, and FeldSammlung merges them per field name, adding
 * the page of the form. druckBefunde joins the three kinds of finding. befundMeldung turns them
 * into the warning message, and ersteFeldZumZeigen picks the field to focus, in the same fixed
 * order of kinds.
 */
#include "contract/commands/druck_breiten.h"

#include <algorithm>
#include <unordered_map>

#include "contract/field_model/feld_tags.h"
#include "core/fehler.h"
#include "core/text.h"
#include "core/zahlen.h"
#include "print/core/druckfeld_tabellen.h"
#include "print/core/ohne_schrift.h"
#include "print/core/ueberlauf.h"

namespace dorvala::contract {

namespace {

// The text box or combo box of that field name.
std::optional<ElementId> feldElement(const FormModel& model, std::string_view name) {
    // A linear scan that returns the first text or combo box whose tag names the field, ignoring
    // case.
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
    // A page index outside the strip gives an empty caption, and the finding then names no form
    // page.
    if (e.seite < 0 || e.seite >= model.seitenAnzahl()) return {};
    return trimmen(model.seitenTitel(e.seite));
}

std::string formularSeiteVon(const FormModel& model, std::string_view name) {
    const auto id = feldElement(model, name);
    return id ? formularSeiteVon(model, *id) : std::string();
}

std::string seitenText(const std::vector<int>& seiten) {
    // Example: {2} gives "Seite 2", and {2,4,5} gives "Seiten 2, 4 und 5".
    std::string text = seiten.size() == 1 ? "Seite " : "Seiten ";
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        if (i > 0) text += i + 1 == seiten.size() ? " und " : ", ";
        text += std::to_string(seiten[i]);
    }
    return text;
}

}  // namespace

namespace {

// The type's print-field table and a look-up of the print values by name
// (field names compare without regard to case).
class DruckTabelle {
public:
    DruckTabelle(std::string_view typCode, const DruckWerte& werte) {
        // The table is built in and checked when the program is built; should
        // it still fail, the preview names the failure when it loads the table.
        (void)druck::DruckFelderLaden_Echtlauf(typCode, felder);
        // Keys are lowercased, so names that differ only in case keep the first value. The map
        // points into werte, which must outlive the table.
        for (const auto& [name, wert] : werte.eintraege()) nachName_.emplace(kleinbuchstaben(name), &wert);
        // The lambda captures this, which is why copying is deleted: a copy would still search the
        // old object's map.
        suche = [this](std::string_view name) -> std::optional<std::string> {
            const auto it = nachName_.find(kleinbuchstaben(name));
            if (it == nachName_.end()) return std::nullopt;
            return *it->second;
        };
    }
    DruckTabelle(const DruckTabelle&) = delete;
    DruckTabelle& operator=(const DruckTabelle&) = delete;

    druck::DruckFeldListe felder;
    druck::DruckWertSuche suche;

private:
    std::unordered_map<std::string, const std::string*> nachName_;
};

// One entry per field name, in the order of its first record, with the
// pages of all its records as the preview counts them.
class FeldSammlung {
public:
    FeldSammlung(const FormModel& model, bool duplexDruck) : model_(model), duplexDruck_(duplexDruck) {}

    void aufnehmen(const std::string& feldname, int vertragsSeite) {
        // With duplex printing, every contract page after the first moves up by one. Example:
        // contract page 3 counts as preview page 4, while page 1 stays 1.
        const int seite = duplexDruck_ && vertragsSeite > 1 ? vertragsSeite + 1 : vertragsSeite;
        // Names merge ignoring case. The first spelling is kept, and the entries keep the order of
        // their first record.
        auto it = std::find_if(ergebnis_.begin(), ergebnis_.end(), [&feldname](const UeberlaufFeld& f) {
            return gleichOhneGrossKlein(f.feldname, feldname);
        });
        if (it == ergebnis_.end()) {
            ergebnis_.push_back({feldname, {}, formularSeiteVon(model_, feldname)});
            it = std::prev(ergebnis_.end());
        }
        if (std::find(it->seiten.begin(), it->seiten.end(), seite) == it->seiten.end()) it->seiten.push_back(seite);
    }

    // Callable only on an rvalue, because it moves the list out after sorting each field's pages.
    std::vector<UeberlaufFeld> ergebnis() && {
        for (auto& f : ergebnis_) std::sort(f.seiten.begin(), f.seiten.end());
        return std::move(ergebnis_);
    }

private:
    const FormModel& model_;
    bool duplexDruck_;
    std::vector<UeberlaufFeld> ergebnis_;
};

}  // namespace

std::vector<UeberlaufFeld> ueberlaufFelder(const FormModel& model, std::string_view typCode, const DruckWerte& werte,
                                           bool duplexDruck, const druck::TextMetrics& metrik) {
    const DruckTabelle tabelle(typCode, werte);
    FeldSammlung sammlung(model, duplexDruck);
    for (const druck::Ueberlauf& u : druck::ueberlaeufeFinden(typCode, tabelle.felder, tabelle.suche, metrik))
        sammlung.aufnehmen(u.feldname, u.seite);
    return std::move(sammlung).ergebnis();
}

std::vector<UeberlaufFeld> ohneSchriftFelder(const FormModel& model, std::string_view typCode, const DruckWerte& werte,
                                             bool duplexDruck, const druck::TextMetrics& metrik) {
    const DruckTabelle tabelle(typCode, werte);
    FeldSammlung sammlung(model, duplexDruck);
    for (const druck::OhneSchrift& o : druck::ohneSchriftFinden(tabelle.felder, tabelle.suche, metrik))
        sammlung.aufnehmen(o.feldname, o.seite);
    return std::move(sammlung).ergebnis();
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
    case BefundArt::OhneSchrift:
        return {
            "Dieser Wert enthält Zeichen, die keine Schrift darstellen kann. In der Vorschau, im Druck, "
            "in der PDF-Datei und im Archiv stehen dafür leere Kästchen:",
            "Diese Werte enthalten Zeichen, die keine Schrift darstellen kann. In der Vorschau, im Druck, "
            "in der PDF-Datei und im Archiv stehen dafür leere Kästchen:"};
    }
    // Reached only for a value outside the three kinds; it gives empty headings.
    return {};
}

// Sets the order of the sections in the message and the order of the search for a field to focus.
constexpr BefundArt kArtenReihe[] = {BefundArt::UeberGrenze, BefundArt::ZuBreit, BefundArt::OhneSchrift};

// Example: field "Miete", angabe "Wert „900“" and page "Kosten" give: - „Miete“, Wert „900“ (im
// Formular auf „Kosten“). Empty parts are left out.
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
    // A missing text box or a non-numeric value is skipped. A value equal to the limit passes:
    // with a limit of 100, 100 is fine and 100.5 is a finding.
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
    // Width and font findings state the preview pages and have no reason text. The field is set
    // only when a text or combo box with that name exists.
    const auto feldBefund = [&model](BefundArt art, UeberlaufFeld&& f) {
        DruckBefund b{
            art, std::move(f.feldname), std::move(f.formularSeite), seitenText(f.seiten) + " der Druckvorschau",
            {},  std::nullopt};
        if (const auto id = feldElement(model, b.feldname)) {
            const FormElement& e = model.element(*id);
            b.feld = FeldRef{e.art, e.index};
        }
        return b;
    };
    for (UeberlaufFeld& f : ueberlaufFelder(model, typ.code, werte, duplexDruck, metrik))
        befunde.push_back(feldBefund(BefundArt::ZuBreit, std::move(f)));
    for (UeberlaufFeld& f : ohneSchriftFelder(model, typ.code, werte, duplexDruck, metrik))
        befunde.push_back(feldBefund(BefundArt::OhneSchrift, std::move(f)));
    return befunde;
}

platform::Meldung befundMeldung(const std::vector<DruckBefund>& befunde) {
    std::string text;
    bool nurBreite = true;
    std::size_t rest = kHoechstGenannt;
    // Per kind, the heading is singular or plural by count. The number of named lines is capped by
    // kHoechstGenanntJeArt and by the shared budget rest. Once rest is used up, each later kind
    // still names one finding, because of max(rest, 1).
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
        // min(rest, genannt) keeps the unsigned budget from wrapping when one more line is named
        // at a budget of zero.
        rest -= std::min(rest, genannt);
        for (std::size_t i = 0; i < genannt; ++i) text += "\n" + befundZeile(*dieser[i]);
        if (dieser.size() > genannt) text += "\n- und " + std::to_string(dieser.size() - genannt) + " weitere";
    }
    // The closing line asks to shorten only when every finding is a width finding. Singular or
    // plural follows the total number of findings.
    const bool einer = befunde.size() == 1;
    if (nurBreite) {
        text += einer ? "\n\nBitte kürzen Sie den Wert im Formular." : "\n\nBitte kürzen Sie die Werte im Formular.";
    } else {
        text += einer ? "\n\nBitte ändern Sie den Wert im Formular." : "\n\nBitte ändern Sie die Werte im Formular.";
    }
    platform::Meldung m;
    m.text = std::move(text);
    m.titel = std::string(kUeberlaufTitel);
    // The first button, labelled kTrotzdemDrucken, takes the OK place. The default is the second
    // button, kZurueckZumFormular.
    m.knoepfe = platform::Knoepfe::OKAbbrechen;
    m.symbol = platform::Symbol::Ausrufezeichen;
    m.standard = platform::StandardKnopf::Zweiter;
    m.knopfTexte = {std::string(kTrotzdemDrucken), std::string(kZurueckZumFormular)};
    return m;
}

// Scans kind by kind, in the order of the findings. It skips findings without a field, fields the
// model lacks, and elements that are hidden, disabled or on no page.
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
