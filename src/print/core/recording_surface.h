#pragma once
// Recording fake of the drawing surface for Qt-free tests: every call is
// logged as one readable text line, and the state (current X/Y, font, page
// count, indents, end-of-page events, automatic page breaks) behaves exactly
// like the real document-building surface, because the fake hands every call
// on to one (DokumentFlaeche) that measures with the deterministic
// FesteMetrik.
//
// Log lines (numbers in twips, written with up to 2 decimals, point as
// decimal separator, no trailing zeros; texts in double quotes as given):
//   dokumentBeginnen | neueSeite | dokumentBeenden
//   raender 0 0 0 0                      (left top right bottom)
//   schrift "Arial" 10 fett=0 kursiv=0 unterstrichen=0
//   schriftName "Arial" | schriftGroesse 10 | schriftFett 1 | schriftKursiv 0
//   schriftUnterstrichen 0
//   aktX 1134 | aktY 567                 (also when set from a measure text)
//   text 1134 567 "Hallo"                (x y at the moment of output)
//   textWinkel 900 | textAusrichtung 9
//   linkerEinzug 1360 | rechterEinzug 1200 | zeilenAbstand 90
//   absatz 1134 567 "Text ..."           (x y at the start)
//   stiftBreite 10
//   linie 0 0 100 100
//   polygon "0 0,10 0,10 10,0 10,0 0"
//   bildDatei "/pfad/muster.jpg" 0 0 11906 16838
//   bildDaten 1234 0 0 100 100           (byte count, then the box)
//   overlayBeginnen 1 | overlayBeenden
//   seitenEnde 3                         (end-of-page raised for page 3)
// Queries (seitenAnzahl, textBreite, absatzHoehe, ...) are not logged.
// A call that throws is logged before it throws.

#include <memory>
#include <string>
#include <vector>

#include "print/core/surface.h"

namespace dorvala::druck {

class BildLeser;
class DokumentFlaeche;
class FesteMetrik;
struct Dokument;

class ProtokollFlaeche final : public Druckflaeche {
public:
    ProtokollFlaeche();
    // Pictures are decoded by this reader (see DokumentFlaeche).
    void setzeBildLeser(const BildLeser* leser);
    ~ProtokollFlaeche() override;

    // The log so far, one entry per call.
    const std::vector<std::string>& protokoll() const { return protokoll_; }
    // Only the lines that start with the given word (e.g. "text").
    std::vector<std::string> zeilenMit(std::string_view wort) const;
    void protokollLeeren() { protokoll_.clear(); }
    // The document drawn so far (the same model the real surface builds).
    const Dokument& dokument() const;

    // Druckflaeche
    void dokumentBeginnen() override;
    void neueSeite() override;
    void dokumentBeenden() override;
    int seitenAnzahl() const override;
    bool dokumentOffen() const override;
    double seitenBreite() const override;
    double seitenHoehe() const override;
    Raender raender() const override;
    void setzeRaender(const Raender& r) override;
    void setzeSeitenEnde(SeitenEnde handler) override;
    Schrift schrift() const override;
    void setzeSchrift(const Schrift& s) override;
    void setzeSchriftName(std::string name) override;
    void setzeSchriftGroesse(double punkte) override;
    void setzeSchriftFett(bool an) override;
    void setzeSchriftKursiv(bool an) override;
    void setzeSchriftUnterstrichen(bool an) override;
    double aktX() const override;
    double aktY() const override;
    void setzeAktX(double twips) override;
    void setzeAktY(double twips) override;
    void textAusgeben(std::string_view text) override;
    double textBreite(std::string_view text) const override;
    double textBreiteRueckgang() const override;
    int textWinkel() const override;
    void setzeTextWinkel(int zehntelGrad) override;
    int textAusrichtung() const override;
    void setzeTextAusrichtung(int code) override;
    double linkerEinzug() const override;
    void setzeLinkerEinzug(double twips) override;
    double rechterEinzug() const override;
    void setzeRechterEinzug(double twips) override;
    int zeilenAbstandProzent() const override;
    void setzeZeilenAbstandProzent(int prozent) override;
    double absatzHoehe(std::string_view text) const override;
    void absatzAusgeben(std::string_view text) override;
    double stiftBreite() const override;
    void setzeStiftBreite(double twips) override;
    void linie(double x1, double y1, double x2, double y2) override;
    void polygon(std::string_view punkte) override;
    void bildDatei(const std::filesystem::path& pfad, double x, double y, double x2, double y2) override;
    void bildDaten(std::string_view bytes, double x, double y, double x2, double y2) override;
    void overlayBeginnen(int seite) override;
    void overlayBeenden() override;

    // Number format of the log (exposed for tests that build expected lines).
    static std::string zahl(double v);

private:
    void log(std::string zeile) { protokoll_.push_back(std::move(zeile)); }

    std::unique_ptr<FesteMetrik> metrik_;
    std::unique_ptr<DokumentFlaeche> flaeche_;
    SeitenEnde handler_;
    std::vector<std::string> protokoll_;
};

}  // namespace dorvala::druck
