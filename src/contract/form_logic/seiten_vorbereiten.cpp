#include "contract/form_logic/seiten_vorbereiten.h"

#include <cerrno>
#include <cstdio>
#include <optional>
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
// The print command of a form whose templates failed: why nothing happens.
constexpr std::string_view kDruckOhneSeiten =
    "Der Mietvertrag kann nicht gedruckt werden: die Seitenvorlagen konnten beim Öffnen des Formulars nicht "
    "bereitgestellt werden.";
constexpr std::string_view kBeimNaechstenOeffnen = "Sie werden beim nächsten Öffnen des Formulars erneut geprüft.";

std::string dreistellig(int n) {
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%03d", n);
    return puffer;
}

std::string zugriffText(const fs::path& ordner) {
    return "Zugriff auf das Verzeichnis " + pfadText(ordner) + " nicht möglich.";
}

LaufzeitFehler systemFehler(int fehlerNr) { return LaufzeitFehler(systemFehlerNummer(fehlerNr)); }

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

// The SHA-256 of a template as it now lies on disk; empty when it cannot be
// read back (the check list then no longer vouches for it).
std::string summeAufPlatte(const fs::path& vorlage) {
    std::string bytes;
    if (!dateiLesen(vorlage, bytes, kHoechstDateiGroesse, kSeitenvorlageBezeichnung)) return {};
    return sha256Hex(bytes);
}

// Encodes the plain sources into the shipped templates, page by page. The
// check list follows every template that was rewritten, also when a later
// page stops the run, so that it always matches the templates on disk.
void kodieren(const VorlagenAuftrag& a, const platform::Plattform& p) {
    p.meldungen.melden("Verschl.läuft");
    const fs::path typOrdner = a.programmOrdner / a.mvArt;
    // The encoder leaves the pointer at the default, on every way out.
    platform::SanduhrGuard sanduhr(p.sanduhr, platform::SanduhrGuard::Ende::Zuruecksetzen);
    Pruefliste neu;
    auto nachtragen = [&] { return neu.empty() ? Erfolg{} : prueflisteNachtragen(typOrdner, a.mvArt, neu); };
    try {
        for (int seite = 1; seite <= a.seitenAnzahl; ++seite) {
            const std::string name = vorlagenQuellName(a.mvArt, seite);
            dateiKodieren(typOrdner / ("seite" + dreistellig(seite) + ".txt"), typOrdner / name);
            neu[name] = summeAufPlatte(typOrdner / name);
        }
    } catch (const LaufzeitFehler& f) {
        // The run stops at this page; what it wrote so far is listed.
        if (auto liste = nachtragen(); !liste) throw SeitenFehler{f, liste.fehler().text};
        throw;
    }
    if (auto liste = nachtragen(); !liste)
        throw SeitenFehler{LaufzeitFehler(liste.fehler().nummer), liste.fehler().text};
}

// The outcome of checking and decoding the templates: the reasons of the
// templates that were refused, in page order (a missing or damaged check
// list is the one reason when it stops everything).
using Beanstandungen = std::vector<std::string>;

// Checks every template 1 .. seitenAnzahl against the type's check list and
// decodes the sound ones into the open work folder; the reason of every
// refused template goes into `beanstandet` (no page of it stays in the work
// folder). A run-time error ends it with an exception, `beanstandet`
// holding the reasons found before.
void vorlagenPruefenUndDekodieren(const VorlagenAuftrag& a, int ordnerFd, const fs::path& vorlagenPfad,
                                  Beanstandungen& beanstandet) {
    const fs::path typOrdner = a.programmOrdner / a.mvArt;
    const fs::path listenDatei = typOrdner / prueflisteName(a.mvArt);
    // The list must name every page of the type: one cut short is damaged
    // as a whole, not one page after another.
    std::vector<std::string> namen;
    for (int seite = 1; seite <= a.seitenAnzahl; ++seite) namen.push_back(vorlagenQuellName(a.mvArt, seite));
    const auto liste = prueflisteLesen(listenDatei, namen);
    std::string puffer;
    for (int seite = 1; seite <= a.seitenAnzahl; ++seite) {
        const std::string name = vorlagenSeitenName(seite);
        const fs::path quelle = typOrdner / vorlagenQuellName(a.mvArt, seite);
        quelleLesen(quelle, ordnerFd, name, puffer);
        // A template that cannot be read is named before a list that is
        // missing; without its list no template can be trusted.
        if (!liste) {
            std::string text = liste.fehler().text;
            if (liste.fehler().nummer == kFehlerDateiNichtGefunden)
                text += " Ohne sie lässt sich nicht prüfen, ob die Seitenvorlagen vollständig und unbeschädigt sind.";
            beanstandet.push_back(text + " " + std::string(kNeuInstallieren));
            return;
        }
        if (std::string grund = vorlageBeanstanden(quelle, puffer, *liste, listenDatei); !grund.empty()) {
            // No decoded page of an earlier load stays in its place.
            ::unlinkat(ordnerFd, name.c_str(), 0);
            beanstandet.push_back(std::move(grund));
            continue;
        }
        seiteSchreiben(ordnerFd, vorlagenPfad, name, bytesDekodieren(puffer));
    }
}

