#include "startup/qt/qt_laufende_kopie.h"

#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

namespace dorvala::startup {

namespace {

QString standardPfad() {
    const QString laufzeit = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!laufzeit.isEmpty() && QDir().mkpath(laufzeit)) return QDir(laufzeit).filePath(QStringLiteral("dorvala.lock"));
    return QDir(QDir::tempPath()).filePath(QStringLiteral("dorvala-%1.lock").arg(static_cast<qulonglong>(::getuid())));
}

}  // namespace

QtLaufendeKopie::QtLaufendeKopie(QString ordner)
    : pfad_(ordner.isEmpty() ? standardPfad() : QDir(ordner).filePath(QStringLiteral("dorvala.lock"))) {}

QtLaufendeKopie::~QtLaufendeKopie() = default;

bool QtLaufendeKopie::laeuftBereits() {
    if (geprueft_) return laeuft_;
    geprueft_ = true;
    sperre_ = std::make_unique<QLockFile>(pfad_);
    // No age limit: only a lock whose process is gone counts as stale (a
    // copy that runs for hours keeps its lock).
    sperre_->setStaleLockTime(0);
    if (sperre_->tryLock(0)) return laeuft_ = false;
    laeuft_ = sperre_->error() == QLockFile::LockFailedError;
    if (!laeuft_) sperre_.reset();  // the folder cannot hold a lock: assume no copy runs
    return laeuft_;
}

}  // namespace dorvala::startup
