#pragma once
// The print preview of a contract without its window: the load (device,
// zoom, standard font, print-field records, the document), the activation,
// the page choice, the sizing, "Dr.Einst.", and the three print commands
// "Drucken" (two copies), "Druckwiederh." (one copy) and "Testdruck". The
// window (frmDorvala) mirrors VorschauAnsicht after every call and forwards
// its events here; the two small dialogs, the printer dialog, the printer
// and the end-of-page drawing are ports.
//
//   VorschauLogik logik(umgebung, dienste);
//   logik.laden();        // the window opens
//   logik.aktivieren();   // the window comes to the front
//   logik.drucken();      // "Drucken"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/ergebnis.h"
#include "platform/ports/plattform.h"
#include "print/core/archivierung.h"
#include "print/core/ausgabe.h"
#include "print/core/bild_leser.h"
#include "print/core/dokument_flaeche.h"
#include "print/core/seiten_abschluss.h"
#include "print/core/vorlage.h"
#include "print/core/vorlage_einstellungen.h"

namespace dorvala::druck {

inline constexpr std::string_view kVorschauTitel = "Mietvertrag drucken";
inline constexpr std::string_view kDruckerWechsel =
    "Bitte den Drucker-Wechsel vornehmen bevor Sie die Druckvorschau starten";
inline constexpr std::string_view kPdfTipErst = "PDF-Testdatei erstellen";
inline constexpr std::string_view kPdfTipArchiv = "Mietvertrag als PDF-Datei archivieren";
// The document could not be built completely: it is not printed for real.
inline constexpr std::string_view kAufbauFehlt =
    "Der Mietvertrag konnte nicht vollständig aufgebaut werden und wird deshalb nicht gedruckt. "
    "Bitte schließen Sie die Druckvorschau und öffnen Sie sie erneut.";

// What became of the stored printer choice ([PARAM] DRUCKER of the user
// settings) when the printer it names is gone: none named it, it was
// cleared, or it could not be cleared (and the message will come again).
enum class GemerkteDruckerWahl { Keine, Geloescht, Bleibt };

// The message when the chosen printer is no longer installed; `stattdessen`
// is the default printer the jobs go to instead ("" when there is none);
// `grund` says why a stored choice could not be cleared.
std::string druckerVerschwundenText(const std::string& gewaehlt, const std::string& stattdessen,
                                    GemerkteDruckerWahl gemerkt = GemerkteDruckerWahl::Keine,
                                    const std::string& grund = {});

// Window sizes in twips.
inline constexpr int kVorschauLinks = 300;
inline constexpr int kVorschauOben = 0;
inline constexpr int kVorschauHoehe = 8500;
inline constexpr int kVorschauBreite = 11500;
inline constexpr int kVorschauZoom = 93;
// The preview area is the window's inner height minus this.
inline constexpr int kVorschauHoehenAbzug = 100;

// Standard font of the printed check marks when the parameter file has none.
inline constexpr std::string_view kStdFontNameVorgabe = "Arial";
inline constexpr float kStdFontSizeVorgabe = 11.25f;

// The end-of-page drawing of the contract's values and the copy label. The
// preview owns one; until the contract's print fields are drawn, a renderer
// may draw nothing (LeererSeitenRenderer).
class SeitenRenderer {
public:
    virtual ~SeitenRenderer() = default;
    // Fills the print-field records of the contract type; the error holds
    // the message to show when that failed (what was loaded before stays).
    virtual Erfolg felderLaden(std::string_view mvArt) = 0;
    // Empties the records (the preview closes).
    virtual void felderLeeren() = 0;
    // The standard font of the check marks, read by the preview's load.
    virtual void setzeHakenSchrift(const std::string& name, float groesse) = 0;
    // A page of the document being built on the surface has ended.
    virtual void seitenEnde(Druckflaeche& flaeche) = 0;
    // 1-based position of the first record naming the field; 0 when none.
    virtual int feldIndexSuchen(std::string_view feldname) const = 0;
    // Draws the copy label at the record `index` into an overlay of page
    // `seite` of the finished document (replacing an earlier label there);
    // nothing while index < 1.
    virtual void ausfertigungDrucken(Druckflaeche& flaeche, int index, int seite, std::string_view text) = 0;
};

class LeererSeitenRenderer final : public SeitenRenderer {
public:
    Erfolg felderLaden(std::string_view) override { return {}; }
    void felderLeeren() override {}
    void setzeHakenSchrift(const std::string&, float) override {}
    void seitenEnde(Druckflaeche&) override {}
    int feldIndexSuchen(std::string_view) const override { return 0; }
    void ausfertigungDrucken(Druckflaeche&, int, int, std::string_view) override {}
};

// The two small dialogs of the print commands, shown modally.
class VorschauDialoge {
public:
    enum class Bestaetigung { Drucken, Einstellungen, Abbrechen };
    virtual ~VorschauDialoge() = default;
    // frmDrucken: "DRUCKEN", "Druck-Einstellungen" or "Abbrechen" (also for
    // the window closed any other way).
    virtual Bestaetigung druckenBestaetigen() = 0;
    // frmDruckWSel: 0 "Abbruch", 1 "Vermieter", 2 "Mieter".
    virtual int ausfertigungWaehlen() = 0;
};

// Shared values the preview reads and writes (they outlive it).
struct VorschauUmgebung {
    std::string mvArt;
    std::string ovGruppe;
    std::filesystem::path paramDatei;
    DruckEinstellungen einstellungen;
    // The survey sheet is offered (residential, house, condominium).
    bool mkAnbieten = false;
    std::string& aktDrucker;
    bool& echtDruck;
    bool& archivierungOffen;
    // Clears the contract's unsaved-changes flag (after the real print).
    std::function<void()> datenGeaendertLoeschen;
    // Disables the parties' fields txtM(0..7) of the contract form.
    std::function<void()> parteienSperren;
    // Shows the rent-register survey sheet modally.
    std::function<void()> rixBogenZeigen;
    // The preview became the program's active window (true) or closed
    // (false).
    std::function<void(bool)> aktivesFenster;
    // Archiving: the user settings file, the forced PDF archive, the print
    // value "0.0 Dateiname Archiv" (nullopt: the contract has none) and the
    // per-user data folder used when the program folder is read-only.
    std::filesystem::path benutzerDatei;
    bool archivierenErzwingen = false;
    std::optional<std::string> dateiNameArchiv;
    std::filesystem::path benutzerOrdner;
    // The tenant's name as typed, for the titles of the print jobs (empty:
    // the name the archive name is made of).
    std::string mieterName;
};

struct VorschauDienste {
    const platform::Plattform& plattform;
    DruckZiel& drucker;
    DruckerDialog& druckerDialog;
    VorschauDialoge& dialoge;
    SeitenRenderer& renderer;
    const TextMetrics& metrik;
    PdfZiel& pdf;
    // Decodes the pictures the document takes in (templates, sample picture).
    const BildLeser& bildLeser;
};

enum class VorschauKnopf { Drucken, DruEinst, Testdruck, DruW, SaveAS, PDF, Close };
inline constexpr int kVorschauKnopfAnzahl = 7;

struct KnopfZustand {
    bool aktiv = true;
    std::string tip;
    bool operator==(const KnopfZustand&) const = default;
};

// Everything the window shows, as the logic leaves it.
struct VorschauAnsicht {
    std::string titel{kVorschauTitel};
    std::array<KnopfZustand, kVorschauKnopfAnzahl> knoepfe{};
    bool testAktuell = false;
    bool testAlle = false;
    int zoom = 100;
    // Window place and size in twips (set by the load).
    int links = 1200;
    int oben = 2025;
    int breite = 11835;
    int hoehe = 7290;

