/*
 * Checks the recording surface: each call is written to a text log in call order, while the
 * surface keeps position, font, page and document state as a drawing surface would. It runs its
 * page-end callback at each page end, and it logs a failing call before throwing. zahl formats the
 * numbers in the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fehler.h"
#include "print/core/dokument.h"
#include "print/core/recording_surface.h"

namespace dorvala::druck {
namespace {

TEST(ProtokollFlaeche, ProtokolliertUndVerhaeltSichWieDieEchte) {
    ProtokollFlaeche f;
    std::vector<int> enden;
    // neueSeite and dokumentBeenden each run the callback, which reads seitenAnzahl at that moment
    // (1, then 2); whatever it draws is logged in place.
    f.setzeSeitenEnde([&] {
        enden.push_back(f.seitenAnzahl());
        f.setzeAktX(0);
        f.textAusgeben("Seite");
    });
    f.setzeRaender({});
    f.dokumentBeginnen();
    f.setzeSchrift({"Arial", 10, true, false, false});
    f.setzeSchriftGroesse(11.25);
    // "10mm" becomes aktX 567 twips, logged as a plain number.
    f.setzeAktXMass("10mm");
    f.setzeAktY(1134);
    f.textAusgeben("Hallo");
    // Printing moves aktX by the text width: five characters at 11.25 pt, 112.5 twips each, added
    // to 567.
    EXPECT_NEAR(f.aktX(), 567 + 5 * 112.5, 1e-9);
    f.setzeTextAusrichtung(9);
    f.setzeLinkerEinzug(1360);
    f.setzeRechterEinzug(1200);
    f.setzeZeilenAbstandProzent(90);
    // The paragraph starts at the aktX left by "Hallo", 1129.5, as its log line shows.
    f.absatzAusgeben("Absatz");
    f.setzeStiftBreite(10);
    f.linie(0, 0, 100.5, 100);
    f.polygon("0 0,10 0");
    f.neueSeite();
    f.dokumentBeenden();
    f.overlayBeginnen(1);
    f.overlayBeenden();

    const std::vector<std::string> erwartet = {
        "raender 0 0 0 0",
        "dokumentBeginnen",
        "schrift \"Arial\" 10 fett=1 kursiv=0 unterstrichen=0",
        "schriftGroesse 11.25",
        "aktX 567",
        "aktY 1134",
        "text 567 1134 \"Hallo\"",
        "textAusrichtung 9",
        "linkerEinzug 1360",
        "rechterEinzug 1200",
        "zeilenAbstand 90",
        "absatz 1129.5 1134 \"Absatz\"",
        "stiftBreite 10",
        "linie 0 0 100.5 100",
        "polygon \"0 0,10 0\"",
        "neueSeite",
        "seitenEnde 1",
        "aktX 0",
        "text 0 1377 \"Seite\"",
        "dokumentBeenden",
        "seitenEnde 2",
        "aktX 0",
        "text 0 0 \"Seite\"",
        "overlayBeginnen 1",
        "overlayBeenden",
    };
    // The callback's own calls appear where it ran, and the overlay calls after dokumentBeenden
    // are still logged.
    EXPECT_EQ(f.protokoll(), erwartet);
    EXPECT_EQ(enden, (std::vector<int>{1, 2}));
    // textAusrichtung is not counted, so zeilenMit matches a line's first word, not a bare prefix.
    EXPECT_EQ(f.zeilenMit("text").size(), 3u);
    EXPECT_EQ(f.zeilenMit("seitenEnde"), (std::vector<std::string>{"seitenEnde 1", "seitenEnde 2"}));
    // The document model holds the pages too: two after one neueSeite.
    EXPECT_EQ(f.dokument().seiten.size(), 2u);
}

TEST(ProtokollFlaeche, FehlerWerdenVorDemWurfProtokolliert) {
    ProtokollFlaeche f;
    f.dokumentBeginnen();
    EXPECT_THROW(f.bildDatei("/gibt/es/nicht.jpg", 0, 0, 1, 1), LaufzeitFehler);
    // The line is logged before the throw, so the log shows which call failed.
    EXPECT_EQ(f.protokoll().back(), "bildDatei \"/gibt/es/nicht.jpg\" 0 0 1 1");
    // Small negatives print as "0", not "-0", and 1.005 prints as "1".
    EXPECT_EQ(ProtokollFlaeche::zahl(-0.001), "0");
    EXPECT_EQ(ProtokollFlaeche::zahl(1.005), "1");
}

}  // namespace
}  // namespace dorvala::druck
