#include "print/qt/qt_pdf_port.h"

#include <QByteArray>
#include <QFont>
#include <QGlyphRun>
#include <QString>

#include <algorithm>
#include <cmath>

namespace dorvala::druck {

namespace {

constexpr double kGeraetDpi = 1440.0;

// The painter places text on a grid of 1/64 device pixel: a start point is
// cut (towards zero) to that grid before the glyph advances are added.
double aufRaster(double v) {
    v = std::clamp(v, -3.0e7, 3.0e7);
    return static_cast<double>(static_cast<int>(v * 64.0)) / 64.0;
}

// One run of text in one script: then the painter draws one underline
// under the whole text.
bool eineSchrift(const QString& s) {
    for (const QChar c : s) {
        const auto sc = c.script();
        if (sc != QChar::Script_Latin && sc != QChar::Script_Common && sc != QChar::Script_Inherited) return false;
    }
    return true;
}

}  // namespace

QtPdfPort::QtPdfPort(const QtMetrik& metrik) : metrik_(metrik), geraet_(1, 1, QImage::Format_ARGB32) {
    const int dpm = static_cast<int>(kGeraetDpi / 0.0254 + 0.5);
    geraet_.setDotsPerMeterX(dpm);
    geraet_.setDotsPerMeterY(dpm);
}

QtPdfPort::~QtPdfPort() = default;

double QtPdfPort::oberlaenge(const Schrift& schrift) { return metrik_.zeilenMass(schrift).oberlaenge; }

int QtPdfPort::schriftNummer(const QRawFont& roh) {
    // Qt has a font object per size; the PDF embeds a face once and sizes
    // it in the page. A face is known by its names and its head table
    // (version, dates and checksum of the file).
    for (const auto& [bekannt, nummer] : roh_) {
        if (bekannt == roh) return nummer;
    }
    const QByteArray head = roh.fontTable("head");
    if (head.isEmpty()) {
        // No font tables: a font that is not TrueType (Qt's placeholder for
        // characters that no installed font covers is given the text font's
        // empty box before). Nothing to embed; the text cannot be written
        // here.
        roh_.emplace_back(roh, -1);
        return -1;
    }
    std::string gesicht = roh.familyName().toStdString() + '\0' + roh.styleName().toStdString() + '\0' +
                          std::to_string(roh.weight()) + '\0' + std::to_string(static_cast<int>(roh.style())) + '\0' +
                          std::string(head.constData(), static_cast<std::size_t>(head.size()));
    auto it = gesichter_.find(gesicht);
    if (it == gesichter_.end()) {
        pdf::Tabellen tabellen;
        for (const char* tag : pdf::kTabellenNamen) {
            const QByteArray t = roh.fontTable(tag);
            if (!t.isEmpty()) tabellen.emplace(tag, std::string(t.constData(), static_cast<std::size_t>(t.size())));
        }
        auto ttf = pdf::TrueType::lesen(std::move(tabellen));
        ttf_.push_back(ttf ? std::make_unique<pdf::TrueType>(std::move(*ttf)) : nullptr);
        it = gesichter_.emplace(std::move(gesicht), static_cast<int>(ttf_.size() - 1)).first;
    }
    roh_.emplace_back(roh, it->second);
    return it->second;
}

const pdf::TrueType* QtPdfPort::schrift(int nummer) {
    if (nummer < 0 || static_cast<std::size_t>(nummer) >= ttf_.size()) return nullptr;
    return ttf_[static_cast<std::size_t>(nummer)].get();
}

// A text as Qt lays it out at the origin: the glyph runs with positions
// relative to the start of the baseline, and the underline.
struct QtPdfPort::Geformt {
    bool ok = false;    // false: the text cannot be written exactly
    std::string grund;  // then why
    struct Lauf {
        int schrift = 0;
        double groesse = 0;
        std::vector<std::uint16_t> glyphen;
        std::vector<Punkt> positionen;
    };
    std::vector<Lauf> laeufe;
    bool unterstrichen = false;
    double breite = 0;        // advance of the whole text
    double unterVersatz = 0;  // underline below the baseline
    double unterDicke = 0;
};

QtPdfPort::Geformt QtPdfPort::formen(const TextElement& t) {
    Geformt g;
    auto abgelehnt = [&g](std::string grund) {
        g.grund = std::move(grund);
        return std::move(g);
    };
    const QString s = QString::fromStdString(t.text);
    if (std::string warum = QtMetrik::keineEinfacheZeile(s); !warum.empty()) return abgelehnt(std::move(warum));
    if (!(letzteSchrift_ == t.schrift) || !letzterFont_) {
        letzteSchrift_ = t.schrift;
        letzterFont_ = QtMetrik::zeichenSchrift(t.schrift, kGeraetDpi);
    }
    QFont f = *letzterFont_;
    if (t.wortAbstand != 0) f.setWordSpacing(t.wortAbstand);

    // A text drawn as it stands is shaped by the metrics (in the same font
    // on a device of the same resolution), which keep the glyphs for the
    // next document; others are laid out here.
    QtMetrik::Geformt eigen;
    const QtMetrik::Geformt* form = t.wortAbstand == 0 ? metrik_.geformt(t.text, t.schrift) : nullptr;
    if (!form) {
        if (!QtMetrik::zeileFormen(s, f, &geraet_, eigen)) return abgelehnt("Qt legt keine Zeile an");
        form = &eigen;
    }
    const double grundlinie = form->grundlinie;
    // Characters that no installed font covers: the empty box of the
    // text's font, as the page painter draws them.
    QtMetrik::Geformt gezeichnet = *form;
    QtMetrik::kaestchenStattPlatzhalter(gezeichnet, f, &geraet_);
    for (const QGlyphRun& run : gezeichnet.laeufe) {
        const QRawFont roh = run.rawFont();
        const int nummer = schriftNummer(roh);
        const pdf::TrueType* ttf = schrift(nummer);
        if (nummer < 0) return abgelehnt("eine Schrift ohne Schrifttabellen");
        if (!ttf)
            return abgelehnt("die Schrift „" + roh.familyName().toStdString() + "“ ist keine lesbare TrueType-Schrift");
        // A bold or italic face that Qt makes up from a regular one is
        // drawn differently from the font's own outlines.
        const auto& m = ttf->masse();
        if (t.schrift.fett && !m.fett && m.gewicht < 600)
            return abgelehnt("Qt macht den fetten Schnitt von „" + roh.familyName().toStdString() + "“ selbst");
        if (t.schrift.kursiv && !m.kursiv && m.neigung == 0)
            return abgelehnt("Qt macht den kursiven Schnitt von „" + roh.familyName().toStdString() + "“ selbst");
        if (run.overline() || run.strikeOut()) return abgelehnt("über- oder durchgestrichen");
        g.unterstrichen = g.unterstrichen || run.underline();

        Geformt::Lauf lauf;
        lauf.schrift = nummer;
        lauf.groesse = roh.pixelSize();
        const QList<quint32> glyphen = run.glyphIndexes();
        const QList<QPointF> positionen = run.positions();
        if (glyphen.size() != positionen.size()) return abgelehnt("Glyphen und Positionen passen nicht zusammen");
        lauf.glyphen.reserve(static_cast<std::size_t>(glyphen.size()));
        lauf.positionen.reserve(static_cast<std::size_t>(glyphen.size()));
        for (qsizetype i = 0; i < glyphen.size(); ++i) {
            if (glyphen[i] > 0xFFFF) return abgelehnt("Glyphennummer über 65535");
            lauf.glyphen.push_back(static_cast<std::uint16_t>(glyphen[i]));
            lauf.positionen.push_back({positionen[i].x(), positionen[i].y() - grundlinie});
        }
        g.laeufe.push_back(std::move(lauf));
    }

    if (g.unterstrichen) {
        // The painter's underline: from the start to the end of the text
        // (both cut to whole pixels), a line of the font's thickness below
        // the baseline, its offset rounded up but kept within the descent.
        if (!eineSchrift(s)) return abgelehnt("unterstrichen über mehrere Schriftsysteme");
        QtMetrik::Unterstrich strich;
        if (!QtMetrik::unterstrich(f, &geraet_, strich)) return abgelehnt("keine Schrift für den Unterstrich");
        g.breite = form->breite;
        g.unterVersatz = strich.versatz;
        g.unterDicke = strich.dicke;
    }
    g.ok = true;
    return g;
}

bool QtPdfPort::text(const TextElement& t, Punkt ursprung, PdfText& aus) {
    // The same text in the same font lies out the same wherever it stands:
    // laid out once per document.
    std::string schluessel;
    schluessel.reserve(t.schrift.name.size() + t.text.size() + 24);
    schluessel += t.schrift.name;
    schluessel += '\0';
    schluessel.append(reinterpret_cast<const char*>(&t.schrift.groesse), sizeof t.schrift.groesse);
    schluessel +=
        static_cast<char>((t.schrift.fett ? 1 : 0) | (t.schrift.kursiv ? 2 : 0) | (t.schrift.unterstrichen ? 4 : 0));
    schluessel.append(reinterpret_cast<const char*>(&t.wortAbstand), sizeof t.wortAbstand);
    schluessel += t.text;
    auto it = geformt_.find(schluessel);
    if (it == geformt_.end()) {
        if (geformt_.size() >= kHoechstGeformt) geformt_.clear();
        it = geformt_.emplace(std::move(schluessel), formen(t)).first;
    }
    const Geformt& g = it->second;
    if (!g.ok) {
        ablehnung_ = g.grund;
        return false;
    }

    const double x0 = aufRaster(ursprung.x);
    const double y0 = aufRaster(ursprung.y);
    for (const auto& l : g.laeufe) {
        PdfGlyphenLauf lauf;
        lauf.schrift = l.schrift;
        lauf.groesse = l.groesse;
        lauf.glyphen = l.glyphen;
        lauf.positionen.reserve(l.positionen.size());
        for (const Punkt& p : l.positionen) lauf.positionen.push_back({x0 + p.x, y0 + p.y});
        aus.laeufe.push_back(std::move(lauf));
    }
    if (g.unterstrichen) {
        const double y = ursprung.y + g.unterVersatz;
        aus.striche.push_back({{std::floor(x0), y}, {std::floor(x0 + g.breite), y}, g.unterDicke});
    }
    return true;
}

bool QtPdfPort::bild(const std::string& bytes, PdfBild& aus) {
    QImage img = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    if (img.isNull() || img.width() <= 0 || img.height() <= 0) return false;
    aus.breite = img.width();
    aus.hoehe = img.height();
    const bool alpha = img.hasAlphaChannel();
    aus.grau = !alpha && img.isGrayscale();
    const QImage pixel = img.convertToFormat(aus.grau ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    const std::size_t zeile = static_cast<std::size_t>(aus.breite) * (aus.grau ? 1 : 3);
    aus.pixel.resize(zeile * static_cast<std::size_t>(aus.hoehe));
    for (int y = 0; y < aus.hoehe; ++y) {
        std::copy_n(reinterpret_cast<const char*>(pixel.constScanLine(y)), zeile,
                    aus.pixel.data() + zeile * static_cast<std::size_t>(y));
    }
    if (alpha) {
        const QImage a = img.convertToFormat(QImage::Format_Alpha8);
        const std::size_t z = static_cast<std::size_t>(aus.breite);
        aus.alpha.resize(z * static_cast<std::size_t>(aus.hoehe));
        for (int y = 0; y < aus.hoehe; ++y) {
            std::copy_n(reinterpret_cast<const char*>(a.constScanLine(y)), z,
                        aus.alpha.data() + z * static_cast<std::size_t>(y));
        }
    }
    return true;
}

}  // namespace dorvala::druck
