#pragma once
// The desktop's opener, with its answer: QDesktopServices hands a web page
// or a file to the desktop's opener program and counts the start alone as
// success, so an opener that finds no browser ("no method available") would
// pass unnoticed. Installed as the URL handler of http, https and file, this
// runs the opener itself (an argument list, no shell) and keeps whether it
// succeeded; QtDesktop reads that answer after QDesktopServices::openUrl.

#include <QObject>
#include <QString>
#include <QUrl>

namespace dorvala::platform {

class GeprueftesOeffnen : public QObject {
    Q_OBJECT
public:
    // Registers the one instance as handler of http, https and file. Where
    // no opener program is found, nothing is registered and
    // QDesktopServices opens as it does by itself.
    static void einrichten();
    // Removes the handlers again.
    static void aufheben();

    // Set to "no answer" before an openUrl; after it, whether the handler
    // ran and what the opener answered.
    static void vorbereiten();
    static bool beantwortet();
    static bool erfolgreich();

    // How long the opener may take to answer. One still running after it
    // counts as success (an opener that waits for the browser it started);
    // it is left running.
    static constexpr int kFristMs = 8000;

public slots:
    void oeffnen(const QUrl& url);

private:
    QString programm_;
    bool beantwortet_ = false;
    bool erfolgreich_ = false;
};

}  // namespace dorvala::platform
