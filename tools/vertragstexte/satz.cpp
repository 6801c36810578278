/*
 * Lays out one contract page from its source form. Setzer walks the source lines and turns each
 * paragraph, command and form row into template lines (txt, parstart/parend, lin, rec). It feeds
 * every line straight to druck::ladeZeile on its own document surface, so the reader's state gives
 * the true bottom of each justified paragraph. The current height lives in y_ in millimetres and
 * only moves as elements are set, while blanks and boxes become Feldplatz entries in twips.
 * Problems, including the reader's messages and exceptions, collect in SatzErgebnis::fehler with
 * page and source line.
 */
#include "satz.h"
#include "platform/ports/testing/test_plattform.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "core/encoding.h"
#include "core/fehler.h"
#include "kurz.h"
#include "platform/ports/meldungen.h"
#include "platform/ports/plattform.h"
#include "print/core/dokument_flaeche.h"
#include "print/core/vorlage.h"

namespace dorvala::vertragstexte {

namespace {

// Measures here are millimetres; this factor turns them into the twips of Feldplatz and of the
// paragraph indents.
constexpr double kTw = druck::kTwipsJeMillimeter;
constexpr double kSeitenBreiteMm = 210.0;
constexpr double kKastenMm = 3.2;       // side of a check box
constexpr double kUnterstrichMm = 0.6;  // blank line below the baseline
constexpr double kWertEinzugMm = 0.8;   // value inside its blank
constexpr double kAbsatzLuftMm = 1.3;   // gap after a paragraph
constexpr int kZeilenAbstandProzent = 100;

// A number of millimetres as the template language reads it (decimal comma).
std::string mm(double wert) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.2f", wert);
    std::string s = puffer;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    for (char& c : s)
        if (c == '.') c = ',';
    if (s == "-0") s = "0";
    return s;
}

// Point sizes use the same format, so 9.75 becomes "9,75".
std::string punkte(double pt) { return mm(pt); }

// Collects the messages the reader would show.
class Sammler final : public platform::Meldungen {
public:
    explicit Sammler(std::vector<std::string>& ziel) : ziel_(ziel) {}
    // Every message is answered OK, so nothing waits for a reply. The text lands in the error list
    // with a prefix.
    platform::Antwort zeigen(const platform::Meldung& m) override {
        ziel_.push_back("Meldung des Vorlagenlesers: " + m.text);
        return platform::Antwort::OK;
    }
    void piepen() override {}

private:
    std::vector<std::string>& ziel_;
};

// One piece of a form row as zerlegen splits it. mass is in mm: the width of a blank, field or
// box, or for a tab the x from the left page edge. rechts is set only for fields and fest only for
// fields and boxes.
struct Baustein {
    enum Art { Text, Feld, Kasten, Tab, Leer } art = Text;
    std::string text;  // text, or the field name
    double mass = 0;   // width (mm) of a blank, x of a tab
    bool rechts = false;
    bool fest = false;
};

// Takes a decimal comma and needs the whole trimmed text to be the number. "4,5" gives 4.5, while
// "4 mm" or empty text gives nullopt.
std::optional<double> zahl(std::string_view s) {
    s = trim(s);
    if (s.empty()) return std::nullopt;
    std::string t(s);
    for (char& c : t)
        if (c == ',') c = '.';
    char* ende = nullptr;
    const double w = std::strtod(t.c_str(), &ende);
    if (ende != t.c_str() + t.size()) return std::nullopt;
    return w;
}

class Setzer {
public:
    // Member declaration order matters here: erg_ exists before sammler_ takes its error list, and
    // einst_, zustand_ and plattform_ exist before kx_ receives them. Setting starts 15 mm below
    // the sheet's top edge.
    Setzer(int seite, const druck::TextMetrics& metrik, const Satzspiegel& sp)
        : seite_(seite),
          metrik_(metrik),
          sp_(sp),
          flaeche_(metrik),
          sammler_(erg_.fehler),
          einst_{},
          kx_{einst_, zustand_, plattform_} {
        einst_.zeilenAbstand = static_cast<float>(sp.zeilenAbstand);
        flaeche_.dokumentBeginnen();
        y_ = 15.0;
        koerper_ = sp.koerper;
        zeile_ = sp.zeile;
    }

