#include "print/core/text_metrics.h"

#include <cmath>
#include <optional>

namespace dorvala::druck {

namespace {

constexpr double kToleranz = 0.01;  // twips

bool istFolgebyte(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length in bytes of the code point starting at i.
std::size_t zeichenLaenge(std::string_view t, std::size_t i) {
    std::size_t n = 1;
    while (i + n < t.size() && istFolgebyte(static_cast<unsigned char>(t[i + n]))) ++n;
    return n;
}

class Umbrecher {
public:
    Umbrecher(const TextMetrics& m, const Schrift& s, double erste, double weitere)
        : m_(m), s_(s), erste_(erste), weitere_(weitere), leer_(m.breite(" ", s)) {}

    std::vector<UmbruchZeile> los(std::string_view text) {
        std::size_t anfang = 0;
        while (true) {
            const std::size_t ende = text.find('\n', anfang);
            abschnitt(text.substr(anfang, ende == std::string_view::npos ? std::string_view::npos : ende - anfang));
            if (ende == std::string_view::npos) break;
            anfang = ende + 1;
        }
        return std::move(zeilen_);
    }

private:
    double verfuegbar() const { return zeilen_.empty() ? erste_ : weitere_; }

    void abschnitt(std::string_view t) {
        std::size_t i = 0;
        while (i < t.size()) {
            while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\r')) ++i;
            std::size_t j = i;
            while (j < t.size() && t[j] != ' ' && t[j] != '\t' && t[j] != '\r') ++j;
            if (j > i) wort(std::string(t.substr(i, j - i)));
            i = j;
        }
        zeileAbschliessen(true);
    }

    void wort(std::string w) {
        double b = m_.breite(w, s_);
        while (true) {
            if (!aktuell_.woerter.empty()) {
                if (aktuell_.breite + leer_ + b <= verfuegbar() + kToleranz) {
                    aktuell_.breite += leer_ + b;
                    aktuell_.woerter.push_back(std::move(w));
                    aktuell_.breiten.push_back(b);
                    return;
                }
                zeileAbschliessen(false);
                continue;
            }
            if (b <= verfuegbar() + kToleranz) {
                aktuell_.breite = b;
                aktuell_.woerter.push_back(std::move(w));
                aktuell_.breiten.push_back(b);
                return;
            }
            // Longer than a whole line: the longest prefix that fits, at
            // least one character, on a line of its own.
            std::size_t teil = zeichenLaenge(w, 0);
            double teilBreite = m_.breite(std::string_view(w).substr(0, teil), s_);
            while (teil < w.size()) {
                const std::size_t naechstes = teil + zeichenLaenge(w, teil);
                const double nb = m_.breite(std::string_view(w).substr(0, naechstes), s_);
                if (nb > verfuegbar() + kToleranz) break;
                teil = naechstes;
                teilBreite = nb;
            }
            aktuell_.woerter.push_back(w.substr(0, teil));
            aktuell_.breiten.push_back(teilBreite);
            aktuell_.breite = teilBreite;
            if (teil == w.size()) return;
            zeileAbschliessen(false);
            w.erase(0, teil);
            b = m_.breite(w, s_);
        }
    }

    void zeileAbschliessen(bool hart) {
        aktuell_.hartesEnde = hart;
        zeilen_.push_back(std::move(aktuell_));
        aktuell_ = UmbruchZeile{};
    }

    const TextMetrics& m_;
    const Schrift& s_;
    double erste_;
    double weitere_;
    double leer_;
    UmbruchZeile aktuell_;
    std::vector<UmbruchZeile> zeilen_;
};

}  // namespace

std::size_t zeichenAnzahl(std::string_view utf8) {
    std::size_t n = 0;
    for (const char c : utf8) {
        if (!istFolgebyte(static_cast<unsigned char>(c))) ++n;
    }
    return n;
}

std::vector<UmbruchZeile> TextMetrics::umbrechen(std::string_view text, const Schrift& schrift, double ersteBreite,
                                                 double weitereBreite) const {
    return Umbrecher(*this, schrift, ersteBreite, weitereBreite).los(text);
}

double TextMetrics::hoechsterRueckgang(const Schrift&) const { return kRueckgangUnbekannt; }

namespace {

// The places where the right-to-left shortening can stop: 0, the end, and
// every byte that starts a UTF-8 sequence. A stray continuation byte joins
// the character before it.
class Schnittstellen {
public:
    explicit Schnittstellen(std::string_view t) : t_(t) {}
    // The largest place not above p.
    std::size_t bis(std::size_t p) const {
        if (p >= t_.size()) return t_.size();
        while (p > 0 && istFolgebyte(static_cast<unsigned char>(t_[p]))) --p;
        return p;
    }
    // The place before c (c > 0): one character dropped.
    std::size_t vor(std::size_t c) const { return bis(c - 1); }
    // The place after c (c below the end).
    std::size_t nach(std::size_t c) const {
        std::size_t e = c + 1;
        while (e < t_.size() && istFolgebyte(static_cast<unsigned char>(t_[e]))) ++e;
        return e;
    }

private:
    std::string_view t_;
};

// Widths of beginnings, the last one remembered (the bisection and the
// check that follows it often ask for the same one).
class Messer {
public:
    Messer(std::string_view t, const BreitenMessung& breite) : t_(t), breite_(breite) {}
    double operator()(std::size_t c) {
        if (c != letzte_) {
            letzte_ = c;
            wert_ = breite_(t_.substr(0, c));
        }
        return wert_;
    }

private:
    std::string_view t_;
    const BreitenMessung& breite_;
    std::size_t letzte_ = std::string_view::npos;
    double wert_ = 0;
};

// Texts up to this length are measured whole first: most values fit.
constexpr std::size_t kGanzZuerstBis = 512;
// The first beginning the doubling tries.
constexpr std::size_t kErsterSchritt = 32;

}  // namespace

std::size_t passendeLaenge(std::string_view text, double x, double grenze, const BreitenMessung& breite,
                           double rueckgang) {
    const std::size_t n = text.size();
    if (n == 0) return 0;
    const Schnittstellen stellen(text);
    Messer w(text, breite);
    // The condition of the loop: this beginning is too wide.
    const auto zuBreit = [&](std::size_t c) { return x + w(c) > grenze; };
    // This beginning and every longer one are too wide.
    const auto alleZuBreit = [&](std::size_t c) { return x + (w(c) - rueckgang) > grenze; };

    // lo: no longer beginning is known to be too wide beyond it; every place
    // from hi on is too wide.
    std::size_t lo = 0;
    std::optional<std::size_t> hi;
    if (n <= kGanzZuerstBis) {
        if (!zuBreit(n)) return n;
        hi = n;
    } else {
        for (std::size_t p = kErsterSchritt; p < n; p *= 2) {
            const std::size_t c = stellen.bis(p);
            if (c <= lo) continue;
            if (alleZuBreit(c)) {
                hi = c;
                break;
            }
            lo = c;
        }
        if (!hi) {
            if (!zuBreit(n)) return n;
            hi = n;
        }
    }
    while (stellen.nach(lo) < *hi) {
        std::size_t mitte = stellen.bis(lo + (*hi - lo) / 2);
        if (mitte <= lo) mitte = stellen.nach(lo);
        if (alleZuBreit(mitte)) {
            hi = mitte;
        } else {
            lo = mitte;
        }
    }

    // From lo down, one character at a time, as the loop goes.
    const bool begrenzt = std::isfinite(rueckgang);
    std::size_t c = lo;
    std::size_t zuletztZuBreit = *hi;
    for (std::size_t schritte = 0; c > 0; ++schritte) {
        if (!zuBreit(c)) return c;
        zuletztZuBreit = c;
        c = stellen.vor(c);
        if (begrenzt && schritte >= kHoechstEinzelnGemessen) {
            // A long run of characters that hardly add width: the rest by
            // bisection between a beginning that fits (at least the empty
            // one) and the last one found too wide.
            std::size_t unten = 0;
            std::size_t oben = zuletztZuBreit;
            while (stellen.nach(unten) < oben) {
                std::size_t mitte = stellen.bis(unten + (oben - unten) / 2);
                if (mitte <= unten) mitte = stellen.nach(unten);
                if (zuBreit(mitte)) {
                    oben = mitte;
                } else {
                    unten = mitte;
                }
            }
            return unten;
        }
    }
    return 0;
}

double FesteMetrik::breite(std::string_view text, const Schrift& schrift) const {
    return static_cast<double>(zeichenAnzahl(text)) * schrift.groesse * 10.0;
}

ZeilenMass FesteMetrik::zeilenMass(const Schrift& schrift) const {
    const double em = schrift.groesse * 20.0;
    return {em * 0.8, em * 0.2, em * 1.2};
}

}  // namespace dorvala::druck
