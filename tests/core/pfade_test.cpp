/*
 * Tests the path helpers: checking for a folder, creating a chain of folders with either separator
 * and optional owner-only rights, reporting a failed creation as one message, storing a folder
 * relative to the program folder, splitting a file name from a path, and building file names from
 * free text. PfadeTest gives each test its own folder below the system temp directory and removes
 * it afterwards. Its melden_ callback collects every message, so a test can check both how many
 * there were and their exact wording.
 */
#include "core/pfade.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "testing/ohne_vorrechte.h"

namespace fs = std::filesystem;

namespace dorvala {
namespace {

class PfadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device r;
        // The name takes one value from std::random_device, so parallel test runs get separate
        // folders unless two values repeat.
        wurzel_ = fs::temp_directory_path() / ("dorvala_pfade_" + std::to_string(r()));
        fs::create_directories(wurzel_);
    }
    void TearDown() override {
        // The error_code overload keeps TearDown from throwing when the folder is already gone or
        // only partly removable.
        std::error_code ec;
        fs::remove_all(wurzel_, ec);
    }
    std::string text(const fs::path& p) const { return pfadText(p); }

    fs::path wurzel_;
    std::vector<std::string> meldungen_;
    std::function<void(const std::string&)> melden_ = [this](const std::string& m) { meldungen_.push_back(m); };
};

TEST_F(PfadeTest, VerzeichnisVorhanden) {
    std::ofstream(wurzel_ / "datei.txt") << "x";
    EXPECT_TRUE(verzeichnisVorhanden(wurzel_));
    EXPECT_FALSE(verzeichnisVorhanden(wurzel_ / "datei.txt"));
    EXPECT_FALSE(verzeichnisVorhanden(wurzel_ / "fehlt"));
    // An empty path counts as "no folder" rather than as an error.
    EXPECT_FALSE(verzeichnisVorhanden(fs::path()));
}

TEST_F(PfadeTest, ExistingOrMissingWithoutCreating) {
    // With the second argument false, the function only checks: true for a folder that exists,
    // false for a missing one, and it neither creates anything nor reports.
    EXPECT_TRUE(pfadErstellen(text(wurzel_), false, melden_));
    EXPECT_FALSE(pfadErstellen(text(wurzel_ / "fehlt"), false, melden_));
    EXPECT_FALSE(fs::exists(wurzel_ / "fehlt"));
    EXPECT_TRUE(meldungen_.empty());
}

TEST_F(PfadeTest, CreatesThreeLevelsWithEitherSeparator) {
    EXPECT_TRUE(pfadErstellen(text(wurzel_ / "Daten/Mietvertrag/WR"), true, melden_));
    EXPECT_TRUE(fs::is_directory(wurzel_ / "Daten/Mietvertrag/WR"));

    // Backslashes, a trailing separator and a non-ASCII name must still give the same folders as a
    // path built with '/'.
    EXPECT_TRUE(pfadErstellen(text(wurzel_) + "\\Archiv\\Größe\\Ebene3\\", true, melden_));
    EXPECT_TRUE(fs::is_directory(wurzel_ / "Archiv" / "Größe" / "Ebene3"));
    EXPECT_TRUE(meldungen_.empty());
}

TEST_F(PfadeTest, FailureIsReportedOnce) {
    std::ofstream(wurzel_ / "datei.txt") << "x";
    // The target lies below an ordinary file, so creation first fails at datei.txt, and that is
    // the folder named in the message.
    const std::string ziel = text(wurzel_ / "datei.txt/unter/tiefer");
    EXPECT_FALSE(pfadErstellen(ziel, true, melden_));
    ASSERT_EQ(meldungen_.size(), 1u);
    // The folder asked for, then the part of it that failed and why.
    EXPECT_EQ(meldungen_[0], "Pfad " + ziel + " konnte nicht erstellt werden !\nDer Ordner " +
                                 text(wurzel_ / "datei.txt") +
                                 " kann nicht angelegt werden: Unter diesem Namen besteht bereits eine Datei.");
    // An empty std::function means failure is only signalled by the return value.
    EXPECT_FALSE(pfadErstellen(ziel, true, {}));  // no callback: no message, still false
}

