// Copies of controls on the residential form as designed.

#include <gtest/gtest.h>

#include <fstream>

#include "contract/field_model/felder_laden.h"
#include "contract/field_model/layout_modus.h"
#include "feld_fixture.h"

namespace dorvala::contract {
namespace {

using namespace testfixture;

// Each test gets a fresh environment and a model of the residential form. SetUp switches layout
// mode on and writes a parameter file with no records, so every copy starts from the form as
// designed.
struct KopieWR : ::testing::Test {
    Umgebung u;
    FormModel m{formWR()};
    void SetUp() override {
        u.kontext.layoutModus = true;
        paramDateiMit(u.kontext.paramDatei, {});
    }
    // Opens the property dialog on control quelle of kind k. The callback plays the dialog and
    // asks for a copy of that same control. Returns the key the block holds afterwards, such as
    // "txtM700". A kind other than TextBox or Label is sent as "chk".
    std::string kopieren(ControlKind k, int quelle) {
        FeldProp fp;
        fp.Art = k == ControlKind::TextBox ? "txt" : k == ControlKind::Label ? "lbl" : "chk";
        feldEigenschaften(m, *m.finden(k, quelle), fp, u.kontext,
                          [&, q = quelle](FeldProp& f) { f.KopierQuelle = static_cast<std::int16_t>(q); });
        return fp.Steuerelement;
    }
};

TEST_F(KopieWR, IndexAndPageOfTheCopy) {
    struct Fall {
        ControlKind art;
        int quelle;
        std::string schluessel;
        int seite;
    };
    // Each case gives a source, the expected key and the page of the new element. For example,
    // text box 705 gives txtM700 on page 7, and label 84 gives lblM034 on page 0.
    const Fall faelle[] = {
        {ControlKind::TextBox, 705, "txtM700", 7},  {ControlKind::TextBox, 0, "txtM014", 0},
        {ControlKind::CheckBox, 100, "chkM110", 1}, {ControlKind::CheckBox, 0, "chkM001", 0},
        {ControlKind::Label, 84, "lblM034", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.schluessel);
        EXPECT_EQ(kopieren(f.art, f.quelle), f.schluessel);
        // substr(4) skips the kind prefix and the "M", so "txtM700" looks up index 700.
        const auto neu = m.finden(f.art, std::stoi(f.schluessel.substr(4)));
        ASSERT_TRUE(neu);
        EXPECT_EQ(m.element(*neu).seite, f.seite);
    }
    EXPECT_TRUE(u.meldungen.gezeigt().empty());
}

// Repeated copies of label 0 take the free label indices of page 0 in rising order: 34, 36, 42 and
// 44, skipping those in use. The fifth finds none free, so it adds no element and shows exactly
// one message.
TEST_F(KopieWR, FullLabelHundredOfPageZero) {
    EXPECT_EQ(kopieren(ControlKind::Label, 0), "lblM034");
    EXPECT_EQ(kopieren(ControlKind::Label, 0), "lblM036");
    EXPECT_EQ(kopieren(ControlKind::Label, 0), "lblM042");
    EXPECT_EQ(kopieren(ControlKind::Label, 0), "lblM044");
    const std::size_t anzahl = m.anzahl();
    kopieren(ControlKind::Label, 0);
    EXPECT_EQ(m.anzahl(), anzahl);
    EXPECT_FALSE(m.finden(ControlKind::Label, 161));
    ASSERT_EQ(u.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(u.meldungen.letzte().text,
              "Auf dieser Seite ist kein Index für ein neues Feld dieser Art mehr frei. Das Feld wurde nicht kopiert.");
}

// The parameter path lies below a plain file, so the record cannot be written.
TEST_F(KopieWR, AFailedWriteLeavesNoCopyOnTheForm) {
    // A folder in the path that is a plain file: no one can write there, root neither.
    const std::filesystem::path datei = u.kontext.paramDatei.parent_path() / "keinOrdner";
    { std::ofstream(datei) << "x"; }
    u.kontext.paramDatei = datei / "WRprgparam.txt";
    // Each message is answered with OK.
    u.meldungen.antworten(platform::Antwort::OK);
    const std::size_t anzahl = m.anzahl();
    const auto tabFolge = m.tabFolge();
    for (const auto& [art, quelle] : {std::pair{ControlKind::TextBox, 705}, std::pair{ControlKind::Label, 84}}) {
        FeldProp fp;
        fp.Art = art == ControlKind::TextBox ? "txt" : "lbl";
        feldEigenschaften(m, *m.finden(art, quelle), fp, u.kontext,
                          [&, q = quelle](FeldProp& f) { f.KopierQuelle = static_cast<std::int16_t>(q); });
    }
    // Both failed copies are rolled back. The element count and tab order are unchanged, and
    // neither target index (700 or 34) exists.
    EXPECT_EQ(m.anzahl(), anzahl);
    EXPECT_EQ(m.tabFolge(), tabFolge);
    EXPECT_FALSE(m.finden(ControlKind::TextBox, 700));
    EXPECT_FALSE(m.finden(ControlKind::Label, 34));
    // One message per copy, and no follow-up errors.
    ASSERT_EQ(u.meldungen.gezeigt().size(), 2u);
    // Each message names the unwritable parameter file.
    for (const auto& t : u.meldungen.texte())
        EXPECT_EQ(t, "Die Datei \"" + u.kontext.paramDatei.string() +
                         "\" konnte nicht geschrieben werden. Die Änderung wurde nicht gespeichert.");
}

// The parameter file shipped for the residential form must load in normal mode without any
// message.
TEST_F(KopieWR, ShippedParameterFileLoads) {
    u.kontext.paramDatei = std::filesystem::path(DORVALA_SOURCE_DIR) / "dist" / "WR" / "WRprgparam.txt";
    u.kontext.layoutModus = false;
    EXPECT_TRUE(FelderLaden(m, u.kontext));
    EXPECT_TRUE(u.meldungen.gezeigt().empty());
}

}  // namespace
}  // namespace dorvala::contract
