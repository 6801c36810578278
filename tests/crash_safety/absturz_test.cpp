// Crash safety of the writers. A child process writes one target over and
// over, alternating between two contents, and is killed with SIGKILL (a
// forked copy of the test; for the PDF writer the test binary started again
// as "--schreiber pdf <ordner> <schritt>", for a clean Qt). Every other kill
// comes at a random instant; the others stop the child at one step of the
// atomic write (before the sync, before the unnamed file gets its name,
// before the rename, after it; see SchreibSchritt), where a slow writer
// spends too little of its time for a random kill to land. Afterwards the
// target must hold the whole old or the whole new content, the next write
// must succeed, and after it nothing but the target may be left in the folder
// (no temporary file, no lock file).
//
// Writers: one settings key, many keys at once, a whole settings file, an
// archive, a PDF, a page template. DORVALA_ABSTURZ_RUNDEN sets the kills
// per writer (a few in the normal test run; 300 for the long run:
//   DORVALA_ABSTURZ_RUNDEN=300 build/tests/crash_safety/test_crash_safety).
// A first save of contract data killed at each step leaves no file or the
// whole new one.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include "contract/data/vertragsdaten.h"
#include "contract/form_logic/seiten_vorbereiten.h"
#include "core/base64.h"
#include "core/file_io.h"
#include "core/ini.h"
#include "core/vorlagen_pruefliste.h"
#include "platform/ports/testing/test_plattform.h"
#include "print/core/archiv.h"
#include "print/core/dokument_flaeche.h"
#include "print/core/text_metrics.h"
#include "print/qt/qt_ausgabe.h"
#include "print/qt/qt_metrik.h"

namespace fs = std::filesystem;

