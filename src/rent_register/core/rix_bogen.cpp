/*
 * Lays out the one-page rent survey sheet on a print surface at fixed positions. bogenZeichnen
 * opens a document, clears the margins and the text angle, and then draws each section from top to
 * bottom: labels, the filled-in values and short underline rules. It closes the document at the
 * end. The local helper Zeichner converts millimetres to surface units and sets the font before
 * each text. The pen width it sets stays on the surface, and the raw street-key boxes depend on
 * that. Option groups are drawn as an X at the box whose number equals the stored code.
 */
#include "rent_register/core/rix_bogen.h"

#include <string>

namespace dorvala::rix {

namespace {

// Every Zeichner coordinate is multiplied by this factor, so x = 20 mm becomes 20 * kTwipsJeMm
// surface units.
constexpr double kTwipsJeMm = druck::kTwipsJeMillimeter;

// One style value per call, so bold and underline cannot both be set on the same text.
enum class Stil { Normal, Fett, Unterstrichen };

class Zeichner {
public:
    // Holds the surface only by reference, so the Zeichner must not outlive it. All drawing state
    // (font, pen, position) lives on the surface.
    explicit Zeichner(druck::Druckflaeche& f) : f_(f) {}

    // A text of the given size at x, y millimetres.
    void text(double groesse, double x, double y, std::string_view s, Stil stil = Stil::Normal) {
        // Starts from the surface's current font and then overrides the name, the size and all
        // three style flags. Setting every flag on each call keeps one text's style from carrying
        // into the next.
        druck::Schrift schrift = f_.schrift();
        schrift.name = "Arial";
        schrift.groesse = groesse;
        schrift.fett = stil == Stil::Fett;
        schrift.kursiv = false;
        schrift.unterstrichen = stil == Stil::Unterstrichen;
        f_.setzeSchrift(schrift);
        f_.setzeAktX(x * kTwipsJeMm);
        f_.setzeAktY(y * kTwipsJeMm);
        f_.textAusgeben(s);
    }

    // A line with the given pen from x1, y1 to x2, y2 millimetres.
    void linie(double stift, double x1, double y1, double x2, double y2) {
        // The pen width stays on the surface after this call, so later direct f.linie calls draw
        // with it.
        f_.setzeStiftBreite(stift);
        f_.linie(x1 * kTwipsJeMm, y1 * kTwipsJeMm, x2 * kTwipsJeMm, y2 * kTwipsJeMm);
    }

