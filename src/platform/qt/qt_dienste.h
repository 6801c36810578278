#pragma once
// The small platform services on Qt: busy pointer, pending events,
// desktop, clock and screen.

#include <QString>

#include "platform/ports/bildschirm.h"
#include "platform/ports/desktop.h"
#include "platform/ports/ereignisse.h"
#include "platform/ports/sanduhr.h"
#include "platform/ports/uhr.h"

class QUrl;

namespace dorvala::platform {

// Hourglass through the application's override cursor. Only the levels
// this object pushed are ever popped.
class QtSanduhr : public Sanduhr {
public:
    ~QtSanduhr() override;
    void beginnen() override;
    void beenden() override;
    void zuruecksetzen() override;
    bool aktiv() const override { return tiefe_ > 0; }

private:
    int tiefe_ = 0;
};

class QtEreignisse : public Ereignisse {
public:
    void ausstehendeVerarbeiten() override;
};

// True for a complete http or https address with a host.
bool webAdresseZulaessig(const QUrl& url);

// Opens through QDesktopServices, never through a shell.
class QtDesktop : public Desktop {
public:
    // False when the file does not exist or nothing could take it.
    bool dateiOeffnen(const std::filesystem::path& datei) override;
    // False for anything but a valid http/https address.
    bool webseiteOeffnen(const std::string& adresse) override;
};

class QtUhr : public Uhr {
public:
    Datum heute() const override;
    Uhrzeit jetzt() const override;
};

// The primary screen's effective text resolution (96 without a screen).
// Qt reports a logical 96 dpi when it scales the display itself; the text
// is then drawn at logical dpi x device pixel ratio, which is what the
// font-size check must see (120 on a screen scaled by 1.25). A font dpi the
// user set for Qt (QT_FONT_DPI) counts as it is.
class QtBildschirm : public Bildschirm {
public:
    int logischeDpi() const override;
};

// The rule above as a plain function: schriftDpi (0: none set) wins, else
// logisch x pixelVerhaeltnis, rounded.
int wirksameDpi(double logisch, double pixelVerhaeltnis, int schriftDpi);

// A std::filesystem path as QString and back (UTF-8 file names).
QString pfadZuQString(const std::filesystem::path& pfad);
std::filesystem::path qstringZuPfad(const QString& text);

}  // namespace dorvala::platform
