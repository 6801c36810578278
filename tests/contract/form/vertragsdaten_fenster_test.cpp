// The contract-data commands on the real contract window, offscreen: what
// the user typed is saved, changed and loaded back into the widgets; the
// data backup proposes its file; a new contract empties the widgets.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "contract/data/daten_befehle.h"
#include "contract/form/fenster_fixture.h"
#include "core/pfade.h"

namespace dorvala::contract {
namespace {

using platform::Antwort;
using testfenster::FensterUmgebung;
using K = ControlKind;

// The members are built in declaration order, and each step needs the one before it: the
// environment u opens the form, f refers to that form, and befehle is built from f's model and
// logic state together with u's contract, start data and platform. Reordering these fields would
// hand befehle an unbuilt form.
struct DatenFenster {
    FensterUmgebung u;
    Vertragsformular& f;
    VertragsdatenBefehle befehle;

    explicit DatenFenster(std::string typ = "WR")
        : u(std::move(typ)),
          f(u.oeffnen()),
          befehle(f.model(), u.vertrag, f.logik().zustand(), u.start, u.tp.plattform) {}

    // These helpers return nullptr when the control at that index is not of the asked widget
    // class, because qobject_cast yields null on a mismatch.
    QLineEdit* text(int index) const { return qobject_cast<QLineEdit*>(u.feld(K::TextBox, index)); }
    QCheckBox* haken(int index) const { return qobject_cast<QCheckBox*>(u.feld(K::CheckBox, index)); }
    QComboBox* combo(int index) const { return qobject_cast<QComboBox*>(u.feld(K::ComboBox, index)); }

    void tippen(QLineEdit* feld, const QString& text) {
        // As typed: the widget's change reaches the model.
        feld->setFocus();
        feld->setText(text);
    }
};

// The dialog answers are queued beforehand, one Ja per command. At the end, unerwartet() being
// zero shows that no box appeared without a queued answer.
TEST(VertragsdatenFenster, SaveChangeOpenRestoresTheWidgets) {
    DatenFenster d;
    ASSERT_NE(d.text(2), nullptr);
    d.tippen(d.text(2), QStringLiteral("Erika Müller"));
    d.haken(101)->click();
    d.combo(200)->setEditText(QStringLiteral("01.04.2026"));
    ASSERT_EQ(d.f.model().element(*d.f.model().finden(K::TextBox, 2)).text, "Erika Müller");

    d.u.tp.meldungen.antworten({Antwort::Ja});
    EXPECT_EQ(d.befehle.werteSpeichern().status, DatenStatus::Erledigt);
    EXPECT_FALSE(d.u.vertrag.datenGeaendert);
    // Saving also fills text box 92 with the file name: the typed name plus ".vs8".
    EXPECT_EQ(d.text(92)->text(), QStringLiteral("Erika Müller.vs8"));

    d.tippen(d.text(2), QStringLiteral("Jemand anders"));
    d.haken(101)->click();
    d.combo(200)->setEditText(QStringLiteral("x"));
    // Setting the flag by hand makes werteLesen see unsaved changes, so it asks first and uses the
    // queued Ja.
    d.u.vertrag.datenGeaendert = true;

    d.u.tp.meldungen.antworten({Antwort::Ja});
    EXPECT_EQ(d.befehle.werteLesen().status, DatenStatus::Erledigt);
    EXPECT_EQ(d.text(2)->text(), QStringLiteral("Erika Müller"));
    EXPECT_TRUE(d.haken(101)->isChecked());
    EXPECT_EQ(d.combo(200)->currentText(), QStringLiteral("01.04.2026"));
    // Text box 0 is not touched by the test, yet it reads "Hanna Beispiel" after loading.
    EXPECT_EQ(d.text(0)->text(), QStringLiteral("Hanna Beispiel"));
    EXPECT_FALSE(d.u.vertrag.datenGeaendert);
    EXPECT_FALSE(d.u.vertrag.ladenLaeuft);
    EXPECT_EQ(d.u.tp.meldungen.unerwartet(), 0);
}

// The file dialog is set to cancel, so the command returns Abgebrochen. The dialog's settings can
// still be checked: the name is the type, a space, text box 2 and ".txt", giving "WR" + " " +
// "Erika Müller" + ".txt".
TEST(VertragsdatenFenster, BackupSaveProposesTypeAndTenantInTheArchiveFolder) {
    DatenFenster d;
    d.tippen(d.text(2), QStringLiteral("Erika Müller"));
    d.u.tp.dateiDialoge.abbrechen();
    EXPECT_EQ(d.befehle.MVDatenArchivieren().status, DatenStatus::Abgebrochen);
    ASSERT_EQ(d.u.tp.dateiDialoge.aufrufe().size(), 1u);
    const auto& e = d.u.tp.dateiDialoge.aufrufe()[0].einstellungen;
    EXPECT_EQ(e.dateiName, "WR Erika Müller.txt");
    EXPECT_EQ(e.startOrdner, d.u.ordner.pfad() / "WR" / "Archiv");
    EXPECT_EQ(e.titel, "Mietvertragsdaten sichern/öffnen");
}

TEST(VertragsdatenFenster, NewWithAndWithoutTheLandlordLine) {
    DatenFenster d("GEW");
    // Filled landlord line: the question, then empty widgets and the prefill.
    d.tippen(d.text(4), QStringLiteral("Zum Löwen GmbH"));
    // Text box 0 is disabled through the model, and the widget follows. After pMain_AddNew it is
    // enabled again, which the second half of the test checks.
    d.f.model().setzeAktiv(*d.f.model().finden(K::TextBox, 0), false);
    ASSERT_FALSE(d.text(0)->isEnabled());
    d.u.tp.meldungen.antworten({Antwort::Ja});
    EXPECT_EQ(d.befehle.pMain_AddNew().status, DatenStatus::Erledigt);
    EXPECT_EQ(d.u.tp.meldungen.letzte().titel, "Neuer Vertrag");
    EXPECT_EQ(d.text(4)->text(), QString());
    EXPECT_EQ(d.text(0)->text(), QStringLiteral("Hanna Beispiel"));
    EXPECT_FALSE(d.text(426)->isEnabled());

    // Empty landlord line and nothing changed: no question.
    EXPECT_TRUE(d.text(0)->isEnabled());
    d.text(0)->clear();
    d.u.vertrag.datenGeaendert = false;
    // The number of boxes shown is taken before the call. An equal count afterwards proves that no
    // question was asked.
    const std::size_t boxen = d.u.tp.meldungen.gezeigt().size();
    EXPECT_EQ(d.befehle.pMain_AddNew().status, DatenStatus::Erledigt);
    EXPECT_EQ(d.u.tp.meldungen.gezeigt().size(), boxen);
    EXPECT_EQ(d.text(0)->text(), QStringLiteral("Hanna Beispiel"));
    // Even with no question asked, the new contract counts as changed data.
    EXPECT_TRUE(d.u.vertrag.datenGeaendert);
}

}  // namespace
}  // namespace dorvala::contract
