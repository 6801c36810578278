/*
 * Tests the output helpers: page range checks, the texts for an unavailable printer and print job
 * titles. It also tests the behaviour of the printer, PDF and printer-dialog doubles that other
 * tests use.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "print/core/ausgabe.h"
#include "print/core/testing/ausgabe_double.h"

namespace dorvala::druck {
namespace {

// A document with n empty pages, which is enough for range checks.
Dokument seiten(int n) {
    Dokument d;
    d.seiten.resize(static_cast<std::size_t>(n));
    return d;
}

TEST(Ausgabe, Seitenbereich) {
    struct Fall {
        int seiten, von, bis;
        bool gut;
    };
    // A range of 0 to 0 means all pages. Otherwise von must be at least 1, bis at most the page
    // count, and von at most bis. A document with no pages refuses even 0 to 0, and each refusal
    // has a text.
    const Fall faelle[] = {
        {3, 0, 0, true},  {3, 1, 3, true},  {3, 2, 2, true},   {3, 3, 3, true},  {3, 0, 2, false},
        {3, 2, 1, false}, {3, 3, 4, false}, {3, -1, 2, false}, {0, 0, 0, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.von) + "-" + std::to_string(f.bis));
        const auto bereich = bereichPruefen(seiten(f.seiten), {"D", f.von, f.bis});
        EXPECT_EQ(bereich.ok(), f.gut);
        if (!bereich) {
            EXPECT_FALSE(bereich.fehler().text.empty());
        }
    }
}

TEST(Ausgabe, NichtVerfuegbarerDruckerSagtWasFehlt) {
    struct Fall {
        std::string name;
        bool eingerichtet;
        std::string erwartet;
    };
    const std::string keine =
        " Es sind keine Drucker eingerichtet, oder der Druckdienst ist nicht erreichbar. Bitte richten Sie einen "
        "Drucker ein.";
    // With no printer set up, the sentence about setting one up is appended. With printers but
    // none chosen, the text points to the printer selection on F9.
    const Fall faelle[] = {
        {"Weg", true, "Der Drucker Weg ist nicht verfügbar."},
        {"Weg", false, "Der Drucker Weg ist nicht verfügbar." + keine},
        {"", false, "Es ist kein Drucker gewählt." + keine},
        {"", true, "Es ist kein Drucker gewählt. Bitte wählen Sie einen Drucker unter „Drucker-Auswahl“ (F9)."},
    };
    for (const auto& f : faelle) EXPECT_EQ(druckerNichtVerfuegbarText(f.name, f.eingerichtet), f.erwartet);
    // Without any printer the double says so too.
    testing::DruckZielDouble ohne;
    ohne.drucker.clear();
    const auto gedruckt = ohne.drucken(seiten(1), {"", 0, 0});
    ASSERT_FALSE(gedruckt);
    EXPECT_EQ(gedruckt.fehler().text, "Es ist kein Drucker gewählt." + keine);
}

TEST(Ausgabe, JobTitleNamesTypeTenantAndCopy) {
    struct Fall {
        const char* typ;
        const char* mieter;
        const char* kopie;
        const char* titel;
    };
    // The title is Mietvertrag, then type and tenant joined by blanks, then the copy label after a
    // dash with its leading blanks dropped. Empty parts are left out, and a line break in the
    // tenant becomes a blank.
    const Fall faelle[] = {
        {"WR", "Müller", "Vermieter", "Mietvertrag WR Müller – Vermieter"},
        // The tenant's copy label is drawn with leading blanks.
        {"WR", "Müller", "  Mieter", "Mietvertrag WR Müller – Mieter"},
        {"EFH", "", "Vermieter", "Mietvertrag EFH – Vermieter"},
        {"GAR", "Schulz", "", "Mietvertrag GAR Schulz"},
        {"", "", "", "Mietvertrag"},
        // A queue shows one line.
        {"GEW", "Meier\nGmbH", "Testdruck", "Mietvertrag GEW Meier GmbH – Testdruck"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(druckAuftragTitel(f.typ, f.mieter, f.kopie), f.titel) << f.titel;
}

TEST(Ausgabe, DoublesZeichnenAufUndScheitern) {
    testing::DruckZielDouble drucker;
    EXPECT_TRUE(drucker.drucken(seiten(2), {"Testdrucker", 1, 1}));
    const auto anderer = drucker.drucken(seiten(2), {"Anderer", 0, 0});
    ASSERT_FALSE(anderer);
    EXPECT_EQ(anderer.fehler().text, "Der Drucker Anderer ist nicht verfügbar.");
    drucker.scheitern = true;
    const auto gescheitert = drucker.drucken(seiten(2), {"Testdrucker", 0, 0});
    ASSERT_FALSE(gescheitert);
    EXPECT_EQ(gescheitert.fehler().text, drucker.fehlerText);
    // The double knows only Testdrucker, and a refused or failed job is not recorded, so only the
    // first job is kept.
    ASSERT_EQ(drucker.auftraege.size(), 1u);
    EXPECT_EQ(drucker.auftraege[0].auftrag, (DruckAuftrag{"Testdrucker", 1, 1}));

    testing::PdfZielDouble pdf;
    EXPECT_TRUE(pdf.pdfSchreiben(seiten(1), "a.pdf"));
    pdf.scheitern = true;
    const auto pdfGescheitert = pdf.pdfSchreiben(seiten(1), "b.pdf");
    ASSERT_FALSE(pdfGescheitert);
    EXPECT_EQ(pdfGescheitert.fehler().text, pdf.fehlerText);
    EXPECT_EQ(pdf.dateien.size(), 1u);

    testing::DruckerDialogDouble dialog;
    // The dialog double returns the name it was given until antwort is set, and antwort after
    // that.
    EXPECT_EQ(dialog.oeffnen("A"), "A");
    dialog.antwort = "B";
    EXPECT_EQ(dialog.oeffnen("A"), "B");
}

}  // namespace
}  // namespace dorvala::druck
