/*
 * Tests the binary archive format for drawn documents. It covers encoding and decoding round
 * trips, saving and loading files with their error texts and file rights, and the decoder's
 * refusal of foreign versions, bad flags, huge counts, and truncated or randomly damaged data. The
 * sample document from beispiel holds most kinds of content, so every damaged variant of real
 * output must be refused with a non-empty message.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "print/core/archiv.h"
#include "print/core/dokument_flaeche.h"
#include "print/core/text_metrics.h"

namespace dorvala::druck {
namespace {

const std::string kJpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF-Daten", 16);

// Builds a two-page document with non-ASCII text, text turned by 900, a line, a polygon, a
// picture, a paragraph in a second font and, after dokumentBeenden, an overlay on page 1. The
// round trips therefore cover each kind of content.
Dokument beispiel() {
    FesteMetrik m;
    DokumentFlaeche f(m);
    f.dokumentBeginnen();
    f.setzeSchrift({"Times New Roman", 11.25, true, false, true});
    f.setzeAktX(1000);
    f.setzeAktY(2000);
    f.textAusgeben("Grüße § 535 – Mietvertrag");
    f.setzeTextWinkel(900);
    f.textAusgeben("gedreht");
    f.setzeTextWinkel(0);
    f.setzeStiftBreite(10);
    f.linie(0, 0, 11906, 16838);
    f.neueSeite();
    f.polygon("0 0,100 0,100 100,0 0");
    f.bildDaten(kJpeg, 0, 0, 11906, 16838);
    f.setzeSchrift({"Arial", 9, false, true, false});
    f.absatzAusgeben("Ein Absatz mit mehreren Wörtern.");
    f.dokumentBeenden();
    f.overlayBeginnen(1);
    f.textAusgeben("  Mieter");
    f.overlayBeenden();
    return f.dokument();
}

TEST(Archiv, HinUndZurueck) {
    const Dokument dok = beispiel();
    const std::string bytes = archivKodieren(dok);
    // Every archive starts with the same 8-byte signature.
    EXPECT_EQ(bytes.substr(0, 8), std::string("DORVDOK\x1A", 8));
    const auto zurueck = archivDekodieren(bytes);
    ASSERT_TRUE(zurueck) << zurueck.fehler().text;
    EXPECT_EQ(*zurueck, dok);
    // Also an empty document.
    const auto leer = archivDekodieren(archivKodieren(Dokument{}));
    ASSERT_TRUE(leer);
    EXPECT_EQ(*leer, Dokument{});
}

TEST(Archiv, SpeichernUndLaden) {
    const auto ordner = std::filesystem::temp_directory_path() / "dorvala_archiv_test";
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    const Dokument dok = beispiel();
    // A non-ASCII file name must save and load the same document.
    const auto gespeichert = archivSpeichern(dok, ordner / "Müller.vs8");
    ASSERT_TRUE(gespeichert) << gespeichert.fehler().text;
    const auto geladen = archivLaden(ordner / "Müller.vs8");
    ASSERT_TRUE(geladen) << geladen.fehler().text;
    EXPECT_EQ(*geladen, dok);

    const auto fehlt = archivLaden(ordner / "fehlt.vs8");
    ASSERT_FALSE(fehlt);
    // A missing file gives this exact message with the file-not-found number. Saving into a folder
    // that does not exist fails rather than creating the folder, and a plain text file is refused
    // as not an archive.
    EXPECT_EQ(fehlt.fehler(), Fehler("Die Datei " + (ordner / "fehlt.vs8").string() + " ist nicht vorhanden.",
                                     kFehlerDateiNichtGefunden));
    const auto ohneOrdner = archivSpeichern(dok, ordner / "kein" / "ordner.vs8");
    ASSERT_FALSE(ohneOrdner);
    EXPECT_NE(ohneOrdner.fehler().text.find("konnte nicht geschrieben werden"), std::string::npos);
    std::ofstream(ordner / "text.vs8") << "Hallo";
    const auto text = archivLaden(ordner / "text.vs8");
    ASSERT_FALSE(text);
    EXPECT_EQ(text.fehler().text, "Die Datei " + (ordner / "text.vs8").string() + " ist kein Dorvala-Archiv.");
    std::filesystem::remove_all(ordner);
}

// An archived contract holds the tenant's data: a new file is its owner's
// only, as the contract data file is.
TEST(Archiv, NeueDateiNurFuerDenEigentuemer) {
    const auto ordner = std::filesystem::temp_directory_path() / "dorvala_archiv_rechte_test";
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    // With umask 022, a file made with default rights would be 0644, so 0600 shows archivSpeichern
    // sets the rights itself. The old mask is restored before any assertion, so a failure cannot
    // leave it changed.
    const mode_t alteMaske = ::umask(022);
    const auto gespeichert = archivSpeichern(beispiel(), ordner / "Müller.vs8");
    ::umask(alteMaske);
    ASSERT_TRUE(gespeichert) << gespeichert.fehler().text;
    struct stat st {};
    ASSERT_EQ(::stat((ordner / "Müller.vs8").c_str(), &st), 0);
    // Masking with 07777 drops the file-type bits from st_mode.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    std::filesystem::remove_all(ordner);
}

TEST(Archiv, LadenNenntDieDateiUndDenGrund) {
    // What the archive viewer shows: every refusal names the file.
    const auto ordner = std::filesystem::temp_directory_path() / "dorvala_archiv_namen";
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner / "ordner.vs8");
    std::string bytes = archivKodieren(beispiel());
    bytes[bytes.size() - 1] ^= 0x55;  // checksum wrong
    std::ofstream(ordner / "kaputt.vs8", std::ios::binary) << bytes;
    std::ofstream(ordner / "gross.vs8", std::ios::binary) << archivKodieren(beispiel());
    // Growing the file past kHoechstDokumentGroesse by one byte must be refused for its size
    // alone. A folder named like an archive is refused as well.
    std::filesystem::resize_file(ordner / "gross.vs8", kHoechstDokumentGroesse + 1);
    struct Fall {
        const char* name;
        const char* grund;
    };
    for (const Fall& f :
         {Fall{"kaputt.vs8", "beschädigt"}, Fall{"gross.vs8", "zu groß"}, Fall{"ordner.vs8", "Ordner"}}) {
        const auto geladen = archivLaden(ordner / f.name);
        ASSERT_FALSE(geladen);
        const std::string& fehler = geladen.fehler().text;
        EXPECT_NE(fehler.find((ordner / f.name).string()), std::string::npos) << fehler;
        EXPECT_NE(fehler.find(f.grund), std::string::npos) << fehler;
    }
    std::filesystem::remove_all(ordner);
}

TEST(Archiv, FremdeVersionUndKennzeichen) {
    std::string bytes = archivKodieren(beispiel());
    std::string v2 = bytes;
    // Byte 8 holds the version, as the message shows. Setting byte 10 to 1 is refused as damage,
    // and one trailing byte after a valid archive also fails.
    v2[8] = 2;
    const auto version = archivDekodieren(v2);
    ASSERT_FALSE(version);
    EXPECT_EQ(version.fehler().text, "Die Archiv-Datei hat die Version 2, die dieses Programm nicht lesen kann.");
    std::string kennz = bytes;
    kennz[10] = 1;
    const auto kennzeichen = archivDekodieren(kennz);
    ASSERT_FALSE(kennzeichen);
    EXPECT_NE(kennzeichen.fehler().text.find("beschädigt"), std::string::npos);
    EXPECT_FALSE(archivDekodieren(bytes + "x"));
}

// Lengths and counts are checked against the bytes left before anything is
// allocated: a count of 4 billion pages in a tiny file is refused.
TEST(Archiv, RiesigeAnzahlenWerdenAbgewiesen) {
    std::string bytes = archivKodieren(Dokument{});
    // Header 12, page size 16, ended 1, then the font count at 29.
    for (std::size_t stelle : {29u, 33u, 37u}) {
        std::string b = bytes;
        for (int i = 0; i < 4; ++i) b[stelle + i] = '\xFF';
        const auto zurueck = archivDekodieren(b);
        ASSERT_FALSE(zurueck) << stelle;
        EXPECT_NE(zurueck.fehler().text.find("ungültige Anzahl"), std::string::npos) << zurueck.fehler().text;
    }
}

TEST(Archiv, JedeKuerzungScheitert) {
    const std::string bytes = archivKodieren(beispiel());
    // Every prefix shorter than the full archive, the empty one included, must fail with a
    // message.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const auto zurueck = archivDekodieren(std::string_view(bytes).substr(0, n));
        ASSERT_FALSE(zurueck) << n;
        EXPECT_FALSE(zurueck.fehler().text.empty());
    }
}

TEST(Archiv, ZufaelligBeschaedigteDateienScheitern) {
    const std::string bytes = archivKodieren(beispiel());
    // A fixed seed keeps the 4000 rounds the same on each run. Each round overwrites 1 to 8 random
    // bytes, and a round is skipped when the bytes happen to end up unchanged.
    std::mt19937 zufall(20240611u);
    std::uniform_int_distribution<std::size_t> stelle(0, bytes.size() - 1);
    std::uniform_int_distribution<int> wert(0, 255);
    std::uniform_int_distribution<int> anzahl(1, 8);
    for (int runde = 0; runde < 4000; ++runde) {
        std::string b = bytes;
        const int n = anzahl(zufall);
        for (int i = 0; i < n; ++i) b[stelle(zufall)] = static_cast<char>(wert(zufall));
        if (b == bytes) continue;
        const auto zurueck = archivDekodieren(b);
        ASSERT_FALSE(zurueck) << runde;
        EXPECT_FALSE(zurueck.fehler().text.empty());
    }
    // Random bytes behind a valid header.
    for (int runde = 0; runde < 1000; ++runde) {
        // Each input is the first 12 bytes of a real archive followed by random bytes, up to the
        // archive's length minus one.
        std::string b = bytes.substr(0, 12);
        const std::size_t laenge = stelle(zufall);
        for (std::size_t i = 0; i < laenge; ++i) b.push_back(static_cast<char>(wert(zufall)));
        EXPECT_FALSE(archivDekodieren(b)) << runde;
    }
}

TEST(Archiv, Pruefsumme) {
    // The pinned value is the common CRC-32 check value for the nine digits, and empty input gives
    // 0.
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(crc32(""), 0u);
}

}  // namespace
}  // namespace dorvala::druck
