#pragma once
// Small helpers shared by the fuzz targets: splitting one input into parts,
// a private scratch folder for targets that go through files, and a check
// that stops the run with a message.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <unistd.h>

namespace dorvala::fuzz {

// Reads an input front to back: single bytes and pieces up to a separator.
class Eingabe {
public:
    Eingabe(const std::uint8_t* daten, std::size_t groesse) : rest_(reinterpret_cast<const char*>(daten), groesse) {}

    unsigned char byte() {
        if (rest_.empty()) return 0;
        const auto b = static_cast<unsigned char>(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }
    // Up to the next NUL byte (dropped), or the rest.
    std::string_view stueck() {
        const std::size_t nul = rest_.find('\0');
        const std::string_view s = rest_.substr(0, nul);
        rest_.remove_prefix(nul == std::string_view::npos ? rest_.size() : nul + 1);
        return s;
    }
    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

[[noreturn]] inline void fehlschlag(const char* was) {
    std::fprintf(stderr, "Eigenschaft verletzt: %s\n", was);
    std::abort();
}

inline void pruefen(bool ok, const char* was) {
    if (!ok) fehlschlag(was);
}

// A folder of this process below /dev/shm (or the temporary folder), made
// once and removed at exit.
inline std::filesystem::path& ordnerZumAufraeumen() {
    static std::filesystem::path p;
    return p;
}

inline const std::filesystem::path& arbeitsOrdner() {
    static const std::filesystem::path ordner = [] {
        std::error_code fc;
        std::filesystem::path basis = "/dev/shm";
        if (!std::filesystem::is_directory(basis, fc)) basis = std::filesystem::temp_directory_path();
        const auto p = basis / ("dorvala-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p, fc);
        ordnerZumAufraeumen() = p;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(ordnerZumAufraeumen(), ec);
        });
        return p;
    }();
    return ordner;
}

inline void dateiSetzen(const std::filesystem::path& p, std::string_view bytes) {
    std::ofstream aus(p, std::ios::binary | std::ios::trunc);
    aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string dateiInhalt(const std::filesystem::path& p) {
    std::ifstream ein(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

}  // namespace dorvala::fuzz
