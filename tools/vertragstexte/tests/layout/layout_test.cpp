// The shipped contract texts of every type, built as the print
// preview builds them, with a long sample value on every printed field.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "contract/data/vorbelegung.h"
#include "contract/editing/mietsummen.h"
#include "contract/types/feld_nummern.h"
#include "contract/types/form_def.h"
#include "contract/types/typ_daten.h"
#include "core/base64.h"
#include "core/file_io.h"
#include "core/ini.h"
#include "core/text.h"
#include "core/version.h"
#include "core/zahlen.h"
#include "erwartete_felder.h"
#include "erwartete_felder_haus_gewerbe_garage.h"
#include "kurz.h"
#include "muster.h"
#include "platform/ports/testing/test_plattform.h"
#include "platform/qt/schriften.h"
#include "platz_datei.h"
#include "print/core/dokument_flaeche.h"
#include "print/core/druckfeld.h"
#include "print/core/druckfeld_tabellen.h"
#include "print/core/seiten_abschluss.h"
#include "print/core/ueberlauf.h"
#include "print/core/vorlage.h"
#include "print/core/vorlage_dokument.h"
#include "print/qt/qt_ausgabe.h"
#include "print/qt/qt_metrik.h"
#include "satz.h"
#include "startup/core/benutzer_daten.h"
#include "startup/core/start_zustand.h"

namespace fs = std::filesystem;

namespace dorvala::vertragstexte {
namespace {

constexpr double kTw = druck::kTwipsJeMillimeter;
const fs::path kQuelle = DORVALA_SOURCE_DIR;

std::string dreistellig(int n) {
    std::string s = std::to_string(n);
    return std::string(3 - s.size(), '0') + s;
}

struct Kasten {
    double x1, y1, x2, y2;
    std::string text;
    bool fett = false;
};

bool ueberlappen(const Kasten& a, const Kasten& b) {
    constexpr double luft = 8.0;  // twips: touching is not overlapping
    return a.x1 + luft < b.x2 && b.x1 + luft < a.x2 && a.y1 + luft < b.y2 && b.y1 + luft < a.y2;
}

// The built contract: per page the template's text boxes and the boxes of
// everything the end-of-page drawing added.
struct Gebaut {
    bool ok = false;
    int meldungen = 0;
    std::vector<std::string> meldungsTexte;
    druck::Dokument dok;
    std::vector<std::vector<Kasten>> vorlage;        // per page
    std::vector<std::vector<Kasten>> werte;          // per page: values of places
    std::vector<std::vector<Kasten>> zusatz;         // per page: footer, stand, label, number
    std::vector<std::vector<druck::Punkt>> kaesten;  // per page: top-left of each box outline
};

class VertragsLayout : public ::testing::TestWithParam<const char*> {
protected:
    std::string typ() const { return GetParam(); }

    // The date of the type's wording; empty when the type has none yet.
    std::string textfassung() const {
        const auto t = dateiLesen(kQuelle / "tools/vertragstexte/quellen" / typ() / "textfassung.txt");
        if (!t) return {};
        return std::string(trim(std::string_view(*t).substr(0, t->find('\n'))));
    }

    std::vector<Feldplatz> plaetze() const {
        const auto roh = dateiLesen(kQuelle / "tools/vertragstexte/quellen" / typ() / "plaetze.txt");
        return roh ? plaetzeLesen(*roh) : std::vector<Feldplatz>{};
    }

    Kasten textKasten(const druck::TextElement& t) const {
        // A justified line: every blank and no-break space is widened.
        std::size_t luecken = static_cast<std::size_t>(std::count(t.text.begin(), t.text.end(), ' '));
        for (std::size_t p = t.text.find("\xC2\xA0"); p != std::string::npos; p = t.text.find("\xC2\xA0", p + 2))
            ++luecken;
        const double b = metrik_.breite(t.text, t.schrift) + t.wortAbstand * static_cast<double>(luecken);
        const druck::ZeilenMass m = metrik_.zeilenMass(t.schrift);
        return {t.x, t.y, t.x + b, t.y + m.oberlaenge + m.unterlaenge, t.text, t.schrift.fett};
    }

    // The contract as the preview builds it: the type's built-in print-field
    // table drawn by the end-of-page renderer, with a sample value for every
    // field; then the tenant's copy label over page 1.
    Gebaut bauen(bool duplex, const std::map<std::string, std::string>& eigeneWerte = {}) {
        auto werte = musterWerte(typ(), plaetze(), metrik_);
        for (const auto& [name, wert] : eigeneWerte) werte[name] = wert;
        return bauen(duplex, musterDruckWerte(typ(), werte));
    }

    // The same with print values of the caller's own.
    Gebaut bauen(bool duplex, const druck::DruckWertSuche& druckWerte) {
        Gebaut g;
        QTemporaryDir arbeit;
        const int seiten = druck::vorlagenSeitenAnzahl(typ());
        for (int s = 1; s <= seiten; ++s)
            dateiDekodieren(kQuelle / "dist" / typ() / (typ() + "seite" + dreistellig(s) + ".crq"),
                            fs::path(arbeit.path().toStdString()) / ("seite" + dreistellig(s) + ".mvq"));
        platform::testing::TestPlattform tp;
        druck::DruckEinstellungen e;
        e.programmOrdner = kQuelle / "dist";
        e.vorlagenPfad = arbeit.path().toStdString();
        e.seitenAnzahl = static_cast<std::int16_t>(seiten);
        e.duplexDruck = duplex;
        druck::VorlagenZustand z;
        druck::VorlagenKontext kx{e, z, tp.plattform};
        druck::DokumentFlaeche f(metrik_);

        druck::DruckFeldListe pColF;
        EXPECT_TRUE(druck::DruckFelderLaden_Echtlauf(typ(), pColF).ok());
        druck::SeitenAbschluss abschluss(pColF, druckWerte, e, tp.meldungen);
        const fs::path param = kQuelle / "dist" / typ() / (typ() + "prgparam.txt");
        abschluss.setzeStandardSchrift(iniLesen("PARAM", "StdFontName", param),
                                       zuSingle(iniLesen("PARAM", "StdFontSize", param)));
        std::vector<std::size_t> anfang;  // per page: first element drawn by the renderer
        f.setzeSeitenEnde([&] {
            anfang.push_back(f.dokument().seiten.back().elemente.size());
            abschluss.vp_EndPage(f);
        });
        const druck::VorlagenErgebnis aufbau = druck::ladeMVVorlage(f, kx);
        g.ok = aufbau.ok;
        if (g.ok) abschluss.kopieBeschriften(f, druck::kAusfertigungMieter);
        for (const auto& m : aufbau.meldungen) g.meldungsTexte.push_back(m.text);
        for (const auto& m : tp.meldungen.gezeigt()) g.meldungsTexte.push_back(m.text);
        g.meldungen = static_cast<int>(g.meldungsTexte.size());
        g.dok = f.dokument();
        const std::size_t n = g.dok.seiten.size();
        g.vorlage.resize(n);
        g.werte.resize(n);
        g.zusatz.resize(n);
        g.kaesten.resize(n);
        const std::string stand(contract::typDaten(typ())->vertragsStand);
        for (std::size_t s = 0; s < n && s < anfang.size(); ++s) {
            const auto& el = g.dok.seiten[s].elemente;
            for (std::size_t i = 0; i < el.size(); ++i) {
                if (const auto* poly = std::get_if<druck::PolygonElement>(&el[i])) {
                    if (!poly->punkte.empty()) g.kaesten[s].push_back(poly->punkte.front());
                    continue;
                }
                const auto* t = std::get_if<druck::TextElement>(&el[i]);
                if (!t) continue;
                // The renderer's own items: the footer line (rotated), the
                // stand and the page number below the text.
                const bool nummer =
                    t->y > 275 * kTw && t->x > 170 * kTw && !t->text.empty() &&
                    std::all_of(t->text.begin(), t->text.end(), [](char c) { return c >= '0' && c <= '9'; });
                const bool eigenes = t->winkel != 0 || t->text == stand || nummer;
                if (i < anfang[s])
                    g.vorlage[s].push_back(textKasten(*t));
                else if (eigenes)
                    g.zusatz[s].push_back(textKasten(*t));
                else
                    g.werte[s].push_back(textKasten(*t));
            }
            for (const auto& o : g.dok.seiten[s].overlay)
                if (const auto* t = std::get_if<druck::TextElement>(&o)) g.zusatz[s].push_back(textKasten(*t));
        }
        return g;
    }

