#pragma once
// The document-building surface: the logic of the printer control. It
// records every drawing call into a Dokument, keeps the current position,
// font and paragraph settings, counts pages, raises the end-of-page handler
// and breaks a paragraph onto a new page when it runs past the page end.
// Behaviour in detail: surface.h.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "print/core/bild_leser.h"
#include "print/core/dokument.h"
#include "print/core/surface.h"
#include "print/core/text_metrics.h"

namespace dorvala::druck {

class DokumentFlaeche final : public Druckflaeche {
public:
    // The metrics must outlive the surface.
    explicit DokumentFlaeche(const TextMetrics& metrik);

    // Pictures are decoded by this reader before they are taken in (it must
    // outlive the surface); without one only their header is checked.
    // Everything drawn is held to the limits of dokument_grenzen.h.
    void setzeBildLeser(const BildLeser* leser) { bildLeser_ = leser; }

    const Dokument& dokument() const { return dok_; }
    // What the document would take as an archive file, in bytes (fonts of
    // cleared overlays still counted).
    std::uint64_t archivBytes() const { return archivBytes_; }
    // Replaces the document held by a finished one (a loaded archive).
    void dokumentSetzen(Dokument dok);

    // Druckflaeche
    void dokumentBeginnen() override;
    void neueSeite() override;
    void dokumentBeenden() override;
    int seitenAnzahl() const override { return static_cast<int>(dok_.seiten.size()); }
    bool dokumentOffen() const override { return offen_; }
    double seitenBreite() const override { return dok_.breite; }
    double seitenHoehe() const override { return dok_.hoehe; }
    Raender raender() const override { return raender_; }
    void setzeRaender(const Raender& r) override { raender_ = r; }
    void setzeSeitenEnde(SeitenEnde handler) override { handler_ = std::move(handler); }
    Schrift schrift() const override { return schrift_; }
    void setzeSchrift(const Schrift& s) override { schrift_ = s; }
    double aktX() const override { return x_; }
    double aktY() const override { return y_; }
    void setzeAktX(double twips) override { x_ = twips; }
    void setzeAktY(double twips) override { y_ = twips; }
    void textAusgeben(std::string_view text) override;
    double textBreite(std::string_view text) const override;
    double textBreiteRueckgang() const override;
    int textWinkel() const override { return winkel_; }
    void setzeTextWinkel(int zehntelGrad) override { winkel_ = zehntelGrad; }
    int textAusrichtung() const override { return ausrichtung_; }
    void setzeTextAusrichtung(int code) override { ausrichtung_ = code; }
    double linkerEinzug() const override { return einzugLinks_; }
    void setzeLinkerEinzug(double twips) override { einzugLinks_ = twips; }
    double rechterEinzug() const override { return einzugRechts_; }
    void setzeRechterEinzug(double twips) override { einzugRechts_ = twips; }
    int zeilenAbstandProzent() const override { return zeilenAbstand_; }
    void setzeZeilenAbstandProzent(int prozent) override { zeilenAbstand_ = prozent; }
    double absatzHoehe(std::string_view text) const override;
    void absatzAusgeben(std::string_view text) override;
    double stiftBreite() const override { return stift_; }
    void setzeStiftBreite(double twips) override { stift_ = twips; }
    void linie(double x1, double y1, double x2, double y2) override;
    void polygon(std::string_view punkte) override;
    void bildDatei(const std::filesystem::path& pfad, double x, double y, double x2, double y2) override;
    void bildDaten(std::string_view bytes, double x, double y, double x2, double y2) override;
    void overlayBeginnen(int seite) override;
    void overlayBeenden() override;

private:
    struct Plan;  // a paragraph broken into lines for the current settings

    const Plan& planen(std::string_view text) const;
    std::vector<Element>& ziel();
    void seitenEndeAusloesen();
    void seiteAnfuegen();
    // Takes an element into the page or overlay being drawn: error 380 when
    // a number or length lies beyond the document's limits, error 7 when the
    // document would grow beyond what one archive can hold.
    void aufnehmen(std::vector<Element>& z, Element e);
    void platzNehmen(std::uint64_t bytes);
    void groesseNeuBerechnen();

    const TextMetrics& metrik_;
    const BildLeser* bildLeser_ = nullptr;
    Dokument dok_;
    bool offen_ = false;
    int overlaySeite_ = 0;  // 0: no overlay
    bool imSeitenEnde_ = false;
    SeitenEnde handler_;
    Raender raender_;
    Schrift schrift_;
    double x_ = 0;
    double y_ = 0;
    int winkel_ = 0;
    int ausrichtung_ = 0;
    double einzugLinks_ = 0;
    double einzugRechts_ = 0;
    int zeilenAbstand_ = 100;
    double stift_ = 0;
    std::unordered_multimap<std::size_t, std::uint32_t> bildIndex_;  // hash of bytes -> picture
    std::uint64_t archivBytes_ = 0;                                  // size of the document as an archive
    std::unordered_set<std::string> schriften_;                      // the different fonts drawn so far
    std::optional<Schrift> letzteSchrift_;                           // the last of them, the common case

    // The last plan, kept so that measuring and then printing the same
    // paragraph breaks it only once.
    mutable std::shared_ptr<const Plan> letzterPlan_;
};

// Reads "x y,x y,..." into points; nullopt when it is not such a list of at
// least two points.
std::optional<std::vector<Punkt>> punkteLesen(std::string_view text);

// Whether the bytes start like a JPEG, PNG, BMP or GIF file.
bool bildFormatBekannt(std::string_view bytes);

}  // namespace dorvala::druck
