#pragma once
// A small contract form of five pages for the field-model tests, a
// temporary parameter file and a printable picture of a whole model.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "contract/field_model/form_kontext.h"
#include "contract/field_model/form_model.h"
#include "contract/types/form_def.h"
#include "platform/ports/testing/meldungen_double.h"

namespace dorvala::contract::testfixture {

using K = ControlKind;

inline constexpr PageDef kSeiten[] = {{"Parteien"}, {"Miete"}, {"Staffel"}, {"Leer"}, {"Kosten"}};

// Form order (ids): 0 chkM0, 1 lblM0, 2 txtM0, 3 txtM1, 4 txtM91, 5 cboM0, 6 chkM1, 7 lblM1,
// 8 chkM100, 9 txtM100, 10 lblM2, 11 chkM101, 12 line, 13 button 0, 14 chkM200, 15 lblM5,
// 16 lblM6, 17 chkM300, 18 chkM400, 19 cboM401, 20 cboM423, 21 lblM401.
inline constexpr ControlDef kElemente[] = {
    {K::CheckBox, 0, 0, {}, {}, kNone, 0, 11360, 45, 195, 195},
    {K::Label, 0, 0, {}, "zwischen", kNone, 0, 60, 100, 1000, 225},
    {K::TextBox, 0, 0, "[NAME:0.0 Vermieter Zeile 1][TYP:1][LEN:160][SPR:1]", {}, kNone, 0, 1100, 100, 10300, 285},
    {K::TextBox, 1, 0, "[NAME:0.0 Vermieter Zeile 2][TYP:1][LEN:160][SPR:0]", {}, kNone, 0, 1100, 400, 10300, 285},
    {K::TextBox, 91, 0, "[NAME:0.0 Text MV-Stand][TYP:1]", {}, kHidden, 50, 0, 0, 1000, 285},
    {K::ComboBox, 0, 0, "[NAME:0.0 Mieter 1 Geburtsdatum][TYP:2]", {}, kNone, 0, 1100, 700, 1500, 285},
    {K::CheckBox, 1, 0, "[NAME:0.0 Garten]", "Garten", kNone, 0, 60, 1000, 2000, 255},
    {K::Label, 1, 0, {}, "?fc)", kNone, 0, 2700, 700, 400, 225},
    {K::CheckBox, 100, 1, {}, {}, kNone, 0, 11360, 45, 195, 195},
    {K::TextBox, 100, 1, "[NAME:4.1 Kaltmiete][TYP:3]", {}, kRightAligned, 0, 2000, 100, 1500, 285},
    {K::Label, 2, 1, {}, "§ 4  1. Die Miete beträgt monatlich", kBold, 0, 60, 100, 1900, 225},
    {K::CheckBox, 101, 1, "[NAME:2.2 Laufzeit unbest.Zeit]", "2. Der Mietvertrag läuft auf unbestimmte Zeit.", kBold, 0,
     60, 500, 5000, 255},
    {K::Line, 1, 1, {}, {}, kNone, 0, 3845, 100, 0, 2000},
    {K::BlockButton, 0, 1, {}, "    Text bearbeiten", kNone, 0, 10000, 400, 915, 555},
    {K::CheckBox, 200, 2, {}, {}, kNone, 0, 11360, 45, 195, 195},
    {K::Label, 5, 2, {}, "1. Von ?fc", kNone, 0, 60, 300, 900, 225},
    {K::Label, 6, 2, {}, "?fc und ?fc", kNone, 0, 60, 600, 900, 225},
    {K::CheckBox, 300, 3, {}, {}, kNone, 0, 11360, 45, 195, 195},
    {K::CheckBox, 400, 4, {}, {}, kNone, 0, 11360, 45, 195, 195},
    {K::ComboBox, 401, 4, "[NAME:4.2.1 Wasserversorgung Verteiler][TYP:1]", {}, kNone, 0, 2650, 100, 1120, 285},
    {K::ComboBox, 423, 4, "[NAME:4.2.2.3 UntersTrinkwVerordnung Verteiler][TYP:1]", {}, kNone, 0, 2650, 400, 1120, 285},
    {K::Label, 401, 4, {}, "2.1     Wasserversorgung", kNone, 0, 60, 100, 2550, 225},
};

inline const FormDef& testForm() {
    static const FormDef def{"WR", "Testvertrag", 11880, 8610, kSeiten, kElemente};
    return def;
}

// A fresh folder per test, removed at the end.
class TempOrdner {
public:
    TempOrdner() {
        static int zaehler = 0;
        pfad_ = std::filesystem::temp_directory_path() /
                ("dorvala_feld_" + std::to_string(::getpid()) + "_" + std::to_string(++zaehler));
        std::filesystem::remove_all(pfad_);
        std::filesystem::create_directories(pfad_);
    }
    ~TempOrdner() {
        std::error_code ec;
        std::filesystem::remove_all(pfad_, ec);
    }
    const std::filesystem::path& pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
};

// Writes the lines joined by CR LF (bytes as given).
inline void dateiSchreiben(const std::filesystem::path& p, const std::vector<std::string>& zeilen) {
    std::ofstream f(p, std::ios::binary);
    for (const auto& z : zeilen) f << z << "\r\n";
}

inline std::string dateiInhalt(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Parameter file with a [VBFELDER] section holding the given lines.
inline void paramDateiMit(const std::filesystem::path& p, const std::vector<std::string>& saetze) {
    std::vector<std::string> z{"[PARAM]", "WAEHRUNG=EUR", "[VBFELDER]"};
    z.insert(z.end(), saetze.begin(), saetze.end());
    z.push_back("");
    z.push_back("[RTFFELDER]");
    z.push_back("txtMain001=txtMain001;1;2;3");
    dateiSchreiben(p, z);
}

struct Umgebung {
    TempOrdner ordner;
    platform::testing::MeldungenDouble meldungen;
    FormKontext kontext;
    // For the form of type `art`: its code and its parameter file name.
    explicit Umgebung(std::string_view art = "WR") {
        kontext.paramDatei = ordner.pfad() / (std::string(art) + "prgparam.txt");
        kontext.benutzerDatei = ordner.pfad() / "Benutzer.txt";
        kontext.mvArt = std::string(art);
        kontext.meldungen = &meldungen;
        // Every box here has only an OK button; the tests look at the boxes shown.
        meldungen.reaktion = [](const platform::Meldung&) { return platform::Antwort::OK; };
    }
};

// The form of one type on a fresh model, with an empty parameter file.
struct TypModell {
    Umgebung u;
    FormModel m;
    explicit TypModell(std::string_view art) : u(art), m(*formFuerTyp(art)) { paramDateiMit(u.kontext.paramDatei, {}); }
    // The element of a control, with a test failure (and element 0) when the form lacks it.
    ElementId id(ControlKind k, int i) {
        const auto r = m.finden(k, i);
        EXPECT_TRUE(r.has_value()) << arrayName(k) << i;
        return r.value_or(0);
    }
    const FormElement& el(ControlKind k, int i) { return m.element(id(k, i)); }
};

inline std::string farbText(const std::optional<Farbe>& f) {
    if (!f) return "-";
    return std::to_string(f->rot) + "/" + std::to_string(f->gruen) + "/" + std::to_string(f->blau);
}

// Everything of a model, one control per line, then the tab order.
inline std::string abbild(const FormModel& m) {
    std::ostringstream o;
    for (ElementId id = 0; id < m.anzahl(); ++id) {
        const FormElement& e = m.element(id);
        o << static_cast<int>(e.art) << ' ' << e.index << " s" << e.seite << " [" << e.tag << "] '" << e.text << "' "
          << e.angehakt << e.aktiv << e.sichtbar << ' ' << e.links << ',' << e.oben << ',' << e.breite << ',' << e.hoehe
          << ' ' << e.schriftart << ' ' << e.schriftgrad << ' ' << e.fett << e.kursiv << e.unterstrichen << ' '
          << farbText(e.vordergrund) << ' ' << farbText(e.hintergrund) << " m" << e.maxLaenge << " a" << e.ausrichtung
          << " e" << e.ebene << " n" << e.eintraege.size() << '\n';
    }
    o << "tab:";
    for (ElementId id : m.tabFolge()) o << ' ' << id;
    return o.str();
}

// Counts the notifications of a model.
class Zaehler : public FormBeobachter {
public:
    void elementGeaendert(const FormModel&, ElementId, std::uint32_t) override { ++geaendert; }
    void elementErzeugt(const FormModel&, ElementId) override { ++erzeugt; }
    void tabFolgeGeaendert(const FormModel&) override { ++tab; }
    int geaendert = 0;
    int erzeugt = 0;
    int tab = 0;
};

}  // namespace dorvala::contract::testfixture
