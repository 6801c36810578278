// The heating-cost advance menu: first-use copy, entries and check marks.

#include "contract/commands/vzhk_menue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "contract/commands/befehle_fixture.h"
#include "contract/field_model/form_feld.h"
#include "contract/field_model/form_model.h"
#include "contract/types/form_def.h"
#include "core/fehler.h"
#include "core/ini.h"
#include "platform/ports/testing/meldungen_double.h"

namespace dorvala::contract {
namespace {

namespace fs = std::filesystem;

// The table shows how vzhkWertAn reads a value: a leading number other than zero means on, and
// zero or no number means off. "0,5" stops at the comma and reads 0, so it is off, while "1,5"
// reads 1 and is on. "0 0 7" is on, so blanks between digits are passed over. " - 1" shows that
// blanks around the sign are skipped too. "--1" is off because a second sign ends the number, and
// "1e-5" against "0e5" shows that an exponent is read.
TEST(VzhkWert, ZahlAmAnfangEntscheidet) {
    const std::vector<std::pair<const char*, bool>> faelle{
        {"-1", true},   {"1", true},     {"2", true},     {"0", false},    {"", false},
        {"Ja", false},  {"wahr", false}, {"x", false},    {"0.0", false},  {".5", true},
        {"0,5", false}, {"1,5", true},   {" - 1", true},  {"+0", false},   {"1e-5", true},
        {"0e5", false}, {"--1", false},  {"00x1", false}, {"0 0 7", true}, {"-.", false},
    };
    // The quoted value in the failure text makes leading or trailing blanks in a failing case
    // visible.
    for (const auto& [wert, an] : faelle) EXPECT_EQ(vzhkWertAn(wert), an) << '"' << wert << '"';
}

// Each contract type maps to the section "<typ>VZHK" and to the keys 401 up to its own last
// number. GEW alone has a heading, and mieteLiestHaken follows the heading flag in every row. GAR
// has no range at all.
TEST(VzhkBereich, JeTyp) {
    struct Fall {
        const char* typ;
        const char* abschnitt;
        int bis;
        bool ueberschrift;
    };
    for (const auto& f : {Fall{"WR", "WRVZHK", 423, false}, Fall{"EFH", "EFHVZHK", 422, false},
                          Fall{"EW", "EWVZHK", 423, false}, Fall{"GEW", "GEWVZHK", 425, true}}) {
        const auto b = vzhkBereich(f.typ);
        ASSERT_TRUE(b) << f.typ;
        EXPECT_EQ(b->abschnitt, f.abschnitt);
        EXPECT_EQ(b->von, 401);
        EXPECT_EQ(b->bis, f.bis);
        EXPECT_EQ(b->hatUeberschrift, f.ueberschrift);
        EXPECT_EQ(b->mieteLiestHaken, f.ueberschrift);
    }
    EXPECT_FALSE(vzhkBereich("GAR"));
    EXPECT_EQ(vzhkName(401), "VZHK401");
}

// Wraps vzHeizkMenueLaden with a fixed caption source, the click guard and a message double, on
// top of the folder fixture that provides param_, benutzer_, ordner_ and schreibe.
class VzhkLaden : public testfixture::BefehleOrdner {
protected:
    // Captions "Posten <i>" for 401..499, with a blank at the end of 410.
    static std::optional<std::string> beschriftung(int i) {
        // Numbers outside 401..499 have no caption, so a load that asks for one would fail as in
        // FehlendesLabelBrichtDasLadenAb.
        if (i < 401 || i > 499) return std::nullopt;
        // The trailing blank on 410 lets a test check that captions are taken as they are, without
        // trimming.
        return "Posten " + std::to_string(i) + (i == 410 ? " " : "");
    }

