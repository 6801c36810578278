/*
 * Draws one page-template file onto a print surface, line by line. ladeSeite reads and decodes the
 * file, splits it into lines and hands each trimmed, non-empty line to ladeZeile, which picks a
 * drawing helper by the command word. The lines share kx.zustand: the running vertical position
 * aktY, the paragraph text collected by "parstart" and "par", and the font cache, so the order of
 * the lines decides where each thing lands. A line with an unknown word is collected and the page
 * goes on; a run-time error stops the rest of the page. Every message goes both into the call's
 * result and into kx.protokoll, in the order it arose.
 */
#include "print/core/vorlage.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/fehler.h"
#include "core/file_io.h"
#include "core/text.h"
#include "core/vorlagen_pruefliste.h"

namespace dorvala::druck {

namespace {

// Twips per millimetre: template positions are millimetres and the surface works in twips, so
// values are divided by this on the way in and multiplied on the way out.
constexpr double kTw = kTwipsJeMillimeter;
// Bad lines of one page reported one by one; a page with more is damaged
// and gets one message.
constexpr std::size_t kHoechstZeilenMeldungen = 3;

// Storing a result in single precision; beyond its range the runtime raises
// an overflow.
float single(double wert) {
    // Rejects infinities, NaN and magnitudes beyond FLT_MAX with the overflow error instead of
    // casting them, so a sum such as 3e38 + 3e38 throws rather than becoming infinite.
    if (!std::isfinite(wert) || std::fabs(wert) > static_cast<double>(FLT_MAX)) throw LaufzeitFehler(kFehlerUeberlauf);
    return static_cast<float>(wert);
}

// A twips value rounded to a whole number (halves to the even neighbour);
// overflow beyond the 32-bit range.
std::int32_t ganzeTwips(double wert) {
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4; the range check comes before
    // the cast because casting an out-of-range double to an integer is undefined.
    const double r = std::nearbyint(wert);
    if (!std::isfinite(r) || r < -2147483648.0 || r > 2147483647.0) throw LaufzeitFehler(kFehlerUeberlauf);
    return static_cast<std::int32_t>(r);
}

// Fields are counted from 1 with ";" as the separator; field 1 is the command word.
std::string feld(std::string_view zeile, int n) { return feldHolen(n, ";", zeile); }
float zahlFeld(std::string_view zeile, int n) { return zuSingle(feld(zeile, n)); }
std::int16_t ganzFeld(std::string_view zeile, int n) { return zuInteger(feld(zeile, n)); }
// Any non-zero whole number switches the attribute on, so "1", "2" and "-1" all mean set.
bool schalterFeld(std::string_view zeile, int n) { return ganzFeld(zeile, n) != 0; }

// The millimetre text turned into twips the way the surface reads it.
double twipsAus(const std::string& mm) {
    // A measure the surface cannot read as a length becomes the type-mismatch run-time error.
    const auto t = twipsAusMassangabe(mm);
    if (!t) throw LaufzeitFehler(kFehlerTypen);
    return *t;
}

// The vertical field rule of "parend", "txt" and "lin": empty keeps the
// running position, "+" steps it by the line spacing, anything else sets it
// to the field's number plus the top offset.
float vertikalePosition(std::string_view zeile, int n, VorlagenKontext& kx) {
    const std::string f = zuText(feld(zeile, n));
    auto& z = kx.zustand;
    // Example with line spacing 4.5 and top offset 10: aktY 50 and "+" give 54.5, "20" gives 30,
    // and an empty field leaves 50.
    if (f.empty()) return z.aktY;
    if (f == "+")
        z.aktY = single(static_cast<double>(z.aktY) + kx.einstellungen.zeilenAbstand);
    else
        z.aktY = single(static_cast<double>(zuSingle(f)) + kx.einstellungen.obererRand);
    return z.aktY;
}

// Font fields 4 to 8, written through the cache in the order name, size,
// bold, italic, underline.
void schriftAnwenden(std::string_view zeile, Druckflaeche& flaeche, SchriftCache& cache) {
    // Each attribute is compared with the cache and sent to the surface only when it differs, so
    // the cache must mirror the surface's font; a fresh reader state resets it.
    const std::string name = zuText(feld(zeile, 4));
    if (name != cache.name) {
        flaeche.setzeSchriftName(name);
        cache.name = name;
    }
    const float groesse = zahlFeld(zeile, 5);
    if (groesse != cache.groesse) {
        flaeche.setzeSchriftGroesse(groesse);
        cache.groesse = groesse;
    }
    const bool fett = schalterFeld(zeile, 6);
    if (fett != cache.fett) {
        flaeche.setzeSchriftFett(fett);
        cache.fett = fett;
    }
    const bool kursiv = schalterFeld(zeile, 7);
    if (kursiv != cache.kursiv) {
        flaeche.setzeSchriftKursiv(kursiv);
        cache.kursiv = kursiv;
    }
    const bool unterstrichen = schalterFeld(zeile, 8);
    if (unterstrichen != cache.unterstrichen) {
        flaeche.setzeSchriftUnterstrichen(unterstrichen);
        cache.unterstrichen = unterstrichen;
    }
}

void absatzEnde(std::string_view zeile, Druckflaeche& flaeche, VorlagenKontext& kx) {
    const DruckEinstellungen& e = kx.einstellungen;
    auto& z = kx.zustand;

    schriftAnwenden(zeile, flaeche, z.schrift);

    std::int16_t links = ganzFeld(zeile, 10);
    // A zero or empty field falls back to a fixed default, so an explicit 0 for the left indent,
    // right indent or spacing cannot be asked for.
    if (links == 0) links = 1360;
    std::int16_t rechts = ganzFeld(zeile, 11);
    if (rechts == 0) rechts = 1200;
    std::int16_t abstand = ganzFeld(zeile, 12);
    if (abstand == 0) abstand = 90;

    // Horizontal position: an empty field continues at the surface's current
    // X; negative values narrow the left indent, 0..1000 are absolute
    // positions, above 1000 the part beyond 1000 widens the left indent.
    const std::string xFeld = zuText(feld(zeile, 2));
    float einzug = 0.0f;
    float x = 0.0f;
    if (xFeld.empty()) {
        // No X given: the paragraph starts at the surface's current X, turned back into
        // millimetres, plus the offset in field 9 and the left offset.
        x = single(flaeche.aktX() / kTw + zahlFeld(zeile, 9) + e.linkerRand);
    } else {
        // The range is chosen by the whole-number reading, but the position itself uses the
        // single-precision reading of the same text.
        const std::int16_t bereich = zuInteger(xFeld);
        if (bereich < 0) {
            einzug = zuSingle(xFeld);
            x = single(flaeche.aktX() / kTw + zahlFeld(zeile, 9) + e.linkerRand);
        } else if (bereich <= 1000) {
            x = single(static_cast<double>(zuSingle(xFeld)) + e.linkerRand);
        } else {
            einzug = single(static_cast<double>(zuSingle(xFeld)) - 1000.0);
            // Example: "1005" gives an extra indent of 5 mm, and X = 5 + links / kTw + field 9 +
            // left offset.
            x = single(einzug + links / kTw + zahlFeld(zeile, 9) + e.linkerRand);
        }
    }

    const float y = vertikalePosition(zeile, 3, kx);

    flaeche.setzeAktXMass(mmText(x));
    flaeche.setzeAktYMass(mmText(y));
    flaeche.setzeTextAusrichtung(9);
    // The surface takes the left indent in twips, so the millimetre parts (the extra indent and
    // the left offset) are scaled while links is already twips.
    flaeche.setzeLinkerEinzug(einzug * kTw + links + e.linkerRand * kTw);
    flaeche.setzeRechterEinzug(rechts);
    flaeche.setzeZeilenAbstandProzent(abstand);

    // The height is measured with the paragraph settings in force and before output, so it
    // describes exactly the text drawn next.
    const float hoehe = single(flaeche.absatzHoehe(z.absatzText));
    flaeche.absatzAusgeben(z.absatzText);

    // Resets alignment, indents and spacing so that later "txt" lines are not drawn with this
    // paragraph's layout.
    flaeche.setzeTextAusrichtung(0);
    flaeche.setzeLinkerEinzug(0);
    flaeche.setzeRechterEinzug(0);
    flaeche.setzeZeilenAbstandProzent(100);

    // The running position moves down by the paragraph's height in millimetres, minus one line
    // spacing.
    z.aktY = single(static_cast<double>(z.aktY) + hoehe / kTw - e.zeilenAbstand);
}

// A picture of a "bmp" line is named by its bare file name inside the work
// folder; anything that could lead elsewhere is refused.
bool sichererBildName(std::string_view name) {
    // Only a bare name is accepted: no path separators, no drive colon, no "." or "..", so the
    // joined path stays a direct entry of vorlagenPfad.
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) return false;
    if (name.find(':') != std::string_view::npos) return false;
    return true;
}

void bild(std::string_view zeile, Druckflaeche& flaeche, VorlagenKontext& kx) {
    const DruckEinstellungen& e = kx.einstellungen;
    const std::string x1 = xKoordinateMM(zeile, 2, e);
    const std::string y1 = yKoordinateMM(zeile, 3, e);
    const std::string x2 = xKoordinateMM(zeile, 4, e);
    const std::string y2 = yKoordinateMM(zeile, 5, e);
    const std::string name = zuText(feld(zeile, 6));
    if (!sichererBildName(name)) throw LaufzeitFehler(52);
    const std::filesystem::path pfad = e.vorlagenPfad / name;
    std::error_code fc;
    // The error_code overload turns a file-system failure into "not found" rather than an
    // exception of the library.
    if (!std::filesystem::is_regular_file(pfad, fc)) throw LaufzeitFehler(kFehlerDateiNichtGefunden);
    // Each corner goes through the same millimetre text the surface reads, and is then turned into
    // twips.
    flaeche.bildDatei(pfad, twipsAus(x1), twipsAus(y1), twipsAus(x2), twipsAus(y2));
}

void linie(std::string_view zeile, Druckflaeche& flaeche, VorlagenKontext& kx) {
    const DruckEinstellungen& e = kx.einstellungen;
    const std::int16_t stift = ganzFeld(zeile, 6);
    const std::string x1 = xKoordinateMM(zeile, 2, e);
    // Only the start point follows the vertical rule and so moves aktY; the end point never
    // changes it.
    const std::string y1 = mmText(vertikalePosition(zeile, 3, kx));
    const std::string x2 = xKoordinateMM(zeile, 4, e);
    // Field 5 is looked at untrimmed: only a truly empty field means a
    // horizontal line; otherwise it is an absolute position ("+" means 0).
    const std::string y2 = feld(zeile, 5).empty() ? y1 : yKoordinateMM(zeile, 5, e);
    flaeche.setzeStiftBreite(stift);
    flaeche.linie(twipsAus(x1), twipsAus(y1), twipsAus(x2), twipsAus(y2));
}

// "rec" works in whole twips; the left offset is not added.
void rechteck(std::string_view zeile, Druckflaeche& flaeche, VorlagenKontext& kx) {
    const DruckEinstellungen& e = kx.einstellungen;
    auto& z = kx.zustand;
    const float x = zahlFeld(zeile, 2);
    const float breite = zahlFeld(zeile, 4);
    const double xl = x * kTw;
    // The sum is rounded to single precision before scaling, so the right edge matches
    // single-precision arithmetic.
    const double xr = single(static_cast<double>(x) + breite) * kTw;
    const float h = zahlFeld(zeile, 5);

    const std::string yFeld = zuText(feld(zeile, 3));
    double oben = 0;
    double unten = 0;
    // An empty Y field leaves aktY as it is; "+" and an explicit value both set aktY to the
    // rectangle's top.
    if (yFeld.empty()) {
        oben = z.aktY * kTw;
        unten = single(static_cast<double>(h) + z.aktY) * kTw;
    } else if (yFeld == "+") {
        z.aktY = single(static_cast<double>(e.zeilenAbstand) + z.aktY);
        oben = z.aktY * kTw;
        unten = single(single(static_cast<double>(e.zeilenAbstand) + z.aktY) + static_cast<double>(h)) * kTw;
    } else {
        const float wert = zuSingle(yFeld);
        z.aktY = single(static_cast<double>(wert) + e.obererRand);
        oben = z.aktY * kTw;
        unten = single(single(static_cast<double>(wert) + e.obererRand) + static_cast<double>(h)) * kTw;
    }

    // Each edge is rounded on its own to whole twips, halves to the even neighbour.
    const std::int32_t l = ganzeTwips(xl);
    const std::int32_t r = ganzeTwips(xr);
    const std::int32_t o = ganzeTwips(oben);
    const std::int32_t u = ganzeTwips(unten);
    const auto punkt = [](std::int32_t a, std::int32_t b) { return std::to_string(a) + " " + std::to_string(b); };
    // The outline is passed as five "x y" points joined by commas, the last one repeating the
    // first to close it.
    flaeche.polygon(punkt(l, o) + "," + punkt(r, o) + "," + punkt(r, u) + "," + punkt(l, u) + "," + punkt(l, o));
}

std::string heuteAlsText(const platform::Plattform& p) {
    const platform::Datum d = p.uhr.heute();
    char puffer[32];
    // Day and month are written as two digits and the year as four, separated by dots.
    std::snprintf(puffer, sizeof puffer, "%02d.%02d.%04d", d.tag, d.monat, d.jahr);
    return puffer;
}

void text(std::string_view zeile, Druckflaeche& flaeche, VorlagenKontext& kx) {
    const DruckEinstellungen& e = kx.einstellungen;
    // The text is everything from field 10 on, so semicolons inside it are kept; an empty text
    // returns before the position or font is touched.
    std::string inhalt = restAbFeld(10, ";", zeile);
    if (inhalt.empty()) return;
    // Only a text that is exactly "$DATE" is replaced by the clock's current date.
    if (inhalt == "$DATE") inhalt = heuteAlsText(kx.plattform);

    const std::string xFeld = zuText(feld(zeile, 2));
    float x = 0.0f;
    if (xFeld.empty())
        x = single(flaeche.aktX() / kTw + zahlFeld(zeile, 9) + e.linkerRand);
    else
        x = single(static_cast<double>(zuSingle(xFeld)) + e.linkerRand);

    const float y = vertikalePosition(zeile, 3, kx);
    schriftAnwenden(zeile, flaeche, kx.zustand.schrift);
    flaeche.setzeAktXMass(mmText(x));
    flaeche.setzeAktYMass(mmText(y));
    flaeche.textAusgeben(inhalt);
}

// Splits the decoded page at CR LF, CR or LF.
std::vector<std::string_view> zeilenTeilen(std::string_view text) {
    std::vector<std::string_view> zeilen;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            zeilen.push_back(text.substr(anfang, i - anfang));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            anfang = i + 1;
        }
    }
    if (anfang < text.size()) zeilen.push_back(text.substr(anfang));
    return zeilen;
}

}  // namespace

