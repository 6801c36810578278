#pragma once
// The bytes of a PDF file: numbered objects, streams compressed with zlib,
// the cross-reference table and the trailer. Numbers are written in the
// file's own notation (a point as decimal separator, no exponent), never in
// the machine's locale.

#include <zlib.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dorvala::druck::pdf {

// Appends a number: at most `stellen` (0 to 9) decimals, trailing zeros and a bare
// point dropped, "-0" written as "0". A value that is not finite is written
// as 0; one beyond ±kHoechsteZahl is cut to that bound (PDF readers take
// real numbers only within a limited range).
inline constexpr double kHoechsteZahl = 1e8;
void zahl(std::string& aus, double wert, int stellen = 4);
void ganzzahl(std::string& aus, long long wert);

// A transformation a b c d e f: the linear part a-d and the shift e, f.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};
// Appends "a b c d e f cm": the linear part with `stellen` decimals, the
// shift with `stellenVerschiebung`.
void matrix(std::string& aus, const Matrix& m, int stellen, int stellenVerschiebung);

// Appends the bytes as a PDF hex string "<...>".
void hexText(std::string& aus, std::string_view bytes);
// Appends a text as a PDF text string: UTF-16BE with byte order mark, in hex
// (titles with umlauts stay readable in every viewer).
void textString(std::string& aus, std::string_view utf8);

class Datei {
public:
    Datei();
    ~Datei();
    Datei(const Datei&) = delete;
    Datei& operator=(const Datei&) = delete;

    // Reserves the number of a new object (written later with objekt or
    // stream; the numbers start at 1).
    int neu();

    // Writes object `nummer` with the given body (a dictionary, an array, ...).
    void objekt(int nummer, std::string_view inhalt);
    // Writes object `nummer` as a stream: the dictionary entries (without
    // << >> and without /Length) and the data, compressed at `stufe` (-1:
    // stored as given).
    void stream(int nummer, std::string_view eintraege, std::string_view daten, int stufe);

    // Closes the file with the cross-reference table and the trailer.
    // Every reserved object must have been written. Returns the bytes.
    std::string fertig(int katalog, int info);

    // Bytes written so far.
    std::size_t groesse() const { return bytes_.size(); }

private:
    void beginnen(int nummer);

    std::string bytes_;
    std::vector<std::size_t> stellen_;  // byte offset of each object (index = number - 1)
    // One compressor for all streams of the file (set up once: its tables
    // are large), and the buffer its output goes to.
    z_stream z_{};
    int zStufe_ = -1;  // level it was set up with; -1: not yet
    std::string komprimiert_;
};

}  // namespace dorvala::druck::pdf
