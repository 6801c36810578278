#pragma once
// The log of produced survey sheets: section [RIX] of Benutzer.txt, keys
// "Rix1", "Rix2", ..., each value one record
//   date;tenant;member number;landlord;property
// with the date as "dd.mm.yyyy". An empty value is a free key. The start-up
// follow-up reads these records and empties a key when it is done with it.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/datum.h"

namespace dorvala::rix {

inline constexpr std::string_view kProtokollAbschnitt = "RIX";
inline constexpr std::string_view kProtokollSchluessel = "Rix";

// One field of a record: trimmed, ";" -> ",", TAB, CR and LF -> blank, and
// "/*" broken into "/ *" so that reading the settings does not cut it.
std::string protokollFeld(std::string_view text);

// The record for a sheet as the settings hand it back: its five fields, cut
// to the length the settings reader returns.
std::string protokollEintrag(const Datum& heute, std::string_view mieter, std::string_view mitgliedsNr,
                             std::string_view vermieter, std::string_view grundstueck);

enum class ProtokollErgebnis {
    Geschrieben,     // the record went into a free key
    SchonVorhanden,  // the same record stands before the first free key
    Fehler,          // the settings file could not be written (or did not give the record back)
};

// Scans Rix1, Rix2, ... : stops at a key holding the record (nothing
// written) or writes the record into the first free key.
ProtokollErgebnis bogenProtokollieren(const std::filesystem::path& benutzerDatei, std::string_view eintrag,
                                      int* schluesselNummer = nullptr);

// A record split into its five fields (missing fields empty).
struct ProtokollSatz {
    std::array<std::string, 5> felder;
    const std::string& datum() const { return felder[0]; }
    const std::string& mieter() const { return felder[1]; }
    const std::string& grundstueck() const { return felder[4]; }
};
ProtokollSatz protokollSatzLesen(std::string_view eintrag);

}  // namespace dorvala::rix
