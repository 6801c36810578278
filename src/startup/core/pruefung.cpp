/*
 * Runs the online version check and the rent-register follow-up. The version check fetches the
 * edition's version file and compares its first entry with the end of the program stand. The
 * follow-up walks the keys Rix1, Rix2, … of [RIX] and asks about records older than the waiting
 * time. rixUndVersPruefen catches run-time errors from both steps in one place and turns them into
 * a message, so a failed version check also skips the follow-up.
 */
#include "startup/core/pruefung.h"

#include "core/datum.h"
#include "core/encoding.h"
#include "core/fehler.h"
#include "core/ini.h"
#include "core/text.h"
#include "startup/core/ausgaben.h"
#include "startup/core/benutzer_daten.h"
#include "startup/core/texte.h"

namespace dorvala::startup {

namespace {

using platform::Antwort;
using platform::Knoepfe;

void versionMelden(platform::Plattform& p, std::string_view text) {
    p.meldungen.melden(std::string(text), std::string(texte::kVersionTitel));
}

// The version check proper; run-time errors leave it as LaufzeitFehler.
void versionPruefenSchritte(PruefUmgebung& u, std::string& versionImInternet, const std::function<void()>& anzeigen) {
    // The hourglass is released before each message box below.
    platform::SanduhrGuard sanduhr(u.plattform.sanduhr);
    if (!u.netz.internetVerbunden()) {
        sanduhr.freigeben();
        versionMelden(u.plattform, texte::kVersionFehlgeschlagen);
        return;
    }
    // For example, server S and edition "KLV" give S + "/ferlux/versionKLV.txt".
    const auto ergebnis = u.netz.holen(versionsAdresse(webServer(u.zustand.benutzerDatei), u.zustand.ovGruppe));
    if (!ergebnis) {
        sanduhr.freigeben();
        versionMelden(u.plattform, texte::kVersionFehlgeschlagen);
        return;
    }
    // ersterEintrag throws on a blank body; rixUndVersPruefen catches that.
    const std::string eintrag = ersterEintrag(textDekodieren(*ergebnis).text);
    versionImInternet = std::string(texte::kVersionImInternet) + eintrag;
    // The label is refreshed before the comparison message appears.
    if (anzeigen) anzeigen();
    sanduhr.freigeben();
    // Only the last five characters of the stand take part. Any difference, whether the online
    // stand is older or newer, gives the outdated message.
    if (zeichenRechts(u.zustand.programmStand, 5) != eintrag) versionMelden(u.plattform, texte::kVersionVeraltet);
}

}  // namespace

std::string webServer(const std::filesystem::path& benutzerDatei) {
    std::string server = iniLesen("PARAM", "WEBSERVER", benutzerDatei);
    // Every trailing "/" is removed, so "h//" becomes "h".
    if (server.empty()) server = kStandardWebServer;
    while (!server.empty() && server.back() == '/') server.pop_back();
    return server;
}

std::string versionsAdresse(std::string_view server, std::string_view ovGruppe) {
    std::string a(server);
    a += kVersionsPfadAnfang;
    // The edition is appended directly, with no separator.
    a += ovGruppe;
    a += ".txt";
    return a;
}

std::string ersterEintrag(std::string_view inhalt) {
    std::size_t i = 0;
    while (i < inhalt.size() && (inhalt[i] == ' ' || inhalt[i] == '\t')) ++i;
    if (i >= inhalt.size()) throw LaufzeitFehler(kFehlerDateiende);
    // A quote without a closing quote returns the rest of the text, line breaks included.
    if (inhalt[i] == '"') {
        const auto ende = inhalt.find('"', i + 1);
        return std::string(
            inhalt.substr(i + 1, ende == std::string_view::npos ? std::string_view::npos : ende - i - 1));
    }
    // For example, " 12345 ,x" gives "12345".
    const auto ende = inhalt.find_first_of(",\r\n", i);
    std::string eintrag(inhalt.substr(i, ende == std::string_view::npos ? std::string_view::npos : ende - i));
    while (!eintrag.empty() && (eintrag.back() == ' ' || eintrag.back() == '\t')) eintrag.pop_back();
    return eintrag;
}

void rixUndVersPruefen(PruefUmgebung& u, bool versionPruefen, std::string& versionImInternet,
                       const std::function<void()>& anzeigen) {
    try {
        versionImInternet.clear();
        // The empty label is shown before any network work starts.
        if (anzeigen) anzeigen();
        if (!versionPruefen)
            versionMelden(u.plattform, texte::kVersionAus);
        else
            versionPruefenSchritte(u, versionImInternet, anzeigen);

        const Ausgabe* ausgabe = ausgabeFuer(u.zustand.ovGruppe);
        if (ausgabe && ausgabe->rixAngeboten) rixNachfrage(u);
    } catch (const LaufzeitFehler& f) {
        u.plattform.meldungen.melden(fehlerMeldung(texte::kVersionProzedur, f));
    } catch (const std::exception& e) {
        u.plattform.meldungen.melden(
            fehlerMeldung(texte::kVersionProzedur, LaufzeitFehler(kFehlerUngueltigesArgument, e.what())));
    }
}

void rixNachfrage(PruefUmgebung& u) {
    const auto& datei = u.zustand.benutzerDatei;
    const platform::Datum h = u.plattform.uhr.heute();
    const Datum heute{h.tag, h.monat, h.jahr};

    // Counts empty keys in a row. If Rix2..Rix31 are empty, the count reaches 30 and Rix32 is
    // still read; one more empty key ends the scan.
    int leerInFolge = 0;
    for (int n = 1;; ++n) {
        const std::string schluessel = "Rix" + std::to_string(n);
        const std::string wert = iniLesen("RIX", schluessel, datei, "");
        if (wert.empty()) {
            if (leerInFolge == kRixLeereSchluesselHoechstens) return;
            ++leerInFolge;
            continue;
        }
        leerInFolge = 0;

        // Fields are separated by ";": field 1 is the date, field 2 the tenant and field 5 the
        // property.
        const std::string datumText = feldHolen(1, ";", wert);
        const auto datum = datumLesen(datumText, heute.jahr);
        // A record whose date cannot be read is skipped silently and kept.
        if (!datum) continue;
        // With a date on the 10th, the 12th gives 2 days and is skipped, while the 13th gives 3
        // and is asked.
        if (tageZwischen(*datum, heute) <= kRixWartetage) continue;

        const RixAntwort antwort = u.rixFrage.fragen({datumText, feldHolen(2, ";", wert), feldHolen(5, ";", wert)});
        // "Abbruch" ends the whole scan and leaves the later records untouched.
        if (antwort.abbruch) return;

        if (antwort.senden) {
            // The question repeats until a connection exists; any answer other than OK ends the
            // follow-up.
            while (!u.netz.internetVerbunden()) {
                const Antwort a =
                    u.plattform.meldungen.melden(std::string(texte::kVerbindungHerstellen),
                                                 std::string(texte::kBestaetigungTitel), Knoepfe::OKAbbrechen);
                if (a != Antwort::OK) return;
            }
            // The whole record becomes the value of query key "b".
            const std::string adresse = u.netz.adresseMitAbfrage(webServer(datei), kRixSeitenPfad, "b", wert);
            if (!u.plattform.desktop.webseiteOeffnen(adresse)) {
                u.plattform.meldungen.melden(std::string(texte::kBestaetigungNichtGeoeffnet),
                                             std::string(texte::kBestaetigungTitel));
                continue;  // the record stays
            }
        }

        // Deleting writes an empty value, so the key counts as empty in the next scan. "Noch
        // nicht" keeps the record for the next start.
        if (antwort.loeschen && !iniSchreiben("RIX", schluessel, datei, ""))
            u.plattform.meldungen.melden(schreibFehlerText(datei));
    }
}

}  // namespace dorvala::startup
