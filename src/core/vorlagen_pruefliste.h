#pragma once
// The check list of a contract type's shipped page templates: the file
// "<type>seiten.sha256" in the type's folder of the program folder (beside
// the templates "<type>seiteNNN.crq"), one line per template, in name order:
// the SHA-256 of the template's bytes in 64 lower-case hex digits, two
// blanks and the template's file name, each line ended by CR LF.
//
//   3f0a…c2  WRseite001.crq
//
// The build writes it into the program folder, and so does the re-encoding
// of the templates; the page-template preparation checks every template
// against it before decoding, so that a cut or damaged template is refused
// instead of printing an incomplete contract.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ergebnis.h"

namespace dorvala {

// How every message names a page template file, shipped or decoded
// ("Die Seitenvorlage /…/WRseite003.crq ist …").
inline constexpr std::string_view kSeitenvorlageBezeichnung = "Die Seitenvorlage";

// "<type>seiten.sha256".
std::string prueflisteName(std::string_view mvArt);

// True for a template name of the type: "<type>seite" + three digits + ".crq".
bool istVorlagenName(std::string_view mvArt, std::string_view name);

// A read list: template name -> SHA-256 in lower-case hex.
using Pruefliste = std::map<std::string, std::string>;

// The list's text: one line per entry, in name order.
std::string prueflisteText(const Pruefliste& liste);

// The list's text for the templates of the type in the folder (every file
// whose name istVorlagenName, in name order). A folder without any template
// of the type is an error: the reader would refuse the empty list.
Ergebnis<std::string> prueflisteErstellen(const std::filesystem::path& typOrdner, std::string_view mvArt);

// Writes the list of the folder's templates into the folder, atomically;
// the error names the template or the list that failed.
Erfolg prueflisteSchreiben(const std::filesystem::path& typOrdner, std::string_view mvArt);

// Brings the folder's list up to date with templates just rewritten: each
// entry of `neu` replaces or adds the line of its name, an entry with an
// empty sum removes it; every other line stays as it was. A list that is
// missing or cannot be read counts as empty (it vouches for nothing). The
// list is written atomically; the error names it.
Erfolg prueflisteNachtragen(const std::filesystem::path& typOrdner, std::string_view mvArt, const Pruefliste& neu);

// Reads a list. A line may end in LF, CR LF or a run of CRs with at most
// one LF after it (CR CR LF, a lone CR); a line end never becomes part of a
// name. A missing file is the error kFehlerDateiNichtGefunden; an
// unreadable one, one holding a line that is no "<64 hex digits>  <name>"
// (a name with a path or a control code included) or names a template
// twice, and one without any entry, are errors whose text says what is
// wrong (the line number included where one is at fault).
Ergebnis<Pruefliste> prueflisteLesen(const std::filesystem::path& datei);

// The list of a type read and held against the templates the type has: a
// list that does not name each of `namen` (a list cut short, at a line end
// or inside a line) is damaged as a whole, an error naming the list and the
// first template it lacks; otherwise as prueflisteLesen.
Ergebnis<Pruefliste> prueflisteLesen(const std::filesystem::path& datei, const std::vector<std::string>& namen);

}  // namespace dorvala
