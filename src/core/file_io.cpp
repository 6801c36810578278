/*
 * Reads files under a size limit and replaces files so that their name shows either the old or the
 * new content, on POSIX calls. rohLesen does the raw read and refuses anything but regular files;
 * dateiLesen turns its outcome into a Fehler through leseFehlschlag. For writing,
 * dateiAtomarSchreiben resolves links with schreibZiel, opens the folder and hands over to
 * ersetzenIn, which fills a new file (unnamed through O_TMPFILE where possible, otherwise a named
 * temporary file) and renames it over the target in the same folder. Temporary names carry the
 * process number and a process-wide counter, so that leftovers of dead writers can be recognised
 * and removed. DateiSperre serialises writers through a ".lock" file beside the resolved target.
 */
#include "core/file_io.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <algorithm>
#include <cstdint>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/pfade.h"

namespace fs = std::filesystem;

namespace dorvala {

// Common errno values get German texts; any other value gets the C library's strerror text.
std::string systemFehlerText(int fehlerNr) {
    switch (fehlerNr) {
    case ENOSPC:
        return "Der Datenträger ist voll";
    case EDQUOT:
        return "Das Speicherkontingent ist erschöpft";
    case EROFS:
        return "Der Datenträger ist schreibgeschützt";
    case EACCES:
    case EPERM:
        return "Keine Berechtigung";
    case ENOENT:
        return "Nicht vorhanden";
    case EIO:
        return "Ein-/Ausgabefehler des Datenträgers";
    case EFBIG:
        return "Die Datei wird zu groß";
    case ENAMETOOLONG:
        return "Der Name ist zu lang";
    default:
        return std::strerror(fehlerNr);
    }
}

// EROFS gives 70 and EDQUOT gives 61; every other value, ENOENT included, gives 75.
int systemFehlerNummer(int fehlerNr) {
    switch (fehlerNr) {
    case EACCES:
    case EPERM:
    case EROFS:
        return kFehlerZugriffVerweigert;
    case ENOSPC:
    case EDQUOT:
        return kFehlerDatentraegerVoll;
    default:
        return kFehlerPfadDatei;
    }
}

namespace {

std::string systemFehler(int fehlerNr) { return systemFehlerText(fehlerNr); }

// A failed write: the text for the user and the run-time error it stands for.
Fehler schreibFehlschlag(std::string text, int fehlerNr) {
    return Fehler(std::move(text), systemFehlerNummer(fehlerNr));
}

// write can take fewer bytes than asked, so the loop moves p on until rest is zero; EINTR is
// retried, and a write of 0 bytes is reported as ENOSPC so that the loop cannot spin.
bool allesSchreiben(int fd, std::string_view bytes, int* fehlerNr) {
    const char* p = bytes.data();
    std::size_t rest = bytes.size();
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, rest);
        if (n < 0) {
            if (errno == EINTR) continue;
            *fehlerNr = errno;
            return false;
        }
        if (n == 0) {
            *fehlerNr = ENOSPC;
            return false;
        }
        p += n;
        rest -= static_cast<std::size_t>(n);
    }
    return true;
}

// Shared by all threads; fetch_add in tempName gives each call within the process a different
// number.
std::atomic<unsigned> tempZaehler{0};

std::atomic<SchreibHaken> schreibHaken{nullptr};

// Called at each named step of ersetzenIn; does nothing while no hook is set.
void schritt(SchreibSchritt s) {
    if (const SchreibHaken h = schreibHaken.load(std::memory_order_relaxed)) h(s);
}

}  // namespace

void schreibHakenSetzen(SchreibHaken haken) { schreibHaken.store(haken, std::memory_order_relaxed); }

