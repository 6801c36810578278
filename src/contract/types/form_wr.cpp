// The residential lease form ("WR") as design data: eight pages, every input
// field with its tag, the block-editor buttons, the copy templates and the
// contract wording between the fields.
//
// Controls are listed page by page in reading order; that order is the
// form's order of controls. Label indexes are fixed once and for all: the
// form-field records of WRprgparam.txt address labels by index, and a copied
// label takes its page from its index. The labels 0 to 160 are all in use
// except 34, 36, 42 and 44; no label has an index from 161 to 199.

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
using layout::textBox;

// Usable area of a page panel below the tab strip.
constexpr int kPageWidth = 11600;

// Short alias so that the many right-aligned entries fit on one line. The flags are bits of a
// std::uint16_t and are combined with |, as in kRight | kDisabled | kBold on the total-rent box
// 306 or kHidden | kRight on the hidden contract-costs box 610. Right alignment is used mostly on
// amount and count boxes (TYP:3 and TYP:4). It is also set on the room-key box 122 and the
// rent-in-words box 301, even though both are TYP:1.
constexpr std::uint16_t kRight = kRightAligned;

// One entry per page, in page order. The position of an entry here is the page number that the
// copyTemplate, label, blockButton and line entries in kControls pass, so pages 0 to 7 of the
// table map to entries 0 to 7. Text, check and combo boxes carry no page argument in their own
// entries. Pages 2 and 6 each cover two contract sections under one title. Inserting or reordering
// an entry would set every later page's controls under another title. Because a copied label takes
// its page from its index, it would also break the label indexes.
constexpr PageDef kPages[] = {
    {"Mieter/Vermieter"},
    {"§ 1 Mietgegenstand"},
    {"§ 2 Mietzeit / § 3 Kündigung"},
    {"§ 4, 6, 7 Miete "},
    {"§ 4 Betriebskosten"},
    {"§ 5 Änderung der Miete"},
    {"§ 10 Elektrizität / § 26 Zustand der Mieträume "},
    {"§ 27 Individuelle Vereinbarungen"},
};

// Page 0: title and parties.
constexpr Grid g0{960, 345};
// Page 1: the rented flat.
constexpr Grid g1{300, 345};
// Page 2: term and notice.
constexpr Grid g2{300, 360};
// Page 3: rent, payment, deposit.
constexpr Grid g3{300, 345};
// Page 4: operating costs (the densest page).
constexpr Grid g4{300, 315};
// Page 4, the three columns of cost items: item caption, then its key combo.
constexpr int kCol1 = 60;
// Left edge of the second column. Column 1 ends at 60 + 2590 + 1120 = 3770, the divider line(1)
// stands at x 3845, and column 2 begins here at 3920, so the divider keeps 75 units clear on each
// side. The same spacing repeats further right: 3920 + 2590 + 1120 = 7630, divider line(2) at
// 7705, column 3 at 7780. Moving a column edge therefore also means moving the x of the matching
// divider, which appears twice in its line() call.
constexpr int kCol2 = 3920;
// Left edge of the third column. Its key combos end at 7780 + 2590 + 1120 = 11490, which leaves
// 110 units inside kPageWidth (11600). The five free lines for other operating costs start at
// kCol3 + 300 and are 3410 wide, so they end at the same 11490 and line up with the key combos
// above them.
constexpr int kCol3 = 7780;
// Width of an item caption. It ends 40 units before the key combo, since kKeyOffset 2590 − 2550 =
// 40. A caption too long for one line continues in a second label at column + 600 with width 1950,
// which ends at column + 2550, the same right edge. For example, "Warmwasserbereiters " under item
// 2.2.2 in row 11 spans 660 to 2610. A continuation takes the row below it, which is why column 1
// places no key combo in rows 11, 13 and 19.
constexpr int kItemWidth = 2550;
// Offset of each key combo from its column's left edge. The hand-entered monthly operating-cost
// total (box 426) in row 20 reuses it, so that box lines up under column 1's keys at x 2650. The
// heating total (box 424) uses its own offset of 3150 instead, because its caption (label 146) is
// 3100 wide. That puts the box at 3920 + 3150 = 7070, 50 units after the caption.
constexpr int kKeyOffset = 2590;
// Width of each key combo. Together with kKeyOffset it fixes each column's right edge at column +
// 3710, which gives 3770, 7630 and 11490. The divider positions are matched to these edges. The
// third column's free lines also give 300 + 3410 = 3710, so they end at the same edge.
constexpr int kKeyWidth = 1120;
// Page 5: graduated rent and index clause.
constexpr Grid g5{300, 300};
// Page 6: smoke detectors, condition of the premises.
constexpr Grid g6{300, 300};
// Page 7: individual agreements.
constexpr Grid g7{300, 300};

