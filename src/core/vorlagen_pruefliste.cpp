/*
 * Builds, writes, merges and reads the check list of a contract type's page templates.
 * prueflisteErstellen scans the folder for names accepted by istVorlagenName, hashes each file
 * into a map and turns it into text with prueflisteText; prueflisteSchreiben and
 * prueflisteNachtragen store that text through dateiAtomarSchreiben. prueflisteLesen parses the
 * text back into a map and refuses any malformed line, any duplicate name and an empty list; its
 * overload with names also demands that each given template be listed. The writer and the reader
 * share kSummenLaenge and kTrenner, so changing one of them alone makes every written list
 * unreadable.
 */
#include "core/vorlagen_pruefliste.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "core/fehler.h"
#include "core/file_io.h"
#include "core/pfade.h"
#include "core/pruefsumme.h"

namespace dorvala {

namespace fs = std::filesystem;

namespace {

// SHA-256 has 256 bits, which at 4 bits per hex digit gives 64 digits.
constexpr std::size_t kSummenLaenge = 64;
constexpr std::string_view kTrenner = "  ";
// How the messages name the list.
constexpr std::string_view kListenBezeichnung = "Die Prüfliste der Seitenvorlagen";

// Only lower-case hex passes, so a list written with upper-case digits is refused as damaged.
bool istHex(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A control code (NUL, TAB, DEL, …): no template name holds one.
bool istSteuerzeichen(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
}

}  // namespace

// For example, "WR" gives "WRseiten.sha256", which istVorlagenName rejects, so the list never
// lists itself.
std::string prueflisteName(std::string_view mvArt) { return std::string(mvArt) + "seiten.sha256"; }

bool istVorlagenName(std::string_view mvArt, std::string_view name) {
    const std::string anfang = std::string(mvArt) + "seite";
    // The prefix is followed by exactly 7 characters: three digits and ".crq". "WRseite001.crq"
    // has 14 characters and passes, while "WRseite01.crq" fails here. Testing the size first also
    // keeps rest.begin() + 3 in range.
    if (name.size() != anfang.size() + 7 || name.substr(0, anfang.size()) != anfang) return false;
    const std::string_view rest = name.substr(anfang.size());
    return std::all_of(rest.begin(), rest.begin() + 3, [](char c) { return c >= '0' && c <= '9'; }) &&
           rest.substr(3) == ".crq";
}

Ergebnis<std::string> prueflisteErstellen(const fs::path& typOrdner, std::string_view mvArt) {
    std::vector<std::string> namen;
    std::error_code ec;
    // The error_code form ends the loop on a failing open or step instead of throwing, and the
    // failure is reported below. Directory order does not matter, because the map sorts the names.
    for (fs::directory_iterator it(typOrdner, ec), ende; !ec && it != ende; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (istVorlagenName(mvArt, name)) namen.push_back(name);
    }
    if (ec)
        return Fehler(
            "Der Ordner " + pfadText(typOrdner) + " kann nicht gelesen werden: " + systemFehlerText(ec.value()) + ".",
            systemFehlerNummer(ec.value()));
    if (namen.empty())
        return Fehler("Im Ordner " + pfadText(typOrdner) + " liegt keine Seitenvorlage " + std::string(mvArt) +
                          "seiteNNN.crq; eine leere Prüfliste wird nicht geschrieben.",
                      kFehlerDateiNichtGefunden);
    Pruefliste liste;
    std::string puffer;
    for (const std::string& name : namen) {
        const fs::path datei = typOrdner / name;
        // The first template that cannot be read ends the whole run, so a partial list is never
        // returned.
        if (auto gelesen = dateiLesen(datei, puffer, kHoechstDateiGroesse, kSeitenvorlageBezeichnung); !gelesen)
            return gelesen.fehler();
        // The map keys on the file name, so the text comes out in name order.
        liste.emplace(name, sha256Hex(puffer));
    }
    return prueflisteText(liste);
}

// Each entry becomes "<sum>  <name>" CR LF. An empty map gives the empty text.
std::string prueflisteText(const Pruefliste& liste) {
    std::string text;
    for (const auto& [name, summe] : liste) {
        text += summe;
        text += kTrenner;
        text += name;
        text += "\r\n";
    }
    return text;
}

Erfolg prueflisteNachtragen(const fs::path& typOrdner, std::string_view mvArt, const Pruefliste& neu) {
    const fs::path datei = typOrdner / prueflisteName(mvArt);
    auto alt = prueflisteLesen(datei);
    // A list that exists but is damaged also counts as empty, so its old entries are dropped and
    // only those of `neu` are written.
    Pruefliste liste = alt ? std::move(*alt) : Pruefliste{};
    for (const auto& [name, summe] : neu) {
        // Erasing a name the list lacks changes nothing. If every entry is removed, an empty file
        // is written, and prueflisteLesen then refuses it as listing no template.
        if (summe.empty())
            liste.erase(name);
        else
            liste[name] = summe;
    }
    return dateiAtomarSchreiben(datei, prueflisteText(liste));
}

Erfolg prueflisteSchreiben(const fs::path& typOrdner, std::string_view mvArt) {
    auto text = prueflisteErstellen(typOrdner, mvArt);
    if (!text) return text.fehler();
    return dateiAtomarSchreiben(typOrdner / prueflisteName(mvArt), *text);
}

Ergebnis<Pruefliste> prueflisteLesen(const fs::path& datei) {
    auto gelesen = dateiLesen(datei, kHoechstDateiGroesse, kListenBezeichnung);
    if (!gelesen) return gelesen.fehler();
    const std::string& text = *gelesen;
    Pruefliste liste;
    std::size_t nummer = 0;
    std::size_t anfang = 0;
    // Each pass takes the text up to the next CR or LF, or up to the end when the last line has no
    // line end.
    while (anfang < text.size()) {
        std::size_t ende = text.find_first_of("\r\n", anfang);
        if (ende == std::string::npos) ende = text.size();
        const std::string_view zeile(text.data() + anfang, ende - anfang);
        // One line end: LF, CR LF, or a run of CRs with at most one LF after
        // it (CR CR LF from a copy through a text-mode tool, a lone CR); no
        // CR ever stays in a name.
        anfang = ende;
        while (anfang < text.size() && text[anfang] == '\r') ++anfang;
        if (anfang < text.size() && text[anfang] == '\n') ++anfang;
        // The counter advances once per line end consumed, blank lines included, so CR CR LF
        // counts as one line.
        ++nummer;
        // Blank lines are skipped, such as an empty line between entries.
        if (zeile.empty()) continue;
        // The length must exceed 66 so that the name has at least one character. A third blank
        // after the sum becomes the first character of the name.
        const bool form = zeile.size() > kSummenLaenge + kTrenner.size() && istHex(zeile.substr(0, kSummenLaenge)) &&
                          zeile.substr(kSummenLaenge, kTrenner.size()) == kTrenner;
        const std::string name(form ? zeile.substr(kSummenLaenge + kTrenner.size()) : std::string_view());
        // Short-circuiting means emplace runs only for a well-formed name; a false .second means
        // the name is already listed.
        if (!form || name.find_first_of("/\\") != std::string::npos ||
            std::any_of(name.begin(), name.end(), istSteuerzeichen) ||
            !liste.emplace(name, std::string(zeile.substr(0, kSummenLaenge))).second)
            return Fehler(std::string(kListenBezeichnung) + " " + pfadText(datei) + " ist beschädigt (Zeile " +
                              std::to_string(nummer) + ").",
                          kFehlerPfadDatei);
    }
    // A list that vouches for no template is no list: every page would be
    // refused one by one.
    if (liste.empty())
        return Fehler(std::string(kListenBezeichnung) + " " + pfadText(datei) +
                          " ist beschädigt (sie verzeichnet keine Seitenvorlage).",
                      kFehlerPfadDatei);
    return liste;
}

// The list errors of prueflisteLesen are passed on unchanged; only a complete list passes.
Ergebnis<Pruefliste> prueflisteLesen(const fs::path& datei, const std::vector<std::string>& namen) {
    auto liste = prueflisteLesen(datei);
    if (!liste) return liste;
    std::vector<std::string> fehlend;
    for (const std::string& name : namen)
        if (!liste->contains(name)) fehlend.push_back(name);
    if (fehlend.empty()) return liste;
    // Every template the list lacks would be refused on its own, one box
    // each; the list is what is damaged.
    std::string grund = fehlend.size() == 1 ? "die Seitenvorlage " + fehlend.front() + " fehlt darin"
                                            : std::to_string(fehlend.size()) + " der " + std::to_string(namen.size()) +
                                                  " Seitenvorlagen fehlen darin, als erste " + fehlend.front();
    return Fehler(std::string(kListenBezeichnung) + " " + pfadText(datei) + " ist unvollständig (" + grund + ").",
                  kFehlerPfadDatei);
}

}  // namespace dorvala
