// The command dispatcher and the print hand-over against the form model and
// the platform doubles.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contract/commands/befehls_verteiler.h"
#include "contract/commands/druck_breiten.h"
#include "contract/commands/druck_uebergabe.h"
#include "contract/data/daten_fixture.h"
#include "contract/form_logic/formular_logik.h"
#include "core/fehler.h"
#include "core/ini.h"
#include "core/text.h"

namespace dorvala::contract {
namespace {

using platform::Antwort;
using platform::Meldung;
using testdaten::dateiInhalt;
using testdaten::dateiSchreiben;
using K = ControlKind;

// The fixed metrics of the Qt-free tests, with no font for Devanagari.
class DruckMetrik final : public druck::TextMetrics {
public:
    // The three size queries go to FesteMetrik, so widths do not depend on any installed font.
    double breite(std::string_view t, const druck::Schrift& s) const override { return fest_.breite(t, s); }
    druck::ZeilenMass zeilenMass(const druck::Schrift& s) const override { return fest_.zeilenMass(s); }
    double hoechsterRueckgang(const druck::Schrift& s) const override { return fest_.hoechsterRueckgang(s); }
    // Any text containing this byte pair counts as unprintable. The font argument is not used.
    bool ohneSchrift(std::string_view t, const druck::Schrift&) const override {
        return t.find("\xE0\xA4") != std::string_view::npos;  // U+0900..U+093F
    }

private:
    druck::FesteMetrik fest_;
};

// A data environment for one type, with its toolbar, context and dispatcher. Each service records
// its call in aufrufe, and each message box is recorded and answered from antwort.
struct Verteilung : testdaten::DatenUmgebung {
    DruckMetrik druckMetrik;
    FormKontext kontext;
    WerkzeugLeiste leiste;
    std::unique_ptr<BefehlsVerteiler> verteiler;
    std::vector<std::string> aufrufe;        // services reached
    std::vector<Meldung> boxen;              // every box shown
    std::map<std::string, Antwort> antwort;  // answer by title (default: the first button)
    bool pruefungOk = true;
    std::optional<std::string> dialogAntwort = std::string("neu");
    std::optional<DruckWerte> gesehen;  // the print values the preview saw
    std::vector<FeldRef> gezeigt;       // fields shown by "Zurück zum Formular"

    // druckWerte is created here so that a print hand-over has a target.
    // WithoutPrintValuesItSaysSo resets it to reach the error path.
    explicit Verteilung(std::string typCode = "WR") : DatenUmgebung(typCode), leiste(werkzeugLeisteFuer(typCode)) {
        kontext.paramDatei = vertrag.paramDatei;
        kontext.benutzerDatei = start.benutzerDatei;
        kontext.meldungen = &tp.meldungen;
        vertrag.druckWerte.emplace();
        // Each box is recorded. A title in antwort gives that answer. Otherwise a yes/no box gets
        // Nein and any other box gets OK.
        tp.meldungen.reaktion = [this](const Meldung& m) -> std::optional<Antwort> {
            boxen.push_back(m);
            if (auto it = antwort.find(m.titel); it != antwort.end()) return it->second;
            return m.knoepfe == platform::Knoepfe::JaNein ? Antwort::Nein : Antwort::OK;
        };
        BefehlsDienste d;
        // pruefungOk lets a test refuse the validation of the last field, which SAVE and DRUCK run
        // first.
        d.letztesFeldPruefen = [this] {
            aufrufe.push_back("pruefen");
            return pruefungOk;
        };
        // The preview copies the print values it sees and checks that the hourglass is already off
        // when it opens.
        d.vorschauZeigen = [this] {
            aufrufe.push_back("DRUCK");
            gesehen = vertrag.druckWerte;
            EXPECT_FALSE(tp.sanduhr.aktiv());
        };
        d.feldZeigen = [this](FeldRef f) { gezeigt.push_back(f); };
        d.druckMetrik = &druckMetrik;
        d.druckerWaehlen = [this] { aufrufe.push_back("DR_EINR"); };
        d.layoutEditorZeigen = [this] { aufrufe.push_back("MV_VORL"); };
        d.archivZeigen = [this] { aufrufe.push_back("mnuArchDruVorOef"); };
        d.infoZeigen = [this](const std::string& s) { aufrufe.push_back("mnuInfo:" + s); };
        d.benutzerDatenBearbeiten = [this] { aufrufe.push_back("mnuBenutzer"); };
        // The dialog records the list it was shown. Returning std::nullopt stands for a cancelled
        // dialog.
        d.verteilerBearbeiten = [this](const std::string& l) {
            aufrufe.push_back("mnuVerteiler:" + l);
            return dialogAntwort;
        };
        // Records the currency shown and returns dialogAntwort, where std::nullopt means
        // cancelled.
        d.waehrungBearbeiten = [this](const std::string& w) {
            aufrufe.push_back("mnuAllgemein:" + w);
            return dialogAntwort;
        };
        // BefehlsUmgebung holds references to the model, form, context, type data, start state,
        // contract, platform, toolbar and command object. All of them belong to this environment.
        verteiler = std::make_unique<BefehlsVerteiler>(
            BefehlsUmgebung{*model, form, kontext, *typDaten(typ), start, vertrag, tp.plattform, leiste, *befehle},
            std::move(d));
    }

