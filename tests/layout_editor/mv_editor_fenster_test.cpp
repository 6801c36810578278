// The printed-field editor window over the real WR contract: opening once,
// the preview without the empty duplex page, placing a field and finding it
// again after reopening, keys on a placed field, the property dialog's
// printed-field mode, and the printed contract showing the value where the
// field was placed.

#include "layout_editor/qt/mv_editor_fenster.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "contract/form_logic/seiten_vorbereiten.h"
#include "core/ini.h"
#include "layout_editor/qt/feld_prop_dialog.h"
#include "platform/ports/testing/test_plattform.h"
#include "print/core/dokument_flaeche.h"
#include "print/core/druckfeld.h"
#include "print/core/seiten_abschluss.h"
#include "print/core/vorlage_dokument.h"
#include "print/qt/qt_metrik.h"
#include "print/qt/vorschau.h"

namespace dorvala::layout_editor {
namespace {

namespace fs = std::filesystem;

// Carries out deleteLater deletions first and then the other pending events, so that a closed
// editor is really gone before offenerMvEditor is asked, and shown widgets are laid out.
void verarbeiten() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Copies the program's WR parameter file into a temp folder, writes a user file whose WINDIR
// points to the windows folder there, and writes an archive with three fields and their types.
// seitenVorbereiten then builds the 16 template pages, and basis counts the messages of this setup
// so tests check only their own.
struct MvEditorFenster : ::testing::Test {
    fs::path ordner;
    platform::testing::TestPlattform tp;
    startup::StartZustand start;
    contract::VertragsZustand vertrag;
    std::size_t basis = 0;

