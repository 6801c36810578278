#include "contract/form_logic/seiten_vorbereiten.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/base64.h"
#include "core/fehler.h"
#include "core/file_io.h"
#include "core/ini.h"
#include "core/pfade.h"
#include "core/pruefsumme.h"
#include "core/text.h"
#include "core/vorlagen_pruefliste.h"

namespace dorvala::contract {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kKeinWindir = "Windows-Verzeichnis konnte nicht bestimmt werden";
constexpr std::string_view kLaufzeitFehlerAnfang = "Fehler beim Lesen von WINDIR. Fehler:";
constexpr std::string_view kLaufzeitFehlerEnde = ". Bitte Meldung an die Brisvane GmbH.";
// What the user does about a damaged installation.
constexpr std::string_view kNeuInstallieren = "Bitte installieren Sie das Programm neu.";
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

// Writes the bytes as `name` inside the folder, atomically and flushed to
// disk before the rename (a file or link of that name is replaced).
void seiteSchreiben(int ordnerFd, const fs::path& ordner, const std::string& name, std::string_view bytes) {
    if (auto geschrieben = dateiAtomarSchreibenIn(ordnerFd, ordner, name, bytes, 0600); !geschrieben)
        throw SeitenFehler{LaufzeitFehler(geschrieben.fehler().nummer), geschrieben.fehler().text};
}

// How the messages name a page file.
constexpr std::string_view kSeitenvorlageBezeichnung = "Die Seitenvorlage";

// The shipped template of a page as its bytes (base64 text) into the
// buffer; a missing, unreadable or empty one raises its run-time error after
// the page's old decoded file is removed.
void quelleLesen(const fs::path& quelle, int ordnerFd, const std::string& seitenName, std::string& puffer) {
    auto fehlschlag = [&](int nummer, std::string erklaerung) {
        ::unlinkat(ordnerFd, seitenName.c_str(), 0);
        return SeitenFehler{LaufzeitFehler(nummer), std::move(erklaerung)};
    };
    if (auto gelesen = dateiLesen(quelle, puffer, kHoechstDateiGroesse, kSeitenvorlageBezeichnung); !gelesen)
        throw fehlschlag(gelesen.fehler().nummer, gelesen.fehler().text);
    if (puffer.empty())
        throw fehlschlag(kFehlerDateiende,
                         std::string(kSeitenvorlageBezeichnung) + " " + pfadText(quelle) + " ist leer.");
}

// Why a template that was read cannot be used: it is not in the check list
// or its bytes differ from what the list holds; empty when it is sound.
std::string vorlageBeanstanden(const fs::path& quelle, const std::string& bytes, const Pruefliste& liste,
                               const fs::path& listenDatei) {
    const std::string name = std::string(kSeitenvorlageBezeichnung) + " " + pfadText(quelle);
    const auto eintrag = liste.find(quelle.filename().string());
    if (eintrag == liste.end())
        return name + " ist in der Prüfliste " + pfadText(listenDatei) +
               " nicht verzeichnet und kann deshalb nicht geprüft werden. " + std::string(kNeuInstallieren);
    if (sha256Hex(bytes) != eintrag->second)
        return name + " ist beschädigt oder unvollständig: ihr Inhalt stimmt nicht mit der Prüfliste " +
               pfadText(listenDatei) + " überein. Bitte ersetzen Sie die Datei durch die der Programminstallation.";
    return {};
}

void kodieren(const VorlagenAuftrag& a, const platform::Plattform& p) {
    p.meldungen.melden("Verschl.läuft");
    const fs::path typOrdner = a.programmOrdner / a.mvArt;
    // The encoder leaves the pointer at the default, on every way out.
    platform::SanduhrGuard sanduhr(p.sanduhr, platform::SanduhrGuard::Ende::Zuruecksetzen);
    for (int seite = 1; seite <= a.seitenAnzahl; ++seite)
        dateiKodieren(typOrdner / ("seite" + dreistellig(seite) + ".txt"),
                      typOrdner / vorlagenQuellName(a.mvArt, seite));
    // The new templates get their check list.
    if (auto liste = prueflisteSchreiben(typOrdner, a.mvArt); !liste)
        throw SeitenFehler{LaufzeitFehler(liste.fehler().nummer), liste.fehler().text};
}

}  // namespace

