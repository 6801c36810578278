#pragma once
// The contract window of all five contract types: menu bar and toolbar, the
// tab strip with one scrolling page panel per page, the status strip with
// the contract stand, the start screen while loading. The life of the form
// (load, activation, keys, closing, pages) is VertragsformularLogik; this
// window shows it and forwards its events.
//
//   auto* f = new Vertragsformular(start, vertrag, plattform, "WR", kommandozeile);
//   f->laden();
//   f->show();            // the first activation follows from the event loop

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contract/editing/breiten_mass.h"
#include "contract/field_model/feld_prop.h"
#include "contract/field_model/layout_modus.h"
#include "contract/form_logic/formular_logik.h"
#include "platform/qt/fokus_waechter.h"

class QLabel;
class QScrollArea;

namespace dorvala::startup {
class FrmStartInfo;
}

namespace dorvala::druck {
class QtMetrik;
}

namespace dorvala::contract {

class AktivierungsVerfolger;
class BefehlsVerteiler;
class VertragsdatenBefehle;
class FeldSteuerung;
class FormAnsicht;
class QtFeldFokus;
class QtFeldHinweis;
class FunktionsTastenFilter;
class QtBlockEditor;
class QtKalender;
class QtBreitenMass;
class TabStreifen;
class WerkzeugeQt;

class Vertragsformular : public QMainWindow, public FormularHuelle {
    Q_OBJECT
public:
    // typCode must name a type whose form design and type data exist
    // (formFuerTyp, typDaten). `kommandozeile`: the program's arguments joined
    // by blanks (for "/LM" and "/encMV").
    Vertragsformular(startup::StartZustand& start, VertragsZustand& vertrag, const platform::Plattform& plattform,
                     std::string_view typCode, std::string kommandozeile, QWidget* eltern = nullptr);
    ~Vertragsformular() override;

    // The load sequence; the window is placed but not shown.
    LadeErgebnis laden();

    VertragsformularLogik& logik() { return *logik_; }
    FormModel& model() { return *model_; }
    FormAnsicht& ansicht() { return *ansicht_; }
    WerkzeugeQt& werkzeuge() { return *werkzeuge_; }
    TabStreifen* tabFeld() const { return tabFeld_; }
    QScrollArea* panel(int i) const { return panels_.at(static_cast<std::size_t>(i)); }
    int panelAnzahl() const { return static_cast<int>(panels_.size()); }
    QLabel* lblMVVersion() const { return lblMVVersion_; }
    QWidget* statusLeiste() const { return statusLeiste_; }
    const BreitenMass& breitenMass() const;
    // The widget of a field; nullptr when the form has none.
    QWidget* feldWidget(FeldRef feld) const;
    // The event logic of the fields; null when the platform lacks a service
    // it needs (messages, clock, pending events).
    FeldSteuerung* feldSteuerung() const { return feldSteuerung_.get(); }
    // The pop-up calendar of the date combos.
    QtKalender* kalender() const { return kalender_; }
    // The command dispatcher of the bar, the menus and the function keys,
    // and the contract-data commands it runs.
    BefehlsVerteiler& befehle() { return *befehle_; }
    VertragsdatenBefehle& datenBefehle() { return *daten_; }
    // Routes the commands of the bar to the dispatcher (the construction
    // does this; a test may have replaced it).
    void befehleAnschliessen();
    // Activations so far (for tests and measurements).
    int aktivierungen() const { return aktivierungen_; }

    // The check of a field that is about to lose the focus: false keeps the
    // focus there. Without one, the field controller validates the field.
    void setzeFeldPruefung(platform::FokusWaechter::Pruefung pruefung) { feldPruefung_ = std::move(pruefung); }
    platform::FokusWaechter* fokusWaechter() const { return fokusWaechter_; }

    // Layout mode: how the property dialog is shown on the field-property
    // block (modally; it returns when the dialog has closed). By default the
    // "Feld-Eigenschften" dialog over this window.
    void setzeFeldPropDialog(FeldPropDialog dialog) { feldPropDialog_ = std::move(dialog); }
    const FeldProp& feldProp() const { return feldProp_; }

