// The life of a contract form without its window: load, activation, keys,
// closing, END and pages, on the real form designs and the shipped files.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "core/file_io.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contract/commands/vzhk_menue.h"
#include "contract/form_logic/fake_huelle.h"
#include "contract/form_logic/formular_logik.h"
#include "contract/form_logic/programm_ordner.h"
#include "contract/form_logic/seiten_vorbereiten.h"
#include "contract/types/form_def.h"
#include "core/fehler.h"
#include "core/file_io.h"
#include "core/ini.h"
#include "core/pfade.h"
#include "platform/ports/testing/test_plattform.h"
#include "testing/ohne_vorrechte.h"

namespace dorvala::contract {
namespace {

namespace fs = std::filesystem;
using platform::Antwort;
using platform::testing::TestPlattform;
using testlogik::FakeHuelle;
using testlogik::ProgrammOrdner;
using K = ControlKind;

// Fixture that owns everything one contract form needs outside a real window: test platform, start
// and contract state, a copy of the form design, the recording fake window and the logic itself.
// Members are built in declaration order, so the model, the states and the fake window exist
// before the logic is made from them, and the logic is destroyed before any of them.
struct Formular {
    TestPlattform tp;
    startup::StartZustand start;
    VertragsZustand vertrag;
    std::unique_ptr<FormModel> model;
    FakeHuelle huelle;
    std::unique_ptr<VertragsformularLogik> logik;
    // Command names the logic hands to its distributor, in order; an empty vector after an action
    // means nothing was dispatched.
    std::vector<std::string> befehle;

    // Fills the start state with fixed landlord and bank values and builds the logic, but does not
    // load; each test calls laden() itself. The command line goes to the environment, where
    // LayoutModeSwitch shows it is searched for /LM.
    Formular(const ProgrammOrdner& ordner, const std::string& typ, std::string kommandozeile = {}) {
        // Set up before the logic exists, so boxes raised later by the load already meet prepared
        // answers.
        testlogik::okBoxenBeantworten(tp.meldungen);
        start.programmOrdner = ordner.pfad();
        start.benutzerDatei = ordner.benutzerDatei();
        // The help PDF name is looked for in the WR folder, as FunctionKeys shows with F1.
        start.ovGruppe = "KLV";
        start.hilfePdf = "pdfhlpKLV.pdf";
        // These two lines are what PrefillPerType expects in text boxes 0 and 1 of every type.
        start.mkVermieterZeile1 = "Hanna Beispiel";
        start.mkVermieterZeile2 = "Lindenweg 3, 12345 Musterstadt";
        // A payee other than line 1, as after a print: the load still fills
        // the payee field with line 1.
        start.zahlungAn = "Zahlstelle Beispiel";
        // The bank values end up in type-specific text boxes, for example 307, 308 and 309 on WR
        // but 204, 205 and 206 on GAR.
        start.vermieterBLZ = "10020030";
        start.vermieterBankname = "Musterbank";
        start.vermieterKontoNr = "4711";
        start.vermieterIBAN = "DE02100200300000004711";
        start.vermieterBIC = "MUSTDEBBXXX";
        start.mvArt = typ;
        // formFuerTyp and typDaten are dereferenced unchecked, so only known types may be passed;
        // typDaten("XX") is shown to return nullptr.
        model = std::make_unique<FormModel>(*formFuerTyp(typ));
        // The logic works on this fixture's own model copy, so the tests read field state back
        // through model.
        logik = std::make_unique<VertragsformularLogik>(
            *model, *typDaten(typ), FormularUmgebung{start, vertrag, tp.plattform, std::move(kommandozeile)}, huelle);
        // The recorder captures this, so it writes into this object's befehle; Geladen keeps the
        // Formular behind a unique_ptr so its address stays the same.
        logik->setzeVerteiler([this](std::string_view b) { befehle.emplace_back(b); });
    }