    void quelle(std::string_view text) {
        std::vector<std::string> zeilen;
        std::size_t pos = 0;
        // The loop runs while pos <= size, so text ending in '\n' yields one more empty line,
        // which only ends a paragraph.
        while (pos <= text.size()) {
            std::size_t nl = text.find('\n', pos);
            if (nl == std::string_view::npos) nl = text.size();
            std::string z(text.substr(pos, nl - pos));
            if (!z.empty() && z.back() == '\r') z.pop_back();
            zeilen.push_back(std::move(z));
            pos = nl + 1;
        }
        std::string absatz;
        int nr = 0;
        for (const std::string& roh : zeilen) {
            ++nr;
            zeileNr_ = nr;
            // An indented, non-empty line joins an open paragraph with one space whatever it
            // starts with, so an indented '!' or '>' line is text there. With no paragraph open,
            // it is handled like any other line.
            const bool fortsetzung = !roh.empty() && (roh[0] == ' ' || roh[0] == '\t');
            const std::string z(trim(roh));
            if (fortsetzung && !z.empty() && !absatz.empty()) {
                absatz += " " + z;
                continue;
            }
            // Any other line first sets the pending paragraph, so paragraphs, commands and rows
            // keep their source order on the page.
            if (!absatz.empty()) {
                absatzSetzen(absatz);
                absatz.clear();
            }
            if (z.empty() || z[0] == '#') continue;
            if (z[0] == '!')
                befehl(z);
            else if (z[0] == '>')
                zeile(trim(std::string_view(z).substr(1)));
            else
                absatz = z;
        }
        if (!absatz.empty()) absatzSetzen(absatz);
        // A source describes exactly one page, so content that made the reader open a second page
        // is reported.
        if (flaeche_.seitenAnzahl() != 1) fehler("die Seite läuft auf eine weitere Seite über");
        erg_.endeY = y_;
    }

    // Moves the result out, so call it once, after quelle.
    SatzErgebnis ergebnis() { return std::move(erg_); }

private:
    druck::Schrift schrift(double groesse, bool fett = false) const {
        druck::Schrift s;
        s.name = sp_.schrift;
        s.groesse = groesse;
        s.fett = fett;
        return s;
    }
    double breiteMm(std::string_view text, const druck::Schrift& s) const { return metrik_.breite(text, s) / kTw; }
    double zeilenHoeheMm(const druck::Schrift& s) const { return metrik_.zeilenMass(s).zeilenHoehe / kTw; }
    double oberlaengeMm(const druck::Schrift& s) const { return metrik_.zeilenMass(s).oberlaenge / kTw; }

    void fehler(const std::string& text) {
        erg_.fehler.push_back("Seite " + std::to_string(seite_) + ", Quellzeile " + std::to_string(zeileNr_) + ": " +
                              text);
    }

    // The line stays in zeilen even when the reader rejects it; a returned message or a
    // LaufzeitFehler only adds an error.
    void ausgeben(const std::string& zeile) {
        erg_.zeilen.push_back(zeile);
        try {
            if (const auto m = druck::ladeZeile(zeile, flaeche_, kx_)) fehler("Meldung des Vorlagenlesers: " + m->text);
        } catch (const LaufzeitFehler& f) {
            fehler(std::string("Vorlagenzeile nicht lesbar (") + f.what() + "): " + zeile);
        }
    }

    // The 0.01 mm tolerance keeps rounding from flagging text that ends exactly at the lower
    // limit.
    void platzPruefen(double unterkante) {
        if (unterkante > sp_.unten + 0.01)
            fehler("Text reicht bis " + mm(unterkante) + " mm, unter die Grenze von " + mm(sp_.unten) + " mm");
    }

    std::string schriftFelder(const druck::Schrift& s) const {
        return s.name + ";" + punkte(s.groesse) + ";" + (s.fett ? "1" : "0") + ";0;0";
    }

