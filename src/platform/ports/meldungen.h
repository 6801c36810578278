#pragma once
// Message boxes and questions, as the forms and dialogs show them.

#include <string>
#include <string_view>
#include <vector>

namespace dorvala::platform {

// Button sets of a message box (in the order the buttons stand in the box).
enum class Knoepfe {
    OK,                              // OK
    OKAbbrechen,                     // OK, Abbrechen
    JaNein,                          // Ja, Nein
    JaNeinAbbrechen,                 // Ja, Nein, Abbrechen
    WiederholenAbbrechen,            // Wiederholen, Abbrechen
    AbbrechenWiederholenIgnorieren,  // Abbrechen (abort), Wiederholen, Ignorieren
};

// Icon of the box.
enum class Symbol { Keins, Information, Ausrufezeichen, Kritisch, Frage };

// Which button has the focus when the box opens (counted from the left).
enum class StandardKnopf { Erster, Zweiter, Dritter };

// The button the user pressed. `Abbrechen` is the cancel button of the
// OK/Abbrechen, Ja/Nein/Abbrechen and Wiederholen/Abbrechen sets; `Abbruch`
// is the first button of Abbrechen/Wiederholen/Ignorieren (it carries the
// same caption "Abbrechen", but it is a different answer).
enum class Antwort { OK, Abbrechen, Abbruch, Ja, Nein, Wiederholen, Ignorieren };

// One message box. An empty title means a box with no title of its own:
// it shows the program title (dorvala::kProgrammTitel).
struct Meldung {
    std::string text;
    std::string titel;
    Knoepfe knoepfe = Knoepfe::OK;
    Symbol symbol = Symbol::Keins;
    StandardKnopf standard = StandardKnopf::Erster;
    // Captions of the buttons, left to right, in place of the set's own
    // ("OK", "Abbrechen", ...); a button without one here keeps its own.
    // The answers stay those of the set.
    std::vector<std::string> knopfTexte = {};

    friend bool operator==(const Meldung&, const Meldung&) = default;
};

// The answers of a button set, left to right.
std::vector<Antwort> knopfAntworten(Knoepfe knoepfe);

// Caption of the button that gives this answer ("OK", "Abbrechen", "Ja",
// "Nein", "Wiederholen", "Ignorieren").
std::string_view knopfText(Antwort antwort);

// Caption of the button at `position` (from 0, left to right) of the box:
// its own from knopfTexte, else that of its answer.
std::string knopfBeschriftung(const Meldung& meldung, std::size_t position);

// The answer of the default button; a default beyond the last button
// falls back to the first one.
Antwort standardAntwort(const Meldung& meldung);

// The title the box shows: its own, or the program title when empty.
std::string angezeigterTitel(const Meldung& meldung);

// Shows message boxes modally and sounds the system beep.
class Meldungen {
public:
    virtual ~Meldungen() = default;

    // Shows the box and waits for the answer. Text and title are plain
    // text: nothing in them is taken as markup.
    virtual Antwort zeigen(const Meldung& meldung) = 0;

    // The standard system beep.
    virtual void piepen() = 0;

    // Short form: a box with the given text, title (empty: program title),
    // buttons, icon and default button.
    Antwort melden(std::string text, std::string titel = {}, Knoepfe knoepfe = Knoepfe::OK,
                   Symbol symbol = Symbol::Keins, StandardKnopf standard = StandardKnopf::Erster) {
        return zeigen(Meldung{std::move(text), std::move(titel), knoepfe, symbol, standard});
    }
};

}  // namespace dorvala::platform
