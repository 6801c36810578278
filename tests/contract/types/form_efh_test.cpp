// The single-family-house form's design data: counts, tags, chains, flags,
// fixed captions, label numbering, and how the common field-model steps
// (currency labels, key lists, copies, loader) meet this form.

#include <gtest/gtest.h>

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

// Shorthand for the EFH definition, used by every helper and test below.
const FormDef& efh() { return formEFH(); }

// Looks up one control of the EFH form by kind and array index through the invariants helper.
const ControlDef& get(ControlKind kind, int index) { return control(efh(), kind, index); }

// Narrows the invariants helper to the EFH form. The qualified call goes to the three-argument
// version; unqualified, it would name this wrapper.
std::set<int> indexesWith(ControlKind kind, std::uint16_t flag) { return invariants::indexesWith(efh(), kind, flag); }

// Field names are the keys of stored contracts and of the print layout;
// the odd spellings of this form are kept character for character.
TEST(FormEFH, ExactTagsOfSampleFields) {
    struct Row {
        ControlKind kind;
        int index;
        std::string_view tag;
    };
    // Full tag strings, including the TYP, LEN and SPR parts, with the spellings exactly as
    // stored, e.g. "2.3nachtr." with no space.
    const Row rows[] = {
        {ControlKind::TextBox, 8, "[NAME:0.0 Mieter 1 Beruf][TYP:1][LEN:40][SPR:0]"},
        {ControlKind::TextBox, 13, "[NAME:0.0 Mieter 3 Geburtsort][TYP:1][LEN:30][SPR:0]"},
        {ControlKind::TextBox, 100, "[NAME:1.0 Wohnhaus][TYP:1][LEN:90][SPR:0]"},
        {ControlKind::TextBox, 101, "[NAME:1.1 Loggia][TYP:1][LEN:10][SPR:0]"},
        {ControlKind::TextBox, 118, "[NAME:1.1 Terrasse][TYP:1][LEN:10][SPR:0]"},
        {ControlKind::TextBox, 121, "[NAME:1.3 Wohnungseingang][TYP:4]"},
        {ControlKind::TextBox, 122, "[NAME:1.3 Zimmer][TYP:1][LEN:10][SPR:0]"},
        {ControlKind::TextBox, 128, "[NAME:1.1 Sonstige Fläche m2][TYP:4]"},
        {ControlKind::TextBox, 200, "[NAME:2.3 Zeitmietvertrag Dauer][TYP:4]"},
        {ControlKind::TextBox, 203, "[NAME:2.3 Zeitmietvertrag Ende 2 zeile 1][TYP:1][LEN:113][SPR:204]"},
        {ControlKind::TextBox, 207, "[NAME:2.3nachtr. Anzahl Monate Verzicht][TYP:4]"},
        {ControlKind::TextBox, 307, "[NAME:4.4 Bankleitzahl][TYP:1][LEN:25][SPR:0]"},
        {ControlKind::TextBox, 309, "[NAME:4.4 Bankkontonummer][TYP:1][LEN:30][SPR:0]"},
        {ControlKind::TextBox, 310, "[NAME:4.5 Kautionsbetrag][TYP:3]"},
        {ControlKind::TextBox, 312, "[NAME:6.1 Zahlung 1 Kontonummer][TYP:1][LEN:23][SPR:0]"},
        {ControlKind::TextBox, 315, "[NAME:4.3 Zuschlag %][TYP:3]"},
        {ControlKind::TextBox, 316, "[NAME:4.3 Zuschlag Betrag][TYP:3]"},
        {ControlKind::TextBox, 317, "[NAME:4.4 Zahlung An][TYP:1][LEN:114][SPR:0]"},
        {ControlKind::TextBox, 318, "[NAME:4.2 Summe Vz Heizkosten][TYP:3]"},
        {ControlKind::TextBox, 452, "[NAME:4.2.0 Vz oder Pauschale Text][TYP:1]"},
        {ControlKind::TextBox, 463, "[NAME:4.2 Abweichende Regelung Zeile 4][TYP:1][LEN:160][SPR:0]"},
        {ControlKind::TextBox, 519, "[NAME:5.1 Staffelmieteum 9][TYP:3]"},
        {ControlKind::TextBox, 527, "[NAME:5.1 Staffelmieteauf 7][TYP:3]"},
        {ControlKind::TextBox, 600, "[NAME:26.3.4 Besondere HK Betrag][TYP:3]"},
        {ControlKind::TextBox, 613, "[NAME:30 Vertragskosten][TYP:3]"},
        {ControlKind::TextBox, 718, "[NAME:28 Vereinbarungen Zeile 18][TYP:1][LEN:168][SPR:0]"},
        {ControlKind::ComboBox, 601, "[NAME:27.3 Zustand Datum][TYP:2]"},
        {ControlKind::ComboBox, 201, "[NAME:2.3 Zeitmietvertrag Ende][TYP:2]"},
        {ControlKind::CheckBox, 105, "[NAME:1.3 Schlüssel]"},
        {ControlKind::CheckBox, 202, "[NAME:2.3nachtr. Laufzeit unbest.Zeit]"},
        {ControlKind::CheckBox, 603, "[NAME:26.3.4 Besondere HK Auswahl 1]"},
        {ControlKind::CheckBox, 606, "[NAME:10.4 Vermieter]"},
    };
    // The failure message is the array name and the index, from the invariants version of
    // arrayName as the include order demands.
    for (const Row& r : rows) EXPECT_EQ(get(r.kind, r.index).tag, r.tag) << invariants::arrayName(r.kind) << r.index;
}

