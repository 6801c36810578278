/*
 * Tests the Qt services of the platform layer. The Desktop fixture routes six URL schemes through
 * QDesktopServices URL handlers to a UrlFaenger, so each URL QtDesktop hands on is recorded
 * instead of opened. GepruefterOeffner instead puts a shell script named xdg-open alone in PATH,
 * calls GeprueftesOeffnen::einrichten, and reads back what the script received and whether its
 * exit code counted. Further tests cover QtSanduhr's nested wait cursor, clock and screen values,
 * the wirksameDpi formula and path conversion with umlauts.
 */
#include "platform/qt/qt_dienste.h"

#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include "platform/qt/qt_oeffner.h"
#include "qt_test_hilfen.h"

#include <fstream>
#include <iterator>

namespace dorvala::platform {
namespace {

// Takes the URLs QDesktopServices would hand to the desktop.
class UrlFaenger : public QObject {
    Q_OBJECT
public:
    // The received URLs in order of arrival; tests clear the list between cases.
    QList<QUrl> urls;
public slots:
    // The slot's name must match the "oeffnen" string given to setUrlHandler, which finds the slot
    // by name.
    void oeffnen(const QUrl& url) { urls << url; }
};

class Desktop : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* schema : {"http", "https", "file", "ftp", "javascript", "mailto"})
            QDesktopServices::setUrlHandler(schema, &faenger, "oeffnen");
    }
    // URL handlers are process-wide, so each one is removed again after every test.
    void TearDown() override {
        for (const char* schema : {"http", "https", "file", "ftp", "javascript", "mailto"})
            QDesktopServices::unsetUrlHandler(schema);
    }
    UrlFaenger faenger;
    QtDesktop desktop;
};

TEST_F(Desktop, NurHttpUndHttpsWerdenGeoeffnet) {
    struct Fall {
        std::string adresse;
        bool offen;
    };
    // Only http and https with a valid host pass, with the scheme in any case. Empty input, a
    // missing scheme, other schemes, a missing host and a blank in the host are refused.
    const Fall faelle[] = {
        {"https://www.kelvara.example/vertraege", true},
        {"http://www.example/", true},
        {"HTTPS://www.example/rixform.php?m=1&t=x%26y", true},
        {"", false},
        {"www.example/ohne-schema", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example/x", false},
        {"mailto:info@example", false},
        {"https://", false},
        {"https://exa mple/", false},
    };
    for (const auto& f : faelle) {
        faenger.urls.clear();
        EXPECT_EQ(desktop.webseiteOeffnen(f.adresse), f.offen) << f.adresse;
        // A refused address must never reach the handler, and an accepted one must reach it
        // exactly once.
        EXPECT_EQ(faenger.urls.size(), f.offen ? 1 : 0) << f.adresse;
    }
}

TEST_F(Desktop, DateiUeberFileUrl) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // The blanks, "&" and "#" in the name check that the path survives the trip to a file URL and
    // back unchanged.
    const std::filesystem::path datei = qstringZuPfad(ordner.path()) / "pdfhlp KLV & Co #1.pdf";
    std::ofstream(datei) << "%PDF";

    EXPECT_TRUE(desktop.dateiOeffnen(datei));
    ASSERT_EQ(faenger.urls.size(), 1);
    EXPECT_TRUE(faenger.urls[0].isLocalFile());
    EXPECT_EQ(qstringZuPfad(faenger.urls[0].toLocalFile()), datei);

    faenger.urls.clear();
    EXPECT_FALSE(desktop.dateiOeffnen(datei.parent_path() / "fehlt.pdf"));
    // A missing file, a folder and an empty path are all refused, and none of them is handed on.
    EXPECT_FALSE(desktop.dateiOeffnen(datei.parent_path()));  // a folder is no file
    EXPECT_FALSE(desktop.dateiOeffnen({}));
    EXPECT_TRUE(faenger.urls.isEmpty());
}

// An opener program in PATH that writes what it got and exits with the
// given code, as xdg-open does when it finds no browser ("no method
// available", exit 3).
class GepruefterOeffner : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        // Keeps the old PATH so TearDown can restore it. PATH then names only the temporary
        // folder, so the script is the only xdg-open found.
        altPfad = qgetenv("PATH");
        qputenv("PATH", ordner.path().toLocal8Bit());
    }
    void TearDown() override {
        GeprueftesOeffnen::aufheben();
        qputenv("PATH", altPfad);
    }
    // The script writes its first argument to "bekommen" with no trailing newline and exits with
    // rueckgabe; owner_all makes it executable.
    void oeffnerAnlegen(int rueckgabe) {
        const std::string skript = "#!/bin/sh\nprintf '%s' \"$1\" > '" + (ordner.path() + "/bekommen").toStdString() +
                                   "'\nexit " + std::to_string(rueckgabe) + "\n";
        const std::filesystem::path p = qstringZuPfad(ordner.path()) / "xdg-open";
        std::ofstream(p) << skript;
        std::filesystem::permissions(p, std::filesystem::perms::owner_all);
    }
    std::string bekommen() const {
        std::ifstream f(qstringZuPfad(ordner.path()) / "bekommen");
        // Reads the whole file, and gives an empty string if the file does not exist.
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    QTemporaryDir ordner;
    QByteArray altPfad;
    QtDesktop desktop;
};