    void SetUp() override {
        static int n = 0;
        ordner =
            fs::temp_directory_path() / ("dorvala_mvfenster_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
        fs::create_directories(ordner / "windows" / "Temp");
        const fs::path programm = DORVALA_PROGRAM_DIR;
        fs::copy_file(programm / "WR" / "WRprgparam.txt", ordner / "WRprgparam.txt");
        schreiben(ordner / "Benutzer.txt", "[PARAM]\r\nWINDIR=" + (ordner / "windows").string() + "/\r\n");
        // [MVTYP] gives types 1, 7 and 3; the list test reads type 7 back as item data of "aa
        // Haken".
        schreiben(ordner / "Archiv.txt",
                  "[MVFELDER]\r\nzz Testfeld=Wert\r\naa Haken=-1\r\nmm Betrag=12,50\r\n"
                  "[MVTYP]\r\nzz Testfeld=1\r\naa Haken=7\r\nmm Betrag=3\r\n");
        tp.meldungen.reaktion = [](const platform::Meldung&) { return platform::Antwort::OK; };

        start.programmOrdner = programm;
        start.benutzerDatei = ordner / "Benutzer.txt";
        start.mvArt = "WR";
        // With duplex on, the print adds an empty page; the editor must still show 16 contract
        // pages.
        start.duplexDruck = -1;  // the editor still shows contract pages only
        vertrag.paramDatei = ordner / "WRprgparam.txt";
        vertrag.archivDatei = ordner / "Archiv.txt";
        vertrag.linkerRand = 0;
        // The placement test subtracts this top offset as 10 * 56.7 twips, which is 567.
        vertrag.obererRand = 10;
        vertrag.zeilenAbstand = 4;
        vertrag.seitenAnzahl = 16;
        vertrag.layoutModus = true;
        contract::VorlagenAuftrag auftrag{
            .programmOrdner = programm, .benutzerDatei = start.benutzerDatei, .mvArt = "WR", .seitenAnzahl = 16};
        ASSERT_TRUE(contract::seitenVorbereiten(auftrag, tp.plattform, vertrag.vorlagenPfad));
        basis = tp.meldungen.gezeigt().size();
    }
    void TearDown() override {
        // Closes any editor still open, so the next test's oeffnen builds a new window rather than
        // finding this one.
        if (FrmMVEdit* f = offenerMvEditor()) {
            f->close();
            verarbeiten();
        }
        fs::remove_all(ordner);
    }

    static void schreiben(const fs::path& p, const std::string& inhalt) {
        std::ofstream(p, std::ios::binary) << inhalt;
    }
    // Printed fields placed by the editor live in [RTFFELDER], not [VBFELDER].
    std::optional<std::string> satz(std::string_view k) const {
        for (const auto& e : iniAbschnittRoh("RTFFELDER", vertrag.paramDatei))
            if (e.schluessel == k) return e.wert;
        return std::nullopt;
    }
    FrmMVEdit* oeffnen() {
        // Processing events after opening leaves the window laid out before the test maps
        // positions or sends events.
        FrmMVEdit* f = mvEditorZeigen(start, vertrag, tp.plattform);
        verarbeiten();
        return f;
    }
    static void waehlen(FrmMVEdit* f, const QString& name) {
        const int i = f->feldListe()->findText(name);
        ASSERT_GE(i, 0);
        f->feldListe()->setCurrentIndex(i);
        // Setting the index alone is not a pick; emitting activated, as a user choice does, is
        // what makes the editor create the sample.
        emit f->feldListe()->activated(i);
    }
    static void maus(FrmMVEdit* f, QEvent::Type art, QPoint pixel, Qt::MouseButton knopf = Qt::LeftButton) {
        QWidget* vp = f->vorschau()->viewport();
        // Positions are in viewport coordinates, with the matching global point. A move carries no
        // buttons, while a press carries the given button in both fields.
        QMouseEvent e(art, QPointF(pixel), vp->mapToGlobal(QPointF(pixel)),
                      art == QEvent::MouseMove ? Qt::NoButton : knopf, art == QEvent::MouseMove ? Qt::NoButton : knopf,
                      Qt::NoModifier);
        QApplication::sendEvent(vp, &e);
    }
    static void taste(QWidget* w, int key, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyPress, key, m);
        QApplication::sendEvent(w, &e);
    }
    // Picks a field and places it by a click at the given pixel of the preview.
    static void platzieren(FrmMVEdit* f, const QString& name, QPoint pixel) {
        waehlen(f, name);
        maus(f, QEvent::MouseMove, pixel);
        maus(f, QEvent::MouseButtonPress, pixel);
        verarbeiten();
    }
    // Collects the indexes of non-empty txtMain records (the digits after the seven-letter prefix)
    // and returns the first free one from freierIndex; emptied records do not count as taken. The
    // editor is expected to give the next placed text field this index.
    int freierTextIndex() const {
        std::set<int> belegt;
        for (const auto& e : iniAbschnittRoh("RTFFELDER", vertrag.paramDatei))
            if (!e.wert.empty() && e.schluessel.rfind("txtMain", 0) == 0)
                belegt.insert(std::stoi(e.schluessel.substr(7)));
        return *freierIndex(belegt);
    }
};

// The editor opens modeless at zoom 93 on page 1 of 16 despite duplex. Its list is sorted with
// each type as item data, and the coordinate box stays disabled until a field is picked. Every
// built-in record gets a widget that is visible only on its own page, and check boxes are 13 x 13
// pixels.
TEST_F(MvEditorFenster, OpensOnceOverTheContractWithoutTheEmptyPage) {
    FrmMVEdit* f = oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(f->vorschau()->zoom(), 93);
    EXPECT_EQ(f->vorschau()->seitenAnzahl(), 16);  // no empty page although duplex printing is on
    EXPECT_EQ(f->vorschau()->seite(), 1);
    // The list: sorted names with their types.
    ASSERT_EQ(f->feldListe()->count(), 3);
    EXPECT_EQ(f->feldListe()->itemText(0), QStringLiteral("aa Haken"));
    EXPECT_EQ(f->feldListe()->itemData(0).toInt(), 7);
    EXPECT_EQ(f->feldListe()->itemText(2), QStringLiteral("zz Testfeld"));
    EXPECT_FALSE(f->koordinaten()->isEnabled());
    // The built-in records of the program folder are placed fields; those of
    // page 1 are shown, the others hidden.
    ASSERT_FALSE(f->modell().felder().empty());
    int gezeigt = 0;
    for (const auto& [k, feld] : f->modell().felder()) {
        QWidget* w = f->feldWidget(k.first, k.second);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->isVisibleTo(f), feld.seite == 1) << feld.name;
        if (feld.seite == 1) ++gezeigt;
        if (k.first == DruckFeldArt::Haken) {
            EXPECT_EQ(w->size(), QSize(13, 13));
        }
    }
    EXPECT_GT(gezeigt, 0);
    // One line under the preview says that placed fields reach the print
    // only through the built-in tables; it is shown whole.
    const auto* hinweis = f->findChild<QLabel*>(QStringLiteral("lblHinweis"));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->isVisibleTo(f));
    EXPECT_EQ(hinweis->text().toStdString(), kUebernahmeHinweis);
    EXPECT_GE(hinweis->height(), hinweis->heightForWidth(hinweis->width()));
    EXPECT_LE(f->vorschau()->geometry().bottom(), hinweis->geometry().top());
    EXPECT_LE(hinweis->geometry().bottom(), f->rect().bottom());
    // A second MV_VORL brings the same window forward.
    EXPECT_EQ(oeffnen(), f);
    EXPECT_EQ(tp.meldungen.gezeigt().size(), basis)
        << (tp.meldungen.gezeigt().empty() ? std::string() : tp.meldungen.gezeigt().back().text);
    // Going to page 3 shows exactly the fields of page 3.
    f->vorschau()->setzeSeite(3);
    verarbeiten();
    for (const auto& [k, feld] : f->modell().felder())
        EXPECT_EQ(f->feldWidget(k.first, k.second)->isVisibleTo(f), feld.seite == 3) << feld.name;
}

