#pragma once
// The event logic of a contract form's input fields, without any window:
// the view forwards what the user does (a text changed, a field got the
// focus, a key, a click, the focus is about to leave a field) and the
// controller runs the form's handlers against the field model and its
// ports. One adapter per control kind holds the handlers of that kind; the
// controller routes by kind and offers what the handlers share: program
// writes that raise the change handling, the sums, the guard flags.
//
//   FeldSteuerung s(umgebung);
//   view.onTextChanged = [&](ElementId id) { s.geaendert(id); };
//   view.beforeFocusLeaves = [&](ElementId id) { return s.verlassenPruefen(id); };

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contract/editing/breiten_mass.h"
#include "contract/editing/mietsummen.h"
#include "contract/editing/umbruch.h"
#include "contract/editing/wert_pruefung.h"
#include "contract/field_model/form_kontext.h"
#include "contract/field_model/form_model.h"
#include "contract/state/form_zustand.h"
#include "contract/state/vertrag_zustand.h"
#include "contract/types/typ_daten.h"
#include "platform/ports/ereignisse.h"
#include "platform/ports/meldungen.h"
#include "platform/ports/uhr.h"

namespace dorvala::contract {

class WerkzeugLeiste;

inline constexpr std::string_view kBetragZuGross = "Betrag zu groß";

// Key codes the field handlers look at.
inline constexpr int kTasteEnter = 13;
inline constexpr int kTasteHoch = 38;
inline constexpr int kTasteRunter = 40;

// The focus and caret of the window's fields.
class FeldFokus {
public:
    virtual ~FeldFokus() = default;
    // Moves the focus into the field as a program move does (the field left
    // is checked first); the field's focus handling runs.
    virtual void fokusSetzen(FeldRef feld) = 0;
    // Selection of a text or combo box: start (characters) and length.
    virtual void auswahlSetzen(FeldRef feld, int start, int laenge) = 0;
    // A simulated Tab (vorwaerts) or Shift+Tab: queued behind the current
    // event, it moves the focus along the tab order, with the check.
    virtual void weiterSchalten(bool vorwaerts) = 0;
};

// A short note at a field telling why its value was refused. The view
// shows it next to the field, without a box and without taking the focus,
// until it is withdrawn.
class FeldHinweis {
public:
    virtual ~FeldHinweis() = default;
    virtual void zeigen(FeldRef feld, const std::string& text) = 0;
    virtual void verbergen() = 0;
};

// The printed width of a text block's lines and the measure the fields
// wrap with; an empty measure (or no width) leaves the lines to the box.
struct BlockZeilenbreite {
    double grenze = 0;  // LEN times the factor, in the units of `mass`
    TextMass mass;
};

// The modal editor of a text block: shows the lines (at most `maxZeilen`,
// each `zeichen` wide in print) as one passage and returns its lines after
// OK, wrapped by `breite` as the fields wrap (a line that fits comes back
// as it was), nullopt after cancelling or closing.
class BlockEditor {
public:
    virtual ~BlockEditor() = default;
    virtual std::optional<std::vector<std::string>> bearbeiten(const std::vector<std::string>& zeilen, int maxZeilen,
                                                               int zeichen, const BlockZeilenbreite& breite) = 0;
};

// The pop-up calendar of the date combos.
class KalenderAnzeige {
public:
    virtual ~KalenderAnzeige() = default;
    // Shows it on a page panel at a twip position with `heute` marked and
    // takes the focus; false when there is no such panel.
    virtual bool zeigen(int seite, int links, int oben, const Datum& heute) = 0;
    virtual void verbergen() = 0;
};

struct EditierUmgebung {
    FormModel& model;
    FormZustand& form;
    VertragsZustand& vertrag;
    // The type's descriptor (its follow-ups).
    const TypDaten& typ;
    const BreitenMass& mass;
    platform::Meldungen& meldungen;
    const platform::Uhr& uhr;
    platform::Ereignisse& ereignisse;
    FeldFokus& fokus;
    // The heating-cost menu (its check marks); null: no menu.
    const WerkzeugLeiste* leiste = nullptr;
    // The form's caption (title of "Betrag zu groß").
    std::string titel;
    // The form's settings (the standard distribution key); null: none.
    const FormKontext* kontext = nullptr;
    // The block editor and the calendar; null: the buttons and the date
    // drop-down do nothing.
    BlockEditor* blockEditor = nullptr;
    KalenderAnzeige* kalender = nullptr;
    // The note at a refused field; null: refusals show no note.
    FeldHinweis* hinweis = nullptr;
};

class FeldSteuerung;

// The handlers of one control kind. Every handler gets the element's index
// within its array.
class FeldArtAdapter {
public:
    virtual ~FeldArtAdapter() = default;
    // The value changed (typed, chosen, or written by the program).
    virtual void geaendert(int index) { (void)index; }
    // The focus is about to leave the field: false keeps it there.
    virtual bool pruefen(int index) {
        (void)index;
        return true;
    }
    virtual void fokusErhalten(int index) { (void)index; }
    // A key went down in the field: true when it is consumed.
    virtual bool taste(int index, int tastenCode) {
        (void)index;
        (void)tastenCode;
        return false;
    }
    // A click (check box, block button).
    virtual void klick(int index) { (void)index; }
};

class FeldSteuerung {
public:
    explicit FeldSteuerung(EditierUmgebung umgebung);
    ~FeldSteuerung();
    FeldSteuerung(const FeldSteuerung&) = delete;
    FeldSteuerung& operator=(const FeldSteuerung&) = delete;