    // Dereferences the optional from finden unchecked, so the element must exist in the design;
    // PrefillPerType checks finden first for fields a type may lack.
    const FormElement& el(K art, int index) const { return model->element(*model->finden(art, index)); }
    std::string text(int index) const { return el(K::TextBox, index).text; }
    // Looks up a tool by band and entry name in the logic's bar; like el, the lookup result must
    // exist.
    const Werkzeug& werkzeug(std::string_view band, std::string_view name) const {
        return logik->leiste().werkzeug(*logik->leiste().eintrag(band, name));
    }
    // Library tools carry the enabled state of the commands themselves (NEW, DRUCK, END and so
    // on), which is what activation switches.
    const Werkzeug& bibliothek(std::string_view name) const {
        return logik->leiste().werkzeug(*logik->leiste().bibliotheksWerkzeug(name));
    }
};

// A program folder with Benutzer.txt and the shipped files of the type.
std::unique_ptr<ProgrammOrdner> installiert(const std::string& typ,
                                            std::initializer_list<std::string_view> benutzer = {}) {
    // Only the WR, EFH, EW, GEW and GAR types are used with this; the benutzer lines go into the
    // user settings file, for example a DRUCKER or Zwischenspeicherung line.
    auto o = std::make_unique<ProgrammOrdner>();
    o->benutzer(benutzer);
    o->typAusDist(typ);
    return o;
}

// Asks for print in each of its three ways (F8, the DRUCK command, a click
// on the print tool): each shows exactly one box, with the text <erwartet>,
// the form's title and, where given, the buttons <knoepfe>.
void jederDruckWegZeigt(Formular& f, const std::string& erwartet,
                        std::optional<platform::Knoepfe> knoepfe = std::nullopt) {
    // Index 0 is F8, 1 the DRUCK command, 2 a click on the toolbar print entry; SCOPED_TRACE below
    // reports that index on failure.
    const std::vector<std::function<void()>> wege = {
        [&] { EXPECT_TRUE(f.logik->tasteGedrueckt(kTasteF8)); },
        [&] { f.logik->befehl("DRUCK"); },
        [&] { f.logik->steuerung().werkzeugKlick(*f.logik->leiste().eintrag(kBandToolBar, kWzDruck)); },
    };
    for (std::size_t i = 0; i < wege.size(); ++i) {
        SCOPED_TRACE(i);
        // Clears earlier boxes so the count of exactly one covers this way alone.
        f.tp.meldungen.zuruecksetzen();
        wege[i]();
        // A fatal failure here only leaves this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_EQ(f.tp.meldungen.gezeigt().size(), 1u);
        EXPECT_EQ(f.tp.meldungen.letzte().text, erwartet);
        EXPECT_EQ(f.tp.meldungen.letzte().titel, f.model->titel());
        // Buttons are compared only when the caller names them; otherwise any button set passes.
        if (knoepfe) {
            EXPECT_EQ(f.tp.meldungen.letzte().knoepfe, *knoepfe);
        }
    }
}

// A full WR load with the shipped files: no box, the window told things in a fixed order, the
// contract state filled from the parameter file, and all 16 page templates written into the work
// folder.
TEST(FormularLaden, CompleteLoadOfTheResidentialForm) {
    auto o = installiert("WR");
    Formular f(*o, "WR");
    EXPECT_EQ(f.logik->laden(), LadeErgebnis::Vollstaendig);
    EXPECT_TRUE(f.tp.meldungen.gezeigt().empty());

    // Splash shown with the form number, window placed, first panel made visible, splash closed,
    // in exactly this order and nothing else.
    EXPECT_EQ(f.huelle.protokoll, (std::vector<std::string>{"start:Formular Nr. 010.02/16", "platz:0,0,8610,11880",
                                                            "panel:0:1", "start-ende"}));
    const VertragsZustand& v = f.vertrag;
    EXPECT_EQ(v.paramDatei, o->pfad() / "WR" / "WRprgparam.txt");
    EXPECT_EQ(v.archivDatei, o->pfad() / "WR" / "Archiv.txt");
    EXPECT_EQ(v.vertragsNrText, "Formular Nr. 010.02/16");
    EXPECT_EQ(v.obererRand, 0.0f);
    EXPECT_EQ(v.linkerRand, 0.0f);
    EXPECT_EQ(v.zeilenAbstand, 4.0f);
    EXPECT_EQ(v.seitenAnzahl, 16);
    EXPECT_EQ(v.vorlagenPfad, o->arbeitsOrdner("WR"));
    EXPECT_EQ(v.waehrung, "EUR");
    EXPECT_EQ(v.aktDrucker, "Laser 1");
    EXPECT_EQ(v.stdDrucker, "Laser 1");
    EXPECT_FALSE(v.layoutModus);
    ASSERT_TRUE(v.druckWerte.has_value());
    // The print values exist after a complete load but start empty; early stops leave them absent.
    EXPECT_EQ(v.druckWerte->anzahl(), 0u);
    EXPECT_FALSE(v.datenGeaendert);
    EXPECT_FALSE(v.ladenLaeuft);

    const FormZustand& z = f.logik->zustand();
    EXPECT_FALSE(z.ladenFehlgeschlagen);
    EXPECT_TRUE(z.druckErlaubt);
    // DRUCK is in the list only because the load allowed printing;
    // MissingParameterFileStopsEarlyWithDefaults shows the same list without it.
    EXPECT_EQ(z.befehlsListe, ";HELP;NEW;DRUCK;OPEN;END;SAVE;MV_VORL;DR_EINR;");
    EXPECT_EQ(z.inWorten, 1);
    // wortFuer maps single characters of an amount to their words from the parameter file, digits
    // as well as the comma.
    EXPECT_EQ(z.wortFuer('5'), "fünf");
    EXPECT_EQ(z.wortFuer(','), "Komma");
    EXPECT_EQ(z.mvVersionText, " Mietvertrag-Stand 02/16");
    EXPECT_EQ(z.aktSeite, 1);
    EXPECT_FALSE(z.seitenWechselSperre);
    // -1 means no combo box choice has been recorded yet.
    EXPECT_EQ(z.letzterComboIndex, -1);
    EXPECT_FALSE(z.klicksIgnorieren);

    EXPECT_EQ(f.text(91), "Stand 02/16");
    EXPECT_EQ(f.text(93), copyrightText("WR"));
    // Checkboxes at index 0, 100, … 700 (one per page) are hidden outside layout mode;
    // LayoutModeSwitch shows them appearing with /LM.
    for (int seite = 0; seite < 8; ++seite) EXPECT_FALSE(f.el(K::CheckBox, seite * 100).sichtbar) << seite;
    EXPECT_FALSE(f.werkzeug(kBandMenue, kWzTalmo).sichtbar);
    EXPECT_FALSE(f.werkzeug(kBandToolBar, kWzSichern).sichtbar);
    EXPECT_FALSE(f.werkzeug(kBandToolBar, kWzOeffnen).sichtbar);
    // The heating menu band has 23 entries for WR; GEW gets 25 and GAR none.
    EXPECT_EQ(f.logik->leiste().band(kBandVzHeizk)->eintraege.size(), 23u);
    // The load writes the heating menu state into the user file under the type's section, here
    // with "0" for entry 423.
    EXPECT_EQ(iniLesen("WRVZHK", "VZHK423", o->benutzerDatei()), "0");
    // The distribution keys of the parameter file.
    EXPECT_EQ(f.el(K::ComboBox, 401).eintraege.front(), "Wohnfläche");

    // Page names come from vorlagenSeitenName for 1 to seitenAnzahl; the missing seventeenth shows
    // no more are made than the type has pages.
    for (int n = 1; n <= 16; ++n) EXPECT_TRUE(fs::exists(o->arbeitsOrdner("WR") / vorlagenSeitenName(n))) << n;
    EXPECT_FALSE(fs::exists(o->arbeitsOrdner("WR") / "seite017.mvq"));
    // The hourglass was started during the load and is no longer active afterwards.
    EXPECT_FALSE(f.tp.sanduhr.aktiv());
    EXPECT_GE(f.tp.sanduhr.beginne(), 1);
}

// Prefill per type: the fields and the values they receive.
TEST(FormularLaden, PrefillPerType) {
    // One type's prefill: field index with the expected text, and fields that must not receive the
    // bank code.
    struct Fall {
        const char* typ;
        std::vector<std::pair<int, std::string>> felder;
        std::vector<int> leer;  // fields the type does not fill
    };
    // The same values the fixture constructor puts into the start state.
    const std::string z1 = "Hanna Beispiel", z2 = "Lindenweg 3, 12345 Musterstadt", blz = "10020030",
                      bank = "Musterbank", konto = "4711", iban = "DE02100200300000004711", bic = "MUSTDEBBXXX";
    const Fall faelle[] = {
        {"WR", {{0, z1}, {1, z2}, {307, blz}, {308, bank}, {309, konto}, {313, z1}, {319, iban}, {320, bic}}, {}},
        {"EFH", {{0, z1}, {1, z2}, {307, blz}, {308, bank}, {309, konto}, {317, z1}, {319, iban}, {320, bic}}, {}},
        {"EW", {{0, z1}, {1, z2}, {307, blz}, {308, bank}, {309, konto}, {316, z1}, {319, iban}, {320, bic}}, {}},
        {"GEW", {{0, z1}, {1, z2}, {316, bank}, {308, z1}, {319, iban}, {320, bic}}, {307, 309}},
        {"GAR", {{0, z1}, {1, z2}, {204, blz}, {205, bank}, {206, konto}, {211, z1}, {212, iban}, {213, bic}}, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.typ);
        auto o = installiert(fall.typ);
        Formular f(*o, fall.typ);
        // On failure the texts of all boxes are printed, since any of them may explain the stop.
        ASSERT_EQ(f.logik->laden(), LadeErgebnis::Vollstaendig) << ::testing::PrintToString(f.tp.meldungen.texte());
        for (const auto& [index, wert] : fall.felder) EXPECT_EQ(f.text(index), wert) << index;
        // Only fields the design actually has are checked, because el dereferences the lookup
        // unchecked.
        for (int index : fall.leer) {
            if (f.model->finden(K::TextBox, index)) {
                EXPECT_NE(f.text(index), blz) << index;
            }
        }
        EXPECT_FALSE(f.vertrag.datenGeaendert);
        EXPECT_EQ(f.vertrag.seitenAnzahl, typDaten(fall.typ)->seitenAnzahl);
        // The highest page template must exist, matching the page count taken from the type data.
        EXPECT_TRUE(fs::exists(o->arbeitsOrdner(fall.typ) / vorlagenSeitenName(f.vertrag.seitenAnzahl)));
    }
}

TEST(FormularLaden, StandAndFooterLineAreTheTypesWhateverTheParameterFileSays) {
    for (const char* typ : {"WR", "GEW"}) {
        SCOPED_TRACE(typ);
        auto o = installiert(typ);
        const fs::path param = o->pfad() / typ / (std::string(typ) + "prgparam.txt");
        const std::string abschnitt = "FRMMAIN_" + std::string(typ);
        ASSERT_TRUE(iniSchreiben(abschnitt, "STAND", param, "Stand aus Datei"));
        ASSERT_TRUE(iniSchreiben(abschnitt, "Copyright", param, "Fuss aus Datei"));
        // Proves the write took effect, so the unchanged texts below are not just the file's own
        // defaults.
        ASSERT_EQ(iniLesen(abschnitt, "STAND", param), "Stand aus Datei");
        Formular f(*o, typ);
        ASSERT_EQ(f.logik->laden(), LadeErgebnis::Vollstaendig);
        EXPECT_EQ(f.text(91), "Stand 02/16");
        EXPECT_EQ(f.text(93), copyrightText(typ));
        EXPECT_EQ(f.logik->zustand().mvVersionText, " Mietvertrag-Stand 02/16");
    }
}

// On GEW the load disables text boxes 426 and 427 and sets the heating menu so 408 is ticked and
// 401 is not.
TEST(FormularLaden, CommercialFormDisablesTheManualTotals) {
    auto o = installiert("GEW");
    Formular f(*o, "GEW");
    ASSERT_EQ(f.logik->laden(), LadeErgebnis::Vollstaendig);
    EXPECT_FALSE(f.el(K::TextBox, 426).aktiv);
    EXPECT_FALSE(f.el(K::TextBox, 427).aktiv);
    EXPECT_EQ(f.logik->leiste().band(kBandVzHeizk)->eintraege.size(), 25u);
    EXPECT_TRUE(vzhkAngehakt(f.logik->leiste(), 408));
    EXPECT_FALSE(vzhkAngehakt(f.logik->leiste(), 401));
}

// GAR gets unit lists in combos 102 and 103, no heating band at all and no heating keys in the
// user file; only its four page checkboxes exist to hide.
TEST(FormularLaden, GarageFormHasTimeUnitsAndNoHeatingMenu) {
    auto o = installiert("GAR");
    Formular f(*o, "GAR");
    ASSERT_EQ(f.logik->laden(), LadeErgebnis::Vollstaendig);
    for (int index : {102, 103})
        EXPECT_EQ(f.el(K::ComboBox, index).eintraege, (std::vector<std::string>{"Monat(e)", "Jahr(e)"}));
    EXPECT_EQ(f.logik->leiste().band(kBandVzHeizk), nullptr);
    EXPECT_EQ(iniLesen("GARVZHK", "VZHK401", o->benutzerDatei()), "");
    for (int seite = 0; seite < 4; ++seite) EXPECT_FALSE(f.el(K::CheckBox, seite * 100).sichtbar);
}

// A parameter file that may not be read is named once, by the field loader,
// as what it is (run without root's rights, which read any file).
TEST(FormularLaden, UnreadableParameterFileIsNamedOnceWithAccessDenied) {
    // Only the parameter file stays with the current owner and mode 0600; everything else is
    // handed to the unprivileged user, so without privileges that one file is the only thing that
    // fails.
    ProgrammOrdner o;
    o.benutzer();
    o.zeilen("WR/WRprgparam.txt", {"[PARAM]", "WAEHRUNG=CHF", "[VBFELDER]"});
    const fs::path param = o.pfad() / "WR" / "WRprgparam.txt";
    ::chmod(param.c_str(), 0600);
    // Everything else belongs to the unprivileged user.
    dorvala::testing::demKindGeben(o.pfad());
    // Any chown failure stops the test, since a wrongly owned file would make the load fail for
    // another reason.
    for (const auto& e : fs::recursive_directory_iterator(o.pfad()))
        if (e.path() != param && ::chown(e.path().c_str(), dorvala::testing::kNiemand, dorvala::testing::kNiemand) != 0)
            FAIL() << e.path();
    // Error 70 with its text, followed by the file named as not readable; one box, not one per
    // step that touches the file.
    const std::string erwartet =
        "Fehler beim Laden des Programms (Prozedur: FelderLaden) Fehler:70 Zugriff verweigert\n"
        "Die Parameterdatei " +
        pfadText(param) + " kann nicht gelesen werden.";
    // The check runs inside ohneVorrechte and reports only through its return value: 0 passes, 1
    // means the load did not stop early, 2 means the boxes differ; the texts go to stderr so a
    // mismatch can be read.
    const int ergebnis = dorvala::testing::ohneVorrechte([&] {
        Formular f(o, "WR");
        if (f.logik->laden() != LadeErgebnis::FruehGestoppt) return 1;
        for (const std::string& t : f.tp.meldungen.texte()) std::fprintf(stderr, "Meldung: %s\n", t.c_str());
        return f.tp.meldungen.texte() == std::vector<std::string>{erwartet} ? 0 : 2;
    });
    EXPECT_EQ(ergebnis, 0) << "1: the load went on; 2: other or more messages";
}

// Without a parameter file the load stops early with error 53, keeps every default, and still
// leaves a usable form on page 1 that refuses print.
TEST(FormularLaden, MissingParameterFileStopsEarlyWithDefaults) {
    ProgrammOrdner o;
    o.benutzer();
    Formular f(o, "WR");
    EXPECT_EQ(f.logik->laden(), LadeErgebnis::FruehGestoppt);
    EXPECT_EQ(f.tp.meldungen.texte(),
              (std::vector<std::string>{
                  "Fehler beim Laden des Programms (Prozedur: FelderLaden) Fehler:53 Datei nicht gefunden\n"
                  "Die Parameterdatei " +
                  pfadText(o.pfad() / "WR" / "WRprgparam.txt") + " ist nicht vorhanden."}));
    const VertragsZustand& v = f.vertrag;
    EXPECT_EQ(v.obererRand, 0.0f);
    EXPECT_EQ(v.zeilenAbstand, 4.0f);
    EXPECT_EQ(v.waehrung, "EUR");
    EXPECT_EQ(v.vertragsNrText, "");
    EXPECT_EQ(v.vorlagenPfad, o.pfad());
    EXPECT_FALSE(v.druckWerte.has_value());
    // Counted as changed, which is why the user close below asks a question.
    EXPECT_TRUE(v.datenGeaendert);
    const FormZustand& z = f.logik->zustand();
    EXPECT_FALSE(z.ladenFehlgeschlagen);
    EXPECT_EQ(z.inWorten, 0);
    // Codes 44 to 57 are ',' to '9', the whole range that receives words; with no file none has
    // one.
    for (int c = 44; c <= 57; ++c) EXPECT_EQ(z.wortFuer(c), "");
    // The first page shows all the same (no form standing empty under its
    // selected tab).
    EXPECT_EQ(z.aktSeite, 1);
    EXPECT_EQ(f.huelle.mit("panel"), (std::vector<std::string>{"panel:0:1"}));
    EXPECT_FALSE(z.seitenWechselSperre);
    EXPECT_EQ(f.text(0), "");
    EXPECT_EQ(f.huelle.protokoll.back(), "start-ende");
    // The print command stays refused: by its key and by its button.
    EXPECT_FALSE(z.druckErlaubt);
    // Same list as in a complete load minus DRUCK.
    EXPECT_EQ(z.befehlsListe, ";HELP;NEW;OPEN;END;SAVE;MV_VORL;DR_EINR;");
    f.logik->aktivieren();
    EXPECT_FALSE(f.bibliothek(kWzDruck).aktiv);
    // F8 is still consumed (true) even though the print command is refused and nothing is
    // dispatched.
    EXPECT_TRUE(f.logik->tasteGedrueckt(kTasteF8));
    f.logik->steuerung().werkzeugKlick(*f.logik->leiste().eintrag(kBandToolBar, kWzDruck));
    EXPECT_TRUE(f.befehle.empty());
    // A click on another tab changes the page as in a complete form.
    f.huelle.protokoll.clear();
    f.huelle.tab = 2;
    // Tab numbers count from 1 and panels from 0: tab 2 shows panel 1, then hides panel 0.
    f.logik->tabKlick();
    EXPECT_EQ(f.huelle.mit("panel"), (std::vector<std::string>{"panel:1:1", "panel:0:0"}));
    // A user close asks (the footer fields counted as a change); Ja closes
    // without the print values that were never made.
    f.tp.meldungen.antworten(Antwort::Ja);
    EXPECT_TRUE(f.logik->schliessenAnfrage(SchliessGrund::Benutzer));
    EXPECT_EQ(f.tp.meldungen.letzte().titel, "Programm beenden");
    // No box was shown without a prepared answer.
    EXPECT_EQ(f.tp.meldungen.unerwartet(), 0);
}

// A parameter file with no field records gets through to the templates; the first missing template
// stops the load with one box.
TEST(FormularLaden, FailedTemplatesStopEarlyAfterTheFieldRecords) {
    ProgrammOrdner o;
    o.benutzer();
    o.zeilen("WR/WRprgparam.txt", {"[PARAM]", "WAEHRUNG=CHF", "[VBFELDER]"});
    Formular f(o, "WR");
    EXPECT_EQ(f.logik->laden(), LadeErgebnis::FruehGestoppt);
    ASSERT_EQ(f.tp.meldungen.gezeigt().size(), 1u);
    // The fixed text, the file that is missing, and what it means.
    EXPECT_EQ(f.tp.meldungen.letzte().text,
              "Fehler beim Lesen von WINDIR. Fehler:53 Datei nicht gefunden. Bitte Meldung an die Brisvane GmbH.\n"
              "Die Seitenvorlage " +
                  (o.pfad() / "WR" / "WRseite001.crq").string() +
                  " ist nicht vorhanden.\n"
                  "Ohne die Seitenvorlagen können Vorschau, Druck und PDF dieses Mietvertrags nicht erstellt werden.");
    // Steps before the templates ran: the template path points to the work folder and WAEHRUNG=CHF
    // was taken.
    EXPECT_EQ(f.vertrag.vorlagenPfad, o.arbeitsOrdner("WR"));
    EXPECT_EQ(f.vertrag.waehrung, "CHF");
    EXPECT_FALSE(f.vertrag.druckWerte.has_value());
    EXPECT_FALSE(f.logik->zustand().druckErlaubt);
    EXPECT_EQ(f.huelle.mit("panel"), (std::vector<std::string>{"panel:0:1"}));
}

// A shipped page template cut to half its bytes: named at the load, and the
// contract cannot be previewed or printed (F8 and the print tool do nothing).
TEST(FormularLaden, ACutTemplateIsNamedAndTheContractIsNotPrinted) {
    auto o = installiert("WR");
    const fs::path seite = o->pfad() / "WR" / "WRseite003.crq";
    // Halving the file leaves it present but incomplete, so it is the content check, not the
    // existence check, that must catch it.
    fs::resize_file(seite, fs::file_size(seite) / 2);
    Formular f(*o, "WR");
    EXPECT_EQ(f.logik->laden(), LadeErgebnis::FruehGestoppt);
    ASSERT_EQ(f.tp.meldungen.gezeigt().size(), 1u);
    const std::string& text = f.tp.meldungen.letzte().text;
    // rfind with position 0 returns 0 only when the text starts with the given prefix.
    EXPECT_EQ(text.rfind("Die Seitenvorlage " + seite.string() + " ist beschädigt oder unvollständig", 0), 0u) << text;
    EXPECT_FALSE(f.logik->zustand().druckErlaubt);
    f.logik->befehl("DRUCK");
    EXPECT_TRUE(f.befehle.empty());
}

// After the boxes of the load, F8, the DRUCK command and the disabled
// print tool say again why the contract cannot be printed.
TEST(FormularLaden, F8AfterADamagedTemplateSaysWhyItCannotPrint) {
    // After a damaged template, every print way shows one OK box whose reason repeats the load's
    // first line between a fixed head and a fixed tail.
    auto o = installiert("WR");
    const fs::path seite = o->pfad() / "WR" / "WRseite003.crq";
    fs::resize_file(seite, fs::file_size(seite) / 2);
    Formular f(*o, "WR");
    ASSERT_EQ(f.logik->laden(), LadeErgebnis::FruehGestoppt);
    f.logik->aktivieren();
    // The middle line is taken from the load's own box, so the expected reason does not depend on
    // the wording of the damage text.
    const std::string geladen = f.tp.meldungen.letzte().text;
    const std::string ersteZeile = geladen.substr(0, geladen.find('\n'));
    const std::string erwartet =
        "Der Mietvertrag kann nicht gedruckt werden: die Seitenvorlagen konnten beim Öffnen des Formulars nicht "
        "bereitgestellt werden.\n" +
        ersteZeile +
        "\nOhne die Seitenvorlagen können Vorschau, Druck und PDF dieses Mietvertrags nicht erstellt werden. Sie "
        "werden beim nächsten Öffnen des Formulars erneut geprüft.";
    EXPECT_EQ(ersteZeile.rfind("Die Seitenvorlage " + seite.string() + " ist beschädigt", 0), 0u) << ersteZeile;

    ASSERT_NO_FATAL_FAILURE(jederDruckWegZeigt(f, erwartet, platform::Knoepfe::OK));
    EXPECT_TRUE(f.befehle.empty());
}

// Whatever stopped the load early, the disabled print tool (toolbar and
// "Datei" menu) names the reason in its tip, and F8, the DRUCK command and
// a click on the tool show that same reason in a box: never nothing.
TEST(FormularLaden, TheRefusedPrintToolAndF8SayWhyForEveryEarlyStop) {
    // One way to make the load stop early, and the first line its print reason must start with.
    struct Fall {
        const char* name;
        std::function<void(const ProgrammOrdner&)> anrichten;
        const char* ersteZeile;  // of the reason
    };
    const char* ohneSeiten =
        "Der Mietvertrag kann nicht gedruckt werden: die Seitenvorlagen konnten beim Öffnen des Formulars nicht "
        "bereitgestellt werden.";
    const char* ohneFelder =
        "Der Mietvertrag kann nicht gedruckt werden: die Eingabefelder konnten beim Öffnen des Formulars nicht aus "
        "der Parameterdatei geladen werden.";
    // Three early stops: a halved template gives the template reason, while a missing parameter
    // file and broken field records both give the field reason.
    const Fall faelle[] = {
        {"Seitenvorlage gekürzt",
         [](const ProgrammOrdner& o) {
             const fs::path seite = o.pfad() / "WR" / "WRseite003.crq";
             fs::resize_file(seite, fs::file_size(seite) / 2);
         },
         ohneSeiten},
        {"Parameterdatei fehlt", [](const ProgrammOrdner& o) { fs::remove(o.pfad() / "WR" / "WRprgparam.txt"); },
         ohneFelder},
        {"Feldsätze beschädigt (ein Schlüssel doppelt)",
         [](const ProgrammOrdner& o) {
             // The two inserted records differ only in letter case, and the load still has to
             // treat them as one key used twice.
             std::string text = *o.lesen("WR/WRprgparam.txt");
             // The shipped parameter file has CRLF line ends, so the section header is searched
             // with them and the records are inserted right after it.
             const std::string abschnitt = "[VBFELDER]\r\n";
             text.insert(text.find(abschnitt) + abschnitt.size(),
                         "txtM000=txtM000;1;1;1;1;A;8;0;0;0;-1;a;0;1;-1;0\r\n"
                         "TXTM000=TXTM000;1;1;1;1;A;8;0;0;0;-1;a;0;1;-1;0\r\n");
             o.schreiben("WR/WRprgparam.txt", text);
         },
         ohneFelder},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto o = installiert("WR");
        fall.anrichten(*o);
        Formular f(*o, "WR");
        ASSERT_EQ(f.logik->laden(), LadeErgebnis::FruehGestoppt);
        ASSERT_FALSE(f.tp.meldungen.gezeigt().empty());
        // Taken before activation, which may show boxes of its own.
        const std::string erstesGeladen = f.tp.meldungen.gezeigt().front().text;
        f.logik->aktivieren();

        // The reason is stored in the form state; the tips and all three print ways must show this
        // same text.
        const std::string grund = f.logik->zustand().druckSperrGrund;
        EXPECT_EQ(grund.rfind(std::string(fall.ersteZeile) + "\n", 0), 0u) << grund;
        // What the load showed first is said again.
        const std::string ersteZeile = erstesGeladen.substr(0, erstesGeladen.find('\n'));
        // The load's first line must reappear inside the reason.
        EXPECT_NE(grund.find(ersteZeile), std::string::npos) << grund;

        // Both the toolbar and the Datei menu print entries are disabled and carry the reason as
        // tip.
        for (const std::string_view band : {kBandToolBar, kBandDatei}) {
            EXPECT_FALSE(f.werkzeug(band, kWzDruck).aktiv) << band;
            EXPECT_EQ(f.werkzeug(band, kWzDruck).tipp, grund) << band;
        }
        ASSERT_NO_FATAL_FAILURE(jederDruckWegZeigt(f, grund));
        EXPECT_TRUE(f.befehle.empty());
    }
}

// An exception thrown while the load asks for the default printer fails the load with one box
// naming its message, and the hourglass is ended.
TEST(FormularLaden, ALogicFaultIsReportedAsWhatItIs) {
    auto o = installiert("WR");
    Formular f(*o, "WR");
    f.huelle.druckerFehler = [] { throw std::logic_error("Index ausserhalb"); };
    f.tp.meldungen.antworten(Antwort::OK);
    EXPECT_EQ(f.logik->laden(), LadeErgebnis::Fehlgeschlagen);
    ASSERT_EQ(f.tp.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(f.tp.meldungen.letzte().text, "Unerwarteter Fehler beim Laden des Vertrags: Index ausserhalb");
    EXPECT_FALSE(f.tp.sanduhr.aktiv());
    // unerwarteterLadeFehler maps a filesystem error to the text of kFehlerPfadDatei and bad_alloc
    // to the text of error 7, whatever their own messages say.
    EXPECT_EQ(unerwarteterLadeFehler(fs::filesystem_error("x", std::make_error_code(std::errc::io_error))),
              fehlerText(kFehlerPfadDatei));
    EXPECT_EQ(unerwarteterLadeFehler(std::bad_alloc()), fehlerText(7));
}

TEST(FormularLaden, RunTimeErrorFailsTheLoadAndActivationCloses) {
    auto o = installiert("WR");
    // A folder with the old archive file's name cannot be taken over, which raises a run-time
    // error in the archive step.
    fs::create_directories(o->pfad() / "WR" / "Archiv.ini");  // cannot be copied
    Formular f(*o, "WR");
    bool startOffenBeiMeldung = false;
    // Records whether the splash was still open at the moment the box appeared, then answers OK.
    f.tp.meldungen.reaktion = [&](const platform::Meldung&) -> std::optional<Antwort> {
        startOffenBeiMeldung = f.huelle.startBildschirmOffen;
        return Antwort::OK;
    };
    EXPECT_EQ(f.logik->laden(), LadeErgebnis::Fehlgeschlagen);
    EXPECT_TRUE(f.logik->zustand().ladenFehlgeschlagen);
    ASSERT_EQ(f.tp.meldungen.gezeigt().size(), 1u);
    // The reader's reason for the file that cannot be copied.
    EXPECT_EQ(f.tp.meldungen.letzte().text, keineDateiMeldung(o->pfad() / "WR" / "Archiv.ini"));
    EXPECT_EQ(f.tp.meldungen.letzte().titel, "");
    // The box shows over the splash, and the splash is closed only afterwards.
    EXPECT_TRUE(startOffenBeiMeldung);
    EXPECT_FALSE(f.huelle.startBildschirmOffen);
    EXPECT_FALSE(f.tp.sanduhr.aktiv());
    // Steps before the error stay done; the rest did not run.
    EXPECT_EQ(f.vertrag.paramDatei, o->pfad() / "WR" / "WRprgparam.txt");
    // Page count 0 shows the steps after the archive take-over did not run.
    EXPECT_EQ(f.vertrag.seitenAnzahl, 0);

    // Activating a failed form unloads its window once and leaves no active window.
    f.logik->aktivieren();
    EXPECT_EQ(f.huelle.entladen_, 1);
    EXPECT_EQ(f.vertrag.aktivesFenster, nullptr);
    // A close by program then goes through without any further box.
    EXPECT_TRUE(f.logik->schliessenAnfrage(SchliessGrund::Programm));
    EXPECT_EQ(f.tp.meldungen.gezeigt().size(), 1u);
}

// A margin beyond the number range is that setting's error: named with its
// file and key, the default is taken and the load goes on.
TEST(FormularLaden, AnUnusableMarginIsNamedAndTheDefaultTaken) {
    // Each bad setting is named with its file, section or key, its default is taken and the load
    // still completes.
    auto o = installiert("WR");
    const fs::path param = o->pfad() / "WR" / "WRprgparam.txt";
    // 45 nines overflow the margin's number type, so the box carries the overflow error text.
    ASSERT_TRUE(iniSchreiben("PARAM", "Oberer Rand", param, std::string(45, '9')));
    ASSERT_TRUE(iniSchreiben("PARAM", "ZEILEN_ABSTAND", param, "1E400"));
    ASSERT_TRUE(iniSchreiben("FRMMAIN_WR", "INWORTEN", param, "70000"));
    Formular f(*o, "WR");
    EXPECT_EQ(f.logik->laden(), LadeErgebnis::Vollstaendig);
    const auto texte = f.tp.meldungen.texte();
    ASSERT_EQ(texte.size(), 2u);  // "1E400" is no number at all: 0 as before
    // The INWORTEN value is named with its key and [FRMMAIN_WR] section and replaced by 0.
    EXPECT_NE(texte[1].find("INWORTEN"), std::string::npos) << texte[1];
    EXPECT_NE(texte[1].find("[FRMMAIN_WR]"), std::string::npos) << texte[1];
    EXPECT_EQ(f.logik->zustand().inWorten, 0);
    EXPECT_NE(texte[0].find(param.string()), std::string::npos) << texte[0];
    EXPECT_NE(texte[0].find("Oberer Rand"), std::string::npos) << texte[0];
    EXPECT_NE(texte[0].find(fehlerText(kFehlerUeberlauf)), std::string::npos) << texte[0];
    // Both the overflowed margin and the unparsable line spacing end at 0.
    EXPECT_EQ(f.vertrag.obererRand, 0.0f);
    EXPECT_EQ(f.vertrag.zeilenAbstand, 0.0f);
}

TEST(FormularLaden, UnusableSettingsFilesAreNamed) {
    auto o = installiert("WR");
    // One byte over kHoechstDateiGroesse is enough to be refused for size; the first box names the
    // user file as too large.
    fs::resize_file(o->benutzerDatei(), kHoechstDateiGroesse + 1);  // sparse
    Formular f(*o, "WR");
    f.logik->laden();
    const auto texte = f.tp.meldungen.texte();
    ASSERT_FALSE(texte.empty());
    EXPECT_NE(texte[0].find(o->benutzerDatei().string()), std::string::npos) << texte[0];
    EXPECT_NE(texte[0].find("zu groß"), std::string::npos) << texte[0];
}

// A parameter file that is no readable file of sane size is named once,
// with its reason, by the step that then stops the load.
TEST(FormularLaden, AnUnreadableParameterFileIsNamedInOneBox) {
    // Each case puts something at the parameter file's path that is not a readable file of allowed
    // size and checks for one box with path and reason.
    struct Fall {
        const char* name;
        std::function<void(const fs::path&)> machen;
        const char* grund;
    };
    const Fall faelle[] = {
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "keine Datei"},
        {"/dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "keine Datei"},
        {"zu groß", [](const fs::path& p) { fs::resize_file(p, kHoechstDateiGroesse + 1); }, "zu groß"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto o = installiert("WR");
        const fs::path param = o->pfad() / "WR" / "WRprgparam.txt";
        // The oversize case grows the existing file; the other two remove it first to put a FIFO
        // or a link in its place.
        if (std::string_view(fall.name) != "zu groß") fs::remove(param);
        fall.machen(param);
        Formular f(*o, "WR");
        EXPECT_EQ(f.logik->laden(), LadeErgebnis::FruehGestoppt);
        const auto texte = f.tp.meldungen.texte();
        ASSERT_EQ(texte.size(), 1u) << ::testing::PrintToString(texte);
        EXPECT_NE(texte[0].find(param.string()), std::string::npos) << texte[0];
        EXPECT_NE(texte[0].find(fall.grund), std::string::npos) << texte[0];
    }
}

// INWORTEN is read as a number with rounding to the nearest even integer on halves (2.5 gives 2,
// 3.5 gives 4), leading spaces skipped and trailing text ignored (" 1x" gives 1); text that is no
// number gives 0.
TEST(FormularLaden, AmountInWordsSettings) {
    struct Fall {
        const char* zeile;  // nullptr: key missing
        int inWorten;
    };
    const Fall faelle[] = {{nullptr, 0},        {"INWORTEN=1", 1},   {"INWORTEN=2", 2},  {"INWORTEN=abc", 0},
                           {"INWORTEN=2.5", 2}, {"INWORTEN=3.5", 4}, {"INWORTEN= 1x", 1}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zeile ? fall.zeile : "(fehlt)");
        ProgrammOrdner o;
        o.benutzer();
        // All 16 templates are given so the template step has what it needs; the load result
        // itself is not checked.
        o.seiten("WR", 16);
        if (fall.zeile)
            o.zeilen("WR/WRprgparam.txt", {"[FRMMAIN_WR]", fall.zeile, "INWTYP1=k;m;p"});
        else
            o.zeilen("WR/WRprgparam.txt", {"[FRMMAIN_WR]", "INWTYP1=0;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15"});
        Formular f(o, "WR");
        f.logik->laden();
        const FormZustand& z = f.logik->zustand();
        EXPECT_EQ(z.inWorten, fall.inWorten);
        if (fall.zeile) {
            EXPECT_EQ(z.wortFuer(','), "k");
            EXPECT_EQ(z.wortFuer('-'), "m");
            EXPECT_EQ(z.wortFuer('.'), "p");
            EXPECT_EQ(z.wortFuer('/'), "");
            EXPECT_EQ(z.wortFuer('9'), "");
        } else {
            // With 16 values from ',' (code 44) on, '9' (code 57) is 13 places further and gets
            // "13"; the words are read even though INWORTEN is missing.
            EXPECT_EQ(z.wortFuer(','), "0");
            EXPECT_EQ(z.wortFuer('9'), "13");
        }
    }
}

// The current printer is DRUCKER from the user file when set and the window's default otherwise;
// the default printer is always what the window reports, even when empty.
TEST(FormularLaden, PrinterNames) {
    struct Fall {
        const char* drucker;   // [PARAM] DRUCKER of Benutzer.txt
        const char* standard;  // the default printer
        const char* akt;
    };
    const Fall faelle[] = {
        {"DRUCKER=", "Laser 1", "Laser 1"}, {"DRUCKER=Büro-Drucker", "Laser 1", "Büro-Drucker"}, {"DRUCKER=", "", ""}};
    for (const Fall& fall : faelle) {
        auto o = installiert("WR", {fall.drucker});
        Formular f(*o, "WR");
        f.huelle.drucker = fall.standard;
        ASSERT_EQ(f.logik->laden(), LadeErgebnis::Vollstaendig);
        EXPECT_EQ(f.vertrag.aktDrucker, fall.akt);
        EXPECT_EQ(f.vertrag.stdDrucker, fall.standard);
        // Activation works without any printer; the factor is fixed.
        f.logik->aktivieren();
        // The tip is the fixed text followed by the current printer, also when that printer is
        // empty.
        EXPECT_EQ(f.werkzeug(kBandToolBar, kWzDruck).tipp, std::string("Druckvorschau (F8) ") + fall.akt);
        EXPECT_DOUBLE_EQ(f.vertrag.lenFaktor, 46.56);
    }
}

// The layout switch needs "/LM" in capitals: "/lm" and "x/Lm" do not count, while "/LMX" and "/LM"
// after another switch do; it shows the page checkboxes and the kWzTalmo menu tool.
TEST(FormularLaden, LayoutModeSwitch) {
    struct Fall {
        const char* kommandozeile;
        bool layout;
    };
    const Fall faelle[] = {{"", false},    {"/LM", true},        {"/lm", false},
                           {"/LMX", true}, {"/encMV /LM", true}, {"x/Lm", false}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.kommandozeile);
        auto o = installiert("WR");
        Formular f(*o, "WR", fall.kommandozeile);
        f.logik->laden();
        EXPECT_EQ(f.vertrag.layoutModus, fall.layout);
        EXPECT_EQ(f.logik->kontext().layoutModus, fall.layout);
        EXPECT_EQ(f.el(K::CheckBox, 0).sichtbar, fall.layout);
        EXPECT_EQ(f.el(K::CheckBox, 700).sichtbar, fall.layout);
        EXPECT_EQ(f.werkzeug(kBandMenue, kWzTalmo).sichtbar, fall.layout);
    }
}

// Interim save is on only for -1, leading spaces allowed and trailing text ignored; "Ja", 0 and
// empty leave it off.
TEST(FormularLaden, InterimSaveSwitch) {
    struct Fall {
        const char* zeile;
        bool an;
    };
    const Fall faelle[] = {{"", false},
                           {"Zwischenspeicherung=", false},
                           {"Zwischenspeicherung=0", false},
                           {"Zwischenspeicherung=Ja", false},
                           {"Zwischenspeicherung=-1", true},
                           {"Zwischenspeicherung= -1 /* an */", true}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        auto o = installiert("WR", {"[BENUTZER]", fall.zeile});
        Formular f(*o, "WR");
        ASSERT_EQ(f.logik->laden(), LadeErgebnis::Vollstaendig);
        EXPECT_EQ(f.logik->zustand().zwischenspeicherungBeimStart, fall.an);
        // Only the toolbar's save and open tools follow the switch.
        EXPECT_EQ(f.werkzeug(kBandToolBar, kWzSichern).sichtbar, fall.an);
        EXPECT_EQ(f.werkzeug(kBandToolBar, kWzOeffnen).sichtbar, fall.an);
        // The "Datei" menu keeps both; the list keeps both names.
        EXPECT_TRUE(f.werkzeug(kBandDatei, kWzSichern).sichtbar);
        EXPECT_NE(f.logik->zustand().befehlsListe.find(";SAVE;"), std::string::npos);
    }
}

// Cases: old file only is moved to Archiv.txt; both present moves the old content in and keeps the
// previous Archiv.txt as .bak; Archiv.txt only stays as it is; neither leaves nothing. The old
// file is gone in every case.
TEST(ArchivUebernahme, FourCases) {
    struct Fall {
        const char* ini;  // nullptr: absent
        const char* txt;
        const char* txtDanach;
        const char* bak;
    };
    const Fall faelle[] = {
        {"alt", nullptr, "alt", nullptr},
        {"alt", "aktuell", "alt", "aktuell"},
        {nullptr, "aktuell", "aktuell", nullptr},
        {nullptr, nullptr, nullptr, nullptr},
    };
    for (const Fall& fall : faelle) {
        ProgrammOrdner o;
        if (fall.ini) o.schreiben("WR/Archiv.ini", fall.ini);
        if (fall.txt) o.schreiben("WR/Archiv.txt", fall.txt);
        // Needed for the last case, where no file write creates the folder.
        fs::create_directories(o.pfad() / "WR");
        ASSERT_TRUE(archivUebernehmen(o.pfad() / "WR" / "Archiv.ini", o.pfad() / "WR" / "Archiv.txt").ok());
        EXPECT_FALSE(fs::exists(o.pfad() / "WR" / "Archiv.ini"));
        EXPECT_EQ(o.lesen("WR/Archiv.txt"), fall.txtDanach ? std::optional<std::string>(fall.txtDanach) : std::nullopt);
        EXPECT_EQ(o.lesen("WR/Archiv.txt.bak"), fall.bak ? std::optional<std::string>(fall.bak) : std::nullopt);
    }
}

// The old file sits in a folder that only allows reading, so it cannot be deleted; the take-over
// still succeeds and the content arrives in Archiv.txt.
TEST(ArchivUebernahme, AFailedDeleteOfTheOldFileDoesNotFail) {
    ProgrammOrdner o;
    o.schreiben("WR/alt/Archiv.ini", "alt");
    ::chmod(o.pfad().c_str(), 0755);
    ::chmod((o.pfad() / "WR" / "alt").c_str(), 0555);
    // The new file may be written, the old one cannot be deleted.
    dorvala::testing::demKindGeben(o.pfad() / "WR");
    const int ergebnis = dorvala::testing::ohneVorrechte([&] {
        // Return 2 for an error result, 1 if the old file vanished anyway, 0 as expected.
        if (!archivUebernehmen(o.pfad() / "WR" / "alt" / "Archiv.ini", o.pfad() / "WR" / "Archiv.txt")) return 2;
        return fs::exists(o.pfad() / "WR" / "alt" / "Archiv.ini") ? 0 : 1;
    });
    EXPECT_EQ(ergebnis, 0) << "2: an error was returned; 1: the old file was deleted after all";
    EXPECT_EQ(o.lesen("WR/Archiv.txt"), "alt");
    ::chmod((o.pfad() / "WR" / "alt").c_str(), 0755);
}

// Copying into a folder that does not exist returns the writer's error with kFehlerPfadDatei and
// its folder text, and the old file is not touched.
TEST(ArchivUebernahme, ACopyThatCannotBeMadeIsThePathErrorAndKeepsTheOldFile) {
    ProgrammOrdner o;
    o.schreiben("WR/Archiv.ini", "alt");
    const fs::path neu = o.pfad() / "WR" / "fehlt" / "Archiv.txt";
    const Erfolg e = archivUebernehmen(o.pfad() / "WR" / "Archiv.ini", neu);
    ASSERT_FALSE(e);
    // The writer's own error: its number and its reason.
    EXPECT_EQ(e.fehler(), Fehler("Der Ordner " + neu.parent_path().string() + " existiert nicht.", kFehlerPfadDatei));
    EXPECT_EQ(o.lesen("WR/Archiv.ini"), "alt");
}

// The reason of the read that failed is kept: an old file without read
// permission is error 70 with the reader's text, not a path error.
TEST(ArchivUebernahme, AnUnreadableOldFileKeepsTheReadersReason) {
    // With mode 0 the old file cannot be read without privileges; the error must be
    // kFehlerZugriffVerweigert with the reader's text, and Archiv.txt stays as it was.
    ProgrammOrdner o;
    o.schreiben("WR/Archiv.ini", "alt");
    o.schreiben("WR/Archiv.txt", "aktuell");
    const fs::path alt = o.pfad() / "WR" / "Archiv.ini";
    // The folders may be searched by anyone, the old file read by no one.
    ::chmod(o.pfad().c_str(), 0755);
    ::chmod((o.pfad() / "WR").c_str(), 0755);
    ::chmod(alt.c_str(), 0);
    const int ergebnis = dorvala::testing::ohneVorrechte([&] {
        const Erfolg e = archivUebernehmen(alt, o.pfad() / "WR" / "Archiv.txt");
        if (e) return 2;
        // The whole error is compared, text and number together, against the reader's own reason.
        return e.fehler() ==
                       Fehler("Die Datei " + alt.string() + " kann nicht gelesen werden.", kFehlerZugriffVerweigert)
                   ? 0
                   : 1;
    });
    EXPECT_EQ(ergebnis, 0) << "2: no error; 1: another error";
    ::chmod(alt.c_str(), 0644);
    EXPECT_EQ(o.lesen("WR/Archiv.txt"), "aktuell");
    // Permission is restored first so the later reads can see the file.
    EXPECT_TRUE(fs::exists(alt));
}

// During a normal load the old archive file's content moves into Archiv.txt and the old file is
// removed.
TEST(ArchivUebernahme, TheLoadTakesTheOldFileOver) {
    auto o = installiert("WR");
    o->schreiben("WR/Archiv.ini", "[MVFELDER]\r\n");
    Formular f(*o, "WR");
    EXPECT_EQ(f.logik->laden(), LadeErgebnis::Vollstaendig);
    EXPECT_EQ(o->lesen("WR/Archiv.txt"), "[MVFELDER]\r\n");
    EXPECT_FALSE(fs::exists(o->pfad() / "WR" / "Archiv.ini"));
}

// Fixture for tests after a complete WR load; the window log is cleared so each test sees only its
// own entries, and a failed load aborts the test in SetUp.
struct Geladen : ::testing::Test {
    std::unique_ptr<ProgrammOrdner> o;
    std::unique_ptr<Formular> f;
    void SetUp() override {
        o = installiert("WR");
        f = std::make_unique<Formular>(*o, "WR");
        ASSERT_EQ(f->logik->laden(), LadeErgebnis::Vollstaendig);
        f->huelle.protokoll.clear();
    }
};

// Activation makes this window the active one, focuses the first field of page 1, switches the
// library tools and puts the current printer into the print tip.
TEST_F(Geladen, ActivationEnablesToolsSetsTheTipAndFocusesTheFirstField) {
    f->logik->aktivieren();
    EXPECT_EQ(f->vertrag.aktivesFenster, &f->huelle);
    EXPECT_EQ(f->huelle.protokoll, std::vector<std::string>{"fokus:T0"});
    for (auto name : {"NEW", "OPEN", "SAVE", "DRUCK", "DR_EINR", "END", "HELP"})
        EXPECT_TRUE(f->bibliothek(name).aktiv) << name;
    for (auto name : {"VORSCHAU", "CANCEL", "SUCHE"}) EXPECT_FALSE(f->bibliothek(name).aktiv) << name;
    EXPECT_EQ(f->werkzeug(kBandToolBar, kWzDruck).tipp, "Druckvorschau (F8) Laser 1");
    EXPECT_DOUBLE_EQ(f->vertrag.lenFaktor, kLenFaktor);

    // Another printer chosen meanwhile: the tip follows, the factor does not.
    f->vertrag.aktDrucker = "Tinte 2";
    f->huelle.tab = 2;
    f->huelle.protokoll.clear();
    f->logik->aktivieren();
    EXPECT_EQ(f->werkzeug(kBandToolBar, kWzDruck).tipp, "Druckvorschau (F8) Tinte 2");
    EXPECT_DOUBLE_EQ(f->vertrag.lenFaktor, kLenFaktor);
    // Focus is set only when the selected tab is the first.
    EXPECT_TRUE(f->huelle.protokoll.empty());  // second tab: the focus stays

    f->huelle.tab = 1;
    // With the first field disabled, activation on tab 1 sets no focus either.
    f->model->setzeAktiv(*f->model->finden(K::TextBox, 0), false);  // after a real print
    f->logik->aktivieren();
    EXPECT_TRUE(f->huelle.protokoll.empty());
}

// Each case gives key, modifier, whether the key is consumed and which commands are dispatched: F5
// to F9 map to commands, F8 also with Ctrl or Shift, other function keys are consumed silently,
// while Alt+F4 and a plain letter are left to the window.
TEST_F(Geladen, FunctionKeys) {
    f->logik->aktivieren();
    struct Fall {
        int code;
        int umschalt;
        bool verbraucht;
        std::vector<std::string> befehle;
    };
    const Fall faelle[] = {
        {kTasteF5, kUmschaltKeine, true, {"NEW"}},     {kTasteF6, kUmschaltKeine, true, {"OPEN"}},
        {kTasteF7, kUmschaltKeine, true, {"SAVE"}},    {kTasteF8, kUmschaltKeine, true, {"DRUCK"}},
        {kTasteF8, kUmschaltStrg, true, {"DRUCK"}},    {kTasteF8, kUmschaltShift, true, {"DRUCK"}},
        {kTasteF9, kUmschaltKeine, true, {"DR_EINR"}}, {kTasteF2, kUmschaltKeine, true, {}},
        {kTasteF3, kUmschaltKeine, true, {}},          {kTasteF4, kUmschaltKeine, true, {}},
        {kTasteF10, kUmschaltKeine, true, {}},         {kTasteF11, kUmschaltKeine, true, {}},
        {kTasteF4, kUmschaltAlt, false, {}},           {65, kUmschaltKeine, false, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.code);
        f->befehle.clear();
        EXPECT_EQ(f->logik->tasteGedrueckt(fall.code, fall.umschalt), fall.verbraucht);
        EXPECT_EQ(f->befehle, fall.befehle);
    }
    // F1: the help file of the WR folder, whatever the type; a missing one
    // is named instead of being handed to the desktop.
    const std::filesystem::path hilfe = o->pfad() / "WR" / "pdfhlpKLV.pdf";
    // Removing the help file makes the F1 case independent of whether the shipped files bring one.
    std::filesystem::remove(hilfe);
    const std::size_t gezeigt = f->tp.meldungen.gezeigt().size();
    EXPECT_TRUE(f->logik->tasteGedrueckt(kTasteF1));
    EXPECT_TRUE(f->tp.desktop.dateien().empty());
    ASSERT_EQ(f->tp.meldungen.gezeigt().size(), gezeigt + 1);
    EXPECT_EQ(f->tp.meldungen.gezeigt().back().text, "Die Hilfedatei \"" + hilfe.string() + "\" ist nicht vorhanden.");
    // Once the file exists, F1 hands it to the desktop instead of showing a box.
    ASSERT_TRUE(dateiAtomarSchreiben(hilfe, "%PDF"));
    EXPECT_TRUE(f->logik->tasteGedrueckt(kTasteF1));
    ASSERT_EQ(f->tp.desktop.dateien().size(), 1u);
    EXPECT_EQ(f->tp.desktop.dateien().back(), o->pfad() / "WR" / "pdfhlpKLV.pdf");
    // A disabled tool: nothing runs, the key is still consumed.
    f->logik->steuerung().TB_Set(";HELP;NEW;");
    f->befehle.clear();
    EXPECT_TRUE(f->logik->tasteGedrueckt(kTasteF8));
    EXPECT_TRUE(f->befehle.empty());
}

// Without a distributor, help is still opened by the logic itself while any other command shows
// kBefehlFehlt and leaves the window untouched.
TEST_F(Geladen, WithoutACommandHandlerHelpOpensAndOtherCommandsSaySo) {
    f->logik->setzeVerteiler({});
    ASSERT_TRUE(dateiAtomarSchreiben(o->pfad() / "WR" / "pdfhlpKLV.pdf", "%PDF"));
    f->logik->befehl(kWzHilfe);
    ASSERT_EQ(f->tp.desktop.dateien().size(), 1u);
    EXPECT_EQ(f->tp.desktop.dateien().back(), o->pfad() / "WR" / "pdfhlpKLV.pdf");

    const std::size_t vorher = f->tp.meldungen.gezeigt().size();
    f->logik->befehl("NEW");
    ASSERT_EQ(f->tp.meldungen.gezeigt().size(), vorher + 1);
    EXPECT_EQ(f->tp.meldungen.letzte().text, kBefehlFehlt);
    EXPECT_TRUE(f->huelle.protokoll.empty());  // the form stays as it is
}

// Only a user close with changes asks; Nein keeps everything, while any close that goes through
// drops the print values, clears the active window and tells the window once.
TEST_F(Geladen, ClosingAsksOnlyAUserCloseWithChanges) {
    struct Fall {
        SchliessGrund grund;
        bool geaendert;
        std::optional<Antwort> antwort;  // nullopt: no question expected
        bool schliesst;
    };
    const Fall faelle[] = {
        {SchliessGrund::Benutzer, false, std::nullopt, true}, {SchliessGrund::Benutzer, true, Antwort::Nein, false},
        {SchliessGrund::Benutzer, true, Antwort::Ja, true},   {SchliessGrund::Programm, true, std::nullopt, true},
        {SchliessGrund::System, true, std::nullopt, true},
    };
    for (const Fall& fall : faelle) {
        // Refilled for each case because a successful close drops them.
        f->vertrag.druckWerte.emplace();
        f->vertrag.druckWerte->setzen("4.1 Kaltmiete", "500,00");
        f->logik->aktivieren();
        f->vertrag.datenGeaendert = fall.geaendert;
        f->tp.meldungen.zuruecksetzen();
        f->huelle.protokoll.clear();
        if (fall.antwort) f->tp.meldungen.antworten(*fall.antwort);

        EXPECT_EQ(f->logik->schliessenAnfrage(fall.grund), fall.schliesst);
        EXPECT_EQ(f->tp.meldungen.gezeigt().size(), fall.antwort ? 1u : 0u);
        EXPECT_EQ(f->tp.meldungen.unerwartet(), 0);
        if (fall.antwort) {
            const auto& m = f->tp.meldungen.letzte();
            EXPECT_EQ(m.text, "Wollen Sie das Programm beenden ohne die Änderungen zu speichern ?.");
            EXPECT_EQ(m.titel, "Programm beenden");
            EXPECT_EQ(m.knoepfe, platform::Knoepfe::JaNein);
            EXPECT_EQ(m.standard, platform::StandardKnopf::Erster);
        }
        if (fall.schliesst) {
            EXPECT_FALSE(f->vertrag.druckWerte.has_value());
            EXPECT_EQ(f->vertrag.aktivesFenster, nullptr);
            EXPECT_EQ(f->huelle.protokoll, std::vector<std::string>{"schliessen"});
        } else {
            ASSERT_TRUE(f->vertrag.druckWerte.has_value());
            // Written as "Kaltmiete" and read as "KALTMIETE": the lookup ignores letter case.
            EXPECT_EQ(f->vertrag.druckWerte->wert("4.1 KALTMIETE"), "500,00");
            EXPECT_TRUE(f->vertrag.datenGeaendert);
            EXPECT_EQ(f->vertrag.aktivesFenster, &f->huelle);
            EXPECT_TRUE(f->huelle.protokoll.empty());
        }
    }
}

// END asks only when there are changes: Nein keeps the form, Ja unloads it. The window's following
// close by program asks nothing more, and END never goes to the distributor.
TEST_F(Geladen, EndAsksOnceAndClosesByProgram) {
    f->logik->aktivieren();
    const WerkzeugOrt ende = *f->logik->leiste().eintrag(kBandToolBar, kWzEnde);

    f->vertrag.datenGeaendert = true;
    f->tp.meldungen.antworten(Antwort::Nein);
    f->logik->steuerung().werkzeugKlick(ende);
    EXPECT_EQ(f->huelle.entladen_, 0);
    EXPECT_TRUE(f->vertrag.datenGeaendert);

    f->tp.meldungen.antworten(Antwort::Ja);
    EXPECT_TRUE(f->logik->tasteGedrueckt(kTasteF12));
    EXPECT_EQ(f->huelle.entladen_, 1);
    // The window's close runs as a close by program: no second question.
    EXPECT_TRUE(f->logik->schliessenAnfrage(SchliessGrund::Programm));
    EXPECT_EQ(f->tp.meldungen.gezeigt().size(), 2u);
    EXPECT_EQ(f->tp.meldungen.unerwartet(), 0);
    EXPECT_TRUE(f->befehle.empty());

    // Without changes no question at all.
    f->vertrag.datenGeaendert = false;
    f->logik->befehl(kWzEnde);
    EXPECT_EQ(f->huelle.entladen_, 2);
    EXPECT_EQ(f->tp.meldungen.gezeigt().size(), 2u);
}

// END unloads the window of its own logic, whichever window is recorded as active, and also with
// none.
TEST_F(Geladen, EndClosesItsOwnFormEvenWhenAnotherWindowWasActivatedLast) {
    // A second window that only counts its unloads, to show END does not reach it.
    struct Anderes : ProgrammFenster {
        int entladen_ = 0;
        void entladen() override { ++entladen_; }
    } anderes;
    f->logik->aktivieren();
    f->vertrag.aktivesFenster = &anderes;
    f->vertrag.datenGeaendert = false;
    f->logik->befehl(kWzEnde);
    EXPECT_EQ(f->huelle.entladen_, 1);
    EXPECT_EQ(anderes.entladen_, 0);
    f->vertrag.aktivesFenster = nullptr;
    f->logik->befehl(kWzEnde);
    EXPECT_EQ(f->huelle.entladen_, 2);
}

// A click on the shown tab only sets focus; another tab shows its panel, hides the old one,
// redraws and focuses that page's first field; a set switch lock drops the click.
TEST_F(Geladen, TabClicks) {
    f->logik->tabKlick();  // the page already shown: no panel change, focus all the same
    EXPECT_EQ(f->huelle.protokoll, std::vector<std::string>{"fokus:T0"});

    f->huelle.protokoll.clear();
    f->huelle.tab = 3;
    f->logik->tabKlick();
    EXPECT_EQ(f->huelle.protokoll, (std::vector<std::string>{"panel:2:1", "panel:0:0", "zeichnen", "fokus:C200"}));
    EXPECT_EQ(f->logik->zustand().aktSeite, 3);
    EXPECT_FALSE(f->logik->zustand().seitenWechselSperre);

    // A field that cannot take the focus: the page shows all the same.
    f->huelle.fokusMoeglich = false;
    f->huelle.protokoll.clear();
    f->huelle.tab = 7;
    f->logik->tabKlick();
    // Focus is refused here, but the page still switches and aktSeite follows.
    EXPECT_EQ(f->huelle.protokoll, (std::vector<std::string>{"panel:6:1", "panel:2:0", "zeichnen", "fokus:K603"}));
    EXPECT_EQ(f->logik->zustand().aktSeite, 7);

    // While a switch is under way a click is dropped.
    f->huelle.protokoll.clear();
    // zustand() gives write access here, so the lock can be set directly.
    f->logik->zustand().seitenWechselSperre = true;
    f->huelle.tab = 1;
    f->logik->tabKlick();
    EXPECT_TRUE(f->huelle.protokoll.empty());
    EXPECT_EQ(f->logik->zustand().aktSeite, 7);
}

// The first field of each page per type, printed in the same letter form as the fake window's
// focus entries; "-" means no page.
TEST(TypDaten, FirstFieldOfEachPage) {
    auto feld = [](const char* typ, int seite) -> std::string {
        const auto f = ersteFeldDerSeite(*typDaten(typ), seite);
        if (!f) return "-";
        static const char* arten = "TCKLBX";
        return arten[static_cast<int>(f->art)] + std::to_string(f->index);
    };
    const std::vector<std::string> wrEw{"T0", "T100", "C200", "T300", "T460", "K501", "K603", "T701"};
    for (const char* typ : {"WR", "EW"})
        for (int s = 1; s <= 8; ++s) EXPECT_EQ(feld(typ, s), wrEw[s - 1]) << typ << s;
    EXPECT_EQ(feld("EFH", 7), "K605");
    EXPECT_EQ(feld("GEW", 5), "K401");
    EXPECT_EQ(feld("GEW", 6), "T501");
    EXPECT_EQ(feld("GAR", 3), "T200");
    // GAR has four tabs, so page 5 has no first field; page 0 never has one.
    EXPECT_EQ(feld("GAR", 5), "-");
    EXPECT_EQ(feld("WR", 0), "-");
    EXPECT_EQ(typDaten("GAR")->tabAnzahl, 4);
    EXPECT_EQ(typDaten("GEW")->tabAnzahl, 8);
    EXPECT_EQ(typDaten("XX"), nullptr);
    // Page templates per type: 16 for WR, 14 for GEW, 4 for GAR and 15 for EFH and EW.
    for (const char* typ : {"WR", "EFH", "EW", "GEW", "GAR"})
        EXPECT_EQ(typDaten(typ)->seitenAnzahl, std::string(typ) == "WR"    ? 16
                                               : std::string(typ) == "GEW" ? 14
                                               : std::string(typ) == "GAR" ? 4
                                                                           : 15);
}

// ohneBefehl removes one name with its delimiter and leaves the list unchanged when the name is
// absent.
TEST(TypDaten, CommandListWithoutOneName) {
    EXPECT_EQ(ohneBefehl(";HELP;NEW;DRUCK;OPEN;", "DRUCK"), ";HELP;NEW;OPEN;");
    EXPECT_EQ(ohneBefehl(";HELP;NEW;", "DRUCK"), ";HELP;NEW;");
}

}  // namespace
}  // namespace dorvala::contract
