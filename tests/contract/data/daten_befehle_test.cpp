// The contract-data commands on the models of the five real forms: interim
// save and load, data backup save and open, new contract.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "contract/data/daten_befehle.h"
#include "core/ini.h"
#include "core/pfade.h"
#include "daten_fixture.h"

namespace dorvala::contract {
namespace {

using namespace testdaten;
using platform::Antwort;
using platform::Knoepfe;

// A snapshot of the model: text and tick of each element in model order, plus each element's
// active flag.
struct Zustand {
    std::vector<std::pair<std::string, bool>> werte;  // text, ticked, by element
    std::vector<bool> aktiv;
    friend bool operator==(const Zustand&, const Zustand&) = default;
};

// Walks ElementId from 0 to anzahl() - 1, so two snapshots compare element by element.
Zustand zustand(const FormModel& m) {
    Zustand z;
    for (ElementId i = 0; i < m.anzahl(); ++i) {
        z.werte.emplace_back(m.element(i).text, m.element(i).angehakt);
        z.aktiv.push_back(m.element(i).aktiv);
    }
    return z;
}

std::string wertFuer(std::size_t n) {
    switch (n % 7) {
    case 0:
        return "Zum \"Löwen\" " + std::to_string(n);
    case 1:
        return "Vermieter/*in 5 € " + std::to_string(n);
    case 2:
        return "a\tb " + std::to_string(n);
    case 3:
        return std::string(600, 'x') + std::to_string(n);
    case 4:
        return "Zeile 1\r\nZeile 2 " + std::to_string(n);
    case 5:
        return "'Müller' & Söhne ß " + std::to_string(n);
    default:
        return std::to_string(n);
    }
}

// Flags must be back after every command, whatever its outcome.
void flagsZurueck(const DatenUmgebung& u) {
    EXPECT_FALSE(u.vertrag.ladenLaeuft);
    EXPECT_FALSE(u.form.klicksIgnorieren);
    EXPECT_EQ(u.tp.sanduhr.tiefe(), 0);
}

class AllTypes : public ::testing::TestWithParam<std::string_view> {};

// Names each instance after its type, such as Forms/AllTypes.X/WR.
INSTANTIATE_TEST_SUITE_P(Forms, AllTypes, ::testing::ValuesIn(kTypen),
                         [](const auto& info) { return std::string(info.param); });

// --- Interim save and load ----------------------------------------------------------

// The distribution-key notes the form wrote stay its own over an interim
// save (the form and its lines are unchanged by it); once contract data
// are loaded or a new contract is started, the lines hold the file's text
// or nothing, and no note there is the form's any more.
TEST(KeyNotes, SaveKeepsTheFormsOwnNotesLoadAndNewForgetThem) {
    // Runs each command in a fresh environment to see which of them forgets the form's own notes.
    enum class Befehl { Speichern, Laden, Oeffnen, Neu };
    for (const Befehl b : {Befehl::Speichern, Befehl::Laden, Befehl::Oeffnen, Befehl::Neu}) {
        SCOPED_TRACE(static_cast<int>(b));
        DatenUmgebung u("EW");
        u.setzeText(460, "2.1 nach Wohnfläche");
        u.form.eigeneNotizen[401] = EigeneNotiz{0, "2.1 nach Wohnfläche", "Wohnfläche"};
        // The Ja answers the save question.
        u.tp.meldungen.antworten({Antwort::Ja});
        ASSERT_EQ(u.befehle->werteSpeichern().status, DatenStatus::Erledigt);
        const fs::path datei = u.ordner.pfad() / "EW" / "Archiv" / "EW Sicherung.txt";
        // Copies the interim file to a backup path, so that the open command has a real file to
        // pick.
        dateiSchreiben(datei, *dateiInhalt(u.vertrag.archivDatei));
        u.tp.dateiDialoge.waehlen(datei);
        // This second Ja answers the load or new-contract question; the save and open paths do not
        // ask it.
        u.tp.meldungen.antworten({Antwort::Ja});
        switch (b) {
        case Befehl::Speichern:
            break;
        case Befehl::Laden:
            ASSERT_EQ(u.befehle->werteLesen().status, DatenStatus::Erledigt);
            break;
        case Befehl::Oeffnen:
            ASSERT_EQ(u.befehle->MVDatenOeffnen().status, DatenStatus::Erledigt);
            break;
        case Befehl::Neu:
            ASSERT_EQ(u.befehle->pMain_AddNew().status, DatenStatus::Erledigt);
            break;
        }
        // Only the save keeps the notes; load, open and new all clear them.
        EXPECT_EQ(u.form.eigeneNotizen.empty(), b != Befehl::Speichern);
        EXPECT_EQ(u.text(460), b == Befehl::Neu ? "" : "2.1 nach Wohnfläche");
    }
}

TEST_P(AllTypes, SaveThenLoadRestoresEveryField) {
    DatenUmgebung u{std::string(GetParam())};
    u.allesFuellen(wertFuer);
    // Field 91 is set after the fill, so the saved state holds this text for it.
    u.setzeText(91, "Stand 02/16");
    u.tp.meldungen.antworten({Antwort::Ja});
    EXPECT_EQ(u.befehle->werteSpeichern().status, DatenStatus::Erledigt);
    // A successful save clears the changed flag.
    EXPECT_FALSE(u.vertrag.datenGeaendert);
    const Zustand gespeichert = zustand(*u.model);

    u.allesFuellen([](std::size_t n) { return "anders " + std::to_string(n); });
    // Disables the party fields 0..7 to show that the load enables them again.
    for (int i = 0; i <= 7; ++i) u.model->setzeAktiv(u.id(K::TextBox, i), false);
    u.vertrag.echtDruck = true;
    u.vertrag.datenGeaendert = true;
    // The footer text is kept to show that the load leaves field 93 alone.
    const std::string fuss = u.text(93);

    // Over-long distribution keys warn while they are loaded.
    u.tp.meldungen.reaktion = [](const platform::Meldung& m) -> std::optional<Antwort> {
        if (m.text == "Der Text ist zu lang") return Antwort::OK;
        return std::nullopt;
    };
    u.tp.meldungen.antworten({Antwort::Ja});
    const DatenErgebnis r = u.befehle->werteLesen();
    EXPECT_EQ(r.status, DatenStatus::Erledigt);
    // A successful load returns no message in its result.
    EXPECT_FALSE(r.meldung);
    const Zustand geladen = zustand(*u.model);
    const ElementId fussId = u.id(K::TextBox, 93);
    for (ElementId i = 0; i < u.model->anzahl(); ++i) {
        if (i == fussId) continue;
        EXPECT_EQ(geladen.werte[i], gespeichert.werte[i])
            << arrayName(u.model->element(i).art) << u.model->element(i).index;
    }
    EXPECT_EQ(u.text(93), fuss);  // the footer field is never loaded
    // Field 91 keeps the form's own text; MissingNamesEmptyTheirFields shows that a value for it
    // in the file is not taken.
    EXPECT_EQ(u.text(91), "Stand 02/16");
    for (int i = 0; i <= 7; ++i) EXPECT_TRUE(u.el(K::TextBox, i).aktiv) << i;
    EXPECT_FALSE(u.vertrag.echtDruck);
    EXPECT_FALSE(u.vertrag.datenGeaendert);
    flagsZurueck(u);
    // Counts messages that neither a queued answer nor the reaction covered.
    EXPECT_EQ(u.tp.meldungen.unerwartet(), 0);
}

struct FrageFall {
    std::string_view typ;
    // gefuellt lists which of TextBox 0..7 get text after all eight have been emptied.
    std::vector<int> gefuellt;  // txtM filled with text
    bool leerWarnung;
};

void PrintTo(const FrageFall& f, std::ostream* os) { *os << f.typ << " leer=" << f.leerWarnung; }

class SaveQuestion : public ::testing::TestWithParam<FrageFall> {};

// The question text depends on which basic fields are filled, and the deciding field differs by
// type. For GEW, 4 alone or 7 alone avoids the warning while 2, 3 and 6 together do not; for WR, 1
// is enough.
TEST_P(SaveQuestion, BasicDataDecideTheQuestion) {
    DatenUmgebung u{std::string(GetParam().typ)};
    for (int i = 0; i <= 7; ++i) u.setzeText(i, "");
    for (int i : GetParam().gefuellt) u.setzeText(i, "Text");
    // Answering Nein means nothing is written; only the question is checked.
    u.tp.meldungen.antworten({Antwort::Nein});
    u.befehle->werteSpeichern();
    const auto& m = u.tp.meldungen.letzte();
    EXPECT_EQ(m.titel, "Mietvertrag zwischenspeichern");
    EXPECT_EQ(m.knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(m.text, GetParam().leerWarnung ? kSpeichernFrageLeer : kSpeichernFrage);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveQuestion,
                         ::testing::Values(FrageFall{"WR", {}, true}, FrageFall{"WR", {1}, false},
                                           FrageFall{"GAR", {3}, false}, FrageFall{"EFH", {4, 5, 6}, true},
                                           FrageFall{"GEW", {2, 3, 6}, true}, FrageFall{"GEW", {7}, false},
                                           FrageFall{"GEW", {4}, false}));

// Fields holding only blanks count as empty, so the question warns as if nothing were filled in.
TEST(InterimSave, BlanksOnlyCountAsEmpty) {
    DatenUmgebung u("WR");
    for (int i = 0; i <= 3; ++i) u.setzeText(i, "   ");
    u.tp.meldungen.antworten({Antwort::Nein});
    u.befehle->werteSpeichern();
    EXPECT_EQ(u.tp.meldungen.letzte().text, kSpeichernFrageLeer);
}

// Nein cancels the save: no file, no archive name in 92, and the changed flag stays set.
TEST(InterimSave, NoChangesNothing) {
    DatenUmgebung u("WR");
    u.setzeText(2, "Erika Muster");
    u.vertrag.datenGeaendert = true;
    u.tp.meldungen.antworten({Antwort::Nein});
    EXPECT_EQ(u.befehle->werteSpeichern().status, DatenStatus::Abgebrochen);
    EXPECT_FALSE(fs::exists(u.vertrag.archivDatei));
    EXPECT_EQ(u.text(92), "");
    EXPECT_TRUE(u.vertrag.datenGeaendert);
}

// The archive name comes from the GEW tenant field 4. The outer blanks go, '-', ',' and '.' become
// blanks with the trailing one dropped, and ".vs8" is appended. " Müller-Lüdenscheidt, Fa. "
// therefore gives "Müller Lüdenscheidt  Fa.vs8", with two blanks where ", " stood, both in 92 and
// in the file.
TEST(InterimSave, ArchiveNameComesFromTheTenant) {
    DatenUmgebung u("GEW");
    u.setzeText(4, " Müller-Lüdenscheidt, Fa. ");
    u.tp.meldungen.antworten({Antwort::Ja});
    u.befehle->werteSpeichern();
    EXPECT_EQ(u.text(92), "Müller Lüdenscheidt  Fa.vs8");
    EXPECT_EQ(vertragsdatenLesen(u.vertrag.archivDatei)->wert("0.0 Dateiname Archiv"), "Müller Lüdenscheidt  Fa.vs8");
}

// A read-only interim file makes the save fail with a message, leaves its bytes unchanged and
// keeps the changed flag.
TEST(InterimSave, ReadOnlyFileKeepsFlagAndBytes) {
    DatenUmgebung u("WR");
    const std::string alt = "[MVFELDER]\r\n0.0 Mieter 1 Name=Alt\r\n";
    dateiSchreiben(u.vertrag.archivDatei, alt);
    ::chmod(u.vertrag.archivDatei.c_str(), 0444);
    u.setzeText(2, "Neu");
    u.vertrag.datenGeaendert = true;
    u.tp.meldungen.antworten({Antwort::Ja});
    const DatenErgebnis r = u.befehle->werteSpeichern();
    EXPECT_EQ(r.status, DatenStatus::Fehler);
    ASSERT_TRUE(r.meldung);
    EXPECT_NE(r.meldung->text.find("konnte nicht geschrieben werden"), std::string::npos);
    EXPECT_TRUE(u.vertrag.datenGeaendert);
    EXPECT_EQ(*dateiInhalt(u.vertrag.archivDatei), alt);
    flagsZurueck(u);
}

// A save writes the whole file again, so keys of an earlier save disappear from both sections.
TEST(InterimSave, ForeignKeysOfAnEarlierSaveAreGone) {
    DatenUmgebung u("WR");
    dateiSchreiben(u.vertrag.archivDatei, "[MVFELDER]\r\nAltes Feld=x\r\n[MVTYP]\r\nAltes Feld=1\r\n");
    u.tp.meldungen.antworten({Antwort::Ja});
    u.befehle->werteSpeichern();
    EXPECT_EQ(dateiInhalt(u.vertrag.archivDatei)->find("Altes Feld"), std::string::npos);
}

// A missing interim file ends in Abgebrochen. The result carries kKeinZwischenspeicher and no
// question has been asked.
TEST(InterimLoad, MissingFileSaysSoAndChangesNothing) {
    DatenUmgebung u("WR");
    u.setzeText(2, "Bleibt");
    u.vertrag.echtDruck = true;
    u.vertrag.datenGeaendert = true;
    const Zustand vorher = zustand(*u.model);
    const DatenErgebnis r = u.befehle->werteLesen();
    EXPECT_EQ(r.status, DatenStatus::Abgebrochen);
    ASSERT_TRUE(r.meldung);
    EXPECT_EQ(r.meldung->text, kKeinZwischenspeicher);
    EXPECT_TRUE(u.tp.meldungen.gezeigt().empty());  // no question first
    EXPECT_EQ(zustand(*u.model), vorher);
    EXPECT_TRUE(u.vertrag.echtDruck);
    EXPECT_TRUE(u.vertrag.datenGeaendert);
    flagsZurueck(u);
}

TEST(InterimLoad, DamagedFileIsNamedAndChangesNothing) {
    // An interim-save file that is there but unusable is named with its
    // fault, not taken for a missing interim copy; nothing is asked.
    struct Fall {
        const char* inhalt;
        const char* grund;
    };
    // Each file holds enough to be taken for interim data, so the result names a specific fault
    // and does not report a missing copy.
    const Fall faelle[] = {
        {"[MVTYP]\r\nx=1\r\n", "enthält keine Mietvertragsdaten"},
        {"\x01\x02\xff\xfe garbage", "enthält keine Mietvertragsdaten"},
        {"[MVFELDER]\r\n0.0 Mieter 1 Name=Neu\r\n0.0 Mieter 1 Vor", "der Abschnitt [MVTYP] fehlt"},
        {"[MVFELDER]\r\n0.0 Mieter 1 Name=Neu\r\n[MVTYP]\r\n0.0 Mieter 1 Name=1\r\n1.1 Zimmer=1\r\n",
         "im Abschnitt [MVFELDER] fehlen Felder"},
    };
    for (const Fall& f : faelle) {
        DatenUmgebung u("EW");
        dateiSchreiben(u.vertrag.archivDatei, f.inhalt);
        u.setzeText(2, "Bleibt");
        u.vertrag.datenGeaendert = true;
        const Zustand vorher = zustand(*u.model);
        const DatenErgebnis r = u.befehle->werteLesen();
        ASSERT_TRUE(r.meldung);
        // The message names both the file's path and the reason.
        EXPECT_NE(r.meldung->text.find(pfadText(u.vertrag.archivDatei)), std::string::npos) << r.meldung->text;
        EXPECT_NE(r.meldung->text.find(f.grund), std::string::npos) << r.meldung->text;
        EXPECT_EQ(r.meldung->titel, kLadenTitel);
        EXPECT_TRUE(u.tp.meldungen.gezeigt().empty());
        EXPECT_EQ(zustand(*u.model), vorher);
        EXPECT_TRUE(u.vertrag.datenGeaendert);
        flagsZurueck(u);
    }
}

// Nein to kLadenFrage leaves fields and flags as they were.
TEST(InterimLoad, NoChangesNothing) {
    DatenUmgebung u("WR");
    dateiSchreiben(u.vertrag.archivDatei, "[MVFELDER]\r\n0.0 Mieter 1 Name=Neu\r\n[MVTYP]\r\n");
    u.setzeText(2, "Alt");
    u.vertrag.echtDruck = true;
    u.vertrag.datenGeaendert = true;
    u.tp.meldungen.antworten({Antwort::Nein});
    EXPECT_EQ(u.befehle->werteLesen().status, DatenStatus::Abgebrochen);
    EXPECT_EQ(u.tp.meldungen.letzte().text, kLadenFrage);
    EXPECT_EQ(u.tp.meldungen.letzte().titel, kLadenTitel);
    EXPECT_EQ(u.text(2), "Alt");
    EXPECT_TRUE(u.vertrag.echtDruck);
    EXPECT_TRUE(u.vertrag.datenGeaendert);
}

// feldName turns an element's tag into the key it has in the file.
TEST(InterimLoad, MissingNamesEmptyTheirFieldsAndHugeCheckValuesTick) {
    DatenUmgebung u("WR");
    const std::string haken = feldName(u.el(K::CheckBox, 101).tag);
    const std::string frei = feldName(u.el(K::CheckBox, 102).tag);
    dateiSchreiben(u.vertrag.archivDatei, "[MVFELDER]\r\n" + haken + "=70000\r\n" + frei +
                                              "=nein\r\n0.0 Mieter 1 Name=Neu\r\nFremd=1\r\n"
                                              "0.0 Text MV-Stand=Stand 01/99\r\n[MVTYP]\r\n");
    u.setzeText(3, "wird geleert");
    u.setzeHaken(102, true);
    u.setzeCombo(200, "weg");
    u.tp.meldungen.antworten({Antwort::Ja});
    EXPECT_EQ(u.befehle->werteLesen().status, DatenStatus::Erledigt);
    // Any number other than zero ticks a box; 70000 ticks 101.
    EXPECT_TRUE(u.haken(101));
    // "nein" reads as no number and unticks 102.
    EXPECT_FALSE(u.haken(102));
    EXPECT_EQ(u.text(2), "Neu");
    // Fields with no key in the file are emptied; the unknown key "Fremd" is skipped.
    EXPECT_EQ(u.text(3), "");
    EXPECT_EQ(u.el(K::ComboBox, 200).text, "");
    // Field 91 keeps the form's text even though the file holds a value for "0.0 Text MV-Stand".
    EXPECT_EQ(u.text(91), "Stand 02/16");
}

TEST(InterimLoad, TooLongDistributionKeyWarnsAndIsLoaded) {
    for (const char* typ : {"WR", "EW", "GEW", "EFH"}) {
        DatenUmgebung u(typ);
        const bool mitSchluessel = std::string_view(typ) != "EFH";
        std::string datei = "[MVFELDER]\r\n";
        if (mitSchluessel) {
            // The 23-character value is the long one.
            datei += feldName(u.el(K::ComboBox, 402).tag) + "=" + std::string(23, 'k') + "\r\n";
            datei += feldName(u.el(K::ComboBox, 403).tag) + "=" + std::string(21, 'k') + "\xE4\r\n";  // 22 characters
        }
        dateiSchreiben(u.vertrag.archivDatei, datei + "x=1\r\n[MVTYP]\r\n");
        u.tp.meldungen.antworten({Antwort::Ja});
        // Only the OK-only warnings are answered here, so they do not use up the queued Ja meant
        // for the load question.
        u.tp.meldungen.reaktion = [](const platform::Meldung& m) -> std::optional<Antwort> {
            if (m.knoepfe == Knoepfe::OK) return Antwort::OK;
            return std::nullopt;
        };
        EXPECT_EQ(u.befehle->werteLesen().status, DatenStatus::Erledigt);
        std::vector<std::string> warnungen;
        for (const auto& m : u.tp.meldungen.gezeigt())
            if (m.text == "Der Text ist zu lang") {
                warnungen.push_back(m.titel);
            }
        // One warning for the two keys, titled with the form's title. Per the note above, the
        // 22-character value passes and only the 23-character one warns.
        EXPECT_EQ(warnungen,
                  mitSchluessel ? std::vector<std::string>{std::string(u.model->titel())} : std::vector<std::string>{})
            << typ;
        if (mitSchluessel) {
            // The over-long value is loaded in full despite the warning.
            EXPECT_EQ(u.el(K::ComboBox, 402).text, std::string(23, 'k'));
        }
        // The warnings do not leave the changed flag set.
        EXPECT_FALSE(u.vertrag.datenGeaendert);
    }
}

// Check box 100 has no key in the file and is cleared like any other field.
TEST(InterimLoad, CopyTemplatesAreClearedToo) {
    DatenUmgebung u("WR");
    dateiSchreiben(u.vertrag.archivDatei, "[MVFELDER]\r\nx=1\r\n[MVTYP]\r\n");
    u.setzeHaken(100, true);
    u.tp.meldungen.antworten({Antwort::Ja});
    u.befehle->werteLesen();
    EXPECT_FALSE(u.haken(100));
}

// For GEW, a ticked check 422 (value 1) enables combo 422, text 422 and text 472, which is 422 +
// 50. The unticked 421 disables its three fields, and the manual check 426 (-1) enables texts 426
// and 427.
TEST(InterimLoad, GewCostLinesFollowTheirCheckBoxes) {
    DatenUmgebung u("GEW");
    const std::string auswahl422 = feldName(u.el(K::CheckBox, 422).tag);
    const std::string manuell = feldName(u.el(K::CheckBox, 426).tag);
    dateiSchreiben(u.vertrag.archivDatei, "[MVFELDER]\r\n" + auswahl422 + "=1\r\n" + manuell + "=-1\r\n[MVTYP]\r\n");
    for (int i = 401; i <= 425; ++i) {
        u.model->setzeAktiv(u.id(K::TextBox, i), true);
        u.model->setzeAktiv(u.id(K::ComboBox, i), true);
    }
    u.tp.meldungen.antworten({Antwort::Ja});
    u.befehle->werteLesen();
    EXPECT_TRUE(u.el(K::ComboBox, 422).aktiv);
    EXPECT_TRUE(u.el(K::TextBox, 422).aktiv);
    EXPECT_TRUE(u.el(K::TextBox, 472).aktiv);
    EXPECT_FALSE(u.el(K::ComboBox, 421).aktiv);
    EXPECT_FALSE(u.el(K::TextBox, 421).aktiv);
    EXPECT_FALSE(u.el(K::TextBox, 471).aktiv);
    EXPECT_FALSE(u.el(K::TextBox, 401).aktiv);
    EXPECT_TRUE(u.el(K::TextBox, 426).aktiv);
    EXPECT_TRUE(u.el(K::TextBox, 427).aktiv);
}

TEST(InterimLoad, KillDuringSaveLeavesOldOrNewFile) {
    // A save writes a temporary file and renames it: the target name shows
    // only complete files. Simulated by a leftover temporary file beside it.
    DatenUmgebung u("WR");
    u.setzeText(2, "Erste");
    u.tp.meldungen.antworten({Antwort::Ja});
    u.befehle->werteSpeichern();
    const std::string erste = *dateiInhalt(u.vertrag.archivDatei);
    // The leftover temporary file changes neither the target file nor what the load reads from it.
    dateiSchreiben(u.vertrag.archivDatei.parent_path() / ".Archiv.txt.~1-1.tmp", "[MVFELDER]\r\n0.0 Mieter 1 Na");
    EXPECT_EQ(*dateiInhalt(u.vertrag.archivDatei), erste);
    u.tp.meldungen.antworten({Antwort::Ja});
    u.befehle->werteLesen();
    EXPECT_EQ(u.text(2), "Erste");
}

// --- Data backup save --------------------------------------------------------------

TEST_P(AllTypes, BackupProposesTypeAndTenantInTheArchiveFolder) {
    DatenUmgebung u{std::string(GetParam())};
    // mieterFeld is the tenant's TextBox number for the type.
    u.model->setzeText(u.id(K::TextBox, u.befehle->typ().mieterFeld), "Erika Mustermann");
    const fs::path ziel = u.ordner.pfad() / "wohin" / "sicher.txt";
    fs::create_directories(ziel.parent_path());
    u.tp.dateiDialoge.waehlen(ziel);
    u.vertrag.datenGeaendert = true;
    const DatenErgebnis r = u.befehle->MVDatenArchivieren();
    ASSERT_EQ(r.status, DatenStatus::Erledigt);
    ASSERT_EQ(u.tp.dateiDialoge.aufrufe().size(), 1u);
    const auto& e = u.tp.dateiDialoge.aufrufe()[0].einstellungen;
    // The proposal is "<typ> <tenant>.txt", built as in sicherungsDateiName.
    EXPECT_EQ(e.dateiName, std::string(GetParam()) + " Erika Mustermann.txt");
    EXPECT_EQ(e.startOrdner, u.ordner.pfad() / std::string(GetParam()) / "Archiv");
    // The archive folder under the program folder is created before the dialog opens.
    EXPECT_TRUE(fs::is_directory(e.startOrdner));
    EXPECT_EQ(e.titel, "Mietvertragsdaten sichern/öffnen");
    EXPECT_EQ(e.filter, (std::vector<platform::DateiFilter>{{"Textdateien", "*.txt"}, {"Alle Dateien", "*"}}));
    EXPECT_TRUE(e.ueberschreibenFragen);
    ASSERT_TRUE(r.meldung);
    EXPECT_EQ(r.meldung->text, "Mietvertragsdaten wurden in der Datei " + pfadText(ziel) + " gespeichert");
    EXPECT_EQ(r.meldung->titel, "Mietvertragsdaten archivieren");
    EXPECT_FALSE(u.vertrag.datenGeaendert);
    // Inside the program folder: stored relative to it.
    EXPECT_EQ(iniLesen("FRMMAIN_" + std::string(GetParam()), "ARCHIVPFAD", u.start.benutzerDatei), "<APP>/wohin");
    const std::string mieterName = feldName(u.el(K::TextBox, u.befehle->typ().mieterFeld).tag);
    EXPECT_EQ(vertragsdatenLesen(ziel)->wert(mieterName), "Erika Mustermann");
    flagsZurueck(u);
}

// The backup route makes the archive folder and a chosen missing folder for
// the owner only, as the PDF route does; the backup file is 0600.
TEST(BackupSave, FoldersMadeForTheBackupAreTheOwnersOnly) {
    DatenUmgebung u("WR");
    u.setzeText(2, "Erika");
    const fs::path archiv = u.ordner.pfad() / "WR" / "Archiv";
    fs::remove_all(archiv);
    const fs::path ziel = u.ordner.pfad() / "neu" / "tief" / "sicher.txt";
    u.tp.dateiDialoge.waehlen(ziel);
    // A umask of 022 lets the owner-only results come from the modes the code asks for, not from
    // the process mask; the old mask is restored right after.
    const mode_t alteMaske = ::umask(022);
    const DatenErgebnis r = u.befehle->MVDatenArchivieren();
    ::umask(alteMaske);
    ASSERT_EQ(r.status, DatenStatus::Erledigt);
    // Returns only the permission bits, or 0 when stat fails, so a missing path fails the
    // comparison.
    auto rechte = [](const fs::path& p) {
        struct stat st {};
        return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0u;
    };
    EXPECT_EQ(rechte(archiv), 0700u);
    EXPECT_EQ(rechte(u.ordner.pfad() / "neu"), 0700u);
    EXPECT_EQ(rechte(u.ordner.pfad() / "neu" / "tief"), 0700u);
    EXPECT_EQ(rechte(ziel), 0600u);
}

// For GEW the tenant is field 4, and blanks there refuse the backup before any dialog, even though
// another party field is filled. The checked title is spelled "archiviren".
TEST(BackupSave, EmptyTenantIsRefusedWithoutDialog) {
    DatenUmgebung u("GEW");
    u.setzeText(2, "Andere Partei");
    u.setzeText(4, "   ");
    u.vertrag.datenGeaendert = true;
    const DatenErgebnis r = u.befehle->MVDatenArchivieren();
    EXPECT_EQ(r.status, DatenStatus::Abgebrochen);
    ASSERT_TRUE(r.meldung);
    EXPECT_EQ(r.meldung->text, "Bitte den Mieternamen eingeben");
    EXPECT_EQ(r.meldung->titel, "Mietvertragsdaten archiviren");
    EXPECT_TRUE(u.tp.dateiDialoge.aufrufe().empty());
    EXPECT_TRUE(u.vertrag.datenGeaendert);
}

// Cancelling the dialog returns no message and remembers no folder.
TEST(BackupSave, CancelWritesNothingAndKeepsTheFlag) {
    DatenUmgebung u("WR");
    u.setzeText(2, "Erika");
    u.vertrag.datenGeaendert = true;
    u.tp.dateiDialoge.abbrechen();
    const DatenErgebnis r = u.befehle->MVDatenArchivieren();
    EXPECT_EQ(r.status, DatenStatus::Abgebrochen);
    EXPECT_FALSE(r.meldung);
    EXPECT_TRUE(u.vertrag.datenGeaendert);
    EXPECT_EQ(iniLesen("FRMMAIN_WR", "ARCHIVPFAD", u.start.benutzerDatei), "");
}

// An overwritten file loses all foreign keys and sections; only this contract's data remain.
TEST(BackupSave, OverwrittenFileHoldsOnlyThisContract) {
    DatenUmgebung u("WR");
    u.setzeText(2, "Erika");
    const fs::path ziel = u.ordner.pfad() / "alt.txt";
    dateiSchreiben(ziel, "[MVFELDER]\r\n5.3 Manuell=1\r\nFremd=x\r\n[ANDERES]\r\ny=1\r\n");
    u.tp.dateiDialoge.waehlen(ziel);
    u.befehle->MVDatenArchivieren();
    const std::string inhalt = *dateiInhalt(ziel);
    EXPECT_EQ(inhalt.find("Fremd"), std::string::npos);
    EXPECT_EQ(inhalt.find("ANDERES"), std::string::npos);
    EXPECT_NE(inhalt.find("0.0 Mieter 1 Name=Erika\r\n"), std::string::npos);
}

TEST(BackupSave, RememberedFolderOfAFile) {
    // A file directly under the root gives "/" and not an empty path.
    EXPECT_EQ(gemerkterOrdner("/x.txt"), "/");
    EXPECT_EQ(gemerkterOrdner("/a/b/x.txt"), "/a/b");
}

TEST(BackupSave, FailedWriteIsReportedAndNotRemembered) {
    struct Fall {
        const char* ziel;  // below the test folder
        const char* text;
    };
    // A read-only folder fails at the write, while a path below a file fails when the folder is
    // created; each has its own text.
    const Fall faelle[] = {
        {"schreibgeschuetzt/x.txt", "konnte nicht geschrieben werden"},
        {"datei.txt/x.txt", "konnte nicht erstellt werden"},  // a folder below a file
    };
    for (const Fall& f : faelle) {
        DatenUmgebung u("WR");
        fs::create_directory(u.ordner.pfad() / "schreibgeschuetzt");
        ::chmod((u.ordner.pfad() / "schreibgeschuetzt").c_str(), 0555);
        dateiSchreiben(u.ordner.pfad() / "datei.txt", "x");
        u.setzeText(2, "Erika");
        u.vertrag.datenGeaendert = true;
        u.tp.dateiDialoge.waehlen(u.ordner.pfad() / f.ziel);
        const DatenErgebnis r = u.befehle->MVDatenArchivieren();
        EXPECT_EQ(r.status, DatenStatus::Fehler) << f.ziel;
        ASSERT_TRUE(r.meldung);
        EXPECT_NE(r.meldung->text.find(f.text), std::string::npos) << r.meldung->text;
        // The failure is reported only through the result; no message box is shown as well.
        EXPECT_TRUE(u.tp.meldungen.gezeigt().empty());  // one message, the result's
        EXPECT_TRUE(u.vertrag.datenGeaendert);
        EXPECT_EQ(iniLesen("FRMMAIN_WR", "ARCHIVPFAD", u.start.benutzerDatei), "");
        flagsZurueck(u);
        ::chmod((u.ordner.pfad() / "schreibgeschuetzt").c_str(), 0755);
    }
}

TEST(BackupSave, MissingFolderOfTheChosenFileIsCreated) {
    // The same rule as the archive and the PDF: a missing folder is made.
    DatenUmgebung u("WR");
    u.setzeText(2, "Erika");
    const fs::path ziel = u.ordner.pfad() / "neu" / "tiefer" / "WR Erika.txt";
    u.tp.dateiDialoge.waehlen(ziel);
    EXPECT_EQ(u.befehle->MVDatenArchivieren().status, DatenStatus::Erledigt);
    ASSERT_TRUE(vertragsdatenLesen(ziel).ok());
    EXPECT_EQ(vertragsdatenLesen(ziel)->wert("0.0 Mieter 1 Name"), "Erika");
}

struct OrdnerFall {
    std::string_view name;
    std::string_view benutzer;  // ARCHIVPFAD in Benutzer.txt
    std::string_view param;     // ARCHIVPFAD in the parameter file
    std::string_view erwartet;  // below the program folder; "" = default
};

void PrintTo(const OrdnerFall& f, std::ostream* os) { *os << f.name; }

class ArchiveFolder : public ::testing::TestWithParam<OrdnerFall> {};

// The user file's ARCHIVPFAD is used before the parameter file's. Only a leading "<APP>" is
// replaced, once and case-sensitively, and backslashes become slashes. Windows drive or share
// paths and plain relative paths fall back to <program folder>/<typ>/Archiv. For example,
// "<APP>/x<APP>" gives "x<APP>" under the program folder, and "<app>/x" gives the default.
TEST_P(ArchiveFolder, Lookup) {
    DatenUmgebung u("EW");
    const auto& f = GetParam();
    if (!f.benutzer.empty()) {
        ASSERT_TRUE(iniSchreiben("FRMMAIN_EW", "ARCHIVPFAD", u.start.benutzerDatei, f.benutzer));
    }
    if (!f.param.empty()) {
        ASSERT_TRUE(iniSchreiben("FRMMAIN_EW", "ARCHIVPFAD", u.vertrag.paramDatei, f.param));
    }
    // An empty erwartet stands for that default folder.
    const fs::path erwartet =
        f.erwartet.empty() ? u.ordner.pfad() / "EW" / "Archiv" : u.ordner.pfad() / std::string(f.erwartet);
    EXPECT_EQ(u.befehle->archivOrdner(), erwartet);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArchiveFolder,
                         ::testing::Values(OrdnerFall{"NoneGivesDefault", "", "", ""},
                                           OrdnerFall{"AppPlaceholder", "<APP>\\Sich\\EW", "", "Sich/EW"},
                                           OrdnerFall{"ParamSecond", "", "<APP>/P", "P"},
                                           OrdnerFall{"UserWins", "<APP>/B", "<APP>/P", "B"},
                                           OrdnerFall{"OnlyFirstPlaceholder", "<APP>/x<APP>", "", "x<APP>"},
                                           OrdnerFall{"LowerCasePlaceholderIsRelative", "<app>/x", "", ""},
                                           OrdnerFall{"WindowsDrive", "C:\\Daten\\Archiv", "", ""},
                                           OrdnerFall{"WindowsServer", "\\\\server\\share", "", ""},
                                           OrdnerFall{"Relative", "Archiv", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The remembered folder lies below a file and cannot be made, so one message is shown and the
// dialog starts in the program folder.
TEST(BackupSave, FolderThatCannotBeCreatedFallsBackToTheProgramFolder) {
    DatenUmgebung u("WR");
    u.setzeText(2, "Erika");
    dateiSchreiben(u.ordner.pfad() / "datei", "x");
    ASSERT_TRUE(
        iniSchreiben("FRMMAIN_WR", "ARCHIVPFAD", u.start.benutzerDatei, pfadText(u.ordner.pfad() / "datei" / "unter")));
    u.tp.dateiDialoge.abbrechen();
    u.befehle->MVDatenArchivieren();
    ASSERT_EQ(u.tp.dateiDialoge.aufrufe().size(), 1u);
    EXPECT_EQ(u.tp.dateiDialoge.aufrufe()[0].einstellungen.startOrdner, u.ordner.pfad());
    ASSERT_EQ(u.tp.meldungen.gezeigt().size(), 1u);
    EXPECT_NE(u.tp.meldungen.letzte().text.find("konnte nicht erstellt werden !"), std::string::npos);
}

struct NamensFall {
    std::string_view mieter;
    std::string_view datei;
};

void PrintTo(const NamensFall& f, std::ostream* os) { *os << '"' << f.mieter << '"'; }

class ProposedName : public ::testing::TestWithParam<NamensFall> {};

// sicherungsDateiName builds "<typ> <name>.txt". Separators and some letters become blanks without
// being merged, and outer blanks are trimmed. "../../etc/passwd" keeps only "etc passwd". A name
// with nothing left, such as "----", blanks or "", falls back to "Mietvertrag_<typ>.txt".
TEST_P(ProposedName, CleanTrimmedAndNeverEmpty) {
    EXPECT_EQ(sicherungsDateiName("WR", GetParam().mieter), GetParam().datei);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProposedName,
                         ::testing::Values(NamensFall{"Erika Mustermann", "WR Erika Mustermann.txt"},
                                           NamensFall{" Müller, Jörg ", "WR Müller  Jörg.txt"},
                                           NamensFall{"Dr. Š. Nováková", "WR Dr     Nov kov.txt"},
                                           NamensFall{"../../etc/passwd", "WR etc passwd.txt"},
                                           NamensFall{"----", "Mietvertrag_WR.txt"},
                                           NamensFall{"   ", "Mietvertrag_WR.txt"},
                                           NamensFall{"", "Mietvertrag_WR.txt"}));

TEST(ProposedName, LongNamesAreCut) {
    const std::string name = sicherungsDateiName("GEW", std::string(300, 'a'));
    // Names are cut to kHoechstNamensLaenge characters before ".txt" is added.
    EXPECT_EQ(name, "GEW " + std::string(kHoechstNamensLaenge, 'a') + ".txt");
    // archivVorschlag uses the same fallback for an empty name, with ".vs8" instead of ".txt".
    EXPECT_EQ(archivVorschlag("WR", ""), "Mietvertrag_WR.vs8");
}

// --- Data backup open ----------------------------------------------------------------

TEST(BackupOpen, LoadsTheChosenFileAndConfirms) {
    // Opening a backup loads it, empties fields it lacks (3 here), clears both flags and confirms
    // with the path; the dialog starts in the archive folder.
    DatenUmgebung u("WR");
    const fs::path datei = u.ordner.pfad() / "WR" / "Archiv" / "WR Erika.txt";
    dateiSchreiben(datei, "[MVFELDER]\r\n0.0 Mieter 1 Name=Erika\r\n[MVTYP]\r\n0.0 Mieter 1 Name=1\r\n");
    u.setzeText(3, "weg");
    u.vertrag.echtDruck = true;
    u.vertrag.datenGeaendert = true;
    u.tp.dateiDialoge.waehlen(datei);
    const DatenErgebnis r = u.befehle->MVDatenOeffnen();
    EXPECT_EQ(r.status, DatenStatus::Erledigt);
    EXPECT_EQ(r.meldung->text, "Mietvertragsdaten wurden aus der Datei " + pfadText(datei) + " gelesen");
    EXPECT_EQ(r.meldung->titel, "Mietvertragsdaten lesen");
    EXPECT_EQ(u.text(2), "Erika");
    EXPECT_EQ(u.text(3), "");
    EXPECT_FALSE(u.vertrag.echtDruck);
    EXPECT_FALSE(u.vertrag.datenGeaendert);
    const auto& e = u.tp.dateiDialoge.aufrufe().at(0).einstellungen;
    EXPECT_EQ(e.startOrdner, u.ordner.pfad() / "WR" / "Archiv");
    flagsZurueck(u);
}

// After a backup save, the open dialog proposes that file's full path and starts in the folder the
// save remembered.
TEST(BackupOpen, ProposesTheFileOfTheLastSave) {
    DatenUmgebung u("WR");
    u.setzeText(2, "Erika");
    const fs::path ziel = u.ordner.pfad() / "WR Erika.txt";
    u.tp.dateiDialoge.waehlen(ziel);
    u.befehle->MVDatenArchivieren();
    u.tp.dateiDialoge.abbrechen();
    u.befehle->MVDatenOeffnen();
    ASSERT_EQ(u.tp.dateiDialoge.aufrufe().size(), 2u);
    EXPECT_EQ(u.tp.dateiDialoge.aufrufe()[1].einstellungen.dateiName, ziel.string());
    // The save remembered the folder; the open starts there.
    EXPECT_EQ(u.tp.dateiDialoge.aufrufe()[1].einstellungen.startOrdner, u.ordner.pfad());
}

// Cancelling the open leaves the model and the changed flag untouched and returns no message.
TEST(BackupOpen, CancelChangesNothing) {
    DatenUmgebung u("WR");
    u.setzeText(2, "Bleibt");
    u.vertrag.datenGeaendert = true;
    const Zustand vorher = zustand(*u.model);
    u.tp.dateiDialoge.abbrechen();
    const DatenErgebnis r = u.befehle->MVDatenOeffnen();
    EXPECT_EQ(r.status, DatenStatus::Abgebrochen);
    EXPECT_FALSE(r.meldung);
    EXPECT_EQ(zustand(*u.model), vorher);
    EXPECT_TRUE(u.vertrag.datenGeaendert);
}

TEST(BackupOpen, ForeignOrMissingFileIsReportedAndChangesNothing) {
    DatenUmgebung u("WR");
    const fs::path fremd = u.ordner.pfad() / "fremd.txt";
    dateiSchreiben(fremd, "Dies ist ein Brief.\r\n");
    u.setzeText(2, "Bleibt");
    u.vertrag.echtDruck = true;
    const Zustand vorher = zustand(*u.model);
    // A foreign text file and a missing file get the same kind of message, naming the procedure
    // and the path. The same environment is reused, so the model stays unchanged across both
    // rounds.
    for (const fs::path& p : {fremd, u.ordner.pfad() / "fehlt.txt"}) {
        u.tp.dateiDialoge.waehlen(p);
        const DatenErgebnis r = u.befehle->MVDatenOeffnen();
        EXPECT_EQ(r.status, DatenStatus::Fehler);
        ASSERT_TRUE(r.meldung);
        EXPECT_EQ(r.meldung->text.rfind("Fehler in der Prozedur MVDatenOeffnen. Fehler:", 0), 0u) << r.meldung->text;
        EXPECT_NE(r.meldung->text.find(pfadText(p)), std::string::npos);
        EXPECT_EQ(zustand(*u.model), vorher);
        EXPECT_TRUE(u.vertrag.echtDruck);
        flagsZurueck(u);
    }
}

// A saved contract whose lines end in CR alone holds its data: the message
// says what is wrong with it, not that it holds none.
TEST(BackupOpen, LineEndsWithoutLineFeedAreNamed) {
    DatenUmgebung u("WR");
    const fs::path datei = u.ordner.pfad() / "mac.txt";
    dateiSchreiben(datei, "[MVFELDER]\r0.0 Mieter 1 Name=Neu\r[MVTYP]\r0.0 Mieter 1 Name=1\r");
    u.setzeText(2, "Bleibt");
    const Zustand vorher = zustand(*u.model);
    u.tp.dateiDialoge.waehlen(datei);
    const DatenErgebnis r = u.befehle->MVDatenOeffnen();
    EXPECT_EQ(r.status, DatenStatus::Fehler);
    ASSERT_TRUE(r.meldung);
    EXPECT_NE(
        r.meldung->text.find("Die Datei " + pfadText(datei) + " ist beschädigt: ihre Zeilen enden nicht mit CR LF."),
        std::string::npos)
        << r.meldung->text;
    // The message names the line-end fault instead of the generic "no contract data".
    EXPECT_EQ(r.meldung->text.find("enthält keine Mietvertragsdaten"), std::string::npos) << r.meldung->text;
    EXPECT_EQ(zustand(*u.model), vorher);
    flagsZurueck(u);
}

TEST(BackupOpen, SaveCutShortIsRefusedAndChangesNothing) {
    // The first 900 bytes of a real save (no [MVTYP], the last line cut),
    // and the same save cut inside [MVTYP] only: the first is refused with
    // the file named, the second holds every field and loads.
    DatenUmgebung u("WR");
    u.allesFuellen(wertFuer);
    const fs::path ganz = u.ordner.pfad() / "ganz.txt";
    // The file is written directly with vertragsdatenSchreiben, without going through the command.
    ASSERT_TRUE(vertragsdatenSchreiben(ganz, felderSammeln(*u.model)));
    const std::string inhalt = *dateiInhalt(ganz);
    const std::string gespeichert = u.text(2);
    // The assert ensures that the 900-byte cut really drops content.
    ASSERT_GT(inhalt.size(), 900u);
    const fs::path kurz = u.ordner.pfad() / "kurz.txt";
    dateiSchreiben(kurz, inhalt.substr(0, 900));

    u.allesFuellen([](std::size_t n) { return "bleibt " + std::to_string(n); });
    u.vertrag.echtDruck = true;
    const Zustand vorher = zustand(*u.model);
    u.tp.dateiDialoge.waehlen(kurz);
    const DatenErgebnis r = u.befehle->MVDatenOeffnen();
    EXPECT_EQ(r.status, DatenStatus::Fehler);
    ASSERT_TRUE(r.meldung);
    EXPECT_NE(r.meldung->text.find(pfadText(kurz)), std::string::npos) << r.meldung->text;
    EXPECT_NE(r.meldung->text.find("unvollständig"), std::string::npos) << r.meldung->text;
    EXPECT_EQ(zustand(*u.model), vorher);
    EXPECT_TRUE(u.vertrag.echtDruck);
    flagsZurueck(u);

    const fs::path typenKurz = u.ordner.pfad() / "typen_kurz.txt";
    // Cutting 40 bytes past the [MVTYP] header keeps every [MVFELDER] line whole, so the file
    // loads.
    dateiSchreiben(typenKurz, inhalt.substr(0, inhalt.find("[MVTYP]") + 40));
    u.tp.dateiDialoge.waehlen(typenKurz);
    EXPECT_EQ(u.befehle->MVDatenOeffnen().status, DatenStatus::Erledigt);
    EXPECT_EQ(u.text(2), gespeichert);
}

TEST(BackupOpen, BackupOfAnotherTypeFillsTheMatchingNames) {
    DatenUmgebung wr("WR");
    wr.setzeText(0, "Vermieterin");
    wr.setzeText(2, "Mieterin");
    const fs::path datei = wr.ordner.pfad() / "wr.txt";
    ASSERT_TRUE(vertragsdatenSchreiben(datei, felderSammeln(*wr.model)));

    DatenUmgebung gar("GAR");
    gar.setzeText(200, "weg");
    gar.tp.dateiDialoge.waehlen(datei);
    EXPECT_EQ(gar.befehle->MVDatenOeffnen().status, DatenStatus::Erledigt);
    EXPECT_EQ(gar.text(0), "Vermieterin");
    // Fields are matched by key name, so a WR backup fills those GAR fields that share a name.
    EXPECT_EQ(gar.text(2), "Mieterin");  // "0.0 Mieter 1 Name" in both
}

// --- New contract ----------------------------------------------------------------------

TEST_P(AllTypes, NewEmptiesPrefillsAndFreesThePartyFields) {
    DatenUmgebung u{std::string(GetParam())};
    u.allesFuellen(wertFuer);
    const std::string fuss = u.text(93);
    for (int i = 0; i <= 7; ++i) u.model->setzeAktiv(u.id(K::TextBox, i), false);
    u.vertrag.echtDruck = true;
    u.tp.meldungen.antworten({Antwort::Ja});
    EXPECT_EQ(u.befehle->pMain_AddNew().status, DatenStatus::Erledigt);

    const auto& frage = u.tp.meldungen.letzte();
    EXPECT_EQ(frage.titel, "Neuer Vertrag");
    EXPECT_EQ(frage.knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(frage.symbol, platform::Symbol::Information);
    // Every type except WR adds the help hint line to the question.
    const bool hinweis = GetParam() != "WR";
    EXPECT_EQ(frage.text, std::string("Bestehende Daten werden überschrieben !\n") +
                              (hinweis ? "(siehe Online-Hilfe 'Neuer Vetrag')\n" : "") +
                              "\nWollen Sie einen neuen Mietvertrag erfassen ?");

    // The prefilled fields of each type: landlord lines, bank code, bank
    // name, account number, payee (the remembered one), IBAN, BIC.
    const std::map<std::string_view, std::vector<int>> vorbelegt{
        {"WR", {0, 1, 307, 308, 309, 313, 319, 320}},  {"EFH", {0, 1, 307, 308, 309, 317, 319, 320}},
        {"EW", {0, 1, 307, 308, 309, 316, 319, 320}},  {"GEW", {0, 1, 0, 316, 0, 308, 319, 320}},
        {"GAR", {0, 1, 204, 205, 206, 211, 212, 213}},
    };
    const std::string werte[] = {u.start.mkVermieterZeile1, u.start.mkVermieterZeile2, u.start.vermieterBLZ,
                                 u.start.vermieterBankname, u.start.vermieterKontoNr,  u.start.zahlungAn,
                                 u.start.vermieterIBAN,     u.start.vermieterBIC};
    // Fields 91 and 93 keep their texts through a new contract; every other TextBox not prefilled
    // must be empty.
    std::map<int, std::string> erwartet{{91, "Stand 02/16"}, {93, fuss}};
    const std::vector<int>& felder = vorbelegt.at(GetParam());
    for (std::size_t k = 0; k < felder.size(); ++k)
        if (k < 2 || felder[k] != 0) erwartet[felder[k]] = werte[k];
    for (ElementId i = 0; i < u.model->anzahl(); ++i) {
        const FormElement& e = u.model->element(i);
        if (e.art == K::CheckBox) {
            EXPECT_FALSE(e.angehakt) << e.index;
        }
        if (e.art == K::ComboBox) {
            EXPECT_EQ(e.text, "") << e.index;
        }
        if (e.art == K::TextBox) {
            const auto it = erwartet.find(e.index);
            EXPECT_EQ(e.text, it == erwartet.end() ? "" : it->second) << e.index;
        }
    }
    for (int i = 0; i <= 7; ++i) EXPECT_TRUE(u.el(K::TextBox, i).aktiv) << i;
    EXPECT_FALSE(u.vertrag.echtDruck);
    // A new contract leaves the changed flag set.
    EXPECT_TRUE(u.vertrag.datenGeaendert);
    flagsZurueck(u);
}

TEST(NewContract, PrefillTableOfTheCommercialForm) {
    // GEW: no bank code and account number; payee 308, bank name 316.
    const auto& v = typDaten("GEW")->vorbelegung;
    // The empty optionals in the table are what the zeros in the GEW row above stand for.
    EXPECT_EQ(v.blz, std::nullopt);
    EXPECT_EQ(v.kontoNr, std::nullopt);
    EXPECT_EQ(v.zahlungAn, 308);
    EXPECT_EQ(v.bankname, 316);
    EXPECT_EQ(typDaten("GAR")->vorbelegung.zahlungAn, 211);
}

TEST(NewContract, AsksOnlyWithLandlordLineOrUnsavedWork) {
    struct Fall {
        std::string zeile;
        bool geaendert;
        bool frage;
    };
    for (const Fall& f :
         {Fall{"", false, false}, Fall{"   ", false, false}, Fall{"Vermieter", false, true}, Fall{"", true, true}}) {
        DatenUmgebung u("EFH");
        u.setzeText(0, f.zeile);
        u.vertrag.datenGeaendert = f.geaendert;
        if (f.frage) u.tp.meldungen.antworten({Antwort::Ja});
        EXPECT_EQ(u.befehle->pMain_AddNew().status, DatenStatus::Erledigt);
        EXPECT_EQ(u.tp.meldungen.gezeigt().size(), f.frage ? 1u : 0u) << f.zeile << f.geaendert;
        EXPECT_EQ(u.text(0), u.start.mkVermieterZeile1);
    }
}

// Nein leaves the fields, the active flags and both contract flags as they were.
TEST(NewContract, NoLeavesEverything) {
    DatenUmgebung u("GEW");
    u.allesFuellen(wertFuer);
    u.model->setzeAktiv(u.id(K::TextBox, 3), false);
    u.vertrag.echtDruck = true;
    u.vertrag.datenGeaendert = false;
    const Zustand vorher = zustand(*u.model);
    u.tp.meldungen.antworten({Antwort::Nein});
    EXPECT_EQ(u.befehle->pMain_AddNew().status, DatenStatus::Abgebrochen);
    EXPECT_EQ(zustand(*u.model), vorher);
    EXPECT_TRUE(u.vertrag.echtDruck);
    EXPECT_FALSE(u.vertrag.datenGeaendert);
}

// A new GEW contract unticks 422 and disables its cost lines, text 472 and the manual totals 426
// and 427.
TEST(NewContract, GewCostLinesAndManualTotalsAreDisabled) {
    DatenUmgebung u("GEW");
    u.setzeHaken(422, true);
    u.setzeHaken(426, true);
    for (int i : {422, 426, 427, 472}) u.model->setzeAktiv(u.id(K::TextBox, i), true);
    u.model->setzeAktiv(u.id(K::ComboBox, 422), true);
    u.setzeText(0, "");
    u.befehle->pMain_AddNew();
    EXPECT_FALSE(u.haken(422));
    EXPECT_FALSE(u.el(K::TextBox, 426).aktiv);
    EXPECT_FALSE(u.el(K::TextBox, 427).aktiv);
    EXPECT_FALSE(u.el(K::TextBox, 422).aktiv);
    EXPECT_FALSE(u.el(K::ComboBox, 422).aktiv);
    EXPECT_FALSE(u.el(K::TextBox, 472).aktiv);
}

TEST(NewContract, LengthLockOfAFieldWithoutContinuationIsLifted) {
    DatenUmgebung u("WR");
    // A field with a printed width and no continuation, and one with both.
    std::optional<ElementId> ohne;
    std::optional<ElementId> mit;
    for (ElementId i = 0; i < u.model->anzahl(); ++i) {
        const FormElement& e = u.model->element(i);
        // Only text boxes with a printed width take part.
        if (e.art != K::TextBox || druckLaenge(e.tag) == 0) continue;
        if (folgeFeld(e.tag) == 0 && !ohne) ohne = i;
        // The second candidate needs a continuation number that exists as a TextBox in the form.
        if (folgeFeld(e.tag) != 0 && u.model->finden(K::TextBox, folgeFeld(e.tag)) && !mit) mit = i;
    }
    ASSERT_TRUE(ohne && mit);
    u.model->setzeMaxLaenge(*ohne, 12);
    u.model->setzeMaxLaenge(*mit, 12);
    u.setzeText(0, "");
    u.befehle->pMain_AddNew();
    // A new contract sets the width limit back to 0 for a field without continuation and keeps 12
    // for the field that has one.
    EXPECT_EQ(u.model->element(*ohne).maxLaenge, 0);
    EXPECT_EQ(u.model->element(*mit).maxLaenge, 12);
}

TEST(NewContract, ChecksChangeWithClicksIgnored) {
    DatenUmgebung u("WR");
    u.setzeHaken(101, true);
    u.setzeText(0, "");
    struct Beobachter : FormBeobachter {
        const FormZustand* form = nullptr;
        int haken = 0;
        int ohneSperre = 0;
        void elementGeaendert(const FormModel&, ElementId, std::uint32_t e) override {
            // elementGeaendert gets a bit mask, and kEigAngehakt marks a change of the tick.
            if (e & kEigAngehakt) {
                ++haken;
                if (!form->klicksIgnorieren) ++ohneSperre;
            }
        }
        void elementErzeugt(const FormModel&, ElementId) override {}
    } b;
    b.form = &u.form;
    u.model->beobachterAnmelden(&b);
    u.befehle->pMain_AddNew();
    u.model->beobachterAbmelden(&b);
    // Only 101 was ticked, so exactly one tick changes, and it changes while the click guard is
    // set.
    EXPECT_EQ(b.haken, 1);
    EXPECT_EQ(b.ohneSperre, 0);
}

}  // namespace
}  // namespace dorvala::contract