std::string mmText(float millimeter) {
    if (!std::isfinite(millimeter)) throw LaufzeitFehler(kFehlerUeberlauf);
    std::string t = singleZuText(millimeter);
    // Example: 1e-5 has exponent -5, so it gets 11 decimals, "0.00001000000", trimmed to
    // "0,00001"; 12345678 has exponent 7 and gets no decimals.
    if (t.find('E') != std::string::npos || t.find('e') != std::string::npos) {
        // Plain notation with seven significant digits for very small or
        // very large values, so that the surface can read the measure.
        const double v = millimeter;
        const int exponent = v == 0.0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(v))));
        const int stellen = exponent >= 6 ? 0 : 6 - exponent;
        char puffer[128];
        std::snprintf(puffer, sizeof puffer, "%.*f", stellen, v);
        t = puffer;
        if (t.find('.') != std::string::npos) {
            while (!t.empty() && t.back() == '0') t.pop_back();
            if (!t.empty() && t.back() == '.') t.pop_back();
        }
        for (char& c : t)
            if (c == '.') c = ',';
        // A tiny negative value can trim down to "-0"; it is written as "0".
        if (t == "-0") t = "0";
    }
    return t + "mm";
}

std::string xKoordinateMM(std::string_view zeile, int n, const DruckEinstellungen& e) {
    // The field and the offset are added in double and then stored in single precision, so
    // overflow throws through single.
    return mmText(single(static_cast<double>(zahlFeld(zeile, n)) + e.linkerRand));
}

