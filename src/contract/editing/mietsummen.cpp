/*
 * Computes the rent totals of a contract form by one of several formulas, reading and writing
 * fields only through the SummenFelder interface. Each formula reads amounts as numbers and writes
 * results back as formatted amounts. Some formulas read a field they have just written, so the
 * order of the set calls matters. Any LaufzeitFehler (a missing field, an amount too large to
 * format, a missing menu entry) stops the computation and is returned as a failure, and sums
 * already written stay written.
 */
#include "contract/editing/mietsummen.h"

#include "contract/types/feld_nummern.h"
#include "core/fehler.h"
#include "core/zahlen.h"

namespace dorvala::contract {

namespace {

class Rechner {
public:
    explicit Rechner(SummenFelder& f) : f_(f) {}
    double v(int i) const { return zuDouble(f_.text(i)); }
    void set(int i, double x) {
        const std::string t = formatBetrag(x);
        // An amount that formatBetrag renders as empty raises an overflow error instead of being
        // written.
        if (t.empty()) throw LaufzeitFehler(kFehlerUeberlauf);
        f_.setzen(i, t);
    }
    SummenFelder& felder() { return f_; }
    // The VAT rate in percent: 0 while the VAT box is unticked.
    double mwstSatz(int satz, int haken) const { return f_.angehakt(haken).value_or(true) ? v(satz) : 0.0; }

private:
    SummenFelder& f_;
};

void wohnraum(Rechner& r, int heizSumme) {
    using namespace feld::wohnen;
    r.set(kSummeVorauszahlungen, r.v(kBetriebskostenManuell));
    r.set(heizSumme, r.v(kHeizkostenManuell));
    // For example, heating 80, operating costs 150 and cold rent 600 give a total of 830.
    r.set(kGesamtmiete, r.v(kHeizkostenManuell) + r.v(kBetriebskostenManuell) + r.v(kKaltmiete));
}

void einfamilienhaus(Rechner& r) {
    using namespace feld::wohnen;
    r.set(kSummeVorauszahlungen, r.v(kBetriebskostenManuell));
    r.set(kSummeVzHeizkostenEfh, r.v(kHeizkostenManuell));
    // The surcharge is cold rent times percent / 100 (800 and 5 give 40); the total then reads the
    // surcharge back as written.
    r.set(kZuschlagBetragEfh, r.v(kKaltmiete) / 100.0 * r.v(kZuschlagProzentEfh));
    r.set(kGesamtmiete,
          r.v(kHeizkostenManuell) + r.v(kBetriebskostenManuell) + r.v(kKaltmiete) + r.v(kZuschlagBetragEfh));
}

void garage(Rechner& r) {
    using namespace feld::gar;
    const double n = r.v(kMiete) + r.v(kPauschaleBetrag) + r.v(kVorauszahlungBetrag);
    // For example, a net of 100 at 19 percent gives 19, or 0 when the VAT box is unticked.
    r.set(kMwstBetrag, n / 100.0 * r.mwstSatz(kMwstSatz, kMwstHaken));
    r.set(kGesamtmiete, n + r.v(kMwstBetrag));
}

void gewerbe(Rechner& r) {
    using namespace feld::gew;
    double heiz = 0, betrieb = 0, links = 0;
    for (int i = kKostenzeileErste; i <= kKostenzeileLetzte; ++i) {
        const double a = r.v(i);
        const auto flag = r.felder().heizFlag(i);
        if (!flag) throw LaufzeitFehler(kFehlerIndex, "Menüeintrag VZHK" + std::to_string(i) + " fehlt");
        (*flag ? heiz : betrieb) += a;
        if (i < kKostenRechteSpalte) links += a;
    }
    betrieb += r.v(kBetriebskostenManuell);
    heiz += r.v(kHeizkostenManuell);
    r.set(kSummeVorauszahlung, heiz + betrieb);
    r.set(kUebertragBk, links);
    r.set(kSummeBetriebskostenVz, betrieb);
    r.set(kSummeHeizkostenVz, heiz);
    r.set(kMieteNetto, heiz + betrieb + r.v(kMietbetrag) + r.v(kMieteGaragen));
    // VAT is taken from the net as written back, not from the unrounded sum.
    r.set(kMwstBetrag, r.v(kMieteNetto) / 100.0 * r.mwstSatz(kMwstSatz, kMwstHaken));
    r.set(kMieteBrutto, r.v(kMwstBetrag) + r.v(kMieteNetto));
}

void summenRechnen(SummenFormel formel, Rechner& r) {
    switch (formel) {
    // Keine leaves every field untouched.
    case SummenFormel::Keine:
        return;
    case SummenFormel::Wohnraum:
        return wohnraum(r, feld::wohnen::kSummeVzHeizkostenWr);
    case SummenFormel::Eigentumswohnung:
        return wohnraum(r, feld::wohnen::kSummeVzHeizkostenEw);
    case SummenFormel::Einfamilienhaus:
        return einfamilienhaus(r);
    case SummenFormel::Garage:
        return garage(r);
    case SummenFormel::Gewerbe:
        return gewerbe(r);
    }
}

}  // namespace

Erfolg mieteBerechnen(SummenFormel formel, SummenFelder& felder) {
    Rechner r(felder);
    try {
        summenRechnen(formel, r);
    } catch (const LaufzeitFehler& f) {
        return Fehler::aus(f);
    }
    return {};
}

}  // namespace dorvala::contract
