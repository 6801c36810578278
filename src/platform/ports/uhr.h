#pragma once
// Today's date and the time of day.

#include "core/datum.h"

namespace dorvala::platform {

using dorvala::Datum;

// A time of day.
struct Uhrzeit {
    int stunde = 0;
    int minute = 0;
    int sekunde = 0;

    friend bool operator==(const Uhrzeit&, const Uhrzeit&) = default;
};

class Uhr {
public:
    virtual ~Uhr() = default;

    virtual Datum heute() const = 0;    // local date
    virtual Uhrzeit jetzt() const = 0;  // local time
};

}  // namespace dorvala::platform
