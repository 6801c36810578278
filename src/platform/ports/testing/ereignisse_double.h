#pragma once
// Pending-events call for tests: counts, and runs an optional hook.

#include <functional>

#include "platform/ports/ereignisse.h"

namespace dorvala::platform::testing {

class EreignisseDouble : public Ereignisse {
public:
    // Runs at every call, e.g. to play a click that arrives meanwhile.
    std::function<void()> beiAufruf;

    void ausstehendeVerarbeiten() override {
        ++aufrufe_;
        if (beiAufruf) beiAufruf();
    }
    int aufrufe() const { return aufrufe_; }

private:
    int aufrufe_ = 0;
};

}  // namespace dorvala::platform::testing
