/*
 * Provides a temporary program folder for the startup tests. The constructor creates a uniquely
 * named directory. benutzer and schreiben put files into it with CR LF line ends, and lesen
 * returns their raw bytes. The destructor deletes the whole tree.
 */
#pragma once
// A program folder in a temporary directory with a Benutzer.txt of the
// test's choosing.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace dorvala::startup::testing {

class ProgrammOrdner {
public:
    // The name joins two random_device values, so tests running side by side get separate folders.
    ProgrammOrdner() {
        std::random_device zufall;
        pfad_ = std::filesystem::temp_directory_path() /
                ("dorvala_start_" + std::to_string(zufall()) + std::to_string(zufall()));
        std::filesystem::create_directories(pfad_);
    }
    // Owner rights are added back first, so a test that restricted them can still be cleaned up.
    // The error_code overloads keep the destructor from throwing.
    ~ProgrammOrdner() {
        std::error_code e;
        std::filesystem::permissions(pfad_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, e);
        std::filesystem::remove_all(pfad_, e);
    }
    // Copying is deleted so that two objects can never remove the same folder.
    ProgrammOrdner(const ProgrammOrdner&) = delete;
    ProgrammOrdner& operator=(const ProgrammOrdner&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }
    std::filesystem::path benutzerDatei() const { return pfad_ / "Benutzer.txt"; }

    // Writes Benutzer.txt; LF in the text become CR LF.
    void benutzer(std::string_view text) const { schreiben("Benutzer.txt", text); }

    // Only LF gets a CR inserted before it; a lone CR passes unchanged. Parent folders are
    // created, so a name such as "WR/WRprgparam.txt" works.
    void schreiben(const std::filesystem::path& name, std::string_view text) const {
        std::string bytes;
        for (char c : text) {
            if (c == '\n') bytes += '\r';
            bytes += c;
        }
        std::filesystem::create_directories((pfad_ / name).parent_path());
        std::ofstream(pfad_ / name, std::ios::binary) << bytes;
    }

    // The file as bytes; nullopt when missing.
    std::optional<std::string> lesen(const std::filesystem::path& name) const {
        std::ifstream ein(pfad_ / name, std::ios::binary);
        if (!ein) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(ein), {});
    }

private:
    std::filesystem::path pfad_;
};

}  // namespace dorvala::startup::testing
