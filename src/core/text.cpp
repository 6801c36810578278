#include "core/text.h"

#include <algorithm>

#include "core/encoding.h"
#include "core/fehler.h"

namespace dorvala {

namespace {

constexpr char32_t kErsatzzeichen = 0xFFFD;

// One code point at text[pos]; laenge receives its byte count (1 for an
// invalid byte, which reads as U+FFFD).
char32_t zeichenAn(std::string_view text, std::size_t pos, std::size_t& laenge) {
    char32_t cp = kErsatzzeichen;
    laenge = utf8SequenzLaenge(text, pos, &cp);
    if (laenge == 0) {
        laenge = 1;
        return kErsatzzeichen;
    }
    return cp;
}

// Byte offset of the character with the 0-based index `index` (text.size()
// when the text has fewer characters).
std::size_t byteVonZeichen(std::string_view text, std::size_t index) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < index && pos < text.size(); ++i) {
        std::size_t l = 1;
        zeichenAn(text, pos, l);
        pos += l;
    }
    return pos;
}

// The first character of a text as UTF-8 (empty for an empty text).
std::string_view erstesZeichen(std::string_view text) {
    if (text.empty()) return {};
    std::size_t l = 1;
    zeichenAn(text, 0, l);
    return text.substr(0, l);
}

char32_t gross(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    switch (c) {
    case 0x0161:
        return 0x0160;
    case 0x0153:
        return 0x0152;
    case 0x017E:
        return 0x017D;
    case 0x00FF:
        return 0x0178;
    default:
        return c;
    }
}

template <class F>
std::string zeichenweise(std::string_view text, F f) {
    std::string s;
    s.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t l = 1;
        const char32_t c = zeichenAn(text, pos, l);
        if (c == kErsatzzeichen && l == 1)
            s += text[pos];  // an invalid byte stays as it is
        else
            utf8Anhaengen(s, f(c));
        pos += l;
    }
    return s;
}

// Byte offset of the first character of field n, or npos when the text has
// fewer than n-1 separators.
std::size_t feldAnfang(int n, std::string_view trenner, std::string_view text) {
    std::size_t p = 0;
    for (int i = 1; i < n; ++i) {
        if (trenner.empty()) return std::string_view::npos;
        const std::size_t f = text.find(trenner, p);
        if (f == std::string_view::npos) return std::string_view::npos;
        p = f + trenner.size();
    }
    return p;
}

std::size_t feldEnde(std::size_t anfang, std::string_view trenner, std::string_view text) {
    if (trenner.empty()) return text.size();
    const std::size_t q = text.find(trenner, anfang);
    return q == std::string_view::npos ? text.size() : q;
}

// Every occurrence replaced in one pass from the left.
std::string einmalErsetzen(std::string_view text, std::string_view suche, std::string_view ersatz) {
    std::string s;
    s.reserve(text.size());
    std::size_t p = 0;
    while (true) {
        const std::size_t f = text.find(suche, p);
        if (f == std::string_view::npos) break;
        s.append(text.substr(p, f - p));
        s.append(ersatz);
        p = f + suche.size();
    }
    s.append(text.substr(p));
    return s;
}

// Each occurrence of the two-character pair `von` overwritten by `zu`,
// scanning from the left.
std::string paarErsetzen(std::string s, std::string_view von, std::string_view zu) {
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] == von[0] && s[i + 1] == von[1]) {
            s[i] = zu[0];
            s[i + 1] = zu[1];
            ++i;  // the overwritten second character cannot start a pair again
        }
    }
    return s;
}

}  // namespace

std::string trimmen(std::string_view text) {
    const std::size_t a = text.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    const std::size_t b = text.find_last_not_of(' ');
    return std::string(text.substr(a, b - a + 1));
}

std::string zuText(std::string_view v) { return trimmen(v); }
std::string zuText(double v) { return zahlZuText(v); }

std::u32string utf8Dekodieren(std::string_view text) {
    std::u32string s;
    s.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t l = 1;
        s += zeichenAn(text, pos, l);
        pos += l;
    }
    return s;
}

std::string utf8Kodieren(std::u32string_view zeichen) {
    std::string s;
    s.reserve(zeichen.size());
    for (char32_t c : zeichen) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kErsatzzeichen;
        utf8Anhaengen(s, c);
    }
    return s;
}

std::size_t zeichenAnzahl(std::string_view text) {
    std::size_t n = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t l = 1;
        zeichenAn(text, pos, l);
        pos += l;
        ++n;
    }
    return n;
}

std::string zeichenLinks(std::string_view text, std::size_t n) {
    return std::string(text.substr(0, byteVonZeichen(text, n)));
}

std::string zeichenRechts(std::string_view text, std::size_t n) {
    const std::size_t anzahl = zeichenAnzahl(text);
    if (n >= anzahl) return std::string(text);
    return std::string(text.substr(byteVonZeichen(text, anzahl - n)));
}

std::string zeichenMitte(std::string_view text, std::size_t start, std::size_t n) {
    if (start < 1) start = 1;
    const std::size_t a = byteVonZeichen(text, start - 1);
    const std::string_view rest = text.substr(a);
    if (n == std::string_view::npos) return std::string(rest);
    return std::string(rest.substr(0, byteVonZeichen(rest, n)));
}

