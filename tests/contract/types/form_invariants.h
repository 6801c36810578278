#pragma once
// Checks that every contract form's design data must pass, whatever its type.
// Each check returns a ::testing::AssertionResult that lists all violations,
// so a test reads EXPECT_TRUE(invariants::namesUnique(form)).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contract/types/form_def.h"

namespace dorvala::contract::invariants {

// ---------------------------------------------------------------- basics

// The page panel of every contract form, in twips.
inline constexpr int kPageWidth = 11600;
inline constexpr int kPageHeight = 7400;

inline bool isInput(ControlKind k) {
    return k == ControlKind::TextBox || k == ControlKind::ComboBox || k == ControlKind::CheckBox;
}

inline bool isCopyTemplate(const ControlDef& c) { return c.kind == ControlKind::CheckBox && c.index % 100 == 0; }

inline bool isHidden(const ControlDef& c) { return (c.flags & kHidden) != 0; }

inline std::string_view arrayName(ControlKind k) {
    switch (k) {
    case ControlKind::TextBox:
        return "txtM";
    case ControlKind::ComboBox:
        return "cboM";
    case ControlKind::CheckBox:
        return "chkM";
    case ControlKind::Label:
        return "lblM";
    case ControlKind::BlockButton:
        return "cmdTextBearbeiten";
    case ControlKind::Line:
        return "Line";
    case ControlKind::PlainLabel:
        return "PlainLabel";
    }
    return "?";
}

// "txtM705", "lblM014": the control key of the form-field records; a plain
// label, which has none, is named by its page.
inline std::string keyOf(const ControlDef& c) {
    if (c.kind == ControlKind::PlainLabel) return "PlainLabel on page " + std::to_string(c.page);
    std::string idx = std::to_string(c.index);
    while (idx.size() < 3) idx.insert(idx.begin(), '0');
    return std::string(invariants::arrayName(c.kind)) + idx;
}

inline const ControlDef* find(const FormDef& f, ControlKind kind, int index) {
    for (const ControlDef& c : f.controls)
        if (c.kind == kind && c.index == index) return &c;
    return nullptr;
}

// The control, or (with a test failure) an empty one when the form lacks it.
inline const ControlDef& control(const FormDef& f, ControlKind kind, int index) {
    const ControlDef* c = find(f, kind, index);
    EXPECT_NE(c, nullptr) << f.typeCode << " " << invariants::arrayName(kind) << index << " missing";
    static const ControlDef none{};
    return c ? *c : none;
}

// Indexes of the controls of one kind that carry a flag.
inline std::set<int> indexesWith(const FormDef& f, ControlKind kind, std::uint16_t flag) {
    std::set<int> out;
    for (const ControlDef& c : f.controls)
        if (c.kind == kind && (c.flags & flag)) out.insert(c.index);
    return out;
}

// from .. to, both included.
inline std::set<int> range(int from, int to) {
    std::set<int> out;
    for (int i = from; i <= to; ++i) out.insert(i);
    return out;
}

inline std::set<int> joined(std::initializer_list<std::set<int>> parts) {
    std::set<int> out;
    for (const auto& p : parts) out.insert(p.begin(), p.end());
    return out;
}

// The plain labels of a form, in the form's order.
inline std::vector<const ControlDef*> plainLabelsOf(const FormDef& f) {
    std::vector<const ControlDef*> out;
    for (const ControlDef& c : f.controls)
        if (c.kind == ControlKind::PlainLabel) out.push_back(&c);
    return out;
}

// Whether the plain label stands below every other control of its page.
inline bool belowEverythingElse(const FormDef& f, const ControlDef& plain) {
    for (const ControlDef& c : f.controls)
        if (&c != &plain && c.page == plain.page && std::max(c.top, c.top + c.height) > plain.top) return false;
    return true;
}

struct Counts {
    int textBoxes = 0;
    int comboBoxes = 0;
    int checkBoxes = 0;  // copy templates included
    int copyTemplates = 0;
    int blockButtons = 0;
    int labels = 0;  // lblM only
    int plainLabels = 0;
    int lines = 0;
};

inline Counts countControls(const FormDef& f) {
    Counts n;
    for (const ControlDef& c : f.controls) {
        switch (c.kind) {
        case ControlKind::TextBox:
            ++n.textBoxes;
            break;
        case ControlKind::ComboBox:
            ++n.comboBoxes;
            break;
        case ControlKind::CheckBox:
            ++n.checkBoxes;
            if (isCopyTemplate(c)) ++n.copyTemplates;
            break;
        case ControlKind::Label:
            ++n.labels;
            break;
        case ControlKind::BlockButton:
            ++n.blockButtons;
            break;
        case ControlKind::Line:
            ++n.lines;
            break;
        case ControlKind::PlainLabel:
            ++n.plainLabels;
            break;
        }
    }
    return n;
}

// ---------------------------------------------------------------- tags

struct TagGroup {
    std::string key;  // "NAME", "TYP", ...
    std::string value;
};

// Splits a design tag into its square-bracket groups. Design tags consist of
// nothing else, so any other character, a brace group or a group without a
// colon makes the tag malformed (nullopt).
inline std::optional<std::vector<TagGroup>> parseTag(std::string_view tag) {
    std::vector<TagGroup> groups;
    std::size_t pos = 0;
    while (pos < tag.size()) {
        if (tag[pos] != '[') return std::nullopt;
        const std::size_t close = tag.find(']', pos);
        if (close == std::string_view::npos) return std::nullopt;
        const std::string_view body = tag.substr(pos + 1, close - pos - 1);
        const std::size_t colon = body.find(':');
        if (colon == std::string_view::npos || colon == 0) return std::nullopt;
        groups.push_back({std::string(body.substr(0, colon)), std::string(body.substr(colon + 1))});
        pos = close + 1;
    }
    return groups;
}

// Value of the first group of `key` ("NAME", without colon); empty if none.
inline std::string tagValue(std::string_view tag, std::string_view key) {
    const auto groups = parseTag(tag);
    if (!groups) return {};
    for (const TagGroup& g : *groups)
        if (g.key == key) return g.value;
    return {};
}

inline std::string trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

// The field name: the NAME value without leading and trailing blanks.
inline std::string fieldName(const ControlDef& c) { return trimmed(tagValue(c.tag, "NAME")); }

inline std::optional<int> wholeNumber(std::string_view s) {
    if (s.empty() || s.size() > 6) return std::nullopt;
    int v = 0;
    for (char ch : s) {
        if (ch < '0' || ch > '9') return std::nullopt;
        v = v * 10 + (ch - '0');
    }
    return v;
}

inline int tagNumber(const ControlDef& c, std::string_view key) {
    return wholeNumber(tagValue(c.tag, key)).value_or(0);
}

// Lower case for comparing names: ASCII letters and the German capitals.
inline std::string folded(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(s[i]);
        if (ch >= 'A' && ch <= 'Z') {
            out += static_cast<char>(ch - 'A' + 'a');
        } else if (ch == 0xC3 && i + 1 < s.size()) {
            unsigned char next = static_cast<unsigned char>(s[i + 1]);
            if (next == 0x84 || next == 0x96 || next == 0x9C) next += 0x20;  // ÄÖÜ
            out += static_cast<char>(ch);
            out += static_cast<char>(next);
            ++i;
        } else {
            out += static_cast<char>(ch);
        }
    }
    return out;
}

