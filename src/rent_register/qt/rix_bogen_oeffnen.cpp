/*
 * Runs the survey sheet for one hand-over. It builds the form logic, shows the window modally in
 * an inner scope, and reads the member number and telephone only after the window is gone.
 * QtRixDienste keeps the Qt services and the RixDienste built from them together in one heap
 * object.
 */
#include "rent_register/qt/rix_bogen_oeffnen.h"

#include <QStandardPaths>

#include "platform/qt/qt_dienste.h"
#include "print/qt/qt_ausgabe.h"
#include "print/qt/qt_metrik.h"
#include "rent_register/qt/frm_rix_eing.h"
#include "rent_register/qt/qt_rix_adressen.h"
#include "startup/qt/qt_netz.h"

namespace dorvala::rix {

namespace {

// The metrics the window's preview and the sheet share.
const druck::QtMetrik& fensterMetrik(const RixDienste& d) {
    // Uses the services' own metrics when they are Qt metrics, so preview and sheet measure text
    // alike. Otherwise one shared static instance is used.
    if (const auto* q = dynamic_cast<const druck::QtMetrik*>(&d.metrik)) return *q;
    static const druck::QtMetrik eigene;
    return eigene;
}

}  // namespace

RixErgebnis mietkatasterBogenOeffnen(const RixUebergabe& uebergabe, RixDienste& dienste, QWidget* eltern) {
    RixFormular formular(uebergabe, dienste);
    {
        FrmRixEing fenster(formular, fensterMetrik(dienste), eltern);
        fenster.setWindowModality(Qt::ApplicationModal);
        fenster.setAttribute(Qt::WA_QuitOnClose, false);  // closing the sheet never ends the program
        fenster.exec();
    }
    return {formular.mitgliedsNr(), formular.telefon()};
}

bool mietkatasterNachDruck(std::string_view ovGruppe, std::string_view mvArt, const RixUebergabe& uebergabe,
                           RixDienste& dienste, QWidget* eltern, RixErgebnis* ergebnis) {
    if (!rixBogenAnbieten(ovGruppe, mvArt)) return false;
    RixErgebnis e = mietkatasterBogenOeffnen(uebergabe, dienste, eltern);
    // ergebnis may be null, and then the result is discarded.
    if (ergebnis) *ergebnis = std::move(e);
    return true;
}

std::filesystem::path benutzerDatenOrdner() {
    return platform::qstringZuPfad(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

// dienste is declared last, so every member it is built from is constructed before it and
// destroyed after it. drucker and pdf follow metrik for the same reason.
struct QtRixDienste::Teile {
    startup::QtNetz netz;
    druck::QtMetrik metrik;
    druck::QtDruckZiel drucker{metrik};
    druck::QtPdfZiel pdf{metrik};
    QtRixAdressen adressen;
    RixDienste dienste;

    Teile(platform::Plattform& p, std::filesystem::path benutzer, std::filesystem::path programm)
        : dienste{p,
                  netz,
                  drucker,
                  pdf,
                  metrik,
                  adressen,
                  std::move(benutzer),
                  std::move(programm),
                  benutzerDatenOrdner()} {}
};

QtRixDienste::QtRixDienste(platform::Plattform& plattform, std::filesystem::path benutzerDatei,
                           std::filesystem::path programmOrdner)
    : teile_(std::make_unique<Teile>(plattform, std::move(benutzerDatei), std::move(programmOrdner))) {}

QtRixDienste::~QtRixDienste() = default;

RixDienste& QtRixDienste::dienste() { return teile_->dienste; }

}  // namespace dorvala::rix