    // x moves by the width of the leading blanks, so "  Mieter" starts two space widths further
    // right. The margin check uses the untrimmed width with 0.5 mm tolerance, and the bottom check
    // adds the font's line height.
    void text(double x, double y, std::string_view t, const druck::Schrift& s) {
        const std::string_view getrimmt = trim(t);
        if (getrimmt.empty()) return;
        // The reader trims the text: start it where its first visible character stands.
        const std::size_t vorne = t.find(getrimmt.front());
        const double versatz = vorne == 0 ? 0.0 : breiteMm(t.substr(0, vorne), s);
        ausgeben("txt;" + mm(x + versatz) + ";" + mm(y) + ";" + schriftFelder(s) + ";;" + std::string(getrimmt));
        if (x + breiteMm(t, s) > sp_.rechts + 0.5) fehler("Text ragt über den rechten Rand: " + std::string(t));
        platzPruefen(y + zeilenHoeheMm(s));
    }

    // Keeps a paragraph from breaking a line between a sign and its number
    // ("§ 556", "Abs. 2", "Nr. 4", "70 %", "110 EUR", "§ 4 BGB").
    static std::string bindungen(std::string t) {
        static constexpr std::string_view kFest = "\xC2\xA0";
        static const std::pair<std::string_view, std::string_view> kPaare[] = {
            {"§§ ", "§§"},   {"§ ", "§"},     {"Abs. ", "Abs."}, {"Nr. ", "Nr."},       {" %", "%"},
            {" EUR", "EUR"}, {" BGB", "BGB"}, {" WEG", "WEG"},   {" BetrKV", "BetrKV"}, {"Art. ", "Art."},
        };
        // The space on each sign's side is replaced by kFest: "§ 556" becomes "§", kFest, "556",
        // and "70 %" becomes "70", kFest, "%". The search resumes after the inserted text, so a
        // replaced spot is not matched again.
        for (const auto& [suche, kern] : kPaare) {
            const bool vorne = suche.front() == ' ';
            const std::string ersatz =
                vorne ? std::string(kFest) + std::string(kern) : std::string(kern) + std::string(kFest);
            for (std::size_t pos = t.find(suche); pos != std::string::npos; pos = t.find(suche, pos + ersatz.size()))
                t.replace(pos, suche.size(), ersatz);
        }
        return t;
    }

    // A justified paragraph from x (first line) with later lines at
    // einzugMm, top at y. Returns the bottom (mm).
    double absatz(double x, double einzugMm, double y, const std::string& t, const druck::Schrift& s) {
        // The bottom is read from zustand_.aktY only after both parstart and parend have gone
        // through the reader. The left indent is the x of later lines in twips. The right indent
        // is the gap from the text's right edge to the 210 mm sheet edge, which is 18 mm with the
        // default layout.
        ausgeben("parstart;" + bindungen(t));
        const long links = std::lround(einzugMm * kTw);
        const long rechts = std::lround((kSeitenBreiteMm - sp_.rechts) * kTw);
        ausgeben("parend;" + mm(x) + ";" + mm(y) + ";" + schriftFelder(s) + ";0;" + std::to_string(links) + ";" +
                 std::to_string(rechts) + ";" + std::to_string(kZeilenAbstandProzent));
        const double unten = zustand_.aktY + sp_.zeilenAbstand;
        platzPruefen(unten);
        return unten;
    }

    // A '|' among the first 12 characters marks the number column. "3| Text" puts "3" at links and
    // the text at links + einzug (29 mm by default), and "| Text" leaves the number out. A '|'
    // further on is plain text.
    void absatzSetzen(const std::string& z) {
        const druck::Schrift s = schrift(koerper_);
        const std::size_t strich = z.find('|');
        double unten = 0;
        if (strich != std::string::npos && strich < 12) {
            const std::string nummer(trim(std::string_view(z).substr(0, strich)));
            const std::string rest(trim(std::string_view(z).substr(strich + 1)));
            if (!nummer.empty()) text(sp_.links, y_, nummer, s);
            const double x = sp_.links + sp_.einzug;
            unten = absatz(x, x, y_, rest, s);
        } else {
            unten = absatz(sp_.links, sp_.links, y_, z, s);
        }
        y_ = unten + kAbsatzLuftMm;
    }

