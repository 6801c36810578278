// The contract data file: what the write walk takes, the file it writes,
// the raw reader and the field list of the layout editor.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

#include "contract/data/vertragsdaten.h"
#include "core/file_io.h"
#include "core/ini.h"
#include "core/pfade.h"
#include "core/text.h"
#include "daten_fixture.h"
#include "testing/ohne_vorrechte.h"

namespace dorvala::contract {
namespace {

using namespace testdaten;

// Splits at CR LF only, so a bare CR or LF stays inside its line; a final CR LF adds no empty line
// and empty text gives no lines. E.g. "a\r\nb\r\n" and "a\r\nb" both give {"a","b"}.
std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::size_t a = 0;
    while (a < text.size()) {
        const std::size_t e = text.find("\r\n", a);
        if (e == std::string::npos) {
            z.push_back(text.substr(a));
            break;
        }
        z.push_back(text.substr(a, e - a));
        a = e + 2;
    }
    return z;
}

// Text before the first '='; a line without one is returned whole.
std::string schluessel(const std::string& zeile) { return zeile.substr(0, zeile.find('=')); }

// --- The write walk on the five real forms ----------------------------------

struct AnzahlFall {
    std::string_view typ;
    std::size_t felder;
};

// Names the case by its type code in test output.
void PrintTo(const AnzahlFall& f, std::ostream* os) { *os << f.typ; }

class WriteWalkCount : public ::testing::TestWithParam<AnzahlFall> {};

TEST_P(WriteWalkCount, NewFileHoldsEveryNamedFieldTwiceInTheSameOrder) {
    DatenUmgebung u(std::string(GetParam().typ));
    // The count per type pins how many named fields the walk collects from that form.
    const auto felder = felderSammeln(*u.model);
    ASSERT_EQ(felder.size(), GetParam().felder);
    ASSERT_TRUE(vertragsdatenSchreiben(u.vertrag.archivDatei, felder));

    const std::string roh = *dateiInhalt(u.vertrag.archivDatei);
    // zeilen splits only at CR LF while every line feed is counted, so a bare LF would leave fewer
    // lines than line feeds.
    EXPECT_EQ(zeilen(roh).size(), std::count(roh.begin(), roh.end(), '\n'));  // CR LF everywhere
    const auto z = *iniDateiZeilen(u.vertrag.archivDatei);
    const std::size_t n = GetParam().felder;
    // One section line plus one line per field for each of [MVFELDER] and [MVTYP]; e.g. WR with
    // 198 fields gives 398 lines, with [MVTYP] at index 199.
    ASSERT_EQ(z.size(), 2 * n + 2);
    EXPECT_EQ(z[0], "[MVFELDER]");
    EXPECT_EQ(z[n + 1], "[MVTYP]");
    // Both sections keep the walk's order; the type lines carry the numeric type code.
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(schluessel(z[1 + i]), felder[i].name);
        EXPECT_EQ(schluessel(z[n + 2 + i]), felder[i].name);
        EXPECT_EQ(z[n + 2 + i], felder[i].name + "=" + std::to_string(felder[i].typ));
    }
}

// The last argument turns each case's type code into the test name suffix.
INSTANTIATE_TEST_SUITE_P(AllTypes, WriteWalkCount,
                         ::testing::Values(AnzahlFall{"WR", 198}, AnzahlFall{"EFH", 182}, AnzahlFall{"EW", 200},
                                           AnzahlFall{"GEW", 194}, AnzahlFall{"GAR", 63}),
                         [](const auto& info) { return std::string(info.param.typ); });

