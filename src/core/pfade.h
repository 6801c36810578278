#pragma once

// Folders and file names.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace dorvala {

// A path stored in the settings (possibly written on Windows with "\") as a
// filesystem path: every "\" becomes "/"; a drive prefix "C:" stays as it is.
std::filesystem::path pfadAusEinstellung(std::string_view text);
// A filesystem path as UTF-8 text with "/" separators.
std::string pfadText(const std::filesystem::path& pfad);

// true when the path names an existing folder that the program may enter.
// Never fails; the current folder is not touched.
bool verzeichnisVorhanden(const std::filesystem::path& pfad);

// true when the folder exists or has been created with all its missing parent
// folders (a drive "C:", the root and a server "\\server" are never created).
// With erstellen false nothing is created and nothing reported. A failed
// creation reports "Pfad " + pfad + " konnte nicht erstellt werden !", a line
// break and ordnerFehlerGrund (the folder of the path that failed and why)
// through meldung (when given) and gives false; folders created before stay.
// pfad may use "\" or "/"; a trailing separator is ignored. Every folder
// made gets `neueRechte` less the umask (kPrivateOrdnerRechte for folders
// of a tenant's data).
bool pfadErstellen(std::string_view pfad, bool erstellen, const std::function<void(const std::string&)>& meldung = {},
                   unsigned neueRechte = 0777);

// "Der Ordner " + ordner + " kann nicht angelegt werden: " + the reason of
// the system error number (a file of that name, a missing parent, no
// right, a full or read-only disk …) + ".".
std::string ordnerFehlerGrund(std::string_view ordner, int fehlerNr);

// A folder as it is stored in a setting such as ARCHIVPFAD: a folder inside
// the program folder (or the program folder itself) as "<APP>" followed by
// the rest ("<APP>/WR/Archiv"), so that a copied program folder keeps its
// own archives; any other folder as its path. No trailing separator ("/"
// stays "/").
std::string ordnerAlsEinstellung(const std::filesystem::path& ordner, const std::filesystem::path& programmOrdner);

// The one rule of every writer of a file the user chose (archive, PDF, data
// backup): a missing folder of the file is created with its parents, as
// pfadErstellen does, before the file is written. False (after the message
// of pfadErstellen) when it cannot be created.
bool ordnerDerDateiErstellen(const std::filesystem::path& datei,
                             const std::function<void(const std::string&)>& meldung = {}, unsigned neueRechte = 0777);

// The rights of a file with a tenant's data (contract data, data backups,
// PDF and archive copies of a contract) and of a folder made for such
// files: for their owner only.
inline constexpr unsigned kPrivateDateiRechte = 0600;
inline constexpr unsigned kPrivateOrdnerRechte = 0700;

// The file-name part after the last "\" or "/" (the whole path when it holds
// none). With ordner given and a separator in the path, *ordner receives
// everything up to and including the last separator; otherwise *ordner is
// left as it was.
std::string dateiNameAusPfad(std::string_view pfad, std::string* ordner = nullptr);

// Every character other than blank, 0-9, A-Z, a-z, Ä Ö Ü ß ä ö ü becomes one
// blank; then ".vs8". Nothing trimmed.
std::string vs8DateiName(std::string_view text);
// mvArt + " " + the text cleaned as in vs8DateiName + ".txt".
std::string archivDateiName(std::string_view mvArt, std::string_view text);

}  // namespace dorvala
