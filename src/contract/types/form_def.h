#pragma once
// Design-time description of a contract form: every page and control of one
// contract type as constant data. The field model builds its controls from
// these tables; the form-field records of the parameter file change them at
// load.

#include <cstdint>
#include <span>
#include <string_view>

namespace dorvala::contract {

// The control arrays of a contract form (plus the block-editor buttons, the
// decorative lines between columns and captions outside every array).
enum class ControlKind : std::uint8_t {
    TextBox,      // txtM
    ComboBox,     // cboM
    CheckBox,     // chkM
    Label,        // lblM
    BlockButton,  // cmdTextBearbeiten
    Line,         // a drawn line on a page (no array element, no tag)
    PlainLabel,   // a caption of its own, such as a footnote (no array element)
};

// The index every plain label carries in the design tables. No step looks a
// plain label up by index: it has no record key and is never a field, the
// form-field records, copies, name lists, tab order and currency
// replacement pass it by, and layout mode offers no property dialog for it.
inline constexpr int kNoArrayIndex = -1;

// Whether controls of this kind are elements of a control array, addressed
// by kind and index.
constexpr bool isArrayKind(ControlKind kind) { return kind != ControlKind::Line && kind != ControlKind::PlainLabel; }

// Flags of a design control.
enum ControlFlag : std::uint16_t {
    kNone = 0,
    kHidden = 1 << 0,        // hidden in the design; no step of the form shows it
    kDisabled = 1 << 1,      // computed field, not editable
    kRightAligned = 1 << 2,  // numbers and amounts
    kCentered = 1 << 3,
    kBold = 1 << 4,
    kItalic = 1 << 5,
    kUnderline = 1 << 6,
};

// Default look of the contract forms.
inline constexpr std::string_view kDefaultFontName = "MS Sans Serif";
inline constexpr float kDefaultFontSize = 8.25f;

// One control of the design.
//  - index: the element's index in its array (page = index / 100 for input
//    fields; labels are numbered freely and carry their page in `page`).
//    Plain labels carry kNoArrayIndex.
//  - page: the page panel the control stands on (0-based).
//  - tag: the design-time tag ("[NAME:...][TYP:...]"), empty for labels,
//    plain labels, buttons, lines and the copy templates.
//  - text: caption of labels, plain labels, check boxes and buttons; the
//    initial text of a text box (mostly empty).
//  - maxLength: maximum number of characters a text box accepts (0 = none).
//  - left/top/width/height: twips within the page panel. For a Line the
//    rectangle's left/top is the start and left+width/top+height the end.
//  - fontSize: 0 means kDefaultFontSize.
struct ControlDef {
    ControlKind kind;
    int index;
    int page;
    std::string_view tag;
    std::string_view text;
    std::uint16_t flags;
    int maxLength;
    int left;
    int top;
    int width;
    int height;
    float fontSize = 0.0f;
};

struct PageDef {
    std::string_view caption;  // tab caption, exactly (some end in a blank)
};

// A whole contract form of one type.
struct FormDef {
    std::string_view typeCode;  // "WR", "EFH", "EW", "GEW", "GAR"
    std::string_view caption;   // window caption, e.g. "Mietvertrag über Wohnraum"
    int designWidth;            // twips
    int designHeight;           // twips
    std::span<const PageDef> pages;
    std::span<const ControlDef> controls;  // in the form's order of controls
};

// The forms, each defined in its own source file of this folder
// (form_wr.cpp, ...). Further types add their accessor here.
const FormDef& formWR();
const FormDef& formEFH();
const FormDef& formEW();
const FormDef& formGEW();
const FormDef& formGAR();

// The form of a type code; nullptr for an unknown or not yet built type.
const FormDef* formFuerTyp(std::string_view typeCode);

}  // namespace dorvala::contract
