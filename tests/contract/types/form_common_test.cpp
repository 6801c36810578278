// What every contract form has in common, checked for each type against its
// own figures: caption and pages, control counts, the design invariants
// (hidden fields 90-93 and copy templates included), the currency labels
// behind their amounts and the lowest elements that give new controls their
// look. What only one type has is tested in that type's file.

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contract/field_model/form_model.h"
#include "contract/types/form_def.h"
#include "form_invariants.h"

namespace dorvala::contract {
namespace {

using namespace invariants;

// Expected values for one contract type, given as the parameter of the EveryForm suite; each
// member is compared against what the type's FormDef or the invariant helpers report.
struct Figures {
    // Accessor that returns the type's form definition; EveryForm calls it once per test and keeps
    // the reference it returns.
    const FormDef& (*form)();
    std::string_view typeCode;
    std::string_view caption;
    int designWidth;
    int designHeight;
    std::vector<std::string_view> tabs;
    // Expected result of countControls, compared member by member in ControlCounts.
    Counts counts;
    // Input fields that stand off the page of their hundreds digit.
    std::vector<std::pair<ControlKind, int>> pageExceptions;
    // Labels whose caption holds the currency placeholder, and their number per page.
    std::set<int> currencyLabels;
    // Page number to the number of templated labels on that page; the values add up to the size of
    // currencyLabels, e.g. EFH 10 + 27 + 2 = 39.
    std::map<int, int> currencyLabelsPerPage;
    // Amount text box -> the currency label right behind it.
    std::vector<std::pair<int, int>> amountLabels;
    std::string_view firstLabel;  // caption of lblM(0)
};

// gtest prints a parameter with this overload when a test fails, so the message shows only the
// type code rather than the whole struct.
void PrintTo(const Figures& f, std::ostream* os) { *os << f.typeCode; }

// Builds one (TextBox, index) pair per index from from to to, both ends included; 619 to 635 gives
// 17 entries, and from greater than to gives an empty list.
std::vector<std::pair<ControlKind, int>> textBoxes(int from, int to) {
    std::vector<std::pair<ControlKind, int>> out;
    for (int i = from; i <= to; ++i) out.push_back({ControlKind::TextBox, i});
    return out;
}

// The 27 labels of the rent-step rows: "n. Von ?fc", "um ?fc", "auf ?fc".
const std::set<int> kStepLabels = joined({range(46, 54), range(56, 64), range(65, 73)});

// One entry per type: WR, EFH, EW, GEW and GAR. The caption and firstLabel are separate figures
// that need not agree: EW's form caption reads "für" while its label 0 reads "über", and GAR's
// caption ends in "..." where its label spells the phrase out.
const Figures kFigures[] = {
    {formWR,
     "WR",
     "Mietvertrag über Wohnraum",
     11880,
     8610,
     {"Mieter/Vermieter", "§ 1 Mietgegenstand", "§ 2 Mietzeit / § 3 Kündigung", "§ 4, 6, 7 Miete ",
      "§ 4 Betriebskosten", "§ 5 Änderung der Miete", "§ 10 Elektrizität / § 26 Zustand der Mieträume ",
      "§ 27 Individuelle Vereinbarungen"},
     {.textBoxes = 138,
      .comboBoxes = 38,
      .checkBoxes = 30,
      .copyTemplates = 8,
      .blockButtons = 4,
      .labels = 187,
      .plainLabels = 0,
      .lines = 2},
     {},
     joined({{301, 303, 305, 111, 113, 115, 118, 121, 133}, kStepLabels}),
     {{3, 9}, {5, 27}},
     {{300, 301}, {301, 303}, {302, 305}, {303, 111}, {304, 113}, {305, 118}, {306, 121}, {310, 133}, {316, 115}},
     "Mietvertrag über Wohnraum"},
    {formEFH,
     "EFH",
     "Mietvertrag über Einfamilienhaus",
     11880,
     8610,
     {"Vermieter/Mieter", "§ 1 Mietgegenstand", "§ 2 Mietzeit / § 3 Kündigung", "§ 4, 6 Miete ", "§ 4 Betriebskosten",
      "§ 5 Änderung der Miete", "§ 10 Elektrizität / § 27-29 Mieträume/Vereinbarungen",
      "§ 30 Individuelle Vereinbarungen"},
     {.textBoxes = 144,
      .comboBoxes = 15,
      .checkBoxes = 31,
      .copyTemplates = 8,
      .blockButtons = 1,
      .labels = 203,
      .plainLabels = 1,
      .lines = 2},
     {},
     joined({{301, 305, 307, 309, 89, 29, 19, 31, 38, 303}, range(46, 54), range(56, 73), {92, 87}}),
     {{3, 10}, {5, 27}, {6, 2}},
     {{300, 301},
      {302, 305},
      {303, 307},
      {304, 309},
      {318, 89},
      {305, 29},
      {316, 19},
      {306, 31},
      {310, 38},
      {301, 303},
      {600, 92},
      {613, 87}},
     "Mietvertrag über Einfamilienhaus"},
    {formEW,
     "EW",
     "Mietvertrag für Eigentumswohnung",
     14205,
     8955,
     {"Vermieter/Mieter", "§ 1 Mietgegenstand", "§ 2 Mietzeit / § 3 Kündigung", "§ 4, 6, 7 Miete ",
      "§ 4 Betriebskosten", "§ 5 Änderung der Miete", "§ 10 Elektrizität / § 26 Zustand der Mieträume",
      "§ 27 Individuelle Vereinbarungen"},
     {.textBoxes = 142,
      .comboBoxes = 38,
      .checkBoxes = 28,
      .copyTemplates = 8,
      .blockButtons = 4,
      .labels = 210,
      .plainLabels = 1,
      .lines = 2},
     {},
     joined({{301, 305, 307, 309, 99, 29, 31, 38, 303}, range(46, 54), range(56, 73), {87}}),
     {{3, 9}, {5, 27}, {6, 1}},
     {{300, 301},
      {302, 305},
      {303, 307},
      {304, 309},
      {315, 99},
      {305, 29},
      {306, 31},
      {310, 38},
      {301, 303},
      {613, 87}},
     "Mietvertrag über Eigentumswohnung"},
    {formGEW,
     "GEW",
     "Mietvertrag für Gewerbeobjekte",
     14385,
     8595,
     {"Vermieter/Mieter", "§ 1,2 Mieträume/Zweck", "§ 3,4 Mietzeit / Zustand", "§ 5 Miete ", "§ 5 Betriebskosten",
      "§ 6,8 Mietsicherheit/Änderung", "§ 32 Sonstige Vereinbarungen",
      "§ 34 Kosten  / weitere sonstige Vereinbarungen"},
     {.textBoxes = 128,
      .comboBoxes = 29,
      .checkBoxes = 45,
      .copyTemplates = 8,
      .blockButtons = 2,
      .labels = 140,
      .plainLabels = 0,
      .lines = 3},
     // The agreement lines 19 to 35 continue on the last page.
     textBoxes(619, 635),
     {301, 303, 305, 29, 309, 104, 106, 31, 552, 555, 38, 41, 87},
     {{3, 8}, {4, 2}, {5, 2}, {7, 1}},
     {{300, 301},
      {301, 303},
      {302, 305},
      {305, 29},
      {304, 309},
      {303, 104},
      {311, 106},
      {306, 31},
      {501, 38},
      {502, 41},
      {701, 87}},
     "Mietvertrag für Gewerbeobjekte"},
    {formGAR,
     "GAR",
     "Mietvertrag für Garagen ...",
     13350,
     7800,
     {"Vermieter/Mieter", "§ 1,2 Mietgegenstand/Zeit", "§ 3 Miete/Betriebskosten", "§ 12 Sonstiges"},
     {.textBoxes = 50,
      .comboBoxes = 6,
      .checkBoxes = 11,
      .copyTemplates = 4,
      .blockButtons = 1,
      .labels = 58,
      .plainLabels = 0,
      .lines = 0},
     {},
     {19, 20, 29, 31, 38, 87, 301},
     {{2, 6}, {3, 1}},
     {{200, 301}, {202, 29}, {208, 19}, {210, 20}, {203, 31}, {207, 38}, {305, 87}},
     "Mietvertrag für Garagen, Stellplätze, ..."},
};

// Members are initialized in declaration order, and form's initializer calls want.form(), so want
// has to stay above form.
struct EveryForm : ::testing::TestWithParam<Figures> {
    const Figures& want = GetParam();
    const FormDef& form = want.form();
};

// Caption, design size, tab captions in order and lookup by type code, for one type.
TEST_P(EveryForm, FormAndPages) {
    EXPECT_EQ(form.typeCode, want.typeCode);
    EXPECT_EQ(form.caption, want.caption);
    EXPECT_EQ(form.designWidth, want.designWidth);
    EXPECT_EQ(form.designHeight, want.designHeight);
    // ASSERT rather than EXPECT, so that a wrong page count ends the test before the loop indexes
    // pages past its end.
    ASSERT_EQ(form.pages.size(), want.tabs.size());
    for (std::size_t i = 0; i < want.tabs.size(); ++i)
        EXPECT_EQ(form.pages[i].caption, want.tabs[i]) << "tab " << i + 1;
    // Compares addresses: the lookup has to hand back the very definition the accessor returns,
    // not an equal copy.
    EXPECT_EQ(formFuerTyp(want.typeCode), &form);
}

// Every count gets its own check, so a failure names the kind of control that is off.
TEST_P(EveryForm, ControlCounts) {
    const Counts n = countControls(form);
    EXPECT_EQ(n.textBoxes, want.counts.textBoxes);
    EXPECT_EQ(n.comboBoxes, want.counts.comboBoxes);
    EXPECT_EQ(n.checkBoxes, want.counts.checkBoxes);
    EXPECT_EQ(n.copyTemplates, want.counts.copyTemplates);
    EXPECT_EQ(n.blockButtons, want.counts.blockButtons);
    EXPECT_EQ(n.labels, want.counts.labels);
    EXPECT_EQ(n.plainLabels, want.counts.plainLabels);
    EXPECT_EQ(n.lines, want.counts.lines);
}

// Each check comes from form_invariants and returns a bool; only pageRuleHolds takes per-type
// data, the exceptions listed in the figures, which is empty for every type but GEW.
TEST_P(EveryForm, DesignInvariants) {
    EXPECT_TRUE(indexesUnique(form));
    EXPECT_TRUE(plainLabelsValid(form));
    EXPECT_TRUE(tagShapesValid(form));
    EXPECT_TRUE(namesUnique(form));
    EXPECT_TRUE(continuationChainsValid(form));
    EXPECT_TRUE(pageRuleHolds(form, want.pageExceptions));
    EXPECT_TRUE(copyTemplatesValid(form, kPageWidth));
    EXPECT_TRUE(hiddenCarrierFieldsValid(form));
    EXPECT_TRUE(insidePages(form, kPageWidth, kPageHeight));
    EXPECT_TRUE(basicInvariants(form, kPageWidth, kPageHeight));
    // Nothing overlaps, not even hidden controls or labels among themselves.
    EXPECT_TRUE(noOverlaps(form));
    // The first call uses the default options; this second one also counts hidden controls and
    // pairs of labels against each other.
    EXPECT_TRUE(noOverlaps(form, {.includeHidden = true, .labelsAgainstLabels = true}));
}

// Finds every label whose text holds "?fc" and compares that index set with the figures. Then each
// amount text box and its label must sit on the same page, with the label starting at or after the
// box's right edge and less than 200 units beyond it. A box at left 1000, width 1500 ends at 2500,
// so the label's left must fall in [2500, 2700).
TEST_P(EveryForm, CurrencyLabelsStandRightBehindTheirAmounts) {
    std::set<int> templated;
    for (const ControlDef& c : form.controls)
        if (c.kind == ControlKind::Label && c.text.find("?fc") != std::string_view::npos) templated.insert(c.index);
    EXPECT_EQ(templated, want.currencyLabels);
    EXPECT_EQ(currencyLabelsPerPage(form), want.currencyLabelsPerPage);

    for (const auto& [field, lbl] : want.amountLabels) {
        const ControlDef& f = control(form, ControlKind::TextBox, field);
        const ControlDef& l = control(form, ControlKind::Label, lbl);
        EXPECT_EQ(l.page, f.page) << lbl;
        EXPECT_GE(l.left, f.left + f.width) << lbl;
        EXPECT_LT(l.left - (f.left + f.width), 200) << lbl;
        // These two strict comparisons together mean the vertical extents overlap: each one has to
        // start above the other's bottom edge.
        EXPECT_LT(l.top, f.top + f.height) << lbl;
        EXPECT_LT(f.top, l.top + l.height) << lbl;
    }
}

// The lowest index of each kind: text box 0 has a fixed field name on every type, check box 0 is a
// copy template, and label 0 carries the per-type firstLabel.
TEST_P(EveryForm, LowestElementsGiveTheLookOfNewControls) {
    EXPECT_EQ(fieldName(control(form, ControlKind::TextBox, 0)), "0.0 Vermieter Zeile 1");
    EXPECT_TRUE(isCopyTemplate(control(form, ControlKind::CheckBox, 0)));
    EXPECT_EQ(control(form, ControlKind::Label, 0).text, want.firstLabel);
}

// The name generator turns the type code into the test name suffix, so results read like
// EveryForm.FormAndPages/EFH.
INSTANTIATE_TEST_SUITE_P(Types, EveryForm, ::testing::ValuesIn(kFigures),
                         [](const auto& info) { return std::string(info.param.typeCode); });

// The footnote of the index clause in the house and condominium forms: the
// only plain label, below everything else on the page of rent changes.
struct Footnote {
    // Accessor for the form that holds the footnote.
    const FormDef& (*form)();
    std::string_view typeCode;
    // Index of a label whose top the footnote's top has to exceed; 141 for EFH and 84 for EW.
    int labelAbove;  // the lowest numbered label it must stand below
};

void PrintTo(const Footnote& f, std::ostream* os) { *os << f.typeCode; }

// Keeps the form reference for the test body; labelAbove is read straight from GetParam().
struct IndexClauseFootnote : ::testing::TestWithParam<Footnote> {
    const FormDef& form = GetParam().form();
};

// First checks the definition: exactly one plain label, on page 5, with no array index, an empty
// tag, visible, and a font size of 0. Then it builds a FormModel and checks that the model holds
// exactly one PlainLabel element with the same text.
TEST_P(IndexClauseFootnote, IsAPlainLabelBelowEverythingElse) {
    const auto plain = plainLabelsOf(form);
    ASSERT_EQ(plain.size(), 1u);
    const ControlDef& note = *plain.front();
    EXPECT_EQ(note.page, 5);
    EXPECT_EQ(note.index, kNoArrayIndex);
    EXPECT_TRUE(note.tag.empty());
    EXPECT_FALSE(isHidden(note));
    // A zero size in the definition; in the model the same element reports kDefaultFontSize, as
    // checked below.
    EXPECT_EQ(note.fontSize, 0.0f);
    EXPECT_NE(note.text.find("Verbraucherpreisindex"), std::string_view::npos);
    EXPECT_NE(note.text.find("Statistischen Bundesamt"), std::string_view::npos);
    EXPECT_TRUE(belowEverythingElse(form, note));
    EXPECT_GT(note.top, control(form, ControlKind::Label, GetParam().labelAbove).top);
    // Both the bottom and the right edge must stay within the page size constants.
    EXPECT_LE(note.top + note.height, kPageHeight);
    EXPECT_LE(note.left + note.width, kPageWidth);

    FormModel m(form);
    std::size_t plainInModel = 0;
    // Walks every element id from 0 to anzahl() and skips all but plain labels. Each hit must not
    // be an array element, must have tab index -1, must carry the default font size and must be
    // missing from the label array.
    for (ElementId id = 0; id < m.anzahl(); ++id) {
        const FormElement& e = m.element(id);
        if (e.art != ControlKind::PlainLabel) continue;
        ++plainInModel;
        EXPECT_FALSE(e.istArrayElement());
        EXPECT_EQ(m.tabIndex(id), -1);
        EXPECT_EQ(e.text, note.text);
        EXPECT_EQ(e.schriftgrad, kDefaultFontSize);
        for (ElementId l : m.arrayElemente(ControlKind::Label)) EXPECT_NE(l, id);
    }
    // Exactly one plain label in the model, matching the single one found in the definition.
    EXPECT_EQ(plainInModel, 1u);
    // Looking up the plain kind with no array index finds nothing, so the footnote can only be
    // reached by walking the element ids.
    EXPECT_FALSE(m.finden(ControlKind::PlainLabel, kNoArrayIndex));
}

INSTANTIATE_TEST_SUITE_P(Types, IndexClauseFootnote,
                         ::testing::Values(Footnote{formEFH, "EFH", 141}, Footnote{formEW, "EW", 84}),
                         [](const auto& info) { return std::string(info.param.typeCode); });

// An empty code and an unlisted code both give a null pointer rather than some default form.
TEST(FormLookup, UnknownTypeCodesHaveNoForm) {
    EXPECT_EQ(formFuerTyp(""), nullptr);
    EXPECT_EQ(formFuerTyp("XYZ"), nullptr);
}

}  // namespace
}  // namespace dorvala::contract
