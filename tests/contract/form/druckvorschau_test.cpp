// F8 on a filled contract window opens the print preview: the command DRUCK
// reaches the preview's entry point the way the command dispatcher calls it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

#include "core/text.h"
#include "fenster_fixture.h"
#include "print/core/testing/ausgabe_double.h"
#include "print/qt/druck_einstieg.h"
#include "print/qt/frm_dorvala.h"

namespace dorvala::contract {
namespace {

using testfenster::FensterUmgebung;

// Every named input field of the form with its value, and the landlord's
// letterhead items.
druck::DruckWerteListe druckWerte(const FormModel& m) {
    // Builds the values the print hand-over would pass: each text box, combo and check box named
    // by a NAME: entry in its tag, then the letterhead items.
    druck::DruckWerteListe werte;
    for (ElementId id = 0; id < m.anzahl(); ++id) {
        const FormElement& e = m.element(id);
        if (e.art != ControlKind::TextBox && e.art != ControlKind::ComboBox && e.art != ControlKind::CheckBox) continue;
        // The name is the trimmed NAME: entry, and elements without one are skipped.
        const std::string name = trimmen(tagWertHolen("NAME:", e.tag));
        if (name.empty()) continue;
        // Check boxes give "1" or "0", while text and combo values are trimmed.
        werte.emplace_back(name, e.art == ControlKind::CheckBox ? (e.angehakt ? "1" : "0") : trimmen(e.text));
    }
    // The letterhead items go in with empty values.
    for (const char* b : {"Benutzer Überschrift", "Benutzer Bezeichnung", "Benutzer Anschrift 1",
                          "Benutzer Anschrift 2", "Benutzer Anschrift 3", "Benutzer Telefon", "Benutzer Telefax",
                          "Benutzer E-Mail", "Benutzer Internet", "Benutzer Zusatzinfo"})
        werte.emplace_back(b, "");
    return werte;
}

// What the preview showed when it loaded, read before it is closed.
struct Gesehen {
    int seiten = 0;
    int zoom = 0;
    int seite = 0;
    QString titel;
};

TEST(Druckvorschau, F8OnAFilledContractOpensThePreview) {
    struct Fall {
        std::int16_t duplex;
        int seiten;
    };
    // Without duplex the preview has 16 pages; with duplex (-1) it has 17.
    for (const Fall fall : {Fall{0, 16}, Fall{-1, 17}}) {
        SCOPED_TRACE(fall.seiten);
        FensterUmgebung u("WR");
        u.start.duplexDruck = fall.duplex;
        Vertragsformular& f = u.oeffnen();
        ASSERT_TRUE(u.form);
        // Fill the parties' fields.
        for (int i = 0; i < 8; ++i)
            if (auto id = f.model().finden(ControlKind::TextBox, i))
                f.model().setzeText(*id, "Eintrag " + std::to_string(i));

        // A printer double holding one printer, which is also the contract's current one, so the
        // title can name it.
        druck::testing::DruckZielDouble drucker;
        drucker.drucker = {"Testdrucker"};
        u.vertrag.aktDrucker = "Testdrucker";
        Gesehen gesehen;
        int aufrufe = 0;
        // The dispatcher is replaced so that only DRUCK is handled, and it calls the preview's
        // entry point the way the command dispatcher does.
        f.logik().setzeVerteiler([&](std::string_view befehl) {
            if (befehl != "DRUCK") return;
            ++aufrufe;
            // The preview works on a plain flag; the contract keeps its own.
            bool echtDruck = u.vertrag.echtDruck;
            druck::VorschauUmgebung umgebung{
                u.typ,
                u.start.ovGruppe,
                u.vertrag.paramDatei,
                {u.start.programmOrdner, u.vertrag.vorlagenPfad, u.vertrag.linkerRand, u.vertrag.obererRand,
                 u.vertrag.zeilenAbstand, u.vertrag.seitenAnzahl, u.start.duplexDruck != 0},
                true,
                u.vertrag.aktDrucker,
                echtDruck,
                u.vertrag.archivierungOffen,
                [&] { u.vertrag.datenGeaendert = false; },
                {},
                {},
                {},
                u.start.benutzerDatei,
                u.start.archivierenErzwingen != 0,
                "",
                {},
                {}};
            druck::DruckAusgaben aus;
            aus.drucker = &drucker;
            // geladen runs once the preview has loaded; the zero timer defers the reading until
            // the modal preview's event loop runs, and the Close button then ends it.
            aus.geladen = [&](druck::FrmDorvala& fenster) {
                QTimer::singleShot(0, &fenster, [&fenster, &gesehen] {
                    gesehen = {fenster.vp()->seitenAnzahl(), fenster.vp()->zoom(), fenster.vp()->seite(),
                               fenster.windowTitle()};
                    fenster.knopf(druck::VorschauKnopf::Close)->click();
                });
            };
            // The form values go in as druckWerte builds them, with the contract window as parent.
            druck::druckvorschauZeigen(umgebung, druckWerte(f.model()), u.tp.plattform, &f, aus);
            u.vertrag.echtDruck = echtDruck;
        });
        QTest::keyClick(&f, Qt::Key_F8);
        // One DRUCK call per F8.
        EXPECT_EQ(aufrufe, 1);
        EXPECT_EQ(gesehen.seiten, fall.seiten);
        EXPECT_EQ(gesehen.zoom, 93);
        EXPECT_EQ(gesehen.seite, 1);
        // The window title names the printer that was set as current.
        EXPECT_EQ(gesehen.titel, "Mietvertrag drucken auf Testdrucker");
        // No missing print value and no other message on the way.
        for (const auto& m : u.tp.meldungen.gezeigt()) ADD_FAILURE() << m.text;
    }
}

}  // namespace
}  // namespace dorvala::contract
