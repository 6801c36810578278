#pragma once
// The tab strip TabFeld of a contract form: tabs over a framed client area.
// Tabs that do not fit one row wrap into further rows, so that every tab is
// always visible; the row of the selected tab moves next to the client
// area, so that the selected tab always touches the page it opens. The
// page panels are not its children; the form places them over the client
// area.
//
// A click on a tab (also on the tab already selected) and the keys
// Ctrl+Tab / Ctrl+PgDn (next page) and Ctrl+Shift+Tab / Ctrl+PgUp (previous
// page, both wrapping around) are offered to the form first, which may
// refuse them (a field whose value was refused keeps the focus and its
// page); the form then selects the tab and reacts as to the strip's Click.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace dorvala::contract {

class TabStreifen : public QWidget {
    Q_OBJECT
public:
    explicit TabStreifen(QWidget* eltern = nullptr);
    ~TabStreifen() override;

    void reiterHinzufuegen(const QString& text);
    int anzahl() const { return static_cast<int>(texte_.size()); }
    QString reiterText(int index) const;
    // Selected tab from 0 (-1 without tabs).
    int aktuell() const { return aktuell_; }
    // Selects a tab by program (no check, no Click).
    void setzeAktuell(int index);
    // Selected tab counted from 1 (0 without tabs).
    int gewaehlt() const { return aktuell_ + 1; }

    // Where a tab stands (in this widget's coordinates) at the current width.
    QRect reiterRechteck(int index) const;
    // Rows of tabs at the current width.
    int reihen() const;
    // The client area below the tabs, inside the frame (in this widget's
    // coordinates).
    QRect clientRechteck() const;

    // The keyboard's page switch: one tab on (+1) or back (-1), through the
    // same check as a click. false when it was refused or there is no tab.
    bool wechseln(int schritt);
    // A click on a tab, as the mouse gives it.
    bool klicken(int index);

    // A click on tab `index` (from 0): true lets it through.
    std::function<bool(int index)> klickErlaubt;
    // After a click has selected its tab.
    std::function<void()> klick;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    struct Anordnung {
        std::vector<QRect> rechtecke;  // per tab
        int reihen = 0;
        int hoehe = 0;  // of all rows
    };
    Anordnung anordnen(int breite) const;
    int reiterHoehe() const;
    // Width a tab takes besides its caption.
    int reiterRand() const;

    std::vector<QString> texte_;
    int aktuell_ = -1;
};

}  // namespace dorvala::contract
