// The condominium form's design data: counts, tags, its differences from
// the residential form, labels and their numbering, and how the common
// field-model steps (currency labels, key lists, copies, loader) meet it.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The invariant checks come before the field model: both name a function
// arrayName, and the checks' own calls must not see the model's one.
#include "form_copy.h"
#include "form_invariants.h"

#include "contract/field_model/feld_fixture.h"
#include "contract/field_model/feld_prop.h"
#include "contract/field_model/felder_laden.h"
#include "contract/field_model/form_model.h"
#include "contract/field_model/layout_modus.h"
#include "contract/field_model/waehrung_verteiler.h"
#include "contract/types/form_def.h"

namespace dorvala::contract {
namespace {

using namespace invariants;

// Every helper and test below reads the condominium definition through this accessor, so get and
// indexesWith need no form argument.
const FormDef& ew() { return formEW(); }

// Looks a control up by kind and index on this form. The tests use it where the control must
// exist, and use find where absence is the expected outcome.
const ControlDef& get(ControlKind kind, int index) { return control(ew(), kind, index); }

// The inner call is qualified with invariants:: because unqualified lookup would first find this
// two-argument wrapper, which hides the three-argument overload brought in by the using-directive.
std::set<int> indexesWith(ControlKind kind, std::uint16_t flag) { return invariants::indexesWith(ew(), kind, flag); }

// The two counts split the form's combo boxes into date combos and key combos. The 23 key combos
// are the ones at 401–423 that CostLinesAndTheirKeyCombos and the key-list fixture walk.
TEST(FormEW, DateAndKeyCombosAndTheNameList) {
    int dates = 0, keys = 0;
    // Each combo is counted exactly once: a TYP tag of 2 counts as a date, and any other value
    // counts as a key.
    for (const ControlDef& c : ew().controls)
        if (c.kind == ControlKind::ComboBox) (tagNumber(c, "TYP") == 2 ? dates : keys)++;
    EXPECT_EQ(dates, 15);
    EXPECT_EQ(keys, 23);

    // The name list of layout mode covers the 170 text and check boxes; the
    // eight copy templates give empty entries.
    int named = 0, unnamed = 0;
    for (const ControlDef& c : ew().controls)
        if (c.kind == ControlKind::TextBox || c.kind == ControlKind::CheckBox)
            (fieldName(c).empty() ? unnamed : named)++;
    // The sum pins how many text and check boxes exist in total. The next check pins how many of
    // them have an empty field name.
    EXPECT_EQ(named + unnamed, 170);
    EXPECT_EQ(unnamed, 8);
}

// Where the condominium form differs from the residential one, field by
// field: each row names the residential tag (empty: no such field there)
// and the condominium tag (empty: no such field here).
TEST(FormEW, DifferencesFromTheResidentialForm) {
    // An index of -1 marks the side on which the field does not exist; the matching tag is then
    // empty.
    struct Row {
        ControlKind kind;
        int wrIndex;
        std::string_view wrTag;
        int ewIndex;
        std::string_view ewTag;
    };
    const Row rows[] = {
        {ControlKind::TextBox, 8, "[NAME:0.0 Mieter 1 Beruf][TYP:1][LEN:38][SPR:0]", 8,
         "[NAME:0.0 Mieter 1 Beruf][TYP:1][LEN:40][SPR:0]"},
        {ControlKind::TextBox, 9, "[NAME:0.0 Mieter 2 Beruf][TYP:1][LEN:38][SPR:0]", 9,
         "[NAME:0.0 Mieter 2 Beruf][TYP:1][LEN:40][SPR:0]"},
        {ControlKind::TextBox, 10, "[NAME:0.0 Mieter 3 Beruf][TYP:1][LEN:38][SPR:0]", 10,
         "[NAME:0.0 Mieter 3 Beruf][TYP:1][LEN:40][SPR:0]"},
        {ControlKind::TextBox, 11, "[NAME:0.0 Mieter 1 Geburtsort][TYP:1][LEN:28][SPR:0]", 11,
         "[NAME:0.0 Mieter 1 Geburtsort][TYP:1][LEN:30][SPR:0]"},
        {ControlKind::TextBox, 12, "[NAME:0.0 Mieter 2 Geburtsort][TYP:1][LEN:28][SPR:0]", 12,
         "[NAME:0.0 Mieter 2 Geburtsort][TYP:1][LEN:30][SPR:0]"},
        {ControlKind::TextBox, 13, "[NAME:0.0 Mieter 3 Geburtsort][TYP:1][LEN:28][SPR:0]", 13,
         "[NAME:0.0 Mieter 3 Geburtsort][TYP:1][LEN:30][SPR:0]"},
        {ControlKind::TextBox, 100, "[NAME:1.0 Wohnhaus][TYP:1][LEN:116][SPR:0]", 100,
         "[NAME:1.0 Wohnhaus][TYP:1][LEN:68][SPR:0]"},
        {ControlKind::TextBox, 101, "[NAME:1.0 Geschoß][TYP:1][LEN:28][SPR:0]", 101,
         "[NAME:1.0 Geschoß][TYP:1][LEN:15][SPR:0]"},
        {ControlKind::TextBox, -1, "", 102, "[NAME:1.1 Loggia][TYP:1][LEN:10][SPR:0]"},
        {ControlKind::TextBox, -1, "", 118, "[NAME:1.1 Wintergarten][TYP:1][LEN:10][SPR:0]"},
        {ControlKind::TextBox, -1, "", 127, "[NAME:1.1 Terrasse][TYP:1][LEN:10][SPR:0]"},
        {ControlKind::TextBox, 112, "[NAME:1.1 Umfang][TYP:1][LEN:160][SPR:0]", 112,
         "[NAME:1.1 Umfang Zeile 1][TYP:1][LEN:160][SPR:128]"},
        {ControlKind::TextBox, -1, "", 128, "[NAME:1.1 Umfang Zeile 2][TYP:1][LEN:160][SPR:0]"},
        {ControlKind::CheckBox, 105, "[NAME:1.4 Schlüssel]", -1, ""},
        {ControlKind::CheckBox, 106, "[NAME:1.4 siehe Übergabeprotokoll]", -1, ""},
        {ControlKind::TextBox, 305, "[NAME:4.2 Summe Vorauszahlungen][TYP:3]", 305,
         "[NAME:4.2 Summe Vz Betriebskosten][TYP:3]"},
        {ControlKind::TextBox, 316, "[NAME:4.2 Summe Vz Heizkosten][TYP:3]", 315,
         "[NAME:4.2 Summe Vz Heizkosten][TYP:3]"},
        {ControlKind::TextBox, 313, "[NAME:4.3 Zahlung An][TYP:1][LEN:114][SPR:0]", 316,
         "[NAME:4.3 Zahlung An][TYP:1][LEN:114][SPR:0]"},
        {ControlKind::TextBox, 315, "[NAME:6.1 Zahlung 1 Bankname][TYP:1][LEN:70][SPR:0]", 313,
         "[NAME:6.1 Zahlung 1 Bankname][TYP:1][LEN:70][SPR:0]"},
        {ControlKind::TextBox, 317, "[NAME:6.1 IBAN][TYP:1][LEN:50][SPR:0]", 321,
         "[NAME:6.1 IBAN][TYP:1][LEN:50][SPR:0]"},
        {ControlKind::TextBox, 318, "[NAME:6.1 BIC][TYP:1][LEN:30][SPR:0]", 322,
         "[NAME:6.1 BIC][TYP:1][LEN:30][SPR:0]"},
        {ControlKind::TextBox, 312, "[NAME:6.1 Zahlung 1 Kontonummer][TYP:1][LEN:20][SPR:0]", 312,
         "[NAME:6.1 Zahlung 1 Kontonummer][TYP:1][LEN:25][SPR:0]"},
        {ControlKind::TextBox, 314, "[NAME:6.1 Zahlung 1 Bankleitzahl][TYP:1][LEN:20][SPR:0]", 314,
         "[NAME:6.1 Zahlung 1 Bankleitzahl][TYP:1][LEN:25][SPR:0]"},
        {ControlKind::TextBox, 610, "[NAME:27 Vertragskosten][TYP:3]", 613, "[NAME:27 Vertragskosten][TYP:3]"},
        {ControlKind::TextBox, 200, "[NAME:2.3 Zeitmietvertrag Dauer ][TYP:4]", 200,
         "[NAME:2.3 Zeitmietvertrag Dauer][TYP:4]"},
    };
    for (const Row& r : rows) {
        // The trace shows the condominium tag, or the residential one when the field exists only
        // on the residential form, so a failing row can be told apart.
        SCOPED_TRACE(std::string(r.ewTag.empty() ? r.wrTag : r.ewTag));
        // Both sides are pinned, so a change to either form's tag fails here rather than silently
        // changing the difference.
        if (r.wrIndex >= 0) {
            EXPECT_EQ(control(formWR(), r.kind, r.wrIndex).tag, r.wrTag);
        }
        if (r.ewIndex >= 0) {
            EXPECT_EQ(get(r.kind, r.ewIndex).tag, r.ewTag);
        } else {
            // A field that exists only on the residential form must be missing here at the
            // residential index, for example check boxes 105 and 106.
            EXPECT_EQ(find(ew(), r.kind, r.wrIndex), nullptr);
        }
    }
    // Nothing else moved: every other named field of the residential form
    // carries the same name here, at the same index, with the same tag.
    std::map<std::string, std::string> differing;
    // Only the keys matter; the map serves as a set of the residential controls already covered by
    // rows. Rows whose index moved (residential 313 → 316 here, 316 → 315) are skipped below, so
    // their index change is not reported as a mismatch.
    for (const Row& r : rows)
        if (r.wrIndex >= 0) differing[keyOf(control(formWR(), r.kind, r.wrIndex))] = "";
    // The sweep covers only tagged input controls of the residential form and leaves out every
    // control named in the table above.
    for (const ControlDef& w : formWR().controls) {
        if (!isInput(w.kind) || w.tag.empty() || differing.count(keyOf(w))) continue;
        const ControlDef* e = find(ew(), w.kind, w.index);
        // The assertion ends the test on the first missing field, so the next line never
        // dereferences a null pointer.
        ASSERT_NE(e, nullptr) << keyOf(w);
        EXPECT_EQ(e->tag, w.tag) << keyOf(w);
    }

    // Captions that differ: the garden boxes have none, the key boxes of
    // page 4 are short, item 2.5 is named for general electricity.
    EXPECT_EQ(get(ControlKind::CheckBox, 107).text, "");
    // Check boxes 107 and 108 are the garden boxes; 451 and 452 below are the short key boxes of
    // page 4.
    EXPECT_EQ(get(ControlKind::CheckBox, 108).text, "");
    EXPECT_EQ(get(ControlKind::CheckBox, 451).text, "Vorauszahlung");
    EXPECT_EQ(get(ControlKind::CheckBox, 452).text, "Pauschale z. Z. des Vertragsabschlusses");
    EXPECT_EQ(get(ControlKind::Label, 407).text, "2.5     Allgemeine Stromkosten");
    // Item 2.5 keeps its residential field name even though its label above reads as general
    // electricity.
    EXPECT_EQ(fieldName(get(ControlKind::ComboBox, 407)), "4.2.5 Beleuchtung Verteiler");
    EXPECT_EQ(formWR().pages[0].caption, "Mieter/Vermieter");
    // The same first page names the two parties in the opposite order on the two forms.
    EXPECT_EQ(ew().pages[0].caption, "Vermieter/Mieter");
    // Only the final character of the page-6 caption is pinned here.
    EXPECT_EQ(ew().pages[6].caption.back(), 'e');
}

// These names are pinned character for character, including missing blanks and the lower-case
// word, because the tests treat the exact strings as the design.
TEST(FormEW, ExactNamesThatLookLikeSlips) {
    EXPECT_EQ(fieldName(get(ControlKind::TextBox, 519)), "5.1 Staffelmieteum 9");
    EXPECT_EQ(fieldName(get(ControlKind::TextBox, 527)), "5.1 Staffelmieteauf 7");
    EXPECT_EQ(get(ControlKind::TextBox, 203).tag, "[NAME:2.3 Zeitmietvertrag Ende 2 zeile 1][TYP:1][LEN:114][SPR:204]");
    EXPECT_EQ(fieldName(get(ControlKind::CheckBox, 202)), "2.3nachtr. Laufzeit unbest.Zeit");
    EXPECT_EQ(fieldName(get(ControlKind::TextBox, 207)), "2.3nachtr. Anzahl Monate Verzicht");
    // Text boxes and combo boxes share indexes 501–509: at each step n, the text box holds "von n"
    // and the combo with the same index holds "ab n".
    for (int n = 1; n <= 9; ++n) {
        const std::string s = std::to_string(n);
        EXPECT_EQ(fieldName(get(ControlKind::TextBox, 500 + n)), "5.1 Staffelmiete von " + s);
        EXPECT_EQ(fieldName(get(ControlKind::ComboBox, 500 + n)), "5.1 Staffelmiete ab " + s);
    }
    for (int n = 1; n <= 18; ++n) {
        const ControlDef& c = get(ControlKind::TextBox, 700 + n);
        EXPECT_EQ(fieldName(c), "25 Vereinbarungen Zeile " + std::to_string(n));
        // SPR chains each agreement line to the next index, and 0 ends the chain. For example, n =
        // 5 is box 705 with SPR 706, and n = 18 is box 718 with SPR 0.
        EXPECT_EQ(tagNumber(c, "SPR"), n < 18 ? 701 + n : 0);
    }
}

TEST(FormEW, HiddenDisabledAlignedAndBold) {
    EXPECT_EQ(indexesWith(ControlKind::TextBox, kHidden),
              joined({range(90, 93), {117, 307, 309, 312, 314}, range(604, 609), {613}}));
    EXPECT_EQ(indexesWith(ControlKind::ComboBox, kHidden), std::set<int>{601});
    EXPECT_EQ(indexesWith(ControlKind::CheckBox, kHidden), std::set<int>{});
    EXPECT_EQ(indexesWith(ControlKind::BlockButton, kHidden), (std::set<int>{2, 3}));
    EXPECT_EQ(indexesWith(ControlKind::Label, kHidden), (std::set<int>{85, 87, 96, 97, 98, 112, 168, 169}));
    // 305 and 315 are the two advance-payment sums from the differences table.
    EXPECT_EQ(indexesWith(ControlKind::TextBox, kDisabled), (std::set<int>{305, 306, 315, 452}));
    EXPECT_EQ(indexesWith(ControlKind::TextBox, kRightAligned), joined({range(102, 111),
                                                                        {113, 114, 118, 127},
                                                                        range(119, 126),
                                                                        range(300, 306),
                                                                        {310, 315, 424, 426},
                                                                        range(501, 509),
                                                                        range(511, 519),
                                                                        range(521, 529),
                                                                        {613}}));
    EXPECT_EQ(indexesWith(ControlKind::CheckBox, kBold), (std::set<int>{201, 202, 203, 451, 452, 501, 502}));
    EXPECT_FLOAT_EQ(get(ControlKind::TextBox, 306).fontSize, 9.75f);
    // Text box 452 carries preset text and a length limit of 50, next to check box 452 with the
    // same index.
    EXPECT_EQ(get(ControlKind::TextBox, 452).text, "Vorauszahlung");
    EXPECT_EQ(get(ControlKind::TextBox, 452).maxLength, 50);
}

TEST(FormEW, BlockButtons) {
    struct Row {
        int index, page, firstLine;
    };
    // Each row pairs a button with the first line of the text block it edits. Button 0 serves the
    // agreement lines from 701 on page 7, and buttons 1–3 serve the blocks at 601, 604 and 607 on
    // page 6.
    for (const Row r : {Row{0, 7, 701}, Row{1, 6, 601}, Row{2, 6, 604}, Row{3, 6, 607}}) {
        const ControlDef& b = get(ControlKind::BlockButton, r.index);
        EXPECT_EQ(b.text, "    Text bearbeiten");
        EXPECT_EQ(b.page, r.page);
        const ControlDef& line = get(ControlKind::TextBox, r.firstLine);
        // The button sits at or to the right of the line's right edge and shares its top, so it
        // lines up with the first line of its block.
        EXPECT_GE(b.left, line.left + line.width) << r.index;
        EXPECT_EQ(b.top, line.top) << r.index;
    }
}

TEST(FormEW, CostLinesAndTheirKeyCombos) {
    struct Line {
        std::string_view name;
        std::string_view caption;
    };
    // The rows run in index order 401–423, not clause order, which is why the 2.2.3 entry comes
    // last at 423.
    const Line lines[] = {
        {"4.2.1 Wasserversorgung Verteiler", "2.1     Wasserversorgung"},
        {"4.2.2.1 Warmwasserkosten Verteiler", "2.2.1  Warmwasserkosten"},
        {"4.2.2.2 Wartung d.Warmwasserb. Verteiler", "2.2.2  Wartung des"},
        {"4.2.3 Fahrstuhl Verteiler", "2.3     Fahrstuhlbetriebskosten"},
        {"4.2.4.1 Entwässerung Verteiler", "2.4.1  Entwässerung"},
        {"4.2.4.2 Niederschlagswasser Verteiler", "2.4.2  Niederschlagswasser"},
        {"4.2.5 Beleuchtung Verteiler", "2.5     Allgemeine Stromkosten"},
        {"4.2.6 Grundsteuer Verteiler", "2.6     Grundsteuer, Siel und"},
        {"4.2.7.1 Zentralheizung Verteiler", "2.7.1  Kosten der Zentralheizung "},
        {"4.2.7.2 Etagenheizung Verteiler", "2.7.2  Wartung der Etagenheizung "},
        {"4.2.8 Straßenreinigung Verteiler", "2.8    Straßenreinigung"},
        {"4.2.9 Fußwegreinigung Verteiler", "2.9    Fußwegreinigung"},
        {"4.2.10 Müllabfuhr Verteiler", "2.10  Müllabfuhr"},
        {"4.2.11 Gebäudereinigung Verteiler", "2.11  Gebäudereinigung und"},
        {"4.2.12 Gartenpflege Verteiler", "2.12  Gartenpflege"},
        {"4.2.13 Schornsteinreinigung Verteiler", "2.13  Schornsteinreinigung"},
        {"4.2.14 Sach u Haftpflichtver. Verteiler", "2.14  Sach- und"},
        {"4.2.15 Hauswart Verteiler", "2.15  Hauswart"},
        {"4.2.16 Gemeinschaftsantenne Verteiler", "2.16  Gemeinschaftsantenne/"},
        {"4.2.17 Wäschepflege Verteiler", "2.17  Wäschepflege"},
        {"4.2.18 Abgasmessung Verteiler", "2.18  Abgasmessung"},
        {"4.2.19 Sonstige Betriebskosten Verteiler", "2.19  sonstige Betriebskosten"},
        {"4.2.2.3 UntersTrinkwVerordnung Verteiler", "2.2.3  Untersuchung gemäß"},
    };
    // The bound 23 matches the key-combo count in the first test. Each label and its combo share
    // the index 401 + k.
    for (int k = 0; k < 23; ++k) {
        const ControlDef& l = get(ControlKind::Label, 401 + k);
        const ControlDef& key = get(ControlKind::ComboBox, 401 + k);
        EXPECT_EQ(l.text, lines[k].caption) << 401 + k;
        EXPECT_EQ(fieldName(key), lines[k].name) << 401 + k;
        // TYP is compared as the raw tag string here, and must be "1" for every key combo.
        EXPECT_EQ(tagValue(key.tag, "TYP"), "1");
        EXPECT_EQ(l.page, 4);
        // The combo stands right beside its caption, in the same row.
        EXPECT_GE(key.left, l.left + l.width) << 401 + k;
        // The horizontal gap must be under 200. For example, a label from 100 to 1300 and a combo
        // at 1450 leave a gap of 150, which passes.
        EXPECT_LT(key.left - (l.left + l.width), 200) << 401 + k;
        // Together with the next line, this requires the vertical spans of label and combo to
        // overlap, which is what "the same row" means here.
        EXPECT_LT(key.top, l.top + l.height);
        EXPECT_LT(l.top, key.top + key.height);
    }
}

TEST(FormEW, NamedLabels) {
    struct Row {
        int index;
        int page;
        std::string_view caption;
        bool bold;
    };
    // Label 87 holds the currency placeholder that CurrencyChangeReachesEveryTemplatedLabel turns
    // into a CHF text. Labels 167, 119 and 85 stand off the page their hundreds digit names.
    const Row rows[] = {
        {0, 0, "Mietvertrag über Eigentumswohnung", true},
        {1, 0, "Dieses Formular wird in zweifacher Ausfertigung für Mieter und Vermieter ausgedruckt", false},
        {200, 2, "§ 2       1. Der Mietvertrag beginnt am", true},
        {16, 2,
         "§ 3     1.2 Die Kündigungsfrist für Wohnraum, der nur zum vorübergehenden Gebrauch vermietet ist, und für",
         true},
        {300, 3, "§ 4  1. Die Miete beträgt monatlich", true},
        {39, 3, "§ 6  Zahlung der Miete und Betriebskosten", true},
        {37, 3, "§ 7  4. Die vom Mieter zu leistende Mietkaution gemäß § 7 beträgt ", true},
        {167, 6, "§ 10 Elektrizität und andere Versorgungsleitungen", true},
        {600, 6, "§ 26 Zustand der Mieträume bei Beginn des Mietverhältnisses", true},
        {85, 6, "§ 27 Wirksamkeit der Vertragsbestimmungen", true},
        {119, 7, "§ 27 Individuelle Vereinbarungen", true},
        {100, 1, "Der Vermieter vermietet dem Mieter ", true},
        {90, 4, "Zwischen den Vertragsparteien gilt der folgende Verteilungsschlüssel als vereinbart:", true},
        {12, 6, "4. Die Pflicht zur Wartung der Rauchmelder übernimmt", false},
        {87, 6, "?fc trägt der Mieter.", false},
    };
    for (const Row& r : rows) {
        const ControlDef& l = get(ControlKind::Label, r.index);
        EXPECT_EQ(l.page, r.page) << r.index;
        EXPECT_EQ(l.text, r.caption) << r.index;
        // Bold is read from a single flag bit and compared as a bool, so other flag bits do not
        // affect the result.
        EXPECT_EQ((l.flags & kBold) != 0, r.bold) << r.index;
    }
    EXPECT_FLOAT_EQ(get(ControlKind::Label, 0).fontSize, 13.5f);
    EXPECT_TRUE(get(ControlKind::Label, 0).flags & kCentered);

    // Captions given word for word, found once on their page.
    const std::pair<int, std::string_view> fixed[] = {
        {1, "zur Alleinnutzung (ggfs. Skizze)  ca."},
        {1, "zur Mitbenutzung (ggfs. Skizze) "},
        {1, "1. folgende Wohn- und Nebenräume:"},
        {1, "2. Mitvermietet werden folgende Einrichtungen: "},
        {1, "4. Dem Mieter werden spätestens bei Vertragsbeginn folgende Schlüssel ausgehändigt:"},
        {1, "Die Wohnfläche beträgt ca. "},
        {2, "Monaten jeweils auf das Recht zur"},
        {2, "ordentlichen"},
        {2, "Kündigung."},
        {2, "beträgt"},
        {2, "Monat(e)."},
        {3, "(in Worten"},
        {3, "3. Die Zahlung des Gesamtbetrages erfolgt an"},
        {3, "(die Eingabe erfolgt über § 4 Betriebsk.)"},
        {4, "Summe der monatlichen"},
        {4, "monatliche Heizkostenvorauszahlung"},
        {6, "3. In den Mieträumen sollen bis zum "},
        {6, "folgende Arbeiten durchgeführt werden:"},
        {6, "3.1 durch den Vermieter"},
        {6, "3.2 durch den Mieter"},
        {6, "Die Kosten dieses Vertragsformulares und die Kosten seiner Ausfertigung in Höhe von"},
    };
    // Despite the comment above, this loop only demands at least one match on the given page, so a
    // repeated caption still passes.
    for (const auto& [page, caption] : fixed) {
        int n = 0;
        for (const ControlDef& c : ew().controls)
            if (c.kind == ControlKind::Label && c.page == page && c.text == caption) ++n;
        EXPECT_GE(n, 1) << caption;
    }
    // One caption per key-count field.
    for (std::string_view key : {"Hauseingang-,", "Nebeneingang-,", "Wohnungseingang-,", "Zimmer-,", "Boden-,",
                                 "Keller-,", "Fahrstuhl-,", "Briefkastenschlüssel."}) {
        int n = 0;
        for (const ControlDef& c : ew().controls)
            if (c.kind == ControlKind::Label && c.page == 1 && c.text == key) ++n;
        EXPECT_EQ(n, 1) << key;
    }
}

// Records name labels by index and a copied label's page follows its index,
// so the numbering is part of the design.
// The index clause of page 5 closes with a footnote that belongs to no
// array: the field model neither finds it by index nor puts it in the tab
// order, and it stands below everything else on the page.
TEST(FormEW, LabelNumbering) {
    // Indexes go into a set, so two labels with the same index would be counted once in used but
    // twice in elsewhere.
    std::set<int> used;
    int elsewhere = 0;
    for (const ControlDef& c : ew().controls)
        if (c.kind == ControlKind::Label) {
            used.insert(c.index);
            // For example, label 119 stands on page 7 while 119 / 100 is 1, so it counts as
            // standing elsewhere.
            if (c.page != c.index / 100) ++elsewhere;
        }
    std::set<int> lowFree = range(0, 161);
    // 93 is the only gap in the low block, which is why a page-0 label copy in
    // LabelTakesThePageOfItsIndex receives lblM093.
    lowFree.erase(93);
    EXPECT_EQ(used, joined({lowFree, range(167, 170), range(200, 205), range(300, 310), range(401, 427), {600}}));
    // The count is pinned so that a label moved between pages, or renumbered, shows up here.
    EXPECT_EQ(elsewhere, 123);
}

TEST(FormEW, CurrencyChangeReachesEveryTemplatedLabel) {
    // The model is built fresh from the design, so the labels still hold their placeholder
    // captions when the templates are recorded on the next line.
    FormModel m(ew());
    waehrungsVorlagenMerken(m);
    waehrungSetzen(m, "CHF");
    int shown = 0;
    for (ElementId id : m.arrayElemente(ControlKind::Label))
        if (m.element(id).text.find("CHF") != std::string::npos) ++shown;
    // 37 labels must show the new currency after the change.
    EXPECT_EQ(shown, 37);
    auto text = [&](int i) { return m.element(*m.finden(ControlKind::Label, i)).text; };
    // Label 87 started as "?fc trägt der Mieter." in NamedLabels, so its placeholder is what
    // became CHF.
    EXPECT_EQ(text(87), "CHF trägt der Mieter.");
    EXPECT_EQ(text(303), "CHF)");
    EXPECT_EQ(text(46), "1. Von CHF");
    // Label 407 has no placeholder, so its caption stays as designed.
    EXPECT_EQ(text(407), "2.5     Allgemeine Stromkosten");
}

// Each test gets its own environment and a model of the condominium form. SetUp points the context
// at this form type and at a parameter file inside the fixture's folder.
struct FormEWKeyLists : ::testing::Test {
    testfixture::Umgebung u;
    FormModel m{ew()};
    void SetUp() override {
        u.kontext.mvArt = "EW";
        u.kontext.paramDatei = u.ordner.pfad() / "EWprgparam.txt";
    }
    // Dereferences the find result, so it must only be called with the index of an existing combo.
    std::vector<std::string> items(int i) const { return m.element(*m.finden(ControlKind::ComboBox, i)).eintraege; }
};

TEST_F(FormEWKeyLists, EveryKeyComboGetsTheSameItems) {
    // The WR section holds a deliberately wrong list that must be ignored. The user file's EW list
    // wins over the one in the parameter file.
    testfixture::dateiSchreiben(u.kontext.paramDatei, {"[FRMMAIN_EW]", "VtlListe=Wohnfläche;MEA", "VtlSTN=MEA",
                                                       "[FRMMAIN_WR]", "VtlListe=falsch"});
    testfixture::dateiSchreiben(u.kontext.benutzerDatei, {"[FRMMAIN_EW]", "VtlListe=MEA;Verbrauch; Personen"});
    verteilerListeLaden(m, u.kontext);
    // Items are split at ';' and kept as written, so the leading blank of " Personen" survives.
    const std::vector<std::string> want{"MEA", "Verbrauch", " Personen"};
    for (int i = 401; i <= 423; ++i) EXPECT_EQ(items(i), want) << i;
    // MEA is both the VtlSTN value in the parameter file and the first user item, so this check
    // alone does not tell which of the two supplied it.
    EXPECT_EQ(u.kontext.vtlStandard, "MEA");
    // The date combos stay as they are.
    EXPECT_TRUE(items(501).empty());
    // Combo 501 and combo 0 are date combos and must receive no entries.
    EXPECT_TRUE(items(0).empty());
}

TEST_F(FormEWKeyLists, AtMostNinetyNineItems) {
    std::string list;
    // The loop builds 100 entries, S1 to S100, each followed by ';'.
    for (int k = 1; k <= 100; ++k) list += "S" + std::to_string(k) + ";";
    testfixture::dateiSchreiben(u.kontext.paramDatei, {"[FRMMAIN_EW]", "VtlListe=" + list});
    verteilerListeLaden(m, u.kontext);
    // Only the first 99 entries are kept, so the list is cut at the end: S100 is dropped and S99
    // becomes the last item.
    ASSERT_EQ(items(401).size(), 99u);
    EXPECT_EQ(items(423).back(), "S99");
}

// Layout-mode copies on the form as designed: the copy's record key and
// the page it is put on.
using testfixture::CopyResult;

// Binds the shared copy fixture to the condominium form, returning the new copy's record key and
// the page it lands on.
CopyResult copyOnFreshForm(ControlKind kind, int source) { return testfixture::copyOnFreshForm(ew(), kind, source); }

TEST(FormEWCopies, FirstFreeIndexOfEachPage) {
    // Sources: the first text box and the copy template of each page.
    const int textSources[] = {0, 100, 200, 300, 424, 501, 601, 701};
    // Each key is the first free index at or above the page's hundreds. For example, page 1 gives
    // 129 because text boxes 100–128 exist, including 127 and 128 from the differences table.
    const std::string_view newText[] = {"txtM014", "txtM129", "txtM208", "txtM317",
                                        "txtM400", "txtM500", "txtM600", "txtM700"};
    const std::string_view newCheck[] = {"chkM001", "chkM105", "chkM204", "chkM303",
                                         "chkM401", "chkM503", "chkM605", "chkM701"};
    for (int page = 0; page < 8; ++page) {
        CopyResult r = copyOnFreshForm(ControlKind::TextBox, textSources[page]);
        EXPECT_EQ(r.key, newText[page]);
        EXPECT_EQ(r.page, page);
        // The check-box sources are the hundreds index of each page (0, 100, … 700).
        r = copyOnFreshForm(ControlKind::CheckBox, page * 100);
        EXPECT_EQ(r.key, newCheck[page]);
        EXPECT_EQ(r.page, page);
    }
}

TEST(FormEWCopies, LabelTakesThePageOfItsIndex) {
    struct Case {
        int source;
        std::string_view key;
        int page;
    };
    // A copy lands on the page named by its source's hundreds digit, not on the source's page.
    // That is why the page-6 heading 167 and the page-7 heading 119 both go to page 1 and take the
    // first free index there, 162.
    const Case cases[] = {
        {167, "lblM162", 1},  // the § 10 heading of page 6
        {119, "lblM162", 1},  // the § 27 heading of page 7
        {12, "lblM093", 0},   // the smoke-detector line of page 6
        {401, "lblM400", 4},
    };
    for (const Case& c : cases) {
        const CopyResult r = copyOnFreshForm(ControlKind::Label, c.source);
        EXPECT_EQ(r.key, c.key) << c.source;
        EXPECT_EQ(r.page, c.page) << c.source;
    }
}

TEST(FormEWLoader, RecordsForIndexesTheFormLacks) {
    testfixture::Umgebung u;
    // The same setup as the FormEWKeyLists fixture, written out because this test builds two
    // models.
    u.kontext.mvArt = "EW";
    u.kontext.paramDatei = u.ordner.pfad() / "EWprgparam.txt";
    // A combo box is never created from a record; the rest is applied.
    testfixture::paramDateiMit(u.kontext.paramDatei,
                               {"cboM450=cboM450;10;10;900;285;MS Sans Serif;8;0;0;0;-1;x;0;1;-1;0",
                                "cboM401=cboM401;60;2700;1500;285;Arial;10;0;0;0;-1;;0;1;-1;0"});
    FormModel m(ew());
    // Loading still succeeds even though the form has no combo 450 for the first record.
    EXPECT_TRUE(FelderLaden(m, u.kontext));
    EXPECT_FALSE(m.finden(ControlKind::ComboBox, 450));
    const FormElement& key = m.element(*m.finden(ControlKind::ComboBox, 401));
    EXPECT_EQ(key.schriftart, "Arial");
    // The record changes the font of combo 401, but its design tag stays as it was.
    EXPECT_EQ(key.tag, "[NAME:4.2.1 Wasserversorgung Verteiler][TYP:1]");
    // No message may be shown for the skipped combo record.
    EXPECT_TRUE(u.meldungen.gezeigt().empty());

    // A text box of page 8 has no page to go to.
    testfixture::paramDateiMit(u.kontext.paramDatei,
                               {"txtM805=txtM805;10;10;900;285;MS Sans Serif;8;0;0;0;-1;x;0;1;-1;0"});
    // A new model is needed because m has already loaded the earlier records.
    FormModel fresh(ew());
    EXPECT_FALSE(FelderLaden(fresh, u.kontext));
    // The message list was empty before this step, so the count of 1 is the message for the page-8
    // record alone.
    EXPECT_EQ(u.meldungen.gezeigt().size(), 1u);
}

}  // namespace
}  // namespace dorvala::contract
