#pragma once
// Sample values for the review of the contract pages: every field gets a
// value as long as its narrowest place allows (dates and amounts in their
// printed form, texts filled with words), every check box is ticked. The
// review drawing puts them where the print-field records put them.

#include <map>
#include <string>
#include <vector>

#include "print/core/surface.h"
#include "print/core/text_metrics.h"
#include "satz.h"

namespace dorvala::vertragstexte {

// Font of the printed values.
druck::Schrift wertSchrift(const std::string& feldname);

std::map<std::string, std::string> musterWerte(const std::vector<Feldplatz>& plaetze,
                                               const druck::TextMetrics& metrik);

// Draws the sample values of page `seite` as the end-of-page renderer does,
// with the footer line, the stand, the copy label on page 1 and the page
// number. typ chooses the footer line.
void musterZeichnen(druck::Druckflaeche& f, const std::string& typ, const std::vector<Feldplatz>& plaetze,
                    const std::map<std::string, std::string>& werte, int seite, int seitenAnzahl,
                    const druck::TextMetrics& metrik);

}  // namespace dorvala::vertragstexte
