/*
 * Checks drawn elements against the document limits and reckons the archive bytes that an element
 * or a font entry takes. Pruefer and Groesse are visitors over the Element variant, dispatched
 * through std::visit. The single-value checks below serve both the visitor and other callers
 * directly.
 */
#include "print/core/dokument_grenzen.h"

#include <cmath>

namespace dorvala::druck {

// NaN and infinities fail std::isfinite. The bound holds on both sides, so -1.0e7 passes and
// anything past it fails.
bool koordinateZulaessig(double v) { return std::isfinite(v) && std::fabs(v) <= kHoechstKoordinate; }

bool schriftGroesseZulaessig(double punkte) {
    return std::isfinite(punkte) && std::fabs(punkte) <= kHoechstSchriftGroesse;
}

bool winkelZulaessig(std::int64_t zehntelGrad) {
    // Both ends are included, so exactly ±kHoechstWinkel passes and one tenth of a degree more
    // fails.
    return zehntelGrad >= -kHoechstWinkel && zehntelGrad <= kHoechstWinkel;
}

bool seitenMassZulaessig(double twips) {
    // Unlike coordinates, page sizes also have a lower bound, so zero or negative sizes fail.
    return std::isfinite(twips) && twips >= kKleinsteSeite && twips <= kGroessteSeite;
}

bool schriftZulaessig(const Schrift& s) {
    return s.name.size() <= kHoechstNamenLaenge && schriftGroesseZulaessig(s.groesse);
}

namespace {

struct Pruefer {
    bool operator()(const TextElement& t) const {
        return koordinateZulaessig(t.x) && koordinateZulaessig(t.y) && koordinateZulaessig(t.wortAbstand) &&
               winkelZulaessig(t.winkel) && t.text.size() <= kHoechstTextLaenge && schriftZulaessig(t.schrift);
    }
    bool operator()(const LinienElement& l) const {
        return koordinateZulaessig(l.x1) && koordinateZulaessig(l.y1) && koordinateZulaessig(l.x2) &&
               koordinateZulaessig(l.y2) && koordinateZulaessig(l.stift);
    }
    bool operator()(const PolygonElement& p) const {
        if (!koordinateZulaessig(p.stift) || p.punkte.size() > kHoechstPunkte) return false;
        for (const Punkt& pt : p.punkte) {
            if (!koordinateZulaessig(pt.x) || !koordinateZulaessig(pt.y)) return false;
        }
        return true;
    }
    bool operator()(const BildElement& b) const {
        return koordinateZulaessig(b.x1) && koordinateZulaessig(b.y1) && koordinateZulaessig(b.x2) &&
               koordinateZulaessig(b.y2);
    }
};

struct Groesse {
    // Only the text length varies: a 5-byte text counts 1+8+8+4+4+8+4+5 = 42 bytes.
    std::uint64_t operator()(const TextElement& t) const { return 1 + 8 + 8 + 4 + 4 + 8 + 4 + t.text.size(); }
    std::uint64_t operator()(const LinienElement&) const { return 1 + 5 * 8; }
    // Each point adds 16 bytes, so a triangle counts 1+8+4+3*16 = 61.
    std::uint64_t operator()(const PolygonElement& p) const { return 1 + 8 + 4 + 16 * p.punkte.size(); }
    std::uint64_t operator()(const BildElement&) const { return 1 + 4 * 8 + 4; }
};

}  // namespace

bool elementZulaessig(const Element& e) { return std::visit(Pruefer{}, e); }

std::uint64_t archivGroesse(const Element& e) { return std::visit(Groesse{}, e); }

// A font with a 5-byte name counts 4+5+8+1 = 18 bytes.
std::uint64_t archivGroesse(const Schrift& s) { return 4 + s.name.size() + 8 + 1; }

}  // namespace dorvala::druck
