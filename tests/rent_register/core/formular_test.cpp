/*
 * Tests RixFormular on its way from input (Eingabe) through ok() to the built sheet (Bogen), and
 * from there to printing, sending or going back. Doubles stand in for the platform, the network,
 * the printer, the PDF writer and the address builder. The fixture writes a settings file with
 * PARAM and BENUTZER sections and fixes the clock at 15.03.2026, and RixDienste bundles the
 * doubles with the settings file and the program and data folders. Sheet contents are checked by
 * position in millimetres, and each successful print or send adds a record to the RIX section,
 * which protokoll() reads back raw.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/ini.h"
#include "platform/ports/testing/test_plattform.h"
#include "print/core/testing/ausgabe_double.h"
#include "rent_register/core/rix_formular.h"
#include "rix_test_hilfen.h"
#include "startup/core/testing/start_doubles.h"

namespace dorvala::rix {
namespace {

namespace fs = std::filesystem;
using platform::Antwort;
using testing::TempOrdner;

// Builds "m" and "t" into a readable address without encoding.
class AdressenDouble : public RixAdressen {
public:
    std::optional<std::string> formularAdresse(std::string_view server, std::string_view m,
                                               std::string_view t) const override {
        if (!server.starts_with("https://") && !server.starts_with("http://")) return std::nullopt;
        return std::string(server) + std::string(kFormularPfad) + "?m=" + std::string(m) + "&t=" + std::string(t);
    }
};

class FormularTest : public ::testing::Test {
protected:
    FormularTest() {
        // PARAM holds the group and the web server, and BENUTZER holds Telefon and Zusatzinfo,
        // which prefill the phone and member-number fields. Lines end in CRLF.
        ordner.benutzer(
            "[PARAM]\r\nCDGRP=KLV\r\nWEBSERVER=https://rix.test.example/\r\n[BENUTZER]\r\n"
            "Telefon=0421 556677\r\nZusatzinfo=4711\r\n");
        // This date becomes the first field of every log record, for example "15.03.2026;…".
        tp.uhr.datum = {15, 3, 2026};
    }

    TempOrdner ordner;
    platform::testing::TestPlattform tp;
    startup::testing::NetzDouble netz;
    druck::testing::DruckZielDouble drucker;
    druck::testing::PdfZielDouble pdf;
    druck::FesteMetrik metrik;
    AdressenDouble adressen;
    // The doubles are declared above dienste, and uebergabe and dienste above f, so each is built
    // before the member that is given it.
    RixDienste dienste{
        tp.plattform,           netz, drucker, pdf, metrik, adressen, ordner.benutzerDatei(), ordner.pfad(),
        ordner.pfad() / "daten"};
    RixUebergabe uebergabe = testing::wohnung();
    RixFormular f{uebergabe, dienste};

    std::vector<std::string> protokoll() const {
        std::vector<std::string> z;
        // Returns every key=value entry of the RIX section in file order, with an empty list when
        // the section is missing.
        for (const auto& e : iniAbschnittRoh("RIX", ordner.benutzerDatei())) z.push_back(e.schluessel + "=" + e.wert);
        return z;
    }

    // Texts drawn at x, y millimetres (rounded to 0.1 mm).
    std::vector<std::string> texteBei(double x, double y) const {
        std::vector<std::string> t;
        for (const auto& e : f.bogen().seiten.at(0).elemente) {
            if (const auto* te = std::get_if<druck::TextElement>(&e)) {
                // There are 56.7 twips per millimetre (1440 / 25.4 ≈ 56.69). For example, 78 mm is
                // about 4423 twips, matched within 1 twip.
                if (std::abs(te->x - x * 56.7) < 1 && std::abs(te->y - y * 56.7) < 1) t.push_back(te->text);
            }
        }
        return t;
    }
    int kreuze() const {
        // Counts the "X" texts on page 1, the crosses set in boxes.
        int n = 0;
        for (const auto& e : f.bogen().seiten.at(0).elemente)
            if (const auto* te = std::get_if<druck::TextElement>(&e); te && te->text == "X") ++n;
        return n;
    }
};

TEST_F(FormularTest, LoadPrefillsFromSettingsAndHandOver) {
    int meldungen = 0;
    // The observer counts change notices, and laden must send at least one.
    f.setzeBeobachter([&] { ++meldungen; });
    f.laden();
    EXPECT_GE(meldungen, 1);
    EXPECT_EQ(f.text(kTxtMitgliedsNr), "4711");
    EXPECT_EQ(f.text(kTxtTelefon), "0421 556677");
    EXPECT_EQ(f.text(kTxtVermieter1), "Hausverwaltung Brandt & Söhne");
    EXPECT_EQ(f.text(kTxtVermieter2), "Lindenweg 4 12345 Musterstadt");
    EXPECT_EQ(f.text(kTxtGrundstueck), "Ahornstraße 17");
    // These free text fields start empty after loading.
    for (int i : {0, 1, 2, 3, 9, 10, 11, 12}) EXPECT_EQ(f.text(i), "") << i;
    for (int i = 0; i < kKaestchenAnzahl; ++i) EXPECT_FALSE(f.kaestchen(i));
    EXPECT_EQ(f.modus(), RixFormular::Modus::Eingabe);
    EXPECT_EQ(f.abbruchText(), "Abbruch");
}

TEST_F(FormularTest, MissingSettingsLeaveMemberAndPhoneEmpty) {
    fs::remove(ordner.benutzerDatei());
    f.laden();
    EXPECT_EQ(f.text(kTxtMitgliedsNr), "");
    EXPECT_EQ(f.text(kTxtTelefon), "");
}

TEST_F(FormularTest, OptionGroups) {
    f.laden();
    // Boxes 7, 8 and 9 form one group, where a new click clears the others and an unclick empties
    // the group. 5 and 6 form another group, and 2 and 4 share one, while 11 is untouched by
    // either click.
    f.kaestchenGeklickt(8, true);  // rechts
    f.kaestchenGeklickt(7, true);  // mitte clears rechts
    EXPECT_TRUE(f.kaestchen(7));
    EXPECT_FALSE(f.kaestchen(8));
    f.kaestchenGeklickt(7, false);  // a second click empties the group
    for (int i : {7, 8, 9}) EXPECT_FALSE(f.kaestchen(i));
    f.kaestchenGeklickt(6, true);  // ja
    f.kaestchenGeklickt(11, true);
    f.kaestchenGeklickt(5, true);  // nein clears ja, nothing else
    EXPECT_TRUE(f.kaestchen(5));
    EXPECT_FALSE(f.kaestchen(6));
    EXPECT_TRUE(f.kaestchen(11));
    f.kaestchenGeklickt(2, true);
    f.kaestchenGeklickt(4, true);
    EXPECT_FALSE(f.kaestchen(2));
    EXPECT_TRUE(f.kaestchen(4));
    EXPECT_TRUE(f.kaestchen(11));
    // No click is still being handled once kaestchenGeklickt has returned.
    EXPECT_FALSE(f.klickLaeuft());
}

TEST_F(FormularTest, EditsOfDisabledBoxesAreIgnoredAndLengthsCut) {
    f.laden();
    // The landlord and property fields come from the hand-over and are not editable, so the
    // changes are dropped.
    f.textGeaendert(kTxtVermieter1, "anders");
    f.textGeaendert(kTxtGrundstueck, "anders");
    EXPECT_EQ(f.text(kTxtVermieter1), "Hausverwaltung Brandt & Söhne");
    EXPECT_EQ(f.text(kTxtGrundstueck), "Ahornstraße 17");
    // Lengths are counted in characters, not bytes: "19ä98" is cut to four characters, "19ä9".
    // Field 0 is cut to 50, while the place name keeps all 200.
    f.textGeaendert(kTxtModernisierung, "19ä98");
    EXPECT_EQ(f.text(kTxtModernisierung), "19ä9");
    f.textGeaendert(0, std::string(60, 'x'));
    EXPECT_EQ(f.text(0).size(), 50u);
    f.textGeaendert(kTxtOrt, std::string(200, 'o'));
    EXPECT_EQ(f.text(kTxtOrt).size(), 200u);
}

TEST(TastenBewegung, EnterAndDownForwardUpBack) {
    // 13 is Enter, 40 is Down and 38 is Up, as the test name says. 9 and 65 cause no move.
    EXPECT_EQ(tastenBewegung(13), Bewegung::Naechstes);
    EXPECT_EQ(tastenBewegung(40), Bewegung::Naechstes);
    EXPECT_EQ(tastenBewegung(38), Bewegung::Voriges);
    EXPECT_EQ(tastenBewegung(9), Bewegung::Keine);
    EXPECT_EQ(tastenBewegung(65), Bewegung::Keine);
}

TEST_F(FormularTest, OkWithNothingEnteredDrawsEveryCaptionAndWritesThePdf) {
    f.laden();
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(f.modus(), RixFormular::Modus::Bogen);
    // Exactly one PDF is written, into the program folder, which TempOrdner keeps owner-only.
    ASSERT_EQ(pdf.dateien.size(), 1u);
    EXPECT_EQ(pdf.dateien[0].pfad, ordner.pfad() / "RIXFormular.pdf");
    EXPECT_EQ(f.pdfPfad(), ordner.pfad() / "RIXFormular.pdf");
    ASSERT_EQ(f.bogen().seiten.size(), 1u);
    EXPECT_TRUE(f.bogen().abgeschlossen);
    // This checks the title, the member number from the settings, the landlord, the currency
    // caption and the room count 3, each at its own position in millimetres.
    EXPECT_EQ(texteBei(78, 62), std::vector<std::string>{"MIETKATASTERBOGEN"});
    EXPECT_EQ(texteBei(20, 63), std::vector<std::string>{"4711"});
    EXPECT_EQ(texteBei(80, 82), std::vector<std::string>{"Hausverwaltung Brandt & Söhne"});
    EXPECT_EQ(texteBei(160, 235), std::vector<std::string>{"EURO"});
    EXPECT_EQ(texteBei(98, 242), std::vector<std::string>{"3"});
    // Only the hand-over's marks: multi-family house and balcony.
    EXPECT_EQ(kreuze(), 2);
    // The hand-over's gebaeudeart 2 gives the cross at (83, 139) and balkon 1 the cross at (72,
    // 235).
    EXPECT_EQ(texteBei(83, 139), std::vector<std::string>{"X"});
    EXPECT_EQ(texteBei(72, 235), std::vector<std::string>{"X"});
    // Pens: 10 for the rule, 15 for the frame, 7 for the rest.
    int stift15 = 0;
    // Exactly four frame lines use pen 15.
    for (const auto& e : f.bogen().seiten[0].elemente)
        if (const auto* l = std::get_if<druck::LinienElement>(&e); l && l->stift == 15) ++stift15;
    EXPECT_EQ(stift15, 4);
    EXPECT_EQ(tp.meldungen.gezeigt().size(), 0u);
}

TEST_F(FormularTest, HouseMarksSingleFamilyAndLeavesTheStoreyEmpty) {
    // Single-family house, no storey, no balcony and zero rooms, to see each of them drawn.
    uebergabe.gebaeudeart = 1;
    uebergabe.stockwerk.clear();
    uebergabe.balkon = 2;
    uebergabe.zimmer = 0;
    // A fresh form is needed for the changed hand-over; the fixture's f was built with the old
    // one.
    RixFormular h{uebergabe, dienste};
    h.laden();
    ASSERT_TRUE(h.ok());
    std::vector<std::pair<double, double>> kreuzOrte;
    for (const auto& e : h.bogen().seiten[0].elemente)
        if (const auto* te = std::get_if<druck::TextElement>(&e)) {
            if (te->text == "X") kreuzOrte.emplace_back(te->x / 56.7, te->y / 56.7);
            // An empty storey still draws a text element, with empty text, at (97, 190), and zero
            // rooms are printed as "0".
            if (std::abs(te->x - 97 * 56.7) < 1 && std::abs(te->y - 190 * 56.7) < 1) {
                EXPECT_EQ(te->text, "");
            }
            if (std::abs(te->x - 98 * 56.7) < 1 && std::abs(te->y - 242 * 56.7) < 1) {
                EXPECT_EQ(te->text, "0");
            }
        }
    ASSERT_EQ(kreuzOrte.size(), 2u);
    // gebaeudeart 1 moves the house cross from 139 mm up to 134 mm.
    EXPECT_NEAR(kreuzOrte[0].first, 83, 0.01);
    EXPECT_NEAR(kreuzOrte[0].second, 134, 0.01);
    EXPECT_NEAR(kreuzOrte[1].first, 98, 0.01);  // "nein" of the balcony
    EXPECT_NEAR(kreuzOrte[1].second, 235, 0.01);
}

TEST_F(FormularTest, OkBackOkShowsOnlyTheNewValues) {
    f.laden();
    f.textGeaendert(kTxtOrt, "Altstadt");
    // Box 0 puts a cross at (138, 134), and box 9 sets lage to 3.
    f.kaestchenGeklickt(0, true);
    f.kaestchenGeklickt(9, true);
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(texteBei(100, 117), std::vector<std::string>{"Altstadt"});
    EXPECT_EQ(texteBei(138, 134), std::vector<std::string>{"X"});
    f.zurueck();
    EXPECT_EQ(f.modus(), RixFormular::Modus::Eingabe);
    EXPECT_EQ(f.text(kTxtOrt), "Altstadt");
    f.textGeaendert(kTxtOrt, "Neustadt");
    f.kaestchenGeklickt(0, false);
    f.textGeaendert(kTxtMitgliedsNr, "99");
    // The second ok builds the sheet anew, so the old place name and the cleared box 0 leave no
    // trace.
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(texteBei(100, 117), std::vector<std::string>{"Neustadt"});
    EXPECT_TRUE(texteBei(138, 134).empty());
    // With box 0 cleared baujahr is 0, and box 9 gives lage 3.
    EXPECT_EQ(f.werte().baujahr, 0);
    EXPECT_EQ(f.werte().lage, 3);
    EXPECT_EQ(f.mitgliedsNr(), "99");
    // Every successful ok writes the PDF again.
    EXPECT_EQ(pdf.dateien.size(), 2u);
    // Nothing went back into the settings.
    EXPECT_EQ(iniLesen("BENUTZER", "Zusatzinfo", ordner.benutzerDatei()), "4711");
}

TEST_F(FormularTest, FailedPdfShowsTheReasonAndStaysInInput) {
    // With a failing PDF double, ok returns false, the form stays in input and one message names
    // "PDF-Datei".
    pdf.scheitern = true;
    f.laden();
    EXPECT_FALSE(f.ok());
    EXPECT_EQ(f.modus(), RixFormular::Modus::Eingabe);
    ASSERT_EQ(tp.meldungen.gezeigt().size(), 1u);
    EXPECT_NE(tp.meldungen.letzte().text.find("PDF-Datei"), std::string::npos);
}

TEST_F(FormularTest, PdfGoesToTheDataFolderWhenTheProgramFolderIsNotPrivate) {
    // Write rights for group and others make the program folder count as not private. The PDF then
    // goes to the "daten" folder, which is created without any group or other rights.
    fs::permissions(ordner.pfad(), fs::perms::group_write | fs::perms::others_write, fs::perm_options::add);
    f.laden();
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(f.pdfPfad(), ordner.pfad() / "daten" / "RIXFormular.pdf");
    EXPECT_TRUE(fs::is_directory(ordner.pfad() / "daten"));
    const auto rechte = fs::status(ordner.pfad() / "daten").permissions();
    EXPECT_EQ(rechte & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST(PdfOrdner, PrivateWritableFoldersOnly) {
    TempOrdner o;
    // A fresh TempOrdner is owner-only and passes. A missing path, a plain file and a folder that
    // others may write to all fail.
    EXPECT_TRUE(ordnerPrivatUndBeschreibbar(o.pfad()));
    EXPECT_FALSE(ordnerPrivatUndBeschreibbar(o.pfad() / "fehlt"));
    o.benutzer("x");
    EXPECT_FALSE(ordnerPrivatUndBeschreibbar(o.benutzerDatei()));
    fs::permissions(o.pfad(), fs::perms::others_write, fs::perm_options::add);
    EXPECT_FALSE(ordnerPrivatUndBeschreibbar(o.pfad()));
    // The program folder is now writable by others, so the data folder is chosen, as it is for a
    // missing folder. With no data folder given, the program folder is used anyway.
    EXPECT_EQ(pdfPfadWaehlen(o.pfad(), o.pfad() / "d"), o.pfad() / "d" / "RIXFormular.pdf");
    EXPECT_EQ(pdfPfadWaehlen(o.pfad() / "fehlt", o.pfad() / "d"), o.pfad() / "d" / "RIXFormular.pdf");
    EXPECT_EQ(pdfPfadWaehlen(o.pfad(), {}), o.pfad() / "RIXFormular.pdf");
}

TEST_F(FormularTest, PrintGoesToTheDefaultPrinterCaptionsEndAndLogsOncePerDay) {
    drucker.drucker = {"Buero", "Testdrucker"};
    drucker.standard = "Buero";
    f.laden();
    ASSERT_TRUE(f.ok());
    ASSERT_TRUE(f.drucken());
    ASSERT_EQ(drucker.auftraege.size(), 1u);
    // The job goes to the default printer "Buero" under the name "Mietkatasterbogen".
    EXPECT_EQ(drucker.auftraege[0].auftrag, (druck::DruckAuftrag{"Buero", 0, 0, "Mietkatasterbogen"}));
    // A successful print changes the cancel caption to "Ende".
    EXPECT_EQ(f.abbruchText(), "Ende");
    EXPECT_EQ(f.modus(), RixFormular::Modus::Bogen);
    // The record is date;tenant;member number;landlord;property.
    const std::string satz = "15.03.2026;Erika Schulz;4711;Hausverwaltung Brandt & Söhne;Ahornstraße 17";
    EXPECT_EQ(protokoll(), std::vector<std::string>{"Rix1=" + satz});
    // A second print on the same day writes no second record. On the next day a new one goes into
    // Rix2.
    ASSERT_TRUE(f.drucken());
    EXPECT_EQ(drucker.auftraege.size(), 2u);
    EXPECT_EQ(protokoll(), std::vector<std::string>{"Rix1=" + satz});
    tp.uhr.datum = {16, 3, 2026};
    ASSERT_TRUE(f.drucken());
    EXPECT_EQ(protokoll().size(), 2u);
    EXPECT_EQ(protokoll()[1], "Rix2=16.03.2026;Erika Schulz;4711;Hausverwaltung Brandt & Söhne;Ahornstraße 17");
    EXPECT_EQ(tp.meldungen.gezeigt().size(), 0u);
}

TEST_F(FormularTest, FailedPrintIsNotLoggedAndKeepsAbbruch) {
    f.laden();
    ASSERT_TRUE(f.ok());
    // A failed print leaves the caption at "Abbruch", logs nothing and shows one message
    // containing the printer's error text.
    drucker.scheitern = true;
    EXPECT_FALSE(f.drucken());
    EXPECT_EQ(f.abbruchText(), "Abbruch");
    EXPECT_TRUE(protokoll().empty());
    ASSERT_EQ(tp.meldungen.gezeigt().size(), 1u);
    EXPECT_NE(tp.meldungen.letzte().text.find(drucker.fehlerText), std::string::npos);

    drucker.scheitern = false;
    // With no default printer the send is refused with kKeinStandardDrucker, and again nothing is
    // logged.
    drucker.standard = "";
    EXPECT_FALSE(f.drucken());
    EXPECT_EQ(tp.meldungen.letzte().text, texte::kKeinStandardDrucker);
    EXPECT_TRUE(protokoll().empty());
}

TEST_F(FormularTest, SendOpensTheFormLogsAndCloses) {
    f.laden();
    // Each "&" becomes " und " with its blanks kept, so "Küche & Keller" reads "Küche  und
    // Keller". The four furnishing lines are joined by "[[", and the three empty ones leave
    // "[[[[[[" at the end.
    f.textGeaendert(0, "Einbauküche & Keller");
    ASSERT_TRUE(f.ok());
    ASSERT_TRUE(f.senden());
    ASSERT_EQ(tp.desktop.seiten().size(), 1u);
    const std::string& a = tp.desktop.seiten()[0];
    EXPECT_TRUE(
        a.starts_with("https://rix.test.example/ferlux/rixform.php?m=4711[[ und Hausverwaltung Brandt  und  Söhne[["))
        << a;
    EXPECT_TRUE(a.ends_with("&t=Einbauküche  und  Keller[[[[[[")) << a;
    // Sending closes the form and writes one log record.
    EXPECT_EQ(f.modus(), RixFormular::Modus::Geschlossen);
    EXPECT_EQ(protokoll().size(), 1u);
}

TEST_F(FormularTest, NoConnectionAskedUntilCancel) {
    f.laden();
    ASSERT_TRUE(f.ok());
    // Without a connection the user is asked with OK/Cancel. OK checks again and Cancel gives up,
    // so two questions are shown and the form stays on the sheet with nothing opened or logged.
    netz.verbunden = false;
    tp.meldungen.antworten({Antwort::OK, Antwort::Abbrechen});
    EXPECT_FALSE(f.senden());
    ASSERT_EQ(tp.meldungen.gezeigt().size(), 2u);
    EXPECT_EQ(tp.meldungen.letzte().text, "Bitte eine Internet - Verbindung herstellen.");
    EXPECT_EQ(tp.meldungen.letzte().titel, "Bestätigung - E-Mail senden");
    EXPECT_EQ(tp.meldungen.letzte().knoepfe, platform::Knoepfe::OKAbbrechen);
    EXPECT_TRUE(tp.desktop.seiten().empty());
    EXPECT_TRUE(protokoll().empty());
    EXPECT_EQ(f.modus(), RixFormular::Modus::Bogen);

    // The test expects one failed check answered with OK to be followed by a successful send.
    netz.verbindungen = {false};
    netz.verbunden = true;
    tp.meldungen.antworten(Antwort::OK);
    EXPECT_TRUE(f.senden());
    EXPECT_EQ(tp.desktop.seiten().size(), 1u);
}

TEST_F(FormularTest, BrowserThatCannotOpenIsNoSuccess) {
    f.laden();
    ASSERT_TRUE(f.ok());
    // When the browser cannot open the address, kBrowserFehler is shown and the sheet stays
    // without a log record.
    tp.desktop.erfolg = false;
    tp.meldungen.antworten(Antwort::OK);
    EXPECT_FALSE(f.senden());
    EXPECT_EQ(tp.meldungen.letzte().text, texte::kBrowserFehler);
    EXPECT_TRUE(protokoll().empty());
    EXPECT_EQ(f.modus(), RixFormular::Modus::Bogen);
}

TEST_F(FormularTest, ServerThatIsNoWebAddressIsRefused) {
    ASSERT_TRUE(iniSchreiben("PARAM", "WEBSERVER", ordner.benutzerDatei(), "file:///etc"));
    f.laden();
    ASSERT_TRUE(f.ok());
    tp.meldungen.antworten(Antwort::OK);
    EXPECT_FALSE(f.senden());
    EXPECT_EQ(tp.meldungen.letzte().text, texte::kAdresseUngueltig);
    EXPECT_TRUE(tp.desktop.seiten().empty());
    EXPECT_TRUE(protokoll().empty());
}

TEST_F(FormularTest, CommandsOutsideTheirModeDoNothing) {
    f.laden();
    // Printing and sending before ok return false, and zurueck leaves the form in input.
    // schliessen closes it from input too.
    EXPECT_FALSE(f.drucken());
    EXPECT_FALSE(f.senden());
    f.zurueck();
    EXPECT_EQ(f.modus(), RixFormular::Modus::Eingabe);
    EXPECT_TRUE(drucker.auftraege.empty());
    f.schliessen();
    EXPECT_EQ(f.modus(), RixFormular::Modus::Geschlossen);
    EXPECT_TRUE(pdf.dateien.empty());
    EXPECT_TRUE(protokoll().empty());
}

}  // namespace
}  // namespace dorvala::rix
