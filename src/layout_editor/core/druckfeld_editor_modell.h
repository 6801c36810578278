#pragma once
// The printed-field editor's state and event logic without its window: the
// placed fields, the floating sample, the preview's page and scroll offsets,
// and what every user action writes to section [RTFFELDER] of the
// parameter file. The Qt window mirrors this model (a widget per placed
// field at fensterPosition(), shown when sichtbar()) and forwards its events.
//
// Pages: the model keeps the page the preview shows (which counts the empty
// page after page 1 when double-sided printing is on) and stores in each
// record the contract page, which never counts that empty page. No field
// can be placed on the empty page.
//
// Every change is written at once. When a write fails, the message is shown
// and the model is put back: a field that could not be stored is not shown
// as placed, moved or deleted.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contract/field_model/feld_prop.h"
#include "layout_editor/core/druckfeld_editor.h"
#include "platform/ports/meldungen.h"

namespace dorvala::layout_editor {

// The floating sample of a picked field.
struct Ziehfeld {
    Muster muster;
    std::string name;
    float hoehe = 215;  // text sample 420 x 215, check box 195 x 195
    float breite = 420;
    Punkt position;  // within the preview
};

struct DruckfeldEditorDienste {
    std::filesystem::path paramDatei;
    float linkerRand = 0;  // mm
    float obererRand = 0;  // mm
    bool duplex = false;   // the preview holds the empty page after page 1
    // The standard font ([PARAM] StdFontName/StdFontSize) of the text sample.
    std::string stdFontName = "Arial";
    float stdFontSize = 11.25f;
    platform::Meldungen* meldungen = nullptr;
    // The property dialog, shown modally over the block (ModusMV -1); it
    // runs the save itself. Without one, F4 does nothing.
    std::function<void(contract::FeldProp&)> dialogZeigen;
    // Width of a sample text in the preview's current font (twips); without
    // one, the sample keeps its width.
    std::function<float(const std::string&)> textBreite;
};

class DruckfeldEditorModell {
public:
    explicit DruckfeldEditorModell(DruckfeldEditorDienste dienste);

    // --- Loading --------------------------------------------------------------
    // The field set and the contract field list; messages shown. The
    // preview is taken to be on page 1 and unscrolled.
    void laden(const std::filesystem::path& archivDatei);
    void felderSetzen(std::vector<PlatziertesFeld> felder);
    const std::vector<VertragsFeld>& vertragsFelder() const { return vertragsFelder_; }

    // --- Preview ---------------------------------------------------------------
    void seiteGewechselt(int vorschauSeite);
    void gescrollt(float scrollX, float scrollY);
    void setzeVorschauPosition(float links, float oben);  // the preview within the window
    int vorschauSeite() const { return vorschauSeite_; }

    // --- Placed fields ----------------------------------------------------------
    using Schluessel = std::pair<DruckFeldArt, int>;
    const std::map<Schluessel, PlatziertesFeld>& felder() const { return felder_; }
    const PlatziertesFeld* feld(DruckFeldArt art, int index) const;
    // Window position (page position less the scroll offsets).
    Punkt fensterPosition(const PlatziertesFeld& f) const;
    // Shown: the field's page is the page the preview shows.
    bool sichtbar(const PlatziertesFeld& f) const;
    // NamensListe: two empty entries for the templates, then every field.
    std::string namensListe() const;

    // --- Picking and placing ------------------------------------------------------
    // Any key in the list: the next click of the list is swallowed.
    void listeTaste();
    // A click in the list on the item (name, type); false when swallowed.
    bool listeKlick(const std::string& name, int typ);
    const std::optional<Ziehfeld>& ziehfeld() const { return ziehfeld_; }
    // Pointer over the preview: the coordinate text ("x : y"); the sample
    // follows.
    std::string mausBewegt(float x, float y);
    // A key on the preview: Escape drops the sample.
    void vorschauTaste(int tastenCode);
    // A mouse button down over the preview: the left button (1) places the
    // sample. Returns the new field's key, nullopt when nothing was placed.
    std::optional<Schluessel> mausKlick(int knopf, float x, float y);

    // --- Keys on a placed field ---------------------------------------------------
    // Delete (46), F4 (115), Ctrl+arrows. true when the key was handled
    // (the control's own behaviour then does not apply).
    bool feldTaste(DruckFeldArt art, int index, int tastenCode, int shiftZustand);

private:
    bool speichern(PlatziertesFeld& f, bool still);
    void melden(const std::string& text);

    DruckfeldEditorDienste dienste_;
    std::map<Schluessel, PlatziertesFeld> felder_;
    std::vector<VertragsFeld> vertragsFelder_;
    std::optional<Ziehfeld> ziehfeld_;
    bool comboKlickIgnorieren_ = false;
    int vorschauSeite_ = 1;
    float scrollX_ = 0;
    float scrollY_ = 0;
    float vpLinks_ = 0;
    float vpOben_ = 0;
};

}  // namespace dorvala::layout_editor
