#pragma once
// One widget class per kind of control of a contract form (text box, combo
// box, check box, label, block button) behind one small interface. Each
// builds its widget on its page panel, wires its widget's signals to the
// view's callbacks and applies the model changes that only its kind shows;
// the view applies what all kinds share (page, geometry, font, colours,
// enabled, stacking, visibility). feldWidgetBauen is the one place that
// picks the class for a kind.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "contract/field_model/form_model.h"

namespace dorvala::contract {

class FormAnsicht;

class FeldWidget {
public:
    virtual ~FeldWidget() = default;
    // The widget; null once Qt has deleted it with its panel.
    QWidget* widget() const { return widget_.data(); }
    // Applies the properties `m` (kEig... bits) of the element that only
    // this kind shows. The view holds its feedback guard meanwhile.
    virtual void anwenden(const FormElement& e, std::uint32_t m) = 0;
    // Input fields fill their text area with the background colour, the
    // others their whole face.
    virtual bool eingabeFeld() const { return false; }
    // After the shared properties (final size and font) were applied.
    virtual void zumSchluss(std::uint32_t m) { (void)m; }

protected:
    explicit FeldWidget(QWidget* w) : widget_(w) {}

private:
    QPointer<QWidget> widget_;
};

// The widget of element `id` (of kind `art`) on `panel`, wired to `ansicht`;
// nullptr for a kind without a widget of its own (a drawn line).
std::unique_ptr<FeldWidget> feldWidgetBauen(FormAnsicht& ansicht, ElementId id, ControlKind art, QWidget* panel);

}  // namespace dorvala::contract
