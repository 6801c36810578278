/*
 * Builds the web form's address. It trims the server text and drops trailing slashes, then rejects
 * it if webAdresseZulaessig fails or it carries a query, a fragment or user info. It then appends
 * kFormularPfad and adds m and t percent-encoded as query items. Any failure gives nullopt.
 */
#include "rent_register/qt/qt_rix_adressen.h"

#include <QUrl>
#include <QUrlQuery>

#include "platform/qt/qt_dienste.h"

namespace dorvala::rix {

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Every byte of the UTF-8 value percent-encoded except the unreserved
// characters and the brackets of the "[[" separators.
QString kodiert(std::string_view wert) {
    return QString::fromLatin1(QUrl::toPercentEncoding(qs(wert), QByteArrayLiteral("[]")));
}

}  // namespace

std::optional<std::string> QtRixAdressen::formularAdresse(std::string_view server, std::string_view m,
                                                          std::string_view t) const {
    QString basis = qs(server).trimmed();
    while (basis.endsWith(QLatin1Char('/'))) basis.chop(1);
    QUrl url(basis, QUrl::StrictMode);
    if (!platform::webAdresseZulaessig(url) || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
        return std::nullopt;
    url.setPath(url.path(QUrl::FullyEncoded) + qs(kFormularPfad), QUrl::StrictMode);

    QUrlQuery abfrage;
    abfrage.addQueryItem(QStringLiteral("m"), kodiert(m));
    abfrage.addQueryItem(QStringLiteral("t"), kodiert(t));
    url.setQuery(abfrage);
    // A final check after the query is set.
    if (!url.isValid()) return std::nullopt;
    return url.toString(QUrl::FullyEncoded).toStdString();
}

}  // namespace dorvala::rix
