// The width check of the print values: which records' values are wider than
// their room, measured as the end-of-page renderer draws them. Each case is
// also drawn by the renderer on the recording surface: a value the check
// lets pass is drawn whole inside its room, one it names is drawn cut or
// outside its room.

#include "print/core/ueberlauf.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ports/testing/meldungen_double.h"
#include "print/core/recording_surface.h"
#include "print/core/seiten_abschluss.h"

namespace dorvala::druck {
namespace {

// FesteMetrik: a character is 10 x the point size wide; at 9,75 points 97,5
// twips, so a room of 975 twips holds ten characters.
struct Fall {
    const char* name;
    std::string satz;
    std::string wert;
    bool gemeldet;
};

std::string satz(std::string_view art, int links, int breite, std::string_view groesse, int sichtbar,
                 std::string_view feld, int seite, int rechts) {
    std::ostringstream s;
    s << art << ";" << links << ";3000;" << breite << ";240;Arial;" << groesse << ";0;0;0;" << sichtbar << ";" << feld
      << ";" << seite << ";1;-1;" << rechts;
    return s.str();
}

const std::vector<Fall>& faelle() {
    static const std::vector<Fall> f = {
        {"passt genau", satz("txtMain001", 1000, 975, "9,75", -1, "Feld", 2, 0), "abcdefghij", false},
        {"ein Zeichen zu viel", satz("txtMain001", 1000, 975, "9,75", -1, "Feld", 2, 0), "abcdefghijk", true},
        {"Betrag passt", satz("txtMain002", 6000, 585, "9,75", -1, "Feld", 2, 1), "850,00", false},
        {"Betrag zu lang", satz("txtMain002", 6000, 585, "9,75", -1, "Feld", 2, 1), "1.234,50", true},
        {"hundertstellige Zahl", satz("txtMain002", 6000, 1871, "9,75", -1, "Feld", 4, 1),
         std::string(100, '9') + ",00", true},
        {"Schriftgrad des Satzes", satz("txtMain003", 1000, 975, "14,25", -1, "Feld", 2, 0), "abcdefg", true},
        {"am rechten Rand abgeschnitten", satz("txtMain004", 9000, 2000, "9,75", -1, "Feld", 2, 0),
         std::string(60, 'x'), true},
        {"abgeschaltet", satz("txtMain005", 1000, 975, "9,75", 0, "Feld", 2, 0), std::string(40, 'x'), false},
        {"leerer Wert", satz("txtMain006", 1000, 975, "9,75", -1, "Feld", 2, 0), "", false},
        {"Ausfertigung", satz("txtMain140", 5070, 600, "14,25", -1, std::string(kAusfertigungsFeld), 1, 0),
         std::string(40, 'x'), false},
        {"Fußzeile am linken Rand", satz("txtMain142", 345, 211, "6,75", -1, std::string(kFusszeilenFeld), 2, 0),
         "Copyright Dorvala", false},
        {"Kreuz", satz("chkMain003", 1000, 195, "0", -1, "Feld", 2, 0), "1", false},
    };
    return f;
}

TEST(Ueberlauf, NamesExactlyTheValuesWiderThanTheirRoom) {
    const FesteMetrik metrik;
    for (const Fall& f : faelle()) {
        SCOPED_TRACE(f.name);
        DruckFeldListe liste;
        liste.hinzufuegen(f.satz.substr(0, 10), f.satz);
        const DruckWertSuche werte = [&f](std::string_view n) -> std::optional<std::string> {
            if (n == "Feld" || n == kAusfertigungsFeld || n == kFusszeilenFeld) return f.wert;
            return std::nullopt;
        };
        const auto u = ueberlaeufeFinden("GEW", liste, werte, metrik);
        ASSERT_EQ(u.size(), f.gemeldet ? 1u : 0u);
        if (!f.gemeldet) continue;
        const DruckFeld d = DruckFeld::lesen(f.satz);
        EXPECT_EQ(u[0].feldname, d.feldname);
        EXPECT_EQ(u[0].seite, d.seite);
        EXPECT_EQ(u[0].platz, d.breite);
        EXPECT_EQ(u[0].breite, metrik.breite(f.wert, Schrift{"Arial", d.schriftgrad}));
    }
}

// What the renderer does with the same value: drawn whole inside its room,
// or not.
TEST(Ueberlauf, AgreesWithWhatTheRendererDraws) {
    for (const Fall& f : faelle()) {
        const DruckFeld d = DruckFeld::lesen(f.satz);
        if (d.art() != DruckFeldArt::Text || d.sichtbar == 0 || f.wert.empty() || d.feldname == kFusszeilenFeld ||
            d.feldname == kAusfertigungsFeld)
            continue;
        SCOPED_TRACE(f.name);
        DruckFeldListe liste;
        liste.hinzufuegen(f.satz.substr(0, 10), f.satz);
        DruckEinstellungen einstellungen;
        platform::testing::MeldungenDouble meldungen;
        SeitenAbschluss abschluss(
            liste, [&f](std::string_view) -> std::optional<std::string> { return f.wert; }, einstellungen, meldungen);
        ProtokollFlaeche flaeche;
        flaeche.dokumentBeginnen();
        for (int i = 1; i < d.seite; ++i) flaeche.neueSeite();
        flaeche.protokollLeeren();
        abschluss.vp_EndPage(flaeche);
        // The value, then the page number.
        std::vector<std::string> zeilen;
        for (const auto& z : flaeche.zeilenMit("text"))
            if (z.starts_with("text ")) zeilen.push_back(z);
        ASSERT_EQ(zeilen.size(), 2u);
        std::istringstream in(zeilen[0].substr(5));
        double x = 0;
        in >> x;
        const auto q = zeilen[0].find('"');
        const std::string gezeichnet = zeilen[0].substr(q + 1, zeilen[0].size() - q - 2);
        // The room as the renderer places it: from Links (right-aligned: up to
        // Links + Breite).
        const double anfang = d.links * 1.08 - 50;
        const double breite = FesteMetrik().breite(gezeichnet, Schrift{"Arial", d.schriftgrad});
        const bool drinnen = gezeichnet == f.wert && x >= anfang - 0.5 && x + breite <= anfang + d.breite + 0.5;
        EXPECT_EQ(!drinnen, f.gemeldet) << zeilen[0];
    }
}

TEST(Ueberlauf, SeveralRecordsInTheirOrderAndABadRecordIsPassedOver) {
    DruckFeldListe liste;
    liste.hinzufuegen("txtMain001", satz("txtMain001", 1000, 975, "9,75", -1, "A", 2, 0));
    liste.hinzufuegen("txtMain002", satz("txtMain002", 1000, 975, "9,75", -1, "B", 99999, 0));
    liste.hinzufuegen("txtMain003", satz("txtMain003", 1000, 975, "9,75", -1, "C", 5, 1));
    liste.hinzufuegen("txtMain004", satz("txtMain004", 1000, 975, "9,75", -1, "Fehlt", 5, 0));
    liste.hinzufuegen("txtMain005", "");
    liste.hinzufuegen("txtMain006", satz("txtMain006", 1000, 975, "9,75", -1, "A", 7, 0));
    const std::map<std::string, std::string, std::less<>> werte = {
        {"A", std::string(11, 'a')}, {"B", std::string(11, 'b')}, {"C", std::string(30, 'c')}};
    const auto u = ueberlaeufeFinden(
        "GEW", liste,
        [&werte](std::string_view n) -> std::optional<std::string> {
            const auto it = werte.find(n);
            if (it == werte.end()) return std::nullopt;
            return it->second;
        },
        FesteMetrik());
    ASSERT_EQ(u.size(), 3u);
    EXPECT_EQ(u[0].feldname, "A");
    EXPECT_EQ(u[0].seite, 2);
    EXPECT_EQ(u[1].feldname, "C");
    EXPECT_EQ(u[1].seite, 5);
    EXPECT_EQ(u[2].feldname, "A");
    EXPECT_EQ(u[2].seite, 7);
}

// One twip per character whatever the font, so a value's width is its
// length: fine enough to put a value exactly at its room or one twip over.
// Remembers every text it measured.
class TwipMetrik final : public TextMetrics {
public:
    explicit TwipMetrik(double rueckgang = 0) : rueckgang_(rueckgang) {}
    double breite(std::string_view text, const Schrift&) const override {
        gemessen.emplace_back(text);
        return static_cast<double>(zeichenAnzahl(text));
    }
    ZeilenMass zeilenMass(const Schrift&) const override { return {}; }
    double hoechsterRueckgang(const Schrift&) const override { return rueckgang_; }

