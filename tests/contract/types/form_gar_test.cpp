// The garage form's design data: counts, tags, flags, fixed captions, the
// labels that stand off their hundreds digit's page, and page layout.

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

// All tests in this file read the garage definition through this accessor.
const FormDef& gar() { return formGAR(); }

// Looks a control up by kind and index on the garage form; the tests only use it for controls that
// must exist.
const ControlDef& get(ControlKind kind, int index) { return control(gar(), kind, index); }

// Qualified for the same reason as in the condominium test: unqualified lookup would find this
// wrapper first.
std::set<int> indexesWith(ControlKind kind, std::uint16_t flag) { return invariants::indexesWith(gar(), kind, flag); }

// Every control is checked, not only inputs, so a label or button numbered 400 or higher fails
// too.
TEST(FormGAR, NoIndexBeyondTheFourthPage) {
    // Four pages: nothing of the design has an index of 400 or more.
    for (const ControlDef& c : gar().controls) EXPECT_LT(c.index, 400) << keyOf(c);
}

TEST(FormGAR, ExactTags) {
    struct Row {
        ControlKind kind;
        int index;
        std::string_view tag;
    };
    const Row rows[] = {
        {ControlKind::TextBox, 0, "[NAME:0.0 Vermieter Zeile 1][TYP:1][LEN:160][SPR:1]"},
        {ControlKind::TextBox, 1, "[NAME:0.0 Vermieter Zeile 2][TYP:1][LEN:160][SPR:0]"},
        {ControlKind::TextBox, 2, "[NAME:0.0 Mieter 1 Name][TYP:1][LEN:75][SPR:0]"},
        {ControlKind::TextBox, 3, "[NAME:0.0 Mieter 1 Wohnhaft][TYP:1][LEN:160][SPR:0]"},
        {ControlKind::TextBox, 4, "[NAME:0.0 Mieter 1 Beruf][TYP:1][LEN:37][SPR:0]"},
        {ControlKind::TextBox, 5, "[NAME:0.0 Mieter 2 Name][TYP:1][LEN:75][SPR:0]"},
        {ControlKind::TextBox, 6, "[NAME:0.0 Mieter 2 Wohnhaft][TYP:1][LEN:160][SPR:0]"},
        {ControlKind::TextBox, 7, "[NAME:0.0 Mieter 2 Beruf][TYP:1][LEN:37][SPR:0]"},
        {ControlKind::TextBox, 11, "[NAME:0.0 Mieter 1 Geburtsort][TYP:1][LEN:28][SPR:0]"},
        {ControlKind::TextBox, 12, "[NAME:0.0 Mieter 2 Geburtsort][TYP:1][LEN:28][SPR:0]"},
        {ControlKind::ComboBox, 0, "[NAME:0.0 Mieter 1 Geburtsdatum][TYP:2]"},
        {ControlKind::ComboBox, 1, "[NAME:0.0 Mieter 2 Geburtsdatum][TYP:2]"},
        {ControlKind::TextBox, 100, "[NAME:1.1 Grundstück][TYP:1][LEN:94][SPR:0]"},
        {ControlKind::TextBox, 101, "[NAME:1.2 Schlüssel][TYP:4]"},
        {ControlKind::TextBox, 102, "[NAME:2.2 Kündigungsfrist][TYP:4]"},
        {ControlKind::TextBox, 103, "[NAME:1.1 Garage][TYP:6]"},
        {ControlKind::TextBox, 104, "[NAME:1.1 Carport][TYP:6]"},
        {ControlKind::TextBox, 105, "[NAME:1.1 Sammelgarage][TYP:6]"},
        {ControlKind::TextBox, 106, "[NAME:1.1 Stellplatz][TYP:6]"},
        {ControlKind::TextBox, 107, "[NAME:2.3 Zeit-MV Dauer][TYP:4]"},
        {ControlKind::TextBox, 108, "[NAME:2.3 Zeit-MV Verlängerung][TYP:4]"},
        {ControlKind::TextBox, 109, "[NAME:2.3 Zeit-MV Kündigung Frist ][TYP:4]"},
        {ControlKind::ComboBox, 100, "[NAME:2.1 Mietvertrag Beginn][TYP:2]"},
        {ControlKind::ComboBox, 101, "[NAME:2.3 Zeit-MV Ende][TYP:2]"},
        {ControlKind::ComboBox, 102, "[NAME:2.3 Zeit-MV Jahr/Monat][TYP:1]"},
        {ControlKind::ComboBox, 103, "[NAME:2.3 Zeit-MV Kündigung Jahr/Monat][TYP:1]"},
        {ControlKind::CheckBox, 103, "[NAME:2.2 Laufzeit unbest.Zeit]"},
        {ControlKind::CheckBox, 104, "[NAME:2.3 Zeitmietvertrag]"},
        {ControlKind::TextBox, 200, "[NAME:3.1 Miete][TYP:3]"},
        {ControlKind::TextBox, 201, "[NAME:3.1 Miete (Worte)][TYP:1][LEN:90][SPR:0]"},
        {ControlKind::TextBox, 202, "[NAME:3.2 Pauschale Betrag][TYP:3]"},
        {ControlKind::TextBox, 203, "[NAME:3.2 Gesamtmiete][TYP:3]"},
        {ControlKind::TextBox, 204, "[NAME:3.4 Bankleitzahl][TYP:1][LEN:18][SPR:0]"},
        {ControlKind::TextBox, 205, "[NAME:3.4 Bankname][TYP:1][LEN:75][SPR:0]"},
        {ControlKind::TextBox, 206, "[NAME:3.4 Bankkontonummer][TYP:1][LEN:25][SPR:0]"},
        {ControlKind::TextBox, 207, "[NAME:3.5 Kautionsbetrag][TYP:3]"},
        {ControlKind::TextBox, 208, "[NAME:3.2 Vorauszahlg Betrag][TYP:3]"},
        {ControlKind::TextBox, 209, "[NAME:3.2 Mwst Satz][TYP:3]"},
        {ControlKind::TextBox, 210, "[NAME:3.2 Mwst Betrag][TYP:3]"},
        {ControlKind::TextBox, 211, "[NAME:3.4 Zahlung An][TYP:1][LEN:114][SPR:0]"},
        {ControlKind::TextBox, 212, "[NAME:3.4 IBAN][TYP:1][LEN:50][SPR:0]"},
        {ControlKind::TextBox, 213, "[NAME:3.4 BIC][TYP:1][LEN:30][SPR:0]"},
        {ControlKind::TextBox, 214, "[NAME:4.1 Zahlung 1 Name][TYP:1][LEN:75][SPR:0]"},
        {ControlKind::TextBox, 215, "[NAME:4.1 Zahlung 1 Kontonummer][TYP:1][LEN:20][SPR:0]"},
        {ControlKind::TextBox, 216, "[NAME:4.1 Zahlung 1 Bankname][TYP:1][LEN:75][SPR:0]"},
        {ControlKind::TextBox, 217, "[NAME:4.1 Zahlung 1 Bankleitzahl][TYP:1][LEN:20][SPR:0]"},
        {ControlKind::TextBox, 218, "[NAME:4.1 IBAN][TYP:1][LEN:50][SPR:0]"},
        {ControlKind::TextBox, 219, "[NAME:4.1 BIC][TYP:1][LEN:30][SPR:0]"},
        {ControlKind::CheckBox, 201, "[NAME:3.2 Pauschale]"},
        {ControlKind::CheckBox, 202, "[NAME:3.2 Vorauszahlung]"},
        {ControlKind::CheckBox, 203, "[NAME:4.1 Zahlung 1]"},
        {ControlKind::CheckBox, 204, "[NAME:4.2 Zahlung 2]"},
        {ControlKind::CheckBox, 205, "[NAME:3.2 Mwst Auswahl]"},
        {ControlKind::TextBox, 305, "[NAME:12 Vertragskosten][TYP:3]"},
    };
    // arrayName here comes from the invariant checks, since this file includes no field-model
    // header. Together with the index, it names the failing control.
    for (const Row& r : rows) EXPECT_EQ(get(r.kind, r.index).tag, r.tag) << arrayName(r.kind) << r.index;

    // The trailing blank stays in the tag, not in the name.
    EXPECT_EQ(fieldName(get(ControlKind::TextBox, 109)), "2.3 Zeit-MV Kündigung Frist");
    for (int n = 1; n <= 5; ++n) {
        const ControlDef& c = get(ControlKind::TextBox, 299 + n);
        EXPECT_EQ(fieldName(c), "12 Vereinbarungen Zeile " + std::to_string(n));
        EXPECT_EQ(tagNumber(c, "LEN"), 168);
        EXPECT_EQ(tagNumber(c, "SPR"), n < 5 ? 300 + n : 0);
    }
}

