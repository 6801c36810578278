/*
 * Checks picture bytes by decoding them completely through Qt's image readers from an in-memory
 * buffer, with the decoded size capped by kSpeicherGrenzeMB.
 */
#include "print/qt/qt_bild_leser.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

namespace dorvala::druck {

bool QtBildLeser::lesbar(std::string_view bytes) const {
    if (bytes.empty()) return false;
    // fromRawData wraps the bytes without copying, so they must stay alive until the read below
    // ends.
    QByteArray daten = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer puffer(&daten);
    if (!puffer.open(QIODevice::ReadOnly)) return false;
    QImageReader leser(&puffer);
    // A picture needing more than this many megabytes makes read() return a null image, so it
    // counts as unreadable.
    leser.setAllocationLimit(kSpeicherGrenzeMB);
    const QImage bild = leser.read();
    return !bild.isNull();
}

}  // namespace dorvala::druck
