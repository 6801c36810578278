/*
 * Runs the data commands of a contract form: the interim save and reload of all field values
 * through the contract's archive file, saving to and opening from a file picked in a dialog, and
 * emptying the form for a new contract. VertragsdatenBefehle works on references to the form
 * model, the contract and form state, the start state and the platform. Each command returns a
 * DatenErgebnis (done, cancelled or error) with an optional message, which ergebnisZeigen shows,
 * and turns any exception into an error result. Loading and emptying both clear the check boxes
 * while clicks are ignored and end with gewKostenzeilenAnpassen, so enabled states follow the
 * checks.
 */
#include "contract/data/daten_befehle.h"

#include <stdexcept>

#include "contract/data/vorbelegung.h"
#include "contract/field_model/feld_setzen.h"
#include "contract/field_model/feld_tags.h"
#include "contract/field_model/gew_kostenzeilen.h"
#include "contract/types/feld_nummern.h"
#include "core/fehler.h"
#include "core/ini.h"
#include "core/pfade.h"
#include "core/text.h"

namespace dorvala::contract {

namespace fs = std::filesystem;
using platform::Antwort;
using platform::Knoepfe;
using platform::Meldung;
using platform::StandardKnopf;
using platform::Symbol;

namespace {

// The busy pointer for one command, back on every way out.
using Beschaeftigt = platform::SanduhrGuard;

// Throws std::invalid_argument when typDaten knows no such code; the constructor calls this, so no
// command object exists for an unknown contract type.
const TypDaten& typFuer(std::string_view code) {
    if (const TypDaten* t = typDaten(code)) return *t;
    throw std::invalid_argument("unbekannte Vertragsart");
}

DatenErgebnis erledigt(std::optional<Meldung> meldung = std::nullopt) {
    return {DatenStatus::Erledigt, std::move(meldung)};
}
DatenErgebnis abgebrochen(std::optional<Meldung> meldung = std::nullopt) {
    return {DatenStatus::Abgebrochen, std::move(meldung)};
}
// Every error result gets an OK button and the critical symbol; done and cancelled results carry
// their message as given, or none.
DatenErgebnis fehler(std::string text, std::string titel = {}) {
    return {DatenStatus::Fehler, Meldung{std::move(text), std::move(titel), Knoepfe::OK, Symbol::Kritisch}};
}

// A stored folder that means nothing on this system.
bool fremderPfad(std::string_view wert) {
    // Two equal leading slashes or backslashes, as in "\\srv\share" or "//srv/share", mark a
    // server path; a mixed pair such as "\/" does not count.
    if (wert.size() >= 2 && (wert[0] == '\\' || wert[0] == '/') && wert[1] == wert[0]) return true;  // server
    // An ASCII letter followed by a colon, as in "C:..." or "d:", marks a drive letter.
    if (wert.size() >= 2 && wert[1] == ':' &&
        ((wert[0] >= 'A' && wert[0] <= 'Z') || (wert[0] >= 'a' && wert[0] <= 'z')))
        return true;  // drive letter
    return false;
}

}  // namespace

// The stem starts with the name vs8DateiName builds for the tenant, and the resize drops its
// four-character ".vs8" suffix.
std::string dateiStamm(std::string_view mieter, std::string_view typCode) {
    // The cleaning of the archive names (".vs8" appended), then trimmed and cut.
    std::string s = vs8DateiName(mieter);
    s.resize(s.size() - 4);
    // Trimmed, cut to kHoechstNamensLaenge characters, then trimmed again, because the cut can
    // leave spaces at the end.
    s = trimmen(zeichenLinks(trimmen(s), kHoechstNamensLaenge));
    // A tenant text that cleans down to nothing gives the fallback stem, e.g. "Mietvertrag_EFH"
    // for type "EFH".
    if (s.empty()) s = "Mietvertrag_" + std::string(typCode);
    return s;
}

std::string sicherungsDateiName(std::string_view typCode, std::string_view mieter) {
    const std::string stamm = dateiStamm(mieter, typCode);
    // The fallback stem already holds the type code, so it only gets ".txt"; any other stem gets
    // the code in front, e.g. type "WR" with stem "Meier" gives "WR Meier.txt". A tenant whose
    // stem equals the fallback text is treated the same way.
    if (stamm == "Mietvertrag_" + std::string(typCode)) return stamm + ".txt";
    return std::string(typCode) + " " + stamm + ".txt";
}

std::string archivVorschlag(std::string_view typCode, std::string_view mieter) {
    return dateiStamm(mieter, typCode) + ".vs8";
}

std::string gemerkterOrdner(const fs::path& datei) {
    const fs::path ordner = datei.parent_path();
    // A bare file name has an empty parent path, so the folder recorded for it is "/".
    return ordner.empty() ? std::string("/") : pfadText(ordner);
}

void ergebnisZeigen(const DatenErgebnis& ergebnis, platform::Meldungen& meldungen) {
    if (ergebnis.meldung) meldungen.zeigen(*ergebnis.meldung);
}

VertragsdatenBefehle::VertragsdatenBefehle(FormModel& model, VertragsZustand& vertrag, FormZustand& form,
                                           const startup::StartZustand& start, const platform::Plattform& plattform)
    : model_(model),
      vertrag_(vertrag),
      form_(form),
      start_(start),
      plattform_(plattform),
      typ_(typFuer(model.typCode())) {
    // The dialog settings live as long as this object; the commands change only the start folder,
    // file name and overwrite/existence flags, so a file name set by archiving is still there when
    // the open dialog is shown.
    dialog_.einstellungen.titel = std::string(kDialogTitel);
    dialog_.einstellungen.filter = {{"Textdateien", "*.txt"}, {"Alle Dateien", "*"}};
    dialog_.einstellungen.filterVorauswahl = 0;
}

const FormElement* VertragsdatenBefehle::textFeld(int index) const {
    // A missing text box gives nullptr here, and feldText turns that into an empty string, so
    // absent fields read as empty.
    const auto id = model_.finden(ControlKind::TextBox, index);
    return id ? &model_.element(*id) : nullptr;
}

std::string VertragsdatenBefehle::feldText(int index) const {
    const FormElement* e = textFeld(index);
    return e ? e->text : std::string();
}

void VertragsdatenBefehle::aktivSetzen(ControlKind art, int index, bool aktiv) {
    if (const auto id = model_.finden(art, index)) model_.setzeAktiv(*id, aktiv);
}

void VertragsdatenBefehle::parteifelderFreigeben() {
    // Enables each text box from kVermieterZeile1 through kParteifelderBis inclusive; aktivSetzen
    // skips indices that have no box.
    for (int i = feld::kVermieterZeile1; i <= feld::kParteifelderBis; ++i) aktivSetzen(ControlKind::TextBox, i, true);
}

void VertragsdatenBefehle::gewKostenzeilenAnpassen() {
    // Types without cost rows return here, which leaves the two manual amount boxes untouched as
    // well.
    if (typ_.kostenzeilen.anzahl() == 0) return;
    auto angehakt = [this](int index) {
        const auto id = model_.finden(ControlKind::CheckBox, index);
        // A cost row without a check box counts as unchecked, so its combo and text box end up
        // disabled.
        return id && model_.element(*id).angehakt;
    };
    for (int i = typ_.kostenzeilen.von; i <= typ_.kostenzeilen.bis; ++i) {
        const bool an = angehakt(i);
        aktivSetzen(ControlKind::ComboBox, i, an);
        aktivSetzen(ControlKind::TextBox, i, an);
        // A zero from gewKostenartIndex means the row has no cost-type box of its own.
        if (const int art = gewKostenartIndex(i)) aktivSetzen(ControlKind::TextBox, art, an);
    }
    // The manual check box enables both manual amount boxes together.
    const bool manuell = angehakt(feld::gew::kManuellHaken);
    aktivSetzen(ControlKind::TextBox, feld::gew::kBetriebskostenManuell, manuell);
    aktivSetzen(ControlKind::TextBox, feld::gew::kHeizkostenManuell, manuell);
}

std::string VertragsdatenBefehle::stand() const { return std::string(typ_.vertragsStand); }

fs::path VertragsdatenBefehle::archivOrdner() const {
    const std::string abschnitt = "FRMMAIN_" + std::string(model_.typCode());
    const fs::path standard = start_.programmOrdner / std::string(model_.typCode()) / "Archiv";
    // The user file is asked first and the parameter file only when the user file gives nothing.
    std::string wert = iniLesen(abschnitt, "ARCHIVPFAD", start_.benutzerDatei);
    if (wert.empty()) wert = iniLesen(abschnitt, "ARCHIVPFAD", vertrag_.paramDatei);
    // A server or drive-letter path, or a value that is still relative after conversion, falls
    // back to the default folder programmOrdner/<type>/Archiv.
    if (wert.empty() || fremderPfad(wert)) return standard;
    // Only the first "<APP>" is replaced by the program folder.
    wert = ersetzenErstes(wert, "<APP>", pfadText(start_.programmOrdner));
    const fs::path ordner = pfadAusEinstellung(wert);
    if (!ordner.is_absolute()) return standard;
    return ordner;
}

fs::path VertragsdatenBefehle::ordnerBereitstellen() const {
    const fs::path ordner = archivOrdner();
    const bool da = pfadErstellen(
        pfadText(ordner), true, [this](const std::string& text) { plattform_.meldungen.melden(text); },
        kPrivateOrdnerRechte);
    // When the folder cannot be made, its faults are reported through the messages and the dialog
    // starts in the program folder instead.
    return da ? ordner : start_.programmOrdner;
}

void VertragsdatenBefehle::felderLesen(const Vertragsdaten& daten) {
    // The guard marks a running load until the function ends, so it also covers the contract state
    // text and the cost-row adjustment at the end.
    auto laden = vertrag_.ladenLaeuft.halten();
    vertrag_.echtDruck = false;
    // What the lines hold now is the file's text, not notes of this form.
    form_.eigeneNotizen.clear();
    parteifelderFreigeben();
    {
        // All check boxes are cleared first because the loop below only ever sets checks to true;
        // a box whose value the file lacks stays unchecked.
        auto klicks = form_.klicksIgnorieren.halten();
        for (ElementId id = 0; id < model_.anzahl(); ++id)
            if (model_.element(id).art == ControlKind::CheckBox) model_.setzeAngehakt(id, false);
    }
    const IndexBereich schluessel = typ_.verteilerCombos;
    for (ElementId id = 0; id < model_.anzahl(); ++id) {
        const FormElement& e = model_.element(id);
        if (e.art != ControlKind::TextBox && e.art != ControlKind::ComboBox && e.art != ControlKind::CheckBox) continue;
        if (e.art == ControlKind::TextBox && e.index == feld::kCopyright) continue;
        const std::string name = feldName(e.tag);
        if (name.empty()) continue;
        std::optional<std::string> wert = daten.wert(name);
        if (e.art == ControlKind::CheckBox) {
            auto klicks = form_.klicksIgnorieren.halten();
            if (wert && checkWertAngehakt(*wert)) model_.setzeAngehakt(id, true);
        } else {
            // A text or combo box whose name the file lacks is emptied rather than left with its
            // old text.
            model_.setzeText(id, wert ? std::move(*wert) : std::string());
            // A distribution key that is too long is loaded all the same,
            // with the warning its box gives for such a text.
            if (e.art == ControlKind::ComboBox && schluessel.enthaelt(e.index) &&
                zeichenAnzahl(model_.element(id).text) > kSchluesselHoechstZeichen)
                plattform_.meldungen.melden("Der Text ist zu lang", std::string(model_.titel()));
        }
    }
    // The contract state field is always set to the type's vertragsStand, whatever the file held.
    auto klicks = form_.klicksIgnorieren.halten();
    textSetzenFallsDa(model_, feld::kVertragsStand, stand());
    gewKostenzeilenAnpassen();
}

DatenErgebnis VertragsdatenBefehle::werteSpeichern() {
    bool leer = true;
    // The form counts as empty only when every basic-data field is empty after zuText; an empty
    // grunddaten list also counts as empty.
    for (int i : typ_.grunddaten) leer = leer && zuText(feldText(i)).empty();
    const Antwort a = plattform_.meldungen.melden(std::string(leer ? kSpeichernFrageLeer : kSpeichernFrage),
                                                  std::string(kSpeichernTitel), Knoepfe::JaNein, Symbol::Keins,
                                                  StandardKnopf::Erster);
    if (a != Antwort::Ja) return abgebrochen();
    try {
        const std::string vorschlag = archivVorschlag(model_.typCode(), feldText(typ_.mieterFeld));
        // The archive name field is brought in line with the suggestion before felderSammeln, so
        // the file holds the current name; the change is flagged as unsaved data.
        if (feldText(feld::kArchivName) != vorschlag) {
            textSetzenFallsDa(model_, feld::kArchivName, vorschlag);
            vertrag_.datenGeaendert = true;
        }
        const Beschaeftigt busy(plattform_.sanduhr);
        // A failed write returns with datenGeaendert still set, including the flag raised for the
        // archive name above.
        if (const Erfolg e = vertragsdatenSchreiben(vertrag_.archivDatei, felderSammeln(model_)); !e)
            return fehler(e.fehler().text + "\nDie Mietvertragsdaten wurden nicht zwischengespeichert.",
                          std::string(kSpeichernTitel));
        vertrag_.datenGeaendert = false;
        return erledigt();
    } catch (const LaufzeitFehler& f) {
        return fehler(fehlerMeldung("werteSpeichern", f));
    } catch (const std::exception& e) {
        // Other exceptions are wrapped with kFehlerPfadDatei so they get the same error message
        // format.
        return fehler(fehlerMeldung("werteSpeichern", LaufzeitFehler(kFehlerPfadDatei, e.what())));
    }
}

DatenErgebnis VertragsdatenBefehle::werteLesen() {
    try {
        // The busy pointer lives only inside the lambda, so it is gone before the question dialog
        // appears.
        const Ergebnis<Vertragsdaten> gelesen = [this] {
            const Beschaeftigt busy(plattform_.sanduhr);
            return vertragsdatenLesen(vertrag_.archivDatei);
        }();
        if (!gelesen) {
            // Only a missing file means there is no interim copy; a file
            // that is there but holds no usable data is named with its fault.
            const bool nichtsDa = gelesen.fehler().nummer == kFehlerDateiNichtGefunden;
            return abgebrochen(Meldung{nichtsDa ? std::string(kKeinZwischenspeicher) : gelesen.fehler().text,
                                       std::string(kLadenTitel), Knoepfe::OK,
                                       nichtsDa ? Symbol::Information : Symbol::Kritisch});
        }
        // The question comes only after a successful read; answering no leaves every field as it
        // was.
        const Antwort a = plattform_.meldungen.melden(std::string(kLadenFrage), std::string(kLadenTitel),
                                                      Knoepfe::JaNein, Symbol::Keins, StandardKnopf::Erster);
        if (a != Antwort::Ja) return abgebrochen();
        const Beschaeftigt busy(plattform_.sanduhr);
        felderLesen(*gelesen);
        vertrag_.datenGeaendert = false;
        return erledigt();
    } catch (const LaufzeitFehler& f) {
        return fehler(fehlerMeldung("werteLesen", f));
    } catch (const std::exception& e) {
        return fehler(fehlerMeldung("werteLesen", LaufzeitFehler(kFehlerPfadDatei, e.what())));
    }
}

DatenErgebnis VertragsdatenBefehle::MVDatenArchivieren() {
    try {
        const std::string mieter = feldText(typ_.mieterFeld);
        if (zuText(mieter).empty())
            return abgebrochen(Meldung{std::string(kMieterFehlt), std::string(kMieterFehltTitel)});

        platform::DateiDialogEinstellungen& e = dialog_.einstellungen;
        // This may create the archive folder even if the user then cancels the dialog.
        e.startOrdner = ordnerBereitstellen();
        e.dateiName = sicherungsDateiName(model_.typCode(), mieter);
        e.ueberschreibenFragen = true;
        e.mussExistieren = false;
        const auto gewaehlt = dialog_.speichernZeigen(plattform_.dateiDialoge);
        if (!gewaehlt) return abgebrochen();
        const std::string dateiText = zuText(pfadText(*gewaehlt));
        if (dateiText.empty()) return abgebrochen();
        // A relative path from the dialog is resolved against the current working directory.
        const fs::path datei = fs::absolute(fs::path(dateiText));
        std::string ordnerFehler;
        // Any fault while creating the file's folder is captured by the lambda and becomes part of
        // the error text.
        if (!ordnerDerDateiErstellen(
                datei, [&](const std::string& text) { ordnerFehler = text; }, kPrivateOrdnerRechte))
            return fehler(ordnerFehler + "\nDie Mietvertragsdaten wurden nicht gesichert.",
                          std::string(kArchivierenTitel));

        {
            const Beschaeftigt busy(plattform_.sanduhr);
            if (const Erfolg e = vertragsdatenSchreiben(datei, felderSammeln(model_)); !e)
                return fehler(e.fehler().text + "\nDie Mietvertragsdaten wurden nicht gesichert.",
                              std::string(kArchivierenTitel));
        }
        vertrag_.datenGeaendert = false;

        std::string text = "Mietvertragsdaten wurden in der Datei " + pfadText(datei) + " gespeichert";
        // The folder goes to ARCHIVPFAD of the user file, the key archivOrdner reads first, so the
        // next dialog starts there. Failing to record it only adds a note; the result is still
        // done.
        if (!iniSchreiben("FRMMAIN_" + std::string(model_.typCode()), "ARCHIVPFAD", start_.benutzerDatei,
                          ordnerAlsEinstellung(gemerkterOrdner(datei), start_.programmOrdner)))
            text += "\nDer Ordner konnte nicht in " + pfadText(start_.benutzerDatei) + " vermerkt werden.";
        return erledigt(Meldung{std::move(text), std::string(kArchivierenTitel)});
    } catch (const LaufzeitFehler& f) {
        return fehler(fehlerMeldung("MVDatenArchivieren", f));
    } catch (const std::exception& e) {
        return fehler(fehlerMeldung("MVDatenArchivieren", LaufzeitFehler(kFehlerPfadDatei, e.what())));
    }
}

DatenErgebnis VertragsdatenBefehle::MVDatenOeffnen() {
    try {
        platform::DateiDialogEinstellungen& e = dialog_.einstellungen;
        e.startOrdner = ordnerBereitstellen();
        e.ueberschreibenFragen = false;
        e.mussExistieren = true;
        const auto gewaehlt = dialog_.oeffnenZeigen(plattform_.dateiDialoge);
        if (!gewaehlt) return abgebrochen();
        const std::string dateiText = zuText(pfadText(*gewaehlt));
        if (dateiText.empty()) return abgebrochen();
        const fs::path datei = fs::absolute(fs::path(dateiText));

        // The busy pointer stays up through the read and felderLesen until the command returns.
        const Beschaeftigt busy(plattform_.sanduhr);
        const Ergebnis<Vertragsdaten> gelesen = vertragsdatenLesen(datei);
        if (!gelesen) {
            const Fehler& f = gelesen.fehler();
            // Unlike werteLesen, every read fault here, a missing file included, is an error
            // result keeping the fault's number and text.
            return fehler(fehlerMeldung("MVDatenOeffnen", LaufzeitFehler(f.nummer, f.text)));
        }
        felderLesen(*gelesen);
        vertrag_.datenGeaendert = false;
        return erledigt(Meldung{"Mietvertragsdaten wurden aus der Datei " + pfadText(datei) + " gelesen",
                                std::string(kLesenTitel)});
    } catch (const LaufzeitFehler& f) {
        return fehler(fehlerMeldung("MVDatenOeffnen", f));
    } catch (const std::exception& e) {
        return fehler(fehlerMeldung("MVDatenOeffnen", LaufzeitFehler(kFehlerPfadDatei, e.what())));
    }
}

DatenErgebnis VertragsdatenBefehle::pMain_AddNew() {
    // The question comes only when the first landlord line has text or there are unsaved changes;
    // otherwise the form is emptied without asking.
    if (!zuText(feldText(feld::kVermieterZeile1)).empty() || vertrag_.datenGeaendert) {
        std::string text = "Bestehende Daten werden überschrieben !\n";
        if (typ_.neuMitHilfeHinweis) text += "(siehe Online-Hilfe 'Neuer Vetrag')\n";
        text += "\nWollen Sie einen neuen Mietvertrag erfassen ?";
        const Antwort a = plattform_.meldungen.melden(std::move(text), std::string(kNeuTitel), Knoepfe::JaNein,
                                                      Symbol::Information, StandardKnopf::Erster);
        if (a != Antwort::Ja) return abgebrochen();
    }
    try {
        vertrag_.echtDruck = false;
        form_.eigeneNotizen.clear();
        parteifelderFreigeben();
        for (ElementId id = 0; id < model_.anzahl(); ++id) {
            const FormElement& e = model_.element(id);
            if (e.art == ControlKind::CheckBox) {
                auto klicks = form_.klicksIgnorieren.halten();
                model_.setzeAngehakt(id, false);
            } else if ((e.art == ControlKind::TextBox && e.index != feld::kCopyright) ||
                       e.art == ControlKind::ComboBox) {
                model_.setzeText(id, std::string());
                // An empty text fits its printed width: a field without a
                // continuation field loses the length lock of an earlier
                // over-long text, as an edit would lift it.
                if (e.art == ControlKind::TextBox && druckLaenge(e.tag) > 0) {
                    // The lock is lifted only when the tag names no continuation field (0) or the
                    // form has no text box for it.
                    const int folge = folgeFeld(e.tag);
                    if (folge == 0 || !model_.finden(ControlKind::TextBox, folge)) model_.setzeMaxLaenge(id, 0);
                }
            }
        }
        // Emptying the form counts as a change, as an edit would.
        vertrag_.datenGeaendert = true;

        // Held until the function ends, so the default values and the cost-row adjustment trigger
        // no click handling.
        auto klicks = form_.klicksIgnorieren.halten();
        textSetzenFallsDa(model_, feld::kVertragsStand, stand());
        {
            auto laden = vertrag_.ladenLaeuft.halten();
            // Defaults are written as a load, and textSetzenFallsDa skips indices that have no
            // text box.
            vorbelegen(typ_, start_, VorbelegungsAnlass::NeuerVertrag,
                       [this](int index, const std::string& wert) { textSetzenFallsDa(model_, index, wert); });
        }
        gewKostenzeilenAnpassen();
        return erledigt();
    } catch (const LaufzeitFehler& f) {
        return fehler(fehlerMeldung("pMain_AddNew", f));
    } catch (const std::exception& e) {
        return fehler(fehlerMeldung("pMain_AddNew", LaufzeitFehler(kFehlerPfadDatei, e.what())));
    }
}

}  // namespace dorvala::contract
