#pragma once
// The focus and caret of a contract window's fields for the field
// controller: program focus moves go through the window's focus guard, the
// simulated Tab and Shift+Tab are queued behind the current event.

#include <QPointer>

#include "contract/editing/feld_steuerung.h"

namespace dorvala::contract {

class Vertragsformular;

class QtFeldFokus : public FeldFokus {
public:
    explicit QtFeldFokus(Vertragsformular& form) : form_(&form) {}

    void fokusSetzen(FeldRef feld) override;
    void auswahlSetzen(FeldRef feld, int start, int laenge) override;
    void weiterSchalten(bool vorwaerts) override;

private:
    QPointer<Vertragsformular> form_;
};

}  // namespace dorvala::contract