// ---------------------------------------------------------------- reporting

class Violations {
public:
    template <typename... Parts>
    void add(const Parts&... parts) {
        std::ostringstream line;
        (line << ... << parts);
        lines_.push_back(line.str());
    }
    ::testing::AssertionResult result() const {
        if (lines_.empty()) return ::testing::AssertionSuccess();
        auto r = ::testing::AssertionFailure();
        r << lines_.size() << " violation(s):";
        for (const std::string& l : lines_) r << "\n  " << l;
        return r;
    }

private:
    std::vector<std::string> lines_;
};

// ---------------------------------------------------------------- checks

// Pages exist, every control stands on one of them, each array uses an index
// once, and indexes lie in 0 .. 999. Plain labels belong to no array and
// all carry kNoArrayIndex.
inline ::testing::AssertionResult indexesUnique(const FormDef& f) {
    Violations v;
    std::set<std::pair<ControlKind, int>> seen;
    const int pages = static_cast<int>(f.pages.size());
    for (const ControlDef& c : f.controls) {
        if (c.page < 0 || c.page >= pages) v.add(keyOf(c), ": page ", c.page, " does not exist");
        if (c.kind == ControlKind::PlainLabel) {
            if (c.index != kNoArrayIndex) v.add(keyOf(c), ": index ", c.index);
            continue;
        }
        if (c.index < 0 || c.index > 999) v.add(keyOf(c), ": index out of range");
        if (!seen.insert({c.kind, c.index}).second) v.add(keyOf(c), ": index used twice");
    }
    return v.result();
}

