/*
 * The preview window's logic for a rental contract: it builds the contract onto a print surface
 * from its page templates, shows the build messages, and drives the real print, reprints, test
 * prints, vs8 archiving and PDF export. Each command runs inside geschuetzt, which turns a thrown
 * std::exception into a message and resets the hourglass. The commands share flaeche_ (the one
 * document shown and printed), aufbauOk_ (whether that document is a completely built contract),
 * seite_ (the current page, kept inside the document) and geraet_ (the printer the jobs go to). A
 * test document replaces the contract only for the length of a command, and vertragAufbauen
 * restores the contract afterwards. A real print sets echtDruck, switches to reprint mode and
 * leaves archiving pending, which schliessen then asks for.
 */
#include "print/core/vorschau_logik.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "core/fehler.h"
#include "core/ini.h"
#include "core/pfade.h"
#include "core/text.h"
#include "core/zahlen.h"
#include "print/core/archiv.h"
#include "print/core/vorlage_dokument.h"

namespace dorvala::druck {

namespace {

// Ends with an open parenthesis: laden appends the printer name and ")" to it; the variant without
// the parenthesis is used when no printer is installed.
constexpr const char* kTipDrucken = "Den Mietvertrag in zweifacher Ausfertigung drucken (";
constexpr std::string_view kTipDruckenOhne = "Den Mietvertrag in zweifacher Ausfertigung drucken";
constexpr const char* kTipTestAktuell = "Testdruck für die aktuelle Seite";
constexpr const char* kTipDruWAktuell = "Druckwiederholung für die aktuelle Seite";
constexpr const char* kTipTestAlle = "Testdruck für alle Seiten";
constexpr const char* kTipDruWAlle = "Druckwiederholung für alle Seiten";
// Passed as the copy label of test jobs, so it goes into the job title in place of the landlord or
// tenant label.
constexpr std::string_view kTestdruckKopie = "Testdruck";

}  // namespace

// Builds the message for a chosen printer that has vanished. An empty stattdessen means there is
// no default printer either. gemerkt picks the closing sentence: Keine adds nothing, Geloescht
// says the stored choice was removed, and Bleibt says it could not be removed and will come back
// at the next start. Example: gewaehlt "P1", stattdessen "", Keine gives exactly two sentences.
std::string druckerVerschwundenText(const std::string& gewaehlt, const std::string& stattdessen,
                                    GemerkteDruckerWahl gemerkt, const std::string& grund) {
    std::string text = "Der gewählte Drucker " + gewaehlt + " ist nicht mehr vorhanden.";
    if (stattdessen.empty())
        text += " Es ist auch kein Standarddrucker eingerichtet.";
    else
        text += " Gedruckt wird auf dem Standarddrucker " + stattdessen +
                "; einen anderen Drucker wählen Sie unter „Drucker-Auswahl“ (F9).";
    switch (gemerkt) {
    case GemerkteDruckerWahl::Keine:
        break;
    case GemerkteDruckerWahl::Geloescht:
        text += " Die gespeicherte Druckerwahl wurde gelöscht.";
        break;
    case GemerkteDruckerWahl::Bleibt:
        text += " Die gespeicherte Druckerwahl konnte nicht gelöscht werden";
        // Without a reason the sentence ends at the period; with one, a colon and the reason text
        // follow.
        text += grund.empty() ? "." : ": " + grund;
        text += " Diese Meldung erscheint deshalb beim nächsten Programmstart wieder.";
        break;
    }
    return text;
}

// kx_ ties the reader to the shared settings, to this window's own template state and to the
// platform services, so every build reads and writes the same running state.
VorschauLogik::VorschauLogik(VorschauUmgebung& umgebung, VorschauDienste dienste)
    : u_(umgebung), d_(dienste), kx_{u_.einstellungen, vorlagenZustand_, d_.plattform}, flaeche_(d_.metrik) {
    // The design values of the window.
    ansicht_.knopf(VorschauKnopf::DruEinst).tip = "Druckeinstellungen";
    ansicht_.knopf(VorschauKnopf::SaveAS).aktiv = false;
    ansicht_.knopf(VorschauKnopf::SaveAS).tip = "Mietvertrag im internen vs8-Format archivieren";
    ansicht_.knopf(VorschauKnopf::PDF).tip = std::string(kPdfTipErst);
    ansicht_.knopf(VorschauKnopf::Close).tip = "Druckvorschau schliessen";
    // The test document draws its sample picture through this reader.
    flaeche_.setzeBildLeser(&d_.bildLeser);
    // The surface calls this at every page break and at the end of a document, so messages and
    // page values come out page by page instead of all at once after the build.
    flaeche_.setzeSeitenEnde([this] {
        // What the templates reported before this page ended comes before
        // what its values report.
        aufbauMeldungenZeigen();
        d_.renderer.seitenEnde(flaeche_);
    });
}

void VorschauLogik::melden(std::string text, std::string titel) {
    d_.plattform.meldungen.melden(std::move(text), std::move(titel));
}

platform::Antwort VorschauLogik::frage(std::string text) {
    // Asks with the window title and OK/Cancel buttons; callers go on only on OK.
    return d_.plattform.meldungen.melden(std::move(text), ansicht_.titel, platform::Knoepfe::OKAbbrechen);
}

// The hourglass is reset after a normal return as well as after a caught failure, so a command
// that set it never leaves it spinning.
template <typename F>
void VorschauLogik::geschuetzt(std::string_view prozedur, F&& schritt) {
    // Nothing a command does may end the program: every failure is shown
    // and the window stays usable.
    try {
        schritt();
    } catch (const std::exception& e) {
        fehlerZeigen(prozedur, e);
    }
    d_.plattform.sanduhr.zuruecksetzen();
}

// Three cases: a LaufzeitFehler is shown in the run-time error line; a std::exception that
// alsLaufzeitFehler can map is shown the same way; anything else gets the "Unerwarteter Fehler"
// text with what().
void VorschauLogik::fehlerZeigen(std::string_view prozedur, const std::exception& fehler) {
    const std::string praefix = "Fehler in frmDorvala (Prozedur: " + std::string(prozedur) + ") Fehler:";
    if (const auto* f = dynamic_cast<const LaufzeitFehler*>(&fehler)) {
        melden(fehlerZeile(praefix, *f), {});
    } else if (const auto f = alsLaufzeitFehler(fehler)) {
        // A fault of the file system or of memory as the run-time error it
        // stands for; anything else is a fault of ours and says so.
        melden(fehlerZeile(praefix, *f), {});
    } else {
        melden("Unerwarteter Fehler in frmDorvala (Prozedur: " + std::string(prozedur) + "): " + fehler.what(), {});
    }
}

// On false, geraet_ keeps its previous value; callers that need the shared choice to hold must
// check the result.
bool VorschauLogik::geraetSetzen(const std::string& name) {
    // The control takes only the exact name of an installed printer and
    // keeps its device otherwise.
    if (name.empty() || !d_.drucker.druckerBekannt(name)) return false;
    geraet_ = name;
    return true;
}

// Only the reprint case changes the PDF tip; switching back to false leaves whatever tip was set
// before.
void VorschauLogik::modusSetzen(bool reprint) {
    ansicht_.knopf(VorschauKnopf::Drucken).aktiv = !reprint;
    ansicht_.knopf(VorschauKnopf::Testdruck).aktiv = !reprint;
    ansicht_.knopf(VorschauKnopf::DruW).aktiv = reprint;
    ansicht_.knopf(VorschauKnopf::SaveAS).aktiv = reprint;
    if (reprint) ansicht_.knopf(VorschauKnopf::PDF).tip = std::string(kPdfTipArchiv);
}

// Example: with 3 pages, seite_ 5 becomes 3 and 0 becomes 1; with no pages at all the page is 1.
void VorschauLogik::seiteBegrenzen() {
    const int n = flaeche_.seitenAnzahl();
    seite_ = n == 0 ? 1 : std::clamp(seite_, 1, n);
}

void VorschauLogik::setzeSeite(int seite) {
    seite_ = seite;
    seiteBegrenzen();
}

void VorschauLogik::aufbauMeldungenZeigen() {
    // Shows whatever the context's log holds at this moment; called after the build as well, so
    // messages that came after the last page break are not lost.
    vorlagenMeldungenZeigen(kx_.protokoll.abholen(), d_.plattform.meldungen);
}

// The build count and the change callback run whether or not the build succeeded, because even a
// failed build has replaced the document.
bool VorschauLogik::vertragAufbauen() {
    aufbauOk_ = ladeMVVorlage(flaeche_, kx_).ok;
    aufbauMeldungenZeigen();
    ++aufbauten_;
    seiteBegrenzen();
    if (dokumentGeaendert_) dokumentGeaendert_();
    return aufbauOk_;
}

// Returns the test build's own result, while aufbauOk_ goes false regardless, so the real print,
// the reprint and the archive PDF refuse the sample.
bool VorschauLogik::testAufbauen() {
    const bool ok = ladeTestVorlage(flaeche_, kx_).ok;
    aufbauMeldungenZeigen();
    ++aufbauten_;
    // The test document replaces the contract document until it is rebuilt.
    aufbauOk_ = false;
    seiteBegrenzen();
    if (dokumentGeaendert_) dokumentGeaendert_();
    return ok;
}

// Example: mvArt "WR", a blank tenant name and an archive name whose stem is "Mietvertrag_WR" give
// an empty tenant in the title.
std::string VorschauLogik::auftragsTitel(std::string_view ausfertigung) const {
    // The tenant's name as typed; else the proposed archive name, the
    // contract's cleaned tenant name (or "Mietvertrag_<T>" without one,
    // which names no tenant).
    if (!trimmen(u_.mieterName).empty()) return druckAuftragTitel(u_.mvArt, u_.mieterName, ausfertigung);
    std::string mieter = u_.dateiNameArchiv ? archivNamenStamm(*u_.dateiNameArchiv) : std::string();
    if (mieter == "Mietvertrag_" + u_.mvArt || mieter == "Mietvertrag " + u_.mvArt) mieter.clear();
    return druckAuftragTitel(u_.mvArt, mieter, ausfertigung);
}

// Callers pass 0, 0 for the whole document and p, p for one page. A failure without its own text
// is reported with the printer's name.
bool VorschauLogik::druckAuftrag(int von, int bis, std::string_view ausfertigung) {
    const auto gedruckt =
        d_.drucker.drucken(flaeche_.dokument(), DruckAuftrag{geraet_, von, bis, auftragsTitel(ausfertigung)});
    if (gedruckt) return true;
    std::string grund = gedruckt.fehler().text;
    if (grund.empty()) grund = "Der Druck auf " + geraet_ + " ist fehlgeschlagen.";
    melden(grund, ansicht_.titel);
    return false;
}

// Builds the window: position and size, the printer, the default font, the field values and the
// first contract document, then the button states.
void VorschauLogik::laden() {
    ansicht_.links = kVorschauLinks;
    ansicht_.oben = kVorschauOben;
    ansicht_.hoehe = kVorschauHoehe;
    ansicht_.breite = kVorschauBreite;
    u_.archivierungOffen = false;
    // The control starts on the system's default printer; a name it does
    // not know leaves the shared choice empty. Documents are always A4
    // portrait, so there is no orientation to switch.
    geraet_ = d_.drucker.standardDrucker();
    // Remembers the vanished name so that it can be reported once the window is built; the shared
    // choice is cleared at once.
    std::string verschwunden;
    if (!geraetSetzen(u_.aktDrucker)) {
        verschwunden = u_.aktDrucker;
        u_.aktDrucker.clear();
    }

    geschuetzt("Form_Load", [&] {
        ansicht_.zoom = kVorschauZoom;
        // The title and the tip name the printer the jobs go to (nothing
        // when no printer is installed at all).
        if (!geraet_.empty()) ansicht_.titel += " auf " + geraet_;
        // A chosen printer that is gone is said once: the shared choice is
        // empty from now on, so the next opening prints on the same default
        // without a word; a stored choice that names it is cleared with the
        // message, so that the next start does not bring it again.
        if (!verschwunden.empty()) {
            GemerkteDruckerWahl gemerkt = GemerkteDruckerWahl::Keine;
            std::string grund;
            // The stored setting is cleared only when it names exactly the printer that vanished;
            // a stored choice naming another printer stays.
            if (iniLesen("PARAM", "DRUCKER", u_.benutzerDatei) == verschwunden) {
                const Erfolg geloescht = iniSchreiben("PARAM", "DRUCKER", u_.benutzerDatei, "");
                gemerkt = geloescht ? GemerkteDruckerWahl::Geloescht : GemerkteDruckerWahl::Bleibt;
                if (!geloescht) grund = geloescht.fehler().text;
            }
            melden(druckerVerschwundenText(verschwunden, geraet_, gemerkt, grund), ansicht_.titel);
        }

        // Missing settings fall back to the defaults: an empty font name and a size of 0 both
        // count as missing.
        stdFontName_ = zuText(iniLesen("PARAM", "StdFontName", u_.paramDatei));
        if (stdFontName_.empty()) stdFontName_ = std::string(kStdFontNameVorgabe);
        stdFontSize_ = zuSingle(iniLesen("PARAM", "StdFontSize", u_.paramDatei, 0));
        if (stdFontSize_ == 0.0f) stdFontSize_ = kStdFontSizeVorgabe;
        d_.renderer.setzeHakenSchrift(stdFontName_, stdFontSize_);

        // A failure to load the field values is shown, but the contract is still built, with
        // whatever the renderer then holds.
        if (auto geladen = d_.renderer.felderLaden(u_.mvArt); !geladen) melden(geladen.fehler().text, {});
        flaeche_.setzeRaender(Raender{});
        vertragAufbauen();

        // A contract already printed opens in reprint mode, where only reprinting and archiving
        // are offered.
        modusSetzen(u_.echtDruck);
        // Set after modusSetzen, so the tip names the printer that geraet_ holds once the whole
        // load is done.
        ansicht_.knopf(VorschauKnopf::Drucken).tip =
            geraet_.empty() ? std::string(kTipDruckenOhne) : kTipDrucken + geraet_ + ")";
    });
}

void VorschauLogik::aktivieren() {
    if (u_.aktivesFenster) u_.aktivesFenster(true);
    // Each activation puts the page choice back on the current page.
    optTestAktuellKlick();
}

void VorschauLogik::optTestAktuellKlick() {
    ansicht_.testAktuell = true;
    ansicht_.testAlle = false;
    ansicht_.knopf(VorschauKnopf::Testdruck).tip = kTipTestAktuell;
    ansicht_.knopf(VorschauKnopf::DruW).tip = kTipDruWAktuell;
}

void VorschauLogik::optTestAlleKlick() {
    ansicht_.testAlle = true;
    ansicht_.testAktuell = false;
    ansicht_.knopf(VorschauKnopf::Testdruck).tip = kTipTestAlle;
    ansicht_.knopf(VorschauKnopf::DruW).tip = kTipDruWAlle;
}

// Widths above the design width are cut down to it; smaller ones pass unchanged.
int VorschauLogik::breiteBegrenzen(int breiteTwips) const { return std::min(breiteTwips, kVorschauBreite); }

// Re-reads the shared printer choice first. When the dialog returns the same printer the contract
// is rebuilt; another printer is not taken over here: the message is shown and the old device
// restored.
void VorschauLogik::druckEinstellungen() {
    geschuetzt("cmdDruEinst_Click", [&] {
        geraetSetzen(u_.aktDrucker);
        const std::string alt = geraet_;
        const std::string neu = d_.druckerDialog.oeffnen(alt);
        if (neu == alt) {
            vertragAufbauen();
        } else {
            melden(std::string(kDruckerWechsel), ansicht_.titel);
            geraet_ = alt;
        }
    });
}

void VorschauLogik::drucken() {
    geschuetzt("cmdDrucken_Click", [&] {
        // Checked before any dialog, and again after the loop, because the loop can rebuild the
        // document.
        if (!aufbauOk_) {
            melden(std::string(kAufbauFehlt), ansicht_.titel);
            return;
        }
        geraetSetzen(u_.aktDrucker);
        // The real print covers every page, so the page choice is moved to all pages before the
        // user confirms.
        optTestAlleKlick();
        const std::string alt = geraet_;
        druckEinstellungAngefordert_ = false;
        bool bestaetigt = false;
        // Repeats while the user asks for the printer settings: each time the settings dialog runs
        // and the confirmation comes back. Drucken or Abbrechen leave the loop.
        for (;;) {
            switch (d_.dialoge.druckenBestaetigen()) {
            case VorschauDialoge::Bestaetigung::Drucken:
                bestaetigt = true;
                break;
            case VorschauDialoge::Bestaetigung::Einstellungen:
                druckEinstellungAngefordert_ = true;
                break;
            case VorschauDialoge::Bestaetigung::Abbrechen:
                break;
            }
            if (!druckEinstellungAngefordert_) break;
            druckEinstellungAngefordert_ = false;
            const std::string neu = d_.druckerDialog.oeffnen(geraet_);
            if (neu == alt) {
                vertragAufbauen();
            } else {
                melden(std::string(kDruckerWechsel), ansicht_.titel);
                geraet_ = alt;
            }
        }
        if (!bestaetigt) return;
        // A rebuild inside the loop may have failed: never print half a
        // contract for real.
        if (!aufbauOk_) {
            melden(std::string(kAufbauFehlt), ansicht_.titel);
            return;
        }

        // The two copies are two full jobs, each printed after its label is drawn; when the
        // landlord's copy fails, the tenant's copy is neither labelled nor printed.
        const int index = d_.renderer.feldIndexSuchen(kAusfertigungsFeld);
        d_.renderer.ausfertigungDrucken(flaeche_, index, 1, kAusfertigungVermieter);
        if (dokumentGeaendert_) dokumentGeaendert_();
        if (!druckAuftrag(0, 0, kAusfertigungVermieter)) return;
        d_.renderer.ausfertigungDrucken(flaeche_, index, 1, kAusfertigungMieter);
        if (dokumentGeaendert_) dokumentGeaendert_();
        if (!druckAuftrag(0, 0, kAusfertigungMieter)) return;

        // Only a contract whose two copies went out counts as printed: a
        // refused or failed job leaves the form and the preview as they were.
        u_.echtDruck = true;
        // The copies are out: a failure to lock the parties' fields is shown,
        // and the preview still goes on to reprint mode and archiving.
        if (u_.parteienSperren) {
            try {
                u_.parteienSperren();
            } catch (const std::exception& e) {
                fehlerZeigen("cmdDrucken_Click", e);
            }
        }
        modusSetzen(true);
        u_.archivierungOffen = true;
        ansicht_.knopf(VorschauKnopf::PDF).tip = std::string(kPdfTipArchiv);
        if (u_.datenGeaendertLoeschen) u_.datenGeaendertLoeschen();
        // The extra form is offered only for the KLV group, when offering it is switched on and a
        // handler has been set.
        if (u_.ovGruppe == "KLV" && u_.mkAnbieten && u_.rixBogenZeigen) u_.rixBogenZeigen();
    });
}

void VorschauLogik::druckWiederholung() {
    geschuetzt("cmdDruW_Click", [&] {
        // The page choice as it was when the button was clicked.
        const bool alle = ansicht_.testAlle;
        const int auswahl = d_.dialoge.ausfertigungWaehlen();
        // Any other result of the copy dialog counts as a cancel.
        if (auswahl != 1 && auswahl != 2) return;
        const std::string_view text = auswahl == 1 ? kAusfertigungVermieter : kAusfertigungMieter;
        if (!aufbauOk_) {
            melden(std::string(kAufbauFehlt), ansicht_.titel);
            return;
        }
        if (!alle) {
            if (frage("Druckwiederholung für die aktuelle Seite ?") != platform::Antwort::OK) return;
            const int p = seite_;
            // Only a reprint of page 1 redraws the label, so a single later page is printed as it
            // stands.
            if (p == 1) {
                d_.renderer.ausfertigungDrucken(flaeche_, d_.renderer.feldIndexSuchen(kAusfertigungsFeld), 1, text);
                if (dokumentGeaendert_) dokumentGeaendert_();
            }
            druckAuftrag(p, p, text);
        } else {
            if (frage("Druckwiederholung für alle Seiten ?") != platform::Antwort::OK) return;
            d_.renderer.ausfertigungDrucken(flaeche_, d_.renderer.feldIndexSuchen(kAusfertigungsFeld), 1, text);
            if (dokumentGeaendert_) dokumentGeaendert_();
            druckAuftrag(0, 0, text);
        }
    });
}

void VorschauLogik::testdruck() {
    geschuetzt("cmdTestdruck_Click", [&] {
        // The page is saved because both builds clamp seite_ and the user should come back to the
        // page they were on.
        const int p = seite_;
        if (!testAufbauen()) {
            // Never leave the half-built sample in the preview, where
            // "Drucken" would print it.
            vertragAufbauen();
            setzeSeite(p);
            return;
        }
        setzeSeite(p);
        if (ansicht_.testAlle) {
            if (frage("Testdruck für alle Seiten ?") == platform::Antwort::OK) druckAuftrag(0, 0, kTestdruckKopie);
        } else {
            if (frage("Testdruck für die aktuelle Seite ?") == platform::Antwort::OK)
                druckAuftrag(seite_, seite_, kTestdruckKopie);
        }
        vertragAufbauen();
        setzeSeite(p);
    });
    // A failure on the way must not leave the sample document behind either.
    if (!aufbauOk_ && flaeche_.dokument().abgeschlossen) {
        const int p = seite_;
        geschuetzt("cmdTestdruck_Click", [&] { vertragAufbauen(); });
        setzeSeite(p);
    }
}

// ------------------------------------------------------------ archiving

namespace {

constexpr const char* kArchivTitel = "Mietvertrag archivieren";
constexpr const char* kPdfTitel = "Mietvertrag als PDF-Datei speichern";

// Asks the system whether the folder can be written to and entered with the caller's permissions.
bool beschreibbar(const std::filesystem::path& ordner) { return ::access(ordner.c_str(), W_OK | X_OK) == 0; }

}  // namespace

// 1 is the landlord's copy, 2 the tenant's; an empty result means the choice was cancelled.
std::string VorschauLogik::kopieWaehlen() {
    switch (d_.dialoge.ausfertigungWaehlen()) {
    case 1:
        return std::string(kAusfertigungVermieter);
    case 2:
        return std::string(kAusfertigungMieter);
    default:
        return {};
    }
}

void VorschauLogik::kopieBeschriften(std::string_view text) {
    d_.renderer.ausfertigungDrucken(flaeche_, d_.renderer.feldIndexSuchen(kAusfertigungsFeld), 1, text);
    if (dokumentGeaendert_) dokumentGeaendert_();
}

// The archive name is optional; the archive and PDF steps need it and fail through geschuetzt
// without one.
std::string VorschauLogik::dateiNameArchiv() const {
    // Looking up a print value the contract does not have is an error.
    if (!u_.dateiNameArchiv) throw LaufzeitFehler(kFehlerUngueltigesArgument);
    return *u_.dateiNameArchiv;
}

// Returns the folder the save dialog starts in, made first when archivOrdnerErstellen allows it
// for this caller; when it does not, the configured path is returned untouched.
std::filesystem::path VorschauLogik::archivOrdner(ArchivAufrufer aufrufer) {
    const ArchivOrdnerQuellen q{u_.benutzerDatei, u_.paramDatei, u_.einstellungen.programmOrdner, u_.mvArt};
    const std::string text = archivOrdnerText(q, aufrufer);
    std::filesystem::path ordner = pfadAusEinstellung(text);
    if (!archivOrdnerErstellen(aufrufer)) return ordner;

    // The default folder lies in the program folder; where that is not
    // writable (an installed program), personal data go to the user's own
    // data folder instead.
    const std::string abschnitt = "FRMMAIN_" + u_.mvArt;
    // A folder set in the user's file always counts as chosen; one from the parameter file counts
    // only for vs8 archives.
    const bool eigenerOrdner =
        !iniLesen(abschnitt, "ARCHIVPFAD", u_.benutzerDatei).empty() ||
        (aufrufer == ArchivAufrufer::Vs8 && !iniLesen(abschnitt, "ARCHIVPFAD", u_.paramDatei).empty());
    if (!eigenerOrdner && !u_.benutzerOrdner.empty() && !beschreibbar(u_.einstellungen.programmOrdner)) {
        ordner = u_.benutzerOrdner / u_.mvArt / "Archiv";
        // The fallback is announced once per window, however often archiving runs.
        if (!ersatzGemeldet_) {
            ersatzGemeldet_ = true;
            melden("Der Programmordner ist schreibgeschützt. Archive und PDF-Dateien werden in " + pfadText(ordner) +
                       " abgelegt.",
                   ansicht_.titel);
        }
    }
    // A folder that cannot be made is reported once, with the reason, and
    // the dialog starts in the program folder. Folders made for the
    // tenant's documents are the owner's only.
    if (!pfadErstellen(
            pfadText(ordner), true, [this](const std::string& m) { melden(m, {}); }, kPrivateOrdnerRechte))
        return u_.einstellungen.programmOrdner;
    return ordner;
}

// The chosen label is drawn before the dialog, so the archive holds the labelled copy. The chosen
// folder is remembered in the user's file before writing, and the hourglass is held only while the
// file is written, not while the result is shown.
void VorschauLogik::mvArchivierenVS8() {
    geschuetzt("mvArchivierenVS8", [&] {
        const std::string text = kopieWaehlen();
        if (text.empty()) return;
        kopieBeschriften(text);
        const std::string vorschlag = vs8Vorschlag(dateiNameArchiv(), u_.mvArt);
        const std::filesystem::path ordner = archivOrdner(ArchivAufrufer::Vs8);
        platform::DateiDialogEinstellungen e;
        e.titel = kArchivTitel;
        e.startOrdner = ordner;
        e.dateiName = vorschlag;
        e.filter = platform::filterAusText("Archiv-Dateien(*.vs8)|*.vs8");
        e.ueberschreibenFragen = true;
        e.mussExistieren = false;
        const auto gewaehlt = d_.plattform.dateiDialoge.speichern(e);
        if (!gewaehlt) return;
        std::string pfad = pfadText(*gewaehlt);
        if (trimmen(pfad).empty()) return;
        // A missing folder is created first; one that cannot be is not remembered.
        if (!ordnerDerDateiErstellen(
                pfadAusEinstellung(pfad), [this](const std::string& m) { melden(m, {}); }, kPrivateOrdnerRechte))
            return;
        std::string gewaehlterOrdner;
        dateiNameAusPfad(pfad, &gewaehlterOrdner);
        if (!iniSchreiben(
                "FRMMAIN_" + u_.mvArt, "ARCHIVPFAD", u_.benutzerDatei,
                ordnerAlsEinstellung(pfadAusEinstellung(gewaehlterOrdner), u_.einstellungen.programmOrdner))) {
            melden("Der Archivpfad konnte nicht in " + pfadText(u_.benutzerDatei) + " gespeichert werden.", {});
        }
        // The extension is added after the folder has been remembered; the folder part is the same
        // either way.
        pfad = mitEndung(pfad, ".vs8");
        Erfolg gespeichert;
        {
            std::optional<platform::SanduhrGuard> sanduhr;
            sanduhr.emplace(d_.plattform.sanduhr);
            gespeichert = archivSpeichern(flaeche_.dokument(), pfadAusEinstellung(pfad));
        }
        if (!gespeichert) {
            const std::string& fehler = gespeichert.fehler().text;
            melden(fehler.empty() ? "Die Archiv-Datei " + pfad + " konnte nicht geschrieben werden." : fehler, {});
            return;
        }
        melden("Archiv-Datei " + pfad + " wurde erstellt", kArchivTitel);
    });
}

void VorschauLogik::archivieren() {
    // Archiving stops counting as pending once the vs8 step returns, however it ended.
    mvArchivierenVS8();
    u_.archivierungOffen = false;
}

// The mode is read from the Testdruck button: enabled means the contract is not yet printed and
// the PDF is a labelled sample; disabled means reprint mode, where the printed contract itself is
// written and archiving ends.
void VorschauLogik::pdfSchritt() {
    geschuetzt("cmdPDF_Click", [&] {
        const std::string text = kopieWaehlen();
        if (text.empty()) return;
        const std::string basis = pdfBasisName(dateiNameArchiv(), u_.mvArt);
        const std::filesystem::path ordner = archivOrdner(ArchivAufrufer::Pdf);
        platform::DateiDialogEinstellungen e;
        e.titel = kPdfTitel;
        e.startOrdner = ordner;
        e.dateiName = "Muster_" + basis;
        e.filter = platform::filterAusText("PDF-Dateien(*.pdf)|*.pdf");
        e.ueberschreibenFragen = true;
        e.mussExistieren = false;
        const auto gewaehlt = d_.plattform.dateiDialoge.speichern(e);
        if (!gewaehlt) return;
        std::string pfad = pfadText(*gewaehlt);
        if (trimmen(pfad).empty()) return;
        // Lets the window handle pending events before the folder is made and the file is written.
        d_.plattform.ereignisse.ausstehendeVerarbeiten();
        pfad = mitEndung(pfad, ".pdf");
        if (!ordnerDerDateiErstellen(
                pfadAusEinstellung(pfad), [this](const std::string& m) { melden(m, {}); }, kPrivateOrdnerRechte))
            return;

        Erfolg geschrieben;
        if (ansicht_.knopf(VorschauKnopf::Testdruck).aktiv) {
            // Sample mode: the test document with the label, then the
            // contract again.
            const int p = seite_;
            // A failed sample build is replaced by the contract right away, and no file is
            // written.
            if (!testAufbauen()) {
                vertragAufbauen();
                setzeSeite(p);
                return;
            }
            kopieBeschriften(text);
            {
                std::optional<platform::SanduhrGuard> sanduhr;
                sanduhr.emplace(d_.plattform.sanduhr);
                geschrieben = d_.pdf.pdfSchreiben(flaeche_.dokument(), pfadAusEinstellung(pfad));
            }
            // Rebuilt whether or not the PDF was written; archiving stays pending in sample mode.
            vertragAufbauen();
        } else {
            // Archive mode: the printed document with the chosen label.
            if (!aufbauOk_) {
                melden(std::string(kAufbauFehlt), ansicht_.titel);
                return;
            }
            kopieBeschriften(text);
            {
                std::optional<platform::SanduhrGuard> sanduhr;
                sanduhr.emplace(d_.plattform.sanduhr);
                geschrieben = d_.pdf.pdfSchreiben(flaeche_.dokument(), pfadAusEinstellung(pfad));
            }
            // Only a written PDF of the printed contract ends pending archiving.
            if (geschrieben) u_.archivierungOffen = false;
        }
        if (!geschrieben) {
            const std::string& fehler = geschrieben.fehler().text;
            melden(fehler.empty() ? "Die PDF-Datei " + pfad + " konnte nicht geschrieben werden." : fehler, {});
            return;
        }
        melden("PDF-Datei " + pfad + " wurde erstellt", kPdfTitel);
    });
}

void VorschauLogik::pdfErstellen() { pdfSchritt(); }

// Pending archiving is dealt with before the window goes: when forced, the PDF step runs (and can
// be cancelled there); otherwise the user is offered the vs8 archive.
void VorschauLogik::schliessen() {
    if (u_.archivierungOffen) {
        if (u_.archivierenErzwingen) {
            melden(
                "Der Mietvertrag muss noch als PDF-Datei archiviert werden.\r\n\r\n(Bemerkung: Über Einstellungen "
                "können Sie den Archivierungszwang zurücksetzen).",
                {});
            pdfSchritt();
        } else if (d_.plattform.meldungen.melden(
                       "Der Mietvertrag wurde noch nicht archiviert.\r\n\r\n(Bemerkung: Über Einstellungen können Sie "
                       "in der Zukunft eine PDF-Archivierung erzwingen).\r\n\r\nWollen Sie den Mietvertrag im internen "
                       "vs8-Format archivieren?",
                       kArchivTitel, platform::Knoepfe::JaNein) == platform::Antwort::Ja) {
            mvArchivierenVS8();
        }
    }
    if (u_.aktivesFenster) u_.aktivesFenster(false);
    // The field values are dropped on every close, so the next opening loads them again.
    d_.renderer.felderLeeren();
}

}  // namespace dorvala::druck