TEST(WriteWalk, ValuesAndTypeCodesFollowTheControlKind) {
    DatenUmgebung u("WR");
    // The blanks around the typed text must be gone in the collected value.
    u.setzeText(2, "  Erika Mustermann  ");
    u.setzeHaken(101, true);
    const auto felder = felderSammeln(*u.model);
    std::map<std::string, DatenFeld> nachName;
    for (const auto& f : felder) nachName.emplace(f.name, f);

    EXPECT_EQ(nachName.at("0.0 Mieter 1 Name").wert, "Erika Mustermann");
    // A text box yields type code 1.
    EXPECT_EQ(nachName.at("0.0 Mieter 1 Name").typ, 1);
    // The name of the fixed-term duration carries a trailing blank in its tag.
    ASSERT_TRUE(nachName.count("2.3 Zeitmietvertrag Dauer"));
    // The name is found without the trailing blank, and its type code is 4.
    EXPECT_EQ(nachName.at("2.3 Zeitmietvertrag Dauer").typ, 4);
    // Check boxes: "1"/"0" and the code 7.
    const std::string angehakt = feldName(u.el(K::CheckBox, 101).tag);
    EXPECT_EQ(nachName.at(angehakt).wert, "1");
    EXPECT_EQ(nachName.at(angehakt).typ, 7);
    const std::string frei = feldName(u.el(K::CheckBox, 102).tag);
    EXPECT_EQ(nachName.at(frei).wert, "0");
    // The hidden fields 90 to 93 are written like every other field.
    EXPECT_EQ(nachName.at("0.0 Text MV-Stand").wert, "Stand 02/16");
    EXPECT_TRUE(nachName.count("0.0 Dateiname Archiv"));
    EXPECT_TRUE(nachName.count("0.0 Text Vermieter/Mieter"));
    // No field without a name (copy templates, labels).
    for (const auto& f : felder) EXPECT_FALSE(f.name.empty());
}

TEST(WriteWalk, EmptyFieldIsWrittenAsKeyWithEqualsSign) {
    DatenUmgebung u("WR");
    ASSERT_TRUE(vertragsdatenSchreiben(u.vertrag.archivDatei, felderSammeln(*u.model)));
    const std::string inhalt = *dateiInhalt(u.vertrag.archivDatei);
    // An empty value still writes the key and its '=' between two CR LF pairs.
    EXPECT_NE(inhalt.find("\r\n0.0 Mieter 1 Name=\r\n"), std::string::npos);
    EXPECT_NE(inhalt.find("\r\n2.3 Zeitmietvertrag Dauer="), std::string::npos);
    // The trailing blank of the tag's name never reaches the key.
    EXPECT_EQ(inhalt.find("Zeitmietvertrag Dauer ="), std::string::npos);
}

TEST(WriteWalk, FieldsAddedAtRunTimeAndHiddenFieldsAreWritten) {
    DatenUmgebung u("WR");
    // A text box created at run time at index 990, with its own tag.
    const ElementId neu = u.model->erzeugen(K::TextBox, 990);
    // The type part is no number, so the expected type code is 0.
    u.model->setzeTag(neu, "[NAME:9.9 Zusatz][TYP:x]");
    u.model->setzeText(neu, "extra");
    // Hiding the field must not keep it out of the walk.
    u.model->setzeSichtbar(u.id(K::TextBox, 2), false);
    u.setzeText(2, "versteckt");
    const auto felder = felderSammeln(*u.model);
    ASSERT_FALSE(felder.empty());
    // Created last, the new field is collected last.
    EXPECT_EQ(felder.back(), (DatenFeld{"9.9 Zusatz", 0, "extra"}));
    bool gefunden = false;
    for (const auto& f : felder) gefunden |= f.name == "0.0 Mieter 1 Name" && f.wert == "versteckt";
    EXPECT_TRUE(gefunden);
}

TEST(WriteWalk, NamesThatCannotBeKeysAreLeftOut) {
    // A name is refused when it is empty, holds '=' or '[', or starts with ';'.
    EXPECT_TRUE(alsSchluesselMoeglich("4.1 Kaltmiete"));
    EXPECT_FALSE(alsSchluesselMoeglich(""));
    EXPECT_FALSE(alsSchluesselMoeglich("a=b"));
    EXPECT_FALSE(alsSchluesselMoeglich("a[b"));
    EXPECT_FALSE(alsSchluesselMoeglich(";kommentar"));
}

// --- Writing the file ----------------------------------------------------------

TEST(DataFile, SaveReplacesTheWholeFile) {
    TempOrdner o;
    const fs::path d = o.pfad() / "daten.txt";
    // Old keys and a foreign section; after saving, only the given field remains, in both
    // sections.
    dateiSchreiben(d, "[MVFELDER]\r\nalt=1\r\nx=2\r\n[FREMD]\r\ny=3\r\n");
    ASSERT_TRUE(vertragsdatenSchreiben(d, {{"x", 1, "neu"}}));
    EXPECT_EQ(*dateiInhalt(d), "[MVFELDER]\r\nx=neu\r\n[MVTYP]\r\nx=1\r\n");
}