std::string vorlagenSeitenName(int seite) { return "seite" + dreistellig(seite) + ".mvq"; }

std::string vorlagenQuellName(std::string_view mvArt, int seite) {
    return std::string(mvArt) + "seite" + dreistellig(seite) + ".crq";
}

bool kodierenVerlangt(std::string_view kommandozeile) { return kommandozeile.find("/encMV") != std::string_view::npos; }

bool seitenVorbereiten(const VorlagenAuftrag& a, const platform::Plattform& p, fs::path& vorlagenPfad) {
    platform::Meldungen& meldungen = p.meldungen;
    // One message per refused template, then the error that ended the
    // preparation (if any); the last message says what it means for the
    // contract.
    std::vector<std::string> beanstandet;
    auto beanstandetMelden = [&](const std::string& schluss) {
        for (std::size_t i = 0; i < beanstandet.size(); ++i) {
            const bool letzte = i + 1 == beanstandet.size() && schluss.empty();
            meldungen.melden(letzte ? beanstandet[i] + "\n" + std::string(kOhneSeiten) : beanstandet[i]);
        }
        if (!schluss.empty()) meldungen.melden(schluss);
    };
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

        // Every template is checked against the check list before it is
        // decoded: a cut or damaged one is never printed.
        const fs::path typOrdner = a.programmOrdner / a.mvArt;
        const fs::path listenDatei = typOrdner / prueflisteName(a.mvArt);
        const auto liste = prueflisteLesen(listenDatei);
        std::string puffer;
        for (int seite = 1; seite <= a.seitenAnzahl; ++seite) {
            const std::string name = vorlagenSeitenName(seite);
            const fs::path quelle = typOrdner / vorlagenQuellName(a.mvArt, seite);
            quelleLesen(quelle, ordner.fd(), name, puffer);
            // A template that cannot be read is named before a list that
            // is missing.
            if (!liste) {
                std::string text = liste.fehler().text;
                if (liste.fehler().nummer == kFehlerDateiNichtGefunden)
                    text +=
                        " Ohne sie lässt sich nicht prüfen, ob die Seitenvorlagen vollständig und unbeschädigt "
                        "sind.";
                meldungen.melden(text + " " + std::string(kNeuInstallieren) + "\n" + std::string(kOhneSeiten));
                return false;
            }
            if (std::string grund = vorlageBeanstanden(quelle, puffer, *liste, listenDatei); !grund.empty()) {
                // No decoded page of an earlier load stays in its place.
                ::unlinkat(ordner.fd(), name.c_str(), 0);
                beanstandet.push_back(std::move(grund));
                continue;
            }
            seiteSchreiben(ordner.fd(), vorlagenPfad, name, bytesDekodieren(puffer));
        }
        if (beanstandet.empty()) return true;
        beanstandetMelden({});
        return false;
    } catch (const SeitenFehler& f) {
        beanstandetMelden(fehlerZeile(kLaufzeitFehlerAnfang, f.fehler) + std::string(kLaufzeitFehlerEnde) + "\n" +
                          f.erklaerung + "\n" + std::string(kOhneSeiten));
        return false;
    } catch (const LaufzeitFehler& f) {
        beanstandetMelden(fehlerZeile(kLaufzeitFehlerAnfang, f) + std::string(kLaufzeitFehlerEnde) + "\n" +
                          std::string(kOhneSeiten));
        return false;
    } catch (const std::exception&) {
        beanstandetMelden(fehlerZeile(kLaufzeitFehlerAnfang, LaufzeitFehler(kFehlerPfadDatei)) +
                          std::string(kLaufzeitFehlerEnde));
        return false;
    }
}

}  // namespace dorvala::contract