namespace dorvala {
namespace {

std::string selbst;  // path of this test binary

std::string lesen(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void setzen(const fs::path& p, std::string_view bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// ------------------------------------------------------------------ writers

// The target of a writer inside its folder.
fs::path ziel(const std::string& art, const fs::path& ordner) {
    if (art == "vorlage") return ordner / "windows" / "Temp" / "WR" / contract::vorlagenSeitenName(1);
    if (art == "archiv") return ordner / "vertrag.vs8";
    if (art == "pdf") return ordner / "vertrag.pdf";
    return ordner / "Benutzer.txt";
}

std::string langerWert(int variante, std::size_t laenge) { return std::string(laenge, variante ? 'b' : 'a'); }

druck::Dokument dokument(int variante) {
    druck::FesteMetrik m;
    druck::DokumentFlaeche f(m);
    f.dokumentBeginnen();
    for (int seite = 0; seite < 3; ++seite) {
        if (seite > 0) f.neueSeite();
        f.setzeAktX(1000);
        f.setzeAktY(1000);
        f.textAusgeben(variante ? "Fassung B" : "Fassung A");
        // A picture of some size, so that a write takes a while.
        std::string jpeg("\xFF\xD8\xFF\xE0", 4);
        jpeg.append(200000, static_cast<char>('0' + variante + seite));
        f.bildDaten(jpeg, 0, 2000, 5000, 6000);
    }
    f.dokumentBeenden();
    return f.dokument();
}

// One write of the given variant (0 or 1); false when it failed.
bool schreiben(const std::string& art, const fs::path& ordner, int variante) {
    const fs::path z = ziel(art, ordner);
    if (art == "schluessel") return iniSchreiben("PARAM", "DRUCKER", z, langerWert(variante, 300)).ok();
    if (art == "mehrere") {
        IniAbschnitt a{"VZHK", {}};
        for (int k = 0; k < 60; ++k) a.eintraege.push_back({"VZHK" + std::to_string(k), langerWert(variante, 40)});
        return iniMehrereSchreiben(z, {a}).ok();
    }
    if (art == "ganz") {
        std::vector<IniAbschnitt> abschnitte;
        for (int s = 0; s < 20; ++s) {
            IniAbschnitt a{"Abschnitt" + std::to_string(s), {}};
            for (int k = 0; k < 30; ++k) a.eintraege.push_back({"k" + std::to_string(k), langerWert(variante, 60)});
            abschnitte.push_back(std::move(a));
        }
        return iniDateiSchreiben(z, abschnitte).ok();
    }
    if (art == "archiv") return druck::archivSpeichern(dokument(variante), z).ok();
    if (art == "pdf") {
        static druck::QtMetrik metrik;
        druck::QtPdfZiel pdf(metrik);
        return pdf.pdfSchreiben(dokument(variante), z).ok();
    }
    if (art == "vorlage") {
        // Two program folders with different templates share one work folder.
        const fs::path programm = ordner / (variante ? "programmB" : "programmA");
        platform::testing::TestPlattform tp;
        fs::path vorlagenPfad;
        return contract::seitenVorbereiten({programm, ordner / "Benutzer.txt", "WR", 1, {}}, tp.plattform,
                                           vorlagenPfad);
    }
    return false;
}

// What a writer needs before its first write.
void vorbereiten(const std::string& art, const fs::path& ordner) {
    if (art == "vorlage") {
        fs::create_directories(ordner / "windows" / "Temp");
        setzen(ordner / "Benutzer.txt", "[PARAM]\r\nWINDIR=" + (ordner / "windows").string() + "/\r\n");
        for (int v = 0; v < 2; ++v) {
            const std::string seite = "txt;20;15;Arial;14;1;0;0;0;" + langerWert(v, 300000) + "\r\n";
            const fs::path typOrdner = ordner / (v ? "programmB" : "programmA") / "WR";
            setzen(typOrdner / contract::vorlagenQuellName("WR", 1), bytesKodieren(seite));
            // The check list the build writes beside the templates.
            if (!prueflisteSchreiben(typOrdner, "WR")) throw std::runtime_error("Prüfliste");
        }
    } else if (art == "schluessel") {
        setzen(ordner / "Benutzer.txt", "[PARAM]\r\nWINDIR=C:\\WINDOWS\\\r\nDRUCKER=x\r\n[ANDERES]\r\na=1\r\n");
    }
}

// Names in the folder that belong to the setting-up, not to the writer.
std::set<std::string> ordnerInhalt(const fs::path& ordner) {
    std::set<std::string> namen;
    for (auto it = fs::recursive_directory_iterator(ordner); it != fs::recursive_directory_iterator(); ++it)
        if (!it->is_directory()) namen.insert(fs::relative(it->path(), ordner).string());
    return namen;
}

bool pdfGanz(const std::string& bytes) {
    if (bytes.rfind("%PDF-", 0) != 0) return false;
    std::string_view s = bytes;
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.remove_suffix(1);
    return s.size() >= 5 && s.substr(s.size() - 5) == "%%EOF";
}

// ------------------------------------------------------------------ the child

constexpr int kKeinHalt = -1;
constexpr int kSchritte = 4;  // SchreibSchritt::VorSync .. Fertig
const char* const kSchrittNamen[kSchritte] = {"vor sync", "vor link", "vor rename", "nach rename"};

// The child's stop: the step of the atomic write it stops at (kKeinHalt:
// none), and the pipe that tells the parent it is there.
int haltSchritt = kKeinHalt;
int haltRohr = -1;
bool haltScharf = false;  // only from the second write on: the first one sets up

// Reports the step reached ('0' + step) and waits for the kill. A write that
// passes no earlier step where it was asked to stop (a folder without
// unnamed files has no "vor link") stops after the rename.
void halten(SchreibSchritt s) {
    if (!haltScharf) return;
    const int nr = static_cast<int>(s);
    if (nr != haltSchritt && !(s == SchreibSchritt::Fertig && haltSchritt != kKeinHalt)) return;
    const char c = static_cast<char>('0' + nr);
    (void)!::write(haltRohr, &c, 1);
    for (;;) ::pause();
}

// Writes in a loop; after the first write one byte goes to `bereit`, and
// from then on the child stops at `schritt` (kKeinHalt: never).
[[noreturn]] void schleife(const std::string& art, const fs::path& ordner, int bereit, int schritt) {
    haltSchritt = schritt;
    haltRohr = bereit;
    if (schritt != kKeinHalt) schreibHakenSetzen(halten);
    for (int i = 0;; ++i) {
        if (!schreiben(art, ordner, i % 2)) ::_exit(3);
        if (i == 0) {
            (void)!::write(bereit, "x", 1);
            haltScharf = true;
        }
    }
}

// Starts the writing child; its "ready" pipe comes back in *bereit. The
// settings, archive and template writers run in a forked copy of this
// process; the PDF writer needs a fresh process of its own for Qt.
pid_t kindStarten(const std::string& art, const fs::path& ordner, int schritt, int* bereit) {
    int rohr[2] = {-1, -1};
    if (::pipe2(rohr, O_CLOEXEC) != 0) return -1;
    const pid_t kind = ::fork();
    if (kind == 0) {
        if (art != "pdf") schleife(art, ordner, rohr[1], schritt);
        ::dup2(rohr[1], 1);
        const std::string o = ordner.string();
        const std::string s = std::to_string(schritt);
        ::execl(selbst.c_str(), selbst.c_str(), "--schreiber", art.c_str(), o.c_str(), s.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(rohr[1]);
    *bereit = rohr[0];
    return kind;
}

int runden() {
    if (const char* r = std::getenv("DORVALA_ABSTURZ_RUNDEN")) return std::max(1, std::atoi(r));
    return 4;
}

class Absturz : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // In memory where possible: a kill tests the process, not the disk, and
        // flushing to a busy disk would make the run slow. DORVALA_ABSTURZ_ORDNER
        // picks another place (a real disk for the long run).
        std::error_code ec;
        fs::path basis = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        if (const char* o = std::getenv("DORVALA_ABSTURZ_ORDNER")) basis = o;
        std::string muster = (basis / "dorvala-absturz-XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner_ = muster;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(ordner_, ec);
    }
    fs::path ordner_;
};

TEST_P(Absturz, ZielBleibtGanzUndNichtsBleibtLiegen) {
    const std::string art = GetParam();
    vorbereiten(art, ordner_);
    const fs::path z = ziel(art, ordner_);

    // The two contents, as clean writes leave them.
    std::string inhalte[2];
    for (int v = 0; v < 2; ++v) {
        ASSERT_TRUE(schreiben(art, ordner_, v)) << "write " << v;
        inhalte[v] = lesen(z);
    }
    const std::set<std::string> sauber = ordnerInhalt(ordner_);

    std::mt19937 zufall(std::random_device{}());
    std::uniform_int_distribution<int> warten(0, 4000);  // microseconds after the first write
    const int n = runden();
    int mitten = 0;  // kills that left a half-done write behind (temporary file)
    int amSchritt[kSchritte] = {};
    const int versatz = std::uniform_int_distribution<int>(0, kSchritte - 1)(zufall);
    for (int runde = 0; runde < n; ++runde) {
        // Odd rounds stop at the steps in turn; even rounds kill at random.
        const int schritt = runde % 2 ? (runde / 2 + versatz) % kSchritte : kKeinHalt;
        int bereit = -1;
        const pid_t kind = kindStarten(art, ordner_, schritt, &bereit);
        ASSERT_GT(kind, 0);
        char c = 0;
        const bool gestartet = ::read(bereit, &c, 1) == 1;
        char erreicht = 0;
        const bool angehalten = schritt == kKeinHalt || (gestartet && ::read(bereit, &erreicht, 1) == 1);
        ::close(bereit);
        if (schritt == kKeinHalt) std::this_thread::sleep_for(std::chrono::microseconds(warten(zufall)));
        ::kill(kind, SIGKILL);
        int status = 0;
        ::waitpid(kind, &status, 0);
        ASSERT_TRUE(gestartet) << "child ended before its first write, status " << status;
        ASSERT_TRUE(angehalten) << "child ended before its stop, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own, status " << status;
        if (schritt != kKeinHalt) {
            ASSERT_TRUE(erreicht >= '0' && erreicht < '0' + kSchritte) << "stop report " << int(erreicht);
            ++amSchritt[erreicht - '0'];
        }

        const std::string jetzt = lesen(z);
        const bool ganz = art == "pdf" ? pdfGanz(jetzt) : (jetzt == inhalte[0] || jetzt == inhalte[1]);
        ASSERT_TRUE(ganz) << "mixed or cut target after kill " << runde << ", " << jetzt.size() << " bytes";
        if (ordnerInhalt(ordner_) != sauber) ++mitten;

        ASSERT_TRUE(schreiben(art, ordner_, runde % 2)) << "next write after kill " << runde;
        const auto danach = ordnerInhalt(ordner_);
        std::string liste;
        for (const auto& name : danach) liste += name + " ";
        ASSERT_EQ(danach, sauber) << "left behind after kill " << runde << ": " << liste;
        if (art != "pdf") {
            ASSERT_EQ(lesen(z), inhalte[runde % 2]);
        }
    }
    RecordProperty("kills", n);
    RecordProperty("leftovers_before_next_write", mitten);
    std::string schritte;
    for (int i = 0; i < kSchritte; ++i)
        schritte += std::string(i ? ", " : "") + kSchrittNamen[i] + " " + std::to_string(amSchritt[i]);
    std::printf("%s: %d kills (at steps: %s), %d left something until the next write\n", art.c_str(), n,
                schritte.c_str(), mitten);
    // Any four odd rounds in a row stop at every step once.
    if (n >= 8) {
        EXPECT_GT(amSchritt[static_cast<int>(SchreibSchritt::VorSync)], 0);
        EXPECT_GT(amSchritt[static_cast<int>(SchreibSchritt::VorUmbenennen)], 0);
        EXPECT_GT(amSchritt[static_cast<int>(SchreibSchritt::Fertig)], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Schreiber, Absturz,
                         ::testing::Values("schluessel", "mehrere", "ganz", "archiv", "pdf", "vorlage"),
                         [](const auto& info) { return info.param; });

// ------------------------------------------------------------ the first save

void sofortBeenden(SchreibSchritt s) {
    if (static_cast<int>(s) == haltSchritt) ::raise(SIGKILL);
}

class ErsteSpeicherung : public ::testing::TestWithParam<int> {};

// The first save of a contract (no file yet), killed at each step of the
// write: before the rename the name is free (the next read finds nothing
// saved, no empty file), after it the whole contract is there.
TEST_P(ErsteSpeicherung, LaesstKeineDateiOderDieGanze) {
    const int schritt = GetParam();
    std::error_code ec;
    fs::path basis = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string muster = (basis / "dorvala-erste-XXXXXX").string();
    ASSERT_NE(::mkdtemp(muster.data()), nullptr);
    const fs::path ordner = muster;
    const fs::path datei = ordner / "Archiv.txt";
    const std::vector<contract::DatenFeld> felder = {
        {"0.0 Vermieter Zeile 1", 1, "Hanna Beispiel"}, {"4.1 Kaltmiete", 4, "1.234,50"}, {"1.1 Garten", 7, "1"}};

    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        haltSchritt = schritt;
        schreibHakenSetzen(sofortBeenden);
        (void)contract::vertragsdatenSchreiben(datei, felder);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the write passed no step " << kSchrittNamen[schritt] << ", status " << status;

    const auto gelesen = contract::vertragsdatenLesen(datei);
    if (schritt == static_cast<int>(SchreibSchritt::Fertig)) {
        ASSERT_TRUE(gelesen.ok()) << gelesen.fehler().text;
        EXPECT_EQ(gelesen->wert("4.1 Kaltmiete"), "1.234,50");
        EXPECT_EQ(gelesen->anzahl(), felder.size());
    } else {
        EXPECT_FALSE(fs::exists(datei)) << "killed " << kSchrittNamen[schritt] << ": " << fs::file_size(datei, ec)
                                        << " bytes under the name";
        ASSERT_FALSE(gelesen.ok());
        EXPECT_EQ(gelesen.fehler().nummer, kFehlerDateiNichtGefunden);
    }
    // The next save works and leaves the file alone in the folder, readable
    // by its owner only.
    ASSERT_TRUE(contract::vertragsdatenSchreiben(datei, felder));
    EXPECT_EQ(ordnerInhalt(ordner), (std::set<std::string>{"Archiv.txt"}));
    EXPECT_EQ(fs::status(datei).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    fs::remove_all(ordner, ec);
}

const char* const kSchrittTestNamen[kSchritte] = {"VorSync", "VorLink", "VorRename", "NachRename"};

INSTANTIATE_TEST_SUITE_P(Schritte, ErsteSpeicherung, ::testing::Range(0, kSchritte),
                         [](const auto& info) { return std::string(kSchrittTestNamen[info.param]); });

}  // namespace
}  // namespace dorvala

int main(int argc, char** argv) {
    dorvala::selbst = fs::canonical("/proc/self/exe").string();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.gui.imageio.jpeg=false");
    QGuiApplication app(argc, argv);
    if (argc == 5 && std::string(argv[1]) == "--schreiber") dorvala::schleife(argv[2], argv[3], 1, std::atoi(argv[4]));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
