#include "print/qt/qt_metrik.h"

#include <QFontMetricsF>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace dorvala::druck {

namespace {

constexpr double kReferenzDpi = 1440.0;
// What one remembered width costs beyond its text: the node, the hash
// slot and the string object.
constexpr std::size_t kBytesJeEintrag = 64;
// What a kept glyph costs: its index and position, and a share of its run.
constexpr std::size_t kBytesJeGlyphe = 24;

std::string zeichenCode(char16_t u) {
    char puffer[8];
    std::snprintf(puffer, sizeof puffer, "U+%04X", static_cast<unsigned>(u));
    return puffer;
}

double groesseBegrenzt(double punkte) { return std::clamp(punkte, 1.0, 2000.0); }

// Blanks in Qt's placeholder are looked up one by one, each look-up going
// through the whole line: in lines up to this many UTF-16 units (far more
// than a printed line holds); in a longer one they stay boxes.
constexpr int kHoechstZeileFuerLeerzeichen = 4096;

// Marks in `aus.leerzeichen` the glyphs of the placeholder runs from index
// `ab` on (the runs of line `zeile`) that stand for blanks. The placeholder
// gives every character a glyph of its own, and Qt keeps a blank after a
// character in the placeholder there; the glyph of a blank is found by
// its position, as the layout gives it for the blank alone.
void leerzeichenMarkieren(const QTextLine& zeile, const QString& text, QtMetrik::Geformt& aus, qsizetype ab) {
    const auto platzhalter = [](const QGlyphRun& lauf) { return QtMetrik::istPlatzhalter(lauf.rawFont()); };
    if (std::none_of(aus.laeufe.cbegin() + ab, aus.laeufe.cend(), platzhalter)) return;
    if (zeile.textLength() > kHoechstZeileFuerLeerzeichen) return;
    const int ende = std::min(zeile.textStart() + zeile.textLength(), static_cast<int>(text.size()));
    for (int i = std::max(zeile.textStart(), 0); i < ende; ++i) {
        if (!text[i].isSpace()) continue;
        for (const QGlyphRun& allein : zeile.glyphRuns(i, 1)) {
            if (!platzhalter(allein) || allein.positions().size() != 1) continue;
            const QPointF wo = allein.positions().front();
            for (qsizetype k = ab; k < aus.laeufe.size(); ++k) {
                if (!platzhalter(aus.laeufe[k])) continue;
                const QList<QPointF> positionen = aus.laeufe[k].positions();
                QList<bool>& leer = aus.leerzeichen[k];
                for (qsizetype j = 0; j < positionen.size(); ++j) {
                    if (std::fabs(positionen[j].x() - wo.x()) > 1e-3 || std::fabs(positionen[j].y() - wo.y()) > 1e-3)
                        continue;
                    if (leer.isEmpty()) leer = QList<bool>(positionen.size(), false);
                    leer[j] = true;
                }
            }
        }
    }
}

}  // namespace

struct QtMetrik::Eintrag {
    QFont schrift;
    QFontMetricsF fm;
    ZeilenMass mass;
    std::unordered_map<std::string, double> breiten;
    std::unordered_map<std::string, Geformt> geformt;
    std::unordered_map<std::string, bool> ohneSchrift;
    std::size_t breitenBytes = 0;  // of the three maps

    Eintrag(const QFont& f, const QPaintDevice* geraet) : schrift(f), fm(f, geraet) {
        mass.oberlaenge = fm.ascent();
        mass.unterlaenge = fm.descent();
        mass.zeilenHoehe = fm.lineSpacing();
    }
};

QtMetrik::QtMetrik() : referenz_(1, 1, QImage::Format_ARGB32) {
    // 1440 dots per inch = 56692.9 dots per metre.
    const int dpm = static_cast<int>(kReferenzDpi / 0.0254 + 0.5);
    referenz_.setDotsPerMeterX(dpm);
    referenz_.setDotsPerMeterY(dpm);
}

QtMetrik::~QtMetrik() = default;

