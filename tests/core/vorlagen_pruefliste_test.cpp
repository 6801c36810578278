// The check list of the page templates: what the writer puts in it and what
// the reader refuses.

#include "core/vorlagen_pruefliste.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/fehler.h"
#include "core/pfade.h"
#include "core/pruefsumme.h"

namespace dorvala {
namespace {

namespace fs = std::filesystem;

class PrueflisteTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device r;
        ordner_ = fs::temp_directory_path() / ("dorvala_pruefliste_" + std::to_string(r()));
        fs::create_directories(ordner_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(ordner_, ec);
    }
    void schreiben(const std::string& name, const std::string& bytes) const {
        std::ofstream(ordner_ / name, std::ios::binary) << bytes;
    }
    fs::path ordner_;
};

TEST_F(PrueflisteTest, ListsTheTypesTemplatesInNameOrder) {
    schreiben("GARseite002.crq", "zwei");
    schreiben("GARseite001.crq", "eins");
    // Not the type's templates: another type, plain sources, other names.
    for (const char* fremd : {"WRseite001.crq", "seite001.txt", "GARseite01.crq", "GARseite001.crq.bak",
                              "GARprgparam.txt", "garseite003.crq"})
        schreiben(fremd, "x");
    ASSERT_TRUE(prueflisteSchreiben(ordner_, "GAR"));
    std::ifstream f(ordner_ / "GARseiten.sha256", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, sha256Hex("eins") + "  GARseite001.crq\r\n" + sha256Hex("zwei") + "  GARseite002.crq\r\n");

    const auto liste = prueflisteLesen(ordner_ / prueflisteName("GAR"));
    ASSERT_TRUE(liste) << liste.fehler().text;
    EXPECT_EQ(*liste, (Pruefliste{{"GARseite001.crq", sha256Hex("eins")}, {"GARseite002.crq", sha256Hex("zwei")}}));
}

// Whatever a copy made of the line ends, no line end is part of a name, and
// a damaged line is counted as the editor shows it.
TEST_F(PrueflisteTest, ReadsEveryKindOfLineEnd) {
    const std::string summe = sha256Hex("x");
    const Pruefliste erwartet{{"WRseite001.crq", summe}, {"WRseite002.crq", summe}};
    struct Fall {
        const char* name;
        const char* ende;
    };
    for (const Fall& f : {Fall{"LF", "\n"}, Fall{"CR LF", "\r\n"}, Fall{"CR CR LF", "\r\r\n"}, Fall{"CR", "\r"}}) {
        SCOPED_TRACE(f.name);
        const std::string ende = f.ende;
        // With an empty line between and without an end after the last.
        schreiben("l.sha256", summe + "  WRseite001.crq" + ende + ende + summe + "  WRseite002.crq");
        const auto liste = prueflisteLesen(ordner_ / "l.sha256");
        ASSERT_TRUE(liste) << liste.fehler().text;
        EXPECT_EQ(*liste, erwartet);
        schreiben("l.sha256", summe + "  WRseite001.crq" + ende + summe + "  WRseite002.crq" + ende + "kaputt" + ende);
        const auto kaputt = prueflisteLesen(ordner_ / "l.sha256");
        ASSERT_FALSE(kaputt);
        EXPECT_NE(kaputt.fehler().text.find("(Zeile 3)"), std::string::npos) << kaputt.fehler().text;
    }
}

TEST_F(PrueflisteTest, RefusesWhatIsNoList) {
    const std::string summe = sha256Hex("x");
    struct Fall {
        const char* name;
        std::string inhalt;
        int zeile;
    };
    const Fall faelle[] = {
        {"zu kurz", summe.substr(1) + "  WRseite001.crq\r\n", 1},
        {"Großbuchstaben", std::string(64, 'A') + "  WRseite001.crq\r\n", 1},
        {"ein Blank", summe + " WRseite001.crq\r\n", 1},
        {"ohne Namen", summe + "  \r\n", 1},
        {"Pfad im Namen", summe + "  ../WRseite001.crq\r\n", 1},
        {"doppelt", summe + "  WRseite001.crq\r\n" + summe + "  WRseite001.crq\r\n", 2},
        {"Binärzeug", summe + "  WRseite001.crq\r\n\x01\x02\xff\r\n", 2},
        {"NUL im Namen", summe + "  WRseite001.crq" + std::string(1, '\0') + "\r\n", 1},
        {"TAB im Namen", summe + "  WRseite001.crq\t\r\n", 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        schreiben("l.sha256", f.inhalt);
        const auto liste = prueflisteLesen(ordner_ / "l.sha256");
        ASSERT_FALSE(liste);
        EXPECT_EQ(liste.fehler().text, "Die Prüfliste der Seitenvorlagen " + pfadText(ordner_ / "l.sha256") +
                                           " ist beschädigt (Zeile " + std::to_string(f.zeile) + ").");
    }
}

// A list that names no template vouches for nothing: it is damaged, so
// that the preparation reports the list once instead of every page.
TEST_F(PrueflisteTest, AListWithoutEntriesIsDamaged) {
    for (const char* inhalt : {"", "\r\n", "\n\n\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(inhalt)));
        schreiben("l.sha256", inhalt);
        const auto liste = prueflisteLesen(ordner_ / "l.sha256");
        ASSERT_FALSE(liste);
        EXPECT_EQ(liste.fehler().nummer, kFehlerPfadDatei);
        EXPECT_EQ(liste.fehler().text, "Die Prüfliste der Seitenvorlagen " + pfadText(ordner_ / "l.sha256") +
                                           " ist beschädigt (sie verzeichnet keine Seitenvorlage).");
    }
}

// Nor is such a list ever written: a folder without templates of the type
// is an error, and no list appears.
TEST_F(PrueflisteTest, AFolderWithoutTemplatesGetsNoList) {
    schreiben("WRseite001.crq", "anderer Typ");
    const auto geschrieben = prueflisteSchreiben(ordner_, "GAR");
    ASSERT_FALSE(geschrieben);
    EXPECT_EQ(geschrieben.fehler().text, "Im Ordner " + pfadText(ordner_) +
                                             " liegt keine Seitenvorlage GARseiteNNN.crq; eine leere Prüfliste wird "
                                             "nicht geschrieben.");
    EXPECT_FALSE(fs::exists(ordner_ / "GARseiten.sha256"));
}

// Templates rewritten one by one: their lines are replaced, added or
// removed, the other lines stay; a list that cannot be read vouches for
// nothing and is replaced by the new lines alone.
TEST_F(PrueflisteTest, EntriesAreBroughtUpToDateAndTheRestKept) {
    const std::string a = sha256Hex("a"), b = sha256Hex("b"), c = sha256Hex("c"), neu = sha256Hex("neu");
    struct Fall {
        const char* name;
        const char* alt;  // nullptr: no list
        Pruefliste nachtrag;
        Pruefliste erwartet;
    };
    const std::string altText = a + "  GARseite001.crq\r\n" + b + "  GARseite002.crq\r\n" + c + "  GARseite003.crq\r\n";
    const Fall faelle[] = {
        {"ersetzt",
         altText.c_str(),
         {{"GARseite002.crq", neu}},
         {{"GARseite001.crq", a}, {"GARseite002.crq", neu}, {"GARseite003.crq", c}}},
        {"hinzu und entfernt",
         altText.c_str(),
         {{"GARseite004.crq", neu}, {"GARseite001.crq", ""}},
         {{"GARseite002.crq", b}, {"GARseite003.crq", c}, {"GARseite004.crq", neu}}},
        {"keine Liste", nullptr, {{"GARseite001.crq", neu}}, {{"GARseite001.crq", neu}}},
        {"beschädigte Liste", "kaputt\r\n", {{"GARseite001.crq", neu}}, {{"GARseite001.crq", neu}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::remove(ordner_ / "GARseiten.sha256");
        if (f.alt) schreiben("GARseiten.sha256", f.alt);
        ASSERT_TRUE(prueflisteNachtragen(ordner_, "GAR", f.nachtrag));
        const auto liste = prueflisteLesen(ordner_ / "GARseiten.sha256");
        ASSERT_TRUE(liste) << liste.fehler().text;
        EXPECT_EQ(*liste, f.erwartet);
    }
    // Written in the writer's form.
    std::ifstream datei(ordner_ / "GARseiten.sha256", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, prueflisteText({{"GARseite001.crq", neu}}));
    EXPECT_EQ(text, neu + "  GARseite001.crq\r\n");
}

// Held against the templates of its type, a list cut short, at a line end
// or inside its last line, is damaged as a whole; one that names them all
// (and more) is read.
TEST_F(PrueflisteTest, AListThatLacksATemplateOfItsTypeIsDamagedAsAWhole) {
    const std::vector<std::string> namen{"GARseite001.crq", "GARseite002.crq", "GARseite003.crq", "GARseite004.crq"};
    std::string voll;
    for (const std::string& n : namen) voll += sha256Hex(n) + "  " + n + "\r\n";
    const std::string datei = pfadText(ordner_ / "GARseiten.sha256");
    struct Fall {
        const char* name;
        std::string inhalt;
        const char* grund;  // nullptr: read
    };
    const Fall faelle[] = {
        {"vollständig", voll, nullptr},
        {"mehr als die Seiten", voll + sha256Hex("5") + "  GARseite005.crq\r\n", nullptr},
        {"an einem Zeilenende abgeschnitten", voll.substr(0, voll.size() / 2),
         "2 der 4 Seitenvorlagen fehlen darin, als erste GARseite003.crq"},
        {"in der letzten Zeile abgeschnitten", voll.substr(0, voll.size() - 8),
         "die Seitenvorlage GARseite004.crq fehlt darin"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        schreiben("GARseiten.sha256", f.inhalt);
        const auto liste = prueflisteLesen(ordner_ / "GARseiten.sha256", namen);
        if (!f.grund) {
            ASSERT_TRUE(liste) << liste.fehler().text;
            continue;
        }
        ASSERT_FALSE(liste);
        EXPECT_EQ(liste.fehler().nummer, kFehlerPfadDatei);
        EXPECT_EQ(liste.fehler().text,
                  "Die Prüfliste der Seitenvorlagen " + datei + " ist unvollständig (" + f.grund + ").");
    }
    // A list that cannot be read says so first.
    schreiben("GARseiten.sha256", "kaputt\r\n");
    const auto kaputt = prueflisteLesen(ordner_ / "GARseiten.sha256", namen);
    ASSERT_FALSE(kaputt);
    EXPECT_EQ(kaputt.fehler().text, "Die Prüfliste der Seitenvorlagen " + datei + " ist beschädigt (Zeile 1).");
}

TEST_F(PrueflisteTest, AMissingListIsFileNotFound) {
    const auto liste = prueflisteLesen(ordner_ / "fehlt.sha256");
    ASSERT_FALSE(liste);
    EXPECT_EQ(liste.fehler().nummer, kFehlerDateiNichtGefunden);
    EXPECT_EQ(liste.fehler().text,
              "Die Prüfliste der Seitenvorlagen " + pfadText(ordner_ / "fehlt.sha256") + " ist nicht vorhanden.");
    fs::create_directory(ordner_ / "ordner.sha256");
    const auto ordner = prueflisteLesen(ordner_ / "ordner.sha256");
    ASSERT_FALSE(ordner);
    EXPECT_NE(ordner.fehler().text.find("ordner.sha256"), std::string::npos);
    EXPECT_NE(ordner.fehler().nummer, kFehlerDateiNichtGefunden);
}

}  // namespace
}  // namespace dorvala
