#include "core/ini.h"

#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <string>
#include <unordered_map>

#include "core/encoding.h"
#include "core/file_io.h"
#include "core/pfade.h"

namespace fs = std::filesystem;

namespace dorvala {

namespace {

constexpr std::size_t kHoechstZeichen = 511;  // what the profile read's 512-character buffer holds
constexpr std::string_view kCrLf = "\r\n";
constexpr std::size_t kKein = std::numeric_limits<std::size_t>::max();

// Blanks and TABs around names and values do not belong to them in the
// profile format.
bool profilLeerzeichen(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view profilTrimmen(std::string_view s) {
    while (!s.empty() && profilLeerzeichen(s.front())) s.remove_prefix(1);
    while (!s.empty() && profilLeerzeichen(s.back())) s.remove_suffix(1);
    return s;
}

// Trimming of the text helpers: blanks only.
std::string_view blanksTrimmen(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The first n characters (code points) of a UTF-8 text.
std::string_view ersteZeichen(std::string_view s, std::size_t n) {
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (zeichen == n) return s.substr(0, i);
            ++zeichen;
        }
    }
    return s;
}

// Steps after the profile read: cut before "/*", then before TAB, trim.
std::string bemerkungAbschneiden(std::string_view s) {
    if (auto p = s.find("/*"); p != std::string_view::npos) s = s.substr(0, p);
    if (auto p = s.find('\t'); p != std::string_view::npos) s = s.substr(0, p);
    return std::string(blanksTrimmen(s));
}

class ZeilenLeser {
public:
    explicit ZeilenLeser(std::string_view text) : text_(text) {}

    // The next line without its line end; false at the end of the text.
    bool weiter(std::string_view& zeile, std::string_view& ende) {
        if (pos_ >= text_.size()) return false;
        const std::size_t nl = text_.find('\n', pos_);
        const std::size_t stop = nl == std::string_view::npos ? text_.size() : nl + 1;
        std::size_t inhaltEnde = nl == std::string_view::npos ? text_.size() : nl;
        if (inhaltEnde > pos_ && text_[inhaltEnde - 1] == '\r') --inhaltEnde;
        zeile = text_.substr(pos_, inhaltEnde - pos_);
        ende = text_.substr(inhaltEnde, stop - inhaltEnde);
        pos_ = stop;
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// A section header: "[" as the first non-blank character and a closing "]".
bool kopfLesen(std::string_view zeile, std::string_view& name) {
    std::size_t i = 0;
    while (i < zeile.size() && (zeile[i] == ' ' || zeile[i] == '\t')) ++i;
    if (i >= zeile.size() || zeile[i] != '[') return false;
    const std::size_t zu = zeile.rfind(']');
    if (zu == std::string_view::npos || zu <= i) return false;
    name = profilTrimmen(zeile.substr(i + 1, zu - i - 1));
    return true;
}

// A key line: text before the first "=" is the key (non-empty after
// trimming); comment lines (";") are no key lines.
bool eintragLesen(std::string_view zeile, std::string_view& schluessel, std::string_view& wert) {
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string_view::npos) return false;
    const std::string_view roh = profilTrimmen(zeile.substr(0, gleich));
    if (roh.empty() || roh.front() == ';') return false;
    schluessel = roh;
    wert = zeile.substr(gleich + 1);
    return true;
}

bool nameZulaessig(std::string_view name) {
    if (name.empty() || name.front() == ';') return false;
    return name.find_first_of(std::string_view("=[]\r\n\0", 6)) == std::string_view::npos;
}

// A value as it is written: trimmed (blanks), line breaks as "||", other
// control characters as blanks. A TAB stays only where `tabBleibt` (the
// values of a whole file written in one go: contract data keeps its text).
std::string wertVorbereiten(std::string_view wert, bool tabBleibt) {
    const std::string sauber = utf8Bereinigen(wert);
    const std::string_view s = blanksTrimmen(sauber);
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\r' || c == '\n') {
            out += "||";
            if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
        } else if (static_cast<unsigned char>(c) < 0x20 && !(c == '\t' && tabBleibt)) {
            out.push_back(' ');  // a control byte would make the file unreadable as settings
        } else {
            out.push_back(c);
        }
    }
    // A control character turned blank at either end goes as well.
    return tabBleibt ? out : std::string(blanksTrimmen(out));
}

std::string falten(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out.push_back(static_cast<char>(zeichenFalten(b)));
            ++i;
            continue;
        }
        // Only two-byte letters fold (Latin-1 and Latin Extended-A); both forms
        // have two bytes.
        if (b >= 0xC2 && b <= 0xDF && i + 1 < s.size()) {
            const char32_t c = ((b & 0x1F) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
            const char32_t f = zeichenFalten(c);
            out.push_back(static_cast<char>(0xC0 | (f >> 6)));
            out.push_back(static_cast<char>(0x80 | (f & 0x3F)));
            i += 2;
            continue;
        }
        out.push_back(static_cast<char>(b));
        ++i;
    }
    return out;
}

