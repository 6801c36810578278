/*
 * Fixed German texts of the start-up: message bodies, message-box titles and label texts. Callers
 * show them unchanged, so spacing, trailing blanks and CR LF pairs are part of each text. Several
 * texts are built to be joined with other strings, so their leading or trailing characters matter.
 */
#pragma once
// The texts of the start-up: message boxes, titles and fixed label texts.
// Line breaks inside a message are CR LF; an empty line is two in a row.

#include <string_view>

namespace dorvala::startup::texte {

// Running copy.
inline constexpr std::string_view kLaeuftBereits =
    "Achtung! Das Programm läuft bereits. Bitte auf 'Ja' klicken, wenn Sie das Programm "
    "für eine andere Vertragsart starten wollen.";
// Title of the box that carries kLaeuftBereits; the text refers to a 'Ja' button, so the box that
// shows it must offer one.
inline constexpr std::string_view kLaeuftBereitsTitel = "Programm bereits gestartet";

// The installation cannot be used. One text, three titles: the title tells
// which check failed (settings file missing, edition empty, edition unknown).
inline constexpr std::string_view kInstallation =
    "Installation unvollständig. Der zuständige Ortsverein konnte nicht identifiziert werden. "
    "Bitte wiederholen Sie die Programminstallation.";
// These three titles share the body kInstallation and are told apart only by their spelling; they
// must stay distinct so the user can tell which installation check failed.
inline constexpr std::string_view kTitelKeineDatei = "Programmstart";
inline constexpr std::string_view kTitelKeineAusgabe = "Programm starten";
inline constexpr std::string_view kTitelUnbekannteAusgabe = "Programm-Start";

// Labels of the start-up form.
inline constexpr std::string_view kBenutzteVersion = "Die von Ihnen benutzte Version des Programms: ";
// Goes to erklaerung1 (lblFeld(6)); it ends in a comma because the sentence continues in
// kErklaerung2 on lblFeld(7).
inline constexpr std::string_view kErklaerung1 =
    "Dort können Sie die Aktualität Ihrer Version überprüfen und, wenn erforderlich,";
inline constexpr std::string_view kErklaerung2 = "den neusten Stand herunterladen.";
// Ends in "Stand " so that the version found online can be appended directly; kBenutzteVersion
// likewise ends in ": ".
inline constexpr std::string_view kVersionImInternet = "Die Version des Programm-Updates im Internet: Stand ";

// Font-size check.
inline constexpr std::string_view kSchriftgradTitel = "Windows-Schriftgrad prüfen";
// Each CR LF pair ends a line, and two pairs in a row produce the empty lines between the
// paragraphs.
inline constexpr std::string_view kSchriftgrad =
    "Ihre Windows-Schriftgrößen-Einstellung entspricht nicht dem Standardwert.\r\n"
    "\r\n"
    "Unter Umständen kann der Mietvertrag-Text den unteren Seitenrahmen überschreiten.\r\n"
    "\r\n"
    "Bitte prüfen und eventuell die Schriftgröße auf den Standardwert setzen.";

// Version check.
inline constexpr std::string_view kVersionTitel = "Automatische Prüfung der Programmversion";
// Shown when the online check is switched off; the trailing blank before the first CR LF is part
// of the text.
inline constexpr std::string_view kVersionAus =
    "Sie haben die Online-Prüfung der Programm-Version ausgeschaltet. \r\n"
    "\r\n"
    "Um den aktuellsten Stand der Mietverträge drucken zu können, benutzen\r\n"
    "Sie bitte den Internet-Link in diesem Fenster, um eine Download-Seite\r\n"
    "zu erreichen, auf der Sie die Aktualität Ihrer Version überprüfen können\r\n"
    "und, wenn erforderlich, den neusten Stand herunterladen können.";
// Shown when the online check could not be completed; it asks the user to clear the check box,
// which versionPruefenSetzen handles.
inline constexpr std::string_view kVersionFehlgeschlagen =
    "Automatische Online-Prüfung der Programmversion nicht erfolgreich.\r\n"
    "\r\n"
    "Bitte deaktievieren Sie das 'online prüfen-Kästchen' wenn Sie in Zukunft keine online "
    "Version-Prüfung wünschen\r\n"
    "\r\n"
    "Um den aktuellsten Stand der Mietverträge drucken zu können, benutzen\r\n"
    "Sie bitte den Internet-Link in diesem Fenster, um eine Download-Seite\r\n"
    "zu erreichen, auf der Sie die Aktualität Ihrer Version überprüfen können\r\n"
    "und, wenn erforderlich, den neusten Stand herunterladen können.";
// Shown when the online stand differs from the installed one; unlike the two texts above, it ends
// without a full stop.
inline constexpr std::string_view kVersionVeraltet =
    "Die Programm-Version auf Ihrem PC ist nicht aktuell. \r\n"
    "\r\n"
    "Um den aktuellsten Stand der Mietverträge drucken zu können, benutzen\r\n"
    "Sie bitte den Internet-Link in diesem Fenster, um die Download-Seite\r\n"
    "mit der aktuellen Programmversion zu erreichen";
// Unlike its neighbours, this is a single word in the form of a procedure name rather than a
// sentence.
inline constexpr std::string_view kVersionProzedur = "RixUndVersPruefen";

// Rent-register follow-up.
inline constexpr std::string_view kVerbindungHerstellen = "Bitte eine Internet - Verbindung herstellen.";
inline constexpr std::string_view kBestaetigungTitel = "Bestätigung - E-Mail senden";
// The CR LF splits the message into two lines: the failure and what happens to the entry.
inline constexpr std::string_view kBestaetigungNichtGeoeffnet =
    "Die Bestätigungsseite zum RIX-Formular konnte nicht im Browser geöffnet werden.\r\n"
    "Der Eintrag bleibt erhalten; Sie werden beim nächsten Programmstart erneut gefragt.";

// A settings file that could not be written.
inline constexpr std::string_view kSchreibFehlerAnfang = "Die Einstellungen konnten nicht in die Datei ";
// Goes after the file name: kSchreibFehlerAnfang ends with a blank and this text starts with one,
// so the name stands apart on both sides.
inline constexpr std::string_view kSchreibFehlerEnde = " geschrieben werden.";

// Landlord-data dialog.
inline constexpr std::string_view kMitgliedsNrPunkt =
    "Bitte die vollständige Nummer (ohne den Punkt) eingeben. Beispiel: für 12345.01 bitte "
    "1234501 eingeben.";

}  // namespace dorvala::startup::texte
