#pragma once
// The handlers of the text fields (txtM): the change handling with the
// printed-width limit and the word wrap into continuation fields, the
// validation by value type with its follow-ups (words, sums, graduated
// rent, the exclusive cost lines of the commercial form), the focus
// handling and the keys Enter, Down and Up.

#include "contract/editing/feld_steuerung.h"

namespace dorvala::contract {

class TextFelder : public FeldArtAdapter {
public:
    explicit TextFelder(FeldSteuerung& steuerung) : s_(steuerung) {}

    void geaendert(int index) override;
    bool pruefen(int index) override;
    void fokusErhalten(int index) override;
    bool taste(int index, int tastenCode) override;

    // The continuation field of txtM(index); 0 when it has none or names a
    // field the form does not have.
    int fortsetzung(int index) const;

private:
    void folgen(int index);
    void kostenExklusiv(int index);
    void staffelmiete(int zeile);  // graduated-rent row 1..9

    FeldSteuerung& s_;
    int tiefe_ = 0;  // nested change handling through its own writes
};

}  // namespace dorvala::contract
