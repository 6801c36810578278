/*
 * Tests the bridge from DateiDialogEinstellungen to a QFileDialog. qtNamensFilter turns the
 * description and pattern pairs from filterAusText into Qt name filters. dateiDialogEinrichten
 * applies the title, accept mode, filters, default suffix, overwrite question and start folder.
 * QtDateiDialoge::speichern and oeffnen return a path when the dialog is accepted and nothing when
 * it is rejected. The last two tests show a real dialog over a temporary folder after
 * installiereDeutscheQtTexte, then read its file model and views to check German dates, sizes,
 * type names, column heads and widths.
 */
#include "platform/qt/qt_datei_dialoge.h"

#include <QAbstractProxyModel>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <fstream>

#include "platform/qt/qt_dienste.h"
#include "platform/qt/schriften.h"
#include "qt_test_hilfen.h"

namespace dorvala::platform {
namespace {

TEST(QtDateiDialoge, NamensFilter) {
    // Each pair becomes "description (patterns)". "*.*" turns into "*", and semicolon-separated
    // patterns become space-separated.
    EXPECT_EQ(qtNamensFilter(filterAusText("Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*")),
              (QStringList{"Textdateien (*.txt) (*.txt)", "Alle Dateien (*.*) (*)"}));
    EXPECT_EQ(qtNamensFilter(filterAusText("Alle(*.*)|*.*|Archiv-Dateien(*.pdf;*.vs8)|*.pdf;*.vs8")),
              (QStringList{"Alle(*.*) (*)", "Archiv-Dateien(*.pdf;*.vs8) (*.pdf *.vs8)"}));
    // An empty pattern gives "*".
    EXPECT_EQ(qtNamensFilter({{"Leer", ""}}), (QStringList{"Leer (*)"}));
}

TEST(QtDateiDialoge, Einrichten) {
    QTemporaryDir ordner;
    DateiDialogEinstellungen e;
    e.titel = "Mietvertrag archivieren";
    e.startOrdner = qstringZuPfad(ordner.path());
    e.dateiName = "Müller.vs8";
    e.filter = filterAusText("Alle(*.*)|*.*|Archiv-Dateien(*.pdf;*.vs8)|*.pdf;*.vs8");
    // Index 1 preselects the second filter.
    e.filterVorauswahl = 1;
    e.standardEndung = ".vs8";
    e.ueberschreibenFragen = true;

    QFileDialog speichern;
    dateiDialogEinrichten(speichern, e, true);
    EXPECT_EQ(speichern.windowTitle(), "Mietvertrag archivieren");
    EXPECT_EQ(speichern.acceptMode(), QFileDialog::AcceptSave);
    // ueberschreibenFragen set to true must leave DontConfirmOverwrite off.
    EXPECT_FALSE(speichern.testOption(QFileDialog::DontConfirmOverwrite));
    // the dialog shows the descriptions only
    EXPECT_EQ(speichern.selectedNameFilter(), "Archiv-Dateien(*.pdf;*.vs8)");
    // The ".vs8" ending arrives in Qt's default suffix without its leading dot.
    EXPECT_EQ(speichern.defaultSuffix(), "vs8");
    EXPECT_EQ(speichern.directory().absolutePath(), ordner.path());

    e.titel.clear();
    e.ueberschreibenFragen = false;
    e.filterVorauswahl = 7;  // out of range: the first entry stays
    QFileDialog oeffnen;
    dateiDialogEinrichten(oeffnen, e, false);
    // An empty title falls back to "Öffnen" for open dialogs and to "Speichern unter" for save
    // dialogs.
    EXPECT_EQ(oeffnen.windowTitle(), "Öffnen");
    EXPECT_EQ(oeffnen.acceptMode(), QFileDialog::AcceptOpen);
    // An open dialog accepts only files that already exist.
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
    // Arms wennSichtbar to accept the next shown QFileDialog, with a second callable that closes
    // the active modal widget.
    testhilfe::wennSichtbar<QFileDialog>([](QFileDialog* d) { static_cast<QDialog*>(d)->accept(); },
                                         [] {
                                             if (auto* w = QApplication::activeModalWidget()) w->close();
                                         });
    const auto gewaehlt = dialoge.speichern(e);
    ASSERT_TRUE(gewaehlt);
    // Accepting keeps the preset name in the start folder, so the result is the folder joined with
    // that name.
    EXPECT_EQ(*gewaehlt, basis / "WR Müller.txt");

    testhilfe::wennSichtbar<QFileDialog>([](QFileDialog* d) { d->reject(); },
                                         [] {
                                             if (auto* w = QApplication::activeModalWidget()) w->close();
                                         });
    // A rejected dialog yields an empty result.
    EXPECT_FALSE(dialoge.speichern(e));
}

TEST(QtDateiDialoge, OeffnenVorhandeneDatei) {
    QTemporaryDir ordner;
    const std::filesystem::path datei = qstringZuPfad(ordner.path()) / "GEW Söhne.txt";
    // The file is written first, because the open dialog only accepts existing files.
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

namespace dorvala::platform {
namespace {

TEST(QtDateiDialoge, FileListShowsGermanDatesSizesAndTypes) {
    installiereDeutscheQtTexte(*QCoreApplication::instance());
    QTemporaryDir ordner;
    const QString pfad = ordner.path() + QStringLiteral("/WR Müller.txt");
    {
        std::ofstream datei(qstringZuPfad(pfad), std::ios::binary);
        // 1536 bytes is 1.5 × 1024, which the size column must show as "1,50 KiB" with the German
        // decimal comma.
        datei << std::string(1536, 'x');
    }
    const QDateTime zeit(QDate(2026, 2, 3), QTime(14, 5));
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // A fixed modification time makes the text of the date column known in advance.
        ASSERT_TRUE(f.setFileTime(zeit, QFileDevice::FileModificationTime));
    }
    DateiDialogEinstellungen e;
    e.startOrdner = qstringZuPfad(ordner.path());
    QFileDialog dialog;
    dateiDialogEinrichten(dialog, e, false);
    dialog.show();
    auto* liste = dialog.proxyModel();
    ASSERT_NE(liste, nullptr);
    auto* dateien = qobject_cast<QFileSystemModel*>(liste->sourceModel());
    ASSERT_NE(dateien, nullptr);
    // Reads the display text of one column of the file's row, mapped through the dialog's proxy
    // model. Column 1 is size, 2 is type and 3 is date.
    auto zelle = [&](int spalte) { return liste->mapFromSource(dateien->index(pfad, spalte)).data().toString(); };
    // The file system model fills its columns in asynchronously, so this waits up to about 2 s
    // (200 × 10 ms) for the date.
    for (int i = 0; i < 200 && zelle(3).isEmpty(); ++i) QTest::qWait(10);
    EXPECT_EQ(zelle(3), QStringLiteral("03.02.2026 14:05"));
    EXPECT_EQ(zelle(1), QStringLiteral("1,50 KiB"));
    EXPECT_EQ(zelle(2), QStringLiteral("TXT-Datei"));
    // The folder's own row must show the type "Ordner".
    EXPECT_EQ(liste->mapFromSource(dateien->index(ordner.path(), 2)).data().toString(), QStringLiteral("Ordner"));
    // The column heads come from Qt's German texts.
    EXPECT_EQ(liste->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Änderungsdatum"));
    EXPECT_EQ(QLocale().language(), QLocale::German);
}

TEST(QtDateiDialoge, OeffnetBreitGenugFuerSeitenleisteUndSpalten) {
    installiereDeutscheQtTexte(*QCoreApplication::instance());
    QTemporaryDir ordner;
    DateiDialogEinstellungen e;
    e.startOrdner = qstringZuPfad(ordner.path());
    QFileDialog dialog;
    dateiDialogEinrichten(dialog, e, false);
    dialog.show();
    QCoreApplication::processEvents();
    // Looks the views up by their object names, treeView for the file list and sidebar for the
    // side list.
    auto* liste = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(liste, nullptr);
    // Every column shows its head and the longest of its texts whole, and
    // the list shows every column.
    const QFontMetrics fm(liste->font());
    const struct {
        int spalte;
        QString text;
    } faelle[] = {{1, QStringLiteral("999,99 KiB")},
                  {2, QStringLiteral("JPEG-Datei")},
                  {3, QStringLiteral("03.02.2026 14:05")},
                  {3, QStringLiteral("Änderungsdatum")}};
    // Each column must be wider than its sample text measured in the list's font; "999,99 KiB"
    // stands for the widest size text.
    for (const auto& f : faelle)
        EXPECT_GT(liste->header()->sectionSize(f.spalte), fm.horizontalAdvance(f.text)) << f.text.toStdString();
    // The viewport must hold the whole header, so no column is hidden behind horizontal scrolling.
    EXPECT_GE(liste->viewport()->width(), liste->header()->length());
    auto* seite = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    ASSERT_NE(seite, nullptr);
    // The side list must show its widest entry whole.
    EXPECT_GE(seite->viewport()->width(), seite->sizeHintForColumn(0));
}

}  // namespace
}  // namespace dorvala::platform
