/*
 * Turns a form's named fields into a two-section contract data file and reads such a file back
 * into a name-to-value map that ignores letter case. felderSammeln walks the model and collects
 * DatenFeld entries. vertragsdatenSchreiben drops names that cannot serve as keys, hands both
 * sections to the atomic INI writer, and on failure works out a reason from the target's mode bits
 * or its folder. vertragsdatenLesen reads the bytes once, fills Vertragsdaten from [MVFELDER] and
 * checks it against [MVTYP] before returning anything. feldListeLesen is a separate line-by-line
 * walk for the layout editor.
 */
#include "contract/data/vertragsdaten.h"

#include <cmath>
#include <system_error>

#include <sys/stat.h>

#include "contract/field_model/feld_tags.h"
#include "core/encoding.h"
#include "core/fehler.h"
#include "core/file_io.h"
#include "core/ini.h"
#include "core/pfade.h"
#include "core/text.h"

namespace dorvala::contract {

namespace fs = std::filesystem;

namespace {

// Only these three kinds carry a value; labels, buttons and all other kinds are skipped by
// felderSammeln.
bool istDatenFeld(ControlKind art) {
    return art == ControlKind::TextBox || art == ControlKind::ComboBox || art == ControlKind::CheckBox;
}

// Blanks and TABs (and the other spaces of the profile format) around a key
// do not belong to it.
bool umKey(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Trims only the characters umKey accepts, from both ends; a key of blanks alone becomes empty.
std::string_view schluesselTrimmen(std::string_view s) {
    while (!s.empty() && umKey(s.front())) s.remove_prefix(1);
    while (!s.empty() && umKey(s.back())) s.remove_suffix(1);
    return s;
}

// The map key of a field name, trimmed and lowercased, so "  Miete " and "miete" share one entry.
std::string schluesselFalten(std::string_view name) { return kleinbuchstaben(schluesselTrimmen(name)); }

// Whether the lines hold a header line of the section (letter case and
// blanks around the name not counting).
bool abschnittVorhanden(const std::vector<std::string>& zeilen, std::string_view abschnitt) {
    // Each line is trimmed first, so " [MVTYP] " still counts as a header; a line "[]" has size 2
    // and compares an empty name.
    for (const std::string& zeile : zeilen) {
        const std::string_view z = schluesselTrimmen(zeile);
        if (z.size() >= 2 && z.front() == '[' && z.back() == ']' &&
            iniNamenGleich(z.substr(1, z.size() - 2), abschnitt))
            return true;
    }
    return false;
}

}  // namespace

// Rejects empty names and comment lines; the view is built with length 6 so that the NUL byte is
// among the searched characters. Invalid UTF-8 is refused as well.
bool alsSchluesselMoeglich(std::string_view name) {
    if (name.empty() || name.front() == ';') return false;
    if (name.find_first_of(std::string_view("=[]\r\n\0", 6)) != std::string_view::npos) return false;
    return istGueltigesUtf8(name);
}

// Reserves room for every element although only data fields are kept; ids run over the whole model
// in its order.
std::vector<DatenFeld> felderSammeln(const FormModel& model) {
    std::vector<DatenFeld> felder;
    felder.reserve(model.anzahl());
    for (ElementId id = 0; id < model.anzahl(); ++id) {
        const FormElement& e = model.element(id);
        if (!istDatenFeld(e.art)) continue;
        std::string name = feldName(e.tag);
        // A name the writer would drop is left out here already.
        if (name.empty() || !alsSchluesselMoeglich(name)) continue;
        // Check boxes store "1" or "0" under the check-box type code; other fields take their
        // tag's value type and their text through zuText.
        if (e.art == ControlKind::CheckBox)
            felder.push_back({std::move(name), wertTypCode(WertTyp::CheckBox), e.angehakt ? "1" : "0"});
        else
            felder.push_back({std::move(name), wertTypCode(wertTyp(e.tag)), zuText(e.text)});
    }
    return felder;
}

namespace {

// The writer's reason (a full disk, no rights …) as a sentence after the
// message's own; the writer names the file as well, which the message has
// done already.
std::string schreibGrund(std::string text, const fs::path& ziel) {
    // Example: for target /a/x.txt, the writer text "Die Datei /a/x.txt kann nicht geschrieben
    // werden: Kein Platz" becomes " Kein Platz." The prefix is removed, a period is added, and a
    // leading blank lets it follow the main sentence.
    const std::string vorsatz = "Die Datei " + ziel.string() + " kann nicht geschrieben werden: ";
    if (text.starts_with(vorsatz)) text.erase(0, vorsatz.size());
    // A reason that is empty or only blanks adds nothing.
    if (trimmen(text).empty()) return {};
    if (!text.ends_with('.')) text += '.';
    return " " + text;
}

}  // namespace

// Both sections get their entries in one loop, so [MVTYP] lists exactly the names [MVFELDER]
// holds, in the same order; vertragsdatenLesen relies on this pairing.
Erfolg vertragsdatenSchreiben(const fs::path& datei, const std::vector<DatenFeld>& felder) {
    std::vector<IniAbschnitt> abschnitte(2);
    abschnitte[0].name = std::string(kAbschnittFelder);
    abschnitte[1].name = std::string(kAbschnittTypen);
    abschnitte[0].eintraege.reserve(felder.size());
    abschnitte[1].eintraege.reserve(felder.size());
    for (const DatenFeld& f : felder) {
        // The check is repeated here because a caller may pass a list that felderSammeln did not
        // build.
        if (!alsSchluesselMoeglich(f.name)) continue;
        abschnitte[0].eintraege.push_back({f.name, f.wert});
        abschnitte[1].eintraege.push_back({f.name, std::to_string(f.typ)});
    }

    // A new file is readable by its owner only; the atomic writer gives it
    // these rights before it gets its name, so that a crash during a first
    // save leaves no file or the whole one.
    const Erfolg geschrieben = iniDateiSchreiben(datei, abschnitte, kPrivateDateiRechte);
    // Success returns an empty Erfolg; the diagnosis below runs only on failure.
    if (geschrieben) return {};
    const fs::path ziel = schreibZiel(datei);
    std::string grund;
    struct stat st {};
    // Tried in order: an existing target with no write bit for anyone is reported as
    // write-protected, then a missing parent folder, then the writer's own text. In all three
    // cases the error keeps the writer's number.
    if (::stat(ziel.c_str(), &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        grund = " Die Datei ist schreibgeschützt.";
    else if (const fs::path ordner = ziel.parent_path(); !ordner.empty() && !verzeichnisVorhanden(ordner))
        grund = " Der Ordner " + pfadText(ordner) + " ist nicht vorhanden.";
    else
        grund = schreibGrund(geschrieben.fehler().text, ziel);
    return Fehler("Die Datei " + pfadText(datei) + " konnte nicht geschrieben werden." + grund,
                  geschrieben.fehler().nummer);
}

namespace {

// Maps each LeseFehler to a sentence naming the file; the empty return after the switch is reached
// only for a value outside the enum.
std::string leseFehlerText(LeseFehler fehler, const fs::path& datei) {
    const std::string p = pfadText(datei);
    switch (fehler) {
    case LeseFehler::KeineDaten:
        return "Die Datei " + p + " enthält keine Mietvertragsdaten.";
    case LeseFehler::ZeilenEnden:
        return zeilenEndeMeldung(datei) + " Die Mietvertragsdaten werden nicht gelesen.";
    case LeseFehler::OhneTypen:
        return "Die Datei " + p +
               " ist unvollständig (der Abschnitt [MVTYP] fehlt, die Datei ist abgeschnitten oder beschädigt). "
               "Die Mietvertragsdaten werden nicht gelesen.";
    case LeseFehler::Unvollstaendig:
        return "Die Datei " + p +
               " ist unvollständig (im Abschnitt [MVFELDER] fehlen Felder, die der Abschnitt [MVTYP] nennt). "
               "Die Mietvertragsdaten werden nicht gelesen.";
    }
    return {};
}

}  // namespace

// All four kinds share the number kFehlerPfadDatei; only the text tells them apart.
Fehler leseFehler(LeseFehler art, const fs::path& datei) {
    return Fehler(leseFehlerText(art, datei), kFehlerPfadDatei);
}

std::optional<std::string> Vertragsdaten::wert(std::string_view name) const {
    // Looks up the folded name, so lookups ignore letter case and surrounding blanks.
    const auto it = werte_.find(schluesselFalten(name));
    if (it == werte_.end()) return std::nullopt;
    return it->second;
}

void Vertragsdaten::eintragen(std::string_view name, std::string wert) {
    // try_emplace leaves an existing entry alone, so the earlier of two lines with the same folded
    // name keeps its value.
    werte_.try_emplace(schluesselFalten(name), std::move(wert));  // the first line counts
}

Ergebnis<Vertragsdaten> vertragsdatenLesen(const fs::path& datei) {
    // A size-limited read; a missing, unreadable or too-large file returns the reader's error
    // unchanged.
    const auto bytes = dateiLesen(datei, kHoechstGroesse);
    if (!bytes) return bytes.fehler();
    const std::vector<IniEintrag> eintraege = iniAbschnittAusText(kAbschnittFelder, *bytes);
    // When there are no entries and the bytes end their lines with CR alone, the section search
    // failed for that reason, and the user is told so instead of "no data".
    if (eintraege.empty())
        return leseFehler(zeilenEndenNurMitCr(*bytes) ? LeseFehler::ZeilenEnden : LeseFehler::KeineDaten, datei);
    Vertragsdaten daten;
    for (const IniEintrag& e : eintraege) {
        const std::string_view name = schluesselTrimmen(e.schluessel);
        // Lines whose key is only blanks are dropped before folding.
        if (name.empty()) continue;
        daten.eintragen(name, umbruchDekodieren(e.wert));
    }
    // Every save writes [MVTYP] after [MVFELDER] with the same names: a file
    // without it, or whose [MVFELDER] lacks names [MVTYP] lists, was cut
    // short or damaged, and loading it would empty the missing fields.
    if (!abschnittVorhanden(iniZeilenAusText(*bytes), kAbschnittTypen)) return leseFehler(LeseFehler::OhneTypen, datei);
    // Every name [MVTYP] lists must have a value in the map; a name listed twice is simply checked
    // twice.
    for (const IniEintrag& e : iniAbschnittAusText(kAbschnittTypen, *bytes)) {
        const std::string_view name = schluesselTrimmen(e.schluessel);
        if (!name.empty() && !daten.wert(name)) return leseFehler(LeseFehler::Unvollstaendig, datei);
    }
    return daten;
}

// zahlLesen yields nothing for text that is no number, and then only TRUE or WAHR tick. Example:
// "0,4" rounds to 0 and leaves the box clear; "1,6" rounds to 2 and ticks it.
bool checkWertAngehakt(std::string_view wert) {
    try {
        if (const auto zahl = zahlLesen(wert)) return std::nearbyint(*zahl) != 0.0;
    } catch (const LaufzeitFehler&) {
        return true;  // a number beyond every range is far from 0
    }
    // Trimmed and uppercased, so " wahr " ticks.
    const std::string g = grossbuchstaben(trimmen(wert));
    return g == "TRUE" || g == "WAHR";
}

// Raw lines are compared with "[MVFELDER]" exactly, without the trimming and case folding of
// vertragsdatenLesen, so a header written " [mvfelder]" gives an empty list.
std::vector<FeldListenEintrag> feldListeLesen(const fs::path& datei) {
    std::vector<FeldListenEintrag> liste;
    const auto zeilen = iniDateiZeilen(datei);
    if (!zeilen) return liste;
    std::size_t i = 0;
    while (i < zeilen->size() && (*zeilen)[i] != "[MVFELDER]") ++i;
    if (i == zeilen->size()) return liste;

    // Type codes by folded name: a value that is no integer gives 0, and of two entries with the
    // same name the first counts.
    std::unordered_map<std::string, int> typen;
    for (const IniEintrag& e : iniAbschnittRoh(kAbschnittTypen, datei)) {
        int typ = 0;
        try {
            typ = zuInteger(iniWertAufbereiten(e.wert));
        } catch (const LaufzeitFehler&) {
        }
        typen.try_emplace(schluesselFalten(e.schluessel), typ);
    }
    // Stops at the first empty line or section header after [MVFELDER]. The name keeps its raw
    // spelling, blanks included, for the list, while the type lookup uses the folded form.
    for (++i; i < zeilen->size(); ++i) {
        const std::string& z = (*zeilen)[i];
        if (z.empty() || z.front() == '[') break;
        const std::size_t gleich = z.find('=');
        if (gleich == std::string::npos) continue;
        std::string name = z.substr(0, gleich);
        const auto it = typen.find(schluesselFalten(name));
        liste.push_back({std::move(name), it == typen.end() ? 0 : it->second});
    }
    return liste;
}

}  // namespace dorvala::contract
