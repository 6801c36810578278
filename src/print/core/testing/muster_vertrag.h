#pragma once
// A contract document of realistic density for benchmarks and tests: 16
// pages, each with a heading, eight justified paragraphs of three to four
// sentences, twenty fill-in lines with field values, two boxes, the footer
// turned along the left edge and the page number; a picture on page 1.

#include <string>

#include "print/core/surface.h"

namespace dorvala::druck::testing {

inline const char* const kSaetze[] = {
    "Der Vermieter vermietet dem Mieter zu Wohnzwecken die im Erdgeschoss links gelegene Wohnung, bestehend aus "
    "drei Zimmern, einer Küche, einem Bad mit WC, einem Flur und einem Kellerraum.",
    "Die Miete ist monatlich im Voraus, spätestens am dritten Werktag des Monats, kostenfrei an den Vermieter zu "
    "zahlen; für die Rechtzeitigkeit der Zahlung kommt es nicht auf die Absendung, sondern auf den Eingang an.",
    "Schönheitsreparaturen sind fachgerecht auszuführen; hierzu gehören das Tapezieren, Anstreichen oder Kalken "
    "der Wände und Decken, das Streichen der Fußböden, Heizkörper und Türen (§ 28 Abs. 4 II. BV).",
    "Der Mieter hat die Mietsache pfleglich zu behandeln, Schäden unverzüglich anzuzeigen und für ausreichende "
    "Lüftung und Heizung der überlassenen Räume zu sorgen.",
};

// One contract: per page a heading, eight justified paragraphs of three to
// four sentences, twenty fill-in lines with field values, two boxes, the
// footer turned along the left edge and the page number.
inline void vertragBauen(Druckflaeche& f, const std::string& bild) {
    f.setzeRaender({});
    f.setzeSeitenEnde([&f] {
        const Schrift alt = f.schrift();
        f.setzeSchrift({"Arial", 7, false, false, false});
        f.setzeAktX(400);
        f.setzeAktY(15000);
        f.setzeTextWinkel(900);
        f.textAusgeben("Mietvertrag für Wohnraum – Stand 02/16 – Nachdruck verboten");
        f.setzeTextWinkel(0);
        if (f.seitenAnzahl() > 1) {
            f.setzeSchrift({"Arial", 10, true, false, false});
            f.setzeAktX(f.seitenBreite() - 800);
            f.setzeAktY(f.seitenHoehe() - 1000);
            f.textAusgeben(std::to_string(f.seitenAnzahl() - 1));
        }
        f.setzeSchrift(alt);
    });
    f.dokumentBeginnen();
    for (int seite = 1; seite <= 16; ++seite) {
        if (seite > 1) f.neueSeite();
        if (seite == 1) f.bildDaten(bild, 8000, 600, 11000, 1800);
        f.setzeSchrift({"Arial", 12, true, false, false});
        f.setzeAktX(1134);
        f.setzeAktY(1000);
        f.textAusgeben("§ " + std::to_string(seite) + " Mietsache, Mietzeit und Miete");
        double y = 1500;
        f.setzeSchrift({"Times New Roman", 10, false, false, false});
        for (int a = 0; a < 8; ++a) {
            std::string text;
            for (int s = 0; s < 3 + a % 2; ++s) text += std::string(kSaetze[(seite + a + s) % 4]) + " ";
            f.setzeAktX(1360 + 200);
            f.setzeAktY(y);
            f.setzeTextAusrichtung(9);
            f.setzeLinkerEinzug(1360);
            f.setzeRechterEinzug(1200);
            f.setzeZeilenAbstandProzent(90);
            const double h = f.absatzHoehe(text);
            f.absatzAusgeben(text);
            f.setzeTextAusrichtung(0);
            f.setzeLinkerEinzug(0);
            f.setzeRechterEinzug(0);
            f.setzeZeilenAbstandProzent(100);
            y += h + 120;
        }
        f.setzeSchrift({"Arial", 10, false, false, false});
        for (int z = 0; z < 20; ++z) {
            const double zy = 12000 + z * 170;
            f.setzeStiftBreite(7);
            f.linie(1360, zy + 160, 10700, zy + 160);
            f.setzeAktX(1400);
            f.setzeAktY(zy);
            f.textAusgeben("Feld " + std::to_string(z) + ": Müller, Hauptstraße " + std::to_string(z + 1));
        }
        f.polygon("1300 11900,10760 11900,10760 15500,1300 15500,1300 11900");
        f.polygon("9000 3600,11000 3600,11000 3900,9000 3900,9000 3600");
    }
    f.dokumentBeenden();
}

}  // namespace dorvala::druck::testing