    // Every click must end with the hourglass off, whatever path the command took.
    void klick(std::string_view b) {
        verteiler->ToolBar_Click(b);
        EXPECT_FALSE(tp.sanduhr.aktiv()) << b;
    }
    std::string benutzer(std::string_view abschnitt, std::string_view schluessel) const {
        return iniLesen(abschnitt, schluessel, start.benutzerDatei);
    }
    // Fills both landlord lines, the tenant field of the type and, except in GEW, field 3. This is
    // enough for the print check to pass.
    void parteienFuellen() {
        setzeText(0, "Hanna Beispiel");
        setzeText(1, "Lindenweg 3, 12345 Musterstadt");
        setzeText(typDaten(typ)->mieterFeld, "Ost/West, Block A");
        if (typ != "GEW") setzeText(3, "Wohnhaft in Musterstadt");
    }
};

// --- The command set --------------------------------------------------------

TEST(Dispatcher, EveryCommandReachesExactlyItsHandler) {
    // Each command runs in a fresh environment. The help file is written at both help paths so
    // HELP finds one, and file dialogs are cancelled so the archive commands stop there.
    for (std::string_view b : BefehlsVerteiler::befehle()) {
        Verteilung u;
        u.parteienFuellen();
        dateiSchreiben(startup::hilfeDateiPfad(u.start), "%PDF");
        u.start.hilfePdf = "pdfhlp.pdf";
        dateiSchreiben(startup::hilfeDateiPfad(u.start), "%PDF");
        u.tp.dateiDialoge.abbrechen();
        u.klick(b);
        const std::string name(b);
        const std::vector<std::string> titel = [&] {
            std::vector<std::string> t;
            for (const auto& m : u.boxen) t.push_back(m.titel);
            return t;
        }();
        // Each branch checks the first visible effect of its command: an opened file, a box title,
        // a dialog of the right kind, or a written setting.
        if (name == "HELP") {
            ASSERT_EQ(u.tp.desktop.dateien().size(), 1u);
            EXPECT_TRUE(u.boxen.empty());
        } else if (name == "NEW") {
            ASSERT_FALSE(titel.empty());
            EXPECT_EQ(titel[0], kNeuTitel);
        } else if (name == "OPEN") {
            ASSERT_FALSE(titel.empty());
            EXPECT_EQ(titel[0], kLadenTitel);
        } else if (name == "SAVE") {
            EXPECT_EQ(u.aufrufe, (std::vector<std::string>{"pruefen"}));
            ASSERT_FALSE(titel.empty());
            EXPECT_EQ(titel[0], kSpeichernTitel);
        } else if (name == "DRUCK") {
            EXPECT_EQ(u.aufrufe, (std::vector<std::string>{"pruefen", "DRUCK"}));
        } else if (name == "mnuArchDatOef") {
            ASSERT_EQ(u.tp.dateiDialoge.aufrufe().size(), 1u);
            EXPECT_EQ(u.tp.dateiDialoge.aufrufe()[0].art, platform::testing::DateiDialogeDouble::Art::Oeffnen);
        } else if (name == "mnuArchDatSpeichern") {
            ASSERT_EQ(u.tp.dateiDialoge.aufrufe().size(), 1u);
            EXPECT_EQ(u.tp.dateiDialoge.aufrufe()[0].art, platform::testing::DateiDialogeDouble::Art::Speichern);
        } else if (name == "mnuInfo") {
            EXPECT_EQ(u.aufrufe, (std::vector<std::string>{"mnuInfo:Stand 02/16"}));
        } else if (name == "mnuVerteiler") {
            ASSERT_EQ(u.aufrufe.size(), 1u);
            EXPECT_TRUE(u.aufrufe[0].starts_with("mnuVerteiler:"));
        } else if (name == "mnuAllgemein") {
            EXPECT_EQ(u.aufrufe, (std::vector<std::string>{"mnuAllgemein:"}));
        } else if (name == "mnuZwischenspeich") {
            EXPECT_EQ(u.benutzer("BENUTZER", "Zwischenspeicherung"), "-1");
        } else if (name == "mnuZwischenspRaus") {
            EXPECT_EQ(u.benutzer("BENUTZER", "Zwischenspeicherung"), "0");
        } else if (name == "mnuArchivZwangSetzen") {
            EXPECT_EQ(u.benutzer("PARAM", "ARCHIVIEREN_ERZWINGEN"), "Ja");
            EXPECT_EQ(u.start.archivierenErzwingen, -1);
        } else if (name == "mnuArchivZwangZurueckSetzen") {
            EXPECT_EQ(u.benutzer("PARAM", "ARCHIVIEREN_ERZWINGEN"), "Nein");
        } else {
            // Every other command must reach exactly one service, whose log entry is the command
            // name itself.
            EXPECT_EQ(u.aufrufe, (std::vector<std::string>{name}));
        }
        for (const auto& m : u.boxen) EXPECT_NE(m.text, kBefehlFehlt) << name;
    }
}

// Names differ here in case, by a blank, or are names that only bands or heating entries use. Each
// does nothing at all, and the hourglass is still reset.
TEST(Dispatcher, NamesOutsideTheSetDoNothing) {
    for (std::string_view b : {"save", "Drucken", "help", "new", "END", "", "mnuinfo", "VZHK401", "mnuDatei", "SAVE ",
                               " DRUCK", "mnuLinie"}) {
        Verteilung u;
        u.parteienFuellen();
        const auto vorher = dateiInhalt(u.start.benutzerDatei);
        u.klick(b);
        EXPECT_TRUE(u.aufrufe.empty()) << b;
        EXPECT_TRUE(u.boxen.empty()) << b;
        EXPECT_TRUE(u.tp.desktop.dateien().empty()) << b;
        EXPECT_EQ(dateiInhalt(u.start.benutzerDatei), vorher) << b;
        EXPECT_GE(u.tp.sanduhr.zurueckgesetzt(), 1) << b;
    }
}

// A service that is not set makes the command show kBefehlFehlt instead of doing nothing.
TEST(Dispatcher, MissingWindowSaysItIsNotAvailable) {
    Verteilung u;
    u.verteiler->dienste().druckerWaehlen = {};
    u.klick("DR_EINR");
    ASSERT_EQ(u.boxen.size(), 1u);
    EXPECT_EQ(u.boxen[0].text, kBefehlFehlt);
}

// The missing help file is named in the box. A folder at the help path counts as missing too, so a
// second box appears and nothing is opened.
TEST(Dispatcher, HelpMissingSaysSoAndAFolderIsNoFile) {
    Verteilung u;
    u.start.hilfePdf = "pdfhlpKLV.pdf";
    u.klick("HELP");
    ASSERT_EQ(u.boxen.size(), 1u);
    EXPECT_NE(u.boxen[0].text.find("pdfhlpKLV.pdf"), std::string::npos);
    std::filesystem::create_directories(startup::hilfeDateiPfad(u.start));
    u.klick("HELP");
    EXPECT_EQ(u.boxen.size(), 2u);
    EXPECT_TRUE(u.tp.desktop.dateien().empty());
}

// The exception carries the number 53. The box starts with the procedure name and that number, and
// klick checks that the hourglass started beforehand is off again.
TEST(Dispatcher, ErrorInACommandIsShownAndThePointerIsNormal) {
    Verteilung u;
    u.verteiler->dienste().druckerWaehlen = [] { throw LaufzeitFehler(53); };
    u.tp.sanduhr.beginnen();
    u.klick("DR_EINR");
    ASSERT_EQ(u.boxen.size(), 1u);
    EXPECT_TRUE(u.boxen[0].text.starts_with("Fehler in der Prozedur ToolBar_Click. Fehler:53 ")) << u.boxen[0].text;
}

// --- SAVE and DRUCK: the re-validation and the print check ------------------

TEST(Dispatcher, RefusedValidationStopsSaveAndPrint) {
    // A refused validation stops before anything else happens: there is no box, no archive file
    // and no print value.
    for (std::string_view b : {"SAVE", "DRUCK"}) {
        Verteilung u;
        u.parteienFuellen();
        u.pruefungOk = false;
        u.klick(b);
        EXPECT_EQ(u.aufrufe, (std::vector<std::string>{"pruefen"})) << b;
        EXPECT_TRUE(u.boxen.empty()) << b;
        EXPECT_FALSE(std::filesystem::exists(u.vertrag.archivDatei));
        EXPECT_EQ(u.vertrag.druckWerte->anzahl(), 0u);
    }
}

// Only SAVE and DRUCK may call the validation again.
TEST(Dispatcher, OnlySaveAndPrintValidateAgain) {
    for (std::string_view b : BefehlsVerteiler::befehle()) {
        if (b == "SAVE" || b == "DRUCK") continue;
        Verteilung u;
        u.tp.dateiDialoge.abbrechen();
        u.klick(b);
        for (const auto& a : u.aufrufe) EXPECT_NE(a, "pruefen") << b;
    }
}

struct DruckFall {
    std::string typ;
    std::string mieter;
    bool vorschau;
};

// Both parties need more than three characters after trimming. "  Abc  " trims to 3 and is
// refused. "Öko" is 3 characters though 4 bytes in UTF-8 and is refused, while "Ökos" passes. A
// refused print shows one box titled with the form's title.
TEST(Dispatcher, PrintNeedsLandlordAndTenantOfMoreThanThreeCharacters) {
    const DruckFall faelle[] = {
        {"WR", "Abc", false},  {"WR", "  Abc  ", false}, {"WR", "Abcd", true},  {"EFH", "Öko", false},
        {"EFH", "Ökos", true}, {"GAR", "", false},       {"GEW", "Abc", false}, {"GEW", "Abcd", true},
    };
    for (const auto& f : faelle) {
        Verteilung u(f.typ);
        u.parteienFuellen();
        u.setzeText(typDaten(f.typ)->mieterFeld, f.mieter);
        u.klick("DRUCK");
        const bool gezeigt = !u.aufrufe.empty() && u.aufrufe.back() == "DRUCK";
        EXPECT_EQ(gezeigt, f.vorschau) << f.typ << " '" << f.mieter << "'";
        if (!f.vorschau) {
            ASSERT_EQ(u.boxen.size(), 1u);
            EXPECT_EQ(u.boxen[0].text, kDruckPruefenText);
            EXPECT_EQ(u.boxen[0].titel, u.model->titel());
        }
    }
}

// In GEW the empty field 2 does not block printing.
TEST(Dispatcher, GewPrintDoesNotNeedTheSecondTenantField) {
    Verteilung u("GEW");
    u.parteienFuellen();
    u.setzeText(2, "");
    u.klick("DRUCK");
    EXPECT_EQ(u.aufrufe.back(), "DRUCK");
}

// Only WR, EFH and EW ask about unsaved data. Ja opens the preview and Nein stops it. The other
// types print without asking. The changed flag stays set in every case.
TEST(Dispatcher, UnsavedDataQuestionOnlyInResidentialHouseAndFlat) {
    for (std::string_view typ : testdaten::kTypen) {
        for (Antwort a : {Antwort::Ja, Antwort::Nein}) {
            Verteilung u{std::string(typ)};
            u.parteienFuellen();
            u.vertrag.datenGeaendert = true;
            u.antwort[std::string(kUngesichertTitel)] = a;
            u.klick("DRUCK");
            const bool frage = typ == "WR" || typ == "EFH" || typ == "EW";
            const bool gezeigt = u.aufrufe.back() == "DRUCK";
            EXPECT_EQ(gezeigt, !frage || a == Antwort::Ja) << typ;
            EXPECT_EQ(u.boxen.size(), frage ? 1u : 0u) << typ;
            if (frage) {
                EXPECT_EQ(u.boxen[0].text, kUngesichertFrage);
            }
            EXPECT_TRUE(u.vertrag.datenGeaendert) << typ;
        }
    }
}

// --- The width check before the preview ---------------------------------------

// Sets the text of the text box of that field name.
void feldSetzen(Verteilung& u, std::string_view name, std::string wert) {
    // Sets the first text box with that field name. FAIL ends only this helper, not the calling
    // test.
    for (ElementId id = 0; id < u.model->anzahl(); ++id)
        if (u.model->element(id).art == K::TextBox && feldName(u.model->element(id).tag) == name) {
            u.model->setzeText(id, std::move(wert));
            return;
        }
    FAIL() << name;
}

// Collects only the boxes whose title is the overflow title.
std::vector<Meldung> breitenBoxen(const Verteilung& u) {
    std::vector<Meldung> r;
    for (const auto& m : u.boxen)
        if (m.titel == kUeberlaufTitel) r.push_back(m);
    return r;
}

// The values from parteienFuellen fit on the print in every type.
TEST(PrintWidthCheck, ValuesThatFitShowNoBoxInAnyType) {
    for (std::string_view typ : testdaten::kTypen) {
        Verteilung u{std::string(typ)};
        u.parteienFuellen();
        u.klick("DRUCK");
        EXPECT_TRUE(u.boxen.empty()) << typ << ": " << (u.boxen.empty() ? "" : u.boxen[0].text);
        EXPECT_EQ(u.aufrufe.back(), "DRUCK") << typ;
    }
}

// Three fields too wide (a left-aligned line, the payee, a right-aligned
// amount): one box names them all with their pages; "Zurück zum Formular"
// opens no preview, "Trotzdem drucken" does.
TEST(PrintWidthCheck, OneBoxNamesEveryFieldAndTheAnswerDecides) {
    // OK stands for "Trotzdem drucken" and Abbrechen for "Zurück zum Formular", which is the
    // second button and the default.
    for (Antwort a : {Antwort::Abbrechen, Antwort::OK}) {
        Verteilung u("WR");
        u.parteienFuellen();
        feldSetzen(u, "0.0 Vermieter Zeile 2", std::string(120, 'W'));
        feldSetzen(u, "4.3 Zahlung An", "Friedrich-Wilhelm-von-Hohenlohe-Ingelfingen Grundbesitz GmbH & Co. KG");
        feldSetzen(u, "4.1 Kaltmiete", std::string(100, '9') + ",00");
        u.antwort[std::string(kUeberlaufTitel)] = a;
        u.klick("DRUCK");
        const auto boxen = breitenBoxen(u);
        ASSERT_EQ(boxen.size(), 1u);
        const Meldung& m = boxen[0];
        EXPECT_EQ(m.knoepfe, platform::Knoepfe::OKAbbrechen);
        EXPECT_EQ(m.standard, platform::StandardKnopf::Zweiter);
        EXPECT_EQ(m.knopfTexte, (std::vector<std::string>{"Trotzdem drucken", "Zurück zum Formular"}));
        EXPECT_EQ(platform::standardAntwort(m), Antwort::Abbrechen);
        // Each line gives the preview page and, where the field lies on a tab, the tab's caption.
        // The amount line is checked only up to its page.
        for (std::string_view zeile : {"„0.0 Vermieter Zeile 2“, Seite 2 der Druckvorschau (im Formular auf "
                                       "„Mieter/Vermieter“)",
                                       "„4.3 Zahlung An“, Seite 4 der Druckvorschau (im Formular auf „§ 4, 6, 7 "
                                       "Miete“)",
                                       "„4.1 Kaltmiete“, Seite 4 der Druckvorschau"})
            EXPECT_NE(m.text.find(zeile), std::string::npos) << zeile << "\n" << m.text;
        const bool vorschau = !u.aufrufe.empty() && u.aufrufe.back() == "DRUCK";
        EXPECT_EQ(vorschau, a == Antwort::OK);
    }
}

// With double-sided printing an empty page follows page 1: the pages named
// are those of the preview.
TEST(PrintWidthCheck, PagesCountAsThePreviewShowsThem) {
    // Without duplex printing the field is on page 2. With duplex printing (-1) an empty page
    // follows page 1, so the same field is on page 3.
    const std::pair<std::int16_t, std::vector<int>> faelle[] = {{0, {2}}, {-1, {3}}};
    for (const auto& [duplex, seiten] : faelle) {
        Verteilung u("WR");
        u.start.duplexDruck = duplex;
        u.parteienFuellen();
        feldSetzen(u, "0.0 Vermieter Zeile 2", std::string(120, 'W'));
        ASSERT_TRUE(u.vertrag.druckWerte);
        // ueberlaufFelder measures the print values, so the hand-over must fill them first.
        ASSERT_TRUE(werteSpeichernDruck(*u.model, *typDaten("WR"), u.start, u.vertrag));
        const auto felder = ueberlaufFelder(*u.model, "WR", *u.vertrag.druckWerte, duplex != 0, druck::FesteMetrik());
        ASSERT_EQ(felder.size(), 1u);
        EXPECT_EQ(felder[0].feldname, "0.0 Vermieter Zeile 2");
        EXPECT_EQ(felder[0].seiten, seiten);
    }
}

// The text box of that field name.
FeldRef feldVon(const Verteilung& u, std::string_view name) {
    // Returns kind and index of the first text box with that name. ADD_FAILURE is not fatal, so a
    // missing name yields a default FeldRef.
    for (ElementId id = 0; id < u.model->anzahl(); ++id)
        if (u.model->element(id).art == K::TextBox && feldName(u.model->element(id).tag) == name)
            return {K::TextBox, u.model->element(id).index};
    ADD_FAILURE() << name;
    return {};
}

// Counts lines that start with the prefix. A final newline adds no empty line: "a\nb\n" with an
// empty prefix gives 2, while "a\n\nb" gives 3.
std::size_t zeilenMit(const std::string& text, std::string_view anfang) {
    std::size_t n = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t ende = std::min(text.find('\n', pos), text.size());
        if (std::string_view(text).substr(pos, ende - pos).starts_with(anfang)) ++n;
        pos = ende + 1;
    }
    return n;
}

// "Zurück zum Formular" puts the focus in the first named field that can
// take it (the form shows its tab); "Trotzdem drucken" leaves the focus.
TEST(PrintWidthCheck, BackToTheFormShowsTheFirstNamedField) {
    // When the first named field is disabled, the focus moves on to the next named field. With
    // "Trotzdem drucken" no field is shown.
    struct Fall {
        const char* name;
        Antwort antwort;
        bool ersteGesperrt;   // the first named field is disabled
        const char* gezeigt;  // nullptr: no field shown
    };
    const Fall faelle[] = {
        {"zurück", Antwort::Abbrechen, false, "0.0 Vermieter Zeile 2"},
        {"zurück, erstes gesperrt", Antwort::Abbrechen, true, "4.3 Zahlung An"},
        {"trotzdem drucken", Antwort::OK, false, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Verteilung u("WR");
        u.parteienFuellen();
        feldSetzen(u, "0.0 Vermieter Zeile 2", std::string(120, 'W'));
        feldSetzen(u, "4.3 Zahlung An", std::string(120, 'W'));
        if (f.ersteGesperrt) {
            const FeldRef erste = feldVon(u, "0.0 Vermieter Zeile 2");
            // Disabling the element in the model is what makes it unable to take the focus.
            u.model->setzeAktiv(*u.model->finden(erste.art, erste.index), false);
        }
        u.antwort[std::string(kUeberlaufTitel)] = f.antwort;
        u.klick("DRUCK");
        ASSERT_EQ(breitenBoxen(u).size(), 1u);
        if (!f.gezeigt) {
            EXPECT_TRUE(u.gezeigt.empty());
            continue;
        }
        EXPECT_EQ(u.gezeigt, (std::vector<FeldRef>{feldVon(u, f.gezeigt)}));
    }
}

// Every field at 32,767 characters: the box names the first few with their
// tabs and counts the rest, so it stays short enough to read and to fit the
// screen with its buttons.
TEST(PrintWidthCheck, ManyFieldsTooWideNameTheFirstAndCountTheRest) {
    // Every named text box holds 32,767 characters. More than 100 fields overflow, yet the box
    // names only kHoechstGenanntJeArt of them, in the order of ueberlaufFelder, adds one count
    // line, and stays within 16 lines.
    Verteilung u("WR");
    const std::string lang(32767, 'W');
    for (ElementId id = 0; id < u.model->anzahl(); ++id)
        if (u.model->element(id).art == K::TextBox && !feldName(u.model->element(id).tag).empty())
            u.model->setzeText(id, lang);
    u.antwort[std::string(kUeberlaufTitel)] = Antwort::Abbrechen;
    u.klick("DRUCK");
    const auto boxen = breitenBoxen(u);
    ASSERT_EQ(boxen.size(), 1u);
    const std::string& text = boxen[0].text;
    const auto felder = ueberlaufFelder(*u.model, "WR", *u.vertrag.druckWerte, false, druck::FesteMetrik());
    ASSERT_GT(felder.size(), 100u);
    EXPECT_EQ(zeilenMit(text, "- „"), kHoechstGenanntJeArt);
    EXPECT_EQ(zeilenMit(text, "- und " + std::to_string(felder.size() - kHoechstGenanntJeArt) + " weitere"), 1u);
    EXPECT_LE(zeilenMit(text, ""), 16u) << text;
    for (std::size_t i = 0; i < felder.size(); ++i)
        EXPECT_EQ(zeilenMit(text, "- „" + felder[i].feldname + "“, "), i < kHoechstGenanntJeArt ? 1u : 0u)
            << felder[i].feldname;
    EXPECT_EQ(u.gezeigt.size(), 1u);
}

// Several kinds: each under its heading, at most eight of a kind and twelve
// in all named, the rest of each kind counted.
TEST(PrintWidthCheck, BoxNamesAtMostEightOfAKindAndTwelveInAll) {
    // Each case gives the number of findings of each kind and how many of each the box should
    // name.
    struct Fall {
        std::size_t grenze, breite;  // findings of each kind
        std::size_t genanntGrenze, genanntBreite;
    };
    // Worked cases: 1 and 157 name 1 and 8, because at most 8 are named per kind. 10 and 10 name 8
    // and 4, because at most 12 are named in all. 3 and 3 name every finding. The rest of each
    // kind is counted in one line.
    const Fall faelle[] = {{1, 157, 1, 8}, {10, 10, 8, 4}, {3, 3, 3, 3}, {0, 20, 0, 8}, {12, 0, 8, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.grenze) + "/" + std::to_string(f.breite));
        std::vector<DruckBefund> befunde;
        for (std::size_t i = 0; i < f.grenze; ++i)
            befunde.push_back({BefundArt::UeberGrenze, "G" + std::to_string(i), "Tab", "Wert „99“", "Grund", {}});
        for (std::size_t i = 0; i < f.breite; ++i)
            befunde.push_back(
                {BefundArt::ZuBreit, "B" + std::to_string(i), "Tab", "Seite 2 der Druckvorschau", {}, {}});
        const std::string text = befundMeldung(befunde).text;
        EXPECT_EQ(zeilenMit(text, "- „G"), f.genanntGrenze) << text;
        EXPECT_EQ(zeilenMit(text, "- „B"), f.genanntBreite) << text;
        for (const auto& [alle, genannt] : {std::pair{f.grenze, f.genanntGrenze}, std::pair{f.breite, f.genanntBreite}})
            if (alle > genannt) {
                EXPECT_EQ(zeilenMit(text, "- und " + std::to_string(alle - genannt) + " weitere"), 1u) << text;
            }
        // Each kind that has findings gets exactly one heading, singular or plural.
        EXPECT_EQ(zeilenMit(text, "Dieser Wert liegt") + zeilenMit(text, "Diese Werte liegen"), f.grenze ? 1u : 0u);
        EXPECT_EQ(zeilenMit(text, "Dieser Wert ist breiter") + zeilenMit(text, "Diese Werte sind breiter"),
                  f.breite ? 1u : 0u);
    }
}

// A value above the limit the form now sets for its field (a contract data
// file saved before the limit: the form never checked it) is named in the
// same box before the preview, with the field's tab and the reason; back
// in the form it has the focus. A value at the limit is not named.
TEST(PrintWidthCheck, ValueAboveTheFormsLimitIsNamedBeforeThePreview) {
    // A case names a text box by its index, together with the value and the expected reason. "48",
    // "100,00" and the non-numeric "keine" are not reported.
    struct Fall {
        const char* typ;
        int index;
        const char* wert;
        bool gemeldet;
        const char* grund;
    };
    const char* verzicht = "Ein Kündigungsverzicht darf höchstens 48 Monate (vier Jahre ab Vertragsschluss) dauern.";
    const char* prozent = "Ein Prozentsatz darf höchstens 100 betragen.";
    const Fall faelle[] = {
        {"WR", 207, "64", true, verzicht},     {"WR", 207, "48", false, verzicht},
        {"EW", 207, "60", true, verzicht},     {"EFH", 207, "49", true, verzicht},
        {"EFH", 315, "100,01", true, prozent}, {"EFH", 315, "100,00", false, prozent},
        {"GEW", 309, "150,00", true, prozent}, {"GAR", 209, "250,50", true, prozent},
        {"GAR", 209, "keine", false, prozent},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.typ) + " " + std::to_string(f.index) + " " + f.wert);
        Verteilung u(f.typ);
        u.parteienFuellen();
        const auto id = u.model->finden(K::TextBox, f.index);
        ASSERT_TRUE(id);
        u.model->setzeText(*id, f.wert);
        u.antwort[std::string(kUeberlaufTitel)] = Antwort::Abbrechen;
        u.klick("DRUCK");
        const std::string name = feldName(u.model->element(*id).tag);
        const std::string seite = trimmen(u.model->seitenTitel(u.model->element(*id).seite));
        const auto boxen = breitenBoxen(u);
        // The expected line: the field, the value, the tab caption after trimming, and the reason.
        const std::string zeile =
            "- „" + name + "“, Wert „" + f.wert + "“ (im Formular auf „" + seite + "“): " + f.grund;
        if (!f.gemeldet) {
            for (const auto& m : boxen) EXPECT_EQ(m.text.find("Wert „"), std::string::npos) << m.text;
            continue;
        }
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_NE(boxen[0].text.find(zeile), std::string::npos) << zeile << "\n" << boxen[0].text;
        // A box with a limit finding opens with the limit heading. Abbrechen then keeps the
        // preview closed and puts the focus on that field.
        EXPECT_TRUE(boxen[0].text.starts_with("Dieser Wert liegt über der Grenze")) << boxen[0].text;
        EXPECT_NE(u.aufrufe.back(), "DRUCK");
        EXPECT_EQ(u.gezeigt, (std::vector<FeldRef>{{K::TextBox, f.index}}));
    }
}