// Numbered runs of field names. Text boxes 501 to 509 carry "von n" and combo boxes with the same
// indexes carry "ab n". Index 519 is left out of the "um" run and 527 out of the "auf" run,
// because their names break the pattern ("5.1 Staffelmieteum 9", "5.1 Staffelmieteauf 7"), as
// checked in ExactTagsOfSampleFields.
TEST(FormEFH, RunsOfFieldsCountUp) {
    for (int n = 1; n <= 9; ++n) {
        const std::string s = std::to_string(n);
        EXPECT_EQ(fieldName(get(ControlKind::TextBox, 500 + n)), "5.1 Staffelmiete von " + s);
        EXPECT_EQ(fieldName(get(ControlKind::ComboBox, 500 + n)), "5.1 Staffelmiete ab " + s);
        if (n != 9) {
            EXPECT_EQ(fieldName(get(ControlKind::TextBox, 510 + n)), "5.1 Staffelmiete um " + s);
        }
        if (n != 7) {
            EXPECT_EQ(fieldName(get(ControlKind::TextBox, 520 + n)), "5.1 Staffelmiete auf " + s);
        }
    }
    for (int n = 1; n <= 18; ++n) {
        const ControlDef& c = get(ControlKind::TextBox, 700 + n);
        EXPECT_EQ(fieldName(c), "28 Vereinbarungen Zeile " + std::to_string(n));
        EXPECT_EQ(tagNumber(c, "LEN"), 168);
        EXPECT_EQ(tagNumber(c, "SPR"), n < 18 ? 701 + n : 0);
    }
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(fieldName(get(ControlKind::TextBox, 459 + n)), "4.2 Abweichende Regelung Zeile " + std::to_string(n));
    // These names have no space before the digit, so the strings are built with none; indexes 427
    // to 430 carry Text2 to Text5.
    for (int n = 2; n <= 5; ++n)
        EXPECT_EQ(fieldName(get(ControlKind::TextBox, 425 + n)),
                  "4.2 Sonstige Betriebskosten Text" + std::to_string(n));
}

// Chains skip indexes and change their width from one line to the next.
TEST(FormEFH, ContinuationChains) {
    // One link of a continuation chain: the box at from must have LEN len and SPR to, where to = 0
    // marks the end of the chain.
    struct Link {
        int from, len, to;
    };
    // Chains skip indexes (112 continues at 127) and change LEN between lines (201 has 58, and the
    // line it continues to, 202, has 140).
    const Link links[] = {
        {0, 160, 1},     {1, 160, 0},     {112, 160, 127}, {127, 160, 0}, {117, 160, 129}, {129, 160, 0},
        {115, 160, 116}, {116, 160, 0},   {201, 58, 202},  {202, 140, 0}, {203, 113, 204}, {204, 140, 0},
        {460, 160, 461}, {461, 160, 462}, {462, 160, 463}, {463, 160, 0}, {601, 150, 602}, {602, 150, 0},
        {604, 115, 605}, {605, 150, 0},   {607, 115, 608}, {608, 150, 0},
    };
    for (const Link& l : links) {
        const ControlDef& c = get(ControlKind::TextBox, l.from);
        EXPECT_EQ(tagNumber(c, "LEN"), l.len) << l.from;
        EXPECT_EQ(tagNumber(c, "SPR"), l.to) << l.from;
    }
}

