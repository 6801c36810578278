#include "contract/editing/wert_pruefung.h"

#include <algorithm>
#include <optional>

#include "core/fehler.h"
#include "core/text.h"

namespace dorvala::contract {

namespace {

std::string ohne(std::string_view text, char zeichen) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (c != zeichen) s.push_back(c);
    return s;
}

bool leer(std::string_view text) { return trimmen(text).empty(); }

PruefErgebnis angenommen(std::string text) { return {true, std::move(text), Ansage::Nichts, {}}; }
PruefErgebnis abgelehnt(std::string_view text, Ansage ansage) { return {false, std::string(text), ansage, {}}; }

// Position (1-based) of the first comma; 0 when there is none.
std::size_t erstesKomma(std::string_view s) {
    const auto p = s.find(',');
    return p == std::string_view::npos ? 0 : p + 1;
}

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

// A digit written with two digits.
std::string zweistellig(std::string_view ziffer) { return "0" + std::string(ziffer); }

bool nurZiffern(std::string_view text) { return std::all_of(text.begin(), text.end(), istZiffer); }

// "YYYY-MM-DD" with digits naming a real date; nullopt otherwise.
std::optional<Datum> isoDatum(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    if (!nurZiffern(text.substr(0, 4)) || !nurZiffern(text.substr(5, 2)) || !nurZiffern(text.substr(8, 2)))
        return std::nullopt;
    auto zahl = [&](std::size_t a, std::size_t n) { return std::stoi(std::string(text.substr(a, n))); };
    const Datum d{zahl(8, 2), zahl(5, 2), zahl(0, 4)};
    if (!d.gueltig()) return std::nullopt;
    return d;
}

std::string ziffern(int wert, int stellen) {
    std::string s = std::to_string(wert < 0 ? -wert : wert);
    if (static_cast<int>(s.size()) < stellen) s.insert(0, static_cast<std::size_t>(stellen) - s.size(), '0');
    return s;
}

// The value of a numeric text; nullopt for no number or one beyond range.
std::optional<double> zahlSicher(std::string_view s) {
    try {
        return zahlLesen(s);
    } catch (const LaufzeitFehler&) {
        return std::nullopt;
    }
}

// The number of digits of the year in a dotted date: the last of three
// digit groups ("15.3.85" -> 2); 0 when the text names no year ("15.3").
std::size_t jahrStellenPunktiert(std::string_view text) {
    std::size_t gruppen = 0;
    std::size_t laenge = 0;
    bool inGruppe = false;
    for (char c : text) {
        if (istZiffer(c)) {
            if (!inGruppe) {
                ++gruppen;
                laenge = 0;
            }
            inGruppe = true;
            ++laenge;
        } else {
            inGruppe = false;
        }
    }
    return gruppen >= 3 ? laenge : 0;
}

// A date of birth with a short year: the century that puts it on or before
// today.
Datum inDieVergangenheit(Datum d, const Datum& heute) {
    d.jahr = heute.jahr - heute.jahr % 100 + d.jahr % 100;
    if (d > heute) d.jahr -= 100;
    return d;
}

// The text a date field keeps, naming the real date d: every date field
// takes it, a field for a date of birth only up to today (a later day is
// refused with a reason of its own).
PruefErgebnis datumAnnehmen(std::string_view text, std::string bleibt, const Datum& d, const Datum& heute,
                            DatumArt art) {
    if (art == DatumArt::Geburtsdatum && d > heute)
        return {false, std::string(text), Ansage::Piepen, std::string(kGeburtsdatumInDerZukunft)};
    return angenommen(std::move(bleibt));
}

}  // namespace

DatumArt datumArtVonName(std::string_view feldname) {
    constexpr std::string_view kGeburtsdatum = "geburtsdatum";
    const std::string name = kleinbuchstaben(trimmen(feldname));
    if (name.size() >= kGeburtsdatum.size() && name.ends_with(kGeburtsdatum)) return DatumArt::Geburtsdatum;
    return DatumArt::Allgemein;
}

PruefErgebnis pruefZahlOhneKomma(std::string_view text) {
    const std::string kopie = ohne(text, ',');
    if (leer(kopie) || istNumerisch(kopie)) return angenommen(std::string(text));
    return abgelehnt(text, Ansage::NumerischeEingabe);
}

PruefErgebnis pruefZahl(std::string_view text) {
    const std::string kopie = ohne(text, '.');
    if (leer(kopie)) return angenommen(std::string(text));
    if (istNumerisch(kopie)) return angenommen(kopie);
    return abgelehnt(text, Ansage::NumerischeEingabe);
}

PruefErgebnis pruefBetrag(std::string_view text) {
    const std::string kopie = ohne(text, '.');
    const std::size_t laenge = kopie.size();  // bytes, like the comma position; non-ASCII fails later anyway
    const std::size_t p = erstesKomma(kopie);
    if (p > 0 && laenge - p > 2) return abgelehnt(text, Ansage::Piepen);
    for (char c : kopie)
        if (!istZiffer(c) && c != ',' && c != '-') return abgelehnt(text, Ansage::Piepen);
    if (kopie.empty()) return angenommen({});
    // Only allowed characters, but no number ("-", "1-2", "12,3,"): refused
    // rather than counted as 0 in the sums and spelled in words.
    // A number beyond every range is no amount either.
    const auto wert = zahlSicher(kopie);
    if (!wert) return abgelehnt(text, Ansage::Piepen);
    return angenommen(formatBetrag(*wert));
}