namespace {

enum class LeseErgebnis {
    Gelesen,
    NichtGeoeffnet,  // open failed (errno in fehlerNr)
    LeseFehler,      // read failed (errno in fehlerNr)
    ZuGross,         // more bytes than the reader's limit; nothing was read
    KeineDatei,      // a folder, pipe, device or socket: refused before reading
};

// Traced for a 10-byte file and grenze 100: inhalt is sized to 11, the read gets 10, and the next
// read returns 0 with room left, so the loop ends without a resize. If the file grew to 11 bytes,
// the buffer would grow to min(11 * 2 + 4096, 101) = 101, and filling all 101 bytes reports
// ZuGross.
LeseErgebnis rohLesen(const fs::path& p, std::string& inhalt, std::size_t grenze, int& fehlerNr) {
    inhalt.clear();
    // A device is not even opened (opening one can have effects of its own);
    // the check after opening covers a name that changed in between.
    if (struct stat vorab{}; ::stat(p.c_str(), &vorab) == 0 && !S_ISREG(vorab.st_mode)) return LeseErgebnis::KeineDatei;
    int fdRoh;
    do {
        // Without waiting: opening a named pipe would otherwise block until
        // some process opens it for writing.
        fdRoh = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fdRoh < 0 && errno == EINTR);
    if (fdRoh < 0) {
        // These two errno values from open count as "not a file" rather than as a failed open.
        if (errno == EISDIR || errno == ENXIO) return LeseErgebnis::KeineDatei;
        fehlerNr = errno;
        return LeseErgebnis::NichtGeoeffnet;
    }
    Deskriptor fd(fdRoh);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        fehlerNr = errno;
        return LeseErgebnis::LeseFehler;
    }
    // The same test again on the opened descriptor, since the name may point elsewhere by now.
    if (!S_ISREG(st.st_mode)) return LeseErgebnis::KeineDatei;
    // The size is checked before any byte is read, so a file that is too large leaves inhalt
    // empty.
    if (static_cast<std::uintmax_t>(st.st_size) > grenze) return LeseErgebnis::ZuGross;
    // A regular file never blocks; the flag goes all the same.
    if (const int flags = ::fcntl(fd.get(), F_GETFL); flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);

    std::size_t gelesen = 0;
    // One byte more than the size, so that the end shows without a second read.
    inhalt.resize(static_cast<std::size_t>(st.st_size) + 1);
    for (;;) {
        if (gelesen == inhalt.size()) {
            // A file that grows while it is read stops at the limit too.
            if (gelesen > grenze) {
                inhalt.clear();
                return LeseErgebnis::ZuGross;
            }
            inhalt.resize(std::min(inhalt.size() * 2 + 4096, grenze + 1));
        }
        const ssize_t n = ::read(fd.get(), inhalt.data() + gelesen, inhalt.size() - gelesen);
        if (n < 0) {
            if (errno == EINTR) continue;
            fehlerNr = errno;
            inhalt.clear();
            return LeseErgebnis::LeseFehler;
        }
        if (n == 0) break;
        gelesen += static_cast<std::size_t>(n);
    }
    // Filling the last buffer exactly to grenze + 1 ends the loop with a read of 0, so the limit
    // is checked once more here.
    if (gelesen > grenze) {
        inhalt.clear();
        return LeseErgebnis::ZuGross;
    }
    inhalt.resize(gelesen);
    return LeseErgebnis::Gelesen;
}

// The error of a failed read, from what the read itself met.
Fehler leseFehlschlag(LeseErgebnis art, int fehlerNr, const fs::path& p, std::size_t grenze,
                      std::string_view bezeichnung) {
    // The same lead, label and path, serves every message below.
    const std::string genannt = std::string(bezeichnung) + " " + pfadText(p);
    switch (art) {
    case LeseErgebnis::KeineDatei:
        return Fehler(keineDateiMeldung(p), kFehlerPfadDatei);
    case LeseErgebnis::ZuGross:
        return Fehler(zuGrossMeldung(p, grenze, bezeichnung), kFehlerPfadDatei);
    case LeseErgebnis::NichtGeoeffnet:
        // ENOENT and ENOTDIR give error 53; other open errors, apart from access and I/O, give 75
        // with the system's reason, and EACCES, EPERM and EIO go on to the shared end.
        if (fehlerNr == ENOENT || fehlerNr == ENOTDIR)
            return Fehler(genannt + " ist nicht vorhanden.", kFehlerDateiNichtGefunden);
        if (fehlerNr != EACCES && fehlerNr != EPERM && fehlerNr != EIO)
            return Fehler(genannt + " kann nicht gelesen werden (" + systemFehlerText(fehlerNr) + ").",
                          kFehlerPfadDatei);
        break;
    case LeseErgebnis::LeseFehler:
    case LeseErgebnis::Gelesen:
        break;
    }
    // Access errors are reported without the system's reason, as error 70.
    if (fehlerNr == EACCES || fehlerNr == EPERM)
        return Fehler(genannt + " kann nicht gelesen werden.", kFehlerZugriffVerweigert);
    return Fehler(genannt + " kann nicht gelesen werden (" + systemFehlerText(fehlerNr) + ").",
                  kFehlerZugriffVerweigert);
}

}  // namespace