    // The word runs up to the first space, and the trimmed rest is its argument. A command whose
    // number fails to parse reports it and leaves the value unchanged.
    void befehl(const std::string& z) {
        const std::size_t leer = z.find(' ');
        const std::string wort = z.substr(0, leer);
        const std::string arg = leer == std::string::npos ? std::string() : std::string(trim(z.substr(leer + 1)));
        if (wort == "!titel") {
            const druck::Schrift s = schrift(15.0, true);
            // Centred on the whole sheet, while !mitte centres between the text edges. For
            // example, a 50 mm line with edges 20 and 192 starts at 20 + (172 − 50)/2 = 81 mm.
            text((kSeitenBreiteMm - breiteMm(arg, s)) / 2.0, y_, arg, s);
            y_ += zeilenHoeheMm(s) + 2.0;
        } else if (wort == "!mitte" || wort == "!mittefett") {
            const druck::Schrift s = schrift(koerper_, wort == "!mittefett");
            const double links = sp_.links, rechts = sp_.rechts;
            text(links + (rechts - links - breiteMm(arg, s)) / 2.0, y_, arg, s);
            y_ += zeilenHoeheMm(s) + 0.8;
        } else if (wort == "!h") {
            const druck::Schrift s = schrift(koerper_ + 1.0, true);
            y_ += 1.8;
            text(sp_.links, y_, arg, s);
            y_ += zeilenHoeheMm(s) + 1.0;
        } else if (wort == "!abstand") {
            // !abstand moves relative to the current height, while !y sets it from the top edge.
            if (auto w = zahl(arg))
                y_ += *w;
            else
                fehler("!abstand ohne Zahl");
        } else if (wort == "!y") {
            if (auto w = zahl(arg))
                y_ = *w;
            else
                fehler("!y ohne Zahl");
        } else if (wort == "!linie") {
            ausgeben("lin;" + mm(sp_.links) + ";" + mm(y_) + ";" + mm(sp_.rechts) + ";;5");
            y_ += 1.5;
        } else if (wort == "!schrift") {
            if (auto w = zahl(arg))
                koerper_ = *w;
            else
                fehler("!schrift ohne Zahl");
        } else if (wort == "!zeile") {
            if (auto w = zahl(arg))
                zeile_ = *w;
            else
                fehler("!zeile ohne Zahl");
        } else {
            fehler("unbekannter Befehl " + wort);
        }
    }

    // Braces make a field, brackets a box, and '@' or '_' followed by a digit a tab or blank line.
    // Every other character, a lone '@' or '_' included, collects into text pieces. An unclosed
    // bracket reports an error and ends the row with the pieces found so far.
    std::vector<Baustein> zerlegen(std::string_view z) {
        std::vector<Baustein> teile;
        std::string text;
        auto textAbschliessen = [&] {
            if (!text.empty()) teile.push_back({Baustein::Text, text, 0, false, false});
            text.clear();
        };
        std::size_t i = 0;
        while (i < z.size()) {
            const char c = z[i];
            const bool zifferFolgt = i + 1 < z.size() && (std::isdigit(static_cast<unsigned char>(z[i + 1])) != 0);
            if (c == '{' || c == '[') {
                const char zu = c == '{' ? '}' : ']';
                const std::size_t ende = z.find(zu, i);
                if (ende == std::string_view::npos) {
                    fehler(std::string("fehlendes ") + zu);
                    return teile;
                }
                textAbschliessen();
                const std::string_view innen = z.substr(i + 1, ende - i - 1);
                if (c == '[') {
                    const std::size_t s1 = innen.find('|');
                    Baustein k{Baustein::Kasten, std::string(trim(innen.substr(0, s1))), kKastenMm, false, false};
                    if (s1 != std::string_view::npos) k.fest = trim(innen.substr(s1 + 1)) == "f";
                    teile.push_back(k);
                } else {
                    // A field without a width keeps 40 mm, and an unreadable width is reported and
                    // leaves 40 mm. {Miete|30|r|f} gives 30 mm, right-aligned, with a given
                    // position.
                    Baustein b{Baustein::Feld, {}, 40.0, false, false};
                    const std::size_t s1 = innen.find('|');
                    b.text = std::string(trim(innen.substr(0, s1)));
                    if (s1 != std::string_view::npos) {
                        const std::string_view rest = innen.substr(s1 + 1);
                        const std::size_t s2 = rest.find('|');
                        if (auto w = zahl(rest.substr(0, s2)))
                            b.mass = *w;
                        else
                            fehler("Breite fehlt bei " + b.text);
                        std::string_view schalter =
                            s2 == std::string_view::npos ? std::string_view() : rest.substr(s2 + 1);
                        while (!schalter.empty()) {
                            const std::size_t s3 = schalter.find('|');
                            const std::string_view w = trim(schalter.substr(0, s3));
                            if (w == "r")
                                b.rechts = true;
                            else if (w == "f")
                                b.fest = true;
                            else
                                fehler("unbekannter Schalter " + std::string(w) + " bei " + b.text);
                            schalter = s3 == std::string_view::npos ? std::string_view() : schalter.substr(s3 + 1);
                        }
                    }
                    teile.push_back(b);
                }
                i = ende + 1;
            } else if ((c == '@' || c == '_') && zifferFolgt) {
                // The number runs over digits, commas and points. One that still does not parse,
                // such as "1,2,3", becomes 0.
                std::size_t ende = i + 1;
                while (ende < z.size() &&
                       (std::isdigit(static_cast<unsigned char>(z[ende])) != 0 || z[ende] == ',' || z[ende] == '.'))
                    ++ende;
                textAbschliessen();
                const double w = zahl(z.substr(i + 1, ende - i - 1)).value_or(0);
                teile.push_back({c == '@' ? Baustein::Tab : Baustein::Leer, {}, w, false, false});
                i = ende;
                // one blank after a tab is only the separator of the source
                if (c == '@' && i < z.size() && z[i] == ' ') ++i;
            } else {
                text += c;
                ++i;
            }
        }
        textAbschliessen();
        return teile;
    }