    druck::QtMetrik metrik_;
};

TEST_P(VertragsLayout, EveryPrintedFieldHasItsPlaceOnItsPage) {
    std::map<std::pair<int, std::string>, int> soll, ist;
    std::map<std::pair<int, std::string>, testdaten::Art> art;
    std::vector<testdaten::Erwartet> alle(std::begin(testdaten::kErwarteteFelder),
                                          std::end(testdaten::kErwarteteFelder));
    alle.insert(alle.end(), std::begin(testdaten::kErwarteteFelderHausGewerbeGarage),
                std::end(testdaten::kErwarteteFelderHausGewerbeGarage));
    for (const auto& e : alle)
        if (e.typ == typ()) {
            ++soll[{e.seite, std::string(e.name)}];
            art[{e.seite, std::string(e.name)}] = e.art;
        }
    for (const auto& p : plaetze()) {
        ++ist[{p.seite, p.name}];
        const auto it = art.find({p.seite, p.name});
        if (it == art.end()) continue;
        const testdaten::Art a =
            p.kreuz ? testdaten::Art::Kreuz : (p.rechts ? testdaten::Art::TextRechts : testdaten::Art::Text);
        EXPECT_EQ(a, it->second) << p.name << " auf Seite " << p.seite;
    }
    EXPECT_EQ(ist, soll);
}

// The print settings of the parameter file are those the pages were set for.
TEST_P(VertragsLayout, TheParameterFileHoldsThePrintSettingsOfTheTexts) {
    const fs::path datei = kQuelle / "dist" / typ() / (typ() + "prgparam.txt");
    EXPECT_EQ(iniLesen("PARAM", "Linker Rand", datei), "0");
    EXPECT_EQ(iniLesen("PARAM", "Oberer Rand", datei), "0");
    EXPECT_EQ(iniLesen("PARAM", "ZEILEN_ABSTAND", datei), "4");
    EXPECT_EQ(Satzspiegel{}.zeilenAbstand, 4.0);
    EXPECT_EQ(iniLesen("PARAM", "StdFontName", datei), kKreuzSchrift);
    EXPECT_EQ(iniLesen("PARAM", "StdFontSize", datei), "10");
    EXPECT_EQ(kKreuzGroesse, 10.0);
}

// The contract form lets a text field take text up to LEN x 46.56 twips wide
// in Arial 8 pt, and keeps the one character that crosses that width; printed
// in 9.75 pt such a text, with the widest character there is at its end, must
// still fit its blank.
class BlankLayout : public VertragsLayout {};

TEST_P(BlankLayout, EveryBlankHoldsTheLongestTextItsFieldAccepts) {
    const contract::FormDef* form = contract::formFuerTyp(typ());
    ASSERT_NE(form, nullptr);
    std::map<std::string, double> laenge;
    for (const auto& c : form->controls) {
        if (c.tag.empty()) continue;
        const std::string name = trimmen(tagWertHolen("NAME:", c.tag));
        const int len = zuInteger(tagWertHolen("LEN:", c.tag));
        if (len > 0) laenge[name] = len;
    }
    const std::string kreuzer = breitestesZeichen(metrik_);
    int geprueft = 0;
    for (const auto& p : plaetze()) {
        const auto it = laenge.find(p.name);
        if (p.kreuz || it == laenge.end()) continue;
        const druck::Schrift s = wertSchrift(typ(), p.name);
        const double breiteste = it->second * 46.56 * s.groesse / 8.0 + metrik_.breite(kreuzer, s);
        EXPECT_GE(p.breite + 1.0, breiteste) << p.name << " auf Seite " << p.seite;
        ++geprueft;
    }
    EXPECT_GT(geprueft, typ() == "GAR" ? 20 : 40);  // the garage form has 25 such fields
}

TEST_P(VertragsLayout, TheShippedTemplatesAreTheSetSources) {
    const int seiten = druck::vorlagenSeitenAnzahl(typ());
    for (int s = 1; s <= seiten; ++s) {
        const auto quelle =
            dateiLesen(kQuelle / "tools/vertragstexte/quellen" / typ() / ("seite" + dreistellig(s) + ".txt"));
        ASSERT_TRUE(quelle) << s;
        const SatzErgebnis e = seiteSetzen(fassungEinsetzen(*quelle, textfassung()), s, metrik_);
        EXPECT_TRUE(e.fehler.empty()) << typ() << " Seite " << s << ": " << (e.fehler.empty() ? "" : e.fehler.front());
        const auto crq = dateiLesen(kQuelle / "dist" / typ() / (typ() + "seite" + dreistellig(s) + ".crq"));
        ASSERT_TRUE(crq);
        EXPECT_EQ(bytesDekodieren(*crq), vorlagenText(e.zeilen))
            << typ() << " Seite " << s << ": Vorlage nicht neu gesetzt";
    }
}

TEST_P(VertragsLayout, TheDocumentHasItsPagesAndNoMessage) {
    const int seiten = druck::vorlagenSeitenAnzahl(typ());
    const Gebaut g = bauen(false);
    EXPECT_TRUE(g.ok);
    EXPECT_EQ(g.meldungen, 0) << (g.meldungsTexte.empty() ? "" : g.meldungsTexte.front());
    EXPECT_EQ(static_cast<int>(g.dok.seiten.size()), seiten);
    const Gebaut d = bauen(true);
    EXPECT_EQ(d.meldungen, 0);
    EXPECT_EQ(static_cast<int>(d.dok.seiten.size()), seiten + 1);
    EXPECT_TRUE(d.dok.seiten[1].elemente.empty()) << "die leere Seite 2 beim Duplexdruck";
}

TEST_P(VertragsLayout, ValuesSitInTheirBlanksWithoutOverlapsInsideThePrintableArea) {
    const Gebaut g = bauen(false);
    const std::vector<Feldplatz> pl = plaetze();
    for (std::size_t s = 0; s < g.dok.seiten.size(); ++s) {
        const int seite = static_cast<int>(s) + 1;
        std::size_t erwartet = 0;
        for (const auto& p : pl) erwartet += p.seite == seite ? 1 : 0;
        EXPECT_EQ(g.werte[s].size(), erwartet) << "Seite " << seite;

        for (const Kasten& w : g.werte[s]) {
            for (const Kasten& v : g.vorlage[s])
                EXPECT_FALSE(ueberlappen(w, v))
                    << "Seite " << seite << ": Wert »" << w.text << "« über »" << v.text << "«";
            EXPECT_GE(w.x1, 12 * kTw) << w.text;
            EXPECT_LE(w.x2, g.dok.breite - 10 * kTw) << w.text;
            EXPECT_LE(w.y2, 274 * kTw) << w.text;
        }
        for (std::size_t i = 0; i < g.werte[s].size(); ++i)
            for (std::size_t j = i + 1; j < g.werte[s].size(); ++j)
                EXPECT_FALSE(ueberlappen(g.werte[s][i], g.werte[s][j]))
                    << "Seite " << seite << ": »" << g.werte[s][i].text << "« und »" << g.werte[s][j].text << "«";
        // Footer line, stand, copy label and page number stay clear of the text.
        for (const Kasten& z : g.zusatz[s])
            for (const Kasten& v : g.vorlage[s])
                EXPECT_FALSE(ueberlappen(z, v)) << "Seite " << seite << ": »" << z.text << "« über »" << v.text << "«";
        // Template text stays inside the printable area, above the page number.
        for (const Kasten& v : g.vorlage[s]) {
            EXPECT_GE(v.x1, 12 * kTw) << v.text;
            EXPECT_LE(v.x2, 192.5 * kTw) << "Seite " << seite << ": " << v.text;
            EXPECT_LE(v.y2, 274 * kTw) << "Seite " << seite << ": " << v.text;
        }
    }
    // Every check mark lies inside its box.
    for (const auto& p : pl) {
        if (!p.kreuz) continue;
        const auto& werte = g.werte[static_cast<std::size_t>(p.seite - 1)];
        const bool drin = std::any_of(werte.begin(), werte.end(), [&](const Kasten& k) {
            const double mx = (k.x1 + k.x2) / 2.0;
            return k.text == "X" && mx > p.x && mx < p.x + p.breite && k.y1 < p.y + p.hoehe && k.y2 > p.y;
        });
        EXPECT_TRUE(drin) << p.name << " auf Seite " << p.seite;
    }
}

// The PDF of the contract holds every sample value on the page of its record.
TEST_P(VertragsLayout, ThePdfTextHoldsEachValueOnItsPage) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) fehlt";
    const Gebaut g = bauen(false);
    QTemporaryDir dir;
    const fs::path pdf = fs::path(dir.path().toStdString()) / "vertrag.pdf";
    druck::QtPdfZiel ziel(metrik_);
    ASSERT_TRUE(ziel.pdfSchreiben(g.dok, pdf));
    const std::vector<Feldplatz> pl = plaetze();
    const auto werte = musterWerte(typ(), pl, metrik_);
    auto flach = [](std::string s) {
        std::string o;
        for (char c : s)
            if (c != ' ' && c != '\n' && c != '\f' && c != '\r') o += c;
        return o;
    };
    auto zaehlen = [](const std::string& heu, const std::string& nadel) {
        int n = 0;
        for (std::size_t pos = heu.find(nadel); pos != std::string::npos; pos = heu.find(nadel, pos + 1)) ++n;
        return n;
    };
    for (std::size_t s = 0; s < g.dok.seiten.size(); ++s) {
        const int seite = static_cast<int>(s) + 1;
        QProcess p;
        p.start(pdftotext, {QStringLiteral("-f"), QString::number(seite), QStringLiteral("-l"), QString::number(seite),
                            QString::fromStdString(pdf.string()), QStringLiteral("-")});
        ASSERT_TRUE(p.waitForFinished(30000));
        const std::string text = flach(p.readAllStandardOutput().toStdString());
        std::map<std::string, int> anzahl;
        for (const auto& pl1 : pl)
            if (pl1.seite == seite && !pl1.kreuz) ++anzahl[werte.at(pl1.name)];
        for (const auto& [wert, n] : anzahl) {
            const std::string nadel = flach(wert);
            if (nadel.size() >= 8)
                EXPECT_EQ(zaehlen(text, nadel), n) << "Seite " << seite << ": " << wert;
            else
                EXPECT_GE(zaehlen(text, nadel), 1) << "Seite " << seite << ": " << wert;
        }
    }
}

