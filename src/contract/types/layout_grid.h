#pragma once
// Small constexpr helpers for writing the page layouts of the contract forms.
//
// A page is laid out in rows of equal pitch. Every control of a row keeps to
// the band [rowTop, rowTop + kFieldHeight]: text and combo boxes fill it,
// check boxes sit centred inside it, and labels in its lower part so that
// their text stands level with the text of the fields. As long as the
// pitch is at least kFieldHeight, controls of different rows can never
// overlap, and inside one row only the horizontal extents need care.
//
// The builders (textBox, label, ...) turn a Box into a ControlDef, so that a
// form's table reads as one line per control.

#include <cstdint>
#include <string_view>

#include "contract/types/form_def.h"

namespace dorvala::contract::layout {

// Standard heights, twips.
inline constexpr int kFieldHeight = 285;    // text box, combo box
inline constexpr int kCheckHeight = 255;    // check box with caption
inline constexpr int kLabelHeight = 225;    // one line of an 8.25 pt label
inline constexpr int kLabelLineStep = 195;  // each further line of a label

// Copy-template check box (chkM(d00)): a bare box at the page's top right.
inline constexpr int kTemplateSize = 195;
inline constexpr int kTemplateMargin = 45;

// Block-editor button ("    Text bearbeiten").
inline constexpr int kBlockButtonWidth = 915;
inline constexpr int kBlockButtonHeight = 555;
inline constexpr std::string_view kBlockButtonCaption = "    Text bearbeiten";

struct Box {
    int left;
    int top;
    int width;
    int height;
};

// Rows of one page (or of one block of a page).
struct Grid {
    int top;    // top of row 0
    int pitch;  // distance from one row to the next (>= kFieldHeight)

    constexpr int rowTop(int row) const { return top + row * pitch; }

    // Text box or combo box.
    constexpr Box field(int row, int left, int width) const { return {left, rowTop(row), width, kFieldHeight}; }
    // Check box (with or without caption).
    constexpr Box check(int row, int left, int width) const {
        return {left, rowTop(row) + (kFieldHeight - kCheckHeight) / 2, width, kCheckHeight};
    }
    // Label of one line, or of `rows` lines spread over as many rows.
    constexpr Box text(int row, int left, int width, int rows = 1) const {
        const int lead = kFieldHeight - kLabelHeight;  // text level with fields
        return {left, rowTop(row) + lead, width, (rows - 1) * pitch + kLabelHeight};
    }
    // Label in a larger font that may use the whole band of its row.
    constexpr Box band(int row, int left, int width) const { return {left, rowTop(row), width, kFieldHeight}; }
    // Block-editor button starting at a row (covers about two rows).
    constexpr Box button(int row, int left) const { return {left, rowTop(row), kBlockButtonWidth, kBlockButtonHeight}; }
    // Bottom edge of a row's band.
    constexpr int rowBottom(int row) const { return rowTop(row) + kFieldHeight; }
};

// Page of an input field: the hundreds digit of its index.
constexpr int pageOfIndex(int index) { return index / 100; }

// ---------------------------------------------------------------------------
// Builders. Input fields take their page from their index; `onPage` moves a
// control to another page where a form keeps a block on the following page.

constexpr ControlDef textBox(int index, std::string_view tag, Box b, std::uint16_t flags = kNone, int maxLength = 0,
                             std::string_view text = {}, float fontSize = 0.0f) {
    return ControlDef{ControlKind::TextBox,
                      index,
                      pageOfIndex(index),
                      tag,
                      text,
                      flags,
                      maxLength,
                      b.left,
                      b.top,
                      b.width,
                      b.height,
                      fontSize};
}

constexpr ControlDef comboBox(int index, std::string_view tag, Box b, std::uint16_t flags = kNone) {
    return ControlDef{
        ControlKind::ComboBox, index, pageOfIndex(index), tag, {}, flags, 0, b.left, b.top, b.width, b.height};
}

constexpr ControlDef checkBox(int index, std::string_view tag, std::string_view caption, Box b,
                              std::uint16_t flags = kNone) {
    return ControlDef{
        ControlKind::CheckBox, index, pageOfIndex(index), tag, caption, flags, 0, b.left, b.top, b.width, b.height};
}

// The copy template chkM(page * 100): no caption, no tag, top right corner of
// a page `pageWidth` twips wide. It is not flagged hidden: the form's load
// hides it outside layout mode, and layout mode shows it.
constexpr ControlDef copyTemplate(int page, int pageWidth) {
    return ControlDef{ControlKind::CheckBox,
                      page * 100,
                      page,
                      {},
                      {},
                      kNone,
                      0,
                      pageWidth - kTemplateSize - kTemplateMargin,
                      kTemplateMargin,
                      kTemplateSize,
                      kTemplateSize};
}

constexpr ControlDef label(int index, int page, std::string_view caption, Box b, std::uint16_t flags = kNone,
                           float fontSize = 0.0f) {
    return ControlDef{ControlKind::Label, index,   page, {}, caption, flags, 0, b.left, b.top, b.width,
                      b.height,           fontSize};
}

constexpr ControlDef blockButton(int index, int page, Box b, std::uint16_t flags = kNone) {
    return ControlDef{
        ControlKind::BlockButton, index, page, {}, kBlockButtonCaption, flags, 0, b.left, b.top, b.width, b.height};
}

// A caption outside every control array (a footnote, for instance).
constexpr ControlDef plainLabel(int page, std::string_view caption, Box b, std::uint16_t flags = kNone,
                                float fontSize = 0.0f) {
    return ControlDef{ControlKind::PlainLabel,
                      kNoArrayIndex,
                      page,
                      {},
                      caption,
                      flags,
                      0,
                      b.left,
                      b.top,
                      b.width,
                      b.height,
                      fontSize};
}

// A drawn line from (x1, y1) to (x2, y2); stored as start plus extent.
constexpr ControlDef line(int index, int page, int x1, int y1, int x2, int y2) {
    return ControlDef{ControlKind::Line, index, page, {}, {}, kNone, 0, x1, y1, x2 - x1, y2 - y1};
}

constexpr ControlDef onPage(ControlDef c, int page) {
    c.page = page;
    return c;
}

}  // namespace dorvala::contract::layout
