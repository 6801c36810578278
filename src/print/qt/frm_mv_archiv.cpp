/*
 * Shows an archived document. archivViewerZeigen builds an ArchivViewerLogik with the Qt printer
 * and PDF writer, or with the ones handed in, and loads it. Only after a successful load does it
 * build FrmMVArchiv over the logic's document and run it modally. The window forwards Drucken, pdf
 * Erstellen and each activation to the logic through sicher, which swallows std::exception. Unlike
 * the preview, it mirrors no state back and starts at a fixed place and size.
 */
#include "print/qt/frm_mv_archiv.h"

#include <QEvent>
#include <QPushButton>

#include <exception>

#include "platform/qt/knopf.h"
#include "platform/qt/qt_einheiten.h"
#include "print/qt/qt_ausgabe.h"
#include "print/qt/qt_metrik.h"

namespace dorvala::druck {

namespace {

using platform::twipsRechteck;
using platform::twipsZuPixel;

template <typename F>
void sicher(F&& f) {
    try {
        f();
    } catch (const std::exception&) {
        // The logic shows its own failures; nothing may end the program.
    }
}

}  // namespace

FrmMVArchiv::FrmMVArchiv(ArchivViewerLogik& logik, const QtMetrik& metrik, QWidget* eltern)
    : QDialog(eltern, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      logik_(logik) {
    setObjectName(QStringLiteral("frmMVArchiv"));
    setWindowTitle(QString::fromUtf8(kArchivViewerTitel.data(), static_cast<qsizetype>(kArchivViewerTitel.size())));
    setModal(true);
    QFont schrift(QStringLiteral("MS Sans Serif"));
    schrift.setPointSizeF(8.25);
    setFont(schrift);

    vp_ = new Vorschau(metrik, this);
    vp_->setObjectName(QStringLiteral("vp"));
    auto knopf = [this](const char* name, const QString& text, QRect r) {
        auto* b = new platform::Knopf(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(r);
        b->setAutoDefault(false);
        return b;
    };
    cmdDrucken_ = knopf("cmdDrucken", QStringLiteral("Drucken"), twipsRechteck(2505, 60, 870, 285));
    cmdPDF_ = knopf("cmdPDF", QStringLiteral("pdf Erstellen"), twipsRechteck(3450, 60, 1200, 285));
    cmdClose_ = knopf("cmdClose", QStringLiteral("Schließen"), twipsRechteck(10425, 60, 930, 285));
    connect(cmdDrucken_, &QPushButton::clicked, this, [this] { sicher([this] { logik_.drucken(); }); });
    connect(cmdPDF_, &QPushButton::clicked, this, [this] { sicher([this] { logik_.pdfErstellen(); }); });
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::close);

    // The preview points into the logic's document; the logic is declared before the window in
    // archivViewerZeigen and outlives it, and the destructor clears the pointer.
    vp_->setzeDokument(&logik_.dokument());
    // Place and size are given in twips; the width equals the 11500 that resizeEvent passes to
    // breiteBegrenzen as the cap.
    move(twipsZuPixel(300), 0);
    resize(twipsZuPixel(11500), twipsZuPixel(8500));
}

FrmMVArchiv::~FrmMVArchiv() { vp_->setzeDokument(nullptr); }

bool FrmMVArchiv::event(QEvent* e) {
    const bool r = QDialog::event(e);
    // There is no closed flag here, so activations reach the logic until the window is gone.
    if (e->type() == QEvent::WindowActivate) sicher([this] { logik_.aktivieren(); });
    return r;
}

void FrmMVArchiv::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    const int hoechstens = twipsZuPixel(logik_.breiteBegrenzen(11500));
    if (width() > hoechstens) {
        resize(hoechstens, height());
        return;
    }
    // The preview fills the window below a strip of 100 twips and is lowered behind the buttons.
    const int h = std::max(0, height() - twipsZuPixel(100));
    vp_->setGeometry(0, height() - h, width(), h);
    vp_->lower();
}

void archivViewerZeigen(ArchivViewerUmgebung& umgebung, const platform::Plattform& plattform, QWidget* eltern,
                        const ArchivViewerAusgaben& ausgaben) {
    try {
        QtMetrik metrik;
        QtDruckZiel qtDrucker(metrik);
        QtPdfZiel qtPdf(metrik);
        ArchivViewerLogik logik(umgebung,
                                ArchivViewerDienste{plattform, ausgaben.drucker ? *ausgaben.drucker : qtDrucker,
                                                    ausgaben.pdf ? *ausgaben.pdf : qtPdf});
        // When laden returns false, no window is built and the call returns quietly.
        if (!logik.laden()) return;
        FrmMVArchiv fenster(logik, metrik, eltern);
        // The progress box is used only with the Qt printer and is parented to the viewer.
        qtDrucker.setzeFortschritt(!ausgaben.drucker, &fenster);
        if (ausgaben.geladen) ausgaben.geladen(fenster);
        fenster.exec();
    } catch (const std::exception& e) {
        // The message is the exception text alone, with no lead-in.
        plattform.meldungen.melden(e.what());
    }
}

}  // namespace dorvala::druck
