// The document builders on the recording surface.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "core/fehler.h"
#include "print/core/dokument.h"
#include "print/core/vorlage_dokument.h"
#include "vorlage_testhilfe.h"

namespace dorvala::druck {
namespace {

using testhilfe::Umgebung;

// Expected text when a template page file cannot be found. The builders return it with number 0,
// and with the missing file in the message's file field rather than in the text.
const std::string kLadeFehler = "Laden der Mietvertragvorlage fehlgeschlagen. Bitte Meldung an die Brisvane GmbH.";
// The duplex and single-sided page-count warnings differ only in their opening words. Which one a
// test expects follows einstellungen.duplexDruck, as the parameterised overflow cases show.
const std::string kZuVieleDuplex =
    "Fehler in der Druckvorschau. Zu viele Seiten wurden generiert. Möglicherweise ist die "
    "Papiergröße-Einstellung des Druckers nicht auf A4 Hochformat gesetzt.";
const std::string kZuViele =
    "Fehler der Druckvorschau. Zu viele Seiten wurden generiert. Möglicherweise ist die "
    "Papiergröße-Einstellung des Druckers nicht auf A4 Hochformat gesetzt.";

// A paragraph that starts 280 mm down the page and runs onto a new page.
const std::vector<std::string> kUeberlauf = [] {
    // 40 repetitions of a ten-character word give 400 characters. Placed at 280 mm, that is enough
    // to push the paragraph past the page end.
    std::string text;
    for (int i = 0; i < 40; ++i) text += "Mietsache ";
    return std::vector<std::string>{"parstart;" + text, "parend;20;280;Arial;10;0;0;0"};
}();

// Every test gets a fresh Umgebung whose template folder holds pages 1 to 16, each carrying only
// its marker text, so single pages can be overwritten before a build.
class VorlageDokument : public ::testing::Test {
protected:
    void SetUp() override {
        // Must agree with the files written below: setting it to 1 elsewhere makes the builders
        // read only page 1.
        u.einstellungen.seitenAnzahl = 16;
        for (int p = 1; p <= 16; ++p) seite(p, {});
        // Records the surface's page count each time a page ends. A build that closes every page
        // exactly once therefore leaves 1, 2, …, N here. Tests that install their own hook lose
        // this recording.
        u.flaeche.setzeSeitenEnde([this] { seitenEnden.push_back(u.flaeche.seitenAnzahl()); });
    }
    // Template page p: a marker text "Seite p" plus the given lines.
    void seite(int p, std::vector<std::string> zeilen) {
        zeilen.insert(zeilen.begin(), "txt;10;10;Arial;10;0;0;0;;Seite " + std::to_string(p));
        seiteOhneMarker(p, zeilen);
    }
    void seiteOhneMarker(int p, const std::vector<std::string>& zeilen) {
        // The file name comes from vorlagenSeitenDatei, e.g. page 7 under vorlagenPfad "/x" is
        // "/x/seite007.mvq". A test can therefore replace exactly the file the builder will open.
        testhilfe::dateiSchreiben(vorlagenSeitenDatei(u.einstellungen, p), testhilfe::seitenText(zeilen));
    }
    // Which template markers lie on document page n (from 1).
    std::vector<std::string> markerAuf(int n) const {
        // Collects the text of every text element on the page, not only markers, so any extra text
        // would show up in the comparison.
        std::vector<std::string> m;
        // at() throws for a page beyond the document, which gtest reports as a failure instead of
        // reading out of range.
        for (const auto& e : u.flaeche.dokument().seiten.at(n - 1).elemente)
            if (const auto* t = std::get_if<TextElement>(&e)) m.push_back(t->text);
        return m;
    }
    // Counts text and picture elements alike; the blank page duplex inserts after page 1 has none.
    std::size_t elementeAuf(int n) const { return u.flaeche.dokument().seiten.at(n - 1).elemente.size(); }
    std::size_t bilderAuf(int n) const {
        const auto& el = u.flaeche.dokument().seiten.at(n - 1).elemente;
        // Counts only picture elements, so template text on the same page does not affect the
        // result.
        return static_cast<std::size_t>(std::count_if(
            el.begin(), el.end(), [](const Element& e) { return std::holds_alternative<BildElement>(e); }));
    }
    // Only called after a test has run a single build. The hourglass must then report one start
    // and be inactive again, whether the build succeeded or stopped at a missing page.
    void erwarteSanduhrAus() const {
        EXPECT_EQ(u.tp.sanduhr.beginne(), 1);
        EXPECT_FALSE(u.tp.sanduhr.aktiv());
    }
    // The builders report through their results, never through the message port.
    void TearDown() override { EXPECT_TRUE(u.tp.meldungen.gezeigt().empty()); }
    // Fixture member, so surface, settings, template folder, kx log and reader state are new for
    // every test.
    Umgebung u;
    std::vector<int> seitenEnden;
};

// Builds the full text the page reader returns for run-time error nr. The number appears twice: as
// digits and through fehlerText.
std::string seitenFehler(int nr) {
    return "Fehler in basMVEdit beim Laden des MV (Prozedur: ladeSeite) Fehler:" + std::to_string(nr) + " " +
           fehlerText(nr) + ". Bitte Meldung an die Brisvane GmbH.";
}

TEST_F(VorlageDokument, SechzehnSeitenOhneUndSiebzehnMitDuplex) {
    VorlagenErgebnis erg = ladeMVVorlage(u.flaeche, u.kx);
    ASSERT_TRUE(erg.ok);
    EXPECT_TRUE(erg.meldungen.empty());
    EXPECT_EQ(u.flaeche.seitenAnzahl(), 16);
    // A successful build closes the document. A build that fails on a page leaves it open, as
    // FehlendeSeiteLaesstDasDokumentOffen checks.
    EXPECT_FALSE(u.flaeche.dokumentOffen());
    EXPECT_EQ(markerAuf(2), std::vector<std::string>{"Seite 2"});
    EXPECT_EQ(seitenEnden.size(), 16u);
    erwarteSanduhrAus();

    // Duplex inserts one empty page after page 1. Template page 2 becomes document page 3, and
    // page 16 becomes page 17.
    u.einstellungen.duplexDruck = true;
    seitenEnden.clear();
    erg = ladeMVVorlage(u.flaeche, u.kx);
    ASSERT_TRUE(erg.ok);
    EXPECT_TRUE(erg.meldungen.empty());
    EXPECT_EQ(u.flaeche.seitenAnzahl(), 17);
    EXPECT_EQ(markerAuf(1), std::vector<std::string>{"Seite 1"});
    EXPECT_EQ(elementeAuf(2), 0u);
    EXPECT_EQ(markerAuf(3), std::vector<std::string>{"Seite 2"});
    EXPECT_EQ(markerAuf(17), std::vector<std::string>{"Seite 16"});
    // Every page, including the empty duplex page, ends exactly once and in order.
    std::vector<int> alle(17);
    for (int i = 0; i < 17; ++i) alle[i] = i + 1;
    EXPECT_EQ(seitenEnden, alle);
}

// Template page 7 receives zusatzSeiten copies of kUeberlauf, and each copy spills the document
// onto one more page.
struct UeberlaufFall {
    bool duplex;
    int zusatzSeiten;         // extra pages template page 7 spills onto
    int seiten;               // pages of the finished document
    const char* letzteSeite;  // marker of the last template page read
};

// Parameterised over UeberlaufFall while reusing VorlageDokument's setup of sixteen template
// pages.
class VorlageUeberlauf : public VorlageDokument, public ::testing::WithParamInterface<UeberlaufFall> {};

TEST_P(VorlageUeberlauf, WirdAmEndeBemerkt) {
    const UeberlaufFall& f = GetParam();
    u.einstellungen.duplexDruck = f.duplex;
    std::vector<std::string> zeilen;
    for (int i = 0; i < f.zusatzSeiten; ++i) zeilen.insert(zeilen.end(), kUeberlauf.begin(), kUeberlauf.end());
    seite(7, zeilen);

    const VorlagenErgebnis erg = ladeMVVorlage(u.flaeche, u.kx);
    EXPECT_TRUE(erg.ok);
    // With two extra pages the count is still 17: 15 template pages plus 2 spilled pages. With
    // duplex it is 18, the 15 pages plus the empty page plus the 2 spilled pages.
    EXPECT_EQ(u.flaeche.seitenAnzahl(), f.seiten);
    EXPECT_FALSE(u.flaeche.dokumentOffen());
    EXPECT_EQ(erg.meldungen,
              (std::vector<VorlagenMeldung>{{0, f.duplex ? kZuVieleDuplex : kZuViele, "Druckvorschau", {}, 0}}));
    // The last document page shows which template page was read last, so it tells whether page 16
    // was skipped.
    EXPECT_EQ(markerAuf(f.seiten), std::vector<std::string>{f.letzteSeite});
    erwarteSanduhrAus();
}

INSTANTIATE_TEST_SUITE_P(Faelle, VorlageUeberlauf,
                         ::testing::Values(UeberlaufFall{false, 1, 17, "Seite 16"},
                                           UeberlaufFall{true, 1, 18, "Seite 16"},
                                           // two extra pages: noticed after page 15, page 16 not read
                                           UeberlaufFall{false, 2, 17, "Seite 15"},
                                           UeberlaufFall{true, 2, 18, "Seite 15"}));

TEST_F(VorlageDokument, FehlendeSeiteLaesstDasDokumentOffen) {
    // With page 5 gone, pages 1 to 4 are still built before the builder stops.
    std::filesystem::remove(vorlagenSeitenDatei(u.einstellungen, 5));
    const VorlagenErgebnis erg = ladeMVVorlage(u.flaeche, u.kx);
    EXPECT_FALSE(erg.ok);
    // Four pages: the build stops at the missing page rather than skipping it.
    EXPECT_EQ(u.flaeche.seitenAnzahl(), 4);
    EXPECT_TRUE(u.flaeche.dokumentOffen());
    EXPECT_EQ(markerAuf(4), std::vector<std::string>{"Seite 4"});
    // The missing file is named, as a whole.
    EXPECT_EQ(
        erg.meldungen,
        (std::vector<VorlagenMeldung>{{0, kLadeFehler, "Druckvorschau", vorlagenSeitenDatei(u.einstellungen, 5), 0}}));
    erwarteSanduhrAus();
}

TEST_F(VorlageDokument, LaufzeitfehlerEinerSeiteBautDieNaechsteSeite) {
    // "frei;5" moves down, and the pen width 40000 raises the same overflow run-time error the
    // page reader test expects for this line. The "nie" text is therefore never drawn, but the
    // build goes on with page 4.
    seite(3, {"frei;5", "lin;1;2;3;4;40000", "txt;10;20;Arial;10;0;0;0;;nie"});
    const VorlagenErgebnis erg = ladeMVVorlage(u.flaeche, u.kx);
    // A run-time error inside one page does not fail the whole build: ok stays true and all 16
    // pages exist.
    EXPECT_TRUE(erg.ok);
    EXPECT_EQ(u.flaeche.seitenAnzahl(), 16);
    EXPECT_EQ(markerAuf(3), std::vector<std::string>{"Seite 3"});
    EXPECT_EQ(markerAuf(4), std::vector<std::string>{"Seite 4"});
    // Line 3 of the file: the marker line comes first.
    EXPECT_EQ(erg.meldungen,
              (std::vector<VorlagenMeldung>{{6, seitenFehler(6), "", vorlagenSeitenDatei(u.einstellungen, 3), 3}}));
}

TEST_F(VorlageDokument, MeldungenAllerSeitenInIhrerReihenfolge) {
    u.einstellungen.duplexDruck = false;
    seite(2, {"TXT;1", "frei;1", "Par;2"});
    seite(5, {"bmp;1;1;2;2;fehlt.jpg"});
    std::vector<std::string> zweimal = kUeberlauf;
    zweimal.insert(zweimal.end(), kUeberlauf.begin(), kUeberlauf.end());
    // Two spilled paragraphs on page 9 still give a single page-count message at the end.
    seite(9, zweimal);
    // At every page end the log holds what the templates reported before it.
    std::vector<std::size_t> vorDemEnde;
    // Replaces the fixture's hook. abholen hands out only the messages logged since its previous
    // call, so each entry is the number of new messages at that page end.
    u.flaeche.setzeSeitenEnde([&] { vorDemEnde.push_back(u.kx.protokoll.abholen().size()); });

    const VorlagenErgebnis erg = ladeMVVorlage(u.flaeche, u.kx);
    EXPECT_TRUE(erg.ok);
    const auto d = [&](int p) { return vorlagenSeitenDatei(u.einstellungen, p); };
    EXPECT_EQ(erg.meldungen, (std::vector<VorlagenMeldung>{
                                 {0, "Parameter-Fehler in der Zeile: TXT;1", "", d(2), 2},
                                 {0, "Parameter-Fehler in der Zeile: Par;2", "", d(2), 4},
                                 {kFehlerDateiNichtGefunden, seitenFehler(kFehlerDateiNichtGefunden), "", d(5), 2},
                                 {0, kZuViele, "Druckvorschau", {}, 0}}));
    // The log in kx holds exactly the messages the build returned, in the same order.
    EXPECT_EQ(u.kx.protokoll.alle(), erg.meldungen);
    // Page 2 ends when page 3 starts, page 5 when page 6 starts; the
    // page-count message comes before the end of the document.
    ASSERT_GE(vorDemEnde.size(), 6u);
    // Page 1 ended with nothing reported; page 2 ended only after its two parameter errors were
    // logged.
    EXPECT_EQ(vorDemEnde[0], 0u);
    EXPECT_EQ(vorDemEnde[1], 2u);
    // The fifth page end is page 5's, after its missing-picture error was logged.
    EXPECT_EQ(vorDemEnde[4], 1u);
    // The last page end sees only the page-count message, so that message is logged before the
    // document's final page closes.
    EXPECT_EQ(vorDemEnde.back(), 1u);
    // The hook has already fetched every message, so nothing new remains.
    EXPECT_TRUE(u.kx.protokoll.abholen().empty());

    // A new build starts with an empty log.
    seite(2, {});
    seite(5, {});
    seite(9, {});
    const VorlagenErgebnis neu = ladeMVVorlage(u.flaeche, u.kx);
    EXPECT_TRUE(neu.ok);
    EXPECT_TRUE(neu.meldungen.empty());
    EXPECT_TRUE(u.kx.protokoll.alle().empty());
}

// Page 2 has no marker, so its first line uses "+". It continues from where page 1 left aktY: 100
// + 5 mm gives 105 mm, or 5953.5 twips at 56.7 twips per mm.
TEST_F(VorlageDokument, PlusAmSeitenanfangSetztDieVorigeSeiteFort) {
    seite(1, {"txt;10;100;Arial;10;0;0;0;;unten"});
    seiteOhneMarker(2, {"txt;20;+;Arial;10;0;0;0;;weiter"});
    u.einstellungen.zeilenAbstand = 5.0f;
    ASSERT_TRUE(ladeMVVorlage(u.flaeche, u.kx).ok);
    const auto& el = u.flaeche.dokument().seiten.at(1).elemente;
    const auto it = std::find_if(el.begin(), el.end(), [](const Element& e) {
        const auto* t = std::get_if<TextElement>(&e);
        return t && t->text == "weiter";
    });
    ASSERT_NE(it, el.end());
    EXPECT_NEAR(std::get<TextElement>(*it).y, 105 * 56.7, 0.05);
}

// "+" steps 4 mm from 0, and "frei;100" adds 100, which gives aktY 104. "parstart;alt" leaves
// absatzText at "alt".
TEST_F(VorlageDokument, JedesDokumentBeginntMitFrischemZustand) {
    seiteOhneMarker(1, {"txt;10;+;Arial;10;0;0;0;;erste", "frei;100", "parstart;alt"});
    u.einstellungen.seitenAnzahl = 1;
    ASSERT_TRUE(ladeMVVorlage(u.flaeche, u.kx).ok);
    // The reader state stays as the build left it; it is reset only when the next build starts.
    EXPECT_FLOAT_EQ(u.zustand.aktY, 104.0f);
    EXPECT_EQ(u.zustand.absatzText, "alt");
    // A second build starts again at the top, and the font is written anew.
    u.flaeche.protokollLeeren();
    // If aktY were kept, the text would land at 108 mm. The expected 4 mm shows the second build
    // starts at the top again.
    ASSERT_TRUE(ladeMVVorlage(u.flaeche, u.kx).ok);
    // Exactly one font-name call in the second build: the builder forgets the previous document's
    // font cache and writes the font anew.
    EXPECT_EQ(u.flaeche.zeilenMit("schriftName").size(), 1u);
    EXPECT_EQ(u.flaeche.zeilenMit("text"),
              std::vector<std::string>{"text 567 226.8 \"erste\""});  // 4 mm: one step down from 0
}

// First a bold, italic, underlined Times New Roman text, then a plain Arial text on the same
// surface.
TEST_F(VorlageDokument, EinNeuerAufbauAufDerselbenFlaecheSchreibtSchlichtesSchlicht) {
    u.einstellungen.seitenAnzahl = 1;
    seiteOhneMarker(1, {"txt;10;10;Times New Roman;14;1;1;1;;fett"});
    ASSERT_TRUE(ladeMVVorlage(u.flaeche, u.kx).ok);
    seiteOhneMarker(1, {"txt;10;10;Arial;10;0;0;0;;schlicht"});
    ASSERT_TRUE(ladeMVVorlage(u.flaeche, u.kx).ok);
    const auto& el = u.flaeche.dokument().seiten.at(0).elemente;
    ASSERT_EQ(el.size(), 1u);
    const auto* t = std::get_if<TextElement>(&el.front());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, "schlicht");
    // The element's font must equal the default Schrift, so no bold, italic or underline carries
    // over from the first build.
    EXPECT_EQ(t->schrift, Schrift{});
    EXPECT_EQ(t->schrift.name, "Arial");
    EXPECT_FALSE(t->schrift.fett);
    EXPECT_FALSE(t->schrift.kursiv);
    EXPECT_FALSE(t->schrift.unterstrichen);
    // The surface itself starts every document in its default font.
    u.flaeche.setzeSchriftFett(true);
    u.flaeche.dokumentBeginnen();
    EXPECT_EQ(u.flaeche.schrift(), Schrift{});
}

TEST_F(VorlageDokument, TestdokumentMitMusterbildHinterJederSeite) {
    const auto muster = u.ordner.pfad() / "muster.jpg";
    // The test document reads its sample file from the program folder, here the source tree's dist
    // folder.
    u.einstellungen.programmOrdner = std::filesystem::path(DORVALA_SOURCE_DIR) / "dist";
    u.einstellungen.duplexDruck = true;
    const VorlagenErgebnis erg = ladeTestVorlage(u.flaeche, u.kx);
    ASSERT_TRUE(erg.ok);
    EXPECT_TRUE(erg.meldungen.empty());
    // 16 template pages plus the empty duplex page.
    EXPECT_EQ(u.flaeche.seitenAnzahl(), 17);
    EXPECT_FALSE(u.flaeche.dokumentOffen());
    // Building writes the picture into the work folder, where the template lines find it.
    EXPECT_TRUE(std::filesystem::is_regular_file(muster));
    EXPECT_EQ(bilderAuf(1), 1u);
    EXPECT_EQ(elementeAuf(2), 0u);  // the empty duplex page has no picture
    for (int n = 3; n <= 17; ++n) EXPECT_EQ(bilderAuf(n), 1u) << n;
    // The picture covers the page and lies behind the template's lines.
    const auto bilder = u.flaeche.zeilenMit("bildDatei");
    // One picture for each template page, none for the empty page.
    ASSERT_EQ(bilder.size(), 16u);
    // The picture is placed from the page origin, and its width and height are given in twips.
    EXPECT_EQ(bilder[0], "bildDatei \"" + muster.string() + "\" 0 0 11906 16838");
    // The picture is the first element of the page, so the template's lines are drawn over it.
    EXPECT_TRUE(std::holds_alternative<BildElement>(u.flaeche.dokument().seiten.at(0).elemente.front()));

    // A picture removed from the work folder is decoded again.
    std::filesystem::remove(muster);
    // Rebuilding after deleting the picture recreates it instead of failing.
    ASSERT_TRUE(ladeTestVorlage(u.flaeche, u.kx).ok);
    EXPECT_TRUE(std::filesystem::is_regular_file(muster));
}

TEST_F(VorlageDokument, TestdokumentFehler) {
    u.einstellungen.programmOrdner = std::filesystem::path(DORVALA_SOURCE_DIR) / "dist";
    // A missing template page fails the test document as it does the rental contract, with the
    // document left open at four pages.
    std::filesystem::remove(vorlagenSeitenDatei(u.einstellungen, 5));
    VorlagenErgebnis erg = ladeTestVorlage(u.flaeche, u.kx);
    EXPECT_FALSE(erg.ok);
    EXPECT_TRUE(u.flaeche.dokumentOffen());
    EXPECT_EQ(u.flaeche.seitenAnzahl(), 4);
    // No title of its own here.
    EXPECT_EQ(erg.meldungen,
              (std::vector<VorlagenMeldung>{{0, kLadeFehler, "", vorlagenSeitenDatei(u.einstellungen, 5), 0}}));

    // No sample file in the program folder: the builder's own message.
    u.einstellungen.programmOrdner = u.ordner.pfad() / "leer";
    erg = ladeTestVorlage(u.flaeche, u.kx);
    EXPECT_FALSE(erg.ok);
    ASSERT_EQ(erg.meldungen.size(), 1u);
    // The number is kFehlerDateiNichtGefunden, which the text below writes as 53.
    EXPECT_EQ(erg.meldungen[0].nummer, kFehlerDateiNichtGefunden);
    // The number and its text, then the file the user has to look for.
    EXPECT_EQ(erg.meldungen[0].text, "Fehler in basMVEdit in der Prozedur ladeTestVorlage. Fehler:53 " +
                                         fehlerText(53) + " (Die Datei " +
                                         (u.ordner.pfad() / "leer" / "bmus.crq").string() +
                                         " ist nicht vorhanden.). Bitte Meldung an die Brisvane GmbH.");
    EXPECT_EQ(erg.meldungen[0].titel, "");
    EXPECT_TRUE(erg.meldungen[0].datei.empty());
    // The hourglass is off even when the build stops before any page.
    EXPECT_FALSE(u.tp.sanduhr.aktiv());
}

// The end-of-page hook throws, so each build fails at its first page end. Each exception type maps
// to its own number and text.
TEST_F(VorlageDokument, FehlerDerFlaecheBeendetDenAufbauMitMeldung) {
    struct Fall {
        std::function<void()> wurf;
        int nummer;
        std::string text;
    };
    const std::string praefix = "Fehler in basMVEdit beim Laden der Vorlage (Prozedur: ladeMVVorlage) Fehler:";
    const std::string nachsatz = ". Bitte Meldung an die Brisvane GmbH.";
    const Fall faelle[] = {
        // A failing end-of-page handler reaches the builder as a run-time error.
        {[] { throw LaufzeitFehler(kFehlerUngueltigesArgument); }, 5, praefix + "5 " + fehlerText(5) + nachsatz},
        {[] { throw std::bad_alloc(); }, 7, praefix + "7 " + fehlerText(7) + nachsatz},
        {[] { throw std::filesystem::filesystem_error("x", std::make_error_code(std::errc::io_error)); }, 75,
         praefix + "75 " + fehlerText(75) + nachsatz},
        // Anything else is reported as what it is, not as error 5.
        {[] { throw std::logic_error("Seite fehlt im Zeichner"); }, 0,
         "Unerwarteter Fehler beim Aufbau der Vorlage: Seite fehlt im Zeichner"},
        {[] { throw 1; }, 0, "Unerwarteter Fehler beim Aufbau der Vorlage: unbekannte Ausnahme"},
    };
    // The same fixture is reused for every case, so each build must start from a clean state to
    // give exactly one message.
    for (const Fall& f : faelle) {
        u.flaeche.setzeSeitenEnde(f.wurf);
        const VorlagenErgebnis erg = ladeMVVorlage(u.flaeche, u.kx);
        EXPECT_FALSE(erg.ok) << f.text;
        // These errors belong to no page line, so the file field is empty and the line is 0.
        EXPECT_EQ(erg.meldungen, (std::vector<VorlagenMeldung>{{f.nummer, f.text, "", {}, 0}}));
        EXPECT_FALSE(u.tp.sanduhr.aktiv());
    }
    // The test document the same way.
    u.einstellungen.programmOrdner = std::filesystem::path(DORVALA_SOURCE_DIR) / "dist";
    // An exception that is not a run-time error is passed on with its own what() text for the test
    // document too.
    u.flaeche.setzeSeitenEnde([] { throw std::logic_error("Test"); });
    const VorlagenErgebnis erg = ladeTestVorlage(u.flaeche, u.kx);
    EXPECT_FALSE(erg.ok);
    EXPECT_EQ(erg.meldungen,
              (std::vector<VorlagenMeldung>{{0, "Unerwarteter Fehler beim Aufbau der Vorlage: Test", "", {}, 0}}));
}

TEST(VorlageSeitenAnzahl, JeVertragsart) {
    // Page counts per contract type. The lookup is case-sensitive: "wr" is unknown and gives 0.
    EXPECT_EQ(vorlagenSeitenAnzahl("WR"), 16);
    EXPECT_EQ(vorlagenSeitenAnzahl("EFH"), 15);
    EXPECT_EQ(vorlagenSeitenAnzahl("EW"), 15);
    EXPECT_EQ(vorlagenSeitenAnzahl("GEW"), 14);
    EXPECT_EQ(vorlagenSeitenAnzahl("GAR"), 4);
    EXPECT_EQ(vorlagenSeitenAnzahl("wr"), 0);
    DruckEinstellungen e;
    e.vorlagenPfad = "/x";
    // The page number is written with three digits under vorlagenPfad.
    EXPECT_EQ(vorlagenSeitenDatei(e, 7), std::filesystem::path("/x/seite007.mvq"));
}

}  // namespace
}  // namespace dorvala::druck