// inhalt is cleared by rohLesen first, so on any failure it holds no partial content.
Erfolg dateiLesen(const fs::path& p, std::string& inhalt, std::size_t grenze, std::string_view bezeichnung) {
    int fehlerNr = 0;
    const LeseErgebnis art = rohLesen(p, inhalt, grenze, fehlerNr);
    if (art == LeseErgebnis::Gelesen) return {};
    return leseFehlschlag(art, fehlerNr, p, grenze, bezeichnung);
}

Ergebnis<std::string> dateiLesen(const fs::path& p, std::size_t grenze, std::string_view bezeichnung) {
    std::string inhalt;
    if (auto gelesen = dateiLesen(p, inhalt, grenze, bezeichnung); !gelesen) return gelesen.fehler();
    return inhalt;
}

// The path is looked at again when the message is built, so it names what the path is now; if stat
// fails, only "keine Datei" is said.
std::string keineDateiMeldung(const fs::path& p) {
    struct stat st {};
    std::string art = "keine Datei";
    if (::stat(p.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            art = "keine Datei, sondern ein Ordner";
        else if (S_ISFIFO(st.st_mode))
            art = "keine Datei, sondern eine Pipe";
        else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
            art = "keine Datei, sondern ein Gerät";
        else if (S_ISSOCK(st.st_mode))
            art = "keine Datei, sondern ein Socket";
    }
    return pfadText(p) + " ist " + art + " und wird nicht gelesen.";
}

// A limit of 8388608 bytes reads "8 MiB"; 1500000 is not a whole number of MiB and reads "1500000
// Bytes".
std::string zuGrossMeldung(const fs::path& p, std::size_t grenze, std::string_view bezeichnung) {
    std::string groesse;
    if (grenze >= (std::size_t{1} << 20) && grenze % (std::size_t{1} << 20) == 0)
        groesse = std::to_string(grenze >> 20) + " MiB";
    else
        groesse = std::to_string(grenze) + " Bytes";
    return std::string(bezeichnung) + " " + pfadText(p) + " ist zu groß (mehr als " + groesse +
           ") und wird nicht gelesen.";
}

// At most 40 hops; a relative link is resolved against the folder of the link, so /a/b pointing to
// "c/d" gives /a/c/d. Stops at a path that is no link, does not exist, or whose link cannot be
// read, and returns that path.
fs::path schreibZiel(const fs::path& p) {
    fs::path ziel = p;
    for (int i = 0; i < 40; ++i) {
        struct stat st {};
        if (::lstat(ziel.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        std::error_code ec;
        const fs::path verweis = fs::read_symlink(ziel, ec);
        if (ec) break;
        ziel = verweis.is_absolute() ? verweis : ziel.parent_path() / verweis;
    }
    return ziel;
}

// Traced for ".a.~12-3.tmp": mitte is ".a.~12-3", the last ".~" is at 2, nummern is "12-3" with
// its '-' at 2, and every other character is a digit. A ".~" at offset 0 or 1 leaves no name
// before it and is refused.
bool istTempDateiName(std::string_view name) {
    // ".<name>.~<pid>-<n>.tmp"
    constexpr std::string_view kEnde = ".tmp";
    if (name.size() < 1 + 1 + 2 + 3 + kEnde.size() || name.front() != '.' ||
        name.substr(name.size() - kEnde.size()) != kEnde)
        return false;
    const std::string_view mitte = name.substr(0, name.size() - kEnde.size());
    const std::size_t tilde = mitte.rfind(".~");
    if (tilde == std::string_view::npos || tilde < 2) return false;
    const std::string_view nummern = mitte.substr(tilde + 2);
    const std::size_t strich = nummern.find('-');
    if (strich == std::string_view::npos || strich == 0 || strich + 1 == nummern.size()) return false;
    for (std::size_t i = 0; i < nummern.size(); ++i)
        if (i != strich && (nummern[i] < '0' || nummern[i] > '9')) return false;
    return true;
}

namespace {

// The process number in a temporary file's name (0 when it does not fit).
pid_t tempProzess(std::string_view name) {
    // Called only for names that passed istTempDateiName, so ".~" is present; digits are read up
    // to the '-'. A value above 0x7FFFFFFF gives 0, which the caller counts as a process that is
    // gone.
    const std::size_t tilde = name.rfind(".~");
    std::uint64_t pid = 0;
    for (std::size_t i = tilde + 2; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i) {
        pid = pid * 10 + static_cast<unsigned>(name[i] - '0');
        if (pid > 0x7FFFFFFF) return 0;
    }
    return static_cast<pid_t>(pid);
}

// Removes the temporary files that a crashed writer left in the folder: those
// of a process that no longer runs, and those older than an hour (a process
// number used again after a restart). Our own process's files belong to a
// write still going on in another thread.
void alteTempDateienEntfernen(int ordnerFd) {
    // A second descriptor for the same folder is opened, because closedir closes the descriptor
    // that fdopendir took over, and ordnerFd must stay open for the caller.
    const int kopie = ::openat(ordnerFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (kopie < 0) return;
    DIR* ordner = ::fdopendir(kopie);
    if (!ordner) {
        ::close(kopie);
        return;
    }
    const pid_t selbst = ::getpid();
    const auto jetzt = std::chrono::system_clock::now();
    while (const dirent* e = ::readdir(ordner)) {
        const std::string_view name = e->d_name;
        if (!istTempDateiName(name)) continue;
        // DT_UNKNOWN is let through because d_type is not filled on every file system; the fstatat
        // below decides.
        if (e->d_type != DT_REG && e->d_type != DT_UNKNOWN) continue;
        const pid_t pid = tempProzess(name);
        if (pid == selbst) continue;
        struct stat st {};
        if (::fstatat(ordnerFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        // Signal 0 only checks that the process exists; just ESRCH counts as gone, so a live
        // process of another user (EPERM) keeps its file until it is older than an hour.
        const bool prozessWeg = pid <= 0 || (::kill(pid, 0) != 0 && errno == ESRCH);
        const auto alter = jetzt - std::chrono::system_clock::from_time_t(st.st_mtime);
        if (prozessWeg || alter > std::chrono::hours(1)) ::unlinkat(ordnerFd, e->d_name, 0);
    }
    ::closedir(ordner);
}

// For "daten.ini" in process 4711 with counter 3 this gives ".daten.ini.~4711-3.tmp", a name
// istTempDateiName accepts.
std::string tempName(const std::string& name) {
    return "." + name + ".~" + std::to_string(::getpid()) + "-" + std::to_string(tempZaehler.fetch_add(1)) + ".tmp";
}

}  // namespace

namespace {

// The writer of dateiAtomarSchreibenIn and arbeitsDateiSchreibenIn:
// `aufPlatte` flushes the content to disk before the rename.
Erfolg ersetzenIn(int ordnerFd, const fs::path& ordnerAnzeige, const std::string& name, std::string_view bytes,
                  unsigned neueRechte, bool aufPlatte) {
    const std::string anzeige = (ordnerAnzeige / name).string();
    auto fehlschlag = [](std::string text, int nr) -> Erfolg { return schreibFehlschlag(std::move(text), nr); };
    // The name must be a single component, since the file is created and renamed relative to
    // ordnerFd.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
        return fehlschlag("Kein Dateiname angegeben: " + anzeige, EINVAL);

    struct stat ordnerSt {};
    if (::fstat(ordnerFd, &ordnerSt) != 0 || !S_ISDIR(ordnerSt.st_mode))
        return fehlschlag("Der Ordner " + ordnerAnzeige.string() + " existiert nicht.", ENOENT);
    // Both the mode bits and faccessat must allow writing; otherwise the failure is reported as
    // EACCES, that is error 70.
    if ((ordnerSt.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::faccessat(ordnerFd, ".", W_OK, 0) != 0)
        return fehlschlag("Der Ordner " + ordnerAnzeige.string() + " ist schreibgeschützt.", EACCES);

    struct stat zielSt {};
    bool vorhanden = false;
    // A link at the name is not followed: vorhanden stays false and the rename replaces the link
    // itself with a file carrying the new rights. dateiAtomarSchreiben resolves links before it
    // gets here.
    if (::fstatat(ordnerFd, name.c_str(), &zielSt, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISLNK(zielSt.st_mode)) {
        if (!S_ISREG(zielSt.st_mode)) return fehlschlag(anzeige + " ist keine Datei.", EISDIR);
        if ((zielSt.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::faccessat(ordnerFd, name.c_str(), W_OK, 0) != 0)
            return fehlschlag("Die Datei " + anzeige + " ist schreibgeschützt.", EACCES);
        vorhanden = true;
    }

    // Leftovers of crashed writers are cleared in this folder before each write.
    alteTempDateienEntfernen(ordnerFd);

    auto schreibFehler = [&](int nr) -> Erfolg {
        return fehlschlag("Die Datei " + anzeige + " kann nicht geschrieben werden: " + systemFehler(nr), nr);
    };
    // Rights and content of the new file, then to disk.
    auto befuellen = [&](int fd, int* nr) {
        // An existing file passes its owner and mode on to the new one; a failed fchown is
        // ignored, a failed fchmod ends the write.
        if (vorhanden) {
            if (::fchown(fd, zielSt.st_uid, zielSt.st_gid) != 0) {
                // Only root may give the file away; an ordinary user keeps ownership.
            }
            if (::fchmod(fd, zielSt.st_mode & 07777) != 0) {
                *nr = errno;
                return false;
            }
        }
        if (!allesSchreiben(fd, bytes, nr)) return false;
        schritt(SchreibSchritt::VorSync);
        if (aufPlatte && ::fsync(fd) != 0) {
            *nr = errno;
            return false;
        }
        return true;
    };
    auto umbenennen = [&](const std::string& temp) -> Erfolg {
        schritt(SchreibSchritt::VorUmbenennen);
        // renameat replaces the target in one step within the folder; on failure the temporary
        // file is removed and the target keeps its old content.
        if (::renameat(ordnerFd, temp.c_str(), ordnerFd, name.c_str()) != 0) {
            const int nr = errno;
            ::unlinkat(ordnerFd, temp.c_str(), 0);
            return schreibFehler(nr);
        }
        // The folder is not flushed: the content reached the disk before the
        // rename, so after a crash the name shows the old or the new file.
        schritt(SchreibSchritt::Fertig);
        return {};
    };

    // First choice: an unnamed file, which a crash takes away with it. It
    // gets a temporary name only once its content is on disk.
    const mode_t rechte = static_cast<mode_t>(neueRechte & 07777);
    // O_TMPFILE creates a file without a name in the folder; where this fails, the named temporary
    // file below is used.
    int fdRoh = ::openat(ordnerFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, rechte);
    if (fdRoh >= 0) {
        Deskriptor fd(fdRoh);
        int nr = 0;
        if (!befuellen(fd.get(), &nr)) return schreibFehler(nr);
        schritt(SchreibSchritt::VorBenennen);
        const std::string temp = tempName(name);
        const std::string prozessPfad = "/proc/self/fd/" + std::to_string(fd.get());
        // Linking through the /proc path of the descriptor comes first, AT_EMPTY_PATH second; when
        // both fail, the named path below takes over.
        bool benannt = ::linkat(AT_FDCWD, prozessPfad.c_str(), ordnerFd, temp.c_str(), AT_SYMLINK_FOLLOW) == 0;
        if (!benannt) benannt = ::linkat(fd.get(), "", ordnerFd, temp.c_str(), AT_EMPTY_PATH) == 0;
        if (benannt) {
            // A failing close is reported like a failed write and the temporary file is removed
            // before any rename.
            if (fd.schliessen() != 0) {
                const int n = errno;
                ::unlinkat(ordnerFd, temp.c_str(), 0);
                return schreibFehler(n);
            }
            return umbenennen(temp);
        }
        // No way to name it here: write a named temporary file instead.
    }

    // Temporary file beside the target, so that the rename stays on one file system.
    std::string temp;
    fdRoh = -1;
    // Up to 100 fresh names are tried while EEXIST or EINTR occur; any other error stops at once.
    for (int versuch = 0; versuch < 100 && fdRoh < 0; ++versuch) {
        temp = tempName(name);
        fdRoh = ::openat(ordnerFd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, rechte);
        if (fdRoh < 0 && errno != EEXIST && errno != EINTR) break;
    }
    // errno still holds the error of the last openat.
    if (fdRoh < 0) return schreibFehler(errno);
    Deskriptor fd(fdRoh);
    int nr = 0;
    bool gut = befuellen(fd.get(), &nr);
    // close always runs; its error counts only when filling succeeded, so the first error is the
    // one reported.
    if (fd.schliessen() != 0 && gut) {
        nr = errno;
        gut = false;
    }
    if (!gut) {
        ::unlinkat(ordnerFd, temp.c_str(), 0);
        return schreibFehler(nr);
    }
    return umbenennen(temp);
}

}  // namespace

// Flushes the content to disk before the rename.
Erfolg dateiAtomarSchreibenIn(int ordnerFd, const fs::path& ordnerAnzeige, const std::string& name,
                              std::string_view bytes, unsigned neueRechte) {
    return ersetzenIn(ordnerFd, ordnerAnzeige, name, bytes, neueRechte, true);
}

// The same replacement without flushing the content before the rename.
Erfolg arbeitsDateiSchreibenIn(int ordnerFd, const fs::path& ordnerAnzeige, const std::string& name,
                               std::string_view bytes, unsigned neueRechte) {
    return ersetzenIn(ordnerFd, ordnerAnzeige, name, bytes, neueRechte, false);
}

// The folder of the real target is cleared, and only when it is writable.
void tempResteEntfernen(const fs::path& p) {
    fs::path ordner = schreibZiel(p).parent_path();
    if (ordner.empty()) ordner = ".";
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    Deskriptor ordnerDeskriptor(fd);
    if (::faccessat(fd, ".", W_OK, 0) == 0) alteTempDateienEntfernen(fd);
}

// Links are resolved first, so the rename happens in the folder of the real file and a link at p
// stays in place.
Erfolg dateiAtomarSchreiben(const fs::path& p, std::string_view bytes, unsigned neueRechte) {
    const fs::path ziel = schreibZiel(p);
    fs::path ordner = ziel.parent_path();
    if (ordner.empty()) ordner = ".";
    // An empty filename, e.g. for a path ending in "/", names no file to write.
    if (ziel.filename().empty()) return schreibFehlschlag("Kein Dateiname angegeben: " + p.string(), EINVAL);

    struct stat ordnerSt {};
    if (::stat(ordner.c_str(), &ordnerSt) != 0 || !S_ISDIR(ordnerSt.st_mode))
        return schreibFehlschlag("Der Ordner " + ordner.string() + " existiert nicht.", ENOENT);
    const int ordnerFd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordnerFd < 0) {
        const int nr = errno;
        return schreibFehlschlag("Die Datei " + ziel.string() + " kann nicht geschrieben werden: " + systemFehler(nr),
                                 nr);
    }
    Deskriptor ordnerDeskriptor(ordnerFd);
    return dateiAtomarSchreibenIn(ordnerFd, ordner, ziel.filename().string(), bytes, neueRechte);
}

// Each round opens or creates the lock file and tries a non-blocking flock every 2 ms until the
// deadline. A lock counts only when the name still refers to the locked file (same device and
// inode); otherwise the previous holder has unlinked it, and a new round opens the file now at the
// name. Failing to open or reaching the deadline returns without storing a descriptor.
DateiSperre::DateiSperre(const fs::path& ziel, std::chrono::milliseconds hoechstWartezeit) {
    const fs::path echt = schreibZiel(ziel);
    sperrDatei_ = echt;
    sperrDatei_ += ".lock";

    using Uhr = std::chrono::steady_clock;
    const auto frist = Uhr::now() + hoechstWartezeit;
    while (Uhr::now() < frist) {
        const int fd = ::open(sperrDatei_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) return;  // no lock file possible here (read-only folder): go on unlocked
        bool gehalten = false;
        while (Uhr::now() < frist) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                gehalten = true;
                break;
            }
            // Any flock error other than waiting or interruption ends the wait.
            if (errno != EWOULDBLOCK && errno != EINTR) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!gehalten) {
            ::close(fd);
            return;
        }
        // The holder before us removes the lock file on release; only a lock on
        // the file that is still there counts.
        struct stat offen {};
        struct stat aktuell {};
        if (::fstat(fd, &offen) == 0 && ::stat(sperrDatei_.c_str(), &aktuell) == 0 && offen.st_dev == aktuell.st_dev &&
            offen.st_ino == aktuell.st_ino) {
            fd_ = fd;
            return;
        }
        ::close(fd);
    }
}

// The name is unlinked before the lock is released, so a waiter that gets the lock on the old file
// then fails the inode check and starts over with a new file.
DateiSperre::~DateiSperre() {
    if (fd_ < 0) return;
    ::unlink(sperrDatei_.c_str());
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

bool DateiSperre::gesperrt() const { return fd_ >= 0; }

// fd_ is set to -1 even when close fails, so the descriptor is never closed twice; a second call
// returns 0.
int Deskriptor::schliessen() {
    int rc = 0;
    if (fd_ >= 0) rc = ::close(fd_);
    fd_ = -1;
    return rc;
}

}  // namespace dorvala