    KnopfZustand& knopf(VorschauKnopf k) { return knoepfe[static_cast<std::size_t>(k)]; }
    const KnopfZustand& knopf(VorschauKnopf k) const { return knoepfe[static_cast<std::size_t>(k)]; }
};

class VorschauLogik {
public:
    VorschauLogik(VorschauUmgebung& umgebung, VorschauDienste dienste);
    VorschauLogik(const VorschauLogik&) = delete;
    VorschauLogik& operator=(const VorschauLogik&) = delete;

    // Opens the window: builds the document. Never throws; failures are shown.
    void laden();
    // The window comes to the front: selects "akt.Seite".
    void aktivieren();
    // The option buttons (a click or the program selecting one).
    void optTestAktuellKlick();
    void optTestAlleKlick();
    // A resize: the width the window keeps (clamped to 11500 twips).
    int breiteBegrenzen(int breiteTwips) const;
    // "Dr.Einst."
    void druckEinstellungen();
    // "Drucken", "Druckwiederh.", "Testdruck".
    void drucken();
    void druckWiederholung();
    void testdruck();
    // "Archivieren": the .vs8 archive of one copy; archiving is no longer
    // pending afterwards, whatever the outcome.
    void archivieren();
    // "PDF": a sample PDF before the real print, the archive PDF after it.
    void pdfErstellen();
    // The window closes (it never refuses to): pending
    // archiving forces the PDF or offers the .vs8 archive; the records are
    // emptied.
    void schliessen();

