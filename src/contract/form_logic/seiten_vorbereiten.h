#pragma once
// Page-template preparation: the shipped templates of a contract type
// ("<type>/<type>seiteNNN.crq", base64) are decoded into the type's work
// folder "<WINDIR less its last character>/Temp/<type>" as "seiteNNN.mvq",
// where the preview and the layout editor read them.
//
// [PARAM] WINDIR of Benutzer.txt names the folder; a relative value is taken
// relative to the program folder. The Temp folder is never created. The
// work folder is created with owner-only permissions; a work folder that is
// a symbolic link, no folder or belongs to another user is refused. Every
// page is written to a temporary file in the work folder and renamed into
// place, so a page is never half-written and a link planted under a page's
// name is replaced, never written through.
//
// Before a template is decoded, its bytes are checked against the type's
// check list "<type>/<type>seiten.sha256" (core/vorlagen_pruefliste.h): a
// template that is cut, damaged or not listed is refused with one message
// per page naming the shipped file, its old decoded page is removed and the
// preparation fails, so that the contract is never printed with a missing or
// garbled page. A missing or damaged check list, and one that does not name
// every page of the type (cut short), fails the preparation with one message
// naming it.
//
// The switch "/encMV" on the command line (exact letter case) first encodes
// the plain page sources "<type>/seiteNNN.txt" into the shipped templates;
// each template is replaced only once its new encoding is complete. The
// check list of the type then lists the new templates, also when a missing
// source or a failed write stopped the run partway: it always matches what
// is on disk, so that the next start accepts the pages that were written.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/ports/plattform.h"

namespace dorvala::contract {

struct VorlagenAuftrag {
    std::filesystem::path programmOrdner{};
    std::filesystem::path benutzerDatei{};
    std::string mvArt{};
    int seitenAnzahl = 0;
    std::string kommandozeile{};
};

// The title of the box for a missing or too short WINDIR setting.
inline constexpr std::string_view kWindirTitel = "WINDIR lesen";

// Decodes every page 1 .. seitenAnzahl. True when all are in the work
// folder, which vorlagenPfad then names. False after a message box has told
// the user what failed; vorlagenPfad is changed only once the work folder's
// name is known. After a failure `sperrGrund` (when given) gets the text
// with which the form's print command says why it cannot print: the first
// failure shown, how many templates more were refused, and what it means.
bool seitenVorbereiten(const VorlagenAuftrag& auftrag, const platform::Plattform& plattform,
                       std::filesystem::path& vorlagenPfad, std::string* sperrGrund = nullptr);

// "seite" + three-digit page number + ".mvq".
std::string vorlagenSeitenName(int seite);
// "<type>seite" + three-digit page number + ".crq".
std::string vorlagenQuellName(std::string_view mvArt, int seite);

// True when the command line holds "/encMV" (exact letter case) anywhere.
bool kodierenVerlangt(std::string_view kommandozeile);

}  // namespace dorvala::contract
