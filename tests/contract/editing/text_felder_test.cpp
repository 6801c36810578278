/*
 * Drives FeldSteuerung's text fields through SteuerungFixture, where eingeben types a value into
 * the model, reports the change and then asks whether the field may be left. A refused value ends
 * in a message box, a beep counted by piepser, or a note at the field shown through HinweisDouble;
 * the tests check which of these appear and what the field then holds. An accepted value is
 * normalised and its follow-ups run: the amount in words, the rent sums and the heating split. The
 * change tests cover marking the contract as changed, locking a field's width and moving the last
 * word into a continuation field. The focus tests cover what entering a field resets and which
 * keys step on.
 */
#include "contract/editing/text_felder.h"

#include <gtest/gtest.h>

#include "contract/editing/steuerung_fixture.h"

namespace dorvala::contract {
namespace {

using platform::Symbol;
using testing::FokusProtokoll;
using testing::SteuerungFixture;

// Builds the text-box reference that the focus and note doubles record.
FeldRef txt(int i) { return {ControlKind::TextBox, i}; }

// Words for the in-words conversion; the tests show "Komma" for the comma, "Punkt" for the
// thousands dot, and the digits in order from "null".
std::array<std::string, 14> worte() {
    return {"Komma", "Minus", "Punkt", "Strich", "null",   "eins", "zwei",
            "drei",  "vier",  "fünf",  "sechs",  "sieben", "acht", "neun"};
}

// Counts the clicks the check-box handlers would see.
class HakenZaehler : public FeldArtAdapter {
public:
    // Counts check-box clicks so that GewerbeKostenzeilen… can show that clearing the manual sums
    // box fires no click handler.
    int klicks = 0;
    void klick(int) override { ++klicks; }
};

// --- Validation and follow-ups ------------------------------------------------

TEST(TextValidierung, BetragsGrenzenJeTypUndSeite) {
    struct {
        const char* typ;
        int index;
        const char* eingabe;
        bool angenommen;
    } faelle[] = {
        {"WR", 300, "999.999,00", true},     {"WR", 300, "1.000.000,00", false}, {"WR", 426, "99.999,00", true},
        {"WR", 426, "100.000,00", false},    {"WR", 300, "-2.000.000,00", true}, {"GAR", 202, "999.999,00", true},
        {"GAR", 202, "1.000.000,00", false}, {"GEW", 405, "99.999,00", true},    {"GEW", 405, "100.000,00", false},
        {"EFH", 424, "100.000,00", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.typ) + " " + std::to_string(f.index) + " " + f.eingabe);
        // A new fixture for each case, so messages and beeps from one case never show up in the
        // next.
        SteuerungFixture s(f.typ);
        EXPECT_EQ(s.eingeben(f.index, f.eingabe), f.angenommen);
        if (f.angenommen) {
            EXPECT_EQ(s.text(f.index), f.eingabe);
            EXPECT_TRUE(s.meldungen.gezeigt().empty());
        } else {
            // Too large means exactly one box, titled "Titel <type>" by the fixture, with no
            // symbol, and an emptied field.
            ASSERT_EQ(s.meldungen.gezeigt().size(), 1u);
            EXPECT_EQ(s.meldungen.letzte().text, "Betrag zu groß");
            EXPECT_EQ(s.meldungen.letzte().titel, std::string("Titel ") + f.typ);
            EXPECT_EQ(s.meldungen.letzte().symbol, Symbol::Keins);
            EXPECT_EQ(s.text(f.index), "");
        }
    }
}

TEST(TextValidierung, MieteWirdNormalisiertInWortenUndSummiert) {
    SteuerungFixture s("WR");
    s.form.inWorten = 1;
    s.form.inWTyp1Worte = worte();
    // Same numbers as the Wohnraum sum test, typed by the user: 500 + 60 + 150 = 710. "500" is
    // stored as "500,00" and spelled out digit by digit in 301.
    EXPECT_TRUE(s.eingeben(424, "60"));
    EXPECT_TRUE(s.eingeben(426, "150"));
    EXPECT_TRUE(s.eingeben(300, "500"));
    EXPECT_EQ(s.text(300), "500,00");
    EXPECT_EQ(s.text(301), "fünf-null-null-Komma-null-null");
    EXPECT_EQ(s.text(305), "150,00");
    EXPECT_EQ(s.text(316), "60,00");
    EXPECT_EQ(s.text(306), "710,00");
    EXPECT_TRUE(s.vertrag.datenGeaendert);
}

// A text the amount check refuses stays as typed and keeps the focus: the
// words and the sums keep the last accepted amount.
TEST(TextValidierung, AbgelehnterBetragLaesstFolgenAus) {
    SteuerungFixture s("WR");
    s.form.inWorten = 1;
    s.form.inWTyp1Worte = worte();
    ASSERT_TRUE(s.eingeben(300, "500"));
    const std::string worteVorher = s.text(301);
    // Three decimals: a beep and no box; the text stays as typed and the follow-ups are not run.
    EXPECT_FALSE(s.eingeben(300, "12,345"));
    EXPECT_EQ(s.meldungen.piepser(), 1);
    EXPECT_EQ(s.text(300), "12,345");  // kept as typed
    EXPECT_EQ(s.text(301), worteVorher);
    EXPECT_EQ(s.text(306), "500,00");
    // A lone minus is no amount either and costs a second beep.
    EXPECT_FALSE(s.eingeben(300, "-"));
    EXPECT_EQ(s.meldungen.piepser(), 2);
}

// "Betrag zu groß" empties the field; words and sums then follow the empty
// field as after any change, in every type.
TEST(TextValidierung, ZuGrosserBetragLeertFeldWorteUndSummenFolgen) {
    struct Fall {
        const char* typ;
        int miete;
        int worte;
        int andere;  // another input of the sums, holding 695
        int summe;   // the total that counts rent and that input
    };
    const Fall faelle[] = {
        {"WR", 300, 301, 426, 306},  {"EFH", 300, 301, 426, 306}, {"EW", 300, 301, 426, 306},
        {"GEW", 300, 301, 302, 303}, {"GAR", 200, 201, 202, 203},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        SteuerungFixture s(f.typ);
        s.form.inWorten = 1;
        s.form.inWTyp1Worte = worte();
        ASSERT_TRUE(s.eingeben(f.andere, "695"));
        // 18.500 + 695 = 19.195 in the total, showing that both inputs count before the refusal.
        ASSERT_TRUE(s.eingeben(f.miete, "18500"));
        ASSERT_EQ(s.text(f.summe), "19.195,00");
        ASSERT_NE(s.text(f.worte), "");
        // One hundred nines exceed every type's limit: the field empties, the words empty with it
        // and the total falls back to the other input's 695.
        EXPECT_FALSE(s.eingeben(f.miete, std::string(100, '9')));
        EXPECT_EQ(s.meldungen.texte(), std::vector<std::string>{"Betrag zu groß"});
        EXPECT_EQ(s.text(f.miete), "");
        EXPECT_EQ(s.text(f.worte), "");
        EXPECT_EQ(s.text(f.summe), "695,00");
    }
}

TEST(TextValidierung, WorteModusAusLeertDasWortfeld) {
    SteuerungFixture s("WR");
    // In the default mode, the words field is emptied on each amount change, even if it was typed
    // by hand.
    s.tippen(301, "von Hand");
    EXPECT_TRUE(s.eingeben(300, "1234,5"));
    EXPECT_EQ(s.text(301), "");
    SteuerungFixture g("GAR");
    // Mode 2 writes the garage amount as digits, "1234,50", with no thousands dot, yet in WR, 301
    // is emptied as in the default mode.
    g.form.inWorten = 2;
    EXPECT_TRUE(g.eingeben(200, "1234,5"));
    EXPECT_EQ(g.text(201), "1234,50");
    SteuerungFixture w("WR");
    w.form.inWorten = 2;
    w.tippen(301, "x");
    EXPECT_TRUE(w.eingeben(300, "1234,5"));
    EXPECT_EQ(w.text(301), "");
}

TEST(TextValidierung, NachTypMitAnsage) {
    SteuerungFixture s("WR");
    // Field 113 accepts "1.250,5" as "1250,5": the dot is dropped and the decimals are not padded.
    EXPECT_TRUE(s.eingeben(113, "1.250,5"));
    EXPECT_EQ(s.text(113), "1250,5");
    EXPECT_FALSE(s.eingeben(113, "zwei"));
    // A non-numeric value there gets a box with an empty title, not the form's title, and keeps
    // its text.
    EXPECT_EQ(s.meldungen.texte(), std::vector<std::string>{"Numerische Eingabe erforderlich"});
    EXPECT_EQ(s.meldungen.letzte().titel, "");
    EXPECT_EQ(s.text(113), "zwei");

    SteuerungFixture g("GAR");
    // Spaces and several commas pass unchanged in type 6, but words are refused.
    EXPECT_TRUE(g.eingeben(103, " 3,4,5 "));
    EXPECT_EQ(g.text(103), " 3,4,5 ");  // type 6 is never rewritten
    EXPECT_FALSE(g.eingeben(103, "3 und 4"));
}

TEST(TextValidierung, OhneTypBleibtDerTextWieGetippt) {
    // No TYP, TYP 1, a number beyond 16 bits or a non-number: each leaves the text unvalidated,
    // spaces included.
    for (const char* tag : {"[NAME:x]", "[NAME:x][TYP:1]", "[NAME:x][TYP:70000]", "[NAME:x][TYP:drei]"}) {
        SCOPED_TRACE(tag);
        SteuerungFixture s("WR");
        s.model.setzeTag(s.id(2), tag);
        EXPECT_TRUE(s.eingeben(2, "  Erika, Muster  "));
        EXPECT_EQ(s.text(2), "  Erika, Muster  ");
    }
}

TEST(TextValidierung, DatumAusEinemFeldDatensatz) {
    SteuerungFixture s("WR");
    s.model.setzeTag(s.id(2), "[NAME:x][TYP:2]");
    // Six digits read as day, month and two-digit year: "150385" becomes 15.03.2085.
    EXPECT_TRUE(s.eingeben(2, "150385"));
    EXPECT_EQ(s.text(2), "15.03.2085");
    // A 31 February is refused.
    EXPECT_FALSE(s.eingeben(2, "31022026"));
    // Text with no digits is accepted and emptied, with no beep and no box.
    EXPECT_TRUE(s.eingeben(2, "abc"));
    EXPECT_EQ(s.text(2), "");
    EXPECT_TRUE(s.meldungen.gezeigt().empty());
    EXPECT_EQ(s.meldungen.piepser(), 0);
}

// A text field that a field record makes a date of birth refuses a day
// after today (the fixture's today: 20.05.2026) with a beep and its note.
TEST(TextValidierung, GeburtsdatumNieNachHeute) {
    // "21" is completed with the fixture's month and year to 21.05.2026, one day after today; both
    // inputs are refused and kept as typed.
    for (const char* eingabe : {"21", "01.01.2030"}) {
        SCOPED_TRACE(eingabe);
        SteuerungFixture s("WR");
        s.model.setzeTag(s.id(2), "[NAME:9.9 Bürge Geburtsdatum][TYP:2]");
        EXPECT_FALSE(s.eingeben(2, eingabe));
        EXPECT_EQ(s.text(2), eingabe);
        EXPECT_EQ(s.meldungen.piepser(), 1);
        ASSERT_TRUE(s.hinweis.sichtbar);
        EXPECT_EQ(s.hinweis.sichtbar->feld, txt(2));
        EXPECT_EQ(s.hinweis.sichtbar->text, "Ein Geburtsdatum kann nicht in der Zukunft liegen.");
    }
    SteuerungFixture s("WR");
    s.model.setzeTag(s.id(2), "[NAME:9.9 Bürge Geburtsdatum][TYP:2]");
    // Today itself is allowed: "20" becomes 20.05.2026 with no beep.
    EXPECT_TRUE(s.eingeben(2, "20"));
    EXPECT_EQ(s.text(2), "20.05.2026");
    EXPECT_EQ(s.meldungen.piepser(), 0);
}

// A text field of value type date (here one a field record makes a date of
// birth) keeps no malformed date: refused with the note of an invalid date
// or of a future date of birth, again when it is left a second time.
TEST(TextValidierung, GeburtsdatumImTextfeldNurAlsEchterTag) {
    const struct {
        const char* ein;
        const char* hinweis;
    } faelle[] = {
        {"2 1299", "Kein gültiges Datum – bitte als Tag.Monat.Jahr eingeben, z. B. 28.02.2026."},
        {"1990-02-30", "Kein gültiges Datum – bitte als Tag.Monat.Jahr eingeben, z. B. 28.02.2026."},
        {"2099-12-03", "Ein Geburtsdatum kann nicht in der Zukunft liegen."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ein);
        SteuerungFixture s("WR");
        s.model.setzeTag(s.id(2), "[NAME:9.9 Bürge Geburtsdatum][TYP:2]");
        EXPECT_FALSE(s.eingeben(2, f.ein));
        // The refusal is not one-off: leaving the field again is refused again.
        EXPECT_FALSE(s.steuerung->verlassenPruefen(s.id(2)));
        EXPECT_EQ(s.text(2), f.ein);
        ASSERT_TRUE(s.hinweis.sichtbar);
        EXPECT_EQ(s.hinweis.sichtbar->text, f.hinweis);
    }
}

TEST(TextValidierung, Staffelmiete) {
    SteuerungFixture s("WR");
    // 523 follows 503 and 513: 50, then 700 + 50 = 750.
    EXPECT_TRUE(s.eingeben(513, "50"));
    EXPECT_EQ(s.text(523), "50,00");
    EXPECT_TRUE(s.eingeben(503, "700"));
    EXPECT_EQ(s.text(523), "750,00");
    // An emptied input still writes its sum as "0,00".
    EXPECT_TRUE(s.eingeben(511, ""));
    EXPECT_EQ(s.text(521), "0,00");
}

TEST(TextValidierung, EinfamilienhausZuschlag) {
    SteuerungFixture s("EFH");
    // The user-typed form of the EFH sum test: 2,5 % of 1.000 = 25, and 1.000 + 25 + 120 + 80 =
    // 1.225.
    EXPECT_TRUE(s.eingeben(300, "1.000"));
    EXPECT_TRUE(s.eingeben(424, "80"));
    EXPECT_TRUE(s.eingeben(426, "120"));
    EXPECT_TRUE(s.eingeben(315, "2,5"));
    EXPECT_EQ(s.text(316), "25,00");
    EXPECT_EQ(s.text(318), "80,00");
    EXPECT_EQ(s.text(306), "1.225,00");
}

TEST(TextValidierung, GarageMehrwertsteuer) {
    SteuerungFixture s("GAR");
    // Net 50 + 10 = 60, VAT 19 % = 11,40, total 71,40; no VAT box is touched here.
    EXPECT_TRUE(s.eingeben(200, "50"));
    EXPECT_TRUE(s.eingeben(202, "10"));
    EXPECT_TRUE(s.eingeben(209, "19"));
    EXPECT_EQ(s.text(210), "11,40");
    EXPECT_EQ(s.text(203), "71,40");
}

TEST(TextValidierung, GewerbeKostenzeilenUndManuelleSummenSchliessenSichAus) {
    SteuerungFixture s("GEW");
    auto zaehler = std::make_unique<HakenZaehler>();
    HakenZaehler* klicks = zaehler.get();
    s.steuerung->adapterSetzen(ControlKind::CheckBox, std::move(zaehler));
    // The manual sums box 426 is ticked and 426 and 427 are filled without leaving, so no
    // follow-up has run yet.
    s.model.setzeAngehakt(s.id(426, ControlKind::CheckBox), true);
    s.tippen(426, "30,00");
    s.tippen(427, "20,00");

    // A zero cost line leaves the manual sums alone: 451 = 30 + 20 = 50.
    EXPECT_TRUE(s.eingeben(405, "0"));
    EXPECT_EQ(s.text(426), "30,00");
    EXPECT_EQ(s.text(451), "50,00");

    // A non-zero cost line clears and disables 426 and 427 and unticks the box without calling its
    // click handler, and it leaves klicksIgnorieren false; 451 then counts only the 10.
    EXPECT_TRUE(s.eingeben(405, "10"));
    EXPECT_EQ(s.text(426), "");
    EXPECT_EQ(s.text(427), "");
    EXPECT_FALSE(s.feld(426).aktiv);
    EXPECT_FALSE(s.feld(427).aktiv);
    EXPECT_FALSE(s.feld(426, ControlKind::CheckBox).angehakt);
    EXPECT_EQ(klicks->klicks, 0);
    EXPECT_FALSE(s.form.klicksIgnorieren);
    EXPECT_EQ(s.text(451), "10,00");

    EXPECT_TRUE(s.eingeben(426, "300"));
    for (int i = 401; i <= 425; ++i) EXPECT_EQ(s.text(i), "") << i;
    EXPECT_EQ(s.text(305), "300,00");
}

TEST(TextValidierung, GewerbeHeizkostenMarkeUndMietsicherheit) {
    SteuerungFixture s("GEW");
    // The mark sends 408's 100 to 304; unmarking and recalculating moves it to 305.
    s.heizMarke(408, true);
    EXPECT_TRUE(s.eingeben(408, "100"));
    EXPECT_EQ(s.text(304), "100,00");
    EXPECT_EQ(s.text(305), "0,00");
    EXPECT_EQ(s.text(461), "100,00");
    s.heizMarke(408, false);
    s.steuerung->mieteBerechnen();
    EXPECT_EQ(s.text(304), "0,00");
    EXPECT_EQ(s.text(305), "100,00");

    s.form.inWorten = 1;
    s.form.inWTyp1Worte = worte();
    // The deposit is spelled out in 502, but 303 stays at 100: the deposit enters no sum.
    EXPECT_TRUE(s.eingeben(501, "1.500"));
    EXPECT_EQ(s.text(502), "eins-Punkt-fünf-null-null-Komma-null-null");
    EXPECT_EQ(s.text(303), "100,00");  // the deposit enters no sum
}

TEST(TextValidierung, SummenfehlerZeigtSeinenKastenUndLaesstGehen) {
    SteuerungFixture s("GEW");
    // Without a toolbar the calculation fails; a critical box with the calculation's title
    // appears, yet the amount itself is accepted.
    s.steuerung->umgebung().leiste = nullptr;
    EXPECT_TRUE(s.eingeben(300, "100"));
    ASSERT_EQ(s.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(s.meldungen.letzte().titel, "Miete/Vorauszahlung berechnen");
    EXPECT_EQ(s.meldungen.letzte().symbol, Symbol::Kritisch);
}

TEST(TextValidierung, FehlendesFolgefeldWirdUebersprungen) {
    SteuerungFixture s("WR");
    FormModel& m = s.model;
    (void)m;
    // A type whose words field does not exist: nothing ends the program.
    EXPECT_FALSE(s.steuerung->textSchreibenMitFolgen(999, "x"));
    EXPECT_TRUE(s.steuerung->pruefen(txt(999)));
}

TEST(TextValidierung, VorSpeichernUndDruckenDasLetzteFeld) {
    SteuerungFixture s("WR");
    // With no remembered field there is nothing to check.
    EXPECT_TRUE(s.steuerung->letztesFeldPruefen());  // no field yet
    s.steuerung->fokusErhalten(s.id(300));
    s.tippen(300, "1,234");
    // The refused field gets the focus back, with a beep.
    EXPECT_FALSE(s.steuerung->letztesFeldPruefen());
    EXPECT_EQ(s.fokus.fokus.back(), txt(300));
    EXPECT_EQ(s.meldungen.piepser(), 1);
    s.tippen(300, "1234");
    // Once accepted, the follow-ups run here too: 306 = 1.234,00.
    EXPECT_TRUE(s.steuerung->letztesFeldPruefen());
    EXPECT_EQ(s.text(306), "1.234,00");
    // txtM(0) counts as no field
    s.steuerung->fokusErhalten(s.id(0));
    s.model.setzeTag(s.id(0), "[TYP:3]");
    s.tippen(0, "x");
    EXPECT_TRUE(s.steuerung->letztesFeldPruefen());
}

TEST(TextValidierung, EinAbgelehnterWertSagtAmFeldWarum) {
    // The refusal stays as it was (beep or nothing, focus kept); a note at
    // the field says why, in one sentence.
    struct Fall {
        const char* wo;
        FeldRef feld;
        const char* eingabe;
        const char* hinweis;
        int piepser;
    };
    const FeldRef cbo0{ControlKind::ComboBox, 0};
    // Each amount error has its own sentence and a beep; the invalid combo date gets its note with
    // no beep.
    const Fall faelle[] = {
        {"letters in an amount", txt(300), "12a", "Ein Betrag besteht nur aus Ziffern, Komma und Minus.", 1},
        {"three decimals", txt(300), "1,234", "Ein Betrag hat höchstens zwei Stellen nach dem Komma.", 1},
        {"no number", txt(300), "1-2", "Kein gültiger Betrag – bitte z. B. 1.250,50 eingeben.", 1},
        {"a day the month lacks", cbo0, "31.02.2026",
         "Kein gültiges Datum – bitte als Tag.Monat.Jahr eingeben, z. B. 28.02.2026.", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wo);
        SteuerungFixture s("WR");
        if (f.feld.art == ControlKind::ComboBox)
            s.comboTippen(f.feld.index, f.eingabe);
        else
            s.tippen(f.feld.index, f.eingabe);
        EXPECT_FALSE(s.steuerung->verlassenPruefen(s.id(f.feld.index, f.feld.art)));
        ASSERT_TRUE(s.hinweis.sichtbar);
        EXPECT_EQ(s.hinweis.sichtbar->feld, f.feld);
        EXPECT_EQ(s.hinweis.sichtbar->text, f.hinweis);
        EXPECT_EQ(s.meldungen.piepser(), f.piepser);
        EXPECT_TRUE(s.meldungen.gezeigt().empty());  // no box
        // hinweisFeld reports which field the visible note belongs to.
        EXPECT_EQ(s.steuerung->hinweisFeld(), f.feld);
    }
}

// A notice waiver binds for at most four years: more than 48 months are
// refused as other refused values are (beep, focus kept, the note at the
// field says why), in every residential contract.
TEST(TextValidierung, KuendigungsverzichtHoechstens48Monate) {
    struct Fall {
        const char* eingabe;
        bool angenommen;
    };
    for (const char* typ : {"WR", "EW", "EFH"}) {
        // 48 months is the limit: "48,5" is already refused, and an empty field passes. The text
        // is kept either way.
        for (const Fall& f : {Fall{"12", true}, Fall{"48", true}, Fall{"48,5", false}, Fall{"49", false},
                              Fall{"64", false}, Fall{"", true}}) {
            SCOPED_TRACE(std::string(typ) + " " + f.eingabe);
            SteuerungFixture s(typ);
            EXPECT_EQ(s.eingeben(207, f.eingabe), f.angenommen);
            EXPECT_EQ(s.text(207), f.eingabe);
            if (f.angenommen) {
                EXPECT_FALSE(s.hinweis.sichtbar);
                EXPECT_EQ(s.meldungen.piepser(), 0);
                continue;
            }
            ASSERT_TRUE(s.hinweis.sichtbar);
            EXPECT_EQ(s.hinweis.sichtbar->feld, txt(207));
            EXPECT_EQ(s.hinweis.sichtbar->text,
                      "Ein Kündigungsverzicht darf höchstens 48 Monate (vier Jahre ab Vertragsschluss) dauern.");
            EXPECT_EQ(s.meldungen.piepser(), 1);
            EXPECT_TRUE(s.meldungen.gezeigt().empty());
        }
    }
}

// A rate in per cent (the EFH surcharge, the VAT rate of GEW and GAR) takes
// at most 100: more is refused as the notice waiver is, with its note.
TEST(TextValidierung, ProzentsatzHoechstens100) {
    struct Fall {
        const char* typ;
        int index;
        const char* eingabe;
        bool angenommen;
    };
    // Exactly 100 passes, also as "100,00"; 100,01 is refused, and an empty field passes.
    const Fall faelle[] = {
        {"EFH", 315, "5", true},       {"EFH", 315, "100", true},      {"EFH", 315, "100,00", true},
        {"EFH", 315, "100,01", false}, {"EFH", 315, "999.999", false}, {"GEW", 309, "19", true},
        {"GEW", 309, "100", true},     {"GEW", 309, "101", false},     {"GAR", 209, "100,00", true},
        {"GAR", 209, "250,5", false},  {"GAR", 209, "", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.typ) + " " + std::to_string(f.index) + " " + f.eingabe);
        SteuerungFixture s(f.typ);
        EXPECT_EQ(s.eingeben(f.index, f.eingabe), f.angenommen);
        // No case shows a box: a refused rate gets only a beep and the note.
        EXPECT_TRUE(s.meldungen.gezeigt().empty());  // no box
        if (f.angenommen) {
            EXPECT_FALSE(s.hinweis.sichtbar);
            EXPECT_EQ(s.meldungen.piepser(), 0);
            continue;
        }
        ASSERT_TRUE(s.hinweis.sichtbar);
        EXPECT_EQ(s.hinweis.sichtbar->feld, txt(f.index));
        EXPECT_EQ(s.hinweis.sichtbar->text, "Ein Prozentsatz darf höchstens 100 betragen.");
        EXPECT_EQ(s.meldungen.piepser(), 1);
    }
}

TEST(TextValidierung, DerHinweisGehtMitDemKorrigiertenWert) {
    SteuerungFixture s("WR");
    EXPECT_FALSE(s.eingeben(300, "12a"));
    ASSERT_TRUE(s.hinweis.sichtbar);
    // Typing in another field leaves it; typing in the refused one takes it.
    s.tippen(301, "x");
    EXPECT_TRUE(s.hinweis.sichtbar);
    s.tippen(300, "12");
    EXPECT_FALSE(s.hinweis.sichtbar);
    // Refused again, then accepted when leaving: gone as well.
    EXPECT_FALSE(s.eingeben(300, "1,234"));
    ASSERT_TRUE(s.hinweis.sichtbar);
    // Set straight in the model, so the note goes away only through the accepting check, not
    // through a change report.
    s.model.setzeText(s.id(300), "1,23");
    EXPECT_TRUE(s.steuerung->verlassenPruefen(s.id(300)));
    EXPECT_FALSE(s.hinweis.sichtbar);
    EXPECT_FALSE(s.steuerung->hinweisFeld());
}

TEST(TextValidierung, VorDruckUndSpeichernSagtDerHinweisWarum) {
    // F8 or a tab click re-checks the last field: refused, the note says why.
    SteuerungFixture s("WR");
    // The focus makes 300 the last field that letztesFeldPruefen re-checks.
    s.steuerung->fokusErhalten(s.id(300));
    s.tippen(300, "1,234");
    EXPECT_FALSE(s.steuerung->letztesFeldPruefen());
    ASSERT_TRUE(s.hinweis.sichtbar);
    EXPECT_EQ(s.hinweis.sichtbar->feld, txt(300));
    EXPECT_EQ(s.hinweis.sichtbar->text, "Ein Betrag hat höchstens zwei Stellen nach dem Komma.");
}

TEST(TextValidierung, EinKastenBrauchtKeinenHinweisDazu) {
    SteuerungFixture s("WR");
    // Field 113 refuses with a box, and HinweisDouble.gezeigt stays 0.
    EXPECT_FALSE(s.eingeben(113, "zwei"));
    EXPECT_EQ(s.meldungen.texte(), std::vector<std::string>{"Numerische Eingabe erforderlich"});
    EXPECT_EQ(s.hinweis.gezeigt, 0);
}

// --- Change handling and word wrap -------------------------------------------

TEST(TextAenderung, MarkiertGeaendertAusserBeimLaden) {
    SteuerungFixture s("WR");
    {
        // While the guard from halten lives, typing marks nothing, locks no width and moves no
        // word; ladenLaeuft ends with the guard's scope.
        const auto laden = s.vertrag.ladenLaeuft.halten();
        s.tippen(2, std::string(100, 'x'));
        s.tippen(201, std::string(50, 'a') + " Endzeitx");
    }
    EXPECT_FALSE(s.vertrag.datenGeaendert);
    EXPECT_EQ(s.feld(2).maxLaenge, 0);
    EXPECT_TRUE(s.fokus.fokus.empty());
    EXPECT_EQ(s.text(202), "");
    EXPECT_FALSE(s.vertrag.ladenLaeuft);
    s.tippen(2, "y");
    EXPECT_TRUE(s.vertrag.datenGeaendert);
}

TEST(TextAenderung, GleicherTextDesProgrammsIstKeineAenderung) {
    SteuerungFixture s("WR");
    // The same text written by the program is no change; a different text is.
    s.model.setzeText(s.id(305), "0,00");
    s.steuerung->textSchreibenMitFolgen(305, "0,00");
    EXPECT_FALSE(s.vertrag.datenGeaendert);
    s.steuerung->textSchreibenMitFolgen(305, "1,00");
    EXPECT_TRUE(s.vertrag.datenGeaendert);
}

TEST(TextAenderung, VorDerAktivierungNurMarkiert) {
    SteuerungFixture s("WR");
    // With lenFaktor 0, width handling is off, but the change is still marked.
    s.vertrag.lenFaktor = 0;
    s.tippen(2, std::string(100, 'x'));
    EXPECT_TRUE(s.vertrag.datenGeaendert);
    EXPECT_EQ(s.feld(2).maxLaenge, 0);
}

TEST(TextAenderung, EinzelzeileWirdGesperrtUndWiederFrei) {
    SteuerungFixture s("WR");  // txtM(2): LEN 75, no continuation
    // Exactly 75 characters fit; at 76 the width locks at the current length, so nothing typed is
    // cut.
    s.tippen(2, std::string(75, 'x'));
    EXPECT_EQ(s.feld(2).maxLaenge, 0);
    s.tippen(2, std::string(76, 'x'));
    EXPECT_EQ(s.feld(2).maxLaenge, 76);
    EXPECT_EQ(s.text(2), std::string(76, 'x'));  // nothing cut
    // Falling back under the limit unlocks again.
    s.tippen(2, std::string(74, 'x'));
    EXPECT_EQ(s.feld(2).maxLaenge, 0);
    s.tippen(2, std::string(90, 'x'));  // pasted: stays whole, locked
    EXPECT_EQ(s.feld(2).maxLaenge, 90);
    // Entering the field lifts the lock and moves no focus.
    s.steuerung->fokusErhalten(s.id(2));
    EXPECT_EQ(s.feld(2).maxLaenge, 0);
    EXPECT_TRUE(s.fokus.fokus.empty());
}

TEST(TextAenderung, GewerbeZeile18HatKeineFortsetzung) {
    SteuerungFixture s("GEW");
    const int len = druckLaenge(s.feld(618).tag);
    ASSERT_GT(len, 0);
    // len − 3 letters plus " bcde" make len + 2 characters; with no continuation the field locks
    // at that length and 619 stays empty.
    s.tippen(618, std::string(static_cast<std::size_t>(len) - 3, 'a') + " bcde");
    EXPECT_EQ(s.feld(618).maxLaenge, len + 2);
    EXPECT_EQ(s.text(619), "");
    EXPECT_TRUE(s.fokus.fokus.empty());
}

TEST(TextAenderung, LetztesWortWandertInDieFortsetzung) {
    SteuerungFixture s("WR");                                     // 201: LEN 58, continued in 202
    const std::string zeile = std::string(50, 'a') + " Endzeit";  // 58 characters
    s.tippen(201, zeile);
    EXPECT_TRUE(s.fokus.fokus.empty());
    // One character over: the last word moves to 202, the focus follows, and the caret sits behind
    // the 8 characters of "Endzeitx".
    s.tippen(201, zeile + "x");
    EXPECT_EQ(s.text(201), std::string(50, 'a'));
    EXPECT_EQ(s.text(202), "Endzeitx");
    ASSERT_EQ(s.fokus.fokus.size(), 1u);
    EXPECT_EQ(s.fokus.fokus[0], txt(202));
    EXPECT_EQ(s.form.letzterTextIndex, 202);
    // the focus handling selected all, then the caret goes behind the word
    ASSERT_GE(s.fokus.auswahl.size(), 2u);
    EXPECT_EQ(s.fokus.auswahl.back(), (FokusProtokoll::Auswahl{txt(202), 8, 0}));
    // The events port is called once during the move.
    EXPECT_EQ(s.ereignisse.aufrufe(), 1);
}

TEST(TextAenderung, OhneVerschiebenGehtDerFokusAnDenAnfang) {
    struct {
        const char* fall;
        std::string zeile;
        std::string fortsetzung;
    } faelle[] = {
        {"Leerzeichen am Ende", std::string(58, 'a') + " ", ""},
        {"ein Wort zu breit", std::string(59, 'a'), ""},
        {"Fortsetzung belegt", std::string(50, 'a') + " Endzeitx", "schon da"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        SteuerungFixture s("WR");
        s.model.setzeText(s.id(202), f.fortsetzung);
        s.tippen(201, f.zeile);
        EXPECT_EQ(s.text(201), f.zeile);
        EXPECT_EQ(s.text(202), f.fortsetzung);
        ASSERT_EQ(s.fokus.fokus.size(), 1u);
        EXPECT_EQ(s.fokus.auswahl.back(), (FokusProtokoll::Auswahl{txt(202), 0, 0}));
    }
}

TEST(TextAenderung, NurLeerzeichenInDerFortsetzungWerdenUeberschrieben) {
    SteuerungFixture s("WR");
    // A continuation holding only spaces counts as empty and is overwritten.
    s.model.setzeText(s.id(202), "   ");
    s.tippen(201, std::string(50, 'a') + " Endzeitx");
    EXPECT_EQ(s.text(202), "Endzeitx");
}

TEST(TextAenderung, EinfuegenInDerMitteVerschiebtDasLetzteWort) {
    SteuerungFixture s("WR");
    // 40 + 1 + 5 + 1 + 10 = 57 characters, then 58 with "mittex"; both fit.
    s.tippen(201, std::string(40, 'a') + " mitte " + std::string(10, 'b'));   // 57
    s.tippen(201, std::string(40, 'a') + " mittex " + std::string(10, 'b'));  // 58
    EXPECT_TRUE(s.fokus.fokus.empty());
    // At 59, the word at the end moves, not the one being typed in: ten b's go to 202, caret at
    // 10.
    s.tippen(201, std::string(40, 'a') + " mittexy " + std::string(10, 'b'));  // 59
    EXPECT_EQ(s.text(201), std::string(40, 'a') + " mittexy");
    EXPECT_EQ(s.text(202), std::string(10, 'b'));
    EXPECT_EQ(s.fokus.auswahl.back(), (FokusProtokoll::Auswahl{txt(202), 10, 0}));
}

TEST(TextAenderung, KeinWortGehtVerlorenWennMehrereUeberlaufen) {
    SteuerungFixture s("WR");
    s.model.setzeTag(s.id(701), "[NAME:25 Vereinbarungen Zeile 1][TYP:1][LEN:3][SPR:702]");
    s.model.setzeTag(s.id(702), "[NAME:25 Vereinbarungen Zeile 2][TYP:1][LEN:7][SPR:703]");
    // The overflow runs down the chain: 701 keeps 3 characters, 702 fits "bbb ccc" in 7, and "ddd"
    // goes on to 703.
    s.tippen(701, "aaa bbb ccc ddd");
    EXPECT_EQ(s.text(701), "aaa");
    EXPECT_EQ(s.text(702), "bbb ccc");
    EXPECT_EQ(s.text(703), "ddd");
}

TEST(TextAenderung, UngueltigeTagsGeltenAlsKeine) {
    struct {
        const char* tag;
        int sperre;  // expected lock after 10 characters
    } faelle[] = {
        {"[LEN:5][SPR:999]", 10},     // continuation field that does not exist
        {"[LEN:5][SPR:70000]", 10},   // beyond 16 bits
        {"[LEN:70000][SPR:702]", 0},  // no width handling
        {"[LEN:abc]", 0},
        {"[LEN:-5]", 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.tag);
        SteuerungFixture s("WR");
        s.model.setzeTag(s.id(701), f.tag);
        s.tippen(701, "abcdefghij");
        EXPECT_EQ(s.feld(701).maxLaenge, f.sperre);
        EXPECT_TRUE(s.fokus.fokus.empty());
        EXPECT_TRUE(s.vertrag.datenGeaendert);
    }
}

TEST(TextAenderung, KreisendeFortsetzungEndet) {
    SteuerungFixture s("WR");
    s.model.setzeTag(s.id(701), "[LEN:3][SPR:702]");
    s.model.setzeTag(s.id(702), "[LEN:3][SPR:701]");
    // 701 and 702 continue each other; the wrap stops instead of circling, leaving 702 over its
    // length of 3.
    s.tippen(701, "aaa bbb ccc ddd");
    EXPECT_EQ(s.text(701), "aaa");
    EXPECT_EQ(s.text(702), "bbb ccc ddd");
}

// --- Focus and keys ------------------------------------------------------------

TEST(TextFokus, HebtSperreMerktFeldUndWaehltAlles) {
    SteuerungFixture s("WR");
    ASSERT_EQ(s.feld(452).maxLaenge, 50);
    s.model.setzeText(s.id(452), "Vorauszahlung");
    // Entering lifts the width lock of 50, remembers 452 and selects all 13 characters of
    // "Vorauszahlung".
    s.steuerung->fokusErhalten(s.id(452));
    EXPECT_EQ(s.feld(452).maxLaenge, 0);
    EXPECT_EQ(s.form.letzterTextIndex, 452);
    EXPECT_EQ(s.fokus.auswahl.back(), (FokusProtokoll::Auswahl{txt(452), 0, 13}));

    s.model.setzeMaxLaenge(s.id(0), 7);
    s.steuerung->fokusErhalten(s.id(0));  // has a continuation field: keeps it
    EXPECT_EQ(s.feld(0).maxLaenge, 7);
    EXPECT_EQ(s.form.letzterTextIndex, 0);
}

TEST(TextFokus, EnterRunterHochSchaltenWeiter) {
    SteuerungFixture s("WR");
    // Enter and Down step forward, Up steps back, and each is consumed; any other key returns
    // false and records nothing.
    EXPECT_TRUE(s.steuerung->taste(s.id(300), kTasteEnter));
    EXPECT_TRUE(s.steuerung->taste(s.id(300), kTasteRunter));
    EXPECT_TRUE(s.steuerung->taste(s.id(300), kTasteHoch));
    EXPECT_FALSE(s.steuerung->taste(s.id(300), 'A'));
    EXPECT_EQ(s.fokus.weiter, (std::vector<bool>{true, true, false}));
}

}  // namespace
}  // namespace dorvala::contract
