// The document builders on the recording surface.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/fehler.h"
#include "print/core/dokument.h"
#include "print/core/vorlage_dokument.h"
#include "vorlage_testhilfe.h"

namespace dorvala::druck {
namespace {

using testhilfe::Umgebung;

const std::string kLadeFehler = "Laden der Mietvertragvorlage fehlgeschlagen. Bitte Meldung an die Brisvane GmbH.";
const std::string kZuVieleDuplex =
    "Fehler in der Druckvorschau. Zu viele Seiten wurden generiert. Möglicherweise ist die "
    "Papiergröße-Einstellung des Druckers nicht auf A4 Hochformat gesetzt.";
const std::string kZuViele =
    "Fehler der Druckvorschau. Zu viele Seiten wurden generiert. Möglicherweise ist die "
    "Papiergröße-Einstellung des Druckers nicht auf A4 Hochformat gesetzt.";

// A paragraph that starts 280 mm down the page and runs onto a new page.
const std::vector<std::string> kUeberlauf = [] {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "Mietsache ";
    return std::vector<std::string>{"parstart;" + text, "parend;20;280;Arial;10;0;0;0"};
}();

class VorlageDokument : public ::testing::Test {
protected:
    void SetUp() override {
        u.einstellungen.seitenAnzahl = 16;
        for (int p = 1; p <= 16; ++p) seite(p, {});
        u.flaeche.setzeSeitenEnde([this] { seitenEnden.push_back(u.flaeche.seitenAnzahl()); });
    }
    // Template page p: a marker text "Seite p" plus the given lines.
    void seite(int p, std::vector<std::string> zeilen) {
        zeilen.insert(zeilen.begin(), "txt;10;10;Arial;10;0;0;0;;Seite " + std::to_string(p));
        seiteOhneMarker(p, zeilen);
    }
    void seiteOhneMarker(int p, const std::vector<std::string>& zeilen) {
        testhilfe::dateiSchreiben(vorlagenSeitenDatei(u.einstellungen, p), testhilfe::seitenText(zeilen));
    }
    // Which template markers lie on document page n (from 1).
    std::vector<std::string> markerAuf(int n) const {
        std::vector<std::string> m;
        for (const auto& e : u.flaeche.dokument().seiten.at(n - 1).elemente)
            if (const auto* t = std::get_if<TextElement>(&e)) m.push_back(t->text);
        return m;
    }
    std::size_t elementeAuf(int n) const { return u.flaeche.dokument().seiten.at(n - 1).elemente.size(); }
    std::size_t bilderAuf(int n) const {
        const auto& el = u.flaeche.dokument().seiten.at(n - 1).elemente;
        return static_cast<std::size_t>(
            std::count_if(el.begin(), el.end(), [](const Element& e) { return std::holds_alternative<BildElement>(e); }));
    }
    void erwarteSanduhrAus() const {
        EXPECT_EQ(u.tp.sanduhr.beginne(), 1);
        EXPECT_FALSE(u.tp.sanduhr.aktiv());
    }
    Umgebung u;
    std::vector<int> seitenEnden;
};

TEST_F(VorlageDokument, SechzehnSeitenOhneUndSiebzehnMitDuplex) {
    ASSERT_TRUE(ladeMVVorlage(u.flaeche, u.kx));
    EXPECT_EQ(u.flaeche.seitenAnzahl(), 16);
    EXPECT_FALSE(u.flaeche.dokumentOffen());
    EXPECT_EQ(markerAuf(2), std::vector<std::string>{"Seite 2"});
    EXPECT_EQ(seitenEnden.size(), 16u);
    EXPECT_TRUE(u.tp.meldungen.gezeigt().empty());
    erwarteSanduhrAus();

    u.einstellungen.duplexDruck = true;
    seitenEnden.clear();
    ASSERT_TRUE(ladeMVVorlage(u.flaeche, u.kx));
    EXPECT_EQ(u.flaeche.seitenAnzahl(), 17);
    EXPECT_EQ(markerAuf(1), std::vector<std::string>{"Seite 1"});
    EXPECT_EQ(elementeAuf(2), 0u);
    EXPECT_EQ(markerAuf(3), std::vector<std::string>{"Seite 2"});
    EXPECT_EQ(markerAuf(17), std::vector<std::string>{"Seite 16"});
    std::vector<int> alle(17);
    for (int i = 0; i < 17; ++i) alle[i] = i + 1;
    EXPECT_EQ(seitenEnden, alle);
    EXPECT_TRUE(u.tp.meldungen.gezeigt().empty());
}

struct UeberlaufFall {
    bool duplex;
    int zusatzSeiten;       // extra pages template page 7 spills onto
    int seiten;             // pages of the finished document
    const char* letzteSeite;  // marker of the last template page read
};

class VorlageUeberlauf : public VorlageDokument, public ::testing::WithParamInterface<UeberlaufFall> {};

TEST_P(VorlageUeberlauf, WirdAmEndeBemerkt) {
    const UeberlaufFall& f = GetParam();
    u.einstellungen.duplexDruck = f.duplex;
    std::vector<std::string> zeilen;
    for (int i = 0; i < f.zusatzSeiten; ++i) zeilen.insert(zeilen.end(), kUeberlauf.begin(), kUeberlauf.end());
    seite(7, zeilen);

    EXPECT_TRUE(ladeMVVorlage(u.flaeche, u.kx));
    EXPECT_EQ(u.flaeche.seitenAnzahl(), f.seiten);
    EXPECT_FALSE(u.flaeche.dokumentOffen());
    ASSERT_EQ(u.tp.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(u.tp.meldungen.letzte().text, f.duplex ? kZuVieleDuplex : kZuViele);
    EXPECT_EQ(u.tp.meldungen.letzte().titel, "Druckvorschau");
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
    std::filesystem::remove(vorlagenSeitenDatei(u.einstellungen, 5));
    EXPECT_FALSE(ladeMVVorlage(u.flaeche, u.kx));
    EXPECT_EQ(u.flaeche.seitenAnzahl(), 4);
    EXPECT_TRUE(u.flaeche.dokumentOffen());
    EXPECT_EQ(markerAuf(4), std::vector<std::string>{"Seite 4"});
    ASSERT_EQ(u.tp.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(u.tp.meldungen.letzte().text, kLadeFehler);
    EXPECT_EQ(u.tp.meldungen.letzte().titel, "Druckvorschau");
    erwarteSanduhrAus();
}

TEST_F(VorlageDokument, LaufzeitfehlerEinerSeiteBautDieNaechsteSeite) {
    seite(3, {"frei;5", "lin;1;2;3;4;40000", "txt;10;20;Arial;10;0;0;0;;nie"});
    EXPECT_TRUE(ladeMVVorlage(u.flaeche, u.kx));
    EXPECT_EQ(u.flaeche.seitenAnzahl(), 16);
    EXPECT_EQ(markerAuf(3), std::vector<std::string>{"Seite 3"});
    EXPECT_EQ(markerAuf(4), std::vector<std::string>{"Seite 4"});
    EXPECT_EQ(u.tp.meldungen.texte(),
              std::vector<std::string>{"Fehler in basMVEdit beim Laden des MV (Prozedur: ladeSeite) Fehler:6 " +
                                       fehlerText(6) + ". Bitte Meldung an die Brisvane GmbH."});
}

TEST_F(VorlageDokument, PlusAmSeitenanfangSetztDieVorigeSeiteFort) {
    seite(1, {"txt;10;100;Arial;10;0;0;0;;unten"});
    seiteOhneMarker(2, {"txt;20;+;Arial;10;0;0;0;;weiter"});
    u.einstellungen.zeilenAbstand = 5.0f;
    ASSERT_TRUE(ladeMVVorlage(u.flaeche, u.kx));
    const auto& el = u.flaeche.dokument().seiten.at(1).elemente;
    const auto it = std::find_if(el.begin(), el.end(), [](const Element& e) {
        const auto* t = std::get_if<TextElement>(&e);
        return t && t->text == "weiter";
    });
    ASSERT_NE(it, el.end());
    EXPECT_NEAR(std::get<TextElement>(*it).y, 105 * 56.7, 0.05);
}

TEST_F(VorlageDokument, JedesDokumentBeginntMitFrischemZustand) {
    seiteOhneMarker(1, {"txt;10;+;Arial;10;0;0;0;;erste", "frei;100", "parstart;alt"});
    u.einstellungen.seitenAnzahl = 1;
    ASSERT_TRUE(ladeMVVorlage(u.flaeche, u.kx));
    EXPECT_FLOAT_EQ(u.zustand.aktY, 104.0f);
    EXPECT_EQ(u.zustand.absatzText, "alt");
    // A second build starts again at the top, and the font is written anew.
    u.flaeche.protokollLeeren();
    ASSERT_TRUE(ladeMVVorlage(u.flaeche, u.kx));
    EXPECT_EQ(u.flaeche.zeilenMit("schriftName").size(), 1u);
    EXPECT_EQ(u.flaeche.zeilenMit("text"),
              std::vector<std::string>{"text 567 226.8 \"erste\""});  // 4 mm: one step down from 0
}

TEST_F(VorlageDokument, EinNeuerAufbauAufDerselbenFlaecheSchreibtSchlichtesSchlicht) {
    u.einstellungen.seitenAnzahl = 1;
    seiteOhneMarker(1, {"txt;10;10;Times New Roman;14;1;1;1;;fett"});
    ASSERT_TRUE(ladeMVVorlage(u.flaeche, u.kx));
    seiteOhneMarker(1, {"txt;10;10;Arial;10;0;0;0;;schlicht"});
    ASSERT_TRUE(ladeMVVorlage(u.flaeche, u.kx));
    const auto& el = u.flaeche.dokument().seiten.at(0).elemente;
    ASSERT_EQ(el.size(), 1u);
    const auto* t = std::get_if<TextElement>(&el.front());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, "schlicht");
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
    u.einstellungen.programmOrdner = std::filesystem::path(DORVALA_SOURCE_DIR) / "dist";
    u.einstellungen.duplexDruck = true;
    ASSERT_TRUE(ladeTestVorlage(u.flaeche, u.kx));
    EXPECT_EQ(u.flaeche.seitenAnzahl(), 17);
    EXPECT_FALSE(u.flaeche.dokumentOffen());
    EXPECT_TRUE(std::filesystem::is_regular_file(muster));
    EXPECT_EQ(bilderAuf(1), 1u);
    EXPECT_EQ(elementeAuf(2), 0u);  // the empty duplex page has no picture
    for (int n = 3; n <= 17; ++n) EXPECT_EQ(bilderAuf(n), 1u) << n;
    // The picture covers the page and lies behind the template's lines.
    const auto bilder = u.flaeche.zeilenMit("bildDatei");
    ASSERT_EQ(bilder.size(), 16u);
    EXPECT_EQ(bilder[0], "bildDatei \"" + muster.string() + "\" 0 0 11906 16838");
    EXPECT_TRUE(std::holds_alternative<BildElement>(u.flaeche.dokument().seiten.at(0).elemente.front()));
    EXPECT_TRUE(u.tp.meldungen.gezeigt().empty());

    // Decoded again at every build.
    std::filesystem::remove(muster);
    ASSERT_TRUE(ladeTestVorlage(u.flaeche, u.kx));
    EXPECT_TRUE(std::filesystem::is_regular_file(muster));
}

TEST_F(VorlageDokument, TestdokumentFehler) {
    u.einstellungen.programmOrdner = std::filesystem::path(DORVALA_SOURCE_DIR) / "dist";
    std::filesystem::remove(vorlagenSeitenDatei(u.einstellungen, 5));
    EXPECT_FALSE(ladeTestVorlage(u.flaeche, u.kx));
    EXPECT_TRUE(u.flaeche.dokumentOffen());
    EXPECT_EQ(u.flaeche.seitenAnzahl(), 4);
    ASSERT_EQ(u.tp.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(u.tp.meldungen.letzte().text, kLadeFehler);
    EXPECT_EQ(u.tp.meldungen.letzte().titel, "");

    // No sample file in the program folder: the builder's own message.
    u.tp.meldungen.zuruecksetzen();
    u.einstellungen.programmOrdner = u.ordner.pfad() / "leer";
    EXPECT_FALSE(ladeTestVorlage(u.flaeche, u.kx));
    ASSERT_EQ(u.tp.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(u.tp.meldungen.letzte().text.rfind("Fehler in basMVEdit in der Prozedur ladeTestVorlage. Fehler:53 ", 0), 0u)
        << u.tp.meldungen.letzte().text;
    EXPECT_TRUE(u.tp.meldungen.letzte().text.ends_with(". Bitte Meldung an die Brisvane GmbH."));
    EXPECT_FALSE(u.tp.sanduhr.aktiv());
}

TEST_F(VorlageDokument, FehlerDerFlaecheBeendetDenAufbauMitMeldung) {
    // An end-of-page handler that fails reaches the builder as a run-time error.
    u.flaeche.setzeSeitenEnde([] { throw LaufzeitFehler(kFehlerUngueltigesArgument); });
    EXPECT_FALSE(ladeMVVorlage(u.flaeche, u.kx));
    ASSERT_EQ(u.tp.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(u.tp.meldungen.letzte().text,
              "Fehler in basMVEdit beim Laden der Vorlage (Prozedur: ladeMVVorlage) Fehler:5 " + fehlerText(5) +
                  ". Bitte Meldung an die Brisvane GmbH.");
    EXPECT_EQ(u.tp.meldungen.letzte().titel, "");
    EXPECT_FALSE(u.tp.sanduhr.aktiv());
}

TEST(VorlageSeitenAnzahl, JeVertragsart) {
    EXPECT_EQ(vorlagenSeitenAnzahl("WR"), 16);
    EXPECT_EQ(vorlagenSeitenAnzahl("EFH"), 15);
    EXPECT_EQ(vorlagenSeitenAnzahl("EW"), 15);
    EXPECT_EQ(vorlagenSeitenAnzahl("GEW"), 14);
    EXPECT_EQ(vorlagenSeitenAnzahl("GAR"), 4);
    EXPECT_EQ(vorlagenSeitenAnzahl("wr"), 0);
    DruckEinstellungen e;
    e.vorlagenPfad = "/x";
    EXPECT_EQ(vorlagenSeitenDatei(e, 7), std::filesystem::path("/x/seite007.mvq"));
}

}  // namespace
}  // namespace dorvala::druck
