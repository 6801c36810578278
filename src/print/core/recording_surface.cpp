/*
 * Wraps a DokumentFlaeche that measures with FesteMetrik, records each state-changing surface call
 * as one text line in protokoll_ and then forwards the call unchanged; queries pass straight
 * through and leave no line. Each setter logs before it forwards, so a call that throws still
 * leaves its line. The inner surface's end-of-page event goes through a lambda that first logs the
 * finished page's number and then runs the owner's handler, so anything that handler draws appears
 * after its seitenEnde line. Tests read the lines via protokoll() or zeilenMit() and the built
 * model via dokument().
 */
#include "print/core/recording_surface.h"

#include <cmath>
#include <cstdio>

#include "print/core/dokument_flaeche.h"
#include "print/core/text_metrics.h"

namespace dorvala::druck {

namespace {

// Puts the text between double quotes as given; quotes inside the text are not escaped.
std::string zitat(std::string_view t) {
    std::string s = "\"";
    s += t;
    s += '"';
    return s;
}

// Booleans appear as 1 or 0 in the log lines.
std::string schalter(bool an) { return an ? "1" : "0"; }

}  // namespace

// Formats with two decimals, then strips trailing zeros and a bare point: 1134 gives "1134.00" and
// then "1134", and 56.7 gives "56.70" and then "56.7". Any non-finite value, infinities included,
// prints as nan.
std::string ProtokollFlaeche::zahl(double v) {
    if (!std::isfinite(v)) return "nan";
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.2f", v);
    std::string s = puffer;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.001 prints as "-0.00", which trims to "-0" and is written as 0
    // instead.
    if (s == "-0") s = "0";
    return s;
}

// metrik_ is declared before flaeche_, so it already exists when flaeche_ is built with a
// reference to it, and it is destroyed after flaeche_.
ProtokollFlaeche::ProtokollFlaeche()
    : metrik_(std::make_unique<FesteMetrik>()), flaeche_(std::make_unique<DokumentFlaeche>(*metrik_)) {
    // The lambda logs the page count, which still names the finished page, and then calls the
    // handler stored through setzeSeitenEnde if one is set.
    flaeche_->setzeSeitenEnde([this] {
        log("seitenEnde " + std::to_string(flaeche_->seitenAnzahl()));
        if (handler_) handler_();
    });
}

ProtokollFlaeche::~ProtokollFlaeche() = default;

void ProtokollFlaeche::setzeBildLeser(const BildLeser* leser) { flaeche_->setzeBildLeser(leser); }

// Matches whole first words: "text" matches "text 1134 567 ..." but not "textWinkel 900", because
// the character after the prefix must be a blank or the line must end there.
std::vector<std::string> ProtokollFlaeche::zeilenMit(std::string_view wort) const {
    std::vector<std::string> treffer;
    for (const auto& z : protokoll_) {
        if (z.size() >= wort.size() && std::string_view(z).substr(0, wort.size()) == wort &&
            (z.size() == wort.size() || z[wort.size()] == ' ')) {
            treffer.push_back(z);
        }
    }
    return treffer;
}

const Dokument& ProtokollFlaeche::dokument() const { return flaeche_->dokument(); }

void ProtokollFlaeche::dokumentBeginnen() {
    log("dokumentBeginnen");
    flaeche_->dokumentBeginnen();
}

void ProtokollFlaeche::neueSeite() {
    log("neueSeite");
    flaeche_->neueSeite();
}

void ProtokollFlaeche::dokumentBeenden() {
    log("dokumentBeenden");
    flaeche_->dokumentBeenden();
}

int ProtokollFlaeche::seitenAnzahl() const { return flaeche_->seitenAnzahl(); }
bool ProtokollFlaeche::dokumentOffen() const { return flaeche_->dokumentOffen(); }
double ProtokollFlaeche::seitenBreite() const { return flaeche_->seitenBreite(); }
double ProtokollFlaeche::seitenHoehe() const { return flaeche_->seitenHoehe(); }
Raender ProtokollFlaeche::raender() const { return flaeche_->raender(); }

void ProtokollFlaeche::setzeRaender(const Raender& r) {
    log("raender " + zahl(r.links) + " " + zahl(r.oben) + " " + zahl(r.rechts) + " " + zahl(r.unten));
    flaeche_->setzeRaender(r);
}

// Only stored here; the inner surface keeps the constructor's logging lambda, which calls this
// handler.
void ProtokollFlaeche::setzeSeitenEnde(SeitenEnde handler) { handler_ = std::move(handler); }

Schrift ProtokollFlaeche::schrift() const { return flaeche_->schrift(); }

// Logs one combined line. The single-property setters below are overridden as well, so each of
// them logs its own line rather than a schrift line.
void ProtokollFlaeche::setzeSchrift(const Schrift& s) {
    log("schrift " + zitat(s.name) + " " + zahl(s.groesse) + " fett=" + schalter(s.fett) +
        " kursiv=" + schalter(s.kursiv) + " unterstrichen=" + schalter(s.unterstrichen));
    flaeche_->setzeSchrift(s);
}

void ProtokollFlaeche::setzeSchriftName(std::string name) {
    log("schriftName " + zitat(name));
    flaeche_->setzeSchriftName(std::move(name));
}

void ProtokollFlaeche::setzeSchriftGroesse(double punkte) {
    log("schriftGroesse " + zahl(punkte));
    flaeche_->setzeSchriftGroesse(punkte);
}

void ProtokollFlaeche::setzeSchriftFett(bool an) {
    log("schriftFett " + schalter(an));
    flaeche_->setzeSchriftFett(an);
}

void ProtokollFlaeche::setzeSchriftKursiv(bool an) {
    log("schriftKursiv " + schalter(an));
    flaeche_->setzeSchriftKursiv(an);
}

void ProtokollFlaeche::setzeSchriftUnterstrichen(bool an) {
    log("schriftUnterstrichen " + schalter(an));
    flaeche_->setzeSchriftUnterstrichen(an);
}

double ProtokollFlaeche::aktX() const { return flaeche_->aktX(); }
double ProtokollFlaeche::aktY() const { return flaeche_->aktY(); }

// Also reached through the base setzeAktXMass, which converts the measure text and calls this
// override, so measure-text calls log as aktX.
void ProtokollFlaeche::setzeAktX(double twips) {
    log("aktX " + zahl(twips));
    flaeche_->setzeAktX(twips);
}

void ProtokollFlaeche::setzeAktY(double twips) {
    log("aktY " + zahl(twips));
    flaeche_->setzeAktY(twips);
}

// The position is read before forwarding because output moves the current X (or Y at angle 900);
// the line shows where the text starts.
void ProtokollFlaeche::textAusgeben(std::string_view text) {
    log("text " + zahl(flaeche_->aktX()) + " " + zahl(flaeche_->aktY()) + " " + zitat(text));
    flaeche_->textAusgeben(text);
}

double ProtokollFlaeche::textBreite(std::string_view text) const { return flaeche_->textBreite(text); }
double ProtokollFlaeche::textBreiteRueckgang() const { return flaeche_->textBreiteRueckgang(); }
int ProtokollFlaeche::textWinkel() const { return flaeche_->textWinkel(); }

void ProtokollFlaeche::setzeTextWinkel(int zehntelGrad) {
    log("textWinkel " + std::to_string(zehntelGrad));
    flaeche_->setzeTextWinkel(zehntelGrad);
}

int ProtokollFlaeche::textAusrichtung() const { return flaeche_->textAusrichtung(); }

void ProtokollFlaeche::setzeTextAusrichtung(int code) {
    log("textAusrichtung " + std::to_string(code));
    flaeche_->setzeTextAusrichtung(code);
}

double ProtokollFlaeche::linkerEinzug() const { return flaeche_->linkerEinzug(); }

void ProtokollFlaeche::setzeLinkerEinzug(double twips) {
    log("linkerEinzug " + zahl(twips));
    flaeche_->setzeLinkerEinzug(twips);
}

double ProtokollFlaeche::rechterEinzug() const { return flaeche_->rechterEinzug(); }

void ProtokollFlaeche::setzeRechterEinzug(double twips) {
    log("rechterEinzug " + zahl(twips));
    flaeche_->setzeRechterEinzug(twips);
}

int ProtokollFlaeche::zeilenAbstandProzent() const { return flaeche_->zeilenAbstandProzent(); }

void ProtokollFlaeche::setzeZeilenAbstandProzent(int prozent) {
    log("zeilenAbstand " + std::to_string(prozent));
    flaeche_->setzeZeilenAbstandProzent(prozent);
}

double ProtokollFlaeche::absatzHoehe(std::string_view text) const { return flaeche_->absatzHoehe(text); }

void ProtokollFlaeche::absatzAusgeben(std::string_view text) {
    // Logs the start position; after output the current Y lies below the paragraph and the current
    // X is at the left margin.
    log("absatz " + zahl(flaeche_->aktX()) + " " + zahl(flaeche_->aktY()) + " " + zitat(text));
    flaeche_->absatzAusgeben(text);
}

double ProtokollFlaeche::stiftBreite() const { return flaeche_->stiftBreite(); }

void ProtokollFlaeche::setzeStiftBreite(double twips) {
    log("stiftBreite " + zahl(twips));
    flaeche_->setzeStiftBreite(twips);
}

void ProtokollFlaeche::linie(double x1, double y1, double x2, double y2) {
    log("linie " + zahl(x1) + " " + zahl(y1) + " " + zahl(x2) + " " + zahl(y2));
    flaeche_->linie(x1, y1, x2, y2);
}

// The point list is logged quoted as given, before the inner surface parses it.
void ProtokollFlaeche::polygon(std::string_view punkte) {
    log("polygon " + zitat(punkte));
    flaeche_->polygon(punkte);
}

void ProtokollFlaeche::bildDatei(const std::filesystem::path& pfad, double x, double y, double x2, double y2) {
    log("bildDatei " + zitat(pfad.generic_string()) + " " + zahl(x) + " " + zahl(y) + " " + zahl(x2) + " " + zahl(y2));
    flaeche_->bildDatei(pfad, x, y, x2, y2);
}

void ProtokollFlaeche::bildDaten(std::string_view bytes, double x, double y, double x2, double y2) {
    // Only the byte count is logged, not the bytes themselves.
    log("bildDaten " + std::to_string(bytes.size()) + " " + zahl(x) + " " + zahl(y) + " " + zahl(x2) + " " + zahl(y2));
    flaeche_->bildDaten(bytes, x, y, x2, y2);
}

// Logged before the inner surface checks the page number, so an overlay on a page that does not
// exist still leaves its line.
void ProtokollFlaeche::overlayBeginnen(int seite) {
    log("overlayBeginnen " + std::to_string(seite));
    flaeche_->overlayBeginnen(seite);
}

void ProtokollFlaeche::overlayBeenden() {
    log("overlayBeenden");
    flaeche_->overlayBeenden();
}

}  // namespace dorvala::druck
