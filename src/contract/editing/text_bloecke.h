#pragma once
// The "Text bearbeiten" buttons: the block's lines go, trimmed, into the
// block editor as one passage; after OK every display line comes back into
// one line field, in order, the rest of the block emptied; then the focus
// returns to the block line that had it last (within the button's range)
// or to the range's first line. Cancelling changes nothing.

#include <string>
#include <vector>

#include "contract/editing/feld_steuerung.h"
#include "contract/editing/umbruch.h"

namespace dorvala::contract {

inline constexpr std::string_view kBlockTitel = "Text bearbeiten";

// The editor's text: the trimmed lines up to the last non-empty one,
// joined by line breaks ("\n"); empty lines between them stay.
std::string blockText(const std::vector<std::string>& zeilen);

// Width of the editor's box in twips for a printed line width: 8085 twips
// for 168, proportional, rounded to the nearest (ties to even).
int blockBreiteTwips(int zeichen);

// The lines of the editor's passage at a printed width `grenze`: every
// paragraph (ended by a line break) that fits is one line, unchanged; a
// longer one breaks where a typed line breaks (umbruchStelle; the blanks
// there go), a word wider than a line after the last character that fits. At least one line (an empty text is one empty
// line).
std::vector<std::string> blockZeilen(std::string_view text, double grenze, const TextMass& mass);

// "Zu viele Zeilen. Bitte maximal <n> Zeilen eingeben".
std::string zuVieleZeilenText(int maxZeilen);

class TextBloecke : public FeldArtAdapter {
public:
    explicit TextBloecke(FeldSteuerung& steuerung) : s_(steuerung) {}
    void klick(int index) override;

private:
    FeldSteuerung& s_;
};

}  // namespace dorvala::contract
