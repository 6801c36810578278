/*
 * Reads a control's tag: the trimmed NAME value and whole-number groups, where ganzeZahl turns any
 * run-time error in fetching or converting a group into 0.
 */
#include "contract/field_model/feld_tags.h"

#include "core/fehler.h"
#include "core/text.h"

namespace dorvala::contract {

namespace {
int ganzeZahl(std::string_view schluessel, std::string_view tag) {
    try {
        return zuInteger(tagWertHolen(schluessel, tag));
    } catch (const LaufzeitFehler&) {
        return 0;
    }
}
}  // namespace

std::string feldName(std::string_view tag) { return zuText(tagWertHolen("NAME:", tag)); }
// Cast without alsWertTyp: a code outside 0..7 stays as read.
WertTyp wertTyp(std::string_view tag) { return static_cast<WertTyp>(ganzeZahl("TYP:", tag)); }
int druckLaenge(std::string_view tag) { return ganzeZahl("LEN:", tag); }
int folgeFeld(std::string_view tag) { return ganzeZahl("SPR:", tag); }
bool geloeschtMarkiert(std::string_view tag) { return ganzeZahl("LOE:", tag) == -1; }

}  // namespace dorvala::contract
