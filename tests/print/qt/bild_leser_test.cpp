// Pictures that cannot be decoded are page errors, not missing pictures.

#include "print/qt/qt_bild_leser.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/base64.h"
#include "core/fehler.h"
#include "print/core/dokument_flaeche.h"
#include "print/core/vorlage_dokument.h"
#include "print/core/vorlage_testhilfe.h"
#include "print/qt/qt_metrik.h"

namespace dorvala::druck {
namespace {

// Encodes a solid red breite × hoehe picture with Qt's writer for format. If Qt cannot write that
// format, the buffer stays empty. QByteArray::toStdString copies by size, so the zero bytes of
// binary data are kept.
std::string bildBytes(const char* format, int breite = 8, int hoehe = 6) {
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, format);
    return daten.toStdString();
}

// A BMP header that claims a picture of 60000 x 60000 pixels.
std::string riesenBmp() {
    // Starts from a small valid BMP and overwrites two 32-bit little-endian fields of the info
    // header: the width at offset 18 and the height at 22. Only the claimed size is out of range,
    // while the rest of the header stays well formed.
    std::string b = bildBytes("BMP");
    auto setze32 = [&b](std::size_t pos, std::uint32_t wert) {
        for (int i = 0; i < 4; ++i) b[pos + static_cast<std::size_t>(i)] = static_cast<char>((wert >> (8 * i)) & 0xFF);
    };
    setze32(18, 60000);
    setze32(22, 60000);
    return b;
}

// Each case must give lesbar exactly as listed. Real pictures in three formats decode. A header
// without picture data, the PNG signature alone, an oversized claim and no bytes at all are
// refused.
TEST(QtBildLeser, DecodesOrRefuses) {
    const QtBildLeser leser;
    struct Fall {
        const char* name;
        std::string bytes;
        bool lesbar;
    };
    const Fall faelle[] = {
        {"png", bildBytes("PNG"), true},
        {"jpeg", bildBytes("JPG"), true},
        {"bmp", bildBytes("BMP"), true},
        {"jpeg header and zeros", testhilfe::jpegBytes(), false},
        {"png header only", std::string("\x89PNG\r\n\x1a\n", 8), false},
        {"bmp beyond the memory limit", riesenBmp(), false},
        {"empty", std::string(), false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(leser.lesbar(f.bytes), f.lesbar) << f.name;
}

TEST(QtBildLeser, TheShippedSamplePictureDecodes) {
    testhilfe::TempOrdner ordner;
    const auto muster = ordner.pfad() / "muster.jpg";
    // dateiDekodieren turns the shipped encoded file into the JPEG that the templates use as their
    // sample picture.
    dateiDekodieren(std::filesystem::path(DORVALA_SOURCE_DIR) / "dist" / "bmus.crq", muster);
    std::ifstream ein(muster, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(QtBildLeser().lesbar(bytes));
}

TEST(QtBildLeser, AnUndecodablePictureIsError481WithItsText) {
    EXPECT_EQ(fehlerText(kFehlerUngueltigesBild), "Ungültiges Bild");
    testhilfe::TempOrdner ordner;
    const auto datei = ordner.pfad() / "bild.jpg";
    testhilfe::dateiSchreiben(datei, testhilfe::jpegBytes());
    const QtMetrik metrik;
    const QtBildLeser leser;
    DokumentFlaeche flaeche(metrik);
    flaeche.setzeBildLeser(&leser);
    flaeche.dokumentBeginnen();
    try {
        // The undecodable file makes bildDatei throw error 481 instead of treating the picture as
        // missing.
        flaeche.bildDatei(datei, 0, 0, 100, 100);
        FAIL() << "no error";
    } catch (const LaufzeitFehler& f) {
        EXPECT_EQ(f.nummer, 481);
    }
    // Same path, now a real JPEG. The surface still works after the error and then holds exactly
    // one picture, so the failed call stored none.
    testhilfe::dateiSchreiben(datei, bildBytes("JPG"));
    flaeche.bildDatei(datei, 0, 0, 100, 100);
    EXPECT_EQ(flaeche.dokument().bilder.size(), 1u);
}

TEST(QtBildLeser, TheTestDocumentReportsAnUndecodableSamplePicture) {
    testhilfe::Umgebung u;
    const QtBildLeser leser;
    u.flaeche.setzeBildLeser(&leser);
    u.einstellungen.seitenAnzahl = 1;
    testhilfe::dateiSchreiben(vorlagenSeitenDatei(u.einstellungen, 1),
                              testhilfe::seitenText({"txt;10;10;Arial;10;0;0;0;;Seite 1"}));
    const auto roh = u.ordner.pfad() / "roh.jpg";
    testhilfe::dateiSchreiben(roh, testhilfe::jpegBytes());
    // The sample picture is stored encoded as bmus.crq, like the shipped one, but it holds the
    // undecodable bytes.
    dateiKodieren(roh, u.ordner.pfad() / "bmus.crq");
    const VorlagenErgebnis erg = ladeTestVorlage(u.flaeche, u.kx);
    EXPECT_FALSE(erg.ok);
    ASSERT_EQ(erg.meldungen.size(), 1u);
    EXPECT_EQ(erg.meldungen[0].nummer, 481);
    // The failure comes back as one message in the result, with number, procedure and text, and is
    // not shown to the user. The hourglass is off again afterwards.
    EXPECT_EQ(erg.meldungen[0].text,
              "Fehler in basMVEdit in der Prozedur ladeTestVorlage. Fehler:481 Ungültiges Bild. Bitte Meldung an "
              "die Brisvane GmbH.");
    EXPECT_TRUE(u.tp.meldungen.gezeigt().empty());
    EXPECT_FALSE(u.tp.sanduhr.aktiv());
}

}  // namespace
}  // namespace dorvala::druck
