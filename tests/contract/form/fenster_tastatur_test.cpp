// The contract windows used by keyboard, as a new user does: what a box
// shows once the focus has left it, the focus always in sight, Enter through
// the agreement lines, the calendar, the note at a refused date, the block
// editor's lines and the menus.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <optional>

#include "contract/editing/feld_steuerung.h"
#include "contract/form/feld_hinweis_qt.h"
#include "contract/form/fenster_fixture.h"
#include "contract/form/frm_text_bea.h"
#include "contract/form/kalender_qt.h"
#include "contract/form/tab_streifen.h"
#include "contract/form/werkzeuge_qt.h"
#include "core/text.h"
#include "platform/qt/fokus_waechter.h"
#include "platform/qt/text_sichtbarkeit.h"

namespace dorvala::contract {
namespace {

using testfenster::combo;
using testfenster::FensterUmgebung;
using testfenster::seiteZeigen;
using testfenster::warten;
using testfenster::zeile;
using K = ControlKind;

// Into a field the way the program moves the focus, on its page.
void hinein(FensterUmgebung& u, K art, int index) {
    QWidget* w = u.feld(art, index);
    ASSERT_NE(w, nullptr);
    seiteZeigen(u, w);
    ASSERT_TRUE(u.form->fokusSetzen({art, index}));
    ASSERT_TRUE(warten([w] { return w->hasFocus(); }));
}

// Types key by key into whatever has the focus (as the keyboard does).
void tippen(const QString& text) {
    for (QChar c : text) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClicks(w, QString(c));
    }
}

void taste(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, k, mods);
}

QLineEdit* zeileVon(QWidget* w) {
    if (auto* z = qobject_cast<QLineEdit*>(w)) return z;
    auto* c = qobject_cast<QComboBox*>(w);
    return c ? c->lineEdit() : nullptr;
}

// The box is narrower than its text (else the start shows anyway).
bool zuSchmal(QWidget* w) {
    QLineEdit* z = zeileVon(w);
    return z && QFontMetrics(z->font()).horizontalAdvance(z->text()) > z->width() - 6;
}

// What the window reports as not showing whole about one widget.
QStringList meldungenZu(Vertragsformular& f, QWidget* w) {
    QStringList r;
    for (const QString& z : platform::abgeschnitteneTexte(&f))
        if (z.startsWith(w->objectName() + QLatin1Char(' '))) r << z;
    return r;
}

// --- The start of the text --------------------------------------------------------

TEST(TextAnfangFenster, GetippterUndGewaehlterSchluesselZeigenIhrenAnfang) {
    FensterUmgebung u("WR");
    Vertragsformular& f = u.oeffnen();
    // Typed, then the focus leaves by Tab.
    hinein(u, K::ComboBox, 401);
    tippen(QStringLiteral("Verbrauch laut Zaehler"));
    taste(Qt::Key_Tab);
    QComboBox* getippt = combo(u, 401);
    ASSERT_TRUE(warten([&] { return !getippt->hasFocus(); }));
    QCoreApplication::processEvents();
    ASSERT_TRUE(zuSchmal(getippt));
    EXPECT_EQ(getippt->lineEdit()->cursorPosition(), 0);
    EXPECT_TRUE(meldungenZu(f, getippt).isEmpty()) << meldungenZu(f, getippt).join(QLatin1Char('\n')).toStdString();

    // Picked from the list with the mouse, then the focus leaves.
    f.model().setzeEintraege(*f.model().finden(K::ComboBox, 402), {"Miteigentumsanteile/qm"});
    QComboBox* gewaehlt = combo(u, 402);
    hinein(u, K::ComboBox, 402);
    gewaehlt->showPopup();
    QAbstractItemView* liste = gewaehlt->view();
    ASSERT_TRUE(warten([liste] { return liste->isVisible(); }));
    const QModelIndex eintrag = liste->model()->index(0, 0);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(eintrag).center());
    ASSERT_TRUE(warten([&] { return gewaehlt->currentText() == QStringLiteral("Miteigentumsanteile/qm"); }));
    // The offscreen platform leaves no window active after a popup.
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    if (gewaehlt->hasFocus()) taste(Qt::Key_Tab);
    ASSERT_TRUE(warten([&] { return !gewaehlt->hasFocus(); }));
    QCoreApplication::processEvents();
    ASSERT_TRUE(zuSchmal(gewaehlt));
    EXPECT_EQ(gewaehlt->lineEdit()->cursorPosition(), 0);

    // After a page switch and back, both still show their start.
    EXPECT_EQ(u.tp.meldungen.unerwartet(), 0);
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_NE(fokus, nullptr);
    EXPECT_FALSE(gewaehlt->hasFocus()) << fokus->objectName().toStdString();
    hinein(u, K::TextBox, 0);
    seiteZeigen(u, getippt);
    EXPECT_EQ(getippt->lineEdit()->cursorPosition(), 0);
    EXPECT_EQ(gewaehlt->lineEdit()->cursorPosition(), 0);
}