// Case folding of a Windows-1252 byte, the same as zeichenFalten.
constexpr std::array<unsigned char, 256> kCp1252Falten = [] {
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b) t[b] = static_cast<unsigned char>(b);
    for (int b = 'A'; b <= 'Z'; ++b) t[b] = static_cast<unsigned char>(b + 0x20);
    for (int b = 0xC0; b <= 0xDE; ++b)
        if (b != 0xD7) t[b] = static_cast<unsigned char>(b + 0x20);
    t[0x8A] = 0x9A;  // Š
    t[0x8C] = 0x9C;  // Œ
    t[0x8E] = 0x9E;  // Ž
    t[0x9F] = 0xFF;  // Ÿ
    return t;
}();

bool gleichCp1252(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (kCp1252Falten[static_cast<unsigned char>(a[i])] != kCp1252Falten[static_cast<unsigned char>(b[i])])
            return false;
    }
    return true;
}

// The bytes of a settings file as they are on disk (byte-order mark left
// off), with the encoding found. Names are compared on the bytes, and only
// what is handed out gets decoded.
struct RohText {
    std::string_view bytes;
    Kodierung kodierung = Kodierung::Cp1252;

    std::string dekodieren(std::string_view teil) const {
        return kodierung == Kodierung::Cp1252 ? cp1252ZuUtf8(teil) : utf8Bereinigen(teil);
    }
};

// Control bytes that no settings file holds (TAB, CR, LF, form feed and the
// old end-of-file mark 1A aside): such a file is damaged or no settings
// file at all.
bool binaerDaten(std::string_view bytes) {
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t' && b != '\r' && b != '\n' && b != '\f' && b != 0x1A) return true;
    }
    return false;
}

// The bytes of a settings file in the buffer, with their encoding.
RohText rohText(std::string& puffer) {
    RohText t{puffer, kodierungErkennen(puffer)};
    if (t.kodierung == Kodierung::Utf8Bom) {
        t.bytes.remove_prefix(kUtf8Bom.size());
        // Stray bytes after a byte-order mark are read as Windows-1252 bytes
        // once, up front, so that names are compared on what every reader
        // (and the writer) sees.
        if (!istGueltigesUtf8(t.bytes)) {
            std::string sauber = utf8Bereinigen(t.bytes);
            puffer = std::move(sauber);
            t.bytes = puffer;
        }
    }
    return t;
}

Ergebnis<RohText> rohLesen(const fs::path& datei, std::string& puffer,
                           std::string_view bezeichnung = kDateiBezeichnung) {
    if (auto gelesen = dateiLesen(datei, puffer, kHoechstDateiGroesse, bezeichnung); !gelesen) return gelesen.fehler();
    return rohText(puffer);
}

// A name (UTF-8) to look for in the bytes of a file of the given encoding.
class GesuchterName {
public:
    GesuchterName(std::string_view utf8, Kodierung kodierung) : cp1252_(kodierung == Kodierung::Cp1252) {
        if (!cp1252_) {
            name_ = utf8;
            moeglich_ = true;
        } else {
            // A character outside Windows-1252 cannot stand in such a file.
            moeglich_ = utf8ZuCp1252(utf8, name_);
        }
    }
    bool passt(std::string_view roh) const {
        if (!moeglich_) return false;
        return cp1252_ ? gleichCp1252(roh, name_) : gleichOhneGross(roh, name_);
    }

private:
    bool cp1252_;
    bool moeglich_ = false;
    std::string name_;
};

