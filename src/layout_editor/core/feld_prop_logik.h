#pragma once
// What the field-property dialog does, without its window: filling its boxes
// from the field-property block, the save of the contract-form layout
// (record of section [VBFELDER]), "Feld kopieren", "Zurücksetzen (Löschen)",
// the key filter of the number boxes and the hand-over to the multi-line
// label editor; and the save of the printed-field layout (ModusMV -1,
// record of section [RTFFELDER]), which the printed-field editor also runs
// without showing the dialog (the silent save).

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "contract/field_model/feld_prop.h"
#include "platform/ports/meldungen.h"

namespace dorvala::layout_editor {

using contract::FeldProp;

inline constexpr std::string_view kDialogTitel = "Feld-Eigenschften";

// The type list; its position is the value-type code.
inline constexpr std::array<std::string_view, 8> kTypNamen = {
    "unbekannt", "Text", "Datum", "Währung", "ganze Zahl", "allg.Zahl(Double)", "Ziffern+Komma", "CheckBox"};

// The contents of the dialog's boxes.
struct FeldPropEingaben {
    std::string name;            // txtName
    std::string links;           // txtLinks
    std::string oben;            // txtOben
    std::string laenge;          // txtLaenge (Breite)
    std::string hoehe;           // txtHoehe
    std::string schriftart;      // txtFont
    std::string schriftgroesse;  // txtFontSize
    std::string ausrichtung;     // txtAusr
    std::string reihenfolge;     // txtReihenf
    bool fett = false;           // cboFett "Ja"
    bool kursiv = false;
    bool unterstrichen = false;
    bool sichtbar = false;
    int typ = -1;  // position in the type list; -1 nothing chosen
};

// How the dialog looks for a block.
struct FeldPropAnsicht {
    std::string namensBeschriftung;  // "Feldname" or "Label-Inhalt"
    bool schriftGesperrt = false;    // check box: size, font and style boxes disabled
    bool vertragsformular = true;    // ModusMV 0: "Reihenfolge", "Feld kopieren", "Zurücksetzen (Löschen)" shown
    bool typGesperrt = false;        // printed-field layout: the type stays as given
    bool labelEditor = false;        // a double click on the name box opens the label editor
};

FeldPropAnsicht ansichtFuer(const FeldProp& fp);

// The boxes as the dialog's load fills them; for a label also
// PropCaptText := LabelText.
FeldPropEingaben eingabenLaden(FeldProp& fp);

// Key filter of the six number boxes: control codes (below 32) and digits
// pass, every other character is swallowed (0).
int nurZiffern(int code);

// Which box gets the focus after a refused save.
enum class Fokus { Keiner, Name, Reihenfolge, Ausrichtung };

// "Speichern" in the contract-form layout. True: the dialog may close (the
// record was written, or nothing changed); false after a refusal, whose
// message has been shown (title "Feld-Eigenschften"), and after a failed
// write. Members of the block change only when the dialog may close.
bool propSpeichernVB(FeldProp& fp, const FeldPropEingaben& e, const std::filesystem::path& paramDatei,
                     platform::Meldungen& meldungen, Fokus* fokus = nullptr);

inline constexpr std::string_view kAbschnittRtfFelder = "RTFFELDER";

// The print-field record of the block: Links and Oben less the print offsets
// (millimetres x 56.7, in double precision, up to 15 significant digits),
// Seite and Typ as given, NeuesElement -1.
std::string druckFeldSatz(const FeldProp& fp, float linkerRand, float obererRand);

// "Speichern" in the printed-field layout. The name tests of the
// contract-form layout (whole names compared, trimmed, without regard to
// letter case), then the record is written under Steuerelement in every
// case, changed or not; Geaendert := -1 when a box differed from its member.
// A type outside 0..7 or an alignment beyond 16 bits is refused. False after
// a refusal or a failed write (message shown); the block is then unchanged.
bool propSpeichernMV(FeldProp& fp, const FeldPropEingaben& e, const std::filesystem::path& paramDatei, float linkerRand,
                     float obererRand, platform::Meldungen& meldungen, Fokus* fokus = nullptr);

// "Feld kopieren": KopierQuelle := the edited control's own index (the last
// three characters of Steuerelement). The dialog then closes without saving.
void feldKopieren(FeldProp& fp);

// "Zurücksetzen (Löschen)": empties the control's record. True: the dialog
// closes; false for a copy template or a failed write (message shown).
bool feldZuruecksetzen(const FeldProp& fp, const std::filesystem::path& paramDatei, platform::Meldungen& meldungen);

// Whether a key is that of a copy-template check box (chkM with "00" at its end).
bool istKopiervorlagenSchluessel(const FeldProp& fp);

// The multi-line label editor: the text it shows for PropCaptText (one line
// per "||", line feeds), and PropCaptText from its text (every line break,
// whatever its form, as "||", trimmed).
std::string labelTextMehrzeilig(std::string_view propCaptText);
std::string labelTextEinzeilig(std::string_view editorText);

}  // namespace dorvala::layout_editor