    mutable std::vector<std::string> gemessen;

private:
    double rueckgang_;
};

std::vector<Ueberlauf> einFeldPruefen(const std::string& wert, const TextMetrics& metrik, int breite = 975) {
    DruckFeldListe liste;
    liste.hinzufuegen("txtMain001", satz("txtMain001", 1000, breite, "9,75", -1, "Feld", 2, 0));
    return ueberlaeufeFinden(
        "GEW", liste, [&wert](std::string_view) -> std::optional<std::string> { return wert; }, metrik);
}

// At the limit: a value as wide as its room fits, one twip more does not,
// short or long, left- or right-aligned.
TEST(Ueberlauf, OneTwipOverTheRoomIsNamedAtTheRoomIsNot) {
    struct Grenzfall {
        int breite;
        std::size_t zeichen;
        bool gemeldet;
    };
    const Grenzfall faelle[] = {
        {975, 975, false}, {975, 976, true}, {975, 974, false}, {2000, 2000, false}, {2000, 2001, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.breite) + " / " + std::to_string(f.zeichen));
        const TwipMetrik metrik;
        const auto u = einFeldPruefen(std::string(f.zeichen, 'x'), metrik, f.breite);
        ASSERT_EQ(u.size(), f.gemeldet ? 1u : 0u);
        if (f.gemeldet) {
            EXPECT_GT(u[0].breite, u[0].platz);
        }
    }
}

// A long value is measured only until it is known to be too wide: no text
// measured is longer than a few times the room, and every one ends between
// whole characters. Where the metric cannot bound what a text loses by
// growing, or where the value fits, it is measured whole.
TEST(Ueberlauf, ALongValueIsMeasuredOnlyUntilItExceedsItsRoom) {
    struct Messfall {
        const char* name;
        std::string wert;
        double rueckgang;
        int breite;  // the room
        bool gemeldet;
        std::size_t hoechstGemessen;  // code points of the longest text measured
    };
    std::string ss;
    for (int i = 0; i < 16000; ++i) ss += "ß";
    const Messfall faelle[] = {
        {"lang, zu breit", std::string(32767, 'x'), 0, 975, true, 2048},
        {"lang, Umlaute", ss, 0, 975, true, 2048},
        {"Rückgang bis 40 Twips", std::string(32767, 'x'), 40, 975, true, 2048},
        {"Rückgang unbekannt", std::string(32767, 'x'), kRueckgangUnbekannt, 975, true, 32767},
        {"kurz, zu breit", std::string(500, 'x'), 0, 400, true, 500},
        {"lang, passt", std::string(900, 'x'), 0, 975, false, 900},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const TwipMetrik metrik(f.rueckgang);
        const auto u = einFeldPruefen(f.wert, metrik, f.breite);
        EXPECT_EQ(u.size(), f.gemeldet ? 1u : 0u);
        std::size_t laengste = 0;
        for (const auto& t : metrik.gemessen) {
            laengste = std::max(laengste, zeichenAnzahl(t));
            EXPECT_EQ(f.wert.compare(0, t.size(), t), 0);
            if (t.size() < f.wert.size()) {
                EXPECT_NE(static_cast<unsigned char>(f.wert[t.size()]) & 0xC0, 0x80);
            }
        }
        EXPECT_LE(laengste, f.hoechstGemessen);
        if (!u.empty()) {
            EXPECT_GT(u[0].breite, u[0].platz);
        }
    }
}

}  // namespace
}  // namespace dorvala::druck
