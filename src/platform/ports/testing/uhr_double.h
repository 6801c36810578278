#pragma once
// Clock for tests: shows whatever it is set to.

#include "platform/ports/uhr.h"

namespace dorvala::platform::testing {

class UhrDouble : public Uhr {
public:
    Datum datum{1, 1, 2016};
    Uhrzeit zeit{12, 0, 0};

    Datum heute() const override { return datum; }
    Uhrzeit jetzt() const override { return zeit; }
};

}  // namespace dorvala::platform::testing
