// Archive folder and file names of archives and PDF files.

#include <gtest/gtest.h>

#include <string>

#include "print/core/archivierung.h"
#include "print/core/vorlage_testhilfe.h"

namespace dorvala::druck {
namespace {

struct OrdnerFall {
    const char* name;
    const char* benutzer;  // ARCHIVPFAD in Benutzer.txt ("" none)
    const char* param;     // ARCHIVPFAD in the parameter file ("" none)
    // Names which of the four callers asks for the folder; the caller decides whether the
    // parameter file counts.
    ArchivAufrufer aufrufer;
    const char* ergebnis;  // "%P" stands for the program folder
};

class ArchivOrdner : public ::testing::TestWithParam<OrdnerFall> {};

// Each non-empty path is written as ARCHIVPFAD under [FRMMAIN_WR] with CRLF line ends. An empty
// field writes no file at all.
TEST_P(ArchivOrdner, FourCallers) {
    const auto& f = GetParam();
    testhilfe::TempOrdner t;
    const auto benutzer = t.pfad() / "Benutzer.txt";
    const auto param = t.pfad() / "WRprgparam.txt";
    if (*f.benutzer)
        testhilfe::dateiSchreiben(benutzer, std::string("[FRMMAIN_WR]\r\nARCHIVPFAD=") + f.benutzer + "\r\n");
    if (*f.param) testhilfe::dateiSchreiben(param, std::string("[FRMMAIN_WR]\r\nARCHIVPFAD=") + f.param + "\r\n");
    const std::string programm = "/opt/dorvala";
    std::string soll = f.ergebnis;
    // Only the first %P is replaced, by the fixed program folder /opt/dorvala.
    if (auto pos = soll.find("%P"); pos != std::string::npos) soll.replace(pos, 2, programm);
    EXPECT_EQ(archivOrdnerText({benutzer, param, programm, "WR"}, f.aufrufer), soll);
}

// The cases show the order. Benutzer.txt wins, the parameter file counts only for Vs8, and
// otherwise the folder is the program folder plus the type plus Archiv. <APP> is replaced only at
// the start and only in capitals, and backslashes turn into slashes. Each case is named by its
// name field.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ArchivOrdner,
    ::testing::Values(OrdnerFall{"Vorgabe", "", "", ArchivAufrufer::Vs8, "%P/WR/Archiv"},
                      OrdnerFall{"BenutzerZuerst", "/daten/a", "/daten/b", ArchivAufrufer::Vs8, "/daten/a"},
                      OrdnerFall{"ParamNurVs8", "", "<APP>\\Archiv", ArchivAufrufer::Vs8, "%P/Archiv"},
                      OrdnerFall{"ParamNichtPdf", "", "/daten/b", ArchivAufrufer::Pdf, "%P/WR/Archiv"},
                      OrdnerFall{"ParamNichtViewer", "", "/daten/b", ArchivAufrufer::ViewerOeffnen, "%P/WR/Archiv"},
                      OrdnerFall{"ParamNichtViewerPdf", "", "/daten/b", ArchivAufrufer::ViewerPdf, "%P/WR/Archiv"},
                      OrdnerFall{"AppEinmal", "<APP>/x/<APP>", "", ArchivAufrufer::Pdf, "%P/x/<APP>"},
                      OrdnerFall{"AppNurGenau", "<app>/x", "", ArchivAufrufer::ViewerOeffnen, "<app>/x"},
                      OrdnerFall{"Rueckstriche", "<APP>\\Archiv\\WR", "", ArchivAufrufer::ViewerPdf, "%P/Archiv/WR"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only Vs8 and Pdf create the folder, and only Vs8 writes it back.
TEST(ArchivOrdnerArt, WhoCreatesAndWritesBack) {
    EXPECT_TRUE(archivOrdnerErstellen(ArchivAufrufer::Vs8));
    EXPECT_TRUE(archivOrdnerErstellen(ArchivAufrufer::Pdf));
    EXPECT_FALSE(archivOrdnerErstellen(ArchivAufrufer::ViewerOeffnen));
    EXPECT_FALSE(archivOrdnerErstellen(ArchivAufrufer::ViewerPdf));
    EXPECT_TRUE(archivOrdnerZurueckschreiben(ArchivAufrufer::Vs8));
    EXPECT_FALSE(archivOrdnerZurueckschreiben(ArchivAufrufer::Pdf));
}

TEST(ArchivNamen, Proposals) {
    struct Fall {
        const char* wert;
        const char* vs8;
        const char* pdf;
    };
    // Folder parts in either slash style are stripped, and an empty or blank base name falls back
    // to Mietvertrag_ plus the type. Apostrophe and ampersand become blanks. A name without .vs8
    // gains it as a vs8 proposal but stays as it is for the PDF base name.
    const Fall faelle[] = {
        {"Meier Anna.vs8", "Meier Anna.vs8", "Meier Anna.pdf"},
        {"", "Mietvertrag_WR.vs8", "Mietvertrag_WR.pdf"},
        {"   .vs8", "Mietvertrag_WR.vs8", "Mietvertrag_WR.pdf"},
        {"Meier", "Meier.vs8", "Meier"},
        {"../../etc/passwd.vs8", "passwd.vs8", "passwd.pdf"},
        {"C:\\Daten\\Müller.vs8", "Müller.vs8", "Müller.pdf"},
        {"O'Neil & Söhne.vs8", "O Neil   Söhne.vs8", "O Neil   Söhne.pdf"},
        {"/", "Mietvertrag_WR.vs8", "Mietvertrag_WR.pdf"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(vs8Vorschlag(f.wert, "WR"), f.vs8);
        EXPECT_EQ(pdfBasisName(f.wert, "WR"), f.pdf);
    }
}

TEST(ArchivNamen, Extensions) {
    struct Fall {
        const char* pfad;
        const char* endung;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {"/a/X", ".vs8", "/a/X.vs8"},         {"/a/X.vs8", ".vs8", "/a/X.vs8"}, {"/a/X.VS8", ".vs8", "/a/X.VS8.vs8"},
        {"/a/X.PDF", ".pdf", "/a/X.PDF.pdf"}, {"/a/X.pdf", ".pdf", "/a/X.pdf"},
    };
    // The extension is added unless the path already ends in it with the same letter case, so
    // /a/X.VS8 becomes /a/X.VS8.vs8.
    for (const auto& f : faelle) EXPECT_EQ(mitEndung(f.pfad, f.endung), f.ergebnis) << f.pfad;
}

}  // namespace
}  // namespace dorvala::druck
