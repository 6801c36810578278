#pragma once
// Where the contract commands reach printing: the print preview (command
// DRUCK, after the print hand-over) and the printer selection (DR_EINR).
//
//   druck::VorschauUmgebung u{mvArt, ovGruppe, paramDatei, einstellungen,
//                             mkAnbieten, aktDrucker, echtDruck,
//                             archivierungOffen, datenGeaendertLoeschen,
//                             parteienSperren, rixBogenZeigen, aktivesFenster};
//   druck::druckvorschauZeigen(u, druckWerte.eintraege(), plattform, fenster);

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ports/plattform.h"
#include "print/core/ausgabe.h"
#include "print/core/vorschau_logik.h"

class QWidget;

namespace dorvala::druck {

class FrmDorvala;
class QtMetrik;

// The print values of the contract: field name and value, in the order of
// the hand-over.
using DruckWerteListe = std::vector<std::pair<std::string, std::string>>;

// Builds the end-of-page renderer of one preview from the print values and
// the settings (the contract's values, the check-mark font, the offsets).
using RendererFabrik =
    std::function<std::unique_ptr<SeitenRenderer>(const DruckWerteListe& werte, const VorschauUmgebung& umgebung)>;

// What a preview prints and asks with; empty members take the real ones
// (the system's printers through Qt, the Qt dialogs, the program's
// renderer). Tests put recording doubles here.
struct DruckAusgaben {
    DruckZiel* drucker = nullptr;
    DruckerDialog* druckerDialog = nullptr;
    VorschauDialoge* dialoge = nullptr;
    PdfZiel* pdf = nullptr;
    RendererFabrik renderer;
    // Called with the window right after its load, before it is shown
    // modally (tests schedule their steps and the closing from here).
    std::function<void(FrmDorvala&)> geladen;
};

// The program's renderer for a preview: the built-in print-field table of
// the type and the end-of-page renderer over the print values; its failures
// go to `meldungen`, which must outlive it.
std::unique_ptr<SeitenRenderer> programmRenderer(const DruckWerteListe& werte, const VorschauUmgebung& umgebung,
                                                 platform::Meldungen& meldungen);

// Opens the print preview modally over `eltern` and returns when it has
// closed. Never throws: failures are shown.
void druckvorschauZeigen(VorschauUmgebung& umgebung, const DruckWerteListe& werte, const platform::Plattform& plattform,
                         QWidget* eltern = nullptr, const DruckAusgaben& ausgaben = {});

// The printer selection dialog, modal over `eltern`. `katalog` null: the
// system's printers.
void druckerAuswahlZeigen(std::string& aktDrucker, std::int16_t& duplexDruck,
                          const std::filesystem::path& benutzerDatei, const platform::Plattform& plattform,
                          QWidget* eltern = nullptr, const DruckZiel* katalog = nullptr);

}  // namespace dorvala::druck
