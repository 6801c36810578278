/*
 * Turns a print document into one byte string and back. The layout is a fixed signature, version
 * and reserved flags, then page size and end flag, a table of distinct fonts, the image blobs, and
 * each page's element list followed by its overlay. Everything is little-endian, and the string
 * closes with a CRC-32 of all the bytes before it. Writing collects the fonts first so that text
 * elements refer to them by index. Reading follows the same order through Leser, which checks
 * every length, count, value and reference and throws Beschaedigt; archivDekodieren turns that
 * into a message.
 */
#include "print/core/archiv.h"

#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <tuple>

#include "core/file_io.h"
#include "core/pfade.h"

namespace dorvala::druck {

namespace {

// Compared byte for byte at the start of the file. Its fixed length of 8 puts the version at bytes
// 8 and 9.
constexpr std::string_view kMagie{"DORVDOK\x1A", 8};

// Tag byte written before each element. Any other value met while reading is rejected as an
// unknown kind.
constexpr std::uint8_t kText = 1;
constexpr std::uint8_t kLinie = 2;
constexpr std::uint8_t kPolygon = 3;
constexpr std::uint8_t kBild = 4;

// Smallest encoded size of the parts, to check counts against the bytes left.
constexpr std::size_t kMinSchrift = 4 + 8 + 1;
// An image is at least its 4-byte length. A font is at least its name length, size and style byte.
constexpr std::size_t kMinBild = 4;
// An empty page is just its two element counts, one for the elements and one for the overlay.
constexpr std::size_t kMinSeite = 4 + 4;
constexpr std::size_t kMinElement = 1 + 8 + 8 + 4 + 4 + 8 + 4;  // a text is the smallest
// A polygon point is two 8-byte coordinates.
constexpr std::size_t kPunkt = 16;

// Lookup table for crc32 below. Entry i is byte i run through eight shift-and-xor steps, so crc32
// can handle a whole byte per step.
constexpr std::array<std::uint32_t, 256> crcTabelle() {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}

constexpr auto kCrc = crcTabelle();

// --- Writing -------------------------------------------------------------

class Schreiber {
public:
    // Every number goes out least significant byte first, whatever the machine's byte order:
    // u32(0x01020304) appends 04 03 02 01.
    void u8(std::uint8_t v) { s_.push_back(static_cast<char>(v)); }
    void u16(std::uint16_t v) {
        for (int i = 0; i < 2; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void u64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    // A double is stored as its raw 64-bit pattern, so it reads back bit for bit.
    void f64(double v) { u64(std::bit_cast<std::uint64_t>(v)); }
    // A text is a 4-byte length followed by its bytes, with no terminator.
    void text(std::string_view t) {
        u32(static_cast<std::uint32_t>(t.size()));
        s_.append(t);
    }
    // Appends bytes as they are, with no length; used for the signature.
    void roh(std::string_view t) { s_.append(t); }
    std::string& daten() { return s_; }

private:
    std::string s_;
};

using SchriftSchluessel = std::tuple<std::string, double, bool, bool, bool>;

// Two fonts share one table entry only when name, size and all three style flags match.
SchriftSchluessel schluessel(const Schrift& s) { return {s.name, s.groesse, s.fett, s.kursiv, s.unterstrichen}; }

// The archive's font table. reihe holds the distinct fonts in first-seen order, and index gives
// each font's position, which text elements store. reihe points into the document's elements, so
// the document must stay unchanged while it is being encoded.
struct Schriftliste {
    std::map<SchriftSchluessel, std::uint32_t> index;
    std::vector<const Schrift*> reihe;

    void sammeln(const std::vector<Element>& elemente) {
        for (const auto& e : elemente) {
            if (const auto* t = std::get_if<TextElement>(&e)) {
                // emplace leaves an existing key alone. Only a new font is appended, at the
                // position its index entry received.
                const auto [it, neu] = index.emplace(schluessel(t->schrift), reihe.size());
                if (neu) reihe.push_back(&t->schrift);
            }
        }
    }
};

// Writes a count, then each element as its tag plus fields in the order elementeLesen reads them.
// at() requires every text's font to have been collected by sammeln first; otherwise it throws.
void elementeSchreiben(Schreiber& w, const std::vector<Element>& elemente, const Schriftliste& schriften) {
    w.u32(static_cast<std::uint32_t>(elemente.size()));
    for (const auto& e : elemente) {
        if (const auto* t = std::get_if<TextElement>(&e)) {
            w.u8(kText);
            w.f64(t->x);
            w.f64(t->y);
            w.u32(schriften.index.at(schluessel(t->schrift)));
            w.i32(t->winkel);
            w.f64(t->wortAbstand);
            w.text(t->text);
        } else if (const auto* l = std::get_if<LinienElement>(&e)) {
            w.u8(kLinie);
            w.f64(l->x1);
            w.f64(l->y1);
            w.f64(l->x2);
            w.f64(l->y2);
            w.f64(l->stift);
        } else if (const auto* p = std::get_if<PolygonElement>(&e)) {
            w.u8(kPolygon);
            w.f64(p->stift);
            // The point count, then the points as x,y pairs.
            w.u32(static_cast<std::uint32_t>(p->punkte.size()));
            for (const auto& pt : p->punkte) {
                w.f64(pt.x);
                w.f64(pt.y);
            }
        } else if (const auto* b = std::get_if<BildElement>(&e)) {
            w.u8(kBild);
            w.f64(b->x1);
            w.f64(b->y1);
            w.f64(b->x2);
            w.f64(b->y2);
            // The image's position in the document's image list.
            w.u32(b->bild);
        }
    }
}

// --- Reading -------------------------------------------------------------

struct Beschaedigt {
    std::string grund;
};

// Reads from a byte range. Every read that would run past its end throws Beschaedigt naming the
// part, so a short file stops at the first field that is missing.
class Leser {
public:
    explicit Leser(std::string_view d) : d_(d) {}

    std::size_t rest() const { return d_.size() - pos_; }
    std::size_t position() const { return pos_; }

    std::string_view roh(std::size_t n, const char* was) {
        if (n > rest()) throw Beschaedigt{std::string("Datei zu kurz (") + was + ")"};
        const auto t = d_.substr(pos_, n);
        pos_ += n;
        return t;
    }
    std::uint8_t u8(const char* was) { return static_cast<std::uint8_t>(roh(1, was)[0]); }
    // Assembles n bytes, least significant first, mirroring Schreiber.
    std::uint64_t zahl(std::size_t n, const char* was) {
        const auto t = roh(n, was);
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < n; ++i)
            v |= static_cast<std::uint64_t>(static_cast<unsigned char>(t[i])) << (8 * i);
        return v;
    }
    std::uint16_t u16(const char* was) { return static_cast<std::uint16_t>(zahl(2, was)); }
    std::uint32_t u32(const char* was) { return static_cast<std::uint32_t>(zahl(4, was)); }
    std::int32_t i32(const char* was) { return static_cast<std::int32_t>(u32(was)); }
    // The check passed in by the caller decides which doubles are allowed; a value that fails it
    // throws.
    double f64(const char* was, bool (*zulaessig)(double)) {
        const double v = std::bit_cast<double>(zahl(8, was));
        if (!zulaessig(v)) throw Beschaedigt{std::string("ungültiger Zahlenwert (") + was + ")"};
        return v;
    }
    double koordinate(const char* was) { return f64(was, koordinateZulaessig); }

    // A count, checked against its limit and against the bytes left.
    std::uint32_t anzahl(const char* was, std::uint32_t grenze, std::size_t mindestGroesse) {
        const std::uint32_t n = u32(was);
        // The product is computed in 64 bits so it cannot wrap. For example, 1000 pages need at
        // least 8000 bytes left. A count the remaining bytes could never hold is rejected before
        // the caller reserves anything.
        if (n > grenze || static_cast<std::uint64_t>(n) * mindestGroesse > rest()) {
            throw Beschaedigt{std::string("ungültige Anzahl (") + was + ")"};
        }
        return n;
    }
    std::string text(const char* was, std::uint32_t grenze) {
        const std::uint32_t n = u32(was);
        // The length is checked against its limit before any bytes are copied.
        if (n > grenze || n > rest()) throw Beschaedigt{std::string("ungültige Länge (") + was + ")"};
        return std::string(roh(n, was));
    }

private:
    std::string_view d_;
    std::size_t pos_ = 0;
};

// Reads one element list: a count checked against kHoechstElemente and the bytes left, then the
// tagged elements. Font and image indexes must point into the tables read earlier in the file.
std::vector<Element> elementeLesen(Leser& r, const std::vector<Schrift>& schriften, std::size_t bildAnzahl) {
    const std::uint32_t n = r.anzahl("Elemente", kHoechstElemente, kMinElement);
    std::vector<Element> elemente;
    elemente.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint8_t art = r.u8("Elementart");
        switch (art) {
        case kText: {
            TextElement t;
            t.x = r.koordinate("Text");
            t.y = r.koordinate("Text");
            const std::uint32_t s = r.u32("Schrift");
            // The font table comes before the pages, so every font index can be checked against it
            // here.
            if (s >= schriften.size()) throw Beschaedigt{"ungültiger Schriftverweis"};
            t.schrift = schriften[s];
            t.winkel = r.i32("Winkel");
            if (!winkelZulaessig(t.winkel)) throw Beschaedigt{"ungültiger Textwinkel"};
            t.wortAbstand = r.koordinate("Wortabstand");
            t.text = r.text("Text", kHoechstTextLaenge);
            elemente.emplace_back(std::move(t));
            break;
        }
        case kLinie: {
            LinienElement l;
            l.x1 = r.koordinate("Linie");
            l.y1 = r.koordinate("Linie");
            l.x2 = r.koordinate("Linie");
            l.y2 = r.koordinate("Linie");
            l.stift = r.koordinate("Stift");
            elemente.emplace_back(l);
            break;
        }
        case kPolygon: {
            PolygonElement p;
            p.stift = r.koordinate("Stift");
            // The point count is bounded by kHoechstPunkte and by 16 bytes per point left in the
            // file.
            const std::uint32_t k = r.anzahl("Punkte", kHoechstPunkte, kPunkt);
            p.punkte.reserve(k);
            for (std::uint32_t j = 0; j < k; ++j) {
                const double x = r.koordinate("Punkt");
                const double y = r.koordinate("Punkt");
                p.punkte.push_back({x, y});
            }
            elemente.emplace_back(std::move(p));
            break;
        }
        case kBild: {
            BildElement b;
            b.x1 = r.koordinate("Bild");
            b.y1 = r.koordinate("Bild");
            b.x2 = r.koordinate("Bild");
            b.y2 = r.koordinate("Bild");
            b.bild = r.u32("Bildverweis");
            // The index must fall within the images already read.
            if (b.bild >= bildAnzahl) throw Beschaedigt{"ungültiger Bildverweis"};
            elemente.emplace_back(b);
            break;
        }
        // An unknown tag ends reading, because the size of what follows it cannot be known.
        default:
            throw Beschaedigt{"unbekannte Elementart"};
        }
    }
    return elemente;
}

// Reads the body in the order it was written: page size, end flag, fonts, images, pages.
Dokument dekodieren(Leser& r) {
    Dokument dok;
    // A page between 1 mm and 10 m on each side; anything else is not a
    // page we could have built, and no printer or PDF could take it.
    dok.breite = r.f64("Seitenbreite", koordinateZulaessig);
    dok.hoehe = r.f64("Seitenhöhe", koordinateZulaessig);
    if (!seitenMassZulaessig(dok.breite) || !seitenMassZulaessig(dok.hoehe)) {
        throw Beschaedigt{"ungültige Seitengröße"};
    }
    const std::uint8_t ende = r.u8("Abschluss");
    // Only 0 and 1 are ever written, so any other value means damage.
    if (ende > 1) throw Beschaedigt{"ungültiger Abschlusswert"};
    dok.abgeschlossen = ende == 1;

    const std::uint32_t nSchriften = r.anzahl("Schriften", kHoechstSchriften, kMinSchrift);
    std::vector<Schrift> schriften;
    schriften.reserve(nSchriften);
    for (std::uint32_t i = 0; i < nSchriften; ++i) {
        Schrift s;
        s.name = r.text("Schriftname", kHoechstNamenLaenge);
        s.groesse = r.f64("Schriftgröße", schriftGroesseZulaessig);
        const std::uint8_t bits = r.u8("Schriftschnitt");
        // Bit 1 is bold, 2 italic and 4 underlined; higher bits are never written.
        if (bits > 7) throw Beschaedigt{"ungültiger Schriftschnitt"};
        s.fett = (bits & 1u) != 0;
        s.kursiv = (bits & 2u) != 0;
        s.unterstrichen = (bits & 4u) != 0;
        schriften.push_back(std::move(s));
    }

    const std::uint32_t nBilder = r.anzahl("Bilder", kHoechstBilder, kMinBild);
    dok.bilder.reserve(nBilder);
    for (std::uint32_t i = 0; i < nBilder; ++i) {
        dok.bilder.push_back(r.text("Bild", kHoechstBildGroesse));
    }

    const std::uint32_t nSeiten = r.anzahl("Seiten", kHoechstSeiten, kMinSeite);
    dok.seiten.reserve(nSeiten);
    for (std::uint32_t i = 0; i < nSeiten; ++i) {
        Seite s;
        // The overlay follows the page's element list and uses the same font and image tables.
        s.elemente = elementeLesen(r, schriften, dok.bilder.size());
        s.overlay = elementeLesen(r, schriften, dok.bilder.size());
        dok.seiten.push_back(std::move(s));
    }
    return dok;
}

}  // namespace

// Table-driven CRC-32: starts from all ones, folds each byte in through the table and inverts the
// result at the end. Empty input gives 0.
std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char ch : bytes) c = kCrc[(c ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Fonts from every page's elements and overlay are collected before anything is written, because
// the font table comes before the pages.
std::string archivKodieren(const Dokument& dok) {
    Schriftliste schriften;
    for (const auto& s : dok.seiten) {
        schriften.sammeln(s.elemente);
        schriften.sammeln(s.overlay);
    }
    Schreiber w;
    w.roh(kMagie);
    w.u16(kArchivVersion);
    // Reserved flags, always 0; the reader rejects anything else.
    w.u16(0);
    w.f64(dok.breite);
    w.f64(dok.hoehe);
    w.u8(dok.abgeschlossen ? 1 : 0);
    w.u32(static_cast<std::uint32_t>(schriften.reihe.size()));
    for (const Schrift* s : schriften.reihe) {
        w.text(s->name);
        w.f64(s->groesse);
        w.u8(static_cast<std::uint8_t>((s->fett ? 1 : 0) | (s->kursiv ? 2 : 0) | (s->unterstrichen ? 4 : 0)));
    }
    w.u32(static_cast<std::uint32_t>(dok.bilder.size()));
    for (const auto& b : dok.bilder) w.text(b);
    w.u32(static_cast<std::uint32_t>(dok.seiten.size()));
    for (const auto& s : dok.seiten) {
        elementeSchreiben(w, s.elemente, schriften);
        elementeSchreiben(w, s.overlay, schriften);
    }
    // Checksum over everything written so far, signature included.
    w.u32(crc32(w.daten()));
    return std::move(w.daten());
}

// Signature, minimum length and version are checked before the try block so each gets its own
// message. The rest is read by Leser, and any Beschaedigt or allocation failure becomes a message
// text.
Ergebnis<Dokument> archivDekodieren(std::string_view bytes) {
    auto melden = [](std::string text) -> Ergebnis<Dokument> { return Fehler(std::move(text)); };
    if (bytes.size() < kMagie.size() || bytes.substr(0, kMagie.size()) != kMagie) {
        return melden("Die Datei ist kein Dorvala-Archiv.");
    }
    // Signature, version and flags (12 bytes) plus the checksum (4 bytes) are the least any
    // archive can hold.
    if (bytes.size() < kMagie.size() + 4 + 4) return melden("Die Archiv-Datei ist beschädigt (Datei zu kurz).");
    const auto version =
        static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[8]) | (static_cast<unsigned char>(bytes[9]) << 8));
    if (version != kArchivVersion) {
        return melden("Die Archiv-Datei hat die Version " + std::to_string(version) +
                      ", die dieses Programm nicht lesen kann.");
    }
    // Everything except the last four bytes, which is the part the checksum covers.
    const std::string_view inhalt = bytes.substr(0, bytes.size() - 4);
    try {
        // Flags (bytes 10, 11) are reserved and must be 0.
        if (bytes[10] != 0 || bytes[11] != 0) throw Beschaedigt{"unbekannte Kennzeichen"};
        if (bytes.size() > kHoechstDokumentGroesse) throw Beschaedigt{"Datei zu groß"};
        // Reading starts after signature, version and flags (12 bytes) and stops before the
        // checksum, so any bytes left over after the pages mean damage.
        Leser r(inhalt.substr(12));
        Dokument dok = dekodieren(r);
        if (r.rest() != 0) throw Beschaedigt{"überzählige Daten"};
        std::uint32_t gespeichert = 0;
        for (int i = 0; i < 4; ++i) {
            gespeichert |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[bytes.size() - 4 + i]))
                           << (8 * i);
        }
        // The checksum is compared only after the whole body has decoded.
        if (gespeichert != crc32(inhalt)) throw Beschaedigt{"Prüfsumme falsch"};
        return dok;
    } catch (const Beschaedigt& b) {
        return melden("Die Archiv-Datei ist beschädigt (" + b.grund + ").");
    } catch (const std::bad_alloc&) {
        return melden("Die Archiv-Datei ist zu groß.");
    }
}

