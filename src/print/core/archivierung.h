#pragma once
// Where archives and PDF files of a contract go and what they are called:
// the archive folder of the four callers, the proposed names and the
// extension rules. Plain functions; the preview and the archive viewer use
// them.

#include <filesystem>
#include <string>
#include <string_view>

namespace dorvala::druck {

inline constexpr std::string_view kArchivNamenFeld = "0.0 Dateiname Archiv";

// Who asks for the archive folder.
enum class ArchivAufrufer {
    Vs8,            // the .vs8 archive of the preview
    Pdf,            // the PDF of the preview
    ViewerOeffnen,  // the open dialog of the archive viewer
    ViewerPdf,      // the PDF of the archive viewer
};

struct ArchivOrdnerQuellen {
    std::filesystem::path benutzerDatei;  // Benutzer.txt
    std::filesystem::path paramDatei;     // <T>prgparam.txt
    std::filesystem::path programmOrdner;
    std::string mvArt;
};

// The archive folder as text: [FRMMAIN_<T>] ARCHIVPFAD of Benutzer.txt; for
// the .vs8 archive, when empty, of the parameter file; when still empty the
// program folder + "/" + T + "/Archiv"; then the first "<APP>" (exact case)
// replaced by the program folder; "\" written as "/".
std::string archivOrdnerText(const ArchivOrdnerQuellen& q, ArchivAufrufer aufrufer);

// Whether the caller creates the folder / writes it back after the dialog.
bool archivOrdnerErstellen(ArchivAufrufer aufrufer);
bool archivOrdnerZurueckschreiben(ArchivAufrufer aufrufer);

// The file-name stem of the print value "0.0 Dateiname Archiv": only its
// file-name part, cleaned again (a value may come from any backup file);
// "" when nothing but blanks is left.
std::string archivNamenStamm(std::string_view wert);

// Proposed name of the .vs8 archive: the cleaned print value, or
// "Mietvertrag_<T>.vs8" when its stem is empty.
std::string vs8Vorschlag(std::string_view wert, std::string_view mvArt);
// Base name of the PDF: the cleaned stem with ".pdf" when the value ends
// in ".vs8" (exact case), without an extension otherwise; with an empty stem
// "Mietvertrag_<T>.pdf". The dialog proposes "Muster_" + this.
std::string pdfBasisName(std::string_view wert, std::string_view mvArt);

// The chosen path with the extension appended unless it ends in it (exact
// case): "X.VS8" -> "X.VS8.vs8".
std::string mitEndung(std::string_view pfad, std::string_view endung);

}  // namespace dorvala::druck
