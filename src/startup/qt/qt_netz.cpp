/*
 * Gives the start-up its network service: a reachability test, a blocking HTTP download with
 * limits on time and size, and a builder for a URL with one query pair. holen waits in a local
 * event loop until the reply finishes, is aborted or runs out of time. It then turns the outcome
 * into either the body or an error text. The QNetworkAccessManager is created on the first
 * download and kept for later ones.
 */
#include "startup/qt/qt_netz.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include "core/version.h"

namespace dorvala::startup {

namespace {

// The reachability backend is loaded on the first call only. If no backend can be loaded, the
// result is Unknown.
QNetworkInformation::Reachability systemErreichbarkeit() {
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    if (auto* info = QNetworkInformation::instance()) return info->reachability();
    return QNetworkInformation::Reachability::Unknown;
}

QString qtext(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

QtNetz::QtNetz() = default;
QtNetz::~QtNetz() = default;

// Only Disconnected counts as offline; Unknown, Local, Site and Online all count as connected.
bool QtNetz::verbundenBei(QNetworkInformation::Reachability r) {
    return r != QNetworkInformation::Reachability::Disconnected;
}

// A reachability function set in erreichbarkeit_ takes the place of the system query.
bool QtNetz::internetVerbunden() { return verbundenBei(erreichbarkeit_ ? erreichbarkeit_() : systemErreichbarkeit()); }

Ergebnis<std::string> QtNetz::holen(const std::string& adresse) {
    const QUrl url(QString::fromStdString(adresse), QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (schema != "https" && schema != "http"))
        return Fehler("unzulässige Adresse");

    // The manager is created on the first download and reused after that.
    if (!manager_) manager_ = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest anfrage(url);
    // Redirects are followed, up to five, except from https to http.
    anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    anfrage.setMaximumRedirectsAllowed(5);
    // The transfer timeout aborts a reply whose data stops flowing. The single-shot timer below
    // also caps the total time.
    anfrage.setTransferTimeout(zeitlimitMs_);
    anfrage.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("%1/%2.%3.%4")
                                                            .arg(QString::fromLatin1(kProgrammTitel))
                                                            .arg(kVersionMajor)
                                                            .arg(kVersionMinor)
                                                            .arg(kVersionRevision));

    // A QPointer becomes null if the reply is deleted while the loop runs, and the code checks it
    // after the loop.
    QPointer<QNetworkReply> antwort = manager_->get(anfrage);
    QByteArray inhalt;
    bool zuGross = false;
    bool zeitUm = false;
    QEventLoop schleife;
    QTimer zeitgeber;
    zeitgeber.setSingleShot(true);

    auto abbrechen = [&] {
        if (antwort && antwort->isRunning()) antwort->abort();
    };
    QObject::connect(antwort, &QNetworkReply::readyRead, &schleife, [&] {
        inhalt += antwort->readAll();
        // The bytes received so far are counted, so a body larger than hoechstGroesse_ is cut off
        // as soon as it passes the limit.
        if (inhalt.size() > hoechstGroesse_) {
            zuGross = true;
            abbrechen();
        }
    });
    // gesamt is the announced total, or -1 when none is known. An announced total that is too
    // large stops the download before its data arrives.
    QObject::connect(antwort, &QNetworkReply::downloadProgress, &schleife, [&](qint64, qint64 gesamt) {
        if (gesamt > hoechstGroesse_) {
            zuGross = true;
            abbrechen();
        }
    });
    QObject::connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
    QObject::connect(&zeitgeber, &QTimer::timeout, &schleife, [&] {
        zeitUm = true;
        abbrechen();
    });
    zeitgeber.start(zeitlimitMs_);
    // A reply that has already finished would never emit finished again, so the loop runs only
    // while it is still pending. User input is held back while waiting, but painting and timers
    // still run.
    if (!antwort->isFinished()) schleife.exec(QEventLoop::ExcludeUserInputEvents);
    zeitgeber.stop();

    if (!antwort) return Fehler("keine Antwort");
    // Bytes still buffered after the last readyRead are added unless the body was dropped as too
    // large.
    if (!zuGross && antwort->isOpen()) inhalt += antwort->readAll();
    const int status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    std::string fehler;
    // Aborts come first. An abort caused by size reports "Datei zu groß", and any other abort
    // reports "Zeitüberschreitung". Then come network errors and a status other than 200; for
    // example, 404 becomes "HTTP 404".
    if (zeitUm || antwort->error() == QNetworkReply::OperationCanceledError)
        fehler = zuGross ? "Datei zu groß" : "Zeitüberschreitung";
    else if (antwort->error() != QNetworkReply::NoError)
        fehler = antwort->errorString().toStdString();
    else if (status != 200)
        fehler = "HTTP " + std::to_string(status);
    else if (zuGross || inhalt.size() > hoechstGroesse_)
        fehler = "Datei zu groß";
    // The reply belongs to the manager, so it is released with deleteLater rather than deleted
    // here.
    antwort->deleteLater();
    if (!fehler.empty()) return Fehler(std::move(fehler));
    // The body is returned as raw bytes, without any text decoding.
    return std::string(inhalt.constData(), static_cast<std::size_t>(inhalt.size()));
}

std::string QtNetz::adresseMitAbfrage(std::string_view basis, std::string_view pfad, std::string_view schluessel,
                                      std::string_view wert) const {
    // One key=value pair is set as the whole query of basis plus pfad. For example, the value
    // "a+b%" appears as "a%2Bb%25".
    QUrl url(qtext(basis) + qtext(pfad));
    QUrlQuery abfrage;
    // Percent-encoded beforehand, so that "+" and "%" stay what they are
    // (QUrlQuery keeps valid escapes and would leave "+" as it stands).
    abfrage.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(qtext(schluessel))),
                         QString::fromLatin1(QUrl::toPercentEncoding(qtext(wert))));
    url.setQuery(abfrage);
    return url.toString(QUrl::FullyEncoded).toStdString();
}

}  // namespace dorvala::startup