TEST(FormGAR, HiddenDisabledAlignedAndFonts) {
    // The bank-code and account-number fields of clauses 3.4 and 4.1 (204, 206, 215, 217) are
    // hidden, while the IBAN and BIC fields next to them are not.
    EXPECT_EQ(indexesWith(ControlKind::TextBox, kHidden), (std::set<int>{90, 91, 92, 93, 204, 206, 215, 217, 305}));
    EXPECT_TRUE(indexesWith(ControlKind::ComboBox, kHidden).empty());
    EXPECT_TRUE(indexesWith(ControlKind::CheckBox, kHidden).empty());
    EXPECT_EQ(indexesWith(ControlKind::Label, kHidden), (std::set<int>{86, 87}));
    EXPECT_TRUE(indexesWith(ControlKind::BlockButton, kHidden).empty());

    EXPECT_EQ(indexesWith(ControlKind::TextBox, kDisabled), (std::set<int>{203, 210}));
    EXPECT_TRUE(indexesWith(ControlKind::ComboBox, kDisabled).empty());
    std::set<int> right = range(103, 106);
    // The right-aligned boxes are the TYP 6 fields 103–106 plus the numeric and amount fields
    // listed here.
    right.insert({101, 109, 200, 201, 202, 203, 207, 208, 209, 210, 305});
    EXPECT_EQ(indexesWith(ControlKind::TextBox, kRightAligned), right);

    std::map<std::string, float> sizes;
    for (const ControlDef& c : gar().controls)
        if (c.fontSize != 0.0f) sizes[keyOf(c)] = c.fontSize;
    EXPECT_EQ(sizes, (std::map<std::string, float>{{"lblM000", 13.5f}, {"lblM032", 9.75f}, {"txtM203", 9.75f}}));
    EXPECT_TRUE(get(ControlKind::TextBox, 203).flags & kBold);
    EXPECT_TRUE(get(ControlKind::Label, 32).flags & kBold);
    EXPECT_TRUE(get(ControlKind::Label, 0).flags & kCentered);
    EXPECT_TRUE(get(ControlKind::Label, 1).flags & kCentered);

    std::set<int> limited;
    for (const ControlDef& c : gar().controls)
        if (c.kind == ControlKind::TextBox && c.maxLength) limited.insert(c.index);
    EXPECT_EQ(limited, (std::set<int>{90, 91, 93}));
}

