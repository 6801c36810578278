// Dorvala: the start-up form comes first; the program ends when its last
// window closes.

#include <QApplication>
#include <QIcon>
#include <QWidget>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>

#include "contract/form/vertrags_fabrik.h"
#include "contract/state/vertrag_zustand.h"
#include "platform/qt/qt_oeffner.h"
#include "platform/qt/qt_plattform.h"
#include "platform/qt/schriften.h"
#include "startup/core/start_zustand.h"
#include "startup/qt/formular_hilfen.h"
#include "startup/qt/frm_mv_auswahl.h"
#include "startup/qt/frm_rix_frage.h"
#include "startup/qt/qt_laufende_kopie.h"
#include "startup/qt/qt_netz.h"

namespace {

bool irgendeinFensterSichtbar() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace dorvala;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorvala"));
    QApplication::setApplicationVersion(QStringLiteral("2.6.2"));
    QApplication::setQuitOnLastWindowClosed(true);
    platform::installiereSchriftErsetzungen();
    platform::installiereDeutscheQtTexte(app);

    platform::QtPlattform qtPlattform;
    // Web pages and files open through the desktop's opener, whose failure
    // counts as one.
    platform::GeprueftesOeffnen::einrichten();
    startup::StartZustand zustand;
    zustand.programmOrdner = platform::qstringZuPfad(QApplication::applicationDirPath());
    const QPixmap symbol = startup::programmSymbol(zustand.programmOrdner);
    if (!symbol.isNull()) QApplication::setWindowIcon(QIcon(symbol));

    startup::QtLaufendeKopie laufendeKopie;
    startup::QtNetz netz;
    startup::QtRixFrage rixFrage;
    // The type choice opens the contract window.
    contract::VertragsZustand vertrag;
    const QStringList argumente = QApplication::arguments().mid(1);
    contract::VertragsFabrik fabrik(vertrag, qtPlattform.plattform, argumente.join(QLatin1Char(' ')).toStdString());

    startup::FrmMVAuswahl startFormular(
        zustand, startup::StartDienste{qtPlattform.plattform, laufendeKopie, netz, rixFrage, fabrik});
    rixFrage.setzeEltern(&startFormular);

    // For measuring the start time: end right after the start-up form has
    // shown itself for the first time.
    if (qEnvironmentVariableIsSet("DORVALA_NACH_START_BEENDEN")) {
        startFormular.setzeNachAnzeige([] {
            QApplication::processEvents();
            std::fflush(nullptr);
            ::_exit(0);
        });
    }

    if (!startFormular.starten()) return 0;
    if (!irgendeinFensterSichtbar()) return 0;
    return app.exec();
}