TEST(TextAnfangFenster, DerAnfangStehtSobaldDerFokusGeht) {
    // Left by Tab or Enter after what changes the text on the way out: a
    // key completed from the list, a date and an amount written in their
    // normal form, a line wrapped into the next one. The box shows its start
    // the moment the focus has gone, with no later pass.
    const struct {
        const char* typ;
        K art;
        int index;
        const char* getippt;
        Qt::Key taste;
    } faelle[] = {
        {"WR", K::ComboBox, 401, "Wohn", Qt::Key_Tab},
        {"WR", K::ComboBox, 401, "Wohn", Qt::Key_Return},
        {"WR", K::ComboBox, 0, "1.2.80", Qt::Key_Tab},
        {"WR", K::ComboBox, 0, "1.2.80", Qt::Key_Return},
        {"GEW", K::TextBox, 300, "18500", Qt::Key_Return},
        {"WR", K::TextBox, 701,
         "Der Mieter darf im Garten einen Sandkasten aufstellen und ihn bei seinem Auszug wieder entfernen, die "
         "Flaeche wird neu eingesaet",
         Qt::Key_Return},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.typ) + " " + elementSchluessel(fall.art, fall.index) + " " + fall.getippt);
        FensterUmgebung u(fall.typ);
        Vertragsformular& f = u.oeffnen();
        if (fall.art == K::ComboBox && fall.index == 401)
            f.model().setzeEintraege(*f.model().finden(K::ComboBox, 401), {"Wohnfläche Wohnfläche", "Personen"});
        hinein(u, fall.art, fall.index);
        QWidget* w = u.feld(fall.art, fall.index);
        QLineEdit* z = zeileVon(w);
        ASSERT_NE(z, nullptr);
        // The first time the focus goes (the wrapped line loses it while
        // the text is typed).
        std::optional<int> beimGehen;
        // Disconnected before beimGehen goes: closing the window at the end
        // of the case moves the focus once more.
        struct Verbindung {
            QMetaObject::Connection c;
            ~Verbindung() { QObject::disconnect(c); }
        } const verbindung{QObject::connect(qApp, &QApplication::focusChanged, &f, [&](QWidget* alt, QWidget*) {
            if (!beimGehen && (alt == w || w->isAncestorOf(alt))) beimGehen = z->cursorPosition();
        })};
        tippen(QString::fromUtf8(fall.getippt));
        taste(fall.taste);
        ASSERT_TRUE(warten([w] { return !w->hasFocus(); }));
        ASSERT_TRUE(beimGehen.has_value());
        EXPECT_FALSE(z->text().isEmpty());
        EXPECT_EQ(*beimGehen, 0) << z->text().toStdString();
        EXPECT_EQ(z->cursorPosition(), 0);
        EXPECT_EQ(u.tp.meldungen.unerwartet(), 0);
    }
}

