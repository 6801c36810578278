#include "platform/qt/qt_datei_dialoge.h"

#include <QFileDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

#include "platform/qt/qt_dienste.h"
#include "qt_test_hilfen.h"

namespace dorvala::platform {
namespace {

TEST(QtDateiDialoge, NamensFilter) {
    EXPECT_EQ(qtNamensFilter(filterAusText("Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*")),
              (QStringList{"Textdateien (*.txt) (*.txt)", "Alle Dateien (*.*) (*)"}));
    EXPECT_EQ(qtNamensFilter(filterAusText("Alle(*.*)|*.*|Archiv-Dateien(*.pdf;*.vs8)|*.pdf;*.vs8")),
              (QStringList{"Alle(*.*) (*)", "Archiv-Dateien(*.pdf;*.vs8) (*.pdf *.vs8)"}));
    EXPECT_EQ(qtNamensFilter({{"Leer", ""}}), (QStringList{"Leer (*)"}));
}

TEST(QtDateiDialoge, Einrichten) {
    QTemporaryDir ordner;
    DateiDialogEinstellungen e;
    e.titel = "Mietvertrag archivieren";
    e.startOrdner = qstringZuPfad(ordner.path());
    e.dateiName = "Müller.vs8";
    e.filter = filterAusText("Alle(*.*)|*.*|Archiv-Dateien(*.pdf;*.vs8)|*.pdf;*.vs8");
    e.filterVorauswahl = 1;
    e.standardEndung = ".vs8";
    e.ueberschreibenFragen = true;

    QFileDialog speichern;
    dateiDialogEinrichten(speichern, e, true);
    EXPECT_EQ(speichern.windowTitle(), "Mietvertrag archivieren");
    EXPECT_EQ(speichern.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_FALSE(speichern.testOption(QFileDialog::DontConfirmOverwrite));
    // the dialog shows the descriptions only
    EXPECT_EQ(speichern.selectedNameFilter(), "Archiv-Dateien(*.pdf;*.vs8)");
    EXPECT_EQ(speichern.defaultSuffix(), "vs8");
    EXPECT_EQ(speichern.directory().absolutePath(), ordner.path());

    e.titel.clear();
    e.ueberschreibenFragen = false;
    e.filterVorauswahl = 7;  // out of range: the first entry stays
    QFileDialog oeffnen;
    dateiDialogEinrichten(oeffnen, e, false);
    EXPECT_EQ(oeffnen.windowTitle(), "Öffnen");
    EXPECT_EQ(oeffnen.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(oeffnen.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(oeffnen.selectedNameFilter(), "Alle(*.*)");

    QFileDialog ohne;
    e.ueberschreibenFragen = false;
    dateiDialogEinrichten(ohne, e, true);
    EXPECT_EQ(ohne.windowTitle(), "Speichern unter");
    EXPECT_TRUE(ohne.testOption(QFileDialog::DontConfirmOverwrite));
}

TEST(QtDateiDialoge, SpeichernWaehlenUndAbbrechen) {
    QTemporaryDir ordner;
    const std::filesystem::path basis = qstringZuPfad(ordner.path());
    DateiDialogEinstellungen e;
    e.titel = "Mietvertragsdaten sichern/öffnen";
    e.startOrdner = basis;
    e.dateiName = "WR Müller.txt";
    e.filter = filterAusText("Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*");

    QtDateiDialoge dialoge;
    testhilfe::wennSichtbar<QFileDialog>([](QFileDialog* d) { static_cast<QDialog*>(d)->accept(); },
                                         [] {
                                             if (auto* w = QApplication::activeModalWidget()) w->close();
                                         });
    const auto gewaehlt = dialoge.speichern(e);
    ASSERT_TRUE(gewaehlt);
    EXPECT_EQ(*gewaehlt, basis / "WR Müller.txt");

    testhilfe::wennSichtbar<QFileDialog>([](QFileDialog* d) { d->reject(); },
                                         [] {
                                             if (auto* w = QApplication::activeModalWidget()) w->close();
                                         });
    EXPECT_FALSE(dialoge.speichern(e));
}

TEST(QtDateiDialoge, OeffnenVorhandeneDatei) {
    QTemporaryDir ordner;
    const std::filesystem::path datei = qstringZuPfad(ordner.path()) / "GEW Söhne.txt";
    std::ofstream(datei) << "[MVFELDER]\n";
    DateiDialogEinstellungen e;
    e.startOrdner = datei.parent_path();
    e.dateiName = datei.filename().string();

    QtDateiDialoge dialoge;
    testhilfe::wennSichtbar<QFileDialog>([](QFileDialog* d) { static_cast<QDialog*>(d)->accept(); },
                                         [] {
                                             if (auto* w = QApplication::activeModalWidget()) w->close();
                                         });
    const auto gewaehlt = dialoge.oeffnen(e);
    ASSERT_TRUE(gewaehlt);
    EXPECT_EQ(*gewaehlt, datei);
}

}  // namespace
}  // namespace dorvala::platform
