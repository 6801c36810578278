/*
 * Tests the limits the drawing surface enforces so that everything it records can be archived and
 * read back. These cover coordinates, font sizes and names, angles, text lengths, pen widths,
 * polygon points and picture frames, plus the counts of pages, fonts and pictures. Each case draws
 * on a fresh DokumentFlaeche, reads the error number a refused step raises through fehlerNummer,
 * and runs the result through an encode and a decode. Further tests check that the surface's
 * running archive size matches the encoded size and that the decoder checks the page size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/fehler.h"
#include "print/core/archiv.h"
#include "print/core/dokument_flaeche.h"
#include "print/core/dokument_grenzen.h"
#include "print/core/text_metrics.h"

namespace dorvala::druck {
namespace {

// Twips per millimetre: 1440 per inch over 25.4 mm per inch gives about 56.7, so 200000 * kMm is
// 200 m.
constexpr double kMm = 1440.0 / 25.4;

// Whatever the surface takes in must survive a save and a load unchanged.
void mussArchivUeberstehen(const Dokument& dok) {
    const auto zurueck = archivDekodieren(archivKodieren(dok));
    ASSERT_TRUE(zurueck) << zurueck.fehler().text;
    EXPECT_EQ(*zurueck, dok);
}

// Returns the number of a LaufzeitFehler thrown by schritt, or 0 if schritt returns normally;
// other exceptions pass through.
int fehlerNummer(const std::function<void()>& schritt) {
    try {
        schritt();
    } catch (const LaufzeitFehler& f) {
        return f.nummer;
    }
    return 0;
}

struct Fall {
    const char* name;
    std::function<void(DokumentFlaeche&)> zeichnen;
    int fehler;  // 0: taken in
};

// One case per number the document holds, just inside and just beyond its
// limit. Beyond it the surface raises 380 and draws nothing, so the archive
// writer never meets a value its reader would refuse.
TEST(DokumentGrenzen, DieFlaecheNimmtNurWasDasArchivLiest) {
    const std::string langerText(kHoechstTextLaenge, 'x');
    const std::vector<Fall> faelle = {
        {"Text bei x = 176 m",
         [](DokumentFlaeche& f) {
             // kHoechstKoordinate itself is still taken, so the limit is inclusive.
             f.setzeAktX(kHoechstKoordinate);
             f.textAusgeben("a");
         },
         0},
        {"Text bei x = 200000 mm",
         [](DokumentFlaeche& f) {
             f.setzeAktX(200000 * kMm);
             f.textAusgeben("a");
         },
         kFehlerUnzulaessigerWert},
        {"Text bei y = -200000 mm",
         [](DokumentFlaeche& f) {
             f.setzeAktY(-200000 * kMm);
             f.textAusgeben("a");
         },
         kFehlerUnzulaessigerWert},
        {"Text bei x = NaN",
         [](DokumentFlaeche& f) {
             // A NaN position is refused like an out-of-range one.
             f.setzeAktX(std::nan(""));
             f.textAusgeben("a");
         },
         kFehlerUnzulaessigerWert},
        {"Schrift 2000 pt",
         [](DokumentFlaeche& f) {
             f.setzeSchrift({"Arial", 2000});
             f.textAusgeben("a");
         },
         0},
        {"Schrift 2500 pt",
         [](DokumentFlaeche& f) {
             f.setzeSchrift({"Arial", 2500});
             f.textAusgeben("a");
         },
         kFehlerUnzulaessigerWert},
        {"Absatz in 2500 pt",
         [](DokumentFlaeche& f) {
             f.setzeSchrift({"Arial", 2500});
             f.absatzAusgeben("a b");
         },
         kFehlerUnzulaessigerWert},
        {"Schriftname 256 Zeichen",
         [](DokumentFlaeche& f) {
             // A font name of 256 characters is taken, and one of 257 is refused.
             f.setzeSchrift({std::string(256, 'A'), 10});
             f.textAusgeben("a");
         },
         0},
        {"Schriftname 257 Zeichen",
         [](DokumentFlaeche& f) {
             f.setzeSchrift({std::string(257, 'A'), 10});
             f.textAusgeben("a");
         },
         kFehlerUnzulaessigerWert},
        {"Winkel 3600,0°",
         [](DokumentFlaeche& f) {
             // The angle is in tenths of a degree, as the case names show: 36000 is taken and
             // 36001 refused.
             f.setzeTextWinkel(36000);
             f.textAusgeben("a");
         },
         0},
        {"Winkel 3600,1°",
         [](DokumentFlaeche& f) {
             f.setzeTextWinkel(36001);
             f.textAusgeben("a");
         },
         kFehlerUnzulaessigerWert},
        {"Text 1 MiB", [&](DokumentFlaeche& f) { f.textAusgeben(langerText); }, 0},
        {"Text 1 MiB + 1", [&](DokumentFlaeche& f) { f.textAusgeben(langerText + "x"); }, kFehlerUnzulaessigerWert},
        {"Linie bis 176 m", [](DokumentFlaeche& f) { f.linie(0, 0, kHoechstKoordinate, -kHoechstKoordinate); }, 0},
        {"Linie bis 200 m", [](DokumentFlaeche& f) { f.linie(0, 0, 200000 * kMm, 0); }, kFehlerUnzulaessigerWert},
        {"Stift 200 m breit",
         [](DokumentFlaeche& f) {
             // Only the pen width is out of range here, since the line itself is tiny, so the
             // width is checked when the line is drawn.
             f.setzeStiftBreite(200000 * kMm);
             f.linie(0, 0, 1, 1);
         },
         kFehlerUnzulaessigerWert},
        {"Polygon mit fernem Punkt", [](DokumentFlaeche& f) { f.polygon("0 0,20000000 0"); }, kFehlerUnzulaessigerWert},
        {"Bild über 200 m",
         [](DokumentFlaeche& f) { f.bildDaten(std::string("\x89PNG\r\n\x1A\n", 8), 0, 0, 200000 * kMm, 1); },
         kFehlerUnzulaessigerWert},
    };
    FesteMetrik m;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        DokumentFlaeche f(m);
        f.dokumentBeginnen();
        // This snapshot, taken after dokumentBeginnen, is what a refused step must leave
        // unchanged: the first page's elements and the picture list.
        const Dokument vorher = f.dokument();
        EXPECT_EQ(fehlerNummer([&] { fall.zeichnen(f); }), fall.fehler);
        if (fall.fehler != 0) {
            EXPECT_EQ(f.dokument().seiten.front().elemente, vorher.seiten.front().elemente);
            EXPECT_EQ(f.dokument().bilder, vorher.bilder);
        } else {
            // A step that is taken must have drawn something on the first page.
            EXPECT_FALSE(f.dokument().seiten.front().elemente.empty());
        }
        f.dokumentBeenden();
        mussArchivUeberstehen(f.dokument());
    }
}

// Counts: the page after the last one the archive holds, the font and the
// picture after the last ones, are "Nicht genügend Speicher" (7).
TEST(DokumentGrenzen, ZuVieleSeitenSchriftenUndBilderSindFehler7) {
    FesteMetrik m;
    {
        DokumentFlaeche f(m);
        f.dokumentBeginnen();
        // dokumentBeginnen already gives one page, so this loop reaches exactly kHoechstSeiten,
        // and the refused page leaves the count there.
        for (std::uint32_t i = 1; i < kHoechstSeiten; ++i) f.neueSeite();
        EXPECT_EQ(fehlerNummer([&] { f.neueSeite(); }), kFehlerSpeicher);
        EXPECT_EQ(f.seitenAnzahl(), static_cast<int>(kHoechstSeiten));
        f.dokumentBeenden();
        mussArchivUeberstehen(f.dokument());
    }
    {
        DokumentFlaeche f(m);
        f.dokumentBeginnen();
        for (std::uint32_t i = 0; i < kHoechstSchriften; ++i) {
            // Each size differs by 0.25, so each text registers a new font until kHoechstSchriften
            // are held.
            f.setzeSchrift({"Arial", 1.0 + i * 0.25});
            f.setzeAktX(0);
            f.textAusgeben("a");
        }
        f.setzeSchrift({"Arial", 1.0});  // one already there
        f.textAusgeben("b");
        // Changing the third field makes a font that is not yet held, and its first use is
        // refused.
        f.setzeSchrift({"Arial", 1.0, true});
        EXPECT_EQ(fehlerNummer([&] { f.textAusgeben("c"); }), kFehlerSpeicher);
        f.dokumentBeenden();
        mussArchivUeberstehen(f.dokument());
    }
    {
        DokumentFlaeche f(m);
        f.dokumentBeginnen();
        // The appended number makes each picture's bytes distinct.
        auto bild = [](std::uint32_t i) { return std::string("\x89PNG\r\n\x1A\n", 8) + std::to_string(i); };
        for (std::uint32_t i = 0; i < kHoechstBilder; ++i) f.bildDaten(bild(i), 0, 0, 10, 10);
        f.bildDaten(bild(0), 0, 0, 10, 10);  // the same bytes again take no new place
        EXPECT_EQ(fehlerNummer([&] { f.bildDaten(bild(kHoechstBilder), 0, 0, 10, 10); }), kFehlerSpeicher);
        // The list stays at the limit, since neither the repeat nor the refused picture was added.
        EXPECT_EQ(f.dokument().bilder.size(), kHoechstBilder);
        f.dokumentBeenden();
        mussArchivUeberstehen(f.dokument());
    }
}

// The surface keeps the archive size of its document as it draws; it is
// what holds a document below the file limit, so it must be exact.
TEST(DokumentGrenzen, DieArchivGroesseWirdMitgezaehlt) {
    FesteMetrik m;
    DokumentFlaeche f(m);
    f.dokumentBeginnen();
    // The size is checked on an empty document, after drawing, after an overlay is redrawn, and on
    // a surface given a finished document through dokumentSetzen.
    EXPECT_EQ(f.archivBytes(), archivKodieren(f.dokument()).size());
    f.setzeSchrift({"Times New Roman", 11, true});
    f.textAusgeben("Grüße");
    f.absatzAusgeben("Ein Absatz, der über mehrere Zeilen geht, wenn die Seite schmal genug ist, und noch mehr.");
    f.setzeSchrift({"Arial", 9});
    f.linie(0, 0, 100, 100);
    f.neueSeite();
    f.polygon("0 0,1 1,2 2");
    f.bildDaten(std::string("\xFF\xD8\xFF\xE0", 4), 0, 0, 5, 5);
    // The same bytes placed twice test that a repeated picture is counted right in the size.
    f.bildDaten(std::string("\xFF\xD8\xFF\xE0", 4), 5, 5, 9, 9);
    f.dokumentBeenden();
    EXPECT_EQ(f.archivBytes(), archivKodieren(f.dokument()).size());
    for (int mal = 0; mal < 2; ++mal) {  // an overlay drawn again replaces the earlier one
        f.overlayBeginnen(1);
        f.textAusgeben("Vermieter");
        f.overlayBeenden();
    }
    EXPECT_EQ(f.archivBytes(), archivKodieren(f.dokument()).size());

    DokumentFlaeche geladen(m);
    geladen.dokumentSetzen(f.dokument());
    EXPECT_EQ(geladen.archivBytes(), f.archivBytes());
}

// The reader takes pages from 1 mm to 10 m on each side and refuses others
// rather than guessing a paper size.
TEST(DokumentGrenzen, DerLeserPrueftDieSeitengroesse) {
    struct Groesse {
        double breite, hoehe;
        bool gelesen;
    };
    // Pages just inside 1 mm and 10 m on each side are read. Half a millimetre, 11 m, zero and a
    // negative width are refused.
    const std::vector<Groesse> faelle = {
        {kA4BreiteTwips, kA4HoeheTwips, true},          {1 * kMm + 0.01, 1 * kMm + 0.01, true},
        {10000 * kMm - 0.01, 10000 * kMm - 0.01, true}, {0.5 * kMm, kA4HoeheTwips, false},
        {kA4BreiteTwips, 11000 * kMm, false},           {0, 0, false},
        {-kA4BreiteTwips, kA4HoeheTwips, false},
    };
    for (const auto& g : faelle) {
        Dokument dok;
        dok.breite = g.breite;
        dok.hoehe = g.hoehe;
        const auto zurueck = archivDekodieren(archivKodieren(dok));
        EXPECT_EQ(zurueck.ok(), g.gelesen) << g.breite << " × " << g.hoehe;
        // The message is checked only when a refusal was expected and happened; a wrong outcome is
        // already reported above.
        if (!g.gelesen && !zurueck.ok()) {
            const std::string& fehler = zurueck.fehler().text;
            EXPECT_NE(fehler.find("ungültige Seitengröße"), std::string::npos) << fehler;
        }
    }
}

}  // namespace
}  // namespace dorvala::druck
