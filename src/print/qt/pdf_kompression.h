#pragma once
// The zlib level of the streams that Qt's PDF writer compresses (page
// contents, embedded fonts). The writer asks zlib for its default level (6);
// while a PdfKompression object lives, that request gets the level given to
// it on the same thread. Every other use of zlib in the process, and every
// explicit level, is passed on unchanged.
//
// The choice is made by measurement on the filled residential contract
// (instructions of the whole PDF write, file size):
//   level 1: 228 M, 126 KB; level 3: 229 M, 113 KB; level 4: 256 M, 115 KB;
//   level 6: 268 M, 95 KB.
// Level 3 is as fast as level 1 and keeps the file smaller.

namespace dorvala::druck {

inline constexpr int kPdfKompressionsStufe = 3;

class PdfKompression {
public:
    explicit PdfKompression(int stufe = kPdfKompressionsStufe);
    ~PdfKompression();
    PdfKompression(const PdfKompression&) = delete;
    PdfKompression& operator=(const PdfKompression&) = delete;

    // The level a request for zlib's default level gets on this thread now
    // (-1: zlib's own default).
    static int aktuelleStufe();

private:
    int vorher_;
};

}  // namespace dorvala::druck