// A plain label shows a caption of its own; since the currency step passes
// it by, a placeholder "?fc" in it would stay in sight.
inline ::testing::AssertionResult plainLabelsValid(const FormDef& f) {
    Violations v;
    for (const ControlDef& c : f.controls) {
        if (c.kind != ControlKind::PlainLabel) continue;
        if (c.text.empty()) v.add(keyOf(c), ": no caption");
        if (c.text.find("?fc") != std::string_view::npos) v.add(keyOf(c), ": holds the currency placeholder");
    }
    return v.result();
}

// Design tags have one of the shapes
//   text box   [NAME:..][TYP:n]  or  [NAME:..][TYP:n][LEN:n][SPR:n]
//   combo box  [NAME:..][TYP:n]
//   check box  [NAME:..]          (copy templates: no tag)
// and labels, plain labels, buttons and lines carry none. TYP is 0 .. 7, LEN and SPR are
// whole numbers, and a name is not empty and holds no ";".
inline ::testing::AssertionResult tagShapesValid(const FormDef& f) {
    Violations v;
    for (const ControlDef& c : f.controls) {
        const bool wantsNoTag = !isInput(c.kind) || isCopyTemplate(c);
        if (wantsNoTag) {
            if (!c.tag.empty()) v.add(keyOf(c), ": carries a tag \"", c.tag, "\"");
            if (isCopyTemplate(c) && !c.text.empty()) v.add(keyOf(c), ": copy template with a caption");
            continue;
        }
        const auto groups = parseTag(c.tag);
        if (!groups) {
            v.add(keyOf(c), ": malformed tag \"", c.tag, "\"");
            continue;
        }
        std::string shape;
        for (const TagGroup& g : *groups) shape += "[" + g.key + "]";
        bool shapeOk = false;
        switch (c.kind) {
        case ControlKind::TextBox:
            shapeOk = shape == "[NAME][TYP]" || shape == "[NAME][TYP][LEN][SPR]";
            break;
        case ControlKind::ComboBox:
            shapeOk = shape == "[NAME][TYP]";
            break;
        case ControlKind::CheckBox:
            shapeOk = shape == "[NAME]";
            break;
        default:
            break;
        }
        if (!shapeOk) v.add(keyOf(c), ": tag shape ", shape);
        for (const TagGroup& g : *groups) {
            if (g.key == "TYP") {
                const auto typ = wholeNumber(g.value);
                if (!typ || *typ > 7) v.add(keyOf(c), ": TYP \"", g.value, "\"");
            } else if (g.key == "LEN" || g.key == "SPR") {
                if (!wholeNumber(g.value)) v.add(keyOf(c), ": ", g.key, " \"", g.value, "\"");
            }
        }
        const std::string name = fieldName(c);
        if (name.empty()) v.add(keyOf(c), ": empty field name");
        if (name.find(';') != std::string::npos) v.add(keyOf(c), ": field name holds ';'");
    }
    return v.result();
}

// Field names are the keys of contract data and print values: no two input
// fields share one after trimming, and not even in another letter case.
inline ::testing::AssertionResult namesUnique(const FormDef& f) {
    Violations v;
    std::map<std::string, std::string> owner;
    for (const ControlDef& c : f.controls) {
        if (!isInput(c.kind)) continue;
        const std::string name = fieldName(c);
        if (name.empty()) continue;
        const auto [it, fresh] = owner.emplace(folded(name), keyOf(c));
        if (!fresh) v.add("\"", name, "\": ", it->second, " and ", keyOf(c));
    }
    return v.result();
}

