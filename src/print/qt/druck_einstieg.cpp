/*
 * Connects the contract commands to printing. druckvorschauZeigen fills in the archive name and
 * the per-user folder of the environment. For each output port it takes either the object handed
 * in through DruckAusgaben or a local Qt one, builds the renderer and runs FrmDorvala modally.
 * druckerAuswahlZeigen runs the printer selection over a given catalogue or over the system's
 * printers. The local Qt objects live on the stack of the call, and the window, declared after
 * them, is destroyed before them.
 */
#include "print/qt/druck_einstieg.h"

#include <QApplication>
#include <QStandardPaths>

#include <exception>

#include "core/text.h"
#include "print/core/abschluss_renderer.h"
#include "print/qt/druck_dialoge.h"
#include "print/qt/frm_dorvala.h"
#include "print/qt/qt_ausgabe.h"
#include "print/qt/qt_bild_leser.h"
#include "print/qt/qt_metrik.h"

namespace dorvala::druck {

std::unique_ptr<SeitenRenderer> programmRenderer(const DruckWerteListe& werte, const VorschauUmgebung& umgebung,
                                                 platform::Meldungen& meldungen) {
    return std::make_unique<AbschlussRenderer>(werte, umgebung.einstellungen, meldungen);
}

void druckvorschauZeigen(VorschauUmgebung& umgebung, const DruckWerteListe& werte, const platform::Plattform& plattform,
                         QWidget* eltern, const DruckAusgaben& ausgaben) {
    try {
        // The proposed archive name is a print value; the per-user folder
        // takes archives when the program folder is read-only.
        if (!umgebung.dateiNameArchiv) {
            // The first entry whose name matches kArchivNamenFeld, ignoring case, wins. A name
            // already set in the environment is kept, and with no matching entry it stays unset.
            for (const auto& [name, wert] : werte)
                if (gleichOhneGrossKlein(name, kArchivNamenFeld)) {
                    umgebung.dateiNameArchiv = wert;
                    break;
                }
        }
        // Only an empty folder is filled in, so a folder given by the caller is kept.
        if (umgebung.benutzerOrdner.empty())
            umgebung.benutzerOrdner =
                QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation).toStdString();
        QtMetrik metrik;
        QtBildLeser bildLeser;
        QtDruckZiel qtDrucker(metrik);
        QtPdfZiel qtPdf(metrik);
        QtDruckerDialog qtDruckerDialog(eltern);
        QtVorschauDialoge qtDialoge(eltern);
        platform::Meldungen& meldungen = plattform.meldungen;
        std::unique_ptr<SeitenRenderer> renderer =
            ausgaben.renderer ? ausgaben.renderer(werte, umgebung) : programmRenderer(werte, umgebung, meldungen);
        // A factory that returns null still yields a renderer, one that draws nothing, so the
        // window is never built over a null renderer.
        if (!renderer) renderer = std::make_unique<LeererSeitenRenderer>();

        DruckZiel& drucker = ausgaben.drucker ? *ausgaben.drucker : qtDrucker;
        DruckerDialog& druckerDialog = ausgaben.druckerDialog ? *ausgaben.druckerDialog : qtDruckerDialog;
        VorschauDialoge& dialoge = ausgaben.dialoge ? *ausgaben.dialoge : qtDialoge;
        PdfZiel& pdf = ausgaben.pdf ? *ausgaben.pdf : qtPdf;

        FrmDorvala fenster(
            umgebung, VorschauDienste{plattform, drucker, druckerDialog, dialoge, *renderer, metrik, pdf, bildLeser},
            metrik, eltern);
        // The progress box is switched on only when the Qt printer is the one in use; with a
        // printer double it stays off, and its parent is the preview window.
        qtDrucker.setzeFortschritt(!ausgaben.drucker, &fenster);
        if (ausgaben.geladen) ausgaben.geladen(fenster);
        fenster.exec();
    } catch (const std::exception& e) {
        // Any std::exception from building or running the window ends here as a message carrying
        // its text.
        plattform.meldungen.melden("Die Druckvorschau konnte nicht geöffnet werden: " + std::string(e.what()));
    }
}

void druckerAuswahlZeigen(std::string& aktDrucker, std::int16_t& duplexDruck,
                          const std::filesystem::path& benutzerDatei, const platform::Plattform& plattform,
                          QWidget* eltern, const DruckZiel* katalog) {
    QtMetrik metrik;
    QtDruckZiel system(metrik);
    // The system catalogue is built even when a catalogue is given, but it is used only without
    // one.
    FrmPrinterSelect dialog(katalog ? *katalog : system, aktDrucker, duplexDruck, benutzerDatei, plattform, eltern);
    dialog.exec();
}

}  // namespace dorvala::druck
