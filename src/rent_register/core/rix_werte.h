#pragma once
// The inputs of the survey sheet form, the sheet values derived from them,
// the option groups and the form's fixed texts.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace dorvala::rix {

inline constexpr int kTextAnzahl = 13;       // txtM(0..12)
inline constexpr int kKaestchenAnzahl = 15;  // chkBJ(0..14)

// Text boxes by index.
inline constexpr int kTxtAusstattung1 = 0;  // 0..3: further equipment
inline constexpr int kTxtMitgliedsNr = 4;
inline constexpr int kTxtVermieter1 = 5;
inline constexpr int kTxtVermieter2 = 6;
inline constexpr int kTxtTelefon = 7;
inline constexpr int kTxtGrundstueck = 8;
inline constexpr int kTxtPlz = 9;
inline constexpr int kTxtOrt = 10;
inline constexpr int kTxtModernisierung = 11;
inline constexpr int kTxtWohnungsNr = 12;

// One text box: caption, place in twips (every box is 315 high), whether the
// user may edit it and its maximum length (0: none).
struct TextFeld {
    int index;
    std::string_view beschriftung;  // empty: none beside it
    int links;
    int oben;
    int breite;
    bool aenderbar;
    int maxLaenge;
};
// The thirteen boxes by index.
const std::array<TextFeld, kTextAnzahl>& textFelder();

// One option box: caption and place (225 twips high).
struct Kaestchen {
    int index;
    std::string_view beschriftung;
    int links;
    int oben;
    int breite;
};
const std::array<Kaestchen, kKaestchenAnzahl>& kaestchenListe();

// The boxes a tick clears, in the order they are cleared (the other boxes
// of the clicked box's group). Empty for an index outside 0..14.
std::span<const int> gruppenPartner(int index);

// The inputs as the form holds them.
struct RixEingaben {
    std::array<std::string, kTextAnzahl> text;
    std::array<bool, kKaestchenAnzahl> kaestchen{};
};

// The sheet values that "OK" derives from the inputs. Codes are 0 when no
// box of their group is ticked.
struct BogenWerte {
    std::string mitgliedsNr;  // mkMitgliedsNr as "OK" read it
    std::string telefon;      // mkTelefon as "OK" read it
    std::string plz;
    std::string ort;
    int baujahr = 0;  // 1 up to 1948 .. 5 from 2001
    int lage = 0;     // 1 right, 2 middle, 3 left
    int heizung = 0;  // 1 central, 2 night storage / gas heater, 3 stoves
    int fenster = 0;  // 1 single glazing, 2 insulating / double
    std::string modernisierung;
    std::string wohnungsNr;
    std::array<std::string, 4> ausstattung;
    int finanzierung = 0;  // 1 publicly funded, 2 not

    friend bool operator==(const BogenWerte&, const BogenWerte&) = default;
};

// Reads the inputs by the code tables; every text trimmed, nothing checked.
BogenWerte bogenWerteAbleiten(const RixEingaben& e);

// One entry of a group's code table: the box and the code it gives.
struct Kodierung {
    int kaestchen;
    int code;
};
// The code of a group: the first ticked box in the table's order decides.
int gruppenCode(std::span<const Kodierung> tabelle, const std::array<bool, kKaestchenAnzahl>& k);

std::span<const Kodierung> kodierungBaujahr();
std::span<const Kodierung> kodierungLage();
std::span<const Kodierung> kodierungHeizung();
std::span<const Kodierung> kodierungFenster();
std::span<const Kodierung> kodierungFinanzierung();

namespace texte {

inline constexpr std::string_view kFensterTitel = "Mietkatasterbogen";
// The intro label: two lines.
inline constexpr std::string_view kEinleitung1 =
    "Zur Auskunft über die ortsüblichen Vergleichsmieten möchten wir Sie bitten,";
inline constexpr std::string_view kEinleitung2 =
    "die Mietvertragsdaten um folgende Angaben zu ergänzen und an uns zu senden bzw. zu faxen.";

// The head of the sheet.
inline constexpr std::array<std::string_view, 5> kDatenschutz = {
    "Hinweise zum Datenschutz: Die Angaben dieses Bogens werden an den Mietkataster-Verein "
    "weitergegeben. Vermieter bzw. Mieter",
    "verpflichten sich, die schriftliche Einwilligung der jeweils anderen Vertragspartei dazu "
    "einzuholen, dass die Daten der Wohnung",
    "zu Lage, Art, Größe, Ausstattung und Miete im Mietkataster des Vereins gespeichert und nach "
    "dessen Geschäftsbedingungen an",
    "Dritte weitergegeben werden dürfen, die sich über die ortsübliche Vergleichsmiete "
    "unterrichten wollen. Personenbezogene Daten",
    "werden nur zu diesem Zweck verarbeitet; Auskunft, Berichtigung und Löschung können "
    "jederzeit beim Verein verlangt werden.",
};
inline constexpr std::string_view kVereinKurz = "RIX";
inline constexpr std::string_view kVereinName1 = "Verein für Mietkataster und Vergleichsmieten e.V.";
inline constexpr std::string_view kVereinName2 = "im Bund der Haus- und Grundeigentümer Kelvara";
inline constexpr std::string_view kTitel = "MIETKATASTERBOGEN";

// Buttons.
inline constexpr std::string_view kZurueck = "<--  zurück";
inline constexpr std::string_view kOK = "OK";
inline constexpr std::string_view kSenden = "per Internet senden";
inline constexpr std::string_view kDrucken = "Drucken";
inline constexpr std::string_view kAbbruch = "Abbruch";
inline constexpr std::string_view kEnde = "Ende";

// Messages.
inline constexpr std::string_view kSendenProzedur = "cmdSenden_Click";
inline constexpr std::string_view kKeinStandardDrucker =
    "Es ist kein Standarddrucker eingerichtet. Der Mietkatasterbogen wurde nicht gedruckt.";
inline constexpr std::string_view kDruckFehler = "Der Mietkatasterbogen konnte nicht gedruckt werden.";
inline constexpr std::string_view kPdfFehler = "Die PDF-Datei des Mietkatasterbogens konnte nicht geschrieben werden.";
inline constexpr std::string_view kBrowserFehler =
    "Die Seite des Mietkatasters konnte nicht im Browser geöffnet werden. Der Bogen wurde nicht "
    "gesendet; bitte versuchen Sie es erneut oder drucken Sie ihn aus.";
inline constexpr std::string_view kAdresseUngueltig =
    "Die Adresse des Mietkatasters ist ungültig. Bitte tragen Sie unter [PARAM] WEBSERVER in "
    "Benutzer.txt eine Adresse der Form https://server ein.";
inline constexpr std::string_view kProtokollFehler =
    "Der Mietkatasterbogen konnte nicht in die Einstellungen eingetragen werden; die spätere "
    "Nachfrage entfällt für diesen Bogen.";
inline constexpr std::string_view kPdfGespeichert = "PDF-Datei: ";

}  // namespace texte

}  // namespace dorvala::rix
