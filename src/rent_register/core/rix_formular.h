#pragma once
// The survey sheet form without a window: its inputs, the option groups,
// the key moves, and the commands "OK", "<--  zurück", "Drucken",
// "per Internet senden" and "Abbruch" against small ports. The Qt window
// (rent_register/qt/frm_rix_eing.h) mirrors it and forwards its events.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/ports/plattform.h"
#include "print/core/ausgabe.h"
#include "print/core/dokument.h"
#include "print/core/dokument_flaeche.h"
#include "print/core/text_metrics.h"
#include "rent_register/core/rix_protokoll.h"
#include "rent_register/core/rix_senden.h"
#include "rent_register/core/rix_uebergabe.h"
#include "rent_register/core/rix_werte.h"
#include "startup/core/netz.h"

namespace dorvala::rix {

// What the sheet works with. References: the caller keeps them alive.
struct RixDienste {
    platform::Plattform& plattform;    // messages, browser, today's date
    startup::Netz& netz;               // the connection test
    druck::DruckZiel& drucker;         // prints on the default printer
    druck::PdfZiel& pdf;               // writes RIXFormular.pdf
    const druck::TextMetrics& metrik;  // measures the sheet's texts
    const RixAdressen& adressen;       // builds the web form's address
    std::filesystem::path benutzerDatei;
    std::filesystem::path programmOrdner;
    // Per-user data folder: the PDF goes there when the program folder is
    // not writable or not private to the user.
    std::filesystem::path datenOrdner;
};

inline constexpr std::string_view kPdfName = "RIXFormular.pdf";

// True when the folder exists, may be written by this user and by nobody
// else (owned by the user, no write permission for group or others).
bool ordnerPrivatUndBeschreibbar(const std::filesystem::path& ordner);

// Where the sheet's PDF goes: the program folder when it is private to the
// user and writable (or when there is no data folder), else the data folder
// (created when missing, private to the user).
std::filesystem::path pdfPfadWaehlen(const std::filesystem::path& programmOrdner,
                                     const std::filesystem::path& datenOrdner);

// The key moves of the text boxes.
enum class Bewegung { Keine, Naechstes, Voriges };
inline constexpr int kTasteEnter = 13;
inline constexpr int kTasteHoch = 38;
inline constexpr int kTasteRunter = 40;
// Enter (13) and Down (40) move to the next control, Up (38) to the
// previous one; Shift, Ctrl and Alt do not matter.
Bewegung tastenBewegung(int tastenCode);

class RixFormular {
public:
    enum class Modus { Eingabe, Bogen, Geschlossen };

    RixFormular(const RixUebergabe& uebergabe, RixDienste& dienste);

    // The load: member number and telephone from [BENUTZER] Zusatzinfo and
    // Telefon, the prefilled boxes, every option box clear.
    void laden();

    // Called after every change of the state the window mirrors.
    void setzeBeobachter(std::function<void()> b) { beobachter_ = std::move(b); }

    // --- Inputs ---------------------------------------------------------------
    const RixEingaben& eingaben() const { return eingaben_; }
    const std::string& text(int index) const { return eingaben_.text.at(index); }
    // An edit of a box by the user; ignored for the disabled boxes. The text
    // is cut to the box's maximum length.
    void textGeaendert(int index, std::string text);
    bool kaestchen(int index) const { return eingaben_.kaestchen.at(index); }
    // The user clicked an option box, which now shows `angekreuzt`. A tick
    // clears the other boxes of its group; clearing changes no other box.
    void kaestchenGeklickt(int index, bool angekreuzt);
    bool klickLaeuft() const { return klickLaeuft_; }

    // --- Commands -------------------------------------------------------------
    // "OK": derive the sheet values, draw the sheet, write the PDF, show the
    // sheet. False (with a message) when the PDF could not be written.
    bool ok();
    // "<--  zurück": back to the inputs.
    void zurueck();
    // "Drucken": print on the default printer, then log. False (with a
    // message, nothing logged) when the print failed.
    bool drucken();
    // "per Internet senden": connection, address, browser, log, close.
    // False when the form stays open.
    bool senden();
    // "Abbruch"/"Ende" and the close box.
    void schliessen();

    // --- State the window shows -------------------------------------------------
    Modus modus() const { return modus_; }
    bool okSichtbar() const { return modus_ == Modus::Eingabe; }
    bool bogenSichtbar() const { return modus_ == Modus::Bogen; }
    const std::string& abbruchText() const { return abbruchText_; }
    const druck::Dokument& bogen() const { return flaeche_.dokument(); }
    const BogenWerte& werte() const { return werte_; }
    // The PDF file of the last "OK" (empty before).
    const std::filesystem::path& pdfPfad() const { return pdfPfad_; }

    // mkMitgliedsNr and mkTelefon as the form left them (read at the load,
    // overwritten by "OK").
    const std::string& mitgliedsNr() const { return mkMitgliedsNr_; }
    const std::string& telefon() const { return mkTelefon_; }

    // The log record of the sheet in the form (pBogenProtokollieren);
    // reports a settings file that cannot be written.
    void protokollieren();

private:
    void melden(std::string_view text, std::string_view titel = {});
    void geaendert();

    RixUebergabe uebergabe_;
    RixDienste& d_;
    druck::DokumentFlaeche flaeche_;
    RixEingaben eingaben_;
    BogenWerte werte_;
    Modus modus_ = Modus::Eingabe;
    std::string abbruchText_;
    bool klickLaeuft_ = false;
    std::string mkMitgliedsNr_;
    std::string mkTelefon_;
    std::filesystem::path pdfPfad_;
    std::function<void()> beobachter_;
};

}  // namespace dorvala::rix
