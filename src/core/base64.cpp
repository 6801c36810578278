/*
 * Converts bytes to MIME base64 and back, in memory or from one file to another. Each file
 * function runs the same steps in order: zielPfad picks the target, quelleLesen loads the whole
 * source, the in-memory conversion runs, and zielSchreiben replaces the target. bytesKodieren
 * sizes its output exactly before filling it. bytesDekodieren fills a buffer large enough for any
 * input and then trims it to the bytes written.
 */
#include "core/base64.h"

#include <system_error>

#include "core/fehler.h"
#include "core/file_io.h"
#include "core/pfade.h"
#include "core/text.h"

namespace fs = std::filesystem;

namespace dorvala {

namespace {

// The target of a file operation: a target that names the source gets the
// extension appended, so the source is never overwritten.
fs::path zielPfad(const fs::path& quelle, const fs::path& ziel, const char* endung) {
    // An empty target is passed on unchanged, so zielSchreiben later writes nothing.
    if (ziel.empty()) return ziel;
    // The text comparison ignores letter case, so "a.txt" and "A.TXT" match. equivalent also
    // catches other spellings of the same file, and a target that does not exist yet counts as
    // different.
    bool gleich = gleichOhneGrossKlein(pfadText(quelle), pfadText(ziel));
    if (!gleich) {
        std::error_code ec;
        gleich = fs::equivalent(quelle, ziel, ec) && !ec;
    }
    if (!gleich) return ziel;
    fs::path p = ziel;
    // Example: encoding a.txt into A.TXT writes A.TXT.base64.
    p += endung;
    return p;
}

// The error with its classic text and, in brackets, the file and the reason.
LaufzeitFehler mitGrund(int nummer, const std::string& grund) {
    return LaufzeitFehler(nummer, fehlerText(nummer) + " (" + grund + ")");
}

std::string quelleLesen(const fs::path& quelle) {
    auto bytes = dateiLesen(quelle);
    if (!bytes) throw mitGrund(bytes.fehler().nummer, bytes.fehler().text);
    if (bytes->empty()) throw mitGrund(kFehlerDateiende, "Die Datei " + pfadText(quelle) + " ist leer.");
    return std::move(*bytes);
}

void zielSchreiben(const fs::path& ziel, std::string_view bytes) {
    if (ziel.empty()) return;
    if (auto geschrieben = dateiAtomarSchreiben(ziel, bytes); !geschrieben)
        throw mitGrund(kFehlerPfadDatei, geschrieben.fehler().text);
}

}  // namespace

std::string bytesKodieren(std::string_view bytes) {
    const std::size_t n = bytes.size();
    if (n == 0) return {};
    // Example: 100 bytes give 34 groups and 136 characters in 2 lines. The short last line also
    // ends in CR LF, so there are 2 breaks and 140 characters in all. 57 bytes fill exactly one
    // 76-character line and get no break.
    const std::size_t gruppen = (n + 2) / 3;
    const std::size_t zeichen = gruppen * 4;
    const std::size_t zeilen = (zeichen + kBase64Zeilenlaenge - 1) / kBase64Zeilenlaenge;
    const bool letzteVoll = zeichen % kBase64Zeilenlaenge == 0;
    const std::size_t umbrueche = zeilen - (letzteVoll ? 1 : 0);

    std::string aus(zeichen + 2 * umbrueche, '\0');
    char* z = aus.data();
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const char* abc = kBase64Alphabet.data();
    std::size_t zeile = 0;
    std::size_t i = 0;
    for (std::size_t g = 0; g < gruppen; ++g, i += 3) {
        const unsigned b1 = b[i];
        const unsigned b2 = i + 1 < n ? b[i + 1] : 0u;
        const unsigned b3 = i + 2 < n ? b[i + 2] : 0u;
        *z++ = abc[b1 >> 2];
        *z++ = abc[((b1 << 4) & 0x30) | (b2 >> 4)];
        *z++ = abc[((b2 << 2) & 0x3C) | (b3 >> 6)];
        *z++ = abc[b3 & 0x3F];
        zeile += 4;
        if (zeile == kBase64Zeilenlaenge) {
            zeile = 0;
            // No break follows the last group, so a full last line ends without CR LF, as the size
            // computed above assumes.
            if (g + 1 < gruppen) {
                *z++ = '\r';
                *z++ = '\n';
            }
        }
    }
    // Padding in the last group.
    char* ende = z;
    // The last group was encoded with zero bytes in place of the missing ones, and those
    // characters are overwritten here. ende is taken before the final CR LF, so it points right
    // after the last data character.
    if (n % 3 == 1) {
        ende[-1] = '=';
        ende[-2] = '=';
    } else if (n % 3 == 2) {
        ende[-1] = '=';
    }
    if (zeile != 0) {
        *z++ = '\r';
        *z++ = '\n';
    }
    return aus;
}

std::string bytesDekodieren(std::string_view text) {
    // Each four accepted characters yield at most three bytes; the extra three cover a trailing
    // incomplete group.
    std::string aus(text.size() / 4 * 3 + 3, '\0');
    auto* z = reinterpret_cast<unsigned char*>(aus.data());
    std::uint8_t v[4];
    int k = 0;
    auto gruppe = [&]() -> bool {  // false: the data end here
        // A "=" in the first two places gives no byte, in the third place one byte, and in the
        // fourth place two bytes.
        if (v[0] == kBase64Fuell || v[1] == kBase64Fuell) return false;
        *z++ = static_cast<unsigned char>((v[0] << 2) | (v[1] >> 4));
        if (v[2] == kBase64Fuell) return false;
        *z++ = static_cast<unsigned char>(((v[1] << 4) & 0xF0) | (v[2] >> 2));
        if (v[3] == kBase64Fuell) return false;
        *z++ = static_cast<unsigned char>(((v[2] << 6) & 0xC0) | v[3]);
        return true;
    };
    auto ende = [&] {
        aus.resize(static_cast<std::size_t>(z - reinterpret_cast<unsigned char*>(aus.data())));
        return std::move(aus);
    };
    for (char c : text) {
        const std::uint8_t w = kBase64Dekodiertabelle[static_cast<unsigned char>(c)];
        if (w == kBase64Fremd) continue;
        v[k++] = w;
        if (k == 4) {
            k = 0;
            // The group holding padding ends the data; anything after it is never read.
            if (!gruppe()) return ende();
        }
    }
    if (k > 0) {
        // Two or three leftover characters are padded to a full group and give one or two bytes; a
        // single leftover character gives none.
        for (int j = k; j < 4; ++j) v[j] = kBase64Fuell;
        gruppe();
    }
    return ende();
}

void dateiKodieren(const fs::path& quelle, const fs::path& ziel) {
    const fs::path z = zielPfad(quelle, ziel, ".base64");
    const std::string bytes = quelleLesen(quelle);
    zielSchreiben(z, bytesKodieren(bytes));
}

void dateiDekodieren(const fs::path& quelle, const fs::path& ziel) {
    const fs::path z = zielPfad(quelle, ziel, ".bin");
    const std::string text = quelleLesen(quelle);
    zielSchreiben(z, bytesDekodieren(text));
}

}  // namespace dorvala
