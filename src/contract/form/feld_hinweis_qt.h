#pragma once
// The note at a refused field of a contract window: a small framed label in
// the colours of a tool tip, just below the field (above it where the
// window ends), saying in one sentence why the value was refused. It takes
// no focus and no clicks, and goes when the controller withdraws it.

#include <QPointer>

#include "contract/editing/feld_steuerung.h"

class QLabel;

namespace dorvala::contract {

class Vertragsformular;

class QtFeldHinweis : public FeldHinweis {
public:
    explicit QtFeldHinweis(Vertragsformular& form) : form_(&form) {}
    ~QtFeldHinweis() override;

    void zeigen(FeldRef feld, const std::string& text) override;
    void verbergen() override;

    // The label while it is shown (null otherwise).
    QLabel* fahne() const;

private:
    QPointer<Vertragsformular> form_;
    QPointer<QLabel> fahne_;
};

}  // namespace dorvala::contract
