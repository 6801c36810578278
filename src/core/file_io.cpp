#include "core/file_io.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace dorvala {

namespace {

std::string systemFehler(int fehlerNr) { return std::strerror(fehlerNr); }

void fehlerSetzen(std::string* fehler, std::string text) {
    if (fehler) *fehler = std::move(text);
}

class Deskriptor {
public:
    explicit Deskriptor(int fd) : fd_(fd) {}
    ~Deskriptor() { schliessen(); }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    int get() const { return fd_; }
    int schliessen() {
        int rc = 0;
        if (fd_ >= 0) rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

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

// Write permission as the user sees it: a file or folder without any write
// bit is read-only for everybody, also for root (who would pass access()).
bool beschreibbar(const fs::path& p, const struct stat& st) {
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    return ::access(p.c_str(), W_OK) == 0;
}

std::atomic<unsigned> tempZaehler{0};

}  // namespace

bool dateiLesen(const fs::path& p, std::string& inhalt) {
    int fdRoh;
    do {
        fdRoh = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fdRoh < 0 && errno == EINTR);
    if (fdRoh < 0) return false;
    Deskriptor fd(fdRoh);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || S_ISDIR(st.st_mode)) return false;

    std::size_t gelesen = 0;
    // One byte more than the size, so that the end shows without a second read.
    inhalt.resize(S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) + 1 : 4096);
    for (;;) {
        if (gelesen == inhalt.size()) inhalt.resize(inhalt.size() * 2 + 4096);
        const ssize_t n = ::read(fd.get(), inhalt.data() + gelesen, inhalt.size() - gelesen);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        gelesen += static_cast<std::size_t>(n);
    }
    inhalt.resize(gelesen);
    return true;
}

std::optional<std::string> dateiLesen(const fs::path& p) {
    std::string inhalt;
    if (!dateiLesen(p, inhalt)) return std::nullopt;
    return inhalt;
}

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

bool dateiAtomarSchreiben(const fs::path& p, std::string_view bytes, std::string* fehler) {
    const fs::path ziel = schreibZiel(p);
    fs::path ordner = ziel.parent_path();
    if (ordner.empty()) ordner = ".";
    if (ziel.filename().empty()) {
        fehlerSetzen(fehler, "Kein Dateiname angegeben: " + p.string());
        return false;
    }

    struct stat ordnerSt {};
    if (::stat(ordner.c_str(), &ordnerSt) != 0 || !S_ISDIR(ordnerSt.st_mode)) {
        fehlerSetzen(fehler, "Der Ordner " + ordner.string() + " existiert nicht.");
        return false;
    }
    if (!beschreibbar(ordner, ordnerSt)) {
        fehlerSetzen(fehler, "Der Ordner " + ordner.string() + " ist schreibgeschützt.");
        return false;
    }

    struct stat zielSt {};
    const bool vorhanden = ::stat(ziel.c_str(), &zielSt) == 0;
    if (vorhanden) {
        if (!S_ISREG(zielSt.st_mode)) {
            fehlerSetzen(fehler, ziel.string() + " ist keine Datei.");
            return false;
        }
        if (!beschreibbar(ziel, zielSt)) {
            fehlerSetzen(fehler, "Die Datei " + ziel.string() + " ist schreibgeschützt.");
            return false;
        }
    }

    // Temporary file beside the target, so that the rename stays on one file system.
    fs::path temp;
    int fdRoh = -1;
    for (int versuch = 0; versuch < 100 && fdRoh < 0; ++versuch) {
        temp = ordner / ("." + ziel.filename().string() + ".~" + std::to_string(::getpid()) + "-" +
                         std::to_string(tempZaehler.fetch_add(1)) + ".tmp");
        fdRoh = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fdRoh < 0 && errno != EEXIST && errno != EINTR) break;
    }
    if (fdRoh < 0) {
        fehlerSetzen(fehler, "Die Datei " + ziel.string() +
                                 " kann nicht geschrieben werden: " + systemFehler(errno));
        return false;
    }
    Deskriptor fd(fdRoh);
    auto abbrechen = [&](const std::string& grund) {
        fd.schliessen();
        ::unlink(temp.c_str());
        fehlerSetzen(fehler, "Die Datei " + ziel.string() + " kann nicht geschrieben werden: " + grund);
        return false;
    };

    if (vorhanden) {
        if (::fchown(fd.get(), zielSt.st_uid, zielSt.st_gid) != 0) {
            // Only root may give the file away; an ordinary user keeps ownership.
        }
        if (::fchmod(fd.get(), zielSt.st_mode & 07777) != 0)
            return abbrechen(systemFehler(errno));
    }

    int fehlerNr = 0;
    if (!allesSchreiben(fd.get(), bytes, &fehlerNr)) return abbrechen(systemFehler(fehlerNr));
    if (::fsync(fd.get()) != 0) return abbrechen(systemFehler(errno));
    if (fd.schliessen() != 0) return abbrechen(systemFehler(errno));
    if (::rename(temp.c_str(), ziel.c_str()) != 0) return abbrechen(systemFehler(errno));
    // The folder is not flushed: the content reached the disk before the
    // rename, so after a crash the name shows the old or the new file.
    return true;
}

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
        if (::fstat(fd, &offen) == 0 && ::stat(sperrDatei_.c_str(), &aktuell) == 0 &&
            offen.st_dev == aktuell.st_dev && offen.st_ino == aktuell.st_ino) {
            fd_ = fd;
            return;
        }
        ::close(fd);
    }
}

DateiSperre::~DateiSperre() {
    if (fd_ < 0) return;
    ::unlink(sperrDatei_.c_str());
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

bool DateiSperre::gesperrt() const { return fd_ >= 0; }

}  // namespace dorvala
