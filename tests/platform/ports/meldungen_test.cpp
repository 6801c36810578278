/*
 * Tests the message port's pure rules and its double. The rules cover which answers each button
 * set offers from left to right, which answer the default button stands for, the German captions,
 * custom captions that override from the left, and the fallback title. MeldungenDouble answers
 * from a script in first-in-first-out order, or from an optional reaction called first. It records
 * every message shown and separately counts unscripted messages, scripted answers the message has
 * no button for, and beeps. zuruecksetzen clears all of these.
 */
#include "platform/ports/meldungen.h"
#include "platform/ports/testing/meldungen_double.h"

#include <gtest/gtest.h>

namespace dorvala::platform {
namespace {

using testing::MeldungenDouble;

TEST(Meldungen, KnopfsaetzeUndStandardknopf) {
    struct Fall {
        Knoepfe knoepfe;
        StandardKnopf standard;
        std::vector<Antwort> antworten;
        Antwort erwartet;
    };
    // standardAntwort takes the answer at the default button's index in knopfAntworten. An index
    // beyond the last button falls back to the first, so Dritter with only OK gives OK.
    const Fall faelle[] = {
        {Knoepfe::OK, StandardKnopf::Erster, {Antwort::OK}, Antwort::OK},
        {Knoepfe::OK, StandardKnopf::Dritter, {Antwort::OK}, Antwort::OK},  // beyond the last: first
        {Knoepfe::OKAbbrechen, StandardKnopf::Zweiter, {Antwort::OK, Antwort::Abbrechen}, Antwort::Abbrechen},
        {Knoepfe::JaNein, StandardKnopf::Zweiter, {Antwort::Ja, Antwort::Nein}, Antwort::Nein},
        {Knoepfe::JaNein, StandardKnopf::Erster, {Antwort::Ja, Antwort::Nein}, Antwort::Ja},
        {Knoepfe::JaNeinAbbrechen,
         StandardKnopf::Dritter,
         {Antwort::Ja, Antwort::Nein, Antwort::Abbrechen},
         Antwort::Abbrechen},
        {Knoepfe::WiederholenAbbrechen,
         StandardKnopf::Erster,
         {Antwort::Wiederholen, Antwort::Abbrechen},
         Antwort::Wiederholen},
        {Knoepfe::AbbrechenWiederholenIgnorieren,
         StandardKnopf::Zweiter,
         {Antwort::Abbruch, Antwort::Wiederholen, Antwort::Ignorieren},
         Antwort::Wiederholen},
    };
    for (const auto& f : faelle) {
        // The list is in button order from left to right, which is the order the default index
        // counts in.
        EXPECT_EQ(knopfAntworten(f.knoepfe), f.antworten);
        Meldung m;
        m.knoepfe = f.knoepfe;
        m.standard = f.standard;
        EXPECT_EQ(standardAntwort(m), f.erwartet);
    }
}

TEST(Meldungen, KnopftexteDeutsch) {
    EXPECT_EQ(knopfText(Antwort::OK), "OK");
    EXPECT_EQ(knopfText(Antwort::Abbrechen), "Abbrechen");
    // Abbruch and Abbrechen are distinct answers from different button sets, but they share one
    // caption.
    EXPECT_EQ(knopfText(Antwort::Abbruch), "Abbrechen");
    EXPECT_EQ(knopfText(Antwort::Ja), "Ja");
    EXPECT_EQ(knopfText(Antwort::Nein), "Nein");
    EXPECT_EQ(knopfText(Antwort::Wiederholen), "Wiederholen");
    EXPECT_EQ(knopfText(Antwort::Ignorieren), "Ignorieren");
}

TEST(Meldungen, EigeneKnopftexteVonLinksDieUebrigenBleiben) {
    // The aggregate order is text, title, buttons, then symbol and default button.
    Meldung m{"x", "", Knoepfe::JaNeinAbbrechen};
    EXPECT_EQ(knopfBeschriftung(m, 0), "Ja");
    // Custom texts replace captions by index from the left. Index 2 has no custom text, so it
    // keeps the standard caption of its answer, Abbrechen.
    m.knopfTexte = {"Speichern", "Verwerfen"};
    EXPECT_EQ(knopfBeschriftung(m, 0), "Speichern");
    EXPECT_EQ(knopfBeschriftung(m, 1), "Verwerfen");
    EXPECT_EQ(knopfBeschriftung(m, 2), "Abbrechen");
}

TEST(Meldungen, OhneEigenenTitelDerProgrammtitel) {
    // An empty title falls back to the program title.
    EXPECT_EQ(angezeigterTitel(Meldung{"x", ""}), "Dorvala");
    EXPECT_EQ(angezeigterTitel(Meldung{"x", "Programm beenden"}), "Programm beenden");
}

TEST(MeldungenDouble, SkriptInReihenfolgeUndAufzeichnung) {
    MeldungenDouble m;
    m.antworten({Antwort::Nein, Antwort::Ja});
    EXPECT_EQ(m.melden("Erste?", "Frage", Knoepfe::JaNein), Antwort::Nein);
    EXPECT_EQ(m.melden("Zweite?", "", Knoepfe::JaNein, Symbol::Information, StandardKnopf::Zweiter), Antwort::Ja);
    ASSERT_EQ(m.gezeigt().size(), 2u);
    // A three-argument melden records the same Meldung as a three-field aggregate, so melden's
    // trailing defaults match Meldung's member defaults.
    EXPECT_EQ(m.gezeigt()[0], (Meldung{"Erste?", "Frage", Knoepfe::JaNein}));
    EXPECT_EQ(m.letzte(), (Meldung{"Zweite?", "", Knoepfe::JaNein, Symbol::Information, StandardKnopf::Zweiter}));
    EXPECT_EQ(m.texte(), (std::vector<std::string>{"Erste?", "Zweite?"}));
    EXPECT_EQ(m.unerwartet(), 0);
    EXPECT_EQ(m.offeneAntworten(), 0u);
}

TEST(MeldungenDouble, UnerwarteteMeldungBlockiertNichtUndWirdGezaehlt) {
    MeldungenDouble m;
    // With no script, each call returns the message's default answer and still counts as
    // unexpected. JaNein with Zweiter gives Nein, and a plain message gives OK.
    EXPECT_EQ(m.melden("Weiter?", "", Knoepfe::JaNein, Symbol::Keins, StandardKnopf::Zweiter), Antwort::Nein);
    EXPECT_EQ(m.melden("Hinweis"), Antwort::OK);
    EXPECT_EQ(m.unerwartet(), 2);
}

TEST(MeldungenDouble, AntwortDieDieMeldungNichtHatIstEinFehler) {
    MeldungenDouble m;
    // antworten also takes a single answer. An answer the message offers no button for is still
    // returned, but it counts as invalid, not as unexpected.
    m.antworten(Antwort::Ja);
    EXPECT_EQ(m.melden("Nur OK"), Antwort::Ja);
    EXPECT_EQ(m.ungueltigeAntworten(), 1);
    EXPECT_EQ(m.unerwartet(), 0);
}

TEST(MeldungenDouble, ReaktionSiehtDieMeldungUndAntwortet) {
    MeldungenDouble m;
    m.antworten(Antwort::Nein);
    int gesehen = 0;
    // The reaction sees every message before the script. A value it returns answers without using
    // the script, while nullopt falls through. Only "B" uses the scripted Nein, which leaves no
    // open answers.
    m.reaktion = [&](const Meldung& meldung) -> std::optional<Antwort> {
        ++gesehen;
        if (meldung.text == "A") return Antwort::Ja;
        return std::nullopt;  // use the script
    };
    EXPECT_EQ(m.melden("A", "", Knoepfe::JaNein), Antwort::Ja);
    EXPECT_EQ(m.melden("B", "", Knoepfe::JaNein), Antwort::Nein);
    EXPECT_EQ(gesehen, 2);
    EXPECT_EQ(m.offeneAntworten(), 0u);
}

TEST(MeldungenDouble, PiepserUndZuruecksetzen) {
    MeldungenDouble m;
    m.piepen();
    m.piepen();
    // This unscripted message counts as unexpected until the reset below clears that count.
    m.melden("x");
    EXPECT_EQ(m.piepser(), 2);
    m.zuruecksetzen();
    EXPECT_EQ(m.piepser(), 0);
    EXPECT_EQ(m.unerwartet(), 0);
    EXPECT_TRUE(m.gezeigt().empty());
    // With nothing recorded, letzte throws instead of returning a message.
    EXPECT_THROW(m.letzte(), std::logic_error);
}

}  // namespace
}  // namespace dorvala::platform