// Folders made for a tenant's files are their owner's only from the first
// instant, every new one of the path; folders that were there keep their
// rights; other callers get the usual ones.
TEST_F(PfadeTest, FoldersMadeForPrivateFilesAreTheOwnersOnly) {
    // A umask of 022 makes the usual result 0755, so the 0700 checks below can only pass through
    // kPrivateOrdnerRechte. The mask is restored before any check runs.
    const mode_t alteMaske = ::umask(022);
    auto rechte = [](const fs::path& p) {
        struct stat st {};
        // Masking with 07777 drops the file-type bits. A failed stat gives 0, which matches none
        // of the expected values.
        return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0u;
    };
    fs::create_directory(wurzel_ / "da");
    ::chmod((wurzel_ / "da").c_str(), 0755);
    EXPECT_TRUE(pfadErstellen(text(wurzel_ / "da" / "WR" / "Archiv"), true, melden_, kPrivateOrdnerRechte));
    EXPECT_TRUE(ordnerDerDateiErstellen(wurzel_ / "x" / "y" / "Müller.pdf", melden_, kPrivateOrdnerRechte));
    EXPECT_TRUE(pfadErstellen(text(wurzel_ / "offen" / "a"), true, melden_));
    ::umask(alteMaske);
    EXPECT_TRUE(meldungen_.empty());
    // da already existed, so it keeps 0755 even though it lies on a private path.
    EXPECT_EQ(rechte(wurzel_ / "da"), 0755u);
    for (const fs::path& p :
         {wurzel_ / "da" / "WR", wurzel_ / "da" / "WR" / "Archiv", wurzel_ / "x", wurzel_ / "x" / "y"})
        EXPECT_EQ(rechte(p), 0700u) << p;
    EXPECT_EQ(rechte(wurzel_ / "offen" / "a"), 0755u);
}

