#pragma once
// Run-time errors the form model raises, with their classic numbers.

#include "core/fehler.h"

namespace dorvala::contract {

inline constexpr int kFehlerKeinArrayElement = 340;  // element (or page panel) of that index missing
inline constexpr int kFehlerBereitsGeladen = 360;    // element of that index already exists
inline constexpr int kFehlerUngueltigerWert = 380;   // value the control refuses

inline LaufzeitFehler modellFehler(int nummer) {
    switch (nummer) {
    case kFehlerKeinArrayElement:
        return LaufzeitFehler(nummer, "Steuerelementfeldelement existiert nicht");
    case kFehlerBereitsGeladen:
        return LaufzeitFehler(nummer, "Objekt bereits geladen");
    default:
        return LaufzeitFehler(nummer);
    }
}

}  // namespace dorvala::contract
