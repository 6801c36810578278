#pragma once

// Settings files in the INI format of the Windows private-profile functions.
//
// Sections and keys are found without regard to letter case (umlauts too).
// Files are stored in Windows-1252; UTF-8 files are read as well and a writer
// keeps the file's encoding, switching the whole file to UTF-8 with a
// byte-order mark only when a value cannot be stored in Windows-1252.
// No value is cached: every read goes to the file, every write to disk.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ergebnis.h"
#include "core/file_io.h"

namespace dorvala {

// One value of a settings file. The value as the profile read gives it (blanks
// and TABs around it dropped, a pair of enclosing quotes removed, at most 511
// characters), then cut before the first "/*" and the first TAB, trimmed.
// A missing file, section or key gives the default, shaped the same way.
std::string iniLesen(std::string_view abschnitt, std::string_view schluessel, const std::filesystem::path& datei,
                     std::string_view standard = {});
// A number as the default: its text ("4").
std::string iniLesen(std::string_view abschnitt, std::string_view schluessel, const std::filesystem::path& datei,
                     long long standard);

// Writes key=value (value trimmed; line breaks stored as "||", every other
// control character, TAB included, as a blank) into the section. Creates the file, appends a missing section at the
// end, puts a new key directly after the section's last key line, replaces an existing key's value in its line. Every
// other byte of the file stays as it was. Fails (and leaves the file untouched) when the write fails, when the file is
// there but cannot be read or is damaged (iniDateiPruefen), or when the section or key name is not allowed (empty,
// holding "=", "[", "]", CR or LF, or starting with ";"); the error names the file and the reason.
Erfolg iniSchreiben(std::string_view abschnitt, std::string_view schluessel, const std::filesystem::path& datei,
                    std::string_view wert);

struct IniEintrag {
    std::string schluessel;
    std::string wert;
};

// Every key=value line of the section (the first section whose name matches
// without regard to case) exactly as written: text before the first "=" as
// the key, everything after it as the value, no cut, no quote removal, no
// trimming. Lines without "=" and comment lines (";") are skipped; duplicates
// are kept in file order. Empty when the file or the section is missing.
std::vector<IniEintrag> iniAbschnittRoh(std::string_view abschnitt, const std::filesystem::path& datei);

// The same from the bytes of a file already read.
std::vector<IniEintrag> iniAbschnittAusText(std::string_view abschnitt, std::string_view bytes);

// All lines of the file decoded to UTF-8, line ends (CR LF or LF) removed;
// when the file cannot be read, the error of dateiLesen (the file named as
// `bezeichnung` and its path).
Ergebnis<std::vector<std::string>> iniDateiZeilen(const std::filesystem::path& datei,
                                                  std::string_view bezeichnung = kDateiBezeichnung);
// The same from the bytes of a file already read.
std::vector<std::string> iniZeilenAusText(std::string_view bytes);

// True when the bytes hold a CR but no LF: a file whose lines end in CR
// alone, which the readers take for one single line.
bool zeilenEndenNurMitCr(std::string_view bytes);
// "Die Datei <pfad> ist beschädigt: ihre Zeilen enden nicht mit CR LF."
std::string zeilenEndeMeldung(const std::filesystem::path& datei);

struct IniAbschnitt {
    std::string name;
    std::vector<IniEintrag> eintraege;
};

// Writes a whole file in one go (atomically), replacing what was there:
// "[name]" then "key=value" lines, CR LF, no blank lines. Values trimmed and
// line breaks stored as "||"; a TAB stays (contract data keeps its text),
// other control characters become blanks. A key given twice in one section (or a section
// given twice) is written once, with the later value at the first place.
// Windows-1252 unless a value cannot be encoded (then UTF-8 with BOM).
// A new file gets `neueRechte` less the umask. Fails when a name is not
// allowed or the write fails.
Erfolg iniDateiSchreiben(const std::filesystem::path& datei, const std::vector<IniAbschnitt>& abschnitte,
                         unsigned neueRechte = 0666);

// Many iniSchreiben calls in one read-modify-write: the same result as
// writing every entry in order with iniSchreiben, but atomic as a whole.
// Fails (file untouched) as iniSchreiben does.
Erfolg iniMehrereSchreiben(const std::filesystem::path& datei, const std::vector<IniAbschnitt>& abschnitte);

// The shaping that iniLesen applies to a value found in the file, for callers
// that read a whole section with iniAbschnittRoh.
std::string iniWertAufbereiten(std::string_view roh);

// Why a file cannot serve as a settings file, as a German message naming the
// file: it cannot be read (no permission, read error: 70), is larger than
// the readers' limit (16 MiB), no regular file, or has binary content (NUL
// or other control bytes). For such a file every iniLesen gives the default
// and every iniSchreiben / iniMehrereSchreiben is refused, so a damaged file
// is never read into the program nor written into. Success when the file is
// fine or missing.
Erfolg iniDateiPruefen(const std::filesystem::path& datei);
// The content check of iniDateiPruefen on the bytes of the file, already
// read (`datei` only names it in the message).
Erfolg iniInhaltPruefen(const std::filesystem::path& datei, std::string_view bytes);

// The message for a settings value that cannot be used: "Der Wert „<wert>“
// von <schluessel> im Abschnitt [<abschnitt>] der Datei <datei> ist ungültig
// (<grund>). Es wird <ersatz> verwendet."
std::string einstellungsFehlerText(const std::filesystem::path& datei, std::string_view abschnitt,
                                   std::string_view schluessel, std::string_view wert, std::string_view grund,
                                   std::string_view ersatz);

// Section or key names compared the way the settings access compares them.
bool iniNamenGleich(std::string_view a, std::string_view b);

}  // namespace dorvala
