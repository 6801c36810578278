#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dorvala {

// Numbers of the run-time errors the shared services raise themselves.
inline constexpr int kFehlerUngueltigesArgument = 5;
inline constexpr int kFehlerUeberlauf = 6;
inline constexpr int kFehlerSpeicher = 7;
inline constexpr int kFehlerIndex = 9;
inline constexpr int kFehlerTypen = 13;
inline constexpr int kFehlerDateiNichtGefunden = 53;
inline constexpr int kFehlerDatentraegerVoll = 61;
inline constexpr int kFehlerDateiende = 62;
inline constexpr int kFehlerZugriffVerweigert = 70;
inline constexpr int kFehlerPfadDatei = 75;
inline constexpr int kFehlerPfadNichtGefunden = 76;
inline constexpr int kFehlerUnzulaessigerWert = 380;
inline constexpr int kFehlerSchluesselVorhanden = 457;
inline constexpr int kFehlerUngueltigesBild = 481;

// A run-time error with its classic number; what() is its text.
struct LaufzeitFehler : std::runtime_error {
    int nummer;
    // An empty text takes the classic text of the number (fehlerText).
    explicit LaufzeitFehler(int nr, std::string text = {});
    std::string text() const { return what(); }
};

// A standard fault as the run-time error it stands for: a file system fault
// is the path error (75), a lack of memory error 7; nullopt for any other
// fault, which the caller reports as unexpected, with its what().
std::optional<LaufzeitFehler> alsLaufzeitFehler(const std::exception& fehler);

// Classic German text of a run-time error number;
// unknown numbers: "Anwendungs- oder objektdefinierter Fehler".
std::string fehlerText(int nummer);

// "Fehler in der Prozedur <prozedur>. Fehler:" + number + " " + text.
std::string fehlerMeldung(std::string_view prozedur, const LaufzeitFehler& fehler);

// Any other lead text: praefix + number + " " + text
// (e.g. "Fehler beim Laden des Programms (Prozedur: FelderLaden) Fehler:").
std::string fehlerZeile(std::string_view praefix, const LaufzeitFehler& fehler);

}  // namespace dorvala
