#pragma once
// Sample values for the review of the contract pages: every field gets a
// value as long as its narrowest place allows (dates and amounts in their
// printed form, texts filled with words), every check box is ticked. The
// end-of-page renderer draws them through the type's print-field table.

#include <map>
#include <string>
#include <vector>

#include "print/core/seiten_abschluss.h"
#include "print/core/surface.h"
#include "print/core/text_metrics.h"
#include "satz.h"

namespace dorvala::vertragstexte {

// Font of the printed values of a type.
druck::Schrift wertSchrift(const std::string& typ, const std::string& feldname);

std::map<std::string, std::string> musterWerte(const std::string& typ, const std::vector<Feldplatz>& plaetze,
                                               const druck::TextMetrics& metrik);

// The widest text the contract form keeps in a field with a printed-width
// limit: words up to LEN x 46.56 twips in Arial 8 pt (the form's check), then
// the one character that crosses the limit, which the form keeps (it locks
// the field at that length, or moves on to the continuation field) — the
// widest character there is; `grenzen` maps field names to their LEN.
// Fields without a limit keep the values of `muster`.
inline constexpr double kLenTwips = 46.56;
// LEN of every text field of the type's contract form, by field name.
std::map<std::string, int> breitenGrenzen(const std::string& typ);
// The widest printable character of Windows-1252 (the character set of the
// contract files) in the font of the printed values.
std::string breitestesZeichen(const druck::TextMetrics& metrik);
std::map<std::string, std::string> breitesteWerte(const std::map<std::string, std::string>& muster,
                                                  const std::map<std::string, int>& grenzen,
                                                  const druck::TextMetrics& metrik);

// The print values of a contract with the sample values: every field with a
// place gets its sample value, the footer line and the stand their texts,
// the copy label and the hidden fields without a blank (TypDaten::ohneDruck)
// nothing (the preview prints none); other names are missing.
druck::DruckWertSuche musterDruckWerte(const std::string& typ, const std::map<std::string, std::string>& werte);

}  // namespace dorvala::vertragstexte