PruefErgebnis pruefGanzzahl(std::string_view text, int maxVorKomma, int maxDezimalen) {
    const std::string kopie = ohne(text, '.');
    const std::size_t laenge = kopie.size();  // bytes, like the comma position; non-ASCII fails later anyway
    const std::size_t p = erstesKomma(kopie);
    if (maxVorKomma >= 0) {
        const std::size_t k = p > 0 ? p : laenge + 1;
        if (k > static_cast<std::size_t>(maxVorKomma) + 1) return abgelehnt(text, Ansage::Nichts);
    }
    if (p > 0 && static_cast<long>(laenge - p) > static_cast<long>(maxDezimalen))
        return abgelehnt(text, Ansage::Nichts);
    if (leer(kopie)) return angenommen({});
    const auto wert = zahlSicher(kopie);
    if (!wert) return abgelehnt(text, Ansage::Nichts);
    return angenommen(formatZahl(*wert, maxDezimalen > 0 ? maxDezimalen : 0, true));
}

PruefErgebnis pruefDatum(std::string_view text, const Datum& heute, DatumArt art) {
    if (fuehrendeZahl(text) == 0.0) return angenommen({});
    const std::string monat = ziffern(heute.monat, 2);
    const std::string jahr = ziffern(heute.jahr, 4);

    std::string s;
    bool kurzesJahr = false;  // typed with one or two digits
    if (text.find('.') != std::string_view::npos) {
        const auto d = datumLesen(text, heute.jahr);
        if (!d) return abgelehnt(text, Ansage::Nichts);
        const std::size_t stellen = jahrStellenPunktiert(text);
        kurzesJahr = stellen > 0 && stellen <= 2;
        s = ziffern(d->tag, 2) + ziffern(d->monat, 2) + ziffern(d->jahr, 4);
    } else if (zeichenAnzahl(text) == 10 && zeichenMitte(text, 5, 1) == "-" && zeichenMitte(text, 8, 1) == "-") {
        // Kept as written, provided it names a real date.
        const auto d = isoDatum(text);
        if (!d) return abgelehnt(text, Ansage::Nichts);
        return datumAnnehmen(text, std::string(text), *d, heute, art);
    } else {
        // The shorthands are digits only: a blank or any other character
        // would be copied into the date and is no part of one.
        if (!nurZiffern(text)) return abgelehnt(text, Ansage::Nichts);
        switch (text.size()) {
        case 1:
            s = zweistellig(text) + monat + jahr;
            break;
        case 2:
            s = std::string(text) + monat + jahr;
            break;
        case 3:
            s = std::string(text.substr(0, 2)) + zweistellig(text.substr(2, 1)) + jahr;
            break;
        case 4:
            s = std::string(text) + jahr;
            break;
        case 6:
            s = std::string(text.substr(0, 4)) + jahr.substr(0, 2) + std::string(text.substr(4, 2));
            kurzesJahr = true;
            break;
        case 8:
            s = std::string(text);
            break;
        default:
            return abgelehnt(text, Ansage::Nichts);
        }
    }
    std::string punktiert = s.substr(0, 2) + "." + s.substr(2, 2) + "." + s.substr(s.size() - 4);
    if (art == DatumArt::Geburtsdatum && kurzesJahr) {
        // Day and month as read; whether the date exists is tested below,
        // in the century chosen.
        const Datum d{std::stoi(s.substr(0, 2)), std::stoi(s.substr(2, 2)), std::stoi(s.substr(4, 4))};
        punktiert = inDieVergangenheit(d, heute).alsText();
    }
    if (!datumPruefen(punktiert)) return abgelehnt(text, Ansage::Nichts);
    const auto d = Datum::ausText(punktiert);
    if (!d) return abgelehnt(text, Ansage::Nichts);
    return datumAnnehmen(text, punktiert, *d, heute, art);
}

std::string ablehnungsGrund(WertTyp typ, std::string_view text) {
    switch (typ) {
    case WertTyp::Datum:
        return "Kein gültiges Datum – bitte als Tag.Monat.Jahr eingeben, z. B. 28.02.2026.";
    case WertTyp::Betrag: {
        const std::string kopie = ohne(text, '.');
        for (char c : kopie)
            if (!istZiffer(c) && c != ',' && c != '-') return "Ein Betrag besteht nur aus Ziffern, Komma und Minus.";
        const std::size_t p = erstesKomma(kopie);
        if (p > 0 && kopie.size() - p > 2) return "Ein Betrag hat höchstens zwei Stellen nach dem Komma.";
        return "Kein gültiger Betrag – bitte z. B. 1.250,50 eingeben.";
    }
    case WertTyp::Zahl:
    case WertTyp::ZiffernKomma:
        return "Hier ist eine Zahl einzugeben.";
    case WertTyp::Ganzzahl:
        return "Hier ist eine ganze Zahl ohne Nachkommastellen einzugeben.";
    default:
        return {};
    }
}

PruefErgebnis pruefNachTyp(WertTyp typ, std::string_view text, const Datum& heute, DatumArt art) {
    switch (typ) {
    case WertTyp::Datum:
        return pruefDatum(text, heute, art);
    case WertTyp::Betrag:
        return pruefBetrag(text);
    case WertTyp::Zahl:
        return pruefZahl(text);
    case WertTyp::Ganzzahl:
        return pruefGanzzahl(text, -1, 0);
    case WertTyp::ZiffernKomma:
        return pruefZahlOhneKomma(text);
    default:
        return angenommen(std::string(text));
    }
}

}  // namespace dorvala::contract
