/*
 * Sets up a print preview on test doubles for the Qt-free and window tests. VorschauUmfeld owns a
 * temp folder, the doubles and the fields the preview reports back to, and passes them all to
 * VorschauUmgebung; its callbacks capture `this`, so they only ever change the object that built
 * them. The constructor writes one template page per page number plus an encoded picture;
 * versandVorlagen can then replace these with the shipped ones. werteFuer builds print values for
 * a type's field table, and hatBild checks a built page for the picture.
 */
#pragma once
// A preview on doubles: a work folder with 16 template pages ("Seite p" on
// each), the sample picture, a parameter file, the shared values, and the
// ports recorded. Used by the Qt-free and the window tests.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/base64.h"
#include "platform/ports/testing/test_plattform.h"
#include "print/core/druckfeld_tabellen.h"
#include "print/core/testing/ausgabe_double.h"
#include "print/core/testing/vorschau_doubles.h"
#include "print/core/text_metrics.h"
#include "print/core/vorlage_dokument.h"
#include "print/core/vorlage_testhilfe.h"
#include "print/core/vorschau_logik.h"

namespace dorvala::druck::testhilfe {

struct VorschauUmfeld {
    TempOrdner ordner;
    platform::testing::TestPlattform tp;
    testing::DruckZielDouble drucker;
    testing::DruckerDialogDouble druckerDialog;
    testing::PdfZielDouble pdf;
    testing::VorschauDialogeDouble dialoge;
    testing::SeitenRendererDouble renderer;
    testing::BildLeserDouble bildLeser;
    FesteMetrik metrik;

    // The fields from here on are declared before `umgebung`, so they are already set up when its
    // initializer reads them.
    std::string aktDrucker = "Testdrucker";
    bool echtDruck = false;
    bool archivierungOffen = false;
    bool datenGeaendert = true;
    int gesperrt = 0;
    int rixBoegen = 0;
    std::vector<bool> aktiveFenster;
    VorschauUmgebung umgebung{"WR",
                              "TOR",
                              {},
                              {},
                              true,
                              aktDrucker,
                              echtDruck,
                              archivierungOffen,
                              [this] { datenGeaendert = false; },
                              [this] { ++gesperrt; },
                              [this] { ++rixBoegen; },
                              [this](bool a) { aktiveFenster.push_back(a); },
                              {},
                              false,
                              "Meier Anna.vs8",
                              {},
                              {}};

    explicit VorschauUmfeld(int seiten = 16) {
        drucker.drucker = {"Testdrucker", "Zweiter Drucker"};
        drucker.standard = "Zweiter Drucker";
        umgebung.paramDatei = ordner.pfad() / "WRprgparam.txt";
        umgebung.benutzerDatei = ordner.pfad() / "Benutzer.txt";
        umgebung.einstellungen.programmOrdner = ordner.pfad();
        umgebung.einstellungen.vorlagenPfad = ordner.pfad();
        // The page count stays 16 whatever `seiten` is; only pages 1 to `seiten` get a file.
        umgebung.einstellungen.seitenAnzahl = 16;
        for (int p = 1; p <= seiten; ++p) {
            dateiSchreiben(vorlagenSeitenDatei(umgebung.einstellungen, p),
                           seitenText({"txt;10;10;Arial;10;0;0;0;;Seite " + std::to_string(p)}));
        }
        // The picture is stored in encoded form, as `bytesKodieren` turns it, under the name
        // versandVorlagen overwrites.
        dateiSchreiben(ordner.pfad() / "bmus.crq", bytesKodieren(jpegBytes()));
    }

    // Writes the parameter file the preview reads; call it before logik() when a test needs
    // certain parameters.
    void param(const std::string& inhalt) { dateiSchreiben(umgebung.paramDatei, inhalt); }

    VorschauDienste dienste() {
        return {tp.plattform, drucker, druckerDialog, dialoge, renderer, metrik, pdf, bildLeser};
    }
    std::unique_ptr<VorschauLogik> logik() { return std::make_unique<VorschauLogik>(umgebung, dienste()); }
};

// A value for every field the type's table prints ("1" for check marks,
// "W<position>" for texts); the copy-label field stays empty.
inline std::vector<std::pair<std::string, std::string>> werteFuer(std::string_view typ) {
    DruckFeldListe liste;
    // A type whose table can't be loaded gets no values at all.
    if (!DruckFelderLaden_Echtlauf(typ, liste)) return {};
    std::vector<std::pair<std::string, std::string>> werte;
    // The table's records are numbered from 1 to anzahl(), both ends included.
    for (std::size_t i = 1; i <= liste.anzahl(); ++i) {
        if (liste.satz(i).empty()) continue;
        const DruckFeld f = DruckFeld::lesen(liste.satz(i));
        bool schon = false;
        // A field that appears twice keeps the value of its first record: if records 3 and 7 both
        // name field X, X gets "W3".
        for (const auto& w : werte) schon = schon || w.first == f.feldname;
        if (schon) continue;
        std::string wert = f.art() == DruckFeldArt::Haken ? "1" : "W" + std::to_string(i);
        if (f.feldname == kAusfertigungsFeld) wert.clear();
        werte.emplace_back(f.feldname, wert);
    }
    return werte;
}

// The shipped page templates and sample picture of a type, decoded into the
// work folder as the contract form's load does.
inline void versandVorlagen(VorschauUmfeld& u, const std::filesystem::path& dist, const std::string& typ) {
    const int n = vorlagenSeitenAnzahl(typ);
    u.umgebung.mvArt = typ;
    // The count comes from the type, so it replaces the 16 the constructor set.
    u.umgebung.einstellungen.seitenAnzahl = static_cast<std::int16_t>(n);
    for (int p = 1; p <= n; ++p) {
        char name[32];
        // For type "WR", page 1 becomes "WRseite001.crq".
        std::snprintf(name, sizeof name, "%sseite%03d.crq", typ.c_str(), p);
        dateiDekodieren(dist / typ / name, vorlagenSeitenDatei(u.umgebung.einstellungen, p));
    }
    // Overwriting is needed because the constructor already wrote a picture with this name.
    std::filesystem::copy_file(dist / "bmus.crq", u.ordner.pfad() / "bmus.crq",
                               std::filesystem::copy_options::overwrite_existing);
}

// Whether page n of the document shows the sample picture.
inline bool hatBild(const Dokument& dok, int n) {
    // `n` counts from 1; `at` throws if there is no page n.
    for (const auto& e : dok.seiten.at(static_cast<std::size_t>(n - 1)).elemente)
        if (std::holds_alternative<BildElement>(e)) return true;
    return false;
}

}  // namespace dorvala::druck::testhilfe
