#include "print/core/muster_bild.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "core/base64.h"
#include "core/fehler.h"
#include "core/file_io.h"
#include "core/pfade.h"

namespace dorvala::druck {

namespace fs = std::filesystem;

namespace {

// What tells a file apart from a changed or replaced one.
struct Stempel {
    dev_t geraet = 0;
    ino_t knoten = 0;
    off_t groesse = 0;
    std::int64_t geaendertNs = 0;
    std::int64_t statusNs = 0;

    bool operator==(const Stempel&) const = default;
};

std::int64_t nanosekunden(const timespec& t) { return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

// The stamp of a regular file (a link is not followed: a link planted
// under the picture's name is never taken for the picture).
std::optional<Stempel> stempel(const fs::path& datei) {
    struct stat st {};
    if (::lstat(datei.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return Stempel{st.st_dev, st.st_ino, st.st_size, nanosekunden(st.st_mtim), nanosekunden(st.st_ctim)};
}

// Per decoded picture: the stamps of the shipped file and of the picture
// right after it was written.
struct Dekodiert {
    Stempel quelle;
    Stempel bild;
};

std::mutex& tabellenSperre() {
    static std::mutex m;
    return m;
}
std::map<fs::path, Dekodiert>& dekodiert() {
    static std::map<fs::path, Dekodiert> tabelle;
    return tabelle;
}

// The error with its classic text and, in brackets, the file and the reason.
LaufzeitFehler mitGrund(int nummer, const std::string& grund) {
    return LaufzeitFehler(nummer, fehlerText(nummer) + " (" + grund + ")");
}

}  // namespace

fs::path musterBildBereitstellen(const fs::path& programmOrdner, const fs::path& arbeitsOrdner) {
    const fs::path quelle = programmOrdner / "bmus.crq";
    const fs::path bild = arbeitsOrdner / kMusterBildName;
    std::lock_guard sperre(tabellenSperre());

    const auto quellStempel = stempel(quelle);
    if (quellStempel) {
        const auto it = dekodiert().find(bild);
        if (it != dekodiert().end() && it->second.quelle == *quellStempel && stempel(bild) == it->second.bild)
            return bild;
    }
    dekodiert().erase(bild);

    auto text = dateiLesen(quelle);
    if (!text) throw mitGrund(text.fehler().nummer, text.fehler().text);
    if (text->empty()) throw mitGrund(kFehlerDateiende, "Die Datei " + pfadText(quelle) + " ist leer.");
    // The stamp of what was read: a file changed after this reads again.
    const auto gelesen = stempel(quelle);

    const Deskriptor ordner(::open(arbeitsOrdner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (ordner.get() < 0) {
        const int nr = errno;
        throw mitGrund(systemFehlerNummer(nr), "Der Arbeitsordner " + pfadText(arbeitsOrdner) +
                                                   " kann nicht geöffnet werden: " + systemFehlerText(nr) + ".");
    }
    if (auto geschrieben =
            arbeitsDateiSchreibenIn(ordner.get(), arbeitsOrdner, kMusterBildName, bytesDekodieren(*text), 0600);
        !geschrieben) {
        // A full disk is no fault of the program: the writer's own words.
        if (geschrieben.fehler().nummer == kFehlerDatentraegerVoll)
            throw LaufzeitFehler(kFehlerDatentraegerVoll, geschrieben.fehler().text + ".");
        throw mitGrund(kFehlerPfadDatei, geschrieben.fehler().text);
    }

    const auto geschriebenStempel = stempel(bild);
    if (gelesen && gelesen == quellStempel && geschriebenStempel)
        dekodiert()[bild] = Dekodiert{*gelesen, *geschriebenStempel};
    return bild;
}

}  // namespace dorvala::druck
