// The toolbar and menu layout of the five contract types.

#include "contract/commands/werkzeuge.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "contract/commands/befehle.h"
#include "contract/commands/befehle_fixture.h"
#include "core/fehler.h"

namespace dorvala::contract {
namespace {

using Namen = std::vector<std::string>;

// Collects in band order the captions of the visible entries only; the band must exist, because it
// is dereferenced.
Namen sichtbareBeschriftungen(const WerkzeugLeiste& l, std::string_view band) {
    Namen r;
    for (const auto& w : l.band(band)->eintraege)
        if (w.sichtbar) r.push_back(w.beschriftung);
    return r;
}

// Collects entry names in order; with nurSichtbare set, hidden entries are left out.
Namen namenVon(const std::vector<Werkzeug>& werkzeuge, bool nurSichtbare = false) {
    Namen r;
    for (const auto& w : werkzeuge)
        if (!nurSichtbare || w.sichtbar) r.push_back(w.name);
    return r;
}

struct UeberschriftFall {
    const char* typ;
    bool layoutModus;
    Namen beschriftungen;
};

class MenueLeisteTest : public ::testing::TestWithParam<UeberschriftFall> {};

// layoutMenueAnpassen shows or hides the last heading according to the layout mode. GEW adds its
// heating-cost heading third.
TEST_P(MenueLeisteTest, ZeigtDieUeberschriftenDerVertragsart) {
    const auto& fall = GetParam();
    auto leiste = werkzeugLeisteFuer(fall.typ);
    layoutMenueAnpassen(leiste, fall.layoutModus);
    EXPECT_EQ(sichtbareBeschriftungen(leiste, kBandMenue), fall.beschriftungen);
    // Every heading opens a band that exists.
    for (const auto& w : leiste.band(kBandMenue)->eintraege) {
        // unterBand of every heading must name a band that the bar really holds.
        EXPECT_NE(leiste.band(w.unterBand), nullptr) << w.name;
        EXPECT_TRUE(w.tipp.empty()) << w.name;
    }
}

// The four lists differ only in the trailing layout-mode heading and in GEW's third heading.
const Namen kOhneLM{"Datei", "Einstellungen", "Datensicherung", "Archiv", "Hilfe"};
const Namen kMitLM{"Datei", "Einstellungen", "Datensicherung", "Archiv", "Hilfe", "Talmo"};
const Namen kGewOhneLM{"Datei", "Einstellungen", "Heizkosten Vz", "Datensicherung", "Archiv", "Hilfe"};
const Namen kGewMitLM{"Datei", "Einstellungen", "Heizkosten Vz", "Datensicherung", "Archiv", "Hilfe", "Talmo"};

// Covers all five types in both modes; GAR has the same headings as WR.
INSTANTIATE_TEST_SUITE_P(
    Typen, MenueLeisteTest,
    ::testing::Values(UeberschriftFall{"WR", false, kOhneLM}, UeberschriftFall{"WR", true, kMitLM},
                      UeberschriftFall{"EFH", false, kOhneLM}, UeberschriftFall{"EFH", true, kMitLM},
                      UeberschriftFall{"EW", false, kOhneLM}, UeberschriftFall{"EW", true, kMitLM},
                      UeberschriftFall{"GEW", false, kGewOhneLM}, UeberschriftFall{"GEW", true, kGewMitLM},
                      UeberschriftFall{"GAR", false, kOhneLM}, UeberschriftFall{"GAR", true, kMitLM}));

// The layout-mode heading is in the band even where it is hidden, since namenVon here does not
// filter for visibility. The archive heading is named hmnArchiv in WR but mnuArchiv in EW and GEW.
TEST(Werkzeuge, UeberschriftenTragenIhreNamen) {
    EXPECT_EQ(namenVon(werkzeugLeisteFuer("WR").band(kBandMenue)->eintraege),
              (Namen{"mnuDATEI", "hmnEinstellung", "hmnDatensicherung", "hmnArchiv", "mnuHILFE", "mnuTALMO"}));
    EXPECT_EQ(namenVon(werkzeugLeisteFuer("EW").band(kBandMenue)->eintraege),
              (Namen{"mnuDATEI", "hmnEinstellung", "hmnDatensicherung", "mnuArchiv", "mnuHILFE", "mnuTALMO"}));
    const auto gew = werkzeugLeisteFuer("GEW");
    EXPECT_EQ(
        namenVon(gew.band(kBandMenue)->eintraege),
        (Namen{"mnuDATEI", "hmnEinstellung", "hmnVzHeizk", "hmnDatensicherung", "mnuArchiv", "mnuHILFE", "mnuTALMO"}));
    // eintrag returns a location, and werkzeug turns it into the entry.
    EXPECT_EQ(gew.werkzeug(*gew.eintrag(kBandMenue, "hmnVzHeizk")).unterBand, "mnuVzHeizk");
    // The archive heading opens the band mnuArchivieren, not a band named after itself.
    EXPECT_EQ(gew.werkzeug(*gew.eintrag(kBandMenue, "mnuArchiv")).unterBand, "mnuArchivieren");
}

TEST(Werkzeuge, UnbekannteVertragsartWirdAbgewiesen) {
    // The type lookup is case-sensitive: "wr" is refused just as the empty string is.
    EXPECT_THROW(werkzeugLeisteFuer("wr"), std::invalid_argument);
    EXPECT_THROW(werkzeugLeisteFuer(""), std::invalid_argument);
}

// Flattens the compared fields of an entry; trenner carries trennerDavor.
struct Eintrag {
    std::string name, beschriftung, tipp;
    bool trenner;
    bool bild;
};

std::vector<Eintrag> eintraege(const WerkzeugLeiste& l, std::string_view band) {
    std::vector<Eintrag> r;
    for (const auto& w : l.band(band)->eintraege) r.push_back({w.name, w.beschriftung, w.tipp, w.trennerDavor, w.bild});
    return r;
}

// The size is asserted first, so the loop never indexes past either list. SCOPED_TRACE names the
// entry in any failure.
void erwarteEintraege(const std::vector<Eintrag>& ist, const std::vector<Eintrag>& soll) {
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < ist.size(); ++i) {
        SCOPED_TRACE(soll[i].name);
        EXPECT_EQ(ist[i].name, soll[i].name);
        EXPECT_EQ(ist[i].beschriftung, soll[i].beschriftung);
        EXPECT_EQ(ist[i].tipp, soll[i].tipp);
        EXPECT_EQ(ist[i].trenner, soll[i].trenner);
        EXPECT_EQ(ist[i].bild, soll[i].bild);
    }
}

TEST(Werkzeuge, WerkzeugleisteUndDateiMenueInAllenTypen) {
    for (const char* typ : {"WR", "EFH", "EW", "GEW", "GAR"}) {
        SCOPED_TRACE(typ);
        const auto l = werkzeugLeisteFuer(typ);
        // The toolbar captions DRUCK as "Drucken", while the file menu below captions the same
        // command "Druckvorschau".
        erwarteEintraege(eintraege(l, kBandToolBar), {{"NEW", "Neu", "Neu (F5)", false, true},
                                                      {"OPEN", "Zwischengespeicherte Daten öffnen",
                                                       "Zwischengespeicherte Daten öffnen (F6)", false, true},
                                                      {"SAVE", "Aktuelle Vertragsdaten zwischenspeichern",
                                                       "Aktuelle Vertragsdaten zwischenspeichern (F7)", false, true},
                                                      {"DRUCK", "Drucken", "Drucken (F8)", true, true},
                                                      {"DR_EINR", "Druckerauswahl", "Druckerauswahl (F09)", true, true},
                                                      {"END", "Ende", "Beenden (F12)", true, true}});
        // The file menu begins with mnuLinie, an entry without caption, tip or image.
        erwarteEintraege(eintraege(l, kBandDatei), {{"mnuLinie", "", "", false, false},
                                                    {"NEW", "Neu", "Neu (F5)", false, true},
                                                    {"OPEN", "Zwischengespeicherte Daten öffnen",
                                                     "Zwischengespeicherte Daten öffnen (F6)", false, true},
                                                    {"SAVE", "Aktuelle Vertragsdaten zwischenspeichern",
                                                     "Aktuelle Vertragsdaten zwischenspeichern (F7)", false, true},
                                                    {"DRUCK", "Druckvorschau", "Druckvorschau (F8)", true, true},
                                                    {"DR_EINR", "Druckerauswahl", "Druckerauswahl (F09)", true, true},
                                                    {"END", "Ende", "Beenden (F12)", true, true}});
        erwarteEintraege(eintraege(l, kBandEinstellungen),
                         {{"mnuBenutzer", "Benutzer-Anschrift", "", false, false},
                          {"mnuVerteiler", "Verteiler", "", false, false},
                          {"mnuZwischenspeich", "Zwischenspeicherung aktivieren", "", false, false},
                          {"mnuZwischenspRaus", "Zwischenspeicherung deaktivieren", "", false, false},
                          {"mnuArchivZwangSetzen", "Archivierungszwang setzen", "", false, false},
                          {"mnuArchivZwangZurueckSetzen", "Archivierungszwang zurücksetzen", "", false, false}});
        erwarteEintraege(eintraege(l, kBandDatensich),
                         {{"mnuArchDatOef", "Mietvertragsdaten öffnen", "", false, false},
                          {"mnuArchDatSpeichern", "Mietvertragsdaten sichern", "", false, false}});
        erwarteEintraege(eintraege(l, kBandArchivieren),
                         {{"mnuArchDruVorOef", "Archivierte Verträge öffnen", "", false, false}});
        erwarteEintraege(eintraege(l, kBandHilfe),
                         {{"HELP", "Hilfe", "Hilfe (F1)", false, false}, {"mnuInfo", "Info", "", false, false}});
        erwarteEintraege(eintraege(l, kBandTalmo), {{"MV_VORL", "Mietvertrag - Vorlage bearbeiten",
                                                     "Mietvertrag - Vorlage bearbeiten", false, false}});
        // The heating-cost band is filled at load; GAR has none.
        const Band* vz = l.band(kBandVzHeizk);
        if (std::string_view(typ) == "GAR") {
            EXPECT_EQ(vz, nullptr);
        } else {
            ASSERT_NE(vz, nullptr);
            EXPECT_EQ(vz->beschriftung, "Heizkosten VZ");
            EXPECT_TRUE(vz->eintraege.empty());
        }
        for (const auto& band : l.baender())
            for (const auto& w : band.eintraege) {
                // A freshly built bar has every entry in every band active, visible and not
                // ticked.
                EXPECT_TRUE(w.aktiv && w.sichtbar && !w.angehakt) << w.name;
            }
    }
}

// The library of each type is the shared list followed by type-specific extras, in that order; GAR
// has no extras.
TEST(Werkzeuge, BibliothekJeTyp) {
    const Namen gemeinsam{"NEW",          "OPEN",    "SAVE",      "DRUCK",          "DR_EINR",
                          "END",          "HELP",    "mnuDATEI",  "hmnEinstellung", "mnuBenutzer",
                          "mnuVerteiler", "mnuInfo", "mnuArchiv", "mnuFenster",     "mnuPrinter",
                          "VORSCHAU",     "CANCEL",  "SUCHE",     "mnuAllgemein"};
    // Copies the shared list and appends the extras, so the order checked is the shared list
    // first.
    auto mit = [&](Namen mehr) {
        Namen r = gemeinsam;
        r.insert(r.end(), mehr.begin(), mehr.end());
        return r;
    };
    EXPECT_EQ(namenVon(werkzeugLeisteFuer("WR").bibliothek()), mit({"hmnVzHeizk", "mnuArchDatOef", "mnuDatenOeffnen"}));
    EXPECT_EQ(namenVon(werkzeugLeisteFuer("EFH").bibliothek()),
              mit({"hmnVzHeizk", "mnuArchDatOef", "mnuArchDatSpeichern", "hmnDatensicherung"}));
    EXPECT_EQ(namenVon(werkzeugLeisteFuer("EW").bibliothek()), mit({"hmnVzHeizk"}));
    EXPECT_EQ(namenVon(werkzeugLeisteFuer("GEW").bibliothek()), mit({"hmnVzHeizk"}));
    EXPECT_EQ(namenVon(werkzeugLeisteFuer("GAR").bibliothek()), gemeinsam);

    const auto l = werkzeugLeisteFuer("WR");
    // bibliotheksWerkzeug finds entries in the library, which is separate from the bands.
    const auto& cancel = l.werkzeug(*l.bibliotheksWerkzeug("CANCEL"));
    EXPECT_EQ(cancel.beschriftung, "Abb/^");
    EXPECT_EQ(cancel.tipp, "Abbrechen (F6)");
    EXPECT_EQ(l.werkzeug(*l.bibliotheksWerkzeug("SUCHE")).tipp, "Suchen (F2)");
    EXPECT_EQ(l.werkzeug(*l.bibliotheksWerkzeug("VORSCHAU")).tipp, "Vorschau/Seitenansicht");
    EXPECT_EQ(l.werkzeug(*l.bibliotheksWerkzeug("mnuFenster")).unterBand, "mnuFenster");
    // A library entry can name a sub-band that the bar never builds; band() returns nullptr for
    // it.
    EXPECT_EQ(l.band("mnuFenster"), nullptr);
}

class ZwischenspeicherTest : public testfixture::BefehleOrdner {};

TEST_F(ZwischenspeicherTest, SchalterLiestNurMinusEinsAlsEin) {
    const std::vector<std::pair<std::string, bool>> faelle{
        {"[BENUTZER]\r\nZwischenspeicherung=-1\r\n", true},
        {"[BENUTZER]\r\nZwischenspeicherung= -1 /* an */\r\n", true},
        {"[BENUTZER]\r\nZwischenspeicherung=0\r\n", false},
        {"[BENUTZER]\r\nZwischenspeicherung=1\r\n", false},
        {"[BENUTZER]\r\nZwischenspeicherung=Ja\r\n", false},
        {"[BENUTZER]\r\n", false},
    };
    for (const auto& [inhalt, an] : faelle) {
        schreibe(benutzer_, inhalt);
        EXPECT_EQ(zwischenspeicherungEingeschaltet(benutzer_), an) << inhalt;
    }
    // A missing file reads as off and raises no error.
    EXPECT_FALSE(zwischenspeicherungEingeschaltet(ordner_ / "fehlt.txt"));
}

TEST(Werkzeuge, AusgeschalteteZwischenspeicherungVerbirgtNurDieKnoepfe) {
    auto l = werkzeugLeisteFuer("EW");
    zwischenspeicherKnoepfeZeigen(l, false);
    // Switching off hides OPEN and SAVE on the toolbar only.
    EXPECT_EQ(namenVon(l.band(kBandToolBar)->eintraege, true), (Namen{"NEW", "DRUCK", "DR_EINR", "END"}));
    // The file menu keeps OPEN and SAVE visible.
    EXPECT_EQ(namenVon(l.band(kBandDatei)->eintraege, true),
              (Namen{"mnuLinie", "NEW", "OPEN", "SAVE", "DRUCK", "DR_EINR", "END"}));
    // The library entry with the same name is not touched.
    EXPECT_TRUE(l.werkzeug(*l.bibliotheksWerkzeug("SAVE")).sichtbar);
    zwischenspeicherKnoepfeZeigen(l, true);
    EXPECT_EQ(namenVon(l.band(kBandToolBar)->eintraege, true),
              (Namen{"NEW", "OPEN", "SAVE", "DRUCK", "DR_EINR", "END"}));
}

TEST(Werkzeuge, DruckTippNenntDenDrucker) {
    auto l = werkzeugLeisteFuer("GAR");
    zwischenspeicherKnoepfeZeigen(l, false);  // hidden entries still count for the position
    druckTippSetzen(l, "Laser 1");
    // Only the toolbar's DRUCK tip changes. It becomes "Druckvorschau (F8)", a blank and the
    // printer name, replacing the "Drucken (F8)" it started with.
    EXPECT_EQ(l.werkzeug(*l.eintrag(kBandToolBar, "DRUCK")).tipp, "Druckvorschau (F8) Laser 1");
    EXPECT_EQ(l.werkzeug(*l.eintrag(kBandDatei, "DRUCK")).tipp, "Druckvorschau (F8)");
    druckTippSetzen(l, "");
    // An empty printer name still leaves the separating blank.
    EXPECT_EQ(l.werkzeug(*l.eintrag(kBandToolBar, "DRUCK")).tipp, "Druckvorschau (F8) ");
}

// Records every notification, so a test can count them and see which location they came from.
struct Zaehler : WerkzeugBeobachter {
    std::vector<WerkzeugOrt> geaendert, hinzugefuegt;
    int layouts = 0;
    void werkzeugGeaendert(const WerkzeugLeiste&, WerkzeugOrt o) override { geaendert.push_back(o); }
    void eintragHinzugefuegt(const WerkzeugLeiste&, WerkzeugOrt o) override { hinzugefuegt.push_back(o); }
    void layoutNeuBerechnet(const WerkzeugLeiste&) override { ++layouts; }
};

TEST(Werkzeuge, BeobachterHoerenNurEchteAenderungen) {
    auto l = werkzeugLeisteFuer("WR");
    Zaehler z;
    l.beobachterAnmelden(&z);
    const auto neu = *l.eintrag(kBandToolBar, "NEW");
    // Setting a value the entry already holds sends no notification.
    l.setzeAktiv(neu, true);  // no change
    l.setzeAktiv(neu, false);
    // The same holds for the tip, which is already "Neu (F5)". Only the deactivation and the tick
    // count, so there are two notifications for neu.
    l.setzeTipp(neu, "Neu (F5)");
    l.setzeAngehakt(neu, true);
    l.layoutNeuBerechnen();
    EXPECT_EQ(z.geaendert, (std::vector<WerkzeugOrt>{neu, neu}));
    EXPECT_EQ(z.layouts, 1);

    // Adding an entry sends eintragHinzugefuegt, not werkzeugGeaendert, and returns the new
    // location.
    const auto ort = l.eintragHinzufuegen(kBandVzHeizk, 401, "VZHK401");
    EXPECT_EQ(z.hinzugefuegt, std::vector<WerkzeugOrt>{ort});
    EXPECT_EQ(l.werkzeug(ort).nummer, 401);
    EXPECT_EQ(l.eintragAn(kBandVzHeizk, 0), ort);
    // An index past the last entry gives an empty optional.
    EXPECT_FALSE(l.eintragAn(kBandVzHeizk, 1));
    try {
        // An unknown band throws LaufzeitFehler with kFehlerUngueltigesArgument instead of
        // creating the band.
        l.eintragHinzufuegen("mnuGibtEsNicht", 1, "X");
        FAIL();
    } catch (const LaufzeitFehler& f) {
        EXPECT_EQ(f.nummer, kFehlerUngueltigesArgument);
    }
    l.beobachterAbmelden(&z);
    // A real change after the observer has signed off reaches it no more, so the count stays at 2.
    l.setzeAktiv(neu, true);
    EXPECT_EQ(z.geaendert.size(), 2u);
}

}  // namespace
}  // namespace dorvala::contract
