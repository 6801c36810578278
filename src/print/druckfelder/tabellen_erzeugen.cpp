// Build step: turns the per-type print-field files (<type>druckfelder.txt,
// section [RTFFELDER]) into the C++ source of the built-in tables.
//
//   dorvala_druckfelder_gen <output.cpp> <TYPE> <file> [<TYPE> <file> ...]
//
// A file may be Windows-1252 or UTF-8 (with or without byte-order mark) and
// may use CR LF or LF. Everything before the line "[RTFFELDER]" is free
// text (comments); the section ends at the first empty line or the next
// section head. Each line of the section must be a 10-character key
// ("txtMain"/"chkMain" + three digits), "=", and either nothing (a deleted
// field) or a record of exactly 16 ";"-separated fields whose first field is
// the key. Duplicate keys are refused. Any fault stops the build with
// "<file>:<line>: <reason>".
//
//   dorvala_druckfelder_gen param <prgparam.txt> <druckfelder.txt>
//   dorvala_druckfelder_gen uebernehmen <prgparam.txt> <druckfelder.txt>
//
// Copy section [RTFFELDER], checked as above, from the data file into a
// parameter file (the build does this for the program folder, so that the
// layout editor starts from the built-in records), or back from a parameter
// file that the layout editor has changed into the data file. The target
// keeps its other lines, its encoding and its line ends.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/encoding.h"
#include "core/file_io.h"
#include "core/text.h"

namespace {

struct Eintrag {
    std::string schluessel;
    std::string satz;
};

bool schluesselGueltig(std::string_view s) {
    if (s.size() != 10) return false;
    if (s.substr(0, 7) != "txtMain" && s.substr(0, 7) != "chkMain") return false;
    for (char c : s.substr(7))
        if (c < '0' || c > '9') return false;
    return true;
}

struct Datei {
    std::string text;  // UTF-8
    dorvala::Kodierung kodierung = dorvala::Kodierung::Cp1252;
    bool crlf = false;
};

std::optional<Datei> dateiLesen(const std::string& pfad) {
    const auto roh = dorvala::dateiLesen(pfad);
    if (!roh) {
        std::cerr << pfad << ": nicht lesbar\n";
        return std::nullopt;
    }
    auto d = dorvala::textDekodieren(*roh);
    Datei r{std::move(d.text), d.kodierung, false};
    r.crlf = r.text.find("\r\n") != std::string::npos;
    return r;
}

std::vector<std::string> zeilenTeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto ende = text.find('\n', start);
        if (ende == std::string::npos) ende = text.size();
        std::string z = text.substr(start, ende - start);
        if (!z.empty() && z.back() == '\r') z.pop_back();
        zeilen.push_back(std::move(z));
        start = ende + 1;
    }
    // A final line end does not open another line.
    if (zeilen.size() > 1 && zeilen.back().empty()) zeilen.pop_back();
    return zeilen;
}

bool istKopf(const std::string& z) {
    const auto t = dorvala::trimmen(z);
    return !t.empty() && t.front() == '[';
}

bool istRtfKopf(const std::string& z) { return dorvala::gleichOhneGrossKlein(dorvala::trimmen(z), "[RTFFELDER]"); }

// Checks and takes the [RTFFELDER] lines of a file's lines; reports the first
// fault as "<pfad>:<line>: <reason>".
bool eintraegeLesen(const std::string& pfad, const std::vector<std::string>& zeilen, std::vector<Eintrag>& ziel) {
    bool drin = false;
    bool gefunden = false;
    std::set<std::string> schluessel;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::string& z = zeilen[i];
        const auto fehler = [&](const std::string& grund) {
            std::cerr << pfad << ":" << (i + 1) << ": " << grund << "\n";
            return false;
        };
        if (!drin) {
            if (istRtfKopf(z)) drin = gefunden = true;
            continue;
        }
        if (z.empty() || z.front() == '[') break;
        if (z.size() < 11 || z[10] != '=') return fehler("keine Zeile <Schlüssel>=<Satz>");
        Eintrag e{z.substr(0, 10), z.substr(11)};
        if (!schluesselGueltig(e.schluessel))
            return fehler("Schlüssel \"" + e.schluessel + "\" ist nicht txtMainNNN oder chkMainNNN");
        if (!schluessel.insert(e.schluessel).second) return fehler("Schlüssel \"" + e.schluessel + "\" doppelt");
        if (!e.satz.empty()) {
            int felder = 1;
            for (char c : e.satz)
                if (c == ';') ++felder;
            if (felder != 16) return fehler("Satz hat " + std::to_string(felder) + " statt 16 Felder");
            if (e.satz.substr(0, e.satz.find(';')) != e.schluessel)
                return fehler("Feld 1 des Satzes ist nicht der Schlüssel");
        }
        ziel.push_back(std::move(e));
    }
    if (!gefunden) {
        std::cerr << pfad << ": Abschnitt [RTFFELDER] fehlt\n";
        return false;
    }
    return true;
}

