#pragma once
// Doubles of the preview's ports: scripted dialogs and an end-of-page
// renderer that marks every page and draws the copy label.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "print/core/bild_leser.h"
#include "print/core/vorschau_logik.h"

namespace dorvala::druck::testing {

// A picture reader that takes every picture, or none.
class BildLeserDouble final : public BildLeser {
public:
    bool lesbarErgebnis = true;
    mutable int aufrufe = 0;
    bool lesbar(std::string_view) const override {
        ++aufrufe;
        return lesbarErgebnis;
    }
};

class VorschauDialogeDouble final : public VorschauDialoge {
public:
    std::deque<Bestaetigung> bestaetigungen;
    std::deque<int> auswahlen;
    int bestaetigungsAufrufe = 0;
    int auswahlAufrufe = 0;
    // Runs when the confirmation dialog "opens" (to look at the state).
    std::function<void()> beimBestaetigen;

    Bestaetigung druckenBestaetigen() override {
        ++bestaetigungsAufrufe;
        if (beimBestaetigen) beimBestaetigen();
        if (bestaetigungen.empty()) return Bestaetigung::Abbrechen;
        const auto a = bestaetigungen.front();
        bestaetigungen.pop_front();
        return a;
    }
    int ausfertigungWaehlen() override {
        ++auswahlAufrufe;
        if (auswahlen.empty()) return 0;
        const int a = auswahlen.front();
        auswahlen.pop_front();
        return a;
    }
};

// Draws "S<page>" at the top of every page it is told has ended, and the
// copy label as a text at a fixed place of the overlay. The copy-label
// record is at position `labelIndex` (0: the type has none).
class SeitenRendererDouble final : public SeitenRenderer {
public:
    int labelIndex = 3;
    std::optional<std::string> ladeMeldung;
    std::vector<std::string> geladen;
    int geleert = 0;
    std::string hakenName;
    float hakenGroesse = 0;
    std::vector<int> seitenEnden;
    // Runs at every page end with the page count (a renderer that reports).
    std::function<void(int)> beimSeitenEnde;
    struct Label {
        int index;
        int seite;
        std::string text;
    };
    std::vector<Label> labels;

    Erfolg felderLaden(std::string_view mvArt) override {
        geladen.emplace_back(mvArt);
        if (ladeMeldung) return Fehler(*ladeMeldung);
        return {};
    }
    void felderLeeren() override { ++geleert; }
    void setzeHakenSchrift(const std::string& name, float groesse) override {
        hakenName = name;
        hakenGroesse = groesse;
    }
    void seitenEnde(Druckflaeche& f) override {
        seitenEnden.push_back(f.seitenAnzahl());
        if (beimSeitenEnde) beimSeitenEnde(f.seitenAnzahl());
        const Schrift alt = f.schrift();
        f.setzeAktX(500);
        f.setzeAktY(300);
        f.textAusgeben("S" + std::to_string(f.seitenAnzahl()));
        f.setzeSchrift(alt);
    }
    int feldIndexSuchen(std::string_view name) const override { return name == kAusfertigungsFeld ? labelIndex : 0; }
    void ausfertigungDrucken(Druckflaeche& f, int index, int seite, std::string_view text) override {
        labels.push_back({index, seite, std::string(text)});
        if (index < 1) return;
        f.overlayBeginnen(seite);
        f.setzeAktX(1000);
        f.setzeAktY(1000);
        f.textAusgeben(text);
        f.overlayBeenden();
    }
};

// The texts of a page (its overlay included), in drawing order.
inline std::vector<std::string> seitenTexte(const Dokument& dok, int seite) {
    std::vector<std::string> t;
    const Seite& s = dok.seiten.at(static_cast<std::size_t>(seite - 1));
    for (const auto* liste : {&s.elemente, &s.overlay}) {
        for (const auto& e : *liste) {
            if (const auto* te = std::get_if<TextElement>(&e)) t.push_back(te->text);
        }
    }
    return t;
}

inline std::vector<std::string> overlayTexte(const Dokument& dok, int seite) {
    std::vector<std::string> t;
    for (const auto& e : dok.seiten.at(static_cast<std::size_t>(seite - 1)).overlay) {
        if (const auto* te = std::get_if<TextElement>(&e)) t.push_back(te->text);
    }
    return t;
}

}  // namespace dorvala::druck::testing