// The footer line stands on the pages where the type's print-field table puts
// it; the commercial contract has it on pages 2 to 12 only, and its cost
// table carries the carried-over sum once on page 4.
TEST_P(VertragsLayout, FooterLineOnTheTablesPages) {
    std::set<int> soll;
    for (const druck::DruckFeldEintrag& e : druck::eingebauteDruckfelder(typ()))
        if (!e.satz.empty()) {
            const druck::DruckFeld d = druck::DruckFeld::lesen(e.satz);
            if (d.feldname == "0.0 Text MV-Copyright") soll.insert(d.seite);
        }
    if (typ() == "GEW") {
        EXPECT_EQ(soll, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        int uebertrag = 0;
        for (const auto& p : plaetze()) uebertrag += p.seite == 4 && p.name == "5.3 Übertrag BK" ? 1 : 0;
        EXPECT_EQ(uebertrag, 1);
    }
    const Gebaut g = bauen(false);
    const std::string fuss = contract::copyrightText(typ());
    for (std::size_t s = 0; s < g.dok.seiten.size(); ++s) {
        const int seite = static_cast<int>(s) + 1;
        const bool da =
            std::any_of(g.zusatz[s].begin(), g.zusatz[s].end(), [&](const Kasten& k) { return k.text == fuss; });
        EXPECT_EQ(da, soll.count(seite) == 1) << "Seite " << seite;
    }
}

// The commercial contract's cost table with random amounts on every cost
// line: the sums the contract form computes are printed, and as pdftotext
// reads the page, the carried-over subtotal (one line) is the sum of the
// lines above it and the total the carry-over plus the lines below it.
class GewKostenTabelle : public VertragsLayout {
protected:
    struct Felder final : contract::SummenFelder {
        std::map<int, std::string> texte;
        std::set<int> heizung;
        std::string text(int index) const override {
            const auto it = texte.find(index);
            return it == texte.end() ? std::string() : it->second;
        }
        void setzen(int index, const std::string& text) override { texte[index] = text; }
        std::optional<bool> heizFlag(int index) const override { return heizung.count(index) == 1; }
    };

    // Text-box index -> field name of one contract type's form.
    static std::map<int, std::string> textFeldNamen(const char* typ) {
        std::map<int, std::string> namen;
        if (const contract::FormDef* form = contract::formFuerTyp(typ))
            for (const auto& c : form->controls)
                if (c.kind == contract::ControlKind::TextBox && !c.tag.empty())
                    namen[c.index] = trimmen(tagWertHolen("NAME:", c.tag));
        return namen;
    }

    // Cents of a printed amount such as "1.234,56".
    static long long cent(std::string betrag) {
        betrag.erase(std::remove(betrag.begin(), betrag.end(), '.'), betrag.end());
        const std::size_t komma = betrag.find(',');
        return std::stoll(betrag.substr(0, komma)) * 100 + std::stoll(betrag.substr(komma + 1));
    }

    std::vector<std::string> seitenZeilen(const Gebaut& g, int seite) {
        QTemporaryDir dir;
        const fs::path pdf = fs::path(dir.path().toStdString()) / "vertrag.pdf";
        druck::QtPdfZiel ziel(metrik_);
        EXPECT_TRUE(ziel.pdfSchreiben(g.dok, pdf));
        QProcess p;
        // Read right of the side note in the left margin (x from 40 pt of the
        // 595 pt sheet): the turned footer line is no line of the table.
        p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(seite), QStringLiteral("-l"),
                 QString::number(seite), QStringLiteral("-x"), QStringLiteral("40"), QStringLiteral("-y"),
                 QStringLiteral("0"), QStringLiteral("-W"), QStringLiteral("555"), QStringLiteral("-H"),
                 QStringLiteral("842"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(30000));
        std::vector<std::string> zeilen;
        std::istringstream in(p.readAllStandardOutput().toStdString());
        for (std::string z; std::getline(in, z);) zeilen.push_back(z);
        return zeilen;
    }
};

TEST_P(GewKostenTabelle, PrintedSubtotalsAddUpTheLinesAboveThem) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
    const std::map<int, std::string> namen = textFeldNamen("GEW");
    ASSERT_FALSE(namen.empty());

    std::mt19937 zufall(26);
    std::uniform_int_distribution<int> betrag(0, 99999);  // cents
    const std::regex betragAmEnde(R"(([0-9]{1,3}(\.[0-9]{3})*,[0-9]{2}) EUR\s*$)");
    // Rounds without and with the two manual totals, which the form adds too.
    for (const bool manuell : {false, true, false}) {
        Felder f;
        for (int i = contract::feld::gew::kKostenzeileErste; i <= contract::feld::gew::kKostenzeileLetzte; ++i) {
            f.texte[i] = formatBetrag(betrag(zufall) / 100.0);
            if (betrag(zufall) % 3 == 0) f.heizung.insert(i);
        }
        f.texte[426] = manuell ? formatBetrag(betrag(zufall) / 100.0) : std::string();
        f.texte[427] = manuell ? formatBetrag(betrag(zufall) / 100.0) : std::string();
        ASSERT_TRUE(contract::mieteBerechnen(contract::SummenFormel::Gewerbe, f).ok());
        std::map<std::string, std::string> werte;
        for (const auto& [index, text] : f.texte) werte[namen.at(index)] = text;

        const std::vector<std::string> zeilen = seitenZeilen(bauen(false, werte), 4);
        enum class Teil { Davor, Oben, Unten, Danach } teil = Teil::Davor;
        long long oben = 0, unten = 0, uebertrag = -1, summe = -1;
        int zeilenOben = 0, zeilenUnten = 0, uebertragZeilen = 0;
        for (const std::string& z : zeilen) {
            if (z.find("Kostenart") != std::string::npos) {
                teil = Teil::Oben;
                continue;
            }
            std::smatch m;
            if (teil == Teil::Davor || teil == Teil::Danach || !std::regex_search(z, m, betragAmEnde)) continue;
            const long long c = cent(m[1].str());
            if (z.find("Zwischensumme") != std::string::npos || z.find("Übertrag") != std::string::npos) {
                uebertrag = c;
                ++uebertragZeilen;
                teil = Teil::Unten;
            } else if (z.find("Summe der Vorauszahlungen") != std::string::npos) {
                summe = c;
                teil = Teil::Danach;
            } else if (teil == Teil::Oben) {
                oben += c;
                ++zeilenOben;
            } else {
                unten += c;
                ++zeilenUnten;
            }
        }
        SCOPED_TRACE(manuell ? "mit Summen ohne Einzelaufstellung" : "Einzelaufstellung");
        EXPECT_EQ(zeilenOben, contract::feld::gew::kKostenRechteSpalte - contract::feld::gew::kKostenzeileErste);
        EXPECT_EQ(zeilenUnten, contract::feld::gew::kKostenzeileLetzte - contract::feld::gew::kKostenRechteSpalte + 1 +
                                   (manuell ? 2 : 0));
        EXPECT_EQ(uebertragZeilen, 1) << "eine Zeile trägt die Zwischensumme über";
        EXPECT_EQ(uebertrag, oben);
        EXPECT_EQ(summe, uebertrag + unten);
        EXPECT_EQ(summe, cent(f.texte.at(451)));
    }
}

INSTANTIATE_TEST_SUITE_P(Vertraege, GewKostenTabelle, ::testing::Values("GEW"));

// The house contract's rent block with random amounts: as pdftotext reads
// the page, the printed total is the rent of 4.1 plus the three amounts
// printed above it (operating costs, heating, surcharge), as its line says;
// the "davon" lines split the rent and are not added again.
class HausGesamtmiete : public GewKostenTabelle {};

