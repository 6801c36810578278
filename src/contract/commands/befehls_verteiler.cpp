/*
 * Runs the commands of a contract form. ToolBar_Click wraps each command in a pointer reset and
 * error reporting, and ausfuehren picks the handler by exact name. Each handler then calls a data
 * command on VertragsdatenBefehle, opens a window from BefehlsDienste, or stores one setting in
 * the user file or the parameter file through schreiben. An empty service makes its command answer
 * kBefehlFehlt. The settings handlers change the in-memory state (contract, context, start state,
 * model, tool bar) only after the file write has succeeded.
 */
#include "contract/commands/befehls_verteiler.h"

#include <array>
#include <exception>
#include <system_error>

#include "contract/commands/befehle.h"
#include "contract/commands/druck_breiten.h"
#include "contract/commands/druck_uebergabe.h"
#include "contract/field_model/waehrung_verteiler.h"
#include "contract/types/feld_nummern.h"
#include "core/fehler.h"
#include "core/ini.h"
#include "core/text.h"

namespace dorvala::contract {

namespace {

using platform::Antwort;
using platform::Knoepfe;
using platform::StandardKnopf;
using platform::Symbol;

// The command set that befehle() exposes. Each name also has its own branch in ausfuehren, so a
// new command needs an entry in both places.
constexpr std::array<std::string_view, 18> kBefehle = {
    "HELP",
    "NEW",
    "OPEN",
    "SAVE",
    "DRUCK",
    "DR_EINR",
    "MV_VORL",
    "mnuInfo",
    "mnuBenutzer",
    "mnuVerteiler",
    "mnuAllgemein",
    "mnuArchDruVorOef",
    "mnuArchDatOef",
    "mnuArchDatSpeichern",
    "mnuZwischenspeich",
    "mnuZwischenspRaus",
    "mnuArchivZwangSetzen",
    "mnuArchivZwangZurueckSetzen",
};

// Puts the pointer back to normal when the command ends, however it ends.
class ZeigerZurueck {
public:
    explicit ZeigerZurueck(platform::Sanduhr& s) : s_(s) {}
    ~ZeigerZurueck() { s_.zuruecksetzen(); }
    ZeigerZurueck(const ZeigerZurueck&) = delete;
    ZeigerZurueck& operator=(const ZeigerZurueck&) = delete;

private:
    platform::Sanduhr& s_;
};

// VtlListe of a section exactly as written (no cut at 511 characters).
std::string listeLesen(const std::filesystem::path& datei, std::string_view abschnitt) {
    std::string wert;
    for (const IniEintrag& e : iniAbschnittRoh(abschnitt, datei))
        if (iniNamenGleich(trimmen(e.schluessel), "VtlListe")) {
            wert = trimmen(e.wert);
            break;
        }
    return wert;
}

}  // namespace

// CR, LF and ";" all end an item, so a list typed one item per line and a stored list are read
// alike. Example: "  A\tB ;\r\n;C" gives the items "A B" and "C", because the empty pieces are
// dropped, so the result is "A B;C".
std::string verteilerListeBereinigen(std::string_view text) {
    std::string liste;
    std::size_t anzahl = 0;
    std::string eintrag;
    auto abschliessen = [&] {
        const std::string t = trimmen(eintrag);
        eintrag.clear();
        // Items past the 99th are still scanned but dropped, so a long input is cut short, not
        // rejected.
        if (t.empty() || anzahl >= kVerteilerHoechstZahl) return;
        if (!liste.empty()) liste += ';';
        liste += t;
        ++anzahl;
    };
    for (char c : text) {
        if (c == '\r' || c == '\n' || c == ';')
            abschliessen();
        else
            eintrag += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;  // a TAB is no part of a key
    }
    abschliessen();
    return liste;
}

std::span<const std::string_view> BefehlsVerteiler::befehle() { return kBefehle; }

BefehlsVerteiler::BefehlsVerteiler(BefehlsUmgebung umgebung, BefehlsDienste dienste)
    : u_(umgebung), dienste_(std::move(dienste)) {}

void BefehlsVerteiler::melden(std::string text, std::string_view titel) {
    u_.plattform.meldungen.melden(std::move(text), std::string(titel));
}

void BefehlsVerteiler::fehlt() {
    u_.plattform.meldungen.melden(std::string(kBefehlFehlt), {}, Knoepfe::OK, Symbol::Information);
}

void BefehlsVerteiler::ToolBar_Click(std::string_view befehl) {
    // Built before the try block, so the pointer is reset after the error message too, whatever
    // the command threw.
    const ZeigerZurueck zeiger(u_.plattform.sanduhr);
    try {
        ausfuehren(befehl);
    } catch (const LaufzeitFehler& f) {
        melden(fehlerMeldung("ToolBar_Click", f));
    } catch (const std::bad_alloc&) {
        melden(fehlerMeldung("ToolBar_Click", LaufzeitFehler(7)));
    } catch (const std::exception& e) {
        melden(fehlerMeldung("ToolBar_Click", LaufzeitFehler(5, e.what())));
    }
}

// Each branch returns, so a name runs at most one handler. SAVE writes nothing when the last-field
// check fails. NEW, OPEN and SAVE show the busy pointer; the two archive data commands do not.
void BefehlsVerteiler::ausfuehren(std::string_view b) {
    if (b == "HELP") return hilfe();
    if (b == "NEW") return datenBefehl(&VertragsdatenBefehle::pMain_AddNew, true);
    if (b == "OPEN") return datenBefehl(&VertragsdatenBefehle::werteLesen, true);
    if (b == "SAVE") {
        if (!nachpruefen()) return;
        return datenBefehl(&VertragsdatenBefehle::werteSpeichern, true);
    }
    if (b == "DRUCK") return drucken();
    if (b == "mnuArchDatOef") return datenBefehl(&VertragsdatenBefehle::MVDatenOeffnen, false);
    if (b == "mnuArchDatSpeichern") return datenBefehl(&VertragsdatenBefehle::MVDatenArchivieren, false);
    if (b == "mnuVerteiler") return verteiler();
    if (b == "mnuAllgemein") return waehrung();
    if (b == "mnuZwischenspeich") return zwischenspeicherung(true);
    if (b == "mnuZwischenspRaus") return zwischenspeicherung(false);
    if (b == "mnuArchivZwangSetzen") return archivZwang(true);
    if (b == "mnuArchivZwangZurueckSetzen") return archivZwang(false);

    auto fenster = [this](const std::function<void()>& f) {
        if (f)
            f();
        else
            fehlt();
    };
    if (b == "DR_EINR") return fenster(dienste_.druckerWaehlen);
    if (b == "MV_VORL") return fenster(dienste_.layoutEditorZeigen);
    if (b == "mnuBenutzer") return fenster(dienste_.benutzerDatenBearbeiten);
    if (b == "mnuArchDruVorOef") {
        if (!dienste_.archivZeigen) return fehlt();
        try {
            dienste_.archivZeigen();
        } catch (...) {
            // the viewer reports its own trouble; nothing more to say here
        }
        return;
    }
    if (b == "mnuInfo") {
        if (!dienste_.infoZeigen) return fehlt();
        // The info box gets the text of the contract-stand text box, or an empty string when the
        // form has no such box.
        const auto id = u_.model.finden(ControlKind::TextBox, feld::kVertragsStand);
        dienste_.infoZeigen(id ? u_.model.element(*id).text : std::string());
        return;
    }
    // any other name: nothing
}

void hilfeDateiOeffnen(const startup::StartZustand& start, const platform::Plattform& plattform) {
    const std::filesystem::path datei = startup::hilfeDateiPfad(start);
    // With the error_code overload, a file-system error does not throw. It counts as a missing
    // file, and the message shows the path between the two texts.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(datei, ec)) {
        plattform.meldungen.melden(std::string(kHilfeFehltAnfang) + datei.string() + std::string(kHilfeFehltEnde));
        return;
    }
    plattform.desktop.dateiOeffnen(datei);
}