    // Passes the message double so that a failed write of the user file is shown there instead of
    // being thrown.
    VzhkLadeErgebnis laden(WerkzeugLeiste& l) {
        return vzHeizkMenueLaden(l, param_, benutzer_, &VzhkLaden::beschriftung, klicksIgnorieren_, &meldungen_);
    }
    // The entries sit in band order, so index k holds the entry for 401 + k, as the first-start
    // test checks.
    std::vector<bool> haken(const WerkzeugLeiste& l) {
        std::vector<bool> r;
        for (const auto& w : l.band(kBandVzHeizk)->eintraege) r.push_back(w.angehakt);
        return r;
    }
    std::string benutzerWert(std::string_view abschnitt, int i) {
        // "<fehlt>" as the default lets a test tell an absent key from one stored as "0" or as
        // empty.
        return iniLesen(abschnitt, vzhkName(i), benutzer_, "<fehlt>");
    }

    // The guard that the load sets while it fills the band; the tests check that it ends with the
    // value it had before.
    Schalter klicksIgnorieren_;
    platform::testing::MeldungenDouble meldungen_;
};

// The user file has no GEWVZHK section, so the load copies the parameter file's section and writes
// it out.
TEST_F(VzhkLaden, ErsterStartUebernimmtDieParameterDatei) {
    schreibe(param_,
             "[GEWVZHK]\r\nVZHK401=0\r\nVZHK402=-1\r\nVZHK408=1 /* Heizung */\r\nVZHK410=Ja\r\n"
             "VZHK425=2\r\n");
    schreibe(benutzer_, "[BENUTZER]\r\nBezeichnung=Muster\r\n");
    auto l = werkzeugLeisteFuer("GEW");
    const auto erg = laden(l);
    EXPECT_TRUE(erg.uebernommen);
    EXPECT_TRUE(erg.geschrieben);
    EXPECT_FALSE(klicksIgnorieren_);

    // All 25 keys written, missing ones as "0".
    const auto roh = iniAbschnittRoh("GEWVZHK", benutzer_);
    // GEW runs from 401 to 425, which makes 25 keys.
    ASSERT_EQ(roh.size(), 25u);
    // The keys come out in number order 401..425, whatever order the parameter file used, with the
    // gaps filled in.
    for (int i = 401; i <= 425; ++i) EXPECT_EQ(roh[static_cast<std::size_t>(i - 401)].schluessel, vzhkName(i));
    EXPECT_EQ(benutzerWert("GEWVZHK", 402), "-1");
    EXPECT_EQ(benutzerWert("GEWVZHK", 408), "1");
    // "Ja" is copied unchanged even though vzhkWertAn reads it as off.
    EXPECT_EQ(benutzerWert("GEWVZHK", 410), "Ja");
    EXPECT_EQ(benutzerWert("GEWVZHK", 411), "0");
    // The other sections of the user file survive the write.
    EXPECT_EQ(iniLesen("BENUTZER", "Bezeichnung", benutzer_), "Muster");

    const auto* band = l.band(kBandVzHeizk);
    ASSERT_EQ(band->eintraege.size(), 25u);
    for (std::size_t k = 0; k < 25; ++k) {
        const auto& w = band->eintraege[k];
        EXPECT_EQ(w.nummer, 401 + static_cast<int>(k));
        EXPECT_EQ(w.name, vzhkName(w.nummer));
        EXPECT_EQ(w.beschriftung, *beschriftung(w.nummer));
        EXPECT_TRUE(w.abhakbar);
        // Only 402 ("-1"), 408 ("1") and 425 ("2") read as on. 401 ("0") and 410 ("Ja") read as
        // off.
        const bool an = w.nummer == 402 || w.nummer == 408 || w.nummer == 425;
        EXPECT_EQ(w.angehakt, an) << w.name;
        EXPECT_EQ(vzhkAngehakt(l, w.nummer), an);
    }
    EXPECT_EQ(band->eintraege[9].beschriftung, "Posten 410 ");
    // A number outside the band reads as off; it does not fail.
    EXPECT_FALSE(vzhkAngehakt(l, 426));
    // A successful write shows no message.
    EXPECT_EQ(meldungen_.gezeigt().size(), 0u);
}

TEST_F(VzhkLaden, AnzahlDerSchluesselJeTyp) {
    // The counts are last minus 401 plus one: 423 gives 23, 422 gives 22 and 425 gives 25. Each
    // type writes its own section into the same user file.
    for (const auto& [typ, anzahl] :
         std::vector<std::pair<const char*, std::size_t>>{{"WR", 23}, {"EFH", 22}, {"EW", 23}, {"GEW", 25}}) {
        auto l = werkzeugLeisteFuer(typ);
        laden(l);
        EXPECT_EQ(iniAbschnittRoh(std::string(typ) + "VZHK", benutzer_).size(), anzahl) << typ;
        EXPECT_EQ(l.band(kBandVzHeizk)->eintraege.size(), anzahl) << typ;
        // Without a parameter file every entry starts off.
        for (const bool h : haken(l)) EXPECT_FALSE(h) << typ;
    }

    // GAR has no range, so nothing is copied and no GARVZHK section is written.
    auto gar = werkzeugLeisteFuer("GAR");
    const auto erg = laden(gar);
    EXPECT_FALSE(erg.uebernommen);
    EXPECT_TRUE(iniAbschnittRoh("GARVZHK", benutzer_).empty());
}

// A user file that already holds VZHK401 blocks the copy even when its value is "0". The entries
// are then read from the user file alone, and missing keys are neither filled in nor written back.
TEST_F(VzhkLaden, VorhandenesVzhk401VerhindertDieUebernahme) {
    schreibe(param_, "[EWVZHK]\r\nVZHK401=-1\r\nVZHK402=-1\r\nVZHK403=-1\r\n");
    schreibe(benutzer_, "[EWVZHK]\r\nVZHK401=0\r\nVZHK403=-1\r\n");
    auto l = werkzeugLeisteFuer("EW");
    EXPECT_FALSE(laden(l).uebernommen);
    const auto h = haken(l);
    EXPECT_FALSE(h[0]);
    EXPECT_FALSE(h[1]);  // missing key: off
    EXPECT_TRUE(h[2]);
    EXPECT_EQ(benutzerWert("EWVZHK", 402), "<fehlt>");
}

// An empty VZHK401 counts as absent, so the whole section is replaced from the parameter file.
// 406, which the parameter file lacks, drops from "-1" to "0" instead of keeping the user's value.
TEST_F(VzhkLaden, LeeresVzhk401UebernimmtAllesNeu) {
    schreibe(param_, "[WRVZHK]\r\nVZHK401=-1\r\nVZHK405=0\r\n");
    schreibe(benutzer_, "[WRVZHK]\r\nVZHK401=\r\nVZHK405=-1\r\nVZHK406=-1\r\n");
    auto l = werkzeugLeisteFuer("WR");
    EXPECT_TRUE(laden(l).uebernommen);
    EXPECT_EQ(benutzerWert("WRVZHK", 401), "-1");
    EXPECT_EQ(benutzerWert("WRVZHK", 405), "0");
    EXPECT_EQ(benutzerWert("WRVZHK", 406), "0");
    const auto h = haken(l);
    EXPECT_TRUE(h[0]);
    EXPECT_FALSE(h[4]);
    EXPECT_FALSE(h[5]);
}

// A guard that was already set before the load stays set, so the load puts back the earlier value
// rather than clearing it.
TEST_F(VzhkLaden, KlicksIgnorierenKommtZurueck) {
    klicksIgnorieren_ = true;
    auto l = werkzeugLeisteFuer("EFH");
    laden(l);
    EXPECT_TRUE(klicksIgnorieren_);
}

// A caption source that ends at 420 cannot cover GEW's 421..425, so the load throws.
TEST_F(VzhkLaden, FehlendesLabelBrichtDasLadenAb) {
    auto l = werkzeugLeisteFuer("GEW");
    const LabelText bis420 = [](int i) -> std::optional<std::string> {
        if (i > 420) return std::nullopt;
        return "x";
    };
    try {
        vzHeizkMenueLaden(l, param_, benutzer_, bis420, klicksIgnorieren_);
        FAIL();
    } catch (const LaufzeitFehler& f) {
        EXPECT_EQ(f.nummer, 340);
    }
    EXPECT_FALSE(klicksIgnorieren_);  // the guard comes back on the error path too
    // The entries 401..420 that were added before the throw stay in the band; nothing is taken
    // back out.
    EXPECT_EQ(l.band(kBandVzHeizk)->eintraege.size(), 20u);
}

// The user file lies in a folder that does not exist, so the copy happens but the write fails, and
// one message is shown and answered with OK.
TEST_F(VzhkLaden, NichtSchreibbareBenutzerDateiWirdGemeldet) {
    schreibe(param_, "[GEWVZHK]\r\nVZHK408=-1\r\n");
    benutzer_ = ordner_ / "fehlt" / "Benutzer.txt";
    meldungen_.antworten(platform::Antwort::OK);
    auto l = werkzeugLeisteFuer("GEW");
    const auto erg = laden(l);
    EXPECT_TRUE(erg.uebernommen);
    EXPECT_FALSE(erg.geschrieben);
    ASSERT_EQ(meldungen_.gezeigt().size(), 1u);
    EXPECT_NE(meldungen_.letzte().text.find("konnte nicht geschrieben werden"), std::string::npos);
    // The session follows the parameter file all the same.
    EXPECT_TRUE(vzhkAngehakt(l, 408));
    EXPECT_FALSE(vzhkAngehakt(l, 401));
    EXPECT_FALSE(klicksIgnorieren_);
}

// The writer's reason stays in the message (a read-only folder counts as
// read-only for root too).
TEST_F(VzhkLaden, GrundDesSchreibfehlersWirdGenannt) {
    schreibe(param_, "[GEWVZHK]\r\nVZHK408=-1\r\n");
    const fs::path ordner = ordner_ / "gesperrt";
    fs::create_directories(ordner);
    benutzer_ = ordner / "Benutzer.txt";
    schreibe(benutzer_, "[BENUTZER]\r\nBezeichnung=Muster\r\n");
    // Leaving the folder with read and execute rights only means no file can be created or
    // replaced inside it.
    fs::permissions(ordner, fs::perms::owner_read | fs::perms::owner_exec);
    meldungen_.antworten(platform::Antwort::OK);
    auto l = werkzeugLeisteFuer("GEW");
    const auto erg = laden(l);
    // The rights are restored before any check, so the fixture can remove the folder even when a
    // check fails.
    fs::permissions(ordner, fs::perms::owner_all);
    EXPECT_FALSE(erg.geschrieben);
    ASSERT_EQ(meldungen_.gezeigt().size(), 1u);
    const std::string& text = meldungen_.letzte().text;
    // The message starts with schreibFehlerText for the path and a line break, and the writer's
    // own reason follows.
    EXPECT_EQ(text.rfind(schreibFehlerText(benutzer_) + "\n", 0), 0u) << text;
    EXPECT_NE(text.find("schreibgeschützt"), std::string::npos) << text;
}

// labelTexte looks up the form's Label with the same number as each entry and uses its text as the
// caption.
TEST_F(VzhkLaden, BeschriftungenAusDenLabelsDesFormulars) {
    FormModel model(formWR());
    auto l = werkzeugLeisteFuer("WR");
    vzHeizkMenueLaden(l, param_, benutzer_, labelTexte(model), klicksIgnorieren_);
    const auto* band = l.band(kBandVzHeizk);
    ASSERT_EQ(band->eintraege.size(), 23u);
    for (const auto& w : band->eintraege) {
        const auto id = model.finden(ControlKind::Label, w.nummer);
        ASSERT_TRUE(id) << w.nummer;
        EXPECT_EQ(w.beschriftung, model.element(*id).text);
    }
    // A number with no label gives an empty optional; this is the case that makes a load throw.
    EXPECT_FALSE(labelTexte(model)(9999));
}

}  // namespace
}  // namespace dorvala::contract
