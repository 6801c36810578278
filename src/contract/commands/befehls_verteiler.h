#pragma once
// The command dispatcher of a contract form (ToolBar_Click): every tool name
// that the tool-click path hands on is compared, exactly and
// case-sensitively, with the command set and the matching command runs. The
// windows that a command opens (preview, printer choice, layout editor,
// archive viewer, settings dialogs, info box) come in as services; a command
// whose window this program does not offer says so plainly.
//
// After every command the busy pointer is back to normal, on every path.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "contract/commands/werkzeuge.h"
#include "contract/data/daten_befehle.h"
#include "contract/field_model/form_kontext.h"
#include "contract/field_model/form_model.h"
#include "contract/state/form_zustand.h"
#include "contract/state/vertrag_zustand.h"
#include "contract/types/typ_daten.h"
#include "platform/ports/plattform.h"
#include "print/core/text_metrics.h"
#include "startup/core/start_zustand.h"

namespace dorvala::contract {

// Texts of the commands.
inline constexpr std::string_view kDruckPruefenText =
    "Um den Mietvertrag drucken zu können, müssen Sie Vermieter und Mieter \nmit Namen und Adresse eintragen";
inline constexpr std::string_view kUngesichertTitel = "Datensicherung";
inline constexpr std::string_view kUngesichertFrage =
    "Achtung, die Mietvertragsdaten wurden noch nicht gesichert. \n"
    "Zum Sichern bitte den Menüpunkt 'Datensicherung' -> 'Mietvertragsdaten sichern' auswählen. \n\n"
    "Bitte 'Ja' anklicken wenn Sie trotzdem die Druckvorschau anzeigen wollen.";
inline constexpr std::string_view kNeustartText = "Bitte starten Sie das Mietvertrag-Druck-Programm erneut.";
inline constexpr std::string_view kNeustartTitel = "Zwischenspeicherung aktivieren";
inline constexpr std::string_view kArchivEinstellungText = "Einstellung wurde geändert";
inline constexpr std::string_view kArchivEinstellungTitel = "Archivierung-Einstellung";
inline constexpr std::string_view kHilfeFehltAnfang = "Die Hilfedatei \"";
inline constexpr std::string_view kHilfeFehltEnde = "\" ist nicht vorhanden.";

// Opens the help file of the program folder through the desktop; a missing
// file is named in a message instead. The HELP command and F1 both use it.
void hilfeDateiOeffnen(const startup::StartZustand& start, const platform::Plattform& plattform);

// Longest distribution-key list, in items.
inline constexpr std::size_t kVerteilerHoechstZahl = 99;

// The distribution list as it is stored: control characters as blanks, every
// item trimmed, ";" inside an
// item removed, empty items dropped, at most kVerteilerHoechstZahl items,
// joined with ";". `text` may hold the items one per line or ";"-separated.
std::string verteilerListeBereinigen(std::string_view text);

// The windows the commands open; an empty one: the command answers that this
// version does not offer it.
struct BefehlsDienste {
    // Validates again the text field and the combo box that had the focus
    // last; false (the focus is back there) stops SAVE and DRUCK. Empty:
    // nothing to validate.
    std::function<bool()> letztesFeldPruefen;
    // DRUCK: the preview over the hand-over's values, modal.
    std::function<void()> vorschauZeigen;
    // DRUCK: the text metrics the print measures with, for the width check
    // before the preview; null: the fixed stand-in (druck::FesteMetrik).
    const druck::TextMetrics* druckMetrik = nullptr;
    // DRUCK: "Zurück zum Formular" in the check before the preview gives
    // this field the focus, its tab shown. Empty: the focus stays.
    std::function<void(FeldRef)> feldZeigen;
    // DR_EINR: the printer choice, modal.
    std::function<void()> druckerWaehlen;
    // MV_VORL: the layout editor, modeless (one instance).
    std::function<void()> layoutEditorZeigen;
    // mnuArchDruVorOef: the archive viewer, modal.
    std::function<void()> archivZeigen;
    // mnuInfo: the info box with the contract stand.
    std::function<void(const std::string& mvStand)> infoZeigen;
    // mnuBenutzer: the landlord-data dialog.
    std::function<void()> benutzerDatenBearbeiten;
    // mnuVerteiler: the list dialog with a ";" list; the new list, nullopt
    // when cancelled.
    std::function<std::optional<std::string>(const std::string& liste)> verteilerBearbeiten;
    // mnuAllgemein: the currency dialog; the new code, nullopt when cancelled.
    std::function<std::optional<std::string>(const std::string& waehrung)> waehrungBearbeiten;
};

struct BefehlsUmgebung {
    FormModel& model;
    FormZustand& form;
    FormKontext& kontext;
    const TypDaten& typ;
    startup::StartZustand& start;
    VertragsZustand& vertrag;
    const platform::Plattform& plattform;
    WerkzeugLeiste& leiste;
    VertragsdatenBefehle& daten;
};

class BefehlsVerteiler {
public:
    BefehlsVerteiler(BefehlsUmgebung umgebung, BefehlsDienste dienste);

    // ToolBar_Click. A name outside the command set does nothing. A failing
    // command shows its error; the busy pointer is normal afterwards.
    void ToolBar_Click(std::string_view befehl);

    // True when every field that the type names for printing holds more than
    // 3 characters (trimmed); otherwise shows why and answers false.
    bool druckPruefen();

    // The check of the values before the preview (after the hand-over):
    // true when it finds nothing (druckBefunde) or the user chose "Trotzdem
    // drucken" in the message that names the findings; "Zurück zum
    // Formular" shows the first named field that can take the focus.
    bool breitenPruefen();

    // The command set, in table order.
    static std::span<const std::string_view> befehle();

    BefehlsDienste& dienste() { return dienste_; }

private:
    void ausfuehren(std::string_view befehl);
    void hilfe();
    void fehlt();
    bool nachpruefen();
    void datenBefehl(DatenErgebnis (VertragsdatenBefehle::*befehl)(), bool sanduhr);
    void drucken();
    void verteiler();
    void waehrung();
    void zwischenspeicherung(bool an);
    void archivZwang(bool an);
    bool schreiben(const std::filesystem::path& datei, std::string_view abschnitt, std::string_view schluessel,
                   std::string_view wert, std::string_view titel);
    void melden(std::string text, std::string_view titel = {});

    BefehlsUmgebung u_;
    BefehlsDienste dienste_;
};

}  // namespace dorvala::contract
