// The field loader: records that move, restyle, rename, switch off and add
// controls, and the errors that stop it.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "contract/field_model/feld_tags.h"
#include "contract/field_model/felder_laden.h"
#include "core/pfade.h"
#include "feld_fixture.h"
#include "testing/ohne_vorrechte.h"

namespace dorvala::contract {
namespace {

using namespace testfixture;

// Each test gets its own temporary folder, message double and fresh model of the five-page test
// form. The parameter file is written only by laden or by the test itself, so MissingFile finds no
// file at all.
struct Laden : ::testing::Test {
    Umgebung u;
    FormModel m{testForm()};

    // Rewrites the whole parameter file with the given [VBFELDER] records and sets layout mode
    // before the run, so a later call replaces the records of an earlier one instead of adding to
    // them.
    bool laden(const std::vector<std::string>& saetze, bool layout = false) {
        paramDateiMit(u.kontext.paramDatei, saetze);
        u.kontext.layoutModus = layout;
        return FelderLaden(m, u.kontext);
    }
    // Dereferences the result of finden without a check, so it is only for controls the test knows
    // are present.
    const FormElement& el(ControlKind k, int i) { return m.element(*m.finden(k, i)); }
};

// Record fields after the key, as these tests use them: 1 control name, 2 to 5 left, top, width
// and height, 6 font, 7 size, 8 to 10 bold, italic and underline, 11 on/off, 12 field name, 13 tab
// place, 14 TYP, 15 (0 keeps a missing control from being created) and 16 alignment.
TEST_F(Laden, MovesRestylesAndRenamesADesignTextBox) {
    // The field name is trimmed of its spaces and replaces only the NAME part of the design tag;
    // LEN and SPR are kept.
    ASSERT_TRUE(laden({"txtM000=txtM000;500;600;7000;300;Arial;9,75;-1;-1;0;-1; 0.0 Vermieter Neu ;0;1;-1;1"}));
    const FormElement& e = el(ControlKind::TextBox, 0);
    EXPECT_EQ(e.links, 500);
    EXPECT_EQ(e.oben, 600);
    EXPECT_EQ(e.breite, 7000);
    EXPECT_EQ(e.hoehe, 300);
    EXPECT_EQ(e.schriftart, "Arial");
    // 9,75 is written with a decimal comma and is rounded to whole points, as the next test shows.
    EXPECT_EQ(e.schriftgrad, 10);
    EXPECT_TRUE(e.fett);
    EXPECT_TRUE(e.kursiv);
    EXPECT_FALSE(e.unterstrichen);
    EXPECT_TRUE(e.sichtbar);
    EXPECT_EQ(e.tag, "[NAME:0.0 Vermieter Neu][TYP:1][LEN:160][SPR:1]");
    EXPECT_EQ(e.ausrichtung, kAusrichtungLinks);  // field 16 is not applied
    // Tab place 0 in field 13 moves the text box to the front of the tab order.
    EXPECT_EQ(m.tabFolge().front(), *m.finden(ControlKind::TextBox, 0));
    EXPECT_TRUE(u.meldungen.gezeigt().empty());
}

TEST_F(Laden, FontSizeToWholePointsHalvesToEven) {
    // A half goes to the even neighbour, so 8,5 gives 8 and 9,5 gives 10; an empty or non-numeric
    // size gives 0.
    const std::pair<std::string, float> faelle[] = {{"8,25", 8}, {"9,75", 10}, {"8,5", 8},  {"9,5", 10},
                                                    {"12", 12},  {"", 0},      {"gross", 0}};
    for (const auto& [text, punkte] : faelle) {
        SCOPED_TRACE(text);
        // Each case uses a fresh model, so every size is read against the design values and not
        // against the previous case's result.
        FormModel frisch(testForm());
        paramDateiMit(u.kontext.paramDatei, {"txtM001=txtM001;1;2;3;4;Arial;" + text + ";0;0;0;-1;x;0;1;-1;0"});
        ASSERT_TRUE(FelderLaden(frisch, u.kontext));
        EXPECT_EQ(frisch.element(*frisch.finden(ControlKind::TextBox, 1)).schriftgrad, punkte);
    }
}

TEST_F(Laden, FlagsReadAsMinusOneOnlyAndActiveUnlessZero) {
    struct Fall {
        std::string fett, sichtbar;
        bool istFett, istSichtbar;
    };
    // Bold holds for "-1" and "wahr" but not for "1". The control stays on for any nonzero number
    // such as "5" and goes off for "0", empty or non-numeric text.
    const Fall faelle[] = {{"-1", "-1", true, true}, {"1", "1", false, true}, {"wahr", "5", true, true},
                           {"0", "0", false, false}, {"", "", false, false},  {"x", "abc", false, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fett + "/" + f.sichtbar);
        FormModel frisch(testForm());
        paramDateiMit(u.kontext.paramDatei,
                      {"txtM001=txtM001;1;2;3;4;Arial;8;" + f.fett + ";0;0;" + f.sichtbar + ";x;0;1;-1;0"});
        ASSERT_TRUE(FelderLaden(frisch, u.kontext));
        const FormElement& e = frisch.element(*frisch.finden(ControlKind::TextBox, 1));
        EXPECT_EQ(e.sichtbar, f.istSichtbar);
        // Bold is compared only for the cases where the control stays visible.
        if (f.istSichtbar) {
            EXPECT_EQ(e.fett, f.istFett);
        }
    }
}

TEST_F(Laden, SwitchedOffOutsideLayoutModeOnlyHides) {
    // Field 11 is 0, so the text box is switched off while layout mode is off.
    ASSERT_TRUE(laden({"txtM001=txtM001;1;2;3;4;Arial;12;-1;0;0;0;Neu;0;3;-1;0"}));
    const FormElement& e = el(ControlKind::TextBox, 1);
    EXPECT_FALSE(e.sichtbar);
    // 1100 is the design left edge, so none of the record's geometry, name or TYP was applied.
    EXPECT_EQ(e.links, 1100);
    EXPECT_EQ(e.tag, "[NAME:0.0 Vermieter Zeile 2][TYP:1][LEN:160][SPR:0]");
    EXPECT_FALSE(e.hintergrund);
}

TEST_F(Laden, SwitchedOffInLayoutModeIsMarkedAndApplied) {
    // The same record in layout mode keeps the control visible for editing, gives it the marker
    // colour and applies its geometry and its name with TYP 3, adding a trailing [LOE:-1] mark.
    ASSERT_TRUE(laden({"txtM001=txtM001;1;2;3;4;Arial;12;-1;0;0;0;Neu;0;3;-1;0"}, true));
    const FormElement& e = el(ControlKind::TextBox, 1);
    EXPECT_TRUE(e.sichtbar);
    EXPECT_EQ(e.hintergrund, kMarkierFarbe);
    EXPECT_EQ(e.tag, "[NAME:Neu][TYP:3][LEN:160][SPR:0][LOE:-1]");
    EXPECT_EQ(e.links, 1);
    EXPECT_TRUE(geloeschtMarkiert(e.tag));
}

TEST_F(Laden, DesignHiddenControlStaysHidden) {
    // txtM91 carries kHidden in the design table. A visible flag in the record does not show it,
    // though its left edge is still taken from the record.
    ASSERT_TRUE(laden({"txtM091=txtM091;10;20;30;40;Arial;8;0;0;0;-1;0.0 Text MV-Stand;0;1;-1;0"}, true));
    const FormElement& e = el(ControlKind::TextBox, 91);
    EXPECT_FALSE(e.sichtbar);
    EXPECT_EQ(e.links, 10);
}

TEST_F(Laden, LabelComboAndCheckBoxRecords) {
    // "||" in a label's text stands for a line break. The label's empty fields 13 and 14 leave its
    // tag as "[TYP:]".
    ASSERT_TRUE(laden({
        "lblM000=lblM000;60;100;1000;450;MS Sans Serif;8;0;0;0;-1;Zeile eins||Zeile zwei;;;-1;0",
        "cboM000=cboM000;10;20;1600;300;Arial;10;0;0;0;-1;Anderer Name;5;2;-1;0",
        "chkM001=chkM001;70;1100;2500;255;Arial;10;-1;0;0;-1;0.0 Garten neu;4;0;-1;0",
    }));
    const FormElement& lbl = el(ControlKind::Label, 0);
    EXPECT_EQ(lbl.text, "Zeile eins\r\nZeile zwei");
    EXPECT_EQ(lbl.tag, "[TYP:]");
    EXPECT_EQ(lbl.hoehe, 450);

    // The combo box takes geometry and font from its record but keeps its design tag, although the
    // record names another field.
    const FormElement& cbo = el(ControlKind::ComboBox, 0);
    EXPECT_EQ(cbo.tag, "[NAME:0.0 Mieter 1 Geburtsdatum][TYP:2]");
    EXPECT_EQ(cbo.links, 10);
    EXPECT_EQ(cbo.schriftart, "Arial");
    EXPECT_FALSE(cbo.fett);

    // The check box gets a tag built from the record's name and TYP 0, while its caption stays the
    // design's "Garten".
    const FormElement& chk = el(ControlKind::CheckBox, 1);
    EXPECT_EQ(chk.tag, "[NAME:0.0 Garten neu][TYP:0]");
    EXPECT_EQ(chk.breite, 2500);
    EXPECT_TRUE(chk.fett);
    EXPECT_EQ(chk.text, "Garten");
}

TEST_F(Laden, CreatesControlsFromRecordsOnTheirPage) {
    // Only txtM205, chkM105 and lblM150 are created. Each of the last three records is refused,
    // for the reason noted at the end of the test.
    ASSERT_TRUE(laden({
        "txtM205=txtM205;300;400;2000;285;MS Sans Serif;8;-1;0;0;-1;5.1 Neu;3;4;-1;0",
        "chkM105=chkM105;900;800;5000;600;Arial;14;-1;0;0;-1;1.5 Neu;2;;-1;0",
        "lblM150=lblM150;100;200;3000;225;Arial;9;0;-1;0;-1;Neu||Text;;;-1;0",
        "txtM208=txtM208;1;1;1;1;A;8;0;0;0;-1;x;0;1;0;0",
        "txtM207=",
        "txtM206=txtM206;1;1;1;1;A;8;0;0;0;0;aus;0;1;-1;0",
    }));
    // The page comes from the index: 205 lies on page 2, and 105 and 150 lie on page 1.
    const FormElement& txt = el(ControlKind::TextBox, 205);
    EXPECT_TRUE(txt.zurLaufzeit);
    EXPECT_TRUE(txt.sichtbar);
    EXPECT_EQ(txt.seite, 2);
    EXPECT_EQ(txt.tag, "[NAME:5.1 Neu][TYP:4]");
    EXPECT_EQ(txt.breite, 2000);
    EXPECT_EQ(txt.schriftgrad, 8);
    // Placed at 3, then moved on by the check box put in at 2.
    EXPECT_EQ(m.tabIndex(*m.finden(ControlKind::TextBox, 205)), 4);
    EXPECT_GT(txt.ebene, 0);

    // At creation a check box takes its left and top from the record. Its empty TYP field leaves
    // TYP out of the tag.
    const FormElement& chk = el(ControlKind::CheckBox, 105);
    EXPECT_EQ(chk.seite, 1);
    EXPECT_EQ(chk.links, 900);
    EXPECT_EQ(chk.breite, 195);  // size and font of the template chkM(0)
    EXPECT_EQ(chk.schriftart, "MS Sans Serif");
    // The record's bold -1 is not applied at creation, just as the size and font are not.
    EXPECT_FALSE(chk.fett);
    EXPECT_EQ(chk.tag, "[NAME:1.5 Neu]");
    EXPECT_EQ(m.tabIndex(*m.finden(ControlKind::CheckBox, 105)), 2);

    // A created label gets no tag even though its record names a field; italic comes from field 9.
    const FormElement& lbl = el(ControlKind::Label, 150);
    EXPECT_EQ(lbl.seite, 1);
    EXPECT_EQ(lbl.text, "Neu\r\nText");
    EXPECT_TRUE(lbl.kursiv);
    EXPECT_TRUE(lbl.tag.empty());

    EXPECT_FALSE(m.finden(ControlKind::TextBox, 208));  // field 15 is 0
    EXPECT_FALSE(m.finden(ControlKind::TextBox, 207));  // empty record
    EXPECT_FALSE(m.finden(ControlKind::TextBox, 206));  // switched off, layout mode off
}

TEST_F(Laden, LayoutModeCreatesSwitchedOffRecordsMarked) {
    // In layout mode a switched-off record still creates its control, shown and marked. For a
    // created control the [LOE:-1] mark comes first in the tag.
    ASSERT_TRUE(laden({"txtM206=txtM206;1;1;1;1;A;8;0;0;0;0;aus;0;1;-1;0"}, true));
    const FormElement& e = el(ControlKind::TextBox, 206);
    EXPECT_TRUE(e.sichtbar);
    EXPECT_EQ(e.hintergrund, kMarkierFarbe);
    EXPECT_EQ(e.tag, "[LOE:-1][NAME:aus][TYP:1]");
}

TEST_F(Laden, RerunChangesNothingFurther) {
    // TXTM001 has an upper-case key and still matches txtM001. txtM205 asks for tab place 500,
    // past the end of the tab order.
    ASSERT_TRUE(laden(
        {
            "txtM000=txtM000;500;600;7000;300;Arial;9,75;-1;-1;0;-1;Neu;1;1;-1;1",
            "TXTM001=txtM001;1;2;3;4;Arial;12;-1;0;0;0;Aus;2;3;-1;0",
            "lblM000=lblM000;60;100;1000;450;MS Sans Serif;8;0;0;0;-1;a||b;0;;-1;0",
            "cboM000=cboM000;10;20;1600;300;Arial;10;0;0;0;-1;x;3;2;-1;0",
            "txtM205=txtM205;300;400;2000;285;MS Sans Serif;8;-1;0;0;-1;5.1 Neu;500;4;-1;0",
        },
        true));
    // The picture covers every listed field of every element plus the tab order, so any later
    // change shows up as a different string.
    const std::string nachErstem = abbild(m);
    const std::size_t anzahl = m.anzahl();
    // The counter is registered only after the first run, so it counts just what the second run
    // notifies.
    Zaehler z;
    m.beobachterAnmelden(&z);
    ASSERT_TRUE(FelderLaden(m, u.kontext));
    EXPECT_EQ(abbild(m), nachErstem);
    EXPECT_EQ(m.anzahl(), anzahl);
    // Nothing is notified, because the rerun only sets values that are already in place.
    EXPECT_EQ(z.geaendert + z.erzeugt + z.tab, 0);
}

TEST_F(Laden, CreatedLabelsAndCheckBoxesAreNotCreatedTwice) {
    // A control created by the second pass meets its record in the first pass
    // of the next run, which gives a label its TYP group and tab place and a
    // check box its size and font; from then on every run leaves it as it is
    // (as long as the recorded tab places agree with each other, which
    // tabIndizesSpeich keeps so).
    ASSERT_TRUE(laden({
        "chkM105=chkM105;900;800;5000;600;Arial;14;-1;0;0;-1;1.5 Neu;0;;-1;0",
        "lblM150=lblM150;100;200;3000;225;Arial;9;0;-1;0;-1;Neu||Text;1;;-1;0",
    }));
    const std::size_t anzahl = m.anzahl();
    // On the second run the existing chkM105 now takes the record's width of 5000, as any existing
    // check box does.
    ASSERT_TRUE(FelderLaden(m, u.kontext));
    EXPECT_EQ(m.anzahl(), anzahl);
    EXPECT_EQ(m.element(*m.finden(ControlKind::CheckBox, 105)).breite, 5000);
    const std::string nachZweitem = abbild(m);
    ASSERT_TRUE(FelderLaden(m, u.kontext));
    EXPECT_EQ(abbild(m), nachZweitem);
}

TEST_F(Laden, SameTabPlaceTheFileOrderDecides) {
    // Both records ask for tab place 5, and they are applied in file order.
    ASSERT_TRUE(
        laden({"txtM000=txtM000;1;1;1;1;A;8;0;0;0;-1;a;5;1;-1;0", "txtM001=txtM001;1;1;1;1;A;8;0;0;0;-1;b;5;1;-1;0"}));
    // Moving txtM001 to place 5 shifts txtM000, which is already there, down one to place 4, so
    // the later record wins the place.
    EXPECT_EQ(m.tabIndex(*m.finden(ControlKind::TextBox, 1)), 5);
    EXPECT_EQ(m.tabIndex(*m.finden(ControlKind::TextBox, 0)), 4);
}

TEST_F(Laden, ShortRecords) {
    // A record with only three fields leaves the rest empty, and the empty on/off field switches
    // the text box off.
    ASSERT_TRUE(laden({"txtM001=txtM001;5;5"}));
    EXPECT_FALSE(el(ControlKind::TextBox, 1).sichtbar);

    FormModel lm(testForm());
    u.kontext.layoutModus = true;
    paramDateiMit(u.kontext.paramDatei, {"txtM001=txtM001;5;5", "txtM209=txtM209;5;5"});
    // In layout mode the same short record is applied and marked, giving left 5 from field 2 and
    // width 0 from the missing field 4. txtM209 is not created, because its field 15 is missing.
    ASSERT_TRUE(FelderLaden(lm, u.kontext));
    const FormElement& e = lm.element(*lm.finden(ControlKind::TextBox, 1));
    EXPECT_TRUE(e.sichtbar);
    EXPECT_EQ(e.hintergrund, kMarkierFarbe);
    EXPECT_EQ(e.links, 5);
    EXPECT_EQ(e.breite, 0);
    EXPECT_FALSE(lm.finden(ControlKind::TextBox, 209));
}

TEST_F(Laden, SectionBoundsAndMissingSection) {
    // A header with a trailing space does not open the [VBFELDER] section. Its record, which would
    // switch txtM000 off, is therefore not read, and the picture stays the same.
    dateiSchreiben(u.kontext.paramDatei, {"[VBFELDER] ", "txtM000=txtM000;1;1;1;1;A;8;0;0;0;0;a;0;1;-1;0"});
    const std::string vorher = abbild(m);
    EXPECT_TRUE(FelderLaden(m, u.kontext));
    EXPECT_EQ(abbild(m), vorher);

    // A file without the section is no error: the run succeeds and changes nothing.
    dateiSchreiben(u.kontext.paramDatei, {"[PARAM]", "A=1"});
    EXPECT_TRUE(FelderLaden(m, u.kontext));
    EXPECT_EQ(abbild(m), vorher);

    // Only the record before the blank line may take effect. txtM001 after the blank line and
    // txtM205 after [X] must leave no trace, and no message may be shown.
    dateiSchreiben(u.kontext.paramDatei, {"[VBFELDER]", "txtM000=txtM000;1;1;1;1;A;8;0;0;0;-1;a;0;1;-1;0", "",
                                          "txtM001=txtM001;1;1;1;1;A;8;0;0;0;0;b;0;1;-1;0", "[X]",
                                          "txtM205=txtM205;1;1;1;1;A;8;0;0;0;-1;c;0;1;-1;0"});
    EXPECT_TRUE(FelderLaden(m, u.kontext));
    EXPECT_EQ(el(ControlKind::TextBox, 0).links, 1);
    EXPECT_TRUE(el(ControlKind::TextBox, 1).sichtbar);
    EXPECT_FALSE(m.finden(ControlKind::TextBox, 205));
    EXPECT_TRUE(u.meldungen.gezeigt().empty());
}

TEST_F(Laden, ReadsWindows1252) {
    // The file is written as raw bytes, and \xFC is a single Windows-1252 byte. The loader
    // converts it, so the name compares equal to the literal "1.1 Küche".
    dateiSchreiben(u.kontext.paramDatei, {"[VBFELDER]",
                                          "txtM001=txtM001;1;1;1;1;A;8;0;0;0;-1;1.1 K\xFC"
                                          "che;0;1;-1;0"});
    ASSERT_TRUE(FelderLaden(m, u.kontext));
    EXPECT_EQ(feldName(el(ControlKind::TextBox, 1).tag), "1.1 Küche");
}

TEST_F(Laden, DuplicateKeyStopsBeforeAnythingChanges) {
    const std::string vorher = abbild(m);
    // txtM705 and TXTM705 count as one key when case is ignored. The duplicate is found before any
    // record is applied, so even the good txtM000 record leaves no change.
    EXPECT_FALSE(
        laden({"txtM000=txtM000;1;1;1;1;A;8;0;0;0;-1;a;0;1;-1;0", "txtM705=txtM705;1;1;1;1;A;8;0;0;0;-1;a;0;1;-1;0",
               "TXTM705=TXTM705;1;1;1;1;A;8;0;0;0;-1;a;0;1;-1;0"}));
    EXPECT_EQ(abbild(m), vorher);
    ASSERT_EQ(u.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(u.meldungen.letzte().text,
              "Fehler beim Laden des Programms (Prozedur: FelderLaden) Fehler:457 "
              "Dieser Schlüssel ist bereits einem Element dieser Auflistung zugeordnet");
    // The box is shown with an empty title.
    EXPECT_EQ(u.meldungen.letzte().titel, "");
}

TEST_F(Laden, ErrorsStopTheLoaderAndKeepWhatWasDone) {
    struct Fall {
        std::vector<std::string> saetze;
        std::string meldung;
    };
    const std::string p = "Fehler beim Laden des Programms (Prozedur: FelderLaden) Fehler:";
    // In each case the first record sets txtM000's left edge to 7 before the second record fails,
    // which checks that earlier work is kept.
    const Fall faelle[] = {
        {{"txtM000=txtM000;7;7;7;7;A;8;0;0;0;-1;a;0;1;-1;0", "txtM209=txtM001;1;1;1;1;A;8;0;0;0;-1;b;0;1;-1;0"},
         p + "360 Objekt bereits geladen"},
        {{"txtM000=txtM000;7;7;7;7;A;8;0;0;0;-1;a;0;1;-1;0", "lblM905=lblM905;1;1;1;1;A;8;0;0;0;-1;x;;;-1;0"},
         p + "340 Steuerelementfeldelement existiert nicht"},
        {{"txtM000=txtM000;7;7;7;7;A;8;0;0;0;-1;a;0;1;-1;0", "txtM001=txtM001;1;1;1;1;A;8;0;0;0;-1;b;99999;1;-1;0"},
         p + "6 Überlauf"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        FormModel frisch(testForm());
        // Clears the previous case's messages so that the expected count of one holds for each
        // case.
        u.meldungen.zuruecksetzen();
        paramDateiMit(u.kontext.paramDatei, f.saetze);
        EXPECT_FALSE(FelderLaden(frisch, u.kontext));
        // txtM000 keeps left 7 from the first record: the loader stops but does not undo.
        EXPECT_EQ(frisch.element(*frisch.finden(ControlKind::TextBox, 0)).links, 7);
        ASSERT_EQ(u.meldungen.gezeigt().size(), 1u);
        EXPECT_EQ(u.meldungen.letzte().text, f.meldung);
    }
    // The label whose page is missing stays where it was created.
    FormModel frisch(testForm());
    // Alone in the file, lblM905 is still created before the page error stops the loader. It stays
    // on page 0, where created controls start.
    paramDateiMit(u.kontext.paramDatei, {"lblM905=lblM905;1;1;1;1;A;8;0;0;0;-1;x;;;-1;0"});
    EXPECT_FALSE(FelderLaden(frisch, u.kontext));
    ASSERT_TRUE(frisch.finden(ControlKind::Label, 905));
    EXPECT_EQ(frisch.element(*frisch.finden(ControlKind::Label, 905)).seite, 0);
}

// A parameter file that cannot be read is named with the reason: 53 when it
// is missing, 70 when it may not be read.
TEST_F(Laden, MissingFile) {
    // Umgebung writes no parameter file, so it is missing here, and the run reports error 53 with
    // the path.
    EXPECT_FALSE(FelderLaden(m, u.kontext));
    EXPECT_EQ(u.meldungen.letzte().text,
              "Fehler beim Laden des Programms (Prozedur: FelderLaden) Fehler:53 Datei nicht gefunden\n"
              "Die Parameterdatei " +
                  pfadText(u.kontext.paramDatei) + " ist nicht vorhanden.");
}

TEST_F(Laden, UnreadableFile) {
    // Mode 0600 gives read and write access to the owner alone.
    paramDateiMit(u.kontext.paramDatei, {});
    ::chmod(u.kontext.paramDatei.c_str(), 0600);
    dorvala::testing::demKindGeben(u.kontext.paramDatei.parent_path());
    // ohneVorrechte runs the lambda and returns its result, which is 0 only when loading fails
    // with the expected error 70 message.
    const int ergebnis = dorvala::testing::ohneVorrechte([&] {
        if (FelderLaden(m, u.kontext)) return 1;
        return u.meldungen.letzte().text ==
                       "Fehler beim Laden des Programms (Prozedur: FelderLaden) Fehler:70 Zugriff verweigert\n"
                       "Die Parameterdatei " +
                           pfadText(u.kontext.paramDatei) + " kann nicht gelesen werden."
                   ? 0
                   : 2;
    });
    EXPECT_EQ(ergebnis, 0) << "1: loaded after all; 2: another message";
}

}  // namespace
}  // namespace dorvala::contract
