/*
 * Maps the classic run-time error numbers to their German texts and builds the message lines shown
 * for a LaufzeitFehler. fehlerText is the single lookup: the LaufzeitFehler constructor falls back
 * to it for an empty text, so what() always holds a text, and fehlerZeile and fehlerMeldung join
 * number and what() behind a lead text. alsLaufzeitFehler turns two standard exception types into
 * numbered run-time errors.
 */
#include "core/fehler.h"

#include <filesystem>
#include <new>
#include <utility>

namespace dorvala {

namespace {

// One row of the lookup table: the number and its text.
struct FehlerEintrag {
    int nummer;
    const char* text;
};

// The classic German run-time error texts.
constexpr FehlerEintrag kFehlerTexte[] = {
    {3, "Return ohne GoSub"},
    {5, "Unzulässiger Prozeduraufruf oder ungültiges Argument"},
    {6, "Überlauf"},
    {7, "Nicht genügend Speicher"},
    {9, "Index außerhalb des gültigen Bereichs"},
    {10, "Datenfeld ist unveränderlich oder momentan gesperrt"},
    {11, "Division durch Null"},
    {13, "Typen unverträglich"},
    {14, "Nicht genügend Zeichenfolgenspeicher"},
    {16, "Ausdruck zu komplex"},
    {17, "Angeforderte Operation nicht durchführbar"},
    {18, "Unterbrechung durch Benutzer"},
    {20, "Wiederaufnahme ohne Fehler"},
    {28, "Nicht genügend Stapelspeicher"},
    {35, "Sub, Function oder Property nicht definiert"},
    {48, "Fehler beim Laden einer DLL"},
    {51, "Interner Fehler"},
    {52, "Dateiname oder -nummer falsch"},
    {53, "Datei nicht gefunden"},
    {54, "Dateimodus falsch"},
    {55, "Datei bereits geöffnet"},
    {57, "Geräte-E/A-Fehler"},
    {58, "Datei existiert bereits"},
    {59, "Falsche Datensatzlänge"},
    {61, "Datenträger voll"},
    {62, "Einlesen hinter Dateiende"},
    {63, "Falsche Datensatznummer"},
    {67, "Zu viele Dateien"},
    {68, "Gerät nicht verfügbar"},
    {70, "Zugriff verweigert"},
    {71, "Datenträger nicht bereit"},
    {74, "Umbenennen bei Angabe unterschiedlicher Laufwerke nicht möglich"},
    {75, "Fehler beim Zugriff auf Pfad/Datei"},
    {76, "Pfad nicht gefunden"},
    {91, "Objektvariable oder With-Blockvariable nicht festgelegt"},
    {92, "For-Schleife nicht initialisiert"},
    {93, "Ungültige Musterzeichenfolge"},
    {94, "Unzulässige Verwendung von Null"},
    {380, "Unzulässiger Eigenschaftswert"},
    {381, "Ungültiger Index für Eigenschaftenfeld"},
    {383, "Eigenschaft ist schreibgeschützt"},
    {424, "Objekt erforderlich"},
    {429, "Objekterstellung durch ActiveX-Komponente nicht möglich"},
    {438, "Objekt unterstützt diese Eigenschaft oder Methode nicht"},
    {440, "Automatisierungsfehler"},
    {457, "Dieser Schlüssel ist bereits einem Element dieser Auflistung zugeordnet"},
    {481, "Ungültiges Bild"},
    {482, "Druckerfehler"},
    {35600, "Index außerhalb des gültigen Bereichs"},
    {35601, "Element nicht gefunden"},
    {35602, "Schlüssel ist in der Auflistung nicht eindeutig"},
    {35603, "Ungültiger Schlüssel"},
};

}  // namespace

// A linear search that returns the first row with the number; 9 and 35600 carry the same text, and
// a number found nowhere, 0 or negative included, gets the general application error text.
std::string fehlerText(int nummer) {
    for (const auto& e : kFehlerTexte)
        if (e.nummer == nummer) return e.text;
    return "Anwendungs- oder objektdefinierter Fehler";
}

// The text is chosen before the base class is built: LaufzeitFehler(53) has what() "Datei nicht
// gefunden", while a non-empty text is kept as given, even when it differs from the classic one.
LaufzeitFehler::LaufzeitFehler(int nr, std::string text)
    : std::runtime_error(text.empty() ? fehlerText(nr) : std::move(text)), nummer(nr) {}

// No blank is put between praefix and number: the lead "X Fehler:" with error 53 gives "X
// Fehler:53 Datei nicht gefunden".
std::string fehlerZeile(std::string_view praefix, const LaufzeitFehler& fehler) {
    std::string s(praefix);
    s += std::to_string(fehler.nummer);
    s += ' ';
    s += fehler.what();
    return s;
}

// For prozedur "Laden" and error 76 the line reads "Fehler in der Prozedur Laden. Fehler:76 Pfad
// nicht gefunden".
std::string fehlerMeldung(std::string_view prozedur, const LaufzeitFehler& fehler) {
    std::string praefix = "Fehler in der Prozedur ";
    praefix += prozedur;
    praefix += ". Fehler:";
    return fehlerZeile(praefix, fehler);
}

// The check goes by dynamic type, so derived exception classes match too; the result carries the
// classic text of its number, not the what() of the original exception.
std::optional<LaufzeitFehler> alsLaufzeitFehler(const std::exception& fehler) {
    if (dynamic_cast<const std::filesystem::filesystem_error*>(&fehler)) return LaufzeitFehler(kFehlerPfadDatei);
    if (dynamic_cast<const std::bad_alloc*>(&fehler)) return LaufzeitFehler(kFehlerSpeicher);
    return std::nullopt;
}

}  // namespace dorvala
