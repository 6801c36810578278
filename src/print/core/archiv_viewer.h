#pragma once
// The archive viewer (frmMVArchiv) without its window: choosing an archived
// file, handing a PDF to the desktop's viewer, loading a .vs8 archive, and
// its two commands "Drucken" and "pdf Erstellen".

#include <filesystem>
#include <functional>
#include <string>

#include "platform/ports/plattform.h"
#include "print/core/ausgabe.h"
#include "print/core/dokument.h"

namespace dorvala::druck {

inline constexpr std::string_view kArchivViewerTitel = "Archiv";

struct ArchivViewerUmgebung {
    std::string mvArt;
    std::filesystem::path benutzerDatei;
    std::filesystem::path paramDatei;
    std::filesystem::path programmOrdner;
    // The chosen printer (printer selection).
    const std::string& aktDrucker;
    // The viewer became the program's active window.
    std::function<void()> aktiviert;
};

struct ArchivViewerDienste {
    const platform::Plattform& plattform;
    DruckZiel& drucker;
    PdfZiel& pdf;
};

class ArchivViewerLogik {
public:
    ArchivViewerLogik(ArchivViewerUmgebung& umgebung, ArchivViewerDienste dienste);

    // The open dialog: the chosen path, "" after a cancel.
    std::string archivDateiWaehlen();
    // Opening the viewer: true when it shows an archive; false when it
    // closes at once (cancel, a PDF handed to the desktop, a file that is
    // not an archive, with its message).
    bool laden();
    void aktivieren();
    // "Drucken": the whole document on the chosen printer; a failure is
    // shown.
    void drucken();
    // "pdf Erstellen": the document as a PDF file at exactly the chosen path.
    void pdfErstellen();
    int breiteBegrenzen(int breiteTwips) const;

    const Dokument& dokument() const { return dok_; }

private:
    void melden(std::string text, std::string titel = {});

    ArchivViewerUmgebung& u_;
    ArchivViewerDienste d_;
    Dokument dok_;
};

}  // namespace dorvala::druck
