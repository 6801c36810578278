/*
 * Registers one shared object as Qt's URL handler for http, https and file, so
 * QDesktopServices::openUrl runs xdg-open directly and the caller learns whether it worked. If
 * xdg-open is not found, einrichten registers nothing. A caller runs vorbereiten, then openUrl,
 * then reads beantwortet and erfolgreich. All calls share the one static instance.
 */
#include "platform/qt/qt_oeffner.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace dorvala::platform {

namespace {

constexpr const char* kSchemata[] = {"http", "https", "file"};

GeprueftesOeffnen*& instanz() {
    static GeprueftesOeffnen* i = nullptr;
    return i;
}

}  // namespace

void GeprueftesOeffnen::einrichten() {
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (programm.isEmpty()) return;
    // The instance is created once; a later einrichten only updates its program path.
    if (!instanz()) instanz() = new GeprueftesOeffnen;
    instanz()->programm_ = programm;
    for (const char* schema : kSchemata)
        QDesktopServices::setUrlHandler(QString::fromLatin1(schema), instanz(), "oeffnen");
}

void GeprueftesOeffnen::aufheben() {
    if (!instanz()) return;
    for (const char* schema : kSchemata) QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));
}

void GeprueftesOeffnen::vorbereiten() {
    if (instanz()) instanz()->beantwortet_ = false;
}

bool GeprueftesOeffnen::beantwortet() { return instanz() && instanz()->beantwortet_; }

bool GeprueftesOeffnen::erfolgreich() { return instanz() && instanz()->erfolgreich_; }

// Exit code 0 within kFristMs counts as success, and so does a process still running at that
// point.
void GeprueftesOeffnen::oeffnen(const QUrl& url) {
    beantwortet_ = true;
    erfolgreich_ = false;
    auto* prozess = new QProcess;
    prozess->setProgram(programm_);
    prozess->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    prozess->setProcessChannelMode(QProcess::ForwardedChannels);
    prozess->start();
    // A process that fails to start leaves the call answered but unsuccessful.
    if (!prozess->waitForStarted()) {
        delete prozess;
        return;
    }
    if (prozess->waitForFinished(kFristMs)) {
        erfolgreich_ = prozess->exitStatus() == QProcess::NormalExit && prozess->exitCode() == 0;
        delete prozess;
        return;
    }
    // Still at work: the opener runs the browser in the foreground. It is
    // left running (the object goes once the process ends).
    erfolgreich_ = true;
    // The process deletes itself once it finishes.
    QObject::connect(prozess, &QProcess::finished, prozess, &QObject::deleteLater);
}

}  // namespace dorvala::platform
