// The commercial-premises form on the field model: the agreement lines kept
// on page 7, where copies and created text boxes of 600 to 699 go, the 13
// currency labels, the 25 key combos with the standard key.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "contract/field_model/felder_laden.h"
#include "contract/field_model/gew_kostenzeilen.h"
#include "contract/field_model/layout_modus.h"
#include "contract/field_model/waehrung_verteiler.h"
#include "contract/types/form_def.h"
#include "core/ini.h"
#include "core/text.h"
#include "feld_fixture.h"

namespace dorvala::contract {
namespace {

using namespace testfixture;

struct GewModell : TypModell, ::testing::Test {
    GewModell() : TypModell("GEW") {}
    FeldProp fp;
    // Layout mode: opens the property dialog on a control, which asks for a
    // copy of it; returns the new element.
    std::optional<ElementId> kopieren(ControlKind k, int i, std::string art) {
        const std::size_t vorher = m.anzahl();
        fp.Art = std::move(art);
        feldEigenschaften(m, id(k, i), fp, u.kontext,
                          [i](FeldProp& f) { f.KopierQuelle = static_cast<std::int16_t>(i); });
        if (m.anzahl() == vorher) return std::nullopt;
        return m.anzahl() - 1;
    }
    std::optional<std::string> satz(std::string_view schluessel) {
        for (const auto& e : iniAbschnittRoh("VBFELDER", u.kontext.paramDatei))
            if (iniNamenGleich(e.schluessel, schluessel)) return e.wert;
        return std::nullopt;
    }
};

TEST_F(GewModell, AgreementLinesStayOnPageSevenThroughTheLoader) {
    for (int i = 601; i <= 635; ++i) EXPECT_EQ(el(ControlKind::TextBox, i).seite, i <= 618 ? 6 : 7) << i;
    // A record that moves line 20 does not move it to another page.
    paramDateiMit(u.kontext.paramDatei,
                  {"txtM620=txtM620;100;900;9000;285;MS Sans Serif;8;-1;0;0;-1;30 Sonst.Vereinb. Zeile 20;5;1;-1;0"});
    ASSERT_TRUE(FelderLaden(m, u.kontext));
    EXPECT_EQ(el(ControlKind::TextBox, 620).seite, 7);
    EXPECT_EQ(el(ControlKind::TextBox, 620).links, 100);
}

TEST_F(GewModell, CreatedTextBoxesOfSixHundredGoOnPageSix) {
    paramDateiMit(u.kontext.paramDatei, {"txtM650=txtM650;100;900;9000;285;MS Sans Serif;8;-1;0;0;-1;30 Neu;5;1;-1;0",
                                         "lblM065=lblM065;100;900;2000;225;MS Sans Serif;8;0;0;0;-1;Neu;;;-1;0"});
    ASSERT_TRUE(FelderLaden(m, u.kontext)) << u.meldungen.texte().front();
    EXPECT_EQ(el(ControlKind::TextBox, 650).seite, 6);
    EXPECT_EQ(el(ControlKind::Label, 65).seite, 0);
    EXPECT_TRUE(u.meldungen.gezeigt().empty());
}

TEST_F(GewModell, CopiesOfTheLaterAgreementLinesGoToPageSix) {
    u.kontext.layoutModus = true;
    const auto neu = kopieren(ControlKind::TextBox, 625, "txt");
    ASSERT_TRUE(neu);
    const FormElement& e = m.element(*neu);
    EXPECT_EQ(e.art, ControlKind::TextBox);
    EXPECT_EQ(e.index, 600);
    EXPECT_EQ(e.seite, 6);
    EXPECT_EQ(fp.Steuerelement, "txtM600");
    ASSERT_TRUE(satz("txtM600"));
    EXPECT_EQ(feldHolen(15, ";", *satz("txtM600")), "-1");

    // At the next load the record creates the copy on page 6 again.
    FormModel wieder(formGEW());
    ASSERT_TRUE(FelderLaden(wieder, u.kontext));
    ASSERT_TRUE(wieder.finden(ControlKind::TextBox, 600));
    EXPECT_EQ(wieder.element(*wieder.finden(ControlKind::TextBox, 600)).seite, 6);

    // A label below 100 of page 7 is copied onto page 0, from index 7 on.
    const auto kopie = kopieren(ControlKind::Label, 85, "lbl");
    ASSERT_TRUE(kopie);
    EXPECT_EQ(m.element(*kopie).index, 7);
    EXPECT_EQ(m.element(*kopie).seite, 0);
    EXPECT_EQ(fp.Steuerelement, "lblM007");
}

TEST_F(GewModell, ThirteenCurrencyLabelsFollowTheCurrency) {
    waehrungsVorlagenMerken(m);
    for (std::string_view code : {"EUR", "CHF"}) {
        waehrungSetzen(m, code);
        int mitCode = 0;
        for (ElementId e : m.arrayElemente(ControlKind::Label)) {
            const FormElement& l = m.element(e);
            EXPECT_EQ(l.text.find("?fc"), std::string::npos) << l.index;
            if (l.text.find(code) != std::string::npos) ++mitCode;
        }
        EXPECT_EQ(mitCode, 13) << code;
    }
    EXPECT_EQ(el(ControlKind::Label, 552).text, "CHF/monatl.");
    EXPECT_EQ(el(ControlKind::Label, 38).text, "CHF. Sie ist bei Vertragsabschluss fällig.");
    EXPECT_EQ(el(ControlKind::Label, 87).text, "CHF trägt der Mieter.");
}

TEST_F(GewModell, KeyListFillsAllTwentyFiveCombosAndReadsTheStandardKey) {
    dateiSchreiben(u.kontext.paramDatei, {"[FRMMAIN_GEW]", "VtlListe=m² Nutzfläche;Einheiten;Verbrauch",
                                          "VtlSTN=m² Nutzfläche", "[VBFELDER]", ""});
    verteilerListeLaden(m, u.kontext);
    EXPECT_EQ(u.kontext.vtlStandard, "m² Nutzfläche");
    const std::vector<std::string> liste{"m² Nutzfläche", "Einheiten", "Verbrauch"};
    for (ElementId e : m.arrayElemente(ControlKind::ComboBox)) {
        const FormElement& c = m.element(e);
        EXPECT_EQ(c.eintraege, istGewKostenzeile(c.index) ? liste : std::vector<std::string>{}) << c.index;
    }

    // The user's list wins; the standard key comes from the parameter file only.
    dateiSchreiben(u.kontext.benutzerDatei, {"[FRMMAIN_GEW]", "VtlListe=Personen", "VtlSTN=Personen"});
    verteilerListeLaden(m, u.kontext);
    EXPECT_EQ(el(ControlKind::ComboBox, 425).eintraege, std::vector<std::string>{"Personen"});
    EXPECT_EQ(u.kontext.vtlStandard, "m² Nutzfläche");
}

TEST_F(GewModell, StandardKeyGoesOnlyIntoAnEmptyCostLineCombo) {
    EXPECT_TRUE(gewStandardschluesselEintragen(m, 401, "Einheiten"));
    EXPECT_EQ(el(ControlKind::ComboBox, 401).text, "Einheiten");
    // A key already shown stays.
    m.setzeText(id(ControlKind::ComboBox, 402), "Verbrauch");
    EXPECT_FALSE(gewStandardschluesselEintragen(m, 402, "Einheiten"));
    EXPECT_EQ(el(ControlKind::ComboBox, 402).text, "Verbrauch");
    // No standard key: the combo stays empty.
    gewStandardschluesselEintragen(m, 425, "");
    EXPECT_EQ(el(ControlKind::ComboBox, 425).text, "");
    // Not a cost line: the date combos 200 to 202 and 300 are left alone.
    for (int i : {200, 300, 400, 426}) EXPECT_FALSE(gewStandardschluesselEintragen(m, i, "Einheiten")) << i;
    EXPECT_EQ(el(ControlKind::ComboBox, 300).text, "");

    EXPECT_EQ(gewKostenartIndex(421), 471);
    EXPECT_EQ(gewKostenartIndex(423), 473);
    EXPECT_EQ(gewKostenartIndex(420), 0);
    EXPECT_EQ(gewKostenartIndex(424), 0);
}

}  // namespace
}  // namespace dorvala::contract