std::string yKoordinateMM(std::string_view zeile, int n, const DruckEinstellungen& e) {
    return mmText(single(static_cast<double>(zahlFeld(zeile, n)) + e.obererRand));
}

std::string seitenFehlerMeldung(const LaufzeitFehler& fehler) {
    return fehlerZeile("Fehler in basMVEdit beim Laden des MV (Prozedur: ladeSeite) Fehler:", fehler) +
           ". Bitte Meldung an die Brisvane GmbH.";
}

std::optional<VorlagenMeldung> ladeZeile(std::string_view zeile, Druckflaeche& flaeche, VorlagenKontext& kx) {
    // The command word is compared with exact letter case.
    const std::string befehl = zuText(feld(zeile, 1));
    auto& z = kx.zustand;
    if (befehl == "parstart") {
        // "parstart" replaces the collected text and "par" appends it after one blank; "parend"
        // does not clear it, so it stays until the next "parstart".
        z.absatzText = restAbFeld(2, ";", zeile);
    } else if (befehl == "par") {
        z.absatzText += " " + restAbFeld(2, ";", zeile);
    } else if (befehl == "parend") {
        absatzEnde(zeile, flaeche, kx);
    } else if (befehl == "frei") {
        // "frei" draws nothing; it only moves the running position down by field 2 in millimetres.
        z.aktY = single(static_cast<double>(z.aktY) + zahlFeld(zeile, 2));
    } else if (befehl == "bmp") {
        bild(zeile, flaeche, kx);
    } else if (befehl == "lin") {
        linie(zeile, flaeche, kx);
    } else if (befehl == "rec") {
        rechteck(zeile, flaeche, kx);
    } else if (befehl == "txt") {
        text(zeile, flaeche, kx);
    } else {
        // The message has no file or line yet; ladeSeite adds both.
        VorlagenMeldung m;
        m.text = "Parameter-Fehler in der Zeile: " + std::string(zeile);
        return m;
    }
    return std::nullopt;
}

