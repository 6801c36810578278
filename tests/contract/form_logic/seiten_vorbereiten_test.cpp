// Page-template preparation: the WINDIR checks, the safe work folder, the
// decoding, the run-time error path and the encoding switch.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "contract/form_logic/programm_ordner.h"
#include "contract/form_logic/seiten_vorbereiten.h"
#include "contract/types/typ_daten.h"
#include "core/base64.h"
#include "core/file_io.h"
#include "core/pruefsumme.h"
#include "core/vorlagen_pruefliste.h"
#include "platform/ports/testing/test_plattform.h"
#include "testing/ohne_vorrechte.h"

namespace dorvala::contract {
namespace {

namespace fs = std::filesystem;
using platform::testing::TestPlattform;
using testlogik::ProgrammOrdner;

// Each test case builds its own Lauf: a fresh program folder, a test platform, and an output path.
// vorlagenPfad starts as the marker "unverändert". That lets a test tell whether seitenVorbereiten
// set the work-folder path: WINDIR failures leave the marker, while a refused work folder already
// replaces it.
struct Lauf {
    ProgrammOrdner ordner;
    TestPlattform tp;
    fs::path vorlagenPfad = "unverändert";

    // Any box with only an OK button is answered by the reaction. A question returns nullopt and
    // so still needs a scripted answer from the test.
    Lauf() { testlogik::okBoxenBeantworten(tp.meldungen); }