// A tenant's name in a script that no installed font has: the same box names
// the field under its own heading, beside a value too wide or alone; the
// answer decides as for widths.
TEST(PrintWidthCheck, CharactersNoFontShowsAreNamedInTheBox) {
    // The heading and the line of the field without a font are fixed texts, checked in order in
    // the box.
    const std::string kopf = "Zeichen, die keine Schrift darstellen kann.";
    const std::string zeile =
        "„0.0 Mieter 1 Name“, Seiten 2 und 15 der Druckvorschau (im Formular auf „Mieter/Vermieter“)";
    for (const bool auchZuBreit : {false, true}) {
        for (Antwort a : {Antwort::Abbrechen, Antwort::OK}) {
            SCOPED_TRACE(auchZuBreit ? "mit zu breitem Wert" : "allein");
            Verteilung u("WR");
            u.parteienFuellen();
            feldSetzen(u, "0.0 Mieter 1 Name", "नमस्ते Sharma");
            if (auchZuBreit) feldSetzen(u, "0.0 Vermieter Zeile 2", std::string(120, 'W'));
            const std::string titel(kUeberlaufTitel);
            u.antwort[titel] = a;
            u.klick("DRUCK");
            ASSERT_EQ(u.boxen.size(), 1u);
            const Meldung& m = u.boxen[0];
            EXPECT_EQ(m.titel, titel);
            EXPECT_EQ(m.knopfTexte, (std::vector<std::string>{"Trotzdem drucken", "Zurück zum Formular"}));
            EXPECT_EQ(platform::standardAntwort(m), Antwort::Abbrechen);
            const std::size_t k = m.text.find(kopf);
            ASSERT_NE(k, std::string::npos) << m.text;
            EXPECT_NE(m.text.find(zeile, k), std::string::npos) << m.text;
            EXPECT_NE(m.text.find("leere Kästchen"), std::string::npos) << m.text;
            // The field's first mention is its line under this heading, so it is not also named as
            // too wide.
            EXPECT_EQ(m.text.find("„0.0 Mieter 1 Name“"), m.text.find(zeile)) << "named once";
            const std::size_t breit = m.text.find("„0.0 Vermieter Zeile 2“");
            EXPECT_EQ(breit != std::string::npos, auchZuBreit);
            if (auchZuBreit) {
                // When a width finding is present too, it comes before the font heading.
                EXPECT_LT(breit, k);
            }
            const bool vorschau = !u.aufrufe.empty() && u.aufrufe.back() == "DRUCK";
            EXPECT_EQ(vorschau, a == Antwort::OK);
        }
    }
}

