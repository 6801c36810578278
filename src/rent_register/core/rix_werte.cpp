/*
 * Fixed layout tables for the survey sheet form, the rules that make its option boxes act as
 * groups, and the tables that turn ticked boxes into sheet codes. Every table is a function-local
 * static built on first use and handed out by reference or span, so callers never own it. The
 * boxes form five groups: 0..4 year built, 5/6 public funding, 7..9 position on the floor, 10..12
 * heating and 13/14 windows. gruppenPartner and the code tables must use these same groups.
 * bogenWerteAbleiten reads the texts through zuText and each group's code through gruppenCode.
 */
#include "rent_register/core/rix_werte.h"

#include "core/text.h"

namespace dorvala::rix {

// Each entry's index equals its array position, so textFelder()[kTxtPlz] is the postcode box. The
// four equipment boxes share one left edge and width and step down by 330 twips: 315 height plus a
// 15 gap. Boxes 5, 6 and 8 are the ones not editable.
const std::array<TextFeld, kTextAnzahl>& textFelder() {
    static const std::array<TextFeld, kTextAnzahl> kFelder = {{
        {0, "Wohnung mit sonstiger Ausstattung", 4830, 4920, 4755, true, 50},
        {1, "", 4830, 5250, 4755, true, 50},
        {2, "", 4830, 5580, 4755, true, 50},
        {3, "", 4830, 5910, 4755, true, 50},
        {4, "Mitglieds-Nr. Orv", 1890, 1020, 1245, true, 0},
        {5, "Vermieter", 1890, 1380, 9765, false, 0},
        {6, "", 1890, 1710, 9765, false, 0},
        {7, "Vermieter Tel. Nr.", 1890, 2040, 2085, true, 0},
        {8, "Gründstück", 1890, 2490, 9765, false, 0},
        {9, "PLZ", 1890, 2850, 1245, true, 0},
        {10, "Ort", 3780, 2850, 4695, true, 0},
        {11, "Jahr der Modernisierung (KWJJ)", 7710, 3360, 645, true, 4},
        {12, "Wohnungs-Nr.", 7710, 4020, 645, true, 4},
    }};
    return kFelder;
}

// Index equals position, and the partner and code tables name boxes by it. The position boxes are
// listed middle, right, left, but on screen right (4710) lies above middle (4950) and left (5190).
const std::array<Kaestchen, kKaestchenAnzahl>& kaestchenListe() {
    static const std::array<Kaestchen, kKaestchenAnzahl> kListe = {{
        {0, "bis 31.12.1948", 1590, 3360, 1725},
        {1, "    1949 - 1960", 1590, 3570, 1725},
        {2, "    1961 - 1981", 1590, 3780, 1725},
        {3, "    1982 - 2000", 1590, 3990, 1725},
        {4, " ab 01.01.2001", 1590, 4200, 1725},
        {5, "nein", 8820, 6930, 765},
        {6, "ja", 8910, 6690, 675},
        {7, "mitte", 2430, 4950, 885},
        {8, "rechts", 2430, 4710, 885},
        {9, "links", 2430, 5190, 885},
        {10, "Nachtspeicher/Gaskaminofen", 450, 6060, 2865},
        {11, "Zentralheizung", 450, 5820, 2865},
        {12, "Ofenheizung", 450, 6300, 2865},
        {13, "Isolierverglasung/Doppelvergl.", 360, 7380, 2955},
        {14, "einfach verglast", 360, 7140, 2955},
    }};
    return kListe;
}

// Each box lists every other box of its group, so a tick clears the rest. For example, index 8
// yields {7, 9}. kTabelle is read by position, so it must stay in index order.
std::span<const int> gruppenPartner(int index) {
    static constexpr int k0[] = {1, 2, 3, 4};
    static constexpr int k1[] = {0, 2, 3, 4};
    static constexpr int k2[] = {0, 1, 3, 4};
    static constexpr int k3[] = {0, 1, 2, 4};
    static constexpr int k4[] = {0, 1, 2, 3};
    static constexpr int k5[] = {6};
    static constexpr int k6[] = {5};
    static constexpr int k7[] = {8, 9};
    static constexpr int k8[] = {7, 9};
    static constexpr int k9[] = {7, 8};
    static constexpr int k10[] = {11, 12};
    static constexpr int k11[] = {10, 12};
    static constexpr int k12[] = {10, 11};
    static constexpr int k13[] = {14};
    static constexpr int k14[] = {13};
    static constexpr std::span<const int> kTabelle[] = {k0, k1, k2,  k3,  k4,  k5,  k6, k7,
                                                        k8, k9, k10, k11, k12, k13, k14};
    // A negative index or one of 15 or more gives an empty span, so the caller's clearing loop
    // does nothing.
    if (index < 0 || index >= kKaestchenAnzahl) return {};
    return kTabelle[index];
}

// Codes follow box order: box 0 gives 1, and so on up to box 4, which gives 5.
std::span<const Kodierung> kodierungBaujahr() {
    static constexpr Kodierung k[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}};
    return k;
}
// Box 8 (right) gives 1, box 7 (middle) gives 2 and box 9 (left) gives 3.
std::span<const Kodierung> kodierungLage() {
    static constexpr Kodierung k[] = {{7, 2}, {8, 1}, {9, 3}};
    return k;
}
std::span<const Kodierung> kodierungHeizung() {
    static constexpr Kodierung k[] = {{10, 2}, {11, 1}, {12, 3}};
    return k;
}
std::span<const Kodierung> kodierungFenster() {
    static constexpr Kodierung k[] = {{13, 2}, {14, 1}};
    return k;
}
std::span<const Kodierung> kodierungFinanzierung() {
    static constexpr Kodierung k[] = {{5, 2}, {6, 1}};
    return k;
}

// Walks the table in order and returns the code of the first ticked box. If boxes 7 and 8 are both
// ticked, the position code is 2 because 7 comes first. Entries whose box lies outside 0..14 are
// skipped rather than read. An untouched form gives 0.
int gruppenCode(std::span<const Kodierung> tabelle, const std::array<bool, kKaestchenAnzahl>& k) {
    for (const auto& e : tabelle)
        if (e.kaestchen >= 0 && e.kaestchen < kKaestchenAnzahl && k[e.kaestchen]) return e.code;
    return 0;
}

// Example: ticks on boxes 2, 8, 11, 13 and 5 give baujahr 3, lage 1, heizung 1, fenster 2 and
// finanzierung 2.
BogenWerte bogenWerteAbleiten(const RixEingaben& e) {
    BogenWerte w;
    w.mitgliedsNr = zuText(e.text[kTxtMitgliedsNr]);
    w.telefon = zuText(e.text[kTxtTelefon]);
    w.plz = zuText(e.text[kTxtPlz]);
    w.ort = zuText(e.text[kTxtOrt]);
    w.baujahr = gruppenCode(kodierungBaujahr(), e.kaestchen);
    w.lage = gruppenCode(kodierungLage(), e.kaestchen);
    w.heizung = gruppenCode(kodierungHeizung(), e.kaestchen);
    w.fenster = gruppenCode(kodierungFenster(), e.kaestchen);
    w.modernisierung = zuText(e.text[kTxtModernisierung]);
    w.wohnungsNr = zuText(e.text[kTxtWohnungsNr]);
    // Text boxes 0..3 fill ausstattung[0..3] in order.
    for (int i = 0; i < 4; ++i) w.ausstattung[i] = zuText(e.text[kTxtAusstattung1 + i]);
    w.finanzierung = gruppenCode(kodierungFinanzierung(), e.kaestchen);
    return w;
}

}  // namespace dorvala::rix
