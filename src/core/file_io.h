#pragma once

// Whole-file reads and atomic whole-file writes.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/ergebnis.h"

namespace dorvala {

// What a file of the program may hold at most unless its reader says
// otherwise: settings, templates and form files stay far below it.
inline constexpr std::size_t kHoechstDateiGroesse = std::size_t{16} << 20;  // 16 MiB

// How a reader names its file in its messages when it says no more.
inline constexpr std::string_view kDateiBezeichnung = "Die Datei";

// "<pfad> ist keine Datei (sondern ein Ordner, ein Gerät, …) und wird nicht gelesen."
std::string keineDateiMeldung(const std::filesystem::path& p);

// The one reader of whole files. The file's bytes, or why it cannot be read,
// decided from the failed open or read itself: the error text names the file
// as `bezeichnung` followed by the path ("Die Seitenvorlage /…/WRseite001.crq")
// and carries the run-time error number:
//   53 "<bezeichnung> <pfad> ist nicht vorhanden." (no such file or folder)
//   70 "<bezeichnung> <pfad> kann nicht gelesen werden." (no permission, read
//      error; a reason other than the missing permission follows in brackets)
//   75 anything else: a folder, pipe, device or socket (keineDateiMeldung),
//      more than `grenze` bytes (zuGrossMeldung), a path the system refuses.
// The file is opened without waiting (a named pipe without a writer does
// not block), anything but a regular file (a link to one is fine) is refused
// before a byte is read, and a larger file before its content is read.
Ergebnis<std::string> dateiLesen(const std::filesystem::path& p, std::size_t grenze = kHoechstDateiGroesse,
                                 std::string_view bezeichnung = kDateiBezeichnung);
// The same into a given buffer (content replaced, capacity reused); on
// failure the buffer is empty.
Erfolg dateiLesen(const std::filesystem::path& p, std::string& puffer, std::size_t grenze = kHoechstDateiGroesse,
                  std::string_view bezeichnung = kDateiBezeichnung);

// "<bezeichnung> <pfad> ist zu groß (mehr als 16 MiB) und wird nicht gelesen."
std::string zuGrossMeldung(const std::filesystem::path& p, std::size_t grenze = kHoechstDateiGroesse,
                           std::string_view bezeichnung = kDateiBezeichnung);

// A German text for a system error number of a file operation ("Der
// Datenträger ist voll" for ENOSPC); the system's own text for rare ones.
std::string systemFehlerText(int fehlerNr);

// The run-time error number a failed file operation stands for: 70
// (permission denied) for a missing right or a read-only medium, 61 (disk
// full) for a full disk or an exhausted quota, 75 (path or file error) for
// everything else.
int systemFehlerNummer(int fehlerNr);

// Replaces the file's content in one step: the bytes go into a temporary file
// in the same folder, which is flushed to disk and then renamed over the
// target. A reader (or a crash) sees either the old or the new file, never a
// mix. The permissions of an existing file are kept; a new file gets
// `neueRechte` less the umask (the usual 0666 unless told otherwise), set on
// the temporary file before it gets a name, so that no file of other
// permissions is ever there under the target's name. When the target is a symbolic
// link, the file it points to is replaced and the link stays.
// A file or folder without write permission counts as read-only for every
// user (root included). On any failure the old file stays untouched, the
// temporary file is removed and the error holds a German description and
// the run-time error number of the failure (systemFehlerNummer).
// Where the system allows, the content is written into an unnamed file that
// gets its name only after it is on disk, so that a crash while writing
// leaves nothing behind; temporary files of this writer that a crashed
// process left in the folder (".<name>.~<pid>-<n>.tmp" of a process no
// longer running, or older than an hour) are removed at the next write there.
Erfolg dateiAtomarSchreiben(const std::filesystem::path& p, std::string_view bytes, unsigned neueRechte = 0666);

// An open file descriptor (or none: -1), closed when the scope ends.
class Deskriptor {
public:
    explicit Deskriptor(int fd) : fd_(fd) {}
    ~Deskriptor() { schliessen(); }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    int get() const { return fd_; }
    // Closes it now; the answer of close(), 0 when there was none.
    int schliessen();

private:
    int fd_;
};

// The same inside an open folder: `name` (one path component) is replaced,
// a link of that name included (it is not followed). A new file gets
// `neueRechte` less the umask.
Erfolg dateiAtomarSchreibenIn(int ordnerFd, const std::filesystem::path& ordnerAnzeige, const std::string& name,
                              std::string_view bytes, unsigned neueRechte = 0666);

// The same for a scratch file that is written again or removed later (a
// page template decoded into the work folder): replaced in one step as
// above, but the content is not flushed to disk first (after a power cut
// the file may be empty; it is made anew the next time).
Erfolg arbeitsDateiSchreibenIn(int ordnerFd, const std::filesystem::path& ordnerAnzeige, const std::string& name,
                               std::string_view bytes, unsigned neueRechte = 0666);

// The steps of an atomic write, in their order. A write that ends at any
// step but the last leaves the target as it was.
enum class SchreibSchritt {
    VorSync,        // the content is in the (unnamed or temporary) file
    VorBenennen,    // the content is on disk; the unnamed file gets its temporary name next (only
                    // where the system has unnamed files)
    VorUmbenennen,  // the temporary file is named; the rename over the target comes next
    Fertig,         // the target holds the new content
};

// For crash tests: a function that every atomic write of this process calls
// at each step (none by default), so that a test can stop or kill the
// writing process exactly there. Not for the program itself.
using SchreibHaken = void (*)(SchreibSchritt schritt);
void schreibHakenSetzen(SchreibHaken haken);

// Removes what crashed writers left beside the target (as a write there
// does); for callers that skip a write whose content is already on disk.
void tempResteEntfernen(const std::filesystem::path& ziel);

// True for a name of the writer's temporary files (".<name>.~<pid>-<n>.tmp").
bool istTempDateiName(std::string_view name);

// The path a write to p really changes: symbolic links of the last component
// followed (at most 40 of them).
std::filesystem::path schreibZiel(const std::filesystem::path& p);

// Advisory lock held across a read-modify-write of one file, so that two
// copies of the program do not interleave their changes. Uses a lock file
// "<name>.lock" beside the target (flock). Never blocks for ever: after a
// bounded wait (two seconds unless told otherwise) it gives up and the
// caller goes on without the lock; so does it when no lock file can be made
// (read-only folder). The lock file is removed again on release.
class DateiSperre {
public:
    explicit DateiSperre(const std::filesystem::path& ziel,
                         std::chrono::milliseconds hoechstWartezeit = std::chrono::seconds(2));
    ~DateiSperre();
    DateiSperre(const DateiSperre&) = delete;
    DateiSperre& operator=(const DateiSperre&) = delete;

    bool gesperrt() const;

private:
    std::filesystem::path sperrDatei_;
    int fd_ = -1;
};

}  // namespace dorvala
