// The single-family-house lease form ("EFH") as design data: eight pages,
// every input field with its tag, the block-editor button, the copy
// templates and the contract wording between the fields.
//
// Controls are listed page by page in reading order; that order is the
// form's order of controls. The form has no distribution-key combo boxes:
// its operating-cost items are captions only.
//
// Label indexes are fixed once and for all, because the form-field records
// of EFHprgparam.txt address labels by index and a copied label takes its
// page from its index. Many labels carry an index whose hundreds digit is
// not their page (lblM(14) on page 7, lblM(29) on page 3, lblM(561) on
// page 4). In use: 0 to 168 except 99, 200, 300, 301, 303, 305, 307, 309,
// 401 to 423, 558, 561, 600, 602 and 604 - 203 labels. Index 99 stays free
// so that a copied label of page 0 finds a place in its own hundred. The
// footnote of the index clause at the foot of page 5 is a plain label
// outside the array.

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
using layout::line;
using layout::plainLabel;
using layout::textBox;

// Usable area of a page panel below the tab strip.
constexpr int kPageWidth = 11600;

// Short alias for kRightAligned, so that the many number, amount and count boxes fit on one line.
// It is ORed with kDisabled for the totals computed from other fields (318, 305, 316, 306), with
// kHidden for numeric boxes kept only for stored contracts, and with kBold for the grand total
// 306. The flag is set per control and is not derived from the tag. The room counts carry TYP:1
// tags and still get it, while the TYP:4 boxes 200, 206 and 207 on page 2 do not.
constexpr std::uint16_t kRight = kRightAligned;

// Tab captions, one per page panel. The position in this array is the page number that the
// controls name. The eight entries make pages 0 to 7, so every page argument in kControls must
// stay below 8, and so must the hundreds digit of every input index (0xx to 7xx). The captions are
// kept byte for byte, including the trailing blank of "§ 4, 6 Miete ". A new page appends its
// caption here and opens its run in kControls with its own copyTemplate.
constexpr PageDef kPages[] = {
    {"Vermieter/Mieter"},
    {"§ 1 Mietgegenstand"},
    {"§ 2 Mietzeit / § 3 Kündigung"},
    {"§ 4, 6 Miete "},
    {"§ 4 Betriebskosten"},
    {"§ 5 Änderung der Miete"},
    {"§ 10 Elektrizität / § 27-29 Mieträume/Vereinbarungen"},
    {"§ 30 Individuelle Vereinbarungen"},
};

// Page 0: title and parties.
constexpr Grid g0{960, 345};
// Page 1: the house, its rooms, areas and keys.
constexpr Grid g1{300, 345};
// Room counts: six per row, a narrow box and its caption.
constexpr int kRoomStep = 1850;
// Left edge of the first room box, and so of the whole two-row room grid. The value 360 is the
// same indent used by the usage check boxes of row 4 and the key caption "a)" of row 14. As a
// result the counts sit indented under the heading "1. folgende Wohn- und Nebenräume", which
// starts at 60.
constexpr int kRoomLeft = 360;
// Width of each room-count box. The tags of these boxes allow ten characters (LEN:10), but the box
// is kept this narrow. The key counts of § 1.3 use the same 450 width, written there as a literal.
// The garden and other-area boxes on the same page are wider, at 800.
constexpr int kRoomBox = 450;
// Width of the caption after each box. Together with the box and its 60-twip gap, it fills 450 +
// 60 + 1280 = 1790 of the 1850 step, which leaves 60 twips before the next box. The last caption
// (k = 5) ends at 9610 + 510 + 1280 = 11400, inside kPageWidth of 11600. A width above 1340 would
// make each caption reach the next column's box.
constexpr int kRoomCaption = 1280;
// x of the k-th box in a row. Rows 2 and 3 of g1 each use k = 0 to 5, which gives 360, 2210, 4060,
// 5910, 7760 and 9610. Example: k = 3 gives 360 + 3 * 1850 = 5910, the position of Bad in row 2
// and Terrasse in row 3. A seventh column (k = 6) would start at 11460, and its box would run past
// kPageWidth.
constexpr int roomX(int k) { return kRoomLeft + k * kRoomStep; }
// x of the caption for box k: the box's right edge plus a 60-twip gap. Example: k = 0 gives 360 +
// 450 + 60 = 870. The caption "Zimmer" then spans 870 to 2150, between its box ending at 810 and
// the next box at 2210. Because this is built on roomX, changing kRoomLeft or kRoomStep moves
// boxes and captions together.
constexpr int roomCaptionX(int k) { return roomX(k) + kRoomBox + 60; }
// Page 2: term and notice.
constexpr Grid g2{300, 360};
// Page 3: rent, surcharge, payment, deposit.
constexpr Grid g3{300, 345};
// Left edge of the amount column on page 3. The captions to its left end before it: the § 4
// heading and the "davon" lines both end at 4860, and the widest bold captions end at 4910. The
// rent, its three parts, the two computed sums, the grand total and the deposit all align here.
// The surcharge amount 316 and the heating amount on page 6 keep their own literal x.
constexpr int kAmountX = 5000;  // the column of amounts
// Width of every box in the amount column, so those boxes end at 6400. kCurrencyX is derived from
// it, so changing this width also moves every currency caption beside those amounts.
constexpr int kAmountW = 1400;
// Currency caption column: 5000 + 1400 + 60 = 6460, a 60-twip gap after each amount box. The
// 450-wide captions end at 6910, just before the "(in Worten" caption and the two notes on rows 4
// and 5, all at 7000. The captions after the amount in words (10960 = 10900 + 60) and after the
// surcharge (7860 = 7800 + 60) keep the same gap, but as literals.
constexpr int kCurrencyX = kAmountX + kAmountW + 60;
// Page 4: operating costs.
constexpr Grid g4{300, 300};
// x of the first cost column, which also holds the totals captions of rows 19 to 21. The three
// columns step by 3860 (60, 3920, 7780). Because each item caption is kItemWidth wide, column 1
// ends at 3760 and column 2 at 7620. The divider lines in kControls, at x 3845 and 7705, therefore
// fall in the gaps. Each runs from g4.rowTop(6) to g4.rowBottom(18), which covers the item rows.
constexpr int kCol1 = 60;
// Start of the second cost column: items 2.8 to 2.18 in rows 6 to 18, and the caption for the
// monthly heating advance in row 19. Its hand-entered total box sits at kCol2 + 3150 = 7070, which
// is 50 twips after that 3100-wide caption ends at 7020.
constexpr int kCol2 = 3920;
// Start of the third cost column: item 2.19 at 7780, then its example lines and five free text
// boxes, each indented a further 300 to 8080. Those boxes are 3410 wide and end at 11490. A
// full-width item caption here ends at 7780 + 3700 = 11480. Both ends stay inside kPageWidth of
// 11600.
constexpr int kCol3 = 7780;
// Width of each item caption. Continuation and example lines subtract their indent from it, so
// every line of a column ends at the same right edge. Example: 60 + 600 + (3700 - 600) = 3760, the
// same as 60 + 3700 for an unindented item.
constexpr int kItemWidth = 3700;
// Indent of the second line of a two-line item in columns 1 and 2: Trinkwasserverordnung,
// Ungezieferbekämpfung and Anschluss an Breitbandnetz. Each continuation takes the row after its
// item. That is why column 1 ends at row 17 while column 2, holding two such lines, ends at row
// 18. The example lines of column 3 use a literal 300 instead.
constexpr int kItemIndent = 600;  // continuation line of an item
// Width of the two hand-entered total boxes in row 19. Box 426 sits at kCol1 + 2590 = 2650 and
// ends at 3770, after its 2500-wide caption ends at 2560. Box 424 sits at kCol2 + 3150 = 7070 and
// ends at 8190. The disabled sums 318 and 305 on page 3 carry captions saying that the input is
// made on this page.
constexpr int kSumField = 1120;
// Page 5: graduated rent and index clause.
constexpr Grid g5{300, 300};
// Page 6: smoke detectors, heating costs, condition of the premises.
constexpr Grid g6{300, 345};
// Page 7: individual agreements.
constexpr Grid g7{300, 300};

