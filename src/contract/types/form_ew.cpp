// The condominium lease form ("EW") as design data: eight pages, every
// input field with its tag, the block-editor buttons, the copy templates
// and the contract wording between the fields.
//
// Controls are listed page by page in reading order; that order is the
// form's order of controls.
//
// Label indexes are fixed once and for all, because the form-field records
// of EWprgparam.txt address labels by index and a copied label takes its
// page from its index. In use: 0 to 161 except 93, 167 to 170, 200 to 205,
// 300 to 310, 401 to 427 and 600 - 210 labels, 123 of them on another page
// than the one their hundreds digit names (lblM(12) and lblM(167) on page 6,
// lblM(119) on page 7, the graduated-rent captions 46 to 82 on page 5).
// Index 93 stays free so that a copied label of page 0 finds a place in its
// own hundred. The footnote of the index clause at the foot of page 5 is a
// plain label outside the array.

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

// Short alias for the right-alignment flag. It goes on the boxes that hold counts, areas and
// amounts. It is ORed with other flags where a box needs more than one, as in kRight | kDisabled
// on the computed totals of page 3 and kHidden | kRight on the contract-cost box of page 6.
constexpr std::uint16_t kRight = kRightAligned;

// The position of each entry is the page number that every label(), line(), plainLabel(),
// blockButton() and copyTemplate() call below passes as its page argument. Pages run from 0 to 7,
// matching the eight copyTemplate(0..7) calls. Inserting or reordering an entry would therefore
// move controls to another tab without changing a single control line. Appending a ninth page
// needs its own copyTemplate and its own Grid.
constexpr PageDef kPages[] = {
    {"Vermieter/Mieter"},
    {"§ 1 Mietgegenstand"},
    {"§ 2 Mietzeit / § 3 Kündigung"},
    {"§ 4, 6, 7 Miete "},
    {"§ 4 Betriebskosten"},
    {"§ 5 Änderung der Miete"},
    {"§ 10 Elektrizität / § 26 Zustand der Mieträume"},
    {"§ 27 Individuelle Vereinbarungen"},
};

// Page 0: title and parties.
constexpr Grid g0{960, 345};
// Page 1: the flat, its rooms, areas and keys.
constexpr Grid g1{300, 345};
// Room counts: two rows of six, a narrow box and its caption.
constexpr int kRoomStep = 1850;
// Left x of the first column of room-count boxes on page 1. Columns 0 to 5 are filled on both rows
// 2 and 3, giving twelve room types. Moving this value shifts every room box and its caption
// together, because roomX and roomCaptionX both start from it.
constexpr int kRoomLeft = 360;
// Width of one count box. It is shared by the room counts and the key counts, since keyCaptionX
// also adds kRoomBox. Widening it therefore pushes the key captions right as well, not only the
// room captions.
constexpr int kRoomBox = 450;
// Width of a room caption. A box, the 60 gap and a caption take 450 + 60 + 1280 = 1790 of each
// 1850 step. That leaves 60 before the next column's box: caption k ends at 2150 + 1850·k, and box
// k+1 starts at 2210 + 1850·k. Growing either width by more than 60 makes neighbouring columns
// overlap.
constexpr int kRoomCaption = 1280;
// X of room column k, for k from 0 to 5. For example, roomX(1) = 360 + 1850 = 2210, and roomX(5) =
// 360 + 9250 = 9610. No range check is made, so a seventh column (k = 6, at 11460) would start
// outside the 11600-wide panel once its box and caption are added.
constexpr int roomX(int k) { return kRoomLeft + k * kRoomStep; }
// The caption starts 60 to the right of the box's right edge. For k = 5 this gives 9610 + 450 + 60
// = 10120, and the 1280-wide caption ends at 11400. That is the same right margin the full-width
// fields of page 1 use (for example 360 + 11040).
constexpr int roomCaptionX(int k) { return roomX(k) + kRoomBox + 60; }
// Key counts: four per row.
constexpr int kKeyStep = 2800;
// X of key column k, for k from 0 to 3, on rows 16 and 17 of page 1. For example, keyX(3) = 360 +
// 3·2800 = 8760. The left edge matches kRoomLeft by value only, so changing kRoomLeft does not
// move the key columns.
constexpr int keyX(int k) { return 360 + k * kKeyStep; }
// The same offset as roomCaptionX: box width plus a 60 gap. For k = 3 this gives 8760 + 450 + 60 =
// 9270, so the key caption columns move whenever kRoomBox changes.
constexpr int keyCaptionX(int k) { return keyX(k) + kRoomBox + 60; }
// Width of a key caption. Caption k ends at 3020 + 2800·k, which leaves 140 before the next key
// box at 3160 + 2800·k. The last caption, "Briefkastenschlüssel.", ends at 9270 + 2150 = 11420.
// That is slightly past the 11400 margin of the full-width fields but still inside kPageWidth.
constexpr int kKeyCaption = 2150;
// Page 2: term and notice.
constexpr Grid g2{300, 360};
// Page 3: rent, payment, deposit.
constexpr Grid g3{300, 345};
// Page 4: distribution keys of the operating costs (the densest page).
constexpr Grid g4{300, 300};
// The three columns of cost lines: caption, then its key combo.
constexpr int kCol1 = 60;
// Start x of the second column of cost lines; the columns are 3860 apart. The first column's key
// combo ends at 60 + 2590 + 1120 = 3770. The separator line(1, 4, 3845, ...) sits at the midpoint
// between 3770 and 3920 with a literal x. Changing kCol2, kKeyOffset or kKeyWidth therefore needs
// that literal moved by hand.
constexpr int kCol2 = 3920;
// Start x of the third column. The second column's combo ends at 3920 + 3710 = 7630, and the
// separator line(2, ...) is hard-coded at 7705, midway to 7780. The third column's combos end at
// 7780 + 3710 = 11490, which is the widest right edge on page 4 and still inside the 11600 panel.
// The free-text lines below 2.19 are instead placed at kCol3 + 300 with their own width of 3410.
constexpr int kCol3 = 7780;
// Width of a cost-line caption. It stops 40 short of the key combo (2550 against kKeyOffset 2590),
// so a caption may grow by at most 40 before it runs under its combo.
constexpr int kItemWidth = 2550;
// Offset of the key combo from its column's left edge. It is also reused on row 21 to put the
// hand-entered operating-cost total under the first column's combos, at 60 + 2590 = 2650. The
// heating total instead uses the literal offset kCol2 + 3150, because its caption is 3100 wide.
constexpr int kKeyOffset = 2590;
// Width of each distribution-key combo. The two hand-entered total boxes on row 21 reuse it, so
// both total amounts share the combos' width.
constexpr int kKeyWidth = 1120;
// A continuation caption starts at col + 600 and is given kItemWidth - kItemIndent = 1950. It
// therefore ends at col + 2550, exactly where the first-line caption above it ends, and keeps the
// same 40 gap to the combo.
constexpr int kItemIndent = 600;  // continuation line of a cost line
// Page 5: graduated rent and value-protection clause.
constexpr Grid g5{300, 300};
// Page 6: smoke detectors, condition of the premises.
constexpr Grid g6{300, 300};
// Page 7: individual agreements.
constexpr Grid g7{300, 300};

