#pragma once
// The start-up form "Bitte wählen Sie ..." without its window: the start-up
// sequence, the type choice, the web link and what the window shows.
// A Qt window (or a test) implements StartAnsicht and forwards its events.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ports/plattform.h"
#include "startup/core/ausgaben.h"
#include "startup/core/dienste.h"
#include "startup/core/netz.h"
#include "startup/core/start_zustand.h"

namespace dorvala::startup {

// What keeps Benutzer.txt from naming the edition, naming the file: missing,
// no regular file, no permission, too large, binary content, empty, lines
// without CR LF, no CDGRP, or (cdgrp given) an edition code that is unknown.
std::string benutzerDateiGrund(const std::filesystem::path& datei, std::string_view cdgrp);

// What the window shows (set by the load and the version check).
struct StartAnzeige {
    std::string versionImInternet;     // lblFeld(2)
    std::string benutzteVersion;       // lblFeld(4)
    std::string linkEinleitung;        // lblFeld(5)
    std::string erklaerung1;           // lblFeld(6)
    std::string erklaerung2;           // lblFeld(7)
    std::string linkText;              // lblFeld(1)
    bool versionPruefen = true;        // chkVersPr, ticked at design
    const Ausgabe* ausgabe = nullptr;  // logo, its frame and the separator line
};

// The window of the start-up form.
class StartAnsicht {
public:
    virtual ~StartAnsicht() = default;
    // Shows the window modeless and lets it paint.
    virtual void anzeigen() = 0;
    // Takes over the texts and the tick of StartAnzeige.
    virtual void aktualisieren() = 0;
    // Hides the window (type choice).
    virtual void verbergen() = 0;
    // Closes the window for good. The window calls StartFormular::schliessen()
    // when it closes, whoever closes it.
    virtual void entladen() = 0;
};

// The services the start-up form works with.
struct StartDienste {
    platform::Plattform& plattform;
    LaufendeKopie& laufendeKopie;
    Netz& netz;
    RixFrage& rixFrage;
    VertragsformularFabrik& fabrik;
};

// Window size and place of the start-up form in twips.
inline constexpr Rechteck kStartFenster{2200, 1640, 7500, 6570};

class StartFormular {
public:
    StartFormular(StartZustand& zustand, StartDienste dienste);

    void ansichtSetzen(StartAnsicht* ansicht) { ansicht_ = ansicht; }

    // The start-up sequence (the form's load): checks the installation,
    // fills the shared state and the display, shows the window and runs the
    // version check and the follow-up. Afterwards abgebrochen() tells whether
    // the start must end (the window is then not shown at all).
    void laden();
    bool abgebrochen() const { return startAbbrechen_; }

    // The user ticks or clears "Programmversion online prüfen".
    void versionPruefenSetzen(bool an) { anzeige_.versionPruefen = an; }

    // Button cmdMain(index): the contract type.
    void typWaehlen(int index);
    // Label lblFeld(index): only index 1, the web link, reacts.
    void linkKlicken(int index);

    // The window closes (every way): stores the version-check switch unless
    // the start was cancelled. Runs once.
    void schliessen();

    const StartAnzeige& anzeige() const { return anzeige_; }
    bool laedt() const { return laedt_; }

private:
    // The installation text, then what is wrong (the file and the reason).
    void installationFehlt(std::string_view titel, const std::string& grund);

    StartZustand& zustand_;
    StartDienste dienste_;
    StartAnsicht* ansicht_ = nullptr;
    StartAnzeige anzeige_;
    bool startAbbrechen_ = false;
    bool laedt_ = false;
    bool geschlossen_ = false;
};

// The font-size check of the type choice: a message when the screen has
// more than 100 logical dots per inch.
void windowsSchriftgradPruefen(platform::Plattform& plattform);

}  // namespace dorvala::startup
