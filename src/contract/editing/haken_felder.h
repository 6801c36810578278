#pragma once
// The handlers of the check boxes (chkM): the pairs that exclude each
// other, the advance-payment / flat-rate text, the amounts emptied with
// their box, the commercial form's priced cost lines and manual totals;
// after its action a click usually moves on. Enter moves on without
// toggling. A click while the form itself sets boxes does nothing.

#include "contract/editing/feld_steuerung.h"

namespace dorvala::contract {

inline constexpr std::string_view kTextVorauszahlung = "Vorauszahlung";
inline constexpr std::string_view kTextPauschale = "Pauschale";

class HakenFelder : public FeldArtAdapter {
public:
    explicit HakenFelder(FeldSteuerung& steuerung) : s_(steuerung) {}

    void klick(int index) override;
    bool taste(int index, int tastenCode) override;

private:
    bool angehakt(int index) const;
    void ausschliessen(int andere);
    void kostenzeile(int index, bool an);
    void manuell(bool an);
    // Asks before typed item amounts are wiped by the manual totals; true
    // when there are none or the user agrees.
    bool einzelbetraegeLoeschen();

    FeldSteuerung& s_;
};

}  // namespace dorvala::contract
