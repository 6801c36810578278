#pragma once
// The entry point of the survey sheet: after the real print of a residential,
// house or condominium contract in edition KLV, the print command fills a
// RixUebergabe and calls mietkatasterBogenOeffnen, which shows the sheet
// window modally and returns when it has closed.
//
//   rix::QtRixDienste dienste(plattform, zustand.benutzerDatei, zustand.programmOrdner);
//   if (rix::rixBogenAnbieten(zustand.ovGruppe, zustand.mvArt)) {
//       const auto e = rix::mietkatasterBogenOeffnen(uebergabe, dienste.dienste(), vorschau);
//       zustand.mkMitgliedsNr = e.mitgliedsNr;
//       zustand.mkTelefon = e.telefon;
//   }

#include <QString>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "rent_register/core/rix_formular.h"
#include "rent_register/core/rix_uebergabe.h"

class QWidget;

namespace dorvala::platform {
struct Plattform;
}

namespace dorvala::rix {

// What the sheet leaves: mkMitgliedsNr and mkTelefon as the form left them.
struct RixErgebnis {
    std::string mitgliedsNr;
    std::string telefon;
};

// Shows the survey sheet modally over `eltern` and returns once it closed.
RixErgebnis mietkatasterBogenOeffnen(const RixUebergabe& uebergabe, RixDienste& dienste, QWidget* eltern = nullptr);

// The sheet's services on Qt: the network state, the default printer, the
// PDF writer, the text metrics and the web address; the per-user data
// folder from QStandardPaths.
class QtRixDienste {
public:
    QtRixDienste(platform::Plattform& plattform, std::filesystem::path benutzerDatei,
                 std::filesystem::path programmOrdner);
    ~QtRixDienste();
    QtRixDienste(const QtRixDienste&) = delete;
    QtRixDienste& operator=(const QtRixDienste&) = delete;

    RixDienste& dienste();

private:
    struct Teile;
    std::unique_ptr<Teile> teile_;
};

// The hook after the real print of a contract: opens the sheet when
// rixBogenAnbieten(ovGruppe, mvArt) holds and returns true then (with the
// member number and telephone in *ergebnis); false and nothing shown
// otherwise.
bool mietkatasterNachDruck(std::string_view ovGruppe, std::string_view mvArt, const RixUebergabe& uebergabe,
                           RixDienste& dienste, QWidget* eltern = nullptr, RixErgebnis* ergebnis = nullptr);

// The per-user data folder of the program (QStandardPaths).
std::filesystem::path benutzerDatenOrdner();

}  // namespace dorvala::rix