// The editor shows the template reader's messages unchanged and in order;
// its pictures are decoded, so one that does not decode is error 481.
TEST_F(MvEditorFenster, TemplateMessagesAreShownInOrder) {
    const fs::path vorlagen = vertrag.vorlagenPfad;
    // A picture file of 68 bytes that the reader does not decode; page 2 also gets the unknown
    // line "Foo;1", and page 16 is deleted.
    schreiben(vorlagen / "logo.jpg", std::string("\xFF\xD8\xFF\xE0", 4) + std::string(64, '\0'));
    schreiben(vorlagen / "seite002.mvq", "Foo;1\r\n\r\nbmp;1;1;20;20;logo.jpg\r\ntxt;10;10;Arial;10;0;0;0;;nie\r\n");
    fs::remove(vorlagen / "seite016.mvq");
    FrmMVEdit* f = oeffnen();
    ASSERT_NE(f, nullptr);
    const auto& g = tp.meldungen.gezeigt();
    // Exactly three messages, in order: the parameter error with no title, error 481 for the
    // picture, then the overall failure under "Druckvorschau". The preview keeps the 15 pages it
    // built.
    ASSERT_EQ(g.size(), basis + 3);
    EXPECT_EQ(g[basis].text, "Parameter-Fehler in der Zeile: Foo;1");
    EXPECT_EQ(g[basis].titel, "");
    EXPECT_EQ(g[basis + 1].text,
              "Fehler in basMVEdit beim Laden des MV (Prozedur: ladeSeite) Fehler:481 Ungültiges Bild. Bitte Meldung "
              "an die Brisvane GmbH.");
    EXPECT_EQ(g[basis + 1].titel, "");
    EXPECT_EQ(g[basis + 2].text, "Laden der Mietvertragvorlage fehlgeschlagen. Bitte Meldung an die Brisvane GmbH.");
    EXPECT_EQ(g[basis + 2].titel, "Druckvorschau");
    // The pages built so far are shown.
    EXPECT_EQ(f->vorschau()->seitenAnzahl(), 15);
}

TEST_F(MvEditorFenster, ClosingByProgramAndAMissingPrinter) {
    vertrag.aktDrucker = "Kein solcher Drucker";
    FrmMVEdit* f = oeffnen();
    // An unknown printer name is cleared when the editor opens.
    EXPECT_EQ(vertrag.aktDrucker, "");
    // The active window is the editor while it is active; closing clears it.
    vertrag.aktivesFenster = f;
    // Closing through the ProgrammFenster interface removes the editor and clears aktivesFenster,
    // which pointed at it.
    static_cast<contract::ProgrammFenster*>(f)->entladen();
    verarbeiten();
    EXPECT_EQ(offenerMvEditor(), nullptr);
    EXPECT_EQ(vertrag.aktivesFenster, nullptr);
    // Never wider than 11500 twips.
    FrmMVEdit* neu = oeffnen();
    neu->resize(2000, neu->height());
    // The width is capped at 11500 twips; at 15 twips per pixel that is 766.7, which shows as 767.
    EXPECT_EQ(neu->width(), 767);
}

