// Command enabling, function keys and the tool-click path.

#include "contract/commands/befehle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract/commands/befehle_fixture.h"
#include "contract/commands/vzhk_menue.h"
#include "core/ini.h"
#include "platform/ports/testing/meldungen_double.h"

namespace dorvala::contract {
namespace {

using Namen = std::vector<std::string>;

// Reads the enabled state of the library tool of that name. The lookup result is dereferenced
// without a check, so callers pass only names that the toolbar of the type holds.
bool aktiv(const WerkzeugLeiste& l, std::string_view name) { return l.werkzeug(*l.bibliotheksWerkzeug(name)).aktiv; }

// --- TB_Set ---------------------------------------------------------------------

TEST(TBSet, BefehlsListeDerFormulare) {
    // Each form type builds its own toolbar, so the expectations below must hold for every type on
    // its own.
    for (const char* typ : {"WR", "EFH", "EW", "GEW", "GAR"}) {
        SCOPED_TRACE(typ);
        auto l = werkzeugLeisteFuer(typ);
        // mnuInfo is switched off before TB_Set runs. The later check that it is still off shows
        // that TB_Set leaves this entry alone instead of switching it back on.
        l.setzeAktiv(*l.bibliotheksWerkzeug("mnuInfo"), false);  // headings and entries stay as they are
        TB_Set(l, kBefehlsListe, false);
        // These are the commands that the full command list must enable. The next line lists those
        // that the same list must leave disabled.
        for (const char* name : {"NEW", "OPEN", "SAVE", "DRUCK", "DR_EINR", "END", "HELP"})
            EXPECT_TRUE(aktiv(l, name)) << name;
        for (const char* name : {"VORSCHAU", "CANCEL", "SUCHE"}) EXPECT_FALSE(aktiv(l, name)) << name;
        EXPECT_FALSE(aktiv(l, "mnuInfo"));
        EXPECT_TRUE(aktiv(l, "mnuAllgemein"));
        EXPECT_TRUE(aktiv(l, "mnuDATEI"));
        // The entries of the bands stay enabled and visible. TB_Set changes only the library tools
        // that the bands point to.
        for (const auto& band : l.baender())
            for (const auto& w : band.eintraege) EXPECT_TRUE(w.aktiv && w.sichtbar) << w.name;
        // Activating again gives the same states.
        std::vector<bool> vorher;
        // The states are recorded and TB_Set is applied a second time. Matching states show that
        // applying the list is idempotent.
        for (const auto& w : l.bibliothek()) vorher.push_back(w.aktiv);
        TB_Set(l, kBefehlsListe, false);
        for (std::size_t i = 0; i < vorher.size(); ++i) EXPECT_EQ(l.bibliothek()[i].aktiv, vorher[i]);
    }
}

// A name counts only where a semicolon stands on both sides of it, and the case must match.
TEST(TBSet, NamenNurZwischenStrichpunktenUndMitGrossKlein) {
    struct Fall {
        const char* liste;
        Namen an, aus;
    };
    // Worked case for the first list: it holds ";OPEN;" and ";SAVE;", but "NEW" has no semicolon
    // before it, so NEW stays off. In the third list HELP has no semicolon after it and is off
    // too. The empty list switches every command off.
    const std::vector<Fall> faelle{
        {"NEW;OPEN;SAVE;", {"OPEN", "SAVE"}, {"NEW"}},  // first name without ";" before it
        {";new;OPEN;", {"OPEN"}, {"NEW"}},
        {";NEW;OPEN;SAVE;DRUCK;DR_EINR;HELP", {"NEW", "OPEN", "SAVE", "DRUCK", "DR_EINR"}, {"HELP", "END"}},
        {"", {}, {"NEW", "OPEN", "SAVE", "DRUCK", "DR_EINR", "END", "HELP", "SUCHE"}},
        {";SUCHE;NEW;", {"SUCHE", "NEW"}, {"OPEN"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.liste);
        auto l = werkzeugLeisteFuer("WR");
        TB_Set(l, f.liste, false);
        for (const auto& n : f.an) EXPECT_TRUE(aktiv(l, n)) << n;
        for (const auto& n : f.aus) EXPECT_FALSE(aktiv(l, n)) << n;
    }
}

// Menu names in the list are neither enabled nor disabled. PopMenue and hmnVzHeizk stay off
// although both are listed, and mnuBenutzer keeps its enabled state.
TEST(TBSet, MenueNamenBleibenUnberuehrt) {
    auto l = werkzeugLeisteFuer("GEW");
    Werkzeug pop;
    pop.name = "PopMenue";
    pop.aktiv = false;
    // The location that is returned is the only handle to the added tool. The name lookup in aktiv
    // is not used for it.
    const auto popOrt = l.bibliotheksWerkzeugHinzufuegen(pop);
    const auto hmn = *l.bibliotheksWerkzeug("hmnVzHeizk");
    l.setzeAktiv(hmn, false);
    TB_Set(l, ";PopMenue;hmnVzHeizk;mnuBenutzer;", false);
    EXPECT_FALSE(l.werkzeug(popOrt).aktiv);
    EXPECT_FALSE(l.werkzeug(hmn).aktiv);
    EXPECT_TRUE(aktiv(l, "mnuBenutzer"));
}

// The library tool MV_VORL is hidden in every mode. The layout-mode flag decides only whether the
// list may change its enabled state.
TEST(TBSet, VorlagenWerkzeugNurImLayoutModus) {
    auto l = werkzeugLeisteFuer("WR");
    Werkzeug vorlage;
    vorlage.name = "MV_VORL";
    const auto ort = l.bibliotheksWerkzeugHinzufuegen(vorlage);

    TB_Set(l, ";NEW;", false);  // outside layout mode: hidden, enabled state untouched
    EXPECT_FALSE(l.werkzeug(ort).sichtbar);
    EXPECT_TRUE(l.werkzeug(ort).aktiv);

    // In layout mode a list without MV_VORL disables the tool, and the full list then enables it
    // again. It stays hidden throughout.
    TB_Set(l, ";NEW;", true);  // never made visible again
    EXPECT_FALSE(l.werkzeug(ort).sichtbar);
    EXPECT_FALSE(l.werkzeug(ort).aktiv);
    TB_Set(l, kBefehlsListe, true);
    EXPECT_TRUE(l.werkzeug(ort).aktiv);
    // The layout-editor entry of the band "Talmo" is not the library tool.
    EXPECT_TRUE(l.werkzeug(*l.eintrag(kBandTalmo, "MV_VORL")).sichtbar);
}

// --- Function keys -------------------------------------------------------------------

class Tasten : public testfixture::BefehleOrdner {
protected:
    // The toolbar is created before the control because the control keeps a reference to it. The
    // callbacks count help and rent calls so the tests can show which paths ran.
    void SetUp() override {
        BefehleOrdner::SetUp();
        leiste_ = std::make_unique<WerkzeugLeiste>(werkzeugLeisteFuer("WR"));
        BefehlsVerbindungen v;
        v.verteiler = verteilt_.haken();
        v.hilfeOeffnen = [this] { ++hilfe_; };
        v.mieteBerechnen = [this] { ++miete_; };
        v.meldungen = &meldungen_;
        steuerung_ = std::make_unique<Befehlssteuerung>(*leiste_, benutzer_, false, std::move(v));
        // Every command starts enabled. The key tests then narrow this with their own lists.
        steuerung_->TB_Set(kBefehlsListe);
    }

    std::unique_ptr<WerkzeugLeiste> leiste_;
    std::unique_ptr<Befehlssteuerung> steuerung_;
    testfixture::Verteilte verteilt_;
    platform::testing::MeldungenDouble meldungen_;
    int hilfe_ = 0;
    int miete_ = 0;
};

// One function key case. The expected dispatch applies only while the tool is enabled.
struct TastenFall {
    int code;
    const char* befehl;  // with the tool enabled; empty: none
    bool verbraucht;     // TB_CheckFTst sets keyCode and shift to 0 when disabled
};

// Each key runs once with every command enabled and once with every command disabled. Worked case:
// F5 enabled dispatches NEW and leaves code and shift as they were. F5 disabled dispatches nothing
// and sets both to 0. F2 is never consumed, so it is never changed. F1 has no command, is always
// consumed, and so is always zeroed.
TEST_F(Tasten, JedeFunktionstasteMitUndOhneFreigabe) {
    const std::vector<TastenFall> faelle{
        {kTasteF1, "", true},     {kTasteF2, "", false},     {kTasteF3, "", false},
        {kTasteF4, "", false},    {kTasteF5, "NEW", true},   {kTasteF6, "OPEN", true},
        {kTasteF7, "SAVE", true}, {kTasteF8, "DRUCK", true}, {kTasteF9, "DR_EINR", true},
        {kTasteF10, "", false},   {kTasteF11, "", false},    {kTasteF12, "END", true},
        {65, "", false},          {124, "", false},          {0, "", false},
    };
    for (const bool frei : {true, false}) {
        // ";;" holds no name between its semicolons, so every tool ends up disabled.
        steuerung_->TB_Set(frei ? kBefehlsListe : std::string_view(";;"));
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << "Taste " << f.code << (frei ? " frei" : " gesperrt"));
            verteilt_.namen.clear();
            // Shift starts at 3, so a value set to 0 can be told apart from a value left alone.
            int code = f.code, shift = 3;
            steuerung_->TB_CheckFTst(code, shift);
            const bool laeuft = frei && *f.befehl;
            EXPECT_EQ(verteilt_.namen, laeuft ? Namen{f.befehl} : Namen{});
            const bool genullt = f.verbraucht && !laeuft;
            EXPECT_EQ(code, genullt ? 0 : f.code);
            EXPECT_EQ(shift, genullt ? 0 : 3);
        }
    }
    EXPECT_EQ(hilfe_, 0);  // F1's help is the key preview's, not TB_CheckFTst's
}

// formTaste consumes F1 to F12 under every Shift and Ctrl combination and dispatches the key's
// command, if the key has one.
TEST_F(Tasten, VorschauVerbrauchtF1BisF12OhneRuecksichtAufShiftUndStrg) {
    for (int code = kTasteF1; code <= kTasteF12; ++code) {
        for (const int umschalt : {0, int(kUmschaltShift), int(kUmschaltStrg), kUmschaltShift | kUmschaltStrg}) {
            verteilt_.namen.clear();
            EXPECT_TRUE(steuerung_->formTaste(code, umschalt)) << code;
            const auto befehl = funktionsTastenBefehl(code);
            EXPECT_EQ(verteilt_.namen, befehl.empty() ? Namen{} : Namen{std::string(befehl)}) << code;
        }
    }
    // Four calls means one help call for F1 under each of the four modifier combinations.
    EXPECT_EQ(hilfe_, 4);
    EXPECT_FALSE(steuerung_->formTaste(65, kUmschaltKeine));
    EXPECT_FALSE(steuerung_->formTaste(124, kUmschaltKeine));
    EXPECT_FALSE(steuerung_->formTaste(kTasteF4, kUmschaltAlt));  // the window manager closes the window
    EXPECT_FALSE(steuerung_->formTaste(kTasteF4, kUmschaltAlt | kUmschaltShift));
    verteilt_.namen.clear();
    // Alt keeps only Alt+F4 for the window manager. Alt with F8 is still consumed and prints.
    EXPECT_TRUE(steuerung_->formTaste(kTasteF8, kUmschaltAlt));
    EXPECT_EQ(verteilt_.namen, Namen{"DRUCK"});
}

// A disabled print key is consumed with no dispatch and no message box.
TEST_F(Tasten, GesperrterDruckWirdVerschluckt) {
    steuerung_->TB_Set(";NEW;");
    EXPECT_TRUE(steuerung_->formTaste(kTasteF8, kUmschaltKeine));
    EXPECT_TRUE(steuerung_->formTaste(kTasteF8, kUmschaltStrg));
    EXPECT_TRUE(verteilt_.namen.empty());
    EXPECT_EQ(meldungen_.gezeigt().size(), 0u);
}

// Hiding the interim-save buttons does not stop F6 and F7 from dispatching.
TEST_F(Tasten, F6UndF7LaufenAuchOhneZwischenspeicherKnoepfe) {
    zwischenspeicherKnoepfeZeigen(*leiste_, false);
    steuerung_->formTaste(kTasteF6, kUmschaltKeine);
    steuerung_->formTaste(kTasteF7, kUmschaltKeine);
    EXPECT_EQ(verteilt_.namen, (Namen{"OPEN", "SAVE"}));
}

// A band entry hands on its own name, including menu headings and the separator entry mnuLinie.
TEST_F(Tasten, KlicksGehenMitIhremNamenZumVerteiler) {
    const auto& l = *leiste_;
    for (const auto& [band, name] :
         std::vector<std::pair<std::string_view, std::string_view>>{{kBandToolBar, "DRUCK"},
                                                                    {kBandDatei, "mnuLinie"},
                                                                    {kBandDatei, "END"},
                                                                    {kBandMenue, "mnuDATEI"},
                                                                    {kBandHilfe, "HELP"},
                                                                    {kBandEinstellungen, "mnuZwischenspRaus"}}) {
        steuerung_->werkzeugKlick(*l.eintrag(band, name));
    }
    EXPECT_EQ(verteilt_.namen, (Namen{"DRUCK", "mnuLinie", "END", "mnuDATEI", "HELP", "mnuZwischenspRaus"}));
}

// Without a dispatcher the key is still consumed, and neither the key nor the click dispatches
// anything.
TEST_F(Tasten, OhneVerteilerGeschiehtNichts) {
    steuerung_->setzeVerteiler({});
    EXPECT_TRUE(steuerung_->formTaste(kTasteF5, kUmschaltKeine));
    steuerung_->werkzeugKlick(*leiste_->eintrag(kBandToolBar, "NEW"));
    EXPECT_TRUE(verteilt_.namen.empty());
}

// --- klicksIgnorieren and the heating-cost entries --------------------------------------

class Klicks : public testfixture::BefehleOrdner {
protected:
    // Each call builds a new toolbar and a new control for the type. The rent callback records
    // klicksIgnorieren as it stands during the calculation.
    Befehlssteuerung& steuerung(std::string_view typ) {
        leiste_ = std::make_unique<WerkzeugLeiste>(werkzeugLeisteFuer(typ));
        BefehlsVerbindungen v;
        v.verteiler = verteilt_.haken();
        v.mieteBerechnen = [this] {
            ++miete_;
            waehrendMiete_ = steuerung_->klicksIgnorieren();
        };
        v.meldungen = &meldungen_;
        steuerung_ = std::make_unique<Befehlssteuerung>(*leiste_, benutzer_, false, std::move(v));
        steuerung_->TB_Set(kBefehlsListe);
        return *steuerung_;
    }
    // Reads a value from the user file. "<fehlt>" marks a value that was never written.
    std::string gespeichert(std::string_view abschnitt, std::string_view name) {
        return iniLesen(abschnitt, name, benutzer_, "<fehlt>");
    }

