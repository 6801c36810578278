// The heating-cost advance menu of the contract forms.

#include "contract/commands/vzhk_menue.h"

#include <vector>

#include "contract/field_model/form_feld.h"
#include "contract/field_model/form_model.h"
#include "contract/field_model/modell_fehler.h"
#include "core/fehler.h"
#include "core/ini.h"
#include "platform/ports/meldungen.h"

namespace dorvala::contract {

// An unknown type code gives nullopt, the same as a type whose data has no heating-cost range, so
// callers cannot tell the two apart.
std::optional<VzhkBereich> vzhkBereich(std::string_view typCode) {
    const TypDaten* typ = typDaten(typCode);
    return typ ? typ->heizkosten : std::nullopt;
}

std::string vzhkName(int posten) { return "VZHK" + std::to_string(posten); }

// Only the digits before the first character that cannot belong to the number are checked for one
// other than '0'. Example: " -0.05e3" becomes "-0.05e3"; the sign is skipped, then '0' and '.',
// and '5' gives true. "0e5" stops at 'e' and gives false, and so does "0.0.1", which stops at the
// second point.
bool vzhkWertAn(std::string_view wert) {
    // Blanks (and TAB, CR, LF) are skipped wherever they stand.
    std::string s;
    for (const char c : wert) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') s += c;
    }
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool punkt = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            if (c != '0') return true;
        } else if (c == '.' && !punkt) {
            punkt = true;
        } else {
            break;  // an exponent cannot make a zero mantissa non-zero
        }
    }
    return false;
}

// The function holds a reference to `model`, so it must not be called after the model is gone;
// each call reads the label's text as it stands then.
LabelText labelTexte(const FormModel& model) {
    return [&model](int index) -> std::optional<std::string> {
        const auto id = model.finden(ControlKind::Label, index);
        if (!id) return std::nullopt;
        return model.element(*id).text;
    };
}

VzhkLadeErgebnis vzHeizkMenueLaden(WerkzeugLeiste& leiste, const std::filesystem::path& paramDatei,
                                   const std::filesystem::path& benutzerDatei, const LabelText& beschriftung,
                                   Schalter& klicksIgnorieren, platform::Meldungen* meldungen) {
    VzhkLadeErgebnis ergebnis;
    const auto bereich = vzhkBereich(leiste.typCode());
    if (!bereich) return ergebnis;

    // The guard restores the switch's earlier value when it leaves scope, so the throws below also
    // give it back.
    auto klicksAus = klicksIgnorieren.halten();

    // First use: the parameter file's defaults become the user's settings.
    IniAbschnitt kopie{std::string(bereich->abschnitt), {}};
    // Only the first key of the range decides first use; if it is set but later keys are missing,
    // they are not copied and read as "0" further down.
    if (iniLesen(bereich->abschnitt, vzhkName(bereich->von), benutzerDatei).empty()) {
        ergebnis.uebernommen = true;
        for (int i = bereich->von; i <= bereich->bis; ++i) {
            kopie.eintraege.push_back({vzhkName(i), iniLesen(bereich->abschnitt, vzhkName(i), paramDatei, "0")});
        }
        // The whole range is written in one call as one section.
        const Erfolg geschrieben = iniMehrereSchreiben(benutzerDatei, {kopie});
        ergebnis.geschrieben = geschrieben.ok();
        // A failed write is not fatal: the menu is still filled from `kopie`, and without
        // `meldungen` the failure is silent.
        if (!geschrieben && meldungen) meldungen->melden(schreibFehlerText(benutzerDatei, geschrieben.fehler()));
    }

    // This check comes after the copy, so a missing band still leaves the copied settings written.
    if (!leiste.band(kBandVzHeizk)) throw LaufzeitFehler(kFehlerUngueltigesArgument);
    for (int i = bereich->von; i <= bereich->bis; ++i) {
        // An empty `beschriftung` counts as a missing label; entries added before the throw stay
        // in the band.
        const auto text = beschriftung ? beschriftung(i) : std::nullopt;
        if (!text) throw modellFehler(kFehlerKeinArrayElement);
        const std::string name = vzhkName(i);
        const WerkzeugOrt ort = leiste.eintragHinzufuegen(kBandVzHeizk, i, name);
        leiste.setzeAbhakbar(ort, true);
        leiste.setzeBeschriftung(ort, *text);
        std::string wert;
        // `geschrieben` stays true unless a copy was tried and failed, so the else branch only
        // runs when `kopie` holds the full range and `i - von` indexes it.
        if (ergebnis.geschrieben) {
            wert = iniLesen(bereich->abschnitt, name, benutzerDatei, "0");
        } else {
            // Not stored: this session follows the values that were to be stored.
            wert = kopie.eintraege[static_cast<std::size_t>(i - bereich->von)].wert;
        }
        leiste.setzeAngehakt(ort, vzhkWertAn(wert));
    }

    return ergebnis;
}

bool vzhkAngehakt(const WerkzeugLeiste& leiste, int posten) {
    const auto ort = leiste.eintrag(kBandVzHeizk, vzhkName(posten));
    return ort && leiste.werkzeug(*ort).angehakt;
}

}  // namespace dorvala::contract