TEST_P(HausGesamtmiete, TheTotalIsTheRentPlusTheAmountsAboveIt) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
    const std::map<int, std::string> namen = textFeldNamen("EFH");
    ASSERT_FALSE(namen.empty());

    std::mt19937 zufall(26);
    std::uniform_int_distribution<int> betrag(0, 999999);  // cents
    std::uniform_int_distribution<int> prozent(0, 2000);   // hundredths of a per cent
    const std::regex betragAmEnde(R"(([0-9]{1,3}(\.[0-9]{3})*,[0-9]{2}) EUR\s*$)");
    for (int runde = 0; runde < 3; ++runde) {
        Felder f;
        f.texte[300] = formatBetrag(betrag(zufall) / 100.0);                                // rent
        f.texte[315] = formatBetrag(prozent(zufall) / 100.0);                               // surcharge %
        f.texte[424] = runde == 1 ? std::string() : formatBetrag(betrag(zufall) / 1000.0);  // heating
        f.texte[426] = formatBetrag(betrag(zufall) / 1000.0);                               // operating costs
        ASSERT_TRUE(contract::mieteBerechnen(contract::SummenFormel::Einfamilienhaus, f).ok());
        std::map<std::string, std::string> werte;
        for (const auto& [index, text] : f.texte) werte[namen.at(index)] = text;

        // The line of each amount, by the words it begins with.
        struct Zeile {
            const char* worte;
            long long cent = -1;
        };
        Zeile zeilen[] = {{"Die Miete (Nettokaltmiete)"},
                          {"Betriebskosten ("},
                          {"Heizung und Warmwasser, nur"},
                          {"Zuschlag für gewerbliche"},
                          {"Gesamtmiete monatlich"}};
        for (const std::string& z : seitenZeilen(bauen(false, werte), 4)) {
            std::smatch m;
            if (!std::regex_search(z, m, betragAmEnde)) continue;
            for (Zeile& zeile : zeilen)
                if (z.find(zeile.worte) != std::string::npos) {
                    EXPECT_EQ(zeile.cent, -1) << zeile.worte << " zweimal";
                    zeile.cent = cent(m[1].str());
                }
        }
        SCOPED_TRACE("Runde " + std::to_string(runde));
        for (const Zeile& zeile : zeilen) ASSERT_GE(zeile.cent, 0) << zeile.worte << " fehlt";
        EXPECT_EQ(zeilen[4].cent, zeilen[0].cent + zeilen[1].cent + zeilen[2].cent + zeilen[3].cent);
        EXPECT_EQ(zeilen[4].cent, cent(f.texte.at(306)));
    }
}

INSTANTIATE_TEST_SUITE_P(Vertraege, HausGesamtmiete, ::testing::Values("EFH"));

// --- Checks of the whole printed contract against its form -----------------

