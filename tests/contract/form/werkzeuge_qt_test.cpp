// The Qt menu bar, toolbar, hint window and key preview of a contract form,
// in a small host window (offscreen).

#include "contract/form/werkzeuge_qt.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTextDocument>
#include <QToolBar>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "contract/commands/vzhk_menue.h"
#include "core/ini.h"

namespace dorvala::contract {
namespace {

// A caption as shown: the "&" before the access letter takes no room.
QString ohneZugriffszeichen(QString text) {
    // A doubled "&&" shows a literal ampersand. It is parked as \x01 so that removing the single
    // access marks does not eat it, then it is put back as one "&". For example, "&Daten && Mehr"
    // becomes "Daten & Mehr".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

using Namen = std::vector<std::string>;

// Counts the keys that reach a widget.
class TastenZaehler : public QObject {
public:
    // Holds the key codes of KeyPress events only, in the order they arrived.
    std::vector<int> tasten;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) tasten.push_back(static_cast<QKeyEvent*>(e)->key());
        // Returning false lets every key go on to the widget, so the counter watches without
        // changing what the field receives.
        return false;
    }
};

// Host window for one contract type. It builds the tool bands, a temporary user file, a command
// control whose dispatcher and help callbacks write into verteilt and hilfe, and a main window
// with one text field. WerkzeugeQt and FunktionsTastenFilter are Qt children of that window.
class Gastfenster {
public:
    explicit Gastfenster(std::string_view typ, bool layoutModus = false) : leiste(werkzeugLeisteFuer(typ)) {
        // mkdtemp fills in the XXXXXX in place. If it fails, ordner stays empty and the user file
        // becomes the relative path "Benutzer.txt".
        std::string muster = (std::filesystem::temp_directory_path() / "dorvala-werkzeuge-XXXXXX").string();
        if (::mkdtemp(muster.data())) ordner = muster;
        benutzer = ordner / "Benutzer.txt";
        layoutMenueAnpassen(leiste, layoutModus);
        BefehlsVerbindungen v;
        // The lambdas capture this. That holds up because the object can be neither copied nor
        // moved: its unique_ptr and QObject members forbid copying, and the declared destructor
        // suppresses the implicit move.
        v.verteiler = [this](std::string_view n) { verteilt.emplace_back(n); };
        v.hilfeOeffnen = [this] { ++hilfe; };
        steuerung = std::make_unique<Befehlssteuerung>(leiste, benutzer, layoutModus, std::move(v));
        steuerung->TB_Set(kBefehlsListe);
        fenster = std::make_unique<QMainWindow>();
        feld = new QLineEdit(fenster.get());
        fenster->setCentralWidget(feld);
        werkzeuge = new WerkzeugeQt(leiste, *steuerung, fenster.get());
        tasten = new FunktionsTastenFilter(fenster.get(), *steuerung);
        feld->installEventFilter(&imFeld);
    }
    ~Gastfenster() {
        // The window goes first, taking its child widgets with it. That ends the field filtered by
        // imFeld before imFeld itself is destroyed, which it would be earlier under reverse member
        // order.
        fenster.reset();
        std::error_code ec;
        // The error_code overload keeps a failed or empty removal from throwing out of the
        // destructor.
        std::filesystem::remove_all(ordner, ec);
    }

    Namen sichtbareUeberschriften() const {
        Namen r;
        for (QAction* a : werkzeuge->menueLeiste()->actions())
            if (a->isVisible()) r.push_back(ohneZugriffszeichen(a->text()).toStdString());
        return r;
    }
    // Sends a key press to the text field as the window system would.
    bool taste(int qtTaste, Qt::KeyboardModifiers mods = Qt::NoModifier, QWidget* ziel = nullptr) {
        QKeyEvent e(QEvent::KeyPress, qtTaste, mods);
        // sendEvent runs the target's event filters first. Without a target the field gets the
        // key, as the focused widget would.
        QApplication::sendEvent(ziel ? ziel : feld, &e);
        return e.isAccepted();
    }

