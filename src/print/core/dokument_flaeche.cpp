/*
 * Builds a Dokument element by element and keeps a running estimate of its archive size. Every
 * addition is refused before it would pass the size limit or the element, page, font or picture
 * limits. Drawing calls write to ziel(): the overlay of the chosen page while an overlay is open,
 * otherwise the last page of the open document. dokumentBeginnen opens a document with its first
 * page. neueSeite and absatzAusgeben run the end-of-page handler before adding a page, and
 * dokumentBeenden runs it once more before closing. Pictures are stored once in the document's
 * pool and found again through a hash index of their bytes.
 */
#include "print/core/dokument_flaeche.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "core/fehler.h"
#include "core/file_io.h"
#include "print/core/dokument_grenzen.h"

namespace dorvala::druck {

namespace {

// Slack for page-break comparisons: a line ending within a hundredth of a twip past the bottom
// margin still fits.
constexpr double kToleranz = 0.01;  // twips

// How a picture file is named in the reader's messages.
constexpr std::string_view kBildBezeichnung = "Das Bild";

// The key under which the archive keeps a font apart from the others.
std::string schriftSchluessel(const Schrift& s) {
    // A NUL separates the name from the raw bytes of the size, followed by one byte of style bits.
    std::string k = s.name;
    k += '\0';
    k.append(reinterpret_cast<const char*>(&s.groesse), sizeof s.groesse);
    k += static_cast<char>((s.fett ? 1 : 0) | (s.kursiv ? 2 : 0) | (s.unterstrichen ? 4 : 0));
    return k;
}

// Only space and tab count as blanks in point texts.
bool istLeer(char c) { return c == ' ' || c == '\t'; }

std::string_view beschnitten(std::string_view t) {
    while (!t.empty() && istLeer(t.front())) t.remove_prefix(1);
    while (!t.empty() && istLeer(t.back())) t.remove_suffix(1);
    return t;
}

// Accepts an optional sign, digits and at most one point, with at least one digit. "-12.5", ".5"
// and "3." pass; "1e3", "1.2.3" and "+" give nullopt, so stod only sees plain decimal text.
std::optional<double> koordinate(std::string_view t) {
    t = beschnitten(t);
    if (t.empty()) return std::nullopt;
    std::size_t i = 0;
    if (t[0] == '-' || t[0] == '+') i = 1;
    bool ziffern = false;
    bool punkt = false;
    for (std::size_t k = i; k < t.size(); ++k) {
        if (t[k] >= '0' && t[k] <= '9') {
            ziffern = true;
        } else if (t[k] == '.' && !punkt) {
            punkt = true;
        } else {
            return std::nullopt;
        }
    }
    if (!ziffern) return std::nullopt;
    return std::stod(std::string(t));
}

}  // namespace

// Parses "x y, x y, …": pairs are split at commas, and each pair at its first blank or tab. "0 0,
// 100 50" gives two points. A pair without a blank, an empty pair (as after a trailing comma or in
// empty text), or fewer than two points gives nullopt.
std::optional<std::vector<Punkt>> punkteLesen(std::string_view text) {
    std::vector<Punkt> punkte;
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        std::size_t ende = text.find(',', anfang);
        if (ende == std::string_view::npos) ende = text.size();
        const std::string_view paar = beschnitten(text.substr(anfang, ende - anfang));
        std::size_t trenner = paar.find_first_of(" \t");
        if (trenner == std::string_view::npos) return std::nullopt;
        const auto x = koordinate(paar.substr(0, trenner));
        // y takes the rest after the separator; koordinate trims it, so several blanks between x
        // and y are allowed.
        const auto y = koordinate(paar.substr(trenner));
        if (!x || !y) return std::nullopt;
        punkte.push_back({*x, *y});
        anfang = ende + 1;
    }
    if (punkte.size() < 2) return std::nullopt;
    return punkte;
}

// Checks only the leading bytes against a fixed set of picture-file signatures. Shorter input
// yields a shorter substr and so never matches.
bool bildFormatBekannt(std::string_view b) {
    auto beginnt = [&](std::string_view kopf) { return b.substr(0, kopf.size()) == kopf; };
    return beginnt("\xFF\xD8\xFF") || beginnt("\x89PNG\r\n\x1A\n") || beginnt("BM") || beginnt("GIF87a") ||
           beginnt("GIF89a");
}

