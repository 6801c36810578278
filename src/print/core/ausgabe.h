#pragma once
// Where a finished document goes: a printer (one job per call), a PDF file,
// and the printer dialog. Qt-free ports; the Qt implementations are in
// print/qt/qt_ausgabe.h, recording doubles in print/core/testing/.
// Every output reports failure (false and a German text), never success
// after a failed write or print.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ergebnis.h"
#include "print/core/dokument.h"

namespace dorvala::druck {

// One print job: the printer's device name, a page range from 1
// (vonSeite = bisSeite = 0: the whole document) and the title the print
// queue shows for the job ("" gives kDruckAuftragStandardTitel).
struct DruckAuftrag {
    std::string drucker;
    int vonSeite = 0;
    int bisSeite = 0;
    std::string titel{};
    bool operator==(const DruckAuftrag&) const = default;
};

inline constexpr std::string_view kDruckAuftragStandardTitel = "Mietvertrag";

// The job title of a contract print, so that the jobs in the queue can be
// told apart: "Mietvertrag <type> <tenant> – <copy>", e.g.
// "Mietvertrag WR Müller – Vermieter". An empty tenant or copy is left out
// (with its separator); the copy is taken without its surrounding blanks.
std::string druckAuftragTitel(std::string_view mvArt, std::string_view mieter, std::string_view ausfertigung);

// Success when the job's range fits the document (or is the whole
// document), otherwise the German reason.
Erfolg bereichPruefen(const Dokument& dok, const DruckAuftrag& auftrag);

// Why a job cannot go to the printer of that name: "Der Drucker <name> ist
// nicht verfügbar." with what the user needs when no printer is set up at
// all (no print service, no queue) or no printer is chosen (empty name).
std::string druckerNichtVerfuegbarText(const std::string& name, bool druckerEingerichtet);

class DruckZiel {
public:
    virtual ~DruckZiel() = default;
    // Device names of the installed printers, in the system's order.
    virtual std::vector<std::string> druckerListe() const = 0;
    // The system's default printer ("" when there is none).
    virtual std::string standardDrucker() const = 0;
    // Whether the printer control accepts the name (exact device name).
    virtual bool druckerBekannt(const std::string& name) const = 0;
    // Prints the document (pages with their overlays) as one job; the error
    // says why the job did not reach the printer.
    virtual Erfolg drucken(const Dokument& dok, const DruckAuftrag& auftrag) = 0;
};

class PdfZiel {
public:
    virtual ~PdfZiel() = default;
    // Writes the document as a PDF file (A4, fonts embedded), atomically.
    virtual Erfolg pdfSchreiben(const Dokument& dok, const std::filesystem::path& pfad) = 0;
};

class DruckerDialog {
public:
    virtual ~DruckerDialog() = default;
    // Shows the printer dialog for the given printer and returns the device
    // name the control reports afterwards (the same name after a cancel).
    virtual std::string oeffnen(const std::string& drucker) = 0;
};

}  // namespace dorvala::druck
