#pragma once
// The printer control's own document file (".vs8"): a versioned binary
// format of ours.
//
// Layout (all integers little-endian, doubles as IEEE-754 64-bit
// little-endian, every string as u32 byte length + bytes):
//   magic   8 bytes "DORVDOK" 0x1A
//   u16     version (1)      u16 flags (0)
//   f64     page width       f64 page height (twips)
//   u8      1 = document ended
//   u32     font count, fonts: string name, f64 size, u8 bits (1 bold,
//           2 italic, 4 underline)
//   u32     picture count, pictures: string bytes
//   u32     page count, pages: element list "elements", element list "overlay"
//   element list: u32 count, elements: u8 kind +
//           1 text:    f64 x, f64 y, u32 font, i32 angle, f64 extra width of
//                      each blank (twips), string text
//           2 line:    f64 x1, y1, x2, y2, pen
//           3 polygon: f64 pen, u32 point count, points (f64 x, f64 y)
//           4 picture: f64 x1, y1, x2, y2, u32 picture
//   u32     CRC-32 (IEEE) of every byte before it
//
// The reader checks every count and length against the bytes left and
// against fixed limits, every index against its table, every number for
// being finite and in range, and finally the checksum; a damaged or hostile
// file gives an error text, never a crash or an unbounded allocation.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/ergebnis.h"
#include "print/core/dokument.h"
#include "print/core/dokument_grenzen.h"

namespace dorvala::druck {

inline constexpr std::uint16_t kArchivVersion = 1;

// The reader's limits are the document's own (dokument_grenzen.h): what the
// surface builds, the writer writes and the reader reads.

std::string archivKodieren(const Dokument& dok);
// The document, or the German reason why the bytes are not a valid archive.
Ergebnis<Dokument> archivDekodieren(std::string_view bytes);

// Atomic save (temporary file + rename); the error names the file.
Erfolg archivSpeichern(const Dokument& dok, const std::filesystem::path& pfad);
// The document of an archive file, or the reason (naming the file) why it
// cannot be read.
Ergebnis<Dokument> archivLaden(const std::filesystem::path& pfad);

// CRC-32 (IEEE 802.3, as used by zip).
std::uint32_t crc32(std::string_view bytes);

}  // namespace dorvala::druck