TEST_F(GepruefterOeffner, EinFehlgeschlagenerOeffnerIstEinFehler) {
    oeffnerAnlegen(3);
    GeprueftesOeffnen::einrichten();
    // Exit code 3 must count as failure even though the address was handed on unchanged, "%26"
    // included.
    EXPECT_FALSE(desktop.webseiteOeffnen("https://www.example/rixform.php?m=1&t=x%26y"));
    EXPECT_EQ(bekommen(), "https://www.example/rixform.php?m=1&t=x%26y");
    const std::filesystem::path datei = qstringZuPfad(ordner.path()) / "a b.pdf";
    std::ofstream(datei) << "%PDF";
    EXPECT_FALSE(desktop.dateiOeffnen(datei));
    // The file reaches the opener as its plain path, not as a file URL.
    EXPECT_EQ(bekommen(), datei.string());
}

TEST_F(GepruefterOeffner, EinErfolgreicherOeffnerIstErfolg) {
    oeffnerAnlegen(0);
    GeprueftesOeffnen::einrichten();
    EXPECT_TRUE(desktop.webseiteOeffnen("http://www.example/"));
    EXPECT_EQ(bekommen(), "http://www.example/");
    // Refused addresses never reach the opener.
    EXPECT_FALSE(desktop.webseiteOeffnen("javascript:alert(1)"));
    // "bekommen" still holds the previous address, which shows that the script was not run again.
    EXPECT_EQ(bekommen(), "http://www.example/");
}

// The test sets its own pointing-hand cursor first. QtSanduhr must then stack two wait levels,
// keep the wait cursor after one beenden, and drop only its own levels on zuruecksetzen.
TEST(QtSanduhr, SchachtelnUndNurEigeneEbenenZuruecksetzen) {
    QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);  // someone else's
    {
        QtSanduhr s;
        s.beginnen();
        s.beginnen();
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        s.beenden();
        EXPECT_TRUE(s.aktiv());
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        s.zuruecksetzen();
        EXPECT_FALSE(s.aktiv());
        s.beenden();  // nothing open: no effect
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
        s.beginnen();  // left open: the destructor takes it back
    }
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    // Removes the cursor the test itself set, so that no override is left behind.
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtDienste, UhrUndBildschirm) {
    const Datum d = QtUhr().heute();
    EXPECT_TRUE(d.gueltig());
    const Uhrzeit t = QtUhr().jetzt();
    EXPECT_GE(t.stunde, 0);
    EXPECT_LT(t.stunde, 24);
    EXPECT_GT(QtBildschirm().logischeDpi(), 0);
}

TEST(QtDienste, WirksameDpiFolgtDerSkalierung) {
    struct Fall {
        double logisch;
        double verhaeltnis;
        int schriftDpi;
        int dpi;
    };
    // Expected results: logical DPI times the ratio (96 × 1.25 = 120, 96 × 1.5 = 144). A nonzero
    // schriftDpi replaces that product, so 120 stays 120 and 96 at 1.25 gives 96. All-zero input
    // falls back to 96.
    const Fall faelle[] = {
        {96, 1.0, 0, 96},  {96, 1.25, 0, 120},  {96, 1.5, 0, 144},  {120, 1.0, 0, 120},
        {96, 2.0, 0, 192}, {96, 1.0, 120, 120}, {96, 1.25, 96, 96}, {0, 0, 0, 96},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(wirksameDpi(f.logisch, f.verhaeltnis, f.schriftDpi), f.dpi) << f.logisch << " " << f.verhaeltnis;
}

TEST(QtDienste, PfadeMitUmlautenUeberQString) {
    // The path goes to QString and back and must keep its umlauts and ß.
    const std::filesystem::path p = "/tmp/Müller Söhne/Straße.txt";
    EXPECT_EQ(pfadZuQString(p), QString::fromUtf8("/tmp/Müller Söhne/Straße.txt"));
    EXPECT_EQ(qstringZuPfad(pfadZuQString(p)), p);
}

}  // namespace
}  // namespace dorvala::platform

#include "qt_dienste_test.moc"