TEST(TextAnfangFenster, BetragInWortenZeigtSeinenAnfang) {
    // GEW: the rent and the deposit in words, computed when the amount is
    // left; at the opening size and maximised.
    FensterUmgebung u("GEW");
    Vertragsformular& f = u.oeffnen();
    const struct {
        int betrag;
        int worte;
        const char* getippt;
        const char* anfang;
    } faelle[] = {{300, 301, "18500", "eins"}, {501, 502, "7000", "sieben"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.betrag);
        hinein(u, K::TextBox, fall.betrag);
        tippen(QString::fromLatin1(fall.getippt));
        taste(Qt::Key_Tab);
        QLineEdit* worte = zeile(u, fall.worte);
        ASSERT_TRUE(warten([&] { return !worte->text().isEmpty(); }));
        // Tab on through the words, as the user goes on.
        if (worte->hasFocus()) taste(Qt::Key_Tab);
        ASSERT_TRUE(warten([&] { return !worte->hasFocus(); }));
        QCoreApplication::processEvents();
        ASSERT_TRUE(worte->text().startsWith(QString::fromLatin1(fall.anfang), Qt::CaseInsensitive))
            << worte->text().toStdString();
        ASSERT_TRUE(zuSchmal(worte)) << worte->text().toStdString();
        EXPECT_EQ(worte->cursorPosition(), 0);
        EXPECT_TRUE(meldungenZu(f, worte).isEmpty()) << meldungenZu(f, worte).join(QLatin1Char('\n')).toStdString();
    }
    f.resize(1920, 1040);
    QCoreApplication::processEvents();
    for (const auto& fall : faelle) {
        QLineEdit* worte = zeile(u, fall.worte);
        seiteZeigen(u, worte);
        EXPECT_EQ(worte->cursorPosition(), 0);
        EXPECT_TRUE(meldungenZu(f, worte).isEmpty()) << meldungenZu(f, worte).join(QLatin1Char('\n')).toStdString();
    }
}

// --- The focus in sight ------------------------------------------------------------

// Whether the whole widget shows in its page's visible part (of one wider
// or taller than that part, its start).
bool imBlick(Vertragsformular& f, QWidget* w) {
    for (int i = 0; i < f.panelAnzahl(); ++i) {
        QScrollArea* p = f.panel(i);
        if (!p->isAncestorOf(w)) continue;
        const QRect sicht = p->viewport()->rect();
        const QSize groesse(std::min(w->width(), sicht.width() - 20), std::min(w->height(), sicht.height() - 20));
        return sicht.contains(QRect(p->viewport()->mapFromGlobal(w->mapToGlobal(QPoint(0, 0))), groesse));
    }
    return true;  // not on a page
}

class FokusImBlick : public ::testing::TestWithParam<const char*> {};

TEST_P(FokusImBlick, TabUndEnterScrollenZumFeld) {
    // At the opening size: through every page by Tab, then by Enter; the
    // field that has the focus shows whole each time.
    FensterUmgebung u(GetParam());
    Vertragsformular& f = u.oeffnen();
    const auto& folge = f.model().tabFolge();
    int geprueft = 0;
    for (Qt::Key k : {Qt::Key_Tab, Qt::Key_Return}) {
        for (int seite = 0; seite < f.panelAnzahl(); ++seite) {
            // The first text box of the page in the focus order.
            std::optional<FeldRef> erstes;
            for (ElementId id : folge) {
                const FormElement& e = f.model().element(id);
                if (e.seite == seite && e.art == K::TextBox && e.sichtbar && e.aktiv) {
                    erstes = FeldRef{e.art, e.index};
                    break;
                }
            }
            if (!erstes) continue;
            hinein(u, erstes->art, erstes->index);
            for (int schritt = 0; schritt < 40; ++schritt) {
                QWidget* w = QApplication::focusWidget();
                if (!w || !f.panel(seite)->isAncestorOf(w)) break;
                EXPECT_TRUE(imBlick(f, w))
                    << GetParam() << " Seite " << seite + 1 << ": " << w->objectName().toStdString();
                ++geprueft;
                // Only boxes go on by Enter; a check box or button takes Tab.
                const bool feld = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
                taste(feld ? k : Qt::Key_Tab);
                if (QApplication::focusWidget() == w) warten([w] { return QApplication::focusWidget() != w; });
                if (QApplication::focusWidget() == w) break;
            }
        }
    }
    EXPECT_GT(geprueft, 20);
    EXPECT_EQ(u.tp.meldungen.unerwartet(), 0);
}

