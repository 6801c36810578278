// Settings files: arbitrary file bytes are read every way the program reads
// them; then one key is written and the file read back. The new value must
// read back as the writer stores it, and no other key of the file may change
// its value. A file the check refuses (binary content) is never written: the
// write fails with a message naming the file, and the file keeps its bytes.

#include <map>
#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ini.h"
#include "fuzz_eingabe.h"

using namespace dorvala;

namespace {

// Every (section, key) the raw section read lists, with the value the key
// read gives for it.
std::map<std::pair<std::string, std::string>, std::string> alleWerte(const std::filesystem::path& datei) {
    std::map<std::pair<std::string, std::string>, std::string> werte;
    const auto zeilen = iniDateiZeilen(datei);
    if (!zeilen) return werte;
    for (const auto& z : *zeilen) {
        const std::size_t auf = z.find('[');
        const std::size_t zu = z.rfind(']');
        if (auf == std::string::npos || zu == std::string::npos || zu <= auf) continue;
        const std::string abschnitt = z.substr(auf + 1, zu - auf - 1);
        for (const auto& e : iniAbschnittRoh(abschnitt, datei))
            werte.emplace(std::pair{abschnitt, e.schluessel}, iniLesen(abschnitt, e.schluessel, datei, "\x01"));
    }
    return werte;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    fuzz::Eingabe ein(daten, groesse);
    const unsigned char wahl = ein.byte();
    const std::string abschnitt = (wahl & 1) ? "PARAM" : "Neu";
    const std::string schluessel = (wahl & 2) ? "DRUCKER" : "Schl\xC3\xBCssel";
    // The value: a text of the input, or a fixed one that tests the encoding.
    static const std::string kWerte[] = {"1", "\xC3\x84\xE2\x82\xAC",
                                         "Stra\xC3\x9F"
                                         "e",
                                         "\xE2\x82\xAC 5,00", "\xE4\xB8\xAD"};
    std::string wert = (wahl & 4) ? std::string(ein.stueck()) : kWerte[(wahl >> 3) % 5];
    const std::string_view inhalt = ein.rest();

    const auto datei = fuzz::arbeitsOrdner() / "Benutzer.txt";
    fuzz::dateiSetzen(datei, inhalt);

    // Reading never fails, whatever the bytes.
    (void)iniLesen("PARAM", "DRUCKER", datei, "std");
    (void)iniAbschnittRoh("VBFELDER", datei);
    (void)iniDateiPruefen(datei);
    const auto vorher = alleWerte(datei);

    const Erfolg geprueft = iniDateiPruefen(datei);
    const Erfolg geschrieben = iniSchreiben(abschnitt, schluessel, datei, wert);
    if (!geprueft) {
        fuzz::pruefen(!geschrieben, "abgelehnte Datei beschrieben");
        fuzz::pruefen(geschrieben.fehler().text.find(datei.string()) != std::string::npos,
                      "Meldung nennt die Datei nicht");
        fuzz::pruefen(fuzz::dateiInhalt(datei) == inhalt, "abgelehnte Datei veraendert");
        return 0;
    }
    if (!geschrieben) fuzz::fehlschlag("Schreiben misslang");

    // The written value reads back as the writer stores it: trimmed, line
    // breaks as "||", every other control character (TAB too) as a blank, cut and
    // shaped like every read value.
    const std::string bereinigt = utf8Bereinigen(wert);
    std::string gespeichert;
    for (std::size_t i = 0; i < bereinigt.size(); ++i) {
        const auto b = static_cast<unsigned char>(bereinigt[i]);
        if (b == '\r' || b == '\n') {
            gespeichert += "||";
            if (b == '\r' && i + 1 < bereinigt.size() && bereinigt[i + 1] == '\n') ++i;
        } else {
            gespeichert.push_back(b < 0x20 ? ' ' : bereinigt[i]);
        }
    }
    const std::string erwartet = iniWertAufbereiten(gespeichert);
    fuzz::pruefen(iniLesen(abschnitt, schluessel, datei) == erwartet, "neuer Wert liest sich anders zurueck");

    // Every other key keeps its value.
    for (const auto& [wo, alt] : vorher) {
        if (iniNamenGleich(wo.first, abschnitt) && iniNamenGleich(wo.second, schluessel)) continue;
        fuzz::pruefen(iniLesen(wo.first, wo.second, datei, "\x01") == alt, "anderer Wert veraendert");
    }
    return 0;
}
