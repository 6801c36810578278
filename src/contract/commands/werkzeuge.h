#pragma once
// The toolbar and menu bar of a contract form as plain data: the bands (menu
// bar, toolbar, drop-down menus) with their entries in order, and the tool
// library that no band shows. A tool's name is its command; captions and tool
// tips never decide anything. Every change goes through the bar so that a
// view (the Qt menu bar and toolbar) can follow its observers' notices.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorvala::contract {

// --- Band names -------------------------------------------------------------
inline constexpr std::string_view kBandMenue = "mnuMenue";   // menu bar
inline constexpr std::string_view kBandToolBar = "ToolBar";  // toolbar
inline constexpr std::string_view kBandDatei = "mnuDatei";
inline constexpr std::string_view kBandEinstellungen = "mnuEinstellungen";
inline constexpr std::string_view kBandDatensich = "mnuDatensich";
inline constexpr std::string_view kBandArchivieren = "mnuArchivieren";
inline constexpr std::string_view kBandHilfe = "mnuHilfe";
inline constexpr std::string_view kBandTalmo = "mnuTalmo";
inline constexpr std::string_view kBandVzHeizk = "mnuVzHeizk";  // not in GAR

// --- Tool names with a meaning of their own ---------------------------------
inline constexpr std::string_view kWzNeu = "NEW";
inline constexpr std::string_view kWzOeffnen = "OPEN";
inline constexpr std::string_view kWzSichern = "SAVE";
inline constexpr std::string_view kWzDruck = "DRUCK";
inline constexpr std::string_view kWzDruckerEinr = "DR_EINR";
inline constexpr std::string_view kWzEnde = "END";
inline constexpr std::string_view kWzHilfe = "HELP";
inline constexpr std::string_view kWzVorlage = "MV_VORL";
inline constexpr std::string_view kWzTalmo = "mnuTALMO";      // menu-bar heading of the layout menu
inline constexpr std::string_view kWzVzHeizk = "hmnVzHeizk";  // GEW's heading of the heating-cost menu
inline constexpr std::string_view kWzLinie = "mnuLinie";      // empty first entry of "Datei"

// The list of tools every contract form enables at its activation.
inline constexpr std::string_view kBefehlsListe = ";HELP;NEW;DRUCK;OPEN;END;SAVE;MV_VORL;DR_EINR;";

enum class BandArt { Menueleiste, Werkzeugleiste, Menue };

// One tool: an entry of a band or a tool of the library.
struct Werkzeug {
    int nummer = 0;             // identifier (the heating-cost entries: the cost item)
    std::string name;           // the command; compared exactly, case-sensitively
    std::string beschriftung;   // caption (empty for the empty first "Datei" entry)
    std::string tipp;           // tool tip
    std::string unterBand;      // menu heading: the band it opens
    bool bild = false;          // carries a picture (toolbar and "Datei" entries)
    bool trennerDavor = false;  // set apart from the entry before it
    bool abhakbar = false;      // shows a check mark (heating-cost entries)
    bool aktiv = true;
    bool sichtbar = true;
    bool angehakt = false;
};

struct Band {
    std::string name;
    BandArt art = BandArt::Menue;
    std::string beschriftung;
    std::vector<Werkzeug> eintraege;
};

class WerkzeugLeiste;

// Where a tool stands: in band `band` at position `eintrag`, or (band ==
// kBibliothek) at position `eintrag` of the tool library.
struct WerkzeugOrt {
    static constexpr int kBibliothek = -1;
    int band = kBibliothek;
    std::size_t eintrag = 0;
    bool inBibliothek() const { return band == kBibliothek; }
    friend bool operator==(const WerkzeugOrt&, const WerkzeugOrt&) = default;
};

class WerkzeugBeobachter {
public:
    virtual ~WerkzeugBeobachter() = default;
    // Caption, tip, enabled, visible or checked state of one tool changed.
    virtual void werkzeugGeaendert(const WerkzeugLeiste& leiste, WerkzeugOrt ort) = 0;
    // An entry was added at the end of a band.
    virtual void eintragHinzugefuegt(const WerkzeugLeiste& leiste, WerkzeugOrt ort) = 0;
    // The bar's layout was recomputed (after entries were shown or hidden).
    virtual void layoutNeuBerechnet(const WerkzeugLeiste& leiste) { (void)leiste; }
    // The bar is being destroyed; it must not be used any more.
    virtual void leisteEntfernt(const WerkzeugLeiste& leiste) { (void)leiste; }
};

