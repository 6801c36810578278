// The built-in print-field tables of the five contract types: counts, keys,
// the records fixed by the printed contract, and the rules every record
// follows.

#include "print/core/druckfeld_tabellen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/encoding.h"
#include "core/fehler.h"
#include "core/file_io.h"
#include "core/ini.h"
#include "core/text.h"

namespace dorvala::druck {
namespace {

// These are the expected facts for one contract type. eintraege counts all keys and saetze only
// those with a record. rechtsbuendig counts text fields whose alignment is not 0, and letzteSeite
// is the highest page. A von/bis pair of 0 and -1 is an empty range that matches no page.
struct TypErwartung {
    std::string_view typ;
    std::size_t eintraege;
    std::size_t saetze;
    std::vector<std::string_view> leereSchluessel;
    int textfelder;
    int rechtsbuendig;
    int haken;
    int letzteSeite;
    // Stand: pages, top on page 1.
    std::vector<int> standSeiten;
    int standObenSeite1;
    // Footer line: last page; pages in size 7; pages with width 230.
    int letzteFussSeite;
    int fuss7Von, fuss7Bis;
    int fussBreitVon, fussBreitBis;
};

// The function-local static gives ValuesIn a vector that lives for the whole run, built once on
// first use.
const std::vector<TypErwartung>& erwartungen() {
    static const std::vector<TypErwartung> e = {
        // WR and EW: with a record for the distribution key of each of the
        // 23 operating-cost items; the contract-cost amount is no longer
        // printed (a fee the tenant would owe for the contract is void in a
        // residential standard-form contract), its key is empty. The keys of
        // the room doors (1.4 Zimmer, a text) are printed left-aligned.
        {"WR",
         215,
         203,
         {"txtMain079", "txtMain080", "txtMain120", "txtMain122", "txtMain126", "txtMain127", "txtMain128",
          "txtMain129", "txtMain130", "txtMain131", "txtMain132", "txtMain136"},
         181,
         58,
         22,
         15,
         {1, 12},
         13860,
         15,
         5,
         13,
         14,
         15},
        // EFH: the contract-cost record (txtMain148) is deleted, so that no
        // cost share of the tenant can reach the print. The rent-brake
        // disclosure (page 13) prints the house, the landlord and the
        // tenants' names.
        {"EFH",
         201,
         191,
         {"txtMain069", "txtMain070", "txtMain134", "txtMain136", "txtMain140", "txtMain141", "txtMain142",
          "txtMain143", "txtMain144", "txtMain148"},
         168,
         62,
         23,
         15,
         {1, 12},
         13875,
         15,
         5,
         12,
         13,
         15},
        {"EW",
         217,
         204,
         {"txtMain088", "txtMain089", "txtMain128", "txtMain130", "txtMain134", "txtMain135", "txtMain136",
          "txtMain137", "txtMain138", "txtMain139", "txtMain140", "txtMain144", "txtMain175"},
         184,
         60,
         20,
         15,
         {1, 12},
         13890,
         15,
         5,
         12,
         13,
         15},
        // GEW and GAR print three values and one box more than their first
        // tables: the two manual cost totals and the deposit in words, and
        // the garage contract's VAT box. The carried-over subtotal of the
        // commercial cost table is printed once (txtMain083 is empty).
        {"GEW",
         207,
         202,
         {"txtMain083", "txtMain097", "txtMain098", "txtMain099", "txtMain104"},
         166,
         48,
         36,
         13,
         {1, 13},
         13890,
         12,
         5,
         12,
         0,
         -1},
        {"GAR",
         65,
         59,
         {"chkMain005", "chkMain006", "txtMain030", "txtMain031", "txtMain053", "txtMain055"},
         52,
         17,
         7,
         4,
         {1},
         13875,
         4,
         0,
         -1,
         0,
         -1},
    };
    return e;
}

// This returns field n of a record, split at ';' and counted from 1; field 1 is the key, as the
// checks f(1, s) == k show.
std::string f(int n, std::string_view satz) { return feldHolen(n, ";", satz); }

class Tabelle : public ::testing::TestWithParam<TypErwartung> {};

// Records with an empty text are only collected as empty keys. Every other record is parsed and
// counted by kind, right alignment and page.
TEST_P(Tabelle, AnzahlenUndLeereSchluessel) {
    const auto& e = GetParam();
    const auto t = eingebauteDruckfelder(e.typ);
    EXPECT_EQ(t.size(), e.eintraege);
    std::vector<std::string_view> leer;
    int text = 0, rechts = 0, haken = 0, maxSeite = 0;
    for (const auto& [k, s] : t) {
        if (s.empty()) {
            leer.push_back(k);
            continue;
        }
        const auto d = DruckFeld::lesen(s);
        maxSeite = std::max<int>(maxSeite, d.seite);
        if (d.art() == DruckFeldArt::Text) {
            ++text;
            if (d.ausrichtung != 0) ++rechts;
        } else if (d.art() == DruckFeldArt::Haken) {
            ++haken;
        }
    }
    // Both lists are sorted, so only the set of empty keys is compared, not their order in the
    // table.
    std::sort(leer.begin(), leer.end());
    auto erwartet = e.leereSchluessel;
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(leer, erwartet);
    // Entries minus empty keys must equal saetze, e.g. WR 215 - 12 = 203.
    EXPECT_EQ(t.size() - leer.size(), e.saetze);
    EXPECT_EQ(text, e.textfelder);
    EXPECT_EQ(rechts, e.rechtsbuendig);
    EXPECT_EQ(haken, e.haken);
    EXPECT_EQ(maxSeite, e.letzteSeite);
}

// Each key must be unique, ten characters long and start with txtMain or chkMain. Each record has
// 15 semicolons, so 16 fields, and repeats its key in field 1.
TEST_P(Tabelle, SchluesselEindeutigUndSaetzeVollstaendig) {
    const auto& e = GetParam();
    std::set<std::string_view> schluessel;
    for (const auto& [k, s] : eingebauteDruckfelder(e.typ)) {
        SCOPED_TRACE(std::string(k));
        EXPECT_TRUE(schluessel.insert(k).second) << "doppelt";
        EXPECT_EQ(k.size(), 10u);
        EXPECT_TRUE(k.starts_with("txtMain") || k.starts_with("chkMain"));
        if (s.empty()) continue;
        EXPECT_EQ(std::count(s.begin(), s.end(), ';'), 15);
        EXPECT_EQ(f(1, s), k);
        // Every number field as written in the German format.
        for (int n : {2, 3, 4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 16}) {
            EXPECT_TRUE(istNumerisch(f(n, s))) << "Feld " << n;
            EXPECT_EQ(f(n, s).find_first_of(". "), std::string::npos) << "Feld " << n;
        }
    }
}

// Every record has italic and underline (9, 10) at "0" and visible and new-element (11, 15) at
// "-1", by the field order DruckFeld::lesen reads.
TEST_P(Tabelle, GemeinsameRegeln) {
    const auto& e = GetParam();
    int haken7 = 0;
    for (const auto& [k, s] : eingebauteDruckfelder(e.typ)) {
        if (s.empty()) continue;
        SCOPED_TRACE(std::string(s));
        EXPECT_EQ(f(11, s), "-1");
        EXPECT_EQ(f(15, s), "-1");
        EXPECT_EQ(f(9, s), "0");
        EXPECT_EQ(f(10, s), "0");
        const auto d = DruckFeld::lesen(s);
        EXPECT_GE(d.seite, 1);
        // A check box has type 0 or 7 and one of three font sets: none, Arial 9,75, or MS Sans
        // Serif 8,25 bold. The last is allowed in WR only.
        if (d.art() == DruckFeldArt::Haken) {
            EXPECT_TRUE(d.typ == 0 || d.typ == 7);
            if (d.typ == 7) ++haken7;
            const bool ohneSchrift = f(6, s).empty() && f(7, s) == "0" && f(8, s) == "0";
            const bool arial = f(6, s) == "Arial" && f(7, s) == "9,75" && f(8, s) == "0";
            const bool sansSerif = e.typ == "WR" && f(6, s) == "MS Sans Serif" && f(7, s) == "8,25" && f(8, s) == "-1";
            EXPECT_TRUE(ohneSchrift || arial || sansSerif);
            continue;
        }
        // ASSERT ends this case, since any kind other than Text would make the text checks below
        // meaningless.
        ASSERT_EQ(d.art(), DruckFeldArt::Text);
        EXPECT_TRUE(d.typ == 1 || d.typ == 2 || d.typ == 3 || d.typ == 4 || d.typ == 6);
        EXPECT_TRUE(d.ausrichtung == 0 || d.ausrichtung == 1);
        EXPECT_EQ(f(6, s), "Arial");
        const bool sonderfeld = d.feldname == "0.0 Text Vermieter/Mieter" || d.feldname == "0.0 Text MV-Stand" ||
                                d.feldname == "0.0 Text MV-Copyright";
        // The size of the special texts is checked by Sonderfelder instead.
        if (sonderfeld) continue;
        // Only WR txtMain077 and EFH txtMain177 are 9 point, and only GEW txtMain095 is bold.
        const bool klein = (e.typ == "WR" && k == "txtMain077") || (e.typ == "EFH" && k == "txtMain177");
        const bool fett = e.typ == "GEW" && k == "txtMain095";
        EXPECT_EQ(f(7, s), klein ? "9" : "9,75");
        EXPECT_EQ(f(8, s), fett ? "-1" : "0");
        if (klein) {
            EXPECT_EQ(d.feldname, "4.2.0 Vz oder Pauschale Text");
        }
    }
    // Type-7 check boxes exist only in GEW, exactly 16 of them.
    EXPECT_EQ(haken7, e.typ == "GEW" ? 16 : 0);
}

// Page 1 carries only the copy label and the Stand line, plus three tax and invoice fields in GEW.
// A multiset makes a duplicate name fail the compare.
TEST_P(Tabelle, SeiteEinsNurAusfertigungUndStand) {
    const auto& e = GetParam();
    std::multiset<std::string> namen;
    for (const auto& [k, s] : eingebauteDruckfelder(e.typ))
        if (!s.empty() && DruckFeld::lesen(s).seite == 1) namen.insert(f(12, s));
    std::multiset<std::string> erwartet = {"0.0 Text Vermieter/Mieter", "0.0 Text MV-Stand"};
    if (e.typ == "GEW") erwartet.insert({"0.0 UstIdentNr", "0.0 Steuernummer", "0.0 RechnNr"});
    EXPECT_EQ(namen, erwartet);
}

TEST_P(Tabelle, Sonderfelder) {
    const auto& e = GetParam();
    int ausfertigung = 0;
    std::vector<int> standSeiten, fussSeiten;
    for (const auto& [k, s] : eingebauteDruckfelder(e.typ)) {
        if (s.empty()) continue;
        SCOPED_TRACE(std::string(s));
        const auto d = DruckFeld::lesen(s);
        if (d.feldname == "0.0 Text Vermieter/Mieter") {
            ++ausfertigung;
            EXPECT_EQ(d.seite, 1);
            EXPECT_EQ(f(6, s), "Arial");
            EXPECT_EQ(f(7, s), "14,25");
            EXPECT_EQ(d.ausrichtung, 0);
        } else if (d.feldname == "0.0 Text MV-Stand") {
            standSeiten.push_back(d.seite);
            EXPECT_EQ(f(6, s), "Arial");
            EXPECT_EQ(f(7, s), "6,75");
            EXPECT_EQ(f(2, s), "5235");
            EXPECT_EQ(d.ausrichtung, 0);
            // A Stand line on page 1 sits at the type's own top. On any other page it sits at
            // 13890.
            EXPECT_EQ(d.oben, d.seite == 1 ? e.standObenSeite1 : 13890);
        } else if (d.feldname == "0.0 Text MV-Copyright") {
            fussSeiten.push_back(d.seite);
            EXPECT_EQ(f(2, s), "345");
            EXPECT_EQ(f(3, s), "15030");
            EXPECT_EQ(f(5, s), "240");
            EXPECT_EQ(f(6, s), "Arial");
            EXPECT_EQ(d.ausrichtung, 0);
            // Font size and width follow the page ranges. With WR's 5..13 and 14..15, page 9
            // prints at "7" and 211 wide, page 14 at "6,75" and 230 wide. GAR's 0..-1 ranges leave
            // every page at "6,75" and 211.
            const bool sieben = d.seite >= e.fuss7Von && d.seite <= e.fuss7Bis;
            EXPECT_EQ(f(7, s), sieben ? "7" : "6,75");
            const bool breit = d.seite >= e.fussBreitVon && d.seite <= e.fussBreitBis;
            EXPECT_EQ(f(4, s), breit ? "230" : "211");
        }
    }
    EXPECT_EQ(ausfertigung, 1);
    std::sort(standSeiten.begin(), standSeiten.end());
    EXPECT_EQ(standSeiten, e.standSeiten);
    std::vector<int> erwarteteFuss;
    for (int p = 2; p <= e.letzteFussSeite; ++p) erwarteteFuss.push_back(p);
    std::sort(fussSeiten.begin(), fussSeiten.end());
    EXPECT_EQ(fussSeiten, erwarteteFuss);
}

// The list is indexed from 1, so table entry i is list entry i + 1.
TEST_P(Tabelle, EchtlaufLaedtAlleEintraegeInTabellenreihenfolge) {
    const auto& e = GetParam();
    DruckFeldListe pColF;
    EXPECT_TRUE(DruckFelderLaden_Echtlauf(e.typ, pColF).ok());
    const auto t = eingebauteDruckfelder(e.typ);
    ASSERT_EQ(pColF.anzahl(), t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(pColF.schluessel(i + 1), t[i].schluessel);
        EXPECT_EQ(pColF.satz(i + 1), t[i].satz);
    }
}

// Loading the same type again into a filled list fails with error 457. The message names the
// type's procedure, and the list keeps its count.
TEST_P(Tabelle, ZweiterLaufMeldetDoppeltenSchluessel) {
    const auto& e = GetParam();
    DruckFeldListe pColF;
    ASSERT_TRUE(DruckFelderLaden_Echtlauf(e.typ, pColF).ok());
    const auto zweiter = DruckFelderLaden_Echtlauf(e.typ, pColF);
    ASSERT_FALSE(zweiter.ok());
    EXPECT_EQ(zweiter.fehler().nummer, 457);
    EXPECT_EQ(zweiter.fehler().text, "Fehler in frmDorvala beim Laden der Felder (Prozedur: DruckFelderLaden_" +
                                         std::string(e.typ) + ") Fehler:457 " + fehlerText(457));
    EXPECT_EQ(pColF.anzahl(), eingebauteDruckfelder(e.typ).size());
}

// Each instance is named after its contract type, e.g. Tabelle/AnzahlenUndLeereSchluessel/GEW.
INSTANTIATE_TEST_SUITE_P(Typen, Tabelle, ::testing::ValuesIn(erwartungen()),
                         [](const auto& info) { return std::string(info.param.typ); });

// Each given record is looked up by its first ten characters, which are its key.
TEST(Tabellen, GanzVorgegebeneSaetze) {
    const std::vector<std::pair<std::string_view, std::string_view>> saetze = {
        {"WR", "txtMain001;8400;2820;247;240;Arial;9,75;0;0;0;-1;0.0 Mieter 1 Beruf;2;1;-1;0"},
        {"WR", "txtMain052;9870;1545;379;240;Arial;9,75;0;0;0;-1;4.1 Kaltmiete;4;3;-1;1"},
        {"WR", "chkMain003;4245;14435;195;195;;0;0;0;0;-1;1.4 Einzel;2;0;-1;0"},
        {"WR", "txtMain140;5070;11490;600;420;Arial;14,25;0;0;0;-1;0.0 Text Vermieter/Mieter;1;1;-1;0"},
        {"WR", "txtMain142;345;15030;211;240;Arial;6,75;0;0;0;-1;0.0 Text MV-Copyright;2;1;-1;0"},
        {"GEW", "txtMain095;9945;9435;319;240;Arial;9,75;-1;0;0;-1;5.6 Miete Brutto;4;3;-1;1"},
        {"GEW", "txtMain082;5625;7680;319;240;Arial;9,75;0;0;0;-1;5.3 Übertrag BK;4;3;-1;1"},
        {"GEW", "txtMain001;5070;11565;480;360;Arial;14,25;0;0;0;-1;0.0 Text Vermieter/Mieter;1;1;-1;0"},
        {"GAR", "txtMain001;5070;11625;480;360;Arial;14,25;0;0;0;-1;0.0 Text Vermieter/Mieter;1;1;-1;0"},
    };
    for (const auto& [typ, satz] : saetze) {
        SCOPED_TRACE(std::string(satz));
        const auto t = eingebauteDruckfelder(typ);
        const auto schluessel = satz.substr(0, 10);
        const auto it = std::find_if(t.begin(), t.end(), [&](const auto& e) { return e.schluessel == schluessel; });
        ASSERT_NE(it, t.end());
        // The positions of the printed values of the single-family-house,
        // commercial and garage contracts follow their shipped page texts;
        // everything else of such a record stays as given.
        // The first tenant's occupation of the residential contract too: its
        // blank ends at the right edge of the text.
        const bool textLage =
            ((typ == "EFH" || typ == "GEW" || typ == "GAR") && f(12, satz).rfind("0.0 Text ", 0) != 0) ||
            (typ == "WR" && f(12, satz) == "0.0 Mieter 1 Beruf");
        if (!textLage) {
            EXPECT_EQ(it->satz, satz);
            continue;
        }
        for (int n = 1; n <= 16; ++n) {
            if (n >= 2 && n <= 5) continue;
            EXPECT_EQ(f(n, it->satz), f(n, satz)) << "Feld " << n;
        }
    }
}

// This lists "key name" for each record on one page, in table order.
TEST(Tabellen, SchluesselUndNamenAusgewaehlterStellen) {
    // The order of a few pages as the printed contract lists them.
    const auto folge = [](std::string_view typ, int seite) {
        std::vector<std::string> r;
        for (const auto& [k, s] : eingebauteDruckfelder(typ))
            if (!s.empty() && DruckFeld::lesen(s).seite == seite) r.push_back(std::string(k) + " " + f(12, s));
        return r;
    };
    EXPECT_EQ(folge("WR", 12),
              (std::vector<std::string>{"txtMain152 0.0 Text MV-Copyright", "txtMain173 0.0 Text MV-Stand"}));
    EXPECT_EQ(folge("GEW", 1), (std::vector<std::string>{"txtMain001 0.0 Text Vermieter/Mieter",
                                                         "txtMain004 0.0 UstIdentNr", "txtMain005 0.0 Steuernummer",
                                                         "txtMain121 0.0 Text MV-Stand", "txtMain138 0.0 RechnNr"}));
    EXPECT_EQ(folge("GAR", 4),
              (std::vector<std::string>{"txtMain034 12 Vereinbarungen Zeile 1", "txtMain035 12 Vereinbarungen Zeile 2",
                                        "txtMain036 12 Vereinbarungen Zeile 3", "txtMain037 12 Vereinbarungen Zeile 4",
                                        "txtMain038 12 Vereinbarungen Zeile 5", "txtMain042 0.0 Text MV-Copyright"}));
    // Names spelt as the contract form spells them.
    std::set<std::string> wr, gew, efh;
    for (const auto& [k, s] : eingebauteDruckfelder("WR")) wr.insert(f(12, s));
    for (const auto& [k, s] : eingebauteDruckfelder("GEW")) gew.insert(f(12, s));
    for (const auto& [k, s] : eingebauteDruckfelder("EFH")) efh.insert(f(12, s));
    // The names are compared as exact strings, spelling and spacing included.
    for (const char* n : {"5.1 Staffelmieteauf 7", "5.1 Staffelmieteum 9", "2.3 Zeitmietvertrag Ende 2 zeile 1",
                          "2.3nachtr. Anzahl Monate Verzicht"})
        EXPECT_TRUE(wr.count(n)) << n;
    EXPECT_TRUE(gew.count("3.2. b Frist Monate"));
    EXPECT_TRUE(efh.count("4.3 Zuschlag %"));
}

// The carried-over subtotal of the cost table is printed once; the key of
// its former second record stays, without a record.
TEST(Tabellen, GewUebertragEinmalAufSeiteVier) {
    // The one remaining subtotal record must sit on page 4, which is field 13.
    int n = 0;
    bool zweiterSchluessel = false;
    for (const auto& [k, s] : eingebauteDruckfelder("GEW")) {
        if (k == "txtMain083") {
            zweiterSchluessel = true;
            EXPECT_TRUE(s.empty()) << s;
        }
        if (!s.empty() && f(12, s) == "5.3 Übertrag BK") {
            ++n;
            EXPECT_EQ(f(13, s), "4");
        }
    }
    EXPECT_TRUE(zweiterSchluessel);
    EXPECT_EQ(n, 1);
}

// Matching the type is exact. Lower case, padding or an unknown name gives an empty table, and
// loading it still succeeds with nothing added.
TEST(Tabellen, UnbekannterOderKleingeschriebenerTypLaedtNichts) {
    for (std::string_view typ : {"", "wr", "Wr", "efh", "gar", "XY", "WR ", " EW", "GEWX"}) {
        SCOPED_TRACE(std::string(typ));
        EXPECT_TRUE(eingebauteDruckfelder(typ).empty());
        DruckFeldListe pColF;
        EXPECT_TRUE(DruckFelderLaden_Echtlauf(typ, pColF).ok());
        EXPECT_EQ(pColF.anzahl(), 0u);
    }
}

// Each per-type procedure fills a fresh list with the same count as the table in erwartungen.
TEST(Tabellen, EinzelneTabellenprozeduren) {
    const std::vector<std::pair<void (*)(DruckFeldListe&), std::size_t>> prozeduren = {{DruckFelderLaden_WR, 215},
                                                                                       {DruckFelderLaden_EFH, 201},
                                                                                       {DruckFelderLaden_EW, 217},
                                                                                       {DruckFelderLaden_GEW, 207},
                                                                                       {DruckFelderLaden_GAR, 65}};
    for (const auto& [p, n] : prozeduren) {
        DruckFeldListe l;
        p(l);
        EXPECT_EQ(l.anzahl(), n);
    }
}

}  // namespace
}  // namespace dorvala::druck