    // Installs the handlers of a kind (replacing those there were).
    void adapterSetzen(ControlKind art, std::unique_ptr<FeldArtAdapter> adapter);
    FeldArtAdapter* adapter(ControlKind art) const;

    // Events from the view, by element.
    void geaendert(ElementId id);
    bool verlassenPruefen(ElementId id);
    void fokusErhalten(ElementId id);
    bool taste(ElementId id, int tastenCode);
    void klick(ElementId id);

    // The same by field (the commands validate the last field this way).
    bool pruefen(FeldRef feld);

    // Before SAVE and DRUCK: the text field that had the focus last (when its
    // index is above 0), then the combo box that had it last (index 0 or
    // more) are validated again; refused, the field gets the focus back and
    // the answer is false (the command stops). Every follow-up has run when
    // the answer is true.
    bool letztesFeldPruefen();

    // Program writes that act as the user's input would (writes without
    // the change handling: field_model/feld_setzen.h). A text that differs
    // from the field's own is written and raises the field's change
    // handling; an equal one changes nothing. False when the form has no
    // such field.
    bool textSchreibenMitFolgen(int index, const std::string& text);
    // The text of txtM(index); empty when there is none.
    std::string text(int index) const;
    // Sets a check box; its click handling runs unless klicksIgnorieren is in
    // force. False when there is no such box.
    bool hakenSetzenMitKlick(int index, bool wert);
    // Enables or disables a text field.
    void textAktiv(int index, bool aktiv);

    // The same for combo boxes (cboM): the write raises the combo's change
    // handling.
    bool comboSchreibenMitFolgen(int index, const std::string& text);
    std::string comboText(int index) const;
    void comboAktiv(int index, bool aktiv);

    // The drop-down of a combo is about to open: true when a calendar took
    // its place (the list stays closed); a note shown goes then.
    bool aufklappen(ElementId id);
    // A date was clicked in the calendar; the calendar hides, and a note at
    // the combo goes (the value is accepted).
    void kalenderDatum(const Datum& datum);
    void kalenderVerbergen();

    // Recomputes the sums of the form; a failure shows its box.
    void mieteBerechnen();

    // Shows what a refused check announces.
    void ansagen(Ansage ansage);
    // The note at a field whose value was refused (an empty text shows
    // none), and its withdrawal; the controller withdraws it itself once
    // that field's value is accepted or its text is edited.
    void hinweisen(FeldRef feld, const std::string& text);
    void hinweisZurueckziehen();
    // The field the note stands at (nullopt: no note is shown).
    const std::optional<FeldRef>& hinweisFeld() const { return hinweisFeld_; }

    EditierUmgebung& umgebung() { return u_; }
    const EditierUmgebung& umgebung() const { return u_; }

private:
    FeldArtAdapter* adapterVon(ElementId id, int& index) const;

    EditierUmgebung u_;
    std::array<std::unique_ptr<FeldArtAdapter>, 7> adapter_;
    std::optional<FeldRef> hinweisFeld_;
};

}  // namespace dorvala::contract
