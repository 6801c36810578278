#pragma once

// Whole-file reads and atomic whole-file writes.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dorvala {

// The whole file as bytes; nullopt when it cannot be read (missing, a folder,
// no permission).
std::optional<std::string> dateiLesen(const std::filesystem::path& p);
// The same into a given buffer (content replaced, capacity reused); false
// when the file cannot be read.
bool dateiLesen(const std::filesystem::path& p, std::string& puffer);

// Replaces the file's content in one step: the bytes go into a temporary file
// in the same folder, which is flushed to disk and then renamed over the
// target. A reader (or a crash) sees either the old or the new file, never a
// mix. The permissions of an existing file are kept; a new file gets the
// usual permissions (0666 less the umask). When the target is a symbolic
// link, the file it points to is replaced and the link stays.
// A file or folder without write permission counts as read-only for every
// user (root included). On any failure the old file stays untouched, the
// temporary file is removed, false is returned and *fehler (when given)
// receives a German description.
bool dateiAtomarSchreiben(const std::filesystem::path& p, std::string_view bytes,
                          std::string* fehler = nullptr);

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