TEST_F(PfadeTest, FolderInsideTheProgramFolderIsStoredRelativeToIt) {
    const fs::path programm = wurzel_ / "Programm";
    fs::create_directories(programm / "WR");
    // The link forces the relative check to resolve links, not just compare text.
    fs::create_directory_symlink(programm, wurzel_ / "Verweis");
    struct Fall {
        fs::path ordner;
        std::string erwartet;
    };
    const Fall faelle[] = {
        {programm / "WR" / "Archiv", "<APP>/WR/Archiv"},
        {programm / "WR" / "Archiv" / "", "<APP>/WR/Archiv"},  // trailing separator
        {programm, "<APP>"},
        {wurzel_ / "Verweis" / "WR", "<APP>/WR"},  // through a link to the program folder
        {programm / ".." / "Programm" / "x", "<APP>/x"},
        {wurzel_ / "Programm2" / "WR", text(wurzel_ / "Programm2" / "WR")},  // a name that only begins alike
        {wurzel_ / "anders", text(wurzel_ / "anders")},
        {"/", "/"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(ordnerAlsEinstellung(f.ordner, programm), f.erwartet) << f.ordner;
}

TEST_F(PfadeTest, FolderOfAChosenFileIsCreated) {
    EXPECT_TRUE(ordnerDerDateiErstellen(wurzel_ / "a" / "b" / "x.pdf", melden_));
    EXPECT_TRUE(fs::is_directory(wurzel_ / "a" / "b"));
    EXPECT_FALSE(fs::exists(wurzel_ / "a" / "b" / "x.pdf"));
    std::ofstream(wurzel_ / "datei.txt") << "x";
    EXPECT_FALSE(ordnerDerDateiErstellen(wurzel_ / "datei.txt" / "x.pdf", melden_));
    ASSERT_EQ(meldungen_.size(), 1u);
    // For ordnerDerDateiErstellen, the path in the first line is the file's parent folder, which
    // here is datei.txt itself.
    EXPECT_EQ(meldungen_[0], "Pfad " + text(wurzel_ / "datei.txt") + " konnte nicht erstellt werden !\nDer Ordner " +
                                 text(wurzel_ / "datei.txt") +
                                 " kann nicht angelegt werden: Unter diesem Namen besteht bereits eine Datei.");
}

TEST_F(PfadeTest, TheReasonNamesTheFolderThatFailed) {
    struct Fall {
        const char* name;
        fs::path ziel;
        fs::path scheitert;
        const char* grund;
    };
    // The folder is made read-only, so its first new level, zu/neu, is refused before the deeper
    // target is reached.
    fs::create_directory(wurzel_ / "zu");
    ::chmod((wurzel_ / "zu").c_str(), 0555);
    const Fall faelle[] = {
        {"kein Recht", wurzel_ / "zu" / "neu" / "tiefer", wurzel_ / "zu" / "neu", "Keine Berechtigung"},
        {"Name zu lang", wurzel_ / std::string(300, 'x'), wurzel_ / std::string(300, 'x'), "Der Name ist zu lang"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Root may create folders anywhere: the step runs without special rights.
        const int ergebnis = dorvala::testing::ohneVorrechte([&] {
            std::vector<std::string> m;
            if (pfadErstellen(text(f.ziel), true, [&](const std::string& t) { m.push_back(t); })) return 1;
            const std::string erwartet = "Pfad " + text(f.ziel) + " konnte nicht erstellt werden !\nDer Ordner " +
                                         text(f.scheitert) + " kann nicht angelegt werden: " + f.grund + ".";
            if (m != std::vector<std::string>{erwartet}) {
                for (const auto& t : m) std::fprintf(stderr, "Meldung: %s\n", t.c_str());
                return 2;
            }
            return 0;
        });
        EXPECT_EQ(ergebnis, 0) << "1: created; 2: another message (stderr)";
    }
    ::chmod((wurzel_ / "zu").c_str(), 0755);
}

TEST(Pfade, DateiNameAusPfad) {
    struct Fall {
        const char* pfad;
        const char* name;
        const char* ordner;
    };
    const Fall faelle[] = {
        {"C:\\Daten\\WR Müller.txt", "WR Müller.txt", "C:\\Daten\\"},
        {"C:\\Daten\\", "", "C:\\Daten\\"},
        {"/home/x/a.pdf", "a.pdf", "/home/x/"},
        {"C:\\a/b.txt", "b.txt", "C:\\a/"},
        {"datei.vs8", "datei.vs8", "vorher"},
        {"", "", "vorher"},
    };
    for (const auto& f : faelle) {
        // The folder argument starts as "vorher", so the cases show it is left unchanged when the
        // path has no separator.
        std::string ordner = "vorher";
        EXPECT_EQ(dateiNameAusPfad(f.pfad, &ordner), f.name) << f.pfad;
        EXPECT_EQ(ordner, f.ordner) << f.pfad;
        EXPECT_EQ(dateiNameAusPfad(f.pfad), f.name) << f.pfad;
    }
}

TEST(Pfade, FileNamesFromFreeText) {
    struct Fall {
        const char* text;
        const char* vs8;
    };
    // Every character other than a letter, digit or space becomes one space, and German umlauts
    // and ß are kept. Any other non-ASCII code point, such as é, ë, Ω or an emoji, becomes a
    // single space, and so does an invalid byte. For example, "Zoë 😀 Ω" keeps Z and o, then gives
    // five spaces. ".vs8" is appended even to empty text.
    const Fall faelle[] = {
        {"Hans-J. O'Neil", "Hans J  O Neil.vs8"},
        {"Müller Größe ÄÖÜ äöü", "Müller Größe ÄÖÜ äöü.vs8"},
        {"René Dupré", "Ren  Dupr .vs8"},
        {"", ".vs8"},
        {"a/b\\c:d", "a b c d.vs8"},
        {"Zoë 😀 Ω", "Zo     .vs8"},
        {"x\xFFy", "x y.vs8"},
        {" 12 ", " 12 .vs8"},
    };
    for (const auto& f : faelle) EXPECT_EQ(vs8DateiName(f.text), f.vs8) << f.text;
    // The prefix, one space, the cleaned text and ".txt" are joined. "&" becomes a space, so three
    // spaces stand between Müller and Söhne.
    EXPECT_EQ(archivDateiName("GEW", "Müller & Söhne"), "GEW Müller   Söhne.txt");
    EXPECT_EQ(archivDateiName("WR", ""), "WR .txt");
}

TEST(Pfade, StoredWindowsPaths) {
    // Backslashes from stored Windows paths become '/'. A drive letter stays as plain text.
    EXPECT_EQ(pfadAusEinstellung("C:\\Daten\\WR").generic_string(), "C:/Daten/WR");
    EXPECT_EQ(pfadAusEinstellung("/opt/dorvala/WR").generic_string(), "/opt/dorvala/WR");
    EXPECT_EQ(pfadText(pfadAusEinstellung("Ärger\\x")), "Ärger/x");
}

}  // namespace
}  // namespace dorvala
