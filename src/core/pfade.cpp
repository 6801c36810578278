#include "core/pfade.h"

#include <cerrno>
#include <system_error>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/file_io.h"
#include "core/text.h"

namespace fs = std::filesystem;

namespace dorvala {

namespace {

std::string schraegstriche(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

bool istLaufwerk(std::string_view s) {
    return s.size() == 2 && s[1] == ':' && ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z'));
}

bool erlaubtImDateinamen(char32_t c) {
    return c == U' ' || (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == 0xC4 ||
           c == 0xD6 || c == 0xDC || c == 0xDF || c == 0xE4 || c == 0xF6 || c == 0xFC;
}

std::string bereinigen(std::string_view text) {
    std::u32string z = utf8Dekodieren(text);
    for (char32_t& c : z)
        if (!erlaubtImDateinamen(c)) c = U' ';
    return utf8Kodieren(z);
}

// Creates one folder whose parent exists, with the rights given (less the
// umask) from its first instant; 0 or the errno of the failure.
int ordnerAnlegen(const std::string& ordner, unsigned rechte) {
#if defined(__unix__) || defined(__APPLE__)
    if (::mkdir(ordner.c_str(), static_cast<mode_t>(rechte & 07777)) != 0 && errno != EEXIST) return errno;
#else
    (void)rechte;
    std::error_code ec;
    fs::create_directory(fs::path(ordner), ec);
    if (ec) return ec.value();
#endif
    if (verzeichnisVorhanden(fs::path(ordner))) return 0;
    // It exists, but as a file or as a folder the program may not enter.
    std::error_code art;
    return fs::is_directory(fs::path(ordner), art) ? EACCES : ENOTDIR;
}

}  // namespace

std::string ordnerFehlerGrund(std::string_view ordner, int fehlerNr) {
    std::string grund;
    switch (fehlerNr) {
    case ENOTDIR:
    case EEXIST:
        grund = "Unter diesem Namen besteht bereits eine Datei";
        break;
    case ENOENT:
        grund = "Der übergeordnete Ordner oder das Laufwerk ist nicht vorhanden";
        break;
    default:
        grund = systemFehlerText(fehlerNr);
    }
    return "Der Ordner " + std::string(ordner) + " kann nicht angelegt werden: " + grund + ".";
}

fs::path pfadAusEinstellung(std::string_view text) { return fs::path(schraegstriche(text)); }

std::string pfadText(const fs::path& pfad) {
    const std::u8string u = pfad.generic_u8string();
    return std::string(u.begin(), u.end());
}

bool verzeichnisVorhanden(const fs::path& pfad) {
    if (pfad.empty()) return false;
    std::error_code ec;
    if (!fs::is_directory(pfad, ec) || ec) return false;
#if defined(__unix__) || defined(__APPLE__)
    return ::access(pfad.c_str(), X_OK) == 0;
#else
    return true;
#endif
}

bool pfadErstellen(std::string_view pfad, bool erstellen, const std::function<void(const std::string&)>& meldung,
                   unsigned neueRechte) {
    std::string s = schraegstriche(pfad);
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    if (verzeichnisVorhanden(fs::path(s))) return true;
    if (!erstellen) return false;

    // The message names the folder asked for and, on a second line, the
    // folder of the path that could not be made and why.
    auto fehlschlag = [&](const std::string& ordner, int fehlerNr) {
        if (meldung)
            meldung("Pfad " + std::string(pfad) + " konnte nicht erstellt werden !\n" +
                    ordnerFehlerGrund(ordner, fehlerNr));
        return false;
    };
    if (s.empty()) {
        if (meldung) meldung("Pfad " + std::string(pfad) + " konnte nicht erstellt werden !");
        return false;
    }

    // The prefixes before every separator, from the shortest, then the folder
    // itself; the two leading separators of a server path do not count.
    std::vector<std::string> vorsilben;
    const std::size_t start = s.rfind("//", 0) == 0 ? 2 : 0;
    for (std::size_t p = s.find('/', start); p != std::string::npos; p = s.find('/', p + 1))
        vorsilben.push_back(s.substr(0, p));
    const std::size_t eigene = vorsilben.size();
    vorsilben.push_back(s);

    for (std::size_t i = 0; i < vorsilben.size(); ++i) {
        const std::string& v = vorsilben[i];
        // The root, a drive and the server of a server path are never created.
        if (i < eigene && (v.empty() || istLaufwerk(v) || (i == 0 && start == 2))) continue;
        if (verzeichnisVorhanden(fs::path(v))) continue;
        if (const int fehler = ordnerAnlegen(v, neueRechte); fehler != 0) return fehlschlag(v, fehler);
    }
    return true;
}

namespace {

// The path made absolute, links resolved as far as it exists, without a
// trailing separator.
fs::path vergleichsForm(const fs::path& p) {
    std::error_code ec;
    fs::path n = fs::weakly_canonical(fs::absolute(p, ec), ec);
    if (ec) n = p.lexically_normal();
    if (!n.has_filename() && n.has_relative_path()) n = n.parent_path();
    return n;
}

}  // namespace

std::string ordnerAlsEinstellung(const fs::path& ordner, const fs::path& programmOrdner) {
    std::string text = pfadText(ordner);
    while (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) text.pop_back();
    if (programmOrdner.empty() || ordner.empty()) return text;
    const fs::path o = vergleichsForm(ordner);
    const fs::path p = vergleichsForm(programmOrdner);
    auto oi = o.begin();
    for (auto pi = p.begin(); pi != p.end(); ++pi, ++oi)
        if (oi == o.end() || *oi != *pi) return text;
    std::string rest;
    for (; oi != o.end(); ++oi) {
        if (oi->empty()) continue;
        rest += "/" + oi->string();
    }
    return "<APP>" + rest;
}

bool ordnerDerDateiErstellen(const fs::path& datei, const std::function<void(const std::string&)>& meldung,
                             unsigned neueRechte) {
    const fs::path ordner = datei.parent_path();
    if (ordner.empty()) return true;
    return pfadErstellen(pfadText(ordner), true, meldung, neueRechte);
}

std::string dateiNameAusPfad(std::string_view pfad, std::string* ordner) {
    const std::size_t p = pfad.find_last_of("\\/");
    if (p == std::string_view::npos) return std::string(pfad);
    if (ordner) *ordner = std::string(pfad.substr(0, p + 1));
    return std::string(pfad.substr(p + 1));
}

std::string vs8DateiName(std::string_view text) { return bereinigen(text) + ".vs8"; }

std::string archivDateiName(std::string_view mvArt, std::string_view text) {
    std::string s(mvArt);
    s += ' ';
    s += bereinigen(text);
    s += ".txt";
    return s;
}

}  // namespace dorvala