// Walks the lines of the first section of the given name; f(zeile) returns
// false to stop.
template <class F>
void abschnittDurchgehen(std::string_view bytes, const GesuchterName& abschnitt, F&& f) {
    ZeilenLeser leser(bytes);
    std::string_view zeile;
    std::string_view ende;
    bool drin = false;
    while (leser.weiter(zeile, ende)) {
        std::string_view name;
        if (kopfLesen(zeile, name)) {
            if (drin) return;  // only the first section of that name counts
            drin = abschnitt.passt(name);
            continue;
        }
        if (drin && !f(zeile)) return;
    }
}

// The lines of a settings file being changed. Original lines are views into
// the decoded text; new and changed lines live in a pool. Lines form a
// chained list, so inserting never moves the index of another line.
class IniDokument {
public:
    explicit IniDokument(std::string_view text) : text_(text) { zerlegen(); }

    void setzen(std::string_view abschnitt, std::string_view schluessel, std::string_view wert) {
        Abschnitt* a = abschnittFinden(abschnitt);
        if (!a) {
            if (letzter_ != kKein) zeileBeenden(letzter_);
            const std::size_t kopf = anhaengen(neu("[" + std::string(abschnitt) + "]"));
            const std::size_t zeile = anhaengen(neu(std::string(schluessel) + "=" + std::string(wert)));
            Abschnitt n;
            n.name = std::string_view(knoten_[kopf].text).substr(1, abschnitt.size());
            n.kopf = kopf;
            n.letzterSchluessel = zeile;
            n.indexFertig = true;
            n.schluessel.emplace(falten(schluessel), zeile);
            abschnitte_.push_back(std::move(n));
            return;
        }
        indexBauen(*a);
        const std::string gefaltet = falten(schluessel);
        if (auto it = a->schluessel.find(gefaltet); it != a->schluessel.end()) {
            Knoten& k = knoten_[it->second];
            const std::size_t gleich = k.text.find('=');
            k.text = neu(std::string(k.text.substr(0, gleich + 1)) + std::string(wert));
            return;
        }
        const std::size_t nach = a->letzterSchluessel;
        zeileBeenden(nach);
        const std::size_t zeile = einfuegenNach(nach, neu(std::string(schluessel) + "=" + std::string(wert)));
        a->letzterSchluessel = zeile;
        a->schluessel.emplace(gefaltet, zeile);
    }

    // Appends the file's text to out.
    void ausgeben(std::string& out) const {
        out.reserve(out.size() + text_.size() + 256);
        for (std::size_t i = erster_; i != kKein; i = knoten_[i].weiter) {
            out.append(knoten_[i].text);
            out.append(knoten_[i].ende);
        }
    }

private:
    struct Knoten {
        std::string_view text;
        std::string_view ende;
        std::size_t weiter = kKein;
    };
    struct Abschnitt {
        std::string_view name;
        std::size_t kopf = kKein;
        std::size_t letzterSchluessel = kKein;
        std::size_t bis = 0;  // original lines kopf+1 .. bis-1 belong to the section
        bool indexFertig = false;
        std::unordered_map<std::string, std::size_t> schluessel;
    };

    // A line that gets a successor needs a whole line end: a last line
    // without one, or ending in a bare CR, is ended with CR LF (a bare CR
    // would make the next line part of its value).
    void zeileBeenden(std::size_t i) {
        std::string_view& ende = knoten_[i].ende;
        if (ende.empty() || ende.back() != '\n') ende = kCrLf;
    }

    void zerlegen() {
        knoten_.reserve(static_cast<std::size_t>(std::count(text_.begin(), text_.end(), '\n')) + 8);
        ZeilenLeser leser(text_);
        std::string_view zeile;
        std::string_view ende;
        while (leser.weiter(zeile, ende)) {
            const std::size_t i = knoten_.size();
            knoten_.push_back({zeile, ende, kKein});
            if (i > 0) knoten_[i - 1].weiter = i;
            std::string_view name;
            if (kopfLesen(zeile, name)) {
                if (!abschnitte_.empty() && abschnitte_.back().bis == 0) abschnitte_.back().bis = i;
                Abschnitt a;
                a.name = name;
                a.kopf = i;
                a.letzterSchluessel = i;
                abschnitte_.push_back(std::move(a));
                continue;
            }
            std::string_view k;
            std::string_view w;
            if (!abschnitte_.empty() && eintragLesen(zeile, k, w)) abschnitte_.back().letzterSchluessel = i;
        }
        if (!abschnitte_.empty() && abschnitte_.back().bis == 0) abschnitte_.back().bis = knoten_.size();
        if (!knoten_.empty()) {
            erster_ = 0;
            letzter_ = knoten_.size() - 1;
        }
    }