TEST_F(MvEditorFenster, PlacedFieldIsAtTheSamePlaceAfterReopening) {
    FrmMVEdit* f = oeffnen();
    const int index = freierTextIndex();
    const std::string schluessel = feldSchluessel(DruckFeldArt::Text, index);
    // Moving the pointer shows its position and lets the sample follow.
    waehlen(f, QStringLiteral("zz Testfeld"));
    maus(f, QEvent::MouseMove, QPoint(100, 80));
    EXPECT_EQ(f->koordinaten()->text(), QStringLiteral("1500 : 1200"));
    ASSERT_NE(f->ziehWidget(), nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(f->ziehWidget())->text(), QStringLiteral("Hg"));
    maus(f, QEvent::MouseButtonPress, QPoint(100, 80));
    verarbeiten();
    EXPECT_EQ(f->ziehWidget(), nullptr);

    auto* w = qobject_cast<QLineEdit*>(f->feldWidget(DruckFeldArt::Text, index));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisibleTo(f));
    EXPECT_EQ(w->text(), QStringLiteral("Hg"));
    const auto gespeichert = satz(schluessel);
    ASSERT_TRUE(gespeichert.has_value());
    const auto feld = druck::DruckFeld::lesen(*gespeichert);
    EXPECT_EQ(feld.feldname, "zz Testfeld");
    EXPECT_EQ(feld.seite, 1);
    // Window position = pointer + 30 twips; the record less the top offset.
    const QPoint ursprung = f->vorschau()->viewport()->mapTo(f, QPoint(0, 0));
    // The stored left is the pointer's window position in twips plus 30. The top is the same less
    // the 567-twip top offset: with a viewport origin of y 40 it is 600 + 1200 + 30 - 567 = 1263.
    EXPECT_FLOAT_EQ(feld.links, static_cast<float>(ursprung.x() * 15 + 1500 + 30));
    EXPECT_NEAR(feld.oben, ursprung.y() * 15 + 1200 + 30 - 10 * 56.7, 0.01);
    const QPoint vorher = w->mapTo(f, QPoint(0, 0));

    f->close();
    verarbeiten();
    EXPECT_EQ(offenerMvEditor(), nullptr);
    FrmMVEdit* neu = oeffnen();
    ASSERT_NE(neu, nullptr);
    auto* wieder = qobject_cast<QLineEdit*>(neu->feldWidget(DruckFeldArt::Text, index));
    ASSERT_NE(wieder, nullptr);
    EXPECT_TRUE(wieder->isVisibleTo(neu));
    // After a reopen, the widget sits at the same window position, so storing and loading a record
    // are inverses; no message was shown along the way.
    EXPECT_EQ(wieder->mapTo(neu, QPoint(0, 0)), vorher);
    EXPECT_EQ(tp.meldungen.gezeigt().size(), basis)
        << (tp.meldungen.gezeigt().empty() ? std::string() : tp.meldungen.gezeigt().back().text);
}