// Exact flag sets per kind. Hidden text boxes include the carrier fields 90 to 93; check boxes and
// block buttons have no hidden members at all.
TEST(FormEFH, HiddenDisabledAlignedAndBold) {
    EXPECT_EQ(indexesWith(ControlKind::TextBox, kHidden),
              joined({range(90, 93), {121, 125, 128, 307, 309, 312, 314, 604, 605, 607, 608, 613}}));
    EXPECT_EQ(indexesWith(ControlKind::ComboBox, kHidden), std::set<int>{601});
    EXPECT_EQ(indexesWith(ControlKind::CheckBox, kHidden), std::set<int>{});
    EXPECT_EQ(indexesWith(ControlKind::BlockButton, kHidden), std::set<int>{});
    EXPECT_EQ(indexesWith(ControlKind::Label, kHidden), (std::set<int>{22, 24, 83, 85, 86, 87, 95, 129, 133, 604}));

    EXPECT_EQ(indexesWith(ControlKind::TextBox, kDisabled), (std::set<int>{305, 306, 316, 318, 452}));
    EXPECT_EQ(indexesWith(ControlKind::TextBox, kRightAligned), joined({range(101, 111),
                                                                        {113, 114, 118},
                                                                        range(119, 126),
                                                                        {128},
                                                                        range(300, 306),
                                                                        {310, 315, 316, 318, 424, 426},
                                                                        range(501, 509),
                                                                        range(511, 519),
                                                                        range(521, 529),
                                                                        {600, 613}}));
    EXPECT_EQ(indexesWith(ControlKind::CheckBox, kBold), (std::set<int>{201, 202, 203, 451, 452, 501, 502}));

    // Text box 452 is disabled and comes with a preset text and a length limit of its own.
    const ControlDef& vz = get(ControlKind::TextBox, 452);
    EXPECT_EQ(vz.maxLength, 50);
    EXPECT_EQ(vz.text, "Vorauszahlung");
    // The monthly total, text box 306, is disabled, bold and set larger, like its caption label
    // 32; label 0 has the largest size checked here.
    const ControlDef& total = get(ControlKind::TextBox, 306);
    EXPECT_FLOAT_EQ(total.fontSize, 9.75f);
    EXPECT_TRUE(total.flags & kBold);
    EXPECT_FLOAT_EQ(get(ControlKind::Label, 32).fontSize, 9.75f);
    EXPECT_FLOAT_EQ(get(ControlKind::Label, 0).fontSize, 13.5f);
}

// Exact check box captions, including trailing spaces and the two empty captions of 105 and 106.
TEST(FormEFH, CheckBoxCaptions) {
    struct Row {
        int index;
        std::string_view caption;
    };
    const Row rows[] = {
        {101, "a) zur Benutzung als Wohnung"},
        {102, "b) zur Benutzung für gewerbliche oder freiberufliche Zwecke "},
        {103, "Zentralschließanlage"},
        {104, "Einzelschließanlage."},
        {105, ""},
        {106, ""},
        {107, "Garten"},
        {108, "ca."},
        {201, "2. Der Mietvertrag läuft auf unbestimmte Zeit."},
        {202, "3. Das Mietverhältnis läuft auf unbestimmte Zeit."},
        {203, "4. Zeitmietvertrag ohne Fortsetzungsmöglichkeit gemäß § 575 BGB:"},
        {301, "1. Herr/Frau"},
        {451, "Vorauszahlung (jährl. Abrechnung)"},
        {452, "Pauschale z. Z. des Vertragsabschlusses (keine jährl. Abrechnung)"},
        {501, "1.2 Staffelmiete gemäß § 557 a BGB"},
        {502, "1.3 Wertsicherungsklausel gemäß § 557 b BGB"},
        {601, "1. Der Mieter übernimmt die Wohnung im gegenwärtigen Zustand."},
        {604, "betragen voraussichtlich, erfahrungsgemäß durchschnittlich"},
        {605, "Mieter "},
        {606, "Vermieter "},
    };
    for (const Row& r : rows) EXPECT_EQ(get(ControlKind::CheckBox, r.index).text, r.caption) << r.index;
    // For these three only a non-empty caption is required; their wording is not fixed here.
    for (int i : {302, 602, 603}) EXPECT_FALSE(get(ControlKind::CheckBox, i).text.empty()) << i;
}

