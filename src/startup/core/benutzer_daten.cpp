/*
 * Maps the fourteen landlord-data boxes to keys of [BENUTZER], reads and writes them as one block,
 * and derives the landlord lines, payee and bank data in StartZustand. benutzerDatenBearbeiten
 * ties the parts together: it reads the stored values, lets the dialog edit them, writes them back
 * and rebuilds the derived state from the file. The remaining helpers check settings input and
 * convert distribution keys between the stored ";" list and the dialog's one-entry-per-line text.
 */
#include "startup/core/benutzer_daten.h"

#include "core/ini.h"
#include "core/text.h"
#include "startup/core/texte.h"

namespace dorvala::startup {

namespace {

// The entries stand in screen order, so box 6 comes before box 5. Lookups go by the box field, so
// this order only matters to callers that list the boxes. The "Ort" box is stored under "Telefax",
// which is why vermieterDatenLesen puts the town into the second landlord line.
constexpr std::array<BenutzerFeld, 14> kFelder{{
    {1, "Name 1", "Bezeichnung"},
    {2, "Name 2", "Anschrift 1"},
    {3, "Strasse", "Anschrift 2"},
    {4, "PLZ", "Anschrift 3"},
    {6, "Ort", "Telefax"},
    {5, "Telefon", "Telefon"},
    {7, "E-Mail", "E-Mail"},
    {8, "Internet", "Internet"},
    {9, "Mitgl.-Nr. Orv", "Zusatzinfo"},
    {10, "Konto-Nr.", "KontoNr"},
    {11, "BLZ", "BLZ"},
    {12, "Bankname", "Bankname"},
    {13, "BIC", "BIC"},
    {14, "IBAN", "IBAN"},
}};

constexpr std::string_view kBenutzer = "BENUTZER";

std::string benutzerLesen(const StartZustand& z, std::string_view schluessel) {
    return iniLesen(kBenutzer, schluessel, z.benutzerDatei);
}

// Also true for an empty text, because find_first_not_of then returns npos.
bool istLeerOderBlanks(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

const std::array<BenutzerFeld, 14>& benutzerFelder() { return kFelder; }

std::string_view benutzerSchluessel(int box) {
    for (const auto& f : kFelder)
        if (f.box == box) return f.schluessel;
    return {};
}

BenutzerWerte benutzerWerteLesen(const std::filesystem::path& benutzerDatei) {
    BenutzerWerte werte;
    // Element 0 is never filled and stays empty.
    for (int box = 1; box <= 14; ++box) werte[box] = iniLesen(kBenutzer, benutzerSchluessel(box), benutzerDatei);
    return werte;
}

Erfolg benutzerWerteSchreiben(const std::filesystem::path& benutzerDatei, const BenutzerWerte& werte) {
    // One section holding all fourteen entries goes out in a single write call.
    IniAbschnitt abschnitt{std::string(kBenutzer), {}};
    for (int box = 1; box <= 14; ++box)
        abschnitt.eintraege.push_back({std::string(benutzerSchluessel(box)), werte[box]});
    return iniMehrereSchreiben(benutzerDatei, {abschnitt});
}

void vermieterDatenLesen(StartZustand& z) {
    const std::string bezeichnung = benutzerLesen(z, "Bezeichnung");
    const std::string anschrift1 = benutzerLesen(z, "Anschrift 1");
    // For example, Bezeichnung "X" and Anschrift 1 "Y" give "X Y". An empty Bezeichnung gives "Y"
    // with no leading blank.
    z.mkVermieterZeile1 = bezeichnung.empty() ? anschrift1 : bezeichnung + " " + anschrift1;
    z.zahlungAn = z.mkVermieterZeile1;

    // Empty parts are not checked, so three empty keys give a text of two blanks.
    z.mkVermieterZeile2 =
        benutzerLesen(z, "Anschrift 2") + " " + benutzerLesen(z, "Anschrift 3") + " " + benutzerLesen(z, "Telefax");

    z.vermieterKontoNr = benutzerLesen(z, "KontoNr");
    z.vermieterBLZ = benutzerLesen(z, "BLZ");
    z.vermieterBankname = benutzerLesen(z, "Bankname");
    z.vermieterBIC = benutzerLesen(z, "BIC");
    z.vermieterIBAN = benutzerLesen(z, "IBAN");
}

void benutzerDatenBearbeiten(StartZustand& zustand, platform::Plattform& plattform, BenutzerDialog& dialog) {
    const BenutzerWerte vorher = benutzerWerteLesen(zustand.benutzerDatei);
    const auto nachher = dialog.bearbeiten(vorher);
    // After "Abbruch", the function returns before touching the state or the file.
    if (!nachher) return;

    // These two fields take the dialog's values even if the write below fails. The landlord lines,
    // by contrast, are reread from the file afterwards.
    zustand.mkMitgliedsNr = zuText((*nachher)[kBoxMitgliedsNr]);
    zustand.mkTelefon = zuText((*nachher)[kBoxTelefon]);
    if (!benutzerWerteSchreiben(zustand.benutzerDatei, *nachher))
        plattform.meldungen.melden(schreibFehlerText(zustand.benutzerDatei));
    vermieterDatenLesen(zustand);
}

std::string schreibFehlerText(const std::filesystem::path& datei) {
    return std::string(texte::kSchreibFehlerAnfang) + datei.string() + std::string(texte::kSchreibFehlerEnde);
}

bool mitgliedsNrZulaessig(std::string_view text) {
    const std::string t = zuText(text);
    // For example, "12.3" and "12,3" are refused and "123" passes.
    return t.find(',') == std::string::npos && t.find('.') == std::string::npos;
}

bool waehrungZulaessig(std::string_view text) { return !istLeerOderBlanks(text); }

std::vector<std::string> verteilerZeilen(std::string_view liste) {
    std::vector<std::string> zeilen;
    // An empty list gives no lines rather than one empty line.
    if (liste.empty()) return zeilen;
    std::size_t anfang = 0;
    while (zeilen.size() < kVerteilerHoechstZahl) {
        const auto ende = liste.find(';', anfang);
        const auto eintrag =
            liste.substr(anfang, ende == std::string_view::npos ? std::string_view::npos : ende - anfang);
        // An empty entry ends the list: "a;;b" and "a;" both give only "a".
        if (eintrag.empty()) break;
        zeilen.emplace_back(eintrag);
        if (ende == std::string_view::npos) break;
        anfang = ende + 1;
    }
    return zeilen;
}

std::string verteilerListeAusText(std::string_view text) {
    std::string liste;
    std::string zeile;
    // Appends the pending line when it is not blank, putting ";" only between entries, and then
    // starts a new line.
    auto abschliessen = [&] {
        if (!istLeerOderBlanks(zeile)) {
            if (!liste.empty()) liste += ';';
            liste += zeile;
        }
        zeile.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            abschliessen();
            // CR LF counts as a single break, and a lone CR also breaks. For example, "a\r\n\r\n
            // b;c\n" gives "a; bc": the blank middle line is dropped and the blanks inside a line
            // are kept.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            abschliessen();
        } else if (c != ';') {
            zeile += c;
        }
    }
    abschliessen();
    return liste;
}

std::optional<ZuLangerSchluessel> verteilerZuLang(std::string_view text, std::size_t hoechstZeichen) {
    std::size_t zeile = 0;
    std::size_t anfang = 0;
    // The "<=" also checks the final segment of a text that is empty or ends in a break. The loop
    // itself ends through the break after the last segment.
    while (anfang <= text.size()) {
        std::size_t ende = text.find_first_of("\r\n", anfang);
        if (ende == std::string_view::npos) ende = text.size();
        // The key as it is stored: without ";" and the blanks around it.
        const std::string schluessel = trimmen(verteilerListeAusText(text.substr(anfang, ende - anfang)));
        if (zeichenAnzahl(schluessel) > hoechstZeichen) return ZuLangerSchluessel{schluessel, zeile};
        if (ende == text.size()) break;
        // Skips two characters for CR LF and one for a lone CR or LF, so the counter matches the
        // dialog's visible lines.
        anfang = ende + (text.compare(ende, 2, "\r\n") == 0 ? 2 : 1);
        ++zeile;
    }
    return std::nullopt;
}

std::string verteilerZuLangText(std::string_view schluessel, std::size_t hoechstZeichen) {
    // Names the key, its length as counted by zeichenAnzahl, and the limit.
    return "Der Verteilerschlüssel „" + std::string(schluessel) + "“ ist " + std::to_string(zeichenAnzahl(schluessel)) +
           " Zeichen lang. Die Auswahlfelder der Kostenarten nehmen " + "höchstens " + std::to_string(hoechstZeichen) +
           " Zeichen auf; bitte kürzen Sie ihn.";
}

}  // namespace dorvala::startup
