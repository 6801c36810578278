/*
 * Runs the archive viewer without its window. The open dialog chooses a file; a PDF path goes to
 * the desktop's viewer, and any other path is read as a .vs8 archive into dok_. The print and PDF
 * commands then work on that document. Both dialogs take their start folder from archivOrdnerText,
 * with the viewer's two callers. Every failure is shown through the platform's message port, with
 * a fixed German text naming the file or printer when the error itself carries no text. Until
 * laden has succeeded, drucken and pdfErstellen work on a default-constructed Dokument.
 */
#include "print/core/archiv_viewer.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "core/pfade.h"
#include "core/text.h"
#include "print/core/archiv.h"
#include "print/core/archivierung.h"

namespace dorvala::druck {

namespace {

constexpr const char* kPdfTitel = "Mietvertrag als PDF-Datei speichern";

// Compares the last four characters case-insensitively by upper-casing ASCII letters, so "a.Pdf"
// gives ".PDF" and matches. A path shorter than four characters never matches.
bool endetAufPdf(const std::string& pfad) {
    if (pfad.size() < 4) return false;
    std::string ende = pfad.substr(pfad.size() - 4);
    for (char& c : ende) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return ende == ".PDF";
}

}  // namespace

ArchivViewerLogik::ArchivViewerLogik(ArchivViewerUmgebung& umgebung, ArchivViewerDienste dienste)
    : u_(umgebung), d_(dienste) {}

void ArchivViewerLogik::melden(std::string text, std::string titel) {
    d_.plattform.meldungen.melden(std::move(text), std::move(titel));
}

std::string ArchivViewerLogik::archivDateiWaehlen() {
    const ArchivOrdnerQuellen q{u_.benutzerDatei, u_.paramDatei, u_.programmOrdner, u_.mvArt};
    platform::DateiDialogEinstellungen e;
    e.titel = "Archivieren/Öffnen";
    e.startOrdner = pfadAusEinstellung(archivOrdnerText(q, ArchivAufrufer::ViewerOeffnen));
    e.filter = platform::filterAusText("Alle(*.*)|*.*|Archiv-Dateien(*.pdf;*.vs8)|*.pdf;*.vs8");
    e.filterVorauswahl = 1;
    e.mussExistieren = true;
    const auto pfad = d_.plattform.dateiDialoge.oeffnen(e);
    return pfad ? pfadText(*pfad) : std::string();
}

bool ArchivViewerLogik::laden() {
    const std::string pfad = archivDateiWaehlen();
    if (pfad.empty()) return false;
    if (endetAufPdf(pfad)) {
        // Only an existing regular file goes to the desktop's PDF viewer.
        std::error_code fc;
        // The error_code overload keeps a missing or inaccessible path from throwing. Either way
        // laden returns false, so a PDF never keeps the viewer open.
        if (std::filesystem::is_regular_file(pfadAusEinstellung(pfad), fc))
            d_.plattform.desktop.dateiOeffnen(pfadAusEinstellung(pfad));
        return false;
    }
    auto dok = archivLaden(pfadAusEinstellung(pfad));
    if (!dok) {
        const std::string& fehler = dok.fehler().text;
        // An error without text falls back to a message that names the chosen path.
        melden(fehler.empty() ? "Die Datei " + pfad + " ist keine Archiv-Datei." : fehler);
        return false;
    }
    dok_ = std::move(*dok);
    return true;
}

void ArchivViewerLogik::aktivieren() {
    if (u_.aktiviert) u_.aktiviert();
}

void ArchivViewerLogik::drucken() {
    const auto gedruckt =
        d_.drucker.drucken(dok_, DruckAuftrag{u_.aktDrucker, 0, 0, druckAuftragTitel(u_.mvArt, "", "Archiv")});
    if (!gedruckt) {
        const std::string& fehler = gedruckt.fehler().text;
        melden(fehler.empty() ? "Der Druck auf " + u_.aktDrucker + " ist fehlgeschlagen." : fehler,
               std::string(kArchivViewerTitel));
    }
}

void ArchivViewerLogik::pdfErstellen() {
    const ArchivOrdnerQuellen q{u_.benutzerDatei, u_.paramDatei, u_.programmOrdner, u_.mvArt};
    platform::DateiDialogEinstellungen e;
    e.titel = kPdfTitel;
    e.startOrdner = pfadAusEinstellung(archivOrdnerText(q, ArchivAufrufer::ViewerPdf));
    e.filter = platform::filterAusText("PDF-Dateien(*.pdf)|*.pdf");
    e.ueberschreibenFragen = true;
    e.mussExistieren = false;
    const auto gewaehlt = d_.plattform.dateiDialoge.speichern(e);
    if (!gewaehlt) return;
    const std::string pfad = pfadText(*gewaehlt);
    // A path of blanks only ends the command without any message.
    if (trimmen(pfad).empty()) return;
    // The target's folder is created first with private rights; any message goes through melden,
    // and a failure stops the command before writing.
    if (!ordnerDerDateiErstellen(
            *gewaehlt, [this](const std::string& m) { melden(m); }, kPrivateOrdnerRechte))
        return;
    Erfolg geschrieben;
    {
        // The hourglass guard lives only for this block, so it is gone before the result message
        // is shown. Pending events are processed before the write starts.
        std::optional<platform::SanduhrGuard> sanduhr;
        sanduhr.emplace(d_.plattform.sanduhr);
        d_.plattform.ereignisse.ausstehendeVerarbeiten();
        geschrieben = d_.pdf.pdfSchreiben(dok_, *gewaehlt);
    }
    if (!geschrieben) {
        const std::string& fehler = geschrieben.fehler().text;
        melden(fehler.empty() ? "Die PDF-Datei " + pfad + " konnte nicht geschrieben werden." : fehler);
        return;
    }
    melden("PDF-Datei " + pfad + " wurde erstellt", kPdfTitel);
}

// Caps a width at 11500 twips: 12000 gives 11500, and 9000 stays 9000.
int ArchivViewerLogik::breiteBegrenzen(int breiteTwips) const { return std::min(breiteTwips, 11500); }

}  // namespace dorvala::druck
