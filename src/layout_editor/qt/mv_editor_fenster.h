#pragma once
// The printed-field editor window frmMVEdit: the contract document of the
// current type in the preview at 93 per cent, the list of contract fields
// (cboMVFelder), the pointer position (txtKoord) and one widget per placed
// field (txtMain(i) / chkMain(i)) over the preview. All event logic lives in
// DruckfeldEditorModell; this window mirrors it and forwards the events.
//
// The window is modeless and exists once: mvEditorZeigen() creates it at the
// first call and brings the same window forward at every further call until
// it is closed. The preview is built without the empty page after page 1
// (double-sided printing), so the pages the editor shows are the contract's
// pages, as the printed-field records count them.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

#include "contract/state/vertrag_zustand.h"
#include "layout_editor/core/druckfeld_editor_modell.h"
#include "layout_editor/core/feld_prop_logik.h"
#include "platform/ports/plattform.h"
#include "print/core/dokument_flaeche.h"
#include "print/qt/qt_bild_leser.h"
#include "print/qt/qt_metrik.h"
#include "startup/core/start_zustand.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace dorvala::druck {
class Vorschau;
}

namespace dorvala::layout_editor {

class FrmMVEdit : public QWidget, public contract::ProgrammFenster {
    Q_OBJECT
public:
    // Builds the window and loads it (document, field list, field set).
    // `start`, `vertrag` and `plattform` must outlive the window.
    FrmMVEdit(const startup::StartZustand& start, contract::VertragsZustand& vertrag,
              const platform::Plattform& plattform, QWidget* eltern = nullptr);
    ~FrmMVEdit() override;

    // ProgrammFenster
    void entladen() override;

    DruckfeldEditorModell& modell() { return *modell_; }
    druck::Vorschau* vorschau() const { return vp_; }
    QComboBox* feldListe() const { return cboMVFelder_; }
    QLineEdit* koordinaten() const { return txtKoord_; }
    // The widget of a placed field (txtMain(i) is a QLineEdit, chkMain(i) a
    // QCheckBox); nullptr for a free index.
    QWidget* feldWidget(DruckFeldArt art, int index) const;
    // The floating sample of the picked field; nullptr when none is picked.
    QWidget* ziehWidget() const;

    // Brings the widgets in line with the model (created, removed, moved,
    // shown or hidden, styled).
    void abgleichen();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    void laden();
    void listeFuellen();
    void vorschauPositionMelden();
    void mausBewegt(double x, double y);
    void mausGedrueckt(Qt::MouseButton knopf, double x, double y);
    void vorschauTaste(int taste);
    void dialogZeigen(contract::FeldProp& fp);
    QWidget* neuesFeldWidget(const PlatziertesFeld& f);
    void feldWidgetGestalten(QWidget* w, const PlatziertesFeld& f);
    void ziehfeldAbgleichen();

    const startup::StartZustand& start_;
    contract::VertragsZustand& vertrag_;
    const platform::Plattform& plattform_;
    druck::QtMetrik metrik_;
    druck::QtBildLeser bildLeser_;
    druck::DokumentFlaeche flaeche_;
    std::unique_ptr<DruckfeldEditorModell> modell_;
    QComboBox* cboMVFelder_ = nullptr;
    QLineEdit* txtKoord_ = nullptr;
    QLabel* lblHinweis_ = nullptr;
    druck::Vorschau* vp_ = nullptr;
    QLineEdit* txtCtrlL_ = nullptr;
    QCheckBox* chkCtrl_ = nullptr;
    std::map<DruckfeldEditorModell::Schluessel, QWidget*> widgets_;
};

// The command MV_VORL: shows the editor for the contract type of the open
// contract form (start.mvArt, the paths and print settings in `vertrag`),
// modeless; while it is open, the same window is brought forward. Returns
// the window.
FrmMVEdit* mvEditorZeigen(const startup::StartZustand& start, contract::VertragsZustand& vertrag,
                          const platform::Plattform& plattform, QWidget* eltern = nullptr);

// The open editor window; nullptr when none is open.
FrmMVEdit* offenerMvEditor();

// "Speichern" of the property dialog in the printed-field layout: the
// record of the block written to [RTFFELDER] of the parameter file, Links
// and Oben less the print offsets (millimetres).
std::function<bool(contract::FeldProp&, const FeldPropEingaben&)> druckfeldSpeichernMit(
    std::filesystem::path paramDatei, float linkerRand, float obererRand, platform::Meldungen* meldungen);

}  // namespace dorvala::layout_editor
