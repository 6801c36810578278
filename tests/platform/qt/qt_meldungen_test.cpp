/*
 * Tests the message box layer. meldungsBoxErstellen builds a QMessageBox from a Meldung of text,
 * title, button set, symbol, default button and optional own captions, and meldungsBoxAntwort maps
 * the closed box back to an Antwort. QtMeldungen::melden and zeigen show the box modally and
 * return that answer. Modal tests arm testhilfe::wennSichtbar before the call, so a callback can
 * click or press keys in the box while the call blocks, and a second callback closes the active
 * modal widget. Further tests check plain-text display, Escape handling, width for the title bar
 * and placement over the parent window.
 */
#include "platform/qt/qt_meldungen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "qt_test_hilfen.h"

namespace dorvala::platform {
namespace {

// Sorts the buttons by x so the list follows the order on screen, whatever order buttons()
// returns.
QStringList knopfTexte(const QMessageBox& box) {
    // left to right as laid out
    QList<QAbstractButton*> knoepfe = box.buttons();
    std::sort(knoepfe.begin(), knoepfe.end(), [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
    QStringList texte;
    for (auto* k : knoepfe) texte << k->text();
    return texte;
}

TEST(QtMeldungen, BoxAufbau) {
    struct Fall {
        Meldung meldung;
        QStringList knoepfe;
        QString standard;
        QMessageBox::Icon symbol;
        QString titel;
    };
    // An empty title gives "Dorvala". The first button is the default unless StandardKnopf names
    // another, and both Symbol::Keins and no symbol give NoIcon.
    const Fall faelle[] = {
        {{"Hinweis", ""}, {"OK"}, "OK", QMessageBox::NoIcon, "Dorvala"},
        {{"Wollen Sie?", "Programm beenden", Knoepfe::JaNein, Symbol::Frage, StandardKnopf::Zweiter},
         {"Ja", "Nein"},
         "Nein",
         QMessageBox::Question,
         "Programm beenden"},
        {{"x", "t", Knoepfe::OKAbbrechen, Symbol::Ausrufezeichen},
         {"OK", "Abbrechen"},
         "OK",
         QMessageBox::Warning,
         "t"},
        {{"x", "t", Knoepfe::JaNeinAbbrechen, Symbol::Kritisch, StandardKnopf::Dritter},
         {"Ja", "Nein", "Abbrechen"},
         "Abbrechen",
         QMessageBox::Critical,
         "t"},
        {{"x", "t", Knoepfe::WiederholenAbbrechen, Symbol::Information},
         {"Wiederholen", "Abbrechen"},
         "Wiederholen",
         QMessageBox::Information,
         "t"},
        {{"x", "t", Knoepfe::AbbrechenWiederholenIgnorieren, Symbol::Keins, StandardKnopf::Zweiter},
         {"Abbrechen", "Wiederholen", "Ignorieren"},
         "Wiederholen",
         QMessageBox::NoIcon,
         "t"},
    };
    for (const auto& f : faelle) {
        std::unique_ptr<QMessageBox> box(meldungsBoxErstellen(f.meldung));
        box->show();
        // Every box must use plain text.
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->windowTitle(), f.titel);
        EXPECT_EQ(knopfTexte(*box), f.knoepfe);
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(box->defaultButton()->text(), f.standard);
        EXPECT_EQ(box->icon(), f.symbol);
    }
}

TEST(QtMeldungen, EscapeNurMitAbbrechenKnopf) {
    struct Fall {
        Knoepfe knoepfe;
        bool schliesst;
        Antwort antwort;
    };
    // Escape must close the box for the sets listed as closing, with the answer given; JaNein and
    // AbbrechenWiederholenIgnorieren stay open. For the sets that stay open the answer field is
    // not checked.
    const Fall faelle[] = {
        {Knoepfe::OK, true, Antwort::OK},
        {Knoepfe::OKAbbrechen, true, Antwort::Abbrechen},
        {Knoepfe::JaNeinAbbrechen, true, Antwort::Abbrechen},
        {Knoepfe::WiederholenAbbrechen, true, Antwort::Abbrechen},
        {Knoepfe::JaNein, false, Antwort::Ja},
        {Knoepfe::AbbrechenWiederholenIgnorieren, false, Antwort::Abbruch},
    };
    for (const auto& f : faelle) {
        Meldung m{"x", "", f.knoepfe};
        std::unique_ptr<QMessageBox> box(meldungsBoxErstellen(m));
        box->show();
        QTest::keyClick(box.get(), Qt::Key_Escape);
        EXPECT_EQ(!box->isVisible(), f.schliesst) << static_cast<int>(f.knoepfe);
        if (f.schliesst) {
            EXPECT_EQ(meldungsBoxAntwort(*box, m), f.antwort);
        }
    }
}

TEST(QtMeldungen, ZeigenModalUndKnopfKlick) {
    QtMeldungen meldungen;
    bool gesehen = false;
    testhilfe::wennSichtbar<QMessageBox>(
        [&](QMessageBox* box) {
            gesehen = true;
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->windowTitle(), "Dorvala");
            // The text is kept exactly as given, markup characters included, and the plain-text
            // label shows the tags instead of rendering them.
            EXPECT_EQ(box->text(), "<b>Müller & Söhne</b>");
            // the text is shown as written, not as markup
            auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            // Clicking "Nein" ends the modal melden call.
            for (QAbstractButton* k : box->buttons())
                if (k->text() == "Nein") QTest::mouseClick(k, Qt::LeftButton);
        },
        [] {
            if (auto* w = QApplication::activeModalWidget()) w->close();
        });
    const Antwort a = meldungen.melden("<b>Müller & Söhne</b>", "", Knoepfe::JaNein);
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(a, Antwort::Nein);
}

// Own captions replace the set's; the answers stay those of the set, and
// Escape gives the cancel answer under its own caption too.
TEST(QtMeldungen, OwnCaptionsKeepTheAnswersOfTheSet) {
    Meldung m{"Zu breit", "t", Knoepfe::OKAbbrechen, Symbol::Ausrufezeichen, StandardKnopf::Zweiter};
    // The own captions replace OK and Abbrechen, in that order.
    m.knopfTexte = {"Trotzdem drucken", "Zurück zum Formular"};
    {
        std::unique_ptr<QMessageBox> box(meldungsBoxErstellen(m));
        box->show();
        EXPECT_EQ(knopfTexte(*box), (QStringList{"Trotzdem drucken", "Zurück zum Formular"}));
        ASSERT_NE(box->defaultButton(), nullptr);
        // StandardKnopf::Zweiter makes the second caption the default.
        EXPECT_EQ(box->defaultButton()->text(), "Zurück zum Formular");
        QTest::keyClick(box.get(), Qt::Key_Escape);
        EXPECT_FALSE(box->isVisible());
        EXPECT_EQ(meldungsBoxAntwort(*box, m), Antwort::Abbrechen);
    }
    // Clicking each own caption must give the answer of the set's button in the same position.
    for (const auto& [knopf, antwort] :
         {std::pair{"Trotzdem drucken", Antwort::OK}, std::pair{"Zurück zum Formular", Antwort::Abbrechen}}) {
        QtMeldungen meldungen;
        const QString text = QString::fromUtf8(knopf);
        testhilfe::wennSichtbar<QMessageBox>(
            [text](QMessageBox* box) {
                for (QAbstractButton* k : box->buttons())
                    if (k->text() == text) QTest::mouseClick(k, Qt::LeftButton);
            },
            [] {
                if (auto* w = QApplication::activeModalWidget()) w->close();
            });
        EXPECT_EQ(meldungen.zeigen(m), antwort) << knopf;
    }
    // Return takes the default.
    QtMeldungen meldungen;
    testhilfe::wennSichtbar<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); },
                                         [] {
                                             if (auto* w = QApplication::activeModalWidget()) w->close();
                                         });
    // Return takes the second button, the default, so the answer is Abbrechen.
    EXPECT_EQ(meldungen.zeigen(m), Antwort::Abbrechen);
}