// Places a field on page 2, closes the editor, then prints from a one-record table with a lookup
// that returns "WERT-XYZ" for "zz Testfeld". The value must appear exactly once, on document page
// 3 because duplex adds the empty page, at x = links + margin, plus 8 %, less 50: for links 3000,
// 3000 + 240 - 50 = 3190.
TEST_F(MvEditorFenster, ThePrintedContractShowsTheValueWherePlaced) {
    FrmMVEdit* f = oeffnen();
    f->vorschau()->setzeSeite(2);
    verarbeiten();
    const int index = freierTextIndex();
    platzieren(f, QStringLiteral("zz Testfeld"), QPoint(200, 150));
    const auto gespeichert = satz(feldSchluessel(DruckFeldArt::Text, index));
    ASSERT_TRUE(gespeichert.has_value());
    f->close();
    verarbeiten();

    // A table generated from the edited data: the records of [RTFFELDER].
    druck::DruckFeldListe tabelle;
    for (const auto& e : iniAbschnittRoh("RTFFELDER", vertrag.paramDatei))
        if (e.schluessel == feldSchluessel(DruckFeldArt::Text, index)) tabelle.hinzufuegen(e.schluessel, e.wert);
    druck::DruckEinstellungen einst;
    einst.programmOrdner = start.programmOrdner;
    einst.vorlagenPfad = vertrag.vorlagenPfad;
    einst.linkerRand = vertrag.linkerRand;
    einst.obererRand = vertrag.obererRand;
    einst.zeilenAbstand = vertrag.zeilenAbstand;
    einst.seitenAnzahl = 16;
    einst.duplexDruck = true;  // the print keeps its empty page; the field's page still counts without it
    druck::QtMetrik metrik;
    druck::DokumentFlaeche flaeche(metrik);
    druck::SeitenAbschluss abschluss(
        tabelle,
        [](std::string_view n) { return n == "zz Testfeld" ? std::optional<std::string>("WERT-XYZ") : std::nullopt; },
        einst, tp.plattform.meldungen);
    // The page-end callback lets the closing step add the table's fields when each page is
    // finished.
    flaeche.setzeSeitenEnde([&] { abschluss.vp_EndPage(flaeche); });
    druck::VorlagenZustand zustand;
    druck::VorlagenKontext kx{einst, zustand, tp.plattform};
    ASSERT_TRUE(druck::ladeMVVorlage(flaeche, kx).ok);

    const auto feld = druck::DruckFeld::lesen(*gespeichert);
    EXPECT_EQ(feld.seite, 2);
    int gefunden = 0;
    const auto& seiten = flaeche.dokument().seiten;
    for (std::size_t s = 0; s < seiten.size(); ++s) {
        for (const auto& el : seiten[s].elemente) {
            const auto* t = std::get_if<druck::TextElement>(&el);
            if (!t || t->text != "WERT-XYZ") continue;
            ++gefunden;
            EXPECT_EQ(s + 1, 3u);  // contract page 2 is the third page with the empty page
            // The renderer's position of the record: (Links + offset) with its 8 % allowance, less 50.
            const double x = feld.links + vertrag.linkerRand * 56.7;
            EXPECT_NEAR(t->x, x + x * 0.08 - 50, 1.0);
        }
    }
    EXPECT_EQ(gefunden, 1);
    EXPECT_EQ(tp.meldungen.gezeigt().size(), basis)
        << (tp.meldungen.gezeigt().empty() ? std::string() : tp.meldungen.gezeigt().back().text);
}