    std::unique_ptr<WerkzeugLeiste> leiste_;
    std::unique_ptr<Befehlssteuerung> steuerung_;
    testfixture::Verteilte verteilt_;
    platform::testing::MeldungenDouble meldungen_;
    int miete_ = 0;
    bool waehrendMiete_ = false;
};

// Only EW drops clicks and keys while klicksIgnorieren is set. In EW the key is still consumed.
// The other types dispatch both the click and the key.
TEST_F(Klicks, EwIgnoriertKlicksUndTastenWaehrendKlicksIgnorieren) {
    for (const char* typ : {"WR", "EFH", "EW", "GEW", "GAR"}) {
        SCOPED_TRACE(typ);
        auto& s = steuerung(typ);
        verteilt_.namen.clear();
        s.klicksIgnorieren() = true;
        s.werkzeugKlick(*leiste_->eintrag(kBandToolBar, "NEW"));
        EXPECT_TRUE(s.formTaste(kTasteF8, kUmschaltKeine));
        const bool ew = std::string_view(typ) == "EW";
        EXPECT_EQ(verteilt_.namen, ew ? Namen{} : (Namen{"NEW", "DRUCK"}));
        s.klicksIgnorieren() = false;
        s.werkzeugKlick(*leiste_->eintrag(kBandToolBar, "NEW"));
        EXPECT_EQ(verteilt_.namen.back(), "NEW");
    }
}

// After binding, the control reads the external Schalter. A change to formFlag takes effect on the
// next click.
TEST_F(Klicks, FremdesFlagKannGebundenWerden) {
    auto& s = steuerung("EW");
    Schalter formFlag(true);
    s.klicksIgnorierenBinden(formFlag);
    s.werkzeugKlick(*leiste_->eintrag(kBandToolBar, "NEW"));
    EXPECT_TRUE(verteilt_.namen.empty());
    formFlag = false;
    s.werkzeugKlick(*leiste_->eintrag(kBandToolBar, "NEW"));
    EXPECT_EQ(verteilt_.namen, Namen{"NEW"});
}

// A heating entry toggles its check mark and writes -1 (checked) or 0 (unchecked) under the type's
// VZHK section. It then computes the rent with the flag set, and afterwards puts the flag back to
// the value it had before. It never reaches the dispatcher.
TEST_F(Klicks, HeizkostenEintragSchaltetSpeichertUndRechnet) {
    auto& s = steuerung("GEW");
    const auto ort = leiste_->eintragHinzufuegen(kBandVzHeizk, 401, "VZHK401");
    s.klicksIgnorieren() = true;  // set by someone else before: put back afterwards
    s.werkzeugKlick(ort);
    EXPECT_TRUE(leiste_->werkzeug(ort).angehakt);
    EXPECT_TRUE(vzhkAngehakt(*leiste_, 401));
    EXPECT_EQ(gespeichert("GEWVZHK", "VZHK401"), "-1");
    EXPECT_EQ(miete_, 1);
    EXPECT_TRUE(waehrendMiete_);
    EXPECT_TRUE(s.klicksIgnorieren());
    s.klicksIgnorieren() = false;

    s.werkzeugKlick(ort);
    EXPECT_FALSE(leiste_->werkzeug(ort).angehakt);
    EXPECT_EQ(gespeichert("GEWVZHK", "VZHK401"), "0");
    EXPECT_EQ(miete_, 2);
    EXPECT_TRUE(verteilt_.namen.empty());
    EXPECT_EQ(meldungen_.gezeigt().size(), 0u);
}

// The section is the type code followed by "VZHK", for example GEW gives "GEWVZHK".
TEST_F(Klicks, JederTypSchreibtInSeinenAbschnitt) {
    for (const auto& [typ, abschnitt] : std::vector<std::pair<const char*, const char*>>{
             {"WR", "WRVZHK"}, {"EFH", "EFHVZHK"}, {"EW", "EWVZHK"}, {"GEW", "GEWVZHK"}}) {
        auto& s = steuerung(typ);
        s.werkzeugKlick(leiste_->eintragHinzufuegen(kBandVzHeizk, 408, "VZHK408"));
        EXPECT_EQ(gespeichert(abschnitt, "VZHK408"), "-1") << typ;
    }
    EXPECT_TRUE(verteilt_.namen.empty());
}

// Names that differ in case, that have something in front, or that are cut short are ordinary
// commands. In GAR even "VZHK401" goes to the dispatcher, with no rent call and nothing written.
TEST_F(Klicks, AndereNamenMitVzhkGehenZumVerteiler) {
    auto& s = steuerung("GEW");
    for (const char* name : {"vzhk401", "XVZHK401", "VZH"}) {
        Werkzeug w;
        w.name = name;
        s.werkzeugKlick(leiste_->bibliotheksWerkzeugHinzufuegen(w));
    }
    EXPECT_EQ(verteilt_.namen, (Namen{"vzhk401", "XVZHK401", "VZH"}));

    auto& gar = steuerung("GAR");
    Werkzeug w;
    w.name = "VZHK401";
    gar.werkzeugKlick(leiste_->bibliotheksWerkzeugHinzufuegen(w));
    EXPECT_EQ(verteilt_.namen.back(), "VZHK401");
    EXPECT_EQ(miete_, 0);
    EXPECT_EQ(gespeichert("GARVZHK", "VZHK401"), "<fehlt>");
}

// The user file lies in a folder that does not exist, so the write fails. The check mark and the
// rent still change, one box reports the failure, and the flag ends up false.
TEST_F(Klicks, NichtGeschriebenerHakenWirdGemeldet) {
    benutzer_ = ordner_ / "fehlt" / "Benutzer.txt";
    auto& s = steuerung("GEW");
    const auto ort = leiste_->eintragHinzufuegen(kBandVzHeizk, 402, "VZHK402");
    meldungen_.antworten(platform::Antwort::OK);
    s.werkzeugKlick(ort);
    EXPECT_TRUE(leiste_->werkzeug(ort).angehakt);
    EXPECT_EQ(miete_, 1);
    ASSERT_EQ(meldungen_.gezeigt().size(), 1u);
    EXPECT_NE(meldungen_.letzte().text.find("konnte nicht geschrieben werden"), std::string::npos);
    EXPECT_FALSE(s.klicksIgnorieren());
    EXPECT_EQ(meldungen_.unerwartet(), 0);
}

}  // namespace
}  // namespace dorvala::contract
