// A text drawn as it stands is shaped once, while the document is built:
// the width the build gets is the one breite() measures, and the PDF
// written with the glyphs kept from the build is the one written when the
// port shapes every text anew.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <string>
#include <variant>

#include "print/core/dokument_flaeche.h"
#include "print/core/pdf_schreiber.h"
#include "print/core/testing/muster_vertrag.h"
#include "print/qt/qt_metrik.h"
#include "print/qt/qt_pdf_port.h"

namespace dorvala::druck {
namespace {

// The contract fixture's logo: a small JPEG.
std::string logo() {
    QImage bild(40, 16, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "JPG");
    return std::string(daten.constData(), static_cast<std::size_t>(daten.size()));
}

TEST(EinmalGeformt, DieBreiteEinesGezeichnetenTextesIstDieGemessene) {
    QtMetrik gebaut;
    DokumentFlaeche f(gebaut);
    testing::vertragBauen(f, logo());
    QtMetrik frisch;
    std::size_t texte = 0;
    std::size_t behalten = 0;
    for (const Seite& s : f.dokument().seiten) {
        for (const auto* liste : {&s.elemente, &s.overlay}) {
            for (const Element& e : *liste) {
                const auto* t = std::get_if<TextElement>(&e);
                if (!t || t->wortAbstand != 0) continue;
                ++texte;
                if (gebaut.geformt(t->text, t->schrift)) ++behalten;
                EXPECT_EQ(gebaut.ausgabeBreite(t->text, t->schrift), frisch.breite(t->text, t->schrift)) << t->text;
            }
        }
    }
    EXPECT_GT(behalten, texte / 2) << behalten << " von " << texte;

    const Schrift arial{"Arial", 10, false, false, false};
    const Schrift times{"Times New Roman", 12, true, true, true};
    for (const char* text : {"  Mieter", "Mieter  ", " ", "1.234,50 € – „Maß“", "a\u00A0b", "✓ ☺ ∑", "fi fl ffi",
                             "AVATAR Wo To", "Miete\t450,00", "Mieter שלום"}) {
        for (const Schrift& s : {arial, times}) {
            QtMetrik a;
            QtMetrik b;
            EXPECT_EQ(a.ausgabeBreite(text, s), b.breite(text, s)) << text << " " << s.name;
        }
    }
}

TEST(EinmalGeformt, DasPdfMitDenGlyphenDesAufbausGleichtDemNeuGeformten) {
    QtMetrik gebaut;
    DokumentFlaeche f(gebaut);
    testing::vertragBauen(f, logo());
    QtPdfPort mitGlyphen(gebaut);
    QtMetrik frisch;
    QtPdfPort neu(frisch);
    const auto a = pdfErzeugen(f.dokument(), mitGlyphen);
    const auto b = pdfErzeugen(f.dokument(), neu);
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_TRUE(*a == *b);
}

}  // namespace
}  // namespace dorvala::druck
