// The printed-field editor's logic: field set, contract field list, sample
// texts, free index, coordinates, move steps, pages, name list, and the save
// of the printed-field layout.

#include "layout_editor/core/druckfeld_editor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "core/fehler.h"
#include "core/ini.h"
#include "layout_editor/core/feld_prop_logik.h"
#include "platform/ports/testing/meldungen_double.h"

namespace dorvala::layout_editor {
namespace {

// Builds a parameter file as lines: PARAM with a standard font, then the RTFFELDER header and the
// given records.
std::vector<std::string> datei(std::initializer_list<std::string> rtf) {
    std::vector<std::string> z = {"[PARAM]", "StdFontName=Arial", "[RTFFELDER]"};
    z.insert(z.end(), rtf);
    return z;
}

// Italic -1, active -1, name "4.1 Kaltmiete", page 2, type 3 and alignment 1 in the last slot.
const std::string kText = "txtMain001=txtMain001;1000;2000;675;240;Arial;9,75;0;-1;0;-1;4.1 Kaltmiete;2;3;-1;1";
const std::string kHaken = "chkMain003=chkMain003;4245;14435;400;400;;0;0;0;0;-1;1.4 Einzel;2;0;-1;0";

TEST(FelderLaden, TextUndHaken) {
    // The third argument adds 10 mm to the top on loading: 2000 + 567 = 2567.
    const auto r = felderLaden(datei({kText, kHaken}), 0, 10);
    ASSERT_FALSE(r.fehler) << *r.fehler;
    ASSERT_EQ(r.felder.size(), 2u);
    const auto& t = r.felder[0];
    EXPECT_EQ(t.art, DruckFeldArt::Text);
    EXPECT_EQ(t.index, 1);
    EXPECT_FLOAT_EQ(t.links, 1000);
    EXPECT_FLOAT_EQ(t.oben, 2567);  // + 10 mm
    EXPECT_FLOAT_EQ(t.breite, 675);
    EXPECT_FLOAT_EQ(t.hoehe, 240);
    EXPECT_EQ(t.schriftart, "Arial");
    EXPECT_EQ(t.schriftgrad, 10);  // 9,75 shown at whole points
    EXPECT_FALSE(t.fett);
    EXPECT_TRUE(t.kursiv);
    EXPECT_TRUE(t.rechtsbuendig);
    EXPECT_EQ(t.typ, 3);
    EXPECT_EQ(t.text, "0,00");
    EXPECT_TRUE(t.aktiv);
    EXPECT_EQ(t.name, "4.1 Kaltmiete");
    EXPECT_EQ(t.seite, 2);

    const auto& h = r.felder[1];
    EXPECT_EQ(h.art, DruckFeldArt::Haken);
    EXPECT_EQ(h.index, 3);
    // Check boxes load at 195 by 195 whatever the record says.
    EXPECT_FLOAT_EQ(h.breite, 195);  // the record's 400 is not read
    EXPECT_FLOAT_EQ(h.hoehe, 195);
    EXPECT_EQ(h.name, "1.4 Einzel");
}

// One row of the edge-case table: the input lines, the text field indexes expected to load in
// order, and whether an error is expected.
struct LadeFall {
    const char* titel;
    std::vector<std::string> zeilen;
    std::vector<int> indexe;  // text fields loaded, in order
    bool fehler;
};

TEST(FelderLaden, Randfaelle) {
    // Builds a text record whose key and control name both carry the given index.
    const auto satz = [](int index, std::string_view rest = "100;100;675;240;Arial;9,75;0;0;0;-1;A;1;1;-1;0") {
        const auto k = feldSchluessel(DruckFeldArt::Text, index);
        return k + "=" + k + ";" + std::string(rest);
    };
    // A lowercase section header is not matched. A key with an empty value is skipped as deleted.
    // A duplicate key drops every field. Index 0, an index over 500 or an index already taken stop
    // loading with an error, keeping the fields read before. Other kinds are ignored. The index
    // comes from the record's first value, not from the key. An empty line or the next section
    // ends the read.
    const std::vector<LadeFall> faelle = {
        {"ohne Abschnitt", {"[PARAM]", "x=1"}, {}, false},
        {"Abschnittskopf genau", {"[rtffelder]", satz(1)}, {}, false},
        {"gelöschtes Feld", datei({satz(4), "txtMain005=", satz(6)}), {4, 6}, false},
        {"Schlüssel doppelt", datei({satz(1), satz(2), satz(1)}), {}, true},
        {"Index 0", datei({satz(1), "txtMain000=txtMain000;1;1;1;1;Arial;9;0;0;0;-1;A;1;1;-1;0", satz(2)}), {1}, true},
        {"Index über 500", datei({satz(1), satz(501), satz(2)}), {1}, true},
        {"Index doppelt belegt",
         datei({satz(1), "txtMain002=txtMain001;1;1;1;1;Arial;9;0;0;0;-1;A;1;1;-1;0"}),
         {1},
         true},
        {"andere Art", datei({"lblMain001=lblMain001;1;1;1;1;Arial;9;0;0;0;-1;A;1;1;-1;0", satz(3)}), {3}, false},
        {"Feld 1 zählt", datei({"txtMain009=txtMain007;1;1;1;1;Arial;9;0;0;0;-1;A;1;1;-1;0"}), {7}, false},
        {"Ende an Leerzeile", datei({satz(1), "", satz(2)}), {1}, false},
        {"Ende am nächsten Abschnitt", datei({satz(1), "[VBFELDER]", satz(2)}), {1}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.titel);
        // Zero offsets, so the indexes depend only on the records.
        const auto r = felderLaden(f.zeilen, 0, 0);
        std::vector<int> indexe;
        for (const auto& p : r.felder) indexe.push_back(p.index);
        EXPECT_EQ(indexe, f.indexe);
        EXPECT_EQ(r.fehler.has_value(), f.fehler);
        if (r.fehler) {
            EXPECT_TRUE(r.fehler->starts_with("Fehler beim Laden der Felder (Prozedur: FelderLaden) Fehler:"));
        }
    }
}

TEST(FelderLaden, InaktivAusrichtungUndMustertexte) {
    const auto r = felderLaden(datei({"txtMain001=txtMain001;1;1;1;1;Arial;9;0;0;0;0;A;1;7;-1;2",
                                      "txtMain002=txtMain002;1;1;1;1;Arial;9;0;0;0;;B;1;0;-1;1",
                                      "txtMain003=txtMain003;1;1;1;1;Arial;9;0;0;0;-1;C;1;2;-1;0"}),
                               0, 0);
    ASSERT_EQ(r.felder.size(), 3u);
    EXPECT_FALSE(r.felder[0].aktiv);
    EXPECT_EQ(r.felder[0].text, "??");
    EXPECT_FALSE(r.felder[0].rechtsbuendig);  // 2 shows left-aligned
    EXPECT_FALSE(r.felder[1].aktiv);          // an empty field reads as 0
    EXPECT_EQ(r.felder[1].text, "??");
    EXPECT_EQ(r.felder[2].text, "99.99.9999");
    // Inactive fields are listed like active ones.
    EXPECT_EQ(namensListe(r.felder), ";;A;B;C;");
}

// A missing file gives error 53 with its standard text and a second line naming the path.
TEST(FelderLaden, FehlendeDateiWirdGemeldet) {
    const auto r = felderLaden(std::filesystem::path("/nicht/da/WRprgparam.txt"), 0, 0);
    EXPECT_TRUE(r.felder.empty());
    ASSERT_TRUE(r.fehler);
    EXPECT_EQ(*r.fehler, "Fehler beim Laden der Felder (Prozedur: FelderLaden) Fehler:53 " + fehlerText(53) +
                             "\nDie Parameterdatei /nicht/da/WRprgparam.txt ist nicht vorhanden.");
}

// Three files that exist but cannot be read: one byte past 16 MiB, a FIFO and a folder. Both
// loaders must name the path and the reason, never error 53.
TEST(FelderLaden, UnlesbareDateienWerdenMitGrundGenannt) {
    // A file that is there is never reported as missing: too large, a pipe
    // (no read waits for a writer), a folder.
    const auto ordner = std::filesystem::temp_directory_path() / ("dorvala_felder_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner / "ordner.txt");
    { std::ofstream(ordner / "gross.txt") << "[RTFFELDER]\r\n"; }
    std::filesystem::resize_file(ordner / "gross.txt", (std::uintmax_t{16} << 20) + 1);
    ASSERT_EQ(::mkfifo((ordner / "pipe.txt").c_str(), 0600), 0);
    struct Fall {
        const char* name;
        const char* grund;
    };
    for (const Fall& f : {Fall{"gross.txt", "zu groß"}, Fall{"pipe.txt", "Pipe"}, Fall{"ordner.txt", "Ordner"}}) {
        const auto p = ordner / f.name;
        for (const auto& fehler : {felderLaden(p, 0, 0).fehler, vertragsFelderLaden(p).fehler}) {
            ASSERT_TRUE(fehler) << f.name;
            EXPECT_EQ(fehler->find("Fehler:53"), std::string::npos) << *fehler;
            EXPECT_NE(fehler->find(p.string()), std::string::npos) << *fehler;
            EXPECT_NE(fehler->find(f.grund), std::string::npos) << *fehler;
        }
    }
    std::filesystem::remove_all(ordner);
}

// A missing archive names the path and adds the kOhneZwischenspeicherung hint.
TEST(VertragsFelder, OhneZwischenspeicherungSagtDieMeldungWasZuTunIst) {
    const auto r = vertragsFelderLaden(std::filesystem::path("/nicht/da/Archiv.txt"));
    EXPECT_TRUE(r.felder.empty());
    ASSERT_TRUE(r.fehler);
    EXPECT_NE(r.fehler->find("/nicht/da/Archiv.txt ist nicht vorhanden"), std::string::npos) << *r.fehler;
    EXPECT_NE(r.fehler->find(kOhneZwischenspeicherung), std::string::npos) << *r.fehler;
}

// Names come from MVFELDER in sorted order. Types from MVTYP match names regardless of case and
// ignore trailing text after the number, and a name without a type gets 0.
TEST(VertragsFelder, NamenSortiertMitTyp) {
    const auto r = vertragsFelderLaden(std::vector<std::string>{
        "[MVFELDER]", "4.1 Kaltmiete=850,00", "1.4 Einzel=1", "0.0 Mieter 1 Name=Muster", "Ohne Typ=", "[MVTYP]",
        "4.1 Kaltmiete=3", "1.4 einzel=7 /* Checkbox */", "0.0 Mieter 1 Name=1"});
    ASSERT_FALSE(r.fehler);
    ASSERT_EQ(r.felder.size(), 4u);
    EXPECT_EQ(r.felder[0].name, "0.0 Mieter 1 Name");
    EXPECT_EQ(r.felder[0].typ, 1);
    EXPECT_EQ(r.felder[1].name, "1.4 Einzel");
    EXPECT_EQ(r.felder[1].typ, 7);
    EXPECT_EQ(r.felder[2].name, "4.1 Kaltmiete");
    EXPECT_EQ(r.felder[2].typ, 3);
    EXPECT_EQ(r.felder[3].name, "Ohne Typ");
    EXPECT_EQ(r.felder[3].typ, 0);
}

// Without MVFELDER entries the list is empty. A line without "=" stops the read with error 5,
// keeping "B" and never reaching "A".
TEST(VertragsFelder, Randfaelle) {
    EXPECT_TRUE(vertragsFelderLaden(std::vector<std::string>{"[MVTYP]", "A=1"}).felder.empty());
    EXPECT_TRUE(vertragsFelderLaden(std::vector<std::string>{"[MVFELDER]", "[MVTYP]", "A=1"}).felder.empty());
    const auto ohneGleich = vertragsFelderLaden(std::vector<std::string>{"[MVFELDER]", "B=1", "kaputt", "A=2"});
    ASSERT_EQ(ohneGleich.felder.size(), 1u);
    ASSERT_TRUE(ohneGleich.fehler);
    EXPECT_TRUE(ohneGleich.fehler->starts_with("Fehler beim Laden der Felder (Prozedur: pCboFelderLaden) Fehler:5 "));
}

TEST(Muster, TexteNachTyp) {
    struct Fall {
        int typ;
        const char* text;
        bool rechts;
        int neuerTyp;
    };
    for (const Fall& f : {Fall{1, "Hg", false, 1}, Fall{2, "99.99.9999", false, 2}, Fall{3, "0,00", true, 3},
                          Fall{4, "0", true, 4}, Fall{5, "0", true, 5}, Fall{6, "0,0", true, 6},
                          Fall{0, "??", false, 0}, Fall{9, "??", false, 0}, Fall{-1, "??", false, 0}}) {
        SCOPED_TRACE(f.typ);
        const auto m = musterFuerAuswahl(f.typ);
        EXPECT_FALSE(m.haken);
        EXPECT_EQ(m.text, f.text);
        EXPECT_EQ(m.rechtsbuendig, f.rechts);
        EXPECT_EQ(m.typ, f.neuerTyp);
    }
    EXPECT_TRUE(musterFuerAuswahl(7).haken);
    EXPECT_EQ(musterText(7), "??");
}

// The smallest unused index from 1 to 500, nullopt when all 500 are taken. Keys pad the index to
// three digits.
TEST(Index, KleinsterFreier) {
    EXPECT_EQ(freierIndex({}), 1);
    EXPECT_EQ(freierIndex({1, 2, 4}), 3);
    EXPECT_EQ(freierIndex({2, 3}), 1);
    std::set<int> voll;
    for (int i = 1; i <= 499; ++i) voll.insert(i);
    EXPECT_EQ(freierIndex(voll), 500);
    voll.insert(500);
    EXPECT_EQ(freierIndex(voll), std::nullopt);
    EXPECT_EQ(feldSchluessel(DruckFeldArt::Text, 3), "txtMain003");
    EXPECT_EQ(feldSchluessel(DruckFeldArt::Haken, 12), "chkMain012");
    EXPECT_EQ(feldSchluessel(DruckFeldArt::Text, 500), "txtMain500");
}

// Window position = pointer + preview position + 30 across and 30 down for text: (1000 + 0 + 30,
// 2000 + 100 + 30) = (1030, 2130). The page adds the scroll: y 2730. The record top subtracts 10 ×
// 56.7 = 567: 2163.
TEST(Koordinaten, DasDurchgerechneteBeispiel) {
    // Pointer at (1000, 2000) over a preview standing at (0, 100), scrolled
    // 600 down; offsets 0 and 10 mm.
    const auto fenster = platzierPosition(DruckFeldArt::Text, 1000, 2000, 0, 100);
    EXPECT_EQ(fenster, (Punkt{1030, 2130}));
    const auto seite = seitenPosition(fenster, 0, 600);
    EXPECT_EQ(seite, (Punkt{1030, 2730}));
    EXPECT_DOUBLE_EQ(satzLinks(seite.x, 0), 1030);
    EXPECT_DOUBLE_EQ(satzOben(seite.y, 10), 2163);
    // A check box 50 twips lower.
    EXPECT_EQ(platzierPosition(DruckFeldArt::Haken, 1000, 2000, 0, 100), (Punkt{1030, 2180}));
    // Back: loading the record gives the page position, scrolling the window.
    EXPECT_EQ(seitenPositionAusSatz(1030, 2163, 0, 10), seite);
    EXPECT_EQ(fensterPosition(seite, 0, 600), fenster);
    // Scrolling 600 down moves every field 600 up.
    EXPECT_EQ(fensterPosition(Punkt{500, 900}, 0, 600), (Punkt{500, 300}));
    // The floating sample 30 twips above the pointer.
    EXPECT_EQ(musterPosition(1000, 2000, 215), (Punkt{1000, 1755}));
}

// Keys 37 to 40 are left, up, right and down, each a 15-twip step. Only exactly kShiftCtrl moves;
// no modifier, extra bits or other keys give nullopt.
TEST(Koordinaten, Pfeiltasten) {
    const Punkt p{700, 500};
    EXPECT_EQ(pfeilSchritt(38, kShiftCtrl, p), (Punkt{700, 485}));
    EXPECT_EQ(pfeilSchritt(40, kShiftCtrl, p), (Punkt{700, 515}));
    EXPECT_EQ(pfeilSchritt(37, kShiftCtrl, p), (Punkt{685, 500}));
    EXPECT_EQ(pfeilSchritt(39, kShiftCtrl, p), (Punkt{715, 500}));
    EXPECT_EQ(pfeilSchritt(38, 0, p), std::nullopt);
    EXPECT_EQ(pfeilSchritt(38, kShiftCtrl | 1, p), std::nullopt);  // Ctrl+Shift
    EXPECT_EQ(pfeilSchritt(38, kShiftCtrl | 4, p), std::nullopt);  // Ctrl+Alt
    EXPECT_EQ(pfeilSchritt(46, kShiftCtrl, p), std::nullopt);
}

// Without duplex the pages match. With duplex, preview page 2 is contract page 0 and later pages
// count one less, so 16 maps to 15. The inverse turns contract page 2 into preview page 3, and the
// round trip holds for pages 1 to 15.
TEST(Seiten, DuplexSeiteWirdNichtMitgezaehlt) {
    for (int p : {1, 2, 3, 15}) {
        EXPECT_EQ(vertragsSeite(p, false), p);
        EXPECT_EQ(vorschauSeite(p, false), p);
    }
    EXPECT_EQ(vertragsSeite(1, true), 1);
    EXPECT_EQ(vertragsSeite(2, true), 0);  // the empty page
    EXPECT_EQ(vertragsSeite(3, true), 2);
    EXPECT_EQ(vertragsSeite(16, true), 15);
    EXPECT_EQ(vorschauSeite(1, true), 1);
    EXPECT_EQ(vorschauSeite(2, true), 3);
    for (int p = 1; p <= 15; ++p) EXPECT_EQ(vertragsSeite(vorschauSeite(p, true), true), p);
}

// --- The save of the printed-field layout --------------------------------------

struct SpeichernMV : ::testing::Test {
    // The file holds a left margin line and an unrelated txtMain001 record "alt" that saves must
    // leave alone. fp describes text field 3 on page 4 with type 3, alignment 1 and ModusMV -1.
    std::filesystem::path ordner;
    std::filesystem::path param;
    platform::testing::MeldungenDouble meldungen;
    FeldProp fp;

    void SetUp() override {
        static int n = 0;
        ordner = std::filesystem::temp_directory_path() /
                 ("dorvala_mv_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
        std::filesystem::create_directories(ordner);
        param = ordner / "WRprgparam.txt";
        std::ofstream(param, std::ios::binary) << "[PARAM]\r\nLinker Rand=10\r\n[RTFFELDER]\r\ntxtMain001=alt\r\n";
        meldungen.reaktion = [](const platform::Meldung&) { return platform::Antwort::OK; };
        fp.Steuerelement = "txtMain003";
        fp.Art = "txt";
        fp.Feldname = "4.1 Kaltmiete";
        fp.NamensListe = ";;0.0 Mieter 1 Name;4.1 Kaltmiete;";
        fp.Links = 1000;
        fp.Oben = 2000;
        fp.Breite = 675;
        fp.Hoehe = 240;
        fp.Schriftart = "Arial";
        fp.Schriftgrad = 9.75f;
        fp.Sichtbar = -1;
        fp.Typ = 3;
        fp.Ausrichtung = 1;
        fp.Seite = 4;
        fp.ModusMV = -1;
    }
    void TearDown() override { std::filesystem::remove_all(ordner); }

    std::optional<std::string> satz(std::string_view k) {
        for (const auto& e : iniAbschnittRoh("RTFFELDER", param))
            if (e.schluessel == k) return e.wert;
        return std::nullopt;
    }
};

// Unchanged inputs still write the record, with margins 10 and 20 mm subtracted: 1000 - 567 = 433
// and 2000 - 1134 = 866. Geaendert stays 0 and no message appears.
TEST_F(SpeichernMV, StillesSpeichernSchreibtAuchOhneAenderung) {
    const auto e = eingabenLaden(fp);
    ASSERT_TRUE(propSpeichernMV(fp, e, param, 10, 20, meldungen));
    EXPECT_EQ(satz("txtMain003"), "txtMain003;433;866;675;240;Arial;9,75;0;0;0;-1;4.1 Kaltmiete;4;3;-1;1");
    EXPECT_EQ(fp.Geaendert, 0);
    EXPECT_TRUE(meldungen.gezeigt().empty());
    EXPECT_EQ(satz("txtMain001"), "alt");
}

// 0.3f × 56.7 is 17.0100006759… in double, leaving 982,989999324083 with a comma decimal.
TEST_F(SpeichernMV, KrummerRandGibtLangeDezimalen) {
    const auto e = eingabenLaden(fp);
    ASSERT_TRUE(propSpeichernMV(fp, e, param, 0.3f, 0, meldungen));
    const auto s = satz("txtMain003");
    ASSERT_TRUE(s);
    // 1000 - 0.3f x 56.7 in double precision, 15 significant digits.
    EXPECT_TRUE(s->starts_with("txtMain003;982,989999324083;2000;")) << *s;
}

// The new left 1200 is stored as 1200 - 567 = 633 and bold as -1. The name is trimmed, fp takes
// the new values, and Geaendert becomes -1.
TEST_F(SpeichernMV, AenderungWirdUebernommen) {
    auto e = eingabenLaden(fp);
    e.links = "1200";
    e.fett = true;
    e.name = "  4.1 Kaltmiete neu ";
    ASSERT_TRUE(propSpeichernMV(fp, e, param, 10, 0, meldungen));
    EXPECT_EQ(fp.Geaendert, -1);
    EXPECT_EQ(fp.Links, 1200);
    EXPECT_EQ(fp.Feldname, "4.1 Kaltmiete neu");
    EXPECT_EQ(satz("txtMain003"), "txtMain003;633;2000;675;240;Arial;9,75;-1;0;0;-1;4.1 Kaltmiete neu;4;3;-1;1");
}

// Each bad name is refused with exactly one message titled "Feld-Eigenschften" and focus on the
// name. No record is written and fp keeps its name. The duplicate check against NamensListe
// ignores case.
TEST_F(SpeichernMV, NamenstestsVerweigern) {
    struct Fall {
        const char* name;
        const char* meldung;
    };
    for (const Fall& f : {Fall{"  ", "Bitte einen eindeutigen Bezeichner für dieses Feld eingeben"},
                          Fall{"a;b", "Das Zeichen ; darf im Feldbezeichner nicht verwendet werden"},
                          Fall{"a=b", "Das Zeichen = darf im Feldbezeichner nicht verwendet werden"},
                          Fall{"a[b", "Das Zeichen [ darf im Feldbezeichner nicht verwendet werden"},
                          Fall{"a\tb", "Ein Steuerzeichen darf im Feldbezeichner nicht verwendet werden"},
                          Fall{"0.0 mieter 1 name", "Der Feldbezeichner wurde bereits verwendet"}}) {
        SCOPED_TRACE(f.name);
        // Clears messages shown by the previous case so each case counts its own.
        meldungen.zuruecksetzen();
        meldungen.reaktion = [](const platform::Meldung&) { return platform::Antwort::OK; };
        auto e = eingabenLaden(fp);
        e.name = f.name;
        Fokus fokus = Fokus::Keiner;
        EXPECT_FALSE(propSpeichernMV(fp, e, param, 0, 0, meldungen, &fokus));
        EXPECT_EQ(fokus, Fokus::Name);
        ASSERT_EQ(meldungen.gezeigt().size(), 1u);
        EXPECT_EQ(meldungen.gezeigt()[0].text, f.meldung);
        EXPECT_EQ(meldungen.gezeigt()[0].titel, "Feld-Eigenschften");
        EXPECT_FALSE(satz("txtMain003"));
        EXPECT_EQ(fp.Feldname, "4.1 Kaltmiete");
    }
}

// Only whole entries between semicolons count as taken. The offset check puts ";Name;" right after
// the eleventh value, in the name slot.
TEST_F(SpeichernMV, TeilnameIstKeinDoppelterName) {
    auto e = eingabenLaden(fp);
    e.name = "Name";  // the end of "0.0 Mieter 1 Name", not a whole entry
    EXPECT_TRUE(propSpeichernMV(fp, e, param, 0, 0, meldungen));
    EXPECT_EQ(satz("txtMain003").value_or("").find(";Name;"),
              std::string("txtMain003;1000;2000;675;240;Arial;9,75;0;0;0;-1").size());
}

// Alignment 40000 is refused, and so is type 9 once the inputs are reloaded from fp. Each refusal
// shows one message and neither writes a record.
TEST_F(SpeichernMV, TypUndAusrichtungAusserhalbDerBereiche) {
    auto e = eingabenLaden(fp);
    e.ausrichtung = "40000";
    EXPECT_FALSE(propSpeichernMV(fp, e, param, 0, 0, meldungen));
    fp.Typ = 9;
    e = eingabenLaden(fp);
    EXPECT_FALSE(propSpeichernMV(fp, e, param, 0, 0, meldungen));
    EXPECT_FALSE(satz("txtMain003"));
    EXPECT_EQ(meldungen.gezeigt().size(), 2u);
}

// A target in a missing folder fails the write. fp keeps its old left value and Geaendert, and one
// message is shown.
TEST_F(SpeichernMV, FehlgeschlagenesSchreibenLaesstDenBlockUnveraendert) {
    auto e = eingabenLaden(fp);
    e.links = "5";
    const auto vorher = fp.Links;
    EXPECT_FALSE(propSpeichernMV(fp, e, ordner / "fehlt" / "WRprgparam.txt", 0, 0, meldungen));
    EXPECT_EQ(fp.Links, vorher);
    EXPECT_EQ(fp.Geaendert, 0);
    EXPECT_EQ(meldungen.gezeigt().size(), 1u);
}

// An empty left input is stored as 0.
TEST_F(SpeichernMV, LeererLinksWertWirdNull) {
    auto e = eingabenLaden(fp);
    e.links = "";
    ASSERT_TRUE(propSpeichernMV(fp, e, param, 0, 0, meldungen));
    EXPECT_TRUE(satz("txtMain003").value_or("").starts_with("txtMain003;0;2000;"));
}

// A check box record keeps the caller's empty font name and size 0, with type 7 and alignment 0.
TEST_F(SpeichernMV, HakenBehaeltDieSchriftwerteDesAufrufers) {
    fp.Steuerelement = "chkMain012";
    fp.Art = "chk";
    fp.Feldname = "1.4 Einzel";
    fp.Schriftart = "";
    fp.Schriftgrad = 0;
    fp.Typ = 7;
    fp.Ausrichtung = 0;
    fp.Breite = 195;
    fp.Hoehe = 195;
    const auto e = eingabenLaden(fp);
    ASSERT_TRUE(propSpeichernMV(fp, e, param, 0, 0, meldungen));
    EXPECT_EQ(satz("chkMain012"), "chkMain012;1000;2000;195;195;;0;0;0;0;-1;1.4 Einzel;4;7;-1;0");
}

}  // namespace
}  // namespace dorvala::layout_editor
