#pragma once
// The form-field record of section [VBFELDER]: 16 fields separated by ";"
// that place, restyle, rename, switch off or add one control of a contract
// form. Numbers are written in German form, flags as "-1" / "0".

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contract/field_model/feld_prop.h"
#include "core/ergebnis.h"

namespace dorvala::contract {

inline constexpr std::string_view kAbschnittVBFelder = "VBFELDER";
inline constexpr std::string_view kAbschnittZeileVBFelder = "[VBFELDER]";

// Field numbers of the record.
enum FormFeldNr : int {
    kFfSteuerelement = 1,
    kFfLinks = 2,
    kFfOben = 3,
    kFfBreite = 4,
    kFfHoehe = 5,
    kFfSchriftart = 6,
    kFfSchriftgrad = 7,
    kFfFett = 8,
    kFfKursiv = 9,
    kFfUnterstrichen = 10,
    kFfSichtbar = 11,
    kFfFeldname = 12,
    kFfReihenfolge = 13,
    kFfTyp = 14,
    kFfNeuesElement = 15,
    kFfAusrichtung = 16,
};

// How the messages name a type's parameter file ("<type>prgparam.txt").
inline constexpr std::string_view kParameterDateiBezeichnung = "Die Parameterdatei";

// One line of section [VBFELDER]: the first seven characters name the
// control ("txtM705"), the record starts at the ninth (after the "=").
struct VbFeldZeile {
    std::string schluessel;
    std::string satz;
};

// The lines of section [VBFELDER] of a parameter file, in file order: from
// the line after "[VBFELDER]" (exact, the first such line) up to the first
// empty line or the next section. Empty when the file has no such section;
// when the file cannot be read, the reader's error naming the parameter file.
Ergebnis<std::vector<VbFeldZeile>> vbFelderLesen(const std::filesystem::path& paramDatei);

inline std::string_view flagText(int wert) { return wert != 0 ? "-1" : "0"; }

// The 16 fields joined by ";".
std::string satzVerbinden(const std::array<std::string, 16>& felder);

// Fields 12, 13, 14 and 16 of a record as they are written.
struct FormFeldSchluss {
    std::string feldname;
    std::string reihenfolge;
    std::string typ;
    std::string ausrichtung;
};

// A block's record: fields 1-11 from the block (Steuerelement ... Sichtbar),
// 12-14 and 16 as given, 15 (NeuesElement) "-1".
std::string formFeldSatz(const FeldProp& fp, const FormFeldSchluss& schluss);

// The record that the property dialog writes for the block's control:
// Steuerelement; Links; Oben; Breite; Hoehe; Schriftart; Schriftgrad; Fett;
// Kursiv; Unterstrichen; Sichtbar; Feldname (a label: LabelText);
// Reihenfolge; Typ; -1; Ausrichtung.
std::string formFeldAusFeldProp(const FeldProp& fp);

// Number of fields of a record (separators + 1; 0 for the empty record).
int feldAnzahl(std::string_view satz);

// A label text in its one-line form: trimmed, every line break (CR LF, and
// also a lone LF or CR as editors deliver them) written as "||".
std::string einzeilig(std::string_view text);

// Message shown when a record could not be written to the parameter file.
std::string schreibFehlerText(const std::filesystem::path& datei);
// The same with the writer's reason (full disk, write protection) on a line
// of its own.
std::string schreibFehlerText(const std::filesystem::path& datei, const Fehler& grund);

}  // namespace dorvala::contract
