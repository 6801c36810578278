/*
 * Holds a fixed table of five contract types and two look-ups into it: typDaten finds a type's
 * entry by its code, and ersteFeldDerSeite gives a page's first field from that entry's list. The
 * entries and their lists are static arrays, so the pointers and references handed out stay valid
 * for the whole run.
 */
#include "contract/form_logic/typ_daten.h"

namespace dorvala::contract {

namespace {

using K = ControlKind;

// WR and EW share this list; the EFH list differs from it only in the check box of its seventh
// entry (605 instead of 603).
constexpr FeldRef kErsteWrEw[] = {{K::TextBox, 0},   {K::TextBox, 100}, {K::ComboBox, 200}, {K::TextBox, 300},
                                  {K::TextBox, 460}, {K::CheckBox, 501}, {K::CheckBox, 603}, {K::TextBox, 701}};
constexpr FeldRef kErsteEfh[] = {{K::TextBox, 0},   {K::TextBox, 100}, {K::ComboBox, 200}, {K::TextBox, 300},
                                 {K::TextBox, 460}, {K::CheckBox, 501}, {K::CheckBox, 605}, {K::TextBox, 701}};
constexpr FeldRef kErsteGew[] = {{K::TextBox, 0},    {K::TextBox, 100}, {K::ComboBox, 200}, {K::TextBox, 300},
                                 {K::CheckBox, 401}, {K::TextBox, 501}, {K::TextBox, 601},  {K::TextBox, 701}};
constexpr FeldRef kErsteGar[] = {{K::TextBox, 0}, {K::TextBox, 100}, {K::TextBox, 200}, {K::TextBox, 300}};

const std::array<TypDaten, 5> kTypen = {{
    {"WR", 16, 8, {0, 1, 307, 308, 309, 313, 319, 320}, kErsteWrEw, std::pair{401, 423}, false, false, true},
    {"EFH", 15, 8, {0, 1, 307, 308, 309, 317, 319, 320}, kErsteEfh, std::pair{401, 422}, false, false, true},
    {"EW", 15, 8, {0, 1, 307, 308, 309, 316, 319, 320}, kErsteWrEw, std::pair{401, 423}, false, false, true},
    {"GEW", 14, 8, {0, 1, std::nullopt, 316, std::nullopt, 308, 319, 320}, kErsteGew, std::pair{401, 425}, true,
     false, true},
    {"GAR", 4, 4, {0, 1, 204, 205, 206, 211, 212, 213}, kErsteGar, std::nullopt, false, true, false},
}};

}  // namespace

const TypDaten* typDaten(std::string_view code) {
    // Codes are compared with exact letter case; an unknown code gives nullptr.
    for (const TypDaten& t : kTypen)
        if (t.code == code) return &t;
    return nullptr;
}

std::optional<FeldRef> ersteFeldDerSeite(const TypDaten& typ, int seite) {
    // Pages count from 1, so page 1 gives entry 0; for GAR, with four entries, page 0 or page 5
    // gives nullopt.
    if (seite < 1 || seite > static_cast<int>(typ.ersteFelder.size())) return std::nullopt;
    return typ.ersteFelder[static_cast<std::size_t>(seite - 1)];
}

}  // namespace dorvala::contract
