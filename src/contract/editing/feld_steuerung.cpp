/*
 * Routes the view's events to one handler object per control kind and offers the shared services
 * those handlers call back into. Each element event goes through adapterVon, which turns an
 * element id into its kind and array index and then passes it to the adapter in that kind's slot.
 * Elements outside the model, outside an array, or of a kind with no adapter are ignored. The
 * program-write helpers change a field only when its text or tick differs, and then raise the same
 * change or click handling that user input would. The controller records in hinweisFeld_ which
 * field carries the refusal note, and withdraws it once that field is accepted or edited.
 */
#include "contract/editing/feld_steuerung.h"

#include <stdexcept>

#include "contract/commands/vzhk_menue.h"
#include "contract/commands/werkzeuge.h"
#include "contract/editing/combo_felder.h"
#include "contract/editing/haken_felder.h"
#include "contract/editing/text_bloecke.h"
#include "contract/editing/text_felder.h"
#include "core/fehler.h"
#include "core/text.h"

namespace dorvala::contract {

namespace {

// The enum value is used directly as the adapter array index, so a kind whose value is 7 or more
// makes the at() calls below throw std::out_of_range.
std::size_t slot(ControlKind art) { return static_cast<std::size_t>(art); }

// The sums' view of the form: fields by text index, the heating marks of
// the menu band.
class FormSummenFelder : public SummenFelder {
public:
    explicit FormSummenFelder(FeldSteuerung& s) : s_(s) {}
    std::string text(int index) const override {
        const auto id = s_.umgebung().model.finden(ControlKind::TextBox, index);
        // A missing text box becomes an index error; mieteBerechnen catches it as a LaufzeitFehler
        // and turns it into a failure result.
        if (!id) throw LaufzeitFehler(kFehlerIndex, "Steuerelement txtM(" + std::to_string(index) + ") fehlt");
        return s_.umgebung().model.element(*id).text;
    }
    void setzen(int index, const std::string& text) override {
        // Writes through the controller, so a changed sum raises the field's change handling like
        // a user edit; an unchanged text triggers nothing.
        if (!s_.textSchreibenMitFolgen(index, text))
            throw LaufzeitFehler(kFehlerIndex, "Steuerelement txtM(" + std::to_string(index) + ") fehlt");
    }
    // Returns nullopt when there is no menu band or no heating entry for the index; the commercial
    // formula reports that as an error.
    std::optional<bool> heizFlag(int index) const override {
        const WerkzeugLeiste* leiste = s_.umgebung().leiste;
        if (!leiste) return std::nullopt;
        const auto ort = leiste->eintrag(kBandVzHeizk, vzhkName(index));
        if (!ort) return std::nullopt;
        return leiste->werkzeug(*ort).angehakt;
    }
    std::optional<bool> angehakt(int index) const override {
        const auto id = s_.umgebung().model.finden(ControlKind::CheckBox, index);
        if (!id) return std::nullopt;
        return s_.umgebung().model.element(*id).angehakt;
    }

private:
    FeldSteuerung& s_;
};

}  // namespace

// Kinds not filled in here stay null, and events for their elements are then ignored.
FeldSteuerung::FeldSteuerung(EditierUmgebung umgebung) : u_(std::move(umgebung)) {
    adapter_[slot(ControlKind::TextBox)] = std::make_unique<TextFelder>(*this);
    adapter_[slot(ControlKind::ComboBox)] = std::make_unique<ComboFelder>(*this);
    adapter_[slot(ControlKind::CheckBox)] = std::make_unique<HakenFelder>(*this);
    adapter_[slot(ControlKind::BlockButton)] = std::make_unique<TextBloecke>(*this);
}

FeldSteuerung::~FeldSteuerung() = default;

void FeldSteuerung::adapterSetzen(ControlKind art, std::unique_ptr<FeldArtAdapter> adapter) {
    // If the combo slot holds anything other than a ComboFelder, aufklappen and kalenderDatum do
    // nothing, because they reach it by dynamic_cast.
    adapter_.at(slot(art)) = std::move(adapter);
}

FeldArtAdapter* FeldSteuerung::adapter(ControlKind art) const { return adapter_.at(slot(art)).get(); }

// Returns the adapter of the element's kind and writes the array index into index; on a null
// result index may be unchanged.
FeldArtAdapter* FeldSteuerung::adapterVon(ElementId id, int& index) const {
    if (id >= u_.model.anzahl()) return nullptr;
    const FormElement& e = u_.model.element(id);
    if (!e.istArrayElement()) return nullptr;
    index = e.index;
    return adapter(e.art);
}

void FeldSteuerung::geaendert(ElementId id) {
    int index = 0;
    FeldArtAdapter* a = adapterVon(id, index);
    // The user edits the refused text: the note has done its part.
    if (a && hinweisFeld_ && hinweisFeld_->art == u_.model.element(id).art && hinweisFeld_->index == index)
        hinweisZurueckziehen();
    // The note is withdrawn before the adapter runs, so a note the adapter's own handling sets
    // stays shown.
    if (a) a->geaendert(index);
}

bool FeldSteuerung::verlassenPruefen(ElementId id) {
    int index = 0;
    FeldArtAdapter* a = adapterVon(id, index);
    if (!a) return true;
    // A refusal leaves any note in place; only an accepted value at the noted field withdraws it.
    const bool ok = a->pruefen(index);
    if (ok && hinweisFeld_ && hinweisFeld_->art == u_.model.element(id).art && hinweisFeld_->index == index)
        hinweisZurueckziehen();
    return ok;
}

void FeldSteuerung::fokusErhalten(ElementId id) {
    int index = 0;
    if (FeldArtAdapter* a = adapterVon(id, index)) a->fokusErhalten(index);
}

bool FeldSteuerung::taste(ElementId id, int tastenCode) {
    int index = 0;
    FeldArtAdapter* a = adapterVon(id, index);
    // Returns false for elements without an adapter, so the key counts as not consumed.
    return a ? a->taste(index, tastenCode) : false;
}

void FeldSteuerung::klick(ElementId id) {
    int index = 0;
    if (FeldArtAdapter* a = adapterVon(id, index)) a->klick(index);
}

bool FeldSteuerung::pruefen(FeldRef feld) {
    const auto id = u_.model.finden(feld.art, feld.index);
    // A field the form lacks counts as valid.
    return id ? verlassenPruefen(*id) : true;
}

bool FeldSteuerung::letztesFeldPruefen() {
    const int i = u_.form.letzterTextIndex;
    // Text index 0 is not checked here, but combo index 0 is (i > 0 versus c >= 0); a refused text
    // field returns before the combo is checked.
    if (i > 0) {
        const FeldRef feld{ControlKind::TextBox, i};
        if (!pruefen(feld)) {
            u_.fokus.fokusSetzen(feld);
            return false;
        }
    }
    const int c = u_.form.letzterComboIndex;
    if (c >= 0) {
        const FeldRef feld{ControlKind::ComboBox, c};
        if (!pruefen(feld)) {
            u_.fokus.fokusSetzen(feld);
            return false;
        }
    }
    return true;
}

bool FeldSteuerung::textSchreibenMitFolgen(int index, const std::string& text) {
    const auto id = u_.model.finden(ControlKind::TextBox, index);
    if (!id) return false;
    // Equal text returns true without running the change handling, so rewriting a sum with its
    // current value raises nothing.
    if (u_.model.element(*id).text == text) return true;
    u_.model.setzeText(*id, text);
    if (FeldArtAdapter* a = adapter(ControlKind::TextBox)) a->geaendert(index);
    return true;
}

std::string FeldSteuerung::text(int index) const {
    const auto id = u_.model.finden(ControlKind::TextBox, index);
    return id ? u_.model.element(*id).text : std::string();
}

bool FeldSteuerung::hakenSetzenMitKlick(int index, bool wert) {
    const auto id = u_.model.finden(ControlKind::CheckBox, index);
    if (!id) return false;
    if (u_.model.element(*id).angehakt == wert) return true;
    u_.model.setzeAngehakt(*id, wert);
    // While klicksIgnorieren is held only the model changes; HakenFelder::ausschliessen relies on
    // this to untick a partner box silently.
    if (!u_.form.klicksIgnorieren)
        if (FeldArtAdapter* a = adapter(ControlKind::CheckBox)) a->klick(index);
    return true;
}

void FeldSteuerung::textAktiv(int index, bool aktiv) {
    if (const auto id = u_.model.finden(ControlKind::TextBox, index)) u_.model.setzeAktiv(*id, aktiv);
}

bool FeldSteuerung::comboSchreibenMitFolgen(int index, const std::string& text) {
    const auto id = u_.model.finden(ControlKind::ComboBox, index);
    if (!id) return false;
    if (u_.model.element(*id).text == text) return true;
    u_.model.setzeText(*id, text);
    if (FeldArtAdapter* a = adapter(ControlKind::ComboBox)) a->geaendert(index);
    return true;
}

std::string FeldSteuerung::comboText(int index) const {
    const auto id = u_.model.finden(ControlKind::ComboBox, index);
    return id ? u_.model.element(*id).text : std::string();
}

void FeldSteuerung::comboAktiv(int index, bool aktiv) {
    if (const auto id = u_.model.finden(ControlKind::ComboBox, index)) u_.model.setzeAktiv(*id, aktiv);
}

bool FeldSteuerung::aufklappen(ElementId id) {
    // Only combo elements qualify; ComboFelder::aufklappen decides whether the calendar replaces
    // the list.
    if (id >= u_.model.anzahl() || u_.model.element(id).art != ControlKind::ComboBox) return false;
    auto* c = dynamic_cast<ComboFelder*>(adapter(ControlKind::ComboBox));
    if (!c || !c->aufklappen(u_.model.element(id).index)) return false;
    // The calendar now stands where the note would: the user picks a new
    // value, and no note lies over the calendar.
    if (u_.kalender) hinweisZurueckziehen();
    return true;
}

void FeldSteuerung::kalenderDatum(const Datum& datum) {
    auto* c = dynamic_cast<ComboFelder*>(adapter(ControlKind::ComboBox));
    if (!c) return;
    c->kalenderDatum(datum);
    // A day of the calendar is a valid date: the value is accepted.
    if (hinweisFeld_ && hinweisFeld_->art == ControlKind::ComboBox && hinweisFeld_->index == u_.form.kalenderIndex)
        hinweisZurueckziehen();
}

void FeldSteuerung::kalenderVerbergen() {
    if (u_.kalender) u_.kalender->verbergen();
}

void FeldSteuerung::mieteBerechnen() {
    FormSummenFelder felder(*this);
    // A failed computation comes back as an Erfolg and is shown as a critical box rather than
    // propagated.
    if (const Erfolg e = contract::mieteBerechnen(u_.typ.folgen.formel, felder); !e)
        u_.meldungen.melden(e.fehler().text, std::string(kSummenFehlerTitel), platform::Knoepfe::OK,
                            platform::Symbol::Kritisch);
}

void FeldSteuerung::hinweisen(FeldRef feld, const std::string& text) {
    // With no note port or an empty text, hinweisFeld_ keeps its earlier value.
    if (!u_.hinweis || text.empty()) return;
    hinweisFeld_ = feld;
    u_.hinweis->zeigen(feld, text);
}

void FeldSteuerung::hinweisZurueckziehen() {
    if (!hinweisFeld_) return;
    // The record is cleared first, so a second withdrawal does nothing.
    hinweisFeld_.reset();
    if (u_.hinweis) u_.hinweis->verbergen();
}

void FeldSteuerung::ansagen(Ansage ansage) {
    switch (ansage) {
    case Ansage::Nichts:
        break;
    case Ansage::Piepen:
        u_.meldungen.piepen();
        break;
    case Ansage::NumerischeEingabe:
        // NumerischeEingabe shows kNumerischErforderlich as a message; Nichts shows nothing.
        u_.meldungen.melden(std::string(kNumerischErforderlich));
        break;
    }
}

}  // namespace dorvala::contract