namespace {

// Keys, field names and tags are plain ASCII as a rule: those change case
// byte by byte, without decoding.
bool nurAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string grossbuchstaben(std::string_view text) {
    if (!nurAscii(text)) return zeichenweise(text, gross);
    std::string s(text);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 0x20);
    return s;
}

std::string kleinbuchstaben(std::string_view text) {
    if (!nurAscii(text)) return zeichenweise(text, zeichenFalten);
    std::string s(text);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 0x20);
    return s;
}

bool gleichOhneGrossKlein(std::string_view a, std::string_view b) { return gleichOhneGross(a, b); }

std::string feldHolen(int n, std::string_view trenner, std::string_view text) {
    const std::size_t p = feldAnfang(n, trenner, text);
    if (p == std::string_view::npos) return {};
    return std::string(text.substr(p, feldEnde(p, trenner, text) - p));
}

std::string restAbFeld(int n, std::string_view trenner, std::string_view text) {
    const std::size_t p = feldAnfang(n, trenner, text);
    if (p == std::string_view::npos) return {};
    return trimmen(text.substr(p));
}

std::string feldErsetzen(int n, std::string_view trenner, std::string_view text, std::string_view neu) {
    std::string basis(text);
    std::size_t p = feldAnfang(n, trenner, basis);
    if (p == std::string_view::npos) {
        if (trenner.empty()) return basis;  // no separator: there is no field n
        // Too few fields: lengthen the record with empty fields up to field n.
        int vorhanden = 1;
        for (std::size_t f = basis.find(trenner); f != std::string::npos; f = basis.find(trenner, f + trenner.size()))
            ++vorhanden;
        for (; vorhanden < n; ++vorhanden) basis.append(trenner);
        p = basis.size();
    }
    const std::size_t q = feldEnde(p, trenner, basis);
    std::string s = basis.substr(0, p);
    s.append(neu);
    s.append(basis.substr(q));
    return s;
}

std::string tagWertHolen(std::string_view schluessel, std::string_view tag) {
    if (schluessel.empty()) return {};
    std::string suche = "[";
    suche += schluessel;
    char zu = ']';
    std::size_t p = tag.find(suche);
    if (p == std::string_view::npos) {
        suche[0] = '{';
        zu = '}';
        p = tag.find(suche);
        if (p == std::string_view::npos) return {};
    }
    const std::size_t start = p + suche.size();
    const std::size_t ende = tag.find(zu, start);
    if (ende == std::string_view::npos) return {};
    return std::string(tag.substr(start, ende - start));
}

std::string tagWertSetzen(std::string_view schluessel, std::string_view tag, std::string_view wert) {
    if (schluessel.empty()) return std::string(tag);
    std::string gruppe = "[";
    gruppe += schluessel;
    const std::size_t p = tag.find(gruppe);
    gruppe += wert;
    gruppe += ']';
    if (p == std::string_view::npos) return std::string(tag) + gruppe;
    const std::size_t ende = tag.find(']', p);
    std::string s(tag.substr(0, p));
    s += gruppe;
    if (ende != std::string_view::npos) s.append(tag.substr(ende + 1));
    return s;
}

std::string ersetzenErstes(std::string_view text, std::string_view suche, std::string_view ersatz) {
    if (suche.empty()) return std::string(text);
    const std::size_t p = text.find(suche);
    if (p == std::string_view::npos) return std::string(text);
    std::string s(text.substr(0, p));
    s.append(ersatz);
    s.append(text.substr(p + suche.size()));
    return s;
}

std::string ersetzenAlle(std::string_view text, std::string_view suche, std::string_view ersatz) {
    if (suche.empty() || text.find(suche) == std::string_view::npos) return std::string(text);
    // Repeating "replace the first occurrence" could never end here.
    if (ersatz.find(suche) != std::string_view::npos) return einmalErsetzen(text, suche, ersatz);

    // The first occurrence of the current text is the one that ends first. The
    // finished part `aus` never holds the search text; the replacement goes back
    // in front of the unread rest (kept reversed, so its next byte is at the back).
    constexpr std::size_t kGrenze = std::size_t{16} << 20;
    std::string aus;
    aus.reserve(text.size());
    std::string rest(text.rbegin(), text.rend());
    while (!rest.empty()) {
        aus.push_back(rest.back());
        rest.pop_back();
        if (aus.size() >= suche.size() && aus.compare(aus.size() - suche.size(), suche.size(), suche) == 0) {
            aus.resize(aus.size() - suche.size());
            rest.append(ersatz.rbegin(), ersatz.rend());
            if (aus.size() + rest.size() > kGrenze) throw LaufzeitFehler(kFehlerUeberlauf);
        }
    }
    return aus;
}

std::string zeichenErsetzen(std::string_view text, std::string_view zeichen, std::string_view neu) {
    std::string s = trimmen(text);
    const std::string_view alt = erstesZeichen(zeichen);
    const std::string_view ersatz = erstesZeichen(neu);
    if (alt.empty() || ersatz.empty() || alt == ersatz) return s;
    return einmalErsetzen(s, alt, ersatz);
}

std::string umbruchKodieren(std::string_view text) { return paarErsetzen(trimmen(text), "\r\n", "||"); }

std::string umbruchDekodieren(std::string_view text) { return paarErsetzen(trimmen(text), "||", "\r\n"); }

std::string umbruchZuLeerzeichen(std::string_view text) { return paarErsetzen(std::string(text), "\r\n", "  "); }

}  // namespace dorvala