void BefehlsVerteiler::hilfe() { hilfeDateiOeffnen(u_.start, u_.plattform); }

bool BefehlsVerteiler::nachpruefen() {
    // When no check is bound there is nothing to validate, and the command goes on.
    if (!dienste_.letztesFeldPruefen) return true;
    // A copy: the check may replace the services.
    const auto pruefen = dienste_.letztesFeldPruefen;
    return pruefen();
}

// The guard lives only in the inner block, and the pointer is reset once more afterwards. So even
// a command run without the guard ends with the normal pointer before its result is shown.
void BefehlsVerteiler::datenBefehl(DatenErgebnis (VertragsdatenBefehle::*befehl)(), bool sanduhr) {
    DatenErgebnis ergebnis;
    {
        std::optional<platform::SanduhrGuard> busy;
        if (sanduhr) busy.emplace(u_.plattform.sanduhr);
        ergebnis = (u_.daten.*befehl)();
    }
    u_.plattform.sanduhr.zuruecksetzen();
    ergebnisZeigen(ergebnis, u_.plattform.meldungen);
}

bool BefehlsVerteiler::druckPruefen() {
    for (int index : u_.typ.druckPruefFelder) {
        const auto id = u_.model.finden(ControlKind::TextBox, index);
        const std::string text = id ? zuText(u_.model.element(*id).text) : std::string();
        // Stops at the first short field. Example: "Max" (3 characters) fails, while "Maxi"
        // passes. A field the model lacks counts as empty and fails.
        if (zeichenAnzahl(text) <= 3) {
            melden(std::string(kDruckPruefenText), u_.model.titel());
            return false;
        }
    }
    return true;
}

