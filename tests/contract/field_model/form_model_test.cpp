// Field tags, and the model built from a design table.

#include <gtest/gtest.h>

#include "contract/field_model/feld_tags.h"
#include "contract/field_model/felder_laden.h"
#include "contract/field_model/form_model.h"
#include "core/fehler.h"
#include "feld_fixture.h"

namespace dorvala::contract {
namespace {

using namespace testfixture;

// Each case reads one tag with all five readers. A missing or unreadable part gives an empty name,
// type code 0, width 0, continuation 0 or no LOE mark.
TEST(FeldTags, ReadNameTypeWidthContinuation) {
    struct Fall {
        std::string_view tag;
        std::string name;
        int typ, len, spr;
        bool loe;
    };
    // NAME may also sit in braces, and a later [NAME:] overrides an earlier {NAME:}. The
    // lower-case [name:] is not recognised, trailing spaces of a name are dropped, and TYP 99999
    // reads as 0.
    const Fall faelle[] = {
        {"[NAME:1.1 Zimmer][TYP:1][LEN:10][SPR:0]", "1.1 Zimmer", 1, 10, 0, false},
        {"[NAME:4.1 Kaltmiete][TYP:3]", "4.1 Kaltmiete", 3, 0, 0, false},
        {"[NAME:2.3 Zeitmietvertrag Dauer ][TYP:4]", "2.3 Zeitmietvertrag Dauer", 4, 0, 0, false},
        {"{NAME:Klammer}[TYP:x]", "Klammer", 0, 0, 0, false},
        {"{NAME:alt}[NAME:neu]", "neu", 0, 0, 0, false},
        {"[name:klein][TYP:2]", "", 2, 0, 0, false},
        {"[NAME:a][LOE:-1]", "a", 0, 0, 0, true},
        {"[TYP:99999]", "", 0, 0, 0, false},
        {"[TYP:9][LEN:x][SPR:-3]", "", 9, 0, -3, false},  // a code without a type is kept as read
        {"", "", 0, 0, 0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tag);
        EXPECT_EQ(feldName(f.tag), f.name);
        EXPECT_EQ(wertTypCode(wertTyp(f.tag)), f.typ);
        EXPECT_EQ(druckLaenge(f.tag), f.len);
        EXPECT_EQ(folgeFeld(f.tag), f.spr);
        EXPECT_EQ(geloeschtMarkiert(f.tag), f.loe);
    }
    EXPECT_EQ(wertTyp("[NAME:x][TYP:2]"), WertTyp::Datum);
    // The page is the index divided by 100, so 90 is on page 0 and 705 is on page 7.
    EXPECT_EQ(seiteVonIndex(90), 0);
    EXPECT_EQ(seiteVonIndex(100), 1);
    EXPECT_EQ(seiteVonIndex(705), 7);
}

TEST(FormModel, KeysOfControls) {
    // A key is the kind's prefix plus M and the index padded to three digits, so 5 becomes
    // txtM005.
    EXPECT_EQ(elementSchluessel(ControlKind::TextBox, 705), "txtM705");
    EXPECT_EQ(elementSchluessel(ControlKind::Label, 14), "lblM014");
    EXPECT_EQ(elementSchluessel(ControlKind::CheckBox, 400), "chkM400");
    EXPECT_EQ(elementSchluessel(ControlKind::ComboBox, 401), "cboM401");
    EXPECT_EQ(elementSchluessel(ControlKind::TextBox, 5), "txtM005");
}

TEST(FormModel, BuiltFromTheDesign) {
    // The model holds one element per design row, with ids in table order.
    FormModel m(testForm());
    EXPECT_EQ(m.typCode(), "WR");
    EXPECT_EQ(m.seitenAnzahl(), 5);
    EXPECT_EQ(m.anzahl(), std::size(kElemente));

    const FormElement& txt = m.element(*m.finden(ControlKind::TextBox, 100));
    EXPECT_EQ(txt.seite, 1);
    EXPECT_EQ(txt.ausrichtung, kAusrichtungRechts);
    EXPECT_TRUE(txt.fett);  // text and combo boxes are bold
    EXPECT_EQ(txt.vordergrund, kTextBoxFarbe);
    EXPECT_EQ(txt.schriftart, "MS Sans Serif");
    // The design table gives no font, yet the text box has MS Sans Serif at 8.25 points.
    EXPECT_FLOAT_EQ(txt.schriftgrad, 8.25f);
    EXPECT_EQ(txt.links, 2000);

    const FormElement& stand = m.element(*m.finden(ControlKind::TextBox, 91));
    EXPECT_FALSE(stand.sichtbar);
    // The hidden text box txtM91 keeps the maximum length of 50 from its design row.
    EXPECT_EQ(stand.maxLaenge, 50);

    // Labels are bold only when their design row sets kBold.
    EXPECT_FALSE(m.element(*m.finden(ControlKind::Label, 0)).fett);
    EXPECT_TRUE(m.element(*m.finden(ControlKind::Label, 2)).fett);
    EXPECT_FALSE(m.element(*m.finden(ControlKind::CheckBox, 1)).fett);

    // The text box 100 and the check box 100 are different controls.
    EXPECT_NE(m.finden(ControlKind::TextBox, 100), m.finden(ControlKind::CheckBox, 100));
    // There is no text box 2, so finden returns an empty optional.
    EXPECT_FALSE(m.finden(ControlKind::TextBox, 2));

    // Tab order: table order without the drawn line (id 12).
    std::vector<ElementId> erwartet;
    for (ElementId id = 0; id < m.anzahl(); ++id)
        if (id != 12) erwartet.push_back(id);
    EXPECT_EQ(m.tabFolge(), erwartet);
    // The line is left out of the tab order and has tab index -1.
    EXPECT_EQ(m.tabIndex(12), -1);
    EXPECT_EQ(*m.kleinsterIndex(ControlKind::Label), 0);
    // These are the lowest and highest index of a kind across all pages; labels run from 0 to 401.
    EXPECT_EQ(*m.hoechsterIndex(ControlKind::Label), 401);
}

TEST(FormModel, CopyTemplatesHiddenOutsideLayoutMode) {
    FormModel aus(testForm());
    // The copy templates are the check boxes at index page × 100, and they are hidden outside
    // layout mode.
    kopiervorlagenAnpassen(aus, false);
    FormModel an(testForm());
    kopiervorlagenAnpassen(an, true);
    for (int seite = 0; seite < 5; ++seite) {
        EXPECT_FALSE(aus.element(*aus.finden(ControlKind::CheckBox, seite * 100)).sichtbar);
        EXPECT_TRUE(an.element(*an.finden(ControlKind::CheckBox, seite * 100)).sichtbar);
        EXPECT_TRUE(feldName(an.element(*an.finden(ControlKind::CheckBox, seite * 100)).tag).empty());
    }
    // chkM101 is not a template and stays visible.
    EXPECT_TRUE(aus.element(*aus.finden(ControlKind::CheckBox, 101)).sichtbar);
}

TEST(FormModel, TabPositions) {
    FormModel m(testForm());
    Zaehler z;
    m.beobachterAnmelden(&z);
    // Moving id 9 to the front shifts id 0 from place 0 to place 1.
    m.setzeTabIndex(9, 0);
    EXPECT_EQ(m.tabFolge().front(), 9u);
    EXPECT_EQ(m.tabIndex(0), 1);
    m.setzeTabIndex(9, 5000);  // beyond the last place: last
    EXPECT_EQ(m.tabFolge().back(), 9u);
    // Sent to the end, id 9 gives place 0 back to id 0. Each of the two moves is notified once.
    EXPECT_EQ(m.tabIndex(0), 0);
    EXPECT_EQ(z.tab, 2);
    m.setzeTabIndex(9, static_cast<int>(m.tabFolge().size()) - 1);  // same place: no notice
    EXPECT_EQ(z.tab, 2);
    // A negative place throws LaufzeitFehler.
    EXPECT_THROW(m.setzeTabIndex(9, -1), LaufzeitFehler);
    {
        // While the bundle lives, tab notices are held back; when it ends it sends one notice for
        // both moves.
        FormModel::Buendel b(m);
        m.setzeTabIndex(9, 0);
        m.setzeTabIndex(10, 0);
        EXPECT_EQ(z.tab, 2);
    }
    EXPECT_EQ(z.tab, 3);  // one notice for the whole bundle
}

TEST(FormModel, CreatedElementTakesTheLookOfTheLowestIndex) {
    FormModel m(testForm());
    Zaehler z;
    m.beobachterAnmelden(&z);
    // The new element takes its look from txtM0, the lowest index of its kind, but starts hidden,
    // with no tag, on page 0 and last in the tab order.
    const ElementId id = m.erzeugen(ControlKind::TextBox, 205);
    const FormElement& e = m.element(id);
    EXPECT_FALSE(e.sichtbar);
    EXPECT_TRUE(e.tag.empty());
    EXPECT_EQ(e.breite, 10300);  // from txtM(0)
    EXPECT_EQ(e.seite, 0);
    EXPECT_TRUE(e.zurLaufzeit);
    EXPECT_EQ(m.tabFolge().back(), id);
    EXPECT_EQ(z.erzeugt, 1);
    try {
        // Creating the same kind and index a second time fails with error 360.
        m.erzeugen(ControlKind::TextBox, 205);
        FAIL();
    } catch (const LaufzeitFehler& f) {
        EXPECT_EQ(f.nummer, 360);
    }
    try {
        // Page 5 lies outside the five pages 0 to 4 and fails with error 340.
        m.setzeSeite(id, 5);
        FAIL();
    } catch (const LaufzeitFehler& f) {
        EXPECT_EQ(f.nummer, 340);
    }
}

TEST(FormModel, ObserversHearOnlyRealChanges) {
    FormModel m(testForm());
    Zaehler z;
    m.beobachterAnmelden(&z);
    m.setzeText(2, "Hans");
    // Setting the same text again, the visibility it already has or its current geometry sends no
    // notice, so only the first setzeText is counted.
    m.setzeText(2, "Hans");
    m.setzeSichtbar(2, true);
    m.setzeGeometrie(2, 1100, 100, 10300, 285);
    EXPECT_EQ(z.geaendert, 1);
    m.beobachterAbmelden(&z);
    // After beobachterAbmelden the counter hears nothing more.
    m.setzeText(2, "Otto");
    EXPECT_EQ(z.geaendert, 1);
}

}  // namespace
}  // namespace dorvala::contract
