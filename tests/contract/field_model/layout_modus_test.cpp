// Layout mode on the model: the hand-over to the property dialog, copies of
// controls, the stored tab order and the name list.

#include <gtest/gtest.h>

#include <filesystem>

#include "contract/field_model/feld_tags.h"
#include "contract/field_model/felder_laden.h"
#include "contract/field_model/form_feld.h"
#include "contract/field_model/layout_modus.h"
#include "core/ini.h"
#include "core/pfade.h"
#include "core/text.h"
#include "feld_fixture.h"

namespace dorvala::contract {
namespace {

using namespace testfixture;

// Runs on the test form in layout mode with an empty parameter file. fp is the dialog block that
// feldEigenschaften fills. The tests read it afterwards, and it is not reset between calls within
// a test.
struct Layout : ::testing::Test {
    Umgebung u;
    FormModel m{testForm()};
    FeldProp fp;

    void SetUp() override {
        u.kontext.layoutModus = true;
        paramDateiMit(u.kontext.paramDatei, {});
    }
    // Writes the records and loads them into m. A failed ASSERT here ends only this helper, not
    // the calling test.
    void mitSaetzen(const std::vector<std::string>& saetze) {
        paramDateiMit(u.kontext.paramDatei, saetze);
        ASSERT_TRUE(FelderLaden(m, u.kontext));
    }
    // Dereferences without a check, so the control must exist in m.
    ElementId id(ControlKind k, int i) { return *m.finden(k, i); }
    // The record stored under a key; nullopt when the key is not in the section.
    std::optional<std::string> satz(std::string_view schluessel) {
        for (const auto& e : iniAbschnittRoh("VBFELDER", u.kontext.paramDatei))
            if (iniNamenGleich(e.schluessel, schluessel)) return e.wert;
        return std::nullopt;
    }
    // Opens the dialog on a control; the dialog asks for a copy of it.
    void kopieren(ControlKind k, int i, std::string art) {
        fp.Art = std::move(art);
        feldEigenschaften(m, id(k, i), fp, u.kontext, [](FeldProp& f) {
            f.KopierQuelle = static_cast<std::int16_t>(std::stoi(f.Steuerelement.substr(f.Steuerelement.size() - 3)));
        });
    }
};

// txtM001 is recorded with Arial 12 and field 10 set to 0. The hand-over therefore reports
// Sichtbar 0, although the control is shown in layout mode. LabelText set before the call survives
// for a text box.
TEST_F(Layout, HandOverFillsTheBlock) {
    mitSaetzen({"txtM001=txtM001;1;2;3;4;Arial;12;-1;0;0;0;Neu;2;3;-1;0",
                "lblM000=lblM000;60;100;1000;450;MS Sans Serif;8;0;0;0;-1;Zeile 1||Zeile 2;;;-1;0"});
    FeldProp gesehen;
    fp.Art = "txt";
    fp.LabelText = "bleibt";
    feldEigenschaften(m, id(ControlKind::TextBox, 1), fp, u.kontext, [&](FeldProp& f) { gesehen = f; });
    EXPECT_EQ(gesehen.Steuerelement, "txtM001");
    EXPECT_EQ(gesehen.Feldname, "Neu");
    EXPECT_EQ(gesehen.LabelText, "bleibt");
    EXPECT_EQ(gesehen.Typ, 3);
    EXPECT_EQ(gesehen.Sichtbar, 0);  // shown in layout mode, but switched off
    EXPECT_EQ(gesehen.Links, 1);
    EXPECT_EQ(gesehen.Schriftart, "Arial");
    EXPECT_EQ(gesehen.Schriftgrad, 12);
    EXPECT_EQ(gesehen.Fett, -1);
    EXPECT_EQ(gesehen.Reihenfolge, m.tabIndex(id(ControlKind::TextBox, 1)));
    EXPECT_EQ(gesehen.Geaendert, 0);
    EXPECT_EQ(gesehen.KopierQuelle, -1);
    // KopierQuelle, NeueReihenfolge and Geaendert start at their "nothing requested" values.
    EXPECT_EQ(gesehen.NeueReihenfolge, -1);
    EXPECT_EQ(gesehen.ModusMV, 0);
    // Combo boxes are in the list too; the unnamed copy template comes first.
    EXPECT_EQ(gesehen.NamensListe,
              ";0.0 Vermieter Zeile 1;Neu;0.0 Text MV-Stand;0.0 Mieter 1 Geburtsdatum;0.0 Garten;;4.1 Kaltmiete;"
              "2.2 Laufzeit unbest.Zeit;;;;4.2.1 Wasserversorgung Verteiler;"
              "4.2.2.3 UntersTrinkwVerordnung Verteiler;");

    // The same block is reused, so Feldname keeps the text box's "Neu" while LabelText now takes
    // the label's record text.
    fp.Art = "lbl";
    feldEigenschaften(m, id(ControlKind::Label, 0), fp, u.kontext, [&](FeldProp& f) { gesehen = f; });
    EXPECT_EQ(gesehen.LabelText, "Zeile 1||Zeile 2");
    EXPECT_EQ(gesehen.Feldname, "Neu");  // kept from before
    EXPECT_EQ(gesehen.Steuerelement, "lblM000");
    EXPECT_EQ(gesehen.Typ, 0);
}

// Each case runs on a fresh environment and model, so an earlier copy takes no index from the
// next. Each checks the new key, page, visibility, empty field name and stored record, and that no
// message was shown.
TEST_F(Layout, CopyTables) {
    struct Fall {
        ControlKind art;
        int quelle;
        std::string artText, schluessel, satz;
        int seite;
    };
    const Fall faelle[] = {
        {ControlKind::TextBox, 0, "txt", "txtM002", "txtM002;1300;200;10300;285;MS Sans Serif;8,25;-1;0;0;-1;;3;1;-1;0",
         0},
        {ControlKind::TextBox, 100, "txt", "txtM101",
         "txtM101;2200;200;1500;285;MS Sans Serif;8,25;-1;0;0;-1;;10;3;-1;1", 1},
        {ControlKind::CheckBox, 100, "chk", "chkM102", "chkM102;11560;145;195;195;MS Sans Serif;8,25;0;0;0;-1;;9;;-1;0",
         1},
        {ControlKind::CheckBox, 0, "chk", "chkM002", "chkM002;11560;145;195;195;MS Sans Serif;8,25;0;0;0;-1;;1;;-1;0",
         0},
        // A label designed on page 2 with index 5: its copy goes to page 0.
        {ControlKind::Label, 5, "lbl", "lblM003", "lblM003;260;400;900;225;MS Sans Serif;8,25;0;0;0;-1;;15;;-1;0", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.schluessel);
        Umgebung frisch;
        frisch.kontext.layoutModus = true;
        paramDateiMit(frisch.kontext.paramDatei, {});
        FormModel fm(testForm());
        FeldProp b;
        b.Art = f.artText;
        feldEigenschaften(fm, *fm.finden(f.art, f.quelle), b, frisch.kontext,
                          [&](FeldProp& x) { x.KopierQuelle = static_cast<std::int16_t>(f.quelle); });
        EXPECT_EQ(b.Steuerelement, f.schluessel);
        const auto neu = fm.finden(f.art, std::stoi(f.schluessel.substr(4)));
        ASSERT_TRUE(neu);
        const FormElement& e = fm.element(*neu);
        EXPECT_EQ(e.seite, f.seite);
        EXPECT_TRUE(e.sichtbar);
        // The copy carries no field name in its tag.
        EXPECT_EQ(feldName(e.tag), "");
        std::optional<std::string> gespeichert;
        for (const auto& x : iniAbschnittRoh("VBFELDER", frisch.kontext.paramDatei))
            if (x.schluessel == f.schluessel) gespeichert = x.wert;
        EXPECT_EQ(gespeichert, f.satz);
        EXPECT_TRUE(frisch.meldungen.gezeigt().empty());
    }
}

// The copy of text box 0 keeps type 1 but gets an empty name. It takes tab index 3, and the block
// shows the source's position 1300/200 as active.
TEST_F(Layout, CopiedTextFieldGetsTypeButNoNameWidthOrContinuation) {
    kopieren(ControlKind::TextBox, 0, "txt");
    const FormElement& e = m.element(id(ControlKind::TextBox, 2));
    EXPECT_EQ(e.tag, "[NAME:][TYP:1]");
    EXPECT_EQ(m.tabIndex(id(ControlKind::TextBox, 2)), 3);
    EXPECT_EQ(fp.Links, 1300);
    EXPECT_EQ(fp.Oben, 200);
    EXPECT_EQ(fp.Sichtbar, -1);
}

// The source record has field 10 at 0 (switched off). The copy's record stores -1 there and the
// new element is visible, not in the background.
TEST_F(Layout, CopyOfASwitchedOffControlIsActive) {
    mitSaetzen({"txtM001=txtM001;1;2;3;4;Arial;12;-1;0;0;0;Neu;2;3;-1;0"});
    kopieren(ControlKind::TextBox, 1, "txt");
    EXPECT_EQ(fp.Steuerelement, "txtM002");
    EXPECT_EQ(feldHolen(11, ";", *satz("txtM002")), "-1");
    const FormElement& e = m.element(id(ControlKind::TextBox, 2));
    EXPECT_TRUE(e.sichtbar);
    EXPECT_FALSE(e.hintergrund);
}

// Two copies of label 1 take indices 3 and 4. Both sit at the source's position, left 2900, not
// offset from each other.
TEST_F(Layout, TwoCopiesOfOneSourceStandOnTheSamePlace) {
    kopieren(ControlKind::Label, 1, "lbl");
    kopieren(ControlKind::Label, 1, "lbl");
    const FormElement& a = m.element(id(ControlKind::Label, 3));
    const FormElement& b = m.element(id(ControlKind::Label, 4));
    EXPECT_EQ(a.links, b.links);
    EXPECT_EQ(a.oben, b.oben);
    EXPECT_EQ(a.links, 2900);
}

// Indices 301 to 399 fill page 3 of the check boxes, so copying 300 finds no free index. Model and
// file stay as they were, and one message is shown.
TEST_F(Layout, FullHundredGivesAMessageAndNoCopy) {
    for (int i = 301; i < 400; ++i) m.erzeugen(ControlKind::CheckBox, i);
    const std::string vorher = dateiInhalt(u.kontext.paramDatei);
    const std::size_t anzahl = m.anzahl();
    kopieren(ControlKind::CheckBox, 300, "chk");
    EXPECT_EQ(m.anzahl(), anzahl);
    EXPECT_FALSE(m.finden(ControlKind::CheckBox, 400 + 1));
    EXPECT_EQ(dateiInhalt(u.kontext.paramDatei), vorher);
    ASSERT_EQ(u.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(u.meldungen.letzte().text,
              "Auf dieser Seite ist kein Index für ein neues Feld dieser Art mehr frei. Das Feld wurde nicht kopiert.");
}

// The copy's record makes a fresh load create label 3 on page 0 at left 260.
TEST_F(Layout, CopyIsCreatedAgainAtTheNextLoad) {
    kopieren(ControlKind::Label, 5, "lbl");
    FormModel neu(testForm());
    ASSERT_TRUE(FelderLaden(neu, u.kontext));
    const auto l = neu.finden(ControlKind::Label, 3);
    ASSERT_TRUE(l);
    EXPECT_EQ(neu.element(*l).seite, 0);
    EXPECT_EQ(neu.element(*l).links, 260);
}

// The callback plays a saving dialog. It moves the text box, asks for tab place 0, marks the block
// changed and writes the record. feldEigenschaften then stores the tab order into every record and
// reloads.
TEST_F(Layout, SaveWithNewTabPlaceStoresTheTabOrderAndReloads) {
    mitSaetzen({"lblM000=lblM000;60;100;1000;225;MS Sans Serif;8;0;0;0;-1;zwischen;;;-1;0",
                "chkM101=chkM101;60;500;5000;255;MS Sans Serif;8;-1;0;0;-1;2.2 Laufzeit unbest.Zeit;11;;-1;0"});
    fp.Art = "txt";
    feldEigenschaften(m, id(ControlKind::TextBox, 100), fp, u.kontext, [&](FeldProp& f) {
        f.Links = 4000;
        f.Reihenfolge = 0;
        f.NeueReihenfolge = 0;
        f.Geaendert = -1;
        ASSERT_TRUE(iniSchreiben("VBFELDER", f.Steuerelement, u.kontext.paramDatei, formFeldAusFeldProp(f)));
    });
    EXPECT_EQ(m.tabIndex(id(ControlKind::TextBox, 100)), 0);
    EXPECT_EQ(m.element(id(ControlKind::TextBox, 100)).links, 4000);
    // Every recorded control's field 13 holds its current tab index.
    EXPECT_EQ(feldHolen(13, ";", *satz("lblM000")), std::to_string(m.tabIndex(id(ControlKind::Label, 0))));
    EXPECT_EQ(feldHolen(13, ";", *satz("chkM101")), std::to_string(m.tabIndex(id(ControlKind::CheckBox, 101))));
    EXPECT_EQ(feldHolen(13, ";", *satz("txtM100")), "0");
    // A control without a record gets no record for its tab index.
    EXPECT_FALSE(satz("txtM000"));  // no record: its tab index is not stored
}

// NeueReihenfolge stays -1, so the save only reloads. Field 13 of other records stays empty, and
// "||" in the text becomes a CRLF line break.
TEST_F(Layout, SaveWithoutTabChangeOnlyReloads) {
    mitSaetzen({"lblM000=lblM000;60;100;1000;225;MS Sans Serif;8;0;0;0;-1;zwischen;;;-1;0"});
    fp.Art = "lbl";
    feldEigenschaften(m, id(ControlKind::Label, 1), fp, u.kontext, [&](FeldProp& f) {
        f.LabelText = "neu||zweizeilig";
        f.Geaendert = -1;
        ASSERT_TRUE(iniSchreiben("VBFELDER", f.Steuerelement, u.kontext.paramDatei, formFeldAusFeldProp(f)));
    });
    EXPECT_EQ(m.element(id(ControlKind::Label, 1)).text, "neu\r\nzweizeilig");
    EXPECT_EQ(feldHolen(13, ";", *satz("lblM000")), "");
}

// The callback changes nothing, so neither the file nor the model snapshot may differ.
TEST_F(Layout, ClosedWithoutSavingChangesNothing) {
    mitSaetzen({"lblM000=lblM000;60;100;1000;225;MS Sans Serif;8;0;0;0;-1;zwischen;;;-1;0"});
    const std::string datei = dateiInhalt(u.kontext.paramDatei);
    const std::string vorher = abbild(m);
    fp.Art = "txt";
    feldEigenschaften(m, id(ControlKind::TextBox, 0), fp, u.kontext, [](FeldProp&) {});
    EXPECT_EQ(dateiInhalt(u.kontext.paramDatei), datei);
    EXPECT_EQ(abbild(m), vorher);
}

// Short records are padded with empty fields up to field 13, which takes the tab index.
// "lblM000;60;100" gains ten separators and then 1. An empty value stays empty.
TEST_F(Layout, TabIndizesSpeichKeepsShortRecordsAndReportsErrors) {
    paramDateiMit(u.kontext.paramDatei, {"lblM000=lblM000;60;100", "txtM705=", "chkM101=x"});
    tabIndizesSpeich(m, u.kontext);
    EXPECT_EQ(satz("lblM000"), "lblM000;60;100;;;;;;;;;;1");
    EXPECT_EQ(satz("txtM705"), "");
    EXPECT_EQ(satz("chkM101"), "x;;;;;;;;;;;;11");
    EXPECT_TRUE(u.meldungen.gezeigt().empty());

    // Two keys that differ only in letter case give error 457.
    paramDateiMit(u.kontext.paramDatei, {"lblM000=lblM000;60;100", "LBLM000=x"});
    tabIndizesSpeich(m, u.kontext);
    EXPECT_EQ(u.meldungen.letzte().text,
              "Fehler in der Prozedur tabIndizesSpeich. Fehler:457 "
              "Dieser Schlüssel ist bereits einem Element dieser Auflistung zugeordnet");

    // Without a VBFELDER section the file stays byte for byte the same, and no message is shown.
    dateiSchreiben(u.kontext.paramDatei, {"[PARAM]", "X=1"});
    const std::string ohne = dateiInhalt(u.kontext.paramDatei);
    u.meldungen.zuruecksetzen();
    tabIndizesSpeich(m, u.kontext);
    EXPECT_EQ(dateiInhalt(u.kontext.paramDatei), ohne);
    EXPECT_TRUE(u.meldungen.gezeigt().empty());

    // A missing file gives error 53 with a second line naming the path.
    std::filesystem::remove(u.kontext.paramDatei);
    tabIndizesSpeich(m, u.kontext);
    EXPECT_EQ(u.meldungen.letzte().text,
              "Fehler in der Prozedur tabIndizesSpeich. Fehler:53 Datei nicht gefunden\n"
              "Die Parameterdatei " +
                  pfadText(u.kontext.paramDatei) + " ist nicht vorhanden.");
}

TEST_F(Layout, FailedWriteIsReported) {
    namespace fs = std::filesystem;
    // A read-only parameter file makes the copy's record write fail. Full owner rights are
    // restored before the checks.
    fs::permissions(u.kontext.paramDatei, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    kopieren(ControlKind::TextBox, 0, "txt");
    fs::permissions(u.kontext.paramDatei, fs::perms::owner_all);
    ASSERT_FALSE(u.meldungen.gezeigt().empty());
    EXPECT_EQ(u.meldungen.gezeigt().front().text, schreibFehlerText(u.kontext.paramDatei));
    EXPECT_FALSE(satz("txtM002"));
}

// Splits on ';'. A leading separator gives an empty first entry, a trailing one adds nothing, and
// an empty string gives no entries.
TEST(NamensListe, Entries) {
    EXPECT_EQ(namensListeEintraege(";a;b c;"), (std::vector<std::string>{"", "a", "b c"}));
    EXPECT_TRUE(namensListeEintraege("").empty());
    EXPECT_EQ(namensListeEintraege("a"), (std::vector<std::string>{"a"}));
}

}  // namespace
}  // namespace dorvala::contract