    Abschnitt* abschnittFinden(std::string_view name) {
        for (auto& a : abschnitte_)
            if (gleichOhneGross(a.name, name)) return &a;
        return nullptr;
    }

    void indexBauen(Abschnitt& a) {
        if (a.indexFertig) return;
        a.indexFertig = true;
        for (std::size_t i = a.kopf + 1; i < a.bis; ++i) {
            std::string_view k;
            std::string_view w;
            if (eintragLesen(knoten_[i].text, k, w)) a.schluessel.emplace(falten(k), i);  // first one wins
        }
    }

    std::string_view neu(std::string s) {
        pool_.push_back(std::move(s));
        return pool_.back();
    }

    std::size_t anhaengen(std::string_view text) {
        const std::size_t i = knoten_.size();
        knoten_.push_back({text, kCrLf, kKein});
        if (letzter_ == kKein)
            erster_ = i;
        else
            knoten_[letzter_].weiter = i;
        letzter_ = i;
        return i;
    }

    std::size_t einfuegenNach(std::size_t nach, std::string_view text) {
        const std::size_t i = knoten_.size();
        knoten_.push_back({text, kCrLf, knoten_[nach].weiter});
        knoten_[nach].weiter = i;
        if (letzter_ == nach) letzter_ = i;
        return i;
    }

    std::string_view text_;
    std::deque<std::string> pool_;
    std::vector<Knoten> knoten_;
    std::vector<Abschnitt> abschnitte_;
    std::size_t erster_ = kKein;
    std::size_t letzter_ = kKein;
};

struct Aenderung {
    std::string_view abschnitt;
    std::string_view schluessel;
    std::string wert;
};

std::string binaerMeldung(const fs::path& datei) {
    return "Die Datei " + datei.string() + " ist keine Einstellungsdatei (sie enthält Binärdaten).";
}

// A section or key name that cannot be stored, named when it is readable text.
Fehler nameUnzulaessig(std::string_view name, const fs::path& datei) {
    const std::string genannt = istGueltigesUtf8(name) ? " „" + std::string(name) + "“" : std::string();
    return Fehler(
        "Der Name" + genannt + " kann in " + datei.string() + " nicht als Abschnitt oder Schlüssel gespeichert werden.",
        kFehlerUngueltigesArgument);
}

Ergebnis<std::vector<Aenderung>> aenderungenPruefen(const std::vector<IniAbschnitt>& abschnitte, const fs::path& datei,
                                                    bool tabBleibt) {
    std::vector<Aenderung> liste;
    for (const auto& a : abschnitte) {
        const std::string_view name = profilTrimmen(a.name);
        if (!nameZulaessig(name) || !istGueltigesUtf8(name)) return nameUnzulaessig(name, datei);
        for (const auto& e : a.eintraege) {
            const std::string_view schluessel = profilTrimmen(e.schluessel);
            if (!nameZulaessig(schluessel) || !istGueltigesUtf8(schluessel)) return nameUnzulaessig(schluessel, datei);
            liste.push_back({name, schluessel, wertVorbereiten(e.wert, tabBleibt)});
        }
    }
    return liste;
}

