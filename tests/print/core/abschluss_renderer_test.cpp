// The preview on the program's renderer: the built-in table of the type, the
// values drawn on their pages and the copy labels over page 1.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "print/core/abschluss_renderer.h"
#include "print/core/druckfeld_tabellen.h"
#include "print/core/vorschau_testhilfe.h"

namespace dorvala::druck {
namespace {

using testhilfe::VorschauUmfeld;
using testing::overlayTexte;

using testhilfe::werteFuer;

// The values are name/value pairs. Lookup by name ignores letter case, and an absent name yields
// an empty optional. The WR table loads with more than 100 fields, the copy-label field among
// them.
TEST(AbschlussRenderer, LoadsTheTableAndFindsValuesWithoutLetterCase) {
    VorschauUmfeld u;
    AbschlussRenderer r({{"4.1 Kaltmiete", "500,00"}}, u.umgebung.einstellungen, u.tp.meldungen);
    EXPECT_TRUE(r.felderLaden("WR").ok());
    EXPECT_GT(r.felder().anzahl(), 100u);
    EXPECT_GT(r.feldIndexSuchen(kAusfertigungsFeld), 0);
    EXPECT_EQ(r.wert("4.1 kaltmiete"), "500,00");
    EXPECT_FALSE(r.wert("4.2 Fehlt").has_value());
    r.felderLeeren();
    EXPECT_EQ(r.felder().anzahl(), 0u);
    // After felderLeeren the lookup returns 0, so 0 means not found and a found field has a
    // positive index.
    EXPECT_EQ(r.feldIndexSuchen(kAusfertigungsFeld), 0);
}

TEST(AbschlussRenderer, TwoCopiesCarryTheirLabelsAtTheLabelRecord) {
    VorschauUmfeld u;
    AbschlussRenderer r(werteFuer("WR"), u.umgebung.einstellungen, u.tp.meldungen);
    VorschauLogik l(u.umgebung,
                    {u.tp.plattform, u.drucker, u.druckerDialog, u.dialoge, r, u.metrik, u.pdf, u.bildLeser});
    l.laden();
    EXPECT_TRUE(u.tp.meldungen.gezeigt().empty()) << u.tp.meldungen.letzte().text;
    // The WR type with all its values builds into 16 pages without any message.
    ASSERT_EQ(l.dokument().seiten.size(), 16u);
    // Page numbers from the second page on.
    const auto seite2 = testing::seitenTexte(l.dokument(), 2);
    EXPECT_NE(std::find(seite2.begin(), seite2.end(), "1"), seite2.end());
    u.dialoge.bestaetigungen = {VorschauDialoge::Bestaetigung::Drucken};
    l.drucken();
    // One confirmed print gives one job per copy. Each job carries only its own copy label as
    // overlay text on page 1, and the tenant's label has two leading blanks.
    ASSERT_EQ(u.drucker.auftraege.size(), 2u);
    EXPECT_EQ(overlayTexte(u.drucker.auftraege[0].dokument, 1), std::vector<std::string>{"Vermieter"});
    EXPECT_EQ(overlayTexte(u.drucker.auftraege[1].dokument, 1), std::vector<std::string>{"  Mieter"});
    EXPECT_TRUE(u.tp.meldungen.gezeigt().empty());
}

TEST(AbschlussRenderer, MissingValueIsReportedAndTheBuildGoesOn) {
    VorschauUmfeld u;
    auto werte = werteFuer("WR");
    werte.erase(std::remove_if(werte.begin(), werte.end(), [](const auto& w) { return w.first == "4.1 Kaltmiete"; }),
                werte.end());
    AbschlussRenderer r(werte, u.umgebung.einstellungen, u.tp.meldungen);
    VorschauLogik l(u.umgebung,
                    {u.tp.plattform, u.drucker, u.druckerDialog, u.dialoge, r, u.metrik, u.pdf, u.bildLeser});
    l.laden();
    ASSERT_FALSE(u.tp.meldungen.gezeigt().empty());
    // The missing value is reported with feldFehltMeldung, yet all 16 pages are still built and
    // aufbauOk stays true.
    EXPECT_EQ(u.tp.meldungen.texte()[0], feldFehltMeldung("4.1 Kaltmiete"));
    EXPECT_EQ(l.dokument().seiten.size(), 16u);
    EXPECT_TRUE(l.aufbauOk());
}

}  // namespace
}  // namespace dorvala::druck
