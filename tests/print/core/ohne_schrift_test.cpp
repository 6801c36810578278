// Values with characters that no font can show: which records of a
// print-field table name them. The metrics stand in for the fonts: a value
// holding "§§" has such a character.

#include "print/core/ohne_schrift.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace dorvala::druck {
namespace {

class KeineSchriftFuer final : public TextMetrics {
public:
    double breite(std::string_view text, const Schrift&) const override { return 100.0 * text.size(); }
    ZeilenMass zeilenMass(const Schrift&) const override { return {160, 40, 240}; }
    bool ohneSchrift(std::string_view text, const Schrift& schrift) const override {
        gefragt.push_back(schrift);
        return text.find("§§") != std::string_view::npos;
    }
    mutable std::vector<Schrift> gefragt;
};

// Builds one semicolon-separated print-field record. Only the kind, font, size, bold flag, the
// value before the field name, the field name and the page vary; the other values are fixed.
std::string satz(std::string_view art, std::string_view schrift, std::string_view groesse, int fett, int sichtbar,
                 std::string_view feld, int seite) {
    std::ostringstream s;
    s << art << ";1000;3000;2000;240;" << schrift << ";" << groesse << ";" << fett << ";0;0;" << sichtbar << ";" << feld
      << ";" << seite << ";1;-1;0";
    return s.str();
}

TEST(OhneSchrift, NamesTheTextRecordsWhoseValueNoFontShows) {
    struct Fall {
        const char* name;
        std::string satz;
        std::string wert;
        bool gemeldet;
    };
    // The cases show that only text records with a value containing "§§" are reported, and only
    // when the value before the field name is -1. A 0, 99999, an empty value, the Ausfertigung
    // field or a chk record report nothing.
    const Fall faelle[] = {
        {"Name in fremder Schrift", satz("txtMain001", "Arial", "9,75", 0, -1, "Feld", 1), "§§ Sharma", true},
        {"lateinisch", satz("txtMain001", "Arial", "9,75", 0, -1, "Feld", 1), "Sharma", false},
        {"im Satz fett", satz("txtMain002", "Times New Roman", "12", -1, -1, "Feld", 3), "Sok §§", true},
        {"Fußzeile", satz("txtMain142", "Arial", "6,75", 0, -1, std::string(kFusszeilenFeld), 2), "§§", true},
        {"abgeschaltet", satz("txtMain003", "Arial", "9,75", 0, 0, "Feld", 1), "§§", false},
        {"leerer Wert", satz("txtMain004", "Arial", "9,75", 0, -1, "Feld", 1), "", false},
        {"Ausfertigung", satz("txtMain140", "Arial", "14,25", 0, -1, std::string(kAusfertigungsFeld), 1), "§§", false},
        {"Kreuz", satz("chkMain003", "Arial", "0", 0, -1, "Feld", 2), "§§", false},
        {"Zahl außer Bereich", satz("txtMain005", "Arial", "9,75", 0, 99999, "Feld", 1), "§§", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        DruckFeldListe liste;
        // The key is the record's first ten characters, for example "txtMain001".
        liste.hinzufuegen(f.satz.substr(0, 10), f.satz);
        // Returns the case's value for "Feld" and the two special field names, and nothing for any
        // other name.
        const DruckWertSuche werte = [&f](std::string_view n) -> std::optional<std::string> {
            if (n == "Feld" || n == kAusfertigungsFeld || n == kFusszeilenFeld) return f.wert;
            return std::nullopt;
        };
        KeineSchriftFuer metrik;
        const auto o = ohneSchriftFinden(liste, werte, metrik);
        ASSERT_EQ(o.size(), f.gemeldet ? 1u : 0u);
        if (!f.gemeldet) continue;
        // The expected entry comes from the parsed record itself: its field name and its page.
        const DruckFeld d = DruckFeld::lesen(f.satz);
        EXPECT_EQ(o[0], (OhneSchrift{d.feldname, d.seite}));
        // Asked in the record's own font, as the renderer draws the value.
        ASSERT_EQ(metrik.gefragt.size(), 1u);
        EXPECT_EQ(metrik.gefragt[0], (Schrift{d.schriftart, d.schriftgrad, d.fett, d.kursiv, d.unterstrichen}));
    }
}

// Records are reported in insertion order. A field with no value ("Fehlt") and a value without
// "§§" are not reported, and the same field on pages 1 and 5 gives two entries.
TEST(OhneSchrift, EveryRecordOfAFieldInTableOrderAndNamesWithoutValue) {
    DruckFeldListe liste;
    liste.hinzufuegen("txtMain001", satz("txtMain001", "Arial", "9,75", 0, -1, "0.0 Mieter 1 Name", 1));
    liste.hinzufuegen("txtMain002", satz("txtMain002", "Arial", "9,75", 0, -1, "Fehlt", 1));
    // An empty key and an empty record sit among the others and must be passed over without an
    // entry.
    liste.hinzufuegen("", "");
    liste.hinzufuegen("txtMain003", satz("txtMain003", "Arial", "9,75", 0, -1, "0.0 Vermieter Zeile 1", 1));
    liste.hinzufuegen("txtMain504", satz("txtMain504", "Arial", "9,75", 0, -1, "0.0 Mieter 1 Name", 5));
    const DruckWertSuche werte = [](std::string_view n) -> std::optional<std::string> {
        if (n == "0.0 Mieter 1 Name") return "नमस्ते §§";
        if (n == "0.0 Vermieter Zeile 1") return "Müller";
        return std::nullopt;
    };
    // May be const, because the metric records what it is asked in a mutable member.
    const KeineSchriftFuer metrik;
    EXPECT_EQ(ohneSchriftFinden(liste, werte, metrik),
              (std::vector<OhneSchrift>{{"0.0 Mieter 1 Name", 1}, {"0.0 Mieter 1 Name", 5}}));
    // Metrics that know no fonts find nothing.
    EXPECT_TRUE(ohneSchriftFinden(liste, werte, FesteMetrik{}).empty());
}

}  // namespace
}  // namespace dorvala::druck