// Labels the field-model records and the copies address by index.
TEST(FormEFH, NamedLabels) {
    // A label addressed by index: the page it has to stand on, its exact caption and whether it is
    // bold.
    struct Row {
        int index;
        int page;
        std::string_view caption;
        bool bold;
    };
    const Row rows[] = {
        {0, 0, "Mietvertrag über Einfamilienhaus", true},
        {200, 2, "§ 2       1. Der Mietvertrag beginnt am", true},
        {16, 2,
         "§ 3     1.2 Die Kündigungsfrist für Wohnraum, der nur zum vorübergehenden Gebrauch vermietet ist, und für",
         true},
        {300, 3, "§ 4  1. Die Miete beträgt monatlich", true},
        {39, 3, "§ 6  Zahlung der Miete und Betriebskosten", true},
        {163, 6, "§ 10 Elektrizität und andere Versorgungsleitungen", true},
        {90, 6, "§ 27 Vereinbarungen über besondere Einrichtungen", true},
        {600, 6, "§ 29 Zustand der Mieträume bei Beginn des Mietverhältnisses", true},
        {85, 6, "§ 31 Wirksamkeit der Vertragsbestimmungen", true},
        {14, 7, "§ 30 Individuelle Vereinbarungen", true},
        {21, 1, "1. folgende Wohn- und Nebenräume:", true},
        {118, 1, "2. Mitvermietet werden folgende Einrichtungen: ", true},
        {95, 1, "m²", false},
        {129, 1, "Wohnungseingang-,", false},
        {133, 1, "Fahrstuhl-,", false},
        {32, 3, "Gesamtsumme der monatlichen Zahlungen", true},
        {143, 3, "(die Eingabe erfolgt über § 4 Betriebsk.)", false},
        {153, 4, "Ungezieferbekämpfung", false},
        {558, 4, "Anschluss an Breitbandnetz", false},
        {149, 4, "Trinkwasserverordnung", false},
        {561, 4, "Summe der monatlichen", true},
        {152, 4, "monatliche Heizkostenvorauszahlung", true},
        {12, 6, "4. Die Pflicht zur Wartung der Rauchmelder übernimmt", false},
        {91, 6, "3.4 Die monatlichen Heizungsbetriebskosten ", false},
        {604, 6, "3. In den Mieträumen sollen bis zum ", false},
        {22, 6, "folgende Arbeiten durchgeführt werden:", false},
        {24, 6, "3.1 durch den Vermieter", false},
        {83, 6, "3.2 durch den Mieter", false},
    };
    // Page, caption and bold flag are checked separately, and each failure is tagged with the
    // label index.
    for (const Row& r : rows) {
        const ControlDef& l = get(ControlKind::Label, r.index);
        EXPECT_EQ(l.page, r.page) << r.index;
        EXPECT_EQ(l.text, r.caption) << r.index;
        EXPECT_EQ((l.flags & kBold) != 0, r.bold) << r.index;
    }
    // Labels named only by their page and role.
    const std::pair<int, int> placed[] = {
        {1, 0},   {100, 1}, {124, 1}, {137, 1}, {30, 3},  {55, 5},  {147, 4}, {146, 4},
        {145, 4}, {114, 4}, {113, 4}, {148, 4}, {88, 4},  {150, 4}, {141, 5}, {140, 5},
        {139, 5}, {138, 5}, {125, 5}, {126, 5}, {123, 5}, {602, 6}, {86, 6},
    };
    for (const auto& [index, page] : placed) EXPECT_EQ(get(ControlKind::Label, index).page, page) << index;
    EXPECT_TRUE(get(ControlKind::Label, 0).flags & kCentered);
    EXPECT_TRUE(get(ControlKind::Label, 1).flags & kCentered);
}

