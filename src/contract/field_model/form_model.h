#pragma once
// The controls of one open contract form, without any window: the control
// arrays txtM, cboM, chkM, lblM (addressed by kind and index), the block
// buttons, the drawn lines and the plain labels outside every array, each
// with every property the field loader, the layout-mode steps and the view
// read or write. The model keeps the form's order of controls (design order,
// then controls created at run time in creation order) and one tab order
// over all array elements. Every change is announced to the registered
// observers, so a view can follow.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "contract/types/form_def.h"

namespace dorvala::contract {

struct Farbe {
    std::uint8_t rot = 0;
    std::uint8_t gruen = 0;
    std::uint8_t blau = 0;
    friend bool operator==(const Farbe&, const Farbe&) = default;
};

// Background of a control whose record is switched off (layout mode only).
inline constexpr Farbe kMarkierFarbe{255, 192, 255};
// Text colour of the text boxes.
inline constexpr Farbe kTextBoxFarbe{0, 0, 128};

// Alignment codes as stored in the records and shown in the dialog.
inline constexpr int kAusrichtungLinks = 0;
inline constexpr int kAusrichtungRechts = 1;
inline constexpr int kAusrichtungMitte = 2;

using ElementId = std::size_t;

// One control of the form.
struct FormElement {
    ControlKind art = ControlKind::TextBox;
    int index = 0;                       // index within its array
    int seite = 0;                       // page panel it stands on
    std::string tag;                     // tag text (text boxes, combos, check boxes; labels at run time)
    std::string text;                    // text of text/combo boxes; caption of labels, check boxes, buttons
    std::vector<std::string> eintraege;  // item list of a combo box
    bool angehakt = false;               // check box value
    bool aktiv = true;                   // enabled
    bool sichtbar = true;
    float links = 0;  // twips within the page panel
    float oben = 0;
    float breite = 0;
    float hoehe = 0;
    std::string schriftart;
    float schriftgrad = 0;  // points
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    std::optional<Farbe> vordergrund;  // nullopt: the platform's colour
    std::optional<Farbe> hintergrund;
    int maxLaenge = 0;  // 0: no limit
    int ausrichtung = kAusrichtungLinks;
    int ebene = 0;             // stacking order within the page; higher stands in front
    bool zurLaufzeit = false;  // created by a record or a copy, not by the design

    // Whether it is an element of a control array (lines and plain labels
    // are not: no index finds them, and they stand outside the tab order).
    bool istArrayElement() const { return isArrayKind(art); }
};

// Which properties a change touched.
enum Eigenschaft : std::uint32_t {
    kEigText = 1u << 0,
    kEigAngehakt = 1u << 1,
    kEigAktiv = 1u << 2,
    kEigSichtbar = 1u << 3,
    kEigGeometrie = 1u << 4,
    kEigSchrift = 1u << 5,
    kEigFarbe = 1u << 6,
    kEigTag = 1u << 7,
    kEigMaxLaenge = 1u << 8,
    kEigSeite = 1u << 9,
    kEigAusrichtung = 1u << 10,
    kEigEintraege = 1u << 11,
    kEigEbene = 1u << 12,
};

class FormModel;

// Follows the changes of a form model.
class FormBeobachter {
public:
    virtual ~FormBeobachter() = default;
    // Properties of one control changed (a mask of Eigenschaft bits).
    virtual void elementGeaendert(const FormModel& model, ElementId id, std::uint32_t eigenschaften) = 0;
    // A control was created at run time (it is already in the model, hidden).
    virtual void elementErzeugt(const FormModel& model, ElementId id) = 0;
    // The tab order changed.
    virtual void tabFolgeGeaendert(const FormModel& model) { (void)model; }
};

// Name of the control array of a kind ("txtM", "cboM", "chkM", "lblM",
// "cmdTextBearbeiten"); empty for lines and plain labels.
std::string_view arrayName(ControlKind art);

// Key of a control: its array name and its index with at least three digits
// ("txtM705", "lblM014"); the key of its form-field record.
std::string elementSchluessel(ControlKind art, int index);

class FormModel {
public:
    // Builds the controls of the design in table order. Font name and size
    // default to the form's look; text and combo boxes are bold, text boxes
    // write in dark blue.
    explicit FormModel(const FormDef& def);

    FormModel(const FormModel&) = delete;
    FormModel& operator=(const FormModel&) = delete;