    // The page shown (from 1), set by the view when the user turns pages.
    int seite() const { return seite_; }
    void setzeSeite(int seite);

    const VorschauAnsicht& ansicht() const { return ansicht_; }
    DokumentFlaeche& flaeche() { return flaeche_; }
    const Dokument& dokument() const { return flaeche_.dokument(); }
    // The printer control's device (the printer the jobs go to).
    const std::string& geraet() const { return geraet_; }
    // Whether the last build of the contract document succeeded.
    bool aufbauOk() const { return aufbauOk_; }
    // The standard font of the check marks as the load read it.
    const std::string& stdFontName() const { return stdFontName_; }
    float stdFontSize() const { return stdFontSize_; }
    // Counts the document builds (for tests: a rebuild happened).
    int aufbauten() const { return aufbauten_; }
    // Called after every change of the document (the view repaints).
    void setzeDokumentGeaendert(std::function<void()> f) { dokumentGeaendert_ = std::move(f); }

private:
    bool geraetSetzen(const std::string& name);
    void modusSetzen(bool reprint);
    bool vertragAufbauen();
    bool testAufbauen();
    // Shows the messages of the build running or just ended that are not
    // shown yet.
    void aufbauMeldungenZeigen();
    // One print job on the control's device; shows the failure.
    // Prints the range as one job titled for the copy (see auftragsTitel).
    bool druckAuftrag(int von, int bis, std::string_view ausfertigung);
    // The queue title of a job of this contract: type, tenant (as typed)
    // and copy.
    std::string auftragsTitel(std::string_view ausfertigung) const;
    platform::Antwort frage(std::string text);
    void melden(std::string text, std::string titel);
    template <typename F>
    void geschuetzt(std::string_view prozedur, F&& schritt);
    // Shows a failure of a command's step as geschuetzt does.
    void fehlerZeigen(std::string_view prozedur, const std::exception& fehler);
    void seiteBegrenzen();
    void mvArchivierenVS8();
    void pdfSchritt();
    // The copy label of the copy-choice dialog; empty for "Abbruch".
    std::string kopieWaehlen();
    void kopieBeschriften(std::string_view text);
    std::string dateiNameArchiv() const;
    // The archive folder of the caller, created when it creates folders.
    std::filesystem::path archivOrdner(ArchivAufrufer aufrufer);
    bool ersatzGemeldet_ = false;

    VorschauUmgebung& u_;
    VorschauDienste d_;
    VorlagenZustand vorlagenZustand_;
    VorlagenKontext kx_;
    DokumentFlaeche flaeche_;
    VorschauAnsicht ansicht_;
    std::string geraet_;
    bool aufbauOk_ = false;
    int aufbauten_ = 0;
    int seite_ = 1;
    std::string stdFontName_{kStdFontNameVorgabe};
    float stdFontSize_ = kStdFontSizeVorgabe;
    bool druckEinstellungAngefordert_ = false;
    std::function<void()> dokumentGeaendert_;
};

}  // namespace dorvala::druck
