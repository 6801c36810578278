#pragma once
// The end-of-page renderer of the print preview: when the surface finishes a
// page of the contract document it draws onto that page everything that
// comes from the contract rather than from the page templates — the print
// value of every text field of the page, an "X" for every ticked check field,
// the footer line rotated along the left edge, and the page number. Inside an
// overlay of page 1 of the finished document it draws the copy label
// ("Vermieter" or "  Mieter") instead.
//
// Use: the preview fills a DruckFeldListe (DruckFelderLaden_Echtlauf), builds
// a SeitenAbschluss over it and hooks it into the surface:
//     flaeche.setzeSeitenEnde([&] { abschluss.vp_EndPage(flaeche); });
// and, for each printed, saved or converted copy:
//     abschluss.kopieBeschriften(flaeche, "Vermieter");
//
// Positions: twips, 56.7 per millimetre; every step of the arithmetic is kept
// in single precision. The font of the surface is the same before and after
// the handler (the template reader relies on it), on every path.
//
// Failures are shown as message boxes ("Fehler in frmDorvala (Prozedur:
// vp_EndPage) Fehler:" ...). A field whose value is missing is reported and
// passed over; the rest of the page and its number are still drawn. Any other
// run-time error ends the page's drawing after its message. The handler never
// throws.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ports/meldungen.h"
#include "print/core/druckfeld.h"
#include "print/core/surface.h"
#include "print/core/vorlage_einstellungen.h"

namespace dorvala::druck {

// The print value of a field name; nullopt when the contract has no such
// field.
using DruckWertSuche = std::function<std::optional<std::string>(std::string_view feldname)>;

// The field name of the copy-label record.
inline constexpr std::string_view kAusfertigungsFeld = "0.0 Text Vermieter/Mieter";
// The field printed rotated along the left edge.
inline constexpr std::string_view kFusszeilenFeld = "0.0 Text MV-Copyright";
// The copy labels.
inline constexpr std::string_view kAusfertigungVermieter = "Vermieter";
inline constexpr std::string_view kAusfertigungMieter = "  Mieter";

class SeitenAbschluss {
public:
    // Nothing is owned; all four must outlive the object. The settings are
    // read at every page (print offsets, double-sided printing).
    SeitenAbschluss(const DruckFeldListe& pColF, DruckWertSuche druckWerte, const DruckEinstellungen& einstellungen,
                    platform::Meldungen& meldungen);

    // The standard font of the check marks ([PARAM] StdFontName/StdFontSize).
    void setzeStandardSchrift(std::string name, float groesse);
    // Title of the error boxes (empty: the program title).
    void setzeMeldungsTitel(std::string titel) { meldungsTitel_ = std::move(titel); }

    // The end-of-page handler: draws the records of the page that is ending
    // (the surface's page count), or, while a copy label is drawn, only the
    // copy-label record. Never throws.
    void vp_EndPage(Druckflaeche& vp);

    // 1-based position of the first record whose text holds ";" + name + ";"
    // (exact, anywhere in the record); 0 when none does. Empty records never
    // match.
    std::int16_t feldIndexSuchen(std::string_view feldname) const;

    // Draws the label into an overlay of the given page through the handler
    // when ausfertigungIndex() is at least 1; does nothing otherwise. Errors
    // of the overlay itself (a page that does not exist) reach the caller.
    void ausfertigungDrucken(Druckflaeche& vp, int seite, std::string_view text);

    // The whole copy-label step of a printed, saved or converted copy: finds
    // the copy-label record, draws the label over page 1 and sets the index
    // back to 0 on every path. Nothing happens when the table has no
    // copy-label record.
    void kopieBeschriften(Druckflaeche& vp, std::string_view text);

    // The text shortened from the right, character by character, until it
    // fits between the surface's current X and the page width. A text that
    // fits comes back unchanged; one that starts beyond the page width comes
    // back empty.
    std::string textAufSeitenbreite(const Druckflaeche& vp, std::string_view text) const;

    std::int16_t ausfertigungIndex() const { return ausfertigungIndex_; }
    void setzeAusfertigungIndex(std::int16_t index) { ausfertigungIndex_ = index; }

private:
    // Draws one record; a missing value is reported here, any other run-time
    // error reaches vp_EndPage and ends the page.
    void satzZeichnen(Druckflaeche& vp, const std::string& satz, int seite);
    void hakenZeichnen(Druckflaeche& vp, const std::string& satz);
    void textZeichnen(Druckflaeche& vp, const std::string& satz);
    void seitenNummer(Druckflaeche& vp, int seite);
    void melden(std::string text);

    const DruckFeldListe& pColF_;
    DruckWertSuche druckWerte_;
    const DruckEinstellungen& einstellungen_;
    platform::Meldungen& meldungen_;
    std::string stdFontName_ = "Arial";
    float stdFontSize_ = 10.0f;
    std::string meldungsTitel_;
    std::int16_t ausfertigungIndex_ = 0;
    std::string ausfertigungText_;
};

// The message of a field whose print value is missing:
// "Fehler in frmDorvala (Prozedur: vp_EndPage) Fehler:5 Feld <name> nicht gefunden".
std::string feldFehltMeldung(std::string_view feldname);

}  // namespace dorvala::druck