    std::filesystem::path ordner;
    std::filesystem::path benutzer;
    WerkzeugLeiste leiste;
    std::unique_ptr<Befehlssteuerung> steuerung;
    std::unique_ptr<QMainWindow> fenster;
    QLineEdit* feld = nullptr;
    WerkzeugeQt* werkzeuge = nullptr;
    FunktionsTastenFilter* tasten = nullptr;
    TastenZaehler imFeld;
    Namen verteilt;
    int hilfe = 0;
};

// Top-level headings depend on the type and the layout mode. GAR in layout mode adds "Talmo", and
// GEW adds "Heizkosten Vz" before "Datensicherung".
TEST(WerkzeugeQt, MenueLeisteJeTypUndLayoutModus) {
    EXPECT_EQ(Gastfenster("WR").sichtbareUeberschriften(),
              (Namen{"Datei", "Einstellungen", "Datensicherung", "Archiv", "Hilfe"}));
    EXPECT_EQ(Gastfenster("GAR", true).sichtbareUeberschriften(),
              (Namen{"Datei", "Einstellungen", "Datensicherung", "Archiv", "Hilfe", "Talmo"}));
    Gastfenster gew("GEW");
    EXPECT_EQ(gew.sichtbareUeberschriften(),
              (Namen{"Datei", "Einstellungen", "Heizkosten Vz", "Datensicherung", "Archiv", "Hilfe"}));
    // The heading action is named by its tool and opens the band's menu.
    QAction* vz = gew.werkzeuge->aktion(kBandMenue, kWzVzHeizk);
    ASSERT_NE(vz, nullptr);
    EXPECT_EQ(vz->objectName(), "hmnVzHeizk");
    EXPECT_EQ(vz->menu(), gew.werkzeuge->menue(kBandVzHeizk));
    EXPECT_EQ(gew.werkzeuge->menue(kBandVzHeizk)->objectName(), "mnuVzHeizk");
    // WR has the band's menu but no heading for it.
    Gastfenster wr("WR");
    ASSERT_NE(wr.werkzeuge->menue(kBandVzHeizk), nullptr);
    // No heading in WR's menu bar may open the band's menu, even though the menu itself exists.
    for (QAction* a : wr.werkzeuge->menueLeiste()->actions()) EXPECT_NE(a->menu(), wr.werkzeuge->menue(kBandVzHeizk));
    EXPECT_EQ(Gastfenster("GAR").werkzeuge->menue(kBandVzHeizk), nullptr);
}

// Separators are recorded as "|" in the name list but add no tooltip. That is why nine names face
// six tips.
TEST(WerkzeugeQt, KnoepfeTippsUndTrenner) {
    Gastfenster g("EFH");
    Namen namen, tipps;
    int trenner = 0;
    for (QAction* a : g.werkzeuge->werkzeugLeiste()->actions()) {
        if (a->isSeparator()) {
            ++trenner;
            namen.push_back("|");
            continue;
        }
        namen.push_back(a->objectName().toStdString());
        tipps.push_back(a->toolTip().toStdString());
        EXPECT_FALSE(a->icon().isNull()) << namen.back();
        EXPECT_FALSE(a->isCheckable());
    }
    EXPECT_EQ(namen, (Namen{"NEW", "OPEN", "SAVE", "|", "DRUCK", "|", "DR_EINR", "|", "END"}));
    EXPECT_EQ(tipps, (Namen{"Neu (F5)", "Zwischengespeicherte Daten öffnen (F6)",
                            "Aktuelle Vertragsdaten zwischenspeichern (F7)", "Drucken (F8)", "Druckerauswahl (F09)",
                            "Beenden (F12)"}));
    // The same tool carries a different caption on the Datei band than on the toolbar.
    EXPECT_EQ(g.werkzeuge->aktion(kBandDatei, kWzDruck)->text(), "Druckvorschau");
    EXPECT_EQ(g.werkzeuge->aktion(kBandToolBar, kWzDruck)->text(), "Drucken");
    EXPECT_TRUE(g.werkzeuge->aktion(kBandDatei, kWzLinie)->isSeparator());
    EXPECT_EQ(g.werkzeuge->aktion(kBandHilfe, kWzHilfe)->toolTip(), "Hilfe (F1)");

    // The interim-save switch hides the buttons, not the menu entries; the
    // print tip follows the printer.
    zwischenspeicherKnoepfeZeigen(g.leiste, false);
    druckTippSetzen(g.leiste, "Laser 1");
    EXPECT_FALSE(g.werkzeuge->aktion(kBandToolBar, kWzSichern)->isVisible());
    EXPECT_FALSE(g.werkzeuge->aktion(kBandToolBar, kWzOeffnen)->isVisible());
    EXPECT_TRUE(g.werkzeuge->aktion(kBandDatei, kWzSichern)->isVisible());
    // After the printer is set, the button's tip switches from "Drucken (F8)" to the preview text
    // followed by the printer name.
    EXPECT_EQ(g.werkzeuge->aktion(kBandToolBar, kWzDruck)->toolTip(), "Druckvorschau (F8) Laser 1");

    // An unknown image name yields an empty icon rather than a failure.
    EXPECT_TRUE(werkzeugBild("ANDERS").isNull());
}

TEST(WerkzeugeQt, GezeigteLeisteFolgtSichtbarkeitErstNachNeuemLayout) {
    Gastfenster g("WR");
    // The switch is set before the window is shown, and there it takes effect at once.
    zwischenspeicherKnoepfeZeigen(g.leiste, false);  // at the load, before the window shows
    g.fenster->show();
    QAction* sichern = g.werkzeuge->aktion(kBandToolBar, kWzSichern);
    QAction* oeffnen = g.werkzeuge->aktion(kBandToolBar, kWzOeffnen);
    EXPECT_FALSE(sichern->isVisible());

    // Switched on later: the buttons wait for the layout (or the next start).
    zwischenspeicherKnoepfeZeigen(g.leiste, true);
    EXPECT_FALSE(sichern->isVisible());
    EXPECT_FALSE(oeffnen->isVisible());
    EXPECT_TRUE(g.werkzeuge->aktion(kBandDatei, kWzSichern)->isVisible());
    g.leiste.layoutNeuBerechnen();
    EXPECT_TRUE(sichern->isVisible());
    EXPECT_TRUE(oeffnen->isVisible());

    // Switched off: hidden once the layout is recomputed.
    zwischenspeicherKnoepfeZeigen(g.leiste, false);
    // Switching off while shown also waits: the button stays visible until the layout is
    // recomputed.
    EXPECT_TRUE(sichern->isVisible());
    g.leiste.layoutNeuBerechnen();
    EXPECT_FALSE(sichern->isVisible());
    EXPECT_FALSE(oeffnen->isVisible());
}

// Printer names are rendered the way a tooltip would be, as rich text when Qt guesses markup. They
// must still read back literally: "<b>Büro</b>" keeps its tags rather than turning bold, and "A
// &lt; B" must not become "A < B".
TEST(WerkzeugeQt, DruckerNameImTippIstKeinMarkup) {
    const struct { std::string drucker; } faelle[] = {{"Laser 1"}, {"<b>Büro</b>"}, {"A &lt; B"}, {"<img src=x>"}};
    for (const auto& f : faelle) {
        Gastfenster g("GAR");
        druckTippSetzen(g.leiste, f.drucker);
        const QString tipp = g.werkzeuge->aktion(kBandToolBar, kWzDruck)->toolTip();
        QTextDocument dokument;
        if (Qt::mightBeRichText(tipp))
            dokument.setHtml(tipp);
        else
            dokument.setPlainText(tipp);
        EXPECT_EQ(dokument.toPlainText().toStdString(), "Druckvorschau (F8) " + f.drucker) << f.drucker;
    }
}

TEST(WerkzeugeQt, AusgeloesteAktionenErreichenDenVerteiler) {
    Gastfenster g("WR");
    g.werkzeuge->aktion(kBandToolBar, kWzDruck)->trigger();
    g.werkzeuge->aktion(kBandDatei, kWzEnde)->trigger();
    g.werkzeuge->aktion(kBandEinstellungen, "mnuVerteiler")->trigger();
    // Each triggered action passes its object name to the dispatcher, in trigger order, whatever
    // band it sits on.
    EXPECT_EQ(g.verteilt, (Namen{"DRUCK", "END", "mnuVerteiler"}));

    // A disabled entry cannot be triggered.
    g.leiste.setzeAktiv(*g.leiste.eintrag(kBandToolBar, kWzNeu), false);
    QAction* neu = g.werkzeuge->aktion(kBandToolBar, kWzNeu);
    EXPECT_FALSE(neu->isEnabled());
    neu->trigger();
    EXPECT_EQ(g.verteilt.size(), 3u);
}

TEST(WerkzeugeQt, EinAusloesenSchaltetDenHakenGenauEinmal) {
    Gastfenster g("GEW");
    const auto beschriftung = [](int i) -> std::optional<std::string> { return "Posten " + std::to_string(i); };
    // The source file does not exist, yet the menu still gets 25 entries labelled by the callback.
    // "VZHK408" is one of them, as "Posten 408".
    vzHeizkMenueLaden(g.leiste, g.ordner / "fehlt.txt", g.benutzer, beschriftung, g.steuerung->klicksIgnorieren());
    QMenu* menue = g.werkzeuge->menue(kBandVzHeizk);
    ASSERT_EQ(menue->actions().size(), 25);
    QAction* a = g.werkzeuge->aktion(kBandVzHeizk, "VZHK408");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isCheckable());
    EXPECT_FALSE(a->isChecked());
    EXPECT_EQ(a->text(), "Posten 408");

