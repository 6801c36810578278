#include "print/qt/druck_einstieg.h"

#include <QApplication>

#include <exception>

#include "print/qt/druck_dialoge.h"
#include "print/qt/frm_dorvala.h"
#include "print/qt/qt_ausgabe.h"
#include "print/qt/qt_metrik.h"

namespace dorvala::druck {

std::unique_ptr<SeitenRenderer> programmRenderer(const DruckWerteListe&, const VorschauUmgebung&) {
    return std::make_unique<LeererSeitenRenderer>();
}

void druckvorschauZeigen(VorschauUmgebung& umgebung, const DruckWerteListe& werte,
                         const platform::Plattform& plattform, QWidget* eltern, const DruckAusgaben& ausgaben) {
    try {
        QtMetrik metrik;
        QtDruckZiel qtDrucker(metrik);
        QtDruckerDialog qtDruckerDialog(eltern);
        QtVorschauDialoge qtDialoge(eltern);
        std::unique_ptr<SeitenRenderer> renderer =
            ausgaben.renderer ? ausgaben.renderer(werte, umgebung) : programmRenderer(werte, umgebung);
        if (!renderer) renderer = std::make_unique<LeererSeitenRenderer>();

        DruckZiel& drucker = ausgaben.drucker ? *ausgaben.drucker : qtDrucker;
        DruckerDialog& druckerDialog = ausgaben.druckerDialog ? *ausgaben.druckerDialog : qtDruckerDialog;
        VorschauDialoge& dialoge = ausgaben.dialoge ? *ausgaben.dialoge : qtDialoge;

        FrmDorvala fenster(umgebung, VorschauDienste{plattform, drucker, druckerDialog, dialoge, *renderer, metrik},
                           metrik, eltern);
        qtDrucker.setzeFortschritt(!ausgaben.drucker, &fenster);
        if (ausgaben.geladen) ausgaben.geladen(fenster);
        fenster.exec();
    } catch (const std::exception& e) {
        if (plattform.meldungen)
            plattform.meldungen->melden("Die Druckvorschau konnte nicht geöffnet werden: " + std::string(e.what()));
    }
}

void druckerAuswahlZeigen(std::string& aktDrucker, std::int16_t& duplexDruck,
                          const std::filesystem::path& benutzerDatei, const platform::Plattform& plattform,
                          QWidget* eltern, const DruckZiel* katalog) {
    QtMetrik metrik;
    QtDruckZiel system(metrik);
    FrmPrinterSelect dialog(katalog ? *katalog : system, aktDrucker, duplexDruck, benutzerDatei, plattform, eltern);
    dialog.exec();
}

}  // namespace dorvala::druck
