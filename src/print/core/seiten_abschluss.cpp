/*
 * Draws the contract-specific content onto a page when the surface ends it. vp_EndPage walks the
 * records of the field list; satzZeichnen filters each record by page and print flag and passes it
 * to hakenZeichnen or textZeichnen. Those fetch the value through druckWerte_ and place it with
 * offset and scale arithmetic, rounded to float after each step; seitenNummer then adds the page
 * number. A non-zero ausfertigungIndex_ switches the handler to drawing only that record, with
 * ausfertigungText_ as its value; kopieBeschriften sets and clears both around an overlay of page
 * 1. Guard objects restore the font and the text angle however the drawing ends.
 */
#include "print/core/seiten_abschluss.h"

#include <exception>
#include <string>

#include "core/fehler.h"
#include "core/text.h"
#include "core/zahlen.h"
#include "print/core/text_metrics.h"

namespace dorvala::druck {

namespace {

// Opens every message this handler shows.
constexpr std::string_view kProzedurPraefix = "Fehler in frmDorvala (Prozedur: vp_EndPage) Fehler:";

// Single precision after every step, as positions are kept.
float s(double v) { return static_cast<float>(v); }

// v + v * anteil, kept in single precision.
float mitZuschlag(float v, double anteil) { return s(v + s(v * anteil)); }

// Print offsets come in millimetres; 10 mm gives 567 twips.
float offsetTwips(float millimeter) { return s(static_cast<double>(millimeter) * kTwipsJeMillimeter); }

// Field n of a record, with ';' as the separator.
std::string feld(int n, const std::string& satz) { return feldHolen(n, ";", satz); }

// Puts the surface's font back when the handler ends, whatever way it ends.
class SchriftZurueck {
public:
    // Captures the font at construction, so it must be built before anything changes the font.
    explicit SchriftZurueck(Druckflaeche& vp) : vp_(vp), schrift_(vp.schrift()) {}
    // Restores the font through the five single-property setters. Exceptions are swallowed because
    // a destructor that throws during stack unwinding would end the program.
    ~SchriftZurueck() {
        try {
            vp_.setzeSchriftName(schrift_.name);
            vp_.setzeSchriftGroesse(schrift_.groesse);
            vp_.setzeSchriftFett(schrift_.fett);
            vp_.setzeSchriftKursiv(schrift_.kursiv);
            vp_.setzeSchriftUnterstrichen(schrift_.unterstrichen);
        } catch (...) {
            // A surface that fails here has already reported its fault.
        }
    }
    SchriftZurueck(const SchriftZurueck&) = delete;
    SchriftZurueck& operator=(const SchriftZurueck&) = delete;

private:
    Druckflaeche& vp_;
    Schrift schrift_;
};

// The rotated footer sets the angle back to 0 even when its output fails.
class WinkelZurueck {
public:
    explicit WinkelZurueck(Druckflaeche& vp) : vp_(vp) {}
    // Angle 0 is restored unconditionally, whatever angle was in effect before.
    ~WinkelZurueck() {
        try {
            vp_.setzeTextWinkel(0);
        } catch (...) {
        }
    }
    WinkelZurueck(const WinkelZurueck&) = delete;
    WinkelZurueck& operator=(const WinkelZurueck&) = delete;

private:
    Druckflaeche& vp_;
};

// A print value that is missing: reported, the page goes on.
struct WertFehlt {
    std::string meldung;
};

}  // namespace

// The error number comes from kFehlerUngueltigesArgument and is followed by the field name as
// given.
std::string feldFehltMeldung(std::string_view feldname) {
    return std::string(kProzedurPraefix) + std::to_string(kFehlerUngueltigesArgument) + " Feld " +
           std::string(feldname) + " nicht gefunden";
}

SeitenAbschluss::SeitenAbschluss(const DruckFeldListe& pColF, DruckWertSuche druckWerte,
                                 const DruckEinstellungen& einstellungen, platform::Meldungen& meldungen)
    : pColF_(pColF), druckWerte_(std::move(druckWerte)), einstellungen_(einstellungen), meldungen_(meldungen) {}

void SeitenAbschluss::setzeStandardSchrift(std::string name, float groesse) {
    stdFontName_ = std::move(name);
    stdFontSize_ = groesse;
}

void SeitenAbschluss::melden(std::string text) { meldungen_.melden(std::move(text), meldungsTitel_); }

// The guard is built outside the try so that the font is also restored after a caught error.
void SeitenAbschluss::vp_EndPage(Druckflaeche& vp) {
    SchriftZurueck zurueck(vp);
    try {
        const int seite = vp.seitenAnzahl();
        // While a copy label is drawn, only the copy-label record is drawn: there is no page
        // filter and no page number.
        if (ausfertigungIndex_ > 0) {
            satzZeichnen(vp, pColF_.satz(static_cast<std::size_t>(ausfertigungIndex_)), seite);
            return;
        }
        // Records are numbered from 1 to anzahl(). An error that escapes one record ends the loop,
        // so later records and the page number are not drawn.
        for (std::size_t i = 1; i <= pColF_.anzahl(); ++i) satzZeichnen(vp, pColF_.satz(i), seite);
        seitenNummer(vp, seite);
    } catch (const LaufzeitFehler& f) {
        melden(fehlerZeile(kProzedurPraefix, f));
    } catch (const std::exception& e) {
        melden(std::string(kProzedurPraefix) + " " + e.what());
    }
}

void SeitenAbschluss::satzZeichnen(Druckflaeche& vp, const std::string& satz, int seite) {
    if (satz.empty()) return;
    // Page filter for normal runs, with field 13 naming the page. Double-sided, record page 1
    // stays on surface page 1 and record page s lands on surface page s+1 (record page 2 on page
    // 3). Single-sided, the two numbers must match.
    if (ausfertigungIndex_ == 0) {
        const int s = zuInteger(feld(13, satz));
        const bool aufSeite = einstellungen_.duplexDruck ? (s == 1 ? seite == 1 : s == seite - 1) : s == seite;
        if (!aufSeite) return;
    }
    // A value of 0 in field 11 skips the record.
    if (zuInteger(feld(11, satz)) == 0) return;
    try {
        switch (druckFeldArt(feld(1, satz))) {
        case DruckFeldArt::Haken:
            hakenZeichnen(vp, satz);
            break;
        case DruckFeldArt::Text:
            textZeichnen(vp, satz);
            break;
        case DruckFeldArt::Andere:
            break;
        }
    } catch (const WertFehlt& f) {
        melden(f.meldung);
    }
}

void SeitenAbschluss::hakenZeichnen(Druckflaeche& vp, const std::string& satz) {
    const std::string name = zuText(feld(12, satz));
    const auto wert = druckWerte_(name);
    // A missing check value is reported through fehlerZeile with the invalid-argument number, not
    // with the field name.
    if (!wert) throw WertFehlt{fehlerZeile(kProzedurPraefix, LaufzeitFehler(kFehlerUngueltigesArgument))};
    const auto zahl = std::to_string(zuInteger(*wert));
    // Only a value whose integer form is 1 or -1 draws the mark; any other value, 0 included,
    // draws nothing.
    if (zahl != "1" && zahl != "-1") return;

    // X is (field 2 + left offset) times 1.08; Y is (field 3 + top offset) times 1.076, minus 440.
    // With zero offset, field 3 = 1000 gives Y 1076 − 440 = 636.
    const float x = mitZuschlag(s(zuSingle(feld(2, satz)) + offsetTwips(einstellungen_.linkerRand)), 0.08);
    const float y = s(mitZuschlag(s(zuSingle(feld(3, satz)) + offsetTwips(einstellungen_.obererRand)), 0.076) - 440);
    // Bold is set before name and size; the font guard in vp_EndPage puts all of it back
    // afterwards.
    vp.setzeSchriftFett(true);
    vp.setzeAktX(x);
    vp.setzeAktY(y);
    vp.setzeSchriftName(stdFontName_);
    vp.setzeSchriftGroesse(stdFontSize_);
    vp.textAusgeben("X");
}

void SeitenAbschluss::textZeichnen(Druckflaeche& vp, const std::string& satz) {
    const std::string name = zuText(feld(12, satz));
    std::string wert;
    if (ausfertigungIndex_ > 0) {
        // The label stands in for the copy-label field.
        wert = ausfertigungText_;
    } else if (name == kAusfertigungsFeld) {
        // Only the copy's label is printed there, in the overlay: a value the
        // hidden field brought along from a data file would lie under it.
        return;
    } else {
        auto w = druckWerte_(name);
        if (!w) throw WertFehlt{feldFehltMeldung(name)};
        wert = std::move(*w);
    }
    // An empty value draws nothing and changes no font.
    if (wert.empty()) return;

    const float groesse = zuSingle(feld(7, satz));
    vp.setzeSchriftName(zuText(feld(6, satz)));
    vp.setzeSchriftGroesse(groesse);
    vp.setzeSchriftFett(nichtNull(feld(8, satz)));
    vp.setzeSchriftKursiv(nichtNull(feld(9, satz)));
    vp.setzeSchriftUnterstrichen(nichtNull(feld(10, satz)));

    const float links = zuSingle(feld(2, satz));
    const float oben = zuSingle(feld(3, satz));
    const float breite = zuSingle(feld(4, satz));
    const float hoehe = zuSingle(feld(5, satz));

    vp.setzeAktX(s(mitZuschlag(s(links + offsetTwips(einstellungen_.linkerRand)), 0.08) - 50));
    // Example with zero offset, oben 2000, hoehe 200 and size 14: 2000 − 200 + 90 − 230 = 1660,
    // times 1.08 gives 1792.8, and subtracting (14 − 11) × 16 = 48 gives 1744.8.
    float y = mitZuschlag(s(s(s(s(oben - hoehe) + 90) + offsetTwips(einstellungen_.obererRand)) - 230), 0.08);
    if (groesse > 11) y = s(y - s(s(groesse - 11) * 16));
    vp.setzeAktY(y);

    // A non-zero field 16 right-aligns the text: X moves so that the text's right end lies at the
    // box's X plus field 4.
    if (zuInteger(feld(16, satz)) != 0) {
        vp.setzeAktX(s(s(vp.aktX() + breite) - vp.textBreite(wert)));
        vp.textAusgeben(wert);
    } else if (name == kFusszeilenFeld) {
        // The guard resets the angle to 0 even if the output throws.
        WinkelZurueck winkel(vp);
        vp.setzeTextWinkel(900);
        vp.textAusgeben(wert);
    } else {
        // Other texts are cut to the room between the current X and the page width; nothing is
        // drawn when no character fits.
        const auto gekuerzt = textAufSeitenbreite(vp, wert);
        if (!gekuerzt.empty()) vp.textAusgeben(gekuerzt);
    }
}

void SeitenAbschluss::seitenNummer(Druckflaeche& vp, int seite) {
    // Page 1 carries no number. Single-sided, page 2 shows 1; double-sided, page 2 shows nothing
    // and page 3 shows 1.
    if (seite == 1) return;
    vp.setzeSchriftName("Arial");
    vp.setzeSchriftGroesse(10);
    vp.setzeSchriftFett(true);
    // On A4 this places the number at X 11106 and Y 15838.
    vp.setzeAktX(s(vp.seitenBreite() - 800));
    vp.setzeAktY(s(vp.seitenHoehe() - 1000));
    if (einstellungen_.duplexDruck) {
        if (seite > 2) vp.textAusgeben(std::to_string(seite - 2));
    } else {
        vp.textAusgeben(std::to_string(seite - 1));
    }
}

// The separators around the name mean it must fill a whole field: searching for "A" does not find
// a record whose field is "AB".
std::int16_t SeitenAbschluss::feldIndexSuchen(std::string_view feldname) const {
    std::string muster = ";";
    muster += feldname;
    muster += ';';
    for (std::size_t i = 1; i <= pColF_.anzahl(); ++i)
        if (pColF_.satz(i).find(muster) != std::string::npos) return static_cast<std::int16_t>(i);
    return 0;
}

void SeitenAbschluss::ausfertigungDrucken(Druckflaeche& vp, int seite, std::string_view text) {
    // Returns before any overlay is started when no copy-label record is selected.
    if (ausfertigungIndex_ < 1) return;
    vp.overlayBeginnen(seite);
    // The label must be set before vp_EndPage so that textZeichnen draws it in place of a
    // looked-up value; it is cleared afterwards.
    ausfertigungText_ = std::string(text);
    vp_EndPage(vp);
    ausfertigungText_.clear();
    vp.overlayBeenden();
}

void SeitenAbschluss::kopieBeschriften(Druckflaeche& vp, std::string_view text) {
    // This local guard resets the index on every exit, including an exception from the overlay.
    struct IndexZurueck {
        SeitenAbschluss& a;
        ~IndexZurueck() { a.ausfertigungIndex_ = 0; }
    } zurueck{*this};
    // The result is 0 when no record holds the copy-label name; ausfertigungDrucken then does
    // nothing.
    ausfertigungIndex_ = feldIndexSuchen(kAusfertigungsFeld);
    ausfertigungDrucken(vp, 1, text);
}

std::string SeitenAbschluss::textAufSeitenbreite(const Druckflaeche& vp, std::string_view text) const {
    // passendeLaenge receives the start X, the page width, a measuring callback in the surface's
    // current font and the surface's width-decrease bound; its result is the number of leading
    // characters kept.
    const auto laenge = passendeLaenge(
        text, vp.aktX(), vp.seitenBreite(), [&vp](std::string_view t) { return vp.textBreite(t); },
        vp.textBreiteRueckgang());
    return std::string(text.substr(0, laenge));
}

}  // namespace dorvala::druck