INSTANTIATE_TEST_SUITE_P(Typen, FokusImBlick, ::testing::Values("WR", "EFH", "EW", "GEW", "GAR"),
                         [](const auto& info) { return std::string(info.param); });

// --- Enter through the agreement lines ---------------------------------------------

TEST(VereinbarungenFenster, EnterGehtVonZeileZuZeileDerKnopfKommtDanach) {
    struct Fall {
        const char* typ;
        int erste;
        int letzte;
        int knopf;
    };
    const Fall faelle[] = {
        {"GAR", 300, 304, 0}, {"WR", 701, 718, 0},  {"EW", 701, 718, 0},  {"EFH", 701, 718, 0},
        {"WR", 601, 603, 1},  {"GEW", 601, 618, 0}, {"GEW", 619, 635, 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.typ) + " " + std::to_string(fall.erste));
        FensterUmgebung u(fall.typ);
        u.oeffnen();
        hinein(u, K::TextBox, fall.erste);
        // Letters typed after Enter go into the next line, never to the button.
        tippen(QStringLiteral("Eins"));
        taste(Qt::Key_Return);
        QWidget* zweite = u.feld(K::TextBox, fall.erste + 1);
        ASSERT_TRUE(warten([zweite] { return zweite->hasFocus(); }))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "-");
        tippen(QStringLiteral("Zwei "));
        EXPECT_EQ(zeile(u, fall.erste + 1)->text(), QStringLiteral("Zwei "));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // The button follows the block's last line.
        EXPECT_EQ(platform::FokusWaechter::tabZiel(u.feld(K::TextBox, fall.letzte), true),
                  u.feld(K::BlockButton, fall.knopf));
    }
}

// --- The calendar ------------------------------------------------------------------

QCalendarWidget* kalenderOeffnen(FensterUmgebung& u, int index) {
    hinein(u, K::ComboBox, index);
    combo(u, index)->showPopup();
    QCalendarWidget* k = u.form->kalender()->widget();
    if (!k || !warten([k] { return k->isVisible() && k->hasFocus(); })) return nullptr;
    return k;
}