// Each control kind has its own index space. Page 0 holds label(0) and textBox(0); page 4 holds
// checkBox(452) beside textBox(452); page 5 holds checkBox(501), textBox(501) and comboBox(501).
// An index therefore only needs to be unique within its own kind. Within every multi-line text
// group, each line's SPR tag holds the index of the next line's box, and the last line carries
// SPR:0. For example, on page 6 box 601 has SPR:602, 602 has SPR:603, and 603 has SPR:0.
// Renumbering a box means updating the SPR of the line before it. The separator lines of page 4
// stop at rowBottom(19), so the total rows 20 to 22 may run across all three columns.
constexpr ControlDef kControls[] = {
    // ===================================================== page 0
    copyTemplate(0, kPageWidth),
    label(0, 0, "Mietvertrag über Eigentumswohnung", {1300, 120, 9000, 375}, kCentered | kBold, 13.5f),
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
    label(14, 0, "zur Zeit wohnhaft", g0.text(7, 1100, 1500)),
    textBox(5, "[NAME:0.0 Mieter 2 Wohnhaft][TYP:1][LEN:160][SPR:0]", g0.field(7, 2650, 5600)),
    label(15, 0, "Beruf", g0.text(7, 8350, 500)),
    textBox(9, "[NAME:0.0 Mieter 2 Beruf][TYP:1][LEN:40][SPR:0]", g0.field(7, 8900, 2500)),

    label(17, 0, "sowie 3.", g0.text(9, 60, 1000)),
    textBox(6, "[NAME:0.0 Mieter 3 Name][TYP:1][LEN:75][SPR:0]", g0.field(9, 1100, 5000)),
    label(18, 0, "geb. am", g0.text(9, 6200, 700)),
    comboBox(2, "[NAME:0.0 Mieter 3 Geburtsdatum][TYP:2]", g0.field(9, 6950, 1400)),
    label(19, 0, "in", g0.text(9, 8450, 300)),
    textBox(13, "[NAME:0.0 Mieter 3 Geburtsort][TYP:1][LEN:30][SPR:0]", g0.field(9, 8800, 2600)),
    label(20, 0, "zur Zeit wohnhaft", g0.text(10, 1100, 1500)),
    textBox(7, "[NAME:0.0 Mieter 3 Wohnhaft][TYP:1][LEN:160][SPR:0]", g0.field(10, 2650, 5600)),
    label(21, 0, "Beruf", g0.text(10, 8350, 500)),
    textBox(10, "[NAME:0.0 Mieter 3 Beruf][TYP:1][LEN:40][SPR:0]", g0.field(10, 8900, 2500)),
    label(22, 0, "als Mieter", g0.text(11, 1100, 1500)),

    // Texts carried for printing; never shown.
    textBox(90, "[NAME:0.0 Text Vermieter/Mieter][TYP:1]", g0.field(14, 60, 2700), kHidden, 50),
    textBox(91, "[NAME:0.0 Text MV-Stand][TYP:1]", g0.field(14, 2900, 2700), kHidden, 50),
    textBox(92, "[NAME:0.0 Dateiname Archiv][TYP:1]", g0.field(14, 5740, 2700), kHidden),
    textBox(93, "[NAME:0.0 Text MV-Copyright][TYP:1]", g0.field(14, 8580, 2700), kHidden, 100),

    // ===================================================== page 1
    copyTemplate(1, kPageWidth),
    label(100, 1, "Der Vermieter vermietet dem Mieter ", g1.text(0, 60, 2900), kBold),
    label(101, 1, "die Eigentumswohnung im Hause", g1.text(0, 3000, 2500)),
    textBox(100, "[NAME:1.0 Wohnhaus][TYP:1][LEN:68][SPR:0]", g1.field(0, 5550, 3700)),
    label(102, 1, "Geschoss:", g1.text(0, 9300, 800)),
    textBox(101, "[NAME:1.0 Geschoß][TYP:1][LEN:15][SPR:0]", g1.field(0, 10150, 1250)),

    label(103, 1, "1. folgende Wohn- und Nebenräume:", g1.text(1, 60, 3300), kBold),
    textBox(103, "[NAME:1.1 Zimmer][TYP:1][LEN:10][SPR:0]", g1.field(2, roomX(0), kRoomBox), kRight),
    label(23, 1, "Zimmer", g1.text(2, roomCaptionX(0), kRoomCaption)),
    textBox(104, "[NAME:1.1 Küche][TYP:1][LEN:10][SPR:0]", g1.field(2, roomX(1), kRoomBox), kRight),
    label(24, 1, "Küche", g1.text(2, roomCaptionX(1), kRoomCaption)),
    textBox(105, "[NAME:1.1 Diele][TYP:1][LEN:10][SPR:0]", g1.field(2, roomX(2), kRoomBox), kRight),
    label(25, 1, "Diele", g1.text(2, roomCaptionX(2), kRoomCaption)),
    textBox(106, "[NAME:1.1 Bad][TYP:1][LEN:10][SPR:0]", g1.field(2, roomX(3), kRoomBox), kRight),
    label(26, 1, "Bad", g1.text(2, roomCaptionX(3), kRoomCaption)),
    textBox(107, "[NAME:1.1 WC][TYP:1][LEN:10][SPR:0]", g1.field(2, roomX(4), kRoomBox), kRight),
    label(27, 1, "WC", g1.text(2, roomCaptionX(4), kRoomCaption)),
    textBox(108, "[NAME:1.1 Balkon][TYP:1][LEN:10][SPR:0]", g1.field(2, roomX(5), kRoomBox), kRight),
    label(28, 1, "Balkon", g1.text(2, roomCaptionX(5), kRoomCaption)),
    textBox(102, "[NAME:1.1 Loggia][TYP:1][LEN:10][SPR:0]", g1.field(3, roomX(0), kRoomBox), kRight),
    label(30, 1, "Loggia", g1.text(3, roomCaptionX(0), kRoomCaption)),
    textBox(118, "[NAME:1.1 Wintergarten][TYP:1][LEN:10][SPR:0]", g1.field(3, roomX(1), kRoomBox), kRight),
    label(32, 1, "Wintergarten", g1.text(3, roomCaptionX(1), kRoomCaption)),
    textBox(127, "[NAME:1.1 Terrasse][TYP:1][LEN:10][SPR:0]", g1.field(3, roomX(2), kRoomBox), kRight),
    label(33, 1, "Terrasse", g1.text(3, roomCaptionX(2), kRoomCaption)),
    textBox(109, "[NAME:1.1 Mansarde][TYP:1][LEN:10][SPR:0]", g1.field(3, roomX(3), kRoomBox), kRight),
    label(34, 1, "Mansarde", g1.text(3, roomCaptionX(3), kRoomCaption)),
    textBox(110, "[NAME:1.1 Keller][TYP:1][LEN:10][SPR:0]", g1.field(3, roomX(4), kRoomBox), kRight),
    label(35, 1, "Keller", g1.text(3, roomCaptionX(4), kRoomCaption)),
    textBox(111, "[NAME:1.1 Bodenraum][TYP:1][LEN:10][SPR:0]", g1.field(3, roomX(5), kRoomBox), kRight),
    label(36, 1, "Bodenraum", g1.text(3, roomCaptionX(5), kRoomCaption)),

    label(104, 1, "Die Wohnung wird vermietet", g1.text(4, 60, 2250)),
    checkBox(101, "[NAME:1.1 Benutzung Wohnung]", "a) zur Benutzung als Wohnung", g1.check(4, 2400, 3000)),
    checkBox(102, "[NAME:1.1 Benutzung gewerblich]", "b) zur Benutzung für gewerbliche oder freiberufliche Zwecke ",
             g1.check(4, 5450, 5900)),

    label(105, 1, "in folgendem Umfang:", g1.text(5, 60, 1800)),
    textBox(112, "[NAME:1.1 Umfang Zeile 1][TYP:1][LEN:160][SPR:128]", g1.field(5, 1900, 9500)),
    textBox(128, "[NAME:1.1 Umfang Zeile 2][TYP:1][LEN:160][SPR:0]", g1.field(6, 1900, 9500)),
    label(106, 1, "Die Wohnfläche beträgt ca. ", g1.text(7, 60, 2200)),
    textBox(113, "[NAME:1.1 Wohnfläche][TYP:4]", g1.field(7, 2300, 900), kRight),
    label(107, 1, "m². Berechnungsgrundlage sind §§ 1 ff. WoFlV.", g1.text(7, 3260, 4500)),

    label(108, 1, "Garten:", g1.text(8, 60, 700)),
    checkBox(107, "[NAME:1.1 Garten]", "", g1.check(8, 800, 255)),
    label(109, 1, "zur Alleinnutzung (ggfs. Skizze)  ca.", g1.text(8, 1100, 2900)),
    textBox(114, "[NAME:1.1 Gartenfläche][TYP:4]", g1.field(8, 4050, 800), kRight),
    label(110, 1, "m²", g1.text(8, 4910, 300)),
    checkBox(108, "[NAME:1.1 ca. m2 Garten]", "", g1.check(8, 5400, 255)),
    label(111, 1, "zur Mitbenutzung (ggfs. Skizze) ", g1.text(8, 5700, 2800)),
    // Other areas: kept for stored contracts, never shown.
    label(112, 1, "sowie", g1.text(9, 60, 1800), kHidden),
    textBox(117, "[NAME:1.1 sonstige Flächen][TYP:1][LEN:160][SPR:0]", g1.field(9, 1900, 9500), kHidden),

    label(113, 1, "2. Mitvermietet werden folgende Einrichtungen: ", g1.text(10, 60, 4000), kBold),
    textBox(115, "[NAME:1.2 Mitvermietung Zeile 1][TYP:1][LEN:160][SPR:116]", g1.field(10, 4100, 7300)),
    textBox(116, "[NAME:1.2 Mitvermietung Zeile 2][TYP:1][LEN:160][SPR:0]", g1.field(11, 360, 11040)),

    checkBox(109, "[NAME:1.3 Mitbenutzung Einrichtungen]", "", g1.check(12, 60, 255)),
    label(114, 1,
          "3. Der Mieter ist berechtigt, die gemeinschaftlichen Einrichtungen "
          "und Anlagen der Wohnanlage (z. B.",
          g1.text(12, 360, 11040)),
    label(115, 1,
          "Waschküche, Trockenraum, Fahrradkeller) nach Maßgabe der "
          "Hausordnung und der Beschlüsse der",
          g1.text(13, 360, 11040)),
    label(116, 1, "Wohnungseigentümergemeinschaft mitzubenutzen.", g1.text(14, 360, 11040)),

    label(117, 1,
          "4. Dem Mieter werden spätestens bei Vertragsbeginn folgende "
          "Schlüssel ausgehändigt:",
          g1.text(15, 60, 7500), kBold),
    textBox(119, "[NAME:1.4 Hauseingang][TYP:4]", g1.field(16, keyX(0), kRoomBox), kRight),
    label(40, 1, "Hauseingang-,", g1.text(16, keyCaptionX(0), kKeyCaption)),
    textBox(120, "[NAME:1.4 Nebeneingang][TYP:4]", g1.field(16, keyX(1), kRoomBox), kRight),
    label(41, 1, "Nebeneingang-,", g1.text(16, keyCaptionX(1), kKeyCaption)),
    textBox(121, "[NAME:1.4 Wohnungseingang][TYP:4]", g1.field(16, keyX(2), kRoomBox), kRight),
    label(42, 1, "Wohnungseingang-,", g1.text(16, keyCaptionX(2), kKeyCaption)),
    textBox(122, "[NAME:1.4 Zimmer][TYP:1]", g1.field(16, keyX(3), kRoomBox), kRight),
    label(43, 1, "Zimmer-,", g1.text(16, keyCaptionX(3), kKeyCaption)),
    textBox(123, "[NAME:1.4 Boden][TYP:4]", g1.field(17, keyX(0), kRoomBox), kRight),
    label(44, 1, "Boden-,", g1.text(17, keyCaptionX(0), kKeyCaption)),
    textBox(124, "[NAME:1.4 Keller][TYP:4]", g1.field(17, keyX(1), kRoomBox), kRight),
    label(45, 1, "Keller-,", g1.text(17, keyCaptionX(1), kKeyCaption)),
    textBox(125, "[NAME:1.4 Fahrstuhl][TYP:4]", g1.field(17, keyX(2), kRoomBox), kRight),
    label(118, 1, "Fahrstuhl-,", g1.text(17, keyCaptionX(2), kKeyCaption)),
    textBox(126, "[NAME:1.4 Briefkasten][TYP:4]", g1.field(17, keyX(3), kRoomBox), kRight),
    label(120, 1, "Briefkastenschlüssel.", g1.text(17, keyCaptionX(3), kKeyCaption)),
    label(121, 1, "Das Haus ist ausgestattet mit", g1.text(18, 360, 2600)),
    checkBox(103, "[NAME:1.4 Zentral]", "Zentralschließanlage", g1.check(18, 3000, 2200)),
    checkBox(104, "[NAME:1.4 Einzel]", "Einzelschließanlage.", g1.check(18, 5300, 2200)),

    // ===================================================== page 2
    copyTemplate(2, kPageWidth),
    label(200, 2, "§ 2       1. Der Mietvertrag beginnt am", g2.text(0, 60, 3600), kBold),
    comboBox(200, "[NAME:2.1 Mietvertrag Beginn][TYP:2]", g2.field(0, 3700, 1400)),
    checkBox(201, "[NAME:2.2 Laufzeit unbest.Zeit]", "2. Der Mietvertrag läuft auf unbestimmte Zeit.",
             g2.check(1, 360, 4600), kBold),
    checkBox(202, "[NAME:2.3nachtr. Laufzeit unbest.Zeit]", "3. Das Mietverhältnis läuft auf unbestimmte Zeit.",
             g2.check(2, 360, 4800), kBold),
    label(122, 2, "Die Vertragsparteien verzichten wechselseitig für die Dauer von", g2.text(3, 660, 5000)),
    textBox(207, "[NAME:2.3nachtr. Anzahl Monate Verzicht][TYP:4]", g2.field(3, 5700, 600)),
    label(123, 2, "Monaten jeweils auf das Recht zur", g2.text(3, 6360, 2600)),
    label(124, 2, "ordentlichen", g2.text(3, 9000, 1000), kBold),
    label(125, 2, "Kündigung.", g2.text(3, 10050, 1000)),
    label(126, 2,
          "Eine ordentliche Kündigung ist erstmals zum Ablauf dieses "
          "Zeitraums zulässig.",
          g2.text(4, 660, 8000)),

    checkBox(203, "[NAME:2.3 Zeitmietvertrag]",
             "4. Zeitmietvertrag ohne Fortsetzungsmöglichkeit gemäß § 575 BGB:", g2.check(5, 360, 5800), kBold),
    label(127, 2, "Das Mietverhältnis wird auf", g2.text(6, 660, 2200)),
    textBox(200, "[NAME:2.3 Zeitmietvertrag Dauer][TYP:4]", g2.field(6, 2900, 600)),
    label(128, 2, "Jahre geschlossen und endet am", g2.text(6, 3560, 2500)),
    comboBox(201, "[NAME:2.3 Zeitmietvertrag Ende][TYP:2]", g2.field(6, 6100, 1400)),
    label(129, 2, ". Nach Ablauf der Mietzeit will der Vermieter", g2.text(6, 7560, 3800)),
    label(201, 2, "a) die Räume selbst nutzen oder Angehörigen überlassen:", g2.text(7, 660, 5700)),
    textBox(201, "[NAME:2.3 Zeitmietvertrag Ende 1 Zeile 1][TYP:1][LEN:58][SPR:202]", g2.field(7, 6400, 5000)),
    textBox(202, "[NAME:2.3 Zeitmietvertrag Ende 1 Zeile 2][TYP:1][LEN:140][SPR:0]", g2.field(8, 660, 10740)),
    label(202, 2, "b) die Räume beseitigen oder wesentlich verändern:", g2.text(9, 660, 4300)),
    textBox(203, "[NAME:2.3 Zeitmietvertrag Ende 2 zeile 1][TYP:1][LEN:114][SPR:204]", g2.field(9, 5000, 6400)),
    textBox(204, "[NAME:2.3 Zeitmietvertrag Ende 2 Zeile 2][TYP:1][LEN:140][SPR:0]", g2.field(10, 660, 10740)),
    label(203, 2,
          "c) die Räume an einen zur Dienstleistung Verpflichteten vermieten, "
          "und zwar:",
          g2.text(11, 660, 8000)),
    textBox(205, "[NAME:2.3 Zeitmietvertrag Ende 3 Zeile 1][TYP:1][LEN:140][SPR:0]", g2.field(12, 660, 10740)),

    label(16, 2,
          "§ 3     1.2 Die Kündigungsfrist für Wohnraum, der nur zum "
          "vorübergehenden Gebrauch vermietet ist, und für",
          g2.text(13, 60, 11340), kBold),
    label(130, 2, "möblierten Wohnraum in der vom Vermieter selbst bewohnten Wohnung", g2.text(14, 360, 5350)),
    label(204, 2, "beträgt", g2.text(14, 5760, 650)),
    textBox(206, "[NAME:3.1.2 Kündigung Monate][TYP:4]", g2.field(14, 6450, 600)),
    label(131, 2, "Monat(e).", g2.text(14, 7110, 1000)),
    label(205, 2, "Im Übrigen gelten die gesetzlichen Kündigungsfristen.", g2.text(15, 360, 5000)),

    // ===================================================== page 3
    copyTemplate(3, kPageWidth),
    label(300, 3, "§ 4  1. Die Miete beträgt monatlich", g3.text(0, 60, 4500), kBold),
    textBox(300, "[NAME:4.1 Kaltmiete][TYP:3]", g3.field(0, 4700, 1400), kRight),
    label(301, 3, "?fc", g3.text(0, 6160, 450)),
    label(132, 3, "(in Worten", g3.text(0, 6700, 850)),
    textBox(301, "[NAME:4.1 Kaltmiete (Worte)][TYP:1][LEN:90][SPR:0]", g3.field(0, 7600, 3300), kRight),
    label(303, 3, "?fc)", g3.text(0, 10960, 450)),

    label(133, 3, "davon für Wohnraum", g3.text(1, 360, 4200)),
    textBox(302, "[NAME:4.1 davon Wohnraum][TYP:3]", g3.field(1, 4700, 1400), kRight),
    label(305, 3, "?fc", g3.text(1, 6160, 450)),
    label(134, 3, "davon für Geschäftsräume", g3.text(2, 360, 4200)),
    textBox(303, "[NAME:4.1 davon Gewerbe][TYP:3]", g3.field(2, 4700, 1400), kRight),
    label(307, 3, "?fc", g3.text(2, 6160, 450)),
    label(135, 3, "davon für Garage/Stellplatz", g3.text(3, 360, 4200)),
    textBox(304, "[NAME:4.1 davon Stellplatz][TYP:3]", g3.field(3, 4700, 1400), kRight),
    label(309, 3, "?fc", g3.text(3, 6160, 450)),

    label(136, 3, "2. Vorauszahlung auf die Heizkosten", g3.text(4, 60, 4500)),
    textBox(315, "[NAME:4.2 Summe Vz Heizkosten][TYP:3]", g3.field(4, 4700, 1400), kRight | kDisabled),
    label(99, 3, "?fc", g3.text(4, 6160, 450)),
    label(137, 3, "(die Eingabe erfolgt über § 4 Betriebsk.)", g3.text(4, 6700, 3400)),
    label(138, 3, "Vorauszahlung auf die übrigen Betriebskosten", g3.text(5, 360, 4200)),
    textBox(305, "[NAME:4.2 Summe Vz Betriebskosten][TYP:3]", g3.field(5, 4700, 1400), kRight | kDisabled),
    label(29, 3, "?fc", g3.text(5, 6160, 450)),
    label(139, 3, "(die Eingabe erfolgt über § 4 Betriebsk.)", g3.text(5, 6700, 3400)),
    label(140, 3, "Gesamtbetrag der monatlichen Zahlungen", g3.band(6, 60, 4500), kBold, 9.75f),
    textBox(306, "[NAME:4.2 Gesamtmiete][TYP:3]", g3.field(6, 4700, 1400), kRight | kDisabled | kBold, 0, {}, 9.75f),
    label(31, 3, "?fc", g3.text(6, 6160, 450)),

    label(141, 3, "3. Die Zahlung des Gesamtbetrages erfolgt an", g3.text(7, 60, 3900), kBold),
    textBox(316, "[NAME:4.3 Zahlung An][TYP:1][LEN:114][SPR:0]", g3.field(7, 4000, 7400)),
    label(142, 3, "Bank", g3.text(8, 360, 500)),
    textBox(308, "[NAME:4.3 Bankname][TYP:1][LEN:70][SPR:0]", g3.field(8, 900, 3700)),
    label(143, 3, "IBAN", g3.text(8, 4700, 450)),
    textBox(319, "[NAME:4.3 IBAN][TYP:1][LEN:50][SPR:0]", g3.field(8, 5200, 3400)),
    label(144, 3, "BIC", g3.text(8, 8700, 400)),
    textBox(320, "[NAME:4.3 BIC][TYP:1][LEN:30][SPR:0]", g3.field(8, 9150, 2250)),

    label(39, 3, "§ 6  Zahlung der Miete und Betriebskosten", g3.text(9, 60, 5000), kBold),
    checkBox(301, "[NAME:6.1 Zahlung 1]", "1. Herr/Frau", g3.check(10, 360, 1400)),
    textBox(311, "[NAME:6.1 Zahlung 1 Name][TYP:1][LEN:75][SPR:0]", g3.field(10, 1800, 4500)),
    label(145, 3, "ermächtigt den Vermieter widerruflich, den Gesamtbetrag", g3.text(10, 6360, 5040)),
    label(146, 3,
          "monatlich im SEPA-Lastschriftverfahren von folgendem Konto "
          "einzuziehen:",
          g3.text(11, 660, 7000)),
    label(302, 3, "Bank", g3.text(12, 660, 500)),
    textBox(313, "[NAME:6.1 Zahlung 1 Bankname][TYP:1][LEN:70][SPR:0]", g3.field(12, 1200, 3400)),
    label(304, 3, "IBAN", g3.text(12, 4700, 450)),
    textBox(321, "[NAME:6.1 IBAN][TYP:1][LEN:50][SPR:0]", g3.field(12, 5200, 3400)),
    label(306, 3, "BIC", g3.text(12, 8700, 400)),
    textBox(322, "[NAME:6.1 BIC][TYP:1][LEN:30][SPR:0]", g3.field(12, 9150, 2250)),
    label(308, 3,
          "Bei fehlender Kontodeckung ist das Kreditinstitut nicht "
          "verpflichtet, die Lastschrift einzulösen.",
          g3.text(13, 660, 9000)),
    checkBox(302, "[NAME:6.2 Zahlung 2]",
             "2. Die Miete und die Betriebskosten sind monatlich im Voraus, "
             "spätestens am dritten Werktag eines",
             g3.check(14, 360, 11040)),
    label(310, 3,
          "jeden Monats, kostenfrei an den Vermieter oder an die von ihm "
          "benannte Stelle zu zahlen.",
          g3.text(15, 660, 10000)),

    label(37, 3, "§ 7  4. Die vom Mieter zu leistende Mietkaution gemäß § 7 beträgt ", g3.text(16, 60, 5200), kBold),
    textBox(310, "[NAME:4.4 Kautionsbetrag][TYP:3]", g3.field(16, 5300, 1400), kRight),
    label(38, 3, "?fc", g3.text(16, 6760, 450)),

    // Old account fields, kept for stored contracts; never shown.
    textBox(307, "[NAME:4.3 Bankleitzahl][TYP:1][LEN:18][SPR:0]", g3.field(17, 60, 1800), kHidden),
    textBox(309, "[NAME:4.3 Bankkontonummer][TYP:1][LEN:25][SPR:0]", g3.field(17, 2000, 2200), kHidden),
    textBox(312, "[NAME:6.1 Zahlung 1 Kontonummer][TYP:1][LEN:25][SPR:0]", g3.field(17, 4400, 2200), kHidden),
    textBox(314, "[NAME:6.1 Zahlung 1 Bankleitzahl][TYP:1][LEN:25][SPR:0]", g3.field(17, 6800, 1800), kHidden),

    // ===================================================== page 4
    copyTemplate(4, kPageWidth),
    label(90, 4,
          "Zwischen den Vertragsparteien gilt der folgende Verteilungsschlüssel "
          "als vereinbart:",
          g4.text(0, 60, 8000), kBold),
    label(147, 4,
          "Die Kosten der Nummern 2.1 bis 2.5 und 2.7 bis 2.19 werden nach "
          "Miteigentumsanteilen umgelegt,",
          g4.text(1, 60, 11340)),
    label(148, 4,
          "die Kosten der Nummer 2.6 nach dem für die Wohnung maßgeblichen "
          "Bescheid,",
          g4.text(2, 60, 11340)),
    label(149, 4,
          "die Heiz- und Warmwasserkosten nach den Bestimmungen des § 24 "
          "dieses Vertrages.",
          g4.text(3, 60, 11340)),
    label(150, 4,
          "Abweichend von der vorstehenden Regelung wird folgender "
          "Verteilerschlüssel vereinbart:",
          g4.text(4, 60, 7900), kBold),
    label(151, 4, "(Nummer der Kostenart und Schlüssel)", g4.text(4, 8100, 3300)),
    textBox(460, "[NAME:4.2 Abweichende Regelung][TYP:1][LEN:160][SPR:462]", g4.field(5, 360, 11040)),
    textBox(462, "[NAME:4.2 Abweichende Regelung2][TYP:1][LEN:160][SPR:463]", g4.field(6, 360, 11040)),
    textBox(463, "[NAME:4.2 Abweichende Regelung3][TYP:1][LEN:160][SPR:0]", g4.field(7, 360, 11040)),

    // First column.
    label(401, 4, "2.1     Wasserversorgung", g4.text(8, kCol1, kItemWidth)),
    comboBox(401, "[NAME:4.2.1 Wasserversorgung Verteiler][TYP:1]", g4.field(8, kCol1 + kKeyOffset, kKeyWidth)),
    label(402, 4, "2.2.1  Warmwasserkosten", g4.text(9, kCol1, kItemWidth)),
    comboBox(402, "[NAME:4.2.2.1 Warmwasserkosten Verteiler][TYP:1]", g4.field(9, kCol1 + kKeyOffset, kKeyWidth)),
    label(403, 4, "2.2.2  Wartung des", g4.text(10, kCol1, kItemWidth)),
    comboBox(403, "[NAME:4.2.2.2 Wartung d.Warmwasserb. Verteiler][TYP:1]",
             g4.field(10, kCol1 + kKeyOffset, kKeyWidth)),
    label(152, 4, "Warmwasserbereiters ", g4.text(11, kCol1 + kItemIndent, kItemWidth - kItemIndent)),
    label(423, 4, "2.2.3  Untersuchung gemäß", g4.text(12, kCol1, kItemWidth)),
    comboBox(423, "[NAME:4.2.2.3 UntersTrinkwVerordnung Verteiler][TYP:1]",
             g4.field(12, kCol1 + kKeyOffset, kKeyWidth)),
    label(153, 4, "Trinkwasserverordnung", g4.text(13, kCol1 + kItemIndent, kItemWidth - kItemIndent)),
    label(404, 4, "2.3     Fahrstuhlbetriebskosten", g4.text(14, kCol1, kItemWidth)),
    comboBox(404, "[NAME:4.2.3 Fahrstuhl Verteiler][TYP:1]", g4.field(14, kCol1 + kKeyOffset, kKeyWidth)),
    label(405, 4, "2.4.1  Entwässerung", g4.text(15, kCol1, kItemWidth)),
    comboBox(405, "[NAME:4.2.4.1 Entwässerung Verteiler][TYP:1]", g4.field(15, kCol1 + kKeyOffset, kKeyWidth)),
    label(406, 4, "2.4.2  Niederschlagswasser", g4.text(16, kCol1, kItemWidth)),
    comboBox(406, "[NAME:4.2.4.2 Niederschlagswasser Verteiler][TYP:1]", g4.field(16, kCol1 + kKeyOffset, kKeyWidth)),
    label(407, 4, "2.5     Allgemeine Stromkosten", g4.text(17, kCol1, kItemWidth)),
    comboBox(407, "[NAME:4.2.5 Beleuchtung Verteiler][TYP:1]", g4.field(17, kCol1 + kKeyOffset, kKeyWidth)),
    label(408, 4, "2.6     Grundsteuer, Siel und", g4.text(18, kCol1, kItemWidth)),
    comboBox(408, "[NAME:4.2.6 Grundsteuer Verteiler][TYP:1]", g4.field(18, kCol1 + kKeyOffset, kKeyWidth)),
    label(154, 4, "Deichabgaben", g4.text(19, kCol1 + kItemIndent, kItemWidth - kItemIndent)),
    line(1, 4, 3845, g4.rowTop(8), 3845, g4.rowBottom(19)),

    // Second column.
    label(409, 4, "2.7.1  Kosten der Zentralheizung ", g4.text(8, kCol2, kItemWidth)),
    comboBox(409, "[NAME:4.2.7.1 Zentralheizung Verteiler][TYP:1]", g4.field(8, kCol2 + kKeyOffset, kKeyWidth)),
    label(410, 4, "2.7.2  Wartung der Etagenheizung ", g4.text(9, kCol2, kItemWidth)),
    comboBox(410, "[NAME:4.2.7.2 Etagenheizung Verteiler][TYP:1]", g4.field(9, kCol2 + kKeyOffset, kKeyWidth)),
    label(411, 4, "2.8    Straßenreinigung", g4.text(10, kCol2, kItemWidth)),
    comboBox(411, "[NAME:4.2.8 Straßenreinigung Verteiler][TYP:1]", g4.field(10, kCol2 + kKeyOffset, kKeyWidth)),
    label(412, 4, "2.9    Fußwegreinigung", g4.text(11, kCol2, kItemWidth)),
    comboBox(412, "[NAME:4.2.9 Fußwegreinigung Verteiler][TYP:1]", g4.field(11, kCol2 + kKeyOffset, kKeyWidth)),
    label(413, 4, "2.10  Müllabfuhr", g4.text(12, kCol2, kItemWidth)),
    comboBox(413, "[NAME:4.2.10 Müllabfuhr Verteiler][TYP:1]", g4.field(12, kCol2 + kKeyOffset, kKeyWidth)),
    label(414, 4, "2.11  Gebäudereinigung und", g4.text(13, kCol2, kItemWidth)),
    comboBox(414, "[NAME:4.2.11 Gebäudereinigung Verteiler][TYP:1]", g4.field(13, kCol2 + kKeyOffset, kKeyWidth)),
    label(155, 4, "Ungezieferbekämpfung", g4.text(14, kCol2 + kItemIndent, kItemWidth - kItemIndent)),
    label(415, 4, "2.12  Gartenpflege", g4.text(15, kCol2, kItemWidth)),
    comboBox(415, "[NAME:4.2.12 Gartenpflege Verteiler][TYP:1]", g4.field(15, kCol2 + kKeyOffset, kKeyWidth)),
    label(416, 4, "2.13  Schornsteinreinigung", g4.text(16, kCol2, kItemWidth)),
    comboBox(416, "[NAME:4.2.13 Schornsteinreinigung Verteiler][TYP:1]", g4.field(16, kCol2 + kKeyOffset, kKeyWidth)),
    label(417, 4, "2.14  Sach- und", g4.text(17, kCol2, kItemWidth)),
    comboBox(417, "[NAME:4.2.14 Sach u Haftpflichtver. Verteiler][TYP:1]", g4.field(17, kCol2 + kKeyOffset, kKeyWidth)),
    label(156, 4, "Haftpflichtversicherung", g4.text(18, kCol2 + kItemIndent, kItemWidth - kItemIndent)),
    label(418, 4, "2.15  Hauswart", g4.text(19, kCol2, kItemWidth)),
    comboBox(418, "[NAME:4.2.15 Hauswart Verteiler][TYP:1]", g4.field(19, kCol2 + kKeyOffset, kKeyWidth)),
    line(2, 4, 7705, g4.rowTop(8), 7705, g4.rowBottom(19)),

    // Third column, with the inspections under 2.19 and the free lines of
    // other operating costs.
    label(419, 4, "2.16  Gemeinschaftsantenne/", g4.text(8, kCol3, kItemWidth)),
    comboBox(419, "[NAME:4.2.16 Gemeinschaftsantenne Verteiler][TYP:1]", g4.field(8, kCol3 + kKeyOffset, kKeyWidth)),
    label(157, 4, "Breitbandkabelanschluss", g4.text(9, kCol3 + kItemIndent, kItemWidth - kItemIndent)),
    label(420, 4, "2.17  Wäschepflege", g4.text(10, kCol3, kItemWidth)),
    comboBox(420, "[NAME:4.2.17 Wäschepflege Verteiler][TYP:1]", g4.field(10, kCol3 + kKeyOffset, kKeyWidth)),
    label(421, 4, "2.18  Abgasmessung", g4.text(11, kCol3, kItemWidth)),
    comboBox(421, "[NAME:4.2.18 Abgasmessung Verteiler][TYP:1]", g4.field(11, kCol3 + kKeyOffset, kKeyWidth)),
    label(422, 4, "2.19  sonstige Betriebskosten", g4.text(12, kCol3, kItemWidth)),
    comboBox(422, "[NAME:4.2.19 Sonstige Betriebskosten Verteiler][TYP:1]",
             g4.field(12, kCol3 + kKeyOffset, kKeyWidth)),
    label(158, 4, "(Prüfung von Feuerlöschern, Rauchwarn-", g4.text(13, kCol3 + 300, 3400)),
    label(159, 4, "meldern, Blitzschutz- und Hebeanlagen,", g4.text(14, kCol3 + 300, 3400)),
    label(160, 4, "Dachrinnenreinigung u. a.):", g4.text(15, kCol3 + 300, 3400)),
    textBox(425, "[NAME:4.2 Sonstige Betriebskosten Text][TYP:1][LEN:42][SPR:0]", g4.field(16, kCol3 + 300, 3410)),
    textBox(427, "[NAME:4.2 Sonstige Betriebskosten Text2][TYP:1][LEN:42][SPR:0]", g4.field(17, kCol3 + 300, 3410)),
    textBox(428, "[NAME:4.2 Sonstige Betriebskosten Text3][TYP:1][LEN:42][SPR:0]", g4.field(18, kCol3 + 300, 3410)),
    textBox(429, "[NAME:4.2 Sonstige Betriebskosten Text4][TYP:1][LEN:42][SPR:0]", g4.field(19, kCol3 + 300, 3410)),
    textBox(430, "[NAME:4.2 Sonstige Betriebskosten Text5][TYP:1][LEN:42][SPR:0]", g4.field(20, kCol3 + 300, 3410)),

    // Totals entered by hand, and advance or flat rate.
    label(424, 4, "Summe der monatlichen", g4.text(20, kCol1, 2500), kBold),
    label(427, 4, "Betriebskostenvorauszahlung", g4.text(21, kCol1, 2500), kBold),
    textBox(426, "[NAME:4.2 Summe Betriebskosten Manuell Betrag][TYP:3]", g4.field(21, kCol1 + kKeyOffset, kKeyWidth),
            kRight),
    label(425, 4, "monatliche Heizkostenvorauszahlung", g4.text(21, kCol2, 3100), kBold),
    textBox(424, "[NAME:4.2 Summe Heizkosten Manuell Betrag][TYP:3]", g4.field(21, kCol2 + 3150, kKeyWidth), kRight),
    label(426, 4, "Die Betriebskosten werden erhoben als", g4.text(22, kCol1, 3000)),
    checkBox(451, "[NAME:4.2.0 Vorauszahlung]", "Vorauszahlung", g4.check(22, 3100, 1600), kBold),
    checkBox(452, "[NAME:4.2.0 Pauschale]", "Pauschale z. Z. des Vertragsabschlusses", g4.check(22, 4800, 3600), kBold),
    textBox(452, "[NAME:4.2.0 Vz oder Pauschale Text][TYP:1]", g4.field(22, 8500, 1340), kDisabled, 50,
            "Vorauszahlung"),

    // ===================================================== page 5
    copyTemplate(5, kPageWidth),
    checkBox(501, "[NAME:5.1.2 Staffelmiete]", "1.2 Staffelmiete gemäß § 557 a BGB", g5.check(0, 60, 4000), kBold),
    label(55, 5,
          "Die Nettokaltmiete erhöht sich in den folgenden Stufen; zwischen "
          "zwei Erhöhungen liegen jeweils",
          g5.text(1, 360, 10000)),
    label(83, 5, "mindestens zwölf Monate:", g5.text(2, 360, 10000)),

    // Nine steps: before the step, increase, new rent, from when.
    label(46, 5, "1. Von ?fc", g5.text(3, 360, 1100)),
    textBox(501, "[NAME:5.1 Staffelmiete von 1][TYP:3]", g5.field(3, 1500, 1300), kRight),
    label(56, 5, "um ?fc", g5.text(3, 2900, 800)),
    textBox(511, "[NAME:5.1 Staffelmiete um 1][TYP:3]", g5.field(3, 3750, 1300), kRight),
    label(65, 5, "auf ?fc", g5.text(3, 5150, 800)),
    textBox(521, "[NAME:5.1 Staffelmiete auf 1][TYP:3]", g5.field(3, 6000, 1300), kRight),
    label(74, 5, "ab", g5.text(3, 7400, 300)),
    comboBox(501, "[NAME:5.1 Staffelmiete ab 1][TYP:2]", g5.field(3, 7750, 1400)),
    label(47, 5, "2. Von ?fc", g5.text(4, 360, 1100)),
    textBox(502, "[NAME:5.1 Staffelmiete von 2][TYP:3]", g5.field(4, 1500, 1300), kRight),
    label(57, 5, "um ?fc", g5.text(4, 2900, 800)),
    textBox(512, "[NAME:5.1 Staffelmiete um 2][TYP:3]", g5.field(4, 3750, 1300), kRight),
    label(66, 5, "auf ?fc", g5.text(4, 5150, 800)),
    textBox(522, "[NAME:5.1 Staffelmiete auf 2][TYP:3]", g5.field(4, 6000, 1300), kRight),
    label(75, 5, "ab", g5.text(4, 7400, 300)),
    comboBox(502, "[NAME:5.1 Staffelmiete ab 2][TYP:2]", g5.field(4, 7750, 1400)),
    label(48, 5, "3. Von ?fc", g5.text(5, 360, 1100)),
    textBox(503, "[NAME:5.1 Staffelmiete von 3][TYP:3]", g5.field(5, 1500, 1300), kRight),
    label(58, 5, "um ?fc", g5.text(5, 2900, 800)),
    textBox(513, "[NAME:5.1 Staffelmiete um 3][TYP:3]", g5.field(5, 3750, 1300), kRight),
    label(67, 5, "auf ?fc", g5.text(5, 5150, 800)),
    textBox(523, "[NAME:5.1 Staffelmiete auf 3][TYP:3]", g5.field(5, 6000, 1300), kRight),
    label(76, 5, "ab", g5.text(5, 7400, 300)),
    comboBox(503, "[NAME:5.1 Staffelmiete ab 3][TYP:2]", g5.field(5, 7750, 1400)),
    label(49, 5, "4. Von ?fc", g5.text(6, 360, 1100)),
    textBox(504, "[NAME:5.1 Staffelmiete von 4][TYP:3]", g5.field(6, 1500, 1300), kRight),
    label(59, 5, "um ?fc", g5.text(6, 2900, 800)),
    textBox(514, "[NAME:5.1 Staffelmiete um 4][TYP:3]", g5.field(6, 3750, 1300), kRight),
    label(68, 5, "auf ?fc", g5.text(6, 5150, 800)),
    textBox(524, "[NAME:5.1 Staffelmiete auf 4][TYP:3]", g5.field(6, 6000, 1300), kRight),
    label(77, 5, "ab", g5.text(6, 7400, 300)),
    comboBox(504, "[NAME:5.1 Staffelmiete ab 4][TYP:2]", g5.field(6, 7750, 1400)),
    label(50, 5, "5. Von ?fc", g5.text(7, 360, 1100)),
    textBox(505, "[NAME:5.1 Staffelmiete von 5][TYP:3]", g5.field(7, 1500, 1300), kRight),
    label(60, 5, "um ?fc", g5.text(7, 2900, 800)),
    textBox(515, "[NAME:5.1 Staffelmiete um 5][TYP:3]", g5.field(7, 3750, 1300), kRight),
    label(69, 5, "auf ?fc", g5.text(7, 5150, 800)),
    textBox(525, "[NAME:5.1 Staffelmiete auf 5][TYP:3]", g5.field(7, 6000, 1300), kRight),
    label(78, 5, "ab", g5.text(7, 7400, 300)),
    comboBox(505, "[NAME:5.1 Staffelmiete ab 5][TYP:2]", g5.field(7, 7750, 1400)),
    label(51, 5, "6. Von ?fc", g5.text(8, 360, 1100)),
    textBox(506, "[NAME:5.1 Staffelmiete von 6][TYP:3]", g5.field(8, 1500, 1300), kRight),
    label(61, 5, "um ?fc", g5.text(8, 2900, 800)),
    textBox(516, "[NAME:5.1 Staffelmiete um 6][TYP:3]", g5.field(8, 3750, 1300), kRight),
    label(70, 5, "auf ?fc", g5.text(8, 5150, 800)),
    textBox(526, "[NAME:5.1 Staffelmiete auf 6][TYP:3]", g5.field(8, 6000, 1300), kRight),
    label(79, 5, "ab", g5.text(8, 7400, 300)),
    comboBox(506, "[NAME:5.1 Staffelmiete ab 6][TYP:2]", g5.field(8, 7750, 1400)),
    label(52, 5, "7. Von ?fc", g5.text(9, 360, 1100)),
    textBox(507, "[NAME:5.1 Staffelmiete von 7][TYP:3]", g5.field(9, 1500, 1300), kRight),
    label(62, 5, "um ?fc", g5.text(9, 2900, 800)),
    textBox(517, "[NAME:5.1 Staffelmiete um 7][TYP:3]", g5.field(9, 3750, 1300), kRight),
    label(71, 5, "auf ?fc", g5.text(9, 5150, 800)),
    // "Staffelmieteauf 7" without the blank of its neighbours: the name is
    // the key of saved contracts and of the print-field table; keep it.
    textBox(527, "[NAME:5.1 Staffelmieteauf 7][TYP:3]", g5.field(9, 6000, 1300), kRight),
    label(80, 5, "ab", g5.text(9, 7400, 300)),
    comboBox(507, "[NAME:5.1 Staffelmiete ab 7][TYP:2]", g5.field(9, 7750, 1400)),
    label(53, 5, "8. Von ?fc", g5.text(10, 360, 1100)),
    textBox(508, "[NAME:5.1 Staffelmiete von 8][TYP:3]", g5.field(10, 1500, 1300), kRight),
    label(63, 5, "um ?fc", g5.text(10, 2900, 800)),
    textBox(518, "[NAME:5.1 Staffelmiete um 8][TYP:3]", g5.field(10, 3750, 1300), kRight),
    label(72, 5, "auf ?fc", g5.text(10, 5150, 800)),
    textBox(528, "[NAME:5.1 Staffelmiete auf 8][TYP:3]", g5.field(10, 6000, 1300), kRight),
    label(81, 5, "ab", g5.text(10, 7400, 300)),
    comboBox(508, "[NAME:5.1 Staffelmiete ab 8][TYP:2]", g5.field(10, 7750, 1400)),
    label(54, 5, "9. Von ?fc", g5.text(11, 360, 1100)),
    textBox(509, "[NAME:5.1 Staffelmiete von 9][TYP:3]", g5.field(11, 1500, 1300), kRight),
    label(64, 5, "um ?fc", g5.text(11, 2900, 800)),
    // "Staffelmieteum 9" likewise: a stored key, spelt as saved contracts
    // and the print-field table have it.
    textBox(519, "[NAME:5.1 Staffelmieteum 9][TYP:3]", g5.field(11, 3750, 1300), kRight),
    label(73, 5, "auf ?fc", g5.text(11, 5150, 800)),
    textBox(529, "[NAME:5.1 Staffelmiete auf 9][TYP:3]", g5.field(11, 6000, 1300), kRight),
    label(82, 5, "ab", g5.text(11, 7400, 300)),
    comboBox(509, "[NAME:5.1 Staffelmiete ab 9][TYP:2]", g5.field(11, 7750, 1400)),

    checkBox(502, "[NAME:5.1.3 Wertsicherungsklausel]", "1.3 Wertsicherungsklausel gemäß § 557 b BGB",
             g5.check(12, 60, 4200), kBold),
    label(84, 5,
          "Die Nettokaltmiete richtet sich nach dem vom Statistischen "
          "Bundesamt ermittelten Verbraucherpreisindex für Deutschland.",
          g5.text(13, 360, 11040)),
    label(86, 5,
          "Hat sich der Index seit Vertragsbeginn oder seit der letzten "
          "Anpassung geändert, kann jede Vertragspartei durch Erklärung",
          g5.text(14, 360, 11040)),
    label(88, 5,
          "in Textform eine entsprechende Anpassung der Miete verlangen. Die "
          "Erklärung nennt die eingetretene Änderung des Index",
          g5.text(15, 360, 11040)),
    label(89, 5, "und die neue Miete oder die Erhöhung als Geldbetrag.", g5.text(16, 360, 11040)),
    label(91, 5,
          "Die geänderte Miete ist vom Beginn des übernächsten Monats nach "
          "dem Zugang der Erklärung an zu zahlen.",
          g5.text(17, 360, 11040)),
    label(92, 5,
          "Von Erhöhungen nach §§ 559 bis 560 BGB abgesehen, bleibt die Miete "
          "jeweils mindestens ein Jahr unverändert.",
          g5.text(18, 360, 11040)),
    label(161, 5,
          "Eine Erhöhung bis zur ortsüblichen Vergleichsmiete (§ 558 BGB) ist "
          "während der Indexvereinbarung ausgeschlossen.",
          g5.text(19, 360, 11040)),

    // Footnote of the index clause, outside the label array.
    plainLabel(5,
               "Zu 1.3: Der Verbraucherpreisindex für Deutschland wird vom "
               "Statistischen Bundesamt in Wiesbaden monatlich ermittelt und "
               "veröffentlicht.",
               g5.text(22, 60, 11040)),

    // ===================================================== page 6
    copyTemplate(6, kPageWidth),
    label(167, 6, "§ 10 Elektrizität und andere Versorgungsleitungen", g6.text(0, 60, 5000), kBold),
    label(12, 6, "4. Die Pflicht zur Wartung der Rauchmelder übernimmt", g6.text(1, 360, 4300)),
    checkBox(603, "[NAME:10.4 Mieter]", "Mieter ", g6.check(1, 4700, 1100)),
    checkBox(604, "[NAME:10.4 Vermieter]", "Vermieter ", g6.check(1, 5900, 1300)),
    label(170, 6, "(Zutreffendes bitte ankreuzen)", g6.text(1, 7300, 2600)),

    label(600, 6, "§ 26 Zustand der Mieträume bei Beginn des Mietverhältnisses", g6.text(3, 60, 6500), kBold),
    checkBox(601, "[NAME:24.1 Zustand Auswahl]", "1. Der Mieter übernimmt die Wohnung im gegenwärtigen Zustand.",
             g6.check(4, 360, 6500)),
    textBox(601, "[NAME:24.1 Zustand Zeile 1][TYP:1][LEN:150][SPR:602]", g6.field(5, 660, 9600)),
    blockButton(1, 6, g6.button(5, 10400)),
    textBox(602, "[NAME:24.1 Zustand Zeile 2][TYP:1][LEN:150][SPR:603]", g6.field(6, 660, 9600)),
    textBox(603, "[NAME:24.1 Zustand Zeile 3][TYP:1][LEN:150][SPR:0]", g6.field(7, 660, 9600)),
    checkBox(602, "[NAME:24.2 Zustand Auswahl]",
             "2. Mieter und Vermieter besichtigen die Wohnung vor dem Einzug "
             "gemeinsam; über ihren Zustand wird",
             g6.check(8, 360, 11040)),
    label(94, 6,
          "ein Übergabeprotokoll angefertigt, das von beiden Seiten "
          "unterschrieben wird und Bestandteil",
          g6.text(9, 660, 10000)),
    label(95, 6, "dieses Vertrages ist.", g6.text(10, 660, 10000)),

    // Works to be done before moving in: kept for stored contracts, never
    // shown.
    label(96, 6, "3. In den Mieträumen sollen bis zum ", g6.text(11, 360, 2800), kHidden),
    comboBox(601, "[NAME:24.2 Zustand Datum][TYP:2]", g6.field(11, 3200, 1400), kHidden),
    label(97, 6, "folgende Arbeiten durchgeführt werden:", g6.text(11, 4660, 3200), kHidden),
    label(98, 6, "3.1 durch den Vermieter", g6.text(12, 660, 3000), kHidden),
    textBox(604, "[NAME:24.3.1 Vermieter Zeile 1][TYP:1][LEN:150][SPR:605]", g6.field(13, 660, 9600), kHidden),
    blockButton(2, 6, g6.button(13, 10400), kHidden),
    textBox(605, "[NAME:24.3.1 Vermieter Zeile 2][TYP:1][LEN:150][SPR:606]", g6.field(14, 660, 9600), kHidden),
    textBox(606, "[NAME:24.3.1 Vermieter Zeile 3][TYP:1][LEN:150][SPR:0]", g6.field(15, 660, 9600), kHidden),
    label(168, 6, "3.2 durch den Mieter", g6.text(16, 660, 3000), kHidden),
    textBox(607, "[NAME:24.3.2 Mieter Zeile 1][TYP:1][LEN:150][SPR:608]", g6.field(17, 660, 9600), kHidden),
    blockButton(3, 6, g6.button(17, 10400), kHidden),
    textBox(608, "[NAME:24.3.2 Mieter Zeile 2][TYP:1][LEN:150][SPR:609]", g6.field(18, 660, 9600), kHidden),
    textBox(609, "[NAME:24.3.2 Mieter Zeile 3][TYP:1][LEN:150][SPR:0]", g6.field(19, 660, 9600), kHidden),

    // Contract costs: kept for stored contracts, never shown.
    label(85, 6, "§ 27 Wirksamkeit der Vertragsbestimmungen", g6.text(20, 60, 5000), kBold | kHidden),
    label(169, 6,
          "Die Kosten dieses Vertragsformulares und die Kosten seiner "
          "Ausfertigung in Höhe von",
          g6.text(21, 360, 6550), kHidden),
    textBox(613, "[NAME:27 Vertragskosten][TYP:3]", g6.field(21, 7000, 1400), kHidden | kRight),
    label(87, 6, "?fc trägt der Mieter.", g6.text(21, 8460, 1900), kHidden),

    // ===================================================== page 7
    copyTemplate(7, kPageWidth),
    label(119, 7, "§ 27 Individuelle Vereinbarungen", g7.text(0, 60, 4000), kBold),
    textBox(701, "[NAME:25 Vereinbarungen Zeile 1][TYP:1][LEN:168][SPR:702]", g7.field(1, 60, 10200)),
    blockButton(0, 7, g7.button(1, 10400)),
    textBox(702, "[NAME:25 Vereinbarungen Zeile 2][TYP:1][LEN:168][SPR:703]", g7.field(2, 60, 10200)),
    textBox(703, "[NAME:25 Vereinbarungen Zeile 3][TYP:1][LEN:168][SPR:704]", g7.field(3, 60, 10200)),
    textBox(704, "[NAME:25 Vereinbarungen Zeile 4][TYP:1][LEN:168][SPR:705]", g7.field(4, 60, 10200)),
    textBox(705, "[NAME:25 Vereinbarungen Zeile 5][TYP:1][LEN:168][SPR:706]", g7.field(5, 60, 10200)),
    textBox(706, "[NAME:25 Vereinbarungen Zeile 6][TYP:1][LEN:168][SPR:707]", g7.field(6, 60, 10200)),
    textBox(707, "[NAME:25 Vereinbarungen Zeile 7][TYP:1][LEN:168][SPR:708]", g7.field(7, 60, 10200)),
    textBox(708, "[NAME:25 Vereinbarungen Zeile 8][TYP:1][LEN:168][SPR:709]", g7.field(8, 60, 10200)),
    textBox(709, "[NAME:25 Vereinbarungen Zeile 9][TYP:1][LEN:168][SPR:710]", g7.field(9, 60, 10200)),
    textBox(710, "[NAME:25 Vereinbarungen Zeile 10][TYP:1][LEN:168][SPR:711]", g7.field(10, 60, 10200)),
    textBox(711, "[NAME:25 Vereinbarungen Zeile 11][TYP:1][LEN:168][SPR:712]", g7.field(11, 60, 10200)),
    textBox(712, "[NAME:25 Vereinbarungen Zeile 12][TYP:1][LEN:168][SPR:713]", g7.field(12, 60, 10200)),
    textBox(713, "[NAME:25 Vereinbarungen Zeile 13][TYP:1][LEN:168][SPR:714]", g7.field(13, 60, 10200)),
    textBox(714, "[NAME:25 Vereinbarungen Zeile 14][TYP:1][LEN:168][SPR:715]", g7.field(14, 60, 10200)),
    textBox(715, "[NAME:25 Vereinbarungen Zeile 15][TYP:1][LEN:168][SPR:716]", g7.field(15, 60, 10200)),
    textBox(716, "[NAME:25 Vereinbarungen Zeile 16][TYP:1][LEN:168][SPR:717]", g7.field(16, 60, 10200)),
    textBox(717, "[NAME:25 Vereinbarungen Zeile 17][TYP:1][LEN:168][SPR:718]", g7.field(17, 60, 10200)),
    textBox(718, "[NAME:25 Vereinbarungen Zeile 18][TYP:1][LEN:168][SPR:0]", g7.field(18, 60, 10200)),
};

// Binds the form's short code and title to the page and control tables. It also takes two further
// numbers whose meaning FormDef, not this file, defines. Because kPages and kControls are
// constexpr arrays at namespace scope, they have static storage duration. That lets this constant,
// and any references it keeps into them, be built at compile time.
constexpr FormDef kFormEW{
    "EW", "Mietvertrag für Eigentumswohnung", 14205, 8955, kPages, kControls,
};

}  // namespace

// Returns a reference to a constant-initialized object with static storage duration. The reference
// stays valid for the whole run, and calling this before or during other static initialization is
// well defined, since no constructor runs at load time. Every caller shares the one read-only
// definition, so nothing here is copied or rebuilt per call.
const FormDef& formEW() { return kFormEW; }

}  // namespace dorvala::contract
