// The printed-field editor's event logic: picking, placing, moving,
// deleting, the property dialog, pages and scrolling, and failed writes.

#include "layout_editor/core/druckfeld_editor_modell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "core/ini.h"
#include "layout_editor/core/feld_prop_logik.h"
#include "platform/ports/testing/meldungen_double.h"

namespace dorvala::layout_editor {
namespace {

// Each test gets its own temporary folder with a parameter file and a contract archive. The
// parameter file holds text fields 1, 2 and 4 and check box 12. Fields 1, 2 and the check box are
// on page 2 and field 4 is on page 3. Every message is answered OK, and the text width stub makes
// every character 100 wide.
struct Editor : ::testing::Test {
    std::filesystem::path ordner;
    std::filesystem::path param;
    std::filesystem::path archiv;
    platform::testing::MeldungenDouble meldungen;
    DruckfeldEditorDienste dienste;

    void SetUp() override {
        // The process id plus a counter that rises with each test keeps folders of parallel
        // processes and of successive tests apart.
        static int n = 0;
        ordner = std::filesystem::temp_directory_path() /
                 ("dorvala_mvedit_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
        std::filesystem::create_directories(ordner);
        param = ordner / "WRprgparam.txt";
        archiv = ordner / "Archiv.txt";
        // Records use CRLF line ends. The name, page and type sit after the eleventh value, so
        // txtMain004 is field C on page 3 with type 1.
        schreiben(param,
                  "[PARAM]\r\nStdFontName=Arial\r\n[RTFFELDER]\r\n"
                  "txtMain001=txtMain001;100;100;675;240;Arial;9,75;0;0;0;-1;A;2;1;-1;0\r\n"
                  "txtMain002=txtMain002;100;400;675;240;Arial;9,75;0;0;0;-1;B;2;1;-1;0\r\n"
                  "txtMain004=txtMain004;100;700;675;240;Arial;9,75;0;0;0;-1;C;3;1;-1;0\r\n"
                  "chkMain012=chkMain012;500;500;195;195;;0;0;0;0;-1;D;2;0;-1;0\r\n");
        // The archive lists contract fields A and B with types 1 and 3, which the property dialog
        // and list clicks draw on.
        schreiben(archiv, "[MVFELDER]\r\nA=1\r\nB=\r\n[MVTYP]\r\nA=1\r\nB=3\r\n");
        meldungen.reaktion = [](const platform::Meldung&) { return platform::Antwort::OK; };
        dienste.paramDatei = param;
        dienste.meldungen = &meldungen;
        // With this stub the sample "Hg" is 200 wide, as checked in AuswahlNurMitDerMaus.
        dienste.textBreite = [](const std::string& t) { return static_cast<float>(t.size() * 100); };
    }
    void TearDown() override { std::filesystem::remove_all(ordner); }

    static void schreiben(const std::filesystem::path& p, const std::string& inhalt) {
        std::ofstream(p, std::ios::binary) << inhalt;
    }
    // Raw bytes of the parameter file, compared before and after an action to prove nothing was
    // written.
    std::string inhalt() const {
        std::ifstream f(param, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Returns the value stored under a key in the RTFFELDER section, or nullopt when the key is
    // absent.
    std::optional<std::string> satz(std::string_view k) const {
        for (const auto& e : iniAbschnittRoh("RTFFELDER", param))
            if (e.schluessel == k) return e.wert;
        return std::nullopt;
    }
    // Builds the model from the current dienste, so tests set margins, dialog or duplex before
    // calling this.
    DruckfeldEditorModell geladen() {
        DruckfeldEditorModell m(dienste);
        m.laden(archiv);
        return m;
    }
};

TEST_F(Editor, LadenFelderUndListe) {
    auto m = geladen();
    EXPECT_EQ(m.felder().size(), 4u);
    ASSERT_EQ(m.vertragsFelder().size(), 2u);
    EXPECT_EQ(m.vertragsFelder()[1].name, "B");
    EXPECT_EQ(m.vertragsFelder()[1].typ, 3);
    // The name list carries the placed fields' names A to D after two leading semicolons, each
    // closed by a semicolon.
    EXPECT_EQ(m.namensListe(), ";;A;B;C;D;");
    EXPECT_TRUE(meldungen.gezeigt().empty());
}

// With top margin 10 mm, preview at (0, 100), page 2 and a scroll of 600, a text dropped at (1000,
// 2000) gets window position (1030, 2130). Its page position is (1030, 2730) after adding the 600
// scroll. Its record top is 2730 - 567 = 2163, with 10 mm counted as 567 twips.
TEST_F(Editor, DasDurchgerechneteBeispiel) {
    dienste.obererRand = 10;
    auto m = geladen();
    m.setzeVorschauPosition(0, 100);
    m.seiteGewechselt(2);
    m.gescrollt(0, 600);
    ASSERT_TRUE(m.listeKlick("E", 1));
    const auto k = m.mausKlick(1, 1000, 2000);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->second, 3);  // fields 1, 2 and 4 exist
    const auto* f = m.feld(DruckFeldArt::Text, 3);
    ASSERT_TRUE(f);
    EXPECT_EQ(m.fensterPosition(*f), (Punkt{1030, 2130}));
    EXPECT_EQ((Punkt{f->links, f->oben}), (Punkt{1030, 2730}));
    EXPECT_TRUE(m.sichtbar(*f));
    const auto s = satz("txtMain003");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->starts_with("txtMain003;1030;2163;")) << *s;
    // Placing consumes the floating sample.
    EXPECT_FALSE(m.ziehfeld());

    // A check box at the same point lies 50 twips lower.
    ASSERT_TRUE(m.listeKlick("F", 7));
    // Only check box 12 exists, so the new check box takes index 1. Its record top is 2180 + 600 -
    // 567 = 2213.
    const auto h = m.mausKlick(1, 1000, 2000);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->first, DruckFeldArt::Haken);
    EXPECT_EQ(h->second, 1);
    EXPECT_EQ(m.fensterPosition(*m.feld(DruckFeldArt::Haken, 1)), (Punkt{1030, 2180}));
    EXPECT_TRUE(satz("chkMain001").value_or("").starts_with("chkMain001;1030;2213;195;195;"));
}

// A key in the list arms the next list click to be ignored. Only the following click picks a field
// and creates the sample.
TEST_F(Editor, AuswahlNurMitDerMaus) {
    auto m = geladen();
    m.listeTaste();  // Enter or Down in the list
    EXPECT_FALSE(m.listeKlick("A", 1));
    EXPECT_FALSE(m.ziehfeld());
    EXPECT_TRUE(m.listeKlick("A", 1));
    ASSERT_TRUE(m.ziehfeld());
    EXPECT_EQ(m.ziehfeld()->muster.text, "Hg");
    EXPECT_FLOAT_EQ(m.ziehfeld()->breite, 200);
    // Type 9: "??", left-aligned, type 0 from here on.
    EXPECT_TRUE(m.listeKlick("X", 9));
    EXPECT_EQ(m.ziehfeld()->muster.text, "??");
    EXPECT_FALSE(m.ziehfeld()->muster.rechtsbuendig);
    EXPECT_EQ(m.ziehfeld()->muster.typ, 0);
}

TEST_F(Editor, MusterFolgtDemZeiger) {
    auto m = geladen();
    // The status text uses a comma as the decimal separator. The sample then hangs at y 1755, the
    // same result musterPosition(1000, 2000, 215) gives in the other test.
    EXPECT_EQ(m.mausBewegt(1000, 2000.5f), "1000 : 2000,5");
    ASSERT_TRUE(m.listeKlick("A", 1));
    m.mausBewegt(1000, 2000);
    EXPECT_EQ(m.ziehfeld()->position, (Punkt{1000, 1755}));
}

// Escape (27) without a sample is harmless. A right click (button 2) keeps the sample, Escape
// drops it, and the next left click then places nothing. The file and the field count stay as they
// were.
TEST_F(Editor, EscapeUndRechtsklick) {
    auto m = geladen();
    const auto vorher = inhalt();
    m.vorschauTaste(27);  // no sample: nothing
    ASSERT_TRUE(m.listeKlick("A", 1));
    EXPECT_FALSE(m.mausKlick(2, 100, 100));
    EXPECT_TRUE(m.ziehfeld());
    m.vorschauTaste(27);
    EXPECT_FALSE(m.ziehfeld());
    EXPECT_FALSE(m.mausKlick(1, 100, 100));
    EXPECT_EQ(inhalt(), vorher);
    EXPECT_EQ(m.felder().size(), 4u);
}

// Ctrl+arrow up moves 15 twips, from 400 to 385, and rewrites just this record. The size 9,75
// comes back as 10 because loading rounds it to whole points.
TEST_F(Editor, StrgPfeilVerschiebtUndSchreibtEineZeile) {
    auto m = geladen();
    m.seiteGewechselt(2);
    EXPECT_TRUE(m.feldTaste(DruckFeldArt::Text, 2, 38, kShiftCtrl));
    EXPECT_EQ(m.fensterPosition(*m.feld(DruckFeldArt::Text, 2)), (Punkt{100, 385}));
    EXPECT_EQ(satz("txtMain002"), "txtMain002;100;385;675;240;Arial;10;0;0;0;-1;B;2;1;-1;0");
    const auto vorher = inhalt();
    // Any extra modifier bit makes the key unhandled: no move and no write.
    EXPECT_FALSE(m.feldTaste(DruckFeldArt::Text, 2, 38, kShiftCtrl | 1));  // Ctrl+Shift
    EXPECT_EQ(inhalt(), vorher);
    EXPECT_EQ(m.fensterPosition(*m.feld(DruckFeldArt::Text, 2)), (Punkt{100, 385}));
}

// Delete (46) removes the field and keeps its key with an empty value.
TEST_F(Editor, EntfSchreibtLeerenSatz) {
    auto m = geladen();
    EXPECT_TRUE(m.feldTaste(DruckFeldArt::Haken, 12, 46, 0));
    EXPECT_FALSE(m.feld(DruckFeldArt::Haken, 12));
    EXPECT_EQ(satz("chkMain012"), "");
}

// F4 (115) opens the dialog. A dialog that saves nothing leaves the file byte for byte unchanged,
// yet the key still counts as handled.
TEST_F(Editor, F4MitEscapeSchreibtNichts) {
    dienste.dialogZeigen = [](contract::FeldProp&) {};
    auto m = geladen();
    const auto vorher = inhalt();
    EXPECT_TRUE(m.feldTaste(DruckFeldArt::Text, 1, 115, 0));
    EXPECT_EQ(inhalt(), vorher);
}

// The dialog stub saves left 2000 with a left margin of 10 mm. The record then gets 2000 - 567 =
// 1433, and the model's field moves at once.
TEST_F(Editor, F4MitNeuemLinksVerschiebtSofort) {
    dienste.linkerRand = 10;
    dienste.dialogZeigen = [this](contract::FeldProp& fp) {
        EXPECT_EQ(fp.ModusMV, -1);
        EXPECT_EQ(fp.Steuerelement, "txtMain001");
        EXPECT_EQ(fp.Seite, 2);
        auto e = eingabenLaden(fp);
        e.links = "2000";
        ASSERT_TRUE(propSpeichernMV(fp, e, param, 10, 0, meldungen));
    };
    auto m = geladen();
    EXPECT_TRUE(m.feldTaste(DruckFeldArt::Text, 1, 115, 0));
    EXPECT_FLOAT_EQ(m.feld(DruckFeldArt::Text, 1)->links, 2000);
    EXPECT_TRUE(satz("txtMain001").value_or("").starts_with("txtMain001;1433;100;"));
}

// The preview starts on page 1. Scrolling 600 down moves field 1 from y 100 to -500 in the window.
TEST_F(Editor, SeitenUndScrollen) {
    auto m = geladen();
    EXPECT_FALSE(m.sichtbar(*m.feld(DruckFeldArt::Text, 1)));  // page 1 shown
    m.seiteGewechselt(3);
    EXPECT_FALSE(m.sichtbar(*m.feld(DruckFeldArt::Text, 1)));
    EXPECT_TRUE(m.sichtbar(*m.feld(DruckFeldArt::Text, 4)));
    m.gescrollt(0, 600);
    EXPECT_EQ(m.fensterPosition(*m.feld(DruckFeldArt::Text, 1)), (Punkt{100, -500}));
}

// In duplex mode preview page 2 is the empty page: nothing is shown there, and placing fails with
// one message. Preview page 3 is contract page 2, so a field placed there is stored with page 2.
TEST_F(Editor, DuplexSeitenSindVertragsseiten) {
    dienste.duplex = true;
    auto m = geladen();
    m.seiteGewechselt(2);  // the empty page
    for (const auto& [k, f] : m.felder()) EXPECT_FALSE(m.sichtbar(f));
    ASSERT_TRUE(m.listeKlick("E", 1));
    EXPECT_FALSE(m.mausKlick(1, 100, 100));
    EXPECT_EQ(meldungen.gezeigt().size(), 1u);
    m.seiteGewechselt(3);  // contract page 2
    EXPECT_TRUE(m.sichtbar(*m.feld(DruckFeldArt::Text, 1)));
    ASSERT_TRUE(m.listeKlick("E", 1));
    ASSERT_TRUE(m.mausKlick(1, 100, 100));
    const auto s = satz("txtMain003");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->ends_with(";E;2;1;-1;0")) << *s;
}

// A full set of text fields blocks only new text fields. The refusal shows zuVieleFelderMeldung
// and writes nothing, while check boxes are counted apart.
TEST_F(Editor, EinFuenfhundertersterWirdAbgelehnt) {
    auto m = geladen();
    std::vector<PlatziertesFeld> voll;
    for (int i = 1; i <= kMaxDruckFelder; ++i) {
        PlatziertesFeld f;
        f.index = i;
        f.name = "F" + std::to_string(i);
        voll.push_back(f);
    }
    m.felderSetzen(voll);
    ASSERT_TRUE(m.listeKlick("E", 1));
    const auto vorher = inhalt();
    EXPECT_FALSE(m.mausKlick(1, 100, 100));
    ASSERT_EQ(meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(meldungen.gezeigt()[0].text, zuVieleFelderMeldung(DruckFeldArt::Text));
    EXPECT_EQ(inhalt(), vorher);
    // A check box can still be placed.
    ASSERT_TRUE(m.listeKlick("G", 7));
    EXPECT_TRUE(m.mausKlick(1, 100, 100));
}

// With the folder removed every write fails, and each change is rolled back. The placed field is
// dropped, the moved field stays at 400 and the deleted field stays. One message is shown per
// failed write, three in all.
TEST_F(Editor, FehlgeschlagenesSchreibenNimmtDieAenderungZurueck) {
    auto m = geladen();
    m.seiteGewechselt(2);
    std::filesystem::remove_all(ordner);  // the parameter file and its folder are gone
    ASSERT_TRUE(m.listeKlick("E", 1));
    EXPECT_FALSE(m.mausKlick(1, 100, 100));
    EXPECT_FALSE(m.feld(DruckFeldArt::Text, 3));
    EXPECT_TRUE(m.feldTaste(DruckFeldArt::Text, 2, 40, kShiftCtrl));
    EXPECT_EQ(m.fensterPosition(*m.feld(DruckFeldArt::Text, 2)), (Punkt{100, 400}));
    EXPECT_TRUE(m.feldTaste(DruckFeldArt::Text, 2, 46, 0));
    EXPECT_TRUE(m.feld(DruckFeldArt::Text, 2));
    EXPECT_EQ(meldungen.gezeigt().size(), 3u);
}

}  // namespace
}  // namespace dorvala::layout_editor