    void zeile(std::string_view z) {
        const druck::Schrift s = schrift(koerper_);
        const druck::Schrift wert = schrift(sp_.wertGroesse);
        // The whole row hangs on one baseline, the body font's ascent below y_, with blank lines
        // and box bottoms 0.6 mm under it. By default the row advances by zeile_.
        const double grundlinie = y_ + oberlaengeMm(s);
        const double linieY = grundlinie + kUnterstrichMm;
        double x = sp_.links + sp_.einzug;
        double unten = y_ + zeile_;

        const std::size_t strich = z.find('|');
        const std::size_t feld = z.find_first_of("{[");
        // A '|' before any field or box splits off a label for the number column; a '|' inside
        // braces belongs to the field.
        if (strich != std::string_view::npos && (feld == std::string_view::npos || strich < feld)) {
            text(sp_.links, y_, trim(z.substr(0, strich)), s);
            z = z.substr(strich + 1);
            while (!z.empty() && z.front() == ' ') z.remove_prefix(1);
        }
        const std::vector<Baustein> teile = zerlegen(z);
        // Only text after the last non-text piece (a tab counts) may wrap. Earlier text is set on
        // the row even if too long, and text() reports the overflow.
        std::size_t letzterPlatz = 0;  // index + 1 of the last blank or box
        for (std::size_t i = 0; i < teile.size(); ++i)
            if (teile[i].art != Baustein::Text) letzterPlatz = i + 1;

        for (std::size_t i = 0; i < teile.size(); ++i) {
            const Baustein& b = teile[i];
            switch (b.art) {
            case Baustein::Text: {
                const double w = breiteMm(b.text, s);
                // The wrapped rest starts where the row stood, one space width further in if the
                // piece begins with a space. The row bottom becomes at least that paragraph's
                // bottom plus the paragraph gap.
                if (i >= letzterPlatz && x + w > sp_.rechts + 0.2) {
                    // The rest of the row wraps under its own start.
                    std::string t(trim(b.text));
                    const double start = x + (b.text.front() == ' ' ? breiteMm(" ", s) : 0.0);
                    const double u = absatz(start, start, y_, t, s);
                    unten = std::max(unten, u + kAbsatzLuftMm);
                    x = sp_.rechts;
                } else {
                    text(x, y_, b.text, s);
                    x += w;
                }
                break;
            }
            case Baustein::Tab:
                // A tab may move left only while x is still at the start of the text column, so a
                // row can begin with @20 to reach the number column. Later on it reports an error
                // but still jumps.
                if (b.mass + 0.01 < x && x > sp_.links + sp_.einzug + 0.01)
                    fehler("Tabulator " + mm(b.mass) + " links der Schreibstelle " + mm(x));
                x = b.mass;
                break;
            case Baustein::Leer:
                ausgeben("lin;" + mm(x) + ";" + mm(linieY) + ";" + mm(x + b.mass) + ";;5");
                x += b.mass;
                if (x > sp_.rechts + 0.5) fehler("Leerzeile ragt über den rechten Rand");
                break;
            case Baustein::Feld: {
                ausgeben("lin;" + mm(x) + ";" + mm(linieY) + ";" + mm(x + b.mass) + ";;5");
                Feldplatz p;
                p.name = b.text;
                p.seite = seite_;
                p.rechts = b.rechts;
                p.fest = b.fest;
                // The value box is inset 0.8 mm on each side, and its top is the value font's
                // ascent above the row's baseline, so value and label share a baseline. For
                // example, {Name|40} at x 29 mm gives a place from 29.8 mm, 38.4 mm wide, stored
                // in twips.
                p.x = (x + kWertEinzugMm) * kTw;
                p.breite = (b.mass - 2 * kWertEinzugMm) * kTw;
                p.y = (grundlinie - oberlaengeMm(wert)) * kTw;
                p.hoehe = zeilenHoeheMm(wert) * kTw;
                erg_.felder.push_back(p);
                x += b.mass;
                // A blank may reach into the right margin, not beyond it.
                if (x > kSeitenBreiteMm - 10.0) fehler("Feld " + b.text + " ragt über den rechten Rand");
                break;
            }
            case Baustein::Kasten: {
                // The 3.2 mm square stands on the blank line. Only a named box yields a place; []
                // draws just the square.
                const double oben = linieY - kKastenMm;
                ausgeben("rec;" + mm(x) + ";" + mm(oben) + ";" + mm(kKastenMm) + ";" + mm(kKastenMm));
                if (!b.text.empty()) {
                    Feldplatz p;
                    p.name = b.text;
                    p.seite = seite_;
                    p.kreuz = true;
                    p.fest = b.fest;
                    p.x = x * kTw;
                    p.y = oben * kTw;
                    p.breite = kKastenMm * kTw;
                    p.hoehe = kKastenMm * kTw;
                    erg_.felder.push_back(p);
                }
                x += kKastenMm;
                break;
            }
            }
        }
        // The row is checked at its blank line, not at its bottom, before y_ jumps to the bottom.
        platzPruefen(linieY);
        y_ = unten;
    }

