// Authoring tool for the printed contract texts.
//
//   dorvala_vertragstexte bauen <quellen> <T> <dist>
//       Sets every page <quellen>/<T>/seiteNNN.txt, writes the encoded page
//       templates <dist>/<T>/<T>seiteNNN.crq and the places of the fields
//       <quellen>/<T>/plaetze.txt. Reports every page that does not fit.
//   dorvala_vertragstexte ansehen <quellen> <T> <dist> <ziel> [breit] [<daten>]
//       Builds the type's contract from the shipped templates as the print
//       preview does, fills every field place with a sample value (long
//       values, every box ticked; with "breit" every field with a printed-
//       width limit as wide as its form field keeps when typed, the widest
//       character beyond the limit included) and writes
//       <ziel>/<T>.pdf and one PNG per page (<ziel>/<T>-NN.png) to look at.
//       A contract data file <daten> puts its values ([MVFELDER]) over the
//       samples: a saved contract, or the values a prefill gives.
//   dorvala_vertragstexte datensaetze <quellen> <T>
//       Prints the print-field records (position part) that put each value
//       on its place, one "name;seite;Links;Oben;Breite;Hoehe;Ausrichtung"
//       line per place.
//   dorvala_vertragstexte positionen <quellen> <T> <datei>
//       Sets the positions of the print-field records in the [RTFFELDER]
//       lines of <datei> (a parameter file or a table's data file) from the
//       places of the fields; lists the places that no record takes.
//
// Runs without a display (offscreen).

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/base64.h"
#include "core/encoding.h"
#include "core/file_io.h"
#include "core/ini.h"
#include "core/zahlen.h"
#include "kurz.h"
#include "muster.h"
#include "platform/ports/meldungen.h"
#include "platform/ports/plattform.h"
#include "platform/ports/testing/test_plattform.h"
#include "platform/qt/schriften.h"
#include "platz_datei.h"
#include "print/core/dokument_flaeche.h"
#include "print/core/druckfeld_tabellen.h"
#include "print/core/seiten_abschluss.h"
#include "print/core/vorlage.h"
#include "print/core/vorlage_dokument.h"
#include "print/qt/qt_ausgabe.h"
#include "print/qt/qt_bild_leser.h"
#include "print/qt/qt_metrik.h"
#include "print/qt/seiten_maler.h"
#include "satz.h"

namespace fs = std::filesystem;
using namespace dorvala;
using namespace dorvala::vertragstexte;