    std::string_view typCode() const { return typCode_; }
    std::string_view titel() const { return titel_; }
    int designBreite() const { return designBreite_; }
    int designHoehe() const { return designHoehe_; }
    int seitenAnzahl() const { return static_cast<int>(seiten_.size()); }
    const std::string& seitenTitel(int seite) const { return seiten_.at(static_cast<std::size_t>(seite)); }

    // Controls in the form's order.
    std::size_t anzahl() const { return elemente_.size(); }
    const FormElement& element(ElementId id) const { return elemente_.at(id); }

    std::optional<ElementId> finden(ControlKind art, int index) const;
    // The elements of one array, ordered by index.
    std::vector<ElementId> arrayElemente(ControlKind art) const;
    std::optional<int> kleinsterIndex(ControlKind art) const;
    std::optional<int> hoechsterIndex(ControlKind art) const;

    // Creates element `index` of an array in the look of its lowest-index
    // element: hidden, empty text, caption and tag, on that element's page,
    // last in the tab order. Throws LaufzeitFehler when the kind is no
    // array, the index is in use or the array has no element to copy the
    // look from.
    ElementId erzeugen(ControlKind art, int index);

    // Tab order over all array elements, first place 0.
    const std::vector<ElementId>& tabFolge() const { return tabFolge_; }
    int tabIndex(ElementId id) const;
    // Takes the control out of the tab order and puts it in again at place
    // `position`; beyond the last place puts it last. A negative position is
    // refused like an invalid property value.
    void setzeTabIndex(ElementId id, int position);

    // Setters; each announces only a real change.
    void setzeText(ElementId id, std::string text);
    void setzeTag(ElementId id, std::string tag);
    void setzeAngehakt(ElementId id, bool wert);
    void setzeAktiv(ElementId id, bool wert);
    void setzeSichtbar(ElementId id, bool wert);
    void setzeGeometrie(ElementId id, float links, float oben, float breite, float hoehe);
    void setzePosition(ElementId id, float links, float oben);
    void setzeSchriftart(ElementId id, std::string name);
    void setzeSchriftgrad(ElementId id, float punkte);
    void setzeSchriftstil(ElementId id, bool fett, bool kursiv, bool unterstrichen);
    void setzeVordergrund(ElementId id, std::optional<Farbe> farbe);
    void setzeHintergrund(ElementId id, std::optional<Farbe> farbe);
    void setzeMaxLaenge(ElementId id, int laenge);
    void setzeAusrichtung(ElementId id, int ausrichtung);
    void setzeEintraege(ElementId id, std::vector<std::string> eintraege);
    // Puts the control on a page panel; throws LaufzeitFehler when the form
    // has no such page.
    void setzeSeite(ElementId id, int seite);
    // Brings the control to the front of its page.
    void nachVorne(ElementId id);

    // While a bundle is open, changes of the tab order are announced once,
    // when the last bundle closes (a view then rebuilds its tab chain once).
    class Buendel {
    public:
        explicit Buendel(FormModel& m) : m_(m) { ++m_.buendel_; }
        ~Buendel() { m_.buendelSchliessen(); }
        Buendel(const Buendel&) = delete;
        Buendel& operator=(const Buendel&) = delete;

    private:
        FormModel& m_;
    };

    void beobachterAnmelden(FormBeobachter* beobachter);
    void beobachterAbmelden(FormBeobachter* beobachter);

private:
    FormElement& bearbeiten(ElementId id) { return elemente_.at(id); }
    void melden(ElementId id, std::uint32_t eigenschaften);
    // Sets one property of a control and reports it when it changed.
    template <class T>
    void eigenschaftSetzen(ElementId id, T FormElement::*feld, std::type_identity_t<T> wert, std::uint32_t eigenschaft);
    void tabFolgeMelden();
    void buendelSchliessen();
    static std::uint64_t schluessel(ControlKind art, int index) {
        return (static_cast<std::uint64_t>(art) << 32) | static_cast<std::uint32_t>(index);
    }

    std::string typCode_;
    std::string titel_;
    int designBreite_ = 0;
    int designHoehe_ = 0;
    std::vector<std::string> seiten_;
    std::vector<FormElement> elemente_;
    std::unordered_map<std::uint64_t, ElementId> nachIndex_;
    std::vector<ElementId> tabFolge_;
    int naechsteEbene_ = 0;
    int buendel_ = 0;
    bool tabFolgeOffen_ = false;
    std::vector<FormBeobachter*> beobachter_;
};

}  // namespace dorvala::contract
