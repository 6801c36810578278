// The commercial-premises lease form ("GEW") as design data: eight pages,
// every input field with its tag, the two block-editor buttons, the copy
// templates and the contract wording between the fields.
//
// Controls are listed page by page in reading order; that order is the
// form's order of controls. The label indexes are the form's own and are
// not tied to the page they stand on (84 of them lie on another page than
// their hundreds digit names); they are all in use as listed, and the
// form-field records of GEWprgparam.txt address them by index.
//
// Two exceptions to the page rule of the input fields: the agreement lines
// 19 to 35 (txtM619 to txtM635) stand on page 7 although their hundreds
// digit is 6. A copy made from one of them, and a record that creates a
// text box of 600 to 699, still go to page 6.
//
// The two block buttons are single buttons: index 0 is cmdTextBearbeiten
// (page 6), index 1 is cmdTextBearbeitenW (page 7). Both open the editor for
// all 35 agreement lines.

#include "contract/types/form_def.h"
#include "contract/types/layout_grid.h"

namespace dorvala::contract {
namespace {

using layout::blockButton;
using layout::Box;
using layout::checkBox;
using layout::comboBox;
using layout::copyTemplate;
using layout::Grid;
using layout::label;
using layout::line;
using layout::onPage;
using layout::textBox;

// Usable area of a page panel below the tab strip; every control lies in
// it, so the whole page can be reached in the window the load opens.
constexpr int kPageWidth = 11600;

// Short alias for the right-aligned flag. As a std::uint16_t it combines with kDisabled, kBold and
// kHidden through bitwise or, as in kRight | kDisabled, so a single flags argument can carry
// several styles at once.
constexpr std::uint16_t kRight = kRightAligned;

// Titles of the eight pages, in page order. The page sections of kControls are numbered 0 to 7 in
// the same order, and copyTemplate, label, blockButton and onPage take those numbers. Inserting or
// moving a title here therefore no longer matches the sections below unless they are renumbered
// too.
constexpr PageDef kPages[] = {
    {"Vermieter/Mieter"},
    {"§ 1,2 Mieträume/Zweck"},
    {"§ 3,4 Mietzeit / Zustand"},
    {"§ 5 Miete "},
    {"§ 5 Betriebskosten"},
    {"§ 6,8 Mietsicherheit/Änderung"},
    {"§ 32 Sonstige Vereinbarungen"},
    {"§ 34 Kosten  / weitere sonstige Vereinbarungen"},
};

// Page 0: title, parties and tax data.
constexpr Grid g0{960, 345};
// Page 1: premises and purpose.
constexpr Grid g1{300, 330};
// Page 2: term, notice and the condition of the premises.
constexpr Grid g2{300, 320};
// Page 3: rent, VAT, payment.
constexpr Grid g3{300, 330};
// Page 4: the 25 operating-cost lines in two columns.
constexpr Grid g4{300, 300};
// Page 5: security and rent changes.
constexpr Grid g5{300, 300};
// Pages 6 and 7: further agreements.
constexpr Grid g6{300, 300};
constexpr Grid g7{300, 315};

// Amount column of pages 3 and 5: the amount, then its "?fc" label.
constexpr int kAmountLeft = 4700;
// The amount field spans 4700 to 6100 and its currency label 6160 to 6610, leaving a gap of 60.
// The pair is used on rows 0 to 6 of page 3 and row 1 of page 5. Widening the amount past 6160
// makes it overlap the label unless kCurrencyLeft moves with it.
constexpr int kAmountWidth = 1400;
// The right edge of the currency label, 6160 + 450 = 6610, is also where both horizontal rules on
// page 3 end. The rules therefore cover the amount and its label. Page 3's "(in Worten" label
// starts at 6700, just past that edge.
constexpr int kCurrencyLeft = 6160;
// Only the bare currency labels use this width. Page 5 row 1 starts its label at kCurrencyLeft but
// gives it 4000, because that label also carries the rest of the sentence.
constexpr int kCurrencyWidth = 450;

// Page 4: one cost line is its selection box, the caption label lblM(n),
// the key combo and the monthly amount.
struct CostColumn {
    // Left edge of the selection box. The left column starts it at 60, the same margin the labels
    // on the other pages use.
    int check;
    // Left edge of the caption label. It is always check + 300 (60 → 360, 5890 → 6190), which
    // leaves room for the 255-wide box.
    int caption;
    // Left edge of the key combo, equal to caption + kCostCaptionWidth + 40. For the left column
    // that is 360 + 2900 + 40 = 3300.
    int key;
    // Left edge of the monthly amount, equal to key + kCostKeyWidth + 40. For the left column that
    // is 3300 + 1300 + 40 = 4640. The "?fc/monatl." headers and the totals in rows 18 to 20 reuse
    // this x, so all figures in a column share one right edge.
    int amount;
};
// Left column. Its amount ends at 4640 + 950 = 5590, which is 150 short of the vertical rule at
// kColumnRule.
constexpr CostColumn kColLeft{60, 360, 3300, 4640};
// Right column. Every member is the left one shifted by 5830 (60 + 5830 = 5890, 4640 + 5830 =
// 10470). Its amount ends at 10470 + 950 = 11420, still inside kPageWidth. Moving one member alone
// breaks the gaps that the other members assume.
constexpr CostColumn kColRight{5890, 6190, 9130, 10470};
constexpr int kCostCaptionWidth = 2900;
// The combo runs from 3300 to 4600 in the left column, which is 40 before the amount at 4640. The
// "Verteilerschlüssel" header in row 1 takes the same width.
constexpr int kCostKeyWidth = 1300;
// The amounts, their row-1 headers and the totals 451, 461, 427 and 426 all use this width.
// Changing it moves every figure's right edge together, and the left column must still end before
// kColumnRule.
constexpr int kCostAmountWidth = 950;
// X position of the vertical rule between the two columns, drawn from the top of row 1 to the
// bottom of row 16. It sits halfway in the gap: 5590 + 150 = 5740 = 5890 − 150. The totals in rows
// 18 to 20 lie below the rule's end.
constexpr int kColumnRule = 5740;

// Selection box of one cost line. The same n is used for the line's caption label, key combo and
// amount text box (401 to 425). This works because indexes only need to be unique within a control
// kind: the table also holds label 200, text box 200 and combo box 200.
constexpr ControlDef costSelect(CostColumn c, int n, int row, std::string_view tag) {
    // The caption is empty because the text lives in the separate label at c.caption. Width 255
    // covers the box alone, from 60 to 315, ending 45 before the caption at 360.
    return checkBox(n, tag, {}, g4.check(row, c.check, 255));
}
// Returns only a Box, not a control. The same box therefore serves the cost captions, the
// "Kostenart" headers in row 1 and the continuation texts on rows 4 and 11, which have no
// selection box, key or amount of their own.
constexpr Box costCaption(CostColumn c, int row) { return g4.text(row, c.caption, kCostCaptionWidth); }
// Key combo of one cost line, created disabled and with no entries given here. It starts 40 after
// the caption box ends (3260 → 3300 on the left). The row-1 header above it uses the same x and
// kCostKeyWidth.
constexpr ControlDef costKey(CostColumn c, int n, int row, std::string_view tag) {
    return comboBox(n, tag, g4.field(row, c.key, kCostKeyWidth), kDisabled);
}
constexpr ControlDef costAmount(CostColumn c, int n, int row, std::string_view tag) {
    // The kRight | kDisabled flags here are the same ones that total 451 in row 18 carries, so the
    // line amounts and their sum look alike on the page.
    return textBox(n, tag, g4.field(row, c.amount, kCostAmountWidth), kRight | kDisabled);
}
// The cost kind of the lines 421 to 423, below the line's caption.
constexpr ControlDef costKind(int index, int row, std::string_view tag) {
    return textBox(index, tag, g4.field(row, kColRight.caption, kCostCaptionWidth), kDisabled);
}

// Pages 6 and 7: the 35 lines of further agreements.
constexpr int kAgreementWidth = 10200;
// Left edge of the block button on both agreement pages. The lines end at 60 + 10200 = 10260, so
// the button starts 140 to their right and never covers any line's text.
constexpr int kButtonLeft = 10400;

constexpr ControlDef agreementLine(int index, int row, std::string_view tag) {
    // Each line spans 60 to 10260. The width comes from kAgreementWidth, which page 7 shares, so
    // the lines on both pages are equally wide and stay clear of kButtonLeft.
    return textBox(index, tag, g6.field(row, 60, kAgreementWidth));
}
// Lines 19 to 35 keep their indexes 619 to 635 but stand on page 7.
constexpr ControlDef agreementLineLater(int index, int row, std::string_view tag) {
    // onPage moves only this definition to page 7, on grid g7 rows 1 to 17. A copy made from one
    // of these lines, or a record that creates a text box of 600 to 699, still lands on page 6.
    // Such a copy therefore does not appear beside its original.
    return onPage(textBox(index, tag, g7.field(row, 60, kAgreementWidth)), 7);
}

// Controls are listed page by page, and each page section starts with copyTemplate(page,
// kPageWidth). The order of entries is the form's order of controls, so moving an entry changes
// that order and not only the layout. In each multi-line block, the SPR tag names the next line's
// text box index and the last line carries SPR:0. For example, 203 → 204 → 208 ends at 208, and
// the tenant's block is 207 → 205 → 209. Fields on page 0 flagged kHidden have positions like any
// other control but are never shown.
constexpr ControlDef kControls[] = {
    // ===================================================== page 0
    copyTemplate(0, kPageWidth),
    label(0, 0, "Mietvertrag für Gewerbeobjekte", {1300, 120, 9000, 375}, kCentered, 13.5f),
    label(1, 0,
          "Dieses Formular wird in zweifacher Ausfertigung für Mieter und "
          "Vermieter ausgedruckt",
          {1300, 540, 9000, 225}, kCentered),

    label(2, 0, "zwischen", g0.text(0, 60, 1000)),
    textBox(0, "[NAME:0.0 Vermieter Zeile 1][TYP:1][LEN:160][SPR:1]", g0.field(0, 1100, 10300)),
    label(3, 0, "in", g0.text(1, 60, 1000)),
    textBox(1, "[NAME:0.0 Vermieter Zeile 2][TYP:1][LEN:173][SPR:7]", g0.field(1, 1100, 10300)),
    textBox(7, "[NAME:0.0 Vermieter Zeile 3][TYP:1][LEN:173][SPR:0]", g0.field(2, 1100, 8700)),
    label(59, 0, "als Vermieter", g0.text(2, 9900, 1500)),

    label(4, 0, "und ", g0.text(4, 60, 1000)),
    textBox(4, "[NAME:0.0 Mieter Zeile 1][TYP:1][LEN:170][SPR:5]", g0.field(4, 1100, 10300)),
    textBox(5, "[NAME:0.0 Mieter Zeile 2][TYP:1][LEN:173][SPR:0]", g0.field(5, 1100, 8700)),
    label(60, 0, "als Mieter", g0.text(5, 9900, 1500)),

    // Tax data, printed when the landlord opted for VAT.
    label(62, 0, "Bitte ausfüllen, wenn Vermieter für Umsatzsteuer optiert hat:", g0.band(7, 60, 7000), kNone, 9.75f),
    label(8, 0, "Rechnungsnummer", g0.text(8, 360, 2200)),
    textBox(2, "[NAME:0.0 RechnNr][TYP:1][LEN:76][SPR:0]", g0.field(8, 2650, 5000)),
    label(17, 0, "Steuernummer", g0.text(9, 360, 2200)),
    textBox(3, "[NAME:0.0 Steuernummer][TYP:1][LEN:76][SPR:0]", g0.field(9, 2650, 5000)),
    label(61, 0, "oder", g0.text(10, 360, 2200), kBold),
    label(63, 0, "Ust.-Identifikationsnummer", g0.text(11, 360, 2200)),
    textBox(6, "[NAME:0.0 UstIdentNr][TYP:1][LEN:62][SPR:0]", g0.field(11, 2650, 4200)),

    // Kept for stored contracts; never shown.
    textBox(8, "[NAME:0.0 Finanzamt][TYP:1][LEN:76][SPR:0]", g0.field(13, 60, 5000), kHidden),
    textBox(9, "[NAME:0.0 LfdNrVertrag][TYP:1][LEN:62][SPR:0]", g0.field(13, 5200, 4200), kHidden),
    // Texts carried for printing; never shown.
    textBox(90, "[NAME:0.0 Text Vermieter/Mieter][TYP:1]", g0.field(14, 60, 2700), kHidden, 50),
    textBox(91, "[NAME:0.0 Text MV-Stand][TYP:1]", g0.field(14, 2900, 2700), kHidden, 50),
    textBox(92, "[NAME:0.0 Dateiname Archiv][TYP:1]", g0.field(14, 5740, 2700), kHidden),
    textBox(93, "[NAME:0.0 Text MV-Copyright][TYP:1]", g0.field(14, 8580, 2700), kHidden, 100),

    // ===================================================== page 1
    copyTemplate(1, kPageWidth),
    label(100, 1, "§ 1 Mieträume", g1.text(0, 60, 3000), kBold),
    label(18, 1, "1. Vermietet werden auf dem Grundstück", g1.text(1, 360, 3300)),
    textBox(100, "[NAME:1.1 Grundstück][TYP:1][LEN:100][SPR:107]", g1.field(1, 3700, 7700)),
    textBox(107, "[NAME:1.1 Grundstück Zeile 2][TYP:1][LEN:160][SPR:0]", g1.field(2, 660, 10740)),

    label(21, 1, "a) folgende Räume", g1.text(3, 660, 1700)),
    textBox(101, "[NAME:1.1 a Räume Zeile 1][TYP:1][LEN:130][SPR:111]", g1.field(3, 2400, 9000)),
    textBox(111, "[NAME:1.1 a Räume Zeile 2][TYP:1][LEN:125][SPR:0]", g1.field(4, 660, 7300)),
    label(20, 1, "mit ca.", g1.text(4, 8020, 700)),
    textBox(102, "[NAME:1.1 a Fläche][TYP:4]", g1.field(4, 8760, 1000), kRight),
    label(5, 1, "m²", g1.text(4, 9820, 400)),

    label(6, 1,
          "b) folgende Nebenräume   (z. B. Keller, Souterrain, Boden, "
          "Schuppen, Anbau, Garagen und Ähnliches)",
          g1.text(5, 660, 10740)),
    textBox(112, "[NAME:1.1 b Nebenräume Zeile 1][TYP:1][LEN:155][SPR:113]", g1.field(6, 660, 10740)),
    textBox(113, "[NAME:1.1 b Nebenräume Zeile 2][TYP:1][LEN:120][SPR:0]", g1.field(7, 660, 7300)),
    label(9, 1, "mit ca.", g1.text(7, 8020, 700)),
    textBox(103, "[NAME:1.1 b Nebenräume Fläche][TYP:4]", g1.field(7, 8760, 1000), kRight),
    label(10, 1, "m²", g1.text(7, 9820, 400)),

    label(11, 1,
          "c) folgende Freiflächen   (z. B. Hof-, Lager-, Stell- und "
          "Parkflächen)",
          g1.text(8, 660, 10740)),
    textBox(114, "[NAME:1.1 c Flächen Zeile 1][TYP:1][LEN:120][SPR:0]", g1.field(9, 660, 7300)),
    label(12, 1, "mit ca.", g1.text(9, 8020, 700)),
    textBox(104, "[NAME:1.1 c Fläche][TYP:4]", g1.field(9, 8760, 1000), kRight),
    label(13, 1, "m²", g1.text(9, 9820, 400)),

    label(14, 1, "d) folgendes Zubehör   (z. B. Einbauten, Maschinen):", g1.text(10, 660, 4000)),
    textBox(105, "[NAME:1.1 d Zubehör Zeile 1][TYP:1][LEN:50][SPR:115]", g1.field(10, 4700, 3260)),
    textBox(115, "[NAME:1.1 d Zubehör Zeile 2][TYP:1][LEN:155][SPR:0]", g1.field(11, 660, 10740)),

    label(124, 1,
          "3. Dem Mieter werden bei Beginn des Mietverhältnisses folgende "
          "Schlüssel ausgehändigt:",
          g1.text(12, 360, 11040)),
    textBox(106, "[NAME:1.3 Schlüssel Zeile 1][TYP:1][LEN:160][SPR:0]", g1.field(13, 660, 10740)),

    label(15, 1, "§ 2 Mietzweck", g1.text(15, 60, 3000), kBold),
    label(19, 1, "1. Die Vermietung erfolgt zum Betrieb von", g1.text(16, 360, 3400)),
    textBox(108, "[NAME:2.1 Betrieb Zeile 1][TYP:1][LEN:95][SPR:109]", g1.field(16, 3800, 7600)),
    textBox(109, "[NAME:2.1 Betrieb Zeile 2][TYP:1][LEN:160][SPR:0]", g1.field(17, 660, 10740)),
    label(23, 1, "2. Bei Vermietung als Ladengeschäft umfasst das Sortiment:", g1.text(18, 360, 11040)),
    textBox(110, "[NAME:2.2 Sortiment][TYP:1][LEN:160][SPR:0]", g1.field(19, 660, 10740)),

    // ===================================================== page 2
    copyTemplate(2, kPageWidth),
    label(200, 2, "§ 3       1. Der Mietvertrag beginnt am", g2.text(0, 60, 3600), kBold),
    comboBox(200, "[NAME:3.1 Mietvertrag Beginn][TYP:2]", g2.field(0, 3700, 1400)),

    label(209, 2,
          "2. Der Mietvertrag läuft auf unbestimmte Zeit. Jede "
          "Vertragspartei kann ihn kündigen, und zwar",
          g2.text(1, 360, 11040), kBold),
    label(203, 2,
          "a) spätestens am dritten Werktag eines Kalendervierteljahres zum "
          "Ablauf des nächsten Kalendervierteljahres;",
          g2.text(2, 660, 10740)),
    label(27, 2,
          "b) spätestens am dritten Werktag eines Kalendermonats mit einer "
          "Frist von",
          g2.text(3, 660, 5800)),
    textBox(202, "[NAME:3.2. b Frist Monate][TYP:4]", g2.field(3, 6500, 600)),
    label(28, 2, "Monaten zum Ende eines Kalendermonats.", g2.text(3, 7160, 4200)),

    label(16, 2, "3. Nur bei Mietverträgen auf bestimmte Zeit auszufüllen:", g2.text(4, 360, 11040), kBold),
    label(201, 2, "Der Mietvertrag wird fest auf die Dauer von", g2.text(5, 660, 3500)),
    textBox(200, "[NAME:3.3 Zeitmietvertrag Dauer][TYP:4]", g2.field(5, 4200, 600)),
    label(202, 2, "Jahren geschlossen und endet am", g2.text(5, 4860, 2600)),
    comboBox(201, "[NAME:3.3 Zeitmietvertrag Ende][TYP:2]", g2.field(5, 7500, 1400)),
    label(25, 2, "ab.", g2.text(5, 8960, 400)),
    label(93, 2, "Er verlängert sich jeweils um", g2.text(6, 660, 2400)),
    textBox(206, "[NAME:3.3 Verlängerung][TYP:4]", g2.field(6, 3100, 600)),
    label(26, 2,
          "Jahre, wenn er nicht von einer Vertragspartei gekündigt wird. Die "
          "Kündigungsfrist beträgt",
          g2.text(6, 3760, 7640)),
    label(204, 2, "a) drei Monate vor Ablauf der Mietzeit;", g2.text(7, 660, 10740)),
    label(94, 2, "b) abweichend von a)", g2.text(8, 660, 1800)),
    // At most 20 characters until the field first has the focus.
    textBox(201, "[NAME:3.3 b Kündigungsfrist][TYP:1]", g2.field(8, 2500, 2200), kNone, 20),
    label(205, 2, "vor Ablauf der Mietzeit (b) ersetzt a)).", g2.text(8, 4760, 6000)),

    label(95, 2, "§ 4   Zustand der Räume", g2.text(10, 60, 3000), kBold),
    checkBox(201, "[NAME:4.1 Zustand Räume Auswahl]",
             "1. Der Mieter übernimmt die Mieträume und das Zubehör in dem "
             "Zustand, in dem sie sich bei Vertragsabschluss befinden.",
             g2.check(11, 360, 11040)),
    checkBox(202, "[NAME:4.2 Zustand Räume Auswahl]",
             "2. Vor dem Einzug besichtigen Mieter und Vermieter die "
             "Mieträume gemeinsam;",
             g2.check(12, 360, 11040)),
    label(96, 2,
          "über den Zustand der Räume und des Zubehörs wird ein "
          "Übergabeprotokoll angefertigt,",
          g2.text(13, 660, 6400)),
    label(98, 2, "das Bestandteil dieses Vertrages ist.", g2.text(13, 7100, 4300)),
    label(22, 2, "3. In den Mieträumen sind bis zum", g2.text(14, 360, 2800)),
    comboBox(202, "[NAME:4.3 ausführen bis][TYP:2]", g2.field(14, 3200, 1400)),
    label(99, 2, "folgende Arbeiten auszuführen", g2.text(14, 4660, 3000)),
    label(206, 2,
          "(bitte eintragen, welche Arbeiten der Vermieter und welche der "
          "Mieter übernimmt):",
          g2.text(15, 660, 10740)),
    label(101, 2, "3.1 Durch den Vermieter", g2.text(16, 660, 2200)),
    textBox(203, "[NAME:4.3.1 durch Vermieter Zeile 1][TYP:1][LEN:126][SPR:204]", g2.field(16, 2900, 8500)),
    textBox(204, "[NAME:4.3.1 durch Vermieter Zeile 2][TYP:1][LEN:160][SPR:208]", g2.field(17, 660, 10740)),
    textBox(208, "[NAME:4.3.1 durch Vermieter Zeile 3][TYP:1][LEN:160][SPR:0]", g2.field(18, 660, 10740)),
    label(102, 2, "3.2 Durch den Mieter", g2.text(19, 660, 2200)),
    // The tenant's block runs 207 -> 205 -> 209.
    textBox(207, "[NAME:4.3.3 durch Mieter Zeile 1][TYP:1][LEN:133][SPR:205]", g2.field(19, 2900, 8500)),
    textBox(205, "[NAME:4.3.3 durch Mieter Zeile 2][TYP:1][LEN:160][SPR:209]", g2.field(20, 660, 10740)),
    textBox(209, "[NAME:4.3.3 durch Mieter Zeile 3][TYP:1][LEN:160][SPR:0]", g2.field(21, 660, 10740)),

    // ===================================================== page 3
    copyTemplate(3, kPageWidth),
    label(300, 3, "§ 5  1. Die Miete beträgt monatlich", g3.text(0, 60, 4500), kBold),
    textBox(300, "[NAME:5.1 Mietbetrag][TYP:3]", g3.field(0, kAmountLeft, kAmountWidth), kRight),
    label(301, 3, "?fc", g3.text(0, kCurrencyLeft, kCurrencyWidth)),
    label(302, 3, "(in Worten", g3.text(0, 6700, 850)),
    textBox(301, "[NAME:5.1 Mietbetrag (Worte)][TYP:1][LEN:90][SPR:0]", g3.field(0, 7600, 3300), kRight),
    label(303, 3, "?fc)", g3.text(0, 10960, 450)),

    label(304, 3, "2. Miete für Garagen/Stellplätze monatlich", g3.text(1, 360, 4200)),
    textBox(302, "[NAME:5.2 Miete Garagen][TYP:3]", g3.field(1, kAmountLeft, kAmountWidth), kRight),
    label(305, 3, "?fc", g3.text(1, kCurrencyLeft, kCurrencyWidth)),
    label(30, 3, "4. Vorauszahlung auf die Betriebskosten", g3.text(2, 360, 4200)),
    textBox(305, "[NAME:5.3 Summe Betriebskosten-VZ][TYP:3]", g3.field(2, kAmountLeft, kAmountWidth),
            kRight | kDisabled),
    label(29, 3, "?fc", g3.text(2, kCurrencyLeft, kCurrencyWidth)),
    label(139, 3, "(die Eingabe erfolgt über § 5 Betriebsk.)", g3.text(2, 6700, 3600)),
    label(308, 3, "5. Vorauszahlung auf die Heizkosten", g3.text(3, 360, 4200)),
    textBox(304, "[NAME:5.5 Summe Heizkosten-VZ][TYP:3]", g3.field(3, kAmountLeft, kAmountWidth), kRight | kDisabled),
    label(309, 3, "?fc", g3.text(3, kCurrencyLeft, kCurrencyWidth)),

    line(1, 3, 360, g3.rowTop(4) - 20, kCurrencyLeft + kCurrencyWidth, g3.rowTop(4) - 20),
    label(103, 3, "6. Summe der monatlichen Zahlungen (netto)", g3.text(4, 360, 4200)),
    textBox(303, "[NAME:5.6 Miete Netto][TYP:3]", g3.field(4, kAmountLeft, kAmountWidth), kRight | kDisabled),
    label(104, 3, "?fc", g3.text(4, kCurrencyLeft, kCurrencyWidth)),
    checkBox(303, "[NAME:5.6 Mwst Auswahl]", "zuzüglich gesetzlicher Mehrwertsteuer", g3.check(5, 360, 3100)),
    textBox(309, "[NAME:5.6 Mwst Satz][TYP:3]", g3.field(5, 3500, 600), kRight),
    label(105, 3, "%", g3.text(5, 4160, 300)),
    textBox(311, "[NAME:5.6 Mwst Betrag][TYP:3]", g3.field(5, kAmountLeft, kAmountWidth), kRight | kDisabled),
    label(106, 3, "?fc", g3.text(5, kCurrencyLeft, kCurrencyWidth)),
    line(2, 3, 360, g3.rowTop(6) - 20, kCurrencyLeft + kCurrencyWidth, g3.rowTop(6) - 20),
    label(32, 3, "Summe der monatlichen Zahlungen (brutto)", g3.band(6, 60, 4600), kBold, 9.75f),
    textBox(306, "[NAME:5.6 Miete Brutto][TYP:3]", g3.field(6, kAmountLeft, kAmountWidth), kRight | kDisabled | kBold,
            0, {}, 9.75f),
    label(31, 3, "?fc", g3.text(6, kCurrencyLeft, kCurrencyWidth)),

    label(107, 3, "7. Die erste Mietrate ist", g3.text(7, 360, 2000)),
    checkBox(304, "[NAME:5.7 bei Vertragsabschluß]", "bei Vertragsabschluß", g3.check(7, 2400, 2000)),
    checkBox(305, "[NAME:5.7 am]", "am", g3.check(7, 4500, 600)),
    comboBox(300, "[NAME:5.7 Erste Rate][TYP:2]", g3.field(7, 5150, 1400)),
    label(108, 3, "zu zahlen.", g3.text(7, 6610, 1200)),

    label(33, 3, "9. Zahlungen sind unter Angabe der Kennziffer", g3.text(8, 360, 3500)),
    textBox(307, "[NAME:5.9 Kennziffer][TYP:1][LEN:78][SPR:0]", g3.field(8, 3900, 2600)),
    label(34, 3, "zu leisten an", g3.text(8, 6560, 1000)),
    textBox(308, "[NAME:5.9 Zahlungen an][TYP:1][LEN:114][SPR:0]", g3.field(8, 7600, 3800)),
    label(152, 3, "BIC", g3.text(9, 660, 400)),
    textBox(320, "[NAME:5.9 BIC][TYP:1][LEN:35][SPR:0]", g3.field(9, 1100, 1800)),
    label(153, 3, "IBAN", g3.text(9, 3000, 450)),
    textBox(319, "[NAME:5.9 IBAN][TYP:1][LEN:50][SPR:0]", g3.field(9, 3500, 3100)),
    label(66, 3, "Bank", g3.text(9, 6700, 450)),
    textBox(316, "[NAME:5.9 Bankname][TYP:1][LEN:80][SPR:0]", g3.field(9, 7200, 4200)),

    checkBox(301, "[NAME:5.10 Zahlung Auswahl]",
             "10. Der Mieter ermächtigt den Vermieter, die monatliche "
             "Bruttomiete von folgendem Konto des Mieters einzuziehen",
             g3.check(10, 360, 11040)),
    label(43, 3,
          "(SEPA-Basislastschrift). Der Mieter sorgt für ausreichende Deckung "
          "des Kontos.",
          g3.text(11, 660, 10740)),
    label(151, 3, "BIC", g3.text(12, 660, 400)),
    textBox(318, "[NAME:5.10 SEPA BIC][TYP:1][LEN:35][SPR:0]", g3.field(12, 1100, 1800)),
    label(150, 3, "IBAN", g3.text(12, 3000, 450)),
    textBox(317, "[NAME:5.10 SEPA IBAN][TYP:1][LEN:50][SPR:0]", g3.field(12, 3500, 3100)),
    label(42, 3, "Bank", g3.text(12, 6700, 450)),
    textBox(313, "[NAME:5.10 SEPA Bankname][TYP:1][LEN:80][SPR:0]", g3.field(12, 7200, 4200)),
    checkBox(302, "[NAME:5.11 Zahlung Auswahl]",
             "11. Die Miete und die Vorauszahlungen sind monatlich im Voraus, "
             "spätestens am dritten Werktag des Monats,",
             g3.check(13, 360, 11040)),
    label(45, 3,
          "kostenfrei an den Vermieter oder an die von ihm benannte Zahlstelle "
          "zu zahlen.",
          g3.text(14, 660, 10740)),

    // ===================================================== page 4
    copyTemplate(4, kPageWidth),
    label(90, 4,
          "3. Neben der Miete nach Ziffer 1 hat der Mieter noch folgende "
          "Betriebs- und sonstige Nebenkosten zu zahlen:",
          g4.text(0, 60, 11000), kBold),
    label(550, 4, "Kostenart", costCaption(kColLeft, 1)),
    label(551, 4, "Verteilerschlüssel", g4.text(1, kColLeft.key, kCostKeyWidth)),
    label(552, 4, "?fc/monatl.", g4.text(1, kColLeft.amount, kCostAmountWidth), kRight),
    label(553, 4, "Kostenart", costCaption(kColRight, 1)),
    label(554, 4, "Verteilerschlüssel", g4.text(1, kColRight.key, kCostKeyWidth)),
    label(555, 4, "?fc/monatl.", g4.text(1, kColRight.amount, kCostAmountWidth), kRight),

    // Left column.
    costSelect(kColLeft, 401, 2, "[NAME:5.3 Wasserversorgung Auswahl]"),
    label(401, 4, "Wasserversorgung", costCaption(kColLeft, 2)),
    costKey(kColLeft, 401, 2, "[NAME:5.3 Wasserversorgung Verteiler][TYP:1]"),
    costAmount(kColLeft, 401, 2, "[NAME:5.3 Wasserversorgung Betrag][TYP:3]"),
    costSelect(kColLeft, 402, 3, "[NAME:5.3 Warmwasserkosten Auswahl]"),
    label(402, 4, "Warmwasserkosten/", costCaption(kColLeft, 3)),
    costKey(kColLeft, 402, 3, "[NAME:5.3 Warmwasserkosten Verteiler][TYP:1]"),
    costAmount(kColLeft, 402, 3, "[NAME:5.3 Warmwasserkosten Betrag][TYP:3]"),
    label(35, 4, "Wartung des Warmwasserbereiters ", costCaption(kColLeft, 4)),
    costSelect(kColLeft, 403, 5, "[NAME:5.3 Fahrstuhl Auswahl]"),
    label(403, 4, "Fahrstuhlbetriebskosten", costCaption(kColLeft, 5)),
    costKey(kColLeft, 403, 5, "[NAME:5.3 Fahrstuhl Verteiler][TYP:1]"),
    costAmount(kColLeft, 403, 5, "[NAME:5.3 Fahrstuhl Betrag][TYP:3]"),
    costSelect(kColLeft, 404, 6, "[NAME:5.3 Abwasser Auswahl]"),
    label(404, 4, "Abwasser", costCaption(kColLeft, 6)),
    costKey(kColLeft, 404, 6, "[NAME:5.3 Abwasser Verteiler][TYP:1]"),
    costAmount(kColLeft, 404, 6, "[NAME:5.3 Abwasser Betrag][TYP:3]"),
    costSelect(kColLeft, 405, 7, "[NAME:5.3 Niederschlagswasser Auswahl]"),
    label(405, 4, "Niederschlagswasser", costCaption(kColLeft, 7)),
    costKey(kColLeft, 405, 7, "[NAME:5.3 Niederschlagswasser Verteiler][TYP:1]"),
    costAmount(kColLeft, 405, 7, "[NAME:5.3 Niederschlagswasser Betrag][TYP:3]"),
    costSelect(kColLeft, 406, 8, "[NAME:5.3 Beleuchtung Auswahl]"),
    label(406, 4, "Beleuchtung", costCaption(kColLeft, 8)),
    costKey(kColLeft, 406, 8, "[NAME:5.3 Beleuchtung Verteiler][TYP:1]"),
    costAmount(kColLeft, 406, 8, "[NAME:5.3 Beleuchtung Betrag][TYP:3]"),
    costSelect(kColLeft, 407, 9, "[NAME:5.3 Grundsteuer Auswahl]"),
    label(407, 4, "Grundsteuer", costCaption(kColLeft, 9)),
    costKey(kColLeft, 407, 9, "[NAME:5.3 Grundsteuer Verteiler][TYP:1]"),
    costAmount(kColLeft, 407, 9, "[NAME:5.3 Grundsteuer Betrag][TYP:3]"),
    costSelect(kColLeft, 408, 10, "[NAME:5.3 Heizungskosten Auswahl]"),
    label(408, 4, "Heizungskosten/", costCaption(kColLeft, 10)),
    costKey(kColLeft, 408, 10, "[NAME:5.3 Heizungskosten Verteiler][TYP:1]"),
    costAmount(kColLeft, 408, 10, "[NAME:5.3 Heizungskosten Betrag][TYP:3]"),
    label(36, 4, "Wartung der Heizungsanlage", costCaption(kColLeft, 11)),
    costSelect(kColLeft, 409, 12, "[NAME:5.3 Straßenreinigung Auswahl]"),
    label(409, 4, "Straßenreinigung", costCaption(kColLeft, 12)),
    costKey(kColLeft, 409, 12, "[NAME:5.3 Straßenreinigung Verteiler][TYP:1]"),
    costAmount(kColLeft, 409, 12, "[NAME:5.3 Straßenreinigung Betrag][TYP:3]"),
    costSelect(kColLeft, 410, 13, "[NAME:5.3 Fußwegreinigung Auswahl]"),
    label(410, 4, "Fußwegreinigung", costCaption(kColLeft, 13)),
    costKey(kColLeft, 410, 13, "[NAME:5.3 Fußwegreinigung Verteiler][TYP:1]"),
    costAmount(kColLeft, 410, 13, "[NAME:5.3 Fußwegreinigung Betrag][TYP:3]"),
    costSelect(kColLeft, 411, 14, "[NAME:5.3 Müllabfuhr Auswahl]"),
    label(411, 4, "Müllabfuhr", costCaption(kColLeft, 14)),
    costKey(kColLeft, 411, 14, "[NAME:5.3 Müllabfuhr Verteiler][TYP:1]"),
    costAmount(kColLeft, 411, 14, "[NAME:5.3 Müllabfuhr Betrag][TYP:3]"),
    costSelect(kColLeft, 412, 15, "[NAME:5.3 Hausreinigung Auswahl]"),
    label(412, 4, "Hausreinigung u. Ungezieferbekämpfg.", costCaption(kColLeft, 15)),
    costKey(kColLeft, 412, 15, "[NAME:5.3 Hausreinigung Verteiler][TYP:1]"),
    costAmount(kColLeft, 412, 15, "[NAME:5.3 Hausreinigung Betrag][TYP:3]"),
    costSelect(kColLeft, 413, 16, "[NAME:5.3 Gartenpflege Auswahl]"),
    label(413, 4, "Gartenpflege", costCaption(kColLeft, 16)),
    costKey(kColLeft, 413, 16, "[NAME:5.3 Gartenpflege Verteiler][TYP:1]"),
    costAmount(kColLeft, 413, 16, "[NAME:5.3 Gartenpflege Betrag][TYP:3]"),
    line(3, 4, kColumnRule, g4.rowTop(1), kColumnRule, g4.rowBottom(16)),

    // Right column.
    costSelect(kColRight, 414, 2, "[NAME:5.3 Schornsteinreinigung Auswahl]"),
    label(414, 4, "Schornsteinreinigung", costCaption(kColRight, 2)),
    costKey(kColRight, 414, 2, "[NAME:5.3 Schornsteinreinigung Verteiler][TYP:1]"),
    costAmount(kColRight, 414, 2, "[NAME:5.3 Schornsteinreinigung Betrag][TYP:3]"),
    costSelect(kColRight, 415, 3, "[NAME:5.3 Sach/Haftpflichtversicherung Auswahl]"),
    label(415, 4, "Sach- u. Haftpflichtversicherung", costCaption(kColRight, 3)),
    costKey(kColRight, 415, 3, "[NAME:5.3 Sach/Haftpflichtversicherung Verteiler][TYP:1]"),
    costAmount(kColRight, 415, 3, "[NAME:5.3 Sach/Haftpflichtversicherung Betrag][TYP:3]"),
    costSelect(kColRight, 416, 4, "[NAME:5.3 Hauswart Auswahl]"),
    label(416, 4, "Hauswart", costCaption(kColRight, 4)),
    costKey(kColRight, 416, 4, "[NAME:5.3 Hauswart Verteiler][TYP:1]"),
    costAmount(kColRight, 416, 4, "[NAME:5.3 Hauswart Betrag][TYP:3]"),
    costSelect(kColRight, 417, 5, "[NAME:5.3 Gemeinschaftsantenne Auswahl]"),
    label(417, 4, "Gemeinschaftsantenne/Breitbandk.", costCaption(kColRight, 5)),
    costKey(kColRight, 417, 5, "[NAME:5.3 Gemeinschaftsantenne Verteiler][TYP:1]"),
    costAmount(kColRight, 417, 5, "[NAME:5.3 Gemeinschaftsantenne Betrag][TYP:3]"),
    costSelect(kColRight, 418, 6, "[NAME:5.3 Haftpflichtvers. Ölschäden Auswahl]"),
    label(418, 4, "Haftpflichtvers. geg. Ölschäden", costCaption(kColRight, 6)),
    costKey(kColRight, 418, 6, "[NAME:5.3 Haftpflichtvers. Ölschäden Verteiler][TYP:1]"),
    costAmount(kColRight, 418, 6, "[NAME:5.3 Haftpflichtvers. Ölschäden Betrag][TYP:3]"),
    costSelect(kColRight, 419, 7, "[NAME:5.3 Verwaltungskosten Auswahl]"),
    label(419, 4, "Verwaltungskosten", costCaption(kColRight, 7)),
    costKey(kColRight, 419, 7, "[NAME:5.3 Verwaltungskosten Verteiler][TYP:1]"),
    costAmount(kColRight, 419, 7, "[NAME:5.3 Verwaltungskosten Betrag][TYP:3]"),
    costSelect(kColRight, 420, 8, "[NAME:5.3 Glasbruchversicherung Auswahl]"),
    label(420, 4, "Glasbruchversicherung", costCaption(kColRight, 8)),
    costKey(kColRight, 420, 8, "[NAME:5.3 Glasbruchversicherung Verteiler][TYP:1]"),
    costAmount(kColRight, 420, 8, "[NAME:5.3 Glasbruchversicherung Betrag][TYP:3]"),
    costSelect(kColRight, 424, 9, "[NAME:5.3 Wäschepflege Auswahl]"),
    label(424, 4, "Wäschepflege", costCaption(kColRight, 9)),
    costKey(kColRight, 424, 9, "[NAME:5.3 Wäschepflege Verteiler][TYP:1]"),
    costAmount(kColRight, 424, 9, "[NAME:5.3 Wäschepflege Betrag][TYP:3]"),
    costSelect(kColRight, 425, 10, "[NAME:5.3 Abgasmessung Auswahl]"),
    label(425, 4, "Abgasmessung", costCaption(kColRight, 10)),
    costKey(kColRight, 425, 10, "[NAME:5.3 Abgasmessung Verteiler][TYP:1]"),
    costAmount(kColRight, 425, 10, "[NAME:5.3 Abgasmessung Betrag][TYP:3]"),
    costSelect(kColRight, 421, 11, "[NAME:5.3 Sonstige Betriebskosten 1 Auswahl]"),
    label(421, 4, "Sonstige Betriebskosten (1)", costCaption(kColRight, 11)),
    costKey(kColRight, 421, 11, "[NAME:5.3 Sonstige Betriebskosten 1 Verteiler][TYP:1]"),
    costAmount(kColRight, 421, 11, "[NAME:5.3 Sonstige Betriebskosten 1 Betrag][TYP:3]"),
    costKind(471, 12, "[NAME:5.3 Sonstige Betriebskosten 1 Text][TYP:1][LEN:42][SPR:0]"),
    costSelect(kColRight, 422, 13, "[NAME:5.3 Sonstige Betriebskosten 2 Auswahl]"),
    label(422, 4, "Sonstige Betriebskosten (2)", costCaption(kColRight, 13)),
    costKey(kColRight, 422, 13, "[NAME:5.3 Sonstige Betriebskosten 2 Verteiler][TYP:1]"),
    costAmount(kColRight, 422, 13, "[NAME:5.3 Sonstige Betriebskosten 2 Betrag][TYP:3]"),
    costKind(472, 14, "[NAME:5.3 Sonstige Betriebskosten 2 Text][TYP:1][LEN:42][SPR:0]"),
    costSelect(kColRight, 423, 15, "[NAME:5.3 Sonstige Betriebskosten 3 Auswahl]"),
    label(423, 4, "Sonstige Betriebskosten (3)", costCaption(kColRight, 15)),
    costKey(kColRight, 423, 15, "[NAME:5.3 Sonstige Betriebskosten 3 Verteiler][TYP:1]"),
    costAmount(kColRight, 423, 15, "[NAME:5.3 Sonstige Betriebskosten 3 Betrag][TYP:3]"),
    costKind(473, 16, "[NAME:5.3 Sonstige Betriebskosten 3 Text][TYP:1][LEN:42][SPR:0]"),

    // Totals.
    label(561, 4, "Summe der monatlichen Vorauszahlungen", g4.text(18, kColLeft.caption, 4200), kBold),
    textBox(451, "[NAME:5.3 Summe Vorauszahlg Betrag][TYP:3]", g4.field(18, kColLeft.amount, kCostAmountWidth),
            kRight | kDisabled),
    textBox(461, "[NAME:5.3 Übertrag BK][TYP:3]", g4.field(18, kColRight.amount, kCostAmountWidth),
            kRight | kDisabled | kHidden),
    // "5.3 Manuell" switches to the two totals entered by hand (the load
    // disables both fields).
    checkBox(426, "[NAME:5.3 Manuell]", {}, g4.check(19, kColLeft.check, 255), kBold),
    label(114, 4, "Summe der Heizkosten manuell", g4.text(19, kColLeft.caption, 4200), kBold),
    textBox(427, "[NAME:5.3 Summe Heizkosten Manuell Betrag][TYP:3]", g4.field(19, kColLeft.amount, kCostAmountWidth),
            kRight),
    label(113, 4, "Summe der übrigen Betriebskosten manuell", g4.text(20, kColLeft.caption, 4200), kBold),
    textBox(426, "[NAME:5.3 Summe Betriebskosten Manuell Betrag][TYP:3]",
            g4.field(20, kColLeft.amount, kCostAmountWidth), kRight),

    // ===================================================== page 5
    copyTemplate(5, kPageWidth),
    label(39, 5, "§ 6    Mietsicherheit", g5.text(0, 60, 3000), kBold),
    label(37, 5, "Der Mieter stellt eine Sicherheit in Höhe von", g5.text(1, 360, 4200)),
    textBox(501, "[NAME:6.0 Mietsicherheit Betrag][TYP:3]", g5.field(1, kAmountLeft, kAmountWidth), kRight),
    label(38, 5, "?fc. Sie ist bei Vertragsabschluss fällig.", g5.text(1, kCurrencyLeft, 4000)),
    label(40, 5, "(In Worten", g5.text(2, 360, 850)),
    textBox(502, "[NAME:6. Mietsicherheit  (Worte)][TYP:1][LEN:90][SPR:0]", g5.field(2, 1260, 3300), kRight),
    label(41, 5, "?fc)", g5.text(2, 4620, 450)),

    checkBox(501, "[NAME:6.0 Barkaution Auswahl]", "Barkaution", g5.check(3, 360, 1400)),
    label(55, 5, "Die Barkaution wird angelegt bei", g5.text(3, 1800, 2700)),
    textBox(503, "[NAME:6.0 Barkaution Text][TYP:1][LEN:57][SPR:0]", g5.field(3, 4560, 4500)),
    label(46, 5,
          "getrennt vom Vermögen des Vermieters als Spareinlage mit "
          "dreimonatiger Kündigungsfrist.",
          g5.text(4, 660, 10740)),
    label(47, 5, "Die Zinsen stehen dem Mieter zu; sie erhöhen die Sicherheit.", g5.text(5, 660, 10740)),
    checkBox(502, "[NAME:6.0 Bankbürgschaft]", "Selbstschuldnerische Bankbürgschaft", g5.check(6, 360, 3400)),
    label(48, 5,
          "Die Bürgschaft einer deutschen Bank oder Sparkasse ist unbefristet "
          "und unter Verzicht auf die Einreden",
          g5.text(7, 660, 10740)),
    label(49, 5, "der Anfechtung, der Aufrechnung und der Vorausklage zu stellen.", g5.text(8, 660, 10740)),

    label(50, 5, "§ 8    Änderung der Miete", g5.text(10, 60, 3000), kBold),
    checkBox(503, "[NAME:8.0 Leistungsvorbehalt]", "Leistungsvorbehalt", g5.check(11, 360, 2400)),
    label(24, 5,
          "Ändert sich der vom Statistischen Bundesamt ermittelte "
          "Verbraucherpreisindex für Deutschland (Basis 2000 = 100)",
          g5.text(12, 660, 10740)),
    label(52, 5,
          "gegenüber dem Stand bei Vertragsabschluss oder der letzten "
          "Mietänderung um mehr als 8 %, so kann jede",
          g5.text(13, 660, 10740)),
    label(53, 5,
          "Vertragspartei verlangen, dass die Miete neu festgesetzt wird. "
          "Einigen sich die Parteien nicht, bestimmt",
          g5.text(14, 660, 10740)),
    label(56, 5,
          "ein von der Industrie- und Handelskammer benannter "
          "Sachverständiger die angemessene Miete.",
          g5.text(15, 660, 10740)),
    checkBox(504, "[NAME:8.0 Automatische Gleitklausel]", "Automatische Gleitklausel ", g5.check(16, 360, 2600)),
    label(51, 5,
          "Ändert sich der Verbraucherpreisindex für Deutschland "
          "(Basis 2000 = 100) gegenüber dem Stand",
          g5.text(17, 660, 10740)),
    label(54, 5,
          "bei Vertragsabschluss oder der letzten Mietänderung um mehr als "
          "8 %, so ändert sich die Miete ohne",
          g5.text(18, 660, 10740)),
    label(57, 5,
          "weiteres im gleichen Verhältnis, und zwar vom Beginn des Monats an, "
          "der auf die Veröffentlichung",
          g5.text(19, 660, 10740)),
    label(58, 5,
          "des maßgeblichen Indexstandes folgt. Der Vermieter teilt die "
          "geänderte Miete schriftlich mit.",
          g5.text(20, 660, 10740)),

    // ===================================================== page 6
    copyTemplate(6, kPageWidth),
    label(600, 6, "§ 32    Sonstige Vereinbarungen", g6.text(0, 60, 4000), kBold),
    agreementLine(601, 1, "[NAME:30 Sonst.Vereinb. Zeile 1][TYP:1][LEN:170][SPR:602]"),
    agreementLine(602, 2, "[NAME:30 Sonst.Vereinb. Zeile 2][TYP:1][LEN:170][SPR:603]"),
    agreementLine(603, 3, "[NAME:30 Sonst.Vereinb. Zeile 3][TYP:1][LEN:170][SPR:604]"),
    agreementLine(604, 4, "[NAME:30 Sonst.Vereinb. Zeile 4][TYP:1][LEN:170][SPR:605]"),
    agreementLine(605, 5, "[NAME:30 Sonst.Vereinb. Zeile 5][TYP:1][LEN:170][SPR:606]"),
    agreementLine(606, 6, "[NAME:30 Sonst.Vereinb. Zeile 6][TYP:1][LEN:170][SPR:607]"),
    agreementLine(607, 7, "[NAME:30 Sonst.Vereinb. Zeile 7][TYP:1][LEN:170][SPR:608]"),
    agreementLine(608, 8, "[NAME:30 Sonst.Vereinb. Zeile 8][TYP:1][LEN:170][SPR:609]"),
    agreementLine(609, 9, "[NAME:30 Sonst.Vereinb. Zeile 9][TYP:1][LEN:170][SPR:610]"),
    agreementLine(610, 10, "[NAME:30 Sonst.Vereinb. Zeile 10][TYP:1][LEN:170][SPR:611]"),
    agreementLine(611, 11, "[NAME:30 Sonst.Vereinb. Zeile 11][TYP:1][LEN:170][SPR:612]"),
    agreementLine(612, 12, "[NAME:30 Sonst.Vereinb. Zeile 12][TYP:1][LEN:170][SPR:613]"),
    agreementLine(613, 13, "[NAME:30 Sonst.Vereinb. Zeile 13][TYP:1][LEN:170][SPR:614]"),
    agreementLine(614, 14, "[NAME:30 Sonst.Vereinb. Zeile 14][TYP:1][LEN:170][SPR:615]"),
    agreementLine(615, 15, "[NAME:30 Sonst.Vereinb. Zeile 15][TYP:1][LEN:170][SPR:616]"),
    agreementLine(616, 16, "[NAME:30 Sonst.Vereinb. Zeile 16][TYP:1][LEN:170][SPR:617]"),
    agreementLine(617, 17, "[NAME:30 Sonst.Vereinb. Zeile 17][TYP:1][LEN:170][SPR:618]"),
    agreementLine(618, 18, "[NAME:30 Sonst.Vereinb. Zeile 18][TYP:1][LEN:170][SPR:0]"),
    blockButton(0, 6, g6.button(17, kButtonLeft)),

    // ===================================================== page 7
    copyTemplate(7, kPageWidth),
    label(64, 7, "§ 32    Sonstige Vereinbarungen (weiter)", g7.text(0, 60, 4000), kBold),
    agreementLineLater(619, 1, "[NAME:30 Sonst.Vereinb. Zeile 19][TYP:1][LEN:170][SPR:620]"),
    agreementLineLater(620, 2, "[NAME:30 Sonst.Vereinb. Zeile 20][TYP:1][LEN:170][SPR:621]"),
    agreementLineLater(621, 3, "[NAME:30 Sonst.Vereinb. Zeile 21][TYP:1][LEN:170][SPR:622]"),
    agreementLineLater(622, 4, "[NAME:30 Sonst.Vereinb. Zeile 22][TYP:1][LEN:170][SPR:623]"),
    agreementLineLater(623, 5, "[NAME:30 Sonst.Vereinb. Zeile 23][TYP:1][LEN:170][SPR:624]"),
    agreementLineLater(624, 6, "[NAME:30 Sonst.Vereinb. Zeile 24][TYP:1][LEN:170][SPR:625]"),
    agreementLineLater(625, 7, "[NAME:30 Sonst.Vereinb. Zeile 25][TYP:1][LEN:170][SPR:626]"),
    agreementLineLater(626, 8, "[NAME:30 Sonst.Vereinb. Zeile 26][TYP:1][LEN:170][SPR:627]"),
    agreementLineLater(627, 9, "[NAME:30 Sonst.Vereinb. Zeile 27][TYP:1][LEN:170][SPR:628]"),
    agreementLineLater(628, 10, "[NAME:30 Sonst.Vereinb. Zeile 28][TYP:1][LEN:170][SPR:629]"),
    agreementLineLater(629, 11, "[NAME:30 Sonst.Vereinb. Zeile 29][TYP:1][LEN:170][SPR:630]"),
    agreementLineLater(630, 12, "[NAME:30 Sonst.Vereinb. Zeile 30][TYP:1][LEN:170][SPR:631]"),
    agreementLineLater(631, 13, "[NAME:30 Sonst.Vereinb. Zeile 31][TYP:1][LEN:170][SPR:632]"),
    agreementLineLater(632, 14, "[NAME:30 Sonst.Vereinb. Zeile 32][TYP:1][LEN:170][SPR:633]"),
    agreementLineLater(633, 15, "[NAME:30 Sonst.Vereinb. Zeile 33][TYP:1][LEN:170][SPR:634]"),
    agreementLineLater(634, 16, "[NAME:30 Sonst.Vereinb. Zeile 34][TYP:1][LEN:170][SPR:635]"),
    agreementLineLater(635, 17, "[NAME:30 Sonst.Vereinb. Zeile 35][TYP:1][LEN:170][SPR:0]"),
    blockButton(1, 7, g7.button(16, kButtonLeft)),

    label(85, 7, "§ 33    Kosten", g7.text(19, 60, 3000), kBold),
    label(86, 7,
          "Die Kosten dieses Vertragsformulares und die Kosten seiner "
          "Ausfertigung in Höhe von",
          g7.text(20, 60, 6600)),
    textBox(701, "[NAME:32 Vertragskosten][TYP:3]", g7.field(20, 6700, 1400), kRight),
    label(87, 7, "?fc trägt der Mieter.", g7.text(20, 8160, 2400)),
};

// Bundles the form code "GEW", a title that repeats label 0's heading on page 0, the eight page
// titles and the control table. Because all of these are constexpr, the whole form definition is
// fixed when the program is built.
constexpr FormDef kFormGEW{
    "GEW", "Mietvertrag für Gewerbeobjekte", 14385, 8595, kPages, kControls,
};

}  // namespace

// The only name in this file reachable outside the anonymous namespace. It returns a reference to
// the single kFormGEW object, which has static storage. The reference therefore stays valid for
// the whole run, and every caller sees the same page and control tables.
const FormDef& formGEW() { return kFormGEW; }

}  // namespace dorvala::contract
