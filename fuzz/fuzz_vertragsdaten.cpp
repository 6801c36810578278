// The contract data reader: any file must give contract data or a reason
// why not, never a fault or a hang. What was read is written back and must
// read the same again, but for control characters, which the writer stores
// as blanks; the read walk fills a real form from it; the check values and
// the layout editor's field list cope with every input.

#include <string>
#include <vector>

#include "contract/data/daten_befehle.h"
#include "contract/data/vertragsdaten.h"
#include "contract/types/form_def.h"
#include "core/ini.h"
#include "core/text.h"
#include "fuzz_eingabe.h"
#include "platform/ports/testing/test_plattform.h"

using namespace dorvala;
using namespace dorvala::contract;

namespace {

bool umSchluessel(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// A lone CR is stored as a line break (CR LF); such values do not come back
// byte for byte.
bool loseCr(const std::string& w) {
    for (std::size_t i = 0; i < w.size(); ++i)
        if (w[i] == '\r' && (i + 1 == w.size() || w[i + 1] != '\n')) return true;
    return false;
}

// What a value reads back as after a write: every control character but TAB
// and the CR LF of a line break becomes a blank, blanks around dropped.
std::string nachSchreiben(const std::string& w) {
    std::string s;
    s.reserve(w.size());
    for (std::size_t i = 0; i < w.size(); ++i) {
        const auto b = static_cast<unsigned char>(w[i]);
        if (b == '\r' && i + 1 < w.size() && w[i + 1] == '\n') {
            s += "\r\n";
            ++i;
        } else {
            s.push_back(b < 0x20 && b != '\t' ? ' ' : w[i]);
        }
    }
    return trimmen(s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    const auto datei = fuzz::arbeitsOrdner() / "Archiv.txt";
    fuzz::dateiSetzen(datei, bytes);

    const Ergebnis<Vertragsdaten> gelesen = vertragsdatenLesen(datei);
    (void)feldListeLesen(datei);
    (void)checkWertAngehakt(bytes);
    if (!gelesen) {
        fuzz::pruefen(!gelesen.fehler().text.empty(), "Lesefehler ohne Text");
        return 0;
    }

    // Every key line of the section is found under its name, and every value
    // survives a write and a read.
    std::vector<DatenFeld> felder;
    for (const IniEintrag& e : iniAbschnittRoh(kAbschnittFelder, datei)) {
        std::string name(e.schluessel);
        while (!name.empty() && umSchluessel(name.front())) name.erase(0, 1);
        while (!name.empty() && umSchluessel(name.back())) name.pop_back();
        if (!alsSchluesselMoeglich(name)) continue;
        const auto w = gelesen->wert(name);
        fuzz::pruefen(w.has_value(), "Schluessel nicht gefunden");
        if (!loseCr(*w)) felder.push_back({name, 1, *w});
    }
    const auto kopie = fuzz::arbeitsOrdner() / "Kopie.txt";
    std::error_code ec;
    std::filesystem::remove(kopie, ec);
    fuzz::pruefen(vertragsdatenSchreiben(kopie, felder).ok(), "Schreiben fehlgeschlagen");
    if (!felder.empty()) {
        const Ergebnis<Vertragsdaten> zurueck = vertragsdatenLesen(kopie);
        fuzz::pruefen(zurueck.ok(), "Kopie nicht lesbar");
        for (const DatenFeld& f : felder)
            fuzz::pruefen(zurueck->wert(f.name) == nachSchreiben(*gelesen->wert(f.name)), "Wert veraendert");
    }

    // The read walk on the commercial form (the one with the most rules).
    static FormModel model(formGEW());
    static platform::testing::TestPlattform tp;
    static startup::StartZustand start;
    static VertragsZustand vertrag;
    static FormZustand form;
    static VertragsdatenBefehle befehle(model, vertrag, form, start, tp.plattform);
    tp.meldungen.zuruecksetzen();
    befehle.felderLesen(*gelesen);
    fuzz::pruefen(!vertrag.ladenLaeuft && !form.klicksIgnorieren, "Schalter nicht zurueckgesetzt");
    return 0;
}
