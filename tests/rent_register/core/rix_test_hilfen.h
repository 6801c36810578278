/*
 * TempOrdner makes a folder with a random name under the system temp folder, limits it to owner
 * rights and deletes it with everything in it on destruction. It also gives the path of the
 * settings file Benutzer.txt there and writes or reads files byte for byte. wohnung() returns a
 * hand-over whose values the form and sending tests compare against.
 */
#pragma once
// A private temporary folder per test and a filled hand-over.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "rent_register/core/rix_uebergabe.h"

namespace dorvala::rix::testing {

class TempOrdner {
public:
    TempOrdner() {
        std::random_device r;
        // Two random numbers in the name make clashes between tests run at the same time unlikely.
        pfad_ =
            std::filesystem::temp_directory_path() / ("dorvala_rix_" + std::to_string(r()) + "_" + std::to_string(r()));
        std::filesystem::create_directories(pfad_);
        // Replacing the rights with owner_all makes the folder private, which the PDF folder
        // choice tests start from.
        std::filesystem::permissions(pfad_, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    }
    ~TempOrdner() {
        // Rights that tests change are put back before deleting. The error_code overloads keep the
        // destructor from throwing.
        std::error_code f;
        std::filesystem::permissions(pfad_, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                                     f);
        std::filesystem::remove_all(pfad_, f);
    }
    // A copy would delete the same folder twice.
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }
    std::filesystem::path benutzerDatei() const { return pfad_ / "Benutzer.txt"; }

    // Binary mode writes CRLF line ends unchanged. The temporary stream is closed at the end of
    // the statement, so the file is complete when the call returns.
    void benutzer(const std::string& inhalt) const { std::ofstream(benutzerDatei(), std::ios::binary) << inhalt; }
    std::string lesen(const std::filesystem::path& datei) const {
        std::ifstream in(datei, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path pfad_;
};

inline RixUebergabe wohnung() {
    RixUebergabe u;
    u.vermieterZeile1 = "Hausverwaltung Brandt & Söhne";
    u.vermieterZeile2 = "Lindenweg 4 12345 Musterstadt";
    u.mieter = "Erika Schulz";
    u.grundstueck = "Ahornstraße 17";
    u.gebaeudeart = 2;
    u.stockwerk = "02";
    u.wohnflaeche = "74,5";
    u.balkon = 1;
    u.zimmer = 3;
    u.nettomiete = "612,00";
    u.mieteSeit = "04.2025";
    return u;
}

}  // namespace dorvala::rix::testing