// Captions given word for word, with how often each stands on its page.
TEST(FormEFH, WordingAroundTheFields) {
    struct Row {
        int page;
        std::string_view caption;
        int count;
        bool bold;
    };
    // Page, exact caption, how many labels on that page carry it, and the bold flag each of them
    // must have; "in" appears four times on page 0.
    const Row rows[] = {
        {0, "zwischen", 1, false},
        {0, "in", 4, false},
        {0, "als Vermieter", 1, false},
        {0, "und 1.", 1, false},
        {0, "sowie 2.", 1, false},
        {0, "sowie 3.", 1, false},
        {0, "geb. am", 3, false},
        {0, "zur Zeit wohnhaft", 3, false},
        {0, "Beruf", 3, false},
        {0, "als Mieter", 1, false},
        {1, "in folgendem Umfang:", 1, false},
        {1, "Die Wohnfläche beträgt ca. ", 1, false},
        {1, "m². Berechnungsgrundlage sind §§ 1 ff. WoFIV.", 1, false},
        {1, "Zusätzlich werden mitvermietet", 1, false},
        {1, "m² Garten", 1, false},
        {1, "sowie", 1, false},
        {1, "a)", 1, false},
        {1, "b)  siehe Übergabeprotokoll", 1, false},
        {2, "ordentlichen", 1, true},
        {2, "Jahren und endet am", 1, false},
        {2, "Monat(e).", 1, false},
        {3, "2. Summe der monatlichen Vorauszahlung für Heizkosten", 1, true},
        {3, "3. Der Zuschlag zur Miete nach § 9 Ziffer 1 beträgt", 1, true},
        {3, "4. Die Zahlung des Gesamtbetrages erfolgt an", 1, true},
        {3, "5. Die vom Mieter zu leistende Mietkaution gemäß § 7 beträgt ", 1, true},
        {3, "v.H. der Miete", 1, true},
        {3, "IBAN", 2, false},
        {3, "BIC", 2, false},
        {3, "Bank", 2, false},
    };
    // Counts the labels on the row's page whose text equals the caption exactly, checks the bold
    // flag of each one, and then compares the total with the expected count.
    for (const Row& r : rows) {
        int n = 0;
        for (const ControlDef& c : efh().controls)
            if (c.kind == ControlKind::Label && c.page == r.page && c.text == r.caption) {
                ++n;
                EXPECT_EQ((c.flags & kBold) != 0, r.bold) << r.caption;
            }
        EXPECT_EQ(n, r.count) << r.caption;
    }
    // One caption beside each room count and each visible key count.
    for (std::string_view room :
         {"Zimmer", "Küche", "Diele", "Bad", "WC", "Mansarde", "Balkon", "Loggia", "Wintergarten", "Terrasse", "Keller",
          "Bodenraum", "Hauseingang-,", "Nebeneingang-,", "Zimmer-,", "Boden-,", "Keller-,", "Briefkastenschlüssel."}) {
        int n = 0;
        for (const ControlDef& c : efh().controls)
            if (c.kind == ControlKind::Label && c.page == 1 && c.text == room && !isHidden(c)) ++n;
        EXPECT_EQ(n, 1) << room;
    }
}

// Labels 401 to 423 hold the 23 operating cost items in this order on page 4, and no combo box of
// the form stands on page 4.
TEST(FormEFH, OperatingCostItemsHaveNoKeyCombos) {
    const std::string_view captions[] = {
        "2.1     Wasserversorgung",
        "2.2.1  Warmwasserkosten",
        "2.2.2  Wartung d. Warmwasserbereiters ",
        "2.3     Fahrstuhlbetriebskosten",
        "2.4.1  Entwässerung",
        "2.4.2  Niederschlagswasser",
        "2.5     Beleuchtung",
        "2.6     Grundsteuer, Siel u. Deichabgaben",
        "2.7.1  Heizungskosten",
        "2.7.2  Wartung der Heizungsanlage",
        "2.8     Straßenreinigung",
        "2.9     Fußwegreinigung",
        "2.10   Müllabfuhr",
        "2.11   Gebäudereinigung und",
        "2.12   Gartenpflege",
        "2.13   Schornsteinreinigung",
        "2.14   Sach- u. Haftpflichtversicherung",
        "2.15   Hauswart",
        "2.16   Gemeinschaftsantenne/",
        "2.17   Wäschepflege",
        "2.18   Abgasmessung",
        "2.19   sonstige Betriebskosten",
        "2.2.3  Untersuchung gemäß",
    };
    // Maps the array position k to label 401 + k; the last item, k = 22, is label 423 "2.2.3
    // Untersuchung gemäß", which is out of the numbering order of its caption.
    for (int k = 0; k < 23; ++k) {
        const ControlDef& l = get(ControlKind::Label, 401 + k);
        EXPECT_EQ(l.text, captions[k]) << 401 + k;
        EXPECT_EQ(l.page, 4);
    }
    // Scans every combo box of the form; the failure message gives its key.
    for (const ControlDef& c : efh().controls)
        if (c.kind == ControlKind::ComboBox) {
            EXPECT_NE(c.page, 4) << keyOf(c);
        }
}

