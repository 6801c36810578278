#pragma once
// The landlord data of [BENUTZER] in Benutzer.txt: the fourteen boxes of the
// landlord-data dialog, the lines built from them at start, and the rules of
// the three settings dialogs.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ergebnis.h"
#include "platform/ports/plattform.h"
#include "startup/core/dienste.h"
#include "startup/core/start_zustand.h"

namespace dorvala::startup {

// One box of the landlord-data dialog, in the order the boxes stand from
// top to bottom. The key follows the box index, not the label.
struct BenutzerFeld {
    int box;  // txtMain index 1..14
    std::string_view beschriftung;
    std::string_view schluessel;  // key in [BENUTZER]
};

// The fourteen boxes from top to bottom.
const std::array<BenutzerFeld, 14>& benutzerFelder();
// The key of a box index 1..14 (empty for any other index).
std::string_view benutzerSchluessel(int box);

inline constexpr int kBoxTelefon = 5;
inline constexpr int kBoxMitgliedsNr = 9;
inline constexpr int kBenutzerHoechstLaenge = 64;

// Reads the fourteen values (a missing key gives an empty box).
BenutzerWerte benutzerWerteLesen(const std::filesystem::path& benutzerDatei);
// Writes the fourteen values in box order 1..14 (each trimmed; an empty
// box writes the key with an empty value). Fails when the file could not
// be written (then nothing of it changed).
Erfolg benutzerWerteSchreiben(const std::filesystem::path& benutzerDatei, const BenutzerWerte& werte);

// Landlord lines, payee and bank data from [BENUTZER] into the state:
//   line 1  = Bezeichnung + " " + Anschrift 1 (Anschrift 1 alone when
//             Bezeichnung is empty); the payee is line 1;
//   line 2  = Anschrift 2 + " " + Anschrift 3 + " " + Telefax (always both blanks);
//   bank    = KontoNr, BLZ, Bankname, BIC, IBAN.
void vermieterDatenLesen(StartZustand& zustand);

// The landlord-data edit of the contract command "&Benutzer-Anschrift":
// shows the dialog with the stored values; after "Speichern" stores the
// member number and telephone in the state, writes the fourteen keys and
// builds the landlord lines and bank data anew (so that the next new
// contract is prefilled with them). "Abbruch" writes nothing.
void benutzerDatenBearbeiten(StartZustand& zustand, platform::Plattform& plattform, BenutzerDialog& dialog);

// The message for a settings file that could not be written.
std::string schreibFehlerText(const std::filesystem::path& datei);

// Member number: refused when it holds a "," or a "." (after trimming).
bool mitgliedsNrZulaessig(std::string_view text);

// Currency code: refused when empty or made of blanks only.
bool waehrungZulaessig(std::string_view text);

// The distribution-key list ("a;b;c") as the lines of the distribution-list
// dialog: the entries in order up to the first empty one, at most 99.
std::vector<std::string> verteilerZeilen(std::string_view liste);
inline constexpr std::size_t kVerteilerHoechstZahl = 99;

// The dialog's text back to the ";" list: one entry per line (CR LF, LF or
// CR), lines empty or made of blanks dropped, any ";" removed.
std::string verteilerListeAusText(std::string_view text);

// A key of the dialog's text that the key combos of the cost lines cannot
// take: the first line whose key (without the blanks around it, as it is
// stored) has more than hoechstZeichen characters; nullopt when all fit.
struct ZuLangerSchluessel {
    std::string schluessel;
    std::size_t zeile = 0;  // 0-based line of the text
};
std::optional<ZuLangerSchluessel> verteilerZuLang(std::string_view text, std::size_t hoechstZeichen);

// The note that refuses such a key, naming it and the limit.
std::string verteilerZuLangText(std::string_view schluessel, std::size_t hoechstZeichen);

}  // namespace dorvala::startup
