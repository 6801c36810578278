// Generator for files of the program folder.
//
//   dorvala_dist_gen hilfe <guide.md> <folder>   help files pdfhlp<edition>.pdf
//   dorvala_dist_gen bilder <folder>             logos, icon and info band (PNG)
//
// Runs without a display (offscreen).

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>
#include <functional>

#include "startup/core/ausgaben.h"

namespace {

// Converts with an explicit length, so the view needs no terminating zero.
QString qtext(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Prints to stderr with the tool's prefix and returns 1, so callers can return its result directly
// as the exit code.
int fehler(const QString& text) {
    std::fprintf(stderr, "dorvala_dist_gen: %s\n", text.toLocal8Bit().constData());
    return 1;
}

// ------------------------------------------------------------------ help files

bool hilfeSchreiben(const QString& markdown, const QString& ziel, const QString& titel) {
    // Lays out the markdown with a 10.5 pt default font and dark blue h1/h2 headings, then prints
    // it into an A4 PDF at 300 dpi with 20 mm side margins and 18 mm top and bottom margins.
    QTextDocument dokument;
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPointSizeF(10.5);
    dokument.setDefaultFont(schrift);
    dokument.setDefaultStyleSheet(QStringLiteral("h1 { color: #1f3a5f; } h2 { color: #1f3a5f; }"));
    dokument.setMarkdown(markdown);
    dokument.setMetaInformation(QTextDocument::DocumentTitle, titel);

    // The writer's inner scope closes the temporary PDF before the rename. The old target is
    // removed first because QFile::rename does not overwrite an existing file.
    const QString temp = ziel + QStringLiteral(".tmp");
    {
        QPdfWriter pdf(temp);
        pdf.setTitle(titel);
        pdf.setCreator(QStringLiteral("Dorvala"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter);
        pdf.setResolution(300);
        dokument.print(&pdf);
    }
    QFile::remove(ziel);
    return QFile::rename(temp, ziel);
}

// Reads the guide once. Then, for each edition from alleAusgaben, it fills the three placeholders
// and writes pdfhlp<code>.pdf; for example, a code KLV gives pdfhlpKLV.pdf. The first failure
// stops the loop and returns 1.
int hilfe(const QString& quelle, const QString& ordner) {
    QFile datei(quelle);
    if (!datei.open(QIODevice::ReadOnly)) return fehler(QStringLiteral("%1 nicht lesbar").arg(quelle));
    const QString text = QString::fromUtf8(datei.readAll());
    if (!QDir().mkpath(ordner)) return fehler(QStringLiteral("%1 nicht anlegbar").arg(ordner));
    for (const auto& a : dorvala::startup::alleAusgaben()) {
        // Each edition starts from a fresh copy of the guide text, so one edition's replacements
        // never reach the next.
        QString md = text;
        md.replace(QStringLiteral("{{VERBAND}}"), qtext(a.name));
        md.replace(QStringLiteral("{{AUSGABE}}"), qtext(a.code));
        md.replace(QStringLiteral("{{LINK}}"), qtext(a.linkText));
        const QString ziel = QDir(ordner).filePath(QStringLiteral("pdfhlp%1.pdf").arg(qtext(a.code)));
        if (!hilfeSchreiben(md, ziel, QStringLiteral("Dorvala – Hilfe (%1)").arg(qtext(a.name))))
            return fehler(QStringLiteral("%1 nicht geschrieben").arg(ziel));
    }
    return 0;
}

// -------------------------------------------------------------------- pictures

constexpr int kSkala = 2;  // pictures are drawn at twice the screen size

// The pixel size is truncated to int, so 10.5 would become 10. Letter spacing is set only when it
// is nonzero, which leaves the font's default spacing otherwise.
QFont schrift(const char* familie, double pixel, bool fett = true, double abstand = 0) {
    QFont f(QString::fromLatin1(familie));
    f.setPixelSize(static_cast<int>(pixel));
    f.setBold(fett);
    if (abstand != 0) f.setLetterSpacing(QFont::AbsoluteSpacing, abstand);
    return f;
}

// Draws into a transparent image kSkala times the given size. The painter is scaled by the same
// factor, so the callback works in logical units; for example, 190 by 64 gives a 380 by 128 PNG.
// The painter's scope ends before saving, so all drawing is finished. The result is whether the
// save succeeded.
bool bild(const QString& ordner, const char* name, int breite, int hoehe,
          const std::function<void(QPainter&, double, double)>& zeichnen) {
    QImage b(breite * kSkala, hoehe * kSkala, QImage::Format_ARGB32_Premultiplied);
    b.fill(Qt::transparent);
    {
        QPainter p(&b);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(kSkala, kSkala);
        zeichnen(p, breite, hoehe);
    }
    return b.save(QDir(ordner).filePath(QString::fromLatin1(name)), "PNG");
}

// Sets the font and pen for a single drawText call; by default the text is centred in r.
void text(QPainter& p, const QRectF& r, const QFont& f, const QColor& c, const QString& t,
          Qt::Alignment a = Qt::AlignCenter) {
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, a, t);
}

int bilder(const QString& ordner) {
    if (!QDir().mkpath(ordner)) return fehler(QStringLiteral("%1 nicht anlegbar").arg(ordner));
    // Each picture's result is folded in with &=, so every picture is still attempted after one
    // fails, and only one error is reported at the end.
    bool ok = true;

    // Kelvara: a blue block with a K, the name beside it.
    ok &= bild(ordner, "logoKLV.png", 190, 64, [](QPainter& p, double, double h) {
        const QColor blau(31, 58, 95);
        p.setPen(Qt::NoPen);
        p.setBrush(blau);
        p.drawRoundedRect(QRectF(4, 8, 48, 48), 6, 6);
        text(p, QRectF(4, 8, 48, 48), schrift("Liberation Serif", 38), Qt::white, QStringLiteral("K"));
        text(p, QRectF(60, 6, 128, 36), schrift("Liberation Serif", 30), blau, QStringLiteral("Kelvara"),
             Qt::AlignLeft | Qt::AlignVCenter);
        text(p, QRectF(61, 40, 128, h - 44), schrift("Liberation Sans", 10, false), QColor(90, 100, 115),
             QStringLiteral("Verträge für Vermieter"), Qt::AlignLeft | Qt::AlignTop);
    });

    // Solmara: a sun over the name.
    ok &= bild(ordner, "logoTOR.png", 127, 96, [](QPainter& p, double b, double) {
        const QColor orange(226, 122, 20);
        // The sun's centre lies half the width across and 32 units down; the name goes below it
        // from y 60.
        const QPointF mitte(b / 2, 32);
        p.setPen(QPen(orange, 3, Qt::SolidLine, Qt::RoundCap));
        // Twelve rays 30 degrees apart. Each ray is drawn straight up, 20 to 27 units from the
        // centre, after translating to the centre and rotating; save and restore undo that
        // transform before the next ray.
        for (int i = 0; i < 12; ++i) {
            p.save();
            p.translate(mitte);
            p.rotate(i * 30);
            p.drawLine(QPointF(0, -20), QPointF(0, -27));
            p.restore();
        }
        p.setPen(Qt::NoPen);
        p.setBrush(orange);
        p.drawEllipse(mitte, 15, 15);
        text(p, QRectF(0, 60, b, 32), schrift("Liberation Sans", 22), QColor(120, 60, 10), QStringLiteral("Solmara"));
    });

    // Pelvora: a house outline over the name.
    ok &= bild(ordner, "logoQEV.png", 107, 85, [](QPainter& p, double b, double) {
        const QColor gruen(40, 120, 70);
        QPainterPath haus;
        // Two open subpaths: the roof as a chevron from the apex at y 6, and the walls as a U from
        // y 24 to y 50. Round caps and joins soften their ends.
        haus.moveTo(b / 2 - 26, 28);
        haus.lineTo(b / 2, 6);
        haus.lineTo(b / 2 + 26, 28);
        haus.moveTo(b / 2 - 19, 24);
        haus.lineTo(b / 2 - 19, 50);
        haus.lineTo(b / 2 + 19, 50);
        haus.lineTo(b / 2 + 19, 24);
        p.setPen(QPen(gruen, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(haus);
        // The door is filled separately, 10 wide and rising 14 from the floor line at y 50.
        p.fillRect(QRectF(b / 2 - 5, 36, 10, 14), gruen);
        text(p, QRectF(0, 54, b, 28), schrift("Liberation Sans", 19), gruen, QStringLiteral("Pelvora"));
    });

    // Ostrenna: a wide mark in spaced capitals with a rule.
    ok &= bild(ordner, "logoMIR.png", 438, 80, [](QPainter& p, double b, double) {
        const QColor petrol(16, 96, 110);
        p.fillRect(QRectF(6, 10, 12, 60), petrol);
        // A letter spacing of 6 pixels spreads the capitals across the wide mark.
        text(p, QRectF(30, 4, b - 36, 48), schrift("Liberation Serif", 36, true, 6), petrol, QStringLiteral("OSTRENNA"),
             Qt::AlignLeft | Qt::AlignVCenter);
        p.fillRect(QRectF(30, 54, b - 40, 2), petrol);
        text(p, QRectF(30, 58, b - 36, 18), schrift("Liberation Sans", 12, false), QColor(60, 70, 80),
             QStringLiteral("Verband der Haus- und Wohnungseigentümer"), Qt::AlignLeft | Qt::AlignVCenter);
    });

    // Dunhalde: a banner, the name in a red field at the left, a thin rule on.
    ok &= bild(ordner, "logoDUN.png", 476, 75, [](QPainter& p, double b, double) {
        const QColor rot(140, 28, 40);
        p.fillRect(QRectF(0, 8, 200, 58), rot);
        text(p, QRectF(0, 8, 200, 58), schrift("Liberation Serif", 32), Qt::white, QStringLiteral("Dunhalde"));
        // The rule starts at the red field's right edge, x 200, and runs to the image's right edge
        // along the field's lower edge.
        p.fillRect(QRectF(200, 62, b - 200, 4), rot);
    });

    // The program's icon: a page with a D.
    ok &= bild(ordner, "dorvala.png", 64, 64, [](QPainter& p, double, double) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(31, 58, 95));
        p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
        QPainterPath blatt;
        // A page with a cut corner: the top edge stops 10 units short of the right side, and the
        // path then runs diagonally down to it.
        blatt.moveTo(16, 10);
        blatt.lineTo(40, 10);
        blatt.lineTo(50, 20);
        blatt.lineTo(50, 54);
        blatt.lineTo(16, 54);
        blatt.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(blatt);
        text(p, QRectF(16, 16, 34, 36), schrift("Liberation Serif", 28), QColor(31, 58, 95), QStringLiteral("D"));
    });

    // The band of the start and info screen.
    ok &= bild(ordner, "infoband.png", 231, 25, [](QPainter& p, double b, double h) {
        // The gradient runs from the left edge to the right edge, from a light blue-grey to almost
        // white.
        QLinearGradient verlauf(0, 0, b, 0);
        verlauf.setColorAt(0, QColor(225, 232, 242));
        verlauf.setColorAt(1, QColor(245, 247, 250));
        p.fillRect(QRectF(0, 0, b, h), verlauf);
        text(p, QRectF(0, 0, b, h), schrift("Liberation Sans", 13), QColor(31, 58, 95),
             QStringLiteral("Dorvala · Mietverträge"));
    });

    return ok ? 0 : fehler(QStringLiteral("Bilder nicht geschrieben"));
}

}  // namespace

int main(int argc, char** argv) {
    // Offscreen is set only when the variable is unset or empty, so a platform the caller named
    // explicitly still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    // The argument counts include the program name: "hilfe" needs exactly two more arguments and
    // "bilder" one. Anything else prints the usage and returns 1.
    if (argumente.size() == 4 && argumente[1] == QLatin1String("hilfe")) return hilfe(argumente[2], argumente[3]);
    if (argumente.size() == 3 && argumente[1] == QLatin1String("bilder")) return bilder(argumente[2]);
    return fehler(QStringLiteral("Aufruf: dorvala_dist_gen hilfe <anleitung.md> <ordner> | bilder <ordner>"));
}
