// A plain label (a caption outside every control array) on the model: no
// form-field record, copy, name list, tab order, currency step or label
// lookup reaches it.

#include <gtest/gtest.h>

#include <vector>

#include "contract/commands/vzhk_menue.h"
#include "contract/field_model/feld_prop.h"
#include "contract/field_model/felder_laden.h"
#include "contract/field_model/layout_modus.h"
#include "contract/field_model/waehrung_verteiler.h"
#include "core/fehler.h"
#include "feld_fixture.h"

namespace dorvala::contract {
namespace {

using namespace testfixture;

// The fixture's form with a plain label on page 0 between lblM0 and txtM0.
// Its caption holds the currency placeholder on purpose: the currency step
// must leave it alone.
constexpr ControlDef kNotiz{
    ControlKind::PlainLabel, kNoArrayIndex, 0, {}, "Fußnote ?fc", kNone, 0, 60, 7000, 11000, 225};

const FormDef& formMitNotiz() {
    static const std::vector<ControlDef> elemente = [] {
        std::vector<ControlDef> v(std::begin(kElemente), std::end(kElemente));
        v.insert(v.begin() + 2, kNotiz);
        return v;
    }();
    static const FormDef def{"WR", "Testvertrag", 11880, 8610, kSeiten, elemente};
    return def;
}

// Everything of the one plain label of a model, as text.
std::string notizAbbild(const FormModel& m) {
    std::string r;
    for (ElementId id = 0; id < m.anzahl(); ++id) {
        const FormElement& e = m.element(id);
        if (e.art != ControlKind::PlainLabel) continue;
        r += std::to_string(id) + " " + e.text + " [" + e.tag + "] " + std::to_string(e.links) + "," +
             std::to_string(e.oben) + "," + std::to_string(e.breite) + "," + std::to_string(e.hoehe) + " " +
             e.schriftart + " " + std::to_string(e.schriftgrad) + " " + std::to_string(e.fett) +
             std::to_string(e.sichtbar) + " e" + std::to_string(e.ebene) + " s" + std::to_string(e.seite) + "\n";
    }
    return r;
}

constexpr ElementId kNotizId = 2;

struct PlainLabel : ::testing::Test {
    Umgebung u;
    FormModel m{formMitNotiz()};
    std::string vorher;

    void SetUp() override { vorher = notizAbbild(m); }
};

TEST_F(PlainLabel, StandsOutsideEveryArrayAndTheTabOrder) {
    ASSERT_EQ(m.element(kNotizId).art, ControlKind::PlainLabel);
    EXPECT_FALSE(m.element(kNotizId).istArrayElement());
    EXPECT_EQ(m.element(kNotizId).schriftgrad, kDefaultFontSize);
    EXPECT_EQ(m.tabIndex(kNotizId), -1);
    EXPECT_EQ(m.tabFolge().size(), std::size(kElemente) - 1);  // only the line is missing besides it
    EXPECT_FALSE(m.finden(ControlKind::PlainLabel, kNoArrayIndex));
    EXPECT_EQ(m.arrayElemente(ControlKind::Label).size(), 6u);
    EXPECT_TRUE(m.arrayElemente(ControlKind::PlainLabel).empty());
    EXPECT_EQ(*m.kleinsterIndex(ControlKind::Label), 0);
    EXPECT_EQ(arrayName(ControlKind::PlainLabel), "");
    EXPECT_THROW(m.erzeugen(ControlKind::PlainLabel, 0), LaufzeitFehler);
    // The commands' label lookup finds labels by index only.
    const LabelText texte = labelTexte(m);
    EXPECT_EQ(texte(0), "zwischen");
    EXPECT_FALSE(texte(kNoArrayIndex));
}

TEST_F(PlainLabel, FieldRecordsPassItBy) {
    for (const bool layout : {false, true}) {
        SCOPED_TRACE(layout);
        FormModel frisch(formMitNotiz());
        u.kontext.layoutModus = layout;
        paramDateiMit(u.kontext.paramDatei,
                      {"lblM000=lblM000;900;7000;3000;450;Arial;12;-1;-1;0;-1;anders;0;;-1;0",
                       "lblM001=lblM001;60;7000;500;225;MS Sans Serif;8;0;0;0;0;?fc);;;-1;0",
                       "lblM003=lblM003;60;6800;2000;225;Arial;10;0;0;0;-1;neu;;;-1;0",
                       "txtM000=txtM000;60;7000;5000;285;Arial;10;-1;0;0;-1;0.0 Vermieter Zeile 1;0;1;-1;0"});
        ASSERT_TRUE(FelderLaden(frisch, u.kontext));
        EXPECT_EQ(notizAbbild(frisch), vorher);
        EXPECT_EQ(frisch.element(*frisch.finden(ControlKind::Label, 0)).text, "anders");
        ASSERT_TRUE(frisch.finden(ControlKind::Label, 3));
        EXPECT_EQ(frisch.tabIndex(kNotizId), -1);
    }
    EXPECT_TRUE(u.meldungen.gezeigt().empty());
}

TEST_F(PlainLabel, CurrencyStepLeavesItAlone) {
    waehrungsVorlagenMerken(m);
    waehrungSetzen(m, "CHF");
    EXPECT_EQ(m.element(*m.finden(ControlKind::Label, 1)).text, "CHF)");
    EXPECT_EQ(notizAbbild(m), vorher);
}

TEST_F(PlainLabel, NameListCopiesAndStoredTabOrderIgnoreIt) {
    u.kontext.layoutModus = true;
    paramDateiMit(u.kontext.paramDatei, {"lblM000=lblM000;60;100;1000;225;MS Sans Serif;8;0;0;0;-1;zwischen;5;;-1;0"});

    // The name list is that of the same form without the plain label.
    FeldProp mit, ohne;
    getAlleNamen(m, mit, u.kontext);
    FormModel ohneNotiz(testForm());
    getAlleNamen(ohneNotiz, ohne, u.kontext);
    EXPECT_EQ(mit.NamensListe, ohne.NamensListe);

    // A copy of lblM0 takes the first free label index of page 0; the plain
    // label neither blocks an index nor becomes the copy.
    FeldProp fp;
    fp.Art = "lbl";
    feldEigenschaften(m, *m.finden(ControlKind::Label, 0), fp, u.kontext, [](FeldProp& f) { f.KopierQuelle = 0; });
    EXPECT_EQ(fp.Steuerelement, "lblM003");
    ASSERT_TRUE(m.finden(ControlKind::Label, 3));
    EXPECT_EQ(notizAbbild(m), vorher);
    EXPECT_EQ(m.tabIndex(kNotizId), -1);

    // Storing the tab order writes records of array elements only.
    tabIndizesSpeich(m, u.kontext);
    const std::string datei = dateiInhalt(u.kontext.paramDatei);
    EXPECT_EQ(datei.find("-01"), std::string::npos);
    EXPECT_EQ(datei.find("Fußnote"), std::string::npos);
    EXPECT_TRUE(u.meldungen.gezeigt().empty());
}

}  // namespace
}  // namespace dorvala::contract
