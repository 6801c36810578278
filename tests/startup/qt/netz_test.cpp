/*
 * Tests QtNetz at several levels. It checks how reachability states map to being online and how a
 * query value is percent-encoded. Against the local HttpTestServer with a time limit of 400, it
 * checks which downloads succeed and that addresses that are not web addresses never reach the
 * server. It also checks how rixUndVersPruefen sets the version label, which message it shows and
 * whether it asks the follow-up question for each kind of server reply.
 */
#include <gtest/gtest.h>

#include <QUrl>
#include <QUrlQuery>

#include "core/fehler.h"
#include "http_testserver.h"
#include "platform/ports/testing/test_plattform.h"
#include "startup/core/pruefung.h"
#include "startup/core/start_fixture.h"
#include "startup/core/testing/start_doubles.h"
#include "startup/core/texte.h"
#include "startup/qt/qt_netz.h"

namespace dorvala::startup {
namespace {

using platform::Antwort;
using namespace testing;
using R = QNetworkInformation::Reachability;

TEST(QtNetz, ReachabilityCountsOnlyDisconnectedAsOffline) {
    EXPECT_TRUE(QtNetz::verbundenBei(R::Unknown));
    EXPECT_FALSE(QtNetz::verbundenBei(R::Disconnected));
    EXPECT_TRUE(QtNetz::verbundenBei(R::Local));
    EXPECT_TRUE(QtNetz::verbundenBei(R::Site));
    EXPECT_TRUE(QtNetz::verbundenBei(R::Online));
    QtNetz netz;
    // setzeErreichbarkeit replaces the source of the reachability state, so internetVerbunden
    // follows the lambda and not the machine's real network.
    netz.setzeErreichbarkeit([] { return R::Disconnected; });
    EXPECT_FALSE(netz.internetVerbunden());
    netz.setzeErreichbarkeit([] { return R::Unknown; });
    EXPECT_TRUE(netz.internetVerbunden());
}

TEST(QtNetz, QueryValueIsPercentEncodedAsUtf8) {
    QtNetz netz;
    // The value mixes the reserved characters ; & # + % with blanks and a non-ASCII "ä", so each
    // encoding rule is exercised at least once.
    const std::string wert = "01.03.2016;Ja & Co #1;7;Vä;Weg 1+2 100%";
    const std::string adresse =
        netz.adresseMitAbfrage("https://service.kelvara.example", "/ferlux/rixform.php", "b", wert);
    // For example, ";" becomes %3B, a blank %20, "&" %26, "#" %23, "+" %2B, "%" %25, and "ä" its
    // two UTF-8 bytes %C3%A4.
    EXPECT_EQ(adresse,
              "https://service.kelvara.example/ferlux/rixform.php?b="
              "01.03.2016%3BJa%20%26%20Co%20%231%3B7%3BV%C3%A4%3BWeg%201%2B2%20100%25");
    const QUrl url(QString::fromStdString(adresse), QUrl::StrictMode);
    ASSERT_TRUE(url.isValid());
    // Parsing in strict mode and fully decoding must give back the exact input, so nothing is lost
    // or altered on the way.
    EXPECT_EQ(QUrlQuery(url).queryItemValue("b", QUrl::FullyDecoded).toStdString(), wert);
    // The test double builds the same address.
    NetzDouble doppel;
    EXPECT_EQ(doppel.adresseMitAbfrage("https://service.kelvara.example", "/ferlux/rixform.php", "b", wert), adresse);
}

class QtNetzServerTest : public ::testing::Test {
protected:
    QtNetzServerTest() {
        // The short limit keeps the hanging-server case quick. Unknown reachability counts as
        // connected, so holen is never turned away as offline.
        netz.setzeZeitlimit(400);
        netz.setzeErreichbarkeit([] { return R::Unknown; });
    }
    // basis carries the port the server chose, so each path becomes a full local URL.
    std::string url(const char* pfad) const { return (server.basis() + pfad).toStdString(); }

