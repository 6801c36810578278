// The per-type descriptor against the other per-type facts of the program.

#include "contract/types/typ_daten.h"

#include <gtest/gtest.h>

#include <string>

#include "contract/commands/vzhk_menue.h"
#include "contract/commands/werkzeuge.h"
#include "contract/field_model/waehrung_verteiler.h"
#include "contract/types/form_def.h"
#include "print/core/vorlage_einstellungen.h"
#include "startup/core/ausgaben.h"

namespace dorvala::contract {
namespace {

// Checks that alleTypDaten yields five descriptors in startup order: entry i has startIndex i and
// matches startup entry i in both code and index. The address comparison only holds if typDaten
// returns a pointer into the same storage that alleTypDaten exposes.
TEST(TypBeschreibung, FiveTypesInTheOrderOfTheStartUpChoice) {
    const auto typen = alleTypDaten();
    ASSERT_EQ(typen.size(), 5u);
    const auto& start = startup::alleVertragsTypen();
    for (std::size_t i = 0; i < typen.size(); ++i) {
        SCOPED_TRACE(std::string(typen[i].code));
        EXPECT_EQ(typen[i].startIndex, static_cast<int>(i));
        EXPECT_EQ(start[i].code, typen[i].code);
        EXPECT_EQ(start[i].index, typen[i].startIndex);
        EXPECT_EQ(typDaten(typen[i].code), &typen[i]);
    }
    // Lookup is exact and case-sensitive, so each of these gives nullptr: the empty code, a
    // lowercase or mixed-case spelling, a longer code and an unknown one.
    for (const char* fremd : {"", "wr", "Wr", "WRX", "XX"}) EXPECT_EQ(typDaten(fremd), nullptr) << fremd;
}

TEST(TypBeschreibung, StandAndFooterLineOfEachType) {
    struct Fall {
        std::string_view typ;
        std::string_view nummer;
    };
    const std::string vermerk =
        "\xC2\xA9 Kelvara \xE2\x80\x93 Nachdruck und Vervielf\xC3\xA4ltigung verboten \xE2\x80\x93 Formular ";
    for (const Fall& f : {Fall{"WR", "010.02/16"}, Fall{"EFH", "008.02/16"}, Fall{"EW", "009.02/16"},
                          Fall{"GEW", "011.07/15"}, Fall{"GAR", "012.07/15"}}) {
        SCOPED_TRACE(std::string(f.typ));
        // Dereferenced without a check; every code in the table is a known one, so typDaten
        // returns non-null for each.
        const TypDaten& t = *typDaten(f.typ);
        EXPECT_EQ(t.vertragsStand, "Stand 02/16");
        EXPECT_EQ(t.vertragsStand, kProgrammStand);
        // The notice is the same for all types; the form number and the
        // date of the wording end it.
        EXPECT_EQ(t.copyrightZeile(), vermerk + std::string(f.nummer) + " \xE2\x80\x93 Textfassung 12/2026");
        EXPECT_EQ(copyrightText(f.typ), t.copyrightZeile());
    }
    // An unknown code yields an empty line rather than an error.
    EXPECT_EQ(copyrightText("XY"), "");
}

// Cross-checks each descriptor against the form, print, menu, distribution-key and toolbar
// modules. If one module keeps an old value after a descriptor changes, this test fails for that
// type.
TEST(TypBeschreibung, EveryLookupReadsTheDescriptor) {
    for (const TypDaten& t : alleTypDaten()) {
        SCOPED_TRACE(std::string(t.code));
        // The descriptor's form is called on the next line, so the test asserts first and stops
        // before calling an empty one.
        ASSERT_NE(t.form, nullptr);
        const FormDef& form = t.form();
        EXPECT_EQ(form.typeCode, t.code);
        // formFuerTyp must return the very object the descriptor's form produces, not merely an
        // equal one.
        EXPECT_EQ(formFuerTyp(t.code), &form);
        // One tab per page of the form, one first field per tab.
        EXPECT_EQ(static_cast<int>(form.pages.size()), t.tabAnzahl);
        EXPECT_EQ(static_cast<int>(t.ersteFelder.size()), t.tabAnzahl);
        // The template pages agree with the print side's count.
        EXPECT_EQ(druck::vorlagenSeitenAnzahl(t.code), t.seitenAnzahl);
        // Heating-cost menu, distribution keys and toolbar follow the descriptor.
        EXPECT_EQ(vzhkBereich(t.code).has_value(), t.heizkosten.has_value());
        // Only types with a heating-cost range have a VZHK section; it is named by the type code
        // with "VZHK" appended, so a code X gives "XVZHK".
        if (t.heizkosten) {
            EXPECT_EQ(vzhkBereich(t.code)->abschnitt, std::string(t.code) + "VZHK");
            EXPECT_EQ(t.heizkostenBereich(), std::make_pair(t.heizkosten->von, t.heizkosten->bis));
        }
        EXPECT_EQ(verteilerBereich(t.code), std::make_pair(t.verteilerCombos.von, t.verteilerCombos.bis));
        const WerkzeugLeiste leiste = werkzeugLeisteFuer(t.code);
        // The toolbar has a heating-cost band exactly when the descriptor has a heating-cost
        // range.
        EXPECT_EQ(leiste.band(kBandVzHeizk) != nullptr, t.heizkosten.has_value());
    }
}

// Pages are counted from 1 up to tabAnzahl here, while ControlDef::page counts from 0, hence seite
// - 1. Every page's first field must name an existing control that lies on that page.
TEST(TypBeschreibung, FirstFieldsExistOnTheirPages) {
    for (const TypDaten& t : alleTypDaten()) {
        const FormDef& form = t.form();
        for (int seite = 1; seite <= t.tabAnzahl; ++seite) {
            const auto feld = ersteFeldDerSeite(t, seite);
            ASSERT_TRUE(feld) << t.code << seite;
            bool gefunden = false;
            for (const ControlDef& c : form.controls)
                if (c.kind == feld->art && c.index == feld->index) {
                    gefunden = true;
                    EXPECT_EQ(c.page, seite - 1) << t.code << " " << feld->index;
                }
            EXPECT_TRUE(gefunden) << t.code << " " << feld->index;
        }
    }
}

TEST(TypBeschreibung, IndexRanges) {
    constexpr IndexBereich leer{1, 0};
    EXPECT_EQ(leer.anzahl(), 0);
    EXPECT_FALSE(leer.enthaelt(1));
    constexpr IndexBereich zeilen{401, 425};
    EXPECT_EQ(zeilen.anzahl(), 25);
    EXPECT_TRUE(zeilen.enthaelt(401));
    EXPECT_TRUE(zeilen.enthaelt(425));
    EXPECT_FALSE(zeilen.enthaelt(426));
    EXPECT_EQ(typDaten("GEW")->kostenzeilen, zeilen);
    EXPECT_EQ(typDaten("WR")->kostenzeilen.anzahl(), 0);
}

}  // namespace
}  // namespace dorvala::contract
