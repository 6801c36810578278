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

constexpr std::size_t kSummenLaenge = 64;
constexpr std::string_view kTrenner = "  ";
// How the messages name the list.
constexpr std::string_view kListenBezeichnung = "Die Prüfliste der Seitenvorlagen";

bool istHex(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

std::string prueflisteName(std::string_view mvArt) { return std::string(mvArt) + "seiten.sha256"; }

bool istVorlagenName(std::string_view mvArt, std::string_view name) {
    const std::string anfang = std::string(mvArt) + "seite";
    if (name.size() != anfang.size() + 7 || name.substr(0, anfang.size()) != anfang) return false;
    const std::string_view rest = name.substr(anfang.size());
    return std::all_of(rest.begin(), rest.begin() + 3, [](char c) { return c >= '0' && c <= '9'; }) &&
           rest.substr(3) == ".crq";
}

Ergebnis<std::string> prueflisteErstellen(const fs::path& typOrdner, std::string_view mvArt) {
    std::vector<std::string> namen;
    std::error_code ec;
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
        if (auto gelesen = dateiLesen(datei, puffer, kHoechstDateiGroesse, kSeitenvorlageBezeichnung); !gelesen)
            return gelesen.fehler();
        liste.emplace(name, sha256Hex(puffer));
    }
    return prueflisteText(liste);
}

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
    Pruefliste liste = alt ? std::move(*alt) : Pruefliste{};
    for (const auto& [name, summe] : neu) {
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
    while (anfang < text.size()) {
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos) ende = text.size();
        std::string_view zeile(text.data() + anfang, ende - anfang);
        anfang = ende + 1;
        ++nummer;
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        if (zeile.empty()) continue;
        const bool form = zeile.size() > kSummenLaenge + kTrenner.size() && istHex(zeile.substr(0, kSummenLaenge)) &&
                          zeile.substr(kSummenLaenge, kTrenner.size()) == kTrenner;
        const std::string name(form ? zeile.substr(kSummenLaenge + kTrenner.size()) : std::string_view());
        if (!form || name.find_first_of("/\\") != std::string::npos || name.find('\0') != std::string::npos ||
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

}  // namespace dorvala