    HttpTestServer server;
    QtNetz netz;
};

TEST_F(QtNetzServerTest, DownloadsFromALocalServer) {
    server.setze("/ok.txt", {200, "02/16\r\n", false});
    server.setze("/leer.txt", {200, "", false});
    server.setze("/fehler.txt", {500, "kaputt", false});
    server.setze("/haengt.txt", {200, "", true});
    // The table below expects this 20 KiB body to fail, while the small bodies succeed.
    server.setze("/gross.txt", {200, QByteArray(20 * 1024, 'x'), false});

    struct Fall {
        const char* pfad;
        bool erfolg;
        std::string inhalt;
    };
    // "/fehlt.txt" is never set, so the server answers 404. "/haengt.txt" is accepted but never
    // answered, so that request ends at the time limit.
    const Fall faelle[] = {
        {"/ok.txt", true, "02/16\r\n"}, {"/leer.txt", true, ""},    {"/fehlt.txt", false, ""},
        {"/fehler.txt", false, ""},     {"/haengt.txt", false, ""}, {"/gross.txt", false, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pfad);
        const auto e = netz.holen(url(f.pfad));
        // On failure, the error text is streamed into the assertion message so a mismatch shows
        // the reason.
        EXPECT_EQ(e.ok(), f.erfolg) << (e ? std::string() : e.fehler().text);
        if (e) {
            EXPECT_EQ(*e, f.inhalt);
        } else {
            EXPECT_FALSE(e.fehler().text.empty());
        }
    }
}

TEST_F(QtNetzServerTest, OnlyWebAddressesAreFetched) {
    // A local file path, another scheme, text that is no URL and an empty string must each be
    // rejected before any request; the check that anfragen is 0 confirms it.
    for (const char* adresse : {"file:///etc/passwd", "ftp://127.0.0.1/x", "kein url", ""}) {
        const auto e = netz.holen(adresse);
        ASSERT_FALSE(e.ok()) << adresse;
        EXPECT_EQ(e.fehler().text, "unzulässige Adresse") << adresse;
    }
    EXPECT_EQ(server.anfragen(), 0);
}

// The whole version check against the local server.
TEST_F(QtNetzServerTest, VersionCheckCases) {
    struct Fall {
        const char* name;
        HttpTestServer::Antwort antwort;
        std::string label;
        std::string meldung;  // empty: none
    };
    const std::string fehlgeschlagen(texte::kVersionFehlgeschlagen);
    // Each case pairs one server reply with the label and the single message expected. The running
    // program is "Stand 02/16", so "03/16" is newer and "02/16" is the same. In "mit Komma", the
    // text after the comma is ignored.
    const Fall faelle[] = {
        {"gleich", {200, "02/16\r\n", false}, "Die Version des Programm-Updates im Internet: Stand 02/16", ""},
        {"neuer",
         {200, "03/16\r\n", false},
         "Die Version des Programm-Updates im Internet: Stand 03/16",
         std::string(texte::kVersionVeraltet)},
        {"mit Komma", {200, "02/16,xyz\r\n", false}, "Die Version des Programm-Updates im Internet: Stand 02/16", ""},
        {"leer", {200, "", false}, "", "Fehler in der Prozedur RixUndVersPruefen. Fehler:62 " + fehlerText(62)},
        {"404", {404, "", false}, "", fehlgeschlagen},
        {"Zeitüberschreitung", {200, "", true}, "", fehlgeschlagen},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ProgrammOrdner ordner;
        // The user file points WEBSERVER at the test server and names the group KLV, which selects
        // the path "/ferlux/versionKLV.txt" set just below.
        ordner.benutzer("[PARAM]\nCDGRP=KLV\nWEBSERVER=" + server.basis().toStdString() +
                        "\n[RIX]\nRix1=01.01.2016;Mieter;1;V;G\n");
        server.setze("/ferlux/versionKLV.txt", f.antwort);
        StartZustand zustand;
        zustand.programmOrdner = ordner.pfad();
        zustand.benutzerDatei = ordner.benutzerDatei();
        zustand.programmStand = "Stand 02/16";
        zustand.ovGruppe = "KLV";
        platform::testing::TestPlattform tp;
        tp.uhr.datum = {15, 3, 2016};
        RixFrageDouble frage;
        // One answer is queued for the follow-up question; frage.gefragt later shows whether it
        // was asked.
        frage.antworten.push_back(kRixNochNicht);
        PruefUmgebung u{zustand, tp.plattform, netz, frage};
        // The OK answer is queued only for cases that expect a message, so an unexpected message
        // finds no answer waiting.
        if (!f.meldung.empty()) tp.meldungen.antworten(Antwort::OK);
        // Starting from "alt" shows whether the check overwrote the label; the failing cases
        // expect it emptied.
        std::string label = "alt";
        rixUndVersPruefen(u, true, label, {});

        EXPECT_EQ(label, f.label);
        if (f.meldung.empty()) {
            EXPECT_TRUE(tp.meldungen.gezeigt().empty());
        } else {
            ASSERT_EQ(tp.meldungen.gezeigt().size(), 1u);
            EXPECT_EQ(tp.meldungen.letzte().text, f.meldung);
        }
        // The follow-up runs unless the procedure failed with its error.
        EXPECT_EQ(frage.gefragt.size(), std::string(f.name) == "leer" ? 0u : 1u);
    }
}

}  // namespace
}  // namespace dorvala::startup
