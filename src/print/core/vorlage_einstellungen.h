#pragma once
// Settings and running state of the page-template reader and the document
// builders.
//
// DruckEinstellungen holds what the contract form's load leaves for printing
// (work folder of the decoded page templates, print offsets, line spacing,
// page count, the empty second page for double-sided printing).
// VorlagenZustand is the reader's running state: the vertical position, the
// paragraph text and the font last written to the surface. It carries over
// from line to line and from page to page; the builders start every document
// with a fresh one.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace dorvala::druck {

struct DruckEinstellungen {
    // Program folder: holds the shipped sample picture "bmus.crq".
    std::filesystem::path programmOrdner;
    // Work folder of the decoded page templates "seiteNNN.mvq"; the sample
    // picture is decoded into it as "muster.jpg".
    std::filesystem::path vorlagenPfad;
    // Print offsets and line spacing in millimetres ("Linker Rand",
    // "Oberer Rand", "ZEILEN_ABSTAND" of the type's parameter file).
    float linkerRand = 0.0f;
    float obererRand = 0.0f;
    float zeilenAbstand = 4.0f;
    // Number of template pages of the contract type.
    std::int16_t seitenAnzahl = 0;
    // An empty page follows page 1 for double-sided printing.
    bool duplexDruck = false;
};

// Page count of a contract type's templates: WR 16, EFH 15, EW 15, GEW 14,
// GAR 4; 0 for any other code.
std::int16_t vorlagenSeitenAnzahl(std::string_view mvArt);

// "seite" + page number in three digits + ".mvq" inside the work folder.
std::filesystem::path vorlagenSeitenDatei(const DruckEinstellungen& einstellungen, int seite);

// The font values the reader last wrote to a surface. A value is written
// again only when a template line asks for a different one.
struct SchriftCache {
    std::string name;
    float groesse = 0.0f;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
};

struct VorlagenZustand {
    // Running vertical position in millimetres, top offset included.
    float aktY = 0.0f;
    // Paragraph text collected by "parstart"/"par", printed by "parend".
    std::string absatzText;
    SchriftCache schrift;
};

}  // namespace dorvala::druck