Erfolg schreiben(const fs::path& datei, const std::vector<IniAbschnitt>& abschnitte, bool ganzNeu,
                 unsigned neueRechte = 0666) {
    auto aenderungen = aenderungenPruefen(abschnitte, datei, ganzNeu);
    if (!aenderungen) return aenderungen.fehler();

    // Buffers kept from one write to the next, so that large files cost no
    // fresh memory each time.
    thread_local std::string alt;
    thread_local std::string text;
    thread_local std::string neu;
    thread_local std::string kodiert;

    DateiSperre sperre(datei);
    bool vorhanden = false;
    Kodierung kodierung = Kodierung::Cp1252;
    std::string_view inhalt;
    Erfolg gelesen;
    if (!ganzNeu) gelesen = dateiLesen(datei, alt);
    // There, but not readable: never overwrite it blindly. A missing file
    // is written new.
    if (!gelesen && gelesen.fehler().nummer != kFehlerDateiNichtGefunden) return gelesen.fehler();
    if (!ganzNeu && gelesen) {
        // Damaged: nothing is written into it.
        if (binaerDaten(alt)) return Fehler(binaerMeldung(datei), kFehlerPfadDatei);
        vorhanden = true;
        kodierung = kodierungErkennen(alt);
        switch (kodierung) {
        case Kodierung::Cp1252:
            cp1252ZuUtf8(alt, text);
            inhalt = text;
            break;
        case Kodierung::Utf8:
            inhalt = alt;
            break;
        case Kodierung::Utf8Bom:
            inhalt = std::string_view(alt).substr(kUtf8Bom.size());
            if (!istGueltigesUtf8(inhalt)) {
                text = utf8Bereinigen(inhalt);
                inhalt = text;
            }
            break;
        }
    }

    IniDokument dokument(inhalt);
    for (const auto& a : *aenderungen) dokument.setzen(a.abschnitt, a.schluessel, a.wert);

    neu.clear();
    if (kodierung == Kodierung::Utf8Bom) neu.append(kUtf8Bom);
    dokument.ausgeben(neu);
    std::string_view bytes = neu;
    if (kodierung == Kodierung::Cp1252) {
        // A value beyond Windows-1252, or Windows-1252 bytes that would read
        // back as UTF-8 ("Ä€" alone): the whole file becomes UTF-8 with BOM.
        if (utf8ZuCp1252(neu, kodiert) && kodierungErkennen(kodiert) == Kodierung::Cp1252) {
            bytes = kodiert;
        } else {
            neu.insert(0, kUtf8Bom);
            bytes = neu;
        }
    }
    if (vorhanden && bytes == alt) {
        tempResteEntfernen(datei);
        return {};
    }
    return dateiAtomarSchreiben(datei, bytes, neueRechte);
}

}  // namespace

Erfolg iniDateiPruefen(const fs::path& datei) {
    std::string puffer;
    if (auto gelesen = dateiLesen(datei, puffer); !gelesen) {
        // A missing file is no damaged one: its readers give the defaults.
        if (gelesen.fehler().nummer == kFehlerDateiNichtGefunden) return {};
        return gelesen.fehler();
    }
    return iniInhaltPruefen(datei, puffer);
}

Erfolg iniInhaltPruefen(const fs::path& datei, std::string_view bytes) {
    if (binaerDaten(bytes)) return Fehler(binaerMeldung(datei), kFehlerPfadDatei);
    return {};
}

std::string einstellungsFehlerText(const fs::path& datei, std::string_view abschnitt, std::string_view schluessel,
                                   std::string_view wert, std::string_view grund, std::string_view ersatz) {
    constexpr std::size_t kHoechstAnzeige = 60;  // a long value is shown shortened
    const std::string sauber = utf8Bereinigen(wert);
    std::string gezeigt(ersteZeichen(sauber, kHoechstAnzeige));
    if (gezeigt.size() < sauber.size()) gezeigt += "…";
    std::string s = "Der Wert „" + gezeigt + "“ von " + std::string(schluessel) + " im Abschnitt [" +
                    std::string(abschnitt) + "] der Datei " + datei.string() + " ist ungültig (" + std::string(grund) +
                    ").";
    if (!ersatz.empty()) s += " Es wird " + std::string(ersatz) + " verwendet.";
    return s;
}

bool iniNamenGleich(std::string_view a, std::string_view b) {
    return gleichOhneGross(profilTrimmen(a), profilTrimmen(b));
}

std::string iniWertAufbereiten(std::string_view roh) {
    std::string_view s = profilTrimmen(roh);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return bemerkungAbschneiden(ersteZeichen(s, kHoechstZeichen));
}

