/*
 * Drives the start-up form. laden checks for a running copy, locates Benutzer.txt, resolves the
 * edition, fills the state and the display data, shows the view and then runs the online check.
 * typWaehlen and linkKlicken are user actions that close the form; schliessen stores the tick of
 * the online check. The flags laedt_, geschlossen_ and startAbbrechen_ make those actions do
 * nothing during loading, after closing or after an aborted start. installationFehlt sets
 * startAbbrechen_, so schliessen then writes nothing.
 */
#include "startup/core/start_formular.h"

#include "core/file_io.h"
#include "core/ini.h"
#include "core/pfade.h"
#include "core/text.h"
#include "core/version.h"
#include "startup/core/benutzer_daten.h"
#include "startup/core/pruefung.h"
#include "startup/core/texte.h"

namespace dorvala::startup {

namespace {

using platform::Antwort;
using platform::Knoepfe;
using platform::StandardKnopf;
using platform::Symbol;

// Clears a flag when the scope ends.
struct FlagZurueck {
    // Holds a reference to the member flag. The destructor clears it on every exit from laden,
    // early returns and exceptions included.
    bool& flag;
    ~FlagZurueck() { flag = false; }
};

}  // namespace

StartFormular::StartFormular(StartZustand& zustand, StartDienste dienste) : zustand_(zustand), dienste_(dienste) {}

void StartFormular::installationFehlt(std::string_view titel, const std::string& grund) {
    std::string text(texte::kInstallation);
    // The reason follows after an empty line, and only when there is one.
    if (!grund.empty()) text += "\r\n\r\n" + grund;
    dienste_.plattform.meldungen.melden(std::move(text), std::string(titel));
    startAbbrechen_ = true;
}

// Tries the explanations in a fixed order: read failure, invalid ini content, unknown edition,
// empty file, CR-only line ends, and finally missing CDGRP. The first two callers pass an empty
// cdgrp, so they never get the unknown-edition text.
std::string benutzerDateiGrund(const std::filesystem::path& datei, std::string_view cdgrp) {
    const std::string name = pfadText(datei);
    // One read explains the failure. Missing, no file, no permission, too
    // large: the reader says which.
    std::string inhalt;
    if (auto gelesen = dateiLesen(datei, inhalt); !gelesen) return gelesen.fehler().text;
    if (auto geprueft = iniInhaltPruefen(datei, inhalt); !geprueft) return geprueft.fehler().text;
    if (!cdgrp.empty())
        return "Der Ortsverein „" + std::string(cdgrp) + "“ (Eintrag CDGRP im Abschnitt [PARAM] der Datei " + name +
               ") ist unbekannt.";
    // A file holding only blanks, tabs or line breaks counts as empty.
    if (inhalt.find_first_not_of(" \t\r\n") == std::string::npos) return "Die Datei " + name + " ist leer.";
    if (zeilenEndenNurMitCr(inhalt)) return zeilenEndeMeldung(datei);
    return "In der Datei " + name +
           " ist kein Ortsverein eingetragen (der Eintrag CDGRP im Abschnitt [PARAM] fehlt "
           "oder ist leer).";
}

void StartFormular::laden() {
    // Set first because events are processed further down; clicks arriving then are ignored.
    laedt_ = true;
    FlagZurueck zurueck{laedt_};
    auto& p = dienste_.plattform;

    if (dienste_.laufendeKopie.laeuftBereits()) {
        const Antwort a =
            p.meldungen.melden(std::string(texte::kLaeuftBereits), std::string(texte::kLaeuftBereitsTitel),
                               Knoepfe::JaNein, Symbol::Keins, StandardKnopf::Zweiter);
        // The default button is the second one (Nein). Any answer other than Ja aborts the start.
        if (a != Antwort::Ja) {
            startAbbrechen_ = true;
            return;
        }
    }

    zustand_.benutzerDatei = zustand_.programmOrdner / "Benutzer.txt";
    std::error_code fehler;
    // The error_code overload does not throw; a failure counts as "no file".
    if (!std::filesystem::is_regular_file(zustand_.benutzerDatei, fehler)) {
        installationFehlt(texte::kTitelKeineDatei, benutzerDateiGrund(zustand_.benutzerDatei, {}));
        return;
    }

    const std::string cdgrp = iniLesen("PARAM", "CDGRP", zustand_.benutzerDatei, "");
    // Upper-casing lets "klv" in the file find KLV.
    zustand_.ovGruppe = grossbuchstaben(cdgrp);
    if (zustand_.ovGruppe.empty()) {
        installationFehlt(texte::kTitelKeineAusgabe, benutzerDateiGrund(zustand_.benutzerDatei, {}));
        return;
    }

    // The program's own stand; no settings file changes it.
    zustand_.programmStand = kProgrammStand;
    anzeige_.benutzteVersion = std::string(texte::kBenutzteVersion) + zustand_.programmStand;

    const Ausgabe* ausgabe = ausgabeFuer(zustand_.ovGruppe);
    if (!ausgabe) {
        installationFehlt(texte::kTitelUnbekannteAusgabe, benutzerDateiGrund(zustand_.benutzerDatei, cdgrp));
        return;
    }
    zustand_.hilfePdf = ausgabe->hilfePdf;
    anzeige_.ausgabe = ausgabe;
    anzeige_.linkEinleitung = ausgabe->linkEinleitung;
    anzeige_.linkText = ausgabe->linkText;

    anzeige_.erklaerung1 = texte::kErklaerung1;
    anzeige_.erklaerung2 = texte::kErklaerung2;

    // Only "Nein" turns the check off; any other value keeps the tick as it is.
    if (zuText(iniLesen("PARAM", "ONLINE_PRUEFUNG", zustand_.benutzerDatei)) == "Nein") anzeige_.versionPruefen = false;

    vermieterDatenLesen(zustand_);

    // "Ja" gives -1 and anything else gives 0. The value is compared as read, without the zuText
    // step used for ONLINE_PRUEFUNG.
    zustand_.duplexDruck = iniLesen("PARAM", "DUPLEX-DRUCK", zustand_.benutzerDatei) == "Ja" ? -1 : 0;
    zustand_.archivierenErzwingen = iniLesen("PARAM", "ARCHIVIEREN_ERZWINGEN", zustand_.benutzerDatei) == "Ja" ? -1 : 0;

    if (ansicht_) {
        ansicht_->aktualisieren();
        ansicht_->anzeigen();
    }
    // Pending events are handled so the form appears before the network check, which may be slow.
    p.ereignisse.ausstehendeVerarbeiten();

    PruefUmgebung umgebung{zustand_, p, dienste_.netz, dienste_.rixFrage};
    // The callback refreshes the view each time the version label changes.
    rixUndVersPruefen(umgebung, anzeige_.versionPruefen, anzeige_.versionImInternet, [this] {
        if (ansicht_) ansicht_->aktualisieren();
    });
}

void StartFormular::typWaehlen(int index) {
    if (laedt_ || geschlossen_ || startAbbrechen_) return;
    const VertragsTyp* typ = vertragsTypNachIndex(index);
    if (!typ) return;
    auto& p = dienste_.plattform;

    bool geoeffnet = false;
    {
        platform::SanduhrGuard sanduhr(p.sanduhr);
        if (ansicht_) ansicht_->verbergen();
        windowsSchriftgradPruefen(p);
        zustand_.mvArt = typ->code;
        geoeffnet = dienste_.fabrik.oeffnen(zustand_, typ->code);
    }
    if (!geoeffnet) {
        // On failure mvArt is cleared, so no stale type remains, and the form reappears.
        zustand_.mvArt.clear();
        if (ansicht_) ansicht_->anzeigen();
        return;
    }
    if (ansicht_) ansicht_->entladen();
    schliessen();
}

void StartFormular::linkKlicken(int index) {
    // Only link 1 reacts; clicks on any other index are ignored.
    if (index != 1 || laedt_ || geschlossen_ || startAbbrechen_ || !anzeige_.ausgabe) return;
    dienste_.plattform.desktop.webseiteOeffnen(std::string(anzeige_.ausgabe->linkZiel));
    // The form closes even when the page did not open.
    if (ansicht_) ansicht_->entladen();
    schliessen();
}

void StartFormular::schliessen() {
    // A second call does nothing.
    if (geschlossen_) return;
    geschlossen_ = true;
    // After an aborted start nothing is written, so a faulty Benutzer.txt stays unchanged.
    if (startAbbrechen_) return;
    // Writes "Ja" or "Nein", the values that laden reads back.
    if (!iniSchreiben("PARAM", "ONLINE_PRUEFUNG", zustand_.benutzerDatei, anzeige_.versionPruefen ? "Ja" : "Nein"))
        dienste_.plattform.meldungen.melden(schreibFehlerText(zustand_.benutzerDatei));
}

void windowsSchriftgradPruefen(platform::Plattform& plattform) {
    // For example, 96 logical DPI passes and 120 gives the font-size warning.
    if (plattform.bildschirm.logischeDpi() > 100)
        plattform.meldungen.melden(std::string(texte::kSchriftgrad), std::string(texte::kSchriftgradTitel));
}

}  // namespace dorvala::startup
