#pragma once
// Facts about the screen.

namespace dorvala::platform {

class Bildschirm {
public:
    virtual ~Bildschirm() = default;

    // Logical dots per inch of the primary screen, horizontal (96 is the
    // standard font size setting, 120 the large one).
    virtual int logischeDpi() const = 0;
};

}  // namespace dorvala::platform