TEST(DataFile, DuplicateNameIsWrittenOnceWithTheLaterValue) {
    TempOrdner o;
    const fs::path d = o.pfad() / "daten.txt";
    // Names match regardless of case: the first spelling and position stay, and the later value
    // and type code win, so A=erst,1 and a=spaet,3 become A=spaet and A=3.
    ASSERT_TRUE(vertragsdatenSchreiben(d, {{"A", 1, "erst"}, {"b", 1, "b"}, {"a", 3, "spaet"}}));
    EXPECT_EQ(*dateiInhalt(d), "[MVFELDER]\r\nA=spaet\r\nb=b\r\n[MVTYP]\r\nA=3\r\nb=1\r\n");
}

TEST(DataFile, NewFileIsReadableByItsOwnerOnly) {
    TempOrdner o;
    const fs::path d = o.pfad() / "daten.txt";
    ASSERT_TRUE(vertragsdatenSchreiben(d, {{"x", 1, "1"}}));
    struct stat st {};
    ASSERT_EQ(::stat(d.c_str(), &st), 0);
    // Only the permission bits are compared; the file-type bits of st_mode are masked off.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(DataFile, ReadOnlyTargetIsReportedAndKeptByteForByte) {
    TempOrdner o;
    const fs::path d = o.pfad() / "daten.txt";
    const std::string alt = "[MVFELDER]\r\nx=alt\r\n";
    dateiSchreiben(d, alt);
    ::chmod(d.c_str(), 0444);
    const Erfolg e = vertragsdatenSchreiben(d, {{"x", 1, "neu"}});
    ASSERT_FALSE(e);
    EXPECT_EQ(e.fehler().text,
              "Die Datei " + pfadText(d) + " konnte nicht geschrieben werden. Die Datei ist schreibgeschützt.");
    EXPECT_EQ(*dateiInhalt(d), alt);
}

TEST(DataFile, MissingFolderIsReportedAndLeavesNothingBehind) {
    TempOrdner o;
    const fs::path d = o.pfad() / "fehlt" / "daten.txt";
    const Erfolg e = vertragsdatenSchreiben(d, {{"x", 1, "1"}});
    ASSERT_FALSE(e);
    EXPECT_EQ(e.fehler().text, "Die Datei " + pfadText(d) + " konnte nicht geschrieben werden. Der Ordner " +
                                   pfadText(d.parent_path()) + " ist nicht vorhanden.");
    // The writer must neither create the folder nor leave the target behind.
    EXPECT_FALSE(fs::exists(d));
}

// A write that fails on the way (here the file-size limit of the process,
// as a full disk would) gives the writer's reason with the message.
TEST(DataFile, AFailedWriteSaysWhy) {
    TempOrdner o;
    const fs::path d = o.pfad() / "daten.txt";
    // EXPECT_EXIT runs this in a child process, so the lowered limit and the ignored signal never
    // reach the test process.
    const auto schreibenBegrenzt = [&d] {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit grenze{};
        ::getrlimit(RLIMIT_FSIZE, &grenze);
        const rlimit vorher = grenze;
        // A 16-byte limit; the 200-character value alone is larger.
        grenze.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        const Erfolg e = vertragsdatenSchreiben(d, {{"Mieter", 1, std::string(200, 'x')}});
        ::setrlimit(RLIMIT_FSIZE, &vorher);  // the message goes to a file as well
        std::fputs(e ? "geschrieben" : e.fehler().text.c_str(), stderr);
        std::fflush(stderr);
        // Exit code 0 only when nothing is left at the target; the matcher then checks stderr for
        // the message.
        std::_Exit(fs::exists(d) ? 1 : 0);
    };
    EXPECT_EXIT(schreibenBegrenzt(), ::testing::ExitedWithCode(0),
                "daten\\.txt konnte nicht geschrieben werden\\. Die Datei wird zu gro");
}