// Caches one wrap result together with every input it depends on, so absatzHoehe followed by
// absatzAusgeben of the same text wraps only once.
struct DokumentFlaeche::Plan {
    // What the plan was made for.
    std::string text;
    Schrift schrift;
    double startX = 0;
    double links = 0;   // start of the later lines
    double rechts = 0;  // right end of every line
    int zeilenAbstand = 100;
    // Result.
    std::vector<UmbruchZeile> zeilen;
    double zeilenHoehe = 0;

    // Height of all lines: three lines of 240 twips give 720.
    double hoehe() const { return zeilenHoehe * static_cast<double>(zeilen.size()); }
};

DokumentFlaeche::DokumentFlaeche(const TextMetrics& metrik) : metrik_(metrik) {}

// Takes a whole document into the surface as ended and not open. The picture index is rebuilt from
// its pool, and the size estimate and font set are recounted from its contents.
void DokumentFlaeche::dokumentSetzen(Dokument dok) {
    dok_ = std::move(dok);
    dok_.abgeschlossen = true;
    offen_ = false;
    overlaySeite_ = 0;
    bildIndex_.clear();
    for (std::uint32_t i = 0; i < dok_.bilder.size(); ++i) {
        // Pictures with equal hashes may share a key; bildDaten compares the bytes themselves.
        bildIndex_.emplace(std::hash<std::string_view>{}(dok_.bilder[i]), i);
    }
    groesseNeuBerechnen();
}

void DokumentFlaeche::platzNehmen(std::uint64_t bytes) {
    // Compared against the room left rather than adding first, so a large bytes value cannot wrap
    // the sum around.
    if (bytes > kHoechstDokumentGroesse - archivBytes_) throw LaufzeitFehler(kFehlerSpeicher);
    archivBytes_ += bytes;
}

void DokumentFlaeche::groesseNeuBerechnen() {
    // Recounts from scratch: the fixed frame, each picture, each page and element, and each
    // distinct font once, because the archive keeps fonts in a table.
    archivBytes_ = kArchivRahmen;
    schriften_.clear();
    // Forgetting the last font makes the next text look its font up in the rebuilt set.
    letzteSchrift_.reset();
    for (const auto& b : dok_.bilder) archivBytes_ += kArchivBildEintrag + b.size();
    for (const auto& seite : dok_.seiten) {
        archivBytes_ += kArchivSeitenEintrag;
        for (const auto* liste : {&seite.elemente, &seite.overlay}) {
            for (const auto& e : *liste) {
                archivBytes_ += archivGroesse(e);
                if (const auto* t = std::get_if<TextElement>(&e)) {
                    if (schriften_.insert(schriftSchluessel(t->schrift)).second) {
                        archivBytes_ += archivGroesse(t->schrift);
                    }
                }
            }
        }
    }
}

// Every element enters through here: value and count checks first, then the size is reserved, and
// only then does anything change. A refused element therefore leaves fonts, size and list as they
// were.
void DokumentFlaeche::aufnehmen(std::vector<Element>& z, Element e) {
    if (!elementZulaessig(e)) throw LaufzeitFehler(kFehlerUnzulaessigerWert);
    if (z.size() >= kHoechstElemente) throw LaufzeitFehler(kFehlerSpeicher);
    std::uint64_t bytes = archivGroesse(e);
    const auto* t = std::get_if<TextElement>(&e);
    std::string neueSchrift;
    // letzteSchrift_ shortcuts consecutive texts in one font and skips building and looking up the
    // key.
    if (t != nullptr && !(letzteSchrift_ && *letzteSchrift_ == t->schrift)) {
        neueSchrift = schriftSchluessel(t->schrift);
        if (schriften_.contains(neueSchrift)) {
            neueSchrift.clear();
        } else {
            // A font not seen before also costs its table entry and counts against
            // kHoechstSchriften.
            if (schriften_.size() >= kHoechstSchriften) throw LaufzeitFehler(kFehlerSpeicher);
            bytes += archivGroesse(t->schrift);
        }
    }
    platzNehmen(bytes);
    if (t != nullptr) {
        if (!neueSchrift.empty()) schriften_.insert(std::move(neueSchrift));
        letzteSchrift_ = t->schrift;
    }
    z.push_back(std::move(e));
}

