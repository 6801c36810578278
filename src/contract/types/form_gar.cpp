// The garage lease form ("GAR") as design data: four pages, every input
// field with its tag, the block-editor button, the copy templates and the
// contract wording between the fields.
//
// Controls are listed page by page in reading order; that order is the
// form's order of controls. Every input field stands on the page of its
// hundreds digit; the labels do not (37 of the 58 lie on another page than
// their index names). Label indexes are fixed once and for all, since the
// form-field records of GARprgparam.txt address them by index: below 100
// the labels 0 to 23, 29, 31 to 33, 35, 37 to 41, 43, 45, 84, 86 and 87 are
// in use, above 99 the labels 100, 103 to 106, 124, 127, 150 to 154, 156,
// 200 to 202 and 300 to 302. A copy of label 301 thus takes index 303.
//
// The single block button (index 0) is cmdTextBearbeiten on page 3.

#include "contract/types/form_def.h"
#include "contract/types/layout_grid.h"

namespace dorvala::contract {
namespace {

using layout::blockButton;
using layout::checkBox;
using layout::comboBox;
using layout::copyTemplate;
using layout::Grid;
using layout::label;
using layout::textBox;

// Usable area of a page panel below the tab strip; every control lies in
// it, so the whole page can be reached in the window the load opens.
constexpr int kPageWidth = 11600;

// Short alias for the right-alignment flag, used on the numeric fields such as the amounts, counts
// and tick fields. Flags are bits of one 16-bit mask and are joined with |. For example, textBox
// 203 carries kRight | kDisabled | kBold and textBox 305 carries kHidden | kRight. The order of
// the operands does not matter.
constexpr std::uint16_t kRight = kRightAligned;

// Page titles in tab order. The position of an entry is the page number that label, copyTemplate
// and blockButton take as their page argument, so entry 2 titles the rent page. Reordering the
// entries would put each title over another page's controls. A new page would take position 4, its
// own copyTemplate(4, kPageWidth) at the head of its run in kControls, and input indexes from 400
// up.
constexpr PageDef kPages[] = {
    {"Vermieter/Mieter"},
    {"§ 1,2 Mietgegenstand/Zeit"},
    {"§ 3 Miete/Betriebskosten"},
    {"§ 12 Sonstiges"},
};

// Page 0: title and parties.
constexpr Grid g0{960, 345};
// Page 1: the objects let, keys, term and notice.
constexpr Grid g1{300, 330};
// Page 2: rent, operating costs, payment, deposit.
constexpr Grid g2{300, 330};
// Page 3: individual agreements.
constexpr Grid g3{300, 330};

// Amount column of page 2: the amount, then its "?fc" label.
constexpr int kAmountLeft = 4700;
// Width of every amount box. Each amount and its currency label share one column on rows 0, 2, 3,
// 4, 5 and 8 of page 2, so the sums line up under each other. A box ends at 4700 + 1400 = 6100,
// which leaves a gap of 60 before the currency label. A width above 1460 would run into that label
// unless kCurrencyLeft moves with it.
constexpr int kAmountWidth = 1400;
// Left edge of each currency label. Any text before the column must end before kAmountLeft. For
// example, label 300 ends at 60 + 4500 = 4560, and the VAT-rate box with its "%" label ends at
// 4160 + 300 = 4460, both short of 4700.
constexpr int kCurrencyLeft = 6160;
// A currency label ends at 6160 + 450 = 6610. The words that follow on the same row, label 302 and
// label 18, both start at 6700, which leaves a gap of 90. Widening the label past 540 would
// overlap them.
constexpr int kCurrencyWidth = 450;

// Each helper takes the control's index first. Indexes count separately per kind, so textBox 103,
// checkBox 103 and label 103 all coexist without clash. The grid calls take a row, a left edge and
// a width in the units of kPageWidth. The text, field and check rows reach at most 11400, which is
// 200 inside the page. In the tags, the SPR values link the lines of one text: field 300 names 301
// and so on up to 304, which names 0; likewise field 0 names 1, and field 1 names 0.
constexpr ControlDef kControls[] = {
    // ===================================================== page 0
    copyTemplate(0, kPageWidth),
    label(0, 0, "Mietvertrag für Garagen, Stellplätze, ...", {1300, 120, 9000, 375}, kCentered, 13.5f),
    label(1, 0,
          "Dieses Formular wird in zweifacher Ausfertigung für Mieter und "
          "Vermieter ausgedruckt",
          {1300, 540, 9000, 225}, kCentered),

    label(2, 0, "zwischen", g0.text(0, 60, 1000)),
    textBox(0, "[NAME:0.0 Vermieter Zeile 1][TYP:1][LEN:160][SPR:1]", g0.field(0, 1100, 10300)),
    label(3, 0, "in", g0.text(1, 60, 1000)),
    textBox(1, "[NAME:0.0 Vermieter Zeile 2][TYP:1][LEN:160][SPR:0]", g0.field(1, 1100, 8700)),
    label(154, 0, "als Vermieter", g0.text(1, 9900, 1500)),

    label(4, 0, "und 1.", g0.text(3, 60, 1000)),
    textBox(2, "[NAME:0.0 Mieter 1 Name][TYP:1][LEN:75][SPR:0]", g0.field(3, 1100, 5000)),
    label(5, 0, "geb. am", g0.text(3, 6200, 700)),
    comboBox(0, "[NAME:0.0 Mieter 1 Geburtsdatum][TYP:2]", g0.field(3, 6950, 1400)),
    label(6, 0, "in", g0.text(3, 8450, 300)),
    textBox(11, "[NAME:0.0 Mieter 1 Geburtsort][TYP:1][LEN:28][SPR:0]", g0.field(3, 8800, 2600)),
    label(7, 0, "zur Zeit wohnhaft", g0.text(4, 1100, 1500)),
    textBox(3, "[NAME:0.0 Mieter 1 Wohnhaft][TYP:1][LEN:160][SPR:0]", g0.field(4, 2650, 5600)),
    label(8, 0, "Beruf", g0.text(4, 8350, 500)),
    textBox(4, "[NAME:0.0 Mieter 1 Beruf][TYP:1][LEN:37][SPR:0]", g0.field(4, 8900, 2500)),

    label(10, 0, "sowie 2.", g0.text(6, 60, 1000)),
    textBox(5, "[NAME:0.0 Mieter 2 Name][TYP:1][LEN:75][SPR:0]", g0.field(6, 1100, 5000)),
    label(12, 0, "geb. am", g0.text(6, 6200, 700)),
    comboBox(1, "[NAME:0.0 Mieter 2 Geburtsdatum][TYP:2]", g0.field(6, 6950, 1400)),
    label(17, 0, "in", g0.text(6, 8450, 300)),
    textBox(12, "[NAME:0.0 Mieter 2 Geburtsort][TYP:1][LEN:28][SPR:0]", g0.field(6, 8800, 2600)),
    label(22, 0, "zur Zeit wohnhaft", g0.text(7, 1100, 1500)),
    textBox(6, "[NAME:0.0 Mieter 2 Wohnhaft][TYP:1][LEN:160][SPR:0]", g0.field(7, 2650, 5600)),
    label(156, 0, "Beruf", g0.text(7, 8350, 500)),
    textBox(7, "[NAME:0.0 Mieter 2 Beruf][TYP:1][LEN:37][SPR:0]", g0.field(7, 8900, 2500)),
    label(23, 0, "als Mieter", g0.text(8, 1100, 1500)),

    // Texts carried for printing; never shown.
    textBox(90, "[NAME:0.0 Text Vermieter/Mieter][TYP:1]", g0.field(14, 60, 2700), kHidden, 50),
    textBox(91, "[NAME:0.0 Text MV-Stand][TYP:1]", g0.field(14, 2900, 2700), kHidden, 50),
    textBox(92, "[NAME:0.0 Dateiname Archiv][TYP:1]", g0.field(14, 5740, 2700), kHidden),
    textBox(93, "[NAME:0.0 Text MV-Copyright][TYP:1]", g0.field(14, 8580, 2700), kHidden, 100),

    // ===================================================== page 1
    copyTemplate(1, kPageWidth),
    label(16, 1,
          "4. Dem Mieter werden spätestens bei Vertragsbeginn folgende "
          "Schlüssel ausgehändigt:",
          g1.text(0, 60, 11000), kBold),

    label(100, 1, "§ 1       1. Vermietet wird/werden auf dem Grundstück", g1.text(1, 60, 4600), kBold),
    textBox(100, "[NAME:1.1 Grundstück][TYP:1][LEN:94][SPR:0]", g1.field(1, 4700, 6700)),
    textBox(103, "[NAME:1.1 Garage][TYP:6]", g1.field(2, 660, 600), kRight),
    label(103, 1, "Garage", g1.text(2, 1320, 1000)),
    textBox(104, "[NAME:1.1 Carport][TYP:6]", g1.field(2, 2500, 600), kRight),
    label(104, 1, "Carport", g1.text(2, 3160, 1000)),
    textBox(105, "[NAME:1.1 Sammelgarage][TYP:6]", g1.field(2, 4300, 600), kRight),
    label(105, 1, "Sammelgaragenplatz", g1.text(2, 4960, 1800)),
    textBox(106, "[NAME:1.1 Stellplatz][TYP:6]", g1.field(2, 6900, 600), kRight),
    label(106, 1, "Stellplatz", g1.text(2, 7560, 1000)),

    label(124, 1, "2. Dem Mieter werden spätestens bei Vertragsbeginn", g1.text(3, 360, 4100)),
    textBox(101, "[NAME:1.2 Schlüssel][TYP:4]", g1.field(3, 4500, 600), kRight),
    label(127, 1, "Schlüssel ausgehändigt.", g1.text(3, 5160, 2500)),

    label(200, 1, "§ 2       1. Der Mietvertrag beginnt am", g1.text(5, 60, 3600), kBold),
    comboBox(100, "[NAME:2.1 Mietvertrag Beginn][TYP:2]", g1.field(5, 3700, 1400)),
    checkBox(103, "[NAME:2.2 Laufzeit unbest.Zeit]",
             "2. Der Mietvertrag läuft auf unbestimmte Zeit und kann von "
             "jeder Seite mit einer Frist von",
             g1.check(6, 360, 7900)),
    textBox(102, "[NAME:2.2 Kündigungsfrist][TYP:4]", g1.field(6, 8300, 500)),
    label(9, 1, "Monaten gekündigt werden.", g1.text(6, 8860, 2500)),

    checkBox(104, "[NAME:2.3 Zeitmietvertrag]", "3. Der Mietvertrag läuft auf bestimmte Dauer von",
             g1.check(7, 360, 4000)),
    textBox(107, "[NAME:2.3 Zeit-MV Dauer][TYP:4]", g1.field(7, 4400, 600)),
    comboBox(102, "[NAME:2.3 Zeit-MV Jahr/Monat][TYP:1]", g1.field(7, 5060, 1300)),
    label(11, 1, "und endet am", g1.text(7, 6420, 1100)),
    comboBox(101, "[NAME:2.3 Zeit-MV Ende][TYP:2]", g1.field(7, 7560, 1400)),
    label(13, 1, "Er verlängert sich jeweils um", g1.text(8, 660, 2400)),
    textBox(108, "[NAME:2.3 Zeit-MV Verlängerung][TYP:4]", g1.field(8, 3100, 600)),
    label(14, 1, "Jahre, wenn er nicht von einem Vertragsteil unter Einhaltung", g1.text(8, 3760, 5000)),
    label(201, 1, "einer Frist von", g1.text(9, 660, 1300)),
    textBox(109, "[NAME:2.3 Zeit-MV Kündigung Frist ][TYP:4]", g1.field(9, 2000, 600), kRight),
    comboBox(103, "[NAME:2.3 Zeit-MV Kündigung Jahr/Monat][TYP:1]", g1.field(9, 2660, 1300)),
    label(202, 1, "gekündigt wird.", g1.text(9, 4020, 1500)),

    // ===================================================== page 2
    copyTemplate(2, kPageWidth),
    label(300, 2, "§ 3  1. Die Miete beträgt monatlich", g2.text(0, 60, 4500), kBold),
    textBox(200, "[NAME:3.1 Miete][TYP:3]", g2.field(0, kAmountLeft, kAmountWidth), kRight),
    label(301, 2, "?fc", g2.text(0, kCurrencyLeft, kCurrencyWidth)),
    label(302, 2, "(in Worten", g2.text(0, 6700, 850)),
    textBox(201, "[NAME:3.1 Miete (Worte)][TYP:1][LEN:90][SPR:0]", g2.field(0, 7600, 3800), kRight),

    label(15, 2,
          "2. Auf die Betriebskosten ist zusammen mit der monatlichen Miete "
          "eine",
          g2.text(1, 360, 6000), kBold),
    checkBox(201, "[NAME:3.2 Pauschale]", "Pauschale", g2.check(2, 660, 1800)),
    textBox(202, "[NAME:3.2 Pauschale Betrag][TYP:3]", g2.field(2, kAmountLeft, kAmountWidth), kRight),
    label(29, 2, "?fc", g2.text(2, kCurrencyLeft, kCurrencyWidth)),
    checkBox(202, "[NAME:3.2 Vorauszahlung]", "Vorauszahlung", g2.check(3, 660, 1800)),
    textBox(208, "[NAME:3.2 Vorauszahlg Betrag][TYP:3]", g2.field(3, kAmountLeft, kAmountWidth), kRight),
    label(19, 2, "?fc", g2.text(3, kCurrencyLeft, kCurrencyWidth)),
    label(18, 2, "zu bezahlen.", g2.text(3, 6700, 1200)),
    checkBox(205, "[NAME:3.2 Mwst Auswahl]", "zuzüglich gesetzlicher Mehrwertsteuer", g2.check(4, 360, 3100)),
    textBox(209, "[NAME:3.2 Mwst Satz][TYP:3]", g2.field(4, 3500, 600), kRight),
    label(21, 2, "%", g2.text(4, 4160, 300)),
    textBox(210, "[NAME:3.2 Mwst Betrag][TYP:3]", g2.field(4, kAmountLeft, kAmountWidth), kRight | kDisabled),
    label(20, 2, "?fc", g2.text(4, kCurrencyLeft, kCurrencyWidth)),
    label(32, 2, "Gesamtsumme der monatlichen Zahlungen", g2.band(5, 60, 4600), kBold, 9.75f),
    textBox(203, "[NAME:3.2 Gesamtmiete][TYP:3]", g2.field(5, kAmountLeft, kAmountWidth), kRight | kDisabled | kBold, 0,
            {}, 9.75f),
    label(31, 2, "?fc", g2.text(5, kCurrencyLeft, kCurrencyWidth)),

    label(33, 2, "4. Die Zahlung des Gesamtbetrages erfolgt an", g2.text(6, 360, 3900), kBold),
    textBox(211, "[NAME:3.4 Zahlung An][TYP:1][LEN:114][SPR:0]", g2.field(6, 4300, 7100)),
    label(35, 2, "IBAN", g2.text(7, 660, 450)),
    textBox(212, "[NAME:3.4 IBAN][TYP:1][LEN:50][SPR:0]", g2.field(7, 1150, 3100)),
    label(43, 2, "BIC", g2.text(7, 4350, 400)),
    textBox(213, "[NAME:3.4 BIC][TYP:1][LEN:30][SPR:0]", g2.field(7, 4800, 1900)),
    label(150, 2, "Bank", g2.text(7, 6800, 450)),
    textBox(205, "[NAME:3.4 Bankname][TYP:1][LEN:75][SPR:0]", g2.field(7, 7300, 4100)),
    label(37, 2, "5. Die Mietsicherheit gemäß § 6 beträgt ", g2.text(8, 360, 4200), kBold),
    textBox(207, "[NAME:3.5 Kautionsbetrag][TYP:3]", g2.field(8, kAmountLeft, kAmountWidth), kRight),
    label(38, 2, "?fc", g2.text(8, kCurrencyLeft, kCurrencyWidth)),

    label(39, 2, "§ 4    Zahlung der Miete und Betriebskosten", g2.text(10, 60, 5000), kBold),
    checkBox(203, "[NAME:4.1 Zahlung 1]", "1. Herr/Frau", g2.check(11, 360, 1400)),
    textBox(214, "[NAME:4.1 Zahlung 1 Name][TYP:1][LEN:75][SPR:0]", g2.field(11, 1800, 4500)),
    label(41, 2, "ermächtigt den Vermieter, die Miete", g2.text(11, 6360, 4000)),
    label(40, 2,
          "und die Betriebskosten monatlich im Voraus am 1.Werktag einzuziehen "
          "zu Lasten des Kontos",
          g2.text(12, 660, 10740)),
    label(151, 2, "IBAN", g2.text(13, 660, 450)),
    textBox(218, "[NAME:4.1 IBAN][TYP:1][LEN:50][SPR:0]", g2.field(13, 1150, 3100)),
    label(152, 2, "BIC", g2.text(13, 4350, 400)),
    textBox(219, "[NAME:4.1 BIC][TYP:1][LEN:30][SPR:0]", g2.field(13, 4800, 1900)),
    label(153, 2, "Bank", g2.text(13, 6800, 450)),
    textBox(216, "[NAME:4.1 Zahlung 1 Bankname][TYP:1][LEN:75][SPR:0]", g2.field(13, 7300, 4100)),
    checkBox(204, "[NAME:4.2 Zahlung 2]",
             "2. Die Miete und die Betriebskosten sind monatlich im Voraus, "
             "spätestens am dritten Werktag des Monats,",
             g2.check(14, 360, 11040)),
    label(45, 2,
          "an den Vermieter oder an die von ihm zur Entgegennahme "
          "ermächtigten Person oder Stelle kostenfrei zu zahlen",
          g2.text(15, 660, 10740)),

    // Old account fields beside IBAN and BIC, kept for stored contracts;
    // never shown.
    textBox(204, "[NAME:3.4 Bankleitzahl][TYP:1][LEN:18][SPR:0]", g2.field(17, 60, 1800), kHidden),
    textBox(206, "[NAME:3.4 Bankkontonummer][TYP:1][LEN:25][SPR:0]", g2.field(17, 2000, 2200), kHidden),
    textBox(215, "[NAME:4.1 Zahlung 1 Kontonummer][TYP:1][LEN:20][SPR:0]", g2.field(17, 4400, 2200), kHidden),
    textBox(217, "[NAME:4.1 Zahlung 1 Bankleitzahl][TYP:1][LEN:20][SPR:0]", g2.field(17, 6800, 1800), kHidden),

    // ===================================================== page 3
    copyTemplate(3, kPageWidth),
    label(84, 3, "§ 12 Individuelle Vereinbarungen", g3.text(0, 60, 4000), kBold),
    textBox(300, "[NAME:12 Vereinbarungen Zeile 1][TYP:1][LEN:168][SPR:301]", g3.field(1, 60, 10200)),
    blockButton(0, 3, g3.button(1, 10400)),
    textBox(301, "[NAME:12 Vereinbarungen Zeile 2][TYP:1][LEN:168][SPR:302]", g3.field(2, 60, 10200)),
    textBox(302, "[NAME:12 Vereinbarungen Zeile 3][TYP:1][LEN:168][SPR:303]", g3.field(3, 60, 10200)),
    textBox(303, "[NAME:12 Vereinbarungen Zeile 4][TYP:1][LEN:168][SPR:304]", g3.field(4, 60, 10200)),
    textBox(304, "[NAME:12 Vereinbarungen Zeile 5][TYP:1][LEN:168][SPR:0]", g3.field(5, 60, 10200)),

    // The contract-cost clause: kept for stored contracts, never shown.
    label(86, 3,
          "Die Kosten dieses Vertragsformulares und die Kosten seiner "
          "Ausfertigung in Höhe von",
          g3.text(7, 60, 6600), kHidden),
    textBox(305, "[NAME:12 Vertragskosten][TYP:3]", g3.field(7, 6700, 1400), kHidden | kRight),
    label(87, 3, "?fc trägt der Mieter.", g3.text(7, 8160, 2400), kHidden),
};

// Binds the code GAR and its title to the page and control tables. This object and both tables are
// constexpr inside an unnamed namespace, so they are built at compile time and are visible only in
// this file. Every page argument used in kControls, 0 to 3, has a matching entry in kPages.
constexpr FormDef kFormGAR{
    "GAR", "Mietvertrag für Garagen ...", 13350, 7800, kPages, kControls,
};

}  // namespace

// Gives other files their only way to reach this form. The object has static storage duration, so
// the returned reference stays valid for the whole run and every call yields the same object. The
// const reference lets callers read the form but not change it.
const FormDef& formGAR() { return kFormGAR; }

}  // namespace dorvala::contract
