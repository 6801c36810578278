#pragma once
// Letting pending window events run in the middle of a long step.

namespace dorvala::platform {

class Ereignisse {
public:
    virtual ~Ereignisse() = default;

    // Runs the window events that are waiting (paints, input) and returns.
    virtual void ausstehendeVerarbeiten() = 0;
};

}  // namespace dorvala::platform