// Every control of the form, in the form's order of controls, so moving an entry changes that
// order. Each page opens with copyTemplate(page, kPageWidth), then lists its controls in reading
// order. textBox, checkBox and comboBox take no page argument; every input index here carries its
// page as the hundreds digit. Indexes count per kind, so text box 452 and check box 452 are
// different controls. Multi-line text blocks link their lines in the tags. Each [SPR:n] names the
// next line's text-box index, and the last line has SPR:0, as in 460, 461, 462, 463.
constexpr ControlDef kControls[] = {
    // ===================================================== page 0
    copyTemplate(0, kPageWidth),
    label(0, 0, "Mietvertrag über Einfamilienhaus", {1300, 120, 9000, 375}, kCentered | kBold, 13.5f),
    label(1, 0,
          "Dieses Formular wird in zweifacher Ausfertigung für Mieter und "
          "Vermieter ausgedruckt",
          {1300, 540, 9000, 225}, kCentered),

    label(2, 0, "zwischen", g0.text(0, 60, 1000)),
    textBox(0, "[NAME:0.0 Vermieter Zeile 1][TYP:1][LEN:160][SPR:1]", g0.field(0, 1100, 10300)),
    label(3, 0, "in", g0.text(1, 60, 1000)),
    textBox(1, "[NAME:0.0 Vermieter Zeile 2][TYP:1][LEN:160][SPR:0]", g0.field(1, 1100, 8700)),
    label(4, 0, "als Vermieter", g0.text(1, 9900, 1500)),

    label(5, 0, "und 1.", g0.text(3, 60, 1000)),
    textBox(2, "[NAME:0.0 Mieter 1 Name][TYP:1][LEN:75][SPR:0]", g0.field(3, 1100, 5000)),
    label(6, 0, "geb. am", g0.text(3, 6200, 700)),
    comboBox(0, "[NAME:0.0 Mieter 1 Geburtsdatum][TYP:2]", g0.field(3, 6950, 1400)),
    label(7, 0, "in", g0.text(3, 8450, 300)),
    textBox(11, "[NAME:0.0 Mieter 1 Geburtsort][TYP:1][LEN:30][SPR:0]", g0.field(3, 8800, 2600)),
    label(8, 0, "zur Zeit wohnhaft", g0.text(4, 1100, 1500)),
    textBox(3, "[NAME:0.0 Mieter 1 Wohnhaft][TYP:1][LEN:160][SPR:0]", g0.field(4, 2650, 5600)),
    label(9, 0, "Beruf", g0.text(4, 8350, 500)),
    textBox(8, "[NAME:0.0 Mieter 1 Beruf][TYP:1][LEN:40][SPR:0]", g0.field(4, 8900, 2500)),

    label(10, 0, "sowie 2.", g0.text(6, 60, 1000)),
    textBox(4, "[NAME:0.0 Mieter 2 Name][TYP:1][LEN:75][SPR:0]", g0.field(6, 1100, 5000)),
    label(11, 0, "geb. am", g0.text(6, 6200, 700)),
    comboBox(1, "[NAME:0.0 Mieter 2 Geburtsdatum][TYP:2]", g0.field(6, 6950, 1400)),
    label(13, 0, "in", g0.text(6, 8450, 300)),
    textBox(12, "[NAME:0.0 Mieter 2 Geburtsort][TYP:1][LEN:30][SPR:0]", g0.field(6, 8800, 2600)),
    label(15, 0, "zur Zeit wohnhaft", g0.text(7, 1100, 1500)),
    textBox(5, "[NAME:0.0 Mieter 2 Wohnhaft][TYP:1][LEN:160][SPR:0]", g0.field(7, 2650, 5600)),
    label(17, 0, "Beruf", g0.text(7, 8350, 500)),
    textBox(9, "[NAME:0.0 Mieter 2 Beruf][TYP:1][LEN:40][SPR:0]", g0.field(7, 8900, 2500)),

    label(18, 0, "sowie 3.", g0.text(9, 60, 1000)),
    textBox(6, "[NAME:0.0 Mieter 3 Name][TYP:1][LEN:75][SPR:0]", g0.field(9, 1100, 5000)),
    label(20, 0, "geb. am", g0.text(9, 6200, 700)),
    comboBox(2, "[NAME:0.0 Mieter 3 Geburtsdatum][TYP:2]", g0.field(9, 6950, 1400)),
    label(23, 0, "in", g0.text(9, 8450, 300)),
    textBox(13, "[NAME:0.0 Mieter 3 Geburtsort][TYP:1][LEN:30][SPR:0]", g0.field(9, 8800, 2600)),
    label(25, 0, "zur Zeit wohnhaft", g0.text(10, 1100, 1500)),
    textBox(7, "[NAME:0.0 Mieter 3 Wohnhaft][TYP:1][LEN:160][SPR:0]", g0.field(10, 2650, 5600)),
    label(26, 0, "Beruf", g0.text(10, 8350, 500)),
    textBox(10, "[NAME:0.0 Mieter 3 Beruf][TYP:1][LEN:40][SPR:0]", g0.field(10, 8900, 2500)),
    label(27, 0, "als Mieter", g0.text(11, 1100, 1500)),

    // Texts carried for printing; never shown.
    textBox(90, "[NAME:0.0 Text Vermieter/Mieter][TYP:1]", g0.field(14, 60, 2700), kHidden, 50),
    textBox(91, "[NAME:0.0 Text MV-Stand][TYP:1]", g0.field(14, 2900, 2700), kHidden, 50),
    textBox(92, "[NAME:0.0 Dateiname Archiv][TYP:1]", g0.field(14, 5740, 2700), kHidden),
    textBox(93, "[NAME:0.0 Text MV-Copyright][TYP:1]", g0.field(14, 8580, 2700), kHidden, 100),

    // ===================================================== page 1
    copyTemplate(1, kPageWidth),
    label(100, 1, "Der Vermieter vermietet dem Mieter das Einfamilienhaus in", g1.text(0, 60, 4700), kBold),
    textBox(100, "[NAME:1.0 Wohnhaus][TYP:1][LEN:90][SPR:0]", g1.field(0, 4800, 6600)),

    label(21, 1, "1. folgende Wohn- und Nebenräume:", g1.text(1, 60, 3300), kBold),
    textBox(103, "[NAME:1.1 Zimmer][TYP:1][LEN:10][SPR:0]", g1.field(2, roomX(0), kRoomBox), kRight),
    label(28, 1, "Zimmer", g1.text(2, roomCaptionX(0), kRoomCaption)),
    textBox(104, "[NAME:1.1 Küche][TYP:1][LEN:10][SPR:0]", g1.field(2, roomX(1), kRoomBox), kRight),
    label(33, 1, "Küche", g1.text(2, roomCaptionX(1), kRoomCaption)),
    textBox(105, "[NAME:1.1 Diele][TYP:1][LEN:10][SPR:0]", g1.field(2, roomX(2), kRoomBox), kRight),
    label(34, 1, "Diele", g1.text(2, roomCaptionX(2), kRoomCaption)),
    textBox(106, "[NAME:1.1 Bad][TYP:1][LEN:10][SPR:0]", g1.field(2, roomX(3), kRoomBox), kRight),
    label(35, 1, "Bad", g1.text(2, roomCaptionX(3), kRoomCaption)),
    textBox(107, "[NAME:1.1 WC][TYP:1][LEN:10][SPR:0]", g1.field(2, roomX(4), kRoomBox), kRight),
    label(36, 1, "WC", g1.text(2, roomCaptionX(4), kRoomCaption)),
    textBox(109, "[NAME:1.1 Mansarde][TYP:1][LEN:10][SPR:0]", g1.field(2, roomX(5), kRoomBox), kRight),
    label(37, 1, "Mansarde", g1.text(2, roomCaptionX(5), kRoomCaption)),
    textBox(108, "[NAME:1.1 Balkon][TYP:1][LEN:10][SPR:0]", g1.field(3, roomX(0), kRoomBox), kRight),
    label(40, 1, "Balkon", g1.text(3, roomCaptionX(0), kRoomCaption)),
    textBox(101, "[NAME:1.1 Loggia][TYP:1][LEN:10][SPR:0]", g1.field(3, roomX(1), kRoomBox), kRight),
    label(41, 1, "Loggia", g1.text(3, roomCaptionX(1), kRoomCaption)),
    textBox(102, "[NAME:1.1 Wintergarten][TYP:1][LEN:10][SPR:0]", g1.field(3, roomX(2), kRoomBox), kRight),
    label(42, 1, "Wintergarten", g1.text(3, roomCaptionX(2), kRoomCaption)),
    textBox(118, "[NAME:1.1 Terrasse][TYP:1][LEN:10][SPR:0]", g1.field(3, roomX(3), kRoomBox), kRight),
    label(43, 1, "Terrasse", g1.text(3, roomCaptionX(3), kRoomCaption)),
    textBox(110, "[NAME:1.1 Keller][TYP:1][LEN:10][SPR:0]", g1.field(3, roomX(4), kRoomBox), kRight),
    label(44, 1, "Keller", g1.text(3, roomCaptionX(4), kRoomCaption)),
    textBox(111, "[NAME:1.1 Bodenraum][TYP:1][LEN:10][SPR:0]", g1.field(3, roomX(5), kRoomBox), kRight),
    label(45, 1, "Bodenraum", g1.text(3, roomCaptionX(5), kRoomCaption)),

    checkBox(101, "[NAME:1.1 Benutzung Wohnung]", "a) zur Benutzung als Wohnung", g1.check(4, 360, 3300)),
    checkBox(102, "[NAME:1.1 Benutzung gewerblich]", "b) zur Benutzung für gewerbliche oder freiberufliche Zwecke ",
             g1.check(4, 3800, 5600)),

    label(84, 1, "in folgendem Umfang:", g1.text(5, 60, 1800)),
    textBox(112, "[NAME:1.1 Umfang Zeile 1][TYP:1][LEN:160][SPR:127]", g1.field(5, 1900, 9500)),
    textBox(127, "[NAME:1.1 Umfang Zeile 2][TYP:1][LEN:160][SPR:0]", g1.field(6, 1900, 9500)),
    label(93, 1, "Die Wohnfläche beträgt ca. ", g1.text(7, 60, 2200)),
    textBox(113, "[NAME:1.1 Wohnfläche][TYP:4]", g1.field(7, 2300, 900), kRight),
    label(94, 1, "m². Berechnungsgrundlage sind §§ 1 ff. WoFIV.", g1.text(7, 3260, 4500)),

    label(96, 1, "Zusätzlich werden mitvermietet", g1.text(8, 60, 2450)),
    checkBox(107, "[NAME:1.1 Garten]", "Garten", g1.check(8, 2600, 1000)),
    checkBox(108, "[NAME:1.1 ca. m2 Garten]", "ca.", g1.check(8, 3700, 700)),
    textBox(114, "[NAME:1.1 Gartenfläche][TYP:4]", g1.field(8, 4450, 800), kRight),
    label(97, 1, "m² Garten", g1.text(8, 5310, 1000)),
    label(98, 1, "sowie", g1.text(9, 60, 1800)),
    textBox(117, "[NAME:1.1 sonstige Flächen Zeile 1][TYP:1][LEN:160][SPR:129]", g1.field(9, 1900, 9500)),
    textBox(129, "[NAME:1.1 sonstige Flächen Zeile 2][TYP:1][LEN:160][SPR:0]", g1.field(10, 1900, 7600)),
    textBox(128, "[NAME:1.1 Sonstige Fläche m2][TYP:4]", g1.field(10, 9600, 800), kHidden | kRight),
    label(95, 1, "m²", g1.text(10, 10460, 400), kHidden),

    label(118, 1, "2. Mitvermietet werden folgende Einrichtungen: ", g1.text(11, 60, 4000), kBold),
    textBox(115, "[NAME:1.2 Mitvermietung Zeile 1][TYP:1][LEN:160][SPR:116]", g1.field(11, 4100, 7300)),
    textBox(116, "[NAME:1.2 Mitvermietung Zeile 2][TYP:1][LEN:160][SPR:0]", g1.field(12, 360, 11040)),

    label(124, 1,
          "3. Dem Mieter werden bei Beginn des Mietverhältnisses folgende "
          "Schlüssel ausgehändigt:",
          g1.text(13, 60, 7500), kBold),
    checkBox(105, "[NAME:1.3 Schlüssel]", "", g1.check(14, 60, 255)),
    label(168, 1, "a)", g1.text(14, 360, 300)),
    textBox(119, "[NAME:1.3 Hauseingang][TYP:4]", g1.field(14, 800, 450), kRight),
    label(101, 1, "Hauseingang-,", g1.text(14, 1310, 1200)),
    textBox(120, "[NAME:1.3 Nebeneingang][TYP:4]", g1.field(14, 2600, 450), kRight),
    label(102, 1, "Nebeneingang-,", g1.text(14, 3110, 1300)),
    textBox(122, "[NAME:1.3 Zimmer][TYP:1][LEN:10][SPR:0]", g1.field(14, 4500, 450), kRight),
    label(103, 1, "Zimmer-,", g1.text(14, 5010, 900)),
    textBox(123, "[NAME:1.3 Boden][TYP:4]", g1.field(14, 6000, 450), kRight),
    label(104, 1, "Boden-,", g1.text(14, 6510, 800)),
    textBox(124, "[NAME:1.3 Keller][TYP:4]", g1.field(14, 7400, 450), kRight),
    label(105, 1, "Keller-,", g1.text(14, 7910, 800)),
    textBox(126, "[NAME:1.3 Briefkasten][TYP:4]", g1.field(14, 8800, 450), kRight),
    label(106, 1, "Briefkastenschlüssel.", g1.text(14, 9310, 1900)),
    checkBox(106, "[NAME:1.3 siehe Übergabeprotokoll]", "", g1.check(15, 60, 255)),
    label(107, 1, "b)  siehe Übergabeprotokoll", g1.text(15, 360, 2600)),
    // Keys a house has no use for: kept for stored contracts, never shown.
    textBox(121, "[NAME:1.3 Wohnungseingang][TYP:4]", g1.field(15, 6000, 450), kHidden | kRight),
    label(129, 1, "Wohnungseingang-,", g1.text(15, 6510, 1500), kHidden),
    textBox(125, "[NAME:1.3 Fahrstuhl][TYP:4]", g1.field(15, 8100, 450), kHidden | kRight),
    label(133, 1, "Fahrstuhl-,", g1.text(15, 8610, 1000), kHidden),
    label(137, 1, "Das Haus ist ausgestattet mit", g1.text(16, 360, 2600)),
    checkBox(103, "[NAME:1.3 Zentral]", "Zentralschließanlage", g1.check(16, 3000, 2200)),
    checkBox(104, "[NAME:1.3 Einzel]", "Einzelschließanlage.", g1.check(16, 5300, 2200)),

    // ===================================================== page 2
    copyTemplate(2, kPageWidth),
    label(200, 2, "§ 2       1. Der Mietvertrag beginnt am", g2.text(0, 60, 3600), kBold),
    comboBox(200, "[NAME:2.1 Mietvertrag Beginn][TYP:2]", g2.field(0, 3700, 1400)),
    checkBox(201, "[NAME:2.2 Laufzeit unbest.Zeit]", "2. Der Mietvertrag läuft auf unbestimmte Zeit.",
             g2.check(1, 360, 4600), kBold),
    checkBox(202, "[NAME:2.3nachtr. Laufzeit unbest.Zeit]", "3. Das Mietverhältnis läuft auf unbestimmte Zeit.",
             g2.check(2, 360, 4800), kBold),
    label(108, 2, "Beide Vertragsparteien verzichten wechselseitig für die Dauer von", g2.text(3, 660, 5000)),
    textBox(207, "[NAME:2.3nachtr. Anzahl Monate Verzicht][TYP:4]", g2.field(3, 5700, 600)),
    label(109, 2, "Monaten auf ihr Recht zur", g2.text(3, 6360, 2000)),
    label(110, 2, "ordentlichen", g2.text(3, 8400, 1000), kBold),
    label(111, 2, "Kündigung.", g2.text(3, 9450, 1000)),
    label(112, 2,
          "Eine ordentliche Kündigung ist erstmals zum Ablauf dieses "
          "Zeitraums zulässig.",
          g2.text(4, 660, 8000)),

    checkBox(203, "[NAME:2.3 Zeitmietvertrag]",
             "4. Zeitmietvertrag ohne Fortsetzungsmöglichkeit gemäß § 575 BGB:", g2.check(5, 360, 5800), kBold),
    label(115, 2, "Das Mietverhältnis wird auf", g2.text(6, 660, 2200)),
    textBox(200, "[NAME:2.3 Zeitmietvertrag Dauer][TYP:4]", g2.field(6, 2900, 600)),
    label(116, 2, "Jahren und endet am", g2.text(6, 3560, 1700)),
    comboBox(201, "[NAME:2.3 Zeitmietvertrag Ende][TYP:2]", g2.field(6, 5300, 1400)),
    label(117, 2, ". Nach Ablauf der Mietzeit will der Vermieter", g2.text(6, 6760, 3800)),
    label(119, 2, "a) die Räume selbst nutzen oder Angehörigen überlassen:", g2.text(7, 660, 5700)),
    textBox(201, "[NAME:2.3 Zeitmietvertrag Ende 1 Zeile 1][TYP:1][LEN:58][SPR:202]", g2.field(7, 6400, 5000)),
    textBox(202, "[NAME:2.3 Zeitmietvertrag Ende 1 Zeile 2][TYP:1][LEN:140][SPR:0]", g2.field(8, 660, 10740)),
    label(120, 2, "b) die Räume beseitigen oder wesentlich verändern:", g2.text(9, 660, 4300)),
    textBox(203, "[NAME:2.3 Zeitmietvertrag Ende 2 zeile 1][TYP:1][LEN:113][SPR:204]", g2.field(9, 5000, 6400)),
    textBox(204, "[NAME:2.3 Zeitmietvertrag Ende 2 Zeile 2][TYP:1][LEN:140][SPR:0]", g2.field(10, 660, 10740)),
    label(121, 2,
          "c) die Räume an einen zur Dienstleistung Verpflichteten vermieten, "
          "und zwar:",
          g2.text(11, 660, 8000)),
    textBox(205, "[NAME:2.3 Zeitmietvertrag Ende 3 Zeile 1][TYP:1][LEN:140][SPR:0]", g2.field(12, 660, 10740)),

    label(16, 2,
          "§ 3     1.2 Die Kündigungsfrist für Wohnraum, der nur zum "
          "vorübergehenden Gebrauch vermietet ist, und für",
          g2.text(13, 60, 11340), kBold),
    label(122, 2,
          "möblierten Wohnraum in der vom Vermieter selbst bewohnten Wohnung "
          "beträgt",
          g2.text(14, 360, 6000)),
    textBox(206, "[NAME:3.1.2 Kündigung Monate][TYP:4]", g2.field(14, 6400, 600)),
    label(127, 2, "Monat(e).", g2.text(14, 7060, 1000)),

    // ===================================================== page 3
    copyTemplate(3, kPageWidth),
    label(300, 3, "§ 4  1. Die Miete beträgt monatlich", g3.text(0, 60, 4800), kBold),
    textBox(300, "[NAME:4.1 Kaltmiete][TYP:3]", g3.field(0, kAmountX, kAmountW), kRight),
    label(301, 3, "?fc", g3.text(0, kCurrencyX, 450)),
    label(128, 3, "(in Worten", g3.text(0, 7000, 850)),
    textBox(301, "[NAME:4.1 Kaltmiete (Worte)][TYP:1][LEN:90][SPR:0]", g3.field(0, 7900, 3000), kRight),
    label(303, 3, "?fc)", g3.text(0, 10960, 450)),

    label(130, 3, "davon für Wohnraum", g3.text(1, 360, 4500)),
    textBox(302, "[NAME:4.1 davon Wohnraum][TYP:3]", g3.field(1, kAmountX, kAmountW), kRight),
    label(305, 3, "?fc", g3.text(1, kCurrencyX, 450)),
    label(131, 3, "davon für gewerblich genutzte Räume", g3.text(2, 360, 4500)),
    textBox(303, "[NAME:4.1 davon Gewerbe][TYP:3]", g3.field(2, kAmountX, kAmountW), kRight),
    label(307, 3, "?fc", g3.text(2, kCurrencyX, 450)),
    label(132, 3, "davon für Garage/Stellplatz", g3.text(3, 360, 4500)),
    textBox(304, "[NAME:4.1 davon Stellplatz][TYP:3]", g3.field(3, kAmountX, kAmountW), kRight),
    label(309, 3, "?fc", g3.text(3, kCurrencyX, 450)),

    label(134, 3, "2. Summe der monatlichen Vorauszahlung für Heizkosten", g3.text(4, 60, 4850), kBold),
    textBox(318, "[NAME:4.2 Summe Vz Heizkosten][TYP:3]", g3.field(4, kAmountX, kAmountW), kRight | kDisabled),
    label(89, 3, "?fc", g3.text(4, kCurrencyX, 450)),
    label(143, 3, "(die Eingabe erfolgt über § 4 Betriebsk.)", g3.text(4, 7000, 3400)),
    label(30, 3, "Summe der monatlichen Betriebskostenvorauszahlung", g3.text(5, 360, 4550), kBold),
    textBox(305, "[NAME:4.2 Summe Vorauszahlungen][TYP:3]", g3.field(5, kAmountX, kAmountW), kRight | kDisabled),
    label(29, 3, "?fc", g3.text(5, kCurrencyX, 450)),
    label(135, 3, "(die Eingabe erfolgt über § 4 Betriebsk.)", g3.text(5, 7000, 3400)),

    label(136, 3, "3. Der Zuschlag zur Miete nach § 9 Ziffer 1 beträgt", g3.text(6, 60, 4200), kBold),
    textBox(315, "[NAME:4.3 Zuschlag %][TYP:3]", g3.field(6, 4300, 700), kRight),
    label(142, 3, "v.H. der Miete", g3.text(6, 5060, 1250), kBold),
    textBox(316, "[NAME:4.3 Zuschlag Betrag][TYP:3]", g3.field(6, 6400, 1400), kRight | kDisabled),
    label(19, 3, "?fc", g3.text(6, 7860, 450)),

    label(32, 3, "Gesamtsumme der monatlichen Zahlungen", g3.band(7, 60, 4850), kBold, 9.75f),
    textBox(306, "[NAME:4.2 Gesamtmiete][TYP:3]", g3.field(7, kAmountX, kAmountW), kRight | kDisabled | kBold, 0, {},
            9.75f),
    label(31, 3, "?fc", g3.text(7, kCurrencyX, 450)),

    label(144, 3, "4. Die Zahlung des Gesamtbetrages erfolgt an", g3.text(8, 60, 3900), kBold),
    textBox(317, "[NAME:4.4 Zahlung An][TYP:1][LEN:114][SPR:0]", g3.field(8, 4000, 7400)),
    label(151, 3, "Bank", g3.text(9, 360, 500)),
    textBox(308, "[NAME:4.4 Bankname][TYP:1][LEN:70][SPR:0]", g3.field(9, 900, 3700)),
    label(154, 3, "IBAN", g3.text(9, 4700, 450)),
    textBox(319, "[NAME:4.3 IBAN][TYP:1][LEN:50][SPR:0]", g3.field(9, 5200, 3400)),
    label(155, 3, "BIC", g3.text(9, 8700, 400)),
    textBox(320, "[NAME:4.3 BIC][TYP:1][LEN:30][SPR:0]", g3.field(9, 9150, 2250)),

    label(156, 3, "5. Die vom Mieter zu leistende Mietkaution gemäß § 7 beträgt ", g3.text(10, 60, 4850), kBold),
    textBox(310, "[NAME:4.5 Kautionsbetrag][TYP:3]", g3.field(10, kAmountX, kAmountW), kRight),
    label(38, 3, "?fc", g3.text(10, kCurrencyX, 450)),

    label(39, 3, "§ 6  Zahlung der Miete und Betriebskosten", g3.text(11, 60, 5000), kBold),
    checkBox(301, "[NAME:6.1 Zahlung 1]", "1. Herr/Frau", g3.check(12, 360, 1400)),
    textBox(311, "[NAME:6.1 Zahlung 1 Name][TYP:1][LEN:75][SPR:0]", g3.field(12, 1800, 4500)),
    label(157, 3, "ermächtigt den Vermieter widerruflich, den Gesamtbetrag", g3.text(12, 6360, 5040)),
    label(158, 3,
          "monatlich im SEPA-Lastschriftverfahren von folgendem Konto "
          "einzuziehen:",
          g3.text(13, 660, 7000)),
    label(159, 3, "Bank", g3.text(14, 660, 500)),
    textBox(313, "[NAME:6.1 Zahlung 1 Bankname][TYP:1][LEN:70][SPR:0]", g3.field(14, 1200, 3400)),
    label(160, 3, "IBAN", g3.text(14, 4700, 450)),
    textBox(321, "[NAME:6.1 IBAN][TYP:1][LEN:50][SPR:0]", g3.field(14, 5200, 3400)),
    label(161, 3, "BIC", g3.text(14, 8700, 400)),
    textBox(322, "[NAME:6.1 BIC][TYP:1][LEN:30][SPR:0]", g3.field(14, 9150, 2250)),
    checkBox(302, "[NAME:6.2 Zahlung 2]",
             "2. Die Miete und die Betriebskosten sind monatlich im Voraus, "
             "spätestens am dritten Werktag eines",
             g3.check(15, 360, 11040)),
    label(162, 3,
          "jeden Monats, kostenfrei an den Vermieter oder an die von ihm "
          "benannte Stelle zu zahlen.",
          g3.text(16, 660, 10000)),

    // Old account fields, kept for stored contracts; never shown.
    textBox(307, "[NAME:4.4 Bankleitzahl][TYP:1][LEN:25][SPR:0]", g3.field(17, 60, 1800), kHidden),
    textBox(309, "[NAME:4.4 Bankkontonummer][TYP:1][LEN:30][SPR:0]", g3.field(17, 2000, 2200), kHidden),
    textBox(312, "[NAME:6.1 Zahlung 1 Kontonummer][TYP:1][LEN:23][SPR:0]", g3.field(17, 4400, 2200), kHidden),
    textBox(314, "[NAME:6.1 Zahlung 1 Bankleitzahl][TYP:1][LEN:20][SPR:0]", g3.field(17, 6800, 1800), kHidden),

    // ===================================================== page 4
    copyTemplate(4, kPageWidth),
    label(147, 4,
          "Folgende Betriebskosten zahlt der Mieter unmittelbar an die "
          "Versorger bzw. Leistungserbringer:",
          g4.text(0, 60, 9000), kBold),
    textBox(460, "[NAME:4.2 Abweichende Regelung Zeile 1][TYP:1][LEN:160][SPR:461]", g4.field(1, 360, 11040)),
    textBox(461, "[NAME:4.2 Abweichende Regelung Zeile 2][TYP:1][LEN:160][SPR:462]", g4.field(2, 360, 11040)),
    textBox(462, "[NAME:4.2 Abweichende Regelung Zeile 3][TYP:1][LEN:160][SPR:463]", g4.field(3, 360, 11040)),
    textBox(463, "[NAME:4.2 Abweichende Regelung Zeile 4][TYP:1][LEN:160][SPR:0]", g4.field(4, 360, 11040)),
    label(164, 4,
          "Daneben trägt der Mieter die folgenden Betriebskosten im Sinne "
          "des § 2 Betriebskostenverordnung:",
          g4.text(5, 60, 9000), kBold),

    // First column.
    label(401, 4, "2.1     Wasserversorgung", g4.text(6, kCol1, kItemWidth)),
    label(402, 4, "2.2.1  Warmwasserkosten", g4.text(7, kCol1, kItemWidth)),
    label(403, 4, "2.2.2  Wartung d. Warmwasserbereiters ", g4.text(8, kCol1, kItemWidth)),
    label(423, 4, "2.2.3  Untersuchung gemäß", g4.text(9, kCol1, kItemWidth)),
    label(149, 4, "Trinkwasserverordnung", g4.text(10, kCol1 + kItemIndent, kItemWidth - kItemIndent)),
    label(404, 4, "2.3     Fahrstuhlbetriebskosten", g4.text(11, kCol1, kItemWidth)),
    label(405, 4, "2.4.1  Entwässerung", g4.text(12, kCol1, kItemWidth)),
    label(406, 4, "2.4.2  Niederschlagswasser", g4.text(13, kCol1, kItemWidth)),
    label(407, 4, "2.5     Beleuchtung", g4.text(14, kCol1, kItemWidth)),
    label(408, 4, "2.6     Grundsteuer, Siel u. Deichabgaben", g4.text(15, kCol1, kItemWidth)),
    label(409, 4, "2.7.1  Heizungskosten", g4.text(16, kCol1, kItemWidth)),
    label(410, 4, "2.7.2  Wartung der Heizungsanlage", g4.text(17, kCol1, kItemWidth)),
    line(1, 4, 3845, g4.rowTop(6), 3845, g4.rowBottom(18)),

    // Second column.
    label(411, 4, "2.8     Straßenreinigung", g4.text(6, kCol2, kItemWidth)),
    label(412, 4, "2.9     Fußwegreinigung", g4.text(7, kCol2, kItemWidth)),
    label(413, 4, "2.10   Müllabfuhr", g4.text(8, kCol2, kItemWidth)),
    label(414, 4, "2.11   Gebäudereinigung und", g4.text(9, kCol2, kItemWidth)),
    label(153, 4, "Ungezieferbekämpfung", g4.text(10, kCol2 + kItemIndent, kItemWidth - kItemIndent)),
    label(415, 4, "2.12   Gartenpflege", g4.text(11, kCol2, kItemWidth)),
    label(416, 4, "2.13   Schornsteinreinigung", g4.text(12, kCol2, kItemWidth)),
    label(417, 4, "2.14   Sach- u. Haftpflichtversicherung", g4.text(13, kCol2, kItemWidth)),
    label(418, 4, "2.15   Hauswart", g4.text(14, kCol2, kItemWidth)),
    label(419, 4, "2.16   Gemeinschaftsantenne/", g4.text(15, kCol2, kItemWidth)),
    label(558, 4, "Anschluss an Breitbandnetz", g4.text(16, kCol2 + kItemIndent, kItemWidth - kItemIndent)),
    label(420, 4, "2.17   Wäschepflege", g4.text(17, kCol2, kItemWidth)),
    label(421, 4, "2.18   Abgasmessung", g4.text(18, kCol2, kItemWidth)),
    line(2, 4, 7705, g4.rowTop(6), 7705, g4.rowBottom(18)),

    // Third column: other operating costs, examples, then free lines.
    label(422, 4, "2.19   sonstige Betriebskosten", g4.text(6, kCol3, kItemWidth)),
    label(146, 4, "(z. B. Dachrinnenreinigung, Wartung von", g4.text(7, kCol3 + 300, kItemWidth - 300)),
    label(145, 4, "Rauchwarnmeldern und Feuerlöschern,", g4.text(8, kCol3 + 300, kItemWidth - 300)),
    label(114, 4, "Prüfung der Blitzschutzanlage, der", g4.text(9, kCol3 + 300, kItemWidth - 300)),
    label(113, 4, "Hebeanlage und der Pumpen, Wartung", g4.text(10, kCol3 + 300, kItemWidth - 300)),
    label(148, 4, "der Lüftungsanlage, Prüfung der", g4.text(11, kCol3 + 300, kItemWidth - 300)),
    label(88, 4, "elektrischen Anlagen, Kosten von", g4.text(12, kCol3 + 300, kItemWidth - 300)),
    label(150, 4, "Gemeinschaftseinrichtungen):", g4.text(13, kCol3 + 300, kItemWidth - 300)),
    textBox(425, "[NAME:4.2 Sonstige Betriebskosten Text][TYP:1][LEN:42][SPR:0]", g4.field(14, kCol3 + 300, 3410)),
    textBox(427, "[NAME:4.2 Sonstige Betriebskosten Text2][TYP:1][LEN:42][SPR:0]", g4.field(15, kCol3 + 300, 3410)),
    textBox(428, "[NAME:4.2 Sonstige Betriebskosten Text3][TYP:1][LEN:42][SPR:0]", g4.field(16, kCol3 + 300, 3410)),
    textBox(429, "[NAME:4.2 Sonstige Betriebskosten Text4][TYP:1][LEN:42][SPR:0]", g4.field(17, kCol3 + 300, 3410)),
    textBox(430, "[NAME:4.2 Sonstige Betriebskosten Text5][TYP:1][LEN:42][SPR:0]", g4.field(18, kCol3 + 300, 3410)),

    // Totals entered by hand, and advance or flat rate.
    label(561, 4, "Summe der monatlichen", g4.text(19, kCol1, 2500), kBold),
    textBox(426, "[NAME:4.2 Summe Betriebskosten Manuell Betrag][TYP:3]", g4.field(19, kCol1 + 2590, kSumField),
            kRight),
    label(165, 4, "Betriebskostenvorauszahlung", g4.text(20, kCol1, 2500), kBold),
    label(152, 4, "monatliche Heizkostenvorauszahlung", g4.text(19, kCol2, 3100), kBold),
    textBox(424, "[NAME:4.2 Summe Heizkosten Manuell Betrag][TYP:3]", g4.field(19, kCol2 + 3150, kSumField), kRight),
    label(166, 4, "Die Betriebskosten werden erhoben als", g4.text(21, kCol1, 3500)),
    checkBox(451, "[NAME:4.2.0 Vorauszahlung]", "Vorauszahlung (jährl. Abrechnung)", g4.check(22, 60, 3300), kBold),
    checkBox(452, "[NAME:4.2.0 Pauschale]", "Pauschale z. Z. des Vertragsabschlusses (keine jährl. Abrechnung)",
             g4.check(22, 3450, 6600), kBold),
    textBox(452, "[NAME:4.2.0 Vz oder Pauschale Text][TYP:1]", g4.field(22, 10150, 1340), kDisabled, 50,
            "Vorauszahlung"),

    // ===================================================== page 5
    copyTemplate(5, kPageWidth),
    label(55, 5,
          "Bei einer Staffelmiete erhöht sich die Nettokaltmiete jeweils nach "
          "Ablauf von mindestens einem Jahr wie folgt:",
          g5.text(0, 60, 10000)),
    checkBox(501, "[NAME:5.1.2 Staffelmiete]", "1.2 Staffelmiete gemäß § 557 a BGB", g5.check(1, 60, 4000), kBold),

    // Nine steps: before the step, increase, new rent, from when.
    label(46, 5, "1. Von ?fc", g5.text(2, 360, 1100)),
    textBox(501, "[NAME:5.1 Staffelmiete von 1][TYP:3]", g5.field(2, 1500, 1300), kRight),
    label(56, 5, "um ?fc", g5.text(2, 2900, 800)),
    textBox(511, "[NAME:5.1 Staffelmiete um 1][TYP:3]", g5.field(2, 3750, 1300), kRight),
    label(65, 5, "auf ?fc", g5.text(2, 5150, 800)),
    textBox(521, "[NAME:5.1 Staffelmiete auf 1][TYP:3]", g5.field(2, 6000, 1300), kRight),
    label(74, 5, "ab", g5.text(2, 7400, 300)),
    comboBox(501, "[NAME:5.1 Staffelmiete ab 1][TYP:2]", g5.field(2, 7750, 1400)),
    label(47, 5, "2. Von ?fc", g5.text(3, 360, 1100)),
    textBox(502, "[NAME:5.1 Staffelmiete von 2][TYP:3]", g5.field(3, 1500, 1300), kRight),
    label(57, 5, "um ?fc", g5.text(3, 2900, 800)),
    textBox(512, "[NAME:5.1 Staffelmiete um 2][TYP:3]", g5.field(3, 3750, 1300), kRight),
    label(66, 5, "auf ?fc", g5.text(3, 5150, 800)),
    textBox(522, "[NAME:5.1 Staffelmiete auf 2][TYP:3]", g5.field(3, 6000, 1300), kRight),
    label(75, 5, "ab", g5.text(3, 7400, 300)),
    comboBox(502, "[NAME:5.1 Staffelmiete ab 2][TYP:2]", g5.field(3, 7750, 1400)),
    label(48, 5, "3. Von ?fc", g5.text(4, 360, 1100)),
    textBox(503, "[NAME:5.1 Staffelmiete von 3][TYP:3]", g5.field(4, 1500, 1300), kRight),
    label(58, 5, "um ?fc", g5.text(4, 2900, 800)),
    textBox(513, "[NAME:5.1 Staffelmiete um 3][TYP:3]", g5.field(4, 3750, 1300), kRight),
    label(67, 5, "auf ?fc", g5.text(4, 5150, 800)),
    textBox(523, "[NAME:5.1 Staffelmiete auf 3][TYP:3]", g5.field(4, 6000, 1300), kRight),
    label(76, 5, "ab", g5.text(4, 7400, 300)),
    comboBox(503, "[NAME:5.1 Staffelmiete ab 3][TYP:2]", g5.field(4, 7750, 1400)),
    label(49, 5, "4. Von ?fc", g5.text(5, 360, 1100)),
    textBox(504, "[NAME:5.1 Staffelmiete von 4][TYP:3]", g5.field(5, 1500, 1300), kRight),
    label(59, 5, "um ?fc", g5.text(5, 2900, 800)),
    textBox(514, "[NAME:5.1 Staffelmiete um 4][TYP:3]", g5.field(5, 3750, 1300), kRight),
    label(68, 5, "auf ?fc", g5.text(5, 5150, 800)),
    textBox(524, "[NAME:5.1 Staffelmiete auf 4][TYP:3]", g5.field(5, 6000, 1300), kRight),
    label(77, 5, "ab", g5.text(5, 7400, 300)),
    comboBox(504, "[NAME:5.1 Staffelmiete ab 4][TYP:2]", g5.field(5, 7750, 1400)),
    label(50, 5, "5. Von ?fc", g5.text(6, 360, 1100)),
    textBox(505, "[NAME:5.1 Staffelmiete von 5][TYP:3]", g5.field(6, 1500, 1300), kRight),
    label(60, 5, "um ?fc", g5.text(6, 2900, 800)),
    textBox(515, "[NAME:5.1 Staffelmiete um 5][TYP:3]", g5.field(6, 3750, 1300), kRight),
    label(69, 5, "auf ?fc", g5.text(6, 5150, 800)),
    textBox(525, "[NAME:5.1 Staffelmiete auf 5][TYP:3]", g5.field(6, 6000, 1300), kRight),
    label(78, 5, "ab", g5.text(6, 7400, 300)),
    comboBox(505, "[NAME:5.1 Staffelmiete ab 5][TYP:2]", g5.field(6, 7750, 1400)),
    label(51, 5, "6. Von ?fc", g5.text(7, 360, 1100)),
    textBox(506, "[NAME:5.1 Staffelmiete von 6][TYP:3]", g5.field(7, 1500, 1300), kRight),
    label(61, 5, "um ?fc", g5.text(7, 2900, 800)),
    textBox(516, "[NAME:5.1 Staffelmiete um 6][TYP:3]", g5.field(7, 3750, 1300), kRight),
    label(70, 5, "auf ?fc", g5.text(7, 5150, 800)),
    textBox(526, "[NAME:5.1 Staffelmiete auf 6][TYP:3]", g5.field(7, 6000, 1300), kRight),
    label(79, 5, "ab", g5.text(7, 7400, 300)),
    comboBox(506, "[NAME:5.1 Staffelmiete ab 6][TYP:2]", g5.field(7, 7750, 1400)),
    label(52, 5, "7. Von ?fc", g5.text(8, 360, 1100)),
    textBox(507, "[NAME:5.1 Staffelmiete von 7][TYP:3]", g5.field(8, 1500, 1300), kRight),
    label(62, 5, "um ?fc", g5.text(8, 2900, 800)),
    textBox(517, "[NAME:5.1 Staffelmiete um 7][TYP:3]", g5.field(8, 3750, 1300), kRight),
    label(71, 5, "auf ?fc", g5.text(8, 5150, 800)),
    // "Staffelmieteauf 7" without the blank of its neighbours: the name is
    // the key of saved contracts and of the print-field table; keep it.
    textBox(527, "[NAME:5.1 Staffelmieteauf 7][TYP:3]", g5.field(8, 6000, 1300), kRight),
    label(80, 5, "ab", g5.text(8, 7400, 300)),
    comboBox(507, "[NAME:5.1 Staffelmiete ab 7][TYP:2]", g5.field(8, 7750, 1400)),
    label(53, 5, "8. Von ?fc", g5.text(9, 360, 1100)),
    textBox(508, "[NAME:5.1 Staffelmiete von 8][TYP:3]", g5.field(9, 1500, 1300), kRight),
    label(63, 5, "um ?fc", g5.text(9, 2900, 800)),
    textBox(518, "[NAME:5.1 Staffelmiete um 8][TYP:3]", g5.field(9, 3750, 1300), kRight),
    label(72, 5, "auf ?fc", g5.text(9, 5150, 800)),
    textBox(528, "[NAME:5.1 Staffelmiete auf 8][TYP:3]", g5.field(9, 6000, 1300), kRight),
    label(81, 5, "ab", g5.text(9, 7400, 300)),
    comboBox(508, "[NAME:5.1 Staffelmiete ab 8][TYP:2]", g5.field(9, 7750, 1400)),
    label(54, 5, "9. Von ?fc", g5.text(10, 360, 1100)),
    textBox(509, "[NAME:5.1 Staffelmiete von 9][TYP:3]", g5.field(10, 1500, 1300), kRight),
    label(64, 5, "um ?fc", g5.text(10, 2900, 800)),
    // "Staffelmieteum 9" likewise: a stored key, spelt as saved contracts
    // and the print-field table have it.
    textBox(519, "[NAME:5.1 Staffelmieteum 9][TYP:3]", g5.field(10, 3750, 1300), kRight),
    label(73, 5, "auf ?fc", g5.text(10, 5150, 800)),
    textBox(529, "[NAME:5.1 Staffelmiete auf 9][TYP:3]", g5.field(10, 6000, 1300), kRight),
    label(82, 5, "ab", g5.text(10, 7400, 300)),
    comboBox(509, "[NAME:5.1 Staffelmiete ab 9][TYP:2]", g5.field(10, 7750, 1400)),

    checkBox(502, "[NAME:5.1.3 Wertsicherungsklausel]", "1.3 Wertsicherungsklausel gemäß § 557 b BGB",
             g5.check(11, 60, 4200), kBold),
    label(141, 5,
          "Die Nettokaltmiete richtet sich nach dem vom Statistischen "
          "Bundesamt ermittelten Verbraucherpreisindex für Deutschland.",
          g5.text(12, 360, 11040)),
    label(140, 5,
          "Hat sich der Index seit Vertragsbeginn oder seit der letzten "
          "Anpassung geändert, kann jede Vertragspartei durch Erklärung",
          g5.text(13, 360, 11040)),
    label(139, 5,
          "in Textform eine entsprechende Anpassung der Miete verlangen. Die "
          "Erklärung nennt die eingetretene Änderung des Index",
          g5.text(14, 360, 11040)),
    label(138, 5, "und die neue Miete oder die Erhöhung als Geldbetrag.", g5.text(15, 360, 11040)),
    label(125, 5,
          "Die geänderte Miete ist vom Beginn des übernächsten Monats nach "
          "dem Zugang der Erklärung an zu zahlen.",
          g5.text(16, 360, 11040)),
    label(126, 5,
          "Von Erhöhungen nach §§ 559 bis 560 BGB abgesehen, bleibt die Miete "
          "jeweils mindestens ein Jahr unverändert.",
          g5.text(17, 360, 11040)),
    label(123, 5,
          "Eine Erhöhung bis zur ortsüblichen Vergleichsmiete (§ 558 BGB) ist "
          "während der Indexvereinbarung ausgeschlossen.",
          g5.text(18, 360, 11040)),

    // Footnote of the index clause, outside the label array.
    plainLabel(5,
               "Zu 1.3: Der Verbraucherpreisindex für Deutschland wird vom "
               "Statistischen Bundesamt in Wiesbaden monatlich ermittelt und "
               "veröffentlicht.",
               g5.text(22, 60, 11040)),

    // ===================================================== page 6
    copyTemplate(6, kPageWidth),
    label(163, 6, "§ 10 Elektrizität und andere Versorgungsleitungen", g6.text(0, 60, 5000), kBold),
    label(12, 6, "4. Die Pflicht zur Wartung der Rauchmelder übernimmt", g6.text(1, 360, 4300)),
    checkBox(605, "[NAME:10.4 Mieter]", "Mieter ", g6.check(1, 4700, 1100)),
    checkBox(606, "[NAME:10.4 Vermieter]", "Vermieter ", g6.check(1, 5900, 1300)),

    label(90, 6, "§ 27 Vereinbarungen über besondere Einrichtungen", g6.text(2, 60, 5000), kBold),
    label(91, 6, "3.4 Die monatlichen Heizungsbetriebskosten ", g6.text(3, 360, 3450)),
    checkBox(603, "[NAME:26.3.4 Besondere HK Auswahl 1]",
             "sind dem Vermieter nicht bekannt; der Mieter wird gebeten, sie "
             "selbst zu erfragen",
             g6.check(3, 3900, 7500)),
    label(167, 6, "(z. B. beim Versorgungsunternehmen oder beim Vormieter).", g6.text(4, 4200, 6000)),
    checkBox(604, "[NAME:26.3.4 Besondere HK Auswahl 2]", "betragen voraussichtlich, erfahrungsgemäß durchschnittlich",
             g6.check(5, 3900, 4800)),
    textBox(600, "[NAME:26.3.4 Besondere HK Betrag][TYP:3]", g6.field(5, 8750, 1400), kRight),
    label(92, 6, "?fc.", g6.text(5, 10210, 500)),

    label(600, 6, "§ 29 Zustand der Mieträume bei Beginn des Mietverhältnisses", g6.text(6, 60, 6500), kBold),
    checkBox(601, "[NAME:27.1 Zustand Auswahl]", "1. Der Mieter übernimmt die Wohnung im gegenwärtigen Zustand.",
             g6.check(7, 360, 6500)),
    textBox(601, "[NAME:27.1 Zustand Zeile 1][TYP:1][LEN:150][SPR:602]", g6.field(8, 660, 10740)),
    textBox(602, "[NAME:27.1 Zustand Zeile 2][TYP:1][LEN:150][SPR:0]", g6.field(9, 660, 10740)),
    checkBox(602, "[NAME:27.2 Zustand Auswahl]",
             "2. Mieter und Vermieter besichtigen die Mieträume vor dem Einzug "
             "gemeinsam; über ihren Zustand wird",
             g6.check(10, 360, 11040)),
    label(602, 6,
          "ein Übergabeprotokoll angefertigt, das Bestandteil dieses Vertrages "
          "ist.",
          g6.text(11, 660, 10000)),

    // Works to be done before moving in: kept for stored contracts, never
    // shown.
    label(604, 6, "3. In den Mieträumen sollen bis zum ", g6.text(12, 360, 2900), kHidden),
    comboBox(601, "[NAME:27.3 Zustand Datum][TYP:2]", g6.field(12, 3300, 1400), kHidden),
    label(22, 6, "folgende Arbeiten durchgeführt werden:", g6.text(12, 4760, 3200), kHidden),
    label(24, 6, "3.1 durch den Vermieter", g6.text(13, 660, 1950), kHidden),
    textBox(604, "[NAME:27.3.1 Vermieter Zeile 1][TYP:1][LEN:115][SPR:605]", g6.field(13, 2700, 8700), kHidden),
    textBox(605, "[NAME:27.3.1 Vermieter Zeile 2][TYP:1][LEN:150][SPR:0]", g6.field(14, 660, 10740), kHidden),
    label(83, 6, "3.2 durch den Mieter", g6.text(15, 660, 1950), kHidden),
    textBox(607, "[NAME:27.3.2 Mieter Zeile 1][TYP:1][LEN:115][SPR:608]", g6.field(15, 2700, 8700), kHidden),
    textBox(608, "[NAME:27.3.2 Mieter Zeile 2][TYP:1][LEN:150][SPR:0]", g6.field(16, 660, 10740), kHidden),

    // Contract costs: kept for stored contracts, never shown.
    label(85, 6, "§ 31 Wirksamkeit der Vertragsbestimmungen", g6.text(17, 60, 5000), kBold | kHidden),
    label(86, 6,
          "Die Kosten dieses Vertragsformulares und die Kosten seiner "
          "Ausfertigung in Höhe von",
          g6.text(18, 360, 6550), kHidden),
    textBox(613, "[NAME:30 Vertragskosten][TYP:3]", g6.field(18, 7000, 1400), kHidden | kRight),
    label(87, 6, "?fc trägt der Mieter.", g6.text(18, 8460, 1900), kHidden),

    // ===================================================== page 7
    copyTemplate(7, kPageWidth),
    label(14, 7, "§ 30 Individuelle Vereinbarungen", g7.text(0, 60, 4000), kBold),
    textBox(701, "[NAME:28 Vereinbarungen Zeile 1][TYP:1][LEN:168][SPR:702]", g7.field(1, 60, 10200)),
    textBox(702, "[NAME:28 Vereinbarungen Zeile 2][TYP:1][LEN:168][SPR:703]", g7.field(2, 60, 10200)),
    textBox(703, "[NAME:28 Vereinbarungen Zeile 3][TYP:1][LEN:168][SPR:704]", g7.field(3, 60, 10200)),
    textBox(704, "[NAME:28 Vereinbarungen Zeile 4][TYP:1][LEN:168][SPR:705]", g7.field(4, 60, 10200)),
    textBox(705, "[NAME:28 Vereinbarungen Zeile 5][TYP:1][LEN:168][SPR:706]", g7.field(5, 60, 10200)),
    textBox(706, "[NAME:28 Vereinbarungen Zeile 6][TYP:1][LEN:168][SPR:707]", g7.field(6, 60, 10200)),
    textBox(707, "[NAME:28 Vereinbarungen Zeile 7][TYP:1][LEN:168][SPR:708]", g7.field(7, 60, 10200)),
    textBox(708, "[NAME:28 Vereinbarungen Zeile 8][TYP:1][LEN:168][SPR:709]", g7.field(8, 60, 10200)),
    textBox(709, "[NAME:28 Vereinbarungen Zeile 9][TYP:1][LEN:168][SPR:710]", g7.field(9, 60, 10200)),
    textBox(710, "[NAME:28 Vereinbarungen Zeile 10][TYP:1][LEN:168][SPR:711]", g7.field(10, 60, 10200)),
    textBox(711, "[NAME:28 Vereinbarungen Zeile 11][TYP:1][LEN:168][SPR:712]", g7.field(11, 60, 10200)),
    textBox(712, "[NAME:28 Vereinbarungen Zeile 12][TYP:1][LEN:168][SPR:713]", g7.field(12, 60, 10200)),
    textBox(713, "[NAME:28 Vereinbarungen Zeile 13][TYP:1][LEN:168][SPR:714]", g7.field(13, 60, 10200)),
    textBox(714, "[NAME:28 Vereinbarungen Zeile 14][TYP:1][LEN:168][SPR:715]", g7.field(14, 60, 10200)),
    textBox(715, "[NAME:28 Vereinbarungen Zeile 15][TYP:1][LEN:168][SPR:716]", g7.field(15, 60, 10200)),
    textBox(716, "[NAME:28 Vereinbarungen Zeile 16][TYP:1][LEN:168][SPR:717]", g7.field(16, 60, 10200)),
    textBox(717, "[NAME:28 Vereinbarungen Zeile 17][TYP:1][LEN:168][SPR:718]", g7.field(17, 60, 10200)),
    // Beside the last lines of the block.
    blockButton(0, 7, g7.button(17, 10400)),
    textBox(718, "[NAME:28 Vereinbarungen Zeile 18][TYP:1][LEN:168][SPR:0]", g7.field(18, 60, 10200)),
};

// The EFH form record: its type code, its window caption (which repeats title label 0), a design
// size of 11880 by 8610 twips, and spans over the two tables above. The spans view static
// constexpr arrays, whose storage lasts for the whole program, so the record and what it points to
// stay valid for every caller. The span sizes are deduced from the arrays, so adding a page or a
// control needs no count update here.
constexpr FormDef kFormEFH{
    "EFH", "Mietvertrag über Einfamilienhaus", 11880, 8610, kPages, kControls,
};

}  // namespace

// This is the only way other files reach this form, because kFormEFH and every table sit in an
// unnamed namespace and have internal linkage. kFormEFH is constexpr and so constant-initialised.
// A call made during another file's static initialisation therefore already sees the complete
// form. Every call returns a reference to the same object; no form is copied or built at run time.
const FormDef& formEFH() { return kFormEFH; }

}  // namespace dorvala::contract