// --- The settings switches ----------------------------------------------------

TEST(Dispatcher, InterimSaveSwitch) {
    {
        // Interim saving is off at load. Switching it on asks for a restart, and the SAVE button
        // is visible.
        Verteilung u;  // off at the load: switched on, restart asked for
        u.klick("mnuZwischenspeich");
        ASSERT_EQ(u.boxen.size(), 1u);
        EXPECT_EQ(u.boxen[0].text, kNeustartText);
        EXPECT_EQ(u.boxen[0].titel, kNeustartTitel);
        EXPECT_TRUE(u.leiste.werkzeug(*u.leiste.eintrag(kBandToolBar, "SAVE")).sichtbar);
    }
    {
        // Interim saving is on at start. Switching it off and on again shows no box, hides or
        // shows the buttons at once, and writes "-1".
        Verteilung u;
        u.form.zwischenspeicherungBeimStart = true;
        u.klick("mnuZwischenspRaus");
        EXPECT_TRUE(u.boxen.empty());
        EXPECT_FALSE(u.leiste.werkzeug(*u.leiste.eintrag(kBandToolBar, "SAVE")).sichtbar);
        EXPECT_FALSE(u.leiste.werkzeug(*u.leiste.eintrag(kBandToolBar, "OPEN")).sichtbar);
        u.klick("mnuZwischenspeich");
        EXPECT_TRUE(u.boxen.empty());
        EXPECT_TRUE(u.leiste.werkzeug(*u.leiste.eintrag(kBandToolBar, "OPEN")).sichtbar);
        EXPECT_EQ(u.benutzer("BENUTZER", "Zwischenspeicherung"), "-1");
    }
}

