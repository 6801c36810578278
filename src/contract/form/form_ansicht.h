#pragma once
// The widgets of a contract form's controls, built from the form model: one
// page panel per page with its text boxes, combo boxes, check boxes, labels,
// plain labels and block buttons at their twip positions (15 twips per
// pixel) and the drawn lines of the design. The view follows every change of
// the model and hands the user's input on through callbacks.

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contract/field_model/form_model.h"
#include "contract/form/feld_widgets.h"

namespace dorvala::contract {

// The form's own face, which its fields have unless their design names
// another, at `punkte` points. What stands on the form at twip positions
// beside the fields (the tab strip, the status strip, the calendar, field
// hints) takes it too, so that the form looks the same whatever the
// desktop's default face.
QFont formSchrift(double punkte = kDefaultFontSize);

// A page panel; it draws the lines of its page.
class SeitenPanel : public QWidget {
    Q_OBJECT
public:
    explicit SeitenPanel(QWidget* eltern = nullptr) : QWidget(eltern) {}
    // A line in twips, from (x1, y1) to (x2, y2).
    void linieHinzufuegen(double x1, double y1, double x2, double y2);
    int linienAnzahl() const { return static_cast<int>(linien_.size()); }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    struct Linie {
        double x1, y1, x2, y2;
    };
    std::vector<Linie> linien_;
};

class FormAnsicht : public QObject, public FormBeobachter {
    Q_OBJECT
public:
    // What the user did; the view has already put the new value into the model.
    struct Rueckrufe {
        std::function<void(ElementId)> textGeaendert;      // text box, combo box (typed or chosen)
        std::function<void(ElementId)> angehaktGeaendert;  // check box value
        std::function<void(ElementId)> klick;              // check box, block button
        std::function<void(ElementId)> doppelklick;        // text box, label (not a plain label)
        std::function<void(ElementId)> fokusErhalten;      // text box, combo box (after it took the focus)
        // Enter (13), Up (38) or Down (40) went down in a text box, combo
        // box or check box; true consumes the key.
        std::function<bool(ElementId, int)> taste;
        // A combo's list is about to open: true when something else took
        // its place (the calendar of a date combo).
        std::function<bool(ElementId)> aufklappen;
        // A mouse button went down on a label or a page panel.
        std::function<void()> kalenderAusblenden;
    };

    // Builds the page panels as children of `eltern` and every control's
    // widget; registers itself with the model.
    FormAnsicht(FormModel& model, QWidget* eltern);
    ~FormAnsicht() override;

    int seitenAnzahl() const { return static_cast<int>(seiten_.size()); }
    SeitenPanel* seite(int nr) const { return seiten_.at(static_cast<std::size_t>(nr)); }
    // The size a page needs: every visible control and line, plus a small
    // border.
    QSize seitenBedarf(int nr) const;
    // The widget of a control (nullptr for lines).
    QWidget* widget(ElementId id) const;
    ElementId elementVon(const QWidget* w) const;  // anzahl() of the model when unknown

    Rueckrufe rueckrufe;

    FormModel& model() { return model_; }
    // The user changed a field's value (FeldWidget): `insModell` writes it
    // into the model under the feedback guard, then `melden` (may be empty)
    // runs outside it. Nothing happens while the view itself changes
    // widgets.
    void benutzerEingabe(ElementId id, const std::function<void()>& insModell,
                         const std::function<void(ElementId)>& melden);

    void elementGeaendert(const FormModel& model, ElementId id, std::uint32_t eigenschaften) override;
    void elementErzeugt(const FormModel& model, ElementId id) override;
    void tabFolgeGeaendert(const FormModel& model) override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void widgetBauen(ElementId id);
    void anwenden(ElementId id, std::uint32_t eigenschaften);
    void tabFolgeAnwenden();
    // Each page panel as large as what stands on it (so that a page that
    // fits its window shows no scroll bars); later changes are gathered and
    // applied once.
    void seitenGroessenAnpassen();
    void seitenGroessenVormerken();

    FormModel& model_;
    bool groessenVorgemerkt_ = false;
    std::vector<SeitenPanel*> seiten_;
    std::vector<std::unique_ptr<FeldWidget>> felder_;
    bool ausModell_ = false;  // the view itself is changing widgets
    int plainLabels_ = 0;     // plain labels built so far; names "Label1", "Label2", ...
};

}  // namespace dorvala::contract