Erfolg archivSpeichern(const Dokument& dok, const std::filesystem::path& pfad) {
    // Decoding the fresh bytes applies all the reader's limits and checks to this document, so
    // nothing is saved that archivLaden would refuse.
    const std::string bytes = archivKodieren(dok);
    if (auto pruefung = archivDekodieren(bytes); !pruefung)
        return Fehler("Das Dokument kann nicht archiviert werden: " + pruefung.fehler().text);
    // The document holds the tenant's data: readable by its owner only.
    if (auto geschrieben = dateiAtomarSchreiben(pfad, bytes, kPrivateDateiRechte); !geschrieben)
        return Fehler("Die Archiv-Datei " + pfad.string() + " konnte nicht geschrieben werden. " +
                      geschrieben.fehler().text);
    return {};
}

Ergebnis<Dokument> archivLaden(const std::filesystem::path& pfad) {
    // dateiLesen is given the size limit, and its error is returned as it comes.
    const auto bytes = dateiLesen(pfad, kHoechstDokumentGroesse);
    if (!bytes) return bytes.fehler();
    auto dok = archivDekodieren(*bytes);
    if (dok) return dok;
    // The decoder's message speaks of "the file": it gets the name here.
    std::string grund = dok.fehler().text;
    // The path goes after the message's opening words, so "Die Archiv-Datei ist beschädigt (...)"
    // becomes "Die Archiv-Datei <path> ist beschädigt (...)".
    for (const std::string_view anfang : {std::string_view("Die Archiv-Datei "), std::string_view("Die Datei ")}) {
        if (grund.rfind(anfang, 0) == 0) {
            grund = std::string(anfang) + pfad.string() + " " + grund.substr(anfang.size());
            break;
        }
    }
    // An empty message is replaced by one that names the path.
    if (grund.empty()) grund = "Die Archiv-Datei " + pfad.string() + " ist zu groß.";
    return Fehler(std::move(grund));
}

}  // namespace dorvala::druck