// Setting forced archiving twice keeps "Ja" and shows the confirmation each time. Resetting it
// sets the start value back to 0.
TEST(Dispatcher, ForcedArchivingTwiceKeepsJaAndSaysSoEachTime) {
    Verteilung u;
    u.klick("mnuArchivZwangSetzen");
    u.klick("mnuArchivZwangSetzen");
    EXPECT_EQ(u.benutzer("PARAM", "ARCHIVIEREN_ERZWINGEN"), "Ja");
    ASSERT_EQ(u.boxen.size(), 2u);
    EXPECT_EQ(u.boxen[1].text, kArchivEinstellungText);
    EXPECT_EQ(u.boxen[1].titel, kArchivEinstellungTitel);
    u.klick("mnuArchivZwangZurueckSetzen");
    EXPECT_EQ(u.start.archivierenErzwingen, 0);
}

// A folder where the user file should be makes every write fail. The box is not the confirmation,
// and the start value stays 0.
TEST(Dispatcher, FailedSettingsWriteSaysSoAndChangesNothing) {
    Verteilung u;
    // A folder where the settings file should be: every write fails.
    std::filesystem::remove(u.start.benutzerDatei);
    std::filesystem::create_directories(u.start.benutzerDatei);
    u.klick("mnuArchivZwangSetzen");
    ASSERT_EQ(u.boxen.size(), 1u);
    EXPECT_NE(u.boxen[0].text, kArchivEinstellungText);
    EXPECT_EQ(u.start.archivierenErzwingen, 0);
}

// --- Distribution list and currency ------------------------------------------

TEST(DistributionList, CleanedOnSave) {
    // Lines are trimmed, empty lines dropped and the rest joined with ';'; a ';' inside a line
    // stays as a separator. 120 lines give 99 items, so 98 semicolons, ending with K99.
    const std::pair<std::string, std::string> faelle[] = {
        {"a\nb", "a;b"}, {" a \r\n\r\n b\n", "a;b"}, {"x;y\nz", "x;y;z"}, {"", ""}, {"\n\n  \n", ""},
    };
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(verteilerListeBereinigen(ein), aus) << ein;
    std::string viele;
    for (int i = 1; i <= 120; ++i) viele += "K" + std::to_string(i) + "\n";
    const std::string l = verteilerListeBereinigen(viele);
    EXPECT_EQ(std::count(l.begin(), l.end(), ';'), 98);
    EXPECT_TRUE(l.ends_with(";K99"));
}

// A list in the type file that is too long is shown cut to 99 items. Cancelling writes nothing. A
// saved list goes only to the user file, and the key combo 401 takes its three entries.
TEST(DistributionList, TypeFileListShownAndStoredInUserFileOnly) {
    Verteilung u;
    std::string lang;
    for (int i = 1; i <= 120; ++i) lang += (i > 1 ? ";" : "") + std::string("Schluessel Nummer ") + std::to_string(i);
    dateiSchreiben(u.vertrag.paramDatei, "[FRMMAIN_WR]\r\nVtlListe=" + lang + "\r\n");
    const auto param = dateiInhalt(u.vertrag.paramDatei);
    u.dialogAntwort = std::nullopt;
    u.klick("mnuVerteiler");
    ASSERT_EQ(u.aufrufe.size(), 1u);
    const std::string gezeigt = u.aufrufe[0].substr(std::string("mnuVerteiler:").size());
    EXPECT_EQ(std::count(gezeigt.begin(), gezeigt.end(), ';'), 98);  // 99 items, past the 511-character cut
    EXPECT_TRUE(gezeigt.ends_with("Nummer 99"));
    EXPECT_EQ(u.benutzer("FRMMAIN_WR", "VtlListe"), "");  // cancelled: nothing written

    u.dialogAntwort = "Wohnfläche\n Personen \n\nEinheiten";
    u.klick("mnuVerteiler");
    EXPECT_EQ(u.benutzer("FRMMAIN_WR", "VtlListe"), "Wohnfläche;Personen;Einheiten");
    EXPECT_EQ(dateiInhalt(u.vertrag.paramDatei), param);
    EXPECT_EQ(u.el(K::ComboBox, 401).eintraege.size(), 3u);
}

// A tab at either end of a line is dropped. A tab inside a line becomes a blank.
TEST(DistributionList, EinTabImDialogWirdNichtGespeichert) {
    // The dialog hands back a TAB (pasted, say): the stored list holds none,
    // and every key combo offers every key.
    Verteilung u;
    u.dialogAntwort = "Wohnfläche\t\nPersonen\n\tMiteigentumsanteile\nVer\tbrauch";
    u.klick("mnuVerteiler");
    EXPECT_EQ(u.benutzer("FRMMAIN_WR", "VtlListe"), "Wohnfläche;Personen;Miteigentumsanteile;Ver brauch");
    EXPECT_EQ(dateiInhalt(u.start.benutzerDatei).value_or("").find('\t'), std::string::npos);
    EXPECT_EQ(u.el(K::ComboBox, 401).eintraege,
              (std::vector<std::string>{"Wohnfläche", "Personen", "Miteigentumsanteile", "Ver brauch"}));
}

// GAR stores the list under its own section like the other types.
TEST(DistributionList, GarageStoresOnly) {
    Verteilung u("GAR");
    u.dialogAntwort = "A\nB";
    u.klick("mnuVerteiler");
    EXPECT_EQ(u.benutzer("FRMMAIN_GAR", "VtlListe"), "A;B");
}

