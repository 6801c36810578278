#pragma once
// The life of one contract form without its window: the load sequence with
// its three outcomes, the activation, the function keys, the closing with
// the unsaved-changes question, the END command and the page switching. It
// owns the form's toolbar model and command path; the window (or a test)
// implements FormularHuelle and forwards its events here.

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "contract/commands/befehle.h"
#include "contract/commands/werkzeuge.h"
#include "contract/field_model/form_kontext.h"
#include "contract/field_model/form_model.h"
#include "contract/state/form_zustand.h"
#include "contract/state/vertrag_zustand.h"
#include "contract/types/typ_daten.h"
#include "core/ergebnis.h"
#include "platform/ports/plattform.h"
#include "startup/core/start_zustand.h"

namespace dorvala::contract {

// Printed width per LEN unit in twips: the value a 600-dpi printer gives
// (2.4 twips per dot times 19.4). Fixed, so that a contract wraps the same
// way on every machine, with or without a printer.
inline constexpr double kLenFaktor = 46.56;
// Text widths are measured in this font at this size (at 1440 dpi).
inline constexpr std::string_view kBreitenSchrift = "Arial";
inline constexpr double kBreitenSchriftGrad = 8.0;

// Window of the load: left, top, height, width in twips.
inline constexpr int kFensterLinks = 0;
inline constexpr int kFensterOben = 0;
inline constexpr int kFensterHoehe = 8610;
inline constexpr int kFensterBreite = 11880;

inline constexpr std::string_view kSchliessenFrage =
    "Wollen Sie das Programm beenden ohne die Änderungen zu speichern ?.";
inline constexpr std::string_view kSchliessenTitel = "Programm beenden";

// Why a form is asked to close.
enum class SchliessGrund {
    Benutzer,  // the user closed the window (close button, system menu)
    Programm,  // END, the closing after a failed load
    System,    // the session ends
};

// The parts of a contract form that belong to its window.
class FormularHuelle : public ProgrammFenster {
public:
    // The start screen: shown modeless and painted at once; closed at the
    // end of the load.
    virtual void startBildschirmZeigen(const std::string& vertragsNrText) = 0;
    virtual void startBildschirmSchliessen() = 0;
    // Places the window (twips), in this order.
    virtual void fensterPlatzieren(int links, int oben, int hoehe, int breite) = 0;
    // Name of the default printer; empty when there is none.
    virtual std::string standardDrucker() = 0;
    // Selected tab, counted from 1.
    virtual int gewaehlterTab() const = 0;
    virtual void panelSichtbar(int panel, bool sichtbar) = 0;
    // Repaints the whole window at once.
    virtual void neuZeichnen() = 0;
    // Gives a field the focus; false when it cannot take it.
    virtual bool fokusSetzen(FeldRef feld) = 0;
    // The form has agreed to close (GEW closes its hint window).
    virtual void beimSchliessen() = 0;
};

struct FormularUmgebung {
    startup::StartZustand& start;
    VertragsZustand& vertrag;
    const platform::Plattform& plattform;
    // The process command line without the program's name.
    std::string kommandozeile;
};

class VertragsformularLogik {
public:
    // typ must be the data of the model's type.
    VertragsformularLogik(FormModel& model, const TypDaten& typ, FormularUmgebung umgebung, FormularHuelle& huelle);
    VertragsformularLogik(const VertragsformularLogik&) = delete;
    VertragsformularLogik& operator=(const VertragsformularLogik&) = delete;

    // The load sequence. Its outcome stays in zustand().
    LadeErgebnis laden();

    // The form became the active window: after the first show and after a
    // dialog or another window of the program closed back to the form.
    // Enables the commands of the list, sets the print tool's tip and, on
    // page 1, gives the first field the focus when it is enabled.
    void aktivieren();

    // A key went down anywhere in the form: true when the key is consumed. F1 opens
    // the help file; F2 to F12 go to TB_CheckFTst; Shift and Ctrl make no
    // difference; Alt+F4 is left to the window manager.
    bool tasteGedrueckt(int tastenCode, int umschalt = kUmschaltKeine);

    // The form is asked to close: true when it may (the print values are
    // then released); false keeps it open unchanged.
    bool schliessenAnfrage(SchliessGrund grund);

    // A tab of the page strip was clicked: shows its page and gives the
    // page's first field the focus (nothing while the switch is locked).
    void tabKlick();
    // Shows the panel of the selected tab (also the first page of the load).
    void seiteAnzeigen();

    // The help file: the program folder's WR folder and the edition's PDF.
    void hilfeOeffnen();

    // A command that the tool-click path hands on: END closes the form (after
    // the unsaved-changes question); DRUCK is refused unless the load was
    // complete (saying why, when the page templates failed); every other
    // command goes to the dispatcher set here.
    void befehl(std::string_view name);
    void setzeVerteiler(Verteiler verteiler) { verteiler_ = std::move(verteiler); }

    FormZustand& zustand() { return form_; }
    const FormZustand& zustand() const { return form_; }
    FormKontext& kontext() { return kontext_; }
    const TypDaten& typ() const { return typ_; }
    FormModel& model() { return model_; }
    WerkzeugLeiste& leiste() { return leiste_; }
    Befehlssteuerung& steuerung() { return steuerung_; }
    const FormularUmgebung& umgebung() const { return umgebung_; }

private:
    void ladeSchritte();
    void seiteWechseln();
    void ende();
    // A command that is switched off was asked for (its key or the DRUCK
    // command): a refused print says again why it cannot run.
    void befehlAbgewiesen(std::string_view name);

    FormModel& model_;
    const TypDaten& typ_;
    FormularUmgebung umgebung_;
    FormularHuelle& huelle_;
    FormZustand form_;
    FormKontext kontext_;
    WerkzeugLeiste leiste_;
    Befehlssteuerung steuerung_;
    Verteiler verteiler_;
};

// The message for an exception other than a run-time error during the load:
// a file system failure is the path error, a lack of memory error 7, any
// other fault is named as unexpected, with its own text.
std::string unerwarteterLadeFehler(const std::exception& e);

// True when the command line holds "/LM" (exact letter case) anywhere.
bool layoutModusVerlangt(std::string_view kommandozeile);

// Takes a former interim-save file over: when `alt` exists its content
// replaces `neu` (an existing `neu` is first copied to "<neu>.bak"), then
// `alt` is deleted once `neu` exists; a failed delete is not an error.
// When a copy cannot be made the error is the one of the read or write that
// failed (its number and text: 70 for a file without read permission) and
// `alt` stays.
Erfolg archivUebernehmen(const std::filesystem::path& alt, const std::filesystem::path& neu);

// The ";"-list without one tool name.
std::string ohneBefehl(std::string_view liste, std::string_view befehl);

// Puts each "Text bearbeiten" button of the type right after the last line
// it edits (of its page) in the focus order: Tab and Enter go from line to
// line through the block, then to the button.
void blockKnoepfeEinordnen(FormModel& model, const TypDaten& typ);

}  // namespace dorvala::contract
