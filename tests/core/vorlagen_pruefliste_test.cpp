// The check list of the page templates: what the writer puts in it and what
// the reader refuses.

#include "core/vorlagen_pruefliste.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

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

TEST_F(PrueflisteTest, ReadsLineFeedEndsAndEmptyLines) {
    const std::string summe = sha256Hex("x");
    schreiben("l.sha256", summe + "  WRseite001.crq\n\n" + summe + "  WRseite002.crq");
    const auto liste = prueflisteLesen(ordner_ / "l.sha256");
    ASSERT_TRUE(liste) << liste.fehler().text;
    EXPECT_EQ(liste->size(), 2u);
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
