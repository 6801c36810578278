// The print-field record, the [RTFFELDER] line and the record collection.

#include "print/core/druckfeld.h"

#include <gtest/gtest.h>

#include "core/fehler.h"

namespace dorvala::druck {
namespace {

// The sixteen fields in order are key, left, top, width, height, font, size, bold, italic,
// underline, visible, name, page, type, new element and alignment.
TEST(DruckFeldSatz, LiestAlleSechzehnFelder) {
    const auto d = DruckFeld::lesen("txtMain052;9870;1545;379;240;Arial;9,75;0;0;0;-1;4.1 Kaltmiete;4;3;-1;1");
    EXPECT_EQ(d.steuerelement, "txtMain052");
    EXPECT_FLOAT_EQ(d.links, 9870);
    EXPECT_FLOAT_EQ(d.oben, 1545);
    EXPECT_FLOAT_EQ(d.breite, 379);
    EXPECT_FLOAT_EQ(d.hoehe, 240);
    EXPECT_EQ(d.schriftart, "Arial");
    EXPECT_FLOAT_EQ(d.schriftgrad, 9.75f);
    EXPECT_FALSE(d.fett);
    EXPECT_FALSE(d.kursiv);
    EXPECT_FALSE(d.unterstrichen);
    EXPECT_EQ(d.sichtbar, -1);
    EXPECT_EQ(d.feldname, "4.1 Kaltmiete");
    EXPECT_EQ(d.seite, 4);
    EXPECT_EQ(d.typ, 3);
    EXPECT_EQ(d.neuesElement, -1);
    EXPECT_EQ(d.ausrichtung, 1);
    EXPECT_EQ(d.art(), DruckFeldArt::Text);
}

// satz() must rebuild the exact text, including an empty font and "-1" for bold.
TEST(DruckFeldSatz, SchreibtDenSelbenText) {
    for (const char* satz : {
             "txtMain001;8400;2820;247;240;Arial;9,75;0;0;0;-1;0.0 Mieter 1 Beruf;2;1;-1;0",
             "chkMain003;4245;14435;195;195;;0;0;0;0;-1;1.4 Einzel;2;0;-1;0",
             "txtMain140;5070;11490;600;420;Arial;14,25;0;0;0;-1;0.0 Text Vermieter/Mieter;1;1;-1;0",
             "txtMain095;9945;9435;319;240;Arial;9,75;-1;0;0;-1;5.6 Miete Brutto;4;3;-1;1",
         }) {
        EXPECT_EQ(DruckFeld::lesen(satz).satz(), satz);
    }
}

struct LeseFall {
    const char* satz;
    float links;
    bool fett;
    std::int16_t seite;
    std::string_view schriftart;
};

// Each row checks the left value, bold, page and font for one way a record can deviate.
TEST(DruckFeldSatz, LiestWieBeimDrucken) {
    const LeseFall faelle[] = {
        // Empty and non-numeric numbers read as 0.
        {"txtMain001;;0;0;0;Arial;9,75;0;0;0;-1;X;;1;-1;0", 0, false, 0, "Arial"},
        {"txtMain001;abc;0;0;0;Arial;9,75;0;0;0;-1;X;2;1;-1;0", 0, false, 2, "Arial"},
        // Decimal comma; any switch other than exactly "0" is on.
        {"txtMain001;12,5;0;0;0;Arial;9,75;1;0;0;-1;X;2;1;-1;0", 12.5f, true, 2, "Arial"},
        {"txtMain001;1;0;0;0;Arial;9,75;;0;0;-1;X;2;1;-1;0", 1, true, 2, "Arial"},
        // The font name is trimmed.
        {"txtMain001;1;0;0;0;  Arial ;9,75;0;0;0;-1;X;WAHR;1;-1;0", 1, false, -1, "Arial"},
        // Missing fields read as empty.
        {"txtMain001;7", 7, true, 0, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.satz);
        const auto d = DruckFeld::lesen(f.satz);
        EXPECT_FLOAT_EQ(d.links, f.links);
        EXPECT_EQ(d.fett, f.fett);
        EXPECT_EQ(d.seite, f.seite);
        EXPECT_EQ(d.schriftart, f.schriftart);
    }
}

// 40000 is beyond the range of the 16-bit page field, so reading throws a runtime error with the
// overflow number instead of storing a value.
TEST(DruckFeldSatz, ZuGrosseGanzzahlIstLaufzeitfehler) {
    try {
        DruckFeld::lesen("txtMain001;1;1;1;1;Arial;9,75;0;0;0;-1;X;40000;1;-1;0");
        FAIL() << "kein Fehler";
    } catch (const LaufzeitFehler& f) {
        EXPECT_EQ(f.nummer, kFehlerUeberlauf);
    }
}

// The kind comes from a case-sensitive three-letter prefix. Anything else, including empty, is
// Andere.
TEST(DruckFeldSatz, ArtNachDenErstenDreiBuchstaben) {
    EXPECT_EQ(druckFeldArt("txtMain001"), DruckFeldArt::Text);
    EXPECT_EQ(druckFeldArt("chkMain001"), DruckFeldArt::Haken);
    EXPECT_EQ(druckFeldArt("lblMain001"), DruckFeldArt::Andere);
    EXPECT_EQ(druckFeldArt("TXTMain001"), DruckFeldArt::Andere);
    EXPECT_EQ(druckFeldArt(""), DruckFeldArt::Andere);
}

// An empty record counts as valid, as does one of 16 fields. 15 or 17 fields fail, and so does a
// nine-character key with a trailing semicolon.
TEST(DruckFeldSatz, Gueltigkeit) {
    EXPECT_TRUE(satzGueltig(""));
    EXPECT_TRUE(satzGueltig("txtMain001;8400;2820;247;240;Arial;9,75;0;0;0;-1;A;2;1;-1;0"));
    EXPECT_FALSE(satzGueltig("txtMain001;8400;2820;247;240;Arial;9,75;0;0;0;-1;A;2;1;-1"));
    EXPECT_FALSE(satzGueltig("txtMain001;8400;2820;247;240;Arial;9,75;0;0;0;-1;A;B;2;1;-1;0"));
    EXPECT_FALSE(satzGueltig("txtMain01;8400;2820;247;240;Arial;9,75;0;0;0;-1;A;2;1;-1;0;"));
}

// The key is the first ten characters, the '=' comes 11th, and the record runs from the 12th. A
// shorter key or a missing '=' yields no line.
TEST(RtfZeilen, SchluesselZehnZeichenSatzAbDemZwoelften) {
    const auto z = rtfZeileLesen("txtMain001=txtMain001;1;2");
    ASSERT_TRUE(z);
    EXPECT_EQ(z->schluessel, "txtMain001");
    EXPECT_EQ(z->satz, "txtMain001;1;2");

    const auto leer = rtfZeileLesen("txtMain079=");
    ASSERT_TRUE(leer);
    EXPECT_EQ(leer->schluessel, "txtMain079");
    EXPECT_EQ(leer->satz, "");

    EXPECT_FALSE(rtfZeileLesen("txtMain79=x"));
    EXPECT_FALSE(rtfZeileLesen("txtMain079"));
    EXPECT_EQ(rtfZeile("chkMain001", "chkMain001;1"), "chkMain001=chkMain001;1");
}

// The header is matched ignoring case and surrounding spaces. Lines before it are ignored and
// too-short lines are skipped. The section ends at an empty line or the next header, and without a
// header it is empty.
TEST(RtfZeilen, AbschnittBisLeerzeileOderNaechstemKopf) {
    const std::vector<std::string> datei = {
        "[PARAM]",
        "txtMain900=nicht im Abschnitt",
        " [rtffelder] ",
        "txtMain001=txtMain001;a",
        "zu kurz",
        "txtMain002=",
        "",
        "txtMain003=nach der Leerzeile",
    };
    const auto z = rtfAbschnittLesen(datei);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].schluessel, "txtMain001");
    EXPECT_EQ(z[1].schluessel, "txtMain002");
    EXPECT_EQ(z[1].satz, "");

