#pragma once
// Shared helpers of the template reader tests: a temporary work folder, the
// reader's context on platform doubles, and reading numbers out of the
// recording surface's log.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ports/testing/test_plattform.h"
#include "print/core/recording_surface.h"
#include "print/core/vorlage.h"

namespace dorvala::druck::testhilfe {

// A fresh folder below the system's temporary folder, removed at the end.
class TempOrdner {
public:
    TempOrdner() {
        std::string muster = (std::filesystem::temp_directory_path() / "dorvala-vorlage-XXXXXX").string();
        if (!mkdtemp(muster.data())) throw std::runtime_error("mkdtemp");
        pfad_ = muster;
    }
    ~TempOrdner() {
        std::error_code fc;
        std::filesystem::remove_all(pfad_, fc);
    }
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;
    const std::filesystem::path& pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
};

inline void dateiSchreiben(const std::filesystem::path& p, std::string_view bytes) {
    std::ofstream aus(p, std::ios::binary | std::ios::trunc);
    aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Lines joined with CR LF, as the shipped templates are written.
inline std::string seitenText(const std::vector<std::string>& zeilen) {
    std::string t;
    for (const auto& z : zeilen) t += z + "\r\n";
    return t;
}

// The smallest bytes the surface takes for a JPEG picture.
inline std::string jpegBytes() { return std::string("\xFF\xD8\xFF\xE0", 4) + std::string(64, '\0'); }

// The texts of messages, in order.
inline std::vector<std::string> texte(const std::vector<VorlagenMeldung>& meldungen) {
    std::vector<std::string> t;
    for (const auto& m : meldungen) t.push_back(m.text);
    return t;
}

// Everything a reader test needs: settings, state, platform doubles and a
// recording surface with an open document.
struct Umgebung {
    TempOrdner ordner;
    DruckEinstellungen einstellungen;
    VorlagenZustand zustand;
    platform::testing::TestPlattform tp;
    ProtokollFlaeche flaeche;
    VorlagenKontext kx{einstellungen, zustand, tp.plattform};

    Umgebung() {
        einstellungen.vorlagenPfad = ordner.pfad();
        einstellungen.programmOrdner = ordner.pfad();
    }

    // Opens a document and forgets its log.
    void dokumentOeffnen() {
        flaeche.dokumentBeginnen();
        flaeche.protokollLeeren();
    }

    // Runs the lines; the messages they give are kept in zeilenMeldungen.
    void zeilen(const std::vector<std::string>& zeilen) {
        for (const auto& z : zeilen)
            if (auto m = ladeZeile(z, flaeche, kx)) zeilenMeldungen.push_back(std::move(*m));
    }
    std::vector<VorlagenMeldung> zeilenMeldungen;
};

// The number after the word in the k-th log line starting with that word
// (k from 0), e.g. zahlIm(log, "aktX") of "aktX 1134".
inline double zahlIm(const ProtokollFlaeche& f, std::string_view wort, std::size_t k = 0, std::size_t feldNr = 1) {
    const auto zeilen = f.zeilenMit(wort);
    if (k >= zeilen.size()) {
        ADD_FAILURE() << "keine Zeile " << wort << " Nr. " << k;
        return -1e300;
    }
    std::string_view z = zeilen[k];
    for (std::size_t i = 0; i < feldNr; ++i) {
        const auto pos = z.find(' ');
        if (pos == std::string_view::npos) return -1e300;
        z.remove_prefix(pos + 1);
    }
    return std::strtod(std::string(z.substr(0, z.find(' '))).c_str(), nullptr);
}

}  // namespace dorvala::druck::testhilfe
