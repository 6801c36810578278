/*
 * Implements small platform ports on Qt: a wait cursor with a nesting counter, event pumping,
 * opening files and web addresses, the date and time, the effective screen dpi, and path
 * conversion. Each beenden pops one level this object pushed, and the destructor pops the rest.
 * Both open calls go through geprueftOeffnen, where the answer of the checking handler outranks
 * that of QDesktopServices.
 */
#include "platform/qt/qt_dienste.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDate>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QTime>
#include <QUrl>

#include "platform/qt/qt_oeffner.h"

#include <cmath>
#include <system_error>

namespace dorvala::platform {

// Resetting here keeps a wait cursor from outliving the object that set it.
QtSanduhr::~QtSanduhr() { zuruecksetzen(); }

void QtSanduhr::beginnen() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ++tiefe_;
}

void QtSanduhr::beenden() {
    // Surplus beenden calls pop nothing, so cursors set by other code stay.
    if (tiefe_ == 0) return;
    QGuiApplication::restoreOverrideCursor();
    --tiefe_;
}

void QtSanduhr::zuruecksetzen() {
    while (tiefe_ > 0) beenden();
}

void QtEreignisse::ausstehendeVerarbeiten() { QCoreApplication::processEvents(); }

namespace {

// Through QDesktopServices; where the checking handler took the address,
// its answer counts (an opener that failed is a failure).
bool geprueftOeffnen(const QUrl& url) {
    // Clearing the handler's earlier answer keeps a previous call's result from being read.
    GeprueftesOeffnen::vorbereiten();
    const bool uebergeben = QDesktopServices::openUrl(url);
    if (GeprueftesOeffnen::beantwortet()) return GeprueftesOeffnen::erfolgreich();
    return uebergeben;
}

}  // namespace

bool webAdresseZulaessig(const QUrl& url) {
    if (!url.isValid() || url.isRelative()) return false;
    const QString schema = url.scheme().toLower();
    if (schema != QLatin1String("http") && schema != QLatin1String("https")) return false;
    return !url.host().isEmpty();
}

bool QtDesktop::dateiOeffnen(const std::filesystem::path& datei) {
    std::error_code fehler;
    // Directories and missing files are refused; the error_code keeps filesystem errors from
    // throwing.
    if (datei.empty() || !std::filesystem::is_regular_file(datei, fehler)) return false;
    const auto absolut = std::filesystem::absolute(datei, fehler);
    if (fehler) return false;
    return geprueftOeffnen(QUrl::fromLocalFile(pfadZuQString(absolut)));
}

bool QtDesktop::webseiteOeffnen(const std::string& adresse) {
    const QUrl url(QString::fromStdString(adresse), QUrl::StrictMode);
    if (!webAdresseZulaessig(url)) return false;
    return geprueftOeffnen(url);
}

Datum QtUhr::heute() const {
    const QDate d = QDate::currentDate();
    return {d.day(), d.month(), d.year()};
}

Uhrzeit QtUhr::jetzt() const {
    const QTime t = QTime::currentTime();
    return {t.hour(), t.minute(), t.second()};
}

int wirksameDpi(double logisch, double pixelVerhaeltnis, int schriftDpi) {
    if (schriftDpi > 0) return schriftDpi;
    // !(x > 0) also catches NaN. For example, (96, 1.25, 0) gives lround(120.0) = 120.
    if (!(logisch > 0)) logisch = 96;
    if (!(pixelVerhaeltnis > 0)) pixelVerhaeltnis = 1;
    return static_cast<int>(std::lround(logisch * pixelVerhaeltnis));
}

int QtBildschirm::logischeDpi() const {
    const QScreen* schirm = QGuiApplication::primaryScreen();
    if (!schirm) return 96;
    bool ok = false;
    // ok is false when the variable is unset or not a number, which passes 0 (none set).
    const int schriftDpi = qEnvironmentVariableIntValue("QT_FONT_DPI", &ok);
    return wirksameDpi(schirm->logicalDotsPerInchX(), schirm->devicePixelRatio(), ok ? schriftDpi : 0);
}

QString pfadZuQString(const std::filesystem::path& pfad) { return QString::fromStdString(pfad.string()); }

std::filesystem::path qstringZuPfad(const QString& text) { return std::filesystem::path(text.toStdString()); }

}  // namespace dorvala::platform
