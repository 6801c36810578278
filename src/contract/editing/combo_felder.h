#pragma once
// The handlers of the combo boxes (cboM): every change marks the contract
// changed and a key text over 22 characters is announced; leaving a key
// combo checks the trimmed length, leaving a date combo checks the date and
// writes its normal form; Enter and Down move on, Up moves back; a key
// chosen from the list leaves its note in the deviating-key lines, and that
// note (only that, and only while it stands as written) goes again when the
// key is typed over or emptied; the drop-down of a date combo opens the
// calendar instead of a list.

#include "contract/editing/feld_steuerung.h"

namespace dorvala::contract {

inline constexpr std::string_view kTextZuLang = "Der Text ist zu lang";
// The calendar: its size and its distance below the top of its combo (twips).
inline constexpr int kKalenderBreite = 2490;
inline constexpr int kKalenderHoehe = 2370;
inline constexpr int kKalenderAbstand = 320;

class ComboFelder : public FeldArtAdapter {
public:
    explicit ComboFelder(FeldSteuerung& steuerung) : s_(steuerung) {}

    void geaendert(int index) override;
    bool pruefen(int index) override;
    void fokusErhalten(int index) override;
    bool taste(int index, int tastenCode) override;
    // A key chosen from the list.
    void klick(int index) override;

    bool aufklappen(int index);
    void kalenderDatum(const Datum& datum);

private:
    void notizenAngleichen(int index, const std::string& schluessel);
    FeldSteuerung& s_;
};

// Left edge of the calendar for a combo (twips): under the combo, or with
// its right edge on the combo's when it would stick out of the panel.
int kalenderLinks(int comboLinks, int comboBreite, int panelBreite);

}  // namespace dorvala::contract