QFont QtMetrik::referenzSchrift(const Schrift& s) {
    QFont f(QString::fromStdString(s.name));
    f.setPointSizeF(groesseBegrenzt(s.groesse));
    f.setBold(s.fett);
    f.setItalic(s.kursiv);
    f.setUnderline(s.unterstrichen);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont QtMetrik::zeichenSchrift(const Schrift& s, double geraeteDpi) {
    QFont f = referenzSchrift(s);
    if (geraeteDpi > 0) f.setPointSizeF(groesseBegrenzt(s.groesse) * kReferenzDpi / geraeteDpi);
    return f;
}

QtMetrik::Eintrag& QtMetrik::eintrag(const Schrift& s) const {
    const Schluessel k{s.name, s.groesse, s.fett, s.kursiv, s.unterstrichen};
    auto it = cache_.find(k);
    if (it == cache_.end()) {
        it = cache_.emplace(k, std::make_unique<Eintrag>(referenzSchrift(s), &referenz_)).first;
    }
    return *it->second;
}

void QtMetrik::platzNehmen(Eintrag& e, std::size_t kosten) const {
    platzMachen(e, kosten);
    e.breitenBytes += kosten;
    cacheBytes_ += kosten;
}

void QtMetrik::platzMachen(Eintrag& e, std::size_t kosten) const {
    if (cacheBytes_ + kosten <= kCacheBytes) return;
    cacheBytes_ -= e.breitenBytes;
    e.breiten.clear();
    e.geformt.clear();
    e.ohneSchrift.clear();
    e.breitenBytes = 0;
    // Other fonts may hold the rest; they are emptied when they grow.
    if (cacheBytes_ + kosten > kCacheBytes) {
        for (auto& [k, andere] : cache_) {
            andere->breiten.clear();
            andere->geformt.clear();
            andere->ohneSchrift.clear();
            andere->breitenBytes = 0;
        }
        cacheBytes_ = 0;
    }
}

double QtMetrik::breite(std::string_view text, const Schrift& schrift) const {
    if (text.empty()) return 0;
    Eintrag& e = eintrag(schrift);
    const bool merken = text.size() <= kHoechstLaengeImCache;
    std::string schluessel;
    if (merken) {
        schluessel.assign(text);
        const auto it = e.breiten.find(schluessel);
        if (it != e.breiten.end()) return it->second;
    }
    const double b = e.fm.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    if (!merken) return b;
    const std::size_t kosten = schluessel.size() + kBytesJeEintrag;
    platzNehmen(e, kosten);
    e.breiten.emplace(std::move(schluessel), b);
    return b;
}

const QtMetrik::Geformt* QtMetrik::formenUndBehalten(Eintrag& e, std::string_view text) const {
    std::string schluessel(text);
    if (const auto it = e.geformt.find(schluessel); it != e.geformt.end()) return &it->second;
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    Geformt g;
    if (!keineEinfacheZeile(s).empty() || !zeileFormen(s, e.schrift, &referenz_, g)) return nullptr;
    std::size_t glyphen = 0;
    for (const QGlyphRun& r : g.laeufe) glyphen += static_cast<std::size_t>(r.glyphIndexes().size());
    const std::size_t kosten = schluessel.size() + kBytesJeEintrag + glyphen * kBytesJeGlyphe;
    platzNehmen(e, kosten);
    return &e.geformt.emplace(std::move(schluessel), std::move(g)).first->second;
}

const QtMetrik::Geformt* QtMetrik::geformt(std::string_view text, const Schrift& schrift) const {
    if (text.empty() || text.size() > kHoechstLaengeImCache) return nullptr;
    return formenUndBehalten(eintrag(schrift), text);
}

std::size_t QtMetrik::geformteTexte() const {
    std::size_t n = 0;
    for (const auto& [k, e] : cache_) n += e->geformt.size();
    return n;
}

bool QtMetrik::zeileFormen(const QString& text, const QFont& schrift, const QPaintDevice* geraet, Geformt& aus) {
    QTextLayout layout(text, schrift, geraet);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    // Keep the shaped glyphs for glyphRuns() (else the layout drops them at
    // endLayout() and shapes the text again).
    layout.setCacheEnabled(true);
    layout.beginLayout();
    // Every line but the last holds at least one character.
    std::vector<QTextLine> zeilen;
    for (qsizetype n = 0; n <= text.size(); ++n) {
        QTextLine zeile = layout.createLine();
        if (!zeile.isValid()) break;
        zeilen.push_back(zeile);
    }
    layout.endLayout();
    if (zeilen.empty()) return false;
    double grundlinie = 0;
    for (const QTextLine& zeile : zeilen) grundlinie = std::max(grundlinie, zeile.ascent());
    aus.laeufe.clear();
    aus.leerzeichen.clear();
    double x = 0;
    for (QTextLine& zeile : zeilen) {
        zeile.setPosition(QPointF(x, grundlinie - zeile.ascent()));
        x += zeile.horizontalAdvance();
        const qsizetype ab = aus.laeufe.size();
        for (const QGlyphRun& lauf : zeile.glyphRuns()) {
            // A run of characters that draw nothing (a line break between
            // characters of two fonts) has no glyphs: the painter cannot
            // take it (its underline is measured to the last glyph).
            const qsizetype glyphen = lauf.glyphIndexes().size();
            if (glyphen == 0 || lauf.positions().size() != glyphen) continue;
            aus.laeufe.push_back(lauf);
        }
        aus.leerzeichen.resize(aus.laeufe.size());
        leerzeichenMarkieren(zeile, text, aus, ab);
    }
    aus.grundlinie = grundlinie;
    aus.breite = x;
    return true;
}

bool QtMetrik::istPlatzhalter(const QRawFont& schrift) {
    // A real font has a size and its tables (a font of another outline
    // format may lack the TrueType tables, never the size).
    return !(schrift.pixelSize() > 0) && schrift.fontTable("head").isEmpty();
}

bool QtMetrik::kaestchenStattPlatzhalter(Geformt& form, const QFont& schrift, QPaintDevice* geraet) {
    const auto platzhalter = [](const QGlyphRun& lauf) { return istPlatzhalter(lauf.rawFont()); };
    if (std::none_of(form.laeufe.cbegin(), form.laeufe.cend(), platzhalter)) return false;
    const QRawFont ersatz = QRawFont::fromFont(QFont(schrift, geraet));
    const QList<quint32> leer = ersatz.glyphIndexesForString(QStringLiteral(" "));
    const quint32 leerGlyphe = leer.isEmpty() ? 0 : leer.front();
    for (qsizetype k = 0; k < form.laeufe.size(); ++k) {
        QGlyphRun& lauf = form.laeufe[k];
        if (!platzhalter(lauf)) continue;
        QList<quint32> glyphen(lauf.glyphIndexes().size(), 0);
        if (k < form.leerzeichen.size()) {
            const QList<bool>& blank = form.leerzeichen[k];
            for (qsizetype j = 0; j < blank.size() && j < glyphen.size(); ++j) {
                if (blank[j]) glyphen[j] = leerGlyphe;
            }
        }
        lauf.setRawFont(ersatz);
        lauf.setGlyphIndexes(glyphen);
    }
    return true;
}

bool QtMetrik::unterstrich(const QFont& schrift, const QPaintDevice* geraet, Unterstrich& aus) {
    const QRawFont haupt = QRawFont::fromFont(QFont(schrift, geraet));
    if (!haupt.isValid()) return false;
    const double versatz = haupt.underlinePosition();
    aus.versatz = std::ceil(versatz) + 0.5;
    if (versatz <= haupt.descent()) aus.versatz = std::min(aus.versatz, haupt.descent() - 0.5);
    aus.dicke = haupt.lineThickness();
    return true;
}

bool QtMetrik::ohneSchrift(std::string_view text, const Schrift& schrift) const {
    // Latin letters and the usual punctuation and the euro sign are in
    // the program's fonts; only other characters are looked up, through
    // Qt's own choice of fonts.
    bool alleBekannt = true;
    for (std::size_t i = 0; i < text.size() && alleBekannt; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        const auto weiter = [&](std::size_t k) {
            return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
        };
        if (b < 0xC0) continue;                                             // ASCII or a continuation byte
        if (b >= 0xC2 && b <= 0xC8) continue;                               // U+0080..U+023F
        if (b == 0xE2 && weiter(1) == 0x80) continue;                       // U+2000..U+203F
        if (b == 0xE2 && weiter(1) == 0x82 && weiter(2) == 0xAC) continue;  // U+20AC
        alleBekannt = false;
    }
    if (alleBekannt) return false;
    Eintrag& e = eintrag(schrift);
    const bool merken = text.size() <= kHoechstLaengeImCache;
    std::string schluessel;
    if (merken) {
        schluessel.assign(text);
        if (const auto it = e.ohneSchrift.find(schluessel); it != e.ohneSchrift.end()) return it->second;
    }
    Geformt g;
    bool ohne = false;
    if (zeileFormen(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), e.schrift, &referenz_, g)) {
        // In Qt's placeholder, or the font's own empty box (glyph 0) where
        // no font has the character (Thai, Chinese without such a font).
        for (const QGlyphRun& r : g.laeufe) {
            const QList<quint32> glyphen = r.glyphIndexes();
            ohne = ohne || istPlatzhalter(r.rawFont()) || glyphen.contains(0u);
        }
    }
    if (!merken) return ohne;
    const std::size_t kosten = schluessel.size() + kBytesJeEintrag;
    platzNehmen(e, kosten);
    e.ohneSchrift.emplace(std::move(schluessel), ohne);
    return ohne;
}

std::string QtMetrik::keineEinfacheZeile(const QString& s) {
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0x2028 || u == 0x2029 || u == 0xFFFC)
            return "Steuer- oder Trennzeichen " + zeichenCode(u);
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
        case QChar::DirAN:
            return "Schrift von rechts nach links (" + zeichenCode(u) + ")";
        default:
            break;
        }
    }
    return {};
}

double QtMetrik::hoechsterRueckgang(const Schrift& schrift) const {
    return 2.0 * 20.0 * groesseBegrenzt(schrift.groesse);
}

ZeilenMass QtMetrik::zeilenMass(const Schrift& schrift) const { return eintrag(schrift).mass; }

}  // namespace dorvala::druck