    const auto bisKopf = rtfAbschnittLesen({"[RTFFELDER]", "txtMain001=x", "[VBFELDER]", "txtMain002=y"});
    ASSERT_EQ(bisKopf.size(), 1u);
    EXPECT_TRUE(rtfAbschnittLesen({"txtMain001=x"}).empty());
}

// The list keeps insertion order with 1-based indexes. position ignores case and returns 0 for an
// unknown key.
TEST(DruckFeldListe, ReihenfolgeSchluesselUndPosition) {
    DruckFeldListe l;
    l.hinzufuegen("txtMain002", "b");
    l.hinzufuegen("txtMain001", "");
    l.hinzufuegen("chkMain001", "c");
    EXPECT_EQ(l.anzahl(), 3u);
    EXPECT_EQ(l.satz(1), "b");
    EXPECT_EQ(l.satz(2), "");  // an empty record counts
    EXPECT_EQ(l.schluessel(3), "chkMain001");
    EXPECT_EQ(l.satz("chkMain001"), "c");
    EXPECT_EQ(l.position("txtMain001"), 2u);
    EXPECT_EQ(l.position("TXTMAIN001"), 2u);
    EXPECT_EQ(l.position("txtMain003"), 0u);
    l.leeren();
    EXPECT_TRUE(l.leer());
}

TEST(DruckFeldListe, FehlerNummern) {
    DruckFeldListe l;
    l.hinzufuegen("txtMain001", "a");
    // This returns the runtime error's number, or 0 when the call does not throw.
    const auto nummer = [](auto&& f) {
        try {
            f();
        } catch (const LaufzeitFehler& e) {
            return e.nummer;
        }
        return 0;
    };
    // A duplicate key, in any case, is rejected. Index 0 or past the end and an unknown key raise
    // their own numbers, and none of these calls changes the list.
    EXPECT_EQ(nummer([&] { l.hinzufuegen("txtMain001", "b"); }), kFehlerSchluesselVorhanden);
    EXPECT_EQ(nummer([&] { l.hinzufuegen("TXTMAIN001", "b"); }), kFehlerSchluesselVorhanden);
    EXPECT_EQ(nummer([&] { (void)l.satz(0); }), kFehlerIndex);
    EXPECT_EQ(nummer([&] { (void)l.satz(2); }), kFehlerIndex);
    EXPECT_EQ(nummer([&] { (void)l.satz("txtMain002"); }), kFehlerUngueltigesArgument);
    EXPECT_EQ(l.anzahl(), 1u);
    EXPECT_EQ(l.satz(1), "a");
}

}  // namespace
}  // namespace dorvala::druck