TEST(KalenderTastatur, MonatJahrUndReturnNehmenDenTag) {
    FensterUmgebung u("WR");
    u.oeffnen();
    QCalendarWidget* k = kalenderOeffnen(u, 0);
    ASSERT_NE(k, nullptr);
    const QDate heute = k->selectedDate();

    // The month menu: January, the calendar stays open.
    auto* monat = k->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(monat, nullptr);
    QTimer::singleShot(0, [] {
        warten([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; });
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menue, nullptr);
        QAction* januar = menue->actions().value(0);
        ASSERT_NE(januar, nullptr);
        QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(januar).center());
    });
    QTest::mouseClick(monat, Qt::LeftButton);
    ASSERT_TRUE(warten([] { return QApplication::activePopupWidget() == nullptr; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(k->monthShown(), 1);
    // The offscreen platform leaves no window active after a popup.
    u.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(u.form.data()));
    EXPECT_TRUE(k->isVisible());

    // The year field: 1986, Return; the calendar stays open.
    auto* jahrKnopf = k->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
    ASSERT_NE(jahrKnopf, nullptr);
    ASSERT_TRUE(jahrKnopf->isVisible());
    QTest::mouseClick(jahrKnopf, Qt::LeftButton);
    auto* jahr = k->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
    ASSERT_NE(jahr, nullptr);
    ASSERT_TRUE(warten([jahr] { return jahr->isVisible(); }));
    ASSERT_TRUE(warten([jahr] { return jahr->hasFocus(); }))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "-");
    jahr->selectAll();
    tippen(QStringLiteral("1986"));
    taste(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(k->yearShown(), 1986);
    EXPECT_EQ(combo(u, 0)->currentText(), QString());

    // Return on the highlighted day takes it.
    auto* tage = k->findChild<QTableView*>();
    ASSERT_NE(tage, nullptr);
    tage->setFocus();
    ASSERT_TRUE(warten([tage] { return tage->hasFocus(); }));
    const QDate tag = k->selectedDate();
    EXPECT_EQ(tag.year(), 1986);
    EXPECT_EQ(tag.month(), 1);
    EXPECT_EQ(tag.day(), std::min(heute.day(), 31));
    taste(Qt::Key_Return);
    ASSERT_TRUE(warten([k] { return !k->isVisible(); }));
    EXPECT_EQ(combo(u, 0)->currentText(), tag.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_TRUE(warten([&] { return combo(u, 0)->hasFocus(); }));
}

TEST(KalenderTastatur, EscapeSchliesstOhneAenderung) {
    FensterUmgebung u("WR");
    u.oeffnen();
    combo(u, 200)->setEditText(QStringLiteral("01.04.2026"));
    QCalendarWidget* k = kalenderOeffnen(u, 200);
    ASSERT_NE(k, nullptr);
    taste(Qt::Key_Right);  // another day highlighted
    taste(Qt::Key_Escape);
    ASSERT_TRUE(warten([k] { return !k->isVisible(); }));
    EXPECT_EQ(combo(u, 200)->currentText(), QStringLiteral("01.04.2026"));
    EXPECT_TRUE(warten([&] { return combo(u, 200)->hasFocus(); }));
    EXPECT_EQ(u.tp.meldungen.unerwartet(), 0);
}

// --- The note at a refused date ----------------------------------------------------

TEST(HinweisFenster, GehtMitDemKalenderUndDemGueltigenTag) {
    FensterUmgebung u("WR");
    Vertragsformular& f = u.oeffnen();
    auto hinweis = [&f]() -> QLabel* {
        auto* l = f.findChild<QLabel*>(QStringLiteral("feldHinweis"));
        return l && l->isVisible() ? l : nullptr;
    };
    hinein(u, K::ComboBox, 0);
    tippen(QStringLiteral("31.02.1980"));
    taste(Qt::Key_Tab);
    ASSERT_TRUE(warten([&] { return hinweis() != nullptr; }));
    EXPECT_TRUE(combo(u, 0)->hasFocus());
    // The calendar opens for the field: no note lies over it.
    combo(u, 0)->showPopup();
    QCalendarWidget* k = f.kalender()->widget();
    ASSERT_TRUE(k && warten([k] { return k->isVisible(); }));
    if (QLabel* l = hinweis()) {
        const QRect notiz(l->mapToGlobal(QPoint(0, 0)), l->size());
        const QRect kalender(k->mapToGlobal(QPoint(0, 0)), k->size());
        EXPECT_FALSE(notiz.intersects(kalender));
    }
    // A day taken by Return: the value is accepted, the note is gone.
    taste(Qt::Key_Return);
    ASSERT_TRUE(warten([k] { return !k->isVisible(); }));
    EXPECT_EQ(hinweis(), nullptr);
    EXPECT_FALSE(f.feldSteuerung()->hinweisFeld());
    EXPECT_EQ(combo(u, 0)->currentText(), k->selectedDate().toString(QStringLiteral("dd.MM.yyyy")));
}

// A malformed date typed into a date combo, a tenant's "geb. am" first: Tab
// leaves the focus and the note at it, a click into the next date combo
// does not get past it either, and the interim save (F7) stops there
// without writing the contract data. The typed text stays for correction.
TEST(HinweisFenster, UngueltigesDatumWirdNichtGespeichert) {
    const struct {
        const char* typ;
        int feld;
        int naechstes;
        const char* ein;
        const char* hinweis;
    } faelle[] = {
        {"WR", 0, 1, "2 1299", "Kein gültiges Datum"},
        {"EFH", 0, 1, "2 122099", "Kein gültiges Datum"},
        {"EW", 0, 1, "2 5", "Kein gültiges Datum"},
        {"GAR", 0, 1, "2099-12-3x", "Kein gültiges Datum"},
        {"GEW", 200, 201, "2 1299", "Kein gültiges Datum"},
        {"WR", 0, 1, "2099-12-03", "Ein Geburtsdatum kann nicht in der Zukunft liegen."},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(std::string(c.typ) + " " + c.ein);
        FensterUmgebung u(c.typ);
        Vertragsformular& f = u.oeffnen();
        f.befehleAnschliessen();
        u.tp.meldungen.reaktion = [](const platform::Meldung& m) -> std::optional<platform::Antwort> {
            return m.knoepfe == platform::Knoepfe::JaNein ? platform::Antwort::Ja : platform::Antwort::OK;
        };
        auto hinweis = [&f]() -> QString {
            auto* l = f.findChild<QLabel*>(QStringLiteral("feldHinweis"));
            return l && l->isVisible() ? l->text() : QString();
        };
        const auto archiv = u.vertrag.archivDatei;
        ASSERT_FALSE(archiv.empty());
        const bool archivVorher = std::filesystem::exists(archiv);
        QComboBox* feld = combo(u, c.feld);
        hinein(u, K::ComboBox, c.feld);
        tippen(QString::fromUtf8(c.ein));
        taste(Qt::Key_Tab);
        EXPECT_TRUE(warten([&] { return hinweis().startsWith(QString::fromUtf8(c.hinweis)); }))
            << hinweis().toStdString();
        EXPECT_TRUE(feld->hasFocus());

        // A click into the next date: the check runs again and refuses again.
        QLineEdit* naechstes = combo(u, c.naechstes)->lineEdit();
        ASSERT_NE(naechstes, nullptr);
        QTest::mouseClick(naechstes, Qt::LeftButton, {}, naechstes->rect().center());
        QTest::qWait(150);  // what the click sets going runs to its end
        EXPECT_TRUE(feld->hasFocus());
        EXPECT_FALSE(naechstes->hasFocus());
        EXPECT_TRUE(hinweis().startsWith(QString::fromUtf8(c.hinweis)));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
        QTest::qWait(150);
        EXPECT_TRUE(feld->hasFocus());
        EXPECT_EQ(std::filesystem::exists(archiv), archivVorher);
        EXPECT_EQ(feld->currentText().toStdString(), c.ein);
        EXPECT_EQ(f.model().element(*f.model().finden(K::ComboBox, c.feld)).text, c.ein);
        for (const auto& m : u.tp.meldungen.gezeigt()) EXPECT_NE(m.titel, "Mietvertrag zwischenspeichern");
    }
}

// --- The block editor's lines ------------------------------------------------------

TEST(BlockEditorZeilen, UnveraenderteZeilenKommenUnveraendertZurueck) {
    // Four lines typed into the fields, each close to the printed width:
    // OK without a change gives back the same four lines.
    FensterUmgebung u("WR");
    Vertragsformular& f = u.oeffnen();
    const double grenze = druckLaenge(f.model().element(*f.model().finden(K::TextBox, 701)).tag) * u.vertrag.lenFaktor;
    const char* woerter[] = {"Mietsache ", "Garten ", "Keller ", "Dachboden "};
    std::vector<std::string> zeilen;
    for (const char* wort : woerter) {
        std::string z;
        while (f.breitenMass().breite(z + wort + "x") <= grenze) z += wort;
        zeilen.push_back(trimmen(z));
    }
    for (int k = 0; k < 4; ++k) zeile(u, 701 + k)->setText(QString::fromStdString(zeilen[k]));
    QWidget* knopf = u.feld(K::BlockButton, 0);
    seiteZeigen(u, knopf);
    std::vector<std::string> gezeigt;
    QTimer::singleShot(0, [&gezeigt] {
        FrmTextBea* d = nullptr;
        warten([&d] {
            d = qobject_cast<FrmTextBea*>(QApplication::activeModalWidget());
            return d != nullptr;
        });
        ASSERT_NE(d, nullptr);
        gezeigt = d->anzeigeZeilen();
        QTest::mouseClick(d->cmdOK(), Qt::LeftButton);
    });
    QTest::mouseClick(knopf, Qt::LeftButton);
    ASSERT_TRUE(warten([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(gezeigt, zeilen);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(zeile(u, 701 + k)->text().toStdString(), zeilen[k]) << k;
    EXPECT_EQ(zeile(u, 705)->text(), QString());
}

// --- The menus by keyboard ---------------------------------------------------------

TEST(MenueTastatur, AltBuchstabeUndF10OeffnenDieMenues) {
    FensterUmgebung u("WR");
    Vertragsformular& f = u.oeffnen();
    hinein(u, K::TextBox, 0);
    QLineEdit* feld = zeile(u, 0);
    const QString vorher = feld->text();
    const struct {
        Qt::Key taste;
        Qt::KeyboardModifiers mods;
        std::string_view band;
    } faelle[] = {
        {Qt::Key_E, Qt::AltModifier, kBandEinstellungen},
        {Qt::Key_D, Qt::AltModifier, kBandDatei},
        {Qt::Key_A, Qt::AltModifier, kBandArchivieren},
        {Qt::Key_F10, Qt::NoModifier, kBandDatei},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.band));
        QTest::keyClick(feld, fall.taste, fall.mods);
        QMenu* menue = f.werkzeuge().menue(fall.band);
        ASSERT_NE(menue, nullptr);
        EXPECT_TRUE(warten([menue] { return QApplication::activePopupWidget() == menue; }));
        QTest::keyClick(menue, Qt::Key_Escape);
        if (QApplication::activePopupWidget()) QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        ASSERT_TRUE(warten([] { return QApplication::activePopupWidget() == nullptr; }));
        EXPECT_EQ(feld->text(), vorher);  // no letter typed into the field
    }
    // Every heading has its own letter.
    QStringList buchstaben;
    for (QAction* a : f.menuBar()->actions()) {
        const QKeySequence k = QKeySequence::mnemonic(a->text());
        EXPECT_FALSE(k.isEmpty()) << a->text().toStdString();
        EXPECT_FALSE(buchstaben.contains(k.toString())) << a->text().toStdString();
        buchstaben << k.toString();
    }
}

TEST(MenueTastatur, ZugriffsBuchstabenDerUeberschriften) {
    const std::vector<QString> gew{QStringLiteral("Datei"),         QStringLiteral("Einstellungen"),
                                   QStringLiteral("Heizkosten Vz"), QStringLiteral("Datensicherung"),
                                   QStringLiteral("Archiv"),        QStringLiteral("Hilfe"),
                                   QStringLiteral("Talmo")};
    EXPECT_EQ(zugriffsStellen(gew), (std::vector<int>{0, 0, 0, 4, 0, 1, 0}));
    EXPECT_EQ(zugriffsStellen({QStringLiteral("Datei"), QStringLiteral("Datensicherung"), QStringLiteral("Hilfe")}),
              (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(zugriffsStellen({QStringLiteral("ab"), QStringLiteral("ba"), QStringLiteral("ab")}),
              (std::vector<int>{0, 0, -1}));
}

}  // namespace
}  // namespace dorvala::contract
