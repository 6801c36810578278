// Start of the program: from the process start to the start-up form shown,
// and the start-up form's load alone inside a running application.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>

#include "bench_qt.h"
#include "platform/ports/testing/test_plattform.h"
#include "startup/core/testing/start_doubles.h"
#include "startup/qt/frm_mv_auswahl.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path tempOrdner(const char* name) {
    std::random_device zufall;
    const fs::path p = fs::temp_directory_path() / (std::string(name) + std::to_string(zufall()));
    fs::create_directories(p);
    return p;
}

// The program next to this benchmark: <build>/dorvala/dorvala.
fs::path programm() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "dorvala" / "dorvala"; }

// Process start until the start-up form has shown and painted (the program
// ends itself there; the version check does not run).
void BM_ProzessStartBisStartformular(benchmark::State& state) {
    const fs::path exe = programm();
    if (!fs::exists(exe)) {
        state.SkipWithError("dorvala nicht gebaut");
        return;
    }
    // A runtime folder of its own, so that a running copy is not met.
    const fs::path laufzeit = tempOrdner("dorvala_bench_laufzeit_");
    fs::permissions(laufzeit, fs::perms::owner_all);
    std::vector<std::string> umgebung{"QT_QPA_PLATFORM=offscreen", "DORVALA_NACH_START_BEENDEN=1",
                                      "XDG_RUNTIME_DIR=" + laufzeit.string()};
    for (char** e = environ; *e; ++e) {
        const std::string s(*e);
        if (!s.starts_with("QT_QPA_PLATFORM=") && !s.starts_with("XDG_RUNTIME_DIR=") && !s.starts_with("DORVALA_"))
            umgebung.push_back(s);
    }
    std::vector<char*> envp;
    for (auto& s : umgebung) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string pfad = exe.string();
    char* argv[] = {pfad.data(), nullptr};

    for (auto _ : state) {
        const auto anfang = std::chrono::steady_clock::now();
        pid_t kind = 0;
        if (posix_spawn(&kind, pfad.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
            state.SkipWithError("Start fehlgeschlagen");
            break;
        }
        int status = 0;
        waitpid(kind, &status, 0);
        const auto dauer = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang);
        state.SetIterationTime(dauer.count());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("dorvala endete nicht sauber");
            break;
        }
    }
    fs::remove_all(laufzeit);
}
BENCHMARK(BM_ProzessStartBisStartformular)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The start-up form built and loaded (check switched off, its reminder
// answered by the double) and shown, in a running application.
void BM_StartformularLaden(benchmark::State& state) {
    if (dorvala::bench::qtAnwendung() == nullptr) {
        state.SkipWithError("keine QApplication");
        return;
    }

    const fs::path ordner = tempOrdner("dorvala_bench_start_");
    std::ofstream(ordner / "Benutzer.txt", std::ios::binary)
        << "[PARAM]\r\nCDGRP=KLV\r\nONLINE_PRUEFUNG=Nein\r\n[BENUTZER]\r\nBezeichnung=Muster\r\n";
    const fs::path bilder = programm().parent_path() / "bilder";
    if (fs::exists(bilder)) fs::copy(bilder, ordner / "bilder");

    dorvala::platform::testing::TestPlattform tp;
    dorvala::startup::testing::LaufendeKopieDouble kopie;
    dorvala::startup::testing::NetzDouble netz;
    dorvala::startup::testing::RixFrageDouble rix;
    dorvala::startup::testing::FabrikDouble fabrik;
    tp.meldungen.reaktion = [](const dorvala::platform::Meldung&) {
        return std::optional<dorvala::platform::Antwort>(dorvala::platform::Antwort::OK);
    };
    for (auto _ : state) {
        dorvala::startup::StartZustand zustand;
        zustand.programmOrdner = ordner;
        dorvala::startup::FrmMVAuswahl form(zustand, {tp.plattform, kopie, netz, rix, fabrik});
        benchmark::DoNotOptimize(form.starten());
        QApplication::processEvents();
    }
    fs::remove_all(ordner);
}
BENCHMARK(BM_StartformularLaden)->Unit(benchmark::kMillisecond);

}  // namespace
