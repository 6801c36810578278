#include "print/qt/pdf_kompression.h"

#include <zlib.h>

namespace dorvala::druck {

namespace {

thread_local int tStufe = Z_DEFAULT_COMPRESSION;

}  // namespace

PdfKompression::PdfKompression(int stufe) : vorher_(tStufe) { tStufe = stufe; }

PdfKompression::~PdfKompression() { tStufe = vorher_; }

int PdfKompression::aktuelleStufe() { return tStufe; }

}  // namespace dorvala::druck

// Qt's PDF writer starts every compressed stream with deflateInit(..,
// Z_DEFAULT_COMPRESSION); this definition in the program takes the place of
// zlib's for every caller in the process. It does what zlib's own does, with
// the default level replaced while a PdfKompression scope is open.
extern "C" int deflateInit_(z_streamp strm, int level, const char* version, int stream_size) {
    if (level == Z_DEFAULT_COMPRESSION) level = dorvala::druck::PdfKompression::aktuelleStufe();
    constexpr int kSpeicherStufe = 8;  // zlib's default memory level
    return deflateInit2_(strm, level, Z_DEFLATED, MAX_WBITS, kSpeicherStufe, Z_DEFAULT_STRATEGY, version, stream_size);
}