// The number printed at the foot of a page of the document; 0 when none.
int gedruckteNummer(const Gebaut& g, std::size_t s) {
    for (const Kasten& k : g.zusatz[s])
        if (k.y1 > 275 * kTw && !k.text.empty() &&
            std::all_of(k.text.begin(), k.text.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::stoi(k.text);
    return 0;
}

// The template text of a page as one line: its text boxes in order, joined
// by blanks, no-break spaces as blanks, runs of blanks as one.
std::string seitenText(const Gebaut& g, std::size_t s) {
    std::string roh;
    for (const Kasten& k : g.vorlage[s]) roh += k.text + " ";
    std::string t;
    for (std::size_t i = 0; i < roh.size(); ++i) {
        if (roh.compare(i, 2, "\xC2\xA0") == 0) {
            ++i;
            roh[i] = ' ';
        }
        const char c = roh[i];
        if (c == ' ' && (t.empty() || t.back() == ' ')) continue;
        t += c;
    }
    return t;
}

// Right edge of the printed values: the column of amounts ends where the
// record of the rent puts it (its position is given), 1.8 mm right of the
// text; no value goes further.
constexpr double kRandWerte = 194.0 * kTw;

// The contracts whose printed texts meet every check of this block. A type
// joins the list when its texts pass.
class GanzerVertrag : public VertragsLayout {};

// The value of a place as drawn: printed whole, inside its blank and inside
// the right margin, over no template text and no other value.
void wertImFeldPruefen(const Gebaut& g, const Feldplatz& p, const std::string& wert) {
    const auto& seite = g.werte[static_cast<std::size_t>(p.seite - 1)];
    // The drawn value nearest to the place.
    const Kasten* w = nullptr;
    for (const Kasten& k : seite)
        if (!k.text.empty() && wert.rfind(k.text, 0) == 0 && std::abs(k.y1 - p.y) < 120 &&
            (!w || std::abs(k.x1 - p.x) < std::abs(w->x1 - p.x)))
            w = &k;
    ASSERT_NE(w, nullptr) << p.name << " auf Seite " << p.seite << ": »" << wert << "« fehlt";
    EXPECT_EQ(w->text, wert) << p.name << " auf Seite " << p.seite << " abgeschnitten";
    constexpr double luft = 2.0;  // twips: the rounding of the record's position
    EXPECT_LE(w->x2, p.x + p.breite + luft) << p.name << " auf Seite " << p.seite << ": »" << wert << "« ragt "
                                            << (w->x2 - p.x - p.breite) / kTw << " mm aus seiner Lücke";
    EXPECT_GE(w->x1, p.x - luft) << p.name << " auf Seite " << p.seite << ": »" << wert << "« ragt aus seiner Lücke";
    EXPECT_LE(w->x2, kRandWerte) << p.name << " auf Seite " << p.seite << " über den rechten Rand";
    for (const Kasten& v : g.vorlage[static_cast<std::size_t>(p.seite - 1)])
        EXPECT_FALSE(ueberlappen(*w, v)) << p.name << " auf Seite " << p.seite << " über »" << v.text << "«";
    for (const Kasten& k : seite) {
        if (&k == w) continue;
        EXPECT_FALSE(ueberlappen(*w, k)) << p.name << " auf Seite " << p.seite << " über »" << k.text << "«";
    }
}

// Every place takes the widest text that its form field keeps when typed,
// the character that crosses the width limit included: the value is printed
// whole, stays inside its blank and inside the right margin, and covers no
// template text and no other value.
TEST_P(GanzerVertrag, TheWidestAcceptedTextStaysInItsBlank) {
    const std::vector<Feldplatz> pl = plaetze();
    const auto grenzen = breitenGrenzen(typ());
    const auto werte = breitesteWerte(musterWerte(typ(), pl, metrik_), grenzen, metrik_);
    const Gebaut g = bauen(false, werte);
    ASSERT_EQ(g.meldungen, 0) << (g.meldungsTexte.empty() ? "" : g.meldungsTexte.front());
    druck::Schrift acht;
    acht.name = "Arial";
    acht.groesse = 8.0;
    const std::string kreuzer = breitestesZeichen(metrik_);
    int geprueft = 0;
    for (const auto& p : pl) {
        if (p.kreuz) continue;
        const std::string& wert = werte.at(p.name);
        if (const auto len = grenzen.find(p.name); len != grenzen.end()) {
            // The form's check passes the text without its last character,
            // and the last character, the widest there is, crosses the limit.
            ASSERT_TRUE(wert.size() > kreuzer.size() && wert.ends_with(kreuzer)) << p.name;
            const std::string davor = wert.substr(0, wert.size() - kreuzer.size());
            EXPECT_LE(metrik_.breite(davor, acht), len->second * kLenTwips) << p.name;
            EXPECT_GT(metrik_.breite(wert, acht), len->second * kLenTwips) << p.name;
        }
        wertImFeldPruefen(g, p, wert);
        if (grenzen.count(p.name)) ++geprueft;
    }
    EXPECT_GT(geprueft, typ() == "GAR" ? 20 : 40);  // the garage form has 25 fields with a printed width
}

// Fields without a printed-width limit and the longest value each takes in
// print. A field with a character limit instead (GEW 3.3 b: 20 characters)
// is checked with that many of the widest character; these have none, so a
// long entry of the kind the field is for stands for them.
struct LangerWert {
    std::string_view typ;
    std::string_view name;
    std::string_view wert;
    std::string_view grund;
};
constexpr LangerWert kLangeWerte[] = {
    {"WR", "1.4 Zimmer", "2 (Zimmer 1 und 2)", "die Zahl der Schlüssel und für welche Zimmer"},
    {"EW", "1.4 Zimmer", "2 (Zimmer 1 und 2)", "die Zahl der Schlüssel und für welche Zimmer"},
    {"GAR", "2.3 Zeit-MV Jahr/Monat", "Kalendermonat(e)", "die Einheit der Mietdauer, getippt statt gewählt"},
    {"GAR", "2.3 Zeit-MV Kündigung Jahr/Monat", "Kalendermonat(e)", "die Einheit der Frist, getippt statt gewählt"},
};

class FelderOhneBreite : public GanzerVertrag {};

TEST_P(FelderOhneBreite, FieldsWithoutAWidthLimitHoldTheirLongestValue) {
    const contract::FormDef* form = contract::formFuerTyp(typ());
    ASSERT_NE(form, nullptr);
    const std::string kreuzer = breitestesZeichen(metrik_);
    std::map<std::string, std::string> lang;
    for (const auto& c : form->controls) {
        if (c.kind != contract::ControlKind::TextBox || c.tag.empty() ||
            (c.flags & (contract::kHidden | contract::kDisabled)) != 0)
            continue;
        if (c.maxLength <= 0 || zuInteger(tagWertHolen("LEN:", c.tag)) > 0) continue;
        std::string w;
        for (int i = 0; i < c.maxLength; ++i) w += kreuzer;
        lang[trimmen(tagWertHolen("NAME:", c.tag))] = w;
    }
    for (const auto& l : kLangeWerte)
        if (l.typ == typ()) lang[std::string(l.name)] = std::string(l.wert);
    ASSERT_FALSE(lang.empty());
    const Gebaut g = bauen(false, lang);
    ASSERT_EQ(g.meldungen, 0) << (g.meldungsTexte.empty() ? "" : g.meldungsTexte.front());
    std::map<std::string, int> geprueft;
    for (const auto& p : plaetze()) {
        const auto it = lang.find(p.name);
        if (p.kreuz || it == lang.end()) continue;
        wertImFeldPruefen(g, p, it->second);
        ++geprueft[p.name];
    }
    for (const auto& [name, wert] : lang) EXPECT_EQ(geprueft[name], 1) << typ() << ": " << name;
}

// The distribution keys a key column takes: every key of the type's shipped
// list, and keys typed up to the 22 characters the form allows.
constexpr std::string_view kSchluesselVollerLaenge[] = {
    "Miteigentumsanteil WEG",
    "Wohneinheiten (Anzahl)",
    "Nutzfläche nach DIN277",
    "Umlage nach Wohnfläche",
};

class SchluesselSpalten : public GanzerVertrag {};

TEST_P(SchluesselSpalten, EveryKeyOfTheListAndEveryFullLengthKeyFitsItsColumn) {
    std::vector<Feldplatz> spalte;
    for (const auto& p : plaetze())
        if (p.name.ends_with(" Verteiler")) spalte.push_back(p);
    ASSERT_GE(spalte.size(), 23u);
    const std::string liste =
        iniLesen("FRMMAIN_" + typ(), "VtlListe", kQuelle / "dist" / typ() / (typ() + "prgparam.txt"));
    std::vector<std::string> schluessel;
    for (std::size_t a = 0; a <= liste.size();) {
        const std::size_t e = std::min(liste.find(';', a), liste.size());
        if (e > a) schluessel.push_back(liste.substr(a, e - a));
        a = e + 1;
    }
    ASSERT_GE(schluessel.size(), 5u) << liste;
    for (const std::string_view v : kSchluesselVollerLaenge) {
        ASSERT_EQ(zeichenAnzahl(v), 22u) << v;
        schluessel.emplace_back(v);
    }
    for (const std::string& s : schluessel) {
        SCOPED_TRACE(s);
        std::map<std::string, std::string> werte;
        for (const auto& p : spalte) werte[p.name] = s;
        const Gebaut g = bauen(false, werte);
        ASSERT_EQ(g.meldungen, 0);
        for (const auto& p : spalte) wertImFeldPruefen(g, p, s);
    }
}

// The commercial contract's accounts: a German IBAN written in groups of
// four (27 characters) passes the form's width check of both IBAN fields
// and is printed whole, clear of "BIC:"; so is the same IBAN without blanks.
class GewerbeKonten : public GanzerVertrag {};

TEST_P(GewerbeKonten, AGroupedGermanIbanIsTakenAndPrintedWhole) {
    druck::Schrift acht;
    acht.name = "Arial";
    acht.groesse = 8.0;
    const auto grenzen = breitenGrenzen(typ());
    const std::vector<std::string> felder = {"5.9 IBAN", "5.10 SEPA IBAN"};
    for (const std::string iban : {"DE89 8605 5592 1090 0012 34", "DE89860555921090001234"}) {
        SCOPED_TRACE(iban);
        std::map<std::string, std::string> werte;
        for (const std::string& f : felder) {
            ASSERT_TRUE(grenzen.count(f)) << f;
            EXPECT_EQ(grenzen.at(f), 50) << f;
            EXPECT_LE(metrik_.breite(iban, acht), grenzen.at(f) * kLenTwips) << f << " nimmt die IBAN nicht";
            werte[f] = iban;
        }
        const Gebaut g = bauen(false, werte);
        ASSERT_EQ(g.meldungen, 0);
        int geprueft = 0;
        for (const auto& p : plaetze())
            if (std::find(felder.begin(), felder.end(), p.name) != felder.end()) {
                wertImFeldPruefen(g, p, iban);
                ++geprueft;
            }
        EXPECT_EQ(geprueft, 2);
    }
}

// The house contract asks for the scope of business use right after box b)
// of § 1 Nr. 1.1 ("… in folgendem Umfang"); the print puts the two lines of
// that scope there, not under another heading, and § 9 Nr. 1 points to them.
class HausGewerblicheNutzung : public GanzerVertrag {};

TEST_P(HausGewerblicheNutzung, TheScopeOfBusinessUseStandsUnderBoxB) {
    const Gebaut g = bauen(false);
    const std::vector<Feldplatz> pl = plaetze();
    auto platz = [&](std::string_view name) {
        const auto it = std::find_if(pl.begin(), pl.end(), [&](const Feldplatz& p) { return p.name == name; });
        return it == pl.end() ? std::optional<Feldplatz>() : std::optional<Feldplatz>(*it);
    };
    const auto kasten = platz("1.1 Benutzung gewerblich");
    const auto zeile1 = platz("1.1 Umfang Zeile 1");
    const auto zeile2 = platz("1.1 Umfang Zeile 2");
    ASSERT_TRUE(kasten && zeile1 && zeile2);
    ASSERT_EQ(zeile1->seite, kasten->seite);
    ASSERT_EQ(zeile2->seite, kasten->seite);
    EXPECT_GT(zeile1->y, kasten->y);
    EXPECT_GT(zeile2->y, zeile1->y);
    // Between the box and the second line of the scope only the text of b)
    // itself stands, ending in "in folgendem Umfang:".
    std::string dazwischen;
    for (const Kasten& v : g.vorlage[static_cast<std::size_t>(kasten->seite - 1)])
        if (v.y1 > kasten->y - 60 && v.y1 < zeile2->y) dazwischen += v.text + " ";
    EXPECT_NE(dazwischen.find("gewerbliche oder freiberufliche Zwecke"), std::string::npos) << dazwischen;
    EXPECT_NE(dazwischen.find("in folgendem Umfang:"), std::string::npos) << dazwischen;
    EXPECT_EQ(dazwischen.find("Nebengebäude"), std::string::npos) << dazwischen;
    // § 9 Nr. 1, from its heading to the number 2.
    std::string nr1;
    bool drin = false;
    for (const auto& seite : g.vorlage)
        for (const Kasten& v : seite) {
            if (v.fett && v.text.rfind("§ 9 ", 0) == 0)
                drin = true;
            else if (drin && v.text == "2.")
                drin = false;
            if (drin) nr1 += v.text + " ";
        }
    for (std::size_t p = nr1.find("\xC2\xA0"); p != std::string::npos; p = nr1.find("\xC2\xA0")) nr1.replace(p, 2, " ");
    ASSERT_FALSE(nr1.empty());
    EXPECT_EQ(nr1.find("§ 30"), std::string::npos) << nr1;
    std::size_t verweise = 0;
    for (std::size_t p = nr1.find("§ 1 Nr. 1.1 b)"); p != std::string::npos; p = nr1.find("§ 1 Nr. 1.1 b)", p + 1))
        ++verweise;
    EXPECT_GE(verweise, 2u) << "die Tätigkeit und die Räume stehen in § 1 Nr. 1.1 b): " << nr1;
}

// Fields the form shows that are not printed as they are, and why.
struct NichtGedruckt {
    std::string_view typ;
    std::string_view name;
    std::string_view grund;
};
constexpr NichtGedruckt kNichtGedruckt[] = {
    {"WR", "4.2 Summe Betriebskosten Manuell Betrag", "geht in die gedruckte Summe der Vorauszahlungen ein"},
    {"WR", "4.2 Summe Heizkosten Manuell Betrag", "geht in die gedruckte Heizkostenvorauszahlung ein"},
    {"EW", "4.2 Summe Betriebskosten Manuell Betrag", "geht in die gedruckte Summe der Vorauszahlungen ein"},
    {"EW", "4.2 Summe Heizkosten Manuell Betrag", "geht in die gedruckte Heizkostenvorauszahlung ein"},
    {"EFH", "4.2 Summe Betriebskosten Manuell Betrag", "geht in die gedruckte Summe der Vorauszahlungen ein"},
    {"EFH", "4.2 Summe Heizkosten Manuell Betrag", "geht in die gedruckte Heizkostenvorauszahlung ein"},
    {"GEW", "5.3 Manuell", "schaltet nur die Eingabe auf die zwei gedruckten Summen ohne Einzelaufstellung um"},
};

// Every field the form shows, filled with a value of its own, is found in
// the print: a text as it was entered, a ticked box as its mark.
TEST_P(GanzerVertrag, EveryVisibleFieldWithAValueReachesThePrint) {
    const contract::FormDef* form = contract::formFuerTyp(typ());
    ASSERT_NE(form, nullptr);
    std::map<std::string, std::string> werte;
    std::set<std::string> kreuze;
    int n = 0;
    char puffer[32];
    for (const auto& c : form->controls) {
        if (c.tag.empty() || (c.flags & contract::kHidden) != 0) continue;
        if (c.kind != contract::ControlKind::TextBox && c.kind != contract::ControlKind::ComboBox &&
            c.kind != contract::ControlKind::CheckBox)
            continue;
        const std::string name = trimmen(tagWertHolen("NAME:", c.tag));
        if (name.empty()) continue;
        bool ausgenommen = false;
        for (const auto& a : kNichtGedruckt) ausgenommen = ausgenommen || (a.typ == typ() && a.name == name);
        if (ausgenommen) continue;
        ++n;
        if (c.kind == contract::ControlKind::CheckBox) {
            werte[name] = "1";
            kreuze.insert(name);
        } else if (zuInteger(tagWertHolen("TYP:", c.tag)) == 2) {
            std::snprintf(puffer, sizeof puffer, "%02d.%02d.20%02d", 1 + n % 28, 1 + n % 12, 30 + n % 60);
            werte[name] = puffer;
        } else {
            std::snprintf(puffer, sizeof puffer, "Q%03d", n);
            werte[name] = puffer;
        }
    }
    const std::string typCode = typ();
    const Gebaut g = bauen(false, [&](std::string_view name) -> std::optional<std::string> {
        if (name == druck::kFusszeilenFeld) return contract::copyrightText(typCode);
        const auto it = werte.find(std::string(name));
        return it == werte.end() ? std::string() : it->second;
    });
    ASSERT_EQ(g.meldungen, 0) << (g.meldungsTexte.empty() ? "" : g.meldungsTexte.front());
    std::set<std::string> gedruckt;
    for (const auto& seite : g.werte)
        for (const Kasten& k : seite) gedruckt.insert(k.text);
    for (const auto& [name, wert] : werte) {
        if (kreuze.count(name)) continue;
        EXPECT_TRUE(gedruckt.count(wert)) << typCode << ": »" << name << "« (" << wert << ") fehlt im Druck";
    }
    const std::vector<Feldplatz> pl = plaetze();
    for (const std::string& name : kreuze) {
        bool da = false;
        for (const auto& p : pl) {
            if (!p.kreuz || p.name != name) continue;
            for (const Kasten& k : g.werte[static_cast<std::size_t>(p.seite - 1)]) {
                const double mx = (k.x1 + k.x2) / 2.0;
                da = da || (k.text == "X" && mx > p.x && mx < p.x + p.breite && k.y1 < p.y + p.hoehe && k.y2 > p.y);
            }
        }
        EXPECT_TRUE(da) << typCode << ": Kästchen »" << name << "« fehlt im Druck";
    }
}

// Every clause that a caption of the contract form names, and the words its
// printed heading holds ("§ n <words>"); with a number, the clause holds a
// paragraph of that number ("Ziffer n").
struct Klausel {
    std::string_view typ;
    int paragraf;
    int ziffer;  // 0: the clause as a whole
    std::string_view ueberschrift;
};
constexpr Klausel kKlauseln[] = {
    {"WR", 1, 0, "Mietgegenstand"},
    {"WR", 2, 0, "Mietzeit"},
    {"WR", 3, 0, "Kündigung"},
    {"WR", 4, 0, "Miete und Betriebskosten"},
    {"WR", 5, 0, "Änderung der Miete"},
    {"WR", 6, 0, "Zahlung der Miete"},
    {"WR", 7, 0, "Mietsicherheit"},
    {"WR", 10, 0, "Elektrizität"},
    {"WR", 26, 0, "Zustand der Mieträume"},
    {"WR", 27, 0, "Individuelle Vereinbarungen"},
    {"EW", 1, 0, "Mietgegenstand"},
    {"EW", 2, 0, "Mietzeit"},
    {"EW", 3, 0, "Kündigung"},
    {"EW", 4, 0, "Miete und Betriebskosten"},
    {"EW", 5, 0, "Änderung der Miete"},
    {"EW", 6, 0, "Zahlung der Miete"},
    {"EW", 7, 0, "Mietsicherheit"},
    {"EW", 10, 0, "Elektrizität"},
    {"EW", 24, 0, "Heizung und Warmwasser"},
    {"EW", 26, 0, "Zustand der Mieträume"},
    {"EW", 27, 0, "Individuelle Vereinbarungen"},
    {"EFH", 1, 0, "Mietgegenstand"},
    {"EFH", 2, 0, "Mietzeit"},
    {"EFH", 3, 0, "Kündigung"},
    {"EFH", 4, 0, "Miete und Betriebskosten"},
    {"EFH", 5, 0, "Änderung der Miete"},
    {"EFH", 6, 0, "Zahlung der Miete"},
    {"EFH", 7, 0, "Mietsicherheit"},
    {"EFH", 9, 1, "Gewerbliche oder freiberufliche Mitbenutzung"},
    {"EFH", 10, 0, "Elektrizität und andere Versorgungsleitungen"},
    {"EFH", 27, 0, "Vereinbarungen über besondere Einrichtungen"},
    {"EFH", 29, 0, "Zustand der Mieträume bei Beginn des Mietverhältnisses"},
    {"EFH", 30, 0, "Individuelle Vereinbarungen"},
    {"GEW", 1, 0, "Mietgegenstand"},
    {"GEW", 2, 0, "Mietzweck"},
    {"GEW", 3, 0, "Mietzeit"},
    {"GEW", 4, 0, "Zustand"},
    {"GEW", 5, 0, "Miete und Nebenkosten"},
    {"GEW", 6, 0, "Mietsicherheit"},
    {"GEW", 8, 0, "Änderung der Miete"},
    {"GEW", 32, 0, "Sonstige Vereinbarungen"},
    {"GEW", 34, 0, "Kosten"},
    {"GAR", 1, 0, "Mietgegenstand"},
    {"GAR", 2, 0, "Mietzeit"},
    {"GAR", 3, 0, "Miete, Nebenkosten"},
    {"GAR", 4, 0, "Zahlung"},
    {"GAR", 6, 0, "Mietsicherheit"},
    {"GAR", 12, 0, "Vereinbarungen"},
};

// Clauses a caption names that cannot be the clause of that subject, and
// why: the commercial form's last page is captioned "§ 34 Kosten" on its
// tab and "§ 33 Kosten" above the cost field; the print follows the tab.
struct KlauselOhneDruck {
    std::string_view typ;
    int paragraf;
    std::string_view grund;
};
constexpr KlauselOhneDruck kKlauselnOhneDruck[] = {
    {"GEW", 33, "Beschriftung »§ 33 Kosten« neben dem Reiter »§ 34 Kosten«; gedruckt ist § 34"},
};

// The clauses that the visible captions of a form name: "§ n", "§ n, m",
// "§ n Ziffer k"; a "§" of a law ("§ 575 BGB", "§§ 1 ff. WoFlV") is none.
std::set<std::pair<int, int>> genannteKlauseln(const contract::FormDef& form) {
    static const std::regex kVerweis(
        R"(((?:§){1,2})\s*(\d+)((?:\s*,\s*\d+)*)(\s*[a-z]?\b)(\s*Ziffer\s*(\d+))?(\s*(?:Abs\.|ff\.|bis|BGB|WoFlV|BetrKV|HeizkostenV|WEG|TKG|UStG|GEG|PrKG|EStG|BauGB))?)");
    std::vector<std::string_view> texte;
    for (const auto& p : form.pages) texte.push_back(p.caption);
    for (const auto& c : form.controls) {
        if ((c.flags & contract::kHidden) != 0) continue;
        if (c.kind == contract::ControlKind::Label || c.kind == contract::ControlKind::CheckBox ||
            c.kind == contract::ControlKind::PlainLabel)
            texte.push_back(c.text);
    }
    std::set<std::pair<int, int>> genannt;
    for (const std::string_view t : texte) {
        const std::string s(t);
        for (auto it = std::sregex_iterator(s.begin(), s.end(), kVerweis); it != std::sregex_iterator(); ++it) {
            const std::smatch& m = *it;
            if (m[1].str() == "§§" || m[7].matched) continue;
            const int ziffer = m[6].matched ? std::stoi(m[6].str()) : 0;
            genannt.insert(std::pair<int, int>{std::stoi(m[2].str()), ziffer});
            static const std::regex kZahl(R"(\d+)");
            const std::string weitere = m[3].str();
            for (auto j = std::sregex_iterator(weitere.begin(), weitere.end(), kZahl); j != std::sregex_iterator(); ++j)
                genannt.insert(std::pair<int, int>{std::stoi(j->str()), 0});
        }
    }
    return genannt;
}

TEST_P(GanzerVertrag, EveryClauseACaptionNamesIsThatClauseInPrint) {
    const contract::FormDef* form = contract::formFuerTyp(typ());
    ASSERT_NE(form, nullptr);
    std::set<std::pair<int, int>> tabelle;
    for (const auto& k : kKlauseln)
        if (k.typ == typ()) tabelle.insert({k.paragraf, k.ziffer});
    for (const auto& k : kKlauselnOhneDruck)
        if (k.typ == typ()) tabelle.insert({k.paragraf, 0});
    EXPECT_EQ(genannteKlauseln(*form), tabelle) << "die Tabelle der Klauseln folgt den Beschriftungen des Formulars";

    const Gebaut g = bauen(false);
    for (const auto& k : kKlauseln) {
        if (k.typ != typ()) continue;
        const std::string anfang = "§ " + std::to_string(k.paragraf) + " ";
        int treffer = 0;
        for (std::size_t s = 0; s < g.vorlage.size(); ++s)
            for (std::size_t i = 0; i < g.vorlage[s].size(); ++i) {
                const Kasten& h = g.vorlage[s][i];
                if (!h.fett || h.text.rfind(anfang, 0) != 0) continue;
                ++treffer;
                EXPECT_NE(h.text.find(k.ueberschrift), std::string::npos)
                    << typ() << ": gedruckt »" << h.text << "«, erwartet »" << k.ueberschrift << "«";
                if (k.ziffer == 0) continue;
                // The numbered paragraph follows the heading, before the next one.
                const std::string nr1 = std::to_string(k.ziffer) + ".";
                const std::string nr2 = std::to_string(k.paragraf) + "." + std::to_string(k.ziffer);
                bool da = false;
                for (std::size_t s2 = s, j = i + 1; s2 < g.vorlage.size() && !da; ++s2, j = 0) {
                    bool ende = false;
                    for (; j < g.vorlage[s2].size(); ++j) {
                        const Kasten& z = g.vorlage[s2][j];
                        if (z.fett && z.text.rfind("§ ", 0) == 0) {
                            ende = true;
                            break;
                        }
                        if (z.text == nr1 || z.text == nr2 || z.text.rfind(nr2 + " ", 0) == 0) {
                            da = true;
                            break;
                        }
                    }
                    if (ende) break;
                }
                EXPECT_TRUE(da) << typ() << ": § " << k.paragraf << " Ziffer " << k.ziffer << " fehlt";
            }
        EXPECT_EQ(treffer, 1) << typ() << ": Überschrift »" << anfang << k.ueberschrift << "«";
    }
}

// The contract names the date of its wording ("Textfassung 12/2026") on
// every page that prints the stand, and the program stand stays beside it.
TEST_P(GanzerVertrag, EveryVersionLineNamesTheDateOfTheWording) {
    const std::string fassung = textfassung();
    ASSERT_FALSE(fassung.empty()) << typ() << "/textfassung.txt fehlt";
    std::set<int> standSeiten;
    for (const druck::DruckFeldEintrag& e : druck::eingebauteDruckfelder(typ()))
        if (!e.satz.empty()) {
            const druck::DruckFeld d = druck::DruckFeld::lesen(e.satz);
            if (d.feldname == "0.0 Text MV-Stand") standSeiten.insert(d.seite);
        }
    ASSERT_FALSE(standSeiten.empty());
    // The footer line beside the text names the same date.
    const std::string fuss = contract::copyrightText(typ());
    EXPECT_TRUE(fuss.ends_with(" \xE2\x80\x93 Textfassung " + fassung)) << fuss;
    const Gebaut g = bauen(false);
    for (std::size_t s = 0; s < g.vorlage.size(); ++s) {
        const std::string text = seitenText(g, s);
        const bool stand = standSeiten.count(static_cast<int>(s) + 1) == 1;
        EXPECT_EQ(text.find("Textfassung " + fassung) != std::string::npos, stand) << typ() << " Seite " << s + 1;
        EXPECT_EQ(text.find("Textfassung") != std::string::npos, stand) << typ() << " Seite " << s + 1;
    }
}

// Every page the printed text names is the page that carries that number,
// with and without the empty second page of double-sided printing; a count
// of the numbered pages is the last printed number.
TEST_P(GanzerVertrag, EveryPageReferenceIsThePrintedPageNumber) {
    static const std::regex kVerweis(R"((\S+)?\s?\(?\bSeiten? (\d+)(?: (?:und|bis) (\d+))?)");
    static const std::regex kAnzahl(R"((\d+) nummerierten Seiten)");
    for (const bool duplex : {false, true}) {
        const Gebaut g = bauen(duplex);
        std::map<int, std::size_t> seiteMitNummer;
        int letzte = 0;
        for (std::size_t s = 0; s < g.dok.seiten.size(); ++s)
            if (const int nr = gedruckteNummer(g, s); nr > 0) {
                EXPECT_EQ(seiteMitNummer.count(nr), 0u) << "Nummer " << nr << " doppelt";
                seiteMitNummer[nr] = s;
                letzte = std::max(letzte, nr);
            }
        ASSERT_GT(letzte, 0);
        int verweise = 0;
        for (std::size_t s = 0; s < g.dok.seiten.size(); ++s) {
            const std::string text = seitenText(g, s);
            for (auto it = std::sregex_iterator(text.begin(), text.end(), kVerweis); it != std::sregex_iterator();
                 ++it) {
                const std::smatch& m = *it;
                ++verweise;
                const int von = std::stoi(m[2].str());
                const int bis = m[3].matched ? std::stoi(m[3].str()) : von;
                for (int nr = von; nr <= bis; ++nr)
                    EXPECT_TRUE(seiteMitNummer.count(nr))
                        << typ() << (duplex ? " (Duplex)" : "") << ": »" << m.str() << "« – keine Seite " << nr;
                // "Hausordnung (Seiten 13 und 14)": the first page named is the
                // one whose title holds the word before the reference.
                const std::string wort = m[1].matched ? m[1].str() : "";
                if (wort.empty() || !seiteMitNummer.count(von) || m.str().find('(') == std::string::npos) continue;
                const auto& ziel = g.vorlage[seiteMitNummer[von]];
                ASSERT_FALSE(ziel.empty());
                EXPECT_NE(ziel.front().text.find(wort), std::string::npos)
                    << typ() << (duplex ? " (Duplex)" : "") << ": »" << m.str() << "« zeigt auf »" << ziel.front().text
                    << "«";
            }
            for (auto it = std::sregex_iterator(text.begin(), text.end(), kAnzahl); it != std::sregex_iterator(); ++it)
                EXPECT_EQ(std::stoi((*it)[1].str()), letzte) << typ() << ": »" << it->str() << "«";
        }
        EXPECT_GT(verweise, 0) << typ();
    }
}

// Wording the printed contract must carry, and wording it must no longer
// carry, page by page (the sheet's page from 1, the cover included).
struct TextStelle {
    std::string_view typ;
    int seite;
    std::string_view text;
    bool steht;
    std::string_view grund;
};
constexpr TextStelle kTextStellen[] = {
    {"GAR", 2, "Die Kündigung des Mieters bedarf der Textform (§ 126b BGB)", true,
     "the tenant's notice has a form, and none stricter than text form (§ 309 Nr. 13 b BGB)"},
    {"GAR", 2, "Der Mieter kann in Textform kündigen", false, "sets no form: a notice by phone would count"},
    {"GAR", 2, "ein Anruf nicht", true, "says what text form leaves out"},
    {"GAR", 2, "der Vermieter kündigt schriftlich mit eigenhändiger Unterschrift", true, "the landlord's own notice"},
    {"GAR", 2,
     "Gehört die Mietsache zu einer Wohnung (1.3), bedarf jede Kündigung, auch die des Mieters, der Schriftform (§ 568 "
     "Abs. 1 BGB)",
     true, "a garage let with the flat follows the flat's form"},
    {"GAR", 2, "Jede Kündigung bedarf der Schriftform, also", false, "written form for every notice"},
    {"GAR", 4, "für die Form der Kündigung gilt 2.4", true, "§ 11 refers to 2.4"},
    {"GAR", 4, "Kündigungen bedürfen der Schriftform", false, "§ 11 written form for every notice"},
    {"GAR", 3, "wenn der Gesamtumsatz des Vermieters im Vorjahr 800.000 EUR übersteigt", true,
     "the threshold is the issuer's turnover (§ 27 Abs. 38 UStG)"},
    {"GAR", 3, "wenn sein Gesamtumsatz", false, "reads as the tenant's turnover"},
    {"GAR", 3, "Kleinbetragsrechnungen bis 250 EUR (§ 33 UStDV) müssen nicht elektronisch sein", true,
     "small-amount invoices are free of the e-invoice duty"},
    {"GEW", 13, "und, wenn in § 1.1 angekreuzt, der beigefügte, von beiden Parteien unterschriebene Lageplan", true,
     "the site plan of part premises carries an essential term (§ 550, § 578 BGB)"},
    {"GEW", 13, "der Anlage (Seite 13) und, wenn in § 1.1 angekreuzt, dem Lageplan.", true,
     "the sentence above the signatures lists the plan"},
    {"EFH", 13, "Auskunft vor Vertragsschluss nach § 556g Abs. 1a BGB", true, "the disclosure sheet's title"},
    {"EFH", 13, "nicht Bestandteil des Mietvertrags", true, "the disclosure is no part of the contract"},
    {"EFH", 13, "Anlage 1: Auskunft", false, "the disclosure as an annex"},
    {"EFH", 12, "Zu diesem Vertrag gehören die Auskunft vor Vertragsschluss", false, "§ 31 Nr. 4 made it part"},
    {"EFH", 12, "Die Auskunft vor Vertragsschluss (Seite 12) ist nicht Bestandteil des Vertrags.", true,
     "the sentence above the signatures"},
    {"EFH", 14, "Anlage 1: Pflege von Haus und Garten", true, "the annexes are numbered without the disclosure"},
    {"EFH", 15, "Anlage 2: Übergabeprotokoll", true, "the annexes are numbered without the disclosure"},
    {"EFH", 3, "die Höchstdauer ist deshalb Teil dieser Vereinbarung", false, "a motive, no term"},
    {"EFH", 10, "zum nachgewiesenen Einkaufspreis des Vorrats", true, "the price the tenant pays for the stock"},
    {"EFH", 10, "betragen erfahrungsgemäß etwa", true, "the heating estimate"},
    {"EFH", 10, "voraussichtlich, erfahrungsgemäß durchschnittlich", false, "the old heating estimate"},
    {"GAR", 2, "ergeben sich Lage und Nummer aus einem Lageplan, den die Parteien dem Vertrag beifügen", true,
     "§ 1.1 attaches a site plan where the places are not entered"},
    {"GAR", 4,
     "Dieser Vertrag besteht aus dem Deckblatt, den Seiten 1 bis 3 und, wenn die Parteien ihm nach 1.1 einen "
     "Lageplan beifügen, diesem Lageplan.",
     true, "the sentence above the signatures lists the plan"},
    {"GAR", 4, "aus dem Deckblatt und den Seiten 1 bis 3.", false, "the list without the plan"},
    // The payee's caption in print is the caption of the form's payee field.
    {"WR", 4, "4.3 Zahlungsempfänger:", true, "the form's caption \"4. Zahlungsempfänger:\""},
    {"EW", 4, "4.3 Die Zahlung des Gesamtbetrages erfolgt an:", true,
     "the form's caption \"3. Die Zahlung des Gesamtbetrages erfolgt an\""},
    {"EW", 4, "Zahlungsempfänger", false, "a caption the form does not use"},
    {"EFH", 4, "4.4 Die Zahlung des Gesamtbetrages erfolgt an:", true,
     "the form's caption \"4. Die Zahlung des Gesamtbetrages erfolgt an\""},
    {"EFH", 4, "Zahlungsempfänger", false, "a caption the form does not use"},
};

TEST_P(GanzerVertrag, TheWordingOfTheTextsStandsOnItsPage) {
    const Gebaut g = bauen(false);
    ASSERT_EQ(g.meldungen, 0);
    int geprueft = 0;
    for (const TextStelle& t : kTextStellen) {
        if (t.typ != typ()) continue;
        ASSERT_LE(static_cast<std::size_t>(t.seite), g.vorlage.size()) << t.text;
        const std::string text = seitenText(g, static_cast<std::size_t>(t.seite - 1));
        EXPECT_EQ(text.find(t.text) != std::string::npos, t.steht)
            << typ() << " Seite " << t.seite << ": »" << t.text << "« (" << t.grund << ")";
        ++geprueft;
    }
    EXPECT_GT(geprueft, 0);
}

// A company landlord as the settings dialog takes it: the load puts name 1
// and name 2 together into the landlord's first line and the payee. Every
// type prints that payee and that landlord line whole inside their blanks,
// the form's width limit and the width check before printing pass them, as
// they pass a surcharge or VAT rate of 100 %.
constexpr std::string_view kFirmaName1 = "Müller & Söhne Grundbesitz GmbH";
constexpr std::string_view kFirmaName2 = "vertreten durch GF Klaus Müller";

struct VolleRate {
    std::string_view typ;
    std::string_view feld;
};
constexpr VolleRate kVolleRaten[] = {
    {"EFH", "4.3 Zuschlag %"},
    {"GEW", "5.6 Mwst Satz"},
    {"GAR", "3.2 Mwst Satz"},
};

TEST_P(GanzerVertrag, APrefilledCompanyLandlordAndFullRatesFitTheirBlanks) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    startup::StartZustand start;
    start.benutzerDatei = fs::path(ordner.path().toStdString()) / "Benutzer.txt";
    ASSERT_TRUE(iniMehrereSchreiben(start.benutzerDatei, {{"BENUTZER",
                                                           {{"Bezeichnung", std::string(kFirmaName1)},
                                                            {"Anschrift 1", std::string(kFirmaName2)},
                                                            {"Anschrift 2", "Lindenallee 117"},
                                                            {"Anschrift 3", "80331"},
                                                            {"Telefax", "München"}}}}));
    startup::vermieterDatenLesen(start);
    ASSERT_EQ(start.zahlungAn, std::string(kFirmaName1) + " " + std::string(kFirmaName2));

    const contract::TypDaten* td = contract::typDaten(typ());
    const contract::FormDef* form = contract::formFuerTyp(typ());
    ASSERT_NE(td, nullptr);
    ASSERT_NE(form, nullptr);
    std::map<std::string, std::string> eigene;
    contract::vorbelegen(*td, start, contract::VorbelegungsAnlass::Laden, [&](int index, const std::string& wert) {
        for (const auto& c : form->controls)
            if (c.kind == contract::ControlKind::TextBox && c.index == index && !c.tag.empty())
                eigene[trimmen(tagWertHolen("NAME:", c.tag))] = wert;
    });
    ASSERT_TRUE(td->vorbelegung.zahlungAn.has_value());
    for (const VolleRate& r : kVolleRaten)
        if (r.typ == typ()) eigene[std::string(r.feld)] = "100,00";
    std::set<std::string> geprueft;
    for (const auto& [name, wert] : eigene)
        if (!wert.empty()) geprueft.insert(name);
    ASSERT_GE(geprueft.size(), 3u);

    // The form's width limit passes them too, so editing one does not lock
    // its field.
    druck::Schrift acht;
    acht.name = "Arial";
    acht.groesse = 8.0;
    const auto grenzen = breitenGrenzen(typ());
    for (const auto& name : geprueft) {
        const auto len = grenzen.find(name);
        if (len == grenzen.end()) continue;
        EXPECT_LE(metrik_.breite(eigene.at(name), acht), len->second * kLenTwips)
            << typ() << ": " << name << " (LEN " << len->second << ")";
    }

    // The width check before printing, over the whole contract.
    auto alle = musterWerte(typ(), plaetze(), metrik_);
    for (const auto& [name, wert] : eigene) alle[name] = wert;
    druck::DruckFeldListe pColF;
    ASSERT_TRUE(druck::DruckFelderLaden_Echtlauf(typ(), pColF).ok());
    for (const druck::Ueberlauf& u : druck::ueberlaeufeFinden(typ(), pColF, musterDruckWerte(typ(), alle), metrik_))
        EXPECT_EQ(geprueft.count(u.feldname), 0u) << typ() << ": " << u.feldname << " Seite " << u.seite << ", "
                                                  << u.breite / kTw << " mm in " << u.platz / kTw << " mm";

    // And in print: whole, in its blank, over nothing.
    const Gebaut g = bauen(false, eigene);
    ASSERT_EQ(g.meldungen, 0) << (g.meldungsTexte.empty() ? "" : g.meldungsTexte.front());
    std::set<std::string> gedruckt;
    for (const auto& p : plaetze()) {
        if (p.kreuz || !geprueft.count(p.name)) continue;
        wertImFeldPruefen(g, p, eigene.at(p.name));
        gedruckt.insert(p.name);
    }
    EXPECT_EQ(gedruckt, geprueft);
}

INSTANTIATE_TEST_SUITE_P(Vertraege, VertragsLayout, ::testing::Values("WR", "EW", "EFH", "GEW", "GAR"));
INSTANTIATE_TEST_SUITE_P(Vertraege, BlankLayout, ::testing::Values("WR", "EW", "EFH", "GEW", "GAR"));
// The contracts whose texts pass the checks of the whole contract; a type
// joins when its texts pass.
constexpr const char* kGepruefteVertraege[] = {"WR", "EW", "EFH", "GEW", "GAR"};
INSTANTIATE_TEST_SUITE_P(Vertraege, GanzerVertrag, ::testing::ValuesIn(kGepruefteVertraege));
INSTANTIATE_TEST_SUITE_P(Vertraege, FelderOhneBreite, ::testing::Values("WR", "EW", "GEW", "GAR"));
INSTANTIATE_TEST_SUITE_P(Vertraege, SchluesselSpalten, ::testing::Values("WR", "EW", "GEW"));
INSTANTIATE_TEST_SUITE_P(Vertraege, GewerbeKonten, ::testing::Values("GEW"));
INSTANTIATE_TEST_SUITE_P(Vertraege, HausGewerblicheNutzung, ::testing::Values("EFH"));

}  // namespace
}  // namespace dorvala::vertragstexte

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    dorvala::platform::installiereSchriftErsetzungen();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
