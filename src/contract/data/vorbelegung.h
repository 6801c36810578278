#pragma once
// The landlord, payee and bank values of a contract as one table of field
// <-> shared value pairs. The load and a new contract write the shared
// values into the type's fields; the print hand-over takes the fields of
// the printed contract back, so that the next new contract starts with
// them. A type without one of the fields (GEW has no bank code and no
// account number) leaves that shared value alone.

#include <optional>
#include <string>

#include "contract/types/typ_daten.h"
#include "core/text.h"
#include "startup/core/start_zustand.h"

namespace dorvala::contract {

struct VorbelegungsPosten {
    std::optional<int> VorbelegungsFelder::*feld;  // the type's field, if it has one
    std::string startup::StartZustand::*wert;      // the shared value
};

// In the order of filling.
inline constexpr VorbelegungsPosten kVorbelegungsPosten[] = {
    {&VorbelegungsFelder::vermieterZeile1, &startup::StartZustand::mkVermieterZeile1},
    {&VorbelegungsFelder::vermieterZeile2, &startup::StartZustand::mkVermieterZeile2},
    {&VorbelegungsFelder::blz, &startup::StartZustand::vermieterBLZ},
    {&VorbelegungsFelder::bankname, &startup::StartZustand::vermieterBankname},
    {&VorbelegungsFelder::kontoNr, &startup::StartZustand::vermieterKontoNr},
    {&VorbelegungsFelder::zahlungAn, &startup::StartZustand::zahlungAn},
    {&VorbelegungsFelder::iban, &startup::StartZustand::vermieterIBAN},
    {&VorbelegungsFelder::bic, &startup::StartZustand::vermieterBIC},
};

// Who fills the fields.
enum class VorbelegungsAnlass {
    Laden,         // the load of the contract form
    NeuerVertrag,  // NEW
};

// The shared value a posten's field is filled with.
inline const std::string& vorbelegungsWert(const VorbelegungsPosten& p, const startup::StartZustand& start,
                                           VorbelegungsAnlass anlass) {
    // The load fills the payee with the landlord's first line, as the
    // start-up set the payee; NEW takes the payee the last print handed
    // over, which may differ.
    if (anlass == VorbelegungsAnlass::Laden && p.wert == &startup::StartZustand::zahlungAn)
        return start.mkVermieterZeile1;
    return start.*p.wert;
}

// Calls schreiben(index, wert) for every field of the type, in the order of
// the table.
template <typename Schreiben>
void vorbelegen(const TypDaten& typ, const startup::StartZustand& start, VorbelegungsAnlass anlass,
                Schreiben&& schreiben) {
    for (const VorbelegungsPosten& p : kVorbelegungsPosten)
        if (const std::optional<int>& index = typ.vorbelegung.*p.feld)
            schreiben(*index, vorbelegungsWert(p, start, anlass));
}

// The print hand-over: every shared value whose field the type has becomes
// the trimmed text that lesen(index) gives.
template <typename Lesen>
void vorbelegungUebernehmen(const TypDaten& typ, startup::StartZustand& start, Lesen&& lesen) {
    for (const VorbelegungsPosten& p : kVorbelegungsPosten)
        if (const std::optional<int>& index = typ.vorbelegung.*p.feld) start.*p.wert = zuText(lesen(*index));
}

}  // namespace dorvala::contract
