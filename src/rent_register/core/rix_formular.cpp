/*
 * Runs the survey form without a window. RixFormular holds the inputs, the derived sheet values
 * and a mode, and each command checks the mode before it acts. laden fills the inputs. ok turns
 * them into sheet values, draws the sheet onto its surface, writes the PDF and switches to the
 * sheet mode. In that mode drucken and senden work on the drawn document. Each visible state
 * change calls the observer, and printing or sending records the sheet in the settings log.
 */
#include "rent_register/core/rix_formular.h"

#include <system_error>

#ifdef __unix__
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/fehler.h"
#include "core/ini.h"
#include "core/text.h"
#include "rent_register/core/rix_bogen.h"
#include "startup/core/benutzer_daten.h"
#include "startup/core/pruefung.h"
#include "startup/core/texte.h"

namespace dorvala::rix {

namespace fs = std::filesystem;

namespace {

// Sets the flag for its lifetime and clears it on every way out.
class KlickScope {
public:
    // While the flag is set, kaestchenGeklickt returns at once, so a click that arrives during the
    // partner clearing changes nothing.
    explicit KlickScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~KlickScope() { flag_ = false; }
    KlickScope(const KlickScope&) = delete;
    KlickScope& operator=(const KlickScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

bool ordnerPrivatUndBeschreibbar(const fs::path& ordner) {
#ifdef __unix__
    struct stat st {};
    // On POSIX the folder passes only if stat succeeds, it is a directory, it is owned by the
    // effective user, it has no group or other write bits, and access grants write and search.
    // Search permission is needed to create a file inside it.
    if (::stat(ordner.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    if (st.st_uid != ::geteuid()) return false;
    if (st.st_mode & (S_IWGRP | S_IWOTH)) return false;
    return ::access(ordner.c_str(), W_OK | X_OK) == 0;
#else
    std::error_code f;
    // Elsewhere only existence as a directory is checked; the error_code turns failures into false
    // instead of exceptions.
    return fs::is_directory(ordner, f);
#endif
}

fs::path pdfPfadWaehlen(const fs::path& programmOrdner, const fs::path& datenOrdner) {
    // For example, an empty datenOrdner always picks the program folder, even when that folder is
    // not private. An empty programmOrdner then yields the bare file name.
    if (datenOrdner.empty() || (!programmOrdner.empty() && ordnerPrivatUndBeschreibbar(programmOrdner)))
        return programmOrdner / kPdfName;
    std::error_code f;
    // Errors from creating the folder and setting its permissions are collected in f and not
    // checked; the data-folder path is returned either way. replace with owner_all leaves no group
    // or other access.
    fs::create_directories(datenOrdner, f);
    fs::permissions(datenOrdner, fs::perms::owner_all, fs::perm_options::replace, f);
    return datenOrdner / kPdfName;
}

Bewegung tastenBewegung(int tastenCode) {
    switch (tastenCode) {
    case kTasteEnter:
    case kTasteRunter:
        return Bewegung::Naechstes;
    case kTasteHoch:
        return Bewegung::Voriges;
    default:
        return Bewegung::Keine;
    }
}

// The surface measures text with the services' metrics; the cancel caption starts as kAbbruch
// until drucken succeeds.
RixFormular::RixFormular(const RixUebergabe& uebergabe, RixDienste& dienste)
    : uebergabe_(uebergabe), d_(dienste), flaeche_(dienste.metrik), abbruchText_(texte::kAbbruch) {}

void RixFormular::laden() {
    mkTelefon_ = iniLesen("BENUTZER", "Telefon", d_.benutzerDatei);
    mkMitgliedsNr_ = iniLesen("BENUTZER", "Zusatzinfo", d_.benutzerDatei);
    // Resetting eingaben_ clears every option box before the prefilled texts are set, so reloading
    // never keeps earlier ticks.
    eingaben_ = {};
    eingaben_.text[kTxtMitgliedsNr] = mkMitgliedsNr_;
    eingaben_.text[kTxtVermieter1] = uebergabe_.vermieterZeile1;
    eingaben_.text[kTxtVermieter2] = uebergabe_.vermieterZeile2;
    eingaben_.text[kTxtTelefon] = mkTelefon_;
    eingaben_.text[kTxtGrundstueck] = uebergabe_.grundstueck;
    modus_ = Modus::Eingabe;
    abbruchText_ = texte::kAbbruch;
    geaendert();
}

void RixFormular::geaendert() {
    if (beobachter_) beobachter_();
}

void RixFormular::melden(std::string_view text, std::string_view titel) {
    d_.plattform.meldungen.melden(std::string(text), std::string(titel));
}

void RixFormular::textGeaendert(int index, std::string text) {
    if (index < 0 || index >= kTextAnzahl) return;
    const TextFeld& feld = textFelder()[index];
    if (!feld.aenderbar) return;
    // A maxLaenge of 0 or less means no limit. Otherwise a text longer than maxLaenge (by
    // zeichenAnzahl) keeps only its first maxLaenge via zeichenLinks; with maxLaenge 5, an
    // 8-character edit keeps its first 5.
    if (feld.maxLaenge > 0 && zeichenAnzahl(text) > static_cast<std::size_t>(feld.maxLaenge))
        text = zeichenLinks(text, feld.maxLaenge);
    eingaben_.text[index] = std::move(text);
}

void RixFormular::kaestchenGeklickt(int index, bool angekreuzt) {
    if (index < 0 || index >= kKaestchenAnzahl) return;
    if (klickLaeuft_) return;
    eingaben_.kaestchen[index] = angekreuzt;
    // Only a tick clears the other boxes of its group. The scope ends before geaendert, so the
    // observer sees klickLaeuft() as false.
    if (angekreuzt) {
        KlickScope scope(klickLaeuft_);
        for (int partner : gruppenPartner(index)) eingaben_.kaestchen[partner] = false;
    }
    geaendert();
}

bool RixFormular::ok() {
    if (modus_ != Modus::Eingabe) return false;
    const fs::path pfad = pdfPfadWaehlen(d_.programmOrdner, d_.datenOrdner);
    std::error_code f;
    fs::remove(pfad, f);  // an old sheet that cannot be removed is replaced by the write

    // The mk values take the derived values before drawing, so they hold them even when drawing or
    // writing later fails.
    werte_ = bogenWerteAbleiten(eingaben_);
    mkMitgliedsNr_ = werte_.mitgliedsNr;
    mkTelefon_ = werte_.telefon;
    try {
        bogenZeichnen(flaeche_, uebergabe_, werte_);
    } catch (const LaufzeitFehler& e) {
        melden(e.text());
        return false;
    }
    // On failure the mode stays Eingabe. A nonempty error text is appended to the message after a
    // CRLF.
    if (auto geschrieben = d_.pdf.pdfSchreiben(flaeche_.dokument(), pfad); !geschrieben) {
        const std::string& fehler = geschrieben.fehler().text;
        melden(std::string(texte::kPdfFehler) + (fehler.empty() ? "" : "\r\n" + fehler));
        return false;
    }
    // The sheet holds personal data: readable by the user alone.
    fs::permissions(pfad, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, f);
    pdfPfad_ = pfad;
    // The mode switches only after the PDF is written, so drucken and senden always work on a
    // sheet that was drawn and saved.
    modus_ = Modus::Bogen;
    geaendert();
    return true;
}

void RixFormular::zurueck() {
    if (modus_ != Modus::Bogen) return;
    modus_ = Modus::Eingabe;
    geaendert();
}

bool RixFormular::drucken() {
    if (modus_ != Modus::Bogen) return false;
    const std::string drucker = d_.drucker.standardDrucker();
    if (drucker.empty()) {
        melden(texte::kKeinStandardDrucker);
        return false;
    }
    if (auto gedruckt =
            d_.drucker.drucken(flaeche_.dokument(), druck::DruckAuftrag{drucker, 0, 0, "Mietkatasterbogen"});
        !gedruckt) {
        const std::string& fehler = gedruckt.fehler().text;
        melden(std::string(texte::kDruckFehler) + (fehler.empty() ? "" : "\r\n" + fehler));
        return false;
    }
    // After a successful print the cancel caption becomes kEnde. The observer is told of the
    // change before the record is logged.
    abbruchText_ = texte::kEnde;
    geaendert();
    protokollieren();
    return true;
}

bool RixFormular::senden() {
    if (modus_ != Modus::Bogen) return false;
    try {
        const std::string t = tWert(werte_);
        const std::string m = mWert(uebergabe_, werte_);
        // Asks until the connection test passes; any answer other than OK leaves the form open and
        // returns false.
        while (!d_.netz.internetVerbunden()) {
            const auto a = d_.plattform.meldungen.melden(std::string(startup::texte::kVerbindungHerstellen),
                                                         std::string(startup::texte::kBestaetigungTitel),
                                                         platform::Knoepfe::OKAbbrechen);
            if (a != platform::Antwort::OK) return false;
        }
        const auto adresse = d_.adressen.formularAdresse(startup::webServer(d_.benutzerDatei), m, t);
        if (!adresse) {
            melden(texte::kAdresseUngueltig);
            return false;
        }
        if (!d_.plattform.desktop.webseiteOeffnen(*adresse)) {
            melden(texte::kBrowserFehler);
            return false;
        }
        protokollieren();
    } catch (const LaufzeitFehler& e) {
        melden(fehlerMeldung(texte::kSendenProzedur, e));
        return false;
    } catch (const std::exception& e) {
        // Any other standard exception is reported as an invalid-argument runtime error carrying
        // its what() text.
        melden(fehlerMeldung(texte::kSendenProzedur, LaufzeitFehler(kFehlerUngueltigesArgument, e.what())));
        return false;
    }
    // Closing happens only after the browser opened the address and the record was logged.
    schliessen();
    return true;
}

void RixFormular::schliessen() {
    modus_ = Modus::Geschlossen;
    geaendert();
}

void RixFormular::protokollieren() {
    // The record uses the raw input texts, not the derived sheet values. Only
    // ProtokollErgebnis::Fehler produces a message; a record already present is silent.
    const std::string eintrag =
        protokollEintrag(d_.plattform.uhr.heute(), uebergabe_.mieter, eingaben_.text[kTxtMitgliedsNr],
                         eingaben_.text[kTxtVermieter1], eingaben_.text[kTxtGrundstueck]);
    if (bogenProtokollieren(d_.benutzerDatei, eintrag) == ProtokollErgebnis::Fehler)
        melden(std::string(texte::kProtokollFehler) + "\r\n" + startup::schreibFehlerText(d_.benutzerDatei));
}

}  // namespace dorvala::rix