    // A check mark "X" when the code is the one of the mark.
    void kreuz(int code, int fuer, double x, double y) {
        // Any other code, including 0 for an unanswered group, draws nothing. For example,
        // kreuz(2, 2, 98, 208) draws an X, while kreuz(3, 2, 98, 208) leaves the box empty.
        if (code == fuer) text(10, x, y, "X");
    }

private:
    druck::Druckflaeche& f_;
};

}  // namespace

void bogenZeichnen(druck::Druckflaeche& f, const RixUebergabe& u, const BogenWerte& w) {
    // Must come before any drawing; dokumentBeenden at the end closes the document, and ok then
    // reads the result from the surface.
    f.dokumentBeginnen();
    // Zero margins keep the millimetre positions absolute on the page, and angle 0 keeps the texts
    // horizontal.
    f.setzeRaender({});
    f.setzeTextWinkel(0);
    Zeichner z(f);
    constexpr auto U = Stil::Unterstrichen;

    // Head: privacy notice, the association, the rule and the title.
    const double kDatenschutzY[] = {5, 8, 11, 14, 17};
    // Each privacy line uses the y value at the same index, so the lines run 3 mm apart starting 5
    // mm down.
    for (std::size_t i = 0; i < texte::kDatenschutz.size(); ++i)
        z.text(8, 20, kDatenschutzY[i], texte::kDatenschutz[i]);
    z.text(30, 92, 33, texte::kVereinKurz);
    z.text(10, 65, 44, texte::kVereinName1);
    z.text(10, 70, 48, texte::kVereinName2);
    z.linie(10, 20, 55, 200, 55);
    z.text(13, 78, 62, texte::kTitel, Stil::Fett);

    // The street-key boxes, in twips, with pen 10 still set.
    f.linie(9000, 3600, 11000, 3600);
    f.linie(9000, 3900, 11000, 3900);
    // Six verticals 400 units apart between the two horizontals 300 units apart make five equal
    // boxes.
    for (double x : {9000.0, 9400.0, 9800.0, 10200.0, 10600.0, 11000.0}) f.linie(x, 3600, x, 3900);

    z.text(10, 20, 63, w.mitgliedsNr);
    z.linie(7, 20, 67, 41, 67);
    z.text(10, 20, 68, "Mitglieds-Nr.");
    z.text(8, 68, 68, "(Bitte sorgfältig ausfüllen und Zutreffendes ankreuzen)");
    z.text(8, 163, 69, "Feld für Str.-Schl-Nr.");
    z.text(8, 163, 72, "Bitte nicht ausfüllen");

    // 1. Owner.
    z.text(10, 20, 82, "1.");
    z.text(10, 24, 82, "Eigentümer", U);
    z.text(10, 50, 82, "Name, Vorname");
    z.text(10, 50, 89, "Adresse");
    z.text(10, 50, 96, "Tel. Nr.");
    z.text(10, 80, 82, u.vermieterZeile1);
    z.text(10, 80, 89, u.vermieterZeile2);
    z.text(10, 80, 96, w.telefon);
    z.linie(7, 80, 86, 200, 86);
    z.linie(7, 80, 93, 200, 93);
    z.linie(7, 80, 100, 105, 100);

    // 2. Property.
    z.text(10, 20, 110, "2.");
    z.text(10, 24, 110, "Lage des", U);
    z.text(10, 24, 114, "Grundstücks", U);
    z.text(10, 50, 110, "Straße, Haus-Nr.");
    z.text(10, 50, 117, "PLZ    Ort");
    z.text(10, 80, 110, u.grundstueck);
    z.text(10, 80, 117, w.plz);
    z.text(10, 100, 117, w.ort);
    z.linie(7, 80, 114, 200, 114);
    z.linie(7, 80, 121, 95, 121);
    z.linie(7, 100, 121, 200, 121);

    // 3. Kind of building.
    z.text(10, 20, 130, "3.");
    z.text(10, 24, 130, "Gebäudeart", U);
    z.text(10, 50, 135, "Einfamilienhaus");
    z.text(10, 50, 140, "Mehrfamilienhaus");
    // Code 1 ticks the single-family box and code 2 the multi-family one, matching the codes that
    // uebergabeAusFeldern assigns.
    z.kreuz(u.gebaeudeart, 1, 83, 134);
    z.kreuz(u.gebaeudeart, 2, 83, 139);
    z.linie(7, 80, 138, 90, 138);
    z.linie(7, 80, 143, 90, 143);

    // 4. Year of building.
    z.text(10, 100, 130, "4.");
    z.text(10, 104, 130, "Baujahr", U);
    z.text(10, 106, 135, "bis 31.12.1948");
    z.text(10, 112, 140, "1949-1960");
    z.text(10, 112, 145, "1961-1981");
    z.text(10, 112, 150, "1982-2000");
    z.text(10, 106.5, 155, "ab 01.01.2001");
    // Code k sits at 129 + 5k mm, so k = 1 gives y 134 and k = 5 gives y 154, each one millimetre
    // above its label line.
    for (int k = 1; k <= 5; ++k) z.kreuz(w.baujahr, k, 138, 129 + 5 * k);
    for (double y : {138.0, 143.0, 148.0, 153.0, 158.0}) z.linie(7, 135, y, 145, y);

    // 4.1 Year of modernisation.
    z.text(10, 155, 130, "4.1");
    z.text(10, 161, 130, "Jahr der Modernisierung", U);
    z.text(10, 175, 135, w.modernisierung);
    z.linie(7, 175, 139, 185, 139);

    // The lower part with its frame.
    z.text(13, 20, 172, "Spezifische Wohnungsangaben", Stil::Fett);
    // Pen 15 draws the heavier frame, 20 to 200 mm across and 180 to 270 mm down, around sections
    // 5 to 15.
    z.linie(15, 20, 180, 200, 180);
    z.linie(15, 20, 180, 20, 270);
    z.linie(15, 200, 180, 200, 270);
    z.linie(15, 20, 270, 200, 270);

    // 5. Storey.
    z.text(10, 25, 187, "5.");
    z.text(10, 30, 187, "Stockwerk", U);
    z.text(8, 30, 191, "(Erdgeschoss = 00, 1.Obergeschoss = 01, usw.");
    z.text(8, 30, 194, "Dachgeschoss = DG)");
    z.text(10, 97, 190, u.stockwerk);
    z.linie(7, 95, 194, 105, 194);

    // 6. Position on the floor.
    z.text(10, 25, 201, "6.");
    z.text(10, 30, 201, "Lage der Wohnung", U);
    z.text(10, 30, 205, "innerhalb der Etage", U);
    z.text(8, 85, 205, "rechts");
    z.text(8, 85, 209, "mitte");
    z.text(8, 85, 213, "links");
    z.kreuz(w.lage, 1, 98, 204);
    z.kreuz(w.lage, 2, 98, 208);
    z.kreuz(w.lage, 3, 98, 212);
    for (double y : {208.0, 212.0, 216.0}) z.linie(7, 95, y, 105, y);

    // 6.1 Flat number.
    z.text(10, 25, 221, "6.1");
    z.text(10, 30, 221, "Wohnungs-Nr.", U);
    z.text(10, 97, 221, w.wohnungsNr);
    z.linie(7, 95, 225, 105, 225);

    // 7. Living area.
    z.text(10, 25, 228, "7.");
    z.text(10, 30, 228, "Wohnungsgröße in m²", U);
    z.text(10, 97, 228, u.wohnflaeche);
    z.linie(7, 95, 232, 105, 232);

    // 8. Balcony.
    z.text(10, 25, 235, "8.");
    z.text(10, 30, 235, "Balkon/Loggia", U);
    z.text(8, 65, 235, "ja");
    z.text(8, 88, 235, "nein");
    z.kreuz(u.balkon, 1, 72, 235);
    z.kreuz(u.balkon, 2, 98, 235);
    z.linie(7, 69, 239, 79, 239);
    z.linie(7, 95, 239, 105, 239);

    // 9. Rooms.
    z.text(10, 25, 242, "9.");
    z.text(10, 30, 242, "Anzahl der Wohnräume", U);
    z.text(8, 69, 242, "(ohne Küche/Bad)");
    z.text(10, 98, 242, std::to_string(u.zimmer));
    z.linie(7, 95, 246, 105, 246);

    // 10. Windows.
    z.text(10, 25, 249, "10.");
    z.text(10, 30, 249, "Fenster", U);
    z.text(8, 70, 249, "einfach verglast");
    z.text(8, 45, 253, "Isolierverglasung/Doppelverglasung");
    z.kreuz(w.fenster, 1, 98, 248);
    z.kreuz(w.fenster, 2, 98, 252);
    z.linie(7, 95, 252, 105, 252);
    z.linie(7, 95, 256, 105, 256);

    // 11. Heating.
    z.text(10, 115, 187, "11.");
    z.text(10, 120, 187, "Wohnung mit", U);
    z.text(8, 140, 191, "- Zentralheizung");
    z.text(8, 140, 195, "- Nachtspeicher / Gaskaminofen");
    z.text(8, 140, 199, "- Ofenheizung");
    z.kreuz(w.heizung, 1, 188, 190);
    z.kreuz(w.heizung, 2, 188, 194);
    z.kreuz(w.heizung, 3, 188, 198);
    for (double y : {194.0, 198.0, 202.0}) z.linie(7, 185, y, 195, y);

    // 12. Further equipment.
    z.text(10, 115, 209, "12.");
    z.text(10, 120, 209, "Wohnung mit sonstiger Ausstattung", U);
    for (double y : {218.0, 222.0, 226.0, 230.0}) z.linie(7, 115, y, 195, y);
    // The four equipment lines are written 4 mm apart, each 4 mm above one of the rules drawn just
    // before.
    for (int i = 0; i < 4; ++i) z.text(10, 115, 214 + 4 * i, w.ausstattung[i]);

    // 13. Net rent.
    z.text(10, 115, 235, "13.");
    z.text(10, 120, 235, "Nettomiete/monatlich", U);
    z.text(10, 160, 235, "EURO");
    z.text(8, 120, 239, "(ohne Neben- u. Heizkosten)");
    z.text(10, 180, 235, u.nettomiete);
    z.linie(7, 175, 239, 195, 239);

    // 14. Rent paid since.
    z.text(10, 115, 249, "14.");
    z.text(10, 120, 249, "Vorstehende Miete", U);
    z.text(10, 120, 253, "wird gezahlt seit", U);
    z.text(10, 153, 253, "Monat/Jahr");
    z.text(10, 180, 253, u.mieteSeit);
    z.linie(7, 175, 257, 195, 257);

    // 15. Funding.
    z.text(10, 25, 260, "15.");
    z.text(10, 30, 260, "Finanzierung", U);
    z.text(8, 45, 264, "Die Wohnung wurde mit öffentlichen Mitteln/Wohnungsfürsorgemitteln finanziert");
    z.text(8, 161, 264, "ja");
    z.text(8, 178, 264, "nein");
    z.kreuz(w.finanzierung, 1, 168, 264);
    z.kreuz(w.finanzierung, 2, 188, 264);
    z.linie(7, 165, 268, 175, 268);
    z.linie(7, 185, 268, 195, 268);

    f.dokumentBeenden();
}

}  // namespace dorvala::rix
