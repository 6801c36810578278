#pragma once
// The input fields that the form logic addresses by number, each under one
// name. A number is the index of the field in its control array (txtM,
// chkM, cboM); the hundreds digit is the page. The shared fields stand in
// every type at the same place; the others belong to the types named
// beside them. The form definitions (form_<type>.cpp) and the descriptor
// tables (typ_daten.cpp) are data and keep their numbers as listed there.

#include <array>
#include <cstddef>

namespace dorvala::contract::feld {

// --- Every type ---------------------------------------------------------

// txtM(0), txtM(1): "0.0 Vermieter Zeile 1" and "Zeile 2".
inline constexpr int kVermieterZeile1 = 0;
inline constexpr int kVermieterZeile2 = 1;
// txtM(0) to txtM(7): the parties' fields; a real print locks them, every
// load and NEW free them again.
inline constexpr int kParteifelderBis = 7;
// Hidden text fields: txtM(91) "0.0 Text MV-Stand", txtM(92) "0.0 Dateiname
// Archiv" (the proposed archive name), txtM(93) "0.0 Text MV-Copyright"
// (the footer line; never loaded from data, never emptied).
inline constexpr int kVertragsStand = 91;
inline constexpr int kArchivName = 92;
inline constexpr int kCopyright = 93;

// --- WR, EFH, EW: rent and advances on page 4 --------------------------

namespace wohnen {
inline constexpr int kKaltmiete = 300;              // "4.1 Kaltmiete"
inline constexpr int kSummeVorauszahlungen = 305;   // "4.2 Summe Vorauszahlungen"
inline constexpr int kGesamtmiete = 306;            // "4.2 Gesamtmiete"
inline constexpr int kHeizkostenManuell = 424;      // "4.2 Summe Heizkosten Manuell Betrag"
inline constexpr int kBetriebskostenManuell = 426;  // "4.2 Summe Betriebskosten Manuell Betrag"
inline constexpr int kSummeVzHeizkostenWr = 316;    // WR "4.2 Summe Vz Heizkosten"
inline constexpr int kSummeVzHeizkostenEw = 315;    // EW "4.2 Summe Vz Heizkosten"
inline constexpr int kSummeVzHeizkostenEfh = 318;   // EFH "4.2 Summe Vz Heizkosten"
inline constexpr int kZuschlagProzentEfh = 315;     // EFH "4.3 Zuschlag %"
inline constexpr int kZuschlagBetragEfh = 316;      // EFH "4.3 Zuschlag Betrag"
// chkM(451) "4.2.0 Vorauszahlung" and chkM(452) "4.2.0 Pauschale" exclude
// each other; txtM(452) "4.2.0 Vz oder Pauschale Text" names the choice.
inline constexpr int kHakenVorauszahlung = 451;
inline constexpr int kHakenPauschale = 452;
inline constexpr int kVzPauschaleText = 452;
// WR, EW: the lines "4.2 Abweichende Regelung" that take the notes of
// chosen distribution keys, in the order they are filled; the count of
// those lines is kAbweichendeZeilen, wherever it is needed.
inline constexpr std::array kAbweichendeRegelung{460, 462, 463};
inline constexpr std::size_t kAbweichendeZeilen = kAbweichendeRegelung.size();
// WR, EW: graduated rent on page 5, rows 1 to 9: the amount "von"
// txtM(501..509) plus the step "um" txtM(511..519) gives "auf"
// txtM(521..529).
inline constexpr int kStaffelVonVor = 500;  // row r: kStaffelVonVor + r
inline constexpr int kStaffelUmVor = 510;
inline constexpr int kStaffelAufVor = 520;
inline constexpr int kStaffelZeilen = 9;
}  // namespace wohnen

// --- GEW ----------------------------------------------------------------

namespace gew {
inline constexpr int kMietbetrag = 300;             // "5.1 Mietbetrag"
inline constexpr int kMieteGaragen = 302;           // "5.2 Miete Garagen"
inline constexpr int kMieteNetto = 303;             // "5.6 Miete Netto"
inline constexpr int kSummeHeizkostenVz = 304;      // "5.5 Summe Heizkosten-VZ"
inline constexpr int kSummeBetriebskostenVz = 305;  // "5.3 Summe Betriebskosten-VZ"
inline constexpr int kMieteBrutto = 306;            // "5.6 Miete Brutto"
inline constexpr int kMwstSatz = 309;               // "5.6 Mwst Satz"
inline constexpr int kMwstBetrag = 311;             // "5.6 Mwst Betrag"
inline constexpr int kMwstHaken = 303;              // chkM(303) "5.6 Mwst Auswahl"
// The 25 priced operating-cost lines, each chkM(n), cboM(n) and txtM(n);
// the right column of the page starts at line 414.
inline constexpr int kKostenzeileErste = 401;
inline constexpr int kKostenzeileLetzte = 425;
inline constexpr int kKostenRechteSpalte = 414;
// Lines 421 to 423 carry their cost kind in txtM(n + 50).
inline constexpr int kKostenartZeileErste = 421;
inline constexpr int kKostenartZeileLetzte = 423;
inline constexpr int kKostenartVersatz = 50;
// chkM(426) "5.3 Manuell" switches to the manual totals txtM(426) "5.3 Summe
// Betriebskosten Manuell Betrag" and txtM(427) "5.3 Summe Heizkosten Manuell
// Betrag", which exclude the cost lines.
inline constexpr int kManuellHaken = 426;
inline constexpr int kBetriebskostenManuell = 426;
inline constexpr int kHeizkostenManuell = 427;
inline constexpr int kSummeVorauszahlung = 451;  // "5.3 Summe Vorauszahlg Betrag"
inline constexpr int kUebertragBk = 461;         // "5.3 Übertrag BK"
}  // namespace gew

// --- GAR ----------------------------------------------------------------

namespace gar {
inline constexpr int kMiete = 200;                // "3.1 Miete"
inline constexpr int kPauschaleBetrag = 202;      // "3.2 Pauschale Betrag"
inline constexpr int kGesamtmiete = 203;          // "3.2 Gesamtmiete"
inline constexpr int kVorauszahlungBetrag = 208;  // "3.2 Vorauszahlg Betrag"
inline constexpr int kMwstSatz = 209;             // "3.2 Mwst Satz"
inline constexpr int kMwstBetrag = 210;           // "3.2 Mwst Betrag"
inline constexpr int kMwstHaken = 205;            // chkM(205) "3.2 Mwst Auswahl"
// cboM(102) "2.3 Zeit-MV Jahr/Monat" and cboM(103) "2.3 Zeit-MV Kündigung
// Jahr/Monat": the time-unit lists.
inline constexpr int kZeiteinheitCombos[] = {102, 103};
}  // namespace gar

}  // namespace dorvala::contract::feld
