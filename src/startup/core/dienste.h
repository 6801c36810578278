#pragma once
// What the start-up needs besides the platform: the running-copy test, the
// follow-up question, the landlord-data dialog and the contract forms.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "startup/core/start_zustand.h"

namespace dorvala::startup {

// Whether another copy of the program runs already for this user.
class LaufendeKopie {
public:
    virtual ~LaufendeKopie() = default;
    virtual bool laeuftBereits() = 0;
};

// The follow-up question about a logged rent-register sheet ("RIX -
// Formular"). Its answer in the three flags of the dialog:
//   "JA"                              senden, loeschen
//   "Der Mietvertrag wurde verworfen" loeschen
//   "Noch nicht"                      none
//   "Abbruch"                         abbruch
struct RixAntwort {
    bool senden = false;
    bool loeschen = false;
    bool abbruch = false;

    friend bool operator==(const RixAntwort&, const RixAntwort&) = default;
};

struct RixFrageDaten {
    std::string datum;        // "Datum"
    std::string mieter;       // "Mieter"
    std::string grundstueck;  // "Grundstück"

    friend bool operator==(const RixFrageDaten&, const RixFrageDaten&) = default;
};

class RixFrage {
public:
    virtual ~RixFrage() = default;
    // Shows the question modally and returns the answer.
    virtual RixAntwort fragen(const RixFrageDaten& daten) = 0;
};

// The fourteen boxes of the landlord-data dialog, by box index 1..14
// (element 0 unused).
using BenutzerWerte = std::array<std::string, 15>;

class BenutzerDialog {
public:
    virtual ~BenutzerDialog() = default;
    // Shows the dialog modally with the values; the edited values after
    // "Speichern", nullopt after "Abbruch".
    virtual std::optional<BenutzerWerte> bearbeiten(const BenutzerWerte& werte) = 0;
};

// Creates and shows the contract form of a type (the type choice of the
// start-up form). zustand.mvArt is set before the call. True when a form is
// open afterwards (the start-up form then closes); false when no form could
// be created at all (the start-up form comes back).
class VertragsformularFabrik {
public:
    virtual ~VertragsformularFabrik() = default;
    virtual bool oeffnen(StartZustand& zustand, std::string_view mvArt) = 0;
};

}  // namespace dorvala::startup