TEST(QtMeldungen, EingabetasteNimmtDenStandardknopf) {
    QtMeldungen meldungen;
    testhilfe::wennSichtbar<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); },
                                         [] {
                                             if (auto* w = QApplication::activeModalWidget()) w->close();
                                         });
    // With the second button as default in a JaNein box, Return gives Nein.
    EXPECT_EQ(meldungen.melden("Weiter?", "Frage", Knoepfe::JaNein, Symbol::Keins, StandardKnopf::Zweiter),
              Antwort::Nein);
}

TEST(QtMeldungen, TheBoxIsAsWideAsItsTitleNeeds) {
    // Short texts under long titles: the title bar shows the whole title.
    const std::pair<const char*, const char*> faelle[] = {
        {"Betrag zu groß", "Mietvertrag über Wohnraum"},
        {"OK?", "Mietvertrag über Garagen, Carports und Stellplätze"},
        {"x", "Bestätigung - E-Mail senden"},
    };
    for (const auto& [text, titel] : faelle) {
        std::unique_ptr<QMessageBox> box(meldungsBoxErstellen({text, titel}));
        box->show();
        QCoreApplication::processEvents();
        QFont fett = box->font();
        fett.setBold(true);
        // The box must be at least titelleistenBreite wide, and that width must exceed the title's
        // width in bold.
        EXPECT_GE(box->width(), titelleistenBreite(box->windowTitle())) << titel;
        EXPECT_GT(titelleistenBreite(box->windowTitle()), QFontMetrics(fett).horizontalAdvance(box->windowTitle()))
            << titel;
    }
}