class WerkzeugLeiste {
public:
    WerkzeugLeiste(std::string typCode, std::vector<Band> baender, std::vector<Werkzeug> bibliothek);
    WerkzeugLeiste(const WerkzeugLeiste&) = delete;
    WerkzeugLeiste& operator=(const WerkzeugLeiste&) = delete;
    WerkzeugLeiste(WerkzeugLeiste&&) = default;
    ~WerkzeugLeiste();

    const std::string& typCode() const { return typCode_; }

    const std::vector<Band>& baender() const { return baender_; }
    std::optional<int> bandIndex(std::string_view name) const;
    const Band* band(std::string_view name) const;

    const std::vector<Werkzeug>& bibliothek() const { return bibliothek_; }

    // The first entry of that name in the band / the library tool of that name.
    std::optional<WerkzeugOrt> eintrag(std::string_view band, std::string_view name) const;
    std::optional<WerkzeugOrt> eintragAn(std::string_view band, std::size_t position) const;
    std::optional<WerkzeugOrt> bibliotheksWerkzeug(std::string_view name) const;

    // Throws std::out_of_range for a place that does not exist.
    const Werkzeug& werkzeug(WerkzeugOrt ort) const;

    // Adds an entry with number and name at the end of a band and returns its
    // place. LaufzeitFehler(5) when the bar has no band of that name.
    WerkzeugOrt eintragHinzufuegen(std::string_view band, int nummer, std::string name);
    // Adds a tool to the library (the layouts bring theirs; tests add more).
    WerkzeugOrt bibliotheksWerkzeugHinzufuegen(Werkzeug werkzeug);

    // Setters; each announces only a real change.
    void setzeBeschriftung(WerkzeugOrt ort, std::string text);
    void setzeTipp(WerkzeugOrt ort, std::string text);
    void setzeAktiv(WerkzeugOrt ort, bool wert);
    void setzeSichtbar(WerkzeugOrt ort, bool wert);
    void setzeAngehakt(WerkzeugOrt ort, bool wert);
    void setzeAbhakbar(WerkzeugOrt ort, bool wert);

    void layoutNeuBerechnen();

    void beobachterAnmelden(WerkzeugBeobachter* beobachter);
    void beobachterAbmelden(WerkzeugBeobachter* beobachter);

private:
    Werkzeug& bearbeiten(WerkzeugOrt ort);
    void melden(WerkzeugOrt ort);

    std::string typCode_;
    std::vector<Band> baender_;
    std::vector<Werkzeug> bibliothek_;
    std::vector<WerkzeugBeobachter*> beobachter_;
};

// The design-time layout of the bar of a contract type ("WR", "EFH", "EW",
// "GEW", "GAR"): all bands with their entries, and the tool library.
// std::invalid_argument for any other code.
WerkzeugLeiste werkzeugLeisteFuer(std::string_view typCode);

// --- Changes the form makes at load and activation --------------------------

// Outside layout mode the menu-bar heading "Talmo" is hidden.
void layoutMenueAnpassen(WerkzeugLeiste& leiste, bool layoutModus);

// Whether the interim save is on: Zwischenspeicherung of [BENUTZER] in
// Benutzer.txt is exactly "-1".
bool zwischenspeicherungEingeschaltet(const std::filesystem::path& benutzerDatei);

// Shows or hides the buttons SAVE and OPEN of the toolbar (the "Datei" menu
// keeps its entries). The load hides them when the interim save is off.
void zwischenspeicherKnoepfeZeigen(WerkzeugLeiste& leiste, bool sichtbar);

// The tip of the fourth toolbar entry (DRUCK): "Druckvorschau (F8) " and the
// printer's name.
void druckTippSetzen(WerkzeugLeiste& leiste, std::string_view druckerName);

// The tip of every DRUCK entry of the bands while printing is refused: the
// reason, as the refused command says it.
void druckSperrTippSetzen(WerkzeugLeiste& leiste, std::string_view grund);

}  // namespace dorvala::contract
