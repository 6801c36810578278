#pragma once
// The field-property block: through it a contract form in layout mode (and
// later the printed-field editor) hands one field to the property dialog
// and reads the results back. The caller owns the block and passes it on.

#include <cstdint>
#include <string>

namespace dorvala::contract {

struct FeldProp {
    std::string Steuerelement;  // record key: array name and three-digit index ("txtM705")
    std::string NamensListe;    // every field name of the form, each followed by ";"
    std::string Feldname;       // NAME of a text field or check box
    std::string Art;            // "txt", "chk" or "lbl"
    std::string LabelText;      // caption of a label, line breaks as "||"
    float Links = 0;            // twips
    float Oben = 0;
    float Breite = 0;
    float Hoehe = 0;
    std::int16_t Fett = 0;      // -1 on, 0 off
    std::int16_t Sichtbar = 0;  // -1 shown, 0 switched off
    std::string Schriftart;
    float Schriftgrad = 0;  // points
    std::int16_t Kursiv = 0;
    std::int16_t Unterstrichen = 0;
    std::int16_t Typ = 0;               // value type 0..7
    std::int16_t Reihenfolge = 0;       // tab index
    std::int16_t Ausrichtung = 0;       // 0 left, 1 right, 2 centred
    std::int16_t Seite = 0;             // page of a printed field (printed-field layout)
    std::int16_t Geaendert = 0;         // result: -1 when a changed record was saved
    std::int16_t KopierQuelle = -1;     // result: index of the control to copy, -1 none
    std::string PropCaptText;           // label text between the dialog and its text editor
    std::int16_t NeueReihenfolge = -1;  // result: new tab index, -1 unchanged
    std::int16_t ModusMV = 0;           // -1 printed-field layout, 0 contract-form layout
};

inline constexpr std::int16_t kModusVertragsformular = 0;
inline constexpr std::int16_t kModusDruckfelder = -1;

}  // namespace dorvala::contract
