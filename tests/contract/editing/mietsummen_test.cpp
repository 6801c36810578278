/*
 * Checks mieteBerechnen, which reads a form's amount fields through the SummenFelder port, writes
 * the derived sums back as German-formatted text and returns an Erfolg. Felder plays the form:
 * texte holds the fields that exist, heiz and haken answer the heating-mark and check-box queries,
 * and geschrieben logs every write in order. mit and gewerbe build a Felder whose listed fields
 * exist and are empty unless given a value. Each test picks a SummenFormel, runs the calculation
 * and compares the written strings, such as "1.225,00".
 */
#include "contract/editing/mietsummen.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "contract/types/feld_nummern.h"
#include "core/fehler.h"

namespace dorvala::contract {
namespace {

class Felder : public SummenFelder {
public:
    // Only indices present here exist as fields; text and setzen throw for any other index.
    std::map<int, std::string> texte;
    std::set<int> heiz;         // checked heating marks
    std::map<int, bool> haken;  // check boxes; none: the fields have no boxes
    // When set, heizFlag answers nullopt for every index, the way a missing heating menu entry
    // would.
    bool ohneMenue = false;
    // Lets a test check how far the calculation got before it stopped.
    std::vector<int> geschrieben;

    std::string text(int i) const override {
        const auto it = texte.find(i);
        // Throwing rather than returning "" is what lets FehlendesFeldBrichtAb see a missing field
        // abort the run.
        if (it == texte.end()) throw LaufzeitFehler(kFehlerIndex);
        return it->second;
    }
    void setzen(int i, const std::string& t) override {
        // setzen never creates a field, so writing to an index that mit or gewerbe did not
        // register fails.
        if (!texte.count(i)) throw LaufzeitFehler(kFehlerIndex);
        texte[i] = t;
        geschrieben.push_back(i);
    }
    std::optional<bool> heizFlag(int i) const override {
        if (ohneMenue) return std::nullopt;
        // Any index outside heiz answers false, not nullopt, so every cost line has a menu answer
        // unless ohneMenue is set.
        return heiz.count(i) > 0;
    }
    std::optional<bool> angehakt(int i) const override {
        const auto it = haken.find(i);
        if (it == haken.end()) return std::nullopt;
        return it->second;
    }
};

// Every listed index starts as ""; werte then overrides, and an index found only in werte is
// created as well.
Felder mit(std::initializer_list<int> indices, std::map<int, std::string> werte = {}) {
    Felder f;
    for (int i : indices) f.texte[i] = "";
    for (auto& [i, t] : werte) f.texte[i] = t;
    return f;
}

// The commercial form's fixed fields plus every cost line from kKostenzeileErste to
// kKostenzeileLetzte; a cost line given in werte keeps its value.
Felder gewerbe(std::map<int, std::string> werte = {}) {
    Felder f = mit({300, 302, 303, 304, 305, 306, 309, 311, 426, 427, 451, 461}, werte);
    for (int i = feld::gew::kKostenzeileErste; i <= feld::gew::kKostenzeileLetzte; ++i)
        if (!f.texte.count(i)) f.texte[i] = "";
    return f;
}

TEST(Mietsummen, WohnraumUndEigentumswohnung) {
    // 500 + 60 + 150 = 710 in 306; Wohnraum copies 426 to 305 and 424 to 316, while
    // Eigentumswohnung copies 424 to 315.
    Felder wr = mit({300, 305, 306, 316, 424, 426}, {{300, "500,00"}, {424, "60,00"}, {426, "150,00"}});
    ASSERT_TRUE(mieteBerechnen(SummenFormel::Wohnraum, wr).ok());
    EXPECT_EQ(wr.texte[305], "150,00");
    EXPECT_EQ(wr.texte[316], "60,00");
    EXPECT_EQ(wr.texte[306], "710,00");

    Felder ew = mit({300, 305, 306, 315, 424, 426}, {{300, "500,00"}, {424, "60,00"}, {426, "150,00"}});
    ASSERT_TRUE(mieteBerechnen(SummenFormel::Eigentumswohnung, ew).ok());
    EXPECT_EQ(ew.texte[315], "60,00");
    EXPECT_EQ(ew.texte[306], "710,00");
}

TEST(Mietsummen, LeereEingabenGebenNull) {
    // Text that is no amount counts as zero, so every written sum is "0,00".
    Felder wr = mit({300, 305, 306, 316, 424, 426}, {{300, "kein Betrag"}});
    ASSERT_TRUE(mieteBerechnen(SummenFormel::Wohnraum, wr).ok());
    for (int i : {305, 306, 316}) EXPECT_EQ(wr.texte[i], "0,00");
}

TEST(Mietsummen, EinfamilienhausMitZuschlag) {
    // The surcharge is 2,50 % of 1.000 = 25 in 316; 306 = 1.000 + 25 + 120 + 80 = 1.225. Clearing
    // 315 drops the surcharge to 0,00 and the total to 1.200.
    Felder f = mit({300, 305, 306, 315, 316, 318, 424, 426},
                   {{300, "1.000,00"}, {315, "2,50"}, {424, "80,00"}, {426, "120,00"}});
    ASSERT_TRUE(mieteBerechnen(SummenFormel::Einfamilienhaus, f).ok());
    EXPECT_EQ(f.texte[316], "25,00");
    EXPECT_EQ(f.texte[305], "120,00");
    EXPECT_EQ(f.texte[318], "80,00");
    EXPECT_EQ(f.texte[306], "1.225,00");
    f.texte[315] = "";
    ASSERT_TRUE(mieteBerechnen(SummenFormel::Einfamilienhaus, f).ok());
    EXPECT_EQ(f.texte[316], "0,00");
    EXPECT_EQ(f.texte[306], "1.200,00");
}

TEST(Mietsummen, GarageMitMehrwertsteuer) {
    // Net 50 + 10 = 60, VAT 19 % of 60 = 11,40 in 210, total 71,40 in 203. No box 205 is
    // registered, so angehakt answers nullopt and the VAT still counts.
    Felder f = mit({200, 202, 203, 208, 209, 210}, {{200, "50,00"}, {202, "10,00"}, {209, "19,00"}});
    ASSERT_TRUE(mieteBerechnen(SummenFormel::Garage, f).ok());
    EXPECT_EQ(f.texte[210], "11,40");
    EXPECT_EQ(f.texte[203], "71,40");
}

// VAT is owed only under a ticked VAT box, whatever rate the field holds.
TEST(Mietsummen, MwstNurMitHaken) {
    struct Fall {
        SummenFormel formel;
        int haken;
        bool an;
        const char* mwst;
        const char* gesamt;
    };
    // Box 205 for the garage and 303 for the commercial form; ticked gives 11,40 and 71,40,
    // unticked 0,00 and 60,00 on the same net 60.
    for (const Fall& f : {Fall{SummenFormel::Garage, 205, true, "11,40", "71,40"},
                          Fall{SummenFormel::Garage, 205, false, "0,00", "60,00"},
                          Fall{SummenFormel::Gewerbe, 303, true, "11,40", "71,40"},
                          Fall{SummenFormel::Gewerbe, 303, false, "0,00", "60,00"}}) {
        SCOPED_TRACE(std::to_string(f.haken) + (f.an ? " an" : " aus"));
        const bool gar = f.formel == SummenFormel::Garage;
        Felder x = gar ? mit({200, 202, 203, 208, 209, 210}, {{200, "50,00"}, {202, "10,00"}, {209, "19,00"}})
                       : gewerbe({{300, "50,00"}, {302, "10,00"}, {309, "19,00"}});
        x.haken[f.haken] = f.an;
        ASSERT_TRUE(mieteBerechnen(f.formel, x).ok());
        EXPECT_EQ(x.texte[gar ? 210 : 311], f.mwst);
        EXPECT_EQ(x.texte[gar ? 203 : 306], f.gesamt);
    }
}

TEST(Mietsummen, GewerbeTeiltNachHeizkostenMarke) {
    // With the mark, 408's 100 goes to the heating advance 304; without it, to 305. The carry-over
    // 461 and the total 451 get it either way.
    Felder mitMarke = gewerbe({{408, "100,00"}});
    mitMarke.heiz = {408};
    ASSERT_TRUE(mieteBerechnen(SummenFormel::Gewerbe, mitMarke).ok());
    EXPECT_EQ(mitMarke.texte[304], "100,00");
    EXPECT_EQ(mitMarke.texte[305], "0,00");
    EXPECT_EQ(mitMarke.texte[461], "100,00");
    EXPECT_EQ(mitMarke.texte[451], "100,00");

    Felder ohneMarke = gewerbe({{408, "100,00"}});
    ASSERT_TRUE(mieteBerechnen(SummenFormel::Gewerbe, ohneMarke).ok());
    EXPECT_EQ(ohneMarke.texte[304], "0,00");
    EXPECT_EQ(ohneMarke.texte[305], "100,00");
    EXPECT_EQ(ohneMarke.texte[461], "100,00");
    EXPECT_EQ(ohneMarke.texte[451], "100,00");
}

TEST(Mietsummen, GewerbeRechteSpalteNieImUebertrag) {
    // 413 enters the carry-over 461 and 414 does not, while 451 counts both: 5 + 20 = 25.
    Felder f = gewerbe({{414, "20,00"}, {413, "5,00"}});
    ASSERT_TRUE(mieteBerechnen(SummenFormel::Gewerbe, f).ok());
    EXPECT_EQ(f.texte[461], "5,00");
    EXPECT_EQ(f.texte[451], "25,00");
}

// The first and the last line of each column, with and without the heating
// mark: each counts once, in the right sum, and only the left column goes
// into the carry-over.
TEST(Mietsummen, GewerbeRandzeilenZaehlen) {
    using namespace feld::gew;
    struct Fall {
        int zeile;
        bool heizung;
        const char* heizSumme;     // txtM(304)
        const char* betriebSumme;  // txtM(305)
        const char* uebertrag;     // txtM(461)
    };
    // Each case puts 37,50 on one cost line with rent 100, so the advance is always 37,50 and the
    // net 137,50; only the sum it lands in and the carry-over differ.
    const Fall faelle[] = {
        {kKostenzeileErste, false, "0,00", "37,50", "37,50"},
        {kKostenzeileErste, true, "37,50", "0,00", "37,50"},
        {kKostenRechteSpalte - 1, false, "0,00", "37,50", "37,50"},
        {kKostenRechteSpalte, false, "0,00", "37,50", "0,00"},
        {kKostenzeileLetzte, false, "0,00", "37,50", "0,00"},
        {kKostenzeileLetzte, true, "37,50", "0,00", "0,00"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Zeile " << f.zeile << (f.heizung ? " Heizung" : ""));
        Felder felder = gewerbe({{f.zeile, "37,50"}, {kMietbetrag, "100,00"}});
        if (f.heizung) felder.heiz = {f.zeile};
        ASSERT_TRUE(mieteBerechnen(SummenFormel::Gewerbe, felder).ok());
        EXPECT_EQ(felder.texte[kSummeHeizkostenVz], f.heizSumme);
        EXPECT_EQ(felder.texte[kSummeBetriebskostenVz], f.betriebSumme);
        EXPECT_EQ(felder.texte[kUebertragBk], f.uebertrag);
        EXPECT_EQ(felder.texte[kSummeVorauszahlung], "37,50");
        EXPECT_EQ(felder.texte[kMieteNetto], "137,50");
    }
}

TEST(Mietsummen, GewerbeNettoMwstBrutto) {
    // 303 = 900 + 50 + 30 + 20 = 1.000; 19 % gives 190 in 311 and 1.190 in 306. 426 lands in 305,
    // 427 in 304.
    Felder f = gewerbe({{300, "900,00"}, {302, "50,00"}, {426, "30,00"}, {427, "20,00"}, {309, "19,00"}});
    ASSERT_TRUE(mieteBerechnen(SummenFormel::Gewerbe, f).ok());
    EXPECT_EQ(f.texte[303], "1.000,00");
    EXPECT_EQ(f.texte[311], "190,00");
    EXPECT_EQ(f.texte[306], "1.190,00");
    EXPECT_EQ(f.texte[305], "30,00");
    EXPECT_EQ(f.texte[304], "20,00");
}

TEST(Mietsummen, NegativeWerteMitVorzeichen) {
    // A negative amount keeps its sign: 500 − 50 = 450.
    Felder wr = mit({300, 305, 306, 316, 424, 426}, {{300, "500,00"}, {426, "-50,00"}});
    ASSERT_TRUE(mieteBerechnen(SummenFormel::Wohnraum, wr).ok());
    EXPECT_EQ(wr.texte[306], "450,00");
}

TEST(Mietsummen, FehlenderMenueeintragBrichtAbFruehereFelderBleiben) {
    // The missing menu answer for the first cost line is reported before any field is written, so
    // geschrieben stays empty.
    Felder f = gewerbe();
    f.ohneMenue = true;
    const Erfolg e = mieteBerechnen(SummenFormel::Gewerbe, f);
    ASSERT_FALSE(e);
    EXPECT_EQ(e.fehler(),
              Fehler("Menüeintrag VZHK" + std::to_string(feld::gew::kKostenzeileErste) + " fehlt", kFehlerIndex));
    EXPECT_TRUE(f.geschrieben.empty());
}

TEST(Mietsummen, FehlendesFeldBrichtAb) {
    // 306 and 316 do not exist, so the run fails with kFehlerIndex, yet 305 already holds 10,00:
    // writes made before the failure are not undone.
    Felder wr = mit({300, 305, 424, 426}, {{426, "10,00"}});
    const Erfolg e = mieteBerechnen(SummenFormel::Wohnraum, wr);
    ASSERT_FALSE(e);
    EXPECT_EQ(e.fehler().nummer, kFehlerIndex);
    EXPECT_EQ(wr.texte[305], "10,00");
}

}  // namespace
}  // namespace dorvala::contract
