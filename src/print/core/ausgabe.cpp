#include "print/core/ausgabe.h"

namespace dorvala::druck {

std::optional<std::string> bereichFehler(const Dokument& dok, const DruckAuftrag& a) {
    const int n = static_cast<int>(dok.seiten.size());
    if (n == 0) return std::string("Das Dokument hat keine Seiten.");
    if (a.vonSeite == 0 && a.bisSeite == 0) return std::nullopt;
    if (a.vonSeite < 1 || a.bisSeite < a.vonSeite || a.bisSeite > n) {
        return "Der Seitenbereich " + std::to_string(a.vonSeite) + " bis " + std::to_string(a.bisSeite) +
               " liegt nicht im Dokument (1 bis " + std::to_string(n) + ").";
    }
    return std::nullopt;
}

}  // namespace dorvala::druck
