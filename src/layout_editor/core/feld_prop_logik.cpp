/*
 * Turns the property dialog's boxes into a field-property block and writes it to the parameter
 * file, in two forms: propSpeichernVB for the contract-form layout and propSpeichernMV for the
 * printed-field layout, whose record druckFeldSatz builds. Both save functions edit a copy `neu`
 * and test in a fixed order: name, then order and alignment, then the number boxes and the style
 * switches. The caller's block is replaced only after a successful write, or, for the contract
 * form, when nothing differed. The remaining functions fill the boxes, decide how the dialog
 * looks, filter keys, and convert label text between the one-line and the editor form.
 */
#include "layout_editor/core/feld_prop_logik.h"

#include <cmath>
#include <optional>

#include "contract/field_model/form_feld.h"
#include "contract/field_model/layout_modus.h"
#include "core/fehler.h"
#include "core/ini.h"
#include "core/text.h"
#include "layout_editor/core/druckfeld_editor.h"

namespace dorvala::layout_editor {

namespace {

// Every message of this logic goes out under the dialog's title.
void zeigen(platform::Meldungen& m, std::string text) { m.melden(std::move(text), std::string(kDialogTitel)); }

// The characters that would break a record, a tag or a data file's key.
std::optional<std::string> unzulaessigImNamen(std::string_view name) {
    // The forbidden characters are tested in the order ";[]={}", not in name order, so "a]b;c" is
    // reported as ";".
    for (char c : std::string_view(";[]={}"))
        if (name.find(c) != std::string_view::npos)
            return std::string("Das Zeichen ") + c + " darf im Feldbezeichner nicht verwendet werden";
    // Line breaks are tested before the general control-character test so that they get their own
    // message.
    if (name.find_first_of("\r\n") != std::string_view::npos)
        return std::string("Ein Zeilenumbruch darf im Feldbezeichner nicht verwendet werden");
    // unsigned char keeps bytes from 0x80 upward (UTF-8 umlauts) from reading as negative and
    // being refused; only 0x00–0x1F and 0x7F fail.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F)
            return std::string("Ein Steuerzeichen darf im Feldbezeichner nicht verwendet werden");
    return std::nullopt;
}

// A name already used by another field: list entries compared whole, trimmed,
// without regard to letter case. The field's own entry does not count.
bool schonVerwendet(std::string_view name, const FeldProp& fp) {
    // Every matching list entry counts, and the field's own name is allowed once. Renaming "Kunde"
    // to "kunde" with one "Kunde" in the list gives treffer 1 and eigene 1, so the rename passes.
    int treffer = 0;
    for (const std::string& eintrag : contract::namensListeEintraege(fp.NamensListe))
        if (gleichOhneGrossKlein(trimmen(eintrag), name)) ++treffer;
    const int eigene = (!fp.Feldname.empty() && gleichOhneGrossKlein(fp.Feldname, name)) ? 1 : 0;
    return treffer > eigene;
}

// Switches are stored as -1 for yes and 0 for no.
std::int16_t flag(bool ja) { return ja ? -1 : 0; }

// Position, size and font size from the dialog's boxes (raises on a box that
// is no number); `geaendert` is set when one of them differs.
void zahlenUebernehmen(const FeldPropEingaben& e, FeldProp& neu, bool& geaendert) {
    // zuSingle raises LaufzeitFehler on a non-number; boxes before the bad one are already copied
    // into `neu`, which the callers then throw away.
    auto zahl = [&](const std::string& box, float& member) {
        const float v = zuSingle(box);
        if (v != member) {
            member = v;
            geaendert = true;
        }
    };
    // The "Länge" box feeds Breite.
    zahl(e.links, neu.Links);
    zahl(e.oben, neu.Oben);
    zahl(e.laenge, neu.Breite);
    zahl(e.hoehe, neu.Hoehe);
    zahl(e.schriftgroesse, neu.Schriftgrad);
}

// Font name, alignment and the four switches, compared with the field as it was.
void stilUebernehmen(const FeldPropEingaben& e, const FeldProp& fp, std::int16_t ausrichtung, FeldProp& neu,
                     bool& geaendert) {
    // The font name is trimmed before the comparison, so trailing blanks alone are no change.
    const std::string schrift = trimmen(e.schriftart);
    if (schrift != fp.Schriftart) {
        neu.Schriftart = schrift;
        geaendert = true;
    }
    if (ausrichtung != fp.Ausrichtung) {
        neu.Ausrichtung = ausrichtung;
        geaendert = true;
    }
    // The comparison goes through flag, so a stored 1 with the box on "Ja" counts as changed and
    // is normalised to -1.
    auto schalter = [&](bool ja, std::int16_t& member) {
        if (flag(ja) != member) {
            member = flag(ja);
            geaendert = true;
        }
    };
    schalter(e.fett, neu.Fett);
    schalter(e.kursiv, neu.Kursiv);
    schalter(e.unterstrichen, neu.Unterstrichen);
    schalter(e.sichtbar, neu.Sichtbar);
}

}  // namespace

// Labels show their content instead of a name, check boxes lock the font boxes, and ModusMV 0
// means the contract form.
FeldPropAnsicht ansichtFuer(const FeldProp& fp) {
    FeldPropAnsicht a;
    a.namensBeschriftung = fp.Art == "lbl" ? "Label-Inhalt" : "Feldname";
    a.schriftGesperrt = fp.Art == "chk";
    a.vertragsformular = fp.ModusMV == 0;
    a.typGesperrt = fp.ModusMV != 0;
    a.labelEditor = fp.Art == "lbl";
    return a;
}

FeldPropEingaben eingabenLaden(FeldProp& fp) {
    FeldPropEingaben e;
    if (fp.Art == "lbl") {
        // A label's name box shows LabelText in one-line form; PropCaptText is seeded so the label
        // editor starts from the current text.
        e.name = contract::einzeilig(fp.LabelText);
        fp.PropCaptText = fp.LabelText;
    } else {
        e.name = fp.Feldname;
    }
    e.links = singleZuText(fp.Links);
    e.oben = singleZuText(fp.Oben);
    e.laenge = singleZuText(fp.Breite);
    e.hoehe = singleZuText(fp.Hoehe);
    e.schriftgroesse = singleZuText(fp.Schriftgrad);
    e.reihenfolge = std::to_string(fp.Reihenfolge);
    e.ausrichtung = std::to_string(fp.Ausrichtung);
    e.schriftart = fp.Schriftart;
    e.fett = fp.Fett != 0;
    e.kursiv = fp.Kursiv != 0;
    e.unterstrichen = fp.Unterstrichen != 0;
    e.sichtbar = fp.Sichtbar != 0;
    // A stored type outside 0..7 becomes -1, which leaves the type list without a selection.
    e.typ = (fp.Typ >= 0 && fp.Typ < static_cast<int>(kTypNamen.size())) ? fp.Typ : -1;
    return e;
}

// Returning the code itself lets Backspace (8) and Enter (13) through; 0 tells the caller to
// swallow the key.
int nurZiffern(int code) {
    if (code < 32) return code;
    if (code >= '0' && code <= '9') return code;
    return 0;
}

// Only "chk" blocks whose Steuerelement ends in "00" qualify; a key ending in "01" does not.
bool istKopiervorlagenSchluessel(const FeldProp& fp) {
    return fp.Art == "chk" && fp.Steuerelement.size() >= 2 &&
           fp.Steuerelement.compare(fp.Steuerelement.size() - 2, 2, "00") == 0;
}

bool propSpeichernVB(FeldProp& fp, const FeldPropEingaben& e, const std::filesystem::path& paramDatei,
                     platform::Meldungen& meldungen, Fokus* fokus) {
    auto ablehnen = [&](std::string text, Fokus f) {
        zeigen(meldungen, std::move(text));
        if (fokus) *fokus = f;
        return false;
    };
    // Cleared first so that a caller reads Keiner after success and after failures that name no
    // box.
    if (fokus) *fokus = Fokus::Keiner;

    // Copy templates are refused before any box is read.
    if (istKopiervorlagenSchluessel(fp))
        return ablehnen("Diese Checkbox wird nur als Kopiervorlage benutzt", Fokus::Keiner);

    FeldProp neu = fp;
    bool geaendert = false;

    // Only "txt" and "chk" blocks have their name checked; other kinds skip this step.
    if (fp.Art == "txt" || fp.Art == "chk") {
        const std::string name = trimmen(e.name);
        if (name.empty()) return ablehnen("Bitte einen eindeutigen Bezeichner für dieses Feld eingeben", Fokus::Name);
        if (auto fehler = unzulaessigImNamen(name)) return ablehnen(*fehler, Fokus::Name);
        if (name != fp.Feldname) {
            if (schonVerwendet(name, fp)) return ablehnen("Der Feldbezeichner wurde bereits verwendet", Fokus::Name);
            neu.Feldname = name;
            geaendert = true;
        }
    } else if (fp.Art == "lbl") {
        // The label text is reduced to one line before the ";" test.
        const std::string text = contract::einzeilig(e.name);
        // A ";" would shift every field behind field 12 of the record.
        if (text.find(';') != std::string::npos)
            return ablehnen("Das Zeichen ; darf im Label-Inhalt nicht verwendet werden", Fokus::Name);
        if (text != fp.LabelText) {
            neu.LabelText = text;
            geaendert = true;
        }
    }

    std::int16_t reihenfolge = fp.Reihenfolge;
    std::int16_t ausrichtung = 0;
    try {
        // istNumerisch runs first so that an empty or non-numeric box yields nullopt instead of an
        // exception; the half-step bounds accept -0.4 and 32767.4 but refuse -0.5 and 32767.5.
        const auto r = istNumerisch(e.reihenfolge) ? zahlLesen(e.reihenfolge) : std::nullopt;
        if (!r || *r < -0.5 || *r >= 32767.5)
            return ablehnen("Bitte als Reihenfolge eine ganze Zahl von 0 bis 32767 eingeben", Fokus::Reihenfolge);
        reihenfolge = zuInteger(*r);
    } catch (const LaufzeitFehler&) {
        return ablehnen("Bitte als Reihenfolge eine ganze Zahl von 0 bis 32767 eingeben", Fokus::Reihenfolge);
    }
    try {
        // Only zuInteger's own failure refuses the alignment; no further range test is made here.
        ausrichtung = zuInteger(e.ausrichtung);
    } catch (const LaufzeitFehler&) {
        return ablehnen("Bitte als Ausrichtung eine ganze Zahl von -32768 bis 32767 eingeben", Fokus::Ausrichtung);
    }

    // A bad position, size or font-size box gets the generic error text and no focus.
    try {
        zahlenUebernehmen(e, neu, geaendert);
    } catch (const LaufzeitFehler& f) {
        zeigen(meldungen, fehlerMeldung("propSpeichernVB", f));
        return false;
    }

    // NeueReihenfolge is set together with Reihenfolge, and only when the order really differs.
    if (reihenfolge != fp.Reihenfolge) {
        neu.Reihenfolge = reihenfolge;
        neu.NeueReihenfolge = reihenfolge;
        geaendert = true;
    }
    stilUebernehmen(e, fp, ausrichtung, neu, geaendert);
    // Typ -1 (nothing chosen) keeps the stored type.
    if (e.typ >= 0 && e.typ != fp.Typ) {
        neu.Typ = static_cast<std::int16_t>(e.typ);
        geaendert = true;
    }

    // When nothing changed, no write is made and Geaendert is left as it was.
    if (!geaendert) return true;

    if (!iniSchreiben(contract::kAbschnittVBFelder, neu.Steuerelement, paramDatei,
                      contract::formFeldAusFeldProp(neu))) {
        zeigen(meldungen, contract::schreibFehlerText(paramDatei));
        return false;
    }
    // Geaendert is marked only after the write has succeeded.
    neu.Geaendert = -1;
    fp = std::move(neu);
    return true;
}

// The record is Steuerelement followed by 15 values separated by ";", with Feldname as the 11th
// value; the font name and Feldname go in as they stand.
std::string druckFeldSatz(const FeldProp& fp, float linkerRand, float obererRand) {
    // Any non-zero switch is written as "-1".
    const auto schalter = [](std::int16_t v) { return std::string(v != 0 ? "-1" : "0"); };
    std::string r = fp.Steuerelement;
    const auto add = [&](const std::string& teil) {
        r += ';';
        r += teil;
    };
    // Links and Oben are doubles after the margin conversion, so they use zahlZuText instead of
    // singleZuText.
    add(zahlZuText(satzLinks(fp.Links, linkerRand)));
    add(zahlZuText(satzOben(fp.Oben, obererRand)));
    add(singleZuText(fp.Breite));
    add(singleZuText(fp.Hoehe));
    add(fp.Schriftart);
    add(singleZuText(fp.Schriftgrad));
    add(schalter(fp.Fett));
    add(schalter(fp.Kursiv));
    add(schalter(fp.Unterstrichen));
    add(schalter(fp.Sichtbar));
    add(fp.Feldname);
    add(std::to_string(fp.Seite));
    add(std::to_string(fp.Typ));
    add("-1");
    add(std::to_string(fp.Ausrichtung));
    return r;
}

// Unlike the contract-form save, this one has no copy-template test and no order box, needs a
// valid type, and always writes.
bool propSpeichernMV(FeldProp& fp, const FeldPropEingaben& e, const std::filesystem::path& paramDatei, float linkerRand,
                     float obererRand, platform::Meldungen& meldungen, Fokus* fokus) {
    auto ablehnen = [&](std::string text, Fokus f) {
        zeigen(meldungen, std::move(text));
        if (fokus) *fokus = f;
        return false;
    };
    if (fokus) *fokus = Fokus::Keiner;

    FeldProp neu = fp;
    bool geaendert = false;

    const std::string name = trimmen(e.name);
    if (name.empty()) return ablehnen("Bitte einen eindeutigen Bezeichner für dieses Feld eingeben", Fokus::Name);
    if (auto fehler = unzulaessigImNamen(name)) return ablehnen(*fehler, Fokus::Name);
    if (name != fp.Feldname) {
        if (schonVerwendet(name, fp)) return ablehnen("Der Feldbezeichner wurde bereits verwendet", Fokus::Name);
        neu.Feldname = name;
        geaendert = true;
    }

    std::int16_t ausrichtung = 0;
    try {
        ausrichtung = zuInteger(e.ausrichtung);
    } catch (const LaufzeitFehler&) {
        return ablehnen("Bitte als Ausrichtung eine ganze Zahl von -32768 bis 32767 eingeben", Fokus::Ausrichtung);
    }
    // When nothing is chosen, the stored type is used; if that is also outside 0..7 (e.g. -1), the
    // save is refused.
    const int typ = e.typ >= 0 ? e.typ : fp.Typ;
    if (typ < 0 || typ >= static_cast<int>(kTypNamen.size()))
        return ablehnen("Der Feld-Typ muss zwischen 0 und 7 liegen", Fokus::Keiner);

    try {
        zahlenUebernehmen(e, neu, geaendert);
    } catch (const LaufzeitFehler& f) {
        zeigen(meldungen, fehlerMeldung("propSpeichernMV", f));
        return false;
    }

    stilUebernehmen(e, fp, ausrichtung, neu, geaendert);
    if (typ != fp.Typ) {
        neu.Typ = static_cast<std::int16_t>(typ);
        geaendert = true;
    }

    // Written in every case once the name has passed: the silent save of a
    // placed or moved field relies on it.
    if (!iniSchreiben(kAbschnittRtfFelder, neu.Steuerelement, paramDatei, druckFeldSatz(neu, linkerRand, obererRand))) {
        zeigen(meldungen, contract::schreibFehlerText(paramDatei));
        return false;
    }
    // fp is replaced in every successful case, but Geaendert is marked only when a box differed.
    if (geaendert) neu.Geaendert = -1;
    fp = std::move(neu);
    return true;
}

// The last three characters become the copy source, so a key ending in "012" gives 12; a
// non-numeric tail gives -1.
void feldKopieren(FeldProp& fp) {
    try {
        fp.KopierQuelle = zuInteger(zeichenRechts(fp.Steuerelement, 3));
    } catch (const LaufzeitFehler&) {
        fp.KopierQuelle = -1;
    }
}

// Only the record in the file is emptied; the block in memory keeps its values, and the user is
// asked to restart.
bool feldZuruecksetzen(const FeldProp& fp, const std::filesystem::path& paramDatei, platform::Meldungen& meldungen) {
    if (istKopiervorlagenSchluessel(fp)) {
        zeigen(meldungen, "Diese Checkbox wird nur als Kopiervorlage benutzt");
        return false;
    }
    if (!iniSchreiben(contract::kAbschnittVBFelder, fp.Steuerelement, paramDatei, "")) {
        zeigen(meldungen, contract::schreibFehlerText(paramDatei));
        return false;
    }
    zeigen(meldungen, "Bitte das Programm erneut starten");
    return true;
}

// Each CR LF pair becomes a lone LF by dropping the CR, so "a\r\nb" gives "a\nb"; a lone CR stays.
std::string labelTextMehrzeilig(std::string_view propCaptText) {
    const std::string t = umbruchDekodieren(propCaptText);
    std::string r;
    r.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') continue;
        r += t[i];
    }
    return r;
}

std::string labelTextEinzeilig(std::string_view editorText) { return contract::einzeilig(editorText); }

}  // namespace dorvala::layout_editor