void DokumentFlaeche::seiteAnfuegen() {
    if (dok_.seiten.size() >= kHoechstSeiten) throw LaufzeitFehler(kFehlerSpeicher);
    platzNehmen(kArchivSeitenEintrag);
    dok_.seiten.emplace_back();
    // The cursor moves to the top-left margin of the new page.
    x_ = raender_.links;
    y_ = raender_.oben;
}

void DokumentFlaeche::dokumentBeginnen() {
    // Refused while the end-of-page handler runs, since a new document would replace the one the
    // handler is writing to.
    if (imSeitenEnde_) throw LaufzeitFehler(kFehlerUngueltigesArgument);
    dok_ = Dokument{};
    bildIndex_.clear();
    groesseNeuBerechnen();
    // A new document draws in the default font again: a style of the last
    // document (bold, italic, underlined, another face or size, a turned
    // text) does not carry over.
    schrift_ = Schrift{};
    winkel_ = 0;
    letzterPlan_.reset();
    overlaySeite_ = 0;
    offen_ = true;
    seiteAnfuegen();
}

// The flag marks the handler's run and is cleared on both return and exception, so a throwing
// handler does not leave the surface blocked.
void DokumentFlaeche::seitenEndeAusloesen() {
    if (!handler_) return;
    imSeitenEnde_ = true;
    try {
        handler_();
    } catch (...) {
        imSeitenEnde_ = false;
        throw;
    }
    imSeitenEnde_ = false;
}

void DokumentFlaeche::neueSeite() {
    // Refused outside an open document, while an overlay is open, and from within the handler
    // itself, which would otherwise recurse.
    if (!offen_ || overlaySeite_ != 0 || imSeitenEnde_) {
        throw LaufzeitFehler(kFehlerUngueltigesArgument);
    }
    seitenEndeAusloesen();
    seiteAnfuegen();
}

void DokumentFlaeche::dokumentBeenden() {
    if (!offen_ || overlaySeite_ != 0 || imSeitenEnde_) {
        throw LaufzeitFehler(kFehlerUngueltigesArgument);
    }
    // The handler also runs for the last page before the document is closed.
    seitenEndeAusloesen();
    offen_ = false;
    dok_.abgeschlossen = true;
}

// An open overlay takes precedence and works even after the document has ended. Otherwise an open
// document with a page is required.
std::vector<Element>& DokumentFlaeche::ziel() {
    if (overlaySeite_ > 0) return dok_.seiten[static_cast<std::size_t>(overlaySeite_ - 1)].overlay;
    if (!offen_ || dok_.seiten.empty()) throw LaufzeitFehler(kFehlerUngueltigesArgument);
    return dok_.seiten.back().elemente;
}

double DokumentFlaeche::textBreite(std::string_view text) const { return metrik_.breite(text, schrift_); }

double DokumentFlaeche::textBreiteRueckgang() const { return metrik_.hoechsterRueckgang(schrift_); }

void DokumentFlaeche::textAusgeben(std::string_view text) {
    if (text.empty()) return;
    auto& z = ziel();
    // The width is measured with the current font; the cursor then moves along the text's
    // direction. At 900 tenths, a width of 1000 lowers y_ by 1000 and leaves x_ almost unchanged.
    const double b = metrik_.breite(text, schrift_);
    aufnehmen(z, TextElement{x_, y_, schrift_, winkel_, std::string(text)});
    if (winkel_ == 0) {
        x_ += b;
    } else {
        const double rad = winkel_ / 10.0 * std::numbers::pi / 180.0;
        x_ += b * std::cos(rad);
        y_ -= b * std::sin(rad);
    }
}