// After a cancelled dialog the type file holds the current currency. " CHF" is trimmed before it
// is stored and shown. The dialog was opened with the old value, EUR.
TEST(Currency, SavedIntoTheTypeFileAndLabels) {
    Verteilung u;
    u.vertrag.waehrung = "EUR";
    u.dialogAntwort = std::nullopt;
    u.klick("mnuAllgemein");
    EXPECT_EQ(u.vertrag.waehrung, "EUR");
    EXPECT_EQ(iniLesen("PARAM", "WAEHRUNG", u.vertrag.paramDatei), "EUR");
    u.dialogAntwort = " CHF";
    u.klick("mnuAllgemein");
    EXPECT_EQ(u.vertrag.waehrung, "CHF");
    EXPECT_EQ(iniLesen("PARAM", "WAEHRUNG", u.vertrag.paramDatei), "CHF");
    EXPECT_EQ(u.aufrufe.back(), "mnuAllgemein:EUR");
}

// --- Data commands ------------------------------------------------------------

TEST(Dispatcher, BackupCommandsKeepTheFlagWhenCancelled) {
    // A cancelled backup dialog keeps the changed flag and leaves no load running.
    for (std::string_view b : {"mnuArchDatSpeichern", "mnuArchDatOef"}) {
        Verteilung u;
        u.parteienFuellen();
        u.vertrag.datenGeaendert = true;
        u.tp.dateiDialoge.abbrechen();
        u.klick(b);
        EXPECT_TRUE(u.vertrag.datenGeaendert) << b;
        EXPECT_FALSE(u.vertrag.ladenLaeuft) << b;
    }
}

// Saving runs with the hourglass at least one level deep, writes the archive file and clears the
// changed flag.
TEST(Dispatcher, SaveRunsUnderTheHourglassAndEndsWithTheNormalPointer) {
    Verteilung u;
    u.parteienFuellen();
    u.antwort[std::string(kSpeichernTitel)] = Antwort::Ja;
    u.klick("SAVE");
    EXPECT_TRUE(std::filesystem::exists(u.vertrag.archivDatei));
    EXPECT_GE(u.tp.sanduhr.hoechsteTiefe(), 1);
    EXPECT_FALSE(u.vertrag.datenGeaendert);
}

// --- The print hand-over -------------------------------------------------------

TEST(HandOver, OneItemPerNamedFieldPlusTheLandlordItems) {
    // The hand-over gives one item per named element that is not a label, plus 10 landlord items.
    // Telefon is trimmed, the lookup ignores case, and an unset key prints empty.
    Verteilung u;
    u.parteienFuellen();
    dateiSchreiben(u.start.benutzerDatei, "[BENUTZER]\r\nÜberschrift=Kopf\r\nTelefon= 030 1 \r\n");
    std::size_t benannt = 0;
    for (ElementId i = 0; i < u.model->anzahl(); ++i)
        if (!feldName(u.model->element(i).tag).empty() && u.model->element(i).art != K::Label) ++benannt;
    ASSERT_TRUE(werteSpeichernDruck(*u.model, *typDaten("WR"), u.start, u.vertrag).ok());
    const DruckWerte& w = *u.vertrag.druckWerte;
    EXPECT_EQ(w.anzahl(), benannt + 10);
    EXPECT_EQ(w.wert("Benutzer Überschrift"), "Kopf");
    EXPECT_EQ(w.wert("benutzer telefon"), "030 1");
    EXPECT_EQ(w.wert("Benutzer Internet"), "");
    EXPECT_EQ(w.wert("0.0 Text MV-Stand"), "Stand 02/16");
    // The slash and the comma each become a blank, so ", " gives two blanks. The same name is also
    // written into text box 92.
    EXPECT_EQ(w.wert("0.0 Dateiname Archiv"), "Ost West  Block A.vs8");
    EXPECT_EQ(u.text(92), "Ost West  Block A.vs8");
    EXPECT_TRUE(u.vertrag.datenGeaendert);
}

// A second hand-over replaces the values and does not add new ones. A checkbox prints "1" or "0",
// and texts are trimmed.
TEST(HandOver, SecondPrintHasNoStaleItemsAndTrimsAndTicks) {
    Verteilung u;
    u.parteienFuellen();
    u.setzeText(100, "  Hauptstraße 5  ");
    u.setzeHaken(501, true);
    ASSERT_TRUE(werteSpeichernDruck(*u.model, *typDaten("WR"), u.start, u.vertrag).ok());
    const std::string name501 = feldName(u.el(K::CheckBox, 501).tag);
    EXPECT_EQ(u.vertrag.druckWerte->wert(name501), "1");
    EXPECT_EQ(u.vertrag.druckWerte->wert("1.0 Wohnhaus"), "Hauptstraße 5");
    const std::size_t n = u.vertrag.druckWerte->anzahl();
    u.setzeText(100, "Nebenweg 1");
    u.setzeHaken(501, false);
    ASSERT_TRUE(werteSpeichernDruck(*u.model, *typDaten("WR"), u.start, u.vertrag).ok());
    EXPECT_EQ(u.vertrag.druckWerte->anzahl(), n);
    EXPECT_EQ(u.vertrag.druckWerte->wert("1.0 Wohnhaus"), "Nebenweg 1");
    EXPECT_EQ(u.vertrag.druckWerte->wert(name501), "0");
}

// A graduated-rent step nobody filled prints empty, even when the focus has
// passed through its row and left 0,00 in its "auf" field. A step with an
// amount, or with an "auf" amount typed by hand, prints as it stands; the
// form keeps what it shows. The same in every contract with graduated rent.
TEST(HandOver, AGraduatedRentStepLeftEmptyPrintsEmpty) {
    // Row 1 prints empty although it holds 0,00. Rows 2 and 3 print their one amount, and row 4
    // its typed "auf". The form text of row 1 is kept.
    for (const char* typCode : {"WR", "EFH", "EW"}) {
        SCOPED_TRACE(typCode);
        Verteilung u(typCode);
        u.parteienFuellen();
        u.setzeText(521, "0,00");  // row 1: tabbed through
        u.setzeText(502, "500,00");
        u.setzeText(522, "500,00");  // row 2: "von" only
        u.setzeText(513, "20,00");
        u.setzeText(523, "20,00");   // row 3: "um" only
        u.setzeText(524, "700,00");  // row 4: "auf" typed by hand
        u.setzeText(527, "0,00");    // row 7, whose "auf" field is named without a blank
        ASSERT_TRUE(werteSpeichernDruck(*u.model, *typDaten(typCode), u.start, u.vertrag).ok());
        const DruckWerte& w = *u.vertrag.druckWerte;
        EXPECT_EQ(w.wert("5.1 Staffelmiete auf 1"), "");
        EXPECT_EQ(w.wert("5.1 Staffelmiete auf 2"), "500,00");
        EXPECT_EQ(w.wert("5.1 Staffelmiete auf 3"), "20,00");
        EXPECT_EQ(w.wert("5.1 Staffelmiete auf 4"), "700,00");
        EXPECT_EQ(w.wert("5.1 Staffelmieteauf 7"), "");
        EXPECT_EQ(w.wert("5.1 Staffelmiete auf 9"), "");
        EXPECT_EQ(u.text(521), "0,00");
    }
}

