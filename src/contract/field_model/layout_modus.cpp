/*
 * Carries out the layout-mode steps on a form model and its [VBFELDER] records. feldEigenschaften
 * fills the block from a control and runs the dialog. After a save it moves the control in the tab
 * order, rewrites every stored tab index with tabIndizesSpeich and reloads with FelderLaden. After
 * a copy request, kopieErzeugen writes the copy's record before creating its element. Errors are
 * caught and become messages, which are dropped when the context has no message sink.
 */
#include "contract/field_model/layout_modus.h"

#include <cstdio>
#include <optional>
#include <string>
#include <unordered_map>

#include "contract/field_model/feld_tags.h"
#include "contract/field_model/felder_laden.h"
#include "contract/field_model/form_feld.h"
#include "contract/field_model/modell_fehler.h"
#include "core/fehler.h"
#include "core/ini.h"
#include "core/text.h"

namespace dorvala::contract {

namespace {

void melden(const FormKontext& k, std::string text) {
    if (k.meldungen) k.meldungen->melden(std::move(text));
}

// Pads the index to at least three digits, e.g. 14 gives "014", as in the control keys.
std::string dreiStellig(int index) {
    char z[16];
    std::snprintf(z, sizeof z, "%03d", index);
    return z;
}

std::optional<ElementId> kopieErzeugen(FormModel& m, FeldProp& fp, const FormKontext& k, ControlKind art,
                                       std::string_view prozedur) {
    // The page hundred of the source; the copy takes the smallest free index in it.
    const int quelle = fp.KopierQuelle;
    // Example: source 705 lies in hundred 7, so indices 700 to 799 are tried, and 7 is also the
    // page panel the copy goes on; a negative source falls back to hundred 0.
    const int seite = quelle >= 0 ? quelle / 100 : 0;
    const int start = seite * 100;
    int neu = -1;
    for (int i = start; i < start + 100; ++i)
        if (!m.finden(art, i)) {
            neu = i;
            break;
        }
    if (neu < 0) {
        melden(k,
               "Auf dieser Seite ist kein Index für ein neues Feld dieser Art mehr frei. "
               "Das Feld wurde nicht kopiert.");
        return std::nullopt;
    }

    std::optional<ElementId> id;
    try {
        const auto quellId = m.finden(art, quelle);
        // A source index without an element raises error 340, which the catch below turns into a
        // message.
        if (!quellId) throw modellFehler(kFehlerKeinArrayElement);

        // The record is written first: when it cannot be stored, no copy
        // appears on the form (the message says nothing was saved).
        FeldProp kopie = fp;
        kopie.Links += 200;
        kopie.Oben += 100;
        kopie.Sichtbar = -1;
        kopie.Feldname.clear();
        kopie.Steuerelement = std::string(arrayName(art)) + dreiStellig(neu);
        // The tab place right after the source; setzeTabIndex below puts the copy there, so the
        // controls behind it move one place back.
        const int reihenfolge = m.tabIndex(*quellId) + 1;
        // The type and alignment fields are filled from the block only for text boxes; other kinds
        // get an empty type and alignment 0.
        const bool text = art == ControlKind::TextBox;
        // The copy is visible, has no name and follows its source in the tab
        // order.
        const std::string satz =
            formFeldSatz(kopie, {
                                    .feldname = "",
                                    .reihenfolge = std::to_string(reihenfolge),
                                    .typ = text ? std::to_string(kopie.Typ) : std::string(),
                                    .ausrichtung = text ? std::to_string(kopie.Ausrichtung) : std::string("0"),
                                });
        if (!iniSchreiben(kAbschnittVBFelder, kopie.Steuerelement, k.paramDatei, satz)) {
            melden(k, schreibFehlerText(k.paramDatei));
            return std::nullopt;
        }
        // The block takes over the copy's values only once the record is stored, so a failed write
        // leaves it as it was.
        fp = std::move(kopie);

        // From here on id is set, so when a later step throws, the message is shown and the new
        // element is still returned.
        id = m.erzeugen(art, neu);
        m.setzeGeometrie(*id, fp.Links, fp.Oben, fp.Breite, fp.Hoehe);
        m.setzeSchriftart(*id, fp.Schriftart);
        m.setzeSchriftgrad(*id, fp.Schriftgrad);
        if (art == ControlKind::TextBox) m.setzeAusrichtung(*id, fp.Ausrichtung);
        m.setzeSchriftstil(*id, fp.Fett != 0, fp.Kursiv != 0, fp.Unterstrichen != 0);
        m.setzeSichtbar(*id, true);

        m.setzeTabIndex(*id, reihenfolge);
        // Throws error 340 when the form has no page with this hundred's number; the copy then
        // stays on the page erzeugen gave it.
        m.setzeSeite(*id, seite);
        m.nachVorne(*id);
    } catch (const LaufzeitFehler& f) {
        melden(k, fehlerMeldung(prozedur, f));
    }
    return id;
}

}  // namespace

// Example: "a;b;" gives a and b, while "a;;b" keeps the empty middle entry; the loop ends once
// start reaches the end, so a trailing ";" adds nothing and an empty list gives none.
std::vector<std::string> namensListeEintraege(std::string_view liste) {
    std::vector<std::string> r;
    std::size_t start = 0;
    while (start < liste.size()) {
        const auto ende = liste.find(';', start);
        if (ende == std::string_view::npos) {
            r.emplace_back(liste.substr(start));
            break;
        }
        r.emplace_back(liste.substr(start, ende - start));
        start = ende + 1;
    }
    return r;
}

void getAlleNamen(const FormModel& model, FeldProp& fp, const FormKontext& kontext) {
    // The list is cleared first, so after an error it holds the names gathered up to the failing
    // control.
    fp.NamensListe.clear();
    try {
        for (ElementId id = 0; id < model.anzahl(); ++id) {
            const FormElement& e = model.element(id);
            if (e.art != ControlKind::TextBox && e.art != ControlKind::CheckBox && e.art != ControlKind::ComboBox)
                continue;
            fp.NamensListe += feldName(e.tag);
            fp.NamensListe += ';';
        }
    } catch (const LaufzeitFehler& f) {
        melden(kontext, fehlerMeldung("getAlleNamen", f));
    }
}

void tabIndizesSpeich(FormModel& model, const FormKontext& kontext) {
    try {
        const auto zeilen = vbFelderLesen(kontext.paramDatei);
        if (!zeilen) {
            melden(kontext, fehlerMeldung("tabIndizesSpeich", LaufzeitFehler(zeilen.fehler().nummer)) + "\n" +
                                zeilen.fehler().text);
            return;
        }
        if (zeilen->empty()) return;

        std::unordered_map<std::string, std::string> saetze;
        // Keys are compared in capitals; two records that differ only in case raise an error,
        // which is caught below before anything is written.
        for (const VbFeldZeile& z : *zeilen)
            if (!saetze.emplace(grossbuchstaben(z.schluessel), z.satz).second)
                throw LaufzeitFehler(kFehlerSchluesselVorhanden);

        IniAbschnitt neu{std::string(kAbschnittVBFelder), {}};
        for (ElementId id = 0; id < model.anzahl(); ++id) {
            const FormElement& e = model.element(id);
            if (!e.istArrayElement()) continue;
            const std::string schl = elementSchluessel(e.art, e.index);
            const auto it = saetze.find(grossbuchstaben(schl));
            // Controls without a record, or with an empty one, are left out rather than given a
            // new record.
            if (it == saetze.end() || it->second.empty()) continue;
            // A short record is lengthened with empty fields, never cut.
            std::string satz = feldErsetzen(kFfReihenfolge, ";", it->second, std::to_string(model.tabIndex(id)));
            if (satz != it->second) neu.eintraege.push_back({schl, std::move(satz)});
        }
        if (!neu.eintraege.empty() && !iniMehrereSchreiben(kontext.paramDatei, {neu}))
            melden(kontext, schreibFehlerText(kontext.paramDatei));
    } catch (const LaufzeitFehler& f) {
        melden(kontext, fehlerMeldung("tabIndizesSpeich", f));
    }
}

std::optional<ElementId> neuesEingFeld(FormModel& model, FeldProp& fp, const FormKontext& kontext) {
    return kopieErzeugen(model, fp, kontext, ControlKind::TextBox, "neuesEingFeld");
}

std::optional<ElementId> neueCaption(FormModel& model, FeldProp& fp, const FormKontext& kontext) {
    return kopieErzeugen(model, fp, kontext, ControlKind::Label, "neueCaption");
}

std::optional<ElementId> neueChkBox(FormModel& model, FeldProp& fp, const FormKontext& kontext) {
    return kopieErzeugen(model, fp, kontext, ControlKind::CheckBox, "neueChkBox");
}

void feldEigenschaften(FormModel& model, ElementId element, FeldProp& fp, const FormKontext& kontext,
                       const FeldPropDialog& dialog) {
    const FormElement& e = model.element(element);
    fp.Steuerelement = elementSchluessel(e.art, e.index);
    fp.Links = e.links;
    fp.Oben = e.oben;
    fp.Breite = e.breite;
    fp.Hoehe = e.hoehe;
    fp.Schriftart = e.schriftart;
    fp.Schriftgrad = e.schriftgrad;
    fp.Fett = e.fett ? -1 : 0;
    fp.Kursiv = e.kursiv ? -1 : 0;
    fp.Unterstrichen = e.unterstrichen ? -1 : 0;
    fp.Reihenfolge = static_cast<std::int16_t>(model.tabIndex(element));
    fp.Ausrichtung = static_cast<std::int16_t>(e.ausrichtung);
    fp.Sichtbar = e.sichtbar ? -1 : 0;
    // A tag marked as deleted shows the control as hidden in the dialog, whatever its actual
    // visibility.
    if (geloeschtMarkiert(e.tag)) fp.Sichtbar = 0;
    // Check boxes and text fields hand over their field name, and labels their caption on one
    // line; other kinds leave both fields as they were.
    if (fp.Art == "chk" || fp.Art == "txt")
        fp.Feldname = feldName(e.tag);
    else if (fp.Art == "lbl")
        fp.LabelText = einzeilig(e.text);
    fp.Typ = static_cast<std::int16_t>(wertTypCode(wertTyp(e.tag)));
    // These three hold the values that mean "untouched" to the code below: -1 for no new tab
    // place, 0 for nothing saved, and -1 for no copy requested.
    fp.NeueReihenfolge = -1;
    fp.Geaendert = 0;
    fp.KopierQuelle = -1;
    getAlleNamen(model, fp, kontext);
    fp.ModusMV = kModusVertragsformular;

    dialog(fp);

    if (fp.Geaendert != 0) {
        if (fp.NeueReihenfolge != -1) {
            try {
                model.setzeTabIndex(element, fp.NeueReihenfolge);
            } catch (const LaufzeitFehler&) {
                // A negative tab index is never handed back by the dialog.
            }
            // Moving one control shifts others, so every stored tab index is rewritten before the
            // records are reloaded.
            tabIndizesSpeich(model, kontext);
        }
        FelderLaden(model, kontext);
    }
    // A copy can follow a save in the same call, since the two flags are checked independently.
    if (fp.KopierQuelle == -1) return;

    std::optional<ElementId> kopie;
    if (fp.Art == "txt")
        kopie = neuesEingFeld(model, fp, kontext);
    else if (fp.Art == "chk")
        kopie = neueChkBox(model, fp, kontext);
    else if (fp.Art == "lbl")
        kopie = neueCaption(model, fp, kontext);
    // Nothing was copied (its message is shown): nothing to store or reload.
    if (!kopie) return;
    // The copy's record already holds its tab place, but inserting it moved the later controls, so
    // all stored tab indices are rewritten before reloading.
    tabIndizesSpeich(model, kontext);
    FelderLaden(model, kontext);
}

}  // namespace dorvala::contract
