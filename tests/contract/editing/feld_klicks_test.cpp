// Combo boxes, the calendar, the distribution-key notes, the check boxes
// and the block buttons on the field controller.

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "contract/editing/combo_felder.h"
#include "contract/editing/haken_felder.h"
#include "contract/editing/steuerung_fixture.h"
#include "contract/editing/text_bloecke.h"
#include "contract/editing/verteiler_notiz.h"
#include "contract/field_model/feld_tags.h"

namespace dorvala::contract {
namespace {

using testing::SteuerungFixture;

FeldRef txt(int i) { return {ControlKind::TextBox, i}; }
FeldRef cbo(int i) { return {ControlKind::ComboBox, i}; }
constexpr auto kCbo = ControlKind::ComboBox;
constexpr auto kChk = ControlKind::CheckBox;

double zeichen(std::string_view t) { return static_cast<double>(zeichenAnzahl(t)); }

// --- The note of a chosen key (pure) -------------------------------------------

TEST(VerteilerNotiz, Position) {
    EXPECT_EQ(notizPosition("2.1     Wasserversorgung"), "2.1");
    EXPECT_EQ(notizPosition("  2.10  Müllabfuhr "), "2.10");
    EXPECT_EQ(notizPosition("2.4.1"), "2.4.1");
    EXPECT_EQ(notizPosition(""), "");
    EXPECT_EQ(positionVergebenText("2.1"), "Position 2.1 bereits übernommen");
}

TEST(VerteilerNotiz, Platzieren) {
    using A = NotizErgebnis::Art;
    struct Fall {
        const char* name;
        std::string position;
        AbweichendeZeilen zeilen;
        std::array<double, feld::wohnen::kAbweichendeZeilen> grenzen;
        NotizErgebnis erwartet;
    } faelle[] = {
        {"erste Notiz ohne Trenner",
         "2.1",
         {"", "", ""},
         {160, 160, 160},
         {A::Geschrieben, 0, "2.1 nach WFL", "2.1 nach WFL"}},
        {"zweite angehaengt",
         "2.4.1",
         {"2.1 nach WFL", "", ""},
         {160, 160, 160},
         {A::Geschrieben, 0, "2.1 nach WFL;  2.4.1 nach WFL", "2.4.1 nach WFL"}},
        {"passt nicht: naechste Zeile",
         "2.4.1",
         {"2.1 nach WFL", "", ""},
         {20, 160, 160},
         {A::Geschrieben, 1, "2.4.1 nach WFL", "2.4.1 nach WFL"}},
        {"genau die Grenze passt",
         "2.5",
         {"2.1 nach WFL", "", ""},
         {27, 160, 160},
         {A::Geschrieben, 0, "2.1 nach WFL;  2.5 nach WFL", "2.5 nach WFL"}},
        {"eins darueber nicht",
         "2.5",
         {"2.1 nach WFL", "x", ""},
         {26, 1, 160},
         {A::Geschrieben, 2, "2.5 nach WFL", "2.5 nach WFL"}},
        {"am Anfang vergeben", "2.1", {"", "2.1 nach X", ""}, {160, 160, 160}, {A::Vergeben, -1, "", ""}},
        {"hinter dem Trenner vergeben",
         "2.1",
         {"2.5 nach X;  2.1 nach Y", "", ""},
         {160, 160, 160},
         {A::Vergeben, -1, "", ""}},
        {"2.10 sperrt 2.1 nicht",
         "2.1",
         {"2.10 nach X", "", ""},
         {160, 160, 160},
         {A::Geschrieben, 0, "2.10 nach X;  2.1 nach WFL", "2.1 nach WFL"}},
        {"2.1 sperrt 2.10 nicht",
         "2.10",
         {"2.1 nach X", "", ""},
         {160, 160, 160},
         {A::Geschrieben, 0, "2.1 nach X;  2.10 nach WFL", "2.10 nach WFL"}},
        {"getippt am Anfang sperrt", "2.1", {"  2.1 irgendwas", "", ""}, {160, 160, 160}, {A::Vergeben, -1, "", ""}},
        {"ein Blank nach Semikolon sperrt nicht",
         "2.1",
         {"x; 2.1 y", "", ""},
         {160, 160, 160},
         {A::Geschrieben, 0, "x; 2.1 y;  2.1 nach WFL", "2.1 nach WFL"}},
        {"Blanks am Ende fallen weg",
         "2.2.1",
         {"abc   ", "", ""},
         {160, 160, 160},
         {A::Geschrieben, 0, "abc;  2.2.1 nach WFL", "2.2.1 nach WFL"}},
        {"voll, leere zweite ohne Breitenpruefung",
         "2.3",
         {"xxxx", "", ""},
         {5, 0, 0},
         {A::Geschrieben, 1, "2.3 nach WFL", "2.3 nach WFL"}},
        {"alle voll", "2.3", {"xxxx", "yyyy", "zzzz"}, {5, 5, 5}, {A::ZuViele, -1, "", ""}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(notizPlatzieren(f.position, "WFL", f.zeilen, f.grenzen, zeichen), f.erwartet) << f.name;
}

// --- Key choice on the form ------------------------------------------------------

TEST(SchluesselWahl, NotizInDieAbweichendeRegelung) {
    SteuerungFixture s("WR");
    s.steuerung->fokusErhalten(s.id(401, kCbo));
    s.schluesselWaehlen(401, "Wohnfläche");
    EXPECT_EQ(s.text(460), "2.1 nach Wohnfläche");
    EXPECT_TRUE(s.vertrag.datenGeaendert);
    s.steuerung->fokusErhalten(s.id(405, kCbo));
    s.schluesselWaehlen(405, "Personen");
    EXPECT_EQ(s.text(460), "2.1 nach Wohnfläche;  2.4.1 nach Personen");
    EXPECT_TRUE(s.meldungen.gezeigt().empty());
}

TEST(SchluesselWahl, ZweiteWahlAbgelehntZurueckZumNotiertenSchluessel) {
    SteuerungFixture s("EW");
    s.model.setzeText(s.id(401, kCbo), "alt");
    s.steuerung->fokusErhalten(s.id(401, kCbo));
    EXPECT_EQ(s.form.comboAltText, "alt");
    s.schluesselWaehlen(401, "Wohnfläche");
    s.schluesselWaehlen(401, "Personen");
    ASSERT_EQ(s.meldungen.texte(), std::vector<std::string>{"Position 2.1 bereits übernommen"});
    EXPECT_EQ(s.meldungen.letzte().titel, "Titel EW");
    // The combo shows the key whose note stands.
    EXPECT_EQ(s.combo(401), "Wohnfläche");
    EXPECT_EQ(s.text(460), "2.1 nach Wohnfläche");
}

TEST(SchluesselWahl, AlleZeilenVollBehaeltDenNeuenSchluessel) {
    SteuerungFixture s("WR");
    const std::string voll(160, 'x');
    s.tippen(460, voll);
    s.tippen(462, voll);
    s.tippen(463, voll);
    s.steuerung->fokusErhalten(s.id(402, kCbo));
    s.schluesselWaehlen(402, "Zähler");
    EXPECT_EQ(s.meldungen.texte(), std::vector<std::string>{"Zu viele Angaben."});
    EXPECT_EQ(s.combo(402), "Zähler");
    EXPECT_EQ(s.text(460), voll);
}

// A key typed over a chosen one (or emptied) takes the chosen key's note out
// of the deviating-key lines when the focus leaves the combo: the printed
// contract never names two keys for one cost item. Other notes and typed
// text stay.
TEST(SchluesselWahl, UeberschriebenerSchluesselNimmtSeineNotizMit) {
    struct Fall {
        const char* typ;
        const char* neu;
        const char* zeile460;
    };
    for (const Fall& f : {Fall{"WR", "Personen", "2.4.1 nach Zähler;  frei getippt"},
                          Fall{"EW", "", "2.4.1 nach Zähler;  frei getippt"},
                          Fall{"WR", "Wohnfläche", "2.1 nach Wohnfläche;  2.4.1 nach Zähler;  frei getippt"}}) {
        SCOPED_TRACE(std::string(f.typ) + " -> " + f.neu);
        SteuerungFixture s(f.typ);
        s.steuerung->fokusErhalten(s.id(401, kCbo));
        s.schluesselWaehlen(401, "Wohnfläche");
        s.steuerung->fokusErhalten(s.id(405, kCbo));
        s.schluesselWaehlen(405, "Zähler");
        s.tippen(460, s.text(460) + ";  frei getippt");
        s.steuerung->fokusErhalten(s.id(401, kCbo));
        s.comboTippen(401, f.neu);
        EXPECT_TRUE(s.steuerung->verlassenPruefen(s.id(401, kCbo)));
        EXPECT_EQ(s.text(460), f.zeile460);
        EXPECT_EQ(s.combo(401), f.neu);
        // Chosen again from the list, the key has its note again; a key
        // left as it was keeps its note, and a second choice is refused.
        s.steuerung->fokusErhalten(s.id(401, kCbo));
        s.schluesselWaehlen(401, "Personen");
        const bool geblieben = std::string(f.neu) == "Wohnfläche";
        EXPECT_EQ(s.text(460).find("2.1 nach Personen") != std::string::npos, !geblieben);
        EXPECT_EQ(s.text(460).find("2.1 nach Wohnfläche") != std::string::npos, geblieben);
        EXPECT_EQ(s.meldungen.gezeigt().size(), geblieben ? 1u : 0u);
    }
}

// The deviating-key lines named once for the logic are the lines of the
// WR and EW forms, chained in this order by their continuation fields.
TEST(VerteilerNotiz, DieZeilenSindDieDerFormulare) {
    for (const char* typ : {"WR", "EW"}) {
        SteuerungFixture s(typ);
        for (std::size_t k = 0; k < feld::wohnen::kAbweichendeZeilen; ++k) {
            const FormElement& e = s.feld(feld::wohnen::kAbweichendeRegelung[k]);
            EXPECT_EQ(folgeFeld(e.tag),
                      k + 1 < feld::wohnen::kAbweichendeZeilen ? feld::wohnen::kAbweichendeRegelung[k + 1] : 0)
                << typ << " " << k;
            EXPECT_TRUE(feldName(e.tag).starts_with("4.2 Abweichende Regelung")) << typ << " " << k;
        }
    }
}

// The form takes out only a note it wrote itself, and only where it stands
// as a part of its own; everything else in the line stays to the byte.
TEST(VerteilerNotiz, Zuruecknehmen) {
    struct Fall {
        const char* name;
        const char* zeile;
        const char* notiz;
        std::optional<std::string> erwartet;
    };
    const Fall faelle[] = {
        {"the whole line", "2.1 nach WFL", "2.1 nach WFL", ""},
        {"first of several", "2.1 nach WFL;  b", "2.1 nach WFL", "b"},
        {"between two", "a;  2.1 nach WFL;  b", "2.1 nach WFL", "a;  b"},
        {"the last", "a;  2.1 nach WFL", "2.1 nach WFL", "a"},
        {"blanks around the part", "a;  2.1 nach WFL   ", "2.1 nach WFL", "a"},
        {"a key written with a blank behind it", "a;  2.1 nach WFL", "2.1 nach WFL ", "a"},
        {"typed spacing of the rest stays", "a ;   x  ;  2.1 nach WFL;  b  ", "2.1 nach WFL", "a ;   x  ;  b  "},
        {"edited: a word added", "2.1 nach WFL, Leerstand trägt der Vermieter", "2.1 nach WFL", std::nullopt},
        {"edited: another key", "2.1 nach Personen", "2.1 nach WFL", std::nullopt},
        {"one blank after the semicolon is no separator", "a; 2.1 nach WFL", "2.1 nach WFL", std::nullopt},
        {"2.10 is not 2.1", "2.10 nach WFL", "2.1 nach WFL", std::nullopt},
        {"gone", "", "2.1 nach WFL", std::nullopt},
        {"no note", "2.1 nach WFL", "", std::nullopt},
    };
    for (const Fall& f : faelle) EXPECT_EQ(notizZuruecknehmen(f.zeile, f.notiz), f.erwartet) << f.name;
}

// What the landlord typed into the deviating-key lines, also in the very
// wording of a note ("<position> nach ..."), stays when the focus passes
// through the key combo of that position, empty or with another key, on
// the first combo of the list as on the last ones.
TEST(SchluesselWahl, GetippteZeilenBleibenBeimVerlassenDerCombo) {
    struct Fall {
        const char* typ;
        int combo;
        const char* schluessel;
    };
    const Fall faelle[] = {
        {"WR", 401, ""}, {"WR", 401, "Personen"}, {"EW", 401, ""}, {"EW", 401, "Personen"},
        {"WR", 422, ""}, {"EW", 422, "Fläche"},   {"WR", 423, ""}, {"EW", 423, "Zähler"},
    };
    for (const Fall& f : faelle) {
        SteuerungFixture s(f.typ);
        const std::string position = notizPosition(s.feld(f.combo, ControlKind::Label).text);
        SCOPED_TRACE(std::string(f.typ) + " " + std::to_string(f.combo) + " (" + position + ") '" + f.schluessel + "'");
        ASSERT_FALSE(position.empty());
        const AbweichendeZeilen getippt = {position + " nach den Wasserzählern der Wohnung",
                                           "2.8 nach Frontmetern zur Straße;  " + position + " nach Personen",
                                           position + " nach Wohnfläche,  Leerstand trägt der Vermieter"};
        for (std::size_t k = 0; k < getippt.size(); ++k)
            ASSERT_TRUE(s.eingeben(feld::wohnen::kAbweichendeRegelung[k], getippt[k]));
        s.comboTippen(f.combo, f.schluessel);
        s.steuerung->fokusErhalten(s.id(f.combo, kCbo));
        EXPECT_TRUE(s.steuerung->verlassenPruefen(s.id(f.combo, kCbo)));
        // Leaving it once more after a key was typed over the empty combo.
        s.comboTippen(f.combo, "anders");
        EXPECT_TRUE(s.steuerung->verlassenPruefen(s.id(f.combo, kCbo)));
        for (std::size_t k = 0; k < getippt.size(); ++k)
            EXPECT_EQ(s.text(feld::wohnen::kAbweichendeRegelung[k]), getippt[k]);
        EXPECT_TRUE(s.meldungen.gezeigt().empty());
    }
}

// The note the form wrote for a chosen key goes when that key is typed over
// or emptied, on the last combos as on the first; the landlord's text
// around it stays as typed. A note he edited is his text from then on.
TEST(SchluesselWahl, EigeneNotizGehtNurWieGeschrieben) {
    struct Fall {
        const char* typ;
        int combo;
        const char* neu;
        bool bearbeitet;
    };
    const Fall faelle[] = {
        {"WR", 422, "Personen", false}, {"EW", 423, "", false},        {"WR", 401, "", false},
        {"EW", 422, "", true},          {"WR", 423, "Personen", true},
    };
    for (const Fall& f : faelle) {
        SteuerungFixture s(f.typ);
        const std::string position = notizPosition(s.feld(f.combo, ControlKind::Label).text);
        SCOPED_TRACE(std::string(f.typ) + " " + std::to_string(f.combo) + " -> '" + f.neu + "'" +
                     (f.bearbeitet ? " edited" : ""));
        const std::string davor = "Aufzug nur ab 2. OG ;   frei";
        ASSERT_TRUE(s.eingeben(460, davor));
        s.steuerung->fokusErhalten(s.id(f.combo, kCbo));
        s.schluesselWaehlen(f.combo, "Wohnfläche");
        const std::string notiz = position + " nach Wohnfläche";
        ASSERT_EQ(s.text(460), davor + ";  " + notiz);
        std::string zeile = s.text(460) + ";  und so weiter";
        if (f.bearbeitet) zeile = davor + ";  " + notiz + " der Wohnung;  und so weiter";
        ASSERT_TRUE(s.eingeben(460, zeile));
        s.steuerung->fokusErhalten(s.id(f.combo, kCbo));
        s.comboTippen(f.combo, f.neu);
        EXPECT_TRUE(s.steuerung->verlassenPruefen(s.id(f.combo, kCbo)));
        EXPECT_EQ(s.text(460), f.bearbeitet ? zeile : davor + ";  und so weiter");
        // Withdrawn once: the note is forgotten, a later pass changes nothing.
        s.comboTippen(f.combo, "noch einer");
        EXPECT_TRUE(s.steuerung->verlassenPruefen(s.id(f.combo, kCbo)));
        EXPECT_EQ(s.text(460), f.bearbeitet ? zeile : davor + ";  und so weiter");
        EXPECT_TRUE(s.form.eigeneNotizen.empty());
    }
}

// The landlord typed the same words as the form's note into another line:
// only the form's own note goes.
TEST(SchluesselWahl, GleichlautenderGetippterTextBleibt) {
    SteuerungFixture s("WR");
    s.steuerung->fokusErhalten(s.id(401, kCbo));
    s.schluesselWaehlen(401, "Wohnfläche");
    ASSERT_EQ(s.text(460), "2.1 nach Wohnfläche");
    ASSERT_TRUE(s.eingeben(462, "2.1 nach Wohnfläche"));
    s.steuerung->fokusErhalten(s.id(401, kCbo));
    s.comboTippen(401, "");
    EXPECT_TRUE(s.steuerung->verlassenPruefen(s.id(401, kCbo)));
    EXPECT_EQ(s.text(460), "");
    EXPECT_EQ(s.text(462), "2.1 nach Wohnfläche");
}

TEST(SchluesselWahl, NurWohnraumUndEigentumswohnung) {
    for (const char* typ : {"GEW", "EFH"}) {
        SteuerungFixture s(typ);
        const std::string vorher = s.steuerung->text(460);
        if (s.model.finden(kCbo, 401)) s.schluesselWaehlen(401, "X");
        EXPECT_EQ(s.steuerung->text(460), vorher) << typ;
        EXPECT_TRUE(s.meldungen.gezeigt().empty()) << typ;
    }
    SteuerungFixture s("WR");
    s.comboTippen(401, "getippt");  // typed, not chosen: no note
    EXPECT_EQ(s.text(460), "");
}

// --- Combo change, validation, focus, keys ----------------------------------------

TEST(ComboAenderung, LaengeDerSchluessel) {
    struct Fall {
        const char* typ;
        int index;
        std::string text;
        bool meldung;
        bool verlassen;
    } faelle[] = {
        {"WR", 401, std::string(22, 'a'), false, true},
        {"WR", 401, std::string(23, 'a'), true, false},
        {"WR", 423, std::string(22, 'a') + "  ", true, true},  // typing counts blanks, leaving trims
        {"EW", 410, std::string(23, 'a'), true, false},
        {"GEW", 425, std::string(23, 'a'), true, false},
        {"GAR", 102, std::string(40, 'a'), false, true},
        {"WR", 401, std::string(22, 'a') + "ä", true, false},  // characters, not bytes
    };
    for (const Fall& f : faelle) {
        SteuerungFixture s(f.typ);
        s.comboTippen(f.index, f.text);
        EXPECT_TRUE(s.vertrag.datenGeaendert) << f.typ << f.index;
        EXPECT_EQ(s.meldungen.gezeigt().size(), f.meldung ? 1u : 0u) << f.typ << f.index;
        if (f.meldung) {
            EXPECT_EQ(s.meldungen.letzte().text, "Der Text ist zu lang");
            EXPECT_EQ(s.meldungen.letzte().titel, "Titel " + std::string(f.typ));
        }
        EXPECT_EQ(s.steuerung->verlassenPruefen(s.id(f.index, kCbo)), f.verlassen) << f.typ << f.index;
        EXPECT_EQ(s.combo(f.index), f.text);  // nothing is cut
    }
}

TEST(ComboAenderung, JederTastendruckMeldetErneut) {
    SteuerungFixture s("WR");
    s.comboTippen(401, std::string(23, 'a'));
    s.comboTippen(401, std::string(24, 'a'));
    EXPECT_EQ(s.meldungen.gezeigt().size(), 2u);
}

TEST(ComboAenderung, AuchBeimLadenGeaendert) {
    SteuerungFixture s("GAR");
    const auto laden = s.vertrag.ladenLaeuft.halten();
    s.comboTippen(102, "Jahr(e)");
    EXPECT_TRUE(s.vertrag.datenGeaendert);
}

TEST(ComboPruefung, Datum) {
    struct Fall {
        std::string ein;
        bool angenommen;
        std::string danach;
    } faelle[] = {
        {"", true, ""},    {"0105", true, "01.05.2026"},        {" 1.5.2026 ", true, "01.05.2026"},
        {"abc", true, ""}, {"32.13.2026", false, "32.13.2026"},
    };
    for (const Fall& f : faelle) {
        SteuerungFixture s("WR");
        s.comboTippen(200, f.ein);
        EXPECT_EQ(s.steuerung->verlassenPruefen(s.id(200, kCbo)), f.angenommen) << f.ein;
        EXPECT_EQ(s.combo(200), f.danach) << f.ein;
        EXPECT_TRUE(s.meldungen.gezeigt().empty());
    }
}

// The birth-date combos of every type that has them take a six-digit date
// into the past; the other date combos keep today's century.
TEST(ComboPruefung, GeburtsdatumInDerVergangenheit) {
    const struct {
        const char* typ;
        int index;
        const char* danach;
    } faelle[] = {
        {"WR", 0, "03.11.1982"},  {"WR", 1, "03.11.1982"},   {"WR", 2, "03.11.1982"},    {"EFH", 0, "03.11.1982"},
        {"EFH", 2, "03.11.1982"}, {"EW", 0, "03.11.1982"},   {"EW", 2, "03.11.1982"},    {"GAR", 0, "03.11.1982"},
        {"GAR", 1, "03.11.1982"}, {"WR", 200, "03.11.2082"}, {"GAR", 100, "03.11.2082"},
    };
    for (const auto& f : faelle) {
        SteuerungFixture s(f.typ);
        if (!s.model.finden(kCbo, f.index)) {
            ADD_FAILURE() << f.typ << " " << f.index;
            continue;
        }
        s.comboTippen(f.index, "031182");
        EXPECT_TRUE(s.steuerung->verlassenPruefen(s.id(f.index, kCbo))) << f.typ << " " << f.index;
        EXPECT_EQ(s.combo(f.index), f.danach) << f.typ << " " << f.index;
    }
}

// A date of birth after today (the fixture's today: 20.05.2026) is refused
// at the birth-date combo as other refused values are: a beep, the note
// says why, the text stays for correction. Other date combos take it.
TEST(ComboPruefung, GeburtsdatumNieNachHeute) {
    const struct {
        const char* typ;
        int index;
        const char* ein;
        const char* danach;  // empty: refused
    } faelle[] = {
        {"WR", 0, "0311", ""},
        {"WR", 2, "01.01.2030", ""},
        {"EFH", 0, "21", ""},
        {"GAR", 1, "21052026", ""},
        {"WR", 0, "2005", "20.05.2026"},
        {"WR", 200, "0311", "03.11.2026"},
        {"GAR", 100, "01.01.2030", "01.01.2030"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.typ) + " " + std::to_string(f.index) + " " + f.ein);
        SteuerungFixture s(f.typ);
        ASSERT_TRUE(s.model.finden(kCbo, f.index));
        s.comboTippen(f.index, f.ein);
        const bool angenommen = *f.danach != '\0';
        EXPECT_EQ(s.steuerung->verlassenPruefen(s.id(f.index, kCbo)), angenommen);
        EXPECT_EQ(s.combo(f.index), angenommen ? f.danach : f.ein);
        EXPECT_EQ(s.meldungen.piepser(), angenommen ? 0 : 1);
        EXPECT_TRUE(s.meldungen.gezeigt().empty());
        if (angenommen) {
            EXPECT_FALSE(s.hinweis.sichtbar);
            continue;
        }
        ASSERT_TRUE(s.hinweis.sichtbar);
        EXPECT_EQ(s.hinweis.sichtbar->feld, (FeldRef{ControlKind::ComboBox, f.index}));
        EXPECT_EQ(s.hinweis.sichtbar->text, "Ein Geburtsdatum kann nicht in der Zukunft liegen.");
    }
}

// A malformed date typed into a date combo of any type is refused as any
// invalid date, at every check: leaving with Tab, leaving again by a click
// into the next date combo, and the check of the last combo before a save.
// The typed text stays for correction, the note says why, nothing is
// written back.
TEST(ComboPruefung, UngueltigesDatumBleibtBeiJederPruefungAbgelehnt) {
    const struct {
        const char* typ;
        int index;
        int naechster;
        const char* ein;
    } faelle[] = {
        {"WR", 0, 1, "2 1299"},      {"WR", 1, 2, "2 122099"},       {"EFH", 0, 1, "2 1299"},
        {"EW", 0, 1, "2 5"},         {"GAR", 0, 1, "2099-99-99"},    {"GAR", 1, 100, "2099-12-3x"},
        {"GEW", 200, 201, "2 1299"}, {"GEW", 300, 202, "2 5"},       {"WR", 0, 1, "1990-02-30"},
        {"WR", 200, 201, "2 5"},     {"EW", 200, 201, "2099-12-3x"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.typ) + " " + std::to_string(f.index) + " " + f.ein);
        SteuerungFixture s(f.typ);
        ASSERT_TRUE(s.model.finden(kCbo, f.index));
        ASSERT_TRUE(s.model.finden(kCbo, f.naechster));
        s.steuerung->fokusErhalten(s.id(f.index, kCbo));
        s.comboTippen(f.index, f.ein);
        for (int versuch = 0; versuch < 2; ++versuch) {
            EXPECT_FALSE(s.steuerung->verlassenPruefen(s.id(f.index, kCbo)));
            EXPECT_EQ(s.combo(f.index), f.ein);
        }
        EXPECT_FALSE(s.steuerung->letztesFeldPruefen());
        EXPECT_EQ(s.fokus.fokus, std::vector<FeldRef>{cbo(f.index)});
        EXPECT_EQ(s.combo(f.index), f.ein);
        ASSERT_TRUE(s.hinweis.sichtbar);
        EXPECT_EQ(s.hinweis.sichtbar->feld, cbo(f.index));
        EXPECT_EQ(s.hinweis.sichtbar->text, ablehnungsGrund(WertTyp::Datum, f.ein));
        EXPECT_EQ(s.meldungen.piepser(), 0);
        EXPECT_TRUE(s.meldungen.gezeigt().empty());
    }
}

TEST(ComboFokus, MerktIndexUndAltText) {
    SteuerungFixture s("WR");
    s.model.setzeText(s.id(403, kCbo), "  Fläche ");
    s.steuerung->fokusErhalten(s.id(403, kCbo));
    EXPECT_EQ(s.form.letzterComboIndex, 403);
    EXPECT_EQ(s.form.comboAltText, "Fläche");
    s.steuerung->fokusErhalten(s.id(200, kCbo));
    EXPECT_EQ(s.form.letzterComboIndex, 200);
    EXPECT_EQ(s.form.comboAltText, "Fläche");
    SteuerungFixture g("GEW");
    g.model.setzeText(g.id(403, kCbo), "x");
    g.steuerung->fokusErhalten(g.id(403, kCbo));
    EXPECT_EQ(g.form.comboAltText, "");
}

TEST(ComboTasten, EnterRunterVorHochZurueckAlleVerbraucht) {
    SteuerungFixture s("WR");
    EXPECT_TRUE(s.steuerung->taste(s.id(401, kCbo), kTasteEnter));
    EXPECT_TRUE(s.steuerung->taste(s.id(401, kCbo), kTasteRunter));
    EXPECT_TRUE(s.steuerung->taste(s.id(401, kCbo), kTasteHoch));
    EXPECT_FALSE(s.steuerung->taste(s.id(401, kCbo), 65));
    EXPECT_EQ(s.fokus.weiter, (std::vector<bool>{true, true, false}));
}

TEST(ComboPruefung, VorSpeichernDieLetzteCombo) {
    SteuerungFixture s("WR");
    s.form.letzterComboIndex = -1;
    s.comboTippen(401, std::string(30, 'a'));
    EXPECT_TRUE(s.steuerung->letztesFeldPruefen());  // no combo visited yet
    s.steuerung->fokusErhalten(s.id(401, kCbo));
    s.steuerung->fokusErhalten(s.id(300));  // then only a text box
    EXPECT_FALSE(s.steuerung->letztesFeldPruefen());
    EXPECT_EQ(s.fokus.fokus.back(), cbo(401));
    s.comboTippen(401, "kurz");
    EXPECT_TRUE(s.steuerung->letztesFeldPruefen());
    // A date is written back in its normal form.
    s.steuerung->fokusErhalten(s.id(200, kCbo));
    s.comboTippen(200, "0105");
    EXPECT_TRUE(s.steuerung->letztesFeldPruefen());
    EXPECT_EQ(s.combo(200), "01.05.2026");
}

// --- Calendar -----------------------------------------------------------------------

TEST(Kalender, OeffnetUnterDerDatumsComboMitHeute) {
    SteuerungFixture s("WR");
    s.model.setzeText(s.id(200, kCbo), "01.01.2020");
    const FormElement& e = s.feld(200, kCbo);
    ASSERT_TRUE(s.steuerung->aufklappen(s.id(200, kCbo)));
    ASSERT_EQ(s.kalender.gezeigt.size(), 1u);
    const auto& ort = s.kalender.gezeigt[0];
    EXPECT_EQ(ort.seite, e.seite);
    EXPECT_EQ(ort.oben, static_cast<int>(e.oben) + 320);
    EXPECT_EQ(ort.links, kalenderLinks(static_cast<int>(e.links), static_cast<int>(e.breite), s.model.designBreite()));
    EXPECT_EQ(ort.heute, (Datum{20, 5, 2026}));
    EXPECT_EQ(s.form.kalenderIndex, 200);
    EXPECT_EQ(s.combo(200), "01.01.2020");
    s.vertrag.datenGeaendert.setzen(false);
    s.steuerung->kalenderDatum(Datum{3, 7, 2026});
    EXPECT_EQ(s.combo(200), "03.07.2026");
    EXPECT_FALSE(s.kalender.sichtbar);
    EXPECT_TRUE(s.vertrag.datenGeaendert);
}

TEST(Kalender, HinweisGehtBeimAufklappenUndMitDemGewaehltenTag) {
    // A refused date: the note. The calendar takes the note's place, and a
    // day chosen there is accepted: no note stays.
    SteuerungFixture s("WR");
    s.model.setzeText(s.id(200, kCbo), "31.02.2026");
    EXPECT_FALSE(s.steuerung->verlassenPruefen(s.id(200, kCbo)));
    ASSERT_TRUE(s.hinweis.sichtbar);
    ASSERT_TRUE(s.steuerung->aufklappen(s.id(200, kCbo)));
    EXPECT_FALSE(s.hinweis.sichtbar);
    EXPECT_TRUE(s.kalender.sichtbar);
    s.steuerung->kalenderDatum(Datum{3, 7, 2026});
    EXPECT_FALSE(s.hinweis.sichtbar);
    EXPECT_FALSE(s.steuerung->hinweisFeld());
    EXPECT_TRUE(s.steuerung->verlassenPruefen(s.id(200, kCbo)));

    // Refused again, the calendar opened already (the note shown meanwhile):
    // the chosen day takes it away.
    s.model.setzeText(s.id(200, kCbo), "1.13.2026");
    EXPECT_FALSE(s.steuerung->verlassenPruefen(s.id(200, kCbo)));
    ASSERT_TRUE(s.hinweis.sichtbar);
    s.steuerung->kalenderDatum(Datum{4, 7, 2026});
    EXPECT_EQ(s.combo(200), "04.07.2026");
    EXPECT_FALSE(s.hinweis.sichtbar);
}

TEST(Kalender, NurFuerDatumsCombos) {
    SteuerungFixture s("WR");
    EXPECT_FALSE(s.steuerung->aufklappen(s.id(401, kCbo)));
    SteuerungFixture g("GAR");
    EXPECT_FALSE(g.steuerung->aufklappen(g.id(102, kCbo)));
    EXPECT_TRUE(g.steuerung->aufklappen(g.id(0, kCbo)));
    EXPECT_EQ(g.kalender.gezeigt.at(0).seite, 0);
    EXPECT_TRUE(s.kalender.gezeigt.empty());
    EXPECT_FALSE(s.steuerung->aufklappen(s.id(0)));  // a text box
}

TEST(Kalender, OhneSeitenPanelNichtGeoeffnet) {
    SteuerungFixture s("WR");
    s.model.setzeSeite(s.id(200, kCbo), 0);
    // A page the form lacks cannot be set; an element beyond the pages is
    // simulated by a calendar-less controller: nothing ends the program.
    s.steuerung->umgebung().kalender = nullptr;
    EXPECT_TRUE(s.steuerung->aufklappen(s.id(200, kCbo)));
    s.steuerung->kalenderDatum(Datum{1, 2, 2026});
    EXPECT_EQ(s.combo(200), "01.02.2026");
}

TEST(Kalender, LinkeKante) {
    struct {
        int links, breite, panel, erwartet;
    } faelle[] = {{1000, 1500, 12000, 1000},
                  {10000, 1500, 12000, 10000 - 2490 + 1500},
                  {9510, 1500, 12000, 9510},
                  {9511, 1500, 12000, 9511 - 990}};
    for (const auto& f : faelle) EXPECT_EQ(kalenderLinks(f.links, f.breite, f.panel), f.erwartet) << f.links;
}

// --- Check boxes -------------------------------------------------------------------

TEST(Haken, WohnraumVorauszahlungUndPauschale) {
    SteuerungFixture s("WR");
    s.tippen(300, "500,00");
    s.klicken(452);
    EXPECT_EQ(s.text(452), "Pauschale");
    EXPECT_EQ(s.fokus.weiter.size(), 1u);
    s.klicken(451);
    EXPECT_TRUE(s.haken(451));
    EXPECT_FALSE(s.haken(452));
    EXPECT_EQ(s.text(452), "Vorauszahlung");
    EXPECT_EQ(s.fokus.weiter.size(), 2u);
    EXPECT_FALSE(s.form.klicksIgnorieren);
    s.klicken(452);
    EXPECT_FALSE(s.haken(451));
    EXPECT_EQ(s.text(452), "Pauschale");
    s.klicken(452);  // unticked, 451 stays unticked
    EXPECT_EQ(s.text(452), "Vorauszahlung");
    s.klicken(451);
    s.klicken(451);  // unticked with 452 unticked
    EXPECT_EQ(s.text(452), "Vorauszahlung");
    EXPECT_FALSE(s.haken(451));
    EXPECT_FALSE(s.haken(452));
}

TEST(Haken, VorauszahlungRechnetNeuNurWoVorgesehen) {
    for (const char* typ : {"WR", "EW"}) {
        SteuerungFixture s(typ);
        s.model.setzeText(s.id(300), "100");  // no change handling, no sums yet
        const std::string vorher = s.text(306);
        s.klicken(451);
        if (std::string(typ) == "WR")
            EXPECT_NE(s.text(306), vorher) << typ;
        else
            EXPECT_EQ(s.text(306), vorher) << typ;
    }
}

TEST(Haken, MieterOderVermieter) {
    struct Fall {
        const char* typ;
        int a, b;
    } faelle[] = {{"WR", 603, 604}, {"EW", 603, 604}, {"EFH", 605, 606}};
    for (const Fall& f : faelle) {
        SteuerungFixture s(f.typ);
        s.klicken(f.a);
        s.klicken(f.b);
        EXPECT_FALSE(s.haken(f.a)) << f.typ;
        EXPECT_TRUE(s.haken(f.b)) << f.typ;
        s.klicken(f.a);
        EXPECT_TRUE(s.haken(f.a)) << f.typ;
        EXPECT_FALSE(s.haken(f.b)) << f.typ;
        EXPECT_EQ(s.fokus.weiter.size(), 3u);
    }
    SteuerungFixture e("EFH");
    e.klicken(603);
    e.klicken(604);
    EXPECT_TRUE(e.haken(603));
    EXPECT_TRUE(e.haken(604));
}

TEST(Haken, GarageLeertBetraegeOhneFokusschritt) {
    SteuerungFixture s("GAR");
    EXPECT_TRUE(s.eingeben(200, "50"));
    s.klicken(205);
    EXPECT_TRUE(s.eingeben(209, "19"));
    EXPECT_EQ(s.text(210), "9,50");
    s.klicken(205);  // unticked
    EXPECT_EQ(s.text(209), "");
    EXPECT_EQ(s.text(210), "0,00");  // recomputed for a rate of 0
    s.klicken(201);
    s.tippen(202, "10,00");
    s.klicken(201);
    EXPECT_EQ(s.text(202), "");
    s.klicken(202);
    s.tippen(208, "5,00");
    s.klicken(202);
    EXPECT_EQ(s.text(208), "");
    EXPECT_TRUE(s.fokus.weiter.empty());
}

// Typing a VAT rate ticks the VAT box, so no VAT is computed under an empty
// box; unticking it empties the rate again. A rate of 0 or an empty one
// leaves the box as it is. The same in both contracts with VAT.
TEST(Haken, EinMwstSatzHaktDieMwstAn) {
    struct Fall {
        const char* typ;
        int miete, haken, satz, betrag, brutto;
        const char* mieteText;
        const char* mwst;
        const char* gesamt;
    };
    for (const Fall& f : {Fall{"GAR", 200, 205, 209, 210, 203, "110,00", "20,90", "130,90"},
                          Fall{"GEW", 300, 303, 309, 311, 306, "1.000,00", "190,00", "1.190,00"}}) {
        SCOPED_TRACE(f.typ);
        SteuerungFixture s(f.typ);
        EXPECT_TRUE(s.eingeben(f.miete, f.mieteText));
        EXPECT_TRUE(s.eingeben(f.satz, "0"));
        EXPECT_FALSE(s.haken(f.haken));
        EXPECT_TRUE(s.eingeben(f.satz, "19"));
        EXPECT_TRUE(s.haken(f.haken));
        EXPECT_EQ(s.text(f.betrag), f.mwst);
        EXPECT_EQ(s.text(f.brutto), f.gesamt);
        s.klicken(f.haken);  // unticked: no VAT
        EXPECT_EQ(s.text(f.satz), "");
        EXPECT_EQ(s.text(f.betrag), "0,00");
        EXPECT_EQ(s.text(f.brutto), f.mieteText);
        EXPECT_TRUE(s.eingeben(f.satz, ""));
        EXPECT_FALSE(s.haken(f.haken));
    }
}

// A loaded contract may hold a rate under an unticked box: the next
// computation owes no VAT.
TEST(Haken, OhneMwstHakenKeineMwstAuchMitGeladenemSatz) {
    for (const auto& [typ, miete, satz, betrag, brutto] :
         {std::tuple{"GAR", 200, 209, 210, 203}, std::tuple{"GEW", 300, 309, 311, 306}}) {
        SCOPED_TRACE(typ);
        SteuerungFixture s(typ);
        s.model.setzeText(s.id(satz), "19,00");  // as a load leaves it
        EXPECT_TRUE(s.eingeben(miete, "100,00"));
        EXPECT_EQ(s.text(betrag), "0,00");
        EXPECT_EQ(s.text(brutto), "100,00");
    }
}

TEST(Haken, GewerbeKostenzeile) {
    SteuerungFixture s("GEW");
    s.kontext.vtlStandard = "Fläche";
    s.klicken(421);
    EXPECT_TRUE(s.feld(421, kCbo).aktiv);
    EXPECT_TRUE(s.feld(421).aktiv);
    EXPECT_TRUE(s.feld(471).aktiv);
    EXPECT_EQ(s.combo(421), "Fläche");
    EXPECT_TRUE(s.eingeben(421, "40"));
    s.tippen(471, "Wartung");
    EXPECT_EQ(s.text(451), "40,00");
    s.klicken(421);  // unticked
    EXPECT_EQ(s.combo(421), "");
    EXPECT_EQ(s.text(421), "");
    EXPECT_EQ(s.text(471), "");
    EXPECT_FALSE(s.feld(421, kCbo).aktiv);
    EXPECT_FALSE(s.feld(421).aktiv);
    EXPECT_FALSE(s.feld(471).aktiv);
    EXPECT_EQ(s.text(451), "0,00");
    // A key already shown stays; no standard key leaves the combo empty.
    s.model.setzeText(s.id(402, kCbo), "Zähler");
    s.klicken(402);
    EXPECT_EQ(s.combo(402), "Zähler");
    s.kontext.vtlStandard.clear();
    s.klicken(403);
    EXPECT_EQ(s.combo(403), "");
    EXPECT_EQ(s.fokus.weiter.size(), 4u);
}

TEST(Haken, GewerbeManuelleSummen) {
    SteuerungFixture s("GEW");
    s.klicken(405);
    EXPECT_TRUE(s.eingeben(405, "10"));
    s.meldungen.reaktion = {};  // the scripted answer goes to the question
    s.meldungen.antworten(platform::Antwort::Ja);
    s.klicken(426);
    ASSERT_EQ(s.meldungen.gezeigt().size(), 1u);
    EXPECT_EQ(s.meldungen.letzte().knoepfe, platform::Knoepfe::JaNein);
    for (int i = 401; i <= 425; ++i) EXPECT_EQ(s.text(i), "") << i;
    EXPECT_TRUE(s.haken(405));  // the line stays ticked
    EXPECT_TRUE(s.feld(426).aktiv);
    EXPECT_TRUE(s.feld(427).aktiv);
    EXPECT_EQ(s.fokus.fokus.back(), txt(427));
    EXPECT_EQ(s.text(451), "0,00");
    s.tippen(426, "30,00");
    s.tippen(427, "20,00");
    const std::size_t schritte = s.fokus.weiter.size();
    s.klicken(426);
    EXPECT_EQ(s.text(426), "");
    EXPECT_EQ(s.text(427), "");
    EXPECT_FALSE(s.feld(426).aktiv);
    EXPECT_FALSE(s.feld(427).aktiv);
    EXPECT_EQ(s.fokus.weiter.size(), schritte + 1);
}

TEST(Haken, GewerbeManuelleSummenLoeschenEingetrageneBetraegeNurNachFrage) {
    // Typed item amounts are never wiped silently: "Nein" leaves them and
    // the box unticked; without amounts there is nothing to ask.
    SteuerungFixture s("GEW");
    s.klicken(405);
    s.klicken(406);
    EXPECT_TRUE(s.eingeben(405, "10"));
    EXPECT_TRUE(s.eingeben(406, "0"));
    s.vertrag.datenGeaendert = false;
    s.meldungen.reaktion = {};
    s.meldungen.antworten(platform::Antwort::Nein);
    s.klicken(426);
    ASSERT_EQ(s.meldungen.gezeigt().size(), 1u);
    EXPECT_NE(s.meldungen.letzte().text.find("2 Einzelbeträge"), std::string::npos) << s.meldungen.letzte().text;
    EXPECT_EQ(s.meldungen.letzte().standard, platform::StandardKnopf::Zweiter);
    EXPECT_EQ(s.text(405), "10,00");
    EXPECT_EQ(s.text(406), "0,00");
    EXPECT_FALSE(s.haken(426));
    EXPECT_FALSE(s.feld(426).aktiv);
    EXPECT_FALSE(s.feld(427).aktiv);
    EXPECT_FALSE(s.vertrag.datenGeaendert);

    SteuerungFixture leer("GEW");
    leer.klicken(426);
    EXPECT_TRUE(leer.meldungen.gezeigt().empty());
    EXPECT_TRUE(leer.haken(426));
    EXPECT_TRUE(leer.feld(426).aktiv);
}

TEST(Haken, GewerbeMehrwertsteuer) {
    SteuerungFixture s("GEW");
    s.klicken(303);
    s.tippen(309, "19");
    s.tippen(311, "19,00");
    s.klicken(303);
    EXPECT_EQ(s.text(309), "");
    EXPECT_TRUE(s.fokus.weiter.empty());
}

TEST(Haken, ProgrammUndLayoutModusOhneFolgen) {
    SteuerungFixture s("WR");
    {
        const auto ohne = s.form.klicksIgnorieren.halten();
        s.klicken(452);
    }
    EXPECT_EQ(s.text(452), "Vorauszahlung");  // as designed
    EXPECT_TRUE(s.fokus.weiter.empty());
    EXPECT_FALSE(s.vertrag.datenGeaendert);
    s.vertrag.layoutModus = true;
    s.klicken(451);
    EXPECT_TRUE(s.haken(451));
    EXPECT_TRUE(s.haken(452));
    EXPECT_TRUE(s.fokus.weiter.empty());
}

TEST(Haken, JederKlickMarkiertGeaendert) {
    for (const char* typ : {"WR", "EFH", "EW", "GEW", "GAR"}) {
        SteuerungFixture s(typ);
        const int box = std::string(typ) == "GAR" ? 201 : 501;
        s.klicken(box);
        EXPECT_TRUE(s.vertrag.datenGeaendert) << typ;
    }
}

TEST(Haken, EnterSchaltetWeiterOhneUmschalten) {
    SteuerungFixture s("WR");
    EXPECT_TRUE(s.steuerung->taste(s.id(451, kChk), kTasteEnter));
    EXPECT_FALSE(s.steuerung->taste(s.id(451, kChk), kTasteHoch));
    EXPECT_FALSE(s.haken(451));
    EXPECT_EQ(s.fokus.weiter, std::vector<bool>{true});
}

// --- Block editor -------------------------------------------------------------------

TEST(TextBlock, TextUndBreite) {
    EXPECT_EQ(blockText({"", "", ""}), "");
    EXPECT_EQ(blockText({" a ", "", "b", "", " "}), "a\n\nb");
    EXPECT_EQ(blockBreiteTwips(150), 7219);
    EXPECT_EQ(blockBreiteTwips(160), 7700);
    EXPECT_EQ(blockBreiteTwips(168), 8085);
    EXPECT_EQ(blockBreiteTwips(170), 8181);
    EXPECT_EQ(zuVieleZeilenText(18), "Zu viele Zeilen. Bitte maximal 18 Zeilen eingeben");
}

TEST(TextBlock, ZeilenNachDemDruckmass) {
    // One unit per character, lines of 10.
    const TextMass mass = [](std::string_view t) { return static_cast<double>(zeichenAnzahl(t)); };
    struct Fall {
        const char* text;
        std::vector<std::string> zeilen;
    };
    const Fall faelle[] = {
        {"", {""}},
        {"genau zehn", {"genau zehn"}},                        // fits: unchanged
        {"a  b   c  ", {"a  b   c  "}},                        // fits, blanks and all
        {"eins zwei drei", {"eins zwei", "drei"}},             // breaks at the last blank that fits
        {"eins   zwei drei", {"eins", "zwei drei"}},           // the blanks at the break go
        {"Grundstücksgrenze x", {"Grundstück", "sgrenze x"}},  // a word wider than a line
        {"a\n\nb", {"a", "", "b"}},                            // line breaks stay, empty lines too
        {"ääääääääääää", {"ääääääääää", "ää"}},                // characters, not bytes
    };
    for (const Fall& f : faelle) EXPECT_EQ(blockZeilen(f.text, 10, mass), f.zeilen) << f.text;
}

TEST(TextBlock, EditorBekommtDieBreiteDerZeilen) {
    // Lines typed into the fields fit their printed width, so the editor,
    // wrapping with the same measure, gives them back unchanged.
    SteuerungFixture s("WR");
    const std::string voll(168, 'x');
    s.model.setzeText(s.id(701), voll);
    s.model.setzeText(s.id(702), "zweite Zeile");
    s.blockEditor.antwort = std::nullopt;
    s.steuerung->klick(s.id(0, ControlKind::BlockButton));
    ASSERT_EQ(s.blockEditor.aufrufe, 1);
    EXPECT_DOUBLE_EQ(s.blockEditor.breite.grenze, 168.0);  // LEN 168, factor 1 here
    ASSERT_TRUE(s.blockEditor.breite.mass);
    EXPECT_EQ(blockZeilen(blockText(s.blockEditor.gezeigt), s.blockEditor.breite.grenze, s.blockEditor.breite.mass),
              (std::vector<std::string>{voll, "zweite Zeile"}));
}

TEST(TextBlock, KnoepfeJeTyp) {
    struct Fall {
        const char* typ;
        int knopf;
        int erste, letzte, zeichen;
        int letzterText;
        int fokus;
    } faelle[] = {
        {"WR", 0, 701, 718, 168, 705, 705},  {"WR", 1, 601, 603, 150, 705, 601},  {"EW", 0, 701, 718, 168, 0, 701},
        {"EW", 1, 601, 603, 150, 602, 602},  {"EFH", 0, 701, 718, 168, 718, 718}, {"GAR", 0, 300, 304, 168, 303, 303},
        {"GEW", 0, 601, 635, 170, 620, 601}, {"GEW", 1, 601, 635, 170, 620, 620}, {"GEW", 1, 601, 635, 170, 610, 619},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.typ) + " " + std::to_string(f.knopf));
        SteuerungFixture s(f.typ);
        s.model.setzeText(s.id(f.erste + 1), "  zwei  ");
        s.form.letzterTextIndex = f.letzterText;
        s.steuerung->klick(s.id(f.knopf, ControlKind::BlockButton));
        ASSERT_EQ(s.blockEditor.aufrufe, 1);
        EXPECT_EQ(s.blockEditor.maxZeilen, f.letzte - f.erste + 1);
        EXPECT_EQ(s.blockEditor.zeichen, f.zeichen);
        ASSERT_EQ(s.blockEditor.gezeigt.size(), static_cast<std::size_t>(f.letzte - f.erste + 1));
        EXPECT_EQ(s.blockEditor.gezeigt[1], "zwei");
        EXPECT_EQ(s.text(f.erste + 1), "  zwei  ");  // cancelled: unchanged
        EXPECT_FALSE(s.vertrag.datenGeaendert);
        EXPECT_EQ(s.fokus.fokus.back(), txt(f.fokus));
    }
}