    // FormularHuelle / ProgrammFenster.
    void entladen() override;
    void startBildschirmZeigen(const std::string& vertragsNrText) override;
    void startBildschirmSchliessen() override;
    void fensterPlatzieren(int links, int oben, int hoehe, int breite) override;
    std::string standardDrucker() override;
    int gewaehlterTab() const override;
    void panelSichtbar(int panel, bool sichtbar) override;
    void neuZeichnen() override;
    bool fokusSetzen(FeldRef feld) override;
    void beimSchliessen() override;

    // The session is ending: the windows are asked to close right after this
    // (a close then asks nothing). When the session goes on after all (the
    // logout was cancelled), the flag is gone again once the event loop
    // runs, so that a later close by the user asks as usual.
    void sitzungsEndeBeginnt();
    bool sitzungEndet() const { return sitzungEndet_; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void aufbauen();
    void anordnen();
    void aktivieren();
    void feldSteuerungAufbauen();
    void befehleAufbauen();
    // Brings the page of a field to the front (without the checks of a tab
    // click) and gives the field the focus.
    void feldMitSeiteZeigen(FeldRef feld);
    // DRUCK after the hand-over: the preview over the print values; after a
    // real print of a residential, house or condominium contract in the
    // edition with the rent register, the survey sheet.
    void druckvorschauOeffnen();
    void mietkatasterBogenZeigen();
    // The field controller's check of the widget that loses the focus.
    bool feldVerlassen(QWidget* verlassen);
    // The outer size of the load (frame included), as far as the screen
    // holds it.
    void aussenGroesseAnwenden();
    // Layout mode: a double click on a text box or label, a click on a check
    // box opens the property dialog for it; otherwise nothing happens.
    void feldEigenschaftenOeffnen(ElementId id, bool doppelklick);

    startup::StartZustand& start_;
    VertragsZustand& vertrag_;
    const platform::Plattform& plattform_;
    std::unique_ptr<FormModel> model_;
    std::unique_ptr<VertragsformularLogik> logik_;
    std::unique_ptr<startup::FrmStartInfo> startBildschirm_;
    mutable std::unique_ptr<QtBreitenMass> breitenMass_;
    std::unique_ptr<QtFeldFokus> feldFokus_;
    std::unique_ptr<QtFeldHinweis> feldHinweis_;
    std::unique_ptr<QtBlockEditor> blockEditor_;
    QtKalender* kalender_ = nullptr;
    std::unique_ptr<FeldSteuerung> feldSteuerung_;
    std::unique_ptr<VertragsdatenBefehle> daten_;
    std::unique_ptr<BefehlsVerteiler> befehle_;
    // The print's text metrics, for the width check before the preview.
    std::unique_ptr<druck::QtMetrik> druckMetrik_;

    QWidget* flaeche_ = nullptr;
    TabStreifen* tabFeld_ = nullptr;
    std::vector<QScrollArea*> panels_;
    QWidget* statusLeiste_ = nullptr;
    QLabel* lblMVVersion_ = nullptr;
    FormAnsicht* ansicht_ = nullptr;
    WerkzeugeQt* werkzeuge_ = nullptr;
    FunktionsTastenFilter* tasten_ = nullptr;
    AktivierungsVerfolger* verfolger_ = nullptr;
    platform::FokusWaechter* fokusWaechter_ = nullptr;
    platform::FokusWaechter::Pruefung feldPruefung_;
    FeldProp feldProp_;
    FeldPropDialog feldPropDialog_;

    // The field the last focus request was for (the commands' re-check).
    std::optional<FeldRef> fokusWunsch_;
    bool programmSchliesst_ = false;
    bool sitzungEndet_ = false;
    bool nachGepruefterWahl_ = false;  // a tab click has checked the field already
    int aktivierungen_ = 0;
    QRect aussenSoll_;     // pixels, frame included; empty until placed
    QSize aussenGesetzt_;  // the inner size set for it last
};

}  // namespace dorvala::contract
