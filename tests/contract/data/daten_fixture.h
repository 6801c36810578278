/*
 * Builds, per test, a temporary program folder with one contract form model, its start, contract
 * and form state, and the contract-data commands bound to them and to the test platform.
 * DatenUmgebung owns every piece. Its constructor fills the start data, writes the user and
 * parameter files into the folder, presets two hidden text fields and only then creates the
 * commands. Small helpers write and read files byte for byte, and accessors find form elements by
 * control kind and index.
 */
#pragma once
// A contract form of one real type without a window, on a temporary program
// folder, with the contract-data commands and the platform doubles.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "contract/data/daten_befehle.h"
#include "contract/field_model/feld_tags.h"
#include "contract/field_model/form_model.h"
#include "contract/types/form_def.h"
#include "platform/ports/testing/test_plattform.h"

namespace dorvala::contract::testdaten {

namespace fs = std::filesystem;
using K = ControlKind;

inline constexpr std::string_view kTypen[] = {"WR", "EFH", "EW", "GEW", "GAR"};

class TempOrdner {
public:
    TempOrdner() {
        // Shared by every instance in the process; together with the process id it keeps the
        // folders of parallel test processes and of consecutive fixtures apart, e.g. pid 812 gives
        // dorvala_daten_812_1, then dorvala_daten_812_2.
        static int zaehler = 0;
        pfad_ = fs::temp_directory_path() /
                ("dorvala_daten_" + std::to_string(::getpid()) + "_" + std::to_string(++zaehler));
        // Clears a leftover folder of the same name so each fixture starts empty.
        fs::remove_all(pfad_);
        fs::create_directories(pfad_);
    }
    ~TempOrdner() {
        std::error_code ec;
        // Tests make files read-only or change their modes, so every entry first gets owner rights
        // back before removal; the error_code overloads put failures into ec instead of throwing.
        for (auto it = fs::recursive_directory_iterator(pfad_, fs::directory_options::skip_permission_denied, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec))
            ::chmod(it->path().c_str(), it->is_directory(ec) ? 0700 : 0600);
        ::chmod(pfad_.c_str(), 0700);
        fs::remove_all(pfad_, ec);
    }
    // Not copyable: two owners would remove the same folder.
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;
    const fs::path& pfad() const { return pfad_; }

private:
    fs::path pfad_;
};

// Creates missing parent folders and replaces any old content; binary mode keeps CR LF exactly as
// given. Failures are not reported.
inline void dateiSchreiben(const fs::path& p, std::string_view bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << bytes;
}

// Returns the exact bytes, or nothing when the file cannot be opened.
inline std::optional<std::string> dateiInhalt(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    if (!f) return std::nullopt;
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Members are built in declaration order, so the folder exists before its path is copied into the
// start data, and befehle, declared after the members passed to it, is destroyed before them.
struct DatenUmgebung {
    TempOrdner ordner;
    platform::testing::TestPlattform tp;
    startup::StartZustand start;
    VertragsZustand vertrag;
    FormZustand form;
    std::unique_ptr<FormModel> model;
    std::unique_ptr<VertragsdatenBefehle> befehle;
    std::string typ;

    explicit DatenUmgebung(std::string typCode = "WR") : typ(std::move(typCode)) {
        // An unknown type code has no form and ends construction with invalid_argument.
        const FormDef* def = formFuerTyp(typ);
        if (!def) throw std::invalid_argument("typ");
        model = std::make_unique<FormModel>(*def);
        start.programmOrdner = ordner.pfad();
        start.benutzerDatei = ordner.pfad() / "Benutzer.txt";
        start.mvArt = typ;
        start.mkVermieterZeile1 = "Hanna Beispiel Lindenweg 3";
        start.mkVermieterZeile2 = "12345 Musterstadt 0301234";
        start.zahlungAn = "Zahlstelle Beispiel";
        start.vermieterBLZ = "10020030";
        start.vermieterKontoNr = "4711";
        start.vermieterBankname = "Musterbank";
        start.vermieterIBAN = "DE02100200300000004711";
        start.vermieterBIC = "MUSTDEBBXXX";
        dateiSchreiben(start.benutzerDatei, "[BENUTZER]\r\nZwischenspeicherung=-1\r\n");
        // Parameter and archive files sit in a subfolder named after the type, e.g. WR gives
        // WR/WRprgparam.txt and WR/Archiv.txt; only the parameter file is written here.
        vertrag.paramDatei = ordner.pfad() / typ / (typ + "prgparam.txt");
        vertrag.archivDatei = ordner.pfad() / typ / "Archiv.txt";
        dateiSchreiben(vertrag.paramDatei, "[PARAM]\r\nWAEHRUNG=EUR\r\n");
        // What the form's load leaves: stand and footer line.
        setzeText(91, "Stand 02/16");
        setzeText(93, "Fusszeile " + typ);
        befehle = std::make_unique<VertragsdatenBefehle>(*model, vertrag, form, start, tp.plattform);
    }

    // An index the form lacks throws out_of_range with the kind's array name and the index, so a
    // test fails at the lookup instead of working on a wrong element.
    ElementId id(K art, int index) const {
        const auto i = model->finden(art, index);
        if (!i) throw std::out_of_range(std::string(arrayName(art)) + std::to_string(index));
        return *i;
    }
    const FormElement& el(K art, int index) const { return model->element(id(art, index)); }
    const std::string& text(int index) const { return el(K::TextBox, index).text; }
    void setzeText(int index, std::string t) { model->setzeText(id(K::TextBox, index), std::move(t)); }
    void setzeCombo(int index, std::string t) { model->setzeText(id(K::ComboBox, index), std::move(t)); }
    void setzeHaken(int index, bool an) { model->setzeAngehakt(id(K::CheckBox, index), an); }
    bool haken(int index) const { return el(K::CheckBox, index).angehakt; }

    // Every named field gets a value made from its position: text fields and
    // combo boxes a text, check boxes every other one ticked.
    void allesFuellen(const std::function<std::string(std::size_t)>& wert) {
        // n counts named fields of every kind, even kinds that get no value, so wert receives the
        // position among named fields: for named text, check and combo in that order, the text
        // gets wert(0), the check box stays unticked (n is 1) and the combo gets wert(2).
        std::size_t n = 0;
        for (ElementId i = 0; i < model->anzahl(); ++i) {
            const FormElement& e = model->element(i);
            // Fields without a name are skipped and do not advance n.
            if (feldName(e.tag).empty()) continue;
            if (e.art == K::CheckBox)
                model->setzeAngehakt(i, n % 2 == 0);
            else if (e.art == K::TextBox || e.art == K::ComboBox)
                model->setzeText(i, wert(n));
            ++n;
        }
    }
};

}  // namespace dorvala::contract::testdaten