// LEN and SPR stand together; every SPR other than 0 names a text box of
// the form that carries LEN itself; no text box is continued from two
// others; following SPR always ends at a field with SPR 0.
inline ::testing::AssertionResult continuationChainsValid(const FormDef& f) {
    Violations v;
    std::map<int, int> next;  // text box index -> SPR
    for (const ControlDef& c : f.controls) {
        if (c.kind != ControlKind::TextBox) continue;
        const bool hasLen = !tagValue(c.tag, "LEN").empty();
        const bool hasSpr = !tagValue(c.tag, "SPR").empty();
        if (hasLen != hasSpr) v.add(keyOf(c), ": LEN and SPR not together");
        if (hasLen && tagNumber(c, "LEN") <= 0) v.add(keyOf(c), ": LEN not > 0");
        if (hasSpr) next[c.index] = tagNumber(c, "SPR");
    }
    std::map<int, int> continuedFrom;
    for (const auto& [from, to] : next) {
        if (to == 0) continue;
        if (!next.count(to)) {
            v.add("txtM", from, ": SPR ", to, " is no text box with LEN");
            continue;
        }
        const auto [it, fresh] = continuedFrom.emplace(to, from);
        if (!fresh) v.add("txtM", to, " continues both txtM", it->second, " and txtM", from);
    }
    for (const auto& [start, ignored] : next) {
        std::set<int> passed{start};
        int at = start;
        while (next.count(at) && next.at(at) != 0) {
            at = next.at(at);
            if (!passed.insert(at).second) {
                v.add("txtM", start, ": continuation loops at txtM", at);
                break;
            }
        }
    }
    return v.result();
}

// An input field stands on the page of its hundreds digit, unless it is one
// of the listed exceptions (kind, index).
inline ::testing::AssertionResult pageRuleHolds(const FormDef& f,
                                                const std::vector<std::pair<ControlKind, int>>& exceptions = {}) {
    Violations v;
    for (const ControlDef& c : f.controls) {
        if (!isInput(c.kind)) continue;
        const bool excepted =
            std::find(exceptions.begin(), exceptions.end(), std::pair{c.kind, c.index}) != exceptions.end();
        if (!excepted && c.page != c.index / 100) v.add(keyOf(c), ": on page ", c.page);
    }
    return v.result();
}

// Every page d has its copy template chkM(d00): no tag, no caption, 195
// twips wide, in the top right corner, and not hidden in the design (the
// form's load hides it outside layout mode).
inline ::testing::AssertionResult copyTemplatesValid(const FormDef& f, int pageWidth) {
    Violations v;
    for (int d = 0; d < static_cast<int>(f.pages.size()); ++d) {
        const ControlDef* c = find(f, ControlKind::CheckBox, d * 100);
        if (!c) {
            v.add("page ", d, ": no copy template chkM", d * 100);
            continue;
        }
        if (c->page != d) v.add(keyOf(*c), ": on page ", c->page);
        if (!c->tag.empty() || !c->text.empty()) v.add(keyOf(*c), ": has a tag or caption");
        if (c->width != 195) v.add(keyOf(*c), ": width ", c->width);
        if (isHidden(*c)) v.add(keyOf(*c), ": flagged hidden");
        if (c->top > 150 || c->left + c->width < pageWidth - 150) v.add(keyOf(*c), ": not in the top right corner");
    }
    return v.result();
}

// The four hidden text boxes every contract form has on page 0.
inline ::testing::AssertionResult hiddenCarrierFieldsValid(const FormDef& f) {
    struct Carrier {
        int index;
        std::string_view name;
        int maxLength;  // 0: none given
    };
    constexpr Carrier carriers[] = {{90, "0.0 Text Vermieter/Mieter", 50},
                                    {91, "0.0 Text MV-Stand", 50},
                                    {92, "0.0 Dateiname Archiv", 0},
                                    {93, "0.0 Text MV-Copyright", 100}};
    Violations v;
    for (const Carrier& want : carriers) {
        const ControlDef* c = find(f, ControlKind::TextBox, want.index);
        if (!c) {
            v.add("txtM", want.index, " missing");
            continue;
        }
        const std::string expectedTag = "[NAME:" + std::string(want.name) + "][TYP:1]";
        if (c->tag != expectedTag) v.add(keyOf(*c), ": tag \"", c->tag, "\"");
        if (!isHidden(*c)) v.add(keyOf(*c), ": not hidden");
        if (c->page != 0) v.add(keyOf(*c), ": not on page 0");
        if (want.maxLength && c->maxLength != want.maxLength) v.add(keyOf(*c), ": maximum length ", c->maxLength);
    }
    return v.result();
}

