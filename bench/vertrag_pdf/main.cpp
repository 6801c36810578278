// A saved contract to PDF in one process, for timing the whole route with
// bench/vertrag_pdf.sh:
//
//   dorvala_vertrag_pdf muster <datei>
//       Writes a filled residential contract (WR) as contract data: every
//       named field of the form holds a value of its kind, every box is
//       ticked.
//   dorvala_vertrag_pdf pdf <programmordner> <datei> <ziel.pdf>
//       Start (application, fonts), the contract data read into the WR form,
//       the print hand-over, the page templates checked and decoded by the
//       form's own preparation (the program folder must hold the check
//       lists the build writes: build/dorvala, not dist/), the document
//       built with the print values drawn on every page, the landlord's
//       copy label over page 1, and the PDF written.
//
// The route is the one the contract form, the preview and its PDF button
// take, without windows and dialogs. Runs offscreen.

#include <QGuiApplication>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "contract/commands/druck_uebergabe.h"
#include "contract/data/daten_befehle.h"
#include "contract/data/vertragsdaten.h"
#include "contract/field_model/feld_tags.h"
#include "contract/field_model/form_model.h"
#include "contract/form_logic/seiten_vorbereiten.h"
#include "contract/types/form_def.h"
#include "contract/types/typ_daten.h"
#include "core/file_io.h"
#include "core/ini.h"
#include "core/zahlen.h"
#include "platform/ports/testing/test_plattform.h"
#include "platform/qt/schriften.h"
#include "print/core/abschluss_renderer.h"
#include "print/core/dokument_flaeche.h"
#include "print/core/seiten_abschluss.h"
#include "print/core/vorlage.h"
#include "print/core/vorlage_dokument.h"
#include "print/qt/qt_ausgabe.h"
#include "print/qt/qt_bild_leser.h"
#include "print/qt/qt_metrik.h"

namespace fs = std::filesystem;
using namespace dorvala;