bool BefehlsVerteiler::breitenPruefen() {
    // With no stored print values there is nothing to measure, and the check passes.
    if (!u_.vertrag.druckWerte) return true;
    const druck::FesteMetrik ersatz;
    const druck::TextMetrics& metrik = dienste_.druckMetrik ? *dienste_.druckMetrik : ersatz;
    const auto felder =
        ueberlaufFelder(u_.model, u_.typ.code, *u_.vertrag.druckWerte, u_.start.duplexDruck != 0, metrik);
    const auto ohneSchrift =
        ohneSchriftFelder(u_.model, u_.typ.code, *u_.vertrag.druckWerte, u_.start.duplexDruck != 0, metrik);
    if (felder.empty() && ohneSchrift.empty()) return true;
    // Both lists are built in full first; the preview goes ahead only on an OK answer.
    return u_.plattform.meldungen.zeigen(ueberlaufMeldung(felder, ohneSchrift)) == Antwort::OK;
}

void BefehlsVerteiler::drucken() {
    // The gates run in order: service bound, last field valid, names filled in, unsaved-data
    // question, hand-over, width check. Each failing gate ends DRUCK without the preview.
    if (!dienste_.vorschauZeigen) return fehlt();
    if (!nachpruefen()) return;
    if (!druckPruefen()) return;
    // Asked only when the type wants it and the data has changed. Ja is the default, and any other
    // answer stops DRUCK.
    if (u_.typ.druckFrageUngesichert && u_.vertrag.datenGeaendert) {
        const Antwort a = u_.plattform.meldungen.melden(std::string(kUngesichertFrage), std::string(kUngesichertTitel),
                                                        Knoepfe::JaNein, Symbol::Keins, StandardKnopf::Erster);
        if (a != Antwort::Ja) return;
    }
    const Erfolg uebergeben = [this] {
        const platform::SanduhrGuard busy(u_.plattform.sanduhr);
        return werteSpeichernDruck(u_.model, u_.typ, u_.start, u_.vertrag);
    }();
    u_.plattform.sanduhr.zuruecksetzen();
    if (!uebergeben) {
        // No preview over values that are not this contract's.
        melden(uebergeben.fehler().text);
        return;
    }
    // Reached only after a successful hand-over.
    if (!breitenPruefen()) return;
    const auto vorschau = dienste_.vorschauZeigen;
    vorschau();
}

