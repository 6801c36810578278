/*
 * Tests the file helpers against a fresh folder from TestOrdner: reading whole files with a size
 * limit, replacing files in one step, locking through a ".lock" file and removing temporary files
 * left by ended writers. Each test writes raw bytes, calls one helper and then compares contents,
 * permission bits, error numbers and texts, and the folder listing, which must hold no leftover
 * temporary or lock file. Several tests fork a child to kill a writer mid-write, cap the file
 * size, compete for a lock or run without privileges, and the parent judges the child's exit code.
 * A process-wide fsync override counts syncs so one test can tell which writes force data to disk.
 */
#include "core/file_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/ini_testordner.h"
#include "testing/ohne_vorrechte.h"
#include "testing/voller_datentraeger.h"

namespace fs = std::filesystem;

// The calls of fsync in this process, counted; each is made all the same.
static std::atomic<int> syncAufrufe{0};

// Defined with C linkage in the test program, this fsync is the one reached by calls made in this
// process; it counts the call, then issues the system call itself, so the data is still synced.
extern "C" int fsync(int fd) {
    ++syncAufrufe;
    // Going through syscall instead of ::fsync matters, since calling fsync by name here would
    // enter this same function again without end.
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace dorvala {
namespace {

// Adds to the temporary-folder fixture a helper for reading permission bits.
class DateiIo : public testhilfe::TestOrdner {
protected:
    mode_t modus(const fs::path& p) const {
        struct stat st {};
        ::stat(p.c_str(), &st);
        // The 07777 mask drops the file-type bits and keeps permission, setuid, setgid and sticky
        // bits; if stat fails, st stays zeroed and 0 comes back.
        return st.st_mode & 07777;
    }
};

TEST_F(DateiIo, LesenGibtAlleBytes) {
    // The length argument keeps the embedded NUL; built from a C string, the bytes would stop
    // before it.
    const std::string bytes("a\0b\r\n\xFF", 6);
    schreibeRoh(pfad("x.bin"), bytes);
    // NUL, CR, LF and a high byte come back unchanged, so reading does no text conversion.
    EXPECT_EQ(*dateiLesen(pfad("x.bin")), bytes);
    schreibeRoh(pfad("leer.txt"), "");
    // An empty file is a success with an empty string, not an error.
    EXPECT_EQ(*dateiLesen(pfad("leer.txt")), std::string());
    EXPECT_FALSE(dateiLesen(pfad("fehlt.txt")).ok());
    EXPECT_FALSE(dateiLesen(ordner_).ok());
}

// Why a file cannot be read comes from the failed open itself: its number
// and its text, naming the file as the reader calls it.
TEST_F(DateiIo, LeseFehlerNenntDateiUndGrund) {
    fs::create_directory(pfad("ordner"));
    schreibeRoh(pfad("datei.txt"), "x");
    struct Fall {
        const char* name;
        fs::path p;
        Fehler erwartet;
    };
    // The first three cases, a missing file, a missing folder and a regular file used as a folder,
    // all give 53 with the same "ist nicht vorhanden" text; a folder and an oversized file give
    // 75.
    const Fall faelle[] = {
        {"fehlt", pfad("fehlt.txt"), Fehler("Die Vorlage " + pfad("fehlt.txt").string() + " ist nicht vorhanden.", 53)},
        {"Ordner fehlt", pfad("fehlt/d.txt"),
         Fehler("Die Vorlage " + pfad("fehlt/d.txt").string() + " ist nicht vorhanden.", 53)},
        {"Datei statt Ordner", pfad("datei.txt/d.txt"),
         Fehler("Die Vorlage " + pfad("datei.txt/d.txt").string() + " ist nicht vorhanden.", 53)},
        {"Ordner", pfad("ordner"), Fehler(keineDateiMeldung(pfad("ordner")), 75)},
        {"zu groß", pfad("datei.txt"), Fehler(zuGrossMeldung(pfad("datei.txt"), 0, "Die Vorlage"), 75)},
    };
    for (const Fall& f : faelle) {
        std::string puffer = "alt";
        // Only the "zu groß" case passes a limit of 0, so the one-byte file is over it; the other
        // cases use the default limit.
        const std::size_t grenze = std::string_view(f.name) == "zu groß" ? 0 : kHoechstDateiGroesse;
        const Erfolg e = dateiLesen(f.p, puffer, grenze, "Die Vorlage");
        ASSERT_FALSE(e) << f.name;
        EXPECT_EQ(e.fehler(), f.erwartet) << f.name;
        // On failure the buffer that held "alt" is emptied, so a caller never keeps stale content
        // next to an error.
        EXPECT_TRUE(puffer.empty()) << f.name;
        // The overload that returns the content has to report exactly the same error as the one
        // that fills a buffer.
        const auto r = dateiLesen(f.p, grenze, "Die Vorlage");
        ASSERT_FALSE(r) << f.name;
        EXPECT_EQ(r.fehler(), f.erwartet) << f.name;
    }
    // Without a noun of its own the message names the file as "Die Datei".
    EXPECT_EQ(dateiLesen(pfad("fehlt.txt")).fehler().text,
              "Die Datei " + pfad("fehlt.txt").string() + " ist nicht vorhanden.");
}

// A file that is there but may not be read is no missing one: 70, not 53
// (run without root's rights, which read any file).
TEST_F(DateiIo, OhneLeserechtIstZugriffVerweigert) {
    dorvala::testing::demKindGeben(ordner_);
    schreibeRoh(pfad("geheim.txt"), "x");
    ::chmod(pfad("geheim.txt").c_str(), 0600);
    const Fehler erwartet("Die Datei " + pfad("geheim.txt").string() + " kann nicht gelesen werden.",
                          kFehlerZugriffVerweigert);
    // The check runs in a child without privileges: 0 means the exact access-denied error came
    // back, as the message below decodes the other codes.
    const int ergebnis = dorvala::testing::ohneVorrechte([&] {
        const auto r = dateiLesen(pfad("geheim.txt"));
        if (r) return 1;
        return r.fehler() == erwartet ? 0 : 2;
    });
    EXPECT_EQ(ergebnis, 0) << "1: read after all; 2: another error";
}

TEST_F(DateiIo, NeueDateiBekommtDieUeblichenRechte) {
    // umask can only be read by setting it, so 022 is set for a moment and the old mask is put
    // straight back.
    const mode_t maske = ::umask(022);
    ::umask(maske);
    ASSERT_TRUE(dateiAtomarSchreiben(pfad("neu.txt"), "Inhalt"));
    EXPECT_EQ(liesRoh(pfad("neu.txt")), "Inhalt");
    // A new file gets 0666 minus the umask; with a umask of 022 that is 0644.
    EXPECT_EQ(modus(pfad("neu.txt")), 0666 & ~maske);
    // Only the target remains; no temporary file of the write is left in the folder.
    EXPECT_EQ(inhalt(), std::vector<std::string>{"neu.txt"});
}

TEST_F(DateiIo, ErsetztInhaltUndBehaeltRechte) {
    schreibeRoh(pfad("a.txt"), "alt und lang");
    ::chmod(pfad("a.txt").c_str(), 0640);
    // Replacing a file keeps its 0640 rather than giving the new file the default mode.
    ASSERT_TRUE(dateiAtomarSchreiben(pfad("a.txt"), "neu"));
    EXPECT_EQ(liesRoh(pfad("a.txt")), "neu");
    EXPECT_EQ(modus(pfad("a.txt")), 0640u);
}

TEST_F(DateiIo, SymbolischerVerweisBleibtUndSeinZielWirdErsetzt) {
    fs::create_directory(pfad("echt"));
    schreibeRoh(pfad("echt/ziel.txt"), "alt");
    // The link target is relative, so it is resolved from the link's own folder.
    fs::create_symlink("echt/ziel.txt", pfad("verweis.txt"));
    ASSERT_TRUE(dateiAtomarSchreiben(pfad("verweis.txt"), "neu"));
    EXPECT_TRUE(fs::is_symlink(pfad("verweis.txt")));
    EXPECT_EQ(liesRoh(pfad("echt/ziel.txt")), "neu");
    // schreibZiel resolves the link to the file that is really written.
    EXPECT_EQ(schreibZiel(pfad("verweis.txt")), pfad("echt/ziel.txt"));
}

TEST_F(DateiIo, FehlschlaegeLassenDieAlteDateiUnberuehrt) {
    struct Fall {
        const char* name;
        fs::path ziel;
        std::function<void()> vorbereiten;
        int nummer;  // the run-time error the failure stands for
    };
    schreibeRoh(pfad("nurlesen.txt"), "alt");
    fs::create_directory(pfad("gesperrt"));
    schreibeRoh(pfad("gesperrt/d.txt"), "alt");
    const Fall faelle[] = {
        {"schreibgeschützte Datei", pfad("nurlesen.txt"), [&] { ::chmod(pfad("nurlesen.txt").c_str(), 0444); },
         kFehlerZugriffVerweigert},
        {"schreibgeschützter Ordner", pfad("gesperrt/d.txt"), [&] { ::chmod(pfad("gesperrt").c_str(), 0555); },
         kFehlerZugriffVerweigert},
        {"fehlender Ordner", pfad("fehlt/d.txt"), [] {}, kFehlerPfadDatei},
        {"Ziel ist ein Ordner", ordner_, [] {}, kFehlerPfadDatei},
    };
    for (const auto& f : faelle) {
        f.vorbereiten();
        // The content is read before and after, so a target that could not be read before must not
        // be readable after either.
        const auto vorher = dateiLesen(f.ziel);
        const auto geschrieben = dateiAtomarSchreiben(f.ziel, "neu");
        ASSERT_FALSE(geschrieben.ok()) << f.name;
        EXPECT_FALSE(geschrieben.fehler().text.empty()) << f.name;
        EXPECT_EQ(geschrieben.fehler().nummer, f.nummer) << f.name;
        const auto nachher = dateiLesen(f.ziel);
        // Both reads must agree on success; where both succeed, the bytes must match.
        ASSERT_EQ(nachher.ok(), vorher.ok()) << f.name;
        if (nachher) {
            EXPECT_EQ(*nachher, *vorher) << f.name;
        }
    }
    // No temporary file was left by any failed write.
    EXPECT_EQ(inhalt(), (std::vector<std::string>{"gesperrt", "nurlesen.txt"}));
    ::chmod(pfad("gesperrt").c_str(), 0755);
    // Mode 0755 is restored first so the folder can be listed and removed; its entry must still be
    // the untouched d.txt.
    EXPECT_EQ(fs::directory_iterator(pfad("gesperrt"))->path().filename(), "d.txt");
}

// A full disk, played by a file-size limit in a child process.
TEST_F(DateiIo, VollerDatentraegerMeldetFehler) {
    schreibeRoh(pfad("d.txt"), "alt");
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // A soft and hard limit of 4096 bytes, well under the 100000 bytes written next.
        struct rlimit grenze {
            4096, 4096
        };
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        // The exit code is inverted: 0 means the write reported its failure, which is what the
        // test wants.
        const bool ok = dateiAtomarSchreiben(pfad("d.txt"), std::string(100000, 'x')).ok();
        ::_exit(ok ? 1 : 0);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not report the failure";
    // The old content survives and no partial temporary file stays behind.
    EXPECT_EQ(liesRoh(pfad("d.txt")), "alt");
    EXPECT_EQ(inhalt(), std::vector<std::string>{"d.txt"});
}

// A write on a really full disk: the target keeps its content, and the
// error names the file and the full disk and carries the run-time error of
// a full disk.
TEST_F(DateiIo, VollerDatentraegerWirdBenannt) {
    const fs::path ordner = pfad("voll");
    fs::create_directories(ordner);
    const fs::path ziel = ordner / "daten.txt";
    // The first callback stores "alt" beforehand; the second tries 64 KiB and returns 0 only if
    // the write failed with the expected text and number and the target still reads "alt".
    const int ergebnis = testing::aufVollemDatentraeger(
        ordner, [&] { ASSERT_TRUE(dateiAtomarSchreiben(ziel, "alt")); },
        [&] {
            const Erfolg e = dateiAtomarSchreiben(ziel, std::string(64 * 1024, 'n'));
            if (e) return 1;
            // Printing the actual number and text helps, since the return code alone does not show
            // which error came back.
            std::fprintf(stderr, "Fehler %d: %s\n", e.fehler().nummer, e.fehler().text.c_str());
            const Fehler erwartet(
                "Die Datei " + ziel.string() + " kann nicht geschrieben werden: Der Datenträger ist voll",
                kFehlerDatentraegerVoll);
            if (e.fehler() != erwartet) return 2;
            const auto inhalt = dateiLesen(ziel);
            return inhalt && *inhalt == "alt" ? 0 : 3;
        });
    // Per its message, the helper returns kKeinVollerDatentraeger when no private mount could be
    // made.
    ASSERT_NE(ergebnis, testing::kKeinVollerDatentraeger) << "no private mount: the tests run as root";
    EXPECT_EQ(ergebnis, 0) << "1: written all the same; 2: other error; 3: target changed";
}

// A process killed in the middle of writing leaves the old or the new file,
// never a mix of both.
TEST_F(DateiIo, AbbruchWaehrendDesSchreibensLaesstKeineMischung) {
    // Files of 2 MiB make each write last long enough for a kill to land in the middle of one.
    const std::size_t groesse = 2 * 1024 * 1024;
    const std::string a(groesse, 'a');
    const std::string b(groesse, 'b');
    ASSERT_TRUE(dateiAtomarSchreiben(pfad("gross.txt"), a));
    for (int runde = 0; runde < 3; ++runde) {
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            // The child alternates between a and b and never ends on its own; it only stops when
            // killed.
            for (int i = 0;; ++i) (void)dateiAtomarSchreiben(pfad("gross.txt"), i % 2 ? a : b);
        }
        // The wait grows by 17 ms each round (30, 47, 64 ms), so the kill lands at different
        // points of the write.
        std::this_thread::sleep_for(std::chrono::milliseconds(30 + 17 * runde));
        ::kill(kind, SIGKILL);
        ::waitpid(kind, nullptr, 0);
        const std::string jetzt = liesRoh(pfad("gross.txt"));
        // The file must be exactly a or exactly b: any other size or content would be a torn
        // write.
        ASSERT_TRUE(jetzt == a || jetzt == b) << "mixed or cut file after kill, size " << jetzt.size();
        // The next write succeeds and leaves nothing else in the folder.
        ASSERT_TRUE(dateiAtomarSchreiben(pfad("gross.txt"), jetzt));
        EXPECT_EQ(inhalt(), std::vector<std::string>{"gross.txt"});
    }
}

TEST_F(DateiIo, SperreWartetAufDenHalterUndRaeumtAuf) {
    const fs::path ziel = pfad("Benutzer.txt");
    auto halter = std::make_unique<DateiSperre>(ziel);
    ASSERT_TRUE(halter->gesperrt());
    // While held, the lock lives as a file with ".lock" after the target's name.
    EXPECT_TRUE(fs::exists(pfad("Benutzer.txt.lock")));

    // Another process gives up after its bounded wait ...
    pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        // The parent still holds the lock, so this 50 ms wait has to run out without getting it.
        DateiSperre s(ziel, std::chrono::milliseconds(50));
        ::_exit(s.gesperrt() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "second holder got the lock";

    // ... or gets the lock once the holder lets go.
    kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        bool ok = false;
        {
            // This child waits up to five seconds and releases its lock at the end of the block,
            // before exiting.
            DateiSperre s(ziel, std::chrono::seconds(5));
            ok = s.gesperrt();
        }
        ::_exit(ok ? 0 : 1);
    }
    // The 50 ms pause lets the child start waiting before the holder lets go by destroying its
    // lock.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    halter.reset();
    ::waitpid(kind, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "waiting holder never got the lock";
    // Once both holders are gone, the lock file is gone as well.
    EXPECT_FALSE(fs::exists(pfad("Benutzer.txt.lock")));
}

TEST_F(DateiIo, LesenHatEineGrenze) {
    schreibeRoh(pfad("klein.txt"), "12345");
    std::string puffer = "alt";
    // The limit is inclusive: five bytes pass with a limit of 5; the buffer's old text is
    // replaced.
    EXPECT_TRUE(dateiLesen(pfad("klein.txt"), puffer, 5));
    EXPECT_EQ(puffer, "12345");
    const Erfolg zuGross = dateiLesen(pfad("klein.txt"), puffer, 4);
    ASSERT_FALSE(zuGross);
    // One byte over gives 75 (kFehlerPfadDatei) with the size message for a limit of 4.
    EXPECT_EQ(zuGross.fehler(), Fehler(zuGrossMeldung(pfad("klein.txt"), 4), kFehlerPfadDatei));
    EXPECT_EQ(zuGrossMeldung(pfad("klein.txt"), 4),
              "Die Datei " + pfad("klein.txt").string() + " ist zu groß (mehr als 4 Bytes) und wird nicht gelesen.");
    EXPECT_FALSE(dateiLesen(pfad("klein.txt"), 4).ok());
    EXPECT_EQ(dateiLesen(pfad("fehlt.txt"), puffer).fehler().nummer, kFehlerDateiNichtGefunden);
    const std::string m = zuGrossMeldung(pfad("klein.txt"));
    EXPECT_NE(m.find(pfad("klein.txt").string()), std::string::npos);
    // The message for the default limit names 16 MiB.
    EXPECT_NE(m.find("16 MiB"), std::string::npos);
}

TEST_F(DateiIo, NurGewoehnlicheDateienWerdenGelesen) {
    // A named pipe without a writer, a device (also behind a link), a
    // folder: refused at once, before a byte is read; a link to a regular
    // file is read.
    ASSERT_EQ(::mkfifo(pfad("pipe.txt").c_str(), 0600), 0);
    // A link to /dev/zero, a device that never runs out of bytes, so reading it as a file would
    // never end.
    fs::create_symlink("/dev/zero", pfad("null.txt"));
    schreibeRoh(pfad("echt.txt"), "inhalt");
    fs::create_symlink(pfad("echt.txt"), pfad("verweis.txt"));
    fs::create_directory(pfad("ordner"));
    struct Fall {
        fs::path p;
        // A non-empty kind must appear in the refusal message.
        std::string_view art;  // empty: read
    };
    const Fall faelle[] = {
        {pfad("pipe.txt"), "Pipe"}, {pfad("null.txt"), "Gerät"}, {"/dev/zero", "Gerät"},
        {pfad("ordner"), "Ordner"}, {pfad("verweis.txt"), ""},
    };
    for (const Fall& f : faelle) {
        std::string puffer = "alt";
        // A blocking open of the pipe would never return; the test would hang.
        const Erfolg gelesen = dateiLesen(f.p, puffer);
        if (f.art.empty()) {
            EXPECT_TRUE(gelesen) << f.p;
            EXPECT_EQ(puffer, "inhalt");
            continue;
        }
        ASSERT_FALSE(gelesen) << f.p;
        // Pipe, device and folder all give the same "no file" message and number 75.
        EXPECT_EQ(gelesen.fehler(), Fehler(keineDateiMeldung(f.p), kFehlerPfadDatei)) << f.p;
        // A capacity of at most 1 MiB shows that no large buffer was set up before the refusal.
        EXPECT_LE(puffer.capacity(), 1u << 20) << f.p;
        const std::string m = keineDateiMeldung(f.p);
        EXPECT_NE(m.find(f.p.string()), std::string::npos) << m;
        EXPECT_NE(m.find(f.art), std::string::npos) << m;
    }
    // The link to the device is removed by hand before the fixture clears the folder.
    fs::remove(pfad("null.txt"));  // the folder's clean-up must not reach the device
}

TEST_F(DateiIo, SystemFehlerAufDeutsch) {
    EXPECT_EQ(systemFehlerText(ENOSPC), "Der Datenträger ist voll");
    EXPECT_EQ(systemFehlerText(EROFS), "Der Datenträger ist schreibgeschützt");
    EXPECT_EQ(systemFehlerText(EACCES), "Keine Berechtigung");
}

TEST_F(DateiIo, TempDateinamen) {
    struct Fall {
        std::string_view name;
        bool temp;
    };
    // Accepted: a leading dot, a non-empty name, ".~", a number, "-", a number and ".tmp"; the
    // false cases break exactly one of these (no dot, an empty or non-digit number, another
    // suffix, no name, a third number).
    const Fall faelle[] = {
        {".Benutzer.txt.~123-0.tmp", true},
        {".a.~1-22.tmp", true},
        {".seite001.mvq.~99-7.tmp", true},
        {"Benutzer.txt.~123-0.tmp", false},
        {".a.~-1.tmp", false},
        {".a.~1-.tmp", false},
        {".a.~1x-2.tmp", false},
        {".a.~1-2.txt", false},
        {".~1-2.tmp", false},
        {"Benutzer.txt", false},
        {".a.~1-2-3.tmp", false},
    };
    for (const auto& f : faelle) EXPECT_EQ(istTempDateiName(f.name), f.temp) << f.name;
}

// Temporary files of a process that is gone (or that are very old) are
// removed at the next write into their folder; those of a running process stay.
TEST_F(DateiIo, ResteAbgebrochenerSchreibvorgaengeWerdenEntfernt) {
    // A child that exits at once and is reaped gives the pid of a process that has ended.
    const pid_t tot = ::fork();
    ASSERT_GE(tot, 0);
    if (tot == 0) ::_exit(0);
    ::waitpid(tot, nullptr, 0);
    const std::string totName = ".Benutzer.txt.~" + std::to_string(tot) + "-4.tmp";
    // The parent of the test process is running, so its temporary file must stay.
    const std::string lebtName = ".Benutzer.txt.~" + std::to_string(::getppid()) + "-4.tmp";
    const std::string altName = ".x.txt.~" + std::to_string(::getppid()) + "-5.tmp";
    // A file under the test's own pid, with a counter it has not reached, must also stay.
    const std::string eigenName = ".x.txt.~" + std::to_string(::getpid()) + "-999999.tmp";
    for (const auto& n : {totName, lebtName, altName, eigenName}) schreibeRoh(pfad(n), std::string(1000, 'x'));
    const auto vorZweiStunden = fs::file_time_type::clock::now() - std::chrono::hours(2);
    // Two hours back counts as very old, so this file goes although its pid runs.
    fs::last_write_time(pfad(altName), vorZweiStunden);
    fs::create_directory(pfad(".d.~1-1.tmp"));  // not a file: never touched

    // Writing any file into the folder triggers the clean-up of leftovers.
    ASSERT_TRUE(dateiAtomarSchreiben(pfad("anders.txt"), "neu"));
    // The ended process's file and the old one are gone; the running one, the own one and the
    // folder stay.
    EXPECT_EQ(inhalt(), (std::vector<std::string>{lebtName, ".d.~1-1.tmp", eigenName, "anders.txt"}));
}

TEST_F(DateiIo, SchreibenInEinemOffenenOrdner) {
    const int fd = ::open(ordner_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    schreibeRoh(pfad("ziel.txt"), "ziel");
    fs::create_symlink("ziel.txt", pfad("verweis"));
    // A link of the name is replaced, not followed.
    ASSERT_TRUE(dateiAtomarSchreibenIn(fd, ordner_, "verweis", "neu", 0600));
    EXPECT_FALSE(fs::is_symlink(pfad("verweis")));
    EXPECT_EQ(liesRoh(pfad("verweis")), "neu");
    EXPECT_EQ(liesRoh(pfad("ziel.txt")), "ziel");
    EXPECT_EQ(
        modus(pfad("verweis")), 0600u & ~[] {
            const mode_t m = ::umask(0);
            ::umask(m);
            return m;
        }());
    // A name that leaves the open folder is refused with 75 and a non-empty text.
    const auto weg = dateiAtomarSchreibenIn(fd, ordner_, "../weg", "x", 0600);
    ASSERT_FALSE(weg.ok());
    EXPECT_FALSE(weg.fehler().text.empty());
    EXPECT_EQ(weg.fehler().nummer, kFehlerPfadDatei);
    fs::create_directory(pfad("ordner"));
    // An existing folder under the name is refused with 75 as well.
    const auto ordner = dateiAtomarSchreibenIn(fd, ordner_, "ordner", "x", 0600);
    ASSERT_FALSE(ordner.ok());
    EXPECT_EQ(ordner.fehler().nummer, kFehlerPfadDatei);
    ::close(fd);
    // Nothing was created outside the folder, and no temporary file was left behind.
    EXPECT_EQ(inhalt(), (std::vector<std::string>{"ordner", "verweis", "ziel.txt"}));
}

// A scratch file is replaced in one step like any other, but its content is
// not forced to disk; a real save still is.
TEST_F(DateiIo, ArbeitsdateienOhneSyncGespeichertesMitSync) {
    const int fd = ::open(ordner_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    struct Fall {
        const char* name;
        bool arbeitsDatei;
        bool vorhanden;
        int syncs;
    };
    // Scratch files need no sync whether new or replaced; regular saves make one sync in both
    // cases.
    const Fall faelle[] = {
        {"seite001.mvq", true, false, 0},
        {"seite002.mvq", true, true, 0},
        {"Archiv.txt", false, false, 1},
        {"Benutzer.txt", false, true, 1},
    };
    std::vector<std::string> namen;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.vorhanden) schreibeRoh(pfad(f.name), "alter und längerer Inhalt");
        const int vorher = syncAufrufe.load();
        const Erfolg e = f.arbeitsDatei ? arbeitsDateiSchreibenIn(fd, ordner_, f.name, "neu", 0600)
                                        : dateiAtomarSchreibenIn(fd, ordner_, f.name, "neu", 0600);
        ASSERT_TRUE(e);
        // Only syncs made during this one write are counted, as a difference to the count before
        // it.
        EXPECT_EQ(syncAufrufe.load() - vorher, f.syncs);
        EXPECT_EQ(liesRoh(pfad(f.name)), "neu");
        namen.push_back(f.name);
    }
    ::close(fd);
    std::sort(namen.begin(), namen.end());
    // Sorted, the listing equals the written names, since inhalt also lists sorted.
    EXPECT_EQ(inhalt(), namen);  // no temporary file left behind
}

}  // namespace
}  // namespace dorvala
