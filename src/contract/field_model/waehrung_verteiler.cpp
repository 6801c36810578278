#include "contract/field_model/waehrung_verteiler.h"

#include <string>
#include <vector>

#include "contract/types/typ_daten.h"
#include "core/ini.h"
#include "core/text.h"

namespace dorvala::contract {

namespace {
constexpr std::string_view kPlatzhalter = "?fc";

bool steuerzeichen(char c) { return static_cast<unsigned char>(c) < 0x20; }

// A list with control characters in it, as a damaged file holds it (a TAB
// typed into the list): those at the start or end of an item go, those
// inside an item become blanks.
std::string steuerzeichenBereinigen(std::string_view roh) {
    std::string out;
    for (std::size_t i = 0; i < roh.size(); ++i) {
        const char c = roh[i];
        if (!steuerzeichen(c)) {
            out += c;
            continue;
        }
        std::size_t j = i;
        while (j < roh.size() && steuerzeichen(roh[j])) ++j;
        const bool amEnde = j == roh.size() || roh[j] == ';';
        if (!out.empty() && out.back() != ';' && !amEnde) out += ' ';
        i = j - 1;
    }
    return out;
}

// VtlListe of a section as the settings read gives it, but read whole: a
// control character does not end the list there.
std::string listeLesen(std::string_view abschnitt, const std::filesystem::path& datei) {
    if (!iniDateiPruefen(datei).ok()) return {};
    for (const IniEintrag& e : iniAbschnittRoh(abschnitt, datei))
        if (iniNamenGleich(trimmen(e.schluessel), "VtlListe"))
            return iniWertAufbereiten(steuerzeichenBereinigen(e.wert));
    return {};
}
}  // namespace

void waehrungsVorlagenMerken(FormModel& model) {
    for (ElementId id : model.arrayElemente(ControlKind::Label)) {
        const FormElement& e = model.element(id);
        if (e.text.find(kPlatzhalter) != std::string::npos && e.tag.empty()) model.setzeTag(id, e.text);
    }
}

void waehrungSetzen(FormModel& model, std::string_view waehrung) {
    for (ElementId id : model.arrayElemente(ControlKind::Label)) {
        const FormElement& e = model.element(id);
        if (e.tag.find(kPlatzhalter) != std::string::npos)
            model.setzeText(id, ersetzenErstes(e.tag, kPlatzhalter, waehrung));
    }
}

std::pair<int, int> verteilerBereich(std::string_view typCode) {
    const TypDaten* typ = typDaten(typCode);
    if (!typ) return {1, 0};
    return {typ->verteilerCombos.von, typ->verteilerCombos.bis};
}

void verteilerListeLaden(FormModel& model, FormKontext& kontext) {
    const std::string typ = kontext.mvArt.empty() ? std::string(model.typCode()) : kontext.mvArt;
    const std::string abschnitt = "FRMMAIN_" + typ;
    std::string liste = listeLesen(abschnitt, kontext.benutzerDatei);
    if (liste.empty()) liste = listeLesen(abschnitt, kontext.paramDatei);
    kontext.vtlStandard = iniLesen(abschnitt, "VtlSTN", kontext.paramDatei);

    std::vector<std::string> eintraege;
    for (int k = 1; k <= 99; ++k) {
        std::string eintrag = feldHolen(k, ";", liste);
        if (eintrag.empty()) break;
        eintraege.push_back(std::move(eintrag));
    }

    const auto [von, bis] = verteilerBereich(typ);
    for (int i = von; i <= bis; ++i)
        if (const auto id = model.finden(ControlKind::ComboBox, i)) model.setzeEintraege(*id, eintraege);
}

}  // namespace dorvala::contract