TEST(DataFile, ValueBeyondWindows1252SwitchesTheWholeFileToUtf8) {
    TempOrdner o;
    const fs::path d = o.pfad() / "daten.txt";
    // One value lies outside Windows-1252, so both values, the plain one too, are expected in
    // UTF-8.
    ASSERT_TRUE(vertragsdatenSchreiben(d, {{"a", 1, "Löwe"}, {"b", 1, "Haken \xE2\x9C\x93"}}));
    const std::string inhalt = *dateiInhalt(d);
    // The file must start with exactly these three bytes.
    EXPECT_EQ(inhalt.rfind("\xEF\xBB\xBF", 0), 0u);
    // No character may have been replaced by '?'.
    EXPECT_EQ(inhalt.find('?'), std::string::npos);
    const auto gelesen = vertragsdatenLesen(d);
    ASSERT_TRUE(gelesen.ok());
    EXPECT_EQ(gelesen->wert("b"), "Haken \xE2\x9C\x93");
    // Reading the key as "A" also checks that lookup ignores case.
    EXPECT_EQ(gelesen->wert("A"), "Löwe");
}

TEST(DataFile, Windows1252BytesThatLookLikeUtf8AreNotMisread) {
    // "ß“" in Windows-1252 is DF 93, a valid UTF-8 sequence.
    TempOrdner o;
    const fs::path d = o.pfad() / "daten.txt";
    ASSERT_TRUE(vertragsdatenSchreiben(d, {{"Firma", 1, "\"Spaß“"}}));
    EXPECT_EQ(vertragsdatenLesen(d)->wert("Firma"), "\"Spaß“");
}

TEST(DataFile, PlainValuesAreStoredInWindows1252) {
    TempOrdner o;
    const fs::path d = o.pfad() / "daten.txt";
    ASSERT_TRUE(vertragsdatenSchreiben(d, {{"Straße", 1, "Löwe 5 €"}}));
    // The literal is split after each \xDF because the following e is a hex digit and would
    // otherwise join the escape.
    EXPECT_EQ(*dateiInhalt(d),
              "[MVFELDER]\r\nStra\xDF"
              "e=L\xF6we 5 \x80\r\n[MVTYP]\r\nStra\xDF"
              "e=1\r\n");
}

TEST(DataFile, KilledWriterLeavesTheOldOrTheNewFileNeverAMix) {
    TempOrdner o;
    std::vector<DatenFeld> a;
    std::vector<DatenFeld> b;
    // 400 fields in two versions of different length, so any mix of both shows in the bytes and
    // the size.
    for (int i = 0; i < 400; ++i) {
        a.push_back({"Feld " + std::to_string(i), 1, "alter Wert " + std::string(40, 'a')});
        b.push_back({"Feld " + std::to_string(i), 1, "neuer Wert"});
    }
    // Reference copies of the exact bytes each version produces.
    ASSERT_TRUE(vertragsdatenSchreiben(o.pfad() / "a.txt", a));
    ASSERT_TRUE(vertragsdatenSchreiben(o.pfad() / "b.txt", b));
    const std::string alt = *dateiInhalt(o.pfad() / "a.txt");
    const std::string neu = *dateiInhalt(o.pfad() / "b.txt");
    const fs::path d = o.pfad() / "Archiv.txt";
    // The target starts as the old version.
    ASSERT_TRUE(vertragsdatenSchreiben(d, a));

    for (int runde = 0; runde < 12; ++runde) {
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            // The child saves the new and old versions in turn without end, starting with the new
            // one, until it is killed.
            for (int i = 0;; ++i) (void)vertragsdatenSchreiben(d, i % 2 ? a : b);
            ::_exit(0);
        }
        // Waits 3 + (7 * runde) % 11 milliseconds, between 3 and 13; round 2 gives 3 + 14 % 11 =
        // 6.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * runde % 11));
        ::kill(kind, SIGKILL);
        int status = 0;
        ::waitpid(kind, &status, 0);
        const std::string jetzt = *dateiInhalt(d);
        // The target must match one complete version byte for byte.
        EXPECT_TRUE(jetzt == alt || jetzt == neu) << "round " << runde << ": " << jetzt.size() << " bytes";
        const auto gelesen = vertragsdatenLesen(d);
        ASSERT_TRUE(gelesen.ok());
        // The reader must still see all 400 fields.
        EXPECT_EQ(gelesen->anzahl(), 400u);
    }
}

// --- Reading --------------------------------------------------------------------

struct RohFall {
    std::string_view name;
    std::string_view zeile;  // value as stored
    // The text wert is expected to return.
    std::string_view erwartet;
};

void PrintTo(const RohFall& f, std::ostream* os) { *os << f.name; }

class RawRead : public ::testing::TestWithParam<RohFall> {};

