/*
 * Checks the address the send button opens. The address is built from a server base and the two
 * values m and t. It must be percent-encoded, decode back to the same values and survive a strict
 * QUrl round trip byte for byte. Servers that are not plain http or https with a host must be
 * refused.
 */
#include <gtest/gtest.h>

#include <QUrl>
#include <QUrlQuery>

#include "rent_register/qt/qt_rix_adressen.h"

namespace dorvala::rix {
namespace {

// Parses the address strictly and fully decodes the named query value, so "%20" comes back as a
// blank and "%25" as "%".
std::string decodiert(const std::string& adresse, const char* schluessel) {
    const QUrlQuery q(QUrl(QString::fromStdString(adresse), QUrl::StrictMode));
    return q.queryItemValue(QString::fromLatin1(schluessel), QUrl::FullyDecoded).toStdString();
}

TEST(FormularAdresse, ValuesArePercentEncodedAndArriveUnchanged) {
    struct Fall {
        const char* m;
        const char* t;
        const char* adresse;
    };
    // In the expected addresses "#", "+", "%", "=" and "?" are percent-encoded, blanks become %20,
    // and non-ASCII letters go as their UTF-8 bytes, such as "ü" as %C3%BC.
    const Fall faelle[] = {
        {"4711[[ und Brandt", "[[[[[[", "https://rix.test.example/ferlux/rixform.php?m=4711[[%20und%20Brandt&t=[[[[[["},
        {"Nr#1+2%3", "a=b?c", "https://rix.test.example/ferlux/rixform.php?m=Nr%231%2B2%253&t=a%3Db%3Fc"},
        {"Müßig Straße", "", "https://rix.test.example/ferlux/rixform.php?m=M%C3%BC%C3%9Fig%20Stra%C3%9Fe&t="},
        {"", "", "https://rix.test.example/ferlux/rixform.php?m=&t="},
    };
    QtRixAdressen a;
    for (const auto& f : faelle) {
        const auto adresse = a.formularAdresse("https://rix.test.example", f.m, f.t);
        ASSERT_TRUE(adresse) << f.m;
        EXPECT_EQ(*adresse, f.adresse);
        EXPECT_EQ(decodiert(*adresse, "m"), f.m);
        EXPECT_EQ(decodiert(*adresse, "t"), f.t);
        // The desktop opener reads the address strictly and hands on the same bytes.
        const QUrl gelesen(QString::fromStdString(*adresse), QUrl::StrictMode);
        EXPECT_TRUE(gelesen.isValid()) << *adresse;
        EXPECT_EQ(gelesen.toEncoded().toStdString(), *adresse);
    }
}

TEST(FormularAdresse, ServerBaseWithPathAndTrailingSlash) {
    QtRixAdressen a;
    // Blanks around the base are trimmed and its path is kept; the trailing slash is not doubled
    // before "ferlux". A port, as in the next case, is kept too.
    EXPECT_EQ(a.formularAdresse(" http://rix.test.example/dienst/ ", "1", "2"),
              "http://rix.test.example/dienst/ferlux/rixform.php?m=1&t=2");
    EXPECT_EQ(a.formularAdresse("https://rix.test.example:8443", "1", "2"),
              "https://rix.test.example:8443/ferlux/rixform.php?m=1&t=2");
}

TEST(FormularAdresse, OnlyHttpAndHttpsServersWithAHost) {
    QtRixAdressen a;
    // Each of these servers gives an empty optional: no scheme, a scheme other than http or https,
    // no host, a query, a fragment, user info, or a blank in the host.
    for (const char* server : {"", "rix.test.example", "ftp://rix.test.example", "file:///etc", "https://",
                               "javascript:alert(1)", "https://rix.test.example/?x=1", "https://rix.test.example/#a",
                               "https://nutzer:pw@rix.test.example", "https://rix test.example"})
        EXPECT_FALSE(a.formularAdresse(server, "m", "t")) << server;
}

}  // namespace
}  // namespace dorvala::rix