// What the print command says while the templates are missing: the first
// reason shown at the load, how many templates more were refused, and what
// it means.
std::string druckSperrGrund(const std::string& ersterGrund, std::size_t weitere) {
    std::string text = std::string(kDruckOhneSeiten) + "\n" + ersterGrund;
    if (weitere == 1) text += "\nDasselbe gilt für eine weitere Seitenvorlage.";
    if (weitere > 1) text += "\nDasselbe gilt für " + std::to_string(weitere) + " weitere Seitenvorlagen.";
    return text + "\n" + std::string(kOhneSeiten) + " " + std::string(kBeimNaechstenOeffnen);
}

// The messages of one preparation: the boxes it shows and the reason it
// leaves for the print command.
class Vorbereitungsmeldungen {
public:
    Vorbereitungsmeldungen(platform::Meldungen& meldungen, std::string* sperrGrund)
        : meldungen_(meldungen), sperrGrund_(sperrGrund) {}

    Beanstandungen beanstandet;

    // A failure with a box of its own title; the preparation ends.
    void scheitern(const std::string& text, std::string_view titel) {
        meldungen_.melden(text, std::string(titel));
        if (sperrGrund_) *sperrGrund_ = druckSperrGrund(text, 0);
    }
    // One box per refused template, then the run-time error that ended the
    // preparation (when one did); the last box says what it means for the
    // contract. False, for the preparation's result.
    bool beanstandetMelden(const std::string& laufzeitFehler = {}) {
        for (std::size_t i = 0; i < beanstandet.size(); ++i) {
            const bool letzte = i + 1 == beanstandet.size() && laufzeitFehler.empty();
            meldungen_.melden(letzte ? beanstandet[i] + "\n" + std::string(kOhneSeiten) : beanstandet[i]);
        }
        if (!laufzeitFehler.empty()) meldungen_.melden(laufzeitFehler + "\n" + std::string(kOhneSeiten));
        if (sperrGrund_)
            *sperrGrund_ = beanstandet.empty() ? druckSperrGrund(laufzeitFehler, 0)
                                               : druckSperrGrund(beanstandet.front(), beanstandet.size() - 1);
        return false;
    }
    bool laufzeitFehlerMelden(const LaufzeitFehler& f, const std::string& erklaerung = {}) {
        std::string text = fehlerZeile(kLaufzeitFehlerAnfang, f) + std::string(kLaufzeitFehlerEnde);
        if (!erklaerung.empty()) text += "\n" + erklaerung;
        return beanstandetMelden(text);
    }

private:
    platform::Meldungen& meldungen_;
    std::string* sperrGrund_;
};

// Steps 1 to 6: the work folder "<WINDIR less its last character>/Temp/<type>",
// created when missing, opened without following a link. Its name goes to
// vorlagenPfad once it is known. nullopt after a box said what is missing;
// a folder that cannot be created raises its run-time error.
std::optional<int> arbeitsOrdnerBereitstellen(const VorlagenAuftrag& a, const platform::Plattform& p,
                                              Vorbereitungsmeldungen& m, fs::path& vorlagenPfad) {
    const std::string windir = iniLesen("PARAM", "WINDIR", a.benutzerDatei);
    const std::size_t laenge = zeichenAnzahl(windir);
    if (laenge < 4) {
        m.scheitern(std::string(kKeinWindir), kWindirTitel);
        return std::nullopt;
    }
    fs::path windows = pfadAusEinstellung(zeichenLinks(windir, laenge - 1));
    if (windows.is_relative()) windows = a.programmOrdner / windows;
    if (!verzeichnisVorhanden(windows)) {
        m.scheitern(zugriffText(windows), "WINDIR lesen");
        return std::nullopt;
    }
    const fs::path temp = windows / "Temp";
    if (!verzeichnisVorhanden(temp)) {
        m.scheitern(zugriffText(temp), "WINTEMP lesen");
        return std::nullopt;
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
    const int fd = arbeitsOrdnerOeffnen(vorlagenPfad);
    if (fd < 0) {
        m.scheitern(zugriffText(vorlagenPfad), "WINTEMPMVART lesen");
        return std::nullopt;
    }
    return fd;
}

}  // namespace

std::string vorlagenSeitenName(int seite) { return "seite" + dreistellig(seite) + ".mvq"; }

std::string vorlagenQuellName(std::string_view mvArt, int seite) {
    return std::string(mvArt) + "seite" + dreistellig(seite) + ".crq";
}

bool kodierenVerlangt(std::string_view kommandozeile) { return kommandozeile.find("/encMV") != std::string_view::npos; }

bool seitenVorbereiten(const VorlagenAuftrag& a, const platform::Plattform& p, fs::path& vorlagenPfad,
                       std::string* sperrGrund) {
    Vorbereitungsmeldungen m(p.meldungen, sperrGrund);
    try {
        const auto fd = arbeitsOrdnerBereitstellen(a, p, m, vorlagenPfad);
        if (!fd) return false;
        const Deskriptor ordner(*fd);
        if (kodierenVerlangt(a.kommandozeile)) kodieren(a, p);
        // Every template is checked against the check list before it is
        // decoded: a cut or damaged one is never printed.
        vorlagenPruefenUndDekodieren(a, ordner.get(), vorlagenPfad, m.beanstandet);
        return m.beanstandet.empty() || m.beanstandetMelden();
    } catch (const SeitenFehler& f) {
        return m.laufzeitFehlerMelden(f.fehler, f.erklaerung);
    } catch (const LaufzeitFehler& f) {
        return m.laufzeitFehlerMelden(f);
    } catch (const std::exception&) {
        // Any other fault of the file system is told as the path error.
        return m.laufzeitFehlerMelden(LaufzeitFehler(kFehlerPfadDatei));
    }
}

}  // namespace dorvala::contract
