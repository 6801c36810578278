#pragma once
// The tab strip TabFeld of a contract form: a row of tabs over a framed
// client area. The page panels are not its children; the form places them
// over the client area. A click on a tab (also on the tab already selected)
// is offered to the form first, which may refuse it (a field whose value
// was refused keeps the focus and its page); the form then selects the tab
// and reacts as to the strip's Click.

#include <QWidget>

#include <functional>

class QTabBar;

namespace dorvala::contract {

class TabStreifen : public QWidget {
    Q_OBJECT
public:
    explicit TabStreifen(QWidget* eltern = nullptr);

    QTabBar* leiste() const { return leiste_; }
    // Selected tab counted from 1 (0 without tabs).
    int gewaehlt() const;
    // The client area below the tabs, inside the frame (in this widget's
    // coordinates).
    QRect clientRechteck() const;

    // A click on tab `index` (from 0): true lets it through.
    std::function<bool(int index)> klickErlaubt;
    // After a click has selected its tab.
    std::function<void()> klick;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QTabBar* leiste_;
};

}  // namespace dorvala::contract
