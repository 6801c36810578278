#pragma once
// Values with characters that no installed font can show (a name pasted in
// Devanagari or Khmer script on a system without such a font). They print,
// in the preview, on paper, in the PDF and in the archive alike, as empty
// boxes; the check before the preview names their fields, so that the user
// can write the value in Latin letters instead.

#include <string>
#include <string_view>
#include <vector>

#include "print/core/druckfeld.h"
#include "print/core/seiten_abschluss.h"
#include "print/core/text_metrics.h"

namespace dorvala::druck {

// A record whose value holds such characters.
struct OhneSchrift {
    std::string feldname;  // as the record names it
    int seite = 0;         // the contract page of the record, from 1
    bool operator==(const OhneSchrift&) const = default;
};

// The visible text records of `felder` (in their order) whose value, in the
// record's font, holds a character that no font can show
// (TextMetrics::ohneSchrift). Passed over as the width check passes them
// over: check-mark records, switched-off ones (Sichtbar 0), the copy-label
// record (it prints the copy's label), empty values and names without a
// value. Never throws for a malformed record.
std::vector<OhneSchrift> ohneSchriftFinden(const DruckFeldListe& felder, const DruckWertSuche& werte,
                                           const TextMetrics& metrik);

}  // namespace dorvala::druck
