#include "contract/form_logic/seiten_vorbereiten.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/base64.h"
#include "core/fehler.h"
#include "core/file_io.h"
#include "core/ini.h"
#include "core/pfade.h"
#include "core/text.h"

namespace dorvala::contract {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kKeinWindir = "Windows-Verzeichnis konnte nicht bestimmt werden";
constexpr std::string_view kLaufzeitFehlerAnfang = "Fehler beim Lesen von WINDIR. Fehler:";
constexpr std::string_view kLaufzeitFehlerEnde = ". Bitte Meldung an die Brisvane GmbH.";
// What a failed preparation means for the contract form that opens anyway.
constexpr std::string_view kOhneSeiten =
    "Ohne die Seitenvorlagen können Vorschau, Druck und PDF dieses Mietvertrags nicht erstellt werden.";

std::string dreistellig(int n) {
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%03d", n);
    return puffer;
}

std::string zugriffText(const fs::path& ordner) {
    return "Zugriff auf das Verzeichnis " + pfadText(ordner) + " nicht möglich.";
}

LaufzeitFehler systemFehler(int fehlerNr) { return LaufzeitFehler(systemFehlerNummer(fehlerNr)); }

// An open folder, closed at the end of the scope.
class OrdnerHandle {
public:
    explicit OrdnerHandle(int fd) : fd_(fd) {}
    ~OrdnerHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    OrdnerHandle(const OrdnerHandle&) = delete;
    OrdnerHandle& operator=(const OrdnerHandle&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Opens the work folder without following a link; -1 when it is missing,
// a link, no folder or not the user's own.
int arbeitsOrdnerOeffnen(const fs::path& ordner) {
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A run-time error of the preparation together with what the user needs
// to know about it: the file or folder and the reason.
struct SeitenFehler {
    LaufzeitFehler fehler;
    std::string erklaerung;
};

// Writes the bytes as `name` inside the folder in one step (a file or link
// of that name is replaced); a scratch file, made anew for every form, so
// not flushed to disk.
void seiteSchreiben(int ordnerFd, const fs::path& ordner, const std::string& name, std::string_view bytes) {
    if (auto geschrieben = arbeitsDateiSchreibenIn(ordnerFd, ordner, name, bytes, 0600); !geschrieben)
        throw SeitenFehler{LaufzeitFehler(geschrieben.fehler().nummer), geschrieben.fehler().text};
}

// How the messages name a page file.
constexpr std::string_view kSeitenvorlageBezeichnung = "Die Seitenvorlage";

// The shipped template of a page as bytes; a missing, unreadable or empty
// one raises its run-time error after the page's old decoded file is removed.
std::string quelleLesen(const fs::path& quelle, int ordnerFd, const std::string& seitenName, std::string& puffer) {
    auto fehlschlag = [&](int nummer, std::string erklaerung) {
        ::unlinkat(ordnerFd, seitenName.c_str(), 0);
        return SeitenFehler{LaufzeitFehler(nummer), std::move(erklaerung)};
    };
    if (auto gelesen = dateiLesen(quelle, puffer, kHoechstDateiGroesse, kSeitenvorlageBezeichnung); !gelesen)
        throw fehlschlag(gelesen.fehler().nummer, gelesen.fehler().text);
    if (puffer.empty())
        throw fehlschlag(kFehlerDateiende,
                         std::string(kSeitenvorlageBezeichnung) + " " + pfadText(quelle) + " ist leer.");
    return bytesDekodieren(puffer);
}

void kodieren(const VorlagenAuftrag& a, const platform::Plattform& p) {
    p.meldungen.melden("Verschl.läuft");
    const fs::path typOrdner = a.programmOrdner / a.mvArt;
    // The encoder leaves the pointer at the default, on every way out.
    platform::SanduhrGuard sanduhr(p.sanduhr, platform::SanduhrGuard::Ende::Zuruecksetzen);
    for (int seite = 1; seite <= a.seitenAnzahl; ++seite)
        dateiKodieren(typOrdner / ("seite" + dreistellig(seite) + ".txt"),
                      typOrdner / vorlagenQuellName(a.mvArt, seite));
}

}  // namespace

std::string vorlagenSeitenName(int seite) { return "seite" + dreistellig(seite) + ".mvq"; }

std::string vorlagenQuellName(std::string_view mvArt, int seite) {
    return std::string(mvArt) + "seite" + dreistellig(seite) + ".crq";
}

bool kodierenVerlangt(std::string_view kommandozeile) { return kommandozeile.find("/encMV") != std::string_view::npos; }

bool seitenVorbereiten(const VorlagenAuftrag& a, const platform::Plattform& p, fs::path& vorlagenPfad) {
    platform::Meldungen& meldungen = p.meldungen;
    try {
        const std::string windir = iniLesen("PARAM", "WINDIR", a.benutzerDatei);
        const std::size_t laenge = zeichenAnzahl(windir);
        if (laenge < 4) {
            meldungen.melden(std::string(kKeinWindir), std::string(kWindirTitel));
            return false;
        }
        fs::path windows = pfadAusEinstellung(zeichenLinks(windir, laenge - 1));
        if (windows.is_relative()) windows = a.programmOrdner / windows;
        if (!verzeichnisVorhanden(windows)) {
            meldungen.melden(zugriffText(windows), "WINDIR lesen");
            return false;
        }
        const fs::path temp = windows / "Temp";
        if (!verzeichnisVorhanden(temp)) {
            meldungen.melden(zugriffText(temp), "WINTEMP lesen");
            return false;
        }

        vorlagenPfad = temp / a.mvArt;
        struct stat st {};
        auto ordnerFehler = [&](int nr) {
            return SeitenFehler{systemFehler(nr), "Der Arbeitsordner " + pfadText(vorlagenPfad) +
                                                      " kann nicht angelegt werden: " + systemFehlerText(nr) + "."};
        };
        if (::lstat(vorlagenPfad.c_str(), &st) != 0) {
            if (errno != ENOENT) throw ordnerFehler(errno);
            if (::mkdir(vorlagenPfad.c_str(), 0700) != 0) throw ordnerFehler(errno);
            p.ereignisse.ausstehendeVerarbeiten();
        }
        OrdnerHandle ordner(arbeitsOrdnerOeffnen(vorlagenPfad));
        if (ordner.fd() < 0) {
            meldungen.melden(zugriffText(vorlagenPfad), "WINTEMPMVART lesen");
            return false;
        }

        if (kodierenVerlangt(a.kommandozeile)) kodieren(a, p);

        const fs::path typOrdner = a.programmOrdner / a.mvArt;
        std::string puffer;
        for (int seite = 1; seite <= a.seitenAnzahl; ++seite) {
            const std::string name = vorlagenSeitenName(seite);
            const std::string bytes =
                quelleLesen(typOrdner / vorlagenQuellName(a.mvArt, seite), ordner.fd(), name, puffer);
            seiteSchreiben(ordner.fd(), vorlagenPfad, name, bytes);
        }
        return true;
    } catch (const SeitenFehler& f) {
        meldungen.melden(fehlerZeile(kLaufzeitFehlerAnfang, f.fehler) + std::string(kLaufzeitFehlerEnde) + "\n" +
                         f.erklaerung + "\n" + std::string(kOhneSeiten));
        return false;
    } catch (const LaufzeitFehler& f) {
        meldungen.melden(fehlerZeile(kLaufzeitFehlerAnfang, f) + std::string(kLaufzeitFehlerEnde) + "\n" +
                         std::string(kOhneSeiten));
        return false;
    } catch (const std::exception&) {
        meldungen.melden(fehlerZeile(kLaufzeitFehlerAnfang, LaufzeitFehler(kFehlerPfadDatei)) +
                         std::string(kLaufzeitFehlerEnde));
        return false;
    }
}

}  // namespace dorvala::contract
