// The property dialog's logic in the contract-form layout.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "core/ini.h"
#include "layout_editor/core/feld_prop_logik.h"
#include "platform/ports/testing/meldungen_double.h"

namespace dorvala::layout_editor {
namespace {

// Each test gets a temp folder whose parameter file already holds txtM001=alt, so tests can see
// that other records survive a write and that a reset empties an existing record. fp is a text
// field of type 3 with alignment 1.
struct Logik : ::testing::Test {
    std::filesystem::path ordner;
    std::filesystem::path datei;
    platform::testing::MeldungenDouble meldungen;
    FeldProp fp;

    void SetUp() override {
        static int n = 0;
        ordner = std::filesystem::temp_directory_path() /
                 ("dorvala_prop_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
        std::filesystem::create_directories(ordner);
        datei = ordner / "WRprgparam.txt";
        std::ofstream(datei, std::ios::binary) << "[VBFELDER]\r\ntxtM001=alt\r\n";
        meldungen.reaktion = [](const platform::Meldung&) { return platform::Antwort::OK; };

        fp.Art = "txt";
        fp.Steuerelement = "txtM300";
        fp.Feldname = "4.1 Kaltmiete";
        // The uniqueness checks compare against the entries of this list; "4.1 Kaltmiete" is the
        // field's own name, and the other three are taken.
        fp.NamensListe = ";0.0 Mieter 1 Name;4.1 Kaltmiete;4.1 davon Wohnraum;0.0 Mieter 1 Geburtsdatum;";
        fp.Links = 2000;
        fp.Oben = 100;
        fp.Breite = 1500;
        fp.Hoehe = 285;
        fp.Schriftart = "MS Sans Serif";
        fp.Schriftgrad = 8.25f;
        fp.Fett = -1;
        fp.Sichtbar = -1;
        fp.Typ = 3;
        fp.Reihenfolge = 57;
        fp.Ausrichtung = 1;
    }
    void TearDown() override { std::filesystem::remove_all(ordner); }

    // Reads the whole file unchanged, line endings included, so a before/after comparison catches
    // any byte that was written.
    std::string inhalt() {
        std::ifstream f(datei, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Returns the value of the first [VBFELDER] record with this key, or nullopt when there is
    // none; an empty string means the record is present but emptied.
    std::optional<std::string> satz(std::string_view schluessel) {
        for (const auto& e : iniAbschnittRoh("VBFELDER", datei))
            if (e.schluessel == schluessel) return e.wert;
        return std::nullopt;
    }
};

// eingabenLaden turns the block into box texts: numbers as decimal strings, 9.75 as "9,75", and -1
// flags as true. A Typ of 12 yields -1. For a label the name shows LabelText, which is also copied
// into PropCaptText.
TEST_F(Logik, BoxesFromTheBlock) {
    fp.Schriftgrad = 9.75f;
    FeldPropEingaben e = eingabenLaden(fp);
    EXPECT_EQ(e.name, "4.1 Kaltmiete");
    EXPECT_EQ(e.links, "2000");
    EXPECT_EQ(e.schriftgroesse, "9,75");
    EXPECT_EQ(e.reihenfolge, "57");
    EXPECT_EQ(e.ausrichtung, "1");
    EXPECT_TRUE(e.fett);
    EXPECT_FALSE(e.kursiv);
    EXPECT_TRUE(e.sichtbar);
    EXPECT_EQ(e.typ, 3);

    fp.Typ = 12;
    EXPECT_EQ(eingabenLaden(fp).typ, -1);

    fp.Art = "lbl";
    fp.LabelText = "Zeile 1||Zeile 2";
    e = eingabenLaden(fp);
    EXPECT_EQ(e.name, "Zeile 1||Zeile 2");
    EXPECT_EQ(fp.PropCaptText, "Zeile 1||Zeile 2");
}

// The caption of the name box follows Art, check boxes lock the font, and labels get the editor.
// The contract-form flag holds until ModusMV is -1, which also locks the type.
TEST_F(Logik, LookByKindAndMode) {
    EXPECT_EQ(ansichtFuer(fp).namensBeschriftung, "Feldname");
    EXPECT_FALSE(ansichtFuer(fp).schriftGesperrt);
    fp.Art = "chk";
    EXPECT_TRUE(ansichtFuer(fp).schriftGesperrt);
    fp.Art = "lbl";
    EXPECT_EQ(ansichtFuer(fp).namensBeschriftung, "Label-Inhalt");
    EXPECT_TRUE(ansichtFuer(fp).labelEditor);
    EXPECT_TRUE(ansichtFuer(fp).vertragsformular);
    fp.ModusMV = -1;
    EXPECT_FALSE(ansichtFuer(fp).vertragsformular);
    EXPECT_TRUE(ansichtFuer(fp).typGesperrt);
}

// nurZiffern passes digits and the codes 8, 13 and 27 unchanged and returns 0 for anything else,
// including minus, comma, dot, letters, space and 0xE4; the dialog drops a key whose result is 0.
TEST(NurZiffern, DigitsAndControlCodesPass) {
    for (int c : std::initializer_list<int>{8, 13, 27, '0', '5', '9'}) EXPECT_EQ(nurZiffern(c), c);
    for (int c : std::initializer_list<int>{'-', ',', '.', 'a', 'Z', ' ', 0xE4}) EXPECT_EQ(nurZiffern(c), 0);
}

// Each case works on a copy b and a cleared double. A refused name gives exactly one message under
// the dialog title, focus on the name box, and no change to Feldname or Geaendert. Names are
// compared as whole list entries, ignoring case and outer blanks, so "Name" and "Kaltmiete" pass
// and the field's own name passes in any case.
TEST_F(Logik, NameChecks) {
    struct Fall {
        std::string name;
        std::string meldung;  // empty: accepted
    };
    const Fall faelle[] = {
        {"", "Bitte einen eindeutigen Bezeichner für dieses Feld eingeben"},
        {"   ", "Bitte einen eindeutigen Bezeichner für dieses Feld eingeben"},
        {"a;b", "Das Zeichen ; darf im Feldbezeichner nicht verwendet werden"},
        {"a]b", "Das Zeichen ] darf im Feldbezeichner nicht verwendet werden"},
        {"a[b", "Das Zeichen [ darf im Feldbezeichner nicht verwendet werden"},
        {"a=b", "Das Zeichen = darf im Feldbezeichner nicht verwendet werden"},
        {"a{b", "Das Zeichen { darf im Feldbezeichner nicht verwendet werden"},
        {"a}b", "Das Zeichen } darf im Feldbezeichner nicht verwendet werden"},
        {"a\nb", "Ein Zeilenumbruch darf im Feldbezeichner nicht verwendet werden"},
        {"0.0 Mieter 1 Name", "Der Feldbezeichner wurde bereits verwendet"},
        {"0.0 MIETER 1 name", "Der Feldbezeichner wurde bereits verwendet"},
        {" 4.1 davon Wohnraum ", "Der Feldbezeichner wurde bereits verwendet"},
        {"0.0 Mieter 1 Geburtsdatum", "Der Feldbezeichner wurde bereits verwendet"},  // a combo box
        {"Kaltmiete", ""},
        {"Name", ""},
        {"4.1 Kaltmiete", ""},
        {"4.1 KALTMIETE", ""},
        {"  4.1 Kaltmiete neu ", ""},
    };
    for (const Fall& f : faelle) {
        // Tags any failure with the case's name.
        SCOPED_TRACE(f.name);
        FeldProp b = fp;
        meldungen.zuruecksetzen();
        FeldPropEingaben e = eingabenLaden(b);
        e.name = f.name;
        // Starting at Keiner lets the test see that a refusal set the focus target.
        Fokus fokus = Fokus::Keiner;
        const bool ok = propSpeichernVB(b, e, datei, meldungen, &fokus);
        EXPECT_EQ(ok, f.meldung.empty());
        if (f.meldung.empty()) {
            EXPECT_TRUE(meldungen.gezeigt().empty());
        } else {
            ASSERT_EQ(meldungen.gezeigt().size(), 1u);
            EXPECT_EQ(meldungen.letzte().text, f.meldung);
            EXPECT_EQ(meldungen.letzte().titel, "Feld-Eigenschften");
            EXPECT_EQ(fokus, Fokus::Name);
            EXPECT_EQ(b.Feldname, fp.Feldname);
            EXPECT_EQ(b.Geaendert, 0);
        }
    }
    // Blanks around a name are removed before it is stored.
    FeldPropEingaben e = eingabenLaden(fp);
    e.name = "  4.1 Kaltmiete neu ";
    ASSERT_TRUE(propSpeichernVB(fp, e, datei, meldungen));
    EXPECT_EQ(fp.Feldname, "4.1 Kaltmiete neu");
}

// Saving the loaded inputs unchanged returns true but leaves the file byte for byte the same,
// Geaendert at 0 and NeueReihenfolge at -1.
TEST_F(Logik, UnchangedSaveWritesNothing) {
    const std::string vorher = inhalt();
    EXPECT_TRUE(propSpeichernVB(fp, eingabenLaden(fp), datei, meldungen));
    EXPECT_EQ(fp.Geaendert, 0);
    EXPECT_EQ(fp.NeueReihenfolge, -1);
    EXPECT_EQ(inhalt(), vorher);
}

// An empty left box is stored as 0. Tab order 3 goes into both Reihenfolge and NeueReihenfolge,
// italic writes -1 as the ninth field, type 4 is written, and txtM001 keeps its value.
TEST_F(Logik, ChangedSaveWritesTheRecord) {
    FeldPropEingaben e = eingabenLaden(fp);
    e.links = "";
    e.schriftgroesse = "9,75";
    e.reihenfolge = "3";
    e.kursiv = true;
    e.typ = 4;
    ASSERT_TRUE(propSpeichernVB(fp, e, datei, meldungen));
    EXPECT_EQ(fp.Geaendert, -1);
    EXPECT_EQ(fp.Reihenfolge, 3);
    EXPECT_EQ(fp.NeueReihenfolge, 3);
    EXPECT_EQ(fp.Links, 0);
    EXPECT_EQ(satz("txtM300"), "txtM300;0;100;1500;285;MS Sans Serif;9,75;-1;-1;0;-1;4.1 Kaltmiete;3;4;-1;1");
    EXPECT_EQ(satz("txtM001"), "alt");
}

// For a label the name box holds the label text. ";" is refused with wording for label content,
// and nothing is stored. Otherwise outer blanks are trimmed and line breaks are stored as "||" in
// the record's name field.
TEST_F(Logik, LabelTextIsStoredInOneLineAndRefusedWithSemicolon) {
    fp.Art = "lbl";
    fp.Steuerelement = "lblM014";
    fp.LabelText = "alt";
    fp.Typ = 0;
    FeldPropEingaben e = eingabenLaden(fp);
    e.name = "a;b";
    EXPECT_FALSE(propSpeichernVB(fp, e, datei, meldungen));
    EXPECT_EQ(meldungen.letzte().text, "Das Zeichen ; darf im Label-Inhalt nicht verwendet werden");
    EXPECT_FALSE(satz("lblM014"));

    e.name = " Zeile 1\nZeile 2 ";
    ASSERT_TRUE(propSpeichernVB(fp, e, datei, meldungen));
    EXPECT_EQ(fp.LabelText, "Zeile 1||Zeile 2");
    EXPECT_EQ(satz("lblM014"), "lblM014;2000;100;1500;285;MS Sans Serif;8,25;-1;0;0;-1;Zeile 1||Zeile 2;57;0;-1;1");
}

// The tab order must be a whole number: empty, 40000 and "1,2,3" are refused, while 0 and 32767
// pass. For alignment, "abc" gives 0 and passes, 99999 is refused, and 2 and -1 are taken as they
// are. A refused save leaves Ausrichtung at 1.
TEST_F(Logik, TabOrderAndAlignmentBoxes) {
    struct Fall {
        std::string reihenfolge, ausrichtung;
        bool ok;
        std::int16_t ausr;
    };
    const Fall faelle[] = {{"", "1", false, 1},      {"40000", "1", false, 1},  {"1,2,3", "1", false, 1},
                           {"57", "abc", true, 0},   {"57", "99999", false, 1}, {"0", "2", true, 2},
                           {"32767", "-1", true, -1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.reihenfolge + "/" + f.ausrichtung);
        FeldProp b = fp;
        FeldPropEingaben e = eingabenLaden(b);
        e.reihenfolge = f.reihenfolge;
        e.ausrichtung = f.ausrichtung;
        EXPECT_EQ(propSpeichernVB(b, e, datei, meldungen), f.ok);
        EXPECT_EQ(b.Ausrichtung, f.ausr);
    }
}

// A check box with an empty Feldname serves as a copy template. Saving and resetting both refuse
// with the same message and leave the file alone, yet copying still takes 100 from "chkM100".
TEST_F(Logik, CopyTemplateCannotBeSavedOrReset) {
    fp.Art = "chk";
    fp.Steuerelement = "chkM100";
    fp.Feldname = "";
    const std::string vorher = inhalt();
    EXPECT_FALSE(propSpeichernVB(fp, eingabenLaden(fp), datei, meldungen));
    EXPECT_FALSE(feldZuruecksetzen(fp, datei, meldungen));
    EXPECT_EQ(meldungen.texte(), (std::vector<std::string>{"Diese Checkbox wird nur als Kopiervorlage benutzt",
                                                           "Diese Checkbox wird nur als Kopiervorlage benutzt"}));
    EXPECT_EQ(inhalt(), vorher);
    feldKopieren(fp);
    EXPECT_EQ(fp.KopierQuelle, 100);
}

// The record keeps the block's font, size and bold although the dialog locks those boxes for check
// boxes; only Oben changes, to 500.
TEST_F(Logik, CheckBoxKeepsTheCallersFont) {
    fp.Art = "chk";
    fp.Steuerelement = "chkM101";
    fp.Feldname = "2.2 Laufzeit";
    fp.NamensListe = "2.2 Laufzeit;";
    fp.Typ = 0;
    fp.Ausrichtung = 0;
    FeldPropEingaben e = eingabenLaden(fp);
    e.oben = "500";
    ASSERT_TRUE(propSpeichernVB(fp, e, datei, meldungen));
    EXPECT_EQ(satz("chkM101"), "chkM101;2000;500;1500;285;MS Sans Serif;8,25;-1;0;0;-1;2.2 Laufzeit;57;0;-1;0");
}

// Copy takes the number 705 from the control name. Resetting the existing txtM001 empties its
// value, asks for a restart under the dialog title and does not mark the field changed.
TEST_F(Logik, CopyAndReset) {
    fp.Steuerelement = "txtM705";
    feldKopieren(fp);
    EXPECT_EQ(fp.KopierQuelle, 705);

    fp.Steuerelement = "txtM001";
    EXPECT_TRUE(feldZuruecksetzen(fp, datei, meldungen));
    EXPECT_EQ(satz("txtM001"), "");
    EXPECT_EQ(meldungen.letzte().text, "Bitte das Programm erneut starten");
    EXPECT_EQ(meldungen.letzte().titel, "Feld-Eigenschften");
    EXPECT_EQ(fp.Geaendert, 0);
}

// With a read-only file, save and reset each fail with one message about the failed write, and the
// block keeps Oben 100 and Geaendert 0.
TEST_F(Logik, FailedWriteKeepsTheDialogOpen) {
    namespace fs = std::filesystem;
    fs::permissions(datei, fs::perms::owner_read);
    FeldPropEingaben e = eingabenLaden(fp);
    e.oben = "999";
    EXPECT_FALSE(propSpeichernVB(fp, e, datei, meldungen));
    EXPECT_EQ(fp.Oben, 100);
    EXPECT_EQ(fp.Geaendert, 0);
    EXPECT_FALSE(feldZuruecksetzen(fp, datei, meldungen));
    fs::permissions(datei, fs::perms::owner_all);
    EXPECT_EQ(meldungen.gezeigt().size(), 2u);
    EXPECT_NE(meldungen.letzte().text.find("konnte nicht geschrieben werden"), std::string::npos);
}

// Each "||" becomes a line feed, read left to right, so "|||" gives a break followed by "|". In
// the other direction outer blanks are trimmed and \n, \r\n and \r each count as one break.
TEST(LabelEditor, LinesAndOneLineForm) {
    EXPECT_EQ(labelTextMehrzeilig("a||b|||c"), "a\nb\n|c");
    EXPECT_EQ(labelTextEinzeilig("  a\nb\r\nc\rd  "), "a||b||c||d");
}

}  // namespace
}  // namespace dorvala::layout_editor
