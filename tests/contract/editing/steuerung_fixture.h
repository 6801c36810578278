#pragma once
// A contract form's model with its field controller and recording ports:
// widths count one unit per character (lenFaktor 1, so LEN is in
// characters), today is 20.05.2026.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contract/commands/werkzeuge.h"
#include "contract/editing/feld_steuerung.h"
#include "contract/types/form_def.h"
#include "core/text.h"
#include "platform/ports/testing/ereignisse_double.h"
#include "platform/ports/testing/meldungen_double.h"
#include "platform/ports/testing/uhr_double.h"

namespace dorvala::contract::testing {

class ZeichenMass : public BreitenMass {
public:
    double breite(std::string_view text) const override { return static_cast<double>(zeichenAnzahl(text)); }
};

// Records the focus moves; the focus handling of the field that gets the
// focus runs as the window's would.
class FokusProtokoll : public FeldFokus {
public:
    struct Auswahl {
        FeldRef feld;
        int start;
        int laenge;
        friend bool operator==(const Auswahl&, const Auswahl&) = default;
    };
    FeldSteuerung* steuerung = nullptr;
    FormModel* model = nullptr;
    std::vector<FeldRef> fokus;
    std::vector<Auswahl> auswahl;
    std::vector<bool> weiter;

    void fokusSetzen(FeldRef feld) override {
        fokus.push_back(feld);
        if (steuerung && model)
            if (auto id = model->finden(feld.art, feld.index)) steuerung->fokusErhalten(*id);
    }
    void auswahlSetzen(FeldRef feld, int start, int laenge) override { auswahl.push_back({feld, start, laenge}); }
    void weiterSchalten(bool vorwaerts) override { weiter.push_back(vorwaerts); }
};

// The block editor: records what it was given and answers with `antwort`.
class BlockEditorDouble : public BlockEditor {
public:
    std::vector<std::string> gezeigt;
    int maxZeilen = 0;
    int zeichen = 0;
    int aufrufe = 0;
    BlockZeilenbreite breite;
    std::optional<std::vector<std::string>> antwort;
    std::optional<std::vector<std::string>> bearbeiten(const std::vector<std::string>& zeilen, int max, int z,
                                                       const BlockZeilenbreite& b) override {
        ++aufrufe;
        breite = b;
        gezeigt = zeilen;
        maxZeilen = max;
        zeichen = z;
        return antwort;
    }
};

class KalenderDouble : public KalenderAnzeige {
public:
    struct Ort {
        int seite, links, oben;
        Datum heute;
        friend bool operator==(const Ort&, const Ort&) = default;
    };
    std::vector<Ort> gezeigt;
    bool sichtbar = false;
    bool zeigen(int seite, int links, int oben, const Datum& heute) override {
        gezeigt.push_back({seite, links, oben, heute});
        sichtbar = true;
        return true;
    }
    void verbergen() override { sichtbar = false; }
};

// The note at a refused field: what is shown where (nullopt: none).
class HinweisDouble : public FeldHinweis {
public:
    struct Hinweis {
        FeldRef feld;
        std::string text;
    };
    std::optional<Hinweis> sichtbar;
    int gezeigt = 0;
    void zeigen(FeldRef feld, const std::string& text) override {
        ++gezeigt;
        sichtbar = Hinweis{feld, text};
    }
    void verbergen() override { sichtbar.reset(); }
};

struct SteuerungFixture {
    explicit SteuerungFixture(std::string_view typ) : model(*formFuerTyp(typ)), leiste(werkzeugLeisteFuer(typ)) {
        uhr.datum = Datum{20, 5, 2026};
        // Every box here has only OK; the tests look at what was shown.
        meldungen.reaktion = [](const platform::Meldung&) { return std::optional{platform::Antwort::OK}; };
        vertrag.lenFaktor = 1.0;
        if (typ == "GEW")
            for (int i = 401; i <= 425; ++i) leiste.eintragHinzufuegen("mnuVzHeizk", i, "VZHK" + std::to_string(i));
        steuerung = std::make_unique<FeldSteuerung>(EditierUmgebung{.model = model,
                                                                    .form = form,
                                                                    .vertrag = vertrag,
                                                                    .typ = *typDaten(typ),
                                                                    .mass = mass,
                                                                    .meldungen = meldungen,
                                                                    .uhr = uhr,
                                                                    .ereignisse = ereignisse,
                                                                    .fokus = fokus,
                                                                    .leiste = &leiste,
                                                                    .titel = "Titel " + std::string(typ),
                                                                    .kontext = &kontext,
                                                                    .blockEditor = &blockEditor,
                                                                    .kalender = &kalender,
                                                                    .hinweis = &hinweis});
        fokus.steuerung = steuerung.get();
        fokus.model = &model;
    }

    ElementId id(int index, ControlKind art = ControlKind::TextBox) const { return *model.finden(art, index); }
    const FormElement& feld(int index, ControlKind art = ControlKind::TextBox) const {
        return model.element(id(index, art));
    }
    std::string text(int index) const { return feld(index).text; }
    std::string combo(int index) const { return feld(index, ControlKind::ComboBox).text; }
    bool haken(int index) const { return feld(index, ControlKind::CheckBox).angehakt; }
    // The user clicks a check box: the box flips, then its click handler runs.
    void klicken(int index) {
        model.setzeAngehakt(id(index, ControlKind::CheckBox), !haken(index));
        steuerung->klick(id(index, ControlKind::CheckBox));
    }
    // The user types into a combo.
    void comboTippen(int index, const std::string& text) {
        model.setzeText(id(index, ControlKind::ComboBox), text);
        steuerung->geaendert(id(index, ControlKind::ComboBox));
    }
    // The user enters a combo and chooses a key from its list.
    void schluesselWaehlen(int index, const std::string& key) {
        comboTippen(index, key);
        steuerung->klick(id(index, ControlKind::ComboBox));
    }

    // The user types: the view puts the text into the model and reports it.
    void tippen(int index, const std::string& text) {
        model.setzeText(id(index), text);
        steuerung->geaendert(id(index));
    }
    // The user enters a value and leaves the field: true when it may go.
    bool eingeben(int index, const std::string& text) {
        tippen(index, text);
        return steuerung->verlassenPruefen(id(index));
    }
    void heizMarke(int posten, bool an) {
        leiste.setzeAngehakt(*leiste.eintrag("mnuVzHeizk", "VZHK" + std::to_string(posten)), an);
    }

    FormModel model;
    WerkzeugLeiste leiste;
    FormZustand form;
    VertragsZustand vertrag;
    ZeichenMass mass;
    platform::testing::MeldungenDouble meldungen;
    platform::testing::UhrDouble uhr;
    platform::testing::EreignisseDouble ereignisse;
    FokusProtokoll fokus;
    FormKontext kontext;
    BlockEditorDouble blockEditor;
    KalenderDouble kalender;
    HinweisDouble hinweis;
    std::unique_ptr<FeldSteuerung> steuerung;
};

}  // namespace dorvala::contract::testing
