#pragma once
// Screen for tests with a settable font size.

#include "platform/ports/bildschirm.h"

namespace dorvala::platform::testing {

class BildschirmDouble : public Bildschirm {
public:
    int dpi = 96;
    int logischeDpi() const override { return dpi; }
};

}  // namespace dorvala::platform::testing
