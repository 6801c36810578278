/*
 * Tests the pieces behind sending and logging: the m and t query values, the turning of "&" into
 * "und", the log record format and bogenProtokollieren writing into the RIX section. It also
 * checks that the start-up follow-up reads what the log wrote. teile splits m at "[[" so that
 * positions can be checked one by one. ProtokollTest gives each test its own settings file in a
 * TempOrdner.
 */
#include <gtest/gtest.h>

#include "core/ini.h"
#include "platform/ports/testing/test_plattform.h"
#include "rent_register/core/rix_protokoll.h"
#include "rent_register/core/rix_senden.h"
#include "rix_test_hilfen.h"
#include "startup/core/pruefung.h"
#include "startup/core/testing/start_doubles.h"

namespace dorvala::rix {
namespace {

using testing::TempOrdner;

// Splits at every "[[" and keeps empty pieces: "a[[[[b" gives "a", "", "b".
std::vector<std::string> teile(const std::string& m) {
    std::vector<std::string> t;
    std::size_t a = 0;
    for (;;) {
        const auto e = m.find("[[", a);
        t.push_back(m.substr(a, e == std::string::npos ? std::string::npos : e - a));
        if (e == std::string::npos) return t;
        a = e + 2;
    }
}

TEST(UndErsetzen, EveryAmpersandBecomesUndWithItsBlanks) {
    struct Fall {
        const char* ein;
        const char* aus;
    };
    // Blanks around "&" are kept, so "A & B" gets two blanks on each side of "und".
    const Fall faelle[] = {{"", ""},
                           {"A&B", "A und B"},
                           {"A & B", "A  und  B"},
                           {"&&", " und  und "},
                           {"ohne", "ohne"},
                           {"Müller&Söhne", "Müller und Söhne"}};
    for (const auto& f : faelle) EXPECT_EQ(undErsetzen(f.ein), f.aus) << f.ein;
}

TEST(MWert, EmptySheetHasTwentyOnePositionsWithCodesZero) {
    const std::string m = mWert(RixUebergabe{}, BogenWerte{});
    const auto t = teile(m);
    ASSERT_EQ(t.size(), 21u) << m;
    EXPECT_EQ(t[0], "");
    // Position 2 always starts with an "&" that becomes " und ", even when the landlord line is
    // empty. Coded fields default to "0", and the balcony at position 18 to "2".
    EXPECT_EQ(t[1], " und ");  // the "&" of the first separator
    for (int pos : {8, 9, 10, 11, 14, 15, 19}) EXPECT_EQ(t[pos - 1], "0") << pos;
    EXPECT_EQ(t[17], "2");  // no balcony
    for (int pos : {3, 4, 5, 6, 7, 12, 13, 16, 17, 20, 21}) EXPECT_EQ(t[pos - 1], "") << pos;
}

TEST(MWert, PositionsInTheQueryOrder) {
    BogenWerte w;
    w.mitgliedsNr = "4711";
    w.telefon = "0421";
    w.plz = "28195";
    w.ort = "Bremen";
    w.baujahr = 3;
    w.lage = 2;
    w.heizung = 1;
    w.fenster = 2;
    w.modernisierung = "1999";
    w.wohnungsNr = "12";
    w.finanzierung = 1;
    RixUebergabe u = testing::wohnung();
    const auto t = teile(mWert(u, w));
    // The 21 positions are member number, both landlord lines, phone, property, postcode, place,
    // then codes and the values from the hand-over.
    const std::vector<std::string> erwartet{"4711",
                                            " und Hausverwaltung Brandt  und  Söhne",
                                            "Lindenweg 4 12345 Musterstadt",
                                            "0421",
                                            "Ahornstraße 17",
                                            "28195",
                                            "Bremen",
                                            "3",
                                            "2",
                                            "1",
                                            "2",
                                            "1999",
                                            "12",
                                            "1",
                                            "2",
                                            "02",
                                            "74,5",
                                            "1",
                                            "3",
                                            "612,00",
                                            "04.2025"};
    EXPECT_EQ(t, erwartet);
}

TEST(TWert, FourLinesJoinedWithEmptyOnesKept) {
    BogenWerte w;
    w.ausstattung = {"Bad & WC", "", "", "Garten"};
    // Four lines give three "[[" separators, so an empty sheet is "[[[[[[".
    EXPECT_EQ(tWert(w), "Bad  und  WC[[[[[[Garten");
    EXPECT_EQ(tWert(BogenWerte{}), "[[[[[[");
}

TEST(ProtokollEintrag, FieldsTrimmedAndMadeSafe) {
    const Datum d{5, 1, 2026};
    struct Fall {
        const char* mieter;
        const char* nr;
        const char* vermieter;
        const char* grund;
        const char* satz;
    };
    const Fall faelle[] = {
        {"Schulz", "4711", "Brandt", "Ahornstraße 17", "05.01.2026;Schulz;4711;Brandt;Ahornstraße 17"},
        {" Schulz; Erika ", "47;11", "Brandt;Söhne", "", "05.01.2026;Schulz, Erika;47,11;Brandt,Söhne;"},
        {"A\tB", "1/*2", "x\r\ny", " ", "05.01.2026;A B;1/ *2;x  y;"},
        {"//**",
         "a\x01"
         "b",
         "\xff", "", "05.01.2026;// **;a b;\xef\xbf\xbd;"},
        {"", "", "", "", "05.01.2026;;;;"},
    };
    for (const auto& f : faelle) EXPECT_EQ(protokollEintrag(d, f.mieter, f.nr, f.vermieter, f.grund), f.satz);
    // Longer than the settings reader returns: cut to 511 characters.
    const std::string lang = protokollEintrag(d, std::string(600, 'a'), "1", "2", "3");
    EXPECT_EQ(lang.size(), 511u);
}

class ProtokollTest : public ::testing::Test {
protected:
    TempOrdner ordner;
    std::string wert(int n) const { return iniLesen("RIX", "Rix" + std::to_string(n), ordner.benutzerDatei()); }
};

TEST_F(ProtokollTest, FirstFreeKeyIsReusedAndTheSameRecordIsNotWrittenTwice) {
    // The empty Rix2 is the first free key and takes "C". "C" again is found and not written, and
    // "D" goes to Rix4 because Rix3 is taken.
    ordner.benutzer("[RIX]\r\nRix1=A\r\nRix2=\r\nRix3=B\r\n");
    int n = 0;
    EXPECT_EQ(bogenProtokollieren(ordner.benutzerDatei(), "C", &n), ProtokollErgebnis::Geschrieben);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(wert(2), "C");
    EXPECT_EQ(bogenProtokollieren(ordner.benutzerDatei(), "C", &n), ProtokollErgebnis::SchonVorhanden);
    EXPECT_EQ(bogenProtokollieren(ordner.benutzerDatei(), "D", &n), ProtokollErgebnis::Geschrieben);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(wert(4), "D");
}

TEST_F(ProtokollTest, RecordBehindAFreeKeyIsWrittenAgainIntoTheFreeKey) {
    // The search stops at the first free key, so "C" in Rix2 is written again into Rix1.
    ordner.benutzer("[RIX]\r\nRix1=\r\nRix2=C\r\n");
    int n = 0;
    EXPECT_EQ(bogenProtokollieren(ordner.benutzerDatei(), "C", &n), ProtokollErgebnis::Geschrieben);
    EXPECT_EQ(n, 1);
}

TEST_F(ProtokollTest, NoFileAndNoSectionAreCreated) {
    // The file and the RIX section are created as needed, and a null pointer for the key number is
    // allowed.
    EXPECT_EQ(bogenProtokollieren(ordner.benutzerDatei(), "X", nullptr), ProtokollErgebnis::Geschrieben);
    EXPECT_EQ(wert(1), "X");
}

TEST_F(ProtokollTest, UnwritableFileIsReported) {
    // A folder where the settings file should be: nothing can be written.
    std::filesystem::create_directories(ordner.benutzerDatei());
    EXPECT_EQ(bogenProtokollieren(ordner.benutzerDatei(), "X", nullptr), ProtokollErgebnis::Fehler);
}

TEST_F(ProtokollTest, LoggedMeansTheFollowUpFindsTheRecord) {
    // A file ending in a lone CR: whatever the settings writer makes of it,
    // "written" is only reported for a record that reads back unchanged.
    ordner.benutzer("[[=\r");
    int n = 0;
    const auto e = bogenProtokollieren(ordner.benutzerDatei(), "17.12.2026;a;b;c;d", &n);
    EXPECT_EQ(n, 1);
    if (e != ProtokollErgebnis::Fehler) {
        EXPECT_EQ(e, ProtokollErgebnis::Geschrieben);
        EXPECT_EQ(wert(1), "17.12.2026;a;b;c;d");
    }
}

TEST_F(ProtokollTest, NormalisedRecordsAreFoundAgain) {
    const Datum d{5, 1, 2026};
    // Tabs, comment marks, length, quotes, umlauts with ";", invalid bytes and control characters.
    // After the first log, the second call must find the normalised record again.
    for (const std::string& mieter :
         {std::string("Tab\there"), std::string("a/*b"), std::string(700, 'z'), std::string("\"quoted\""),
          std::string("Ümlaut;x"), std::string("\xff\xff\x1d[RIi"),
          std::string("a\x7f\xc2\x85"
                      "b")}) {
        const std::string e = protokollEintrag(d, mieter, "1", "V", "G");
        EXPECT_NE(bogenProtokollieren(ordner.benutzerDatei(), e, nullptr), ProtokollErgebnis::Fehler);
        EXPECT_EQ(bogenProtokollieren(ordner.benutzerDatei(), e, nullptr), ProtokollErgebnis::SchonVorhanden) << mieter;
    }
}

TEST_F(ProtokollTest, StartUpFollowUpReadsWhatTheLogWrites) {
    const std::string e = protokollEintrag({1, 3, 2026}, "Erika Schulz", "4711", "Brandt", "Ahornstraße 17");
    ASSERT_EQ(bogenProtokollieren(ordner.benutzerDatei(), e, nullptr), ProtokollErgebnis::Geschrieben);
    // protokollSatzLesen splits a record back into date, tenant and property.
    const auto s = protokollSatzLesen(e);
    EXPECT_EQ(s.datum(), "01.03.2026");
    EXPECT_EQ(s.mieter(), "Erika Schulz");
    EXPECT_EQ(s.grundstueck(), "Ahornstraße 17");

    startup::StartZustand zustand;
    zustand.programmOrdner = ordner.pfad();
    zustand.benutzerDatei = ordner.benutzerDatei();
    zustand.ovGruppe = "KLV";
    platform::testing::TestPlattform tp;
    startup::testing::NetzDouble netz;
    startup::testing::RixFrageDouble frage;
    frage.antworten = {startup::RixAntwort{false, true, false}};  // "verworfen"
    startup::PruefUmgebung u{zustand, tp.plattform, netz, frage};

    // The record is dated 01.03. On 03.03 the user is not asked yet, on 04.03 they are. The
    // "verworfen" answer empties Rix1, which the next sheet then takes.
    tp.uhr.datum = {3, 3, 2026};  // two days later: not asked yet
    startup::rixNachfrage(u);
    EXPECT_TRUE(frage.gefragt.empty());

    tp.uhr.datum = {4, 3, 2026};
    startup::rixNachfrage(u);
    ASSERT_EQ(frage.gefragt.size(), 1u);
    EXPECT_EQ(frage.gefragt[0], (startup::RixFrageDaten{"01.03.2026", "Erika Schulz", "Ahornstraße 17"}));
    EXPECT_EQ(wert(1), "");
    // The emptied key takes the next sheet.
    int n = 0;
    EXPECT_EQ(bogenProtokollieren(ordner.benutzerDatei(), "neu", &n), ProtokollErgebnis::Geschrieben);
    EXPECT_EQ(n, 1);
}

}  // namespace
}  // namespace dorvala::rix
