#include "print/qt/qt_metrik.h"

#include <QFontMetricsF>
#include <QString>

#include <algorithm>

namespace dorvala::druck {

namespace {

constexpr double kReferenzDpi = 1440.0;
// What one remembered width costs beyond its text: the node, the hash
// slot and the string object.
constexpr std::size_t kBytesJeEintrag = 64;

double groesseBegrenzt(double punkte) { return std::clamp(punkte, 1.0, 2000.0); }

}  // namespace

struct QtMetrik::Eintrag {
    QFont schrift;
    QFontMetricsF fm;
    ZeilenMass mass;
    std::unordered_map<std::string, double> breiten;
    std::size_t breitenBytes = 0;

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
    if (cacheBytes_ + kosten > kCacheBytes) {
        cacheBytes_ -= e.breitenBytes;
        e.breiten.clear();
        e.breitenBytes = 0;
        // Other fonts may hold the rest; they are emptied when they grow.
        if (cacheBytes_ + kosten > kCacheBytes) {
            for (auto& [k, andere] : cache_) {
                andere->breiten.clear();
                andere->breitenBytes = 0;
            }
            cacheBytes_ = 0;
        }
    }
    e.breiten.emplace(std::move(schluessel), b);
    e.breitenBytes += kosten;
    cacheBytes_ += kosten;
    return b;
}

double QtMetrik::hoechsterRueckgang(const Schrift& schrift) const {
    return 2.0 * 20.0 * groesseBegrenzt(schrift.groesse);
}

ZeilenMass QtMetrik::zeilenMass(const Schrift& schrift) const { return eintrag(schrift).mass; }

}  // namespace dorvala::druck