TEST_F(MvEditorFenster, KeysOnAPlacedField) {
    FrmMVEdit* f = oeffnen();
    const int index = freierTextIndex();
    const std::string schluessel = feldSchluessel(DruckFeldArt::Text, index);
    // "mm Betrag" has type 3 and shows "0,00" aligned right.
    platzieren(f, QStringLiteral("mm Betrag"), QPoint(120, 120));
    QWidget* w = f->feldWidget(DruckFeldArt::Text, index);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(w)->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(qobject_cast<QLineEdit*>(w)->alignment() & Qt::AlignRight);
    const QPoint vorher = w->pos();
    const std::string satzVorher = *satz(schluessel);

    // Ctrl+Shift+Up: nothing; Ctrl+Up: one step of 15 twips (one pixel), written.
    taste(w, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w->pos(), vorher);
    EXPECT_EQ(*satz(schluessel), satzVorher);
    taste(w, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(w->pos(), vorher - QPoint(0, 1));
    EXPECT_NE(*satz(schluessel), satzVorher);
    EXPECT_EQ(druck::DruckFeld::lesen(*satz(schluessel)).oben, druck::DruckFeld::lesen(satzVorher).oben - 15);

    // F4 and Escape: the dialog in its printed-field mode, nothing written.
    const std::string nachSchritt = *satz(schluessel);
    bool gesehen = false;
    // F4 opens the dialog modally, so sendEvent returns only after it closes. This zero timer runs
    // inside the dialog's event loop, finds it as the active modal widget, checks its
    // printed-field mode and rejects it.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<FeldPropDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        gesehen = true;
        EXPECT_FALSE(d->findChild<QPushButton*>(QStringLiteral("cmdKop"))->isVisibleTo(d));
        EXPECT_FALSE(d->findChild<QPushButton*>(QStringLiteral("cmdWerk"))->isVisibleTo(d));
        EXPECT_FALSE(d->findChild<QComboBox*>(QStringLiteral("cboFeldtyp"))->isEnabled());
        EXPECT_EQ(d->eingaben().name, "mm Betrag");
        d->reject();
    });
    taste(w, Qt::Key_F4);
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(*satz(schluessel), nachSchritt);

    // F4 and "Speichern" with a new name and font size: written, shown.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<FeldPropDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("mm Betrag neu"));
        d->findChild<QComboBox*>(QStringLiteral("cboSichtbar"))->setCurrentIndex(1);
        d->speichern();
    });
    taste(w, Qt::Key_F4);
    verarbeiten();
    const auto neu = druck::DruckFeld::lesen(*satz(schluessel));
    EXPECT_EQ(neu.feldname, "mm Betrag neu");
    EXPECT_EQ(neu.sichtbar, 0);
    EXPECT_EQ(f->modell().feld(DruckFeldArt::Text, index)->name, "mm Betrag neu");
    EXPECT_EQ(w->palette().color(QPalette::Base), QColor(255, 192, 255));  // inactive: pink

    // Delete: the record is emptied, the widget goes.
    taste(w, Qt::Key_Delete);
    verarbeiten();
    EXPECT_EQ(f->feldWidget(DruckFeldArt::Text, index), nullptr);
    EXPECT_EQ(satz(schluessel), std::optional<std::string>(""));
    EXPECT_EQ(tp.meldungen.gezeigt().size(), basis)
        << (tp.meldungen.gezeigt().empty() ? std::string() : tp.meldungen.gezeigt().back().text);
}

TEST_F(MvEditorFenster, CheckBoxPickedByMouseOnlyAndEscapeDropsTheSample) {
    FrmMVEdit* f = oeffnen();
    // A key in the list that does not move the selection swallows the next pick.
    taste(f->feldListe(), Qt::Key_Shift);
    waehlen(f, QStringLiteral("aa Haken"));
    EXPECT_EQ(f->ziehWidget(), nullptr);
    waehlen(f, QStringLiteral("aa Haken"));
    ASSERT_NE(f->ziehWidget(), nullptr);
    EXPECT_NE(qobject_cast<QCheckBox*>(f->ziehWidget()), nullptr);
    // Focus goes to the preview, unless the offscreen window is not active.
    EXPECT_TRUE(f->vorschau()->hasFocus() || !f->isActiveWindow());
    taste(f->vorschau(), Qt::Key_Escape);
    EXPECT_EQ(f->ziehWidget(), nullptr);
    // A click without a sample places nothing.
    const auto anzahl = f->modell().felder().size();
    // With no sample, a click places nothing.
    maus(f, QEvent::MouseButtonPress, QPoint(50, 50));
    EXPECT_EQ(f->modell().felder().size(), anzahl);

    // Placed: a check box 80 twips below the click, 195 x 195.
    std::set<int> belegt;
    // The free check-box index comes from the model's Haken keys, since freierTextIndex counts
    // txtMain records only.
    for (const auto& [k, feld] : f->modell().felder())
        if (k.first == DruckFeldArt::Haken) belegt.insert(k.second);
    const int index = *freierIndex(belegt);
    platzieren(f, QStringLiteral("aa Haken"), QPoint(60, 60));
    const auto* feld = f->modell().feld(DruckFeldArt::Haken, index);
    ASSERT_NE(feld, nullptr);
    const QPoint ursprung = f->vorschau()->viewport()->mapTo(f, QPoint(0, 0));
    // The top is the viewport origin in twips plus 60 pixels times 15 (900), plus 80; the widget
    // is 13 pixels square, which is 195 twips.
    EXPECT_FLOAT_EQ(feld->oben, static_cast<float>(ursprung.y() * 15 + 900 + 80));
    QWidget* w = f->feldWidget(DruckFeldArt::Haken, index);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->size(), QSize(13, 13));
    EXPECT_TRUE(satz(feldSchluessel(DruckFeldArt::Haken, index)).has_value());
}

