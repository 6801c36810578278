#pragma once
// Focus guard: checks a field before the focus leaves it and keeps the
// focus there when the check refuses.
//
// Qt cannot cancel a focus-out, so the guard steps in before the focus
// moves: Tab and Backtab key presses on the focused widget, mouse presses
// on another focusable widget of the same window, and focus moves the
// program makes through fokusSetzen() or weiter(). It asks the check for
// the widget that would lose the focus; when the check refuses, the focus
// stays and the key or mouse press is swallowed (a button is then not
// clicked either).
//
// A widget marked with ohnePruefung() (a cancel button, say) causes no
// check when it receives the focus: clicking it just works.
//
//   auto* waechter = new FokusWaechter(dialog, [&](QWidget* feld, QWidget*) {
//       return feldPruefen(feld);          // false keeps the focus there
//   });
//   waechter->ohnePruefung(abbrechenKnopf);

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace dorvala::platform {

class FokusWaechter : public QObject {
    Q_OBJECT

public:
    // verlassen: the widget that would lose the focus; ziel: the widget that
    // would get it (may be null when not known). True lets the focus go.
    using Pruefung = std::function<bool(QWidget* verlassen, QWidget* ziel)>;

    // Guards every widget inside bereich (a dialog, a form). The guard is a
    // child of bereich and ends with it.
    FokusWaechter(QWidget* bereich, Pruefung pruefung);
    ~FokusWaechter() override;

    // Marks a widget as causing no check when it takes the focus.
    static void ohnePruefung(QWidget* widget, bool ohne = true);
    static bool loestPruefungAus(const QWidget* widget);

    // Moves the focus to ziel after checking the focused widget; false
    // (and the focus unchanged) when the check refuses or ziel cannot take
    // the focus.
    bool fokusSetzen(QWidget* ziel, Qt::FocusReason grund = Qt::OtherFocusReason);

    // Moves the focus to the next (or previous) widget in the tab order,
    // like Tab (Backtab), with the check.
    bool weiter(bool vorwaerts = true);

    // Checks the focused widget now, as if the focus went to ziel. True
    // when no widget of the area has the focus or the check passes.
    bool pruefen(QWidget* ziel = nullptr);

    // The widget Tab (vorwaerts) or Backtab would move the focus to from
    // von; null when there is none.
    static QWidget* tabZiel(QWidget* von, bool vorwaerts);

    // The widget a mouse press on widget would give the focus to; null
    // when the press moves no focus.
    static QWidget* klickZiel(QWidget* widget);

    void setAktiv(bool aktiv) { aktiv_ = aktiv; }
    bool aktiv() const { return aktiv_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool imBereich(const QObject* objekt) const;
    // Runs the check for a move from the focused widget to ziel.
    bool wechselErlaubt(QWidget* ziel);

    QPointer<QWidget> bereich_;
    Pruefung pruefung_;
    bool aktiv_ = true;
    bool laeuft_ = false;            // a check is running (its own boxes pass)
    bool klickVorgeprueft_ = false;  // the window already checked this press
    QPointer<QWidget> mausVerlassen_;
};

}  // namespace dorvala::platform
