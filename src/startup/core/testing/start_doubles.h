/*
 * Test doubles for the start-up's service interfaces. Each override answers from public fields
 * that a test sets beforehand, and records its calls in public vectors and counters that the test
 * reads afterwards. Queued answers in deques are taken front first; when a queue is empty, a fixed
 * fallback answers instead. Nothing blocks, so a whole start-up sequence can run inside a test.
 */
#pragma once
// Doubles of the start-up's own services for tests: scripted answers,
// everything recorded, nothing waits for a user or the network.

#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "startup/core/dienste.h"
#include "startup/core/netz.h"

namespace dorvala::startup::testing {

class LaufendeKopieDouble : public LaufendeKopie {
public:
    bool laeuft = false;
    bool laeuftBereits() override { return laeuft; }
};

class NetzDouble : public Netz {
public:
    // Answers of internetVerbunden(), in order; when used up, `verbunden`.
    std::deque<bool> verbindungen;
    // Fallback once the verbindungen queue is used up; by default every further check reports a
    // connection.
    bool verbunden = true;
    // Bodies by address; an address without an entry fails.
    std::map<std::string, std::string> dateien;

    // Counts every call, including those answered by the fallback.
    bool internetVerbunden() override {
        ++verbindungsTests;
        if (verbindungen.empty()) return verbunden;
        const bool v = verbindungen.front();
        verbindungen.pop_front();
        return v;
    }

    // Records the address before the lookup, so failed fetches also appear in geholt.
    Ergebnis<std::string> holen(const std::string& adresse) override {
        geholt.push_back(adresse);
        const auto it = dateien.find(adresse);
        if (it == dateien.end()) return Fehler("nicht gefunden");
        return it->second;
    }

    // Appends basis and pfad unchanged, then percent-encodes the value byte by byte. Letters,
    // digits and - . _ ~ pass through; every other byte becomes % plus two upper-case hex digits.
    // For example, "a b" becomes "a%20b", and the UTF-8 bytes of "ä" become "%C3%A4".
    std::string adresseMitAbfrage(std::string_view basis, std::string_view pfad, std::string_view schluessel,
                                  std::string_view wert) const override {
        std::string a(basis);
        a += pfad;
        a += '?';
        a += schluessel;
        a += '=';
        static constexpr char kHex[] = "0123456789ABCDEF";
        // Using unsigned char keeps bytes of 0x80 and above non-negative, so c >> 4 and c & 15
        // index the 16-character table correctly.
        for (unsigned char c : wert) {
            const bool frei = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                              c == '.' || c == '_' || c == '~';
            if (frei) {
                a += static_cast<char>(c);
            } else {
                a += '%';
                a += kHex[c >> 4];
                a += kHex[c & 15];
            }
        }
        return a;
    }

    int verbindungsTests = 0;
    std::vector<std::string> geholt;
};

class RixFrageDouble : public RixFrage {
public:
    std::deque<RixAntwort> antworten;
    // Runs when the question is shown (to look at the state meanwhile).
    std::function<void(const RixFrageDaten&)> beiFrage;

    // The question is recorded before beiFrage runs, so the callback already finds it in gefragt.
    RixAntwort fragen(const RixFrageDaten& daten) override {
        gefragt.push_back(daten);
        if (beiFrage) beiFrage(daten);
        // An unscripted question is counted in unerwartet, logged to cerr and answered with the
        // same value as kRixAbbruch, so a test can detect it instead of hanging.
        if (antworten.empty()) {
            ++unerwartet;
            std::cerr << "RixFrageDouble: unerwartete Frage zu \"" << daten.mieter << "\"\n";
            return RixAntwort{false, false, true};
        }
        const RixAntwort a = antworten.front();
        antworten.pop_front();
        return a;
    }

    std::vector<RixFrageDaten> gefragt;
    int unerwartet = 0;
};

// The four buttons of the question.
inline constexpr RixAntwort kRixJa{true, true, false};
inline constexpr RixAntwort kRixVerworfen{false, true, false};
inline constexpr RixAntwort kRixNochNicht{false, false, false};
inline constexpr RixAntwort kRixAbbruch{false, false, true};

class BenutzerDialogDouble : public BenutzerDialog {
public:
    // What the user does with the values: nullopt = "Abbruch".
    std::function<std::optional<BenutzerWerte>(const BenutzerWerte&)> aktion;

    // The values are recorded even when no aktion is set; without one, the result equals the user
    // pressing "Abbruch".
    std::optional<BenutzerWerte> bearbeiten(const BenutzerWerte& werte) override {
        gezeigt.push_back(werte);
        if (!aktion) return std::nullopt;
        return aktion(werte);
    }

    std::vector<BenutzerWerte> gezeigt;
};

class FabrikDouble : public VertragsformularFabrik {
public:
    bool ergebnis = true;
    std::function<void(StartZustand&)> beimOeffnen;

    // Records both the requested type and zustand.mvArt as they are at the call, before
    // beimOeffnen may change the state; returns ergebnis whatever beimOeffnen did.
    bool oeffnen(StartZustand& zustand, std::string_view mvArt) override {
        geoeffnet.emplace_back(mvArt);
        mvArtBeimOeffnen.push_back(zustand.mvArt);
        if (beimOeffnen) beimOeffnen(zustand);
        return ergebnis;
    }

    std::vector<std::string> geoeffnet;
    std::vector<std::string> mvArtBeimOeffnen;
};

}  // namespace dorvala::startup::testing
