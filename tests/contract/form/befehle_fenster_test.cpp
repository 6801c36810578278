// The command dispatcher on the real contract window, offscreen: every menu
// entry, toolbar button and function key of a command reaches its handler;
// SAVE with letters in the last amount field is refused with the focus back
// there; END closes the window.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "contract/commands/befehls_verteiler.h"
#include "contract/data/daten_befehle.h"
#include "contract/editing/feld_steuerung.h"
#include "contract/form/fenster_fixture.h"
#include "contract/form/werkzeuge_qt.h"
#include "contract/form_logic/formular_logik.h"
#include "layout_editor/qt/mv_editor_fenster.h"

namespace dorvala::contract {
namespace {

using platform::Antwort;
using testfenster::FensterUmgebung;
using K = ControlKind;

// Reads the whole file as bytes and returns nullopt when it cannot be opened, so a missing file
// and an empty one compare differently.
std::optional<std::string> dateiInhalt(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    if (!f) return std::nullopt;
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Creates the folders first, then overwrites the file with the bytes unchanged.
void dateiSchreiben(const std::filesystem::path& p, std::string_view bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// The contract types that each test runs through.
constexpr std::string_view kTypen[] = {"WR", "EFH", "EW", "GEW", "GAR"};

// The windows of the commands replaced by recorders (the real ones are
// modal); everything else is the window's own.
struct BefehlsFenster {
    FensterUmgebung u;
    Vertragsformular& f;
    std::vector<std::string> fenster;

    explicit BefehlsFenster(std::string typ) : u(std::move(typ)), f(u.oeffnen()) {
        f.befehleAnschliessen();
        // Yes/no questions are answered No and every other box OK, so no command blocks on a box.
        u.tp.meldungen.reaktion = [](const platform::Meldung& m) -> std::optional<Antwort> {
            return m.knoepfe == platform::Knoepfe::JaNein ? Antwort::Nein : Antwort::OK;
        };
        BefehlsDienste& d = f.befehle().dienste();
        // Each replaced service only records its command name, and services that are unset stay
        // unset, so dienstDa can tell when a command lacks its window.
        auto merken = [this](std::string name) { return [this, name] { fenster.push_back(name); }; };
        if (d.vorschauZeigen) d.vorschauZeigen = merken("DRUCK");
        if (d.druckerWaehlen) d.druckerWaehlen = merken("DR_EINR");
        if (d.layoutEditorZeigen) d.layoutEditorZeigen = merken("MV_VORL");
        if (d.archivZeigen) d.archivZeigen = merken("mnuArchDruVorOef");
        if (d.benutzerDatenBearbeiten) d.benutzerDatenBearbeiten = merken("mnuBenutzer");
        if (d.infoZeigen) d.infoZeigen = [this](const std::string&) { fenster.push_back("mnuInfo"); };
        if (d.verteilerBearbeiten)
            d.verteilerBearbeiten = [this](const std::string&) -> std::optional<std::string> {
                fenster.push_back("mnuVerteiler");
                return std::nullopt;
            };
        if (d.waehrungBearbeiten)
            d.waehrungBearbeiten = [this](const std::string&) -> std::optional<std::string> {
                fenster.push_back("mnuAllgemein");
                return std::nullopt;
            };
        // Landlord, address and tenant get values so that commands needing a filled contract go
        // on; mieterFeld differs per type.
        f.model().setzeText(*f.model().finden(K::TextBox, 0), "Hanna Beispiel");
        f.model().setzeText(*f.model().finden(K::TextBox, 3), "Wohnhaft in Musterstadt");
        f.model().setzeText(*f.model().finden(K::TextBox, typDaten(u.typ)->mieterFeld), "Erika Muster");
    }

    // Something answered the command: a window, a box, a file dialog, the
    // help file or a settings write.
    std::size_t spuren() const {
        // Counts every trace, with one more if Benutzer.txt changed, so comparing the count before
        // and after a trigger shows whether the command did anything.
        return fenster.size() + u.tp.meldungen.gezeigt().size() + u.tp.dateiDialoge.aufrufe().size() +
               u.tp.desktop.dateien().size() + (dateiInhalt(u.start.benutzerDatei) != benutzerVorher ? 1 : 0);
    }
    // Benutzer.txt before the command: a switch that writes shows in it.
    std::optional<std::string> benutzerVorher;
    void benutzerLeeren() {
        // Resets Benutzer.txt to a bare section and keeps its bytes, so any settings write by the
        // next command counts in spuren().
        dateiSchreiben(u.start.benutzerDatei, "[BENUTZER]\r\n");
        benutzerVorher = dateiInhalt(u.start.benutzerDatei);
    }
    // Whether the window of one of the commands that other parts bring is there.
    bool dienstDa(std::string_view name) {
        BefehlsDienste& d = f.befehle().dienste();
        if (name == "DRUCK") return static_cast<bool>(d.vorschauZeigen);
        if (name == "DR_EINR") return static_cast<bool>(d.druckerWaehlen);
        if (name == "MV_VORL") return static_cast<bool>(d.layoutEditorZeigen);
        if (name == "mnuArchDruVorOef") return static_cast<bool>(d.archivZeigen);
        // Other commands have no replaceable window here and count as present.
        return true;
    }
    bool nichtVerfuegbar() const {
        for (const auto& m : u.tp.meldungen.gezeigt())
            if (m.text == kBefehlFehlt) return true;
        return false;
    }
};

// True when the dispatcher knows this name as a command; toolbar entries that are not commands are
// skipped.
bool istBefehl(std::string_view name) {
    for (auto b : BefehlsVerteiler::befehle())
        if (b == name) return true;
    return false;
}

TEST(BefehleFenster, EveryEntryOfACommandReachesItsHandler) {
    // Every command has its handler: none says it is not available.
    for (std::string_view typ : kTypen) {
        BefehlsFenster b{std::string(typ)};
        // A help file with a PDF header lets the help command find a file to open, leaving a trace
        // in the desktop double.
        dateiSchreiben(startup::hilfeDateiPfad(b.u.start), "%PDF");
        const WerkzeugLeiste& leiste = b.f.logik().leiste();
        int gesehen = 0;
        for (const Band& band : leiste.baender()) {
            for (const Werkzeug& w : band.eintraege) {
                if (!istBefehl(w.name)) continue;
                QAction* a = b.f.werkzeuge().aktion(band.name, w.name);
                ASSERT_NE(a, nullptr) << typ << " " << w.name;
                // The box double, the file dialogs and Benutzer.txt are reset before each entry,
                // so each entry's trace is measured alone and a cancelled file dialog ends the
                // command.
                b.u.tp.meldungen.zuruecksetzen();
                b.u.tp.meldungen.reaktion = [](const platform::Meldung& m) -> std::optional<Antwort> {
                    return m.knoepfe == platform::Knoepfe::JaNein ? Antwort::Nein : Antwort::OK;
                };
                b.u.tp.dateiDialoge.abbrechen();
                b.benutzerLeeren();
                const std::size_t vorher = b.spuren();
                // Enabled by hand, since the window may disable entries in its present state.
                a->setEnabled(true);
                a->trigger();
                EXPECT_GT(b.spuren(), vorher) << typ << " " << band.name << " " << w.name;
                EXPECT_TRUE(b.dienstDa(w.name)) << typ << " " << w.name;
                EXPECT_FALSE(b.nichtVerfuegbar()) << typ << " " << w.name;
                EXPECT_FALSE(b.u.tp.sanduhr.aktiv());
                ++gesehen;
            }
        }
        // Each type must have at least 10 command entries, so an empty toolbar cannot pass.
        EXPECT_GE(gesehen, 10) << typ;
    }
}

TEST(BefehleFenster, FunctionKeysReachTheirCommands) {
    BefehlsFenster b("WR");
    QWidget* feld = b.u.feld(K::TextBox, 0);
    feld->setFocus();
    // F5 to F9 are each typed into the first text field, and each must leave some trace.
    for (Qt::Key taste : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9}) {
        b.benutzerLeeren();
        const std::size_t vorher = b.spuren();
        b.u.tp.dateiDialoge.abbrechen();
        QTest::keyClick(feld, taste);
        EXPECT_GT(b.spuren(), vorher) << taste;
    }
}

TEST(BefehleFenster, SaveWithLettersInTheLastAmountIsRefusedWithTheFocusBack) {
    BefehlsFenster b("WR");
    auto* miete = qobject_cast<QLineEdit*>(b.u.feld(K::TextBox, 300));
    ASSERT_NE(miete, nullptr);
    // Make the rent field the last text field with the focus, then leave it
    // without its check (as a click on the toolbar does).
    b.f.feldSteuerung()->fokusErhalten(*b.f.model().finden(K::TextBox, 300));
    b.f.model().setzeText(*b.f.model().finden(K::TextBox, 300), "abc");
    const auto vorher = dateiInhalt(b.u.vertrag.archivDatei);
    b.u.tp.meldungen.zuruecksetzen();
    // No reaction is set, so any box would show up in gezeigt(), which must stay empty.
    b.u.tp.meldungen.reaktion = {};
    b.f.befehle().ToolBar_Click("SAVE");
    // An unchanged archive file means nothing was saved.
    EXPECT_EQ(dateiInhalt(b.u.vertrag.archivDatei), vorher);
    // The amount check beeps; no box, no save question.
    EXPECT_TRUE(b.u.tp.meldungen.gezeigt().empty());
    EXPECT_GE(b.u.tp.meldungen.piepser(), 1);
    EXPECT_EQ(b.f.model().element(*b.f.model().finden(K::TextBox, 300)).text, "abc");
    // The focus is back in the field, on its page.
    EXPECT_TRUE(testfenster::warten([&] { return QApplication::focusWidget() == miete; }));
    EXPECT_TRUE(miete->isVisible());
    EXPECT_FALSE(b.u.tp.sanduhr.aktiv());
}

TEST(BefehleFenster, PrintWithABadDateInTheLastComboIsRefusedWithTheFocusBack) {
    BefehlsFenster b("WR");
    auto* beginn = qobject_cast<QComboBox*>(b.u.feld(K::ComboBox, 200));
    ASSERT_NE(beginn, nullptr);
    b.f.feldSteuerung()->fokusErhalten(*b.f.model().finden(K::ComboBox, 200));
    // An impossible date goes into the start combo, which is recorded as the last focused field.
    b.f.model().setzeText(*b.f.model().finden(K::ComboBox, 200), "31.02.20x6");
    b.u.tp.meldungen.zuruecksetzen();
    b.fenster.clear();
    b.u.vertrag.datenGeaendert = false;  // no unsaved-data question on the way
    b.f.befehle().ToolBar_Click("DRUCK");
    // No preview window was recorded, so the date check stopped DRUCK.
    EXPECT_TRUE(b.fenster.empty());
    // With a good date the same command reaches the preview.
    b.f.model().setzeText(*b.f.model().finden(K::ComboBox, 200), "01.03.2016");
    b.u.vertrag.datenGeaendert = false;
    b.f.befehle().ToolBar_Click("DRUCK");
    EXPECT_EQ(b.fenster, std::vector<std::string>{"DRUCK"});
    // The focus may sit in the combo's own line edit, so a child of the combo counts as well.
    EXPECT_TRUE(testfenster::warten([&] {
        QWidget* w = QApplication::focusWidget();
        return w && (w == beginn || beginn->isAncestorOf(w));
    }));
    EXPECT_TRUE(beginn->isVisible());
}

TEST(BefehleFenster, EndClosesTheWindow) {
    BefehlsFenster b("GAR");
    b.u.vertrag.datenGeaendert = false;
    QAction* ende = b.f.werkzeuge().aktion(kBandToolBar, kWzEnde);
    ASSERT_NE(ende, nullptr);
    ende->trigger();
    // warten polls until the window is deleted (the QPointer is null) or hidden.
    EXPECT_TRUE(testfenster::warten([&] { return b.u.form.isNull() || !b.u.form->isVisible(); }));
}

TEST(BefehleFenster, F8HandsTheContractOverAndOpensThePreview) {
    FensterUmgebung u("WR");
    Vertragsformular& f = u.oeffnen();
    f.befehleAnschliessen();
    auto setzen = [&](int i, const char* t) { f.model().setzeText(*f.model().finden(K::TextBox, i), t); };
    setzen(0, "Hanna Beispiel");
    setzen(2, "Ost/West, Block A");
    setzen(3, "Wohnhaft in Musterstadt");
    u.vertrag.datenGeaendert = true;
    u.tp.meldungen.reaktion = [](const platform::Meldung& m) -> std::optional<Antwort> {
        return m.knoepfe == platform::Knoepfe::JaNein ? Antwort::Ja : Antwort::OK;
    };
    QString gesehen;
    // The preview is modal: look at it and close it once it shows.
    std::function<void()> schliessen = [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            gesehen = QString::fromLatin1(w->metaObject()->className());
            w->close();
        } else {
            QTimer::singleShot(20, schliessen);
        }
    };
    QTimer::singleShot(20, schliessen);
    QTest::keyClick(u.feld(K::TextBox, 0), Qt::Key_F8);
    EXPECT_TRUE(gesehen.contains(QStringLiteral("FrmDorvala"))) << gesehen.toStdString();
    ASSERT_TRUE(u.vertrag.druckWerte.has_value());
    // The archive file name comes from field 2: the slash and the comma become blanks, giving "Ost
    // West  Block A" with two blanks plus the ending .vs8, while the tenant value keeps the text
    // as typed.
    EXPECT_EQ(u.vertrag.druckWerte->wert("0.0 Dateiname Archiv"), "Ost West  Block A.vs8");
    EXPECT_EQ(u.vertrag.druckWerte->wert("0.0 Mieter 1 Name"), "Ost/West, Block A");
    // Yes/no questions are answered Yes here, so the unsaved-data question is the only box and the
    // print goes on.
    ASSERT_EQ(u.tp.meldungen.gezeigt().size(), 1u);  // the unsaved-data question only
    EXPECT_EQ(u.tp.meldungen.gezeigt()[0].titel, kUngesichertTitel);
    EXPECT_FALSE(u.tp.sanduhr.aktiv());
}

TEST(BefehleFenster, EndInLayoutModeLeavesTheEditorOpen) {
    // "/LM" starts the window in layout mode, where MV_VORL opens the layout editor and returns
    // with it still open.
    FensterUmgebung u("WR", "/LM");
    Vertragsformular& f = u.oeffnen();
    f.befehleAnschliessen();
    f.befehle().ToolBar_Click("MV_VORL");
    QPointer<QWidget> editor = layout_editor::offenerMvEditor();
    ASSERT_TRUE(editor);
    f.befehle().ToolBar_Click("MV_VORL");
    // A second MV_VORL leaves the same editor as the only open one.
    EXPECT_EQ(layout_editor::offenerMvEditor(), editor.data());  // one editor only
    u.vertrag.datenGeaendert = false;
    u.vertrag.aktivesFenster = nullptr;
    f.logik().befehl(kWzEnde);
    EXPECT_TRUE(testfenster::warten([&] { return u.form.isNull() || !u.form->isVisible(); }));
    // The editor outlives the contract window, and the test closes it here.
    EXPECT_TRUE(editor);
    if (editor) {
        EXPECT_TRUE(editor->isVisible());
        editor->close();
    }
}

}  // namespace
}  // namespace dorvala::contract
