#pragma once
// The Qt face of a contract form's toolbar control: a QMenuBar with one QMenu
// per heading and a QToolBar, one QAction per band entry (object name = the
// tool name, caption and tool tip as in the bar's model, separators where an
// entry is set apart), following every change of the model. Once the window
// shows, entries of the menu bar and the toolbar that are shown or hidden
// appear or go when the bar's layout is recomputed. A triggered
// action goes to Befehlssteuerung::werkzeugKlick; the check mark of a
// heating-cost entry is the model's, so one trigger switches it exactly once.
//
// FunktionsTastenFilter is the form's key preview for F1 to F12.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <string_view>
#include <vector>

#include "contract/commands/befehle.h"
#include "contract/commands/werkzeuge.h"

class QAction;
class QIcon;
class QMainWindow;
class QMenu;
class QMenuBar;
class QToolBar;

namespace dorvala::contract {

// The picture of a toolbar / "Datei" entry, drawn by the program (NEW, OPEN,
// SAVE, DRUCK, DR_EINR, END); an empty icon for other names.
QIcon werkzeugBild(std::string_view name);

class WerkzeugeQt : public QObject, private WerkzeugBeobachter {
    Q_OBJECT
public:
    // Builds the menu bar and the toolbar into `fenster` (its menu bar and
    // its top toolbar area); this object becomes a child of `fenster`.
    // `steuerung` must outlive it; the bar may go first (the actions then do
    // nothing).
    WerkzeugeQt(WerkzeugLeiste& leiste, Befehlssteuerung& steuerung, QMainWindow* fenster);
    ~WerkzeugeQt() override;

    QMenuBar* menueLeiste() const { return menueLeiste_; }
    QToolBar* werkzeugLeiste() const { return werkzeugLeiste_; }
    // The drop-down menu of a band (also of one that no heading opens);
    // nullptr for the menu bar, the toolbar and unknown bands.
    QMenu* menue(std::string_view band) const;
    // The action of the first entry of that name in the band; nullptr if none.
    QAction* aktion(std::string_view band, std::string_view name) const;
    QAction* aktion(WerkzeugOrt ort) const;

    // The two notices about a tool that show and close GEW's hint window; both
    // act only for the heading hmnVzHeizk. The menu of that heading sends them
    // when it opens and closes. While that menu is open the hint stands beside
    // its list (placed again whenever the list shows or moves); otherwise at
    // its fixed offset from the form's top left corner.
    void hinweisZeigen(std::string_view werkzeug);
    void hinweisSchliessen(std::string_view werkzeug);
    // The hint window while it is open, else nullptr.
    QWidget* hinweis() const { return hinweis_.data(); }

private:
    void werkzeugGeaendert(const WerkzeugLeiste& leiste, WerkzeugOrt ort) override;
    void eintragHinzugefuegt(const WerkzeugLeiste& leiste, WerkzeugOrt ort) override;
    void layoutNeuBerechnet(const WerkzeugLeiste& leiste) override;
    void leisteEntfernt(const WerkzeugLeiste& leiste) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

    void aufbauen();
    void hinweisPlatzieren();
    bool zeigerUeberHinweisText(const QPoint& global) const;
    QAction* aktionErzeugen(WerkzeugOrt ort, QWidget* ziel);
    void aktionAbgleichen(QAction* aktion, WerkzeugOrt ort, bool sichtbarkeit);
    bool sichtbarkeitWartet(WerkzeugOrt ort) const;
    void sichtbarkeitenUebernehmen();
    void ausgeloest(WerkzeugOrt ort);

    WerkzeugLeiste* leiste_;  // null once the bar is gone
    Befehlssteuerung& steuerung_;
    QMainWindow* fenster_;
    QMenuBar* menueLeiste_ = nullptr;
    QToolBar* werkzeugLeiste_ = nullptr;
    // Per band: its menu (drop-down bands) and one action per entry.
    std::vector<QPointer<QMenu>> menues_;
    std::vector<std::vector<QPointer<QAction>>> aktionen_;
    QPointer<QWidget> hinweis_;
    QPointer<QMenu> hinweisMenue_;  // the drop-down list of hmnVzHeizk
    int menueBand_ = -1;            // the band of the menu bar
    std::vector<int> zugriff_;      // its headings' access letters
};

// The access letters (Alt+letter) of menu headings, as positions in their
// captions (-1: none): a heading's initial where no heading took that
// letter before, else the first free initial of a later word of it, else its
// first free letter or digit. Letter case does not count.
std::vector<int> zugriffsStellen(const std::vector<QString>& titel);

// Where the hint window of `groesse` goes beside an open drop-down list
// `liste` (screen co-ordinates) on a screen whose free area is `bildschirm`:
// right of the list with its top at the list's top; left of it when the
// right side has no room; when neither side has room, on the side with more
// room. Always kept inside `bildschirm` as far as it fits.
QPoint hinweisNebenListe(const QRect& liste, const QSize& groesse, const QRect& bildschirm);

// The form's key preview: sees every key pressed in `fenster` (in any of its
// child widgets) before the focused widget and hands F1 to F12 to
// Befehlssteuerung::formTaste, which consumes them (Alt+F4 passes on);
// F10 alone opens the first menu of the window's menu bar instead. Keys
// of other windows (dialogs, open menus) are not looked at. Installs itself on
// the application; a child of `fenster`.
class FunktionsTastenFilter : public QObject {
    Q_OBJECT
public:
    FunktionsTastenFilter(QWidget* fenster, Befehlssteuerung& steuerung);
    ~FunktionsTastenFilter() override;

    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    QPointer<QWidget> fenster_;
    Befehlssteuerung& steuerung_;
};

// Qt key -> key code of the form's key handler (Qt::Key_F1 -> 112 ...
// Qt::Key_F12 -> 123); 0 for every other key.
int tastenCodeAusQt(int qtTaste);
// Qt modifiers -> Umschalttaste bits.
int umschaltAusQt(Qt::KeyboardModifiers modifiers);

}  // namespace dorvala::contract
