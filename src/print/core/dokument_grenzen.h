#pragma once
// What a document may hold. The surface that builds a document refuses
// anything beyond these limits, the archive writer writes what lies within
// them and the archive reader accepts exactly that, so every document we
// build can be saved and loaded again; a hostile file beyond them is refused
// before it can exhaust memory.

#include <cstddef>
#include <cstdint>

#include "print/core/dokument.h"

namespace dorvala::druck {

// Numbers (twips unless stated).
inline constexpr double kHoechstKoordinate = 1.0e7;       // about 176 m, for positions, pen widths, word spacing
inline constexpr double kHoechstSchriftGroesse = 2000.0;  // points
inline constexpr std::int32_t kHoechstWinkel = 36000;     // tenths of a degree
inline constexpr double kKleinsteSeite = 1440.0 / 25.4;   // 1 mm
inline constexpr double kGroessteSeite = 10000.0 * 1440.0 / 25.4;  // 10 m

// Counts and sizes.
inline constexpr std::uint32_t kHoechstSeiten = 10000;
inline constexpr std::uint32_t kHoechstSchriften = 4096;  // different fonts in one document
inline constexpr std::uint32_t kHoechstBilder = 4096;
inline constexpr std::uint32_t kHoechstBildGroesse = 64u * 1024 * 1024;         // bytes of one picture
inline constexpr std::uint32_t kHoechstTextLaenge = 1024 * 1024;                // bytes of one text
inline constexpr std::uint32_t kHoechstNamenLaenge = 256;                       // bytes of a font name
inline constexpr std::uint32_t kHoechstElemente = 1000000;                      // per page and per overlay
inline constexpr std::uint32_t kHoechstPunkte = 100000;                         // per polygon
inline constexpr std::uint64_t kHoechstDokumentGroesse = 512ull * 1024 * 1024;  // bytes of the archive file

bool koordinateZulaessig(double v);
bool schriftGroesseZulaessig(double punkte);
bool winkelZulaessig(std::int64_t zehntelGrad);
bool seitenMassZulaessig(double twips);
bool schriftZulaessig(const Schrift& s);
// Every number, length and count of the element within the limits above
// (picture indices are checked against the document, not here).
bool elementZulaessig(const Element& e);

// Bytes the archive spends on one element, on one font entry, one picture
// entry, one page (without its elements), and on the frame of a document
// (header, counts and checksum).
std::uint64_t archivGroesse(const Element& e);
std::uint64_t archivGroesse(const Schrift& s);
inline constexpr std::uint64_t kArchivBildEintrag = 4;  // plus the bytes
inline constexpr std::uint64_t kArchivSeitenEintrag = 4 + 4;
inline constexpr std::uint64_t kArchivRahmen = 8 + 2 + 2 + 8 + 8 + 1 + 4 + 4 + 4 + 4;

}  // namespace dorvala::druck
