/*
 * Derives the archive folder and the proposed file names from the contract type, the settings
 * files and a print value. archivOrdnerText reads the folder from the user file, and for the .vs8
 * caller only also from the parameter file, then falls back to a folder below the program folder.
 * The name functions all go through archivNamenStamm, so the .vs8 and PDF proposals share one
 * cleaned stem.
 */
#include "print/core/archivierung.h"

#include "core/ini.h"
#include "core/pfade.h"
#include "core/text.h"

namespace dorvala::druck {

namespace {

bool endetAuf(std::string_view text, std::string_view ende) {
    return text.size() >= ende.size() && text.substr(text.size() - ende.size()) == ende;
}

// Turns every backslash into a slash, so the folder text always uses forward slashes.
std::string schraegstriche(std::string text) {
    for (char& c : text)
        if (c == '\\') c = '/';
    return text;
}

}  // namespace

std::string archivOrdnerText(const ArchivOrdnerQuellen& q, ArchivAufrufer aufrufer) {
    const std::string abschnitt = "FRMMAIN_" + q.mvArt;
    std::string ordner = iniLesen(abschnitt, "ARCHIVPFAD", q.benutzerDatei);
    // Only the .vs8 caller falls back to the parameter file; the PDF and viewer callers go
    // straight to the default folder.
    if (ordner.empty() && aufrufer == ArchivAufrufer::Vs8) ordner = iniLesen(abschnitt, "ARCHIVPFAD", q.paramDatei);
    const std::string programm = pfadText(q.programmOrdner);
    // With program folder /opt/p and type WR, the default is /opt/p/WR/Archiv.
    if (ordner.empty()) ordner = programm + "/" + q.mvArt + "/Archiv";
    // Only the first "<APP>" is replaced, and only then are backslashes converted, so
    // "<APP>\Archiv" becomes the program folder followed by "/Archiv".
    return schraegstriche(ersetzenErstes(ordner, "<APP>", programm));
}

bool archivOrdnerErstellen(ArchivAufrufer aufrufer) {
    return aufrufer == ArchivAufrufer::Vs8 || aufrufer == ArchivAufrufer::Pdf;
}

bool archivOrdnerZurueckschreiben(ArchivAufrufer aufrufer) { return aufrufer == ArchivAufrufer::Vs8; }

std::string archivNamenStamm(std::string_view wert) {
    std::string name = dateiNameAusPfad(wert);
    // An exact-case ".vs8" is removed before cleaning, so the four characters cut afterwards are
    // the ones vs8DateiName added.
    if (endetAuf(name, ".vs8")) name.resize(name.size() - 4);
    name = vs8DateiName(name);
    name.resize(name.size() - 4);  // vs8DateiName appends ".vs8"
    // A stem of only blanks counts as empty, which makes both callers use the Mietvertrag_<type>
    // default.
    if (trimmen(name).empty()) return {};
    return name;
}

std::string vs8Vorschlag(std::string_view wert, std::string_view mvArt) {
    const std::string stamm = archivNamenStamm(wert);
    return (stamm.empty() ? "Mietvertrag_" + std::string(mvArt) : stamm) + ".vs8";
}

std::string pdfBasisName(std::string_view wert, std::string_view mvArt) {
    const std::string stamm = archivNamenStamm(wert);
    if (stamm.empty()) return "Mietvertrag_" + std::string(mvArt) + ".pdf";
    // A name without ".vs8" stays without an extension (it is appended when
    // the file is written).
    return endetAuf(dateiNameAusPfad(wert), ".vs8") ? stamm + ".pdf" : stamm;
}

std::string mitEndung(std::string_view pfad, std::string_view endung) {
    std::string p(pfad);
    if (!endetAuf(p, endung)) p += endung;
    return p;
}

}  // namespace dorvala::druck
