/*
 * Tests the settings-file functions: iniLesen returns one value cut to its usable form or a
 * default, iniAbschnittRoh returns a section's raw keys and values, iniDateiZeilen returns the
 * file's lines, and the writers change one key, a batch or the whole file. Each test writes exact
 * bytes with schreibeRoh, calls the function and compares values or, for writes, the exact
 * resulting bytes read with liesRoh. Cases cover line endings, case-insensitive section and key
 * names, Windows-1252 versus UTF-8 files, rejected names, damaged, unreadable, oversized files and
 * pipes, permissions and links, and two processes writing the same file at once.
 */
#include "core/ini.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/encoding.h"
#include "core/file_io.h"
#include "core/ini_testordner.h"
#include "testing/ohne_vorrechte.h"

namespace fs = std::filesystem;

namespace dorvala {
namespace {

class Ini : public testhilfe::TestOrdner {
protected:
    // Each test of this fixture works on one settings file in the temporary folder.
    fs::path datei() const { return pfad("Benutzer.txt"); }
};

// ---------------------------------------------------------------- reading

TEST_F(Ini, LesenFormtDenWert) {
    struct Fall {
        std::string_view zeile;  // the line of key "k" in [PARAM]
        std::string_view erwartet;
    };
    const Fall faelle[] = {
        {"k=HP LaserJet /* Drucker im B\xFCro", "HP LaserJet"},
        {"k=Ja\tweil es so ist", "Ja"},
        {"k=/* nur Bemerkung", ""},
        {"k=  Hauptstra\xDF"
         "e 1  ",
         "Hauptstra\xC3\x9F"
         "e 1"},
        {"k = Nein", "Nein"},
        {"k=\"in Anf\xFChrungszeichen\"", "in Anf\xC3\xBChrungszeichen"},
        {"k='einfach'", "einfach"},
        {"k=\"nur vorne", "\"nur vorne"},
        {"k=\"gemischt'", "\"gemischt'"},
        {"k=\"", "\""},
        {"k=\"  innen  \"", "innen"},
        {"k=\"a /* b\"", "a"},
        {"k=9,75", "9,75"},
        {"k=", ""},
        {"k=a=b", "a=b"},
    };
    for (const auto& f : faelle) {
        // Each case is a one-key [PARAM] file with CRLF endings; bytes of a Windows-1252 file come
        // back as UTF-8.
        schreibeRoh(datei(), "[PARAM]\r\n" + std::string(f.zeile) + "\r\n");
        EXPECT_EQ(iniLesen("PARAM", "k", datei()), f.erwartet) << f.zeile;
    }
}

TEST_F(Ini, StandardwertWennDateiAbschnittOderSchluesselFehlt) {
    schreibeRoh(datei(), "[PARAM]\r\nCDGRP=KLV\r\n[LEER]\r\n");
    // A numeric default comes back as its decimal text.
    EXPECT_EQ(iniLesen("PARAM", "fehlt", datei(), 4), "4");
    EXPECT_EQ(iniLesen("PARAM", "fehlt", datei(), 0), "0");
    EXPECT_EQ(iniLesen("PARAM", "fehlt", datei()), "");
    EXPECT_EQ(iniLesen("PARAM", "fehlt", datei(), "EUR"), "EUR");
    EXPECT_EQ(iniLesen("ANDERS", "CDGRP", datei(), "x"), "x");
    EXPECT_EQ(iniLesen("LEER", "CDGRP", datei(), "x"), "x");
    // A missing key, a missing or empty section and a missing file all give the default.
    EXPECT_EQ(iniLesen("PARAM", "CDGRP", pfad("gibtsnicht.txt"), "x"), "x");
    // The default goes through the same cuts as a value from the file.
    EXPECT_EQ(iniLesen("PARAM", "fehlt", datei(), " EUR /* Euro"), "EUR");
    // The default is also cut to 511 characters, like a value from the file.
    EXPECT_EQ(iniLesen("PARAM", "fehlt", datei(), std::string(600, 'd')), std::string(511, 'd'));
}

TEST_F(Ini, LangeWerteUndBemerkungenNurBeimLesenGekuerzt) {
    const std::string lang(600, 'x');
    ASSERT_TRUE(iniSchreiben("MVFELDER", "lang", datei(), lang));
    ASSERT_TRUE(iniSchreiben("MVFELDER", "bem", datei(), "Wert /* mit Bemerkung"));
    ASSERT_TRUE(iniSchreiben("MVFELDER", "quote", datei(), "\"zitiert\""));
    // A TAB in the file (put there by hand: no writer stores one) ends the value.
    schreibeRoh(datei(), liesRoh(datei()) + "tab=vor\tnach\r\n");
    // The 511-character cut, the comment cut, the TAB cut and quote stripping happen only when
    // reading.
    EXPECT_EQ(iniLesen("MVFELDER", "lang", datei()), lang.substr(0, 511));
    EXPECT_EQ(iniLesen("MVFELDER", "bem", datei()), "Wert");
    EXPECT_EQ(iniLesen("MVFELDER", "tab", datei()), "vor");
    EXPECT_EQ(iniLesen("MVFELDER", "quote", datei()), "zitiert");

    // The raw reader finds the section by its name in any case and returns the four stored values
    // unchanged, in file order.
    const auto roh = iniAbschnittRoh("mvfelder", datei());
    ASSERT_EQ(roh.size(), 4u);
    EXPECT_EQ(roh[0].schluessel, "lang");
    EXPECT_EQ(roh[0].wert, lang);
    EXPECT_EQ(roh[1].wert, "Wert /* mit Bemerkung");
    EXPECT_EQ(roh[2].wert, "\"zitiert\"");
    EXPECT_EQ(roh[3].wert, "vor\tnach");
}

TEST_F(Ini, FuenfhundertElfZeichenNichtBytes) {
    std::string lang;
    for (int i = 0; i < 600; ++i) lang += "\xC3\xA4";  // ä
    ASSERT_TRUE(iniSchreiben("S", "k", datei(), lang));
    // The limit counts characters: 600 two-byte characters are cut to 511 characters, which is
    // 1022 bytes.
    EXPECT_EQ(iniLesen("S", "k", datei()), lang.substr(0, 2 * 511));
}

TEST_F(Ini, AbschnitteUndSchluesselOhneRuecksichtAufGrossUndKlein) {
    schreibeRoh(datei(),
                "[Benutzer]\r\n"
                "\xDC"
                "berschrift=Hausverwaltung\r\n"  // Überschrift in Windows-1252
                "Anschrift 1=erste\r\n"
                "ANSCHRIFT 1=zweite\r\n"
                "[BENUTZER]\r\n"
                "Telefon=aus dem zweiten Abschnitt\r\n");
    // A key stored in Windows-1252 is found by its UTF-8 name in upper or lower case.
    EXPECT_EQ(iniLesen("BENUTZER",
                       "\xC3\x9C"
                       "BERSCHRIFT",
                       datei()),
              "Hausverwaltung");
    EXPECT_EQ(iniLesen("benutzer",
                       "\xC3\xBC"
                       "berschrift",
                       datei()),
              "Hausverwaltung");
    // Of two keys that differ only in case, the first line wins.
    EXPECT_EQ(iniLesen("BENUTZER", "anschrift 1", datei()), "erste");
    // Only the first section of a name counts, as with the Windows profile functions.
    EXPECT_EQ(iniLesen("BENUTZER", "Telefon", datei(), "-"), "-");
}

TEST_F(Ini, StandUndCopyrightSindGewoehnlicheSchluessel) {
    // The reader knows no keys of its own: the contract stand and footer
    // line come from the type descriptor, not from here.
    const fs::path fehlt = pfad("fehlt.txt");
    // On a missing file these names give the default like any other key.
    EXPECT_EQ(iniLesen("FRMMAIN_WR", "STAND", fehlt), "");
    EXPECT_EQ(iniLesen("FRMMAIN_WR", "progr_stand", fehlt, "-"), "-");
    EXPECT_EQ(iniLesen("FRMMAIN_GAR", "Copyright", fehlt), "");

    schreibeRoh(datei(),
                "[FRMMAIN_GEW]\r\nCopyright=aus Datei\r\nSTAND=aus Datei\r\n"
                "[FRMMAIN_WR]\r\nprogr_stand=aus Datei\r\n");
    EXPECT_EQ(iniLesen("FRMMAIN_GEW", "STAND", datei()), "aus Datei");
    EXPECT_EQ(iniLesen("frmmain_gew", "Copyright", datei()), "aus Datei");
    EXPECT_EQ(iniLesen("FRMMAIN_GEW", "copyright", datei()), "aus Datei");
    EXPECT_EQ(iniLesen("FRMMAIN_WR", "progr_stand", datei()), "aus Datei");
}

TEST_F(Ini, Utf8DateienWerdenGelesen) {
    schreibeRoh(pfad("ohne.txt"),
                "[BENUTZER]\nStra\xC3\x9F"
                "e=M\xC3\xBChlweg 3\n");
    // A UTF-8 file with LF endings and one with a BOM are both read; the BOM is not part of the
    // first line.
    schreibeRoh(pfad("mit.txt"), "\xEF\xBB\xBF[BENUTZER]\r\nOrt=K\xC3\xB6ln\r\n");
    EXPECT_EQ(iniLesen("BENUTZER",
                       "STRA\xC3\x9F"
                       "E",
                       pfad("ohne.txt")),
              "M\xC3\xBChlweg 3");
    EXPECT_EQ(iniLesen("BENUTZER", "Ort", pfad("mit.txt")), "K\xC3\xB6ln");
}

TEST_F(Ini, RohLesenUndZeilen) {
    schreibeRoh(datei(),
                "[VBFELDER]\r\n"
                "txtM705=1;2;3\r\n"
                "ohne Gleichheitszeichen\r\n"
                "; Bemerkung=keine\r\n"
                "TXTM705= doppelt \r\n"
                "\r\n"
                "lblM014=nach Leerzeile\n"
                "[RTFFELDER]\r\n"
                "x=y");
    // Lines without "=" and lines starting with ";" are skipped; duplicates differing in case both
    // come back, values untrimmed, and a blank line does not end the section.
    const auto roh = iniAbschnittRoh("vbfelder", datei());
    ASSERT_EQ(roh.size(), 3u);
    EXPECT_EQ(roh[0].schluessel, "txtM705");
    EXPECT_EQ(roh[0].wert, "1;2;3");
    EXPECT_EQ(roh[1].schluessel, "TXTM705");
    EXPECT_EQ(roh[1].wert, " doppelt ");
    EXPECT_EQ(roh[2].wert, "nach Leerzeile");
    EXPECT_TRUE(iniAbschnittRoh("FEHLT", datei()).empty());
    EXPECT_TRUE(iniAbschnittRoh("VBFELDER", pfad("fehlt.txt")).empty());

    // All nine lines come back with their endings removed, the blank one included, and the last
    // line needs no ending.
    const auto zeilen = iniDateiZeilen(datei());
    ASSERT_TRUE(zeilen.ok());
    EXPECT_EQ(zeilen->size(), 9u);
    EXPECT_EQ(zeilen->front(), "[VBFELDER]");
    EXPECT_EQ((*zeilen)[5], "");
    EXPECT_EQ((*zeilen)[6], "lblM014=nach Leerzeile");
    EXPECT_EQ(zeilen->back(), "x=y");
    // The noun given names the file in the error for a missing file, with number 53.
    const auto fehlt = iniDateiZeilen(pfad("fehlt.txt"), "Die Liste");
    ASSERT_FALSE(fehlt.ok());
    EXPECT_EQ(fehlt.fehler(),
              Fehler("Die Liste " + pfad("fehlt.txt").string() + " ist nicht vorhanden.", kFehlerDateiNichtGefunden));

    schreibeRoh(pfad("bom.txt"), "\xEF\xBB\xBF[A]\r\nL\xC3\xA4nge=1\r\n");
    // The BOM is dropped from the first line.
    EXPECT_EQ(*iniDateiZeilen(pfad("bom.txt")), (std::vector<std::string>{"[A]", "L\xC3\xA4nge=1"}));
}

// ---------------------------------------------------------------- writing

TEST_F(Ini, SchreibenVeraendertNurDieBetroffeneZeile) {
    struct Fall {
        const char* name;
        std::string_view vorher;
        std::string_view abschnitt;
        std::string_view schluessel;
        std::string_view wert;
        std::string_view nachher;
    };
    // New lines always end in CRLF even in an LF file; a replaced line keeps the key's spelling,
    // leading blanks, " =" and its ending but loses the old comment; a new key goes after the
    // section's last key line, before comments and blank lines; a missing section is appended at
    // the end, with a missing ending completed first.
    const Fall faelle[] = {
        {"neue Datei", "", "PARAM", "DRUCKER", "Laser", "[PARAM]\r\nDRUCKER=Laser\r\n"},
        {"Wert getrimmt", "[BENUTZER]\r\n", "BENUTZER", "Anschrift 2", "  Hauptstr. 1  ",
         "[BENUTZER]\r\nAnschrift 2=Hauptstr. 1\r\n"},
        {"leerer Wert bleibt als Schlüssel", "[S]\r\nk=alt\r\n", "S", "k", "", "[S]\r\nk=\r\n"},
        {"ersetzt an Ort und Stelle", "; Kopf\n[S]\na=1\nk=alt /* x\nz=9\n", "s", "K", "neu",
         "; Kopf\n[S]\na=1\nk=neu\nz=9\n"},
        {"Schreibweise des Schlüssels bleibt", "[S]\r\n  Anschrift 1 = alt\r\n", "S", "ANSCHRIFT 1", "neu",
         "[S]\r\n  Anschrift 1 =neu\r\n"},
        {"neuer Schlüssel nach der letzten Schlüsselzeile", "[A]\r\na=1\r\n; Bemerkung\r\n\r\n[B]\r\nb=2\r\n", "A", "c",
         "3", "[A]\r\na=1\r\nc=3\r\n; Bemerkung\r\n\r\n[B]\r\nb=2\r\n"},
        {"neuer Schlüssel in leerem Abschnitt", "[A]\r\n\r\n[B]\r\n", "A", "c", "3", "[A]\r\nc=3\r\n\r\n[B]\r\n"},
        {"neuer Abschnitt am Ende, letzte Zeile ohne Zeilenende", "[A]\r\na=1", "B", "b", "2",
         "[A]\r\na=1\r\n[B]\r\nb=2\r\n"},
        {"neuer Schlüssel am Dateiende ohne Zeilenende", "[A]\na=1", "A", "b", "2", "[A]\na=1\r\nb=2\r\n"},
        {"nur der erste von zwei gleichen Schlüsseln", "[A]\r\nk=1\r\nK=2\r\n", "A", "k", "3", "[A]\r\nk=3\r\nK=2\r\n"},
        {"Zeilenumbrüche werden zu ||", "[A]\r\n", "A", "k", "Zeile 1\r\nZeile 2\nZeile 3\r",
         "[A]\r\nk=Zeile 1||Zeile 2||Zeile 3||\r\n"},
        {"Umlaut im Schlüssel",
         "[BENUTZER]\r\n\xDC"
         "berschrift=alt\r\n",
         "BENUTZER",
         "\xC3\xBC"
         "berschrift",
         "neu",
         "[BENUTZER]\r\n\xDC"
         "berschrift=neu\r\n"},
    };
    for (const auto& f : faelle) {
        fs::remove(datei());
        if (!f.vorher.empty()) schreibeRoh(datei(), f.vorher);
        EXPECT_TRUE(iniSchreiben(f.abschnitt, f.schluessel, datei(), f.wert)) << f.name;
        EXPECT_EQ(liesRoh(datei()), f.nachher) << f.name;
    }
}

TEST_F(Ini, ZeilenumbruchKommtAlsDoppelstrichZurueck) {
    // The written line break comes back as "||", and the file still has only two lines.
    ASSERT_TRUE(iniSchreiben("MVFELDER", "9.1 Vereinbarungen", datei(), "erste Zeile\r\nzweite Zeile"));
    EXPECT_EQ(iniLesen("MVFELDER", "9.1 Vereinbarungen", datei()), "erste Zeile||zweite Zeile");
    const auto zeilen = iniDateiZeilen(datei());
    ASSERT_TRUE(zeilen.ok());
    EXPECT_EQ(zeilen->size(), 2u);
}

TEST_F(Ini, UnzulaessigeNamenWerdenAbgewiesen) {
    const std::string vorher = "[S]\r\nk=1\r\n";
    schreibeRoh(datei(), vorher);
    struct Fall {
        std::string_view abschnitt;
        std::string_view schluessel;
    };
    // Refused names hold "=", a bracket, a line break or a NUL, start with ";", or are empty or
    // only blanks; section names are checked the same way.
    const Fall faelle[] = {
        {"S", "a=b"},
        {"S", "[T]"},
        {"S", "x\r\ny=z"},
        {"S", "x\ny"},
        {"S", ";k"},
        {"S", ""},
        {"S", "   "},
        {"S", "a]"},
        {"S]\r\n[T", "k"},
        {"", "k"},
        {"A=B", "k"},
        {";S", "k"},
        {"S", std::string_view("a\0b", 3)},
    };
    for (const auto& f : faelle) {
        EXPECT_FALSE(iniSchreiben(f.abschnitt, f.schluessel, datei(), "x")) << f.abschnitt << "/" << f.schluessel;
        EXPECT_FALSE(iniSchreiben(f.abschnitt, f.schluessel, pfad("neu.txt"), "x"));
    }
    // A refused write leaves the existing file byte for byte and creates no new file.
    EXPECT_EQ(liesRoh(datei()), vorher);
    EXPECT_FALSE(fs::exists(pfad("neu.txt")));
}

TEST_F(Ini, KodierungDerDateiBleibt) {
    // Windows-1252 stays Windows-1252, every byte of 0x80-0xFF included.
    std::string alleZeichen;
    // All 128 bytes from 0x80 to 0xFF, so the round trip covers the whole upper half of the code
    // page.
    for (int b = 0x80; b <= 0xFF; ++b) alleZeichen.push_back(static_cast<char>(b));
    const std::string alleUtf8 = cp1252ZuUtf8(alleZeichen);
    schreibeRoh(datei(), "[S]\r\nalt=\xC4\x80\x9F\r\n");
    ASSERT_TRUE(iniSchreiben("S", "alle", datei(), alleUtf8));
    // The new line is stored in Windows-1252 and the old line keeps its exact bytes.
    EXPECT_EQ(liesRoh(datei()), "[S]\r\nalt=\xC4\x80\x9F\r\nalle=" + alleZeichen + "\r\n");
    EXPECT_EQ(iniLesen("S", "alle", datei()), alleUtf8);
    EXPECT_EQ(iniAbschnittRoh("S", datei())[1].wert, alleUtf8);

    // A character beyond Windows-1252 turns the whole file into UTF-8 with BOM.
    ASSERT_TRUE(iniSchreiben("S", "griechisch", datei(), "\xCE\xA9"));
    // The conversion covers the whole file: the old line's bytes become UTF-8 too, and a BOM goes
    // in front.
    EXPECT_EQ(liesRoh(datei()), "\xEF\xBB\xBF[S]\r\nalt=\xC3\x84\xE2\x82\xAC\xC5\xB8\r\nalle=" + alleUtf8 +
                                    "\r\ngriechisch=\xCE\xA9\r\n");
    EXPECT_EQ(iniLesen("S", "alt", datei()), "\xC3\x84\xE2\x82\xAC\xC5\xB8");

    // A UTF-8 file (with or without BOM) stays as it is.
    ASSERT_TRUE(iniSchreiben("S", "alt", datei(), "\xC3\xA4"));
    // Once UTF-8, the file stays UTF-8 even for a value that would fit Windows-1252.
    EXPECT_TRUE(liesRoh(datei()).starts_with("\xEF\xBB\xBF[S]\r\nalt=\xC3\xA4\r\n"));
    schreibeRoh(pfad("u.txt"), "[S]\nk=\xC3\xB6\n");
    ASSERT_TRUE(iniSchreiben("S", "n", pfad("u.txt"), "\xC3\xBC"));
    // A UTF-8 file without BOM gets no BOM; only the new line ends in CRLF.
    EXPECT_EQ(liesRoh(pfad("u.txt")), "[S]\nk=\xC3\xB6\nn=\xC3\xBC\r\n");
}

TEST_F(Ini, FehlgeschlageneSchreibvorgaengeWerdenGemeldet) {
    const std::string vorher = "[S]\r\nk=alt\r\n";
    schreibeRoh(datei(), vorher);
    ::chmod(datei().c_str(), 0444);
    // A read-only file refuses the write and keeps its content.
    EXPECT_FALSE(iniSchreiben("S", "k", datei(), "neu"));
    EXPECT_EQ(liesRoh(datei()), vorher);
    ::chmod(datei().c_str(), 0644);

    ::chmod(ordner_.c_str(), 0555);
    EXPECT_FALSE(iniSchreiben("S", "k", datei(), "neu"));
    // With a read-only folder both the single-key and the whole-file writer fail and leave no lock
    // or temporary file.
    EXPECT_FALSE(iniDateiSchreiben(datei(), {{"S", {{"k", "neu"}}}}));
    ::chmod(ordner_.c_str(), 0755);
    EXPECT_EQ(liesRoh(datei()), vorher);
    EXPECT_EQ(inhalt(), std::vector<std::string>{"Benutzer.txt"});

    EXPECT_FALSE(iniSchreiben("S", "k", pfad("fehlt/Benutzer.txt"), "neu"));
    // A missing folder is not created by a write.
    EXPECT_FALSE(fs::exists(pfad("fehlt")));
}

TEST_F(Ini, AbgewieseneSchreibvorgaengeNennenDateiUndGrund) {
    schreibeRoh(pfad("nurlesen.txt"), "[S]\r\nk=alt\r\n");
    ::chmod(pfad("nurlesen.txt").c_str(), 0444);
    // The length 9 keeps the NUL after the control byte.
    schreibeRoh(pfad("binaer.txt"), std::string("[S]\r\nk=\x01\0", 9));
    struct Fall {
        const char* name;
        fs::path datei;
        std::string abschnitt;
        fs::path genannt;  // the file or folder the text names
        std::string grund;
        int nummer;
    };
    // A missing folder names the folder, not the file; a bad name is quoted in the text and
    // carries the invalid-argument number.
    const Fall faelle[] = {
        {"schreibgeschützt", pfad("nurlesen.txt"), "S", pfad("nurlesen.txt"), "schreibgeschützt",
         kFehlerZugriffVerweigert},
        {"Binärdaten", pfad("binaer.txt"), "S", pfad("binaer.txt"), "Binärdaten", kFehlerPfadDatei},
        {"Ordner fehlt", pfad("fehlt/Benutzer.txt"), "S", pfad("fehlt"), "existiert nicht", kFehlerPfadDatei},
        {"Name mit =", datei(), "a=b", datei(), "„a=b“", kFehlerUngueltigesArgument},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto geschrieben = iniSchreiben(f.abschnitt, "k", f.datei, "neu");
        ASSERT_FALSE(geschrieben.ok());
        const std::string& text = geschrieben.fehler().text;
        EXPECT_NE(text.find(f.genannt.string()), std::string::npos) << text;
        EXPECT_NE(text.find(f.grund), std::string::npos) << text;
        EXPECT_EQ(geschrieben.fehler().nummer, f.nummer);
    }
}

TEST_F(Ini, BeschaedigteDateiWirdWederGelesenNochBeschrieben) {
    // Binary garbage in one value: the file is named as damaged, every value
    // comes back as the default, and no write goes into it.
    constexpr char kRoh[] = "[PARAM]\r\nCDGRP=KLV\r\n[BENUTZER]\r\nBezeichnung=M\x01\x7F\x00ller\r\n";
    // sizeof minus one keeps the NUL inside the value and drops only the literal's terminating
    // NUL.
    const std::string vorher(kRoh, sizeof kRoh - 1);
    schreibeRoh(datei(), vorher);
    ASSERT_FALSE(iniDateiPruefen(datei()).ok());
    EXPECT_NE(iniDateiPruefen(datei()).fehler().text.find(datei().string()), std::string::npos);
    EXPECT_EQ(iniLesen("BENUTZER", "Bezeichnung", datei(), "Standard"), "Standard");
    // Even an undamaged key in another section gives the default: the file as a whole is treated
    // as unusable.
    EXPECT_EQ(iniLesen("PARAM", "CDGRP", datei()), "");
    EXPECT_FALSE(iniSchreiben("BENUTZER", "Telefon", datei(), "123"));
    // Neither the single nor the batch writer changes a damaged file.
    EXPECT_FALSE(iniMehrereSchreiben(datei(), {{"BENUTZER", {{"Telefon", "123"}}}}));
    EXPECT_EQ(liesRoh(datei()), vorher);
    // A named pipe is no settings file: named, and no read waits for a writer.
    ASSERT_EQ(::mkfifo(pfad("pipe.txt").c_str(), 0600), 0);
    ASSERT_FALSE(iniDateiPruefen(pfad("pipe.txt")).ok());
    EXPECT_NE(iniDateiPruefen(pfad("pipe.txt")).fehler().text.find("Pipe"), std::string::npos);
    EXPECT_EQ(iniLesen("PARAM", "CDGRP", pfad("pipe.txt"), "x"), "x");
    EXPECT_FALSE(iniSchreiben("PARAM", "CDGRP", pfad("pipe.txt"), "KLV"));
}

// A settings file that may not be read is not a fine one: the check names
// it with 70, no write goes into it (run without root's rights).
TEST_F(Ini, UnlesbareDateiWirdGenanntUndNichtBeschrieben) {
    schreibeRoh(datei(), "[PARAM]\r\nCDGRP=KLV\r\n");
    ::chmod(datei().c_str(), 0600);
    ::chmod(ordner_.c_str(), 0777);
    const Fehler erwartet("Die Datei " + datei().string() + " kann nicht gelesen werden.", kFehlerZugriffVerweigert);
    // 0 means the check and the write both gave the exact access-denied error and a missing file
    // still passed the check.
    const int ergebnis = dorvala::testing::ohneVorrechte([&] {
        const Erfolg geprueft = iniDateiPruefen(datei());
        if (geprueft || geprueft.fehler() != erwartet) return 1;
        const Erfolg geschrieben = iniSchreiben("PARAM", "X", datei(), "1");
        if (geschrieben || geschrieben.fehler() != erwartet) return 2;
        return iniDateiPruefen(pfad("fehlt.txt")) ? 0 : 3;
    });
    EXPECT_EQ(ergebnis, 0) << "1: check; 2: write; 3: a missing file is fine";
    EXPECT_EQ(liesRoh(datei()), "[PARAM]\r\nCDGRP=KLV\r\n");
}

TEST_F(Ini, SteuerzeichenImWertWerdenLeerzeichen) {
    // So that a typed value can never make the file unreadable.
    ASSERT_TRUE(iniSchreiben("BENUTZER", "Bezeichnung", datei(),
                             "a\x01"
                             "b\tc\x1B"
                             "d"));
    // Each control byte, TAB included, becomes one blank, so the stored file passes the check
    // afterwards.
    EXPECT_TRUE(iniDateiPruefen(datei()).ok());
    EXPECT_EQ(iniAbschnittRoh("BENUTZER", datei()).at(0).wert, "a b c d");
}

TEST_F(Ini, KeinEinstellungswertMitSteuerzeichen) {
    // A TAB would end the value for every reader: settings never hold one,
    // neither inside nor at the end (where it would become a trailing blank).
    ASSERT_TRUE(iniSchreiben("FRMMAIN_WR", "VtlListe", datei(), "Wohnfläche\t;Nutzfläche"));
    ASSERT_TRUE(iniMehrereSchreiben(datei(), {{"BENUTZER", {{"Name", "\tHanna\tBeispiel\t"}}}}));
    // A TAB inside the value becomes a blank; leading and trailing TABs become blanks that are
    // then trimmed away.
    EXPECT_EQ(iniAbschnittRoh("FRMMAIN_WR", datei()).at(0).wert, "Wohnfläche ;Nutzfläche");
    EXPECT_EQ(iniAbschnittRoh("BENUTZER", datei()).at(0).wert, "Hanna Beispiel");
    EXPECT_EQ(iniLesen("FRMMAIN_WR", "VtlListe", datei()), "Wohnfläche ;Nutzfläche");
    const auto zeilen = iniDateiZeilen(datei());
    ASSERT_TRUE(zeilen);
    // No byte of any line is below 0x20.
    for (const std::string& zeile : *zeilen)
        for (const char c : zeile) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << zeile;
}

TEST_F(Ini, RechteUndVerweiseBleiben) {
    fs::create_directory(pfad("WR"));
    schreibeRoh(pfad("WR/WRprgparam.txt"), "[PARAM]\r\nWAEHRUNG=EUR\r\n");
    ::chmod(pfad("WR/WRprgparam.txt").c_str(), 0600);
    fs::create_symlink("WR/WRprgparam.txt", pfad("verweis.txt"));
    // Writing through a link changes its target, and the link and the 0600 mode stay.
    ASSERT_TRUE(iniSchreiben("PARAM", "WAEHRUNG", pfad("verweis.txt"), "CHF"));
    EXPECT_TRUE(fs::is_symlink(pfad("verweis.txt")));
    EXPECT_EQ(liesRoh(pfad("WR/WRprgparam.txt")), "[PARAM]\r\nWAEHRUNG=CHF\r\n");
    struct stat st {};
    ::stat(pfad("WR/WRprgparam.txt").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(inhalt(), (std::vector<std::string>{"WR", "verweis.txt"}));  // no lock or temp file left
}

// Two copies of the program writing into the same file lose no key.
TEST_F(Ini, ZweiProzesseVerlierenKeinenSchluessel) {
    constexpr int kSchluessel = 25;
    std::vector<pid_t> kinder;
    // Two children each write 25 distinct keys to the same file, Rix0 to Rix24 and Rix100 to
    // Rix124.
    for (int p = 0; p < 2; ++p) {
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            bool ok = true;
            for (int i = 0; i < kSchluessel; ++i)
                ok = iniSchreiben("RIX", "Rix" + std::to_string(p * 100 + i), datei(), "x").ok() && ok;
            ::_exit(ok ? 0 : 1);
        }
        kinder.push_back(kind);
    }
    for (pid_t kind : kinder) {
        int status = 0;
        ::waitpid(kind, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // All 50 keys are there, so no write replaced the file with content that lacked the other
    // process's keys.
    EXPECT_EQ(iniAbschnittRoh("RIX", datei()).size(), 2u * kSchluessel);
    EXPECT_EQ(inhalt(), std::vector<std::string>{"Benutzer.txt"});
}

TEST_F(Ini, MehrereSchreibenWirktWieEinzelneAufrufe) {
    const std::string start = "[MVFELDER]\r\nalt=bleibt\r\n0.0 Mieter 1 Name=Alt\r\n\r\n[ANDERES]\r\nx=1\r\n";
    // The third entry names the first section in lower case and a key in upper case; it changes
    // the earlier value instead of adding a line.
    const std::vector<IniAbschnitt> aenderungen = {
        {"MVFELDER", {{"0.0 Mieter 1 Name", " Meier "}, {"4.1 Kaltmiete", "450,00"}, {"leer", ""}}},
        {"MVTYP", {{"0.0 Mieter 1 Name", "1"}, {"4.1 Kaltmiete", "3"}}},
        {"mvfelder", {{"4.1 KALTMIETE", "500,00"}, {"neu", "a\r\nb"}}},
    };
    schreibeRoh(pfad("einzeln.txt"), start);
    for (const auto& a : aenderungen)
        for (const auto& e : a.eintraege) ASSERT_TRUE(iniSchreiben(a.name, e.schluessel, pfad("einzeln.txt"), e.wert));
    schreibeRoh(pfad("gesamt.txt"), start);
    ASSERT_TRUE(iniMehrereSchreiben(pfad("gesamt.txt"), aenderungen));
    // The batch gives the same bytes as the single calls in the same order.
    EXPECT_EQ(liesRoh(pfad("gesamt.txt")), liesRoh(pfad("einzeln.txt")));
    // The new section goes at the end of the file, and 450,00 gave way to the later 500,00.
    EXPECT_EQ(liesRoh(pfad("gesamt.txt")),
              "[MVFELDER]\r\nalt=bleibt\r\n0.0 Mieter 1 Name=Meier\r\n4.1 Kaltmiete=500,00\r\nleer=\r\nneu=a||b\r\n"
              "\r\n[ANDERES]\r\nx=1\r\n[MVTYP]\r\n0.0 Mieter 1 Name=1\r\n4.1 Kaltmiete=3\r\n");

    // One bad name refuses the whole batch.
    EXPECT_FALSE(iniMehrereSchreiben(pfad("gesamt.txt"), {{"MVFELDER", {{"gut", "1"}, {"bö=se", "2"}}}}));
    // One bad key refuses the whole batch, so the good key of it is not written either.
    EXPECT_EQ(iniLesen("MVFELDER", "gut", pfad("gesamt.txt"), "-"), "-");
}

TEST_F(Ini, GanzeDateiInEinemZug) {
    schreibeRoh(datei(), "[ALT]\r\nweg=1\r\n");
    ASSERT_TRUE(iniDateiSchreiben(datei(), {
                                               {"MVFELDER", {{"a", " 1 "}, {"b", "x\ny"}, {"A", "2"}}},
                                               {"MVTYP", {{"a", "1"}, {"b", "1"}}},
                                           }));
    // The old section is gone; of "a" and "A" the later value wins under the first spelling;
    // values are trimmed and line breaks become "||".
    EXPECT_EQ(liesRoh(datei()), "[MVFELDER]\r\na=2\r\nb=x||y\r\n[MVTYP]\r\na=1\r\nb=1\r\n");

    ASSERT_TRUE(iniDateiSchreiben(datei(), {{"S", {{"k", "\xC3\xA4"}}}}));
    // When every character fits Windows-1252, the file is written in it.
    EXPECT_EQ(liesRoh(datei()), "[S]\r\nk=\xE4\r\n");
    ASSERT_TRUE(iniDateiSchreiben(datei(), {{"S", {{"k", "\xC3\xA4"}, {"z", "\xE2\x86\x92"}}}}));
    // One character outside Windows-1252 makes the whole file UTF-8 with BOM.
    EXPECT_EQ(liesRoh(datei()), "\xEF\xBB\xBF[S]\r\nk=\xC3\xA4\r\nz=\xE2\x86\x92\r\n");

    EXPECT_FALSE(iniDateiSchreiben(datei(), {{"S", {{"k=", "1"}}}}));
    // A bad key refuses the write and the file from the previous call stays.
    EXPECT_EQ(iniLesen("S", "z", datei()), "\xE2\x86\x92");
}

// ---------------------------------------------------------------- writer faults

TEST_F(Ini, SchreibenAendertKeinenAnderenWert) {
    // The last line of the file ends in various ways; a write must keep the
    // other key's value and the new key must read back.
    struct Fall {
        const char* name;
        std::string_view vorher;
        std::string_view abschnitt;  // where "b" is written
    };
    // The file's last line ends in a lone CR, in nothing, in LF, in CRLF, in two CRs, or is a
    // comment ending in a CR.
    const Fall faelle[] = {
        {"CR am Dateiende", "[PARAM]\r\na=1\r", "PARAM"},
        {"CR am Dateiende, neuer Abschnitt", "[PARAM]\r\na=1\r", "NEU"},
        {"kein Zeilenende", "[PARAM]\r\na=1", "PARAM"},
        {"kein Zeilenende, neuer Abschnitt", "[PARAM]\r\na=1", "NEU"},
        {"LF allein", "[PARAM]\na=1\n", "PARAM"},
        {"CR LF", "[PARAM]\r\na=1\r\n", "PARAM"},
        {"zwei CR am Ende", "[PARAM]\r\na=1\r\r", "PARAM"},
        {"CR nach Kommentar", "[PARAM]\r\na=1\r\n;x\r", "PARAM"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        schreibeRoh(datei(), f.vorher);
        EXPECT_EQ(iniLesen("PARAM", "a", datei()), "1");
        ASSERT_TRUE(iniSchreiben(f.abschnitt, "b", datei(), "2"));
        EXPECT_EQ(iniLesen("PARAM", "a", datei()), "1");
        EXPECT_EQ(iniLesen(f.abschnitt, "b", datei()), "2");
        const auto roh = iniAbschnittRoh("PARAM", datei());
        ASSERT_FALSE(roh.empty());
        EXPECT_EQ(roh.front().schluessel, "a");
        // iniWertAufbereiten applied to the raw value gives the same "1" that iniLesen returns.
        EXPECT_EQ(iniWertAufbereiten(roh.front().wert), "1");
    }
    // The example of the fault report, byte for byte.
    schreibeRoh(datei(), "[PARAM]\r\na=1\r");
    ASSERT_TRUE(iniSchreiben("PARAM", "b", datei(), "2"));
    // A lone CR at the end counts as a line end and is completed to CRLF before the new line.
    EXPECT_EQ(liesRoh(datei()), "[PARAM]\r\na=1\r\nb=2\r\n");
}

TEST_F(Ini, WertKommtSoZurueckWieErGeschriebenWurde) {
    // Texts whose Windows-1252 bytes happen to be valid UTF-8.
    const std::string_view werte[] = {
        "\xC3\x84\xE2\x82\xAC",  // "Ä€" -> C4 80 is UTF-8 for "Ā"
        "\xC3\x83\xC2\xA9",      // "Ã©" -> C3 A9 is UTF-8 for "é"
        "\xC3\x82\xC2\xA0",      // "Â" + no-break space
        "\xC3\xAF\xC2\xBB\xC2\xBF"
        "abc",       // "ï»¿abc": the bytes of a BOM
        "\xC3\xA4",  // "ä" alone stays Windows-1252
    };
    // Each value goes through three writers: a single write into a new file, a whole-file write,
    // and a single write into an existing Windows-1252 file.
    for (const auto w : werte) {
        SCOPED_TRACE(std::string(w));
        std::error_code ec;
        fs::remove(datei(), ec);
        ASSERT_TRUE(iniSchreiben("PARAM", "k", datei(), w));
        EXPECT_EQ(iniLesen("PARAM", "k", datei()), w);
        ASSERT_TRUE(iniDateiSchreiben(pfad("ganz.txt"), {{"PARAM", {{"k", std::string(w)}}}}));
        EXPECT_EQ(iniLesen("PARAM", "k", pfad("ganz.txt")), w);
        // Into an existing Windows-1252 file, next to another value.
        schreibeRoh(pfad("alt.txt"), "[PARAM]\r\nx=y\r\n");
        ASSERT_TRUE(iniSchreiben("PARAM", "k", pfad("alt.txt"), w));
        EXPECT_EQ(iniLesen("PARAM", "k", pfad("alt.txt")), w);
        EXPECT_EQ(iniLesen("PARAM", "x", pfad("alt.txt")), "y");
    }
    // Plain Windows-1252 stays so: "ä" alone is no UTF-8.
    ASSERT_TRUE(iniDateiSchreiben(datei(), {{"PARAM", {{"k", "\xC3\xA4"}}}}));
    EXPECT_EQ(liesRoh(datei()), "[PARAM]\r\nk=\xE4\r\n");
    // "Ä€" goes to UTF-8 with BOM.
    ASSERT_TRUE(iniDateiSchreiben(datei(), {{"PARAM", {{"k", "\xC3\x84\xE2\x82\xAC"}}}}));
    EXPECT_EQ(liesRoh(datei()), "\xEF\xBB\xBF[PARAM]\r\nk=\xC3\x84\xE2\x82\xAC\r\n");
}

TEST_F(Ini, AlleLeserSehenDieselbeKodierung) {
    // A BOM followed by bytes that are no UTF-8: stray bytes count as
    // Windows-1252 for every reader, names included.
    schreibeRoh(datei(),
                "\xEF\xBB\xBF[PARAM]\r\n\xC4nderung=\xFC"
                "ber\r\n");
    const auto roh = iniAbschnittRoh("PARAM", datei());
    ASSERT_EQ(roh.size(), 1u);
    // The stray byte of the key comes back converted to UTF-8.
    EXPECT_EQ(roh[0].schluessel, "\xC3\x84nderung");
    EXPECT_EQ(iniLesen("PARAM", roh[0].schluessel, datei()),
              "\xC3\xBC"
              "ber");
    // The key is also found by its lower-case UTF-8 spelling.
    EXPECT_EQ(iniLesen("PARAM", "\xC3\xA4nderung", datei()),
              "\xC3\xBC"
              "ber");
    const auto zeilen = iniDateiZeilen(datei());
    ASSERT_TRUE(zeilen.ok());
    EXPECT_EQ(zeilen->at(1),
              "\xC3\x84nderung=\xC3\xBC"
              "ber");
    // The writer finds the same key and changes it in its line.
    ASSERT_TRUE(iniSchreiben("PARAM", "\xC3\x84nderung", datei(), "neu"));
    // The writer changes that key's line instead of adding a second one.
    EXPECT_EQ(iniAbschnittRoh("PARAM", datei()).size(), 1u);
    EXPECT_EQ(iniLesen("PARAM", "\xC3\x84nderung", datei()), "neu");
}

TEST_F(Ini, UnbrauchbareDateienWerdenBenannt) {
    // A missing file passes the check.
    EXPECT_TRUE(iniDateiPruefen(pfad("fehlt.txt")).ok());
    schreibeRoh(datei(), "[PARAM]\r\na=1\tBemerkung\r\n\x1A");
    // A TAB and a final 0x1A byte do not make the file count as damaged.
    EXPECT_TRUE(iniDateiPruefen(datei()).ok());

    // The length 14 keeps the NUL among the control bytes.
    schreibeRoh(pfad("binaer.txt"), std::string("[PARAM]\r\na=\x01\x02\0\x7F", 14));
    const auto binaer = iniDateiPruefen(pfad("binaer.txt"));
    ASSERT_FALSE(binaer.ok());
    EXPECT_NE(binaer.fehler().text.find(pfad("binaer.txt").string()), std::string::npos);

    // Larger than the limit: named, every read gives the default, writes are refused.
    {
        std::string gross = "[PARAM]\r\na=1\r\n";
        // Blank padding puts the file exactly one byte over the limit.
        gross.resize(kHoechstDateiGroesse + 1, ' ');
        schreibeRoh(pfad("gross.txt"), gross);
    }
    const auto gross = iniDateiPruefen(pfad("gross.txt"));
    ASSERT_FALSE(gross.ok());
    EXPECT_NE(gross.fehler().text.find(pfad("gross.txt").string()), std::string::npos);
    EXPECT_NE(gross.fehler().text.find("zu gro\xC3\x9F"), std::string::npos);
    EXPECT_EQ(iniLesen("PARAM", "a", pfad("gross.txt"), "std"), "std");
    EXPECT_FALSE(iniSchreiben("PARAM", "b", pfad("gross.txt"), "2"));
    // The unchanged size shows the refused write touched nothing.
    EXPECT_EQ(fs::file_size(pfad("gross.txt")), kHoechstDateiGroesse + 1);
}

TEST(IniMeldung, NenntDateiAbschnittSchluesselUndWert) {
    // The arguments are the file, the section, the key, the value, the reason and the value used
    // instead.
    const std::string m = einstellungsFehlerText("/p/WR/WRprgparam.txt", "PARAM", "Oberer Rand", std::string(45, '9'),
                                                 "\xC3\x9C"
                                                 "berlauf",
                                                 "0");
    EXPECT_NE(m.find("/p/WR/WRprgparam.txt"), std::string::npos);
    // The section appears in brackets and the reason in parentheses.
    EXPECT_NE(m.find("[PARAM]"), std::string::npos);
    EXPECT_NE(m.find("Oberer Rand"), std::string::npos);
    EXPECT_NE(m.find("(\xC3\x9C"
                     "berlauf)"),
              std::string::npos);
    EXPECT_NE(m.find(std::string(45, '9')), std::string::npos);
    EXPECT_NE(m.find("Es wird 0 verwendet."), std::string::npos);
    // A very long value is shortened, stray bytes are shown as text.
    const std::string lang = einstellungsFehlerText("d", "A", "k", std::string(500, 'x') + "\xFF", "g", "");
    EXPECT_LT(lang.size(), 200u);
    // With an empty value used, the "verwendet" sentence is left out.
    EXPECT_EQ(lang.find("verwendet"), std::string::npos);
}

}  // namespace
}  // namespace dorvala
