#pragma once
// The form-level state of one contract form: set by its load, read by its
// activation, its pages, its field events and its commands. Every member
// starts at 0 / empty when the form is created.

#include <array>
#include <map>
#include <string>

#include "contract/field_model/notiz_text.h"
#include "contract/field_model/schalter.h"

namespace dorvala::contract {

// How the load of a form ended.
enum class LadeErgebnis {
    NichtGelaufen,   // the load has not run yet
    Vollstaendig,    // every step ran
    FruehGestoppt,   // the field records or the page templates failed
    Fehlgeschlagen,  // a run-time error ended it; the activation closes the form
};

struct FormZustand {
    LadeErgebnis ergebnis = LadeErgebnis::NichtGelaufen;
    // A run-time error ended the load.
    bool ladenFehlgeschlagen = false;
    // The list handed to TB_Set at every activation.
    std::string befehlsListe;
    // The print command may run: only after a complete load (a form whose
    // load stopped early has stale or missing page templates).
    bool druckErlaubt = false;
    // Why the print command cannot run, said again at every try and shown
    // as the tip of the disabled print tool: set when the field records or
    // the page templates failed at the load (empty otherwise).
    std::string druckSperrGrund;
    // Interim saving was on when the form loaded.
    bool zwischenspeicherungBeimStart = false;
    // Amount-in-words mode ([FRMMAIN_<type>] INWORTEN).
    int inWorten = 0;
    // Words for the characters "," "-" "." "/" "0".."9" (codes 44..57),
    // fields 1..14 of [FRMMAIN_<type>] INWTYP1.
    std::array<std::string, 14> inWTyp1Worte;
    // Text of the status label lblMVVersion.
    std::string mvVersionText;
    // Page shown (tab index from 1); 0 before the first page shows.
    int aktSeite = 0;
    // Set while a page switch is under way (tab clicks are dropped).
    Schalter seitenWechselSperre;
    // Text field / combo box that had the focus last (-1: no combo yet).
    int letzterTextIndex = 0;
    int letzterComboIndex = 0;
    // The date combo the calendar was opened for last.
    int kalenderIndex = 0;
    // Text of a key combo when it got the focus (trimmed), or the key whose
    // note was written last; a refused choice puts it back.
    std::string comboAltText;
    // The distribution-key notes this form wrote into the deviating-key
    // lines since the contract was loaded or started new, by key combo.
    // Only such a note is taken out again, and only while it stands as
    // written; everything else in those lines is the landlord's text.
    std::map<int, EigeneNotiz> eigeneNotizen;
    // The form itself changes check boxes or menu check marks (held by
    // Schalter::Bereich scopes).
    Schalter klicksIgnorieren;

    // The word for a character code 44..57; empty for any other.
    const std::string& wortFuer(int zeichenCode) const {
        static const std::string leer;
        if (zeichenCode < 44 || zeichenCode > 57) return leer;
        return inWTyp1Worte[static_cast<std::size_t>(zeichenCode - 44)];
    }
};

}  // namespace dorvala::contract
