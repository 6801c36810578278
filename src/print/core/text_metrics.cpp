#include "print/core/text_metrics.h"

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

double FesteMetrik::breite(std::string_view text, const Schrift& schrift) const {
    return static_cast<double>(zeichenAnzahl(text)) * schrift.groesse * 10.0;
}

ZeilenMass FesteMetrik::zeilenMass(const Schrift& schrift) const {
    const double em = schrift.groesse * 20.0;
    return {em * 0.8, em * 0.2, em * 1.2};
}

}  // namespace dorvala::druck
