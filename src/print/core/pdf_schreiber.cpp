#include "print/core/pdf_schreiber.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <new>
#include <numbers>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "print/core/pdf_datei.h"

namespace dorvala::druck {

namespace {

using pdf::ganzzahl;
using pdf::zahl;

constexpr double kPunkteJeTwip = 1.0 / 20.0;
// Coordinates beyond this many twips (about 70 m) are cut: a reader takes
// real numbers only within a limited range.
constexpr double kGrenze = 1e6;
// The smallest TJ shift written within a run, in thousandths of an em: the
// shifts between glyphs are mostly the rounding of Qt's advances (1/64
// twip) against the font's widths, hundredths of a thousandth each; half a
// thousandth of an em stays below what a rendering at any usual resolution
// shows (0.005 pt at 10 pt).
constexpr double kKleinsteVerschiebung = 0.5;

bool endlich(double v) { return std::isfinite(v); }

double begrenzt(double v) { return std::clamp(v, -kGrenze, kGrenze); }

// Where the text of a glyph run lies on the page: page x = a x + c y + e,
// page y = b x + d y + f (the run's positions are in the text's own
// coordinates, turned with the text).
struct Lage {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

// How far from its origin a glyph's outline can reach, in ems: half again
// the farthest corner of the font's box, at least two ems.
double reichweiteInEm(const pdf::TrueType& ttf) {
    const auto& m = ttf.masse();
    const double upm = ttf.einheitenJeEm();
    if (!(upm > 0)) return 2;
    const double weiteste = std::max(
        {std::fabs(double(m.xMin)), std::fabs(double(m.xMax)), std::fabs(double(m.yMin)), std::fabs(double(m.yMax))});
    return std::max(2.0, 1.5 * std::numbers::sqrt2 * weiteste / upm);
}

// A font of the document: its objects and the glyphs its text uses.
struct SchriftEintrag {
    const pdf::TrueType* ttf = nullptr;
    int nummer = 0;  // resource name /F<nummer>
    int objekt = 0;  // the Type0 font
    std::vector<bool> benutzt;
    std::vector<double> breiten;  // width of each glyph in thousandths of an em, as written
};

struct BildEintrag {
    int nummer = 0;  // resource name /Im<nummer>
    int objekt = 0;
    bool gueltig = false;
};

// Angle of a text in degrees as the page painter turns it; the right
// angles exactly, the others through sine and cosine.
void drehung(double grad, double& sinus, double& kosinus) {
    if (grad == 90.0 || grad == -270.0) {
        sinus = 1;
        kosinus = 0;
    } else if (grad == 270.0 || grad == -90.0) {
        sinus = -1;
        kosinus = 0;
    } else if (grad == 180.0 || grad == -180.0) {
        sinus = 0;
        kosinus = -1;
    } else {
        const double b = grad * std::numbers::pi / 180.0;
        sinus = std::sin(b);
        kosinus = std::cos(b);
    }
}

class Schreiber {
public:
    Schreiber(const Dokument& dok, PdfPort& port, const PdfEinstellungen& e) : dok_(dok), port_(port), e_(e) {}

    Ergebnis<std::string> schreiben();

private:
    bool element(const Element& el);
    bool text(const TextElement& t);
    bool glyphen(const PdfGlyphenLauf& lauf, const Lage& lage);
    void stift(double breite);
    void punkt(double x, double y);
    void bild(const BildElement& b);
    SchriftEintrag* schrift(int nummer);
    std::string wo(const TextElement& t) const;
    void schriftSchreiben(SchriftEintrag& s);
    void bildSchreiben(PdfBild& p, const BildEintrag& b);