TEST_P(RawRead, ValueComesBackAsStored) {
    TempOrdner o;
    const fs::path d = o.pfad() / "d.txt";
    // A minimal file that passes the reader's checks, with the case's value under key k.
    dateiSchreiben(d, "[MVFELDER]\r\nk=" + std::string(GetParam().zeile) + "\r\n[MVTYP]\r\nk=1\r\n");
    const auto g = vertragsdatenLesen(d);
    ASSERT_TRUE(g.ok());
    EXPECT_EQ(g->wert("k"), std::string(GetParam().erwartet));
}

// Quotes, comment marks, tabs and '=' stay as stored, '||' turns into CR LF, and blanks around the
// value are dropped.
INSTANTIATE_TEST_SUITE_P(Values, RawRead,
                         ::testing::Values(RohFall{"Quotes", "\"Zum L\xF6wen\"", "\"Zum Löwen\""},
                                           RohFall{"SingleQuotes", "'x'", "'x'"},
                                           RohFall{"Comment", "Vermieter/*in", "Vermieter/*in"},
                                           RohFall{"Tab", "a\tb", "a\tb"},
                                           RohFall{"LineBreak", "Zeile 1||Zeile 2", "Zeile 1\r\nZeile 2"},
                                           RohFall{"EqualsInValue", "a=b", "a=b"},
                                           RohFall{"BlanksAround", "  wert  ", "wert"}, RohFall{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Read, LongValueIsNotCut) {
    TempOrdner o;
    const fs::path d = o.pfad() / "d.txt";
    const std::string lang(2000, 'x');
    dateiSchreiben(d, "[MVFELDER]\r\nk=" + lang + "\r\n[MVTYP]\r\nk=1\r\n");
    // A 2000-character value comes back whole.
    EXPECT_EQ(vertragsdatenLesen(d)->wert("k"), lang);
}

TEST(Read, KeysIgnoreCaseAndTheFirstLineCounts) {
    TempOrdner o;
    const fs::path d = o.pfad() / "d.txt";
    // Section names in lower case are still found; of two keys that differ only in case, the first
    // line wins.
    dateiSchreiben(d, "[mvfelder]\r\n\xC4nderung=erst\r\n\xE4NDERUNG=zweit\r\n[mvtyp]\r\n\xC4NDERUNG=1\r\n");
    const auto g = vertragsdatenLesen(d);
    ASSERT_TRUE(g.ok());
    EXPECT_EQ(g->wert("änderung"), "erst");  // the type code of [MVTYP] is no value
}

// The expected error of a refused file, by its path.
using Erwartung = std::function<Fehler(const fs::path&)>;

// Expected error for a file the reader opens but refuses for its content, built with leseFehler
// for that kind.
Erwartung inhalt(LeseFehler art) {
    return [art](const fs::path& d) { return leseFehler(art, d); };
}
// A file that cannot be read at all: the reader's error.
Erwartung datei(std::size_t grenze = kHoechstDateiGroesse) {
    // Asks dateiLesen itself with the given size limit, so the expected error is whatever it gives
    // for that path.
    return [grenze](const fs::path& d) { return dateiLesen(d, grenze).fehler(); };
}

struct FehlerFall {
    std::string_view name;
    // Creates the case's file under the temporary folder and returns the path to read.
    std::function<fs::path(const fs::path&)> anlegen;
    Erwartung erwartet;
};

void PrintTo(const FehlerFall& f, std::ostream* os) { *os << f.name; }

class ReadRefused : public ::testing::TestWithParam<FehlerFall> {};

TEST_P(ReadRefused, FileIsCheckedBeforeAnythingIsUsed) {
    TempOrdner o;
    const fs::path d = GetParam().anlegen(o.pfad());
    const auto g = vertragsdatenLesen(d);
    // The read must fail with exactly the expected error, and the message must name the path.
    ASSERT_FALSE(g);
    EXPECT_EQ(g.fehler(), GetParam().erwartet(d));
    EXPECT_NE(g.fehler().text.find(pfadText(d)), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadRefused,
    ::testing::Values(FehlerFall{"Missing", [](const fs::path& o) { return o / "fehlt.txt"; }, datei()},
                      FehlerFall{"Folder", [](const fs::path& o) { return o; }, datei()},
                      FehlerFall{"NoSection",
                                 [](const fs::path& o) {
                                     // Only a foreign section, so there are no contract data.
                                     dateiSchreiben(o / "f.txt", "[ANDERES]\r\na=b\r\n");
                                     return o / "f.txt";
                                 },
                                 inhalt(LeseFehler::KeineDaten)},
                      FehlerFall{"EmptyFile",
                                 [](const fs::path& o) {
                                     dateiSchreiben(o / "f.txt", "");
                                     return o / "f.txt";
                                 },
                                 inhalt(LeseFehler::KeineDaten)},
                      FehlerFall{"Binary",
                                 [](const fs::path& o) {
                                     // The length 10 keeps the leading zero byte in the string.
                                     dateiSchreiben(o / "f.txt", std::string("\x00\x01\xFF[MVFELD", 10));
                                     return o / "f.txt";
                                 },
                                 inhalt(LeseFehler::KeineDaten)},
                      FehlerFall{"Pipe",
                                 [](const fs::path& o) {
                                     ::mkfifo((o / "pipe.txt").c_str(), 0600);
                                     return o / "pipe.txt";
                                 },
                                 datei()},
                      // A save cut short: no [MVTYP] at all, the last line cut.
                      FehlerFall{"CutBeforeTypes",
                                 [](const fs::path& o) {
                                     dateiSchreiben(o / "f.txt", "[MVFELDER]\r\na=1\r\nb=zw");
                                     return o / "f.txt";
                                 },
                                 inhalt(LeseFehler::OhneTypen)},
                      // [MVFELDER] ends before names that [MVTYP] lists.
                      FehlerFall{"FieldsMissing",
                                 [](const fs::path& o) {
                                     // [MVTYP] comes first and names a and b, but [MVFELDER] holds
                                     // only a.
                                     dateiSchreiben(o / "f.txt", "[MVTYP]\r\na=1\r\nb=7\r\n[MVFELDER]\r\na=1\r\n");
                                     return o / "f.txt";
                                 },
                                 inhalt(LeseFehler::Unvollstaendig)},
                      FehlerFall{"TooLarge",
                                 [](const fs::path& o) {
                                     const fs::path p = o / "gross.txt";
                                     dateiSchreiben(p, "[MVFELDER]\r\na=b\r\n");
                                     // Grows the file to one byte past kHoechstGroesse; the added
                                     // bytes are zeros.
                                     fs::resize_file(p, kHoechstGroesse + 1);
                                     return p;
                                 },
                                 datei(kHoechstGroesse)},
                      // Lines that end in CR alone: the data are there, the
                      // message says why they cannot be found.
                      FehlerFall{"CrOnly",
                                 [](const fs::path& o) {
                                     dateiSchreiben(o / "f.txt", "[MVFELDER]\ra=1\r[MVTYP]\ra=1\r");
                                     return o / "f.txt";
                                 },
                                 inhalt(LeseFehler::ZeilenEnden)}),
    [](const auto& info) { return std::string(info.param.name); });

// The number tells the interim load a missing copy from a damaged one and
// stands in the message of a backup that cannot be opened.
TEST(Read, ErrorNumberFollowsTheCause) {
    TempOrdner o;
    // A missing file gets its own number; a folder given as the file gets kFehlerPfadDatei.
    EXPECT_EQ(vertragsdatenLesen(o.pfad() / "fehlt.txt").fehler().nummer, kFehlerDateiNichtGefunden);
    EXPECT_EQ(vertragsdatenLesen(o.pfad()).fehler().nummer, kFehlerPfadDatei);
    // Each content error shares kFehlerPfadDatei with the folder case.
    for (const LeseFehler art :
         {LeseFehler::KeineDaten, LeseFehler::ZeilenEnden, LeseFehler::OhneTypen, LeseFehler::Unvollstaendig})
        EXPECT_EQ(leseFehler(art, "/x/d.txt").nummer, kFehlerPfadDatei) << static_cast<int>(art);
    // The line-end message names the path and says the data are not read.
    EXPECT_EQ(leseFehler(LeseFehler::ZeilenEnden, "/x/d.txt").text,
              "Die Datei /x/d.txt ist beschädigt: ihre Zeilen enden nicht mit CR LF. "
              "Die Mietvertragsdaten werden nicht gelesen.");
}

// A file that may not be read is no missing one (run without root's
// rights, which read any file).
TEST(Read, NoPermissionIsAccessDenied) {
    TempOrdner o;
    const fs::path d = o.pfad() / "d.txt";
    dateiSchreiben(d, "[MVFELDER]\r\na=1\r\n[MVTYP]\r\na=1\r\n");
    ::chmod(d.c_str(), 0600);
    dorvala::testing::demKindGeben(o.pfad());
    const int ergebnis = dorvala::testing::ohneVorrechte([&] {
        const auto g = vertragsdatenLesen(d);
        if (g) return 1;
        return g.fehler() ==
                       Fehler("Die Datei " + pfadText(d) + " kann nicht gelesen werden.", kFehlerZugriffVerweigert)
                   ? 0
                   : 2;
    });
    EXPECT_EQ(ergebnis, 0) << "1: read after all; 2: another error";
}

// --- Check values ----------------------------------------------------------------

struct CheckFall {
    std::string_view wert;
    bool angehakt;
};

void PrintTo(const CheckFall& f, std::ostream* os) { *os << '"' << f.wert << '"'; }

class CheckValue : public ::testing::TestWithParam<CheckFall> {};

TEST_P(CheckValue, TicksOnlyForNonZeroNumbersAndTrue) {
    EXPECT_EQ(checkWertAngehakt(GetParam().wert), GetParam().angehakt) << GetParam().wert;
}

// Non-zero whole numbers tick at every size and sign tested, including one far beyond 64 bits, as
// do TRUE, wahr and " Wahr "; with a decimal comma, 0,6 ticks while 0,4 and 0,5 do not; 0, -0,
// empty, FALSE, FALSCH and the other words do not.
INSTANTIATE_TEST_SUITE_P(Values, CheckValue,
                         ::testing::Values(CheckFall{"1", true}, CheckFall{"-1", true}, CheckFall{"2", true},
                                           CheckFall{"TRUE", true}, CheckFall{"wahr", true}, CheckFall{" Wahr ", true},
                                           CheckFall{"70000", true}, CheckFall{"40000", true},
                                           CheckFall{"-99999999999999999999999999", true}, CheckFall{"0,6", true},
                                           CheckFall{"0", false}, CheckFall{"", false}, CheckFall{"FALSE", false},
                                           CheckFall{"FALSCH", false}, CheckFall{"x", false}, CheckFall{"nein", false},
                                           CheckFall{"0,4", false}, CheckFall{"0,5", false}, CheckFall{"-0", false}));

// --- Field list for the layout editor ----------------------------------------------

TEST(FieldList, NamesAndTypesOfAnInterimSave) {
    DatenUmgebung u("GAR");
    const auto felder = felderSammeln(*u.model);
    // An interim save of the GAR form is the list's source.
    ASSERT_TRUE(vertragsdatenSchreiben(u.vertrag.archivDatei, felder));
    const auto liste = feldListeLesen(u.vertrag.archivDatei);
    // One entry per saved field, with the same names and type codes in the same order.
    ASSERT_EQ(liste.size(), felder.size());
    for (std::size_t i = 0; i < liste.size(); ++i) {
        EXPECT_EQ(liste[i].name, felder[i].name);
        EXPECT_EQ(liste[i].typ, felder[i].typ);
    }
}

TEST(FieldList, StopsAtAnEmptyLineOrSectionAndDefaultsTheType) {
    TempOrdner o;
    const fs::path d = o.pfad() / "a.txt";
    // [MVTYP] comes first; a has no type line and c's type is no number, so both get 0. The line
    // without '=' is passed over, b's empty value still lists b, and the empty line ends the list
    // before d.
    dateiSchreiben(d, "[MVTYP]\r\nb=7\r\nc=x\r\n[MVFELDER]\r\na=1\r\nohne\r\nb=\r\nc=2\r\n\r\nd=3\r\n");
    EXPECT_EQ(feldListeLesen(d), (std::vector<FeldListenEintrag>{{"a", 0}, {"b", 7}, {"c", 0}}));
}

TEST(FieldList, EmptyWithoutTheSectionLine) {
    TempOrdner o;
    const fs::path d = o.pfad() / "a.txt";
    // The section line must match exactly; a longer name does not count.
    dateiSchreiben(d, "[MVFELDERX]\r\na=1\r\n");
    EXPECT_TRUE(feldListeLesen(d).empty());
    // A missing file gives an empty list, not an error.
    EXPECT_TRUE(feldListeLesen(o.pfad() / "fehlt.txt").empty());
}

}  // namespace
}  // namespace dorvala::contract
