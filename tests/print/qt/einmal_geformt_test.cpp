// A text drawn as it stands is shaped once, and only for a PDF: a document
// build (for the preview, the printer) only measures; the PDF writer has a
// text shaped when it first needs it, and the metrics keep the glyphs for
// the next PDF. The width of the shaped text is the one breite() measures.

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

TEST(EinmalGeformt, DieBreiteDesGeformtenTextesIstDieGemessene) {
    QtMetrik metrik;
    DokumentFlaeche f(metrik);
    testing::vertragBauen(f, logo());
    QtMetrik frisch;
    std::size_t texte = 0;
    std::size_t geformt = 0;
    for (const Seite& s : f.dokument().seiten) {
        for (const auto* liste : {&s.elemente, &s.overlay}) {
            for (const Element& e : *liste) {
                const auto* t = std::get_if<TextElement>(&e);
                if (!t || t->wortAbstand != 0) continue;
                ++texte;
                const QtMetrik::Geformt* g = metrik.geformt(t->text, t->schrift);
                if (!g) continue;
                ++geformt;
                EXPECT_EQ(g->breite, frisch.breite(t->text, t->schrift)) << t->text;
            }
        }
    }
    EXPECT_GT(geformt, texte / 2) << geformt << " von " << texte;

    const Schrift arial{"Arial", 10, false, false, false};
    const Schrift times{"Times New Roman", 12, true, true, true};
    for (const char* text : {"  Mieter", "Mieter  ", " ", "1.234,50 € – „Maß“", "a\u00A0b", "✓ ☺ ∑", "fi fl ffi",
                             "AVATAR Wo To", "Vermieter नमस्ते Sharma"}) {
        for (const Schrift& s : {arial, times}) {
            QtMetrik a;
            QtMetrik b;
            const QtMetrik::Geformt* g = a.geformt(text, s);
            ASSERT_NE(g, nullptr) << text;
            EXPECT_EQ(g->breite, b.breite(text, s)) << text << " " << s.name;
        }
    }
    // Texts the writer does not take are not shaped.
    for (const char* text : {"Miete\t450,00", "Mieter שלום", ""}) EXPECT_EQ(metrik.geformt(text, arial), nullptr);
}

// The preview's build measures only; the glyphs come when the PDF writer
// asks for them, and stay for the next PDF of the same texts.
TEST(EinmalGeformt, OhnePdfWirdNichtsGeformt) {
    QtMetrik metrik;
    DokumentFlaeche f(metrik);
    testing::vertragBauen(f, logo());
    EXPECT_EQ(metrik.geformteTexte(), 0u);
    const std::size_t nurBreiten = metrik.cacheBytes();

    QtPdfPort port(metrik);
    const auto pdf = pdfErzeugen(f.dokument(), port);
    ASSERT_TRUE(pdf);
    const std::size_t geformt = metrik.geformteTexte();
    EXPECT_GT(geformt, 0u);
    EXPECT_GT(metrik.cacheBytes(), nurBreiten);

    QtPdfPort nochmal(metrik);
    const auto zweites = pdfErzeugen(f.dokument(), nochmal);
    ASSERT_TRUE(zweites);
    EXPECT_EQ(metrik.geformteTexte(), geformt);
    EXPECT_TRUE(*pdf == *zweites);
}

}  // namespace
}  // namespace dorvala::druck
