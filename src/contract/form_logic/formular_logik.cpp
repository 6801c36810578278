#include "contract/form_logic/formular_logik.h"

#include <system_error>
#include <utility>

#include "contract/commands/befehls_verteiler.h"
#include "contract/commands/druck_uebergabe.h"
#include "contract/commands/vzhk_menue.h"
#include "contract/data/vorbelegung.h"
#include "contract/field_model/feld_setzen.h"
#include "contract/field_model/felder_laden.h"
#include "contract/field_model/gar_zeiteinheiten.h"
#include "contract/field_model/modell_fehler.h"
#include "contract/field_model/waehrung_verteiler.h"
#include "contract/form_logic/seiten_vorbereiten.h"
#include "contract/types/feld_nummern.h"
#include "core/fehler.h"
#include "core/file_io.h"
#include "core/ini.h"
#include "core/text.h"

namespace dorvala::contract {

namespace fs = std::filesystem;

namespace {

// The print command of a form whose field records failed: why nothing
// happens, around the message the load showed.
constexpr std::string_view kDruckOhneFelder =
    "Der Mietvertrag kann nicht gedruckt werden: die Eingabefelder konnten beim Öffnen des Formulars nicht aus der "
    "Parameterdatei geladen werden.";
constexpr std::string_view kFelderBeimNaechstenOeffnen =
    "Vorschau, Druck und PDF sind erst möglich, wenn das Formular erneut geöffnet und dabei vollständig geladen wird.";

ElementId element(const FormModel& model, ControlKind art, int index) {
    const auto id = model.finden(art, index);
    if (!id) throw modellFehler(kFehlerKeinArrayElement);
    return *id;
}

}  // namespace

std::string unerwarteterLadeFehler(const std::exception& e) {
    // A file system failure is the path error it always was; anything else
    // is reported as what it is, not hidden behind a path error.
    if (const auto f = alsLaufzeitFehler(e)) return f->text();
    return "Unerwarteter Fehler beim Laden des Vertrags: " + std::string(e.what());
}

Erfolg archivUebernehmen(const fs::path& alt, const fs::path& neu) {
    std::error_code ec;
    if (!fs::exists(alt, ec)) return {};
    const auto inhalt = dateiLesen(alt);
    if (!inhalt) return inhalt.fehler();
    if (fs::exists(neu, ec)) {
        const auto bisher = dateiLesen(neu);
        if (!bisher) return bisher.fehler();
        fs::path sicherung = neu;
        sicherung += ".bak";
        if (Erfolg gesichert = dateiAtomarSchreiben(sicherung, *bisher); !gesichert) return gesichert;
    }
    if (Erfolg geschrieben = dateiAtomarSchreiben(neu, *inhalt); !geschrieben) return geschrieben;
    if (fs::exists(neu, ec)) fs::remove(alt, ec);
    return {};
}

void blockKnoepfeEinordnen(FormModel& model, const TypDaten& typ) {
    for (const TextBlock& block : typ.klicks.bloecke) {
        const auto knopf = model.finden(ControlKind::BlockButton, block.knopf);
        const auto letzte = model.finden(ControlKind::TextBox, block.fokus.bis);
        if (!knopf || !letzte) continue;
        const int k = model.tabIndex(*knopf);
        const int l = model.tabIndex(*letzte);
        if (k < 0 || l < 0) continue;
        // The button leaves its place first: a line before it moves up one.
        model.setzeTabIndex(*knopf, k < l ? l : l + 1);
    }
}

std::string ohneBefehl(std::string_view liste, std::string_view befehl) {
    const std::string teil = ";" + std::string(befehl) + ";";
    std::string ergebnis(liste);
    for (std::size_t pos; (pos = ergebnis.find(teil)) != std::string::npos;) ergebnis.erase(pos, teil.size() - 1);
    return ergebnis;
}

bool layoutModusVerlangt(std::string_view kommandozeile) { return kommandozeile.find("/LM") != std::string_view::npos; }

VertragsformularLogik::VertragsformularLogik(FormModel& model, const TypDaten& typ, FormularUmgebung umgebung,
                                             FormularHuelle& huelle)
    : model_(model),
      typ_(typ),
      umgebung_(std::move(umgebung)),
      huelle_(huelle),
      leiste_(werkzeugLeisteFuer(typ.code)),
      steuerung_(leiste_, umgebung_.start.benutzerDatei, layoutModusVerlangt(umgebung_.kommandozeile),
                 BefehlsVerbindungen{.verteiler = [this](std::string_view name) { befehl(name); },
                                     .hilfeOeffnen = [this] { hilfeOeffnen(); },
                                     .meldungen = &umgebung_.plattform.meldungen,
                                     .tasteAbgewiesen = [this](std::string_view name) { befehlAbgewiesen(name); }}) {
    steuerung_.klicksIgnorierenBinden(form_.klicksIgnorieren);
}

LadeErgebnis VertragsformularLogik::laden() {
    const platform::Plattform& p = umgebung_.plattform;
    platform::SanduhrGuard sanduhr(p.sanduhr, platform::SanduhrGuard::Ende::Zuruecksetzen);
    try {
        ladeSchritte();
    } catch (const LaufzeitFehler& f) {
        form_.ladenFehlgeschlagen = true;
        form_.ergebnis = LadeErgebnis::Fehlgeschlagen;
        form_.druckErlaubt = false;
        p.meldungen.melden(f.text());
    } catch (const std::exception& e) {
        form_.ladenFehlgeschlagen = true;
        form_.ergebnis = LadeErgebnis::Fehlgeschlagen;
        form_.druckErlaubt = false;
        p.meldungen.melden(unerwarteterLadeFehler(e));
    }
    // Clean-up, whatever happened: start screen gone, default pointer.
    try {
        huelle_.startBildschirmSchliessen();
    } catch (...) {
    }
    sanduhr.freigeben();
    return form_.ergebnis;
}

void VertragsformularLogik::ladeSchritte() {
    startup::StartZustand& start = umgebung_.start;
    VertragsZustand& v = umgebung_.vertrag;
    const platform::Plattform& p = umgebung_.plattform;
    const std::string& art = start.mvArt;
    const std::string frmMain = "FRMMAIN_" + art;

    // Paths.
    const fs::path typOrdner = start.programmOrdner / art;
    v.paramDatei = typOrdner / (art + "prgparam.txt");
    v.archivDatei = typOrdner / "Archiv.txt";
    const fs::path altesArchiv = typOrdner / "Archiv.ini";
    kontext_.paramDatei = v.paramDatei;
    kontext_.benutzerDatei = start.benutzerDatei;
    kontext_.mvArt = art;
    kontext_.meldungen = &p.meldungen;

    v.vertragsNrText = iniLesen("PARAM", "VTRNR", v.paramDatei);
    huelle_.startBildschirmZeigen(v.vertragsNrText);
    huelle_.fensterPlatzieren(kFensterLinks, kFensterOben, kFensterHoehe, kFensterBreite);

    // A former interim save that cannot be taken over ends the load.
    if (const Erfolg e = archivUebernehmen(altesArchiv, v.archivDatei); !e)
        throw LaufzeitFehler(e.fehler().nummer, e.fehler().text);

    form_.befehlsListe = std::string(contract::kBefehlsListe);

    // A settings file that cannot be one (too large, binary) is named; its
    // values then fall back to their defaults.
    for (const fs::path& datei : {v.paramDatei, start.benutzerDatei}) {
        const Erfolg geprueft = iniDateiPruefen(datei);
        if (geprueft) continue;
        // A parameter file that cannot be read at all (no right, no regular
        // file, too large) is named by the field loader, which then ends the
        // load: one box with the reason, not two.
        if (datei == v.paramDatei && !dateiLesen(datei)) continue;
        p.meldungen.melden(geprueft.fehler().text);
    }
    // A number in the parameter file that cannot be used is that setting's
    // error: named with its file and key, and the default is taken.
    auto einstellung = [&](const std::string& abschnitt, std::string_view schluessel, long long standard,
                           auto umwandeln) {
        const std::string wert = iniLesen(abschnitt, schluessel, v.paramDatei, standard);
        try {
            return umwandeln(wert);
        } catch (const LaufzeitFehler& f) {
            p.meldungen.melden(
                einstellungsFehlerText(v.paramDatei, abschnitt, schluessel, wert, f.text(), std::to_string(standard)));
            return umwandeln(std::to_string(standard));
        }
    };
    auto zahlEinstellung = [&](std::string_view schluessel, long long standard) {
        return einstellung("PARAM", schluessel, standard, [](const std::string& w) { return zuSingle(w); });
    };
    v.obererRand = zahlEinstellung("Oberer Rand", 0);
    v.linkerRand = zahlEinstellung("Linker Rand", 0);
    form_.inWorten =
        einstellung(frmMain, "INWORTEN", 0, [](const std::string& w) { return zuInteger(fuehrendeZahl(w)); });
    const std::string worte = iniLesen(frmMain, "INWTYP1", v.paramDatei);
    for (int c = 44; c <= 57; ++c) form_.inWTyp1Worte[static_cast<std::size_t>(c - 44)] = feldHolen(c - 43, ";", worte);
    const std::string drucker = iniLesen("PARAM", "DRUCKER", start.benutzerDatei);
    v.seitenAnzahl = static_cast<std::int16_t>(typ_.seitenAnzahl);
    v.zeilenAbstand = zahlEinstellung("ZEILEN_ABSTAND", 4);
    v.vorlagenPfad = start.programmOrdner;
    v.waehrung = iniLesen("PARAM", "WAEHRUNG", v.paramDatei, "EUR");
    kontext_.waehrung = v.waehrung;

    // Contract stand and footer, facts of the type that no settings file
    // changes; writing them counts as a change (the load clears it again
    // once it is complete).
    textSetzenPflicht(model_, feld::kVertragsStand, std::string(typ_.vertragsStand));
    textSetzenPflicht(model_, feld::kCopyright, typ_.copyrightZeile());
    if (!v.ladenLaeuft) v.datenGeaendert = true;
    form_.mvVersionText =
        " Mietvertrag-" + model_.element(element(model_, ControlKind::TextBox, feld::kVertragsStand)).text;

    const std::string standard = huelle_.standardDrucker();
    v.aktDrucker = drucker.empty() ? standard : drucker;
    v.stdDrucker = standard;

    if (layoutModusVerlangt(umgebung_.kommandozeile)) {
        v.layoutModus = true;
    } else {
        kopiervorlagenAnpassen(model_, false);
        layoutMenueAnpassen(leiste_, false);
    }
    kontext_.layoutModus = v.layoutModus;

    if (zwischenspeicherungEingeschaltet(start.benutzerDatei))
        form_.zwischenspeicherungBeimStart = true;
    else
        zwischenspeicherKnoepfeZeigen(leiste_, false);

    if (typ_.heizkosten)
        vzHeizkMenueLaden(leiste_, v.paramDatei, start.benutzerDatei, labelTexte(model_), form_.klicksIgnorieren,
                          &p.meldungen);

    // The page of the selected tab (tab 1), shown without a page change.
    auto ersteSeiteZeigen = [this] {
        form_.aktSeite = 0;
        auto sperre = form_.seitenWechselSperre.halten();
        seiteAnzeigen();
    };
    // A load that stops early keeps the form open without printing; its
    // first page shows all the same, so that the form does not stand empty
    // under a selected tab.
    auto fruehGestoppt = [this, ersteSeiteZeigen] {
        form_.ergebnis = LadeErgebnis::FruehGestoppt;
        form_.druckErlaubt = false;
        form_.befehlsListe = ohneBefehl(form_.befehlsListe, "DRUCK");
        ersteSeiteZeigen();
    };

    if (std::string gezeigt; !FelderLaden(model_, kontext_, &gezeigt)) {
        form_.druckSperrGrund =
            std::string(kDruckOhneFelder) + "\n" + gezeigt + "\n" + std::string(kFelderBeimNaechstenOeffnen);
        return fruehGestoppt();
    }
    blockKnoepfeEinordnen(model_, typ_);
    // Two fields of one name (or one named like a landlord item) could not
    // both be printed: said now, and again by every print.
    if (const auto doppelt = doppelteFeldnamen(model_); !doppelt.empty())
        p.meldungen.melden(doppelteFeldnamenText(doppelt), std::string(model_.titel()));

    if (typ_.manuelleSummenSperren) {
        model_.setzeAktiv(element(model_, ControlKind::TextBox, feld::gew::kBetriebskostenManuell), false);
        model_.setzeAktiv(element(model_, ControlKind::TextBox, feld::gew::kHeizkostenManuell), false);
    }
    if (typ_.zeiteinheiten) zeiteinheitenLaden(model_, form_.klicksIgnorieren);

    const VorlagenAuftrag auftrag{.programmOrdner = start.programmOrdner,
                                  .benutzerDatei = start.benutzerDatei,
                                  .mvArt = art,
                                  .seitenAnzahl = typ_.seitenAnzahl,
                                  .kommandozeile = umgebung_.kommandozeile};
    if (!seitenVorbereiten(auftrag, p, v.vorlagenPfad, &form_.druckSperrGrund)) return fruehGestoppt();

    waehrungsVorlagenMerken(model_);
    waehrungSetzen(model_, v.waehrung);
    if (typ_.verteilerListe) verteilerListeLaden(model_, kontext_);

    v.druckWerte.emplace();
    v.datenGeaendert = false;
    form_.letzterComboIndex = -1;

    {
        auto ladenBereich = v.ladenLaeuft.halten();
        vorbelegen(typ_, start, VorbelegungsAnlass::Laden,
                   [this](int index, const std::string& wert) { textSetzenPflicht(model_, index, wert); });
    }

    ersteSeiteZeigen();

    form_.ergebnis = LadeErgebnis::Vollstaendig;
    form_.druckErlaubt = true;
}

void VertragsformularLogik::aktivieren() {
    if (form_.ladenFehlgeschlagen) {
        huelle_.entladen();
        return;
    }
    VertragsZustand& v = umgebung_.vertrag;
    v.aktivesFenster = &huelle_;
    steuerung_.TB_Set(form_.befehlsListe);
    // A load that stopped early refuses printing: its button and menu entries
    // say so by being disabled, and their tips say why.
    for (const Band& band : leiste_.baender())
        if (const auto ort = leiste_.eintrag(band.name, kWzDruck)) leiste_.setzeAktiv(*ort, form_.druckErlaubt);
    if (form_.druckErlaubt || form_.druckSperrGrund.empty())
        druckTippSetzen(leiste_, v.aktDrucker);
    else
        druckSperrTippSetzen(leiste_, form_.druckSperrGrund);
    if (huelle_.gewaehlterTab() == 1) {
        const auto id = model_.finden(ControlKind::TextBox, feld::kVermieterZeile1);
        if (id && model_.element(*id).aktiv) huelle_.fokusSetzen({ControlKind::TextBox, feld::kVermieterZeile1});
    }
    v.lenFaktor = kLenFaktor;
}

bool VertragsformularLogik::tasteGedrueckt(int tastenCode, int umschalt) {
    return steuerung_.formTaste(tastenCode, umschalt);
}

void VertragsformularLogik::hilfeOeffnen() { hilfeDateiOeffnen(umgebung_.start, umgebung_.plattform); }

void VertragsformularLogik::befehl(std::string_view name) {
    if (name == kWzEnde) {
        ende();
        return;
    }
    if (name == kWzDruck && !form_.druckErlaubt) {
        befehlAbgewiesen(name);
        return;
    }
    if (verteiler_) {
        // A copy: the command may close the form and with it this object.
        const Verteiler verteiler = verteiler_;
        verteiler(name);
        return;
    }
    // No command handler installed: help still opens, every other command
    // says plainly that it is not there instead of doing nothing.
    if (name == kWzHilfe) {
        hilfeOeffnen();
        return;
    }
    umgebung_.plattform.meldungen.melden(std::string(kBefehlFehlt), {}, platform::Knoepfe::OK,
                                         platform::Symbol::Information);
}

void VertragsformularLogik::befehlAbgewiesen(std::string_view name) {
    // The boxes of the load are gone: F8 says again why nothing is printed.
    if (name != kWzDruck || form_.druckErlaubt || form_.druckSperrGrund.empty()) return;
    umgebung_.plattform.meldungen.melden(form_.druckSperrGrund, std::string(model_.titel()), platform::Knoepfe::OK,
                                         platform::Symbol::Ausrufezeichen);
}

void VertragsformularLogik::ende() {
    VertragsZustand& v = umgebung_.vertrag;
    if (v.datenGeaendert) {
        const platform::Antwort a = umgebung_.plattform.meldungen.melden(
            std::string(kSchliessenFrage), std::string(kSchliessenTitel), platform::Knoepfe::JaNein,
            platform::Symbol::Keins, platform::StandardKnopf::Erster);
        if (a != platform::Antwort::Ja) return;
    }
    // The form whose bar or key gave the command closes, never another
    // window (the one activated last may be the layout editor or a second
    // contract).
    huelle_.entladen();
}

bool VertragsformularLogik::schliessenAnfrage(SchliessGrund grund) {
    VertragsZustand& v = umgebung_.vertrag;
    if (grund == SchliessGrund::Benutzer && v.datenGeaendert) {
        const platform::Antwort a = umgebung_.plattform.meldungen.melden(
            std::string(kSchliessenFrage), std::string(kSchliessenTitel), platform::Knoepfe::JaNein,
            platform::Symbol::Keins, platform::StandardKnopf::Erster);
        if (a != platform::Antwort::Ja) return false;
    }
    v.aktivesFenster = nullptr;
    if (v.druckWerte) v.druckWerte->leeren();
    v.druckWerte.reset();
    huelle_.beimSchliessen();
    return true;
}

void VertragsformularLogik::tabKlick() {
    if (form_.seitenWechselSperre) return;
    seiteWechseln();
}

void VertragsformularLogik::seiteWechseln() {
    {
        auto sperre = form_.seitenWechselSperre.halten();
        seiteAnzeigen();
    }
    if (const auto feld = ersteFeldDerSeite(typ_, form_.aktSeite)) huelle_.fokusSetzen(*feld);
}

void VertragsformularLogik::seiteAnzeigen() {
    const int n = huelle_.gewaehlterTab();
    if (n == form_.aktSeite) return;
    huelle_.panelSichtbar(n - 1, true);
    if (form_.aktSeite > 0) {
        huelle_.panelSichtbar(form_.aktSeite - 1, false);
        huelle_.neuZeichnen();
    }
    form_.aktSeite = n;
}

}  // namespace dorvala::contract
