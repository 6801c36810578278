#include "print/core/vorlage_dokument.h"

#include <cstddef>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/fehler.h"
#include "print/core/muster_bild.h"

namespace dorvala::druck {

namespace {

constexpr const char* kLadeFehler = "Laden der Mietvertragvorlage fehlgeschlagen. Bitte Meldung an die Brisvane GmbH.";
constexpr const char* kTitel = "Druckvorschau";
constexpr const char* kZuVieleSeitenDuplex =
    "Fehler in der Druckvorschau. Zu viele Seiten wurden generiert. Möglicherweise ist die "
    "Papiergröße-Einstellung des Druckers nicht auf A4 Hochformat gesetzt.";
constexpr const char* kZuVieleSeiten =
    "Fehler der Druckvorschau. Zu viele Seiten wurden generiert. Möglicherweise ist die "
    "Papiergröße-Einstellung des Druckers nicht auf A4 Hochformat gesetzt.";
constexpr const char* kMeldungNachsatz = ". Bitte Meldung an die Brisvane GmbH.";
constexpr const char* kMVVorlageFehler = "Fehler in basMVEdit beim Laden der Vorlage (Prozedur: ladeMVVorlage) Fehler:";
constexpr const char* kTestVorlageFehler = "Fehler in basMVEdit in der Prozedur ladeTestVorlage. Fehler:";
// What a full disk means for the test document.
constexpr const char* kTestVorlageVoll =
    "Ohne das Musterbild können Testdruck und PDF-Testdatei nicht erstellt werden.";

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

// A builder's messages: each goes into the context's log as it arises; the
// result gets the log from the build's start.
class AufbauMeldungen {
public:
    explicit AufbauMeldungen(VorlagenKontext& kx) : kx_(kx), anfang_(kx.protokoll.anzahl()) {}

    void melden(std::string text, std::string titel = {}, std::filesystem::path datei = {}) {
        VorlagenMeldung m;
        m.text = std::move(text);
        m.titel = std::move(titel);
        m.datei = std::move(datei);
        kx_.protokoll.anhaengen(std::move(m));
    }
    void melden(VorlagenMeldung m) { kx_.protokoll.anhaengen(std::move(m)); }

    VorlagenErgebnis ergebnis(bool ok) const {
        VorlagenErgebnis e;
        e.ok = ok;
        const auto& alle = kx_.protokoll.alle();
        e.meldungen.assign(alle.begin() + static_cast<std::ptrdiff_t>(anfang_), alle.end());
        return e;
    }

private:
    VorlagenKontext& kx_;
    std::size_t anfang_;
};

// Runs a build step. A run-time error (also a lack of memory or a file
// system fault, as their run-time errors) becomes the builder's own message
// with its number; a full disk is no fault of the program and is told in
// the step's words, followed by `wennVoll` (what it means for the
// document); any other fault is reported as what it is. true when the step
// ran to its end.
template <typename Schritt>
bool abfangen(AufbauMeldungen& meldungen, std::string_view praefix, std::string_view wennVoll, Schritt&& schritt) {
    const auto fehler = [&](const LaufzeitFehler& f) {
        VorlagenMeldung m;
        m.nummer = f.nummer;
        if (f.nummer == kFehlerDatentraegerVoll)
            m.text = wennVoll.empty() ? f.text() : f.text() + "\n" + std::string(wennVoll);
        else
            m.text = fehlerZeile(praefix, f) + kMeldungNachsatz;
        meldungen.melden(std::move(m));
    };
    try {
        schritt();
        return true;
    } catch (const LaufzeitFehler& f) {
        fehler(f);
    } catch (const std::exception& e) {
        if (const auto f = alsLaufzeitFehler(e))
            fehler(*f);
        else
            meldungen.melden(unerwarteterVorlagenFehler(e.what()));
    } catch (...) {
        meldungen.melden(unerwarteterVorlagenFehler("unbekannte Ausnahme"));
    }
    return false;
}

}  // namespace

VorlagenErgebnis ladeMVVorlage(Druckflaeche& flaeche, VorlagenKontext& kx) {
    const DruckEinstellungen& e = kx.einstellungen;
    // Messages of earlier builds that nobody took are the results of those
    // builds: each build starts with an empty log.
    kx.protokoll.leeren();
    AufbauMeldungen meldungen(kx);
    SanduhrWaehrendAufbau sanduhr(kx.plattform);
    bool ergebnis = false;

    const bool durch = abfangen(meldungen, kMVVorlageFehler, {}, [&] {
        // Every document starts from a fresh reader state: the position,
        // paragraph text and font of an earlier document (or of another
        // surface) do not leak into this one.
        kx.zustand = VorlagenZustand{};
        flaeche.dokumentBeginnen();
        const int n = e.seitenAnzahl;
        for (int p = 1; p <= n; ++p) {
            const std::filesystem::path datei = vorlagenSeitenDatei(e, p);
            if (!seiteVorhanden(datei)) {
                meldungen.melden(kLadeFehler, kTitel, datei);
                return;
            }
            if (p > 1) flaeche.neueSeite();
            (void)ladeSeite(datei, flaeche, kx);
            if (e.duplexDruck) {
                if (p == 1) flaeche.neueSeite();
                if (flaeche.seitenAnzahl() > n + 1) {
                    meldungen.melden(kZuVieleSeitenDuplex, kTitel);
                    break;
                }
            } else if (flaeche.seitenAnzahl() > n) {
                meldungen.melden(kZuVieleSeiten, kTitel);
                break;
            }
        }
        flaeche.dokumentBeenden();
        ergebnis = true;
    });

    sanduhr.beenden();
    return meldungen.ergebnis(durch && ergebnis);
}

VorlagenErgebnis ladeTestVorlage(Druckflaeche& flaeche, VorlagenKontext& kx) {
    const DruckEinstellungen& e = kx.einstellungen;
    kx.protokoll.leeren();
    AufbauMeldungen meldungen(kx);
    SanduhrWaehrendAufbau sanduhr(kx.plattform);
    bool ergebnis = false;

    const bool durch = abfangen(meldungen, kTestVorlageFehler, kTestVorlageVoll, [&] {
        kx.zustand = VorlagenZustand{};
        const std::filesystem::path muster = musterBildBereitstellen(e.programmOrdner, e.vorlagenPfad);
        flaeche.dokumentBeginnen();
        for (int p = 1; p <= e.seitenAnzahl; ++p) {
            const std::filesystem::path datei = vorlagenSeitenDatei(e, p);
            if (!seiteVorhanden(datei)) {
                meldungen.melden(kLadeFehler, {}, datei);
                return;
            }
            if (p > 1) flaeche.neueSeite();
            // The sample picture covers the whole page, behind the template.
            flaeche.bildDatei(muster, 0, 0, flaeche.seitenBreite(), flaeche.seitenHoehe());
            (void)ladeSeite(datei, flaeche, kx);
            if (e.duplexDruck && p == 1) flaeche.neueSeite();
        }
        flaeche.dokumentBeenden();
        ergebnis = true;
    });

    sanduhr.beenden();
    return meldungen.ergebnis(durch && ergebnis);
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