// Returns the cached plan when text, font, start x, both line ends and spacing all match;
// otherwise it wraps anew. The first line gets rechts - x_ of room and later lines get rechts -
// links.
const DokumentFlaeche::Plan& DokumentFlaeche::planen(std::string_view text) const {
    const double links = raender_.links + einzugLinks_;
    const double rechts = dok_.breite - raender_.rechts - einzugRechts_;
    const Plan* alt = letzterPlan_.get();
    if (alt != nullptr && alt->text == text && alt->schrift == schrift_ && alt->startX == x_ && alt->links == links &&
        alt->rechts == rechts && alt->zeilenAbstand == zeilenAbstand_) {
        return *alt;
    }
    auto plan = std::make_shared<Plan>();
    plan->text = std::string(text);
    plan->schrift = schrift_;
    plan->startX = x_;
    plan->links = links;
    plan->rechts = rechts;
    plan->zeilenAbstand = zeilenAbstand_;
    plan->zeilen = metrik_.umbrechen(text, schrift_, rechts - x_, rechts - links);
    // The font's line height is scaled by the spacing percent: 240 twips at 150 gives 360.
    plan->zeilenHoehe = metrik_.zeilenMass(schrift_).zeilenHoehe * zeilenAbstand_ / 100.0;
    letzterPlan_ = std::move(plan);
    return *letzterPlan_;
}

double DokumentFlaeche::absatzHoehe(std::string_view text) const { return planen(text).hoehe(); }

void DokumentFlaeche::absatzAusgeben(std::string_view text) {
    ziel();  // fails before anything is drawn when there is no page
    // Keep the plan alive on its own: the end-of-page handler may measure
    // other texts in between.
    planen(text);
    const std::shared_ptr<const Plan> plan = letzterPlan_;
    const Schrift schrift = plan->schrift;
    const double seitenEnde = dok_.hoehe - raender_.unten;
    double y = y_;
    for (std::size_t i = 0; i < plan->zeilen.size(); ++i) {
        const UmbruchZeile& zeile = plan->zeilen[i];
        // No page break inside an overlay or the end-of-page handler.
        if (overlaySeite_ == 0 && !imSeitenEnde_ && y + plan->zeilenHoehe > seitenEnde + kToleranz &&
            y > raender_.oben + kToleranz) {
            // Breaks only when the line would cross the bottom margin and y is not already at the
            // top margin, so a line taller than the page is drawn once rather than breaking on
            // every page.
            seitenEndeAusloesen();
            seiteAnfuegen();
            y = raender_.oben;
        }
        auto& z = ziel();
        // The first line starts at the cursor; later lines start at the left indent.
        const double anfang = i == 0 ? plan->startX : plan->links;
        const double platz = plan->rechts - anfang;
        const std::size_t n = zeile.woerter.size();
        if (n > 0) {
            std::string ganz;
            for (std::size_t w = 0; w < n; ++w) {
                if (w > 0) ganz += ' ';
                ganz += zeile.woerter[w];
            }
            // Mode 9 justifies only lines with a soft end, at least two words and room to spare;
            // otherwise mode 1 sets the line flush right, mode 2 centres it, and any other mode
            // starts it at anfang.
            if (ausrichtung_ == 9 && !zeile.hartesEnde && n > 1 && zeile.breite < platz) {
                // Justified: the blanks are widened so that the line ends
                // exactly at the right edge.
                // The painter widens every space character of the line, the
                // no-break spaces inside words too, so they share the room.
                const double natuerlich = metrik_.breite(ganz, schrift);
                std::size_t luecken = n - 1;
                for (std::size_t p = ganz.find("\xC2\xA0"); p != std::string::npos; p = ganz.find("\xC2\xA0", p + 2))
                    ++luecken;
                const double abstand = (platz - natuerlich) / static_cast<double>(luecken);
                // A negative share, from a measured line wider than the room, is clamped to 0.
                aufnehmen(z, TextElement{anfang, y, schrift, 0, std::move(ganz), abstand > 0 ? abstand : 0.0});
            } else {
                double x = anfang;
                if (ausrichtung_ == 1) {
                    x = plan->rechts - zeile.breite;
                } else if (ausrichtung_ == 2) {
                    x = anfang + (platz - zeile.breite) / 2.0;
                }
                // Never left of the line start, so an overlong line in right or centred mode
                // starts at anfang.
                if (x < anfang) x = anfang;
                aufnehmen(z, TextElement{x, y, schrift, 0, std::move(ganz)});
            }
        }
        // y also advances for a line without words, so empty lines keep their height.
        y += plan->zeilenHoehe;
    }
    // After the paragraph the cursor stands at the left margin below its last line.
    x_ = raender_.links;
    y_ = y;
}

