#pragma once
// The print-field record: where the value of one contract field goes on a
// printed page, in which font and how it is aligned. One record per printed
// occurrence of a field; a field printed in several places has several
// records with different keys and the same field name.
//
// A record is one text of 16 fields separated by ";" (no blanks around the
// separators):
//    1 Steuerelement  key, "txtMain"/"chkMain" + three digits (10 characters)
//    2 Links          twips from the left print offset
//    3 Oben           twips from the top print offset
//    4 Breite         twips; a right-aligned text ends at Links + Breite
//    5 Hoehe          twips; enters the vertical position of a text
//    6 Schriftart     font name (may be empty in check-mark records)
//    7 Schriftgrad    points, decimal comma ("9,75"); "0" without a font
//    8 Fett           "-1"/"0"
//    9 Kursiv         "-1"/"0"
//   10 Unterstrichen  "-1"/"0"
//   11 Sichtbar       "-1" printed, "0" switched off
//   12 Feldname       the contract field whose value is drawn (never ";")
//   13 Seite          page of the contract, from 1 (without the duplex page)
//   14 Typ            value-type code of the contract field
//   15 NeuesElement   always "-1"
//   16 Ausrichtung    0 left, anything else right-aligned
// Numbers use the decimal comma and no thousands separator; an empty or
// non-numeric field reads as 0.
//
// The same text is the value of a line of section [RTFFELDER]: the key (10
// characters), "=", the record from the 12th character on. A key with an
// empty record stands for a field deleted in the layout editor.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dorvala::druck {

inline constexpr int kDruckFeldFelder = 16;
inline constexpr std::size_t kDruckFeldSchluesselLaenge = 10;

// Kind of a record by the first three letters of its key.
enum class DruckFeldArt { Text, Haken, Andere };
DruckFeldArt druckFeldArt(std::string_view steuerelement);

struct DruckFeld {
    std::string steuerelement;
    float links = 0;
    float oben = 0;
    float breite = 0;
    float hoehe = 0;
    std::string schriftart;
    float schriftgrad = 0;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    std::int16_t sichtbar = -1;
    std::string feldname;
    std::int16_t seite = 1;
    std::int16_t typ = 1;
    std::int16_t neuesElement = -1;
    std::int16_t ausrichtung = 0;

    // Takes a record text apart the way printing reads it: numbers with
    // zuSingle, whole numbers with zuInteger, font and field name trimmed,
    // the switches on unless exactly "0". Missing fields read as empty.
    // Throws LaufzeitFehler(6) when a whole number lies beyond 16 bits.
    static DruckFeld lesen(std::string_view satz);

    // The record text: 16 fields, numbers with decimal comma, switches
    // "-1"/"0". A field name holding ";" cannot be stored (see satzGueltig).
    std::string satz() const;

    DruckFeldArt art() const { return druckFeldArt(steuerelement); }
    bool operator==(const DruckFeld&) const = default;
};

// Whether a record text is well-formed: empty (a deleted field), or exactly
// 16 fields whose first is a 10-character key. Numbers are not checked
// (a bad number reads as 0 when printing).
bool satzGueltig(std::string_view satz);

// One [RTFFELDER] line taken apart: the first 10 characters are the key,
// everything from the 12th character on is the record. nullopt for a line
// shorter than 11 characters or without "=" as its 11th character.
struct RtfZeile {
    std::string schluessel;
    std::string satz;
};
std::optional<RtfZeile> rtfZeileLesen(std::string_view zeile);
// key + "=" + record.
std::string rtfZeile(std::string_view schluessel, std::string_view satz);

// The [RTFFELDER] lines of a settings file given as its lines (UTF-8, line
// ends removed): every line after the line "[RTFFELDER]" (letter case not
// counted, blanks around ignored) up to the first empty line or the first
// line that begins with "[". Lines that are not [RTFFELDER] lines (too short,
// no "=") are skipped.
std::vector<RtfZeile> rtfAbschnittLesen(const std::vector<std::string>& zeilen);

// The collection of print-field records of one print preview: record texts
// keyed by their Steuerelement key, in insertion order. Keys are unique
// (compared without regard to letter case, as a collection's keys are);
// items are reached by key and by 1-based position. Empty records count.
class DruckFeldListe {
public:
    // Adds a record; LaufzeitFehler(457) when the key is already there.
    void hinzufuegen(std::string_view schluessel, std::string_view satz);
    std::size_t anzahl() const { return eintraege_.size(); }
    bool leer() const { return eintraege_.empty(); }
    // Record text at position 1 .. anzahl(); LaufzeitFehler(9) otherwise.
    const std::string& satz(std::size_t position) const;
    // Key at position 1 .. anzahl(); LaufzeitFehler(9) otherwise.
    const std::string& schluessel(std::size_t position) const;
    // Record text of a key; LaufzeitFehler(5) when the key is missing.
    const std::string& satz(std::string_view schluessel) const;
    // 1-based position of a key, 0 when missing.
    std::size_t position(std::string_view schluessel) const;
    bool enthaelt(std::string_view schluessel) const { return position(schluessel) != 0; }
    void leeren() {
        eintraege_.clear();
        index_.clear();
    }

    const std::vector<RtfZeile>& eintraege() const { return eintraege_; }

private:
    std::vector<RtfZeile> eintraege_;
    // Upper-cased key -> 0-based position.
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace dorvala::druck
