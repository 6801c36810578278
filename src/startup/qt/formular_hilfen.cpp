/*
 * Builds the pieces that the start-up forms share. Every position and size is given in twips and
 * turned into pixels by the platform unit helpers, so the forms keep their layout in one unit.
 * Labels show plain text and are fitted to their caption. Separator lines are one-pixel black
 * widgets, and pictures are read from the "bilder" subfolder of the program folder. Each widget is
 * created as a child of the passed parent, so Qt frees it together with the form.
 */
#include "startup/qt/formular_hilfen.h"

#include <QLabel>
#include <QMetaObject>
#include <QPalette>
#include <QWidget>

#include "platform/qt/beschriftung_einpassen.h"
#include "platform/qt/qt_dienste.h"
#include "platform/qt/qt_einheiten.h"

namespace dorvala::startup {

// The length is passed explicitly, so the view need not end in a zero byte and any embedded zero
// bytes are kept.
QString qtext(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string stdtext(const QString& text) { return text.toStdString(); }

QFont formularSchrift(double punkte, bool fett) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

void platzieren(QWidget* w, int links, int oben, int breite, int hoehe) {
    w->setGeometry(platform::twipsRechteck(links, oben, breite, hoehe));
}

void platzieren(QWidget* w, const Rechteck& r) { platzieren(w, r.links, r.oben, r.breite, r.hoehe); }

QLabel* textLabel(QWidget* eltern, const char* name, const Rechteck& r, const QString& text, const QFont& schrift,
                  Qt::Alignment ausrichtung) {
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setFont(schrift);
    l->setAlignment(ausrichtung);
    l->setText(text);
    platzieren(l, r);
    // Fitting runs now against the siblings made so far. The queued call runs only once control
    // returns to the event loop, and Qt drops it if the label is destroyed first, because the
    // label is the context object.
    platform::beschriftungEinpassen(l);
    // Once the window is complete, the boxes placed after the label count
    // too (one may cover the label's end).
    QMetaObject::invokeMethod(
        l, [l] { platform::beschriftungEinpassen(l); }, Qt::QueuedConnection);
    return l;
}

QWidget* trennLinie(QWidget* eltern, const char* name, int x1, int y, int x2) {
    auto* linie = new QWidget(eltern);
    linie->setObjectName(QString::fromLatin1(name));
    const int l = platform::twipsZuPixel(x1);
    // Width counts both end pixels: if x1 maps to 0 px and x2 to 493 px, the line is 494 px wide.
    // The height is always 1 px.
    linie->setGeometry(l, platform::twipsZuPixel(y), platform::twipsZuPixel(x2) - l + 1, 1);
    // A plain QWidget paints no background unless auto-fill is on, so the black Window colour
    // would otherwise not show.
    linie->setAutoFillBackground(true);
    QPalette p = linie->palette();
    p.setColor(QPalette::Window, Qt::black);
    linie->setPalette(p);
    return linie;
}

QPixmap bildLaden(const std::filesystem::path& programmOrdner, std::string_view datei) {
    // An empty folder or file name gives a null pixmap without touching the disk. A missing or
    // unreadable file also ends as a null pixmap.
    if (programmOrdner.empty() || datei.empty()) return {};
    return QPixmap(platform::pfadZuQString(programmOrdner / "bilder" / std::string(datei)));
}

QLabel* logoLabel(QWidget* eltern, const char* name, const Rechteck& r, const QPixmap& bild) {
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    platzieren(l, r);
    l->setAlignment(Qt::AlignCenter);
    // Scaling reads the label's size, so it must follow platzieren. KeepAspectRatio fits a 200x100
    // picture into a 100x100 frame as 100x50, which is then centred. A null picture leaves the
    // frame empty.
    if (!bild.isNull()) l->setPixmap(bild.scaled(l->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return l;
}

QPixmap programmSymbol(const std::filesystem::path& programmOrdner) { return bildLaden(programmOrdner, "dorvala.png"); }

}  // namespace dorvala::startup
