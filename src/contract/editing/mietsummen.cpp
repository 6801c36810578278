#include "contract/editing/mietsummen.h"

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
        if (t.empty()) throw LaufzeitFehler(kFehlerUeberlauf);
        f_.setzen(i, t);
    }
    SummenFelder& felder() { return f_; }

private:
    SummenFelder& f_;
};

void wohnraum(Rechner& r, int heizSumme) {
    r.set(305, r.v(426));
    r.set(heizSumme, r.v(424));
    r.set(306, r.v(424) + r.v(426) + r.v(300));
}

void einfamilienhaus(Rechner& r) {
    r.set(305, r.v(426));
    r.set(318, r.v(424));
    r.set(316, r.v(300) / 100.0 * r.v(315));
    r.set(306, r.v(424) + r.v(426) + r.v(300) + r.v(316));
}

void garage(Rechner& r) {
    const double n = r.v(200) + r.v(202) + r.v(208);
    r.set(210, n / 100.0 * r.v(209));
    r.set(203, n + r.v(210));
}

void gewerbe(Rechner& r) {
    double heiz = 0, betrieb = 0, links = 0;
    for (int i = kGewKostenErste; i <= kGewKostenLetzte; ++i) {
        const double a = r.v(i);
        const auto flag = r.felder().heizFlag(i);
        if (!flag) throw LaufzeitFehler(kFehlerIndex, "Menüeintrag VZHK" + std::to_string(i) + " fehlt");
        (*flag ? heiz : betrieb) += a;
        if (i < kGewRechteSpalte) links += a;
    }
    betrieb += r.v(426);
    heiz += r.v(427);
    r.set(451, heiz + betrieb);
    r.set(461, links);
    r.set(305, betrieb);
    r.set(304, heiz);
    r.set(303, heiz + betrieb + r.v(300) + r.v(302));
    r.set(311, r.v(303) / 100.0 * r.v(309));
    r.set(306, r.v(311) + r.v(303));
}

}  // namespace

void mieteBerechnen(SummenFormel formel, SummenFelder& felder) {
    Rechner r(felder);
    switch (formel) {
    case SummenFormel::Keine:
        return;
    case SummenFormel::Wohnraum:
        return wohnraum(r, 316);
    case SummenFormel::Eigentumswohnung:
        return wohnraum(r, 315);
    case SummenFormel::Einfamilienhaus:
        return einfamilienhaus(r);
    case SummenFormel::Garage:
        return garage(r);
    case SummenFormel::Gewerbe:
        return gewerbe(r);
    }
}

}  // namespace dorvala::contract