    const Dokument& dok_;
    PdfPort& port_;
    const PdfEinstellungen& e_;
    pdf::Datei datei_;
    std::string inhalt_;  // content stream of the page being written
    std::map<int, SchriftEintrag> schriften_;
    std::unordered_map<std::uint32_t, BildEintrag> bilder_;
    std::vector<std::uint32_t> bildReihenfolge_;
    // Pen state within the page (the stream's graphics state).
    double stiftBreite_ = -1;
    PdfText form_;
    std::size_t seite_ = 0;    // the page being written, from 1
    double seitenBreite_ = 0;  // the page box in twips
    double seitenHoehe_ = 0;
    std::string grund_;  // why the document cannot be written here
};

// The page and font of a text, for the reason of a refusal (the text
// itself, the user's data, stays out of it).
std::string Schreiber::wo(const TextElement& t) const {
    std::string w = "Seite " + std::to_string(seite_) + ", Text in „" + t.schrift.name + "“ ";
    pdf::zahl(w, t.schrift.groesse);
    w += " pt";
    if (t.schrift.fett) w += " fett";
    if (t.schrift.kursiv) w += " kursiv";
    if (t.schrift.unterstrichen) w += " unterstrichen";
    return w;
}

void Schreiber::punkt(double x, double y) {
    zahl(inhalt_, begrenzt(x));
    inhalt_ += ' ';
    zahl(inhalt_, begrenzt(y));
    inhalt_ += ' ';
}

// Pen of lines and outlines: black, square ends, mitred corners; width 0
// is the thinnest line the device draws.
void Schreiber::stift(double breite) {
    if (!endlich(breite) || breite < 0) breite = 0;
    breite = std::min(breite, kGrenze);
    if (breite == stiftBreite_) return;
    stiftBreite_ = breite;
    zahl(inhalt_, breite);
    inhalt_ += " w\n";
}

SchriftEintrag* Schreiber::schrift(int nummer) {
    auto it = schriften_.find(nummer);
    if (it != schriften_.end()) return &it->second;
    const pdf::TrueType* ttf = port_.schrift(nummer);
    if (!ttf) return nullptr;
    SchriftEintrag s;
    s.ttf = ttf;
    s.nummer = static_cast<int>(schriften_.size()) + 1;
    s.objekt = datei_.neu();
    s.benutzt.assign(static_cast<std::size_t>(ttf->glyphenAnzahl()), false);
    s.breiten.assign(static_cast<std::size_t>(ttf->glyphenAnzahl()), -1);
    return &schriften_.emplace(nummer, std::move(s)).first->second;
}

bool Schreiber::glyphen(const PdfGlyphenLauf& lauf, const Lage& lage) {
    if (lauf.glyphen.empty()) return true;
    if (lauf.positionen.size() != lauf.glyphen.size()) return false;
    const auto bekannt = schriften_.find(lauf.schrift);
    const pdf::TrueType* ttf = bekannt != schriften_.end() ? bekannt->second.ttf : port_.schrift(lauf.schrift);
    if (!ttf) return false;
    const double groesse = lauf.groesse;
    if (!endlich(groesse) || groesse <= 0) return true;
    const double jeTausend = groesse / 1000.0;
    const double upm = ttf->einheitenJeEm();
    // A glyph whose origin lies farther off the page than its outline can
    // reach is not written.
    const double reichweite = groesse * reichweiteInEm(*ttf);

    SchriftEintrag* s = nullptr;  // taken in with the first glyph that can show
    bool offen = false;           // a TJ array is open
    double stiftX = 0;            // where the text position stands after the last glyph
    double zeileY = 0;
    for (std::size_t i = 0; i < lauf.glyphen.size(); ++i) {
        const std::uint16_t g = lauf.glyphen[i];
        const double x = lauf.positionen[i].x;
        const double y = lauf.positionen[i].y;
        if (!endlich(x) || !endlich(y)) continue;
        const double seiteX = lage.a * x + lage.c * y + lage.e;
        const double seiteY = lage.b * x + lage.d * y + lage.f;
        if (!(seiteX >= -reichweite && seiteX <= seitenBreite_ + reichweite && seiteY >= -reichweite &&
              seiteY <= seitenHoehe_ + reichweite))
            continue;
        if (!s) {
            s = schrift(lauf.schrift);
            if (!s) return false;
            inhalt_ += "BT\n/F";
            ganzzahl(inhalt_, s->nummer);
            inhalt_ += ' ';
            zahl(inhalt_, groesse);
            inhalt_ += " Tf\n";
        }
        if (g >= s->benutzt.size()) continue;
        if (s->breiten[g] < 0) {
            // Widths in thousandths of an em with three decimals, the same
            // value in the W array and below.
            s->breiten[g] = std::round(s->ttf->vorschub(g) * 1000.0 / upm * 1000.0) / 1000.0;
        }
        s->benutzt[g] = true;
        const double abstand = (x - stiftX) / jeTausend;  // in thousandths of an em
        if (!offen || y != zeileY || std::fabs(abstand) > 1e6) {
            if (offen) inhalt_ += "]TJ\n";
            inhalt_ += "1 0 0 -1 ";
            zahl(inhalt_, begrenzt(x), 6);
            inhalt_ += ' ';
            zahl(inhalt_, begrenzt(y), 6);
            inhalt_ += " Tm[";
            offen = true;
            stiftX = begrenzt(x);
            zeileY = y;
        } else {
            // The glyph sits `abstand` beyond where the previous one moved
            // the text position: a TJ shift of -abstand. A shift below
            // kKleinsteVerschiebung is left out; the glyph then stands less
            // than that off its place, and the next shift written takes up
            // what was left out (the text position is tracked as written).
            const double r = std::round(-abstand * 1000.0) / 1000.0;
            if (std::fabs(r) >= kKleinsteVerschiebung) {
                zahl(inhalt_, r, 3);
                stiftX -= r * jeTausend;
            }
        }
        static constexpr char kHex[] = "0123456789ABCDEF";
        const char code[6] = {'<', kHex[g >> 12], kHex[(g >> 8) & 15], kHex[(g >> 4) & 15], kHex[g & 15], '>'};
        inhalt_.append(code, 6);
        stiftX += s->breiten[g] * jeTausend;
    }
    if (offen) inhalt_ += "]TJ\n";
    if (s) inhalt_ += "ET\n";
    return true;
}

bool Schreiber::text(const TextElement& t) {
    if (t.text.empty()) return true;
    if (!endlich(t.x) || !endlich(t.y) || !endlich(t.wortAbstand)) return true;
    const double oben = port_.oberlaenge(t.schrift);
    form_.laeufe.clear();
    form_.striche.clear();
    const bool gedreht = t.winkel != 0;
    const Punkt ursprung = gedreht ? Punkt{0, oben} : Punkt{t.x, t.y + oben};
    if (!port_.text(t, ursprung, form_)) {
        const std::string warum = port_.ablehnung();
        grund_ = wo(t) + ": " + (warum.empty() ? std::string("nicht genau darstellbar") : warum);
        return false;
    }
    inhalt_ += "q\n";
    Lage lage;
    if (gedreht) {
        double sinus = 0;
        double kosinus = 1;
        drehung(-t.winkel / 10.0, sinus, kosinus);
        // Turned around the text's corner; in the page's downward y the
        // painter's turn by -winkel shows counter-clockwise.
        lage = {kosinus, sinus, -sinus, kosinus, begrenzt(t.x), begrenzt(t.y)};
        pdf::matrix(inhalt_, {lage.a, lage.b, lage.c, lage.d, lage.e, lage.f}, 9, 4);
        inhalt_ += '\n';
    }
    for (const auto& lauf : form_.laeufe) {
        if (!glyphen(lauf, lage)) {
            grund_ =
                wo(t) + ": die Schrift Nr. " + std::to_string(lauf.schrift) + " hat keine lesbaren TrueType-Tabellen";
            return false;
        }
    }
    for (const auto& s : form_.striche) {
        if (!endlich(s.breite) || !endlich(s.von.x) || !endlich(s.von.y) || !endlich(s.bis.x) || !endlich(s.bis.y)) {
            continue;
        }
        inhalt_ += "q 0 J ";
        zahl(inhalt_, std::clamp(s.breite, 0.0, kGrenze));
        inhalt_ += " w ";
        punkt(s.von.x, s.von.y);
        inhalt_ += "m ";
        punkt(s.bis.x, s.bis.y);
        inhalt_ += "l S Q\n";
    }
    inhalt_ += "Q\n";
    return true;
}

void Schreiber::bild(const BildElement& b) {
    if (b.bild >= dok_.bilder.size()) return;
    if (!endlich(b.x1) || !endlich(b.y1) || !endlich(b.x2) || !endlich(b.y2)) return;
    auto it = bilder_.find(b.bild);
    if (it == bilder_.end()) {
        BildEintrag neu;
        it = bilder_.emplace(b.bild, neu).first;
        PdfBild pixel;
        if (port_.bild(dok_.bilder[b.bild], pixel) && pixel.breite > 0 && pixel.hoehe > 0) {
            it->second.gueltig = true;
            it->second.nummer = static_cast<int>(bildReihenfolge_.size()) + 1;
            it->second.objekt = datei_.neu();
            bildReihenfolge_.push_back(b.bild);
            bildSchreiben(pixel, it->second);
        }
    }
    if (!it->second.gueltig) return;
    const double x = begrenzt(std::min(b.x1, b.x2));
    const double y = begrenzt(std::min(b.y1, b.y2));
    const double w = begrenzt(std::fabs(b.x2 - b.x1));
    const double h = begrenzt(std::fabs(b.y2 - b.y1));
    if (w <= 0 || h <= 0) return;
    // The unit square of the picture onto the box, its first row on top.
    inhalt_ += "q ";
    pdf::matrix(inhalt_, {w, 0, 0, -h, x, y + h}, 6, 6);
    inhalt_ += " /Im";
    ganzzahl(inhalt_, it->second.nummer);
    inhalt_ += " Do Q\n";
}

void Schreiber::bildSchreiben(PdfBild& p, const BildEintrag& b) {
    const std::size_t punkte = static_cast<std::size_t>(p.breite) * static_cast<std::size_t>(p.hoehe);
    const std::size_t proPunkt = p.grau ? 1 : 3;
    p.pixel.resize(punkte * proPunkt, '\xFF');
    std::string eintraege = "/Type/XObject/Subtype/Image/Width ";
    ganzzahl(eintraege, p.breite);
    eintraege += "/Height ";
    ganzzahl(eintraege, p.hoehe);
    eintraege += p.grau ? "/ColorSpace/DeviceGray" : "/ColorSpace/DeviceRGB";
    eintraege += "/BitsPerComponent 8";
    if (!p.alpha.empty()) {
        p.alpha.resize(punkte, '\xFF');
        const int maske = datei_.neu();
        std::string m = "/Type/XObject/Subtype/Image/Width ";
        ganzzahl(m, p.breite);
        m += "/Height ";
        ganzzahl(m, p.hoehe);
        m += "/ColorSpace/DeviceGray/BitsPerComponent 8";
        datei_.stream(maske, m, p.alpha, e_.stufe);
        eintraege += "/SMask ";
        ganzzahl(eintraege, maske);
        eintraege += " 0 R";
    }
    datei_.stream(b.objekt, eintraege, p.pixel, e_.stufe);
}

bool Schreiber::element(const Element& el) {
    if (const auto* t = std::get_if<TextElement>(&el)) return text(*t);
    if (const auto* l = std::get_if<LinienElement>(&el)) {
        if (!endlich(l->x1) || !endlich(l->y1) || !endlich(l->x2) || !endlich(l->y2)) return true;
        stift(l->stift);
        punkt(l->x1, l->y1);
        inhalt_ += "m ";
        punkt(l->x2, l->y2);
        inhalt_ += "l S\n";
        return true;
    }
    if (const auto* p = std::get_if<PolygonElement>(&el)) {
        const Punkt* erster = nullptr;
        const Punkt* letzter = nullptr;
        for (const auto& pt : p->punkte) {
            if (!endlich(pt.x) || !endlich(pt.y)) continue;
            if (!erster) stift(p->stift);
            punkt(pt.x, pt.y);
            inhalt_ += erster ? "l " : "m ";
            if (!erster) erster = &pt;
            letzter = &pt;
        }
        if (!erster) return true;
        // An outline that ends where it began is closed: its first corner
        // is mitred like the others.
        if (letzter != erster && *letzter == *erster) inhalt_ += "h ";
        inhalt_ += "S\n";
        return true;
    }
    if (const auto* b = std::get_if<BildElement>(&el)) bild(*b);
    return true;
}

void Schreiber::schriftSchreiben(SchriftEintrag& s) {
    const pdf::TrueType& f = *s.ttf;
    const double upm = f.einheitenJeEm();
    auto tausendstel = [&](int v) { return std::round(v * 1000.0 / upm); };
    const int cid = datei_.neu();
    const int beschreibung = datei_.neu();
    const int datei = datei_.neu();
    const int unicode = datei_.neu();

    // A subset's name begins with six capitals that tell it from other
    // subsets of the same font (taken from the glyphs it holds).
    std::size_t h = std::hash<std::string_view>{}(f.postscriptName());
    for (std::size_t g = 0; g < s.benutzt.size(); ++g) {
        if (s.benutzt[g]) h = h * 31 + g;
    }
    std::string name;
    for (int i = 0; i < 6; ++i) {
        name += static_cast<char>('A' + h % 26);
        h /= 26;
    }
    name += '+';
    name += f.postscriptName();

    std::string o = "<</Type/Font/Subtype/Type0/BaseFont/" + name + "/Encoding/Identity-H/DescendantFonts[";
    ganzzahl(o, cid);
    o += " 0 R]/ToUnicode ";
    ganzzahl(o, unicode);
    o += " 0 R>>";
    datei_.objekt(s.objekt, o);

    // Widths of the used glyphs, runs of neighbours in one array.
    std::string w = "[";
    for (std::size_t g = 0; g < s.benutzt.size();) {
        if (!s.benutzt[g]) {
            ++g;
            continue;
        }
        ganzzahl(w, static_cast<long long>(g));
        w += '[';
        bool erste = true;
        for (; g < s.benutzt.size() && s.benutzt[g]; ++g) {
            if (!erste) w += ' ';
            zahl(w, s.breiten[g], 3);
            erste = false;
        }
        w += "]";
    }
    w += ']';
    o = "<</Type/Font/Subtype/CIDFontType2/BaseFont/" + name +
        "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor ";
    ganzzahl(o, beschreibung);
    o += " 0 R/CIDToGIDMap/Identity/DW 0/W" + w + ">>";
    datei_.objekt(cid, o);

    const auto& m = f.masse();
    int flags = 32;  // not symbolic
    if (m.kursiv || m.neigung != 0) flags |= 64;
    o = "<</Type/FontDescriptor/FontName/" + name + "/Flags ";
    ganzzahl(o, flags);
    o += "/FontBBox[";
    zahl(o, tausendstel(m.xMin));
    o += ' ';
    zahl(o, tausendstel(m.yMin));
    o += ' ';
    zahl(o, tausendstel(m.xMax));
    o += ' ';
    zahl(o, tausendstel(m.yMax));
    o += "]/ItalicAngle ";
    zahl(o, m.neigung);
    o += "/Ascent ";
    zahl(o, tausendstel(m.oberlaenge));
    o += "/Descent ";
    zahl(o, tausendstel(m.unterlaenge));
    o += "/CapHeight ";
    zahl(o, tausendstel(m.versalhoehe));
    o += "/StemV ";
    ganzzahl(o, m.gewicht >= 600 ? 140 : 80);
    o += "/FontFile2 ";
    ganzzahl(o, datei);
    o += " 0 R>>";
    datei_.objekt(beschreibung, o);

    const std::string teil = f.teilmenge(s.benutzt, e_.hinting);
    std::string eintraege = "/Length1 ";
    ganzzahl(eintraege, static_cast<long long>(teil.size()));
    datei_.stream(datei, eintraege, teil, e_.stufe);
    datei_.stream(unicode, "", pdf::toUnicodeCMap(f.zeichenVon(s.benutzt)), e_.stufe);
}

Ergebnis<std::string> Schreiber::schreiben() {
    if (dok_.seiten.empty()) return Fehler("Das Dokument hat keine Seiten.");
    const int katalog = datei_.neu();
    const int seitenBaum = datei_.neu();
    const int info = datei_.neu();
    const int ressourcen = datei_.neu();

    // The page box in points: A4 as 595 x 842, other sizes as they are.
    const bool a4 = std::fabs(dok_.breite - kA4BreiteTwips) < 30 && std::fabs(dok_.hoehe - kA4HoeheTwips) < 30;
    const double breite = a4 ? 595 : std::clamp(std::round(dok_.breite * kPunkteJeTwip), 1.0, 14400.0);
    const double hoehe = a4 ? 842 : std::clamp(std::round(dok_.hoehe * kPunkteJeTwip), 1.0, 14400.0);
    seitenBreite_ = breite / kPunkteJeTwip;
    seitenHoehe_ = hoehe / kPunkteJeTwip;
    std::string box = "[0 0 ";
    zahl(box, breite);
    box += ' ';
    zahl(box, hoehe);
    box += ']';

    std::vector<int> seiten;
    inhalt_.reserve(64 * 1024);
    for (const Seite& s : dok_.seiten) {
        ++seite_;
        inhalt_.clear();
        stiftBreite_ = -1;
        // Twips with the y axis downwards, as the document counts them.
        inhalt_ += "q ";
        pdf::matrix(inhalt_, {kPunkteJeTwip, 0, 0, -kPunkteJeTwip, 0, hoehe}, 4, 4);
        inhalt_ += "\n0 g 0 G 2 J 0 j 2 M\n";
        for (const auto& el : s.elemente) {
            if (!element(el)) return Fehler(grund_);
        }
        for (const auto& el : s.overlay) {
            if (!element(el)) return Fehler(grund_);
        }
        inhalt_ += "Q\n";
        const int seite = datei_.neu();
        const int strom = datei_.neu();
        datei_.stream(strom, "", inhalt_, e_.stufe);
        std::string o = "<</Type/Page/Parent ";
        ganzzahl(o, seitenBaum);
        o += " 0 R/MediaBox" + box + "/Resources ";
        ganzzahl(o, ressourcen);
        o += " 0 R/Contents ";
        ganzzahl(o, strom);
        o += " 0 R>>";
        datei_.objekt(seite, o);
        seiten.push_back(seite);
    }

    for (auto& [nummer, s] : schriften_) schriftSchreiben(s);

    std::string r = "<</ProcSet[/PDF/Text/ImageB/ImageC]/Font<<";
    for (const auto& [nummer, s] : schriften_) {
        r += "/F";
        ganzzahl(r, s.nummer);
        r += ' ';
        ganzzahl(r, s.objekt);
        r += " 0 R";
    }
    r += ">>/XObject<<";
    for (const std::uint32_t index : bildReihenfolge_) {
        const BildEintrag& b = bilder_.at(index);
        r += "/Im";
        ganzzahl(r, b.nummer);
        r += ' ';
        ganzzahl(r, b.objekt);
        r += " 0 R";
    }
    r += ">>>>";
    datei_.objekt(ressourcen, r);

    std::string o = "<</Type/Pages/Kids[";
    for (const int s : seiten) {
        ganzzahl(o, s);
        o += " 0 R ";
    }
    o += "]/Count ";
    ganzzahl(o, static_cast<long long>(seiten.size()));
    o += ">>";
    datei_.objekt(seitenBaum, o);
    datei_.objekt(katalog, "<</Type/Catalog/Pages " + std::to_string(seitenBaum) + " 0 R>>");
    o = "<</Creator ";
    pdf::textString(o, e_.ersteller);
    o += "/Producer ";
    pdf::textString(o, e_.ersteller);
    o += "/Title ";
    pdf::textString(o, e_.titel);
    if (!e_.erstellt.empty()) {
        o += "/CreationDate ";
        pdf::textString(o, e_.erstellt);
    }
    o += ">>";
    datei_.objekt(info, o);
    return datei_.fertig(katalog, info);
}

}  // namespace

Ergebnis<std::string> pdfErzeugen(const Dokument& dok, PdfPort& port, const PdfEinstellungen& e) {
    try {
        Schreiber s(dok, port, e);
        return s.schreiben();
    } catch (const std::bad_alloc&) {
        return Fehler("Der Speicher reicht nicht.");
    } catch (const std::exception& f) {
        return Fehler(std::string("Fehler beim Schreiben (") + f.what() + ")");  // zlib refused
    }
}

}  // namespace dorvala::druck