    int seite_;
    const druck::TextMetrics& metrik_;
    const Satzspiegel& sp_;
    SatzErgebnis erg_;
    druck::DokumentFlaeche flaeche_;
    Sammler sammler_;
    // Quiet services; the messages go to the collector.
    platform::testing::TestPlattform dienste_;
    platform::Plattform plattform_{dienste_.plattform.mitMeldungen(sammler_)};
    druck::DruckEinstellungen einst_;
    druck::VorlagenZustand zustand_;
    druck::VorlagenKontext kx_;
    // Height in mm from the sheet's top edge. koerper_ and zeile_ are the body size and row step
    // that !schrift and !zeile change for the rest of the page.
    double y_ = 0;
    double koerper_ = 9;
    double zeile_ = 5.5;
    int zeileNr_ = 0;
};

}  // namespace

// A fresh Setzer per call, so every page starts at 15 mm with the layout's sizes, whatever earlier
// pages did.
SatzErgebnis seiteSetzen(std::string_view quelle, int seite, const druck::TextMetrics& metrik,
                         const Satzspiegel& spiegel) {
    Setzer s(seite, metrik, spiegel);
    s.quelle(quelle);
    return s.ergebnis();
}

// Every mark is replaced. The search resumes after the inserted text, so a mark inside fassung is
// not expanded again.
std::string fassungEinsetzen(std::string_view quelle, std::string_view fassung) {
    std::string s(quelle);
    for (std::size_t p = s.find(kTextfassungMarke); p != std::string::npos;
         p = s.find(kTextfassungMarke, p + fassung.size()))
        s.replace(p, kTextfassungMarke.size(), fassung);
    return s;
}

// Each line, the last included, ends in CR LF. A failed conversion returns an empty string rather
// than part of the text.
std::string vorlagenText(const std::vector<std::string>& zeilen) {
    std::string utf8;
    for (const std::string& z : zeilen) {
        utf8 += z;
        utf8 += "\r\n";
    }
    return utf8ZuCp1252(utf8).value_or(std::string());
}

}  // namespace dorvala::vertragstexte