TEST(QtMeldungen, EineBoxNachDerAnderenStehtUeberIhremFenster) {
    // A window away from the middle of the screen; two boxes in a row over
    // it. The second comes before the window manager has made the window
    // active again (here: no window is active then); it stands over the
    // window all the same, not in the middle of the screen.
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Formular"));
    const QRect bildschirm = QApplication::primaryScreen()->availableGeometry();
    // The window is placed near the top-left corner at half the screen's size, so its centre lies
    // away from the screen centre.
    fenster.setGeometry(bildschirm.left() + 10, bildschirm.top() + 10, bildschirm.width() / 2, bildschirm.height() / 2);
    fenster.show();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));

    QtMeldungen meldungen;
    std::vector<QPoint> mitten;
    // Records the centre of each box's frame, then closes the box with Return.
    const auto schliessen = [&mitten](QMessageBox* box) {
        mitten.push_back(box->frameGeometry().center());
        QTest::keyClick(box, Qt::Key_Return);
    };
    const auto gibAuf = [] {
        if (auto* w = QApplication::activeModalWidget()) w->close();
    };
    testhilfe::wennSichtbar<QMessageBox>(schliessen, gibAuf);
    meldungen.melden(QStringLiteral("Erste Meldung").toStdString(), "Formular");
    // As between two boxes under a window manager: the first has closed, the
    // window is not active yet.
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    testhilfe::wennSichtbar<QMessageBox>(schliessen, gibAuf);
    meldungen.melden(QStringLiteral("Zweite Meldung").toStdString(), "Formular");

    ASSERT_EQ(mitten.size(), 2u);
    const QPoint soll = fenster.frameGeometry().center();
    // Each box's centre must lie within 2 pixels of the window frame's centre on both axes.
    for (const QPoint& m : mitten) {
        EXPECT_LE(std::abs(m.x() - soll.x()), 2) << m.x() << " " << soll.x();
        EXPECT_LE(std::abs(m.y() - soll.y()), 2) << m.y() << " " << soll.y();
    }
}

}  // namespace
}  // namespace dorvala::platform