void DokumentFlaeche::linie(double x1, double y1, double x2, double y2) {
    aufnehmen(ziel(), LinienElement{x1, y1, x2, y2, stift_});
}

void DokumentFlaeche::polygon(std::string_view punkte) {
    auto& z = ziel();
    auto p = punkteLesen(punkte);
    // Text that punkteLesen rejects is reported as a type error.
    if (!p) throw LaufzeitFehler(kFehlerTypen);
    aufnehmen(z, PolygonElement{std::move(*p), stift_});
}

void DokumentFlaeche::bildDatei(const std::filesystem::path& pfad, double x, double y, double x2, double y2) {
    // Called first, so a missing page fails before the file is read.
    ziel();
    // The reader says why a picture cannot be read: missing (53), no access
    // (70), no file or too large (75), each with its text.
    const auto bytes = dateiLesen(pfad, kHoechstBildGroesse, kBildBezeichnung);
    if (!bytes) throw LaufzeitFehler(bytes.fehler().nummer, bytes.fehler().text);
    bildDaten(*bytes, x, y, x2, y2);
}

void DokumentFlaeche::bildDaten(std::string_view bytes, double x, double y, double x2, double y2) {
    auto& z = ziel();
    // Size and signature are checked before the optional reader decodes the bytes.
    if (bytes.size() > kHoechstBildGroesse || !bildFormatBekannt(bytes)) throw LaufzeitFehler(kFehlerUngueltigesBild);
    if (bildLeser_ && !bildLeser_->lesbar(bytes)) throw LaufzeitFehler(kFehlerUngueltigesBild);
    // Searches for identical bytes among pool entries with the same hash; a match reuses its
    // index, so a picture drawn on every page is stored once.
    const std::size_t h = std::hash<std::string_view>{}(bytes);
    std::optional<std::uint32_t> index;
    const auto [von, bis] = bildIndex_.equal_range(h);
    for (auto it = von; it != bis; ++it) {
        if (dok_.bilder[it->second] == bytes) {
            index = it->second;
            break;
        }
    }
    // The element is checked with the index it will get, before the pool grows, so a refused
    // element adds no picture.
    const BildElement element{x, y, x2, y2, index.value_or(static_cast<std::uint32_t>(dok_.bilder.size()))};
    if (!elementZulaessig(element)) throw LaufzeitFehler(kFehlerUnzulaessigerWert);
    if (!index) {
        if (dok_.bilder.size() >= kHoechstBilder) throw LaufzeitFehler(kFehlerSpeicher);
        platzNehmen(kArchivBildEintrag + bytes.size());
        index = static_cast<std::uint32_t>(dok_.bilder.size());
        dok_.bilder.emplace_back(bytes);
        bildIndex_.emplace(h, *index);
    }
    aufnehmen(z, element);
}

void DokumentFlaeche::overlayBeginnen(int seite) {
    // Pages count from 1, and an overlay cannot be opened inside another overlay or inside the
    // handler.
    if (overlaySeite_ != 0 || imSeitenEnde_ || seite < 1 || seite > seitenAnzahl()) {
        throw LaufzeitFehler(kFehlerUngueltigesArgument);
    }
    overlaySeite_ = seite;
    auto& overlay = dok_.seiten[static_cast<std::size_t>(seite - 1)].overlay;
    // Reopening a page's overlay discards its earlier elements and gives back their counted
    // archive size.
    for (const auto& e : overlay) archivBytes_ -= archivGroesse(e);
    overlay.clear();
}

void DokumentFlaeche::overlayBeenden() {
    // Closing without an open overlay is an error, so unbalanced calls show up.
    if (overlaySeite_ == 0) throw LaufzeitFehler(kFehlerUngueltigesArgument);
    overlaySeite_ = 0;
}

}  // namespace dorvala::druck
