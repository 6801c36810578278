#include "rent_register/core/rix_protokoll.h"

#include "core/ini.h"
#include "core/text.h"

namespace dorvala::rix {

std::string protokollFeld(std::string_view text) {
    // Valid UTF-8 (a broken byte becomes U+FFFD) without control characters,
    // so that the settings file hands back exactly what was written.
    std::u32string zeichen = utf8Dekodieren(text);
    for (char32_t& c : zeichen) {
        if (c == U';')
            c = U',';
        else if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0))
            c = U' ';
    }
    return trimmen(ersetzenAlle(utf8Kodieren(zeichen), "/*", "/ *"));
}

std::string protokollEintrag(const Datum& heute, std::string_view mieter, std::string_view mitgliedsNr,
                             std::string_view vermieter, std::string_view grundstueck) {
    std::string e = heute.alsText();
    for (std::string_view feld : {mieter, mitgliedsNr, vermieter, grundstueck}) {
        e += ';';
        e += protokollFeld(feld);
    }
    // What reading the value back gives: at most 511 characters, trimmed.
    return iniWertAufbereiten(e);
}

ProtokollErgebnis bogenProtokollieren(const std::filesystem::path& benutzerDatei, std::string_view eintrag,
                                      int* schluesselNummer) {
    for (int n = 1;; ++n) {
        const std::string schluessel = std::string(kProtokollSchluessel) + std::to_string(n);
        const std::string wert = iniLesen(kProtokollAbschnitt, schluessel, benutzerDatei, "");
        if (wert == eintrag) {
            if (schluesselNummer) *schluesselNummer = n;
            return ProtokollErgebnis::SchonVorhanden;
        }
        if (wert.empty()) {
            if (schluesselNummer) *schluesselNummer = n;
            // Read back: only a record the follow-up will find counts as logged.
            if (!iniSchreiben(kProtokollAbschnitt, schluessel, benutzerDatei, eintrag) ||
                iniLesen(kProtokollAbschnitt, schluessel, benutzerDatei, "") != eintrag)
                return ProtokollErgebnis::Fehler;
            return ProtokollErgebnis::Geschrieben;
        }
    }
}

ProtokollSatz protokollSatzLesen(std::string_view eintrag) {
    ProtokollSatz s;
    for (int i = 0; i < 5; ++i) s.felder[i] = feldHolen(i + 1, ";", eintrag);
    return s;
}

}  // namespace dorvala::rix