// A contract file may hold a VAT rate and the VAT computed from it under an
// unticked VAT box (written before a typed rate ticked the box). Loaded and
// printed, no figure contradicts the empty box: rate and VAT print empty,
// the total is the sum without VAT. Under a ticked box all prints as it
// stands. The form keeps what the file holds.
TEST(HandOver, AVatRateUnderAnUntickedBoxPrintsNoVat) {
    // Each case gives the type, the VAT checkbox, the fields to fill, the print names, and the
    // totals expected without and with VAT.
    struct Fall {
        const char* typ;
        int haken;
        std::vector<std::pair<int, const char*>> felder;
        const char* satz;
        const char* betrag;
        const char* gesamt;
        const char* ohne;
        const char* mit;
    };
    // GAR without VAT: 80,00 + 20,00 + 10,00 = 110,00. With 19 % that adds 20,90, for 130,90. GEW:
    // a net amount of 1.000,00 gives 1.190,00.
    const Fall faelle[] = {
        {"GAR",
         205,
         {{200, "80,00"}, {202, "20,00"}, {208, "10,00"}, {209, "19,00"}, {210, "20,90"}, {203, "130,90"}},
         "3.2 Mwst Satz",
         "3.2 Mwst Betrag",
         "3.2 Gesamtmiete",
         "110,00",
         "130,90"},
        {"GEW",
         303,
         {{300, "900,00"}, {303, "1.000,00"}, {309, "19,00"}, {311, "190,00"}, {306, "1.190,00"}},
         "5.6 Mwst Satz",
         "5.6 Mwst Betrag",
         "5.6 Miete Brutto",
         "1.000,00",
         "1.190,00"},
    };
    for (const Fall& f : faelle) {
        for (const bool an : {false, true}) {
            SCOPED_TRACE(std::string(f.typ) + (an ? " angehakt" : " leer"));
            Verteilung u(f.typ);
            u.parteienFuellen();
            for (const auto& [i, t] : f.felder) u.setzeText(i, t);
            u.setzeHaken(f.haken, an);
            u.antwort[std::string(kSpeichernTitel)] = Antwort::Ja;
            u.antwort[std::string(kLadenTitel)] = Antwort::Ja;
            // The values are saved, then cleared and the checkbox flipped. Loading must bring both
            // back before the hand-over runs.
            ASSERT_EQ(u.befehle->werteSpeichern().status, DatenStatus::Erledigt);
            for (const auto& [i, t] : f.felder) u.setzeText(i, "");
            u.setzeHaken(f.haken, !an);
            ASSERT_EQ(u.befehle->werteLesen().status, DatenStatus::Erledigt);
            ASSERT_EQ(u.haken(f.haken), an);
            ASSERT_TRUE(werteSpeichernDruck(*u.model, *typDaten(f.typ), u.start, u.vertrag).ok());
            const DruckWerte& w = *u.vertrag.druckWerte;
            EXPECT_EQ(w.wert(f.satz), an ? "19,00" : "");
            // The second-last field of each case holds the VAT amount.
            EXPECT_EQ(w.wert(f.betrag), an ? f.felder[f.felder.size() - 2].second : "");
            EXPECT_EQ(w.wert(f.gesamt), an ? f.mit : f.ohne);
            for (const auto& [i, t] : f.felder) EXPECT_EQ(u.text(i), t);
        }
    }
}

// The deviating-key lines print as they stand in the form, whatever keys
// the cost items hold: a note typed by the landlord in the wording of the
// key notes is his agreement, and the print never drops it.
TEST(HandOver, TheDeviatingKeyLinesPrintAsTheyStand) {
    // The deviating-key lines are trimmed at the ends and otherwise print unchanged, whatever the
    // key combos hold.
    for (const char* typCode : {"WR", "EW"}) {
        SCOPED_TRACE(typCode);
        Verteilung u(typCode);
        u.parteienFuellen();
        u.setzeCombo(401, "");
        u.setzeCombo(405, "Zähler");
        u.setzeCombo(411, "Personen");
        u.setzeCombo(423, "");
        u.setzeText(460, "2.1 nach den Wasserzählern der Wohnung, Leerstand trägt der Vermieter");
        u.setzeText(462, "2.8 nach Frontmetern zur Straße;  2.10 nach Personen");
        u.setzeText(463, " 2.4.1 nach Wohnfläche;  2.2.3 nach Anzahl der Zapfstellen ");
        ASSERT_TRUE(werteSpeichernDruck(*u.model, *typDaten(typCode), u.start, u.vertrag).ok());
        const DruckWerte& w = *u.vertrag.druckWerte;
        EXPECT_EQ(w.wert("4.2 Abweichende Regelung"),
                  "2.1 nach den Wasserzählern der Wohnung, Leerstand trägt der Vermieter");
        EXPECT_EQ(w.wert("4.2 Abweichende Regelung2"), "2.8 nach Frontmetern zur Straße;  2.10 nach Personen");
        EXPECT_EQ(w.wert("4.2 Abweichende Regelung3"), "2.4.1 nach Wohnfläche;  2.2.3 nach Anzahl der Zapfstellen");
        EXPECT_EQ(u.text(463), " 2.4.1 nach Wohnfläche;  2.2.3 nach Anzahl der Zapfstellen ");
    }
}

// The house's own heating: the rent block prints a heating amount only when
// a heating advance is entered (the landlord supplies the heat); the
// tenant's estimate of heating costs prints only when he runs the heating
// himself, and its amount only beside "betragen voraussichtlich".
TEST(HandOver, TheHouseHeatingPrintsOnlyWhatApplies) {
    // Each case sets the heating advance, the two heating checkboxes, and the printed values
    // expected from them.
    struct Fall {
        const char* name;
        const char* vorauszahlung;
        bool unbekannt, voraussichtlich;
        const char* summe;
        const char* druckUnbekannt;
        const char* druckVoraussichtlich;
        const char* druckBetrag;
    };
    const Fall faelle[] = {
        {"tenant runs it, amount known", "", false, true, "", "0", "1", "95,00"},
        {"tenant runs it, not known", "", true, false, "", "1", "0", ""},
        {"not known and an amount", "", true, true, "", "1", "0", ""},
        {"amount without its box", "", false, false, "", "0", "0", ""},
        {"landlord supplies heat", "80,00", true, true, "80,00", "0", "0", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Verteilung u("EFH");
        u.parteienFuellen();
        u.setzeText(424, f.vorauszahlung);
        // Field 318 gets the advance, or 0,00 when there is none.
        u.setzeText(318, f.vorauszahlung[0] ? f.vorauszahlung : "0,00");
        u.setzeHaken(603, f.unbekannt);
        u.setzeHaken(604, f.voraussichtlich);
        u.setzeText(600, "95,00");
        ASSERT_TRUE(werteSpeichernDruck(*u.model, *typDaten("EFH"), u.start, u.vertrag).ok());
        const DruckWerte& w = *u.vertrag.druckWerte;
        EXPECT_EQ(w.wert("4.2 Summe Vz Heizkosten"), f.summe);
        EXPECT_EQ(w.wert("26.3.4 Besondere HK Auswahl 1"), f.druckUnbekannt);
        EXPECT_EQ(w.wert("26.3.4 Besondere HK Auswahl 2"), f.druckVoraussichtlich);
        EXPECT_EQ(w.wert("26.3.4 Besondere HK Betrag"), f.druckBetrag);
        EXPECT_EQ(u.text(600), "95,00");  // the form keeps it
    }
}

// The residential form hides "1.1 sonstige Flächen" and § 1 has no blank
// for it: a value a loaded contract holds there prints nothing.
TEST(HandOver, AHiddenFieldWithoutABlankPrintsNothing) {
    // Field 117 is hidden and has no blank, so it prints empty. Field 112 prints normally, and the
    // form keeps both texts.
    Verteilung u("WR");
    u.parteienFuellen();
    u.setzeText(117, "Hobbyraum im Dachgeschoss");
    u.setzeText(112, "Schreibbüro");
    ASSERT_TRUE(werteSpeichernDruck(*u.model, *typDaten("WR"), u.start, u.vertrag).ok());
    EXPECT_EQ(u.vertrag.druckWerte->wert("1.1 sonstige Flächen"), "");
    EXPECT_EQ(u.vertrag.druckWerte->wert("1.1 Umfang"), "Schreibbüro");
    EXPECT_EQ(u.text(117), "Hobbyraum im Dachgeschoss");
}

// The renamed field differs from an existing name only in case and a trailing blank, yet it counts
// as a duplicate. The print stops after validation with one box naming it, and the old print
// values and the shared landlord line stay as they were.
TEST(HandOver, DuplicateNamesLeaveTheOldValuesAndNoPreviewOpens) {
    Verteilung u;
    u.parteienFuellen();
    u.vertrag.druckWerte->setzen("alt", "1");
    const ElementId id = u.id(K::TextBox, 100);
    u.model->setzeTag(id, tagWertSetzen("NAME:", u.model->element(id).tag, "0.0 mieter 1 NAME "));
    EXPECT_EQ(doppelteFeldnamen(*u.model), (std::vector<std::string>{"0.0 mieter 1 NAME"}));
    u.klick("DRUCK");
    EXPECT_EQ(u.aufrufe, (std::vector<std::string>{"pruefen"}));
    ASSERT_EQ(u.boxen.size(), 1u);
    EXPECT_NE(u.boxen[0].text.find("0.0 mieter 1 NAME"), std::string::npos);
    EXPECT_EQ(u.vertrag.druckWerte->anzahl(), 1u);
    EXPECT_EQ(u.start.mkVermieterZeile1, "Hanna Beispiel Lindenweg 3");
}

// A field named like a landlord item is also a duplicate, and the hand-over fails with the
// duplicate text.
TEST(HandOver, ALandlordItemNameIsADuplicateToo) {
    Verteilung u;
    const ElementId id = u.id(K::TextBox, 100);
    u.model->setzeTag(id, tagWertSetzen("NAME:", u.model->element(id).tag, "Benutzer Telefon"));
    EXPECT_EQ(doppelteFeldnamen(*u.model).size(), 1u);
    const Erfolg e = werteSpeichernDruck(*u.model, *typDaten("WR"), u.start, u.vertrag);
    ASSERT_FALSE(e);
    EXPECT_EQ(e.fehler().text, doppelteFeldnamenText({"Benutzer Telefon"}));
}

// Each value comes from its own field, trimmed, into the shared start state. A type with no such
// field (index 0) keeps the old value. Only WR, EFH and EW offer the rent register.
TEST(HandOver, BankPayeeAndLandlordLinesGoToTheSharedState) {
    // The field of each value the next new contract is prefilled with, per
    // type; 0: the type has no such field and the shared value stays.
    struct Fall {
        std::string_view typ;
        int blz, bankname, kontoNr, zahlungAn, iban, bic;
    };
    const Fall faelle[] = {
        {"WR", 307, 308, 309, 313, 319, 320},  {"EFH", 307, 308, 309, 317, 319, 320},
        {"EW", 307, 308, 309, 316, 319, 320},  {"GEW", 0, 316, 0, 308, 319, 320},
        {"GAR", 204, 205, 206, 211, 212, 213},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.typ));
        Verteilung u{std::string(f.typ)};
        u.parteienFuellen();
        u.start.vermieterBLZ = "alte BLZ";
        u.start.vermieterBankname = "alte Bank";
        u.start.vermieterKontoNr = "altes Konto";
        u.start.zahlungAn = "alter Empfänger";
        u.start.vermieterIBAN = "alte IBAN";
        u.start.vermieterBIC = "alte BIC";
        u.setzeText(0, " Neue Vermieterin ");
        u.setzeText(1, " Neue Straße 5 ");
        // Every value from its own field, blanks around it dropped.
        const std::pair<int, std::string> felder[] = {{f.blz, "37040044"},
                                                      {f.bankname, "Neue Bank"},
                                                      {f.kontoNr, "532013000"},
                                                      {f.zahlungAn, "Neuer Empfänger"},
                                                      {f.iban, "DE89370400440532013000"},
                                                      {f.bic, "COBADEFFXXX"}};
        for (const auto& [index, wert] : felder)
            if (index) u.setzeText(index, " " + wert + " ");
        ASSERT_TRUE(werteSpeichernDruck(*u.model, *typDaten(f.typ), u.start, u.vertrag).ok());
        EXPECT_EQ(u.start.vermieterBLZ, f.blz ? "37040044" : "alte BLZ");
        EXPECT_EQ(u.start.vermieterBankname, "Neue Bank");
        EXPECT_EQ(u.start.vermieterKontoNr, f.kontoNr ? "532013000" : "altes Konto");
        EXPECT_EQ(u.start.zahlungAn, "Neuer Empfänger");
        EXPECT_EQ(u.start.vermieterIBAN, "DE89370400440532013000");
        EXPECT_EQ(u.start.vermieterBIC, "COBADEFFXXX");
        EXPECT_EQ(u.start.mkVermieterZeile1, "Neue Vermieterin");
        EXPECT_EQ(u.start.mkVermieterZeile2, "Neue Straße 5");
        EXPECT_EQ(u.vertrag.mietkataster.vermieterZeile1, "Neue Vermieterin");
        EXPECT_EQ(u.vertrag.mietkataster.vermieterZeile2, "Neue Straße 5");
        EXPECT_EQ(u.vertrag.mkAnbieten, f.typ != "GEW" && f.typ != "GAR");
    }
}