std::string iniLesen(std::string_view abschnitt, std::string_view schluessel, const fs::path& datei,
                     std::string_view standard) {
    const std::string_view a = profilTrimmen(abschnitt);
    const std::string_view k = profilTrimmen(schluessel);
    thread_local std::string puffer;  // keeps its memory from one read to the next
    if (!a.empty() && !k.empty()) {
        auto gelesen = rohLesen(datei, puffer);
        // A damaged file (binary content) gives nothing but defaults.
        if (gelesen && !binaerDaten(gelesen->bytes)) {
            const RohText* roh = &*gelesen;
            const GesuchterName gesuchterAbschnitt(a, roh->kodierung);
            const GesuchterName gesuchterSchluessel(k, roh->kodierung);
            std::optional<std::string_view> wert;
            abschnittDurchgehen(roh->bytes, gesuchterAbschnitt, [&](std::string_view zeile) {
                std::string_view sk;
                std::string_view sw;
                if (eintragLesen(zeile, sk, sw) && gesuchterSchluessel.passt(sk)) wert = sw;
                return !wert;
            });
            if (wert) return iniWertAufbereiten(roh->dekodieren(*wert));
        }
    }
    return bemerkungAbschneiden(ersteZeichen(standard, kHoechstZeichen));
}

std::string iniLesen(std::string_view abschnitt, std::string_view schluessel, const fs::path& datei,
                     long long standard) {
    return iniLesen(abschnitt, schluessel, datei, std::to_string(standard));
}

Erfolg iniSchreiben(std::string_view abschnitt, std::string_view schluessel, const fs::path& datei,
                    std::string_view wert) {
    return schreiben(datei, {IniAbschnitt{std::string(abschnitt), {{std::string(schluessel), std::string(wert)}}}},
                     false);
}

Erfolg iniMehrereSchreiben(const fs::path& datei, const std::vector<IniAbschnitt>& abschnitte) {
    return schreiben(datei, abschnitte, false);
}

Erfolg iniDateiSchreiben(const fs::path& datei, const std::vector<IniAbschnitt>& abschnitte, unsigned neueRechte) {
    return schreiben(datei, abschnitte, true, neueRechte);
}

namespace {

std::vector<IniEintrag> abschnittRoh(std::string_view abschnitt, const RohText& roh) {
    std::vector<IniEintrag> eintraege;
    const std::string_view gesucht = profilTrimmen(abschnitt);
    if (gesucht.empty()) return eintraege;
    abschnittDurchgehen(roh.bytes, GesuchterName(gesucht, roh.kodierung), [&](std::string_view zeile) {
        std::string_view k;
        std::string_view w;
        if (eintragLesen(zeile, k, w)) {
            const std::size_t gleich = zeile.find('=');
            eintraege.push_back({roh.dekodieren(zeile.substr(0, gleich)), roh.dekodieren(zeile.substr(gleich + 1))});
        }
        return true;
    });
    return eintraege;
}

std::vector<std::string> zeilenVon(const RohText& roh) {
    std::vector<std::string> zeilen;
    ZeilenLeser leser(roh.bytes);
    std::string_view zeile;
    std::string_view ende;
    while (leser.weiter(zeile, ende)) zeilen.push_back(roh.dekodieren(zeile));
    return zeilen;
}

}  // namespace

std::vector<IniEintrag> iniAbschnittRoh(std::string_view abschnitt, const fs::path& datei) {
    std::string puffer;
    const auto roh = rohLesen(datei, puffer);
    if (!roh) return {};
    return abschnittRoh(abschnitt, *roh);
}

std::vector<IniEintrag> iniAbschnittAusText(std::string_view abschnitt, std::string_view bytes) {
    std::string puffer(bytes);
    return abschnittRoh(abschnitt, rohText(puffer));
}

Ergebnis<std::vector<std::string>> iniDateiZeilen(const fs::path& datei, std::string_view bezeichnung) {
    std::string puffer;
    const auto roh = rohLesen(datei, puffer, bezeichnung);
    if (!roh) return roh.fehler();
    return zeilenVon(*roh);
}

std::vector<std::string> iniZeilenAusText(std::string_view bytes) {
    std::string puffer(bytes);
    return zeilenVon(rohText(puffer));
}

bool zeilenEndenNurMitCr(std::string_view bytes) {
    return bytes.find('\n') == std::string_view::npos && bytes.find('\r') != std::string_view::npos;
}

std::string zeilenEndeMeldung(const fs::path& datei) {
    return "Die Datei " + pfadText(datei) + " ist beschädigt: ihre Zeilen enden nicht mit CR LF.";
}

}  // namespace dorvala