bool BefehlsVerteiler::schreiben(const std::filesystem::path& datei, std::string_view abschnitt,
                                 std::string_view schluessel, std::string_view wert, std::string_view titel) {
    // On failure the message names the file and the caller stops, so nothing in memory changes.
    if (iniSchreiben(abschnitt, schluessel, datei, wert)) return true;
    melden("Die Einstellung konnte nicht gespeichert werden: Die Datei \"" + datei.string() +
               "\" ist nicht beschreibbar.\nDie Einstellung wurde nicht geändert.",
           titel);
    return false;
}

void BefehlsVerteiler::verteiler() {
    if (!dienste_.verteilerBearbeiten) return fehlt();
    // One section per form type, e.g. FRMMAIN_GAR. The user file's list wins over the parameter
    // file's.
    const std::string abschnitt = "FRMMAIN_" + std::string(u_.typ.code);
    std::string liste = listeLesen(u_.start.benutzerDatei, abschnitt);
    if (liste.empty()) liste = listeLesen(u_.vertrag.paramDatei, abschnitt);
    // The dialog shows the items up to the first empty one, at most 99.
    std::string anzeige;
    std::size_t anzahl = 0;
    // Example: "A;B;;C" shows "A;B", and ";A" shows nothing, because the first empty item ends the
    // list.
    for (std::size_t anfang = 0; anzahl < kVerteilerHoechstZahl;) {
        const std::size_t ende = liste.find(';', anfang);
        const std::string_view eintrag =
            std::string_view(liste).substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
        if (eintrag.empty()) break;
        if (!anzeige.empty()) anzeige += ';';
        anzeige += eintrag;
        ++anzahl;
        if (ende == std::string::npos) break;
        anfang = ende + 1;
    }
    const auto dialog = dienste_.verteilerBearbeiten;
    const auto neu = dialog(anzeige);
    if (!neu) return;
    if (!schreiben(u_.start.benutzerDatei, abschnitt, "VtlListe", verteilerListeBereinigen(*neu), "Standard-Verteiler"))
        return;
    // The list is reloaded into the form only for types that have a distribution list.
    if (u_.typ.verteilerListe) verteilerListeLaden(u_.model, u_.kontext);
}

void BefehlsVerteiler::waehrung() {
    if (!dienste_.waehrungBearbeiten) return fehlt();
    const auto dialog = dienste_.waehrungBearbeiten;
    const auto neu = dialog(u_.vertrag.waehrung);
    if (!neu) return;
    // The trimmed code is written to PARAM/WAEHRUNG of the parameter file. Only when that write
    // succeeds do the contract, the context and the model receive it.
    const std::string code = trimmen(*neu);
    if (!schreiben(u_.vertrag.paramDatei, "PARAM", "WAEHRUNG", code, "Allgemeine Einstellungen")) return;
    u_.vertrag.waehrung = code;
    u_.kontext.waehrung = code;
    waehrungSetzen(u_.model, code);
}

void BefehlsVerteiler::zwischenspeicherung(bool an) {
    // Turning the setting off, or on when it was already on at start, just rearranges the tool
    // bar. Turning it on when it was off at start asks for a restart instead.
    if (!schreiben(u_.start.benutzerDatei, "BENUTZER", "Zwischenspeicherung", an ? "-1" : "0", kNeustartTitel)) return;
    zwischenspeicherKnoepfeZeigen(u_.leiste, an);
    if (!an || u_.form.zwischenspeicherungBeimStart) {
        u_.leiste.layoutNeuBerechnen();
        return;
    }
    melden(std::string(kNeustartText), kNeustartTitel);
}

void BefehlsVerteiler::archivZwang(bool an) {
    if (!schreiben(u_.start.benutzerDatei, "PARAM", "ARCHIVIEREN_ERZWINGEN", an ? "Ja" : "Nein",
                   kArchivEinstellungTitel))
        return;
    // Mirrored in StartZustand as -1 or 0, and only after the write succeeded.
    u_.start.archivierenErzwingen = an ? -1 : 0;
    melden(std::string(kArchivEinstellungText), kArchivEinstellungTitel);
}

}  // namespace dorvala::contract