namespace {

int fehler(const std::string& text) {
    std::fprintf(stderr, "dorvala_vertrag_pdf: %s\n", text.c_str());
    return 1;
}

// A value of the field's kind (value type of its tag).
std::string musterWert(int typ, std::size_t n) {
    switch (typ) {
    case 2:
        return "01." + std::string(n % 12 < 9 ? "0" : "") + std::to_string(n % 12 + 1) + ".2027";
    case 3:
        return std::to_string(100 + n * 7) + ",50";
    case 4:
    case 5:
    case 6:
        return std::to_string(n % 90 + 1);
    default:
        return "Musterstra\xC3\x9F"
               "e " +
               std::to_string(n) + ", 12345 M\xC3\xBCnchen";
    }
}

int muster(const fs::path& datei) {
    contract::FormModel model{contract::formWR()};
    std::size_t n = 0;
    for (contract::ElementId i = 0; i < model.anzahl(); ++i) {
        const contract::FormElement& e = model.element(i);
        if (contract::feldName(e.tag).empty()) continue;
        if (e.art == contract::ControlKind::CheckBox) {
            model.setzeAngehakt(i, true);
        } else if (e.art == contract::ControlKind::ComboBox) {
            model.setzeText(i,
                            "Wohnfl\xC3\xA4"
                            "che " +
                                std::to_string(n));  // a key fits its 22 characters
        } else if (e.art == contract::ControlKind::TextBox) {
            model.setzeText(i, musterWert(contract::wertTypCode(contract::wertTyp(e.tag)), n));
        }
        ++n;
    }
    if (const Erfolg e = contract::vertragsdatenSchreiben(datei, contract::felderSammeln(model)); !e)
        return fehler(e.fehler().text);
    return 0;
}

int pdf(const fs::path& programm, const fs::path& datei, const fs::path& ziel) {
    const std::string typCode = "WR";
    const contract::TypDaten* typ = contract::typDaten(typCode);
    if (!typ) return fehler("keine Vertragsart WR");

    platform::testing::TestPlattform dienste;  // no windows; messages are counted
    startup::StartZustand start;
    start.programmOrdner = programm;
    start.benutzerDatei = programm / "Benutzer.txt";
    contract::VertragsZustand vertrag;
    vertrag.paramDatei = programm / typCode / (typCode + "prgparam.txt");
    vertrag.archivDatei = datei;
    contract::FormZustand form;
    contract::FormModel model{contract::formWR()};
    contract::VertragsdatenBefehle befehle{model, vertrag, form, start, dienste.plattform};

    const Ergebnis<contract::Vertragsdaten> gelesen = contract::vertragsdatenLesen(datei);
    if (!gelesen) return fehler(gelesen.fehler().text);
    befehle.felderLesen(*gelesen);
    vertrag.druckWerte.emplace();  // the form's load creates the print values
    if (const Erfolg e = contract::werteSpeichernDruck(model, *typ, start, vertrag); !e) return fehler(e.fehler().text);

    druck::DruckEinstellungen einst;
    einst.programmOrdner = programm;
    einst.linkerRand = zuSingle(iniLesen("PARAM", "Linker Rand", vertrag.paramDatei));
    einst.obererRand = zuSingle(iniLesen("PARAM", "Oberer Rand", vertrag.paramDatei));
    einst.zeilenAbstand = zuSingle(iniLesen("PARAM", "ZEILEN_ABSTAND", vertrag.paramDatei, "4"));
    einst.seitenAnzahl = druck::vorlagenSeitenAnzahl(typCode);
    // A scratch folder as the Windows folder of its own Benutzer.txt: the
    // program's own preparation decodes the templates into its Temp folder,
    // after checking them against the program folder's check list.
    const fs::path arbeit = fs::temp_directory_path() / ("dorvala_vertrag_pdf_" + std::to_string(::getpid()));
    struct Aufraeumen {
        fs::path ordner;
        ~Aufraeumen() {
            std::error_code ec;
            fs::remove_all(ordner, ec);
        }
    } aufraeumen{arbeit};
    std::error_code fc;
    fs::create_directories(arbeit / "windows" / "Temp", fc);
    if (fc) return fehler("Arbeitsordner " + arbeit.string() + " nicht angelegt: " + fc.message());
    const fs::path benutzer = arbeit / "Benutzer.txt";
    if (const Erfolg e = dateiAtomarSchreiben(benutzer, "[PARAM]\r\nWINDIR=" + (arbeit / "windows").string() + "/\r\n");
        !e)
        return fehler(e.fehler().text);
    const contract::VorlagenAuftrag auftrag{.programmOrdner = programm,
                                            .benutzerDatei = benutzer,
                                            .mvArt = typCode,
                                            .seitenAnzahl = typ->seitenAnzahl,
                                            .kommandozeile = {}};
    if (!contract::seitenVorbereiten(auftrag, dienste.plattform, einst.vorlagenPfad)) {
        for (const auto& m : dienste.meldungen.gezeigt()) std::fprintf(stderr, "Meldung: %s\n", m.text.c_str());
        return fehler("Seitenvorlagen nicht vorbereitet");
    }

    druck::QtMetrik metrik;
    druck::QtBildLeser bildLeser;
    druck::DokumentFlaeche flaeche(metrik);
    druck::AbschlussRenderer renderer(vertrag.druckWerte->eintraege(), einst, dienste.meldungen);
    if (auto geladen = renderer.felderLaden(typCode); !geladen) return fehler(geladen.fehler().text);
    renderer.setzeHakenSchrift(iniLesen("PARAM", "StdFontName", vertrag.paramDatei),
                               zuSingle(iniLesen("PARAM", "StdFontSize", vertrag.paramDatei)));
    druck::VorlagenZustand zustand;
    druck::VorlagenKontext kx{einst, zustand, dienste.plattform};
    flaeche.setzeBildLeser(&bildLeser);
    flaeche.setzeSeitenEnde([&] { renderer.seitenEnde(flaeche); });
    if (!druck::ladeMVVorlage(flaeche, kx).ok) return fehler("Dokument nicht gebaut");
    renderer.ausfertigungDrucken(flaeche, renderer.feldIndexSuchen(druck::kAusfertigungsFeld), 1,
                                 druck::kAusfertigungVermieter);

    druck::QtPdfZiel pdfZiel(metrik);
    if (auto geschrieben = pdfZiel.pdfSchreiben(flaeche.dokument(), ziel); !geschrieben)
        return fehler("PDF nicht geschrieben: " + geschrieben.fehler().text);
    if (!dienste.meldungen.gezeigt().empty()) {
        for (const auto& m : dienste.meldungen.gezeigt()) std::fprintf(stderr, "Meldung: %s\n", m.text.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    platform::installiereSchriftErsetzungen();
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 2 && a[0] == "muster") return muster(a[1]);
    if (a.size() == 4 && a[0] == "pdf") return pdf(a[1], a[2], a[3]);
    std::fprintf(stderr,
                 "Aufruf: dorvala_vertrag_pdf muster <datei>\n"
                 "        dorvala_vertrag_pdf pdf <programmordner> <datei> <ziel.pdf>\n");
    return 2;
}