TEST(FormGAR, CheckBoxCaptionsAndButton) {
    EXPECT_EQ(get(ControlKind::CheckBox, 104).text, "3. Der Mietvertrag läuft auf bestimmte Dauer von");
    EXPECT_EQ(get(ControlKind::CheckBox, 201).text, "Pauschale");
    EXPECT_EQ(get(ControlKind::CheckBox, 202).text, "Vorauszahlung");
    EXPECT_EQ(get(ControlKind::CheckBox, 203).text, "1. Herr/Frau");
    EXPECT_EQ(get(ControlKind::CheckBox, 205).text, "zuzüglich gesetzlicher Mehrwertsteuer");
    // For check boxes 103 and 204, only a nonempty caption is required.
    for (int i : {103, 204}) EXPECT_FALSE(get(ControlKind::CheckBox, i).text.empty());

    const ControlDef& b = get(ControlKind::BlockButton, 0);
    EXPECT_EQ(b.text, "    Text bearbeiten");
    EXPECT_EQ(b.page, 3);
    EXPECT_EQ(b.width, 915);
    EXPECT_EQ(b.height, 555);
    const ControlDef& first = get(ControlKind::TextBox, 300);
    EXPECT_GE(b.left, first.left + first.width);
}

TEST(FormGAR, FixedLabelCaptions) {
    struct Row {
        int index;
        int page;
        std::string_view caption;
        bool bold;
    };
    const Row rows[] = {
        {0, 0, "Mietvertrag für Garagen, Stellplätze, ...", false},
        {1, 0, "Dieses Formular wird in zweifacher Ausfertigung für Mieter und Vermieter ausgedruckt", false},
        {100, 1, "§ 1       1. Vermietet wird/werden auf dem Grundstück", true},
        {200, 1, "§ 2       1. Der Mietvertrag beginnt am", true},
        {16, 1, "4. Dem Mieter werden spätestens bei Vertragsbeginn folgende Schlüssel ausgehändigt:", true},
        {103, 1, "Garage", false},
        {104, 1, "Carport", false},
        {105, 1, "Sammelgaragenplatz", false},
        {106, 1, "Stellplatz", false},
        {124, 1, "2. Dem Mieter werden spätestens bei Vertragsbeginn", false},
        {127, 1, "Schlüssel ausgehändigt.", false},
        {300, 2, "§ 3  1. Die Miete beträgt monatlich", true},
        {39, 2, "§ 4    Zahlung der Miete und Betriebskosten", true},
        {15, 2, "2. Auf die Betriebskosten ist zusammen mit der monatlichen Miete eine", true},
        {18, 2, "zu bezahlen.", false},
        {33, 2, "4. Die Zahlung des Gesamtbetrages erfolgt an", true},
        {37, 2, "5. Die Mietsicherheit gemäß § 6 beträgt ", true},
        {32, 2, "Gesamtsumme der monatlichen Zahlungen", true},
        {302, 2, "(in Worten", false},
        {21, 2, "%", false},
        {41, 2, "ermächtigt den Vermieter, die Miete", false},
        {40, 2, "und die Betriebskosten monatlich im Voraus am 1.Werktag einzuziehen zu Lasten des Kontos", false},
        {45, 2,
         "an den Vermieter oder an die von ihm zur Entgegennahme ermächtigten Person oder Stelle kostenfrei zu zahlen",
         false},
        {84, 3, "§ 12 Individuelle Vereinbarungen", true},
        {86, 3, "Die Kosten dieses Vertragsformulares und die Kosten seiner Ausfertigung in Höhe von", false},
    };
    // Each row pins caption, page and the bold bit together, so a label moved to another page
    // fails even if its text is unchanged.
    for (const Row& r : rows) {
        const ControlDef& l = get(ControlKind::Label, r.index);
        EXPECT_EQ(l.text, r.caption) << r.index;
        EXPECT_EQ(l.page, r.page) << r.index;
        EXPECT_EQ((l.flags & kBold) != 0, r.bold) << r.index;
    }
    // The words of the parties' block and of the term clauses, once each
    // where a field needs them.
    std::multiset<std::string_view> page0, page1;
    for (const ControlDef& c : gar().controls) {
        if (c.kind != ControlKind::Label) continue;
        if (c.page == 0) page0.insert(c.text);
        if (c.page == 1) page1.insert(c.text);
    }
    for (std::string_view w : {"zwischen", "als Vermieter", "und 1.", "sowie 2.", "als Mieter"})
        EXPECT_EQ(page0.count(w), 1u) << w;
    // These words appear once per tenant, hence two each. "in" is pinned separately at three.
    for (std::string_view w : {"geb. am", "zur Zeit wohnhaft", "Beruf"}) EXPECT_EQ(page0.count(w), 2u) << w;
    EXPECT_EQ(page0.count("in"), 3u);
    for (std::string_view w :
         {"Monaten gekündigt werden.", "und endet am", "Er verlängert sich jeweils um",
          "Jahre, wenn er nicht von einem Vertragsteil unter Einhaltung", "einer Frist von", "gekündigt wird."})
        EXPECT_EQ(page1.count(w), 1u) << w;
}