// Every control lies within its page panel of the given size.
inline ::testing::AssertionResult insidePages(const FormDef& f, int pageWidth, int pageHeight) {
    Violations v;
    for (const ControlDef& c : f.controls) {
        const int x1 = std::min(c.left, c.left + c.width);
        const int x2 = std::max(c.left, c.left + c.width);
        const int y1 = std::min(c.top, c.top + c.height);
        const int y2 = std::max(c.top, c.top + c.height);
        if (c.kind != ControlKind::Line && (c.width <= 0 || c.height <= 0)) v.add(keyOf(c), ": empty size");
        if (x1 < 0 || y1 < 0 || x2 > pageWidth || y2 > pageHeight)
            v.add(keyOf(c), " (page ", c.page, "): ", c.left, ",", c.top, " ", c.width, "x", c.height, " outside ",
                  pageWidth, "x", pageHeight);
    }
    return v.result();
}

struct OverlapRules {
    bool includeHidden = false;        // hidden controls are never shown
    bool labelsAgainstLabels = false;  // labels and plain labels alike
};

// No two visible input controls (text, combo and check boxes, block buttons)
// of one page overlap, no label or plain label overlaps an input control,
// and drawn lines cross no input control.
inline ::testing::AssertionResult noOverlaps(const FormDef& f, OverlapRules rules = {}) {
    struct Rect {
        int x1, y1, x2, y2;
    };
    auto rectOf = [](const ControlDef& c) {
        Rect r{std::min(c.left, c.left + c.width), std::min(c.top, c.top + c.height),
               std::max(c.left, c.left + c.width), std::max(c.top, c.top + c.height)};
        if (r.x2 == r.x1) ++r.x2;  // lines have no thickness of their own
        if (r.y2 == r.y1) ++r.y2;
        return r;
    };
    auto meets = [](const Rect& a, const Rect& b) { return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2; };
    auto isBlock = [](ControlKind k) { return isInput(k) || k == ControlKind::BlockButton; };
    auto isCaption = [](ControlKind k) { return k == ControlKind::Label || k == ControlKind::PlainLabel; };
    Violations v;
    const auto& cs = f.controls;
    for (std::size_t i = 0; i < cs.size(); ++i) {
        if (!rules.includeHidden && isHidden(cs[i])) continue;
        for (std::size_t j = i + 1; j < cs.size(); ++j) {
            const ControlDef& a = cs[i];
            const ControlDef& b = cs[j];
            if (a.page != b.page) continue;
            if (!rules.includeHidden && isHidden(b)) continue;
            const bool aBlock = isBlock(a.kind), bBlock = isBlock(b.kind);
            const bool bothLabels = isCaption(a.kind) && isCaption(b.kind);
            const bool relevant = aBlock || bBlock || (bothLabels && rules.labelsAgainstLabels);
            if (!relevant) continue;
            if (meets(rectOf(a), rectOf(b))) v.add(keyOf(a), " and ", keyOf(b), " overlap on page ", a.page);
        }
    }
    return v.result();
}

// Number of labels per page whose caption holds the currency placeholder.
inline std::map<int, int> currencyLabelsPerPage(const FormDef& f) {
    std::map<int, int> n;
    for (const ControlDef& c : f.controls)
        if (c.kind == ControlKind::Label && c.text.find("?fc") != std::string_view::npos) ++n[c.page];
    return n;
}

// Index a layout-mode copy of element `source` of an array gets: the first
// free index from the base of the source's hundred upwards, up to the
// array's highest index plus one. `alsoUsed` adds indexes taken by earlier
// copies.
inline int firstFreeCopyIndex(const FormDef& f, ControlKind kind, int source, const std::vector<int>& alsoUsed = {}) {
    std::set<int> used(alsoUsed.begin(), alsoUsed.end());
    for (const ControlDef& c : f.controls)
        if (c.kind == kind) used.insert(c.index);
    const int highest = used.empty() ? -1 : *used.rbegin();
    for (int i = (source / 100) * 100; i <= highest + 1; ++i)
        if (!used.count(i)) return i;
    return highest + 1;
}

// Everything that holds for any form, in one call.
inline ::testing::AssertionResult basicInvariants(const FormDef& f, int pageWidth, int pageHeight) {
    for (auto r : {indexesUnique(f), plainLabelsValid(f), tagShapesValid(f), namesUnique(f), continuationChainsValid(f),
                   copyTemplatesValid(f, pageWidth), hiddenCarrierFieldsValid(f), insidePages(f, pageWidth, pageHeight),
                   noOverlaps(f)})
        if (!r) return r;
    return ::testing::AssertionSuccess();
}

}  // namespace dorvala::contract::invariants
