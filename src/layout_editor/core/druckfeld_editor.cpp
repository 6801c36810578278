/*
 * Turns the ";"-separated records of section [RTFFELDER] into placed fields, and the
 * [MVFELDER]/[MVTYP] sections of the interim-save file into the list of contract fields that can
 * be placed. It also holds the helpers that need no window: sample texts by type, the free index,
 * the conversions between window, page and record coordinates, the Ctrl+arrow steps and the duplex
 * page mapping. The file overloads read lines with iniDateiZeilen and pass them to the line
 * overloads. A load error ends up as a message in the result, not as an exception, and the fields
 * read before it are kept.
 */
#include "layout_editor/core/druckfeld_editor.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "contract/field_model/feld_tags.h"
#include "contract/field_model/form_feld.h"
#include "core/fehler.h"
#include "core/file_io.h"
#include "core/ini.h"
#include "core/text.h"
#include "core/zahlen.h"

namespace dorvala::layout_editor {

namespace {

// Converts print offsets in millimetres to twips: a 10 mm offset is 567 twips.
constexpr double kTwipsJeMm = 56.7;
// Raised for a record whose index is 0 or already used by its kind.
constexpr int kFehlerBereitsGeladen = 360;
constexpr std::string_view kFelderLadenPraefix = "Fehler beim Laden der Felder (Prozedur: FelderLaden) Fehler:";
constexpr std::string_view kCboLadenPraefix = "Fehler beim Laden der Felder (Prozedur: pCboFelderLaden) Fehler:";

// Narrows a value to single precision after each arithmetic step, so positions follow float
// arithmetic throughout.
float s(double v) { return static_cast<float>(v); }
// The product is formed in double and narrowed once at the end.
float offset(float mm) { return s(static_cast<double>(mm) * kTwipsJeMm); }

// Field 1 of a record is its element name ("txtMain007"); the others are read by number further
// down.
std::string feld(int n, std::string_view satz) { return feldHolen(n, ";", satz); }

// The lines of a section: after the line equal to `kopf` up to the end, an
// empty line or a line beginning with "[".
std::vector<std::string> abschnittsZeilen(const std::vector<std::string>& zeilen, std::string_view kopf) {
    std::vector<std::string> r;
    bool drin = false;
    for (const auto& z : zeilen) {
        if (!drin) {
            // Lines before the header are ignored. The match is exact, with no trimming and no
            // case folding, so a header spelled differently gives an empty result.
            drin = z == kopf;
            continue;
        }
        if (z.empty() || z.front() == '[') break;
        r.push_back(z);
    }
    return r;
}

// Fields 2 and 3 give the position, 11 active, 12 name and 13 page. Only text fields also read
// 4–10, 14 and 16. A conversion overflow throws LaufzeitFehler, which the caller turns into the
// load message.
PlatziertesFeld feldAusSatz(DruckFeldArt art, int index, const std::string& satz, float linkerRand, float obererRand) {
    PlatziertesFeld f;
    f.art = art;
    f.index = index;
    const auto seite = seitenPositionAusSatz(zuSingle(feld(2, satz)), zuSingle(feld(3, satz)), linkerRand, obererRand);
    f.links = seite.x;
    f.oben = seite.y;
    // Active is any non-zero value. Bold, italic and underline need exactly -1, which zuInteger
    // also gives for "TRUE"/"WAHR". Right alignment needs exactly 1.
    f.aktiv = zuInteger(feld(11, satz)) != 0;
    f.name = zuText(feld(12, satz));
    f.seite = zuInteger(feld(13, satz));
    if (art == DruckFeldArt::Text) {
        f.breite = zuSingle(feld(4, satz));
        f.hoehe = zuSingle(feld(5, satz));
        f.schriftart = zuText(feld(6, satz));
        // nearbyint in the default rounding mode sends halves to even: 10.5 becomes 10, 11.5
        // becomes 12.
        f.schriftgrad = static_cast<int>(std::nearbyint(zuSingle(feld(7, satz))));
        f.fett = zuInteger(feld(8, satz)) == -1;
        f.kursiv = zuInteger(feld(9, satz)) == -1;
        f.unterstrichen = zuInteger(feld(10, satz)) == -1;
        f.typ = zuInteger(feld(14, satz));
        f.rechtsbuendig = zuInteger(feld(16, satz)) == 1;
        f.text = std::string(musterText(f.typ));
    } else {
        // Check boxes take a fixed 195 × 195 whatever the record holds.
        f.breite = 195;
        f.hoehe = 195;
    }
    return f;
}

}  // namespace

std::string_view arrayName(DruckFeldArt art) { return art == DruckFeldArt::Text ? "txtMain" : "chkMain"; }

std::string feldSchluessel(DruckFeldArt art, int index) {
    std::string nr = std::to_string(index);
    // Pads to three digits: 7 gives "txtMain007". An index of four or more digits stays unpadded.
    if (nr.size() < 3) nr.insert(0, 3 - nr.size(), '0');
    return std::string(arrayName(art)) + nr;
}

std::string_view musterText(int typ) {
    using contract::WertTyp;
    switch (contract::alsWertTyp(typ)) {
    case WertTyp::Text:
        return "Hg";
    case WertTyp::Datum:
        return "99.99.9999";
    case WertTyp::Betrag:
        return "0,00";
    case WertTyp::Zahl:
    case WertTyp::Ganzzahl:
        return "0";
    case WertTyp::ZiffernKomma:
        return "0,0";
    case WertTyp::Unbekannt:
    case WertTyp::CheckBox:
        break;
    }
    return "??";
}

Muster musterFuerAuswahl(int typ) {
    using contract::WertTyp;
    Muster m;
    const WertTyp t = contract::alsWertTyp(typ);
    // Writing back the normalised code is what turns a type outside the known range into 0.
    m.typ = contract::wertTypCode(t);
    if (t == WertTyp::CheckBox) {
        m.haken = true;
        return m;
    }
    m.text = std::string(musterText(m.typ));
    // Tests a range of enumerators from Betrag to ZiffernKomma, so the result depends on their
    // declaration order.
    m.rechtsbuendig = t >= WertTyp::Betrag && t <= WertTyp::ZiffernKomma;
    return m;
}

// Works in two passes. The first collects every key, so a duplicate anywhere rejects the whole
// section before any field is built. The second builds the fields in file order.
FeldSatz felderLaden(const std::vector<std::string>& zeilen, float linkerRand, float obererRand) {
    FeldSatz ergebnis;
    // The temporary keyed collection: a key twice stops before any field.
    std::vector<std::pair<std::string, std::string>> saetze;
    std::set<std::string> schluessel;
    for (const auto& z : abschnittsZeilen(zeilen, "[RTFFELDER]")) {
        // The key is the first ten characters and the character at position 10 is skipped. A line
        // of 11 characters or fewer gets an empty record.
        std::string k = z.substr(0, 10);
        std::string satz = z.size() > 11 ? z.substr(11) : std::string();
        // Keys are compared in upper case, so "txtMain007" and "TXTMAIN007" collide.
        if (!schluessel.insert(grossbuchstaben(k)).second) {
            ergebnis.fehler = fehlerZeile(kFelderLadenPraefix, LaufzeitFehler(kFehlerSchluesselVorhanden));
            return ergebnis;
        }
        saetze.emplace_back(std::move(k), std::move(satz));
    }

    // One set of used indexes per kind: slot 0 for text fields, slot 1 for check boxes.
    std::set<int> belegt[2];
    for (const auto& [k, satz] : saetze) {
        if (satz.empty()) continue;
        try {
            const std::string element = feld(1, satz);
            const std::string art3 = element.substr(0, 3);
            DruckFeldArt art;
            if (art3 == "txt") {
                art = DruckFeldArt::Text;
            } else if (art3 == "chk") {
                art = DruckFeldArt::Haken;
            } else {
                continue;
            }
            // The index is the last three characters of the element name. A non-numeric tail such
            // as "abc" gives 0 and is then rejected with error 360.
            const int index = zuInteger(zeichenRechts(element, 3));
            if (index > kMaxDruckFelder || index < 0) throw LaufzeitFehler(kFehlerIndex);
            auto& b = belegt[art == DruckFeldArt::Text ? 0 : 1];
            if (index == 0 || b.count(index)) throw LaufzeitFehler(kFehlerBereitsGeladen, "Objekt bereits geladen");
            // The field is added before its index is marked. Any LaufzeitFehler from here on still
            // leaves the earlier fields in the result.
            ergebnis.felder.push_back(feldAusSatz(art, index, satz, linkerRand, obererRand));
            b.insert(index);
        } catch (const LaufzeitFehler& f) {
            ergebnis.fehler = fehlerZeile(kFelderLadenPraefix, f);
            return ergebnis;
        }
    }
    return ergebnis;
}

namespace {

// The error line of a file that cannot be read: the procedure's line with
// the number, then the file and the reason.
std::string leseFehlerZeile(std::string_view praefix, const Fehler& f) {
    // Wraps the file error's number in a LaufzeitFehler to get the standard message line, then
    // puts the read error's text on the next line.
    return fehlerZeile(praefix, LaufzeitFehler(f.nummer)) + "\n" + f.text;
}

}  // namespace

FeldSatz felderLaden(const std::filesystem::path& paramDatei, float linkerRand, float obererRand) {
    const auto zeilen = iniDateiZeilen(paramDatei, contract::kParameterDateiBezeichnung);
    if (!zeilen) {
        FeldSatz r;
        r.fehler = leseFehlerZeile(kFelderLadenPraefix, zeilen.fehler());
        return r;
    }
    return felderLaden(*zeilen, linkerRand, obererRand);
}

VertragsFeldListe vertragsFelderLaden(const std::vector<std::string>& zeilen) {
    VertragsFeldListe liste;
    // [MVTYP] as the settings reader finds it: section and keys without
    // regard to letter case, the first line of a key counts.
    std::vector<std::pair<std::string, std::string>> typen;
    {
        bool drin = false;
        for (const auto& roh : zeilen) {
            // [MVTYP] is read leniently: lines are trimmed, the section name ignores case and
            // lines starting with ";" are skipped. Any "[" line switches the state, so the next
            // header ends the section.
            const std::string z = trimmen(roh);
            if (!z.empty() && z.front() == '[') {
                drin = gleichOhneGrossKlein(z, "[MVTYP]");
                continue;
            }
            if (!drin || z.empty() || z.front() == ';') continue;
            const auto gleich = z.find('=');
            if (gleich == std::string::npos) continue;
            typen.emplace_back(grossbuchstaben(trimmen(z.substr(0, gleich))), iniWertAufbereiten(z.substr(gleich + 1)));
        }
    }
    // Linear search in which the first matching key wins. A name without an entry gets "0", which
    // becomes type 0.
    const auto typVon = [&](const std::string& name) {
        const auto gross = grossbuchstaben(trimmen(name));
        for (const auto& [k, v] : typen)
            if (k == gross) return v;
        return std::string("0");
    };

    // Unlike [MVTYP], this section is found through an exact, untrimmed header match. The stored
    // name is the untrimmed text before the first "=".
    for (const auto& z : abschnittsZeilen(zeilen, "[MVFELDER]")) {
        try {
            const auto gleich = z.find('=');
            if (gleich == std::string::npos) throw LaufzeitFehler(kFehlerUngueltigesArgument);
            VertragsFeld f;
            f.name = z.substr(0, gleich);
            // A non-numeric type gives 0 and "TRUE" gives -1. A value beyond the 16-bit range
            // throws and ends the list with the message.
            f.typ = zuInteger(typVon(f.name));
            liste.felder.push_back(std::move(f));
        } catch (const LaufzeitFehler& f) {
            liste.fehler = fehlerZeile(kCboLadenPraefix, f);
            break;
        }
    }
    // The sort is stable, so names equal apart from letter case keep their file order. It also
    // runs after an error, on the names read so far.
    std::stable_sort(liste.felder.begin(), liste.felder.end(), [](const VertragsFeld& a, const VertragsFeld& b) {
        return grossbuchstaben(a.name) < grossbuchstaben(b.name);
    });
    return liste;
}

VertragsFeldListe vertragsFelderLaden(const std::filesystem::path& archivDatei) {
    const auto zeilen = iniDateiZeilen(archivDatei);
    if (!zeilen) {
        VertragsFeldListe r;
        r.fehler = leseFehlerZeile(kCboLadenPraefix, zeilen.fehler());
        // On a fresh installation: the list comes from the interim save.
        if (zeilen.fehler().nummer == kFehlerDateiNichtGefunden)
            *r.fehler += "\n" + std::string(kOhneZwischenspeicherung);
        return r;
    }
    return vertragsFelderLaden(*zeilen);
}

// Returns the lowest gap: {1, 2, 4} gives 3. Indexes above 500 in the set do not count.
std::optional<int> freierIndex(const std::set<int>& belegt) {
    for (int i = 1; i <= kMaxDruckFelder; ++i)
        if (!belegt.count(i)) return i;
    return std::nullopt;
}

std::string zuVieleFelderMeldung(DruckFeldArt art) {
    return std::string("Es können höchstens ") + std::to_string(kMaxDruckFelder) +
           (art == DruckFeldArt::Text ? " Textfelder" : " Checkboxen") + " platziert werden.";
}

// Each step is rounded to float. A pointer at y 1000 with a sample 215 high gives 1000 − 215 − 30
// = 755.
Punkt musterPosition(float mausX, float mausY, float musterHoehe) { return {mausX, s(s(mausY - musterHoehe) - 30)}; }

Punkt platzierPosition(DruckFeldArt art, float mausX, float mausY, float vpLinks, float vpOben) {
    const float x = s(vpLinks + mausX);
    const float y = s(vpOben + mausY);
    // With vpLinks 120 and a click at x 500, a field lands at 650. A check box clicked at y 400
    // with vpOben 0 lands at 480.
    return {s(x + 30), s(y + (art == DruckFeldArt::Text ? 30 : 80))};
}

Punkt seitenPosition(Punkt fenster, float scrollX, float scrollY) {
    return {s(fenster.x + scrollX), s(fenster.y + scrollY)};
}

Punkt fensterPosition(Punkt seite, float scrollX, float scrollY) {
    return {s(seite.x - scrollX), s(seite.y - scrollY)};
}

// A record at left 1000 with a 10 mm margin gives page x 1567.
Punkt seitenPositionAusSatz(float links, float oben, float linkerRand, float obererRand) {
    return {s(links + offset(linkerRand)), s(oben + offset(obererRand))};
}

double satzLinks(float seitenLinks, float linkerRand) {
    // Computed in double without narrowing. A round trip through seitenPositionAusSatz, which
    // rounds to float, can therefore differ in the last digits.
    return static_cast<double>(seitenLinks) - static_cast<double>(linkerRand) * kTwipsJeMm;
}

double satzOben(float seitenOben, float obererRand) {
    return static_cast<double>(seitenOben) - static_cast<double>(obererRand) * kTwipsJeMm;
}

std::optional<Punkt> pfeilSchritt(int tastenCode, int shiftZustand, Punkt fenster) {
    // Only the exact value 2 counts, so Ctrl together with Shift or Alt gives no step. The y axis
    // grows downward, so "up" subtracts.
    if (shiftZustand != kShiftCtrl) return std::nullopt;
    switch (tastenCode) {
    case 37:
        return Punkt{s(fenster.x - kSchrittTwips), fenster.y};
    case 38:
        return Punkt{fenster.x, s(fenster.y - kSchrittTwips)};
    case 39:
        return Punkt{s(fenster.x + kSchrittTwips), fenster.y};
    case 40:
        return Punkt{fenster.x, s(fenster.y + kSchrittTwips)};
    default:
        return std::nullopt;
    }
}

int vertragsSeite(int vorschauSeite, bool duplex) {
    // With duplex on, preview 1 is contract 1, preview 2 is the empty page (0), and preview 3 is
    // contract 2. Pages below 2 pass through unchanged.
    if (!duplex || vorschauSeite < 2) return vorschauSeite;
    if (vorschauSeite == 2) return 0;
    return vorschauSeite - 1;
}

int vorschauSeite(int vertragsSeite, bool duplex) {
    if (!duplex || vertragsSeite < 2) return vertragsSeite;
    // The inverse for every contract page from 2: contract 2 is preview 3. Contract page 0 has no
    // preview page of its own.
    return vertragsSeite + 1;
}

std::string namensListe(const std::vector<PlatziertesFeld>& felder) {
    // Fields named "A " and "B" give ";;A;B;".
    std::string r = ";;";
    for (const auto& f : felder) {
        r += trimmen(f.name);
        r += ';';
    }
    return r;
}

}  // namespace dorvala::layout_editor
