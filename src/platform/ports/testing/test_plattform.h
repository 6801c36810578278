/*
 * Bundles one of each test double with a Plattform whose references point at them.
 */
#pragma once
// Every platform double in one object, with the Plattform that points at
// them.
//
//   TestPlattform tp;
//   tp.meldungen.antworten(Antwort::Ja);
//   startForm(tp.plattform);
//   EXPECT_EQ(tp.meldungen.unerwartet(), 0);

#include "platform/ports/plattform.h"
#include "platform/ports/testing/bildschirm_double.h"
#include "platform/ports/testing/datei_dialoge_double.h"
#include "platform/ports/testing/desktop_double.h"
#include "platform/ports/testing/ereignisse_double.h"
#include "platform/ports/testing/meldungen_double.h"
#include "platform/ports/testing/sanduhr_double.h"
#include "platform/ports/testing/uhr_double.h"

namespace dorvala::platform::testing {

struct TestPlattform {
    MeldungenDouble meldungen;
    SanduhrDouble sanduhr;
    EreignisseDouble ereignisse;
    DesktopDouble desktop;
    UhrDouble uhr;
    BildschirmDouble bildschirm;
    DateiDialogeDouble dateiDialoge;

    // Declared after the doubles, so they are built first and the references bind to live members.
    // Copying is deleted because a copy's plattform would still point at the source's doubles.
    Plattform plattform{meldungen, sanduhr, ereignisse, desktop, uhr, bildschirm, dateiDialoge};

    TestPlattform() = default;
    TestPlattform(const TestPlattform&) = delete;
    TestPlattform& operator=(const TestPlattform&) = delete;
};

}  // namespace dorvala::platform::testing
