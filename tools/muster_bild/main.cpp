// Draws the sample picture that lies behind every page of a test print:
// a white A4 page with a light grey "MUSTER" running diagonally across it,
// stored as JPEG and written base64-encoded (76 characters per line, CR LF)
// to the file named on the command line (normally dist/bmus.crq).
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QTextStream>

#include <cmath>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: muster_bild ZIELDATEI\n");
        return 2;
    }

    // A4 at 100 dots per inch keeps the file small; the print stretches it to the page.
    const int breite = 827;
    const int hoehe = 1169;
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);

    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setRenderHint(QPainter::TextAntialiasing);
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setBold(true);
    schrift.setPixelSize(230);
    schrift.setLetterSpacing(QFont::AbsoluteSpacing, 12);
    maler.setFont(schrift);
    maler.setPen(QColor(222, 222, 222));

    const QString text = QStringLiteral("MUSTER");
    const QFontMetricsF fm(schrift);
    const QRectF rahmen = fm.boundingRect(text);
    const double winkel = -std::atan2(double(hoehe), double(breite)) * 180.0 / M_PI;
    maler.translate(breite / 2.0, hoehe / 2.0);
    maler.rotate(winkel);
    maler.drawText(QPointF(-rahmen.width() / 2.0, fm.ascent() / 2.0 - fm.descent() / 2.0), text);
    maler.end();

    QByteArray jpeg;
    QBuffer puffer(&jpeg);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, "JPG", 60)) {
        std::fprintf(stderr, "JPEG konnte nicht erzeugt werden\n");
        return 1;
    }

    const QByteArray b64 = jpeg.toBase64();
    QByteArray ausgabe;
    for (qsizetype i = 0; i < b64.size(); i += 76) {
        ausgabe += b64.mid(i, 76);
        ausgabe += "\r\n";
    }

    QSaveFile ziel(QString::fromLocal8Bit(argv[1]));
    if (!ziel.open(QIODevice::WriteOnly) || ziel.write(ausgabe) != ausgabe.size() || !ziel.commit()) {
        std::fprintf(stderr, "Datei konnte nicht geschrieben werden\n");
        return 1;
    }
    std::printf("%lld Bytes JPEG, %lld Bytes base64\n", static_cast<long long>(jpeg.size()),
                static_cast<long long>(ausgabe.size()));
    return 0;
}