// The index clause of page 5 closes with a footnote that belongs to no
// array: the field model neither finds it by index nor puts it in the tab
// order, and it stands below everything else on the page.
TEST(FormEFH, LabelNumbering) {
    // Collects the index of every label and compares it with the exact layout of the label array.
    // The ranges hold 99 + 69 + 7 + 23 + 5 = 203 indexes, equal to the EFH label count in
    // form_common_test, so no index repeats. Index 99 is absent, and the label copy below receives
    // lblM099.
    std::set<int> used;
    for (const ControlDef& c : efh().controls)
        if (c.kind == ControlKind::Label) used.insert(c.index);
    EXPECT_EQ(used, joined({range(0, 98),
                            range(100, 168),
                            {200, 300, 301, 303, 305, 307, 309},
                            range(401, 423),
                            {558, 561, 600, 602, 604}}));
}

// A currency change reaches the 39 templated labels, the hidden one
// included, and no other label.
TEST(FormEFH, CurrencyChangeReachesEveryTemplatedLabel) {
    // The templates are recorded before the first currency is set. After the switch to CHF no
    // label text still holds "?fc", yet the later switch to EUR works, so the switch is driven by
    // the recorded templates and not by the current text.
    FormModel m(efh());
    waehrungsVorlagenMerken(m);
    waehrungSetzen(m, "CHF");
    int shown = 0;
    for (ElementId id : m.arrayElemente(ControlKind::Label)) {
        const FormElement& e = m.element(id);
        if (e.text.find("CHF") != std::string::npos) ++shown;
        EXPECT_EQ(e.text.find("?fc"), std::string::npos) << e.index;
    }
    // 39 is the size of the EFH currencyLabels set in form_common_test.
    EXPECT_EQ(shown, 39);
    auto text = [&](int i) { return m.element(*m.finden(ControlKind::Label, i)).text; };
    EXPECT_EQ(text(303), "CHF)");
    EXPECT_EQ(text(92), "CHF.");
    EXPECT_EQ(text(87), "CHF trägt der Mieter.");
    // Label 87 is hidden and still receives the currency.
    EXPECT_FALSE(m.element(*m.finden(ControlKind::Label, 87)).sichtbar);
    EXPECT_EQ(text(54), "9. Von CHF");
    // Label 14 has no placeholder and keeps its text unchanged.
    EXPECT_EQ(text(14), "§ 30 Individuelle Vereinbarungen");
    waehrungSetzen(m, "EUR");
    EXPECT_EQ(text(303), "EUR)");
}

// Writes key-list entries to both the parameter file and the user file, then takes a snapshot of
// the model before and after loading. The snapshots have to match, no message may be shown, and
// the context's vtlStandard takes the VtlSTN value from the parameter file.
TEST(FormEFH, KeyListLoaderChangesNothing) {
    testfixture::Umgebung u;
    u.kontext.mvArt = "EFH";
    u.kontext.paramDatei = u.ordner.pfad() / "EFHprgparam.txt";
    testfixture::dateiSchreiben(u.kontext.paramDatei,
                                {"[FRMMAIN_EFH]", "VtlListe=Wohnfläche;Personen", "VtlSTN=Wohnfläche"});
    testfixture::dateiSchreiben(u.kontext.benutzerDatei, {"[FRMMAIN_EFH]", "VtlListe=Verbrauch"});
    FormModel m(efh());
    const std::string before = testfixture::abbild(m);
    verteilerListeLaden(m, u.kontext);
    EXPECT_EQ(testfixture::abbild(m), before);
    EXPECT_TRUE(u.meldungen.gezeigt().empty());
    EXPECT_EQ(u.kontext.vtlStandard, "Wohnfläche");
}

// Layout-mode copies on the form as designed: the copy's record key and
// the page it is put on.
using testfixture::CopyResult;

// Binds the shared fixture to the EFH form; each call builds a fresh model, so the cases do not
// affect one another.
CopyResult copyOnFreshForm(ControlKind kind, int source) { return testfixture::copyOnFreshForm(efh(), kind, source); }

