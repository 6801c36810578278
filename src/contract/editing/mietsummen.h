#pragma once
// The rent, cost and VAT sums of the five contract forms: each computed
// amount field is recomputed from the amounts entered, per type with its own
// formula. Amounts are read leniently (empty or no number counts 0), written
// "#,##0.00"; where a formula uses a computed field again it reads the
// rounded text just written. VAT (GAR, GEW) is computed only while its box
// is ticked: an unticked box means no VAT, whatever rate a loaded contract
// holds.

#include <optional>
#include <string>
#include <string_view>

#include "contract/types/typ_daten.h"
#include "core/ergebnis.h"

namespace dorvala::contract {

inline constexpr std::string_view kSummenFehlerTitel = "Miete/Vorauszahlung berechnen";

// The fields the sums read and write, by text-field index.
class SummenFelder {
public:
    virtual ~SummenFelder() = default;
    // Text of txtM(index); throws LaufzeitFehler when there is no such field.
    virtual std::string text(int index) const = 0;
    // Writes txtM(index); throws LaufzeitFehler when there is no such field.
    virtual void setzen(int index, const std::string& text) = 0;
    // Whether cost line `index` counts as a heating-cost advance (its check
    // mark in the heating-cost menu); nullopt when the menu has no entry.
    virtual std::optional<bool> heizFlag(int index) const = 0;
    // Whether chkM(index) is ticked; nullopt when the fields have no boxes
    // (the VAT rate then counts as it stands).
    virtual std::optional<bool> angehakt(int /*index*/) const { return std::nullopt; }
};

// Runs the formula. A run-time error (a missing field, a missing heating
// entry, a value beyond range) ends it and is returned as the error, with
// its number and text; fields written before keep their new text.
Erfolg mieteBerechnen(SummenFormel formel, SummenFelder& felder);

}  // namespace dorvala::contract