namespace dorvala::druck {
namespace {

// The table files are edited by hand and by the settings writer (the layout
// editor's records, the text authoring tools): a write keeps the file's
// encoding and its section readable, and the data file reads back as the
// compiled table.
TEST(TabellenDateien, LesenSichWieDieEingebautenTabellenUndVertragenDenSettingsSchreiber) {
    // Each shipped text file must read back record for record as the compiled table. Its copy then
    // takes a settings write.
    for (std::string_view typ : {"WR", "EFH", "EW", "GEW", "GAR"}) {
        SCOPED_TRACE(std::string(typ));
        const auto quelle = std::filesystem::path(DORVALA_SOURCE_DIR) / "src/print/druckfelder" /
                            (std::string(typ) + "druckfelder.txt");
        const auto zeilen = iniDateiZeilen(quelle);
        ASSERT_TRUE(zeilen);
        const auto abschnitt = rtfAbschnittLesen(*zeilen);
        const auto tabelle = eingebauteDruckfelder(typ);
        ASSERT_EQ(abschnitt.size(), tabelle.size());
        for (std::size_t i = 0; i < tabelle.size(); ++i) EXPECT_EQ(abschnitt[i].satz, tabelle[i].satz);

        // The name carries the process id and type, so parallel test processes do not share a
        // copy. overwrite_existing replaces a leftover from an earlier run.
        const auto kopie = std::filesystem::temp_directory_path() /
                           ("dorvala_df_" + std::to_string(::getpid()) + std::string(typ) + ".txt");
        std::filesystem::copy_file(quelle, kopie, std::filesystem::copy_options::overwrite_existing);
        const std::string neu = "txtMain499;1;2;3;4;Arial;9,75;0;0;0;-1;5.3 Übertrag BK;4;3;-1;1";
        ASSERT_TRUE(iniSchreiben("RTFFELDER", "txtMain499", kopie, neu));
        // Writing an empty value keeps the key in place with an empty record. So the section grows
        // by exactly one, the new key appended at its end.
        ASSERT_TRUE(iniSchreiben("RTFFELDER", std::string(tabelle[1].schluessel), kopie, ""));
        const auto danach = rtfAbschnittLesen(*iniDateiZeilen(kopie));
        ASSERT_EQ(danach.size(), tabelle.size() + 1);
        EXPECT_EQ(danach.back().schluessel, "txtMain499");
        EXPECT_EQ(danach.back().satz, neu);
        EXPECT_EQ(danach[1].satz, "");
        // After the writes, the copy must not be detected as Cp1252.
        EXPECT_NE(kodierungErkennen(*dateiLesen(kopie)), Kodierung::Cp1252);
        std::filesystem::remove(kopie);
    }
}

}  // namespace
}  // namespace dorvala::druck