TEST(TextBlock, OkSchreibtZeilenOhneUmbruchUndMarkiert) {
    for (const char* typ : {"WR", "GEW"}) {
        SCOPED_TRACE(typ);
        SteuerungFixture s(typ);
        const int erste = std::string(typ) == "WR" ? 701 : 601;
        s.model.setzeText(s.id(erste + 5), "alt");
        // A line wider in print than its field: no word moves on.
        const std::string lang(200, 'w');
        s.blockEditor.antwort = std::vector<std::string>{lang + " ende", "", "drei"};
        s.steuerung->klick(s.id(0, ControlKind::BlockButton));
        EXPECT_EQ(s.text(erste), lang + " ende");
        EXPECT_EQ(s.text(erste + 1), "");
        EXPECT_EQ(s.text(erste + 2), "drei");
        EXPECT_EQ(s.text(erste + 5), "");  // fewer lines empty the rest
        EXPECT_TRUE(s.vertrag.datenGeaendert);
        EXPECT_FALSE(s.vertrag.ladenLaeuft);
    }
}

TEST(TextBlock, LeererBlockEineLeereZeileUnveraendert) {
    SteuerungFixture s("GAR");
    s.blockEditor.antwort = std::vector<std::string>{""};
    s.steuerung->klick(s.id(0, ControlKind::BlockButton));
    for (int i = 300; i <= 304; ++i) EXPECT_EQ(s.text(i), "");
    EXPECT_FALSE(s.vertrag.datenGeaendert);  // nothing changed
    EXPECT_EQ(s.blockEditor.gezeigt, std::vector<std::string>(5));
}

TEST(TextBlock, MehrZeilenAlsDerBlockWerdenNichtGeschrieben) {
    SteuerungFixture s("WR");
    s.blockEditor.antwort = std::vector<std::string>{"a", "b", "c", "d"};
    s.steuerung->klick(s.id(1, ControlKind::BlockButton));
    EXPECT_EQ(s.text(601), "a");
    EXPECT_EQ(s.text(603), "c");
    EXPECT_EQ(s.text(604), "");
}

}  // namespace
}  // namespace dorvala::contract