    // Each trigger flips the check exactly once and writes it to the user file's "GEWVZHK"
    // section: "-1" when checked, "0" when cleared. The dispatcher is never called.
    a->trigger();
    EXPECT_TRUE(a->isChecked());
    EXPECT_TRUE(vzhkAngehakt(g.leiste, 408));
    EXPECT_EQ(iniLesen("GEWVZHK", "VZHK408", g.benutzer), "-1");
    a->trigger();
    EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(vzhkAngehakt(g.leiste, 408));
    EXPECT_EQ(iniLesen("GEWVZHK", "VZHK408", g.benutzer), "0");
    EXPECT_TRUE(g.verteilt.empty());
}

TEST(WerkzeugeQt, EwIgnoriertDenKlickUndBehaeltDenHaken) {
    Gastfenster g("EW");
    const auto beschriftung = [](int) -> std::optional<std::string> { return "x"; };
    vzHeizkMenueLaden(g.leiste, g.ordner / "fehlt.txt", g.benutzer, beschriftung, g.steuerung->klicksIgnorieren());
    QAction* a = g.werkzeuge->aktion(kBandVzHeizk, "VZHK401");
    // klicksIgnorieren returns a reference, so this assignment sets the control's own flag. The
    // click then leaves the entry unchecked and stores "0".
    g.steuerung->klicksIgnorieren() = true;
    a->trigger();
    EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(vzhkAngehakt(g.leiste, 401));
    EXPECT_EQ(iniLesen("EWVZHK", "VZHK401", g.benutzer), "0");
}

