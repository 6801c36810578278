#pragma once
// The archive viewer frmMVArchiv: "Drucken", "pdf Erstellen" and
// "Schließen" along the top, the archived document below.

#include <QDialog>

#include <functional>
#include <memory>

#include "print/core/archiv_viewer.h"
#include "print/qt/vorschau.h"

class QPushButton;

namespace dorvala::druck {

class FrmMVArchiv : public QDialog {
    Q_OBJECT
public:
    // The logic must have loaded its document.
    FrmMVArchiv(ArchivViewerLogik& logik, const QtMetrik& metrik, QWidget* eltern = nullptr);
    ~FrmMVArchiv() override;

    Vorschau* vp() const { return vp_; }
    QPushButton* cmdDrucken() const { return cmdDrucken_; }
    QPushButton* cmdPDF() const { return cmdPDF_; }
    QPushButton* cmdClose() const { return cmdClose_; }

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    ArchivViewerLogik& logik_;
    Vorschau* vp_ = nullptr;
    QPushButton* cmdDrucken_ = nullptr;
    QPushButton* cmdPDF_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
};

// What the viewer prints and writes with; empty members take the real ones.
struct ArchivViewerAusgaben {
    DruckZiel* drucker = nullptr;
    PdfZiel* pdf = nullptr;
    // Called with the window before it is shown modally.
    std::function<void(FrmMVArchiv&)> geladen;
};

// mnuArchDruVorOef: a fresh viewer, modal over `eltern`; it does not appear
// when it closes while loading. Never throws.
void archivViewerZeigen(ArchivViewerUmgebung& umgebung, const platform::Plattform& plattform, QWidget* eltern = nullptr,
                        const ArchivViewerAusgaben& ausgaben = {});

}  // namespace dorvala::druck
