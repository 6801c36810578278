#pragma once
// The printed-field editor without its window: reading the placed fields
// from section [RTFFELDER] of the parameter file and the contract fields
// from the interim-save file, the sample texts by value type, the choice of
// a free index, the coordinate chain window <-> page <-> record, the move
// steps, and the pages the editor counts. Plain C++; the window is a thin
// Qt layer over the preview widget.
//
// Coordinates, all in twips:
// - window position: where a placed field stands over the preview;
// - page position: the window position when the preview is not scrolled
//   (window = page - scroll);
// - record position: fields 2 and 3 of the record, the page position less
//   the print offsets (record = page - offset mm x 56.7).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace dorvala::layout_editor {

inline constexpr int kMaxDruckFelder = 500;  // per kind
inline constexpr float kSchrittTwips = 15;   // one Ctrl+arrow step

enum class DruckFeldArt { Text, Haken };

// "txtMain" or "chkMain".
std::string_view arrayName(DruckFeldArt art);
// "txtMain007"; the key of a record and of its [RTFFELDER] line.
std::string feldSchluessel(DruckFeldArt art, int index);

// --- Sample text by value type -----------------------------------------------
// 1 "Hg", 2 "99.99.9999", 3 "0,00", 4 and 5 "0", 6 "0,0"; anything else "??".
std::string_view musterText(int typ);

// A field picked from the list: the sample's text and alignment, and the
// type it carries from here on (a type outside 1..7 becomes 0). Type 7 is a
// check box (no text).
struct Muster {
    bool haken = false;
    std::string text;
    bool rechtsbuendig = false;
    int typ = 0;
};
Muster musterFuerAuswahl(int typ);

// --- The placed fields --------------------------------------------------------
struct PlatziertesFeld {
    DruckFeldArt art = DruckFeldArt::Text;
    int index = 0;
    // Page position, print offsets included.
    float links = 0;
    float oben = 0;
    // Text fields only (check boxes keep 195 x 195 and no font).
    float breite = 0;
    float hoehe = 0;
    std::string schriftart;
    int schriftgrad = 0;  // whole points
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    bool rechtsbuendig = false;
    int typ = 0;       // text fields: the TYP group
    std::string text;  // sample text of the type
    // Both kinds.
    bool aktiv = true;  // false: shown pink, LOE:-1
    std::string name;
    int seite = 1;
};

struct FeldSatz {
    std::vector<PlatziertesFeld> felder;  // in file order
    // The message to show when loading stopped ("Fehler beim Laden der
    // Felder (Prozedur: FelderLaden) Fehler:" ...); the fields before stay.
    std::optional<std::string> fehler;
};

// The field set from the lines of the parameter file (UTF-8, line ends
// removed): the lines after the line "[RTFFELDER]" (exactly) up to the end,
// an empty line or a line beginning with "[". Two lines with the same key:
// no field at all. A record whose index is 0, above 500 or already taken by
// an earlier record of its kind stops loading there. Empty records and
// records of another kind are skipped silently. Positions get the print
// offsets (millimetres) added.
FeldSatz felderLaden(const std::vector<std::string>& zeilen, float linkerRand, float obererRand);
// The same from the file; a file that cannot be read is reported.
FeldSatz felderLaden(const std::filesystem::path& paramDatei, float linkerRand, float obererRand);

// --- The contract fields that can be placed -----------------------------------
struct VertragsFeld {
    std::string name;
    int typ = 0;
};
// What the user does when there is no interim save yet.
inline constexpr std::string_view kOhneZwischenspeicherung =
    "Die Liste der Felder, die platziert werden können, entsteht beim Zwischenspeichern des Mietvertrags. "
    "Bitte schließen Sie den Editor, speichern Sie den Mietvertrag einmal zwischen (Datei – Aktuelle "
    "Vertragsdaten zwischenspeichern, F7) und öffnen Sie den Editor erneut.";

// The one line the editor shows about where its changes go.
inline constexpr std::string_view kUebernahmeHinweis =
    "Hinweis: Platzierte Felder erscheinen im Druck erst nach Übernahme in die eingebauten Druckfeld-Tabellen.";

struct VertragsFeldListe {
    std::vector<VertragsFeld> felder;   // sorted by name (letter case not counted)
    std::optional<std::string> fehler;  // "... (Prozedur: pCboFelderLaden) ..."
};
// The names of section [MVFELDER] of the interim-save file (the text before
// the first "=" of each line, from the line "[MVFELDER]" exactly up to the
// end, an empty line or the next section) with their type codes from
// [MVTYP] (0 when missing). A line without "=" stops the list with a message.
VertragsFeldListe vertragsFelderLaden(const std::vector<std::string>& zeilen);
VertragsFeldListe vertragsFelderLaden(const std::filesystem::path& archivDatei);

// --- Indexes ----------------------------------------------------------------------
// The smallest free index from 1; nullopt when all 500 are taken.
std::optional<int> freierIndex(const std::set<int>& belegt);
// The message for a 501st field.
std::string zuVieleFelderMeldung(DruckFeldArt art);

// --- Coordinates ----------------------------------------------------------------
struct Punkt {
    float x = 0;
    float y = 0;
    bool operator==(const Punkt&) const = default;
};

// The floating sample: its lower left corner 30 twips above the pointer.
Punkt musterPosition(float mausX, float mausY, float musterHoehe);
// Window position of a field placed by a click at (mausX, mausY) within the
// preview, whose own position within the window is (vpLinks, vpOben): a text
// field 30 twips right and below, a check box 30 right and 80 below.
Punkt platzierPosition(DruckFeldArt art, float mausX, float mausY, float vpLinks, float vpOben);
Punkt seitenPosition(Punkt fenster, float scrollX, float scrollY);
Punkt fensterPosition(Punkt seite, float scrollX, float scrollY);
// Page position of a record position (single precision): + offset x 56.7.
Punkt seitenPositionAusSatz(float links, float oben, float linkerRand, float obererRand);
// Record position of a page position, in double precision (as written).
double satzLinks(float seitenLinks, float linkerRand);
double satzOben(float seitenOben, float obererRand);

// A key on a placed field: Ctrl alone (shift state 2) with an arrow key
// (37 left, 38 up, 39 right, 40 down) gives the new window position; any
// other key or shift state nullopt.
inline constexpr int kShiftCtrl = 2;
std::optional<Punkt> pfeilSchritt(int tastenCode, int shiftZustand, Punkt fenster);

// --- Pages ------------------------------------------------------------------------
// The editor's preview holds the empty page after page 1 when double-sided
// printing is on; records count pages without it. The contract page of a
// preview page (0 for the empty page), and the preview page of a contract
// page.
int vertragsSeite(int vorschauSeite, bool duplex);
int vorschauSeite(int vertragsSeite, bool duplex);

// --- Name list ---------------------------------------------------------------------
// NamensListe of the editor: an empty entry for each of the two templates,
// then every placed field's trimmed name, each followed by ";".
std::string namensListe(const std::vector<PlatziertesFeld>& felder);

}  // namespace dorvala::layout_editor