bool lesen(const std::string& pfad, std::vector<Eintrag>& ziel) {
    const auto d = dateiLesen(pfad);
    return d && eintraegeLesen(pfad, zeilenTeilen(d->text), ziel);
}

// The file's lines with section [RTFFELDER] replaced by the entries (or the
// section appended at the end). Everything else stays as it was.
std::vector<std::string> abschnittErsetzen(const std::vector<std::string>& zeilen,
                                           const std::vector<Eintrag>& eintraege) {
    std::vector<std::string> neu;
    std::vector<std::string> abschnitt = {"[RTFFELDER]"};
    for (const auto& e : eintraege) abschnitt.push_back(e.schluessel + "=" + e.satz);
    bool ersetzt = false;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (!ersetzt && istRtfKopf(zeilen[i])) {
            neu.insert(neu.end(), abschnitt.begin(), abschnitt.end());
            ersetzt = true;
            while (i + 1 < zeilen.size() && !istKopf(zeilen[i + 1])) ++i;
            continue;
        }
        neu.push_back(zeilen[i]);
    }
    if (!ersetzt) {
        while (!neu.empty() && neu.back().empty()) neu.pop_back();
        neu.insert(neu.end(), abschnitt.begin(), abschnitt.end());
    }
    return neu;
}

// Writes the lines back in the file's own encoding and line ends (atomic;
// only when something changed).
bool zurueckschreiben(const std::string& pfad, const Datei& alt, const std::vector<std::string>& zeilen) {
    const std::string ende = alt.crlf ? "\r\n" : "\n";
    std::string text;
    for (const auto& z : zeilen) text += z + ende;
    if (text == alt.text) return true;
    if (auto geschrieben = dorvala::dateiAtomarSchreiben(pfad, dorvala::textKodieren(text, alt.kodierung));
        !geschrieben) {
        std::cerr << pfad << ": " << geschrieben.fehler().text << "\n";
        return false;
    }
    return true;
}

// Section [RTFFELDER] of `quelle` into `ziel`, checked first.
int abschnittUebertragen(const std::string& quelle, const std::string& ziel) {
    std::vector<Eintrag> eintraege;
    if (!lesen(quelle, eintraege)) return 1;
    const auto d = dateiLesen(ziel);
    if (!d) return 1;
    return zurueckschreiben(ziel, *d, abschnittErsetzen(zeilenTeilen(d->text), eintraege)) ? 0 : 1;
}

// A C++ string literal; bytes outside printable ASCII as octal escapes.
std::string literal(std::string_view s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string kleinschreibung(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    // Section [RTFFELDER] between a data file and a parameter file.
    if (argc == 4 && std::string_view(argv[1]) == "param") return abschnittUebertragen(argv[3], argv[2]);
    if (argc == 4 && std::string_view(argv[1]) == "uebernehmen") return abschnittUebertragen(argv[2], argv[3]);
    if (argc < 4 || (argc - 2) % 2 != 0) {
        std::cerr << "Aufruf: dorvala_druckfelder_gen <ausgabe.cpp> <TYP> <datei> ...\n"
                     "        dorvala_druckfelder_gen param <prgparam.txt> <druckfelder.txt>\n"
                     "        dorvala_druckfelder_gen uebernehmen <prgparam.txt> <druckfelder.txt>\n";
        return 2;
    }
    std::ostringstream aus;
    aus << "// Generated from src/print/druckfelder/*.txt; do not edit.\n"
        << "#include <iterator>\n"
        << "#include \"print/core/druckfeld_tabellen.h\"\n\n"
        << "namespace dorvala::druck::tabellen {\n\n";
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string typ = argv[i];
        std::vector<Eintrag> eintraege;
        if (!lesen(argv[i + 1], eintraege)) return 1;
        const std::string name = kleinschreibung(typ);
        aus << "namespace {\nconstexpr DruckFeldEintrag k" << typ << "[] = {\n";
        for (const auto& e : eintraege) aus << "    {" << literal(e.schluessel) << ", " << literal(e.satz) << "},\n";
        if (eintraege.empty()) aus << "    {\"\", \"\"},\n";
        aus << "};\n}  // namespace\n\n"
            << "std::span<const DruckFeldEintrag> " << name << "() {\n"
            << "    return {k" << typ << ", " << (eintraege.empty() ? "0" : "std::size(k" + typ + ")") << "};\n}\n\n";
    }
    aus << "}  // namespace dorvala::druck::tabellen\n";

    // Write only when the content changed, so an unchanged table does not
    // rebuild the library.
    const std::string neu = aus.str();
    {
        std::ifstream alt(argv[1], std::ios::binary);
        if (alt) {
            std::stringstream s;
            s << alt.rdbuf();
            if (s.str() == neu) return 0;
        }
    }
    std::ofstream datei(argv[1], std::ios::binary | std::ios::trunc);
    datei << neu;
    if (!datei.flush()) {
        std::cerr << argv[1] << ": nicht schreibbar\n";
        return 1;
    }
    return 0;
}
