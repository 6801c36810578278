// The sample picture of the test print: decoded once per run and work
// folder, again only when something changed, and its failures named.

#include "print/core/muster_bild.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/base64.h"
#include "core/fehler.h"
#include "core/file_io.h"
#include "print/core/vorlage_dokument.h"
#include "vorlage_testhilfe.h"

namespace dorvala::druck {
namespace {

namespace fs = std::filesystem;
using testhilfe::dateiSchreiben;
using testhilfe::TempOrdner;

// Counts the files this process writes (each atomic write ends once).
int geschriebeneDateien = 0;
// Only the Fertig step raises the counter, so the other steps a write reports to the hook do not
// add to the count.
void zaehlen(SchreibSchritt schritt) {
    if (schritt == SchreibSchritt::Fertig) ++geschriebeneDateien;
}
// Resets the shared counter and puts the hook in place for as long as it lives, then removes it
// again; writes made before it is created, such as the first bereitstellen in the loop test, are
// therefore not counted.
struct SchreibZaehler {
    SchreibZaehler() {
        geschriebeneDateien = 0;
        schreibHakenSetzen(zaehlen);
    }
    ~SchreibZaehler() { schreibHakenSetzen(nullptr); }
    int anzahl() const { return geschriebeneDateien; }
};

// Uses lstat, so a symbolic link yields its own inode and not its target's; 0 when the path cannot
// be examined. The same inode before and after shows the file entry was left in place.
ino_t knoten(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A failed read becomes a marker text, so the EXPECT_EQ that follows reports a mismatch instead of
// dereferencing an empty result.
std::string lesen(const fs::path& p) {
    const auto bytes = dateiLesen(p);
    return bytes ? *bytes : std::string("(nicht lesbar)");
}

// The program folder holds the encoded source bmus.crq, and the work folder is where muster.jpg is
// expected; bereitstellen passes both folders to musterBildBereitstellen.
struct Ordner {
    TempOrdner programm;
    TempOrdner arbeit;
    fs::path bild() const { return arbeit.pfad() / "muster.jpg"; }
    void quelle(std::string_view bildBytes) const {
        dateiSchreiben(programm.pfad() / "bmus.crq", bytesKodieren(bildBytes));
    }
    fs::path bereitstellen() const { return musterBildBereitstellen(programm.pfad(), arbeit.pfad()); }
};

TEST(Musterbild, IsDecodedOnceAndThenFoundInTheWorkFolder) {
    Ordner o;
    o.quelle("Bild eins");
    // Created after the source is written, so it counts only what bereitstellen writes.
    SchreibZaehler zaehler;
    EXPECT_EQ(o.bereitstellen(), o.bild());
    EXPECT_EQ(lesen(o.bild()), "Bild eins");
    EXPECT_EQ(zaehler.anzahl(), 1);
    const ino_t vorher = knoten(o.bild());
    struct stat st {};
    ASSERT_EQ(::stat(o.bild().c_str(), &st), 0);
    // The mask keeps just the permission bits, and the picture must be readable and writable by
    // its owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Three further calls must find the picture: the count stays at one and the inode is
    // unchanged.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(o.bereitstellen(), o.bild());
    EXPECT_EQ(zaehler.anzahl(), 1);
    EXPECT_EQ(knoten(o.bild()), vorher);
}

// Whatever changed since the picture was written, it is decoded again and
// holds the shipped picture afterwards.
TEST(Musterbild, IsDecodedAgainWhenTheShippedOrTheDecodedFileChanged) {
    struct Fall {
        const char* name;
        std::function<void(const Ordner&)> aendern;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"Bild entfernt", [](const Ordner& o) { fs::remove(o.bild()); }, "Bild eins"},
        {"Bild überschrieben", [](const Ordner& o) { dateiSchreiben(o.bild(), "fremd und länger"); }, "Bild eins"},
        {"Bild durch Verknüpfung ersetzt",
         [](const Ordner& o) {
             dateiSchreiben(o.programm.pfad() / "opfer.txt", "bleibt");
             fs::remove(o.bild());
             // The picture becomes a link to a file in the program folder; afterwards the link
             // must be replaced by a regular file, and the target must still read "bleibt".
             fs::create_symlink(o.programm.pfad() / "opfer.txt", o.bild());
         },
         "Bild eins"},
        {"neues bmus.crq", [](const Ordner& o) { o.quelle("das zweite Bild"); }, "das zweite Bild"},
    };
    // Each case starts in fresh folders and prepares the picture once before the change, so the
    // counter sees only the write that the change causes.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Ordner o;
        o.quelle("Bild eins");
        o.bereitstellen();
        f.aendern(o);
        SchreibZaehler zaehler;
        EXPECT_EQ(o.bereitstellen(), o.bild());
        EXPECT_EQ(zaehler.anzahl(), 1);
        EXPECT_FALSE(fs::is_symlink(o.bild()));
        EXPECT_EQ(lesen(o.bild()), f.erwartet);
        // Only the link case creates this file.
        if (fs::exists(o.programm.pfad() / "opfer.txt")) {
            EXPECT_EQ(lesen(o.programm.pfad() / "opfer.txt"), "bleibt");
        }
    }
}

TEST(Musterbild, EveryWorkFolderGetsItsOwnPicture) {
    Ordner o;
    TempOrdner zweiter;
    o.quelle("Bild");
    o.bereitstellen();
    // The first work folder already has its picture, yet the second one gets its own copy under
    // the same file name.
    EXPECT_EQ(musterBildBereitstellen(o.programm.pfad(), zweiter.pfad()), zweiter.pfad() / "muster.jpg");
    EXPECT_EQ(lesen(zweiter.pfad() / "muster.jpg"), "Bild");
}

// The failures carry the classic number and text with the file and the
// reason, as the test document reports them.
TEST(Musterbild, FailuresNameTheFileAndTheReason) {
    struct Fall {
        const char* name;
        std::function<void(const Ordner&)> vorbereiten;
        int nummer;
        std::function<std::string(const Ordner&)> grund;
    };
    const Fall faelle[] = {
        {"bmus.crq fehlt", [](const Ordner&) {}, kFehlerDateiNichtGefunden,
         [](const Ordner& o) {
             return "Die Datei " + (o.programm.pfad() / "bmus.crq").string() + " ist nicht vorhanden.";
         }},
        {"bmus.crq leer", [](const Ordner& o) { dateiSchreiben(o.programm.pfad() / "bmus.crq", ""); }, kFehlerDateiende,
         [](const Ordner& o) { return "Die Datei " + (o.programm.pfad() / "bmus.crq").string() + " ist leer."; }},
        {"Arbeitsordner fehlt",
         [](const Ordner& o) {
             o.quelle("Bild");
             // With the work folder gone, opening it fails with ENOENT, and that text appears in
             // the reason.
             fs::remove_all(o.arbeit.pfad());
         },
         kFehlerPfadDatei,
         [](const Ordner& o) {
             return "Der Arbeitsordner " + o.arbeit.pfad().string() +
                    " kann nicht geöffnet werden: " + systemFehlerText(ENOENT) + ".";
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Ordner o;
        f.vorbereiten(o);
        try {
            o.bereitstellen();
            // Reached only when bereitstellen returns instead of throwing.
            ADD_FAILURE() << "kein Fehler";
        } catch (const LaufzeitFehler& e) {
            EXPECT_EQ(e.nummer, f.nummer);
            // Expected text: the error's standard text followed by the reason in parentheses.
            EXPECT_EQ(e.text(), fehlerText(f.nummer) + " (" + f.grund(o) + ")");
        }
    }
}

// Test prints and sample PDFs one after the other write the picture once.
TEST(Musterbild, TestDocumentsOneAfterTheOtherWriteThePictureOnce) {
    // A complete template environment with two pages of one text record each, and the encoded test
    // JPEG placed as bmus.crq in its folder.
    testhilfe::Umgebung u;
    u.einstellungen.seitenAnzahl = 2;
    for (int p = 1; p <= 2; ++p)
        dateiSchreiben(vorlagenSeitenDatei(u.einstellungen, p), testhilfe::seitenText({"txt;10;10;Arial;10;0;0;0;;S"}));
    dateiSchreiben(u.ordner.pfad() / "bmus.crq", bytesKodieren(testhilfe::jpegBytes()));
    SchreibZaehler zaehler;
    // Three loads of the test template in a row must together write the picture exactly once; the
    // index is printed to name the round that fails.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ladeTestVorlage(u.flaeche, u.kx).ok) << i;
    EXPECT_EQ(zaehler.anzahl(), 1);
    EXPECT_EQ(lesen(u.ordner.pfad() / "muster.jpg"), testhilfe::jpegBytes());
}

}  // namespace
}  // namespace dorvala::druck
