#pragma once
// A preview on doubles: a work folder with 16 template pages ("Seite p" on
// each), the sample picture, a parameter file, the shared values, and the
// ports recorded. Used by the Qt-free and the window tests.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/base64.h"
#include "platform/ports/testing/test_plattform.h"
#include "print/core/testing/ausgabe_double.h"
#include "print/core/testing/vorschau_doubles.h"
#include "print/core/text_metrics.h"
#include "print/core/vorlage_dokument.h"
#include "print/core/vorschau_logik.h"
#include "print/core/vorlage_testhilfe.h"

namespace dorvala::druck::testhilfe {

struct VorschauUmfeld {
    TempOrdner ordner;
    platform::testing::TestPlattform tp;
    testing::DruckZielDouble drucker;
    testing::DruckerDialogDouble druckerDialog;
    testing::VorschauDialogeDouble dialoge;
    testing::SeitenRendererDouble renderer;
    FesteMetrik metrik;

    std::string aktDrucker = "Testdrucker";
    bool echtDruck = false;
    bool archivierungOffen = false;
    bool datenGeaendert = true;
    int gesperrt = 0;
    int rixBoegen = 0;
    std::vector<bool> aktiveFenster;
    VorschauUmgebung umgebung{"WR", "TOR", {}, {}, true, aktDrucker, echtDruck, archivierungOffen,
                              datenGeaendert, [this] { ++gesperrt; }, [this] { ++rixBoegen; },
                              [this](bool a) { aktiveFenster.push_back(a); }};

    explicit VorschauUmfeld(int seiten = 16) {
        drucker.drucker = {"Testdrucker", "Zweiter Drucker"};
        drucker.standard = "Zweiter Drucker";
        umgebung.paramDatei = ordner.pfad() / "WRprgparam.txt";
        umgebung.einstellungen.programmOrdner = ordner.pfad();
        umgebung.einstellungen.vorlagenPfad = ordner.pfad();
        umgebung.einstellungen.seitenAnzahl = 16;
        for (int p = 1; p <= seiten; ++p) {
            dateiSchreiben(vorlagenSeitenDatei(umgebung.einstellungen, p),
                           seitenText({"txt;10;10;Arial;10;0;0;0;;Seite " + std::to_string(p)}));
        }
        dateiSchreiben(ordner.pfad() / "bmus.crq", bytesKodieren(jpegBytes()));
    }

    void param(const std::string& inhalt) { dateiSchreiben(umgebung.paramDatei, inhalt); }

    VorschauDienste dienste() { return {tp.plattform, drucker, druckerDialog, dialoge, renderer, metrik}; }
    std::unique_ptr<VorschauLogik> logik() { return std::make_unique<VorschauLogik>(umgebung, dienste()); }
};

// Whether page n of the document shows the sample picture.
inline bool hatBild(const Dokument& dok, int n) {
    for (const auto& e : dok.seiten.at(static_cast<std::size_t>(n - 1)).elemente)
        if (std::holds_alternative<BildElement>(e)) return true;
    return false;
}

}  // namespace dorvala::druck::testhilfe
