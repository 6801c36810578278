#pragma once
// The built-in print-field tables: one fixed list of (key, record) pairs per
// contract type, from which the print preview fills its collection. The lists
// are kept as [RTFFELDER] files in src/print/druckfelder/ (<type>druckfelder.txt)
// and compiled into the program at build time; the build refuses a file with
// a malformed line, a duplicate key or a record that is not 16 fields.
//
// Printing only ever uses these built-in tables; section [RTFFELDER] of the
// type's parameter file is the layout editor's copy of the same records.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/ergebnis.h"
#include "print/core/druckfeld.h"

namespace dorvala::druck {

struct DruckFeldEintrag {
    std::string_view schluessel;
    std::string_view satz;  // empty: a deleted field
};

// The table of a type code, compared exactly ("WR", "EFH", "EW", "GEW",
// "GAR"; letter case counts); empty for any other code.
std::span<const DruckFeldEintrag> eingebauteDruckfelder(std::string_view mvArt);

// The table procedures: each appends its type's pairs to the collection, in
// the table's order, records stored as they stand (empty ones included).
// A key already in the collection throws LaufzeitFehler(457); the pairs
// added before it stay.
void DruckFelderLaden_WR(DruckFeldListe& pColF);
void DruckFelderLaden_EFH(DruckFeldListe& pColF);
void DruckFelderLaden_EW(DruckFeldListe& pColF);
void DruckFelderLaden_GEW(DruckFeldListe& pColF);
void DruckFelderLaden_GAR(DruckFeldListe& pColF);

// Chooses the table by the type code (exact match, in the order WR, EFH, EW,
// GEW, GAR) and runs its procedure; any other code adds nothing and reports
// nothing. When the table procedure failed, the error holds the message to
// show ("Fehler in frmDorvala beim Laden der Felder (Prozedur:
// DruckFelderLaden_WR) Fehler:" + number + " " + text) and the error's
// number; what was added before the error stays.
Erfolg DruckFelderLaden_Echtlauf(std::string_view mvArt, DruckFeldListe& pColF);

}  // namespace dorvala::druck
