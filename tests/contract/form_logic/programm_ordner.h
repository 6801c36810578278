#pragma once
// A program folder in a temporary directory for the contract-form load:
// Benutzer.txt, the Windows folder with its Temp folder, and the type
// folders (copied from the shipped dist/ folder or written by the test).

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/base64.h"
#include "core/vorlagen_pruefliste.h"
#include "platform/ports/testing/meldungen_double.h"

namespace dorvala::contract::testlogik {

namespace fs = std::filesystem;

class ProgrammOrdner {
public:
    ProgrammOrdner() {
        static int zaehler = 0;
        pfad_ = fs::temp_directory_path() /
                ("dorvala_fenster_" + std::to_string(::getpid()) + "_" + std::to_string(++zaehler));
        fs::remove_all(pfad_);
        fs::create_directories(pfad_ / "windows" / "Temp");
    }
    ~ProgrammOrdner() {
        std::error_code ec;
        // Folders a test made unreadable must be opened again first.
        for (auto it = fs::recursive_directory_iterator(pfad_, fs::directory_options::skip_permission_denied, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->is_directory(ec) && !it->is_symlink(ec)) ::chmod(it->path().c_str(), 0700);
        fs::remove_all(pfad_, ec);
    }
    ProgrammOrdner(const ProgrammOrdner&) = delete;
    ProgrammOrdner& operator=(const ProgrammOrdner&) = delete;

    const fs::path& pfad() const { return pfad_; }
    fs::path benutzerDatei() const { return pfad_ / "Benutzer.txt"; }
    fs::path arbeitsOrdner(std::string_view typ) const { return pfad_ / "windows" / "Temp" / std::string(typ); }

    // Writes the bytes as given (parent folders created).
    void schreiben(const fs::path& relativ, std::string_view bytes) const {
        const fs::path p = pfad_ / relativ;
        fs::create_directories(p.parent_path());
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f << bytes;
    }
    // Lines joined by CR LF.
    void zeilen(const fs::path& relativ, std::initializer_list<std::string_view> zeilen) const {
        std::string text;
        for (auto z : zeilen) {
            text += z;
            text += "\r\n";
        }
        schreiben(relativ, text);
    }
    std::optional<std::string> lesen(const fs::path& relativ) const { return lesenAbsolut(pfad_ / relativ); }

    static std::optional<std::string> lesenAbsolut(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        if (!f) return std::nullopt;
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    // Benutzer.txt with the Windows folder "windows/" and further lines.
    void benutzer(std::initializer_list<std::string_view> weitere = {}) const {
        std::string text = "[PARAM]\r\nWINDIR=windows/\r\n";
        for (auto z : weitere) {
            text += z;
            text += "\r\n";
        }
        schreiben("Benutzer.txt", text);
    }

    // The shipped files of a type (its parameter file and page templates)
    // with the check list of the templates, as the build lays them out.
    void typAusDist(std::string_view typ) const {
        const fs::path quelle = fs::path(DORVALA_SOURCE_DIR) / "dist" / std::string(typ);
        fs::create_directories(pfad_ / std::string(typ));
        fs::copy(quelle, pfad_ / std::string(typ), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        pruefliste(typ);
    }

    // Template page n of a type holding `klartext`, base64 as shipped; the
    // type's check list is written anew.
    void seite(std::string_view typ, int n, std::string_view klartext) const {
        char name[32];
        std::snprintf(name, sizeof name, "seite%03d.crq", n);
        schreiben(fs::path(std::string(typ)) / (std::string(typ) + name), bytesKodieren(klartext));
        pruefliste(typ);
    }
    // The check list of the templates now in the type's folder.
    void pruefliste(std::string_view typ) const {
        if (!prueflisteSchreiben(pfad_ / std::string(typ), typ)) throw std::runtime_error("Prüfliste");
    }
    void seiten(std::string_view typ, int anzahl) const {
        for (int n = 1; n <= anzahl; ++n)
            seite(typ, n, "txt;20;20;Arial;10;0;0;0;0;Seite " + std::to_string(n) + "\r\n");
    }

private:
    fs::path pfad_;
};

// Boxes with only an OK button are answered OK without a script; every
// question still needs its scripted answer.
inline void okBoxenBeantworten(platform::testing::MeldungenDouble& m) {
    m.reaktion = [](const platform::Meldung& box) -> std::optional<platform::Antwort> {
        if (box.knoepfe == platform::Knoepfe::OK) return platform::Antwort::OK;
        return std::nullopt;
    };
}

}  // namespace dorvala::contract::testlogik
