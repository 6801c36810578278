// The garage form on the field model: the time-unit lists, the loader
// error for a page the form lacks, the seven currency labels and where a
// copied label goes.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "contract/field_model/felder_laden.h"
#include "contract/field_model/gar_zeiteinheiten.h"
#include "contract/field_model/layout_modus.h"
#include "contract/field_model/waehrung_verteiler.h"
#include "contract/types/form_def.h"
#include "core/fehler.h"
#include "feld_fixture.h"

namespace dorvala::contract {
namespace {

using namespace testfixture;

// The fixture model is built with "GAR". The tests use its m, u, id and el.
struct GarModell : TypModell, ::testing::Test {
    GarModell() : TypModell("GAR") {}
};

// Records the guard flag each time a combo's list changes.
class ListenBeobachter : public FormBeobachter {
public:
    // Keeps a reference rather than a copy, so each change records the flag's value at that
    // moment.
    explicit ListenBeobachter(const Schalter& flag) : flag_(flag) {}
    // Only changes whose property mask includes kEigEintraege are recorded; other property changes
    // are ignored.
    void elementGeaendert(const FormModel&, ElementId, std::uint32_t eigenschaften) override {
        if (eigenschaften & kEigEintraege) flagBeiAenderung.push_back(flag_);
    }
    void elementErzeugt(const FormModel&, ElementId) override {}
    std::vector<bool> flagBeiAenderung;

private:
    const Schalter& flag_;
};

// Loads the fields and types a unit into combo 103 by hand. The observer is registered only around
// zeiteinheitenLaden, so it sees just the list changes that call makes.
TEST_F(GarModell, TimeUnitsMonthsThenYearsWhileClicksAreIgnored) {
    ASSERT_TRUE(FelderLaden(m, u.kontext));
    m.setzeText(id(ControlKind::ComboBox, 103), "Wochen");
    Schalter klicksIgnorieren;
    ListenBeobachter beobachter(klicksIgnorieren);
    m.beobachterAnmelden(&beobachter);
    zeiteinheitenLaden(m, klicksIgnorieren);
    m.beobachterAbmelden(&beobachter);

    const std::vector<std::string> einheiten{"Monat(e)", "Jahr(e)"};
    EXPECT_EQ(el(ControlKind::ComboBox, 102).eintraege, einheiten);
    EXPECT_EQ(el(ControlKind::ComboBox, 103).eintraege, einheiten);
    // The texts stay; a unit typed by hand is kept as typed.
    EXPECT_EQ(el(ControlKind::ComboBox, 102).text, "");
    EXPECT_EQ(el(ControlKind::ComboBox, 103).text, "Wochen");
    // Both list changes happened while the guard was on, and the guard is off again afterwards.
    EXPECT_EQ(beobachter.flagBeiAenderung, (std::vector<bool>{true, true}));
    EXPECT_FALSE(klicksIgnorieren);
    // No other combo got a list.
    for (ElementId e : m.arrayElemente(ControlKind::ComboBox)) {
        const FormElement& c = m.element(e);
        if (c.index != 102 && c.index != 103) {
            EXPECT_TRUE(c.eintraege.empty()) << c.index;
        }
    }
}

// An existing entry stays first, and the two units follow it: {"Tag(e)"} becomes {"Tag(e)",
// "Monat(e)", "Jahr(e)"}.
TEST_F(GarModell, TimeUnitsAreAppendedNotReplaced) {
    m.setzeEintraege(id(ControlKind::ComboBox, 102), {"Tag(e)"});
    Schalter klicksIgnorieren;
    zeiteinheitenLaden(m, klicksIgnorieren);
    EXPECT_EQ(el(ControlKind::ComboBox, 102).eintraege, (std::vector<std::string>{"Tag(e)", "Monat(e)", "Jahr(e)"}));
}

// On the residential form the two combos are missing, so zeiteinheitenLaden throws LaufzeitFehler
// number 340.
TEST_F(GarModell, TimeUnitsWithoutTheirCombosRaiseAnErrorForTheLoad) {
    FormModel wohnraum(formWR());  // has no combo 102 or 103
    Schalter klicksIgnorieren;
    try {
        zeiteinheitenLaden(wohnraum, klicksIgnorieren);
        FAIL() << "no error";
    } catch (const LaufzeitFehler& f) {
        EXPECT_EQ(f.nummer, 340);
    }
    // The guard comes back on the error path too.
    EXPECT_FALSE(klicksIgnorieren);
}

// Each record names an index whose hundreds lie beyond the pages of the garage form (400, 450,
// 999). Each record is loaded in its own environment. The loader returns false with one message
// that starts with the error-340 prefix.
TEST_F(GarModell, RecordsBeyondTheFourthPageStopTheLoader) {
    const std::string prefix = "Fehler beim Laden des Programms (Prozedur: FelderLaden) Fehler:340 ";
    const std::vector<std::string> saetze = {
        "txtM400=txtM400;100;100;1000;285;MS Sans Serif;8;-1;0;0;-1;Neu;0;1;-1;0",
        "chkM450=chkM450;100;100;;;;;;;;-1;Neu;0;;-1;0",
        "lblM999=lblM999;100;100;1000;225;MS Sans Serif;8;0;0;0;-1;Neu;;;-1;0",
    };
    for (const std::string& s : saetze) {
        SCOPED_TRACE(s);
        Umgebung v;
        v.kontext.paramDatei = v.ordner.pfad() / "GARprgparam.txt";
        v.kontext.mvArt = "GAR";
        paramDateiMit(v.kontext.paramDatei, {s});
        FormModel g(formGAR());
        EXPECT_FALSE(FelderLaden(g, v.kontext));
        ASSERT_EQ(v.meldungen.gezeigt().size(), 1u);
        // rfind(prefix, 0) == 0 holds only when the message begins with the prefix.
        EXPECT_EQ(v.meldungen.texte().front().rfind(prefix, 0), 0u) << v.meldungen.texte().front();
    }
    // Page 3 is the last one a record may name.
    paramDateiMit(u.kontext.paramDatei, {"lblM399=lblM399;100;3000;1000;225;MS Sans Serif;8;0;0;0;-1;Neu;;;-1;0",
                                         "txtM350=txtM350;100;3300;1000;285;MS Sans Serif;8;-1;0;0;-1;Neu;0;1;-1;0"});
    // Indices 399 and 350 give page 3, the highest page the garage form accepts.
    ASSERT_TRUE(FelderLaden(m, u.kontext));
    EXPECT_EQ(el(ControlKind::Label, 399).seite, 3);
    EXPECT_EQ(el(ControlKind::TextBox, 350).seite, 3);
    EXPECT_TRUE(u.meldungen.gezeigt().empty());
}

// waehrungsVorlagenMerken must run before waehrungSetzen. After each currency switch, exactly
// seven labels carry the current code.
TEST_F(GarModell, SevenCurrencyLabelsFollowTheCurrency) {
    waehrungsVorlagenMerken(m);
    for (std::string_view code : {"EUR", "USD"}) {
        waehrungSetzen(m, code);
        int mitCode = 0;
        for (ElementId e : m.arrayElemente(ControlKind::Label))
            if (m.element(e).text.find(code) != std::string::npos) ++mitCode;
        EXPECT_EQ(mitCode, 7) << code;
    }
    // The hidden contract-cost label gets the code as well.
    EXPECT_EQ(el(ControlKind::Label, 87).text, "USD trägt der Mieter.");
    EXPECT_FALSE(el(ControlKind::Label, 87).sichtbar);
}

// The list is read from the parameter file, but the garage form has no key combos, so every combo
// stays empty.
TEST_F(GarModell, NoDistributionKeyCombos) {
    dateiSchreiben(u.kontext.paramDatei, {"[FRMMAIN_GAR]", "VtlListe=Einheiten;Verbrauch", "[VBFELDER]", ""});
    verteilerListeLaden(m, u.kontext);
    for (ElementId e : m.arrayElemente(ControlKind::ComboBox)) EXPECT_TRUE(m.element(e).eintraege.empty());
}

// Label 301 stands on page 2, yet its copy gets index 303 and goes to page 3, the page given by
// the index hundreds. The source stays where it was.
TEST_F(GarModell, CopiedLabelGoesToThePageOfItsIndex) {
    u.kontext.layoutModus = true;
    FeldProp fp;
    fp.Art = "lbl";
    feldEigenschaften(m, id(ControlKind::Label, 301), fp, u.kontext, [](FeldProp& f) { f.KopierQuelle = 301; });
    ASSERT_TRUE(m.finden(ControlKind::Label, 303));
    EXPECT_EQ(el(ControlKind::Label, 303).seite, 3);
    EXPECT_EQ(el(ControlKind::Label, 301).seite, 2);
    EXPECT_EQ(fp.Steuerelement, "lblM303");

    // The next load creates it on page 3 as well.
    FormModel wieder(formGAR());
    // The stored record is loaded into a fresh garage model.
    ASSERT_TRUE(FelderLaden(wieder, u.kontext));
    ASSERT_TRUE(wieder.finden(ControlKind::Label, 303));
    EXPECT_EQ(wieder.element(*wieder.finden(ControlKind::Label, 303)).seite, 3);

    // A copy of lblM(9), which stands on page 1, lands on page 0.
    fp = FeldProp{};
    fp.Art = "lbl";
    feldEigenschaften(m, id(ControlKind::Label, 9), fp, u.kontext, [](FeldProp& f) { f.KopierQuelle = 9; });
    // The next free label index of page 0 after the copy source 9 is 24.
    ASSERT_TRUE(m.finden(ControlKind::Label, 24));
    EXPECT_EQ(el(ControlKind::Label, 24).seite, 0);
}

}  // namespace
}  // namespace dorvala::contract