VorlagenErgebnis ladeSeite(const std::filesystem::path& pfad, Druckflaeche& flaeche, VorlagenKontext& kx) {
    VorlagenErgebnis ergebnis;
    // Gives the message its file, then puts it into both the result and the context's log.
    const auto melden = [&](VorlagenMeldung m) {
        m.datei = pfad;
        ergebnis.meldungen.push_back(m);
        kx.protokoll.anhaengen(std::move(m));
    };
    // The line being read (from 1); 0 while the file itself is read.
    int zeilenNr = 0;
    // What the user needs besides the error number when the file itself
    // cannot be read: its name and the reason.
    std::string dateiGrund;
    // The bad lines of the page, reported when the page is read: each on
    // its own when they are few, in one message when the page is damaged.
    std::vector<VorlagenMeldung> zeilenFehler;
    // Up to three bad lines are reported one by one; with four or more, one message gives their
    // count, the first bad line's number and the first three texts, each cut to 100 characters
    // with an ellipsis.
    const auto zeilenFehlerMelden = [&] {
        if (zeilenFehler.size() <= kHoechstZeilenMeldungen) {
            for (auto& m : zeilenFehler) melden(std::move(m));
        } else {
            VorlagenMeldung m;
            m.zeile = zeilenFehler.front().zeile;
            m.text = std::string(kSeitenvorlageBezeichnung) + " " + pfad.string() + " enthält " +
                     std::to_string(zeilenFehler.size()) +
                     " fehlerhafte Zeilen; sie ist beschädigt oder keine Seitenvorlage. Die ersten:";
            for (std::size_t i = 0; i < kHoechstZeilenMeldungen; ++i) {
                const std::string& t = zeilenFehler[i].text;
                m.text += "\n" + zeichenLinks(t, 100) + (zeichenAnzahl(t) > 100 ? "…" : "");
            }
            melden(std::move(m));
        }
        // Clearing the list keeps a later call from reporting the same lines twice.
        zeilenFehler.clear();
    };
    const auto seitenFehler = [&](const LaufzeitFehler& f) {
        // Bad lines gathered so far are reported first, so the messages keep the order in which
        // they arose.
        zeilenFehlerMelden();
        VorlagenMeldung m;
        m.nummer = f.nummer;
        m.text = seitenFehlerMeldung(f);
        if (!dateiGrund.empty()) m.text += "\n" + dateiGrund;
        // The line where the page stopped; 0 when the file itself could not be read.
        m.zeile = zeilenNr;
        melden(std::move(m));
    };
    const auto unerwartet = [&](std::string_view was) {
        zeilenFehlerMelden();
        VorlagenMeldung m;
        m.text = unerwarteterVorlagenFehler(was);
        m.zeile = zeilenNr;
        melden(std::move(m));
    };
    try {
        // The read is limited to kHoechstDateiGroesse bytes; its failure text is kept for the
        // message.
        const auto bytes = dateiLesen(pfad, kHoechstDateiGroesse, kSeitenvorlageBezeichnung);
        if (!bytes) {
            dateiGrund = bytes.fehler().text;
            throw LaufzeitFehler(bytes.fehler().nummer);
        }
        const std::string text = textDekodieren(*bytes).text;
        for (std::string_view roh : zeilenTeilen(text)) {
            ++zeilenNr;
            const std::string zeile = zuText(roh);
            // Empty lines are skipped but still counted, so line numbers match the file.
            if (zeile.empty()) continue;
            if (auto m = ladeZeile(zeile, flaeche, kx)) {
                m->zeile = zeilenNr;
                m->datei = pfad;
                zeilenFehler.push_back(std::move(*m));
            }
        }
        zeilenFehlerMelden();
        // Reached only when every line ran; parameter errors alone still leave the page counted as
        // read.
        ergebnis.ok = true;
    } catch (const LaufzeitFehler& f) {
        seitenFehler(f);
    } catch (const std::exception& e) {
        // A library exception that stands for a run-time error is reported like one, with its
        // number.
        if (const auto f = alsLaufzeitFehler(e)) {
            seitenFehler(*f);
        } else {
            unerwartet(e.what());
        }
    } catch (...) {
        unerwartet("unbekannte Ausnahme");
    }
    return ergebnis;
}

std::vector<VorlagenMeldung> VorlagenProtokoll::abholen() {
    // abgeholt_ counts the messages already handed out, so each call returns only those appended
    // since the last call.
    std::vector<VorlagenMeldung> neu(meldungen_.begin() + static_cast<std::ptrdiff_t>(abgeholt_), meldungen_.end());
    abgeholt_ = meldungen_.size();
    return neu;
}

void VorlagenProtokoll::leeren() {
    meldungen_.clear();
    // Both the messages and the count taken are reset together, keeping the count no larger than
    // the list.
    abgeholt_ = 0;
}

void vorlagenMeldungenZeigen(const std::vector<VorlagenMeldung>& meldungen, platform::Meldungen& port) {
    // Each message is shown in list order with its own title.
    for (const VorlagenMeldung& m : meldungen) port.melden(m.text, m.titel);
}

std::string unerwarteterVorlagenFehler(std::string_view was) {
    return "Unerwarteter Fehler beim Aufbau der Vorlage: " + std::string(was);
}

}  // namespace dorvala::druck
