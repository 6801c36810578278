#pragma once
// All platform services in one place. The application builds it once from
// the Qt implementations; tests build it from the doubles. Every service is
// there (references, never null); whoever builds the struct keeps the
// services alive.

#include "platform/ports/bildschirm.h"
#include "platform/ports/datei_dialoge.h"
#include "platform/ports/desktop.h"
#include "platform/ports/ereignisse.h"
#include "platform/ports/meldungen.h"
#include "platform/ports/sanduhr.h"
#include "platform/ports/uhr.h"

namespace dorvala::platform {

struct Plattform {
    Meldungen& meldungen;
    Sanduhr& sanduhr;
    Ereignisse& ereignisse;
    Desktop& desktop;
    Uhr& uhr;
    Bildschirm& bildschirm;
    DateiDialoge& dateiDialoge;

    // The same services with other message boxes (a benchmark or a test that
    // must not wait for a user).
    Plattform mitMeldungen(Meldungen& andere) const {
        return {andere, sanduhr, ereignisse, desktop, uhr, bildschirm, dateiDialoge};
    }
};

}  // namespace dorvala::platform
