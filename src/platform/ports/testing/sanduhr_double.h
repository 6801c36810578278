#pragma once
// Busy pointer for tests: counts and records instead of showing anything.

#include "platform/ports/sanduhr.h"

namespace dorvala::platform::testing {

class SanduhrDouble : public Sanduhr {
public:
    void beginnen() override {
        ++tiefe_;
        ++beginne_;
        if (tiefe_ > hoechste_) hoechste_ = tiefe_;
    }
    void beenden() override {
        if (tiefe_ > 0) --tiefe_;
    }
    void zuruecksetzen() override {
        tiefe_ = 0;
        ++zurueckgesetzt_;
    }
    bool aktiv() const override { return tiefe_ > 0; }

    int tiefe() const { return tiefe_; }             // open beginnen() calls
    int beginne() const { return beginne_; }         // beginnen() calls so far
    int hoechsteTiefe() const { return hoechste_; }  // deepest nesting seen
    int zurueckgesetzt() const { return zurueckgesetzt_; }

private:
    int tiefe_ = 0;
    int beginne_ = 0;
    int hoechste_ = 0;
    int zurueckgesetzt_ = 0;
};

}  // namespace dorvala::platform::testing
