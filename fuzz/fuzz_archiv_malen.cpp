// The archive viewer's way: any archive that reads is painted page by page
// with the same painter as preview, printer and PDF (onto a small picture).
// Painting must never fault, whatever the coordinates, fonts or pictures.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>

#include "fuzz_eingabe.h"
#include "print/core/archiv.h"
#include "print/qt/qt_metrik.h"
#include "print/qt/seiten_maler.h"

using namespace dorvala::druck;

namespace {
QGuiApplication* anwendung = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.*=false");
    anwendung = new QGuiApplication(*argc, *argv);
    // Qt keeps its font cache per thread and the application frees it when it
    // goes, but only while the cache's own holder still exists. One text
    // painted now creates that holder before the exit handler below is
    // registered, so at exit the application goes first and takes the cache
    // with it; in the other order the cache is left unreachable and the leak
    // check at exit reports it.
    {
        QImage bild(8, 8, QImage::Format_RGB32);
        QPainter p(&bild);
        p.drawText(0, 8, QStringLiteral("x"));
    }
    std::atexit([] {
        delete anwendung;
        anwendung = nullptr;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    std::string bytes(reinterpret_cast<const char*>(daten), groesse);
    // With a correct checksum, so that the painter sees the documents.
    const std::uint32_t summe = crc32(bytes);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((summe >> (8 * i)) & 0xFFu));
    const auto dok = archivDekodieren(bytes);
    if (!dok) return 0;
    static const QtMetrik metrik;
    constexpr double kDpi = 24;  // an A4 page is about 200 x 280 pixels
    QImage bild(200, 284, QImage::Format_RGB32);
    for (int seite = 1; seite <= static_cast<int>(dok->seiten.size()) && seite <= 8; ++seite) {
        bild.fill(Qt::white);
        QPainter p(&bild);
        SeitenMaler maler(metrik);
        SeitenMaler::twipsTransformation(p, kDpi);
        maler.zeichnen(p, *dok, seite, kDpi);
    }
    return 0;
}