    // Builds the job from the program folder, its Benutzer.txt, the type, the page count and the
    // command line. It is separate from laufen so that a second Lauf can prepare the same folder
    // on its own platform, as the later restart checks do.
    VorlagenAuftrag auftrag(std::string typ, int seiten, std::string kommandozeile = {}) const {
        return {ordner.pfad(), ordner.benutzerDatei(), std::move(typ), seiten, std::move(kommandozeile)};
    }
    // Returns the success flag of seitenVorbereiten. The work-folder path it decides on is written
    // into vorlagenPfad.
    bool laufen(std::string typ, int seiten, std::string kommandozeile = {}) {
        return seitenVorbereiten(auftrag(std::move(typ), seiten, std::move(kommandozeile)), tp.plattform, vorlagenPfad);
    }
};

// generic_string gives forward slashes, so the expected text has the same form as the path the
// preparation puts into its access message.
std::string zugriff(const fs::path& p) {
    return "Zugriff auf das Verzeichnis " + p.generic_string() + " nicht möglich.";
}

// Uses the shipped GAR templates with four pages. Each decoded page in the work folder must equal
// a base64 decode of the shipped .crq file, byte for byte.
TEST(SeitenVorbereiten, DecodesEveryPageOfTheShippedTemplatesIntoTheWorkFolder) {
    Lauf l;
    l.ordner.benutzer();
    l.ordner.typAusDist("GAR");
    ASSERT_TRUE(l.laufen("GAR", 4));
    EXPECT_TRUE(l.tp.meldungen.gezeigt().empty());
    // benutzer() writes WINDIR=windows/ relative to the program folder, so the work folder
    // resolves to <program>/windows/Temp/GAR.
    EXPECT_EQ(l.vorlagenPfad, l.ordner.arbeitsOrdner("GAR"));
    for (int n = 1; n <= 4; ++n) {
        const auto roh = l.ordner.lesen(fs::path("GAR") / vorlagenQuellName("GAR", n));
        ASSERT_TRUE(roh);
        EXPECT_EQ(ProgrammOrdner::lesenAbsolut(l.vorlagenPfad / vorlagenSeitenName(n)), bytesDekodieren(*roh));
    }
    // Only pages 1 to the requested count are produced, so with 4 pages no fifth page appears.
    EXPECT_FALSE(fs::exists(l.vorlagenPfad / "seite005.mvq"));
    struct stat st {};
    ASSERT_EQ(::stat(l.vorlagenPfad.c_str(), &st), 0);
    // Masking with 0777 keeps only the permission bits. A work folder made by the preparation is
    // open to its owner only.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // A pending-events call right after the folder was made.
    EXPECT_EQ(l.tp.ereignisse.aufrufe(), 1);
}

// The table drives one run per WINDIR value. It checks the result, the single OK box with its
// title and text, and that no Temp folder is made on failure.
TEST(SeitenVorbereiten, WindirChecks) {
    struct Fall {
        const char* windir;  // nullptr: key missing
        bool ok;
        const char* titel;
        const char* ordner;  // folder named in the message, relative to the program folder
    };
    // Worked cases. A missing key or a folder that does not exist ("ab/") gives the "could not be
    // determined" text. "windows" with no trailing separator fails on a folder the message names
    // as "<program>/window". A tab or space followed by a comment, or a trailing backslash, still
    // resolves. "leer/" exists but lacks Temp, so it fails under WINTEMP lesen.
    const Fall faelle[] = {
        {nullptr, false, "WINDIR lesen", nullptr},         {"ab/", false, "WINDIR lesen", nullptr},
        {"windows", false, "WINDIR lesen", "window"},      {"windows/\t/* Kommentar", true, nullptr, nullptr},
        {"windows/ /* Kommentar", true, nullptr, nullptr}, {"windows\\", true, nullptr, nullptr},
        {"leer/", false, "WINTEMP lesen", "leer/Temp"},
    };
    // A fresh Lauf per case keeps folders and recorded boxes from one case out of the next.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.windir ? f.windir : "(fehlt)");
        Lauf l;
        // "leer" exists without a Temp folder inside. This lets WINDIR=leer/ pass the
        // Windows-folder step and fail only at the Temp step.
        fs::create_directories(l.ordner.pfad() / "leer");
        if (f.windir)
            l.ordner.zeilen("Benutzer.txt", {"[PARAM]", std::string("WINDIR=") + f.windir});
        else
            l.ordner.zeilen("Benutzer.txt", {"[PARAM]"});
        // Two pages are used so that a passing case can be checked by the presence of
        // seite002.mvq.
        l.ordner.seiten("WR", 2);
        EXPECT_EQ(l.laufen("WR", 2), f.ok);
        if (f.ok) {
            EXPECT_TRUE(l.tp.meldungen.gezeigt().empty());
            EXPECT_TRUE(fs::exists(l.ordner.arbeitsOrdner("WR") / "seite002.mvq"));
            continue;
        }
        // Each failing case shows exactly one box, with an OK button.
        ASSERT_EQ(l.tp.meldungen.gezeigt().size(), 1u);
        const auto& m = l.tp.meldungen.letzte();
        EXPECT_EQ(m.titel, f.titel);
        EXPECT_EQ(m.knoepfe, platform::Knoepfe::OK);
        EXPECT_EQ(m.text,
                  f.ordner ? zugriff(l.ordner.pfad() / f.ordner) : "Windows-Verzeichnis konnte nicht bestimmt werden");
        // A WINDIR failure happens before any work folder is chosen, so the out path keeps its
        // marker.
        EXPECT_EQ(l.vorlagenPfad, fs::path("unverändert"));
        // The Temp folder is never created.
        EXPECT_FALSE(fs::exists(l.ordner.pfad() / "leer" / "Temp"));
    }
}

// An absolute WINDIR is used unchanged, not joined to the program folder. The work folder is
// therefore made under the second ProgrammOrdner, whose destructor removes it at the end of the
// test.
TEST(SeitenVorbereiten, AnAbsoluteWindirIsTakenAsItStands) {
    Lauf l;
    ProgrammOrdner anderer;
    l.ordner.zeilen("Benutzer.txt", {"[PARAM]", "WINDIR=" + (anderer.pfad() / "windows").string() + "/"});
    l.ordner.seiten("EW", 1);
    ASSERT_TRUE(l.laufen("EW", 1));
    EXPECT_EQ(l.vorlagenPfad, anderer.arbeitsOrdner("EW"));
    EXPECT_TRUE(fs::exists(anderer.arbeitsOrdner("EW") / "seite001.mvq"));
}

// The same 40-line text is stored once as encoded (with whatever line breaks bytesKodieren emits)
// and once with every CR and LF stripped. Both must decode to identical bytes, including the
// non-ASCII bytes in each line.
TEST(SeitenVorbereiten, LineBreaksInTheTemplateDoNotChangeTheBytes) {
    Lauf l;
    l.ordner.benutzer();
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "txt;20;+;Arial;9;0;0;0;0;Zeile mit Umlauten \xe4\xf6\xfc " + std::to_string(i) + "\r\n";
    const std::string mitUmbruch = bytesKodieren(text);
    // This fails only if the first CR LF is the trailing one, that is, if the encoded text is a
    // single line ending in CR LF.
    ASSERT_NE(mitUmbruch.find("\r\n"), mitUmbruch.size() - 2);
    std::string ohneUmbruch;
    // Removes every CR and LF from the encoded text, giving one unbroken base64 run.
    for (char c : mitUmbruch)
        if (c != '\r' && c != '\n') ohneUmbruch += c;
    l.ordner.schreiben("WR/WRseite001.crq", mitUmbruch);
    l.ordner.schreiben("WR/WRseite002.crq", ohneUmbruch);
    // schreiben does not touch the check list, so the list is rebuilt here to match the two
    // hand-written templates.
    l.ordner.pruefliste("WR");
    ASSERT_TRUE(l.laufen("WR", 2));
    EXPECT_EQ(ProgrammOrdner::lesenAbsolut(l.vorlagenPfad / "seite001.mvq"), text);
    EXPECT_EQ(ProgrammOrdner::lesenAbsolut(l.vorlagenPfad / "seite002.mvq"), text);
}

// A stale page of 5000 bytes must end up exactly 4 bytes long ("kurz"). This shows the page is
// replaced rather than overwritten in place.
TEST(SeitenVorbereiten, ALongerOldPageEndsExactlyAsLongAsTheNewOne) {
    Lauf l;
    l.ordner.benutzer();
    l.ordner.seite("WR", 1, "kurz");
    fs::create_directories(l.ordner.arbeitsOrdner("WR"));
    ::chmod(l.ordner.arbeitsOrdner("WR").c_str(), 0700);
    l.ordner.schreiben("windows/Temp/WR/seite001.mvq", std::string(5000, 'x'));
    ASSERT_TRUE(l.laufen("WR", 1));
    EXPECT_EQ(ProgrammOrdner::lesenAbsolut(l.vorlagenPfad / "seite001.mvq"), "kurz");
    // No temporary file is left behind.
    int dateien = 0;
    // Counts every entry in the work folder. Anything beyond the one page would be a leftover
    // intermediate file.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(l.vorlagenPfad)) ++dateien;
    EXPECT_EQ(dateien, 1);
}

// Five pages are prepared, with page 3's template removed and an old "alt" page sitting under
// every work-folder name. The run stops at page 3.
TEST(SeitenVorbereiten, AMissingPageEndsWithTheRunTimeErrorAndKeepsLaterPages) {
    Lauf l;
    l.ordner.benutzer();
    l.ordner.seiten("EFH", 5);
    fs::remove(l.ordner.pfad() / "EFH" / "EFHseite003.crq");
    fs::create_directories(l.ordner.arbeitsOrdner("EFH"));
    for (int n = 1; n <= 5; ++n) l.ordner.schreiben(fs::path("windows/Temp/EFH") / vorlagenSeitenName(n), "alt");

    // Pages 1 and 2 are rewritten. Page 3's old file is gone. Pages 4 and 5 are never reached, so
    // they keep "alt".
    EXPECT_FALSE(l.laufen("EFH", 5));
    ASSERT_EQ(l.tp.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(l.tp.meldungen.letzte().text,
              "Fehler beim Lesen von WINDIR. Fehler:53 Datei nicht gefunden. Bitte Meldung an die Brisvane GmbH.\n"
              "Die Seitenvorlage " +
                  (l.ordner.pfad() / "EFH" / "EFHseite003.crq").string() +
                  " ist nicht vorhanden.\n"
                  "Ohne die Seitenvorlagen können Vorschau, Druck und PDF dieses Mietvertrags nicht erstellt werden.");
    // The run-time error box carries no title.
    EXPECT_EQ(l.tp.meldungen.letzte().titel, "");
    const fs::path a = l.ordner.arbeitsOrdner("EFH");
    EXPECT_EQ(ProgrammOrdner::lesenAbsolut(a / "seite001.mvq"), "txt;20;20;Arial;10;0;0;0;0;Seite 1\r\n");
    EXPECT_EQ(ProgrammOrdner::lesenAbsolut(a / "seite002.mvq"), "txt;20;20;Arial;10;0;0;0;0;Seite 2\r\n");
    EXPECT_FALSE(fs::exists(a / "seite003.mvq"));
    EXPECT_EQ(ProgrammOrdner::lesenAbsolut(a / "seite004.mvq"), "alt");
    EXPECT_EQ(ProgrammOrdner::lesenAbsolut(a / "seite005.mvq"), "alt");
}

// A page count of zero still makes the work folder and counts as success, because the page loop
// has nothing to do.
TEST(SeitenVorbereiten, NoPagesIsSuccess) {
    Lauf l;
    l.ordner.benutzer();
    EXPECT_TRUE(l.laufen("GAR", 0));
    EXPECT_TRUE(fs::is_directory(l.ordner.arbeitsOrdner("GAR")));
}

// The work-folder name is occupied by a link to another folder, or by a regular file. Either way
// it is refused with one box naming the work folder.
TEST(SeitenVorbereiten, AWorkFolderThatIsALinkOrAFileIsRefused) {
    for (bool alsLink : {true, false}) {
        SCOPED_TRACE(alsLink ? "Verknüpfung" : "Datei");
        Lauf l;
        l.ordner.benutzer();
        l.ordner.seiten("WR", 1);
        const fs::path fremd = l.ordner.pfad() / "fremd";
        fs::create_directories(fremd);
        if (alsLink)
            fs::create_directory_symlink(fremd, l.ordner.arbeitsOrdner("WR"));
        else
            l.ordner.schreiben("windows/Temp/WR", "keine Mappe");

        // Unlike a WINDIR failure, the out path is already set to the work folder when this check
        // refuses it.
        EXPECT_FALSE(l.laufen("WR", 1));
        ASSERT_EQ(l.tp.meldungen.gezeigt().size(), 1u);
        EXPECT_EQ(l.tp.meldungen.letzte().titel, "WINTEMPMVART lesen");
        EXPECT_EQ(l.tp.meldungen.letzte().text, zugriff(l.ordner.arbeitsOrdner("WR")));
        EXPECT_EQ(l.vorlagenPfad, l.ordner.arbeitsOrdner("WR"));
        // The link target stays empty, so nothing was written through the link.
        EXPECT_TRUE(fs::is_empty(fremd));
    }
}

// Changing a folder's owner needs root, so the test is skipped for other users.
TEST(SeitenVorbereiten, AWorkFolderOfAnotherUserIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to hand a folder to another user";
    Lauf l;
    l.ordner.benutzer();
    l.ordner.seiten("WR", 1);
    fs::create_directories(l.ordner.arbeitsOrdner("WR"));
    // Hands the work folder to a user and group id other than the current process's.
    ASSERT_EQ(::chown(l.ordner.arbeitsOrdner("WR").c_str(), 65534, 65534), 0);
    // A folder owned by another user is refused under the same title as a link, and no page is
    // written into it.
    EXPECT_FALSE(l.laufen("WR", 1));
    EXPECT_EQ(l.tp.meldungen.letzte().titel, "WINTEMPMVART lesen");
    EXPECT_FALSE(fs::exists(l.ordner.arbeitsOrdner("WR") / "seite001.mvq"));
}

// A symbolic link sits under the page's file name and points at a file outside the work folder.
TEST(SeitenVorbereiten, ALinkPlantedUnderAPageNameIsReplacedNotWrittenThrough) {
    Lauf l;
    l.ordner.benutzer();
    l.ordner.seite("WR", 1, "neue Seite");
    fs::create_directories(l.ordner.arbeitsOrdner("WR"));
    l.ordner.schreiben("opfer.txt", "bleibt");
    fs::create_symlink(l.ordner.pfad() / "opfer.txt", l.ordner.arbeitsOrdner("WR") / "seite001.mvq");
    ASSERT_TRUE(l.laufen("WR", 1));
    // The link target keeps "bleibt", and the page name becomes a regular file holding the new
    // text. The link is replaced rather than followed.
    EXPECT_EQ(l.ordner.lesen("opfer.txt"), "bleibt");
    EXPECT_FALSE(fs::is_symlink(l.ordner.arbeitsOrdner("WR") / "seite001.mvq"));
    EXPECT_EQ(ProgrammOrdner::lesenAbsolut(l.ordner.arbeitsOrdner("WR") / "seite001.mvq"), "neue Seite");
}

// With windows/Temp set to 0555, the WR work folder cannot be created.
TEST(SeitenVorbereiten, AWorkFolderThatCannotBeCreatedIsARunTimeError) {
    Lauf l;
    l.ordner.benutzer();
    l.ordner.seiten("WR", 1);
    ::chmod(l.ordner.pfad().c_str(), 0755);
    ::chmod((l.ordner.pfad() / "windows" / "Temp").c_str(), 0555);
    // Root may write into any folder: the step runs without special rights.
    const int ergebnis = dorvala::testing::ohneVorrechte([&] {
        // The lambda reports through its return value, decoded in the failure message below. 0
        // means every expectation held.
        if (l.laufen("WR", 1)) return 1;
        if (l.tp.meldungen.gezeigt().empty()) return 2;
        const std::string& text = l.tp.meldungen.letzte().text;
        // rfind with position 0 tests whether the text starts with the run-time error prefix.
        if (text.rfind("Fehler beim Lesen von WINDIR. Fehler:70 ", 0) != 0) return 3;
        // The folder that could not be made, and why.
        if (text.find("Der Arbeitsordner " + l.ordner.arbeitsOrdner("WR").string() +
                      " kann nicht angelegt werden: Keine Berechtigung.") == std::string::npos)
            return 4;
        return 0;
    });
    // The numbers match the lambda's return codes above.
    EXPECT_EQ(ergebnis, 0) << "1: prepared; 2: no message; 3: another message; 4: no folder or reason";
    // The failed attempt leaves no WR folder behind.
    EXPECT_FALSE(fs::exists(l.ordner.arbeitsOrdner("WR")));
    ::chmod((l.ordner.pfad() / "windows" / "Temp").c_str(), 0755);
}

// Two cases: page 2's template is an empty file, or a named pipe. Each must fail with one box
// whose text names the file and its reason.
TEST(SeitenVorbereiten, AnEmptyOrUnreadableTemplateIsNamed) {
    struct Fall {
        const char* name;
        const char* grund;
    };
    for (const Fall& f : {Fall{"leer", "ist leer"}, Fall{"pipe", "Pipe"}}) {
        Lauf l;
        l.ordner.benutzer();
        l.ordner.seiten("WR", 2);
        const fs::path seite = l.ordner.pfad() / "WR" / "WRseite002.crq";
        fs::remove(seite);
        if (std::string_view(f.name) == "leer")
            l.ordner.schreiben("WR/WRseite002.crq", "");
        else
            ASSERT_EQ(::mkfifo(seite.c_str(), 0600), 0);  // never read: no writer would come
        // Page 1 is valid, but page 2 ends the run with a failure.
        EXPECT_FALSE(l.laufen("WR", 2));
        ASSERT_EQ(l.tp.meldungen.gezeigt().size(), 1u) << f.name;
        const std::string& text = l.tp.meldungen.letzte().text;
        // The box text starts with the run-time error prefix, contains the template's full path,
        // and contains the case's reason ("ist leer" or "Pipe").
        EXPECT_EQ(text.rfind("Fehler beim Lesen von WINDIR. Fehler:", 0), 0u) << text;
        EXPECT_NE(text.find(seite.string()), std::string::npos) << text;
        EXPECT_NE(text.find(f.grund), std::string::npos) << text;
    }
}

// "/encMV" in the command line first encodes the plain sources seite00n.txt into the shipped
// GARseite00n.crq names, then decodes them as on any start.
TEST(SeitenVorbereiten, EncodingSwitchEncodesThePlainSourcesFirst) {
    Lauf l;
    l.ordner.benutzer();
    l.ordner.seiten("GAR", 2);
    l.ordner.schreiben("GAR/seite001.txt", "erste neue Seite");
    l.ordner.schreiben("GAR/seite002.txt", "zweite neue Seite");
    ASSERT_TRUE(l.laufen("GAR", 2, "/LM /encMV"));
    // The only box is the "Verschl.läuft" notice, which has an empty title.
    ASSERT_EQ(l.tp.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(l.tp.meldungen.letzte().text, "Verschl.läuft");
    EXPECT_EQ(l.tp.meldungen.letzte().titel, "");
    EXPECT_EQ(l.ordner.lesen("GAR/GARseite001.crq"), bytesKodieren("erste neue Seite"));
    EXPECT_EQ(ProgrammOrdner::lesenAbsolut(l.vorlagenPfad / "seite002.mvq"), "zweite neue Seite");
    // The hourglass shown during encoding is off again once the run returns.
    EXPECT_FALSE(l.tp.sanduhr.aktiv());
    // The check list names the new templates.
    const auto liste = prueflisteLesen(l.ordner.pfad() / "GAR" / "GARseiten.sha256");
    ASSERT_TRUE(liste) << liste.fehler().text;
    EXPECT_EQ(*liste, (Pruefliste{{"GARseite001.crq", sha256Hex(bytesKodieren("erste neue Seite"))},
                                  {"GARseite002.crq", sha256Hex(bytesKodieren("zweite neue Seite"))}}));
}

// seiten() wrote a list for the old templates, so the new encoding makes it stale. In the other
// case the list is deleted. Either way the switch rewrites it, and decoding passes.
TEST(SeitenVorbereiten, EncodingSwitchWritesTheListThatWasMissingOrStale) {
    for (bool fehlt : {true, false}) {
        SCOPED_TRACE(fehlt ? "fehlt" : "veraltet");
        Lauf l;
        l.ordner.benutzer();
        l.ordner.seiten("GAR", 1);
        if (fehlt) fs::remove(l.ordner.pfad() / "GAR" / "GARseiten.sha256");
        l.ordner.schreiben("GAR/seite001.txt", "neu");
        ASSERT_TRUE(l.laufen("GAR", 1, "/encMV"));
        // The notice is the only box, so the rewritten list raised no damage message.
        EXPECT_EQ(l.tp.meldungen.texte(), std::vector<std::string>{"Verschl.läuft"});
        EXPECT_EQ(ProgrammOrdner::lesenAbsolut(l.vorlagenPfad / "seite001.mvq"), "neu");
    }
}

// The switch is matched case-sensitively. "/ENCMV" and "/encmv" request nothing: no notice, and
// the template is unchanged.
TEST(SeitenVorbereiten, EncodingSwitchInOtherLetterCaseEncodesNothing) {
    Lauf l;
    l.ordner.benutzer();
    l.ordner.seiten("GAR", 1);
    l.ordner.schreiben("GAR/seite001.txt", "neu");
    const auto vorher = l.ordner.lesen("GAR/GARseite001.crq");
    ASSERT_TRUE(l.laufen("GAR", 1, "/ENCMV /encmv"));
    EXPECT_TRUE(l.tp.meldungen.gezeigt().empty());
    EXPECT_EQ(l.ordner.lesen("GAR/GARseite001.crq"), vorher);
}

// Only page 1 has a plain source. Page 1 is re-encoded, and the run then fails at page 2.
TEST(SeitenVorbereiten, AMissingPlainSourceDoesNotCostTheShippedTemplate) {
    Lauf l;
    l.ordner.benutzer();
    l.ordner.seiten("GAR", 2);
    l.ordner.schreiben("GAR/seite001.txt", "neu 1");
    const auto vorher = l.ordner.lesen("GAR/GARseite002.crq");
    EXPECT_FALSE(l.laufen("GAR", 2, "/encMV"));
    EXPECT_EQ(l.tp.meldungen.texte().back(),
              "Fehler beim Lesen von WINDIR. Fehler:53 Datei nicht gefunden (Die Datei " +
                  (l.ordner.pfad() / "GAR" / "seite002.txt").string() +
                  " ist nicht vorhanden.). Bitte Meldung an die Brisvane GmbH.\n"
                  "Ohne die Seitenvorlagen können Vorschau, Druck und PDF dieses Mietvertrags nicht erstellt werden.");
    // Page 1's template carries the new encoding, while page 2's shipped template is left byte for
    // byte as it was.
    EXPECT_EQ(l.ordner.lesen("GAR/GARseite001.crq"), bytesKodieren("neu 1"));
    EXPECT_EQ(l.ordner.lesen("GAR/GARseite002.crq"), vorher);
}

// An encoding run that stops partway (a plain source missing or empty)
// leaves a check list that matches the templates on disk: the pages it
// re-encoded are listed with their new sums, the others keep theirs, and
// the next start without the switch accepts every page.
TEST(SeitenVorbereiten, AnEncodingRunCutShortLeavesAListThatMatchesTheDisk) {
    // Two cases for page 4's plain source: missing, or empty. Each is paired with the error number
    // the run's message must start with.
    struct Fall {
        const char* name;
        std::function<void(const ProgrammOrdner&)> vierteQuelle;
        int fehler;
    };
    const Fall faelle[] = {
        {"Quelle fehlt", [](const ProgrammOrdner&) {}, kFehlerDateiNichtGefunden},
        {"Quelle leer", [](const ProgrammOrdner& o) { o.schreiben("WR/seite004.txt", ""); }, kFehlerDateiende},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Lauf l;
        l.ordner.benutzer();
        // Six valid pages and a list are written. Plain sources then exist for pages 1 to 3 only,
        // so the run stops at page 4.
        l.ordner.seiten("WR", 6);
        for (int n = 1; n <= 3; ++n)
            l.ordner.schreiben(fs::path("WR") / ("seite00" + std::to_string(n) + ".txt"),
                               "txt;20;20;Arial;10;0;0;0;0;neue Seite " + std::to_string(n) + "\r\n");
        // Runs the case's setup for page 4's source, which for "Quelle fehlt" does nothing.
        f.vierteQuelle(l.ordner);
        const auto alteListe = prueflisteLesen(l.ordner.pfad() / "WR" / "WRseiten.sha256");
        ASSERT_TRUE(alteListe);

        EXPECT_FALSE(l.laufen("WR", 6, "/encMV"));
        // Two boxes appear: the encoding notice, then the error.
        ASSERT_EQ(l.tp.meldungen.gezeigt().size(), 2u);
        EXPECT_EQ(
            l.tp.meldungen.letzte().text.rfind("Fehler beim Lesen von WINDIR. Fehler:" + std::to_string(f.fehler), 0),
            0u)
            << l.tp.meldungen.letzte().text;
        const auto liste = prueflisteLesen(l.ordner.pfad() / "WR" / "WRseiten.sha256");
        ASSERT_TRUE(liste) << liste.fehler().text;
        // For every page, the list's sum matches the template now on disk. Pages 4 to 6, which
        // were not re-encoded, keep the exact sums from before the run.
        for (int n = 1; n <= 6; ++n) {
            const std::string name = vorlagenQuellName("WR", n);
            const auto roh = l.ordner.lesen(fs::path("WR") / name);
            ASSERT_TRUE(roh);
            EXPECT_EQ(liste->at(name), sha256Hex(*roh)) << n;
            if (n >= 4) {
                EXPECT_EQ(liste->at(name), alteListe->at(name)) << n;
            }
        }

        // The next start takes the pages as they are now.
        Lauf danach;
        // The second Lauf answers boxes the same way as the first.
        danach.tp.meldungen.reaktion = l.tp.meldungen.reaktion;
        // Same program folder and Benutzer.txt, with no switch, so this acts as the next start.
        VorlagenAuftrag auftrag = l.auftrag("WR", 6);
        EXPECT_TRUE(seitenVorbereiten(auftrag, danach.tp.plattform, danach.vorlagenPfad));
        EXPECT_TRUE(danach.tp.meldungen.gezeigt().empty()) << danach.tp.meldungen.letzte().text;
        // Page 2 decodes to its re-encoded text, and page 5 to its original text. Both are
        // accepted by the list left behind.
        EXPECT_EQ(ProgrammOrdner::lesenAbsolut(danach.vorlagenPfad / "seite002.mvq"),
                  "txt;20;20;Arial;10;0;0;0;0;neue Seite 2\r\n");
        EXPECT_EQ(ProgrammOrdner::lesenAbsolut(danach.vorlagenPfad / "seite005.mvq"),
                  "txt;20;20;Arial;10;0;0;0;0;Seite 5\r\n");
    }
}

// A check list that cannot be written after the encoding is said with the
// list's name: the templates are new, the list is not.
TEST(SeitenVorbereiten, AListThatCannotBeWrittenAfterTheEncodingIsNamed) {
    // A read-only check list lets the encoding replace the template, but the list cannot be
    // rewritten afterwards.
    Lauf l;
    l.ordner.benutzer();
    l.ordner.seiten("GAR", 1);
    l.ordner.schreiben("GAR/seite001.txt", "neu");
    const fs::path liste = l.ordner.pfad() / "GAR" / "GARseiten.sha256";
    fs::permissions(liste, fs::perms::owner_read);
    EXPECT_FALSE(l.laufen("GAR", 1, "/encMV"));
    // Write permission is given back once the run has returned.
    fs::permissions(liste, fs::perms::owner_read | fs::perms::owner_write);
    const std::string& text = l.tp.meldungen.letzte().text;
    EXPECT_EQ(text.rfind("Fehler beim Lesen von WINDIR. Fehler:", 0), 0u) << text;
    // The failure text names the list file, not a template.
    EXPECT_NE(text.find(liste.string()), std::string::npos) << text;
    // The template itself already holds the new encoding.
    EXPECT_EQ(l.ordner.lesen("GAR/GARseite001.crq"), bytesKodieren("neu"));
}

// The template for page 2 is made one byte larger than kHoechstDateiGroesse.
TEST(SeitenVorbereiten, AnOversizedTemplateIsRefusedWithItsName) {
    Lauf l;
    l.ordner.benutzer();
    l.ordner.typAusDist("GAR");
    const fs::path gross = l.ordner.pfad() / "GAR" / vorlagenQuellName("GAR", 2);
    // Extending a file with resize_file leaves a hole, so the file needs no real data blocks.
    fs::resize_file(gross, kHoechstDateiGroesse + 1);  // sparse: costs no disk
    EXPECT_FALSE(l.laufen("GAR", 4));
    ASSERT_EQ(l.tp.meldungen.gezeigt().size(), 1u);
    const std::string text = l.tp.meldungen.letzte().text;
    // The message names the oversized file and says "zu groß".
    EXPECT_NE(text.find(gross.string()), std::string::npos) << text;
    EXPECT_NE(text.find("zu groß"), std::string::npos) << text;
    // Page 1 was written, nothing else is in the work folder.
    std::vector<std::string> namen;
    // Page 1 was decoded before page 2 stopped the run, so it is the only entry.
    for (const auto& e : fs::directory_iterator(l.vorlagenPfad)) namen.push_back(e.path().filename().string());
    EXPECT_EQ(namen, std::vector<std::string>{vorlagenSeitenName(1)});
    struct stat st {};
    ASSERT_EQ(::stat((l.vorlagenPfad / vorlagenSeitenName(1)).c_str(), &st), 0);
    // Masking with 0077 keeps only the group and other bits. The decoded page must grant neither.
    EXPECT_EQ(st.st_mode & 0077, 0u);
}

// ------------------------------------------------- damaged templates

std::string kaputtText() {
    // The closing sentence appended under the last message of a failed preparation.
    return "Ohne die Seitenvorlagen können Vorschau, Druck und PDF dieses Mietvertrags nicht erstellt werden.";
}

// Builds the damaged-template message. It names the shipped template
// <program>/<typ>/<typ>seite00n.crq and the list <typ>seiten.sha256 in the same folder.
std::string beschaedigtText(const ProgrammOrdner& o, const std::string& typ, int seite) {
    return "Die Seitenvorlage " + (o.pfad() / typ / vorlagenQuellName(typ, seite)).string() +
           " ist beschädigt oder unvollständig: ihr Inhalt stimmt nicht mit der Prüfliste " +
           (o.pfad() / typ / (typ + "seiten.sha256")).string() +
           " überein. Bitte ersetzen Sie die Datei durch die der Programminstallation.";
}

// The list after a run cut short vouches only for what the run wrote: a
// template damaged before the run, which the run did not reach, keeps its
// old sum and is still refused at the next start (a list rebuilt from the
// disk would take the damage for good).
TEST(SeitenVorbereiten, AnEncodingRunCutShortStillRefusesAPageDamagedBeforeIt) {
    // Six valid pages are written. Pages 1 to 3 then get new plain sources, page 4 has none, and
    // page 5's template is cut in half beforehand.
    Lauf l;
    l.ordner.benutzer();
    l.ordner.seiten("WR", 6);
    const auto alteListe = prueflisteLesen(l.ordner.pfad() / "WR" / "WRseiten.sha256");
    ASSERT_TRUE(alteListe);
    for (int n = 1; n <= 3; ++n)
        l.ordner.schreiben(fs::path("WR") / ("seite00" + std::to_string(n) + ".txt"),
                           "txt;20;20;Arial;10;0;0;0;0;neue Seite " + std::to_string(n) + "\r\n");
    // Page 5 cut in half before the run; page 4 has no source, so the run
    // stops there.
    const fs::path seite5 = fs::path("WR") / vorlagenQuellName("WR", 5);
    // Keeps page 5's shipped bytes and writes back only the first half of them.
    const std::string roh5 = *l.ordner.lesen(seite5);
    l.ordner.schreiben(seite5, roh5.substr(0, roh5.size() / 2));

    // The encoding run stops at page 4, before it would reach page 5.
    EXPECT_FALSE(l.laufen("WR", 6, "/encMV"));
    const auto liste = prueflisteLesen(l.ordner.pfad() / "WR" / "WRseiten.sha256");
    ASSERT_TRUE(liste) << liste.fehler().text;
    // Page 5 keeps its pre-run sum, which no longer matches its halved file.
    EXPECT_EQ(liste->at(vorlagenQuellName("WR", 5)), alteListe->at(vorlagenQuellName("WR", 5)));

    Lauf danach;
    danach.tp.meldungen.reaktion = l.tp.meldungen.reaktion;
    // The next start without the switch refuses page 5 with the damage message. It does not write
    // that page, but still decodes page 2 with its new text.
    EXPECT_FALSE(seitenVorbereiten(l.auftrag("WR", 6), danach.tp.plattform, danach.vorlagenPfad));
    EXPECT_EQ(danach.tp.meldungen.texte(),
              std::vector<std::string>{beschaedigtText(l.ordner, "WR", 5) + "\n" + kaputtText()});
    EXPECT_FALSE(fs::exists(danach.vorlagenPfad / vorlagenSeitenName(5)));
    EXPECT_EQ(ProgrammOrdner::lesenAbsolut(danach.vorlagenPfad / vorlagenSeitenName(2)),
              "txt;20;20;Arial;10;0;0;0;0;neue Seite 2\r\n");
}

// A shipped template cut in half, with NUL bytes, of random bytes or with one
// base64 letter changed: one message naming the shipped file, no page of it
// in the work folder (an old one is removed), the other pages decoded, and
// the preparation fails so that the contract is not printed.
TEST(SeitenVorbereiten, ADamagedTemplateIsRefusedWithOneMessageNamingTheShippedFile) {
    // Each case turns the shipped page 3 into damaged bytes. The shipped list still holds the sum
    // of the undamaged file.
    struct Fall {
        const char* name;
        std::function<std::string(std::string)> beschaedigen;
    };
    const Fall faelle[] = {
        {"halb abgeschnitten", [](std::string roh) { return roh.substr(0, roh.size() / 2); }},
        {"NUL-Bytes",
         [](std::string roh) {
             // Zeroes 200 bytes starting a third of the way in. This stays inside the string only
             // for a template of at least 300 bytes.
             for (std::size_t i = roh.size() / 3; i < roh.size() / 3 + 200; ++i) roh[i] = '\0';
             return roh;
         }},
        {"Zufallsbytes",
         [](std::string roh) {
             // A fixed seed makes the random bytes the same on every run.
             std::mt19937 zufall(34);
             for (char& c : roh) c = static_cast<char>(zufall() & 0xff);
             return roh;
         }},
        {"ein Buchstabe anders",
         [](std::string roh) {
             char& c = roh[roh.size() / 2];
             // Toggles between 'A' and 'B', so the middle character changes whichever it was
             // before.
             c = c == 'A' ? 'B' : 'A';
             return roh;
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Lauf l;
        l.ordner.benutzer();
        l.ordner.typAusDist("WR");
        fs::create_directories(l.ordner.arbeitsOrdner("WR"));
        ::chmod(l.ordner.arbeitsOrdner("WR").c_str(), 0700);
        // An old page 3 is placed in the work folder so the test can check it is removed.
        l.ordner.schreiben("windows/Temp/WR/seite003.mvq", "alte Seite");
        const fs::path seite3 = fs::path("WR") / "WRseite003.crq";
        l.ordner.schreiben(seite3, f.beschaedigen(*l.ordner.lesen(seite3)));

        // All 16 WR pages are requested. Page 3 is refused, but the run goes on past it.
        EXPECT_FALSE(l.laufen("WR", 16));
        EXPECT_EQ(l.tp.meldungen.texte(),
                  std::vector<std::string>{beschaedigtText(l.ordner, "WR", 3) + "\n" + kaputtText()});
        EXPECT_EQ(l.tp.meldungen.letzte().titel, "");
        const fs::path a = l.ordner.arbeitsOrdner("WR");
        EXPECT_FALSE(fs::exists(a / "seite003.mvq"));
        // Pages before and after the damaged one, through the last, decode as usual.
        for (int n : {1, 2, 4, 16})
            EXPECT_EQ(ProgrammOrdner::lesenAbsolut(a / vorlagenSeitenName(n)),
                      bytesDekodieren(*l.ordner.lesen(fs::path("WR") / vorlagenQuellName("WR", n))))
                << n;
    }
}

// Pages 2 and 4 are damaged. Each gets its own box, and only the last box carries the closing
// sentence.
TEST(SeitenVorbereiten, EveryDamagedPageHasItsOwnMessage) {
    Lauf l;
    l.ordner.benutzer();
    l.ordner.typAusDist("GAR");
    l.ordner.schreiben("GAR/GARseite002.crq", "kaputt");
    l.ordner.schreiben("GAR/GARseite004.crq", std::string(300, '\0'));
    EXPECT_FALSE(l.laufen("GAR", 4));
    EXPECT_EQ(l.tp.meldungen.texte(),
              (std::vector<std::string>{beschaedigtText(l.ordner, "GAR", 2),
                                        beschaedigtText(l.ordner, "GAR", 4) + "\n" + kaputtText()}));
    // Page 3 lies between the two damaged pages and is still decoded, so a damaged page does not
    // stop the loop.
    EXPECT_TRUE(fs::exists(l.ordner.arbeitsOrdner("GAR") / "seite003.mvq"));
    EXPECT_FALSE(fs::exists(l.ordner.arbeitsOrdner("GAR") / "seite004.mvq"));
}

// A list that lacks pages of the type (cut short at a line end, or a
// template added without it) is damaged as a whole: one message naming the
// list, not one per page it lacks, and nothing decoded.
TEST(SeitenVorbereiten, AListThatLacksPagesIsRefusedWithOneMessage) {
    // The full shipped WR list is cut to its first N lines, so the pages after them are unlisted.
    struct Fall {
        const char* name;
        std::size_t zeilen;  // lines of the full list kept
        const char* grund;
    };
    const Fall faelle[] = {
        {"nach Seite 8 abgeschnitten", 8, "8 der 16 Seitenvorlagen fehlen darin, als erste WRseite009.crq"},
        {"letzte Seite fehlt", 15, "die Seitenvorlage WRseite016.crq fehlt darin"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Lauf l;
        l.ordner.benutzer();
        l.ordner.typAusDist("WR");
        const std::string voll = *l.ordner.lesen("WR/WRseiten.sha256");
        std::size_t ende = 0;
        // Moves ende past the next '\n' on each pass. After N passes, ende is the offset just past
        // line N.
        for (std::size_t i = 0; i < f.zeilen; ++i) ende = voll.find('\n', ende) + 1;
        l.ordner.schreiben("WR/WRseiten.sha256", voll.substr(0, ende));
        EXPECT_FALSE(l.laufen("WR", 16));
        EXPECT_EQ(
            l.tp.meldungen.texte(),
            std::vector<std::string>{"Die Prüfliste der Seitenvorlagen " +
                                     (l.ordner.pfad() / "WR" / "WRseiten.sha256").string() + " ist unvollständig (" +
                                     f.grund + "). Bitte installieren Sie das Programm neu.\n" + kaputtText()});
        // With the list refused as a whole, the work folder exists but no page was decoded into
        // it.
        EXPECT_TRUE(fs::is_empty(l.ordner.arbeitsOrdner("WR")));
    }
}

// A list whose line ends a copy turned into CR CR LF is the same list: every
// page passes, and a damaged one is still refused on its own.
TEST(SeitenVorbereiten, AListWithDoubledCarriageReturnsStillVouchesForEachPage) {
    // Every CR LF in the shipped list is rewritten as CR CR LF. Sums and names must still be read
    // correctly.
    Lauf l;
    l.ordner.benutzer();
    l.ordner.typAusDist("GAR");
    std::string liste = *l.ordner.lesen("GAR/GARseiten.sha256");
    // Inserts a CR before each CR LF, then resumes three characters later, past the new CR CR LF.
    // Example: "ab\r\n" finds p=2, becomes "ab\r\r\n", and the next search starts at offset 5.
    for (std::size_t p = liste.find("\r\n"); p != std::string::npos; p = liste.find("\r\n", p + 3))
        liste.insert(p, "\r");
    l.ordner.schreiben("GAR/GARseiten.sha256", liste);
    EXPECT_TRUE(l.laufen("GAR", 4));
    EXPECT_TRUE(l.tp.meldungen.gezeigt().empty()) << l.tp.meldungen.letzte().text;

    // With the doubled list, damage to page 3 alone is still caught and named.
    l.ordner.schreiben("GAR/GARseite003.crq", "kaputt");
    EXPECT_FALSE(l.laufen("GAR", 4));
    EXPECT_EQ(l.tp.meldungen.texte(),
              std::vector<std::string>{beschaedigtText(l.ordner, "GAR", 3) + "\n" + kaputtText()});
}

// Without its check list no template can be trusted: one message naming the
// list, nothing decoded; the same for a list that is damaged itself.
TEST(SeitenVorbereiten, AMissingOrDamagedListRefusesEveryPage) {
    // Four cases: the list is missing, holds a line that cannot be parsed, is empty, or has only
    // line ends. Each gives one box naming the list, with its own reason.
    struct Fall {
        const char* name;
        const char* inhalt;  // nullptr: no list
        const char* grund;
    };
    const Fall faelle[] = {
        {"fehlt", nullptr,
         " ist nicht vorhanden. Ohne sie lässt sich nicht prüfen, ob die Seitenvorlagen vollständig und "
         "unbeschädigt sind."},
        {"beschädigt", "\x01\x02 kein Eintrag\r\n", " ist beschädigt (Zeile 1)."},
        // A list without entries is a damaged list, not one box per page.
        {"leer", "", " ist beschädigt (sie verzeichnet keine Seitenvorlage)."},
        {"nur Zeilenenden", "\r\n\r\n", " ist beschädigt (sie verzeichnet keine Seitenvorlage)."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Lauf l;
        l.ordner.benutzer();
        l.ordner.typAusDist("GAR");
        const fs::path liste = l.ordner.pfad() / "GAR" / "GARseiten.sha256";
        fs::remove(liste);
        // With inhalt null the list stays deleted. Otherwise it is replaced by the case's bytes.
        if (f.inhalt) l.ordner.schreiben("GAR/GARseiten.sha256", f.inhalt);
        EXPECT_FALSE(l.laufen("GAR", 4));
        EXPECT_EQ(l.tp.meldungen.texte(),
                  std::vector<std::string>{"Die Prüfliste der Seitenvorlagen " + liste.string() + f.grund +
                                           " Bitte installieren Sie das Programm neu.\n" + kaputtText()});
        // No page is decoded when the list itself fails.
        EXPECT_TRUE(fs::is_empty(l.ordner.arbeitsOrdner("GAR")));
    }
}

// The program folder the build lays out carries a list that every shipped
// template of every type passes.
TEST(SeitenVorbereiten, TheBuiltProgramFolderPassesItsOwnLists) {
    // Checks the program folder laid out by the build for each of the five types.
    for (const char* typ : {"WR", "EW", "EFH", "GEW", "GAR"}) {
        SCOPED_TRACE(typ);
        const TypDaten* daten = typDaten(typ);
        ASSERT_NE(daten, nullptr);
        const fs::path programm = DORVALA_PROGRAM_DIR;
        // prueflisteName gives the list's file name for a type.
        const auto liste = prueflisteLesen(programm / typ / prueflisteName(typ));
        ASSERT_TRUE(liste) << liste.fehler().text;
        // The list has exactly one entry per page the type declares.
        EXPECT_EQ(liste->size(), static_cast<std::size_t>(daten->seitenAnzahl));
        Lauf l;
        l.ordner.benutzer();
        // The job uses the built program folder, but Benutzer.txt comes from the test folder.
        // WINDIR therefore points into the temporary folder, and the built folder is only read.
        VorlagenAuftrag auftrag{programm, l.ordner.benutzerDatei(), typ, daten->seitenAnzahl, {}};
        EXPECT_TRUE(seitenVorbereiten(auftrag, l.tp.plattform, l.vorlagenPfad));
        EXPECT_TRUE(l.tp.meldungen.gezeigt().empty());
    }
}

// After a failure the print command gets its reason: the first failure
// shown, how many templates more, and what it means.
TEST(SeitenVorbereiten, AFailureLeavesTheReasonForThePrintCommand) {
    // The reason text for the print command. It has a fixed opening line, then the first failure
    // message, an optional count of further failures, and a fixed closing line.
    const std::string anfang =
        "Der Mietvertrag kann nicht gedruckt werden: die Seitenvorlagen konnten beim Öffnen des Formulars nicht "
        "bereitgestellt werden.\n";
    const std::string ende = "\n" + kaputtText() + " Sie werden beim nächsten Öffnen des Formulars erneut geprüft.";
    struct Fall {
        const char* name;
        std::vector<int> kaputt;
        const char* nachsatz;
    };
    // One damaged page adds nothing. One more uses "eine weitere", and two more use the number, as
    // "2 weitere".
    const Fall faelle[] = {
        {"eine", {2}, ""},
        {"zwei", {2, 4}, "\nDasselbe gilt für eine weitere Seitenvorlage."},
        {"drei", {1, 2, 4}, "\nDasselbe gilt für 2 weitere Seitenvorlagen."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Lauf l;
        l.ordner.benutzer();
        l.ordner.typAusDist("GAR");
        // A short non-base64 text makes each listed page fail its check-list sum.
        for (int n : f.kaputt) l.ordner.schreiben(fs::path("GAR") / vorlagenQuellName("GAR", n), "kaputt");
        std::string grund;
        // The optional fourth argument receives the reason when the preparation fails.
        EXPECT_FALSE(seitenVorbereiten(l.auftrag("GAR", 4), l.tp.plattform, l.vorlagenPfad, &grund));
        // Only the first damaged page is named in full. The others are folded into the count.
        EXPECT_EQ(grund, anfang + beschaedigtText(l.ordner, "GAR", f.kaputt.front()) + f.nachsatz + ende);
    }
    // A missing WINDIR and a run-time error give their own text.
    Lauf ohne;
    // Benutzer.txt without WINDIR, so the reason is the "could not be determined" text.
    ohne.ordner.zeilen("Benutzer.txt", {"[PARAM]"});
    std::string grund;
    EXPECT_FALSE(seitenVorbereiten(ohne.auftrag("GAR", 4), ohne.tp.plattform, ohne.vorlagenPfad, &grund));
    EXPECT_EQ(grund, anfang + "Windows-Verzeichnis konnte nicht bestimmt werden" + ende);
    // No templates are copied for GAR, so page 1 is missing and the reason is the run-time error
    // text.
    Lauf fehlt;
    fehlt.ordner.benutzer();
    EXPECT_FALSE(seitenVorbereiten(fehlt.auftrag("GAR", 1), fehlt.tp.plattform, fehlt.vorlagenPfad, &grund));
    EXPECT_EQ(grund, anfang +
                         "Fehler beim Lesen von WINDIR. Fehler:53 Datei nicht gefunden. Bitte Meldung an die "
                         "Brisvane GmbH.\nDie Seitenvorlage " +
                         (fehlt.ordner.pfad() / "GAR" / "GARseite001.crq").string() + " ist nicht vorhanden." + ende);
}

// Page names use a three-digit, zero-padded number. The shipped name adds the type in front and
// ends in .crq, while the work name ends in .mvq. The switch "/encMV" is found anywhere in the
// command line, but only in that exact letter case.
TEST(SeitenVorbereiten, Names) {
    EXPECT_EQ(vorlagenSeitenName(5), "seite005.mvq");
    EXPECT_EQ(vorlagenSeitenName(16), "seite016.mvq");
    EXPECT_EQ(vorlagenQuellName("WR", 5), "WRseite005.crq");
    EXPECT_TRUE(kodierenVerlangt("x/encMVy"));
    EXPECT_FALSE(kodierenVerlangt("/encmv"));
}

}  // namespace
}  // namespace dorvala::contract