namespace {

int fehler(const std::string& text) {
    std::fprintf(stderr, "dorvala_vertragstexte: %s\n", text.c_str());
    return 1;
}

std::string dreistellig(int n) {
    char b[16];
    std::snprintf(b, sizeof b, "%03d", n);
    return b;
}

class Konsole final : public platform::Meldungen {
public:
    platform::Antwort zeigen(const platform::Meldung& m) override {
        ++anzahl;
        std::fprintf(stderr, "Meldung: %s\n", m.text.c_str());
        return platform::Antwort::OK;
    }
    void piepen() override {}
    int anzahl = 0;
};

// The reader's messages on the console, with the template file and line
// where one arose; counted with the other messages.
void vorlagenMeldungenAusgeben(const std::vector<druck::VorlagenMeldung>& liste, Konsole& konsole) {
    for (const auto& m : liste) {
        ++konsole.anzahl;
        std::string ort;
        if (!m.datei.empty()) {
            ort = " (" + m.datei.filename().string();
            if (m.zeile > 0) ort += ", Zeile " + std::to_string(m.zeile);
            ort += ")";
        }
        std::fprintf(stderr, "Meldung%s: %s\n", ort.c_str(), m.text.c_str());
    }
}

// The date of the type's wording; empty when the type has none.
std::string textfassung(const fs::path& quellen, const std::string& typ) {
    const auto t = dateiLesen(quellen / typ / "textfassung.txt");
    if (!t) return {};
    return std::string(trim(std::string_view(*t).substr(0, t->find('\n'))));
}

int bauen(const fs::path& quellen, const std::string& typ, const fs::path& dist) {
    const int seiten = druck::vorlagenSeitenAnzahl(typ);
    if (seiten == 0) return fehler("unbekannte Vertragsart " + typ);
    druck::QtMetrik metrik;
    std::vector<Feldplatz> alle;
    int probleme = 0;
    const std::string fassung = textfassung(quellen, typ);
    for (int s = 1; s <= seiten; ++s) {
        const fs::path datei = quellen / typ / ("seite" + dreistellig(s) + ".txt");
        const auto q = dateiLesen(datei);
        if (!q) return fehler(datei.string() + " nicht lesbar");
        if (q->find(kTextfassungMarke) != std::string::npos && fassung.empty())
            return fehler(datei.string() + ": " + std::string(kTextfassungMarke) + " ohne " + typ + "/textfassung.txt");
        SatzErgebnis e = seiteSetzen(fassungEinsetzen(*q, fassung), s, metrik);
        for (const auto& f : e.fehler) {
            std::fprintf(stderr, "%s: %s\n", typ.c_str(), f.c_str());
            ++probleme;
        }
        const std::string text = vorlagenText(e.zeilen);
        if (text.empty()) {
            std::fprintf(stderr, "%s: Seite %d enthält Zeichen außerhalb von Windows-1252\n", typ.c_str(), s);
            ++probleme;
            continue;
        }
        const fs::path ziel = dist / typ / (typ + "seite" + dreistellig(s) + ".crq");
        if (auto geschrieben = dateiAtomarSchreiben(ziel, bytesKodieren(text)); !geschrieben)
            return fehler(ziel.string() + " nicht geschrieben: " + geschrieben.fehler().text);
        std::printf("%s Seite %2d: %3zu Zeilen, %2zu Felder, Text bis %.1f mm\n", typ.c_str(), s, e.zeilen.size(),
                    e.felder.size(), e.endeY);
        alle.insert(alle.end(), e.felder.begin(), e.felder.end());
    }
    if (auto geschrieben = dateiAtomarSchreiben(quellen / typ / "plaetze.txt", plaetzeText(alle)); !geschrieben)
        return fehler("plaetze.txt nicht geschrieben: " + geschrieben.fehler().text);
    return probleme == 0 ? 0 : 1;
}

// The review document: the contract as the preview builds it, with a sample
// value on every place.
int ansehen(const fs::path& quellen, const std::string& typ, const fs::path& dist, const fs::path& ziel, bool breit,
            const fs::path& daten) {
    const auto plaetzeRoh = dateiLesen(quellen / typ / "plaetze.txt");
    if (!plaetzeRoh) return fehler("plaetze.txt fehlt; erst bauen");
    const std::vector<Feldplatz> plaetze = plaetzeLesen(*plaetzeRoh);

    std::error_code fc;
    const fs::path arbeit = fs::temp_directory_path() / ("dorvala_vertragstexte_" + typ);
    fs::create_directories(arbeit, fc);
    fs::create_directories(ziel, fc);
    const int seiten = druck::vorlagenSeitenAnzahl(typ);
    for (int s = 1; s <= seiten; ++s) {
        try {
            dateiDekodieren(dist / typ / (typ + "seite" + dreistellig(s) + ".crq"),
                            arbeit / ("seite" + dreistellig(s) + ".mvq"));
        } catch (const std::exception& e) {
            return fehler("Seite " + std::to_string(s) + " nicht dekodiert: " + e.what());
        }
    }

    druck::QtMetrik metrik;
    druck::QtBildLeser bildLeser;
    druck::DokumentFlaeche flaeche(metrik);
    Konsole meldungen;
    platform::testing::TestPlattform dienste;  // quiet services; messages go to the console
    const platform::Plattform plattform = dienste.plattform.mitMeldungen(meldungen);
    druck::DruckEinstellungen einst;
    einst.programmOrdner = dist;
    einst.vorlagenPfad = arbeit;
    einst.seitenAnzahl = static_cast<std::int16_t>(seiten);
    druck::VorlagenZustand zustand;
    druck::VorlagenKontext kx{einst, zustand, plattform};

    // The values are drawn as the preview draws them: the type's built-in
    // print-field table and the end-of-page renderer, then the copy label.
    std::map<std::string, std::string> werte = musterWerte(typ, plaetze, metrik);
    if (breit) werte = breitesteWerte(werte, breitenGrenzen(typ), metrik);
    if (!daten.empty()) {
        if (!dateiLesen(daten)) return fehler(daten.string() + " nicht lesbar");
        for (const IniEintrag& e : iniAbschnittRoh("MVFELDER", daten))
            werte[std::string(trim(e.schluessel))] = iniWertAufbereiten(e.wert);
    }
    druck::DruckFeldListe pColF;
    if (auto geladen = druck::DruckFelderLaden_Echtlauf(typ, pColF); !geladen) return fehler(geladen.fehler().text);
    druck::SeitenAbschluss abschluss(pColF, musterDruckWerte(typ, werte), einst, meldungen);
    const fs::path param = dist / typ / (typ + "prgparam.txt");
    abschluss.setzeStandardSchrift(iniLesen("PARAM", "StdFontName", param),
                                   zuSingle(iniLesen("PARAM", "StdFontSize", param)));
    flaeche.setzeBildLeser(&bildLeser);
    flaeche.setzeSeitenEnde([&] {
        vorlagenMeldungenAusgeben(kx.protokoll.abholen(), meldungen);
        abschluss.vp_EndPage(flaeche);
    });
    const bool gebaut = druck::ladeMVVorlage(flaeche, kx).ok;
    vorlagenMeldungenAusgeben(kx.protokoll.abholen(), meldungen);
    if (!gebaut) return fehler("Dokument nicht gebaut");
    abschluss.kopieBeschriften(flaeche, druck::kAusfertigungVermieter);

    const druck::Dokument& dok = flaeche.dokument();
    druck::QtPdfZiel pdf(metrik);
    if (auto geschrieben = pdf.pdfSchreiben(dok, ziel / (typ + ".pdf")); !geschrieben)
        return fehler("PDF nicht geschrieben: " + geschrieben.fehler().text);

    // Drawn at a high resolution and scaled down for a sharp picture.
    constexpr double dpi = 300.0;
    constexpr int zielBreite = 1000;
    druck::SeitenMaler maler(metrik);
    for (int s = 1; s <= static_cast<int>(dok.seiten.size()); ++s) {
        QImage bild(static_cast<int>(dok.breite / 1440.0 * dpi), static_cast<int>(dok.hoehe / 1440.0 * dpi),
                    QImage::Format_RGB32);
        bild.setDotsPerMeterX(static_cast<int>(dpi / 0.0254));
        bild.setDotsPerMeterY(static_cast<int>(dpi / 0.0254));
        bild.fill(Qt::white);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        druck::SeitenMaler::twipsTransformation(p, dpi);
        maler.zeichnen(p, dok, s, dpi);
        p.end();
        bild = bild.scaledToWidth(zielBreite, Qt::SmoothTransformation);
        const QString datei = QString::fromStdString((ziel / (typ + "-" + dreistellig(s).substr(1) + ".png")).string());
        if (!bild.save(datei)) return fehler("PNG nicht geschrieben");
    }
    std::printf("%s: %zu Seiten, %d Meldungen\n", typ.c_str(), dok.seiten.size(), meldungen.anzahl);
    return meldungen.anzahl == 0 ? 0 : 1;
}

int datensaetze(const fs::path& quellen, const std::string& typ) {
    const auto roh = dateiLesen(quellen / typ / "plaetze.txt");
    if (!roh) return fehler("plaetze.txt fehlt; erst bauen");
    druck::QtMetrik metrik;
    for (const Feldplatz& p : plaetzeLesen(*roh)) {
        const Lage l = lageAusPlatz(p, metrik);
        std::printf("%s;%d;%ld;%ld;%ld;%ld;%d\n", p.name.c_str(), p.seite, l.links, l.oben, l.breite, l.hoehe,
                    p.rechts ? 1 : 0);
    }
    return 0;
}

int positionen(const fs::path& quellen, const std::string& typ, const fs::path& datei) {
    const auto plaetzeRoh = dateiLesen(quellen / typ / "plaetze.txt");
    if (!plaetzeRoh) return fehler("plaetze.txt fehlt; erst bauen");
    const auto roh = dateiLesen(datei);
    if (!roh) return fehler(datei.string() + " nicht lesbar");
    const DekodierterText t = textDekodieren(*roh);
    druck::QtMetrik metrik;
    int gesetzt = 0;
    std::vector<std::string> ohne;
    const std::string neu = positionenEinsetzen(t.text, plaetzeLesen(*plaetzeRoh), metrik, gesetzt, ohne);
    if (auto geschrieben = dateiAtomarSchreiben(datei, textKodieren(neu, t.kodierung)); !geschrieben)
        return fehler(datei.string() + " nicht geschrieben: " + geschrieben.fehler().text);
    std::printf("%s: %d Datensätze gesetzt\n", typ.c_str(), gesetzt);
    for (const auto& n : ohne) std::fprintf(stderr, "kein Datensatz für %s\n", n.c_str());
    return ohne.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    platform::installiereSchriftErsetzungen();
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 4 && a[0] == "bauen") return bauen(a[1], a[2], a[3]);
    if (a.size() >= 5 && a.size() <= 7 && a[0] == "ansehen") {
        const bool breit = a.size() >= 6 && a[5] == "breit";
        const std::size_t datenIndex = breit ? 6 : 5;
        if (a.size() <= datenIndex + 1)
            return ansehen(a[1], a[2], a[3], a[4], breit, a.size() > datenIndex ? fs::path(a[datenIndex]) : fs::path());
    }
    if (a.size() == 3 && a[0] == "datensaetze") return datensaetze(a[1], a[2]);
    if (a.size() == 4 && a[0] == "positionen") return positionen(a[1], a[2], a[3]);
    std::fprintf(stderr,
                 "Aufruf: dorvala_vertragstexte bauen <quellen> <T> <dist>\n"
                 "        dorvala_vertragstexte ansehen <quellen> <T> <dist> <ziel> [breit] [<daten>]\n"
                 "        dorvala_vertragstexte datensaetze <quellen> <T>\n"
                 "        dorvala_vertragstexte positionen <quellen> <T> <datei>\n");
    return 2;
}