TEST(WerkzeugeQt, FunktionstastenUeberDieTastenvorschau) {
    Gastfenster g("WR");
    g.fenster->show();
    g.feld->setFocus();

    struct Fall {
        int taste;
        Qt::KeyboardModifiers mods;
        Namen befehl;
    };
    // Ctrl and Shift do not change F8's command. F2 to F4, F10 and F11 map to nothing, and F1 goes
    // to the help callback rather than the dispatcher.
    const std::vector<Fall> faelle{
        {Qt::Key_F8, Qt::NoModifier, {"DRUCK"}},    {Qt::Key_F8, Qt::ControlModifier, {"DRUCK"}},
        {Qt::Key_F8, Qt::ShiftModifier, {"DRUCK"}}, {Qt::Key_F5, Qt::NoModifier, {"NEW"}},
        {Qt::Key_F6, Qt::NoModifier, {"OPEN"}},     {Qt::Key_F7, Qt::NoModifier, {"SAVE"}},
        {Qt::Key_F9, Qt::NoModifier, {"DR_EINR"}},  {Qt::Key_F12, Qt::NoModifier, {"END"}},
        {Qt::Key_F2, Qt::NoModifier, {}},           {Qt::Key_F3, Qt::NoModifier, {}},
        {Qt::Key_F4, Qt::NoModifier, {}},           {Qt::Key_F10, Qt::NoModifier, {}},
        {Qt::Key_F11, Qt::NoModifier, {}},          {Qt::Key_F1, Qt::NoModifier, {}},
    };
    for (const auto& f : faelle) {
        g.verteilt.clear();
        g.taste(f.taste, f.mods);
        EXPECT_EQ(g.verteilt, f.befehl) << f.taste;
    }
    // The preview swallows every function key in the list, including those without a command.
    EXPECT_TRUE(g.imFeld.tasten.empty());  // no function key reached the field
    EXPECT_EQ(g.hilfe, 1);

    // Disabled DRUCK: F8 and Ctrl+F8 do nothing and are swallowed all the same.
    g.steuerung->TB_Set(";NEW;");
    g.verteilt.clear();
    g.taste(Qt::Key_F8);
    g.taste(Qt::Key_F8, Qt::ControlModifier);
    EXPECT_TRUE(g.verteilt.empty());
    EXPECT_TRUE(g.imFeld.tasten.empty());

    // Other keys and Alt+F4 pass on to the field.
    g.taste(Qt::Key_A);
    g.taste(Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(g.imFeld.tasten, (std::vector<int>{Qt::Key_A, Qt::Key_F4}));
    EXPECT_TRUE(g.verteilt.empty());
}

TEST(WerkzeugeQt, TastenvorschauNurImEigenenFenster) {
    Gastfenster g("WR");
    QWidget anderes;
    QLineEdit anderesFeld(&anderes);
    TastenZaehler zaehler;
    anderesFeld.installEventFilter(&zaehler);
    // The key goes to a field in a window the filter does not serve. Nothing is dispatched, and
    // the field gets the key.
    g.taste(Qt::Key_F8, Qt::NoModifier, &anderesFeld);
    EXPECT_TRUE(g.verteilt.empty());
    EXPECT_EQ(zaehler.tasten, std::vector<int>{Qt::Key_F8});

    // No shortcut of the window takes a function key away from the preview.
    QKeyEvent ueberschreiben(QEvent::ShortcutOverride, Qt::Key_F5, Qt::NoModifier);
    // The event is ignored first, so acceptance can only come from the window's handling. An
    // accepted F5 override means Qt delivers it as a key press that the preview can see; a letter
    // is left to shortcuts.
    ueberschreiben.ignore();
    QApplication::sendEvent(g.feld, &ueberschreiben);
    EXPECT_TRUE(ueberschreiben.isAccepted());
    QKeyEvent buchstabe(QEvent::ShortcutOverride, Qt::Key_A, Qt::NoModifier);
    buchstabe.ignore();
    QApplication::sendEvent(g.fenster.get(), &buchstabe);
    EXPECT_FALSE(buchstabe.isAccepted());
}

TEST(WerkzeugeQt, DieTasteDarfDasFensterSchliessen) {
    auto g = std::make_unique<Gastfenster>("WR");
    // END closes the window from inside the key preview.
    g->steuerung->setzeVerteiler([&g](std::string_view name) {
        if (name == "END") g->fenster.reset();
    });
    QLineEdit* feld = g->feld;
    QKeyEvent e(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
    // The field dies with the window, so the event goes through the filter directly.
    EXPECT_TRUE(g->tasten->eventFilter(feld, &e));
    EXPECT_EQ(g->fenster, nullptr);
}

TEST(WerkzeugeQt, HinweisfensterUeberDerUeberschrift) {
    Gastfenster g("GEW");
    g.fenster->move(300, 200);
    g.fenster->show();

    // Only the "hmnVzHeizk" heading has a hint. Showing one for another name, or closing a hint
    // that is not open, creates nothing.
    g.werkzeuge->hinweisZeigen("mnuDATEI");
    g.werkzeuge->hinweisSchliessen("hmnVzHeizk");  // not open: nothing, nothing created
    EXPECT_EQ(g.werkzeuge->hinweis(), nullptr);

    g.werkzeuge->hinweisZeigen("hmnVzHeizk");
    QWidget* h = g.werkzeuge->hinweis();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(h->objectName(), "frmToolBarMsg");
    EXPECT_TRUE(h->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(h->size(), QSize(398, 39));
    // The hint sits 140 to the right of and 44 below the window frame's top-left corner.
    EXPECT_EQ(h->pos(), g.fenster->frameGeometry().topLeft() + QPoint(140, 44));
    auto* text = h->findChild<QLabel*>("Label1");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text().toStdString(), kHinweisText);
    // Plain text format keeps kHinweisText from being read as markup.
    EXPECT_EQ(text->textFormat(), Qt::PlainText);

    // Shown again: one window, placed again.
    g.fenster->move(500, 250);
    // Showing it again reuses the same widget and moves it to the window's new position.
    g.werkzeuge->hinweisZeigen("hmnVzHeizk");
    EXPECT_EQ(g.werkzeuge->hinweis(), h);
    EXPECT_EQ(h->pos(), g.fenster->frameGeometry().topLeft() + QPoint(140, 44));

    // Closing under another name leaves the hint open.
    g.werkzeuge->hinweisSchliessen("mnuDATEI");
    EXPECT_EQ(g.werkzeuge->hinweis(), h);
    g.werkzeuge->hinweisSchliessen("hmnVzHeizk");
    EXPECT_EQ(g.werkzeuge->hinweis(), nullptr);

    // The menu of the heading sends the two notices.
    QMenu* menue = g.werkzeuge->menue(kBandVzHeizk);
    // The band menu's show and hide signals are wired to open and close the hint.
    Q_EMIT menue->aboutToShow();
    EXPECT_NE(g.werkzeuge->hinweis(), nullptr);
    Q_EMIT menue->aboutToHide();
    EXPECT_EQ(g.werkzeuge->hinweis(), nullptr);

    // The pointer moving over the text closes it.
    g.werkzeuge->hinweisZeigen("hmnVzHeizk");
    text = g.werkzeuge->hinweis()->findChild<QLabel*>("Label1");
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(text, &bewegung);
    EXPECT_EQ(g.werkzeuge->hinweis(), nullptr);
}

TEST(WerkzeugeQt, SchliessenDesFormularsSchliesstDenHinweis) {
    Gastfenster g("GEW");
    g.werkzeuge->hinweisZeigen("hmnVzHeizk");
    QPointer<QWidget> h = g.werkzeuge->hinweis();
    ASSERT_TRUE(h);
    g.fenster.reset();
    EXPECT_TRUE(h.isNull());
}

// The open "Heizkosten Vz" list of a GEW host window, with a few entries.
class OffeneListe {
public:
    // Adds ten long-labelled entries, 401 to 410, so the list has a real size, then shows the host
    // window.
    explicit OffeneListe(Gastfenster& g) : menue(g.werkzeuge->menue(kBandVzHeizk)) {
        for (int i = 401; i <= 410; ++i) {
            const auto ort = g.leiste.eintragHinzufuegen(kBandVzHeizk, i, "VZHK" + std::to_string(i));
            g.leiste.setzeBeschriftung(ort, "Sach- u. Haftpflichtversicherung");
        }
        g.fenster->show();
    }
    ~OffeneListe() {
        // The QPointer guards against the menu having been deleted along with the window.
        if (menue) menue->hide();
    }
    // Opens the list at `punkt` as the menu bar would (the notices follow).
    void oeffnen(QPoint punkt) { menue->popup(punkt); }
    QRect bildschirm() const { return menue->screen()->availableGeometry(); }

    QPointer<QMenu> menue;
};

QRect hinweisText(const QWidget& hinweis) {
    const auto* text = hinweis.findChild<QLabel*>("Label1");
    // Returns the label's rectangle in screen coordinates, or an empty rectangle when the hint has
    // no label.
    return text ? QRect(text->mapToGlobal(QPoint(0, 0)), text->size()) : QRect();
}

TEST(WerkzeugeQt, HinweisStehtNebenDerOffenenListe) {
    struct Fall {
        const char* name;
        bool amRechtenRand;  // the list opens at the screen's right edge
        bool hinweisRechts;
    };
    for (const Fall& f : {Fall{"Platz rechts", false, true}, Fall{"am rechten Rand", true, false}}) {
        SCOPED_TRACE(f.name);
        Gastfenster g("GEW");
        OffeneListe liste(g);
        const QRect frei = liste.bildschirm();
        liste.oeffnen(f.amRechtenRand ? QPoint(frei.right() - 10, frei.top() + 40) : frei.topLeft() + QPoint(60, 40));
        ASSERT_TRUE(liste.menue->isVisible());
        const QRect menue = liste.menue->geometry();
        QWidget* h = g.werkzeuge->hinweis();
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(h->isVisible());
        const QRect hinweis = h->geometry();
        EXPECT_FALSE(hinweis.intersects(menue)) << "Liste und Hinweis überdecken sich";
        EXPECT_TRUE(frei.contains(hinweis)) << "Hinweis außerhalb des Bildschirms";
        EXPECT_EQ(hinweis.top(), menue.top());
        if (f.hinweisRechts)
            EXPECT_EQ(hinweis.left(), menue.right() + 1);
        else
            EXPECT_EQ(hinweis.right() + 1, menue.left());
        EXPECT_EQ(h->size(), QSize(398, 39));

        // Closing the list closes the hint; opened again, it is placed again.
        liste.menue->hide();
        EXPECT_EQ(g.werkzeuge->hinweis(), nullptr);
        liste.oeffnen(frei.topLeft() + QPoint(30, 20));
        ASSERT_NE(g.werkzeuge->hinweis(), nullptr);
        // QRect::right() is left + width − 1, so adding one gives the first pixel past the list's
        // right edge.
        EXPECT_EQ(g.werkzeuge->hinweis()->pos(), liste.menue->geometry().topRight() + QPoint(1, 0));
    }
}

// Only a pointer inside the label's rectangle closes the hint. Its frame corner, the list, and a
// point beyond the hint leave it open.
TEST(WerkzeugeQt, ZeigerUeberDemHinweisSchliesstIhnAuchBeiOffenerListe) {
    // The open list holds the mouse: every move reaches it, wherever the pointer is.
    enum class Ort { HinweisText, HinweisRand, Liste, Daneben };
    struct Fall {
        Ort ort;
        bool geschlossen;
    };
    for (const Fall& f : {Fall{Ort::HinweisText, true}, Fall{Ort::HinweisRand, false}, Fall{Ort::Liste, false},
                          Fall{Ort::Daneben, false}}) {
        SCOPED_TRACE(static_cast<int>(f.ort));
        Gastfenster g("GEW");
        OffeneListe liste(g);
        liste.oeffnen(liste.bildschirm().topLeft() + QPoint(60, 40));
        QPointer<QWidget> h = g.werkzeuge->hinweis();
        ASSERT_TRUE(h);
        const QRect text = hinweisText(*h);
        QPoint global;
        switch (f.ort) {
        case Ort::HinweisText:
            global = text.center();
            break;
        case Ort::HinweisRand:
            global = h->geometry().topLeft();
            break;  // outside the text's rectangle
        case Ort::Liste:
            global = liste.menue->geometry().center();
            break;
        case Ort::Daneben:
            global = h->geometry().bottomRight() + QPoint(20, 20);
            break;
        }
        // The move is sent to the menu, which holds the mouse, with local coordinates mapped from
        // the global point.
        const QPointF lokal = liste.menue->mapFromGlobal(QPointF(global));
        QMouseEvent bewegung(QEvent::MouseMove, lokal, QPointF(global), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(liste.menue, &bewegung);
        EXPECT_EQ(g.werkzeuge->hinweis() == nullptr, f.geschlossen);
        // The hint is dropped from WerkzeugeQt at once but deleted later. Flushing DeferredDelete
        // lets the QPointer show the deletion.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(h.isNull(), f.geschlossen);
        EXPECT_TRUE(liste.menue->isVisible());  // the list stays open
    }
}

// The hint goes right of the list when it fits, otherwise left of it. When neither fits, x is
// clamped to the screen (example: list 380–679, right end 680+398=1078 > 1024, left start 380−398
// < 0, so x=0). Other cases: 376+250=626 fits exactly to 1023; 700+250=950 overflows, so
// 700−398=302. The bottom clamps to 768−39=729, and a top of −20 clamps to 0.
TEST(WerkzeugeQt, PlatzDesHinweisesNebenDerListe) {
    const QSize groesse(398, 39);
    const QRect bildschirm(0, 0, 1024, 768);
    struct Fall {
        const char* name;
        QRect liste;
        QPoint platz;
    };
    for (const Fall& f : {
             Fall{"rechts daneben", QRect(200, 50, 250, 500), QPoint(450, 50)},
             Fall{"rechts passt genau", QRect(376, 50, 250, 500), QPoint(626, 50)},
             Fall{"links am rechten Rand", QRect(700, 50, 250, 500), QPoint(302, 50)},
             Fall{"keine Seite passt: mehr Platz links", QRect(380, 50, 300, 500), QPoint(0, 50)},
             Fall{"unten abgeschnitten", QRect(100, 740, 250, 28), QPoint(350, 729)},
             Fall{"Liste über dem Bildschirm", QRect(100, -20, 250, 200), QPoint(350, 0)},
         }) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(hinweisNebenListe(f.liste, groesse, bildschirm), f.platz);
    }
    // A screen that does not start at 0, 0.
    EXPECT_EQ(hinweisNebenListe(QRect(1900, 100, 200, 300), groesse, QRect(1280, 0, 1024, 768)), QPoint(1502, 100));
}

TEST(WerkzeugeQt, LeisteDarfVorDemFensterGehen) {
    auto leiste = std::make_unique<WerkzeugLeiste>(werkzeugLeisteFuer("GEW"));
    Befehlssteuerung steuerung(*leiste, "Benutzer.txt", false, {});
    auto fenster = std::make_unique<QMainWindow>();
    auto* werkzeuge = new WerkzeugeQt(*leiste, steuerung, fenster.get());
    QAction* druck = werkzeuge->aktion(kBandToolBar, kWzDruck);
    // After the bands are gone, aktion finds nothing, and a stale QAction can be triggered without
    // effect.
    leiste.reset();
    EXPECT_EQ(werkzeuge->aktion(kBandToolBar, kWzDruck), nullptr);
    druck->trigger();  // nothing happens
    fenster.reset();
}

TEST(WerkzeugeQt, TastenCodes) {
    // Qt's F1 to F12 map to 112 to 123. Other keys map to 0, and the keypad modifier is dropped.
    EXPECT_EQ(tastenCodeAusQt(Qt::Key_F1), 112);
    EXPECT_EQ(tastenCodeAusQt(Qt::Key_F8), 119);
    EXPECT_EQ(tastenCodeAusQt(Qt::Key_F12), 123);
    EXPECT_EQ(tastenCodeAusQt(Qt::Key_F13), 0);
    EXPECT_EQ(tastenCodeAusQt(Qt::Key_A), 0);
    EXPECT_EQ(umschaltAusQt(Qt::ShiftModifier | Qt::AltModifier), kUmschaltShift | kUmschaltAlt);
    EXPECT_EQ(umschaltAusQt(Qt::ControlModifier | Qt::KeypadModifier), kUmschaltStrg);
}

}  // namespace
}  // namespace dorvala::contract