TEST_F(MvEditorFenster, ScrollingMovesEveryField) {
    FrmMVEdit* f = oeffnen();
    // A window 300 pixels high gives the preview room to scroll.
    f->resize(f->width(), 300);
    verarbeiten();
    ASSERT_FALSE(f->modell().felder().empty());
    const auto& [k, feld] = *f->modell().felder().begin();
    QWidget* w = f->feldWidget(k.first, k.second);
    const QPoint vorher = w->pos();
    f->vorschau()->setzeScrollTwips(0, 600);
    verarbeiten();
    // The actual scroll is read back because it may be less than the 600 asked for. A field moves
    // up by round(scroll / 15) pixels, which is 40 for 600 twips.
    const int gescrollt = f->vorschau()->scrollYTwips();
    ASSERT_GT(gescrollt, 0);
    EXPECT_EQ(w->pos().y(), vorher.y() - static_cast<int>(std::lround(gescrollt / 15.0)));
    (void)feld;
}

TEST(FeldPropDialogDruckfelder, SaveWritesTheRecordLessTheMargins) {
    // One test, so the process id alone keeps the folder apart.
    const fs::path ordner = fs::temp_directory_path() / ("dorvala_mvprop_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path param = ordner / "p.txt";
    std::ofstream(param, std::ios::binary) << "[RTFFELDER]\r\n";
    platform::testing::TestPlattform tp;
    tp.meldungen.reaktion = [](const platform::Meldung&) { return platform::Antwort::OK; };
    contract::FeldProp fp;
    fp.Steuerelement = "txtMain003";
    fp.Art = "txt";
    fp.Links = 1000;
    fp.Oben = 2000;
    fp.Breite = 675;
    fp.Hoehe = 240;
    fp.Schriftart = "Arial";
    fp.Schriftgrad = 10;
    fp.Sichtbar = -1;
    fp.Feldname = "Name";
    fp.Seite = 2;
    fp.Typ = 1;
    fp.NamensListe = ";;Name;Anderer;";
    fp.ModusMV = contract::kModusDruckfelder;
    FeldPropDienste d;
    d.paramDatei = param;
    d.meldungen = &tp.meldungen;
    // druckfeldSpeichernMit binds the file, the margins 10 and 20 and the message port into the
    // save service that the dialog calls in printed-field mode.
    d.druckfeldSpeichern = druckfeldSpeichernMit(param, 10, 20, &tp.meldungen);
    {
        FeldPropDialog dialog(fp, d);
        // A name of another field is refused, the dialog stays.
        dialog.findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral(" anderer "));
        dialog.speichern();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        ASSERT_EQ(tp.meldungen.gezeigt().size(), 1u);
        EXPECT_EQ(tp.meldungen.gezeigt()[0].text, "Der Feldbezeichner wurde bereits verwendet");
        EXPECT_TRUE(iniAbschnittRoh("RTFFELDER", param).empty());
        dialog.findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("Name"));
        dialog.speichern();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    const auto zeilen = iniAbschnittRoh("RTFFELDER", param);
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0].schluessel, "txtMain003");
    // Left 1000 - 10 * 56.7 = 433 and top 2000 - 20 * 56.7 = 866; page 2 fills the field that
    // holds the tab order in contract records. rfind at 0 checks only that the record starts with
    // these fields.
    EXPECT_EQ(zeilen[0].wert.rfind("txtMain003;433;866;675;240;Arial;10;0;0;0;-1;Name;2;1;-1;0", 0), 0u);
    // The dialog wrote the record although nothing differed, and Geaendert stays 0.
    EXPECT_EQ(fp.Geaendert, 0);  // nothing differed, written all the same
    fs::remove_all(ordner);
}

}  // namespace
}  // namespace dorvala::layout_editor
