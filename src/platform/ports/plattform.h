#pragma once
// All platform services in one place. The application builds it once from
// the Qt implementations; tests build it from the doubles. The pointers do
// not own; whoever builds the struct keeps the services alive.

#include "platform/ports/bildschirm.h"
#include "platform/ports/datei_dialoge.h"
#include "platform/ports/desktop.h"
#include "platform/ports/ereignisse.h"
#include "platform/ports/meldungen.h"
#include "platform/ports/sanduhr.h"
#include "platform/ports/uhr.h"

namespace dorvala::platform {

struct Plattform {
    Meldungen* meldungen = nullptr;
    Sanduhr* sanduhr = nullptr;
    Ereignisse* ereignisse = nullptr;
    Desktop* desktop = nullptr;
    Uhr* uhr = nullptr;
    Bildschirm* bildschirm = nullptr;
    DateiDialoge* dateiDialoge = nullptr;
};

}  // namespace dorvala::platform
