#pragma once
// A window for the contract-form logic that records what it is told.

#include <functional>
#include <string>
#include <vector>

#include "contract/form_logic/formular_logik.h"

namespace dorvala::contract::testlogik {

class FakeHuelle : public FormularHuelle {
public:
    // What the window answers.
    std::string drucker = "Laser 1";
    int tab = 1;
    bool fokusMoeglich = true;

    // What happened, in order ("start:<nr>", "start-ende", "platz:l,t,h,b",
    // "panel:<i>:<0|1>", "zeichnen", "fokus:<kind><index>", "schliessen",
    // "entladen").
    std::vector<std::string> protokoll;
    bool startBildschirmOffen = false;
    int entladen_ = 0;

    void startBildschirmZeigen(const std::string& nr) override {
        startBildschirmOffen = true;
        protokoll.push_back("start:" + nr);
    }
    void startBildschirmSchliessen() override {
        startBildschirmOffen = false;
        protokoll.push_back("start-ende");
    }
    void fensterPlatzieren(int l, int t, int h, int b) override {
        protokoll.push_back("platz:" + std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(h) + "," +
                            std::to_string(b));
    }
    std::string standardDrucker() override {
        if (druckerFehler) druckerFehler();
        return drucker;
    }
    // Runs when the load asks for the default printer (a test may throw here).
    std::function<void()> druckerFehler;
    int gewaehlterTab() const override { return tab; }
    void panelSichtbar(int panel, bool sichtbar) override {
        protokoll.push_back("panel:" + std::to_string(panel) + ":" + (sichtbar ? "1" : "0"));
    }
    void neuZeichnen() override { protokoll.push_back("zeichnen"); }
    bool fokusSetzen(FeldRef f) override {
        static const char* arten = "TCKLBX";
        protokoll.push_back(std::string("fokus:") + arten[static_cast<int>(f.art)] + std::to_string(f.index));
        return fokusMoeglich;
    }
    void beimSchliessen() override { protokoll.push_back("schliessen"); }
    void entladen() override {
        ++entladen_;
        protokoll.push_back("entladen");
    }

    // The entries that begin with the prefix.
    std::vector<std::string> mit(const std::string& anfang) const {
        std::vector<std::string> r;
        for (const auto& e : protokoll)
            if (e.rfind(anfang, 0) == 0) r.push_back(e);
        return r;
    }
};

}  // namespace dorvala::contract::testlogik
