// The commercial-premises form's design data: counts, tags, the page
// exception of the agreement lines, the cost lines, flags, fixed captions,
// label numbering and page layout.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "contract/types/form_def.h"
#include "form_invariants.h"

namespace dorvala::contract {
namespace {

using namespace invariants;

// Every test reads the form through this accessor, so changing which form definition is checked
// happens here alone.
const FormDef& gew() { return formGEW(); }

const ControlDef& get(ControlKind kind, int index) { return control(gew(), kind, index); }

// Delegates to invariants::indexesWith on this form; the result is a std::set, so the exact
// comparisons below ignore declaration order and collapse duplicates.
std::set<int> indexesWith(ControlKind kind, std::uint16_t flag) { return invariants::indexesWith(gew(), kind, flag); }

// The agreement lines 19 to 35 stand on page 7 with the hundreds digit 6.
TEST(FormGEW, AgreementLinesOnTwoPagesInTwoChains) {
    // Without the exceptions the page rule names exactly the lines 19 to 35.
    EXPECT_FALSE(pageRuleHolds(gew()));
    // Walks all 35 agreement lines, whose text box indexes run 601 to 635 as 600 + n, and checks
    // name, length tag, chain link and page for each one.
    for (int n = 1; n <= 35; ++n) {
        const ControlDef& c = get(ControlKind::TextBox, 600 + n);
        EXPECT_EQ(fieldName(c), "30 Sonst.Vereinb. Zeile " + std::to_string(n));
        // Every agreement line carries the same LEN value of 170, whichever page it stands on.
        EXPECT_EQ(tagNumber(c, "LEN"), 170);
        EXPECT_EQ(tagNumber(c, "SPR"), n == 18 || n == 35 ? 0 : 601 + n) << n;
        EXPECT_EQ(c.page, n <= 18 ? 6 : 7) << n;
    }
    // Page 7 also holds the contract costs, page 6 nothing else.
    EXPECT_EQ(get(ControlKind::TextBox, 701).page, 7);
    // Counts input controls per page, leaving copy templates out so that template entries cannot
    // change the totals.
    std::map<int, int> inputsPerPage;
    for (const ControlDef& c : gew().controls)
        if (isInput(c.kind) && !isCopyTemplate(c)) ++inputsPerPage[c.page];
    EXPECT_EQ(inputsPerPage[6], 18);
    EXPECT_EQ(inputsPerPage[7], 18);
}

// Field names are the keys of stored contracts and of the print layout, so
// they are compared character for character, odd spellings included.
TEST(FormGEW, ExactTagsOfSampleFields) {
    // One expected tag per control: kind and index select the control, tag is its whole tag
    // string, compared exactly.
    struct Row {
        ControlKind kind;
        int index;
        std::string_view tag;
    };
    // Indexes do not follow the field names: TextBox 7 is Vermieter Zeile 3 and is reached through
    // SPR:7 of Zeile 2, and TextBox 200 and ComboBox 200 are two different fields, so each row
    // needs its kind. Spellings such as "3.2. b" and the double space in "6. Mietsicherheit
    // (Worte)" are expected as they stand.
    const Row rows[] = {
        {ControlKind::TextBox, 0, "[NAME:0.0 Vermieter Zeile 1][TYP:1][LEN:160][SPR:1]"},
        {ControlKind::TextBox, 1, "[NAME:0.0 Vermieter Zeile 2][TYP:1][LEN:173][SPR:7]"},
        {ControlKind::TextBox, 7, "[NAME:0.0 Vermieter Zeile 3][TYP:1][LEN:173][SPR:0]"},
        {ControlKind::TextBox, 4, "[NAME:0.0 Mieter Zeile 1][TYP:1][LEN:170][SPR:5]"},
        {ControlKind::TextBox, 5, "[NAME:0.0 Mieter Zeile 2][TYP:1][LEN:173][SPR:0]"},
        {ControlKind::TextBox, 2, "[NAME:0.0 RechnNr][TYP:1][LEN:76][SPR:0]"},
        {ControlKind::TextBox, 3, "[NAME:0.0 Steuernummer][TYP:1][LEN:76][SPR:0]"},
        {ControlKind::TextBox, 6, "[NAME:0.0 UstIdentNr][TYP:1][LEN:62][SPR:0]"},
        {ControlKind::TextBox, 8, "[NAME:0.0 Finanzamt][TYP:1][LEN:76][SPR:0]"},
        {ControlKind::TextBox, 9, "[NAME:0.0 LfdNrVertrag][TYP:1][LEN:62][SPR:0]"},
        {ControlKind::TextBox, 100, "[NAME:1.1 Grundstück][TYP:1][LEN:100][SPR:107]"},
        {ControlKind::TextBox, 107, "[NAME:1.1 Grundstück Zeile 2][TYP:1][LEN:160][SPR:0]"},
        {ControlKind::TextBox, 101, "[NAME:1.1 a Räume Zeile 1][TYP:1][LEN:130][SPR:111]"},
        {ControlKind::TextBox, 111, "[NAME:1.1 a Räume Zeile 2][TYP:1][LEN:125][SPR:0]"},
        {ControlKind::TextBox, 102, "[NAME:1.1 a Fläche][TYP:4]"},
        {ControlKind::TextBox, 112, "[NAME:1.1 b Nebenräume Zeile 1][TYP:1][LEN:155][SPR:113]"},
        {ControlKind::TextBox, 113, "[NAME:1.1 b Nebenräume Zeile 2][TYP:1][LEN:120][SPR:0]"},
        {ControlKind::TextBox, 103, "[NAME:1.1 b Nebenräume Fläche][TYP:4]"},
        {ControlKind::TextBox, 114, "[NAME:1.1 c Flächen Zeile 1][TYP:1][LEN:120][SPR:0]"},
        {ControlKind::TextBox, 104, "[NAME:1.1 c Fläche][TYP:4]"},
        {ControlKind::TextBox, 105, "[NAME:1.1 d Zubehör Zeile 1][TYP:1][LEN:50][SPR:115]"},
        {ControlKind::TextBox, 115, "[NAME:1.1 d Zubehör Zeile 2][TYP:1][LEN:155][SPR:0]"},
        {ControlKind::TextBox, 106, "[NAME:1.3 Schlüssel Zeile 1][TYP:1][LEN:160][SPR:0]"},
        {ControlKind::TextBox, 108, "[NAME:2.1 Betrieb Zeile 1][TYP:1][LEN:95][SPR:109]"},
        {ControlKind::TextBox, 109, "[NAME:2.1 Betrieb Zeile 2][TYP:1][LEN:160][SPR:0]"},
        {ControlKind::TextBox, 110, "[NAME:2.2 Sortiment][TYP:1][LEN:160][SPR:0]"},
        {ControlKind::ComboBox, 200, "[NAME:3.1 Mietvertrag Beginn][TYP:2]"},
        {ControlKind::TextBox, 202, "[NAME:3.2. b Frist Monate][TYP:4]"},
        {ControlKind::TextBox, 200, "[NAME:3.3 Zeitmietvertrag Dauer][TYP:4]"},
        {ControlKind::ComboBox, 201, "[NAME:3.3 Zeitmietvertrag Ende][TYP:2]"},
        {ControlKind::TextBox, 206, "[NAME:3.3 Verlängerung][TYP:4]"},
        {ControlKind::TextBox, 201, "[NAME:3.3 b Kündigungsfrist][TYP:1]"},
        {ControlKind::CheckBox, 201, "[NAME:4.1 Zustand Räume Auswahl]"},
        {ControlKind::CheckBox, 202, "[NAME:4.2 Zustand Räume Auswahl]"},
        {ControlKind::ComboBox, 202, "[NAME:4.3 ausführen bis][TYP:2]"},
        {ControlKind::TextBox, 203, "[NAME:4.3.1 durch Vermieter Zeile 1][TYP:1][LEN:126][SPR:204]"},
        {ControlKind::TextBox, 204, "[NAME:4.3.1 durch Vermieter Zeile 2][TYP:1][LEN:160][SPR:208]"},
        {ControlKind::TextBox, 208, "[NAME:4.3.1 durch Vermieter Zeile 3][TYP:1][LEN:160][SPR:0]"},
        {ControlKind::TextBox, 207, "[NAME:4.3.3 durch Mieter Zeile 1][TYP:1][LEN:133][SPR:205]"},
        {ControlKind::TextBox, 205, "[NAME:4.3.3 durch Mieter Zeile 2][TYP:1][LEN:160][SPR:209]"},
        {ControlKind::TextBox, 209, "[NAME:4.3.3 durch Mieter Zeile 3][TYP:1][LEN:160][SPR:0]"},
        {ControlKind::TextBox, 300, "[NAME:5.1 Mietbetrag][TYP:3]"},
        {ControlKind::TextBox, 301, "[NAME:5.1 Mietbetrag (Worte)][TYP:1][LEN:90][SPR:0]"},
        {ControlKind::TextBox, 302, "[NAME:5.2 Miete Garagen][TYP:3]"},
        {ControlKind::TextBox, 305, "[NAME:5.3 Summe Betriebskosten-VZ][TYP:3]"},
        {ControlKind::TextBox, 304, "[NAME:5.5 Summe Heizkosten-VZ][TYP:3]"},
        {ControlKind::TextBox, 303, "[NAME:5.6 Miete Netto][TYP:3]"},
        {ControlKind::CheckBox, 303, "[NAME:5.6 Mwst Auswahl]"},
        {ControlKind::TextBox, 309, "[NAME:5.6 Mwst Satz][TYP:3]"},
        {ControlKind::TextBox, 311, "[NAME:5.6 Mwst Betrag][TYP:3]"},
        {ControlKind::TextBox, 306, "[NAME:5.6 Miete Brutto][TYP:3]"},
        {ControlKind::CheckBox, 304, "[NAME:5.7 bei Vertragsabschluß]"},
        {ControlKind::CheckBox, 305, "[NAME:5.7 am]"},
        {ControlKind::ComboBox, 300, "[NAME:5.7 Erste Rate][TYP:2]"},
        {ControlKind::TextBox, 307, "[NAME:5.9 Kennziffer][TYP:1][LEN:78][SPR:0]"},
        {ControlKind::TextBox, 308, "[NAME:5.9 Zahlungen an][TYP:1][LEN:114][SPR:0]"},
        {ControlKind::TextBox, 320, "[NAME:5.9 BIC][TYP:1][LEN:35][SPR:0]"},
        {ControlKind::TextBox, 319, "[NAME:5.9 IBAN][TYP:1][LEN:50][SPR:0]"},
        {ControlKind::TextBox, 316, "[NAME:5.9 Bankname][TYP:1][LEN:80][SPR:0]"},
        {ControlKind::CheckBox, 301, "[NAME:5.10 Zahlung Auswahl]"},
        {ControlKind::TextBox, 318, "[NAME:5.10 SEPA BIC][TYP:1][LEN:35][SPR:0]"},
        {ControlKind::TextBox, 317, "[NAME:5.10 SEPA IBAN][TYP:1][LEN:50][SPR:0]"},
        {ControlKind::TextBox, 313, "[NAME:5.10 SEPA Bankname][TYP:1][LEN:80][SPR:0]"},
        {ControlKind::CheckBox, 302, "[NAME:5.11 Zahlung Auswahl]"},
        {ControlKind::TextBox, 471, "[NAME:5.3 Sonstige Betriebskosten 1 Text][TYP:1][LEN:42][SPR:0]"},
        {ControlKind::TextBox, 473, "[NAME:5.3 Sonstige Betriebskosten 3 Text][TYP:1][LEN:42][SPR:0]"},
        {ControlKind::TextBox, 451, "[NAME:5.3 Summe Vorauszahlg Betrag][TYP:3]"},
        {ControlKind::TextBox, 427, "[NAME:5.3 Summe Heizkosten Manuell Betrag][TYP:3]"},
        {ControlKind::TextBox, 426, "[NAME:5.3 Summe Betriebskosten Manuell Betrag][TYP:3]"},
        {ControlKind::CheckBox, 426, "[NAME:5.3 Manuell]"},
        {ControlKind::TextBox, 461, "[NAME:5.3 Übertrag BK][TYP:3]"},
        {ControlKind::TextBox, 501, "[NAME:6.0 Mietsicherheit Betrag][TYP:3]"},
        {ControlKind::TextBox, 502, "[NAME:6. Mietsicherheit  (Worte)][TYP:1][LEN:90][SPR:0]"},
        {ControlKind::CheckBox, 501, "[NAME:6.0 Barkaution Auswahl]"},
        {ControlKind::TextBox, 503, "[NAME:6.0 Barkaution Text][TYP:1][LEN:57][SPR:0]"},
        {ControlKind::CheckBox, 502, "[NAME:6.0 Bankbürgschaft]"},
        {ControlKind::CheckBox, 503, "[NAME:8.0 Leistungsvorbehalt]"},
        {ControlKind::CheckBox, 504, "[NAME:8.0 Automatische Gleitklausel]"},
        {ControlKind::TextBox, 701, "[NAME:32 Vertragskosten][TYP:3]"},
    };
    // A failing row is reported with arrayName of its kind followed by its index, so the
    // mismatching entry can be found in the table.
    for (const Row& r : rows) EXPECT_EQ(get(r.kind, r.index).tag, r.tag) << arrayName(r.kind) << r.index;
}

// The 25 cost lines: box, key combo and amount under one line name, the
// caption label of the same index, two columns in the order of the table.
TEST(FormGEW, CostLines) {
    // n is the index shared by check box, caption label, key combo box and amount text box of one
    // cost line; name is the field-name stem, caption the label text, and left chooses the column.
    struct Line {
        int n;
        std::string_view name;
        std::string_view caption;
        bool left;
    };
    // The table order is the top-to-bottom order within each column, so 424 and 425 come before
    // 421 to 423: the three "Sonstige" lines stand at the bottom of the right column even though
    // their indexes are lower.
    const Line lines[] = {
        {401, "5.3 Wasserversorgung", "Wasserversorgung", true},
        {402, "5.3 Warmwasserkosten", "Warmwasserkosten/", true},
        {403, "5.3 Fahrstuhl", "Fahrstuhlbetriebskosten", true},
        {404, "5.3 Abwasser", "Abwasser", true},
        {405, "5.3 Niederschlagswasser", "Niederschlagswasser", true},
        {406, "5.3 Beleuchtung", "Beleuchtung", true},
        {407, "5.3 Grundsteuer", "Grundsteuer", true},
        {408, "5.3 Heizungskosten", "Heizungskosten/", true},
        {409, "5.3 Straßenreinigung", "Straßenreinigung", true},
        {410, "5.3 Fußwegreinigung", "Fußwegreinigung", true},
        {411, "5.3 Müllabfuhr", "Müllabfuhr", true},
        {412, "5.3 Hausreinigung", "Hausreinigung u. Ungezieferbekämpfg.", true},
        {413, "5.3 Gartenpflege", "Gartenpflege", true},
        {414, "5.3 Schornsteinreinigung", "Schornsteinreinigung", false},
        {415, "5.3 Sach/Haftpflichtversicherung", "Sach- u. Haftpflichtversicherung", false},
        {416, "5.3 Hauswart", "Hauswart", false},
        {417, "5.3 Gemeinschaftsantenne", "Gemeinschaftsantenne/Breitbandk.", false},
        {418, "5.3 Haftpflichtvers. Ölschäden", "Haftpflichtvers. geg. Ölschäden", false},
        {419, "5.3 Verwaltungskosten", "Verwaltungskosten", false},
        {420, "5.3 Glasbruchversicherung", "Glasbruchversicherung", false},
        {424, "5.3 Wäschepflege", "Wäschepflege", false},
        {425, "5.3 Abgasmessung", "Abgasmessung", false},
        {421, "5.3 Sonstige Betriebskosten 1", "Sonstige Betriebskosten (1)", false},
        {422, "5.3 Sonstige Betriebskosten 2", "Sonstige Betriebskosten (2)", false},
        {423, "5.3 Sonstige Betriebskosten 3", "Sonstige Betriebskosten (3)", false},
    };
    // Takes the left coordinate of the first Line control on page 4 as the x position that splits
    // the two columns, or -1 when page 4 has no line.
    const int divider = [] {
        for (const ControlDef& c : gew().controls)
            if (c.kind == ControlKind::Line && c.page == 4) return c.left;
        return -1;
    }();
    // Stops the test when no divider was found, because every column check below would then
    // compare against a meaningless value.
    ASSERT_GT(divider, 0);

    // Last box top seen per column, slot 0 for the left column and slot 1 for the right; starting
    // at -1 lets the first row of each column pass the strictly-greater check with any top of 0 or
    // more.
    int lastTop[2] = {-1, -1};
    for (const Line& l : lines) {
        // Adds the line number to every failure raised in this iteration.
        SCOPED_TRACE(l.n);
        const ControlDef& box = get(ControlKind::CheckBox, l.n);
        const ControlDef& caption = get(ControlKind::Label, l.n);
        const ControlDef& key = get(ControlKind::ComboBox, l.n);
        const ControlDef& amount = get(ControlKind::TextBox, l.n);
        // Tags are built from the stem: for 401 the box must read "[NAME:5.3 Wasserversorgung
        // Auswahl]" and the amount "[NAME:5.3 Wasserversorgung Betrag][TYP:3]".
        EXPECT_EQ(box.tag, "[NAME:" + std::string(l.name) + " Auswahl]");
        // The box has no text of its own; the visible caption is the label with the same index.
        EXPECT_TRUE(box.text.empty());
        EXPECT_EQ(key.tag, "[NAME:" + std::string(l.name) + " Verteiler][TYP:1]");
        EXPECT_EQ(amount.tag, "[NAME:" + std::string(l.name) + " Betrag][TYP:3]");
        EXPECT_EQ(caption.text, l.caption);
        // Flags are compared as whole values, so any extra bit fails: the key carries only
        // kDisabled, the amount exactly kDisabled and kRightAligned.
        EXPECT_EQ(key.flags, kDisabled);
        EXPECT_EQ(amount.flags, kDisabled | kRightAligned);
        // For each of the four controls, its vertical span must strictly overlap the box's span
        // (touching edges do not count), and its side of the divider must match the row's column.
        for (const ControlDef* c : {&box, &caption, &key, &amount}) {
            EXPECT_EQ(c->page, 4);
            // Box, caption, key and amount form one row, left to right.
            EXPECT_LT(c->top, box.top + box.height);
            EXPECT_LT(box.top, c->top + c->height);
            EXPECT_EQ(c->left < divider, l.left);
        }
        // Left to right the row is box, caption, key, amount; caption, key and amount may touch
        // (LE) but not overlap.
        EXPECT_LT(box.left, caption.left);
        EXPECT_LE(caption.left + caption.width, key.left);
        EXPECT_LE(key.left + key.width, amount.left);
        // Rows follow the table within each column.
        int& last = lastTop[l.left ? 0 : 1];
        // Box tops rise strictly in table order within a column; two rows at the same height fail.
        EXPECT_GT(box.top, last);
        last = box.top;
    }
    // The cost kinds of 421 to 423 stand below the line's caption.
    for (int n = 421; n <= 423; ++n) {
        const ControlDef& caption = get(ControlKind::Label, n);
        // The kind text box is n + 50 and is numbered n - 420 in its name: 421 maps to 471, "...
        // Betriebskosten 1 Text", and 423 maps to 473, "... 3 Text".
        const ControlDef& kind = get(ControlKind::TextBox, n + 50);
        EXPECT_EQ(fieldName(kind), "5.3 Sonstige Betriebskosten " + std::to_string(n - 420) + " Text");
        // The kind field is left-aligned with the caption and placed below it by less than 400
        // units.
        EXPECT_EQ(kind.left, caption.left);
        EXPECT_GT(kind.top, caption.top);
        EXPECT_LT(kind.top - caption.top, 400);
    }
    // Two captions run on below their line.
    EXPECT_EQ(get(ControlKind::Label, 35).text, "Wartung des Warmwasserbereiters ");
    // Labels 35 and 36 continue the captions that end in "/": 35 must fall between rows 402 and
    // 403, and 36 between rows 408 and 409. The trailing space in label 35's text is part of the
    // expected value.
    EXPECT_EQ(get(ControlKind::Label, 36).text, "Wartung der Heizungsanlage");
    EXPECT_GT(get(ControlKind::Label, 35).top, get(ControlKind::Label, 402).top);
    EXPECT_LT(get(ControlKind::Label, 35).top, get(ControlKind::Label, 403).top);
    EXPECT_GT(get(ControlKind::Label, 36).top, get(ControlKind::Label, 408).top);
    EXPECT_LT(get(ControlKind::Label, 36).top, get(ControlKind::Label, 409).top);
}

// Each set is compared exactly. joined merges its lists, and range is inclusive: range(401, 425)
// covers all 25 cost lines, which is consistent with the per-line flag check in CostLines.
TEST(FormGEW, HiddenDisabledAndAlignedFields) {
    // The hidden text boxes are 8 and 9 (Finanzamt and LfdNrVertrag), 90 to 93, and 461 (Übertrag
    // BK); no control of any other kind is hidden.
    EXPECT_EQ(indexesWith(ControlKind::TextBox, kHidden), joined({{8, 9}, range(90, 93), {461}}));
    EXPECT_TRUE(indexesWith(ControlKind::ComboBox, kHidden).empty());
    EXPECT_TRUE(indexesWith(ControlKind::CheckBox, kHidden).empty());
    EXPECT_TRUE(indexesWith(ControlKind::Label, kHidden).empty());
    EXPECT_TRUE(indexesWith(ControlKind::BlockButton, kHidden).empty());

    // The disabled text boxes are 303 to 306, 311, 451 and 461, every cost amount, and the three
    // free-text kind fields 471 to 473.
    EXPECT_EQ(indexesWith(ControlKind::TextBox, kDisabled),
              joined({{303, 304, 305, 306, 311, 451, 461}, range(401, 425), range(471, 473)}));
    // Matches the per-row kDisabled check on the key combo boxes, and no check box is disabled.
    EXPECT_EQ(indexesWith(ControlKind::ComboBox, kDisabled), range(401, 425));
    EXPECT_TRUE(indexesWith(ControlKind::CheckBox, kDisabled).empty());
    // Right alignment reaches up to 427, so the manual totals 426 and 427 are aligned like amounts
    // without being disabled.
    EXPECT_EQ(indexesWith(ControlKind::TextBox, kRightAligned),
              joined({range(102, 104), range(300, 306), {309, 311}, range(401, 427), {451, 461, 501, 502, 701}}));
    // The manual-totals box 426 is the only bold check box.
    EXPECT_EQ(indexesWith(ControlKind::CheckBox, kBold), std::set<int>{426});
}

TEST(FormGEW, MaximumLengthsAndFonts) {
    // The Kündigungsfrist text box is limited to 20 characters.
    EXPECT_EQ(get(ControlKind::TextBox, 201).maxLength, 20);
    // Collects every text box whose maxLength is nonzero; a zero value keeps a box out of this
    // set.
    std::set<int> limited;
    for (const ControlDef& c : gew().controls)
        if (c.kind == ControlKind::TextBox && c.maxLength) limited.insert(c.index);
    // Only four text boxes have a limit; 92 is hidden like 90, 91 and 93 but has none.
    EXPECT_EQ(limited, (std::set<int>{90, 91, 93, 201}));

    // The gross-rent box 306 is the only text box with a font size of its own, and it is also
    // bold.
    const ControlDef& gross = get(ControlKind::TextBox, 306);
    EXPECT_FLOAT_EQ(gross.fontSize, 9.75f);
    EXPECT_TRUE(gross.flags & kBold);
    const ControlDef& title = get(ControlKind::Label, 0);
    EXPECT_EQ(title.text, "Mietvertrag für Gewerbeobjekte");
    EXPECT_FLOAT_EQ(title.fontSize, 13.5f);
    EXPECT_TRUE(title.flags & kCentered);
    EXPECT_TRUE(get(ControlKind::Label, 1).flags & kCentered);
    // Records every control whose fontSize is not 0. Because the expected map holds exactly four
    // entries, any other control given a size fails the test. Keys come from keyOf: label 0 gives
    // "lblM000" and text box 306 gives "txtM306".
    std::map<std::string, float> larger;
    for (const ControlDef& c : gew().controls)
        if (c.fontSize != 0.0f) larger[keyOf(c)] = c.fontSize;
    EXPECT_EQ(larger, (std::map<std::string, float>{
                          {"lblM000", 13.5f}, {"lblM032", 9.75f}, {"lblM062", 9.75f}, {"txtM306", 9.75f}}));
}

TEST(FormGEW, CheckBoxCaptions) {
    struct Row {
        int index;
        std::string_view caption;
    };
    // Box 426 has an empty caption because label 114 next to it carries the text. The trailing
    // space after "Gleitklausel" is part of the expected caption.
    const Row rows[] = {
        {303, "zuzüglich gesetzlicher Mehrwertsteuer"},
        {304, "bei Vertragsabschluß"},
        {305, "am"},
        {426, ""},
        {501, "Barkaution"},
        {502, "Selbstschuldnerische Bankbürgschaft"},
        {503, "Leistungsvorbehalt"},
        {504, "Automatische Gleitklausel "},
    };
    // A mismatch is reported with the check box index.
    for (const Row& r : rows) EXPECT_EQ(get(ControlKind::CheckBox, r.index).text, r.caption) << r.index;
    // Clause captions worded by the form, each one line.
    for (int i : {201, 202, 301, 302}) {
        const std::string_view text = get(ControlKind::CheckBox, i).text;
        EXPECT_FALSE(text.empty()) << i;
        EXPECT_EQ(text.find('\n'), std::string_view::npos) << i;
    }
    // "am" is followed by the date of the first instalment.
    EXPECT_LT(get(ControlKind::CheckBox, 305).left, get(ControlKind::ComboBox, 300).left);
}

// Each row gives a block button index, its page, and the agreement line that ends that page's
// chain.
TEST(FormGEW, BlockButtonsBesideTheLastLines) {
    struct Row {
        int index;
        int page;
        int lastLine;
    };
    for (const Row r : {Row{0, 6, 618}, Row{1, 7, 635}}) {
        const ControlDef& b = get(ControlKind::BlockButton, r.index);
        // The leading spaces are part of the expected caption.
        EXPECT_EQ(b.text, "    Text bearbeiten");
        EXPECT_EQ(b.width, 915);
        EXPECT_EQ(b.height, 555);
        EXPECT_EQ(b.page, r.page);
        const ControlDef& last = get(ControlKind::TextBox, r.lastLine);
        // The button must start at or right of the line's right edge, and its vertical span must
        // strictly overlap the line's span.
        EXPECT_GE(b.left, last.left + last.width) << r.index;
        EXPECT_LT(b.top, last.top + last.height) << r.index;
        EXPECT_GT(b.top + b.height, last.top) << r.index;
    }
}

// Collects Line controls in declaration order; the checks below address them by position, so
// reordering the definitions breaks them.
TEST(FormGEW, DrawnLines) {
    std::vector<const ControlDef*> lines;
    for (const ControlDef& c : gew().controls)
        if (c.kind == ControlKind::Line) lines.push_back(&c);
    // ASSERT rather than EXPECT, because lines[2] is read below and fewer entries would index out
    // of range.
    ASSERT_EQ(lines.size(), 3u);
    // Above the net sum and above the gross sum.
    for (int k = 0; k < 2; ++k) {
        // The first two lines are horizontal rules on page 3: zero height and positive width.
        EXPECT_EQ(lines[k]->page, 3);
        EXPECT_EQ(lines[k]->height, 0);
        EXPECT_GT(lines[k]->width, 0);
    }
    EXPECT_LT(lines[0]->top, get(ControlKind::TextBox, 303).top);
    EXPECT_GT(lines[0]->top, get(ControlKind::TextBox, 304).top);
    EXPECT_LT(lines[1]->top, get(ControlKind::TextBox, 306).top);
    EXPECT_GT(lines[1]->top, get(ControlKind::TextBox, 311).top);
    // Between the two columns of cost lines.
    EXPECT_EQ(lines[2]->page, 4);
    // The third line is vertical, zero width and positive height; CostLines uses it as the column
    // divider.
    EXPECT_EQ(lines[2]->width, 0);
    EXPECT_GT(lines[2]->height, 0);
}

TEST(FormGEW, HeadingsAndFixedCaptions) {
    struct Row {
        int index;
        int page;
        std::string_view caption;
        bool bold;
    };
    // Label indexes do not show the page: 15 is on page 1, 64 on page 7, and page 0 labels are
    // spread from 1 to 63. Repeated spaces inside headings are compared exactly.
    const Row rows[] = {
        {100, 1, "§ 1 Mieträume", true},
        {15, 1, "§ 2 Mietzweck", true},
        {200, 2, "§ 3       1. Der Mietvertrag beginnt am", true},
        {95, 2, "§ 4   Zustand der Räume", true},
        {300, 3, "§ 5  1. Die Miete beträgt monatlich", true},
        {39, 5, "§ 6    Mietsicherheit", true},
        {50, 5, "§ 8    Änderung der Miete", true},
        {600, 6, "§ 32    Sonstige Vereinbarungen", true},
        {64, 7, "§ 32    Sonstige Vereinbarungen (weiter)", true},
        {85, 7, "§ 33    Kosten", true},
        {90, 4,
         "3. Neben der Miete nach Ziffer 1 hat der Mieter noch folgende Betriebs- und sonstige Nebenkosten zu zahlen:",
         true},
        {139, 3, "(die Eingabe erfolgt über § 5 Betriebsk.)", false},
        {1, 0, "Dieses Formular wird in zweifacher Ausfertigung für Mieter und Vermieter ausgedruckt", false},
        {2, 0, "zwischen", false},
        {3, 0, "in", false},
        {59, 0, "als Vermieter", false},
        {4, 0, "und ", false},
        {60, 0, "als Mieter", false},
        {62, 0, "Bitte ausfüllen, wenn Vermieter für Umsatzsteuer optiert hat:", false},
        {8, 0, "Rechnungsnummer", false},
        {17, 0, "Steuernummer", false},
        {61, 0, "oder", true},
        {63, 0, "Ust.-Identifikationsnummer", false},
        {21, 1, "a) folgende Räume", false},
        {20, 1, "mit ca.", false},
        {9, 1, "mit ca.", false},
        {12, 1, "mit ca.", false},
        {5, 1, "m²", false},
        {10, 1, "m²", false},
        {13, 1, "m²", false},
        {6, 1, "b) folgende Nebenräume   (z. B. Keller, Souterrain, Boden, Schuppen, Anbau, Garagen und Ähnliches)",
         false},
        {25, 2, "ab.", false},
        {101, 2, "3.1 Durch den Vermieter", false},
        {102, 2, "3.2 Durch den Mieter", false},
        {302, 3, "(in Worten", false},
        {105, 3, "%", false},
        {32, 3, "Summe der monatlichen Zahlungen (brutto)", true},
        {107, 3, "7. Die erste Mietrate ist", false},
        {108, 3, "zu zahlen.", false},
        {34, 3, "zu leisten an", false},
        {152, 3, "BIC", false},
        {153, 3, "IBAN", false},
        {66, 3, "Bank", false},
        {151, 3, "BIC", false},
        {150, 3, "IBAN", false},
        {42, 3, "Bank", false},
        {550, 4, "Kostenart", false},
        {553, 4, "Kostenart", false},
        {551, 4, "Verteilerschlüssel", false},
        {554, 4, "Verteilerschlüssel", false},
        {114, 4, "Summe der Heizkosten manuell", true},
        {113, 4, "Summe der übrigen Betriebskosten manuell", true},
        {561, 4, "Summe der monatlichen Vorauszahlungen", true},
        {37, 5, "Der Mieter stellt eine Sicherheit in Höhe von", false},
        {40, 5, "(In Worten", false},
        {86, 7, "Die Kosten dieses Vertragsformulares und die Kosten seiner Ausfertigung in Höhe von", false},
    };
    for (const Row& r : rows) {
        const ControlDef& l = get(ControlKind::Label, r.index);
        EXPECT_EQ(l.text, r.caption) << r.index;
        EXPECT_EQ(l.page, r.page) << r.index;
        // Bold is compared in both directions, so a bold flag that is lost or added both fail.
        EXPECT_EQ((l.flags & kBold) != 0, r.bold) << r.index;
    }
    // The caption beside the manual totals, with the box in front of both.
    const ControlDef& manual = get(ControlKind::CheckBox, 426);
    // The manual-totals box 426 stands left of the heating caption 114.
    EXPECT_LT(manual.left, get(ControlKind::Label, 114).left);
    // Written as LT with + 1, this means each caption ends at or before its amount: label 114
    // before text box 427 (heating) and label 113 before 426 (other costs).
    EXPECT_LT(get(ControlKind::Label, 114).left + get(ControlKind::Label, 114).width,
              get(ControlKind::TextBox, 427).left + 1);
    EXPECT_LT(get(ControlKind::Label, 113).left + get(ControlKind::Label, 113).width,
              get(ControlKind::TextBox, 426).left + 1);
}

TEST(FormGEW, CurrencyLabels) {
    struct Row {
        int index;
        int page;
        std::string_view caption;
    };
    // The texts are matched byte for byte, including the leading sequence they share. Labels 552
    // and 555 complete the page 4 column heads after Kostenart (550, 553) and Verteilerschlüssel
    // (551, 554).
    const Row rows[] = {
        {301, 3, "?fc"},
        {303, 3, "?fc)"},
        {305, 3, "?fc"},
        {29, 3, "?fc"},
        {309, 3, "?fc"},
        {104, 3, "?fc"},
        {106, 3, "?fc"},
        {31, 3, "?fc"},
        {552, 4, "?fc/monatl."},
        {555, 4, "?fc/monatl."},
        {38, 5, "?fc. Sie ist bei Vertragsabschluss fällig."},
        {41, 5, "?fc)"},
        {87, 7, "?fc trägt der Mieter."},
    };
    for (const Row& r : rows) {
        const ControlDef& l = get(ControlKind::Label, r.index);
        EXPECT_EQ(l.text, r.caption) << r.index;
        EXPECT_EQ(l.page, r.page) << r.index;
    }
    // Only the two column-head labels among these are checked for right alignment.
    EXPECT_TRUE(get(ControlKind::Label, 552).flags & kRightAligned);
    EXPECT_TRUE(get(ControlKind::Label, 555).flags & kRightAligned);
}

// Every label index is the form's own; 84 of the 140 stand on another page
// than their hundreds digit names.
TEST(FormGEW, LabelNumberingAndPages) {
    // Every label index, grouped by page. The comparison is exact, so adding, removing or moving
    // any label fails.
    const std::map<int, std::set<int>> perPage = {
        {0, {0, 1, 2, 3, 4, 8, 17, 59, 60, 61, 62, 63}},
        {1, {5, 6, 9, 10, 11, 12, 13, 14, 15, 18, 19, 20, 21, 23, 100, 124}},
        {2, {16, 22, 25, 26, 27, 28, 93, 94, 95, 96, 98, 99, 101, 102, 200, 201, 202, 203, 204, 205, 206, 209}},
        {3, {29,  30,  31,  32,  33,  34,  42,  43,  45,  66,  103, 104, 105, 106, 107,
             108, 139, 150, 151, 152, 153, 300, 301, 302, 303, 304, 305, 308, 309}},
        {4, joined({{35, 36, 90, 113, 114}, range(401, 425), range(550, 555), {561}})},
        {5, {24, 37, 38, 39, 40, 41, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58}},
        {6, {600}},
        {7, {64, 85, 86, 87}},
    };
    std::map<int, std::set<int>> actual;
    // Counts labels whose page differs from the index divided by 100: label 64 on page 7 gives 0,
    // so it counts; label 600 on page 6 and label 401 on page 4 do not.
    int offPage = 0;
    for (const ControlDef& c : gew().controls) {
        if (c.kind != ControlKind::Label) continue;
        actual[c.page].insert(c.index);
        if (c.page != c.index / 100) ++offPage;
    }
    EXPECT_EQ(actual, perPage);
    EXPECT_EQ(offPage, 84);
}

// Layout-mode copies take the first free index from their source's hundred,
// whatever page the source stands on.
TEST(FormGEW, CopyIndexesInLayoutMode) {
    // Text box 600 is unused, so each line from 619 to 635 gets 600 as its copy index even though
    // those lines stand on page 7; 601 also gets 600, and 701 gets 700.
    for (int line = 619; line <= 635; ++line) EXPECT_EQ(firstFreeCopyIndex(gew(), ControlKind::TextBox, line), 600);
    EXPECT_EQ(firstFreeCopyIndex(gew(), ControlKind::TextBox, 601), 600);
    EXPECT_EQ(firstFreeCopyIndex(gew(), ControlKind::TextBox, 701), 700);
    // Labels below 100 (headings and cost clause of page 7, all of page 5,
    // most of pages 1 and 2) are copied onto page 0, from index 7 on.
    for (int source : {64, 85, 86, 87, 39, 50, 24, 18, 16, 22})
        EXPECT_EQ(firstFreeCopyIndex(gew(), ControlKind::Label, source), 7) << source;
    // The extra set marks indexes as already taken. With 7 reserved, every label from 8 to 43
    // exists on some page, so the first free index in the 0 hundred is 44.
    EXPECT_EQ(firstFreeCopyIndex(gew(), ControlKind::Label, 0, {7}), 44);
    // Label 600 is taken, so its copy gets 601. Check boxes 401 to 426 are all taken, so a copy
    // from the 400 hundred gets 427.
    EXPECT_EQ(firstFreeCopyIndex(gew(), ControlKind::Label, 600), 601);
    EXPECT_EQ(firstFreeCopyIndex(gew(), ControlKind::CheckBox, 400), 427);
    EXPECT_EQ(firstFreeCopyIndex(gew(), ControlKind::CheckBox, 700), 701);
}

}  // namespace
}  // namespace dorvala::contract
