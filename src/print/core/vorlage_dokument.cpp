#include "print/core/vorlage_dokument.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "core/base64.h"
#include "core/fehler.h"

namespace dorvala::druck {

namespace {

constexpr const char* kLadeFehler =
    "Laden der Mietvertragvorlage fehlgeschlagen. Bitte Meldung an die Brisvane GmbH.";
constexpr const char* kTitel = "Druckvorschau";
constexpr const char* kZuVieleSeitenDuplex =
    "Fehler in der Druckvorschau. Zu viele Seiten wurden generiert. Möglicherweise ist die "
    "Papiergröße-Einstellung des Druckers nicht auf A4 Hochformat gesetzt.";
constexpr const char* kZuVieleSeiten =
    "Fehler der Druckvorschau. Zu viele Seiten wurden generiert. Möglicherweise ist die "
    "Papiergröße-Einstellung des Druckers nicht auf A4 Hochformat gesetzt.";
constexpr const char* kMeldungNachsatz = ". Bitte Meldung an die Brisvane GmbH.";

void melden(const VorlagenKontext& kx, std::string text, std::string titel = {}) {
    kx.plattform.meldungen.melden(std::move(text), std::move(titel));
}

// The hourglass while a document is built; back to normal on every way out.
class SanduhrWaehrendAufbau : public platform::SanduhrGuard {
public:
    explicit SanduhrWaehrendAufbau(const platform::Plattform& p) : SanduhrGuard(p.sanduhr) {}
    void beenden() { freigeben(); }
};

bool seiteVorhanden(const std::filesystem::path& pfad) {
    std::error_code fc;
    return std::filesystem::is_regular_file(pfad, fc);
}

// Every error that reaches a builder as a run-time error with its number.
template <typename Schritt>
std::optional<LaufzeitFehler> abfangen(Schritt&& schritt) {
    try {
        schritt();
        return std::nullopt;
    } catch (const LaufzeitFehler& f) {
        return f;
    } catch (const std::exception&) {
        return LaufzeitFehler(kFehlerUngueltigesArgument);
    }
}

}  // namespace

bool ladeMVVorlage(Druckflaeche& flaeche, VorlagenKontext& kx) {
    const DruckEinstellungen& e = kx.einstellungen;
    SanduhrWaehrendAufbau sanduhr(kx.plattform);
    bool ergebnis = false;

    const auto fehler = abfangen([&] {
        // Every document starts from a fresh reader state: the position,
        // paragraph text and font of an earlier document (or of another
        // surface) do not leak into this one.
        kx.zustand = VorlagenZustand{};
        flaeche.dokumentBeginnen();
        const int n = e.seitenAnzahl;
        for (int p = 1; p <= n; ++p) {
            const std::filesystem::path datei = vorlagenSeitenDatei(e, p);
            if (!seiteVorhanden(datei)) {
                melden(kx, kLadeFehler, kTitel);
                return;
            }
            if (p > 1) flaeche.neueSeite();
            ladeSeite(datei, flaeche, kx);
            if (e.duplexDruck) {
                if (p == 1) flaeche.neueSeite();
                if (flaeche.seitenAnzahl() > n + 1) {
                    melden(kx, kZuVieleSeitenDuplex, kTitel);
                    break;
                }
            } else if (flaeche.seitenAnzahl() > n) {
                melden(kx, kZuVieleSeiten, kTitel);
                break;
            }
        }
        flaeche.dokumentBeenden();
        ergebnis = true;
    });

    sanduhr.beenden();
    if (fehler) {
        melden(kx, fehlerZeile("Fehler in basMVEdit beim Laden der Vorlage (Prozedur: ladeMVVorlage) Fehler:",
                               *fehler) +
                       kMeldungNachsatz);
        return false;
    }
    return ergebnis;
}

bool ladeTestVorlage(Druckflaeche& flaeche, VorlagenKontext& kx) {
    const DruckEinstellungen& e = kx.einstellungen;
    SanduhrWaehrendAufbau sanduhr(kx.plattform);
    bool ergebnis = false;

    const auto fehler = abfangen([&] {
        kx.zustand = VorlagenZustand{};
        const std::filesystem::path muster = e.vorlagenPfad / "muster.jpg";
        dateiDekodieren(e.programmOrdner / "bmus.crq", muster);
        flaeche.dokumentBeginnen();
        for (int p = 1; p <= e.seitenAnzahl; ++p) {
            const std::filesystem::path datei = vorlagenSeitenDatei(e, p);
            if (!seiteVorhanden(datei)) {
                melden(kx, kLadeFehler);
                return;
            }
            if (p > 1) flaeche.neueSeite();
            // The sample picture covers the whole page, behind the template.
            flaeche.bildDatei(muster, 0, 0, flaeche.seitenBreite(), flaeche.seitenHoehe());
            ladeSeite(datei, flaeche, kx);
            if (e.duplexDruck && p == 1) flaeche.neueSeite();
        }
        flaeche.dokumentBeenden();
        ergebnis = true;
    });

    sanduhr.beenden();
    if (fehler) {
        melden(kx, fehlerZeile("Fehler in basMVEdit in der Prozedur ladeTestVorlage. Fehler:", *fehler) +
                       kMeldungNachsatz);
        return false;
    }
    return ergebnis;
}

std::int16_t vorlagenSeitenAnzahl(std::string_view mvArt) {
    if (mvArt == "WR") return 16;
    if (mvArt == "EFH" || mvArt == "EW") return 15;
    if (mvArt == "GEW") return 14;
    if (mvArt == "GAR") return 4;
    return 0;
}

std::filesystem::path vorlagenSeitenDatei(const DruckEinstellungen& einstellungen, int seite) {
    char name[32];
    std::snprintf(name, sizeof name, "seite%03d.mvq", seite);
    return einstellungen.vorlagenPfad / name;
}

}  // namespace dorvala::druck
