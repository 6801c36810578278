#pragma once
// The Qt implementations of every platform service, built once by the
// application.
//
//   QtPlattform qtPlattform;
//   Plattform& p = qtPlattform.plattform;

#include "platform/ports/plattform.h"
#include "platform/qt/qt_datei_dialoge.h"
#include "platform/qt/qt_dienste.h"
#include "platform/qt/qt_meldungen.h"

namespace dorvala::platform {

struct QtPlattform {
    QtMeldungen meldungen;
    QtSanduhr sanduhr;
    QtEreignisse ereignisse;
    QtDesktop desktop;
    QtUhr uhr;
    QtBildschirm bildschirm;
    QtDateiDialoge dateiDialoge;

    Plattform plattform{meldungen, sanduhr, ereignisse, desktop, uhr, bildschirm, dateiDialoge};

    QtPlattform() = default;
    QtPlattform(const QtPlattform&) = delete;
    QtPlattform& operator=(const QtPlattform&) = delete;
};

}  // namespace dorvala::platform