// Each source gives a copy whose key uses the first free index on the source's page, and the copy
// lands on page source / 100. Source 424 gives 424 / 100 = 4, so the copy goes to page 4 as
// txtM400; source 0 gives page 0 and txtM014.
TEST(FormEFHCopies, FirstFreeIndexOfEachPage) {
    struct Case {
        ControlKind kind;
        int source;
        std::string_view key;
    };
    const Case cases[] = {
        {ControlKind::TextBox, 0, "txtM014"},    {ControlKind::TextBox, 100, "txtM130"},
        {ControlKind::TextBox, 200, "txtM208"},  {ControlKind::TextBox, 300, "txtM323"},
        {ControlKind::TextBox, 424, "txtM400"},  {ControlKind::TextBox, 501, "txtM500"},
        {ControlKind::TextBox, 600, "txtM603"},  {ControlKind::TextBox, 701, "txtM700"},
        {ControlKind::CheckBox, 0, "chkM001"},   {ControlKind::CheckBox, 100, "chkM109"},
        {ControlKind::CheckBox, 200, "chkM204"}, {ControlKind::CheckBox, 300, "chkM303"},
        {ControlKind::CheckBox, 400, "chkM401"}, {ControlKind::CheckBox, 500, "chkM503"},
        {ControlKind::CheckBox, 600, "chkM607"}, {ControlKind::CheckBox, 700, "chkM701"},
    };
    for (const Case& c : cases) {
        const CopyResult r = copyOnFreshForm(c.kind, c.source);
        EXPECT_EQ(r.key, c.key);
        // The expected page is derived from the source index, not read from the source control.
        EXPECT_EQ(r.page, c.source / 100) << c.key;
        EXPECT_TRUE(r.visible) << c.key;
    }
}

TEST(FormEFHCopies, LabelTakesThePageOfItsIndex) {
    // lblM(14) stands on page 7: its copy goes to page 0, without a caption.
    CopyResult r = copyOnFreshForm(ControlKind::Label, 14);
    // 14 / 100 = 0, so the copy goes to page 0, and 99 is the free index there that LabelNumbering
    // leaves out.
    EXPECT_EQ(r.key, "lblM099");
    EXPECT_EQ(r.page, 0);
    EXPECT_TRUE(r.caption.empty());
    // lblM(561) stands on page 4: its copy goes to page 5.
    r = copyOnFreshForm(ControlKind::Label, 561);
    // 561 / 100 = 5, and 500 is not used by any label.
    EXPECT_EQ(r.key, "lblM500");
    EXPECT_EQ(r.page, 5);
}

// The parameter file holds two records. lblM014 is applied first; txtM800 then refers to page 8,
// but the form has only pages 0 to 7 (eight tabs). FelderLaden returns false and shows exactly one
// error message.
TEST(FormEFHLoader, RecordBeyondTheLastPageStopsTheLoader) {
    testfixture::Umgebung u;
    u.kontext.mvArt = "EFH";
    u.kontext.paramDatei = u.ordner.pfad() / "EFHprgparam.txt";
    testfixture::paramDateiMit(u.kontext.paramDatei,
                               {"lblM014=lblM014;200;100;4000;225;MS Sans Serif;8;-1;0;0;-1;§ 30 Neu;0;0;-1;0",
                                "txtM800=txtM800;100;100;1000;285;MS Sans Serif;8;0;0;0;-1;Neu;0;1;-1;0"});
    FormModel m(efh());
    EXPECT_FALSE(FelderLaden(m, u.kontext));
    ASSERT_EQ(u.meldungen.gezeigt().size(), 1u);
    // rfind with position 0 only matches at the start, so this checks that the message begins with
    // the given prefix.
    EXPECT_EQ(u.meldungen.letzte().text.rfind("Fehler beim Laden des Programms (Prozedur: FelderLaden) Fehler:", 0),
              0u);
    // The record applied before the error stays applied; the label keeps its page.
    const FormElement& heading = m.element(*m.finden(ControlKind::Label, 14));
    EXPECT_EQ(heading.text, "§ 30 Neu");
    EXPECT_EQ(heading.seite, 7);
    // The left position comes from the record's second field, 200.
    EXPECT_FLOAT_EQ(heading.links, 200);
}

}  // namespace
}  // namespace dorvala::contract