// One rent-register case: field texts by field name and the values the hand-over is expected to
// derive.
struct RixFall {
    std::string typ;
    std::map<std::string, std::string> felder;  // field name -> text
    int balkon;
    long zimmer;
    std::string seit;
    std::string stockwerk;
};

// The expected results include these: an empty balcony field, "0" or "nein" all give 2; "1" or a
// Loggia of "1" or "2" gives 1. For rooms, "2.5" gives 2, "3.5" gives 4, "3,5" gives 3, and "drei"
// or an overlong number gives 0.
TEST(HandOver, RentRegisterValues) {
    const RixFall faelle[] = {
        {"WR",
         {{"1.1 Balkon", ""}, {"1.1 Zimmer", "2.5"}, {"2.1 Mietvertrag Beginn", "01.03.2016"}},
         2,
         2,
         "03.2016",
         ""},
        {"WR", {{"1.1 Balkon", "0"}, {"1.1 Zimmer", "3.5"}, {"2.1 Mietvertrag Beginn", "1.3.2016"}}, 2, 4, "", ""},
        {"WR", {{"1.1 Balkon", "nein"}, {"1.1 Zimmer", "3,5"}}, 2, 3, "", ""},
        {"WR", {{"1.1 Balkon", "1"}, {"1.1 Zimmer", "drei"}, {"1.0 Geschoß", "2. OG"}}, 1, 0, "", "2. OG"},
        {"WR", {{"1.1 Zimmer", "99999999999999999999"}}, 2, 0, "", ""},
        // Blanks inside the number are ignored.
        {"WR", {{"1.1 Zimmer", "1 5"}}, 2, 15, "", ""},
        {"EW", {{"1.1 Zimmer", " 2 , 5"}}, 2, 2, "", ""},
        {"EFH", {{"1.1 Loggia", "1"}, {"1.1 Balkon", "0"}}, 1, 0, "", ""},
        {"EFH", {{"1.1 Loggia", "0"}, {"1.1 Zimmer", "5"}}, 2, 5, "", ""},
        {"EW", {{"1.1 Loggia", "2"}, {"1.1 Balkon", "0"}}, 1, 0, "", ""},
    };
    for (const auto& f : faelle) {
        Verteilung u(f.typ);
        u.parteienFuellen();
        for (const auto& [name, text] : f.felder) {
            bool gefunden = false;
            for (ElementId i = 0; i < u.model->anzahl(); ++i)
                if (feldName(u.model->element(i).tag) == name && u.model->element(i).art != K::Label) {
                    u.model->setzeText(i, text);
                    gefunden = true;
                }
            ASSERT_TRUE(gefunden) << f.typ << " " << name;
        }
        ASSERT_TRUE(werteSpeichernDruck(*u.model, *typDaten(f.typ), u.start, u.vertrag).ok());
        const rix::RixUebergabe& r = u.vertrag.mietkataster;
        EXPECT_EQ(r.balkon, f.balkon) << f.typ;
        EXPECT_EQ(r.zimmer, f.zimmer) << f.typ;
        EXPECT_EQ(r.mieteSeit, f.seit) << f.typ;
        EXPECT_EQ(r.stockwerk, f.stockwerk) << f.typ;
        // The building type is 1 for EFH and 2 for every other type.
        EXPECT_EQ(r.gebaeudeart, f.typ == "EFH" ? 1 : 2);
        EXPECT_EQ(r.mieter, "Ost/West, Block A");
    }
}

// GEW and GAR leave the rent-register values as they were and offer no register.
TEST(HandOver, GarageAndCommercialKeepTheRentRegisterValues) {
    for (std::string_view typ : {"GEW", "GAR"}) {
        Verteilung u{std::string(typ)};
        u.parteienFuellen();
        u.vertrag.mietkataster.mieter = "Vorher";
        u.vertrag.mietkataster.zimmer = 3;
        ASSERT_TRUE(werteSpeichernDruck(*u.model, *typDaten(typ), u.start, u.vertrag).ok());
        EXPECT_EQ(u.vertrag.mietkataster.mieter, "Vorher");
        EXPECT_EQ(u.vertrag.mietkataster.zimmer, 3);
        EXPECT_FALSE(u.vertrag.mkAnbieten);
    }
}

// Without print values the hand-over fails with error 91, and the text names the procedure.
TEST(HandOver, WithoutPrintValuesItSaysSo) {
    Verteilung u;
    u.vertrag.druckWerte.reset();
    const Erfolg e = werteSpeichernDruck(*u.model, *typDaten("WR"), u.start, u.vertrag);
    ASSERT_FALSE(e);
    EXPECT_EQ(e.fehler().nummer, 91);
    EXPECT_TRUE(e.fehler().text.starts_with("Fehler in der Prozedur werteSpeichernDruck. Fehler:91 "));
}

}  // namespace
}  // namespace dorvala::contract
