// The residential form's design data: counts, tags, flags, fixed captions,
// label numbering and page layout.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "contract/types/form_def.h"
#include "form_invariants.h"

namespace dorvala::contract {
namespace {

using namespace invariants;

// Every WR test reads the form through this one accessor, so the checks always run on the same
// design data.
const FormDef& wr() { return formWR(); }

// A missing control records a test failure and yields a static empty ControlDef, so a test keeps
// running and its later comparisons fail against default values instead of dereferencing null.
const ControlDef& get(ControlKind kind, int index) { return control(wr(), kind, index); }

// The qualified call is needed: unqualified lookup would stop at this two-argument overload and
// could not take the form as a third argument.
std::set<int> indexesWith(ControlKind kind, std::uint16_t flag) { return invariants::indexesWith(wr(), kind, flag); }

// The invariant checks themselves must catch what they are there for.
TEST(FormInvariants, CatchBrokenDesigns) {
    // Two pages, so that page 1 exists and txtM003 can stand on it while its hundreds digit asks
    // for page 0.
    constexpr PageDef pages[] = {{"A"}, {"B"}};
    // Each control breaks one rule, e.g. txtM003 reaches 7300 + 285 = 7585 twips, below the 7400
    // page height; chkM000 passes as a copy template because 45 <= 150 and 11360 + 195 = 11555 >=
    // 11600 - 150.
    constexpr ControlDef broken[] = {
        {ControlKind::CheckBox, 0, 0, {}, {}, kNone, 0, 11360, 45, 195, 195},
        {ControlKind::CheckBox, 100, 1, {}, {}, kHidden, 0, 11360, 45, 195, 195},
        {ControlKind::TextBox, 1, 0, "[NAME:a][TYP:1][LEN:10][SPR:2]", {}, kNone, 0, 0, 300, 1000, 285},
        {ControlKind::TextBox, 2, 0, "[NAME:A ][TYP:1][LEN:10][SPR:1]", {}, kNone, 0, 500, 300, 1000, 285},
        {ControlKind::TextBox, 3, 1, "[NAME:b][TYP:1][LEN:10]", {}, kNone, 0, 0, 7300, 1000, 285},
        {ControlKind::ComboBox, 4, 0, "{NAME:c}[TYP:2]", {}, kNone, 0, 0, 900, 1000, 285},
        {ControlKind::Label, 7, 0, "[TYP:1]", "x", kNone, 0, 200, 310, 500, 225},
    };
    // Each check is called on its own below, because basicInvariants would stop at the first
    // failing one and hide the rest.
    const FormDef f{"T", "T", 100, 100, pages, broken};
    EXPECT_FALSE(tagShapesValid(f));           // LEN without SPR, braces, label tag
    EXPECT_FALSE(namesUnique(f));              // "a" and "A "
    // next holds 1 -> 2 and 2 -> 1; from start 1 the walk reaches 2 and then 1 again, whose insert
    // into passed fails. txtM003 adds a second violation, since it has LEN without SPR.
    EXPECT_FALSE(continuationChainsValid(f));  // 1 -> 2 -> 1
    // txtM003 has index 3, so 3 / 100 = 0 asks for page 0, but it stands on page 1.
    EXPECT_FALSE(pageRuleHolds(f));            // txtM003 on page 1
    EXPECT_TRUE(pageRuleHolds(f, {{ControlKind::TextBox, 3}}));
    EXPECT_FALSE(copyTemplatesValid(f, kPageWidth));  // chkM100 hidden
    // The form has none of txtM090 .. txtM093, so each of the four carriers adds a "missing" line.
    EXPECT_FALSE(hiddenCarrierFieldsValid(f));
    EXPECT_FALSE(insidePages(f, kPageWidth, 7400));  // txtM003 too low
    EXPECT_FALSE(noOverlaps(f));                     // txtM001, txtM002 and lblM007
    // Text box indexes are {1, 2, 3} and source 2 has base 0; index 0 is free, so the copy gets 0.
    EXPECT_EQ(firstFreeCopyIndex(f, ControlKind::TextBox, 2), 0);
    // Used check box indexes are {0, 100} plus the earlier copies {1, 2}; from base 0 the walk
    // finds 0, 1 and 2 taken and returns 3.
    EXPECT_EQ(firstFreeCopyIndex(f, ControlKind::CheckBox, 0, {1, 2}), 3);
}

// Field names are the keys of stored contracts and of the print layout, so
// they are compared character for character, odd spellings included.
TEST(FormWR, ExactTagsOfSampleFields) {
    struct Row {
        ControlKind kind;
        int index;
        std::string_view tag;
    };
    // The tags keep their blanks, abbreviations and odd case as they stand; the chain 460 -> 462
    // -> 463 skips 461, and rows with only NAME and TYP have no continuation.
    const Row rows[] = {
        {ControlKind::TextBox, 0, "[NAME:0.0 Vermieter Zeile 1][TYP:1][LEN:160][SPR:1]"},
        {ControlKind::TextBox, 1, "[NAME:0.0 Vermieter Zeile 2][TYP:1][LEN:160][SPR:0]"},
        {ControlKind::TextBox, 8, "[NAME:0.0 Mieter 1 Beruf][TYP:1][LEN:38][SPR:0]"},
        {ControlKind::TextBox, 13, "[NAME:0.0 Mieter 3 Geburtsort][TYP:1][LEN:28][SPR:0]"},
        {ControlKind::TextBox, 100, "[NAME:1.0 Wohnhaus][TYP:1][LEN:116][SPR:0]"},
        {ControlKind::TextBox, 101, "[NAME:1.0 Geschoß][TYP:1][LEN:28][SPR:0]"},
        {ControlKind::TextBox, 113, "[NAME:1.1 Wohnfläche][TYP:4]"},
        {ControlKind::TextBox, 115, "[NAME:1.2 Mitvermietung Zeile 1][TYP:1][LEN:160][SPR:116]"},
        {ControlKind::TextBox, 122, "[NAME:1.4 Zimmer][TYP:1]"},
        {ControlKind::TextBox, 200, "[NAME:2.3 Zeitmietvertrag Dauer ][TYP:4]"},
        {ControlKind::TextBox, 201, "[NAME:2.3 Zeitmietvertrag Ende 1 Zeile 1][TYP:1][LEN:58][SPR:202]"},
        {ControlKind::TextBox, 202, "[NAME:2.3 Zeitmietvertrag Ende 1 Zeile 2][TYP:1][LEN:140][SPR:0]"},
        {ControlKind::TextBox, 203, "[NAME:2.3 Zeitmietvertrag Ende 2 zeile 1][TYP:1][LEN:114][SPR:204]"},
        {ControlKind::TextBox, 207, "[NAME:2.3nachtr. Anzahl Monate Verzicht][TYP:4]"},
        {ControlKind::TextBox, 301, "[NAME:4.1 Kaltmiete (Worte)][TYP:1][LEN:90][SPR:0]"},
        {ControlKind::TextBox, 307, "[NAME:4.3 Bankleitzahl][TYP:1][LEN:18][SPR:0]"},
        {ControlKind::TextBox, 312, "[NAME:6.1 Zahlung 1 Kontonummer][TYP:1][LEN:20][SPR:0]"},
        {ControlKind::TextBox, 316, "[NAME:4.2 Summe Vz Heizkosten][TYP:3]"},
        {ControlKind::TextBox, 426, "[NAME:4.2 Summe Betriebskosten Manuell Betrag][TYP:3]"},
        {ControlKind::TextBox, 430, "[NAME:4.2 Sonstige Betriebskosten Text5][TYP:1][LEN:42][SPR:0]"},
        {ControlKind::TextBox, 452, "[NAME:4.2.0 Vz oder Pauschale Text][TYP:1]"},
        {ControlKind::TextBox, 460, "[NAME:4.2 Abweichende Regelung][TYP:1][LEN:160][SPR:462]"},
        {ControlKind::TextBox, 462, "[NAME:4.2 Abweichende Regelung2][TYP:1][LEN:160][SPR:463]"},
        {ControlKind::TextBox, 463, "[NAME:4.2 Abweichende Regelung3][TYP:1][LEN:160][SPR:0]"},
        {ControlKind::TextBox, 518, "[NAME:5.1 Staffelmiete um 8][TYP:3]"},
        {ControlKind::TextBox, 519, "[NAME:5.1 Staffelmieteum 9][TYP:3]"},
        {ControlKind::TextBox, 527, "[NAME:5.1 Staffelmieteauf 7][TYP:3]"},
        {ControlKind::TextBox, 528, "[NAME:5.1 Staffelmiete auf 8][TYP:3]"},
        {ControlKind::TextBox, 606, "[NAME:24.3.1 Vermieter Zeile 3][TYP:1][LEN:150][SPR:0]"},
        {ControlKind::TextBox, 610, "[NAME:27 Vertragskosten][TYP:3]"},
        {ControlKind::TextBox, 701, "[NAME:25 Vereinbarungen Zeile 1][TYP:1][LEN:168][SPR:702]"},
        {ControlKind::TextBox, 718, "[NAME:25 Vereinbarungen Zeile 18][TYP:1][LEN:168][SPR:0]"},
        {ControlKind::ComboBox, 2, "[NAME:0.0 Mieter 3 Geburtsdatum][TYP:2]"},
        {ControlKind::ComboBox, 201, "[NAME:2.3 Zeitmietvertrag Ende][TYP:2]"},
        {ControlKind::ComboBox, 403, "[NAME:4.2.2.2 Wartung d.Warmwasserb. Verteiler][TYP:1]"},
        {ControlKind::ComboBox, 417, "[NAME:4.2.14 Sach u Haftpflichtver. Verteiler][TYP:1]"},
        {ControlKind::ComboBox, 423, "[NAME:4.2.2.3 UntersTrinkwVerordnung Verteiler][TYP:1]"},
        {ControlKind::ComboBox, 509, "[NAME:5.1 Staffelmiete ab 9][TYP:2]"},
        {ControlKind::ComboBox, 601, "[NAME:24.2 Zustand Datum][TYP:2]"},
        {ControlKind::CheckBox, 108, "[NAME:1.1 ca. m2 Garten]"},
        {ControlKind::CheckBox, 202, "[NAME:2.3nachtr. Laufzeit unbest.Zeit]"},
        {ControlKind::CheckBox, 451, "[NAME:4.2.0 Vorauszahlung]"},
        {ControlKind::CheckBox, 502, "[NAME:5.1.3 Wertsicherungsklausel]"},
        {ControlKind::CheckBox, 603, "[NAME:10.4 Mieter]"},
    };
    // The streamed name is not padded, so a failing row prints as e.g. "txtM0" or "txtM200",
    // unlike keyOf's "txtM000".
    for (const Row& r : rows) EXPECT_EQ(get(r.kind, r.index).tag, r.tag) << arrayName(r.kind) << r.index;

    // The trailing blank of "2.3 Zeitmietvertrag Dauer " has no effect on the name.
    EXPECT_EQ(fieldName(get(ControlKind::TextBox, 200)), "2.3 Zeitmietvertrag Dauer");
}

TEST(FormWR, RunsOfFieldsCountUp) {
    // Nine steps: for n = 4, txtM504 must be "5.1 Staffelmiete von 4" and cboM504 "5.1
    // Staffelmiete ab 4" with TYP 2.
    for (int n = 1; n <= 9; ++n) {
        const std::string s = std::to_string(n);
        EXPECT_EQ(fieldName(get(ControlKind::TextBox, 500 + n)), "5.1 Staffelmiete von " + s);
        EXPECT_EQ(fieldName(get(ControlKind::ComboBox, 500 + n)), "5.1 Staffelmiete ab " + s);
        EXPECT_EQ(tagValue(get(ControlKind::ComboBox, 500 + n).tag, "TYP"), "2");
    }
    // The 18 lines of agreements form one chain: txtM701 continues at 702, ..., txtM717 at 718,
    // and txtM718 ends it with SPR 0.
    for (int n = 1; n <= 18; ++n) {
        const ControlDef& c = get(ControlKind::TextBox, 700 + n);
        EXPECT_EQ(fieldName(c), "25 Vereinbarungen Zeile " + std::to_string(n));
        EXPECT_EQ(tagNumber(c, "LEN"), 168);
        EXPECT_EQ(tagNumber(c, "SPR"), n < 18 ? 701 + n : 0);
    }
    // Three-line blocks of page 6, each closed by SPR 0.
    for (int first : {601, 604, 607})
        for (int k = 0; k < 3; ++k) {
            const ControlDef& c = get(ControlKind::TextBox, first + k);
            EXPECT_EQ(tagNumber(c, "LEN"), 150);
            // For the block at 604: txtM604 -> 605, txtM605 -> 606, txtM606 -> 0.
            EXPECT_EQ(tagNumber(c, "SPR"), k < 2 ? first + k + 1 : 0);
        }
}

TEST(FormWR, HiddenDisabledAndAlignedFields) {
    // joined merges the ranges and the single indexes into one set, so the comparison ignores how
    // the expected list is split.
    EXPECT_EQ(indexesWith(ControlKind::TextBox, kHidden),
              joined({range(90, 93), {117, 307, 309, 312, 314}, range(604, 610)}));
    EXPECT_EQ(indexesWith(ControlKind::ComboBox, kHidden), std::set<int>{601});
    EXPECT_EQ(indexesWith(ControlKind::CheckBox, kHidden), std::set<int>{});
    // The extra parentheses keep the comma inside the braces from splitting the macro arguments;
    // the single-element sets above have no such comma.
    EXPECT_EQ(indexesWith(ControlKind::BlockButton, kHidden), (std::set<int>{2, 3}));
    // One hidden label on page 1, the four of the works clause on page 6.
    std::vector<int> hiddenLabelPages;
    // The pages are collected in form order, so the expected list also fixes that the page-1 label
    // comes before the four of page 6.
    for (const ControlDef& c : wr().controls)
        if (c.kind == ControlKind::Label && isHidden(c)) hiddenLabelPages.push_back(c.page);
    EXPECT_EQ(hiddenLabelPages, (std::vector<int>{1, 6, 6, 6, 6}));

    EXPECT_EQ(indexesWith(ControlKind::TextBox, kDisabled), (std::set<int>{305, 306, 316, 452}));
    EXPECT_EQ(indexesWith(ControlKind::TextBox, kRightAligned), joined({range(103, 111),
                                                                        {113, 114},
                                                                        range(119, 126),
                                                                        range(300, 306),
                                                                        {310, 316, 424, 426},
                                                                        range(501, 509),
                                                                        range(511, 519),
                                                                        range(521, 529),
                                                                        {610}}));
    // Only these check boxes are bold; any other bold one or a missing flag changes the set.
    EXPECT_EQ(indexesWith(ControlKind::CheckBox, kBold), (std::set<int>{201, 202, 203, 451, 452, 501, 502}));
}

TEST(FormWR, MaximumLengthsAndInitialText) {
    // The three carriers with a maximum length; txtM092 is given none, matching
    // hiddenCarrierFieldsValid.
    EXPECT_EQ(get(ControlKind::TextBox, 90).maxLength, 50);
    EXPECT_EQ(get(ControlKind::TextBox, 91).maxLength, 50);
    EXPECT_EQ(get(ControlKind::TextBox, 93).maxLength, 100);
    // txtM452 is the one text box with initial text; the loop below requires every other text box
    // to start empty.
    const ControlDef& vz = get(ControlKind::TextBox, 452);
    EXPECT_EQ(vz.maxLength, 50);
    EXPECT_EQ(vz.text, "Vorauszahlung");
    for (const ControlDef& c : wr().controls)
        if (c.kind == ControlKind::TextBox && c.index != 452) {
            EXPECT_TRUE(c.text.empty()) << keyOf(c);
        }
}

TEST(FormWR, FontExceptions) {
    const ControlDef& total = get(ControlKind::TextBox, 306);
    // EXPECT_FLOAT_EQ tolerates rounding; the exact comparisons further down also work because
    // 9.75 is exact in binary floating point.
    EXPECT_FLOAT_EQ(total.fontSize, 9.75f);
    EXPECT_TRUE(total.flags & kBold);
    const ControlDef& title = get(ControlKind::Label, 0);
    EXPECT_EQ(title.text, "Mietvertrag über Wohnraum");
    EXPECT_FLOAT_EQ(title.fontSize, 13.5f);
    EXPECT_TRUE(title.flags & kCentered);
    EXPECT_TRUE(get(ControlKind::Label, 1).flags & kCentered);
    // The caption of the total: the only other control in 9.75 pt, bold.
    int totalLabels = 0;
    for (const ControlDef& c : wr().controls)
        if (c.kind == ControlKind::Label && c.fontSize == 9.75f) {
            ++totalLabels;
            EXPECT_EQ(c.page, 3);
            EXPECT_TRUE(c.flags & kBold);
        }
    EXPECT_EQ(totalLabels, 1);
    // Everything else uses the common size.
    for (const ControlDef& c : wr().controls) {
        // A font size of 0 counts as the common size; any control with a size other than 0 or 9.75
        // must be the title lblM000 (13.5 pt), otherwise its key shows in the failure.
        if (c.fontSize != 0.0f && c.fontSize != 9.75f) {
            EXPECT_EQ(keyOf(c), "lblM000");
        }
    }
}

TEST(FormWR, CheckBoxCaptions) {
    struct Row {
        int index;
        std::string_view caption;
    };
    // Captions compare exactly, trailing and double blanks included; chkM105, chkM106 and chkM109
    // must have an empty caption.
    const Row rows[] = {
        {101, "a) zur Benutzung als Wohnung"},
        {102, "b) zur Benutzung für gewerbliche oder freiberufliche Zwecke "},
        {103, "Zentralschließanlage"},
        {104, "Einzelschließanlage."},
        {105, ""},
        {106, ""},
        {107, "zur Alleinnutzung (ggfs. Skizze)  ca."},
        {108, "zur Mitbenutzung (ggfs. Skizze)"},
        {109, ""},
        {201, "2. Der Mietvertrag läuft auf unbestimmte Zeit."},
        {202, "3. Das Mietverhältnis läuft auf unbestimmte Zeit."},
        {203, "4. Zeitmietvertrag ohne Fortsetzungsmöglichkeit gemäß § 575 BGB:"},
        {301, "1. Herr/Frau"},
        {451, "Vorauszahlung (jährl. Abrechnung)"},
        {452, "Pauschale z. Z. des Vertragsabschlusses (keine jährl. Abrechnung)"},
        {501, "1.2 Staffelmiete gemäß § 557 a BGB"},
        {502, "1.3 Wertsicherungsklausel gemäß § 557 b BGB"},
        {601, "1. Der Mieter übernimmt die Wohnung im gegenwärtigen Zustand."},
        {603, "Mieter "},
        {604, "Vermieter "},
    };
    for (const Row& r : rows) EXPECT_EQ(get(ControlKind::CheckBox, r.index).text, r.caption) << r.index;
    // Items 2 of § 6 and of § 26 are one line of wording each.
    for (int i : {302, 602}) {
        EXPECT_FALSE(get(ControlKind::CheckBox, i).text.empty()) << i;
        EXPECT_EQ(get(ControlKind::CheckBox, i).text.find('\n'), std::string_view::npos);
    }
}

TEST(FormWR, BlockButtons) {
    struct Row {
        int index;
        int page;
        int firstLine;
    };
    // Each button belongs to the block starting at firstLine, e.g. button 0 on page 7 to the
    // agreements txtM701 .. txtM718.
    for (const Row r : {Row{0, 7, 701}, Row{1, 6, 601}, Row{2, 6, 604}, Row{3, 6, 607}}) {
        const ControlDef& b = get(ControlKind::BlockButton, r.index);
        EXPECT_EQ(b.text, "    Text bearbeiten");
        EXPECT_EQ(b.width, 915);
        EXPECT_EQ(b.height, 555);
        EXPECT_EQ(b.page, r.page);
        // Beside its block: to the right of the block's first line, at its height.
        const ControlDef& line = get(ControlKind::TextBox, r.firstLine);
        // The button starts at or right of the first line's right edge and shares its top, so it
        // never covers the text box.
        EXPECT_GE(b.left, line.left + line.width) << r.index;
        EXPECT_EQ(b.top, line.top) << r.index;
    }
}

TEST(FormWR, CostItemLabelsAndTheirKeyCombos) {
    const std::string_view captions[] = {
        "2.1     Wasserversorgung",
        "2.2.1  Warmwasserkosten",
        "2.2.2  Wartung des",
        "2.3     Fahrstuhlbetriebskosten",
        "2.4.1  Entwässerung",
        "2.4.2  Niederschlagswasser",
        "2.5     Beleuchtung",
        "2.6     Grundsteuer, Siel und",
        "2.7.1  Kosten der Zentralheizung ",
        "2.7.2  Wartung der Etagenheizung ",
        "2.8    Straßenreinigung",
        "2.9    Fußwegreinigung",
        "2.10  Müllabfuhr",
        "2.11  Gebäudereinigung und",
        "2.12  Gartenpflege",
        "2.13  Schornsteinreinigung",
        "2.14  Sach- und",
        "2.15  Hauswart",
        "2.16  Gemeinschaftsantenne/",
        "2.17  Wäschepflege",
        "2.18  Abgasmessung",
        "2.19  sonstige Betriebskosten",
        "2.2.3  Untersuchung gemäß",
    };
    // Label 401 + k pairs with captions[k] and with cboM(401 + k); k = 22 gives lblM423 "2.2.3
    // Untersuchung gemäß", listed after 2.19 although numbered earlier.
    for (int k = 0; k < 23; ++k) {
        const ControlDef& l = get(ControlKind::Label, 401 + k);
        const ControlDef& key = get(ControlKind::ComboBox, 401 + k);
        EXPECT_EQ(l.text, captions[k]) << 401 + k;
        EXPECT_EQ(l.page, 4);
        EXPECT_EQ(key.page, 4);
        EXPECT_EQ(tagValue(key.tag, "TYP"), "1");
        // The key combo stands right beside its item, in the same row.
        EXPECT_GE(key.left, l.left + l.width) << 401 + k;
        // The gap between the label's right edge and the combo box stays under 200 twips.
        EXPECT_LT(key.left - (l.left + l.width), 200) << 401 + k;
        // These two comparisons are an interval-overlap test of the vertical extents: both hold
        // only when label and combo box share part of a row.
        EXPECT_LT(key.top, l.top + l.height);
        EXPECT_LT(l.top, key.top + key.height);
    }
    // Two vertical lines divide the list into three columns.
    std::vector<const ControlDef*> lines;
    for (const ControlDef& c : wr().controls)
        if (c.kind == ControlKind::Line) lines.push_back(&c);
    // ASSERT ends the test when the count differs, so the loop only checks an exact pair of lines.
    ASSERT_EQ(lines.size(), 2u);
    for (const ControlDef* l : lines) {
        EXPECT_EQ(l->page, 4);
        // Width 0 with positive height makes the line vertical; noOverlaps widens such a line to 1
        // twip so it can still meet a control.
        EXPECT_EQ(l->width, 0);
        EXPECT_GT(l->height, 0);
    }
}

TEST(FormWR, FixedLabelCaptions) {
    struct Row {
        int page;
        std::string_view caption;
        bool bold;
    };
    const Row rows[] = {
        {2, "§ 2       1. Der Mietvertrag beginnt am", true},
        {2, "§ 3     1.2 Die Kündigungsfrist für Wohnraum, der nur zum vorübergehenden Gebrauch vermietet ist, und für",
         true},
        {3, "§ 4  1. Die Miete beträgt monatlich", true},
        {3, "§ 6  Zahlung der Miete und Betriebskosten", true},
        {3, "§ 7  Die vom Mieter zu leistende Mietkaution gemäß § 7 beträgt ", true},
        {6, "§ 10 Elektrizität und andere Versorgungsleitungen", true},
        {6, "§ 26 Zustand der Mieträume bei Beginn des Mietverhältnisses", true},
        {7, "§ 27 Individuelle Vereinbarungen", true},
        {4, "Zwischen den Vertragsparteien gilt der folgende Verteilungsschlüssel als vereinbart:", true},
        {4, "Abweichend von der vorstehenden Regelung wird folgender Verteilerschlüssel vereinbart:", true},
        {4, "Summe der monatlichen", true},
        {4, "monatliche Heizkostenvorauszahlung", true},
        {4, "Warmwasserbereiters ", false},
        {4, "Trinkwasserverordnung", false},
        {3, "(in Worten", false},
        {6, "4. Die Pflicht zur Wartung der Rauchmelder übernimmt", false},
        {0, "zwischen", false},
        {0, "als Vermieter", false},
        {0, "und 1.", false},
        {0, "sowie 2.", false},
        {0, "sowie 3.", false},
        {0, "als Mieter", false},
    };
    // Each caption must match exactly one label; a duplicate or a missing caption makes found
    // differ from 1, and page and bold are checked for every match.
    for (const Row& r : rows) {
        int found = 0;
        for (const ControlDef& c : wr().controls)
            if (c.kind == ControlKind::Label && c.text == r.caption) {
                ++found;
                EXPECT_EQ(c.page, r.page) << r.caption;
                EXPECT_EQ((c.flags & kBold) != 0, r.bold) << r.caption;
            }
        EXPECT_EQ(found, 1) << r.caption;
    }
    // Each tenant has its own "geb. am", "in", "zur Zeit wohnhaft" and "Beruf".
    for (std::string_view word : {"geb. am", "zur Zeit wohnhaft", "Beruf"}) {
        int n = 0;
        for (const ControlDef& c : wr().controls)
            if (c.kind == ControlKind::Label && c.text == word && c.page == 0) ++n;
        // Three tenants on page 0, so each word appears three times there.
        EXPECT_EQ(n, 3) << word;
    }
}

TEST(FormWR, CurrencyLabels) {
    // Page 5: one row per step, labels 46..82 before their fields.
    for (int n = 1; n <= 9; ++n) {
        struct Pair {
            int labelIndex;
            std::string caption;
            ControlKind kind;
            int field;
        };
        // For n = 3: lblM48 "3. Von ?fc" before txtM503, lblM58 "um ?fc" before txtM513, lblM67
        // "auf ?fc" before txtM523, lblM76 "ab" before cboM503.
        const Pair pairs[] = {
            {45 + n, std::to_string(n) + ". Von ?fc", ControlKind::TextBox, 500 + n},
            {55 + n, "um ?fc", ControlKind::TextBox, 510 + n},
            {64 + n, "auf ?fc", ControlKind::TextBox, 520 + n},
            {73 + n, "ab", ControlKind::ComboBox, 500 + n},
        };
        for (const Pair& p : pairs) {
            const ControlDef& l = get(ControlKind::Label, p.labelIndex);
            const ControlDef& f = get(p.kind, p.field);
            EXPECT_EQ(l.text, p.caption);
            EXPECT_EQ(l.page, 5);
            // The label ends at or before the field's left edge, within 200 twips, and the last
            // two checks require the two to overlap vertically.
            EXPECT_LE(l.left + l.width, f.left) << p.labelIndex;
            EXPECT_LT(f.left - (l.left + l.width), 200) << p.labelIndex;
            EXPECT_LT(f.top, l.top + l.height);
            EXPECT_LT(l.top, f.top + f.height);
        }
    }

    // Page 3: "?fc" right behind each amount, "?fc)" behind the rent in words.
    auto labelRightOf = [](const ControlDef& f) -> const ControlDef* {
        const ControlDef* best = nullptr;
        for (const ControlDef& c : wr().controls)
            if (c.kind == ControlKind::Label && c.page == f.page && c.left >= f.left + f.width &&
                c.top < f.top + f.height && f.top < c.top + c.height && (!best || c.left < best->left))
                best = &c;
        return best;
    };
    // The amounts of page 3; txtM301, the rent in words, is checked separately because its label
    // also closes the parenthesis.
    for (int i : {300, 302, 303, 304, 305, 306, 310, 316}) {
        const ControlDef* l = labelRightOf(get(ControlKind::TextBox, i));
        // ASSERT leaves the test at once, so a null pointer is never dereferenced in the next
        // line.
        ASSERT_NE(l, nullptr) << i;
        EXPECT_EQ(l->text, "?fc") << i;
    }
    const ControlDef* words = labelRightOf(get(ControlKind::TextBox, 301));
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->text, "?fc)");
}

// Form-field records name labels by index, and the copy examples for this
// form fix which label indexes are taken.
TEST(FormWR, LabelNumbering) {
    std::set<int> used;
    for (const ControlDef& c : wr().controls)
        if (c.kind == ControlKind::Label) used.insert(c.index);
    for (int i = 0; i <= 199; ++i) {
        // Indexes 0 .. 160 are used except 34, 36, 42 and 44; everything above 160 up to 199 must
        // be free.
        const bool free = i == 34 || i == 36 || i == 42 || i == 44 || i > 160;
        EXPECT_EQ(used.count(i) == 0, free) << "lblM" << i;
    }
    EXPECT_EQ(get(ControlKind::Label, 84).page, 7);
}

TEST(FormWR, CopyIndexesInLayoutMode) {
    // Source 705 has base 700, and txtM700 does not exist, so the first copy takes 700 itself.
    EXPECT_EQ(firstFreeCopyIndex(wr(), ControlKind::TextBox, 705), 700);
    // txtM000 .. txtM013 are taken, so a copy from page 0 gets 14.
    EXPECT_EQ(firstFreeCopyIndex(wr(), ControlKind::TextBox, 0), 14);
    // chkM100 .. chkM109 are taken, so the walk from 100 stops at 110.
    EXPECT_EQ(firstFreeCopyIndex(wr(), ControlKind::CheckBox, 100), 110);
    // chkM000 is the copy template of page 0; chkM001 is free.
    EXPECT_EQ(firstFreeCopyIndex(wr(), ControlKind::CheckBox, 0), 1);
    // Labels start at base 0, and 34 is the first gap in the numbering.
    EXPECT_EQ(firstFreeCopyIndex(wr(), ControlKind::Label, 84), 34);
    // With the four gaps taken by earlier copies, the walk from 0 passes 160, the highest label
    // index, and returns 160 + 1 = 161.
    EXPECT_EQ(firstFreeCopyIndex(wr(), ControlKind::Label, 0, {34, 36, 42, 44}), 161);
}

}  // namespace
}  // namespace dorvala::contract