TEST(FormGAR, CurrencyLabels) {
    const std::pair<int, std::string_view> captions[] = {
        {301, "?fc"}, {29, "?fc"}, {19, "?fc"}, {20, "?fc"}, {31, "?fc"}, {38, "?fc"}, {87, "?fc trägt der Mieter."},
    };
    // All seven currency labels hold the same placeholder prefix that the currency step rewrites.
    for (const auto& [label, caption] : captions) EXPECT_EQ(get(ControlKind::Label, label).text, caption) << label;
    EXPECT_TRUE(isHidden(get(ControlKind::Label, 87)));
}

// The complete list of labels that stand on another page than the hundreds
// digit of their index.
TEST(FormGAR, LabelsOffTheirHundredsPage) {
    // For example, label 300 sits on page 2 and label 154 on page 0; neither matches its hundreds
    // digit.
    std::map<int, std::set<int>> expected = {
        {0, {154, 156}},
        {1, {9, 11, 13, 14, 16, 200, 201, 202}},
        {2, {15, 18, 19, 20, 21, 29, 31, 32, 33, 35, 37, 38, 39, 40, 41, 43, 45, 150, 151, 152, 153, 300, 301, 302}},
        {3, {84, 86, 87}},
    };
    std::map<int, std::set<int>> actual;
    for (const ControlDef& c : gar().controls)
        if (c.kind == ControlKind::Label && c.page != c.index / 100) actual[c.page].insert(c.index);
    EXPECT_EQ(actual, expected);
}

TEST(FormGAR, CopyIndexesInLayoutMode) {
    // A copy of lblM(301) takes 303 and goes on page 3; lblM(9) on page 0.
    EXPECT_EQ(firstFreeCopyIndex(gar(), ControlKind::Label, 301), 303);
    // Label 9's hundreds digit is 0, so the search starts at 0 and stops at the first unused label
    // index, 24.
    EXPECT_EQ(firstFreeCopyIndex(gar(), ControlKind::Label, 9), 24);
    EXPECT_EQ(firstFreeCopyIndex(gar(), ControlKind::TextBox, 300), 306);
    // Text boxes 0–7 exist, so 8 is the first gap, even though 11 and 12 exist above it.
    EXPECT_EQ(firstFreeCopyIndex(gar(), ControlKind::TextBox, 0), 8);
    EXPECT_EQ(firstFreeCopyIndex(gar(), ControlKind::CheckBox, 100), 101);
    // Check boxes 201–205 are taken, as ExactTags shows, so the first free index is 206.
    EXPECT_EQ(firstFreeCopyIndex(gar(), ControlKind::CheckBox, 200), 206);
}

}  // namespace
}  // namespace dorvala::contract