// Every control of the form, in one constant table. Each page's block opens with
// copyTemplate(page, kPageWidth). Labels, text boxes, combo boxes and check boxes each number
// their own ids. Label 200, text box 200 and combo box 200 all exist, as do label 602, check box
// 602 and text box 602, so an id is unique only within its kind. In a text box tag, SPR holds the
// id of the box for the next line of the same text, and 0 ends the chain. Examples are 460 → 462 →
// 463 → 0 and 701 → … → 718 → 0. Hidden entries stay in the table like visible ones.
constexpr ControlDef kControls[] = {
    // ===================================================== page 0
    copyTemplate(0, kPageWidth),
    label(0, 0, "Mietvertrag über Wohnraum", {1300, 120, 9000, 375}, kCentered | kBold, 13.5f),
    label(1, 0,
          "Dieses Formular wird zweifach ausgedruckt: ein Exemplar für den "
          "Mieter, eines für den Vermieter",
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
    textBox(11, "[NAME:0.0 Mieter 1 Geburtsort][TYP:1][LEN:28][SPR:0]", g0.field(3, 8800, 2600)),
    label(8, 0, "zur Zeit wohnhaft", g0.text(4, 1100, 1500)),
    textBox(3, "[NAME:0.0 Mieter 1 Wohnhaft][TYP:1][LEN:160][SPR:0]", g0.field(4, 2650, 5600)),
    label(9, 0, "Beruf", g0.text(4, 8350, 500)),
    textBox(8, "[NAME:0.0 Mieter 1 Beruf][TYP:1][LEN:38][SPR:0]", g0.field(4, 8900, 2500)),

    label(10, 0, "sowie 2.", g0.text(6, 60, 1000)),
    textBox(4, "[NAME:0.0 Mieter 2 Name][TYP:1][LEN:75][SPR:0]", g0.field(6, 1100, 5000)),
    label(11, 0, "geb. am", g0.text(6, 6200, 700)),
    comboBox(1, "[NAME:0.0 Mieter 2 Geburtsdatum][TYP:2]", g0.field(6, 6950, 1400)),
    label(12, 0, "in", g0.text(6, 8450, 300)),
    textBox(12, "[NAME:0.0 Mieter 2 Geburtsort][TYP:1][LEN:28][SPR:0]", g0.field(6, 8800, 2600)),
    label(13, 0, "zur Zeit wohnhaft", g0.text(7, 1100, 1500)),
    textBox(5, "[NAME:0.0 Mieter 2 Wohnhaft][TYP:1][LEN:160][SPR:0]", g0.field(7, 2650, 5600)),
    label(14, 0, "Beruf", g0.text(7, 8350, 500)),
    textBox(9, "[NAME:0.0 Mieter 2 Beruf][TYP:1][LEN:38][SPR:0]", g0.field(7, 8900, 2500)),

    label(15, 0, "sowie 3.", g0.text(9, 60, 1000)),
    textBox(6, "[NAME:0.0 Mieter 3 Name][TYP:1][LEN:75][SPR:0]", g0.field(9, 1100, 5000)),
    label(16, 0, "geb. am", g0.text(9, 6200, 700)),
    comboBox(2, "[NAME:0.0 Mieter 3 Geburtsdatum][TYP:2]", g0.field(9, 6950, 1400)),
    label(17, 0, "in", g0.text(9, 8450, 300)),
    textBox(13, "[NAME:0.0 Mieter 3 Geburtsort][TYP:1][LEN:28][SPR:0]", g0.field(9, 8800, 2600)),
    label(18, 0, "zur Zeit wohnhaft", g0.text(10, 1100, 1500)),
    textBox(7, "[NAME:0.0 Mieter 3 Wohnhaft][TYP:1][LEN:160][SPR:0]", g0.field(10, 2650, 5600)),
    label(19, 0, "Beruf", g0.text(10, 8350, 500)),
    textBox(10, "[NAME:0.0 Mieter 3 Beruf][TYP:1][LEN:38][SPR:0]", g0.field(10, 8900, 2500)),
    label(20, 0, "als Mieter", g0.text(11, 1100, 1500)),

    // Texts carried for printing; never shown.
    textBox(90, "[NAME:0.0 Text Vermieter/Mieter][TYP:1]", g0.field(14, 60, 2700), kHidden, 50),
    textBox(91, "[NAME:0.0 Text MV-Stand][TYP:1]", g0.field(14, 2900, 2700), kHidden, 50),
    textBox(92, "[NAME:0.0 Dateiname Archiv][TYP:1]", g0.field(14, 5740, 2700), kHidden),
    textBox(93, "[NAME:0.0 Text MV-Copyright][TYP:1]", g0.field(14, 8580, 2700), kHidden, 100),

    // ===================================================== page 1
    copyTemplate(1, kPageWidth),
    label(21, 1, "1. Vermietet wird die Wohnung im Hause", g1.text(0, 60, 3300), kBold),
    textBox(100, "[NAME:1.0 Wohnhaus][TYP:1][LEN:116][SPR:0]", g1.field(0, 3400, 5200)),
    label(22, 1, "Geschoss/Lage:", g1.text(0, 8700, 1200)),
    textBox(101, "[NAME:1.0 Geschoß][TYP:1][LEN:28][SPR:0]", g1.field(0, 9950, 1450)),

    label(23, 1, "bestehend aus folgenden Räumen:", g1.text(1, 60, 3000)),
    textBox(103, "[NAME:1.1 Zimmer][TYP:1][LEN:10][SPR:0]", g1.field(2, 360, 500), kRight),
    label(24, 1, "Zimmer", g1.text(2, 920, 1500)),
    textBox(104, "[NAME:1.1 Küche][TYP:1][LEN:10][SPR:0]", g1.field(2, 2560, 500), kRight),
    label(25, 1, "Küche", g1.text(2, 3120, 1500)),
    textBox(105, "[NAME:1.1 Diele][TYP:1][LEN:10][SPR:0]", g1.field(2, 4760, 500), kRight),
    label(26, 1, "Diele", g1.text(2, 5320, 1500)),
    textBox(106, "[NAME:1.1 Bad][TYP:1][LEN:10][SPR:0]", g1.field(2, 6960, 500), kRight),
    label(27, 1, "Bad", g1.text(2, 7520, 1500)),
    textBox(107, "[NAME:1.1 WC][TYP:1][LEN:10][SPR:0]", g1.field(2, 9160, 500), kRight),
    label(28, 1, "WC", g1.text(2, 9720, 1500)),
    textBox(108, "[NAME:1.1 Balkon][TYP:1][LEN:10][SPR:0]", g1.field(3, 360, 500), kRight),
    label(29, 1, "Balkon", g1.text(3, 920, 1500)),
    textBox(109, "[NAME:1.1 Mansarde][TYP:1][LEN:10][SPR:0]", g1.field(3, 2560, 500), kRight),
    label(30, 1, "Mansarde", g1.text(3, 3120, 1500)),
    textBox(110, "[NAME:1.1 Keller][TYP:1][LEN:10][SPR:0]", g1.field(3, 4760, 500), kRight),
    label(31, 1, "Keller", g1.text(3, 5320, 1500)),
    textBox(111, "[NAME:1.1 Bodenraum][TYP:1][LEN:10][SPR:0]", g1.field(3, 6960, 500), kRight),
    label(32, 1, "Bodenraum", g1.text(3, 7520, 1500)),

    checkBox(101, "[NAME:1.1 Benutzung Wohnung]", "a) zur Benutzung als Wohnung", g1.check(4, 360, 3300)),
    checkBox(102, "[NAME:1.1 Benutzung gewerblich]", "b) zur Benutzung für gewerbliche oder freiberufliche Zwecke ",
             g1.check(4, 3800, 5600)),

    label(33, 1, "in folgendem Umfang:", g1.text(5, 60, 1800)),
    textBox(112, "[NAME:1.1 Umfang][TYP:1][LEN:160][SPR:0]", g1.field(5, 1900, 9500)),
    label(35, 1, "Die Wohnfläche beträgt ca.", g1.text(6, 60, 2200)),
    textBox(113, "[NAME:1.1 Wohnfläche][TYP:4]", g1.field(6, 2300, 900), kRight),
    label(37, 1, "m² (berechnet nach der Wohnflächenverordnung).", g1.text(6, 3260, 5000)),

    label(38, 1, "Garten:", g1.text(7, 60, 700)),
    checkBox(107, "[NAME:1.1 Garten]", "zur Alleinnutzung (ggfs. Skizze)  ca.", g1.check(7, 800, 3300)),
    textBox(114, "[NAME:1.1 Gartenfläche][TYP:4]", g1.field(7, 4150, 800), kRight),
    label(39, 1, "m²", g1.text(7, 5010, 300)),
    checkBox(108, "[NAME:1.1 ca. m2 Garten]", "zur Mitbenutzung (ggfs. Skizze)", g1.check(7, 5500, 3300)),

    label(40, 1, "2. Mitvermietet werden:", g1.text(8, 60, 2000), kBold),
    textBox(115, "[NAME:1.2 Mitvermietung Zeile 1][TYP:1][LEN:160][SPR:116]", g1.field(8, 2100, 9300)),
    textBox(116, "[NAME:1.2 Mitvermietung Zeile 2][TYP:1][LEN:160][SPR:0]", g1.field(9, 2100, 9300)),
    label(41, 1, "sowie", g1.text(10, 60, 2000), kHidden),
    textBox(117, "[NAME:1.1 sonstige Flächen][TYP:1][LEN:160][SPR:0]", g1.field(10, 2100, 9300), kHidden),

    checkBox(109, "[NAME:1.3 Mitbenutzung Einrichtungen]", "", g1.check(11, 60, 255)),
    label(43, 1,
          "3. Der Mieter darf die gemeinschaftlichen Einrichtungen und Anlagen "
          "des Hauses (z. B. Waschküche,",
          g1.text(11, 360, 11000)),
    label(45, 1,
          "Trockenraum, Fahrradkeller) nach Maßgabe der Hausordnung "
          "mitbenutzen.",
          g1.text(12, 360, 11000)),

    label(83, 1,
          "4. Dem Mieter werden für die Mietzeit folgende Schlüssel "
          "ausgehändigt:",
          g1.text(13, 60, 7000), kBold),
    checkBox(105, "[NAME:1.4 Schlüssel]", "", g1.check(14, 60, 255)),
    label(85, 1, "a)", g1.text(14, 360, 300)),
    textBox(119, "[NAME:1.4 Hauseingang][TYP:4]", g1.field(14, 800, 450), kRight),
    label(86, 1, "Hauseingang-,", g1.text(14, 1310, 1900)),
    textBox(120, "[NAME:1.4 Nebeneingang][TYP:4]", g1.field(14, 3400, 450), kRight),
    label(87, 1, "Nebeneingang-,", g1.text(14, 3910, 1900)),
    textBox(121, "[NAME:1.4 Wohnungseingang][TYP:4]", g1.field(14, 6000, 450), kRight),
    label(88, 1, "Wohnungseingang-,", g1.text(14, 6510, 1900)),
    textBox(122, "[NAME:1.4 Zimmer][TYP:1]", g1.field(14, 8600, 450), kRight),
    label(89, 1, "Zimmer-,", g1.text(14, 9110, 1900)),
    textBox(123, "[NAME:1.4 Boden][TYP:4]", g1.field(15, 800, 450), kRight),
    label(90, 1, "Boden-,", g1.text(15, 1310, 1900)),
    textBox(124, "[NAME:1.4 Keller][TYP:4]", g1.field(15, 3400, 450), kRight),
    label(91, 1, "Keller-,", g1.text(15, 3910, 1900)),
    textBox(125, "[NAME:1.4 Fahrstuhl][TYP:4]", g1.field(15, 6000, 450), kRight),
    label(92, 1, "Fahrstuhl-,", g1.text(15, 6510, 1900)),
    textBox(126, "[NAME:1.4 Briefkasten][TYP:4]", g1.field(15, 8600, 450), kRight),
    label(93, 1, "Briefkastenschlüssel.", g1.text(15, 9110, 1900)),
    checkBox(106, "[NAME:1.4 siehe Übergabeprotokoll]", "", g1.check(16, 60, 255)),
    label(94, 1, "b)  siehe Übergabeprotokoll", g1.text(16, 360, 3000)),
    label(95, 1, "Schließanlage:", g1.text(17, 360, 1300)),
    checkBox(103, "[NAME:1.4 Zentral]", "Zentralschließanlage", g1.check(17, 1700, 2200)),
    checkBox(104, "[NAME:1.4 Einzel]", "Einzelschließanlage.", g1.check(17, 4100, 2200)),

    // ===================================================== page 2
    copyTemplate(2, kPageWidth),
    label(200, 2, "§ 2       1. Der Mietvertrag beginnt am", g2.text(0, 60, 3600), kBold),
    comboBox(200, "[NAME:2.1 Mietvertrag Beginn][TYP:2]", g2.field(0, 3700, 1400)),
    checkBox(201, "[NAME:2.2 Laufzeit unbest.Zeit]", "2. Der Mietvertrag läuft auf unbestimmte Zeit.",
             g2.check(1, 360, 4600), kBold),
    checkBox(202, "[NAME:2.3nachtr. Laufzeit unbest.Zeit]", "3. Das Mietverhältnis läuft auf unbestimmte Zeit.",
             g2.check(2, 360, 4800), kBold),
    label(96, 2, "Beide Vertragsparteien verzichten wechselseitig für die Dauer von", g2.text(3, 660, 5000)),
    textBox(207, "[NAME:2.3nachtr. Anzahl Monate Verzicht][TYP:4]", g2.field(3, 5700, 600)),
    label(97, 2, "Monaten auf ihr Recht zur ordentlichen Kündigung.", g2.text(3, 6360, 5000)),
    label(98, 2,
          "Eine ordentliche Kündigung ist erstmals zum Ablauf dieses "
          "Zeitraums zulässig.",
          g2.text(4, 660, 8000)),

    checkBox(203, "[NAME:2.3 Zeitmietvertrag]",
             "4. Zeitmietvertrag ohne Fortsetzungsmöglichkeit gemäß § 575 BGB:", g2.check(5, 360, 5800), kBold),
    label(99, 2, "Das Mietverhältnis wird auf", g2.text(6, 660, 2200)),
    textBox(200, "[NAME:2.3 Zeitmietvertrag Dauer ][TYP:4]", g2.field(6, 2900, 600)),
    label(100, 2, "Jahre geschlossen und endet am", g2.text(6, 3560, 2500)),
    comboBox(201, "[NAME:2.3 Zeitmietvertrag Ende][TYP:2]", g2.field(6, 6100, 1400)),
    label(101, 2, ". Nach Ablauf der Mietzeit will der Vermieter", g2.text(6, 7560, 3800)),
    label(102, 2, "a) die Räume selbst nutzen oder Angehörigen überlassen:", g2.text(7, 660, 5700)),
    textBox(201, "[NAME:2.3 Zeitmietvertrag Ende 1 Zeile 1][TYP:1][LEN:58][SPR:202]", g2.field(7, 6400, 5000)),
    textBox(202, "[NAME:2.3 Zeitmietvertrag Ende 1 Zeile 2][TYP:1][LEN:140][SPR:0]", g2.field(8, 660, 10740)),
    label(103, 2, "b) die Räume beseitigen oder wesentlich verändern:", g2.text(9, 660, 4300)),
    textBox(203, "[NAME:2.3 Zeitmietvertrag Ende 2 zeile 1][TYP:1][LEN:114][SPR:204]", g2.field(9, 5000, 6400)),
    textBox(204, "[NAME:2.3 Zeitmietvertrag Ende 2 Zeile 2][TYP:1][LEN:140][SPR:0]", g2.field(10, 660, 10740)),
    label(104, 2,
          "c) die Räume an einen zur Dienstleistung Verpflichteten vermieten, "
          "und zwar:",
          g2.text(11, 660, 8000)),
    textBox(205, "[NAME:2.3 Zeitmietvertrag Ende 3 Zeile 1][TYP:1][LEN:140][SPR:0]", g2.field(12, 660, 10740)),

    label(105, 2,
          "§ 3     1.2 Die Kündigungsfrist für Wohnraum, der nur zum "
          "vorübergehenden Gebrauch vermietet ist, und für",
          g2.text(13, 60, 11340), kBold),
    label(106, 2,
          "möblierten Wohnraum in der vom Vermieter selbst bewohnten Wohnung "
          "beträgt",
          g2.text(14, 360, 6000)),
    textBox(206, "[NAME:3.1.2 Kündigung Monate][TYP:4]", g2.field(14, 6400, 600)),
    label(107, 2, "Monat(e).", g2.text(14, 7060, 1000)),

    // ===================================================== page 3
    copyTemplate(3, kPageWidth),
    label(300, 3, "§ 4  1. Die Miete beträgt monatlich", g3.text(0, 60, 4500), kBold),
    textBox(300, "[NAME:4.1 Kaltmiete][TYP:3]", g3.field(0, 4700, 1400), kRight),
    label(301, 3, "?fc", g3.text(0, 6160, 450)),
    label(108, 3, "(in Worten", g3.text(0, 6700, 850)),
    textBox(301, "[NAME:4.1 Kaltmiete (Worte)][TYP:1][LEN:90][SPR:0]", g3.field(0, 7600, 3300), kRight),
    label(303, 3, "?fc)", g3.text(0, 10960, 450)),

    label(109, 3, "davon für Wohnraum", g3.text(1, 360, 4200)),
    textBox(302, "[NAME:4.1 davon Wohnraum][TYP:3]", g3.field(1, 4700, 1400), kRight),
    label(305, 3, "?fc", g3.text(1, 6160, 450)),
    label(110, 3, "davon für gewerblich genutzte Räume", g3.text(2, 360, 4200)),
    textBox(303, "[NAME:4.1 davon Gewerbe][TYP:3]", g3.field(2, 4700, 1400), kRight),
    label(111, 3, "?fc", g3.text(2, 6160, 450)),
    label(112, 3, "davon für Garage/Stellplatz", g3.text(3, 360, 4200)),
    textBox(304, "[NAME:4.1 davon Stellplatz][TYP:3]", g3.field(3, 4700, 1400), kRight),
    label(113, 3, "?fc", g3.text(3, 6160, 450)),

    label(114, 3, "2. Vorauszahlung auf die Heizkosten", g3.text(4, 60, 4500)),
    textBox(316, "[NAME:4.2 Summe Vz Heizkosten][TYP:3]", g3.field(4, 4700, 1400), kRight | kDisabled),
    label(115, 3, "?fc", g3.text(4, 6160, 450)),
    label(116, 3, "(Eingabe unter § 4 Betriebskosten)", g3.text(4, 6700, 3200)),
    label(117, 3, "3. Vorauszahlung auf die übrigen Betriebskosten", g3.text(5, 60, 4500)),
    textBox(305, "[NAME:4.2 Summe Vorauszahlungen][TYP:3]", g3.field(5, 4700, 1400), kRight | kDisabled),
    label(118, 3, "?fc", g3.text(5, 6160, 450)),
    label(119, 3, "(Eingabe unter § 4 Betriebskosten)", g3.text(5, 6700, 3200)),
    label(120, 3, "Gesamtbetrag der monatlichen Zahlungen", g3.band(6, 60, 4500), kBold, 9.75f),
    textBox(306, "[NAME:4.2 Gesamtmiete][TYP:3]", g3.field(6, 4700, 1400), kRight | kDisabled | kBold, 0, {}, 9.75f),
    label(121, 3, "?fc", g3.text(6, 6160, 450)),

    label(122, 3, "4. Zahlungsempfänger:", g3.text(7, 60, 2000), kBold),
    textBox(313, "[NAME:4.3 Zahlung An][TYP:1][LEN:114][SPR:0]", g3.field(7, 2100, 6000)),
    label(123, 3, "Bank", g3.text(8, 360, 500)),
    textBox(308, "[NAME:4.3 Bankname][TYP:1][LEN:70][SPR:0]", g3.field(8, 900, 3700)),
    label(124, 3, "IBAN", g3.text(8, 4700, 450)),
    textBox(319, "[NAME:4.3 IBAN][TYP:1][LEN:50][SPR:0]", g3.field(8, 5200, 3400)),
    label(125, 3, "BIC", g3.text(8, 8700, 400)),
    textBox(320, "[NAME:4.3 BIC][TYP:1][LEN:30][SPR:0]", g3.field(8, 9150, 2250)),

    label(126, 3, "§ 6  Zahlung der Miete und Betriebskosten", g3.text(9, 60, 5000), kBold),
    checkBox(301, "[NAME:6.1 Zahlung 1]", "1. Herr/Frau", g3.check(10, 360, 1400)),
    textBox(311, "[NAME:6.1 Zahlung 1 Name][TYP:1][LEN:75][SPR:0]", g3.field(10, 1800, 4500)),
    label(127, 3, "ermächtigt den Vermieter widerruflich, den Gesamtbetrag", g3.text(10, 6360, 5040)),
    label(128, 3,
          "monatlich im SEPA-Lastschriftverfahren von folgendem Konto "
          "einzuziehen:",
          g3.text(11, 660, 7000)),
    label(129, 3, "Bank", g3.text(12, 660, 500)),
    textBox(315, "[NAME:6.1 Zahlung 1 Bankname][TYP:1][LEN:70][SPR:0]", g3.field(12, 1200, 3400)),
    label(130, 3, "IBAN", g3.text(12, 4700, 450)),
    textBox(317, "[NAME:6.1 IBAN][TYP:1][LEN:50][SPR:0]", g3.field(12, 5200, 3400)),
    label(131, 3, "BIC", g3.text(12, 8700, 400)),
    textBox(318, "[NAME:6.1 BIC][TYP:1][LEN:30][SPR:0]", g3.field(12, 9150, 2250)),
    checkBox(302, "[NAME:6.2 Zahlung 2]",
             "2. Die Miete und die Vorauszahlungen sind monatlich im Voraus, "
             "spätestens am dritten Werktag des Monats, zu zahlen.",
             g3.check(13, 360, 11040)),

    label(132, 3, "§ 7  Die vom Mieter zu leistende Mietkaution gemäß § 7 beträgt ", g3.text(14, 60, 5200), kBold),
    textBox(310, "[NAME:4.4 Kautionsbetrag][TYP:3]", g3.field(14, 5300, 1400), kRight),
    label(133, 3, "?fc", g3.text(14, 6760, 450)),

    // Old account fields, kept for stored contracts; never shown.
    textBox(307, "[NAME:4.3 Bankleitzahl][TYP:1][LEN:18][SPR:0]", g3.field(16, 60, 1800), kHidden),
    textBox(309, "[NAME:4.3 Bankkontonummer][TYP:1][LEN:25][SPR:0]", g3.field(16, 2000, 2200), kHidden),
    textBox(312, "[NAME:6.1 Zahlung 1 Kontonummer][TYP:1][LEN:20][SPR:0]", g3.field(16, 4400, 2200), kHidden),
    textBox(314, "[NAME:6.1 Zahlung 1 Bankleitzahl][TYP:1][LEN:20][SPR:0]", g3.field(16, 6800, 1800), kHidden),

    // ===================================================== page 4
    copyTemplate(4, kPageWidth),
    label(134, 4,
          "Zwischen den Vertragsparteien gilt der folgende Verteilungsschlüssel "
          "als vereinbart:",
          g4.text(0, 60, 8000), kBold),
    label(135, 4,
          "Die Betriebskosten werden nach dem Verhältnis der Wohnflächen "
          "umgelegt, soweit unten kein anderer Schlüssel eingetragen ist.",
          g4.text(1, 60, 11340)),
    label(136, 4,
          "Heiz- und Warmwasserkosten werden nach der Heizkostenverordnung "
          "verteilt; verbrauchsabhängig erfasste Kosten nach Verbrauch.",
          g4.text(2, 60, 11340)),
    label(137, 4,
          "Die Grundsteuer wird nach dem für das Grundstück maßgeblichen "
          "Bescheid umgelegt.",
          g4.text(3, 60, 11340)),
    label(138, 4,
          "Abweichend von der vorstehenden Regelung wird folgender "
          "Verteilerschlüssel vereinbart:",
          g4.text(4, 60, 8000), kBold),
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
    label(139, 4, "Warmwasserbereiters ", g4.text(11, kCol1 + 600, 1950)),
    label(423, 4, "2.2.3  Untersuchung gemäß", g4.text(12, kCol1, kItemWidth)),
    comboBox(423, "[NAME:4.2.2.3 UntersTrinkwVerordnung Verteiler][TYP:1]",
             g4.field(12, kCol1 + kKeyOffset, kKeyWidth)),
    label(140, 4, "Trinkwasserverordnung", g4.text(13, kCol1 + 600, 1950)),
    label(404, 4, "2.3     Fahrstuhlbetriebskosten", g4.text(14, kCol1, kItemWidth)),
    comboBox(404, "[NAME:4.2.3 Fahrstuhl Verteiler][TYP:1]", g4.field(14, kCol1 + kKeyOffset, kKeyWidth)),
    label(405, 4, "2.4.1  Entwässerung", g4.text(15, kCol1, kItemWidth)),
    comboBox(405, "[NAME:4.2.4.1 Entwässerung Verteiler][TYP:1]", g4.field(15, kCol1 + kKeyOffset, kKeyWidth)),
    label(406, 4, "2.4.2  Niederschlagswasser", g4.text(16, kCol1, kItemWidth)),
    comboBox(406, "[NAME:4.2.4.2 Niederschlagswasser Verteiler][TYP:1]", g4.field(16, kCol1 + kKeyOffset, kKeyWidth)),
    label(407, 4, "2.5     Beleuchtung", g4.text(17, kCol1, kItemWidth)),
    comboBox(407, "[NAME:4.2.5 Beleuchtung Verteiler][TYP:1]", g4.field(17, kCol1 + kKeyOffset, kKeyWidth)),
    label(408, 4, "2.6     Grundsteuer, Siel und", g4.text(18, kCol1, kItemWidth)),
    comboBox(408, "[NAME:4.2.6 Grundsteuer Verteiler][TYP:1]", g4.field(18, kCol1 + kKeyOffset, kKeyWidth)),
    label(141, 4, "Deichabgaben", g4.text(19, kCol1 + 600, 1950)),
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
    label(142, 4, "Ungezieferbekämpfung", g4.text(14, kCol2 + 600, 1950)),
    label(415, 4, "2.12  Gartenpflege", g4.text(15, kCol2, kItemWidth)),
    comboBox(415, "[NAME:4.2.12 Gartenpflege Verteiler][TYP:1]", g4.field(15, kCol2 + kKeyOffset, kKeyWidth)),
    label(416, 4, "2.13  Schornsteinreinigung", g4.text(16, kCol2, kItemWidth)),
    comboBox(416, "[NAME:4.2.13 Schornsteinreinigung Verteiler][TYP:1]", g4.field(16, kCol2 + kKeyOffset, kKeyWidth)),
    label(417, 4, "2.14  Sach- und", g4.text(17, kCol2, kItemWidth)),
    comboBox(417, "[NAME:4.2.14 Sach u Haftpflichtver. Verteiler][TYP:1]", g4.field(17, kCol2 + kKeyOffset, kKeyWidth)),
    label(143, 4, "Haftpflichtversicherung", g4.text(18, kCol2 + 600, 1950)),
    label(418, 4, "2.15  Hauswart", g4.text(19, kCol2, kItemWidth)),
    comboBox(418, "[NAME:4.2.15 Hauswart Verteiler][TYP:1]", g4.field(19, kCol2 + kKeyOffset, kKeyWidth)),
    line(2, 4, 7705, g4.rowTop(8), 7705, g4.rowBottom(19)),

    // Third column, with the free lines of other operating costs.
    label(419, 4, "2.16  Gemeinschaftsantenne/", g4.text(8, kCol3, kItemWidth)),
    comboBox(419, "[NAME:4.2.16 Gemeinschaftsantenne Verteiler][TYP:1]", g4.field(8, kCol3 + kKeyOffset, kKeyWidth)),
    label(144, 4, "Breitbandkabelanschluss", g4.text(9, kCol3 + 600, 1950)),
    label(420, 4, "2.17  Wäschepflege", g4.text(10, kCol3, kItemWidth)),
    comboBox(420, "[NAME:4.2.17 Wäschepflege Verteiler][TYP:1]", g4.field(10, kCol3 + kKeyOffset, kKeyWidth)),
    label(421, 4, "2.18  Abgasmessung", g4.text(11, kCol3, kItemWidth)),
    comboBox(421, "[NAME:4.2.18 Abgasmessung Verteiler][TYP:1]", g4.field(11, kCol3 + kKeyOffset, kKeyWidth)),
    label(422, 4, "2.19  sonstige Betriebskosten", g4.text(12, kCol3, kItemWidth)),
    comboBox(422, "[NAME:4.2.19 Sonstige Betriebskosten Verteiler][TYP:1]",
             g4.field(12, kCol3 + kKeyOffset, kKeyWidth)),
    textBox(425, "[NAME:4.2 Sonstige Betriebskosten Text][TYP:1][LEN:42][SPR:0]", g4.field(13, kCol3 + 300, 3410)),
    textBox(427, "[NAME:4.2 Sonstige Betriebskosten Text2][TYP:1][LEN:42][SPR:0]", g4.field(14, kCol3 + 300, 3410)),
    textBox(428, "[NAME:4.2 Sonstige Betriebskosten Text3][TYP:1][LEN:42][SPR:0]", g4.field(15, kCol3 + 300, 3410)),
    textBox(429, "[NAME:4.2 Sonstige Betriebskosten Text4][TYP:1][LEN:42][SPR:0]", g4.field(16, kCol3 + 300, 3410)),
    textBox(430, "[NAME:4.2 Sonstige Betriebskosten Text5][TYP:1][LEN:42][SPR:0]", g4.field(17, kCol3 + 300, 3410)),

    // Totals entered by hand, and advance or flat rate.
    label(145, 4, "Summe der monatlichen", g4.text(20, kCol1, 2500), kBold),
    textBox(426, "[NAME:4.2 Summe Betriebskosten Manuell Betrag][TYP:3]", g4.field(20, kCol1 + kKeyOffset, kKeyWidth),
            kRight),
    label(146, 4, "monatliche Heizkostenvorauszahlung", g4.text(20, kCol2, 3100), kBold),
    textBox(424, "[NAME:4.2 Summe Heizkosten Manuell Betrag][TYP:3]", g4.field(20, kCol2 + 3150, kKeyWidth), kRight),
    checkBox(451, "[NAME:4.2.0 Vorauszahlung]", "Vorauszahlung (jährl. Abrechnung)", g4.check(21, 60, 3300), kBold),
    checkBox(452, "[NAME:4.2.0 Pauschale]", "Pauschale z. Z. des Vertragsabschlusses (keine jährl. Abrechnung)",
             g4.check(21, 3450, 6600), kBold),
    textBox(452, "[NAME:4.2.0 Vz oder Pauschale Text][TYP:1]", g4.field(21, 10150, 1340), kDisabled, 50,
            "Vorauszahlung"),

    // ===================================================== page 5
    copyTemplate(5, kPageWidth),
    checkBox(501, "[NAME:5.1.2 Staffelmiete]", "1.2 Staffelmiete gemäß § 557 a BGB", g5.check(0, 60, 4000), kBold),
    label(55, 5,
          "Die Nettokaltmiete erhöht sich, jeweils nach Ablauf von mindestens "
          "einem Jahr, wie folgt:",
          g5.text(1, 360, 10000)),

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
    label(147, 5,
          "Die Nettokaltmiete richtet sich nach dem vom Statistischen "
          "Bundesamt ermittelten Verbraucherpreisindex für Deutschland.",
          g5.text(12, 360, 11040)),
    label(148, 5,
          "Hat sich der Index seit Vertragsbeginn oder seit der letzten "
          "Anpassung geändert, kann jede Vertragspartei durch Erklärung",
          g5.text(13, 360, 11040)),
    label(149, 5,
          "in Textform eine entsprechende Anpassung der Miete verlangen. Die "
          "Erklärung nennt die eingetretene Änderung des Index",
          g5.text(14, 360, 11040)),
    label(150, 5, "und die neue Miete oder die Erhöhung als Geldbetrag.", g5.text(15, 360, 11040)),
    label(151, 5,
          "Die geänderte Miete ist vom Beginn des übernächsten Monats nach "
          "dem Zugang der Erklärung an zu zahlen.",
          g5.text(16, 360, 11040)),
    label(152, 5,
          "Von Erhöhungen nach §§ 559 bis 560 BGB abgesehen, bleibt die Miete "
          "jeweils mindestens ein Jahr unverändert.",
          g5.text(17, 360, 11040)),
    label(153, 5,
          "Eine Erhöhung bis zur ortsüblichen Vergleichsmiete (§ 558 BGB) ist "
          "während der Indexvereinbarung ausgeschlossen. *)",
          g5.text(18, 360, 11040)),
    label(154, 5,
          "*) Staffelmiete und Wertsicherungsklausel schließen einander aus: "
          "bitte höchstens eine der beiden Vereinbarungen ankreuzen.",
          g5.text(22, 60, 11340)),

    // ===================================================== page 6
    copyTemplate(6, kPageWidth),
    label(155, 6, "§ 10 Elektrizität und andere Versorgungsleitungen", g6.text(0, 60, 5000), kBold),
    label(156, 6, "4. Die Pflicht zur Wartung der Rauchmelder übernimmt", g6.text(1, 360, 4300)),
    checkBox(603, "[NAME:10.4 Mieter]", "Mieter ", g6.check(1, 4700, 1100)),
    checkBox(604, "[NAME:10.4 Vermieter]", "Vermieter ", g6.check(1, 5900, 1300)),

    label(600, 6, "§ 26 Zustand der Mieträume bei Beginn des Mietverhältnisses", g6.text(3, 60, 6500), kBold),
    checkBox(601, "[NAME:24.1 Zustand Auswahl]", "1. Der Mieter übernimmt die Wohnung im gegenwärtigen Zustand.",
             g6.check(4, 360, 6500)),
    textBox(601, "[NAME:24.1 Zustand Zeile 1][TYP:1][LEN:150][SPR:602]", g6.field(5, 660, 9600)),
    textBox(602, "[NAME:24.1 Zustand Zeile 2][TYP:1][LEN:150][SPR:603]", g6.field(6, 660, 9600)),
    textBox(603, "[NAME:24.1 Zustand Zeile 3][TYP:1][LEN:150][SPR:0]", g6.field(7, 660, 9600)),
    blockButton(1, 6, g6.button(5, 10400)),
    checkBox(602, "[NAME:24.2 Zustand Auswahl]",
             "2. Mieter und Vermieter besichtigen die Wohnung vor dem Einzug "
             "gemeinsam; über ihren Zustand wird",
             g6.check(8, 360, 11040)),
    label(602, 6,
          "ein Übergabeprotokoll angefertigt, das Bestandteil dieses Vertrages "
          "ist.",
          g6.text(9, 660, 10000)),

    // Works to be done before moving in: kept for stored contracts, never
    // shown.
    label(157, 6, "3. In den Mieträumen sind bis zum", g6.text(11, 360, 2800), kHidden),
    comboBox(601, "[NAME:24.2 Zustand Datum][TYP:2]", g6.field(11, 3200, 1400), kHidden),
    label(158, 6, "folgende Arbeiten auszuführen:", g6.text(11, 4660, 3000), kHidden),
    label(159, 6, "3.1 vom Vermieter:", g6.text(12, 660, 3000), kHidden),
    textBox(604, "[NAME:24.3.1 Vermieter Zeile 1][TYP:1][LEN:150][SPR:605]", g6.field(13, 660, 9600), kHidden),
    textBox(605, "[NAME:24.3.1 Vermieter Zeile 2][TYP:1][LEN:150][SPR:606]", g6.field(14, 660, 9600), kHidden),
    textBox(606, "[NAME:24.3.1 Vermieter Zeile 3][TYP:1][LEN:150][SPR:0]", g6.field(15, 660, 9600), kHidden),
    blockButton(2, 6, g6.button(13, 10400), kHidden),
    label(160, 6, "3.2 vom Mieter:", g6.text(16, 660, 3000), kHidden),
    textBox(607, "[NAME:24.3.2 Mieter Zeile 1][TYP:1][LEN:150][SPR:608]", g6.field(17, 660, 9600), kHidden),
    textBox(608, "[NAME:24.3.2 Mieter Zeile 2][TYP:1][LEN:150][SPR:609]", g6.field(18, 660, 9600), kHidden),
    textBox(609, "[NAME:24.3.2 Mieter Zeile 3][TYP:1][LEN:150][SPR:0]", g6.field(19, 660, 9600), kHidden),
    blockButton(3, 6, g6.button(17, 10400), kHidden),
    textBox(610, "[NAME:27 Vertragskosten][TYP:3]", g6.field(20, 660, 1400), kHidden | kRight),

    // ===================================================== page 7
    copyTemplate(7, kPageWidth),
    label(84, 7, "§ 27 Individuelle Vereinbarungen", g7.text(0, 60, 4000), kBold),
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

// Joins the form code "WR", its title, two numbers, the page list and the control table into the
// one constant that formWR returns. The title is the same text as label 0 on page 0. The first
// number, 11880, is 280 more than kPageWidth, the width that each copyTemplate receives.
constexpr FormDef kFormWR{
    "WR", "Mietvertrag über Wohnraum", 11880, 8610, kPages, kControls,
};

}  // namespace

// Returns a reference to kFormWR. That object is constant-initialised and has static storage
// duration, so the reference stays valid for the whole run and every caller sees the same object.
// Because kFormWR sits in an unnamed namespace, other files can reach it only through this
// function.
const FormDef& formWR() { return kFormWR; }

}  // namespace dorvala::contract
