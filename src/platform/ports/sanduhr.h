#pragma once
// The busy (hourglass) mouse pointer over the whole program.

namespace dorvala::platform {

class Sanduhr {
public:
    virtual ~Sanduhr() = default;

    // Shows the hourglass. Calls nest: the pointer stays busy until every
    // beginnen() has had its beenden().
    virtual void beginnen() = 0;

    // Ends one beginnen(); without an open one it does nothing.
    virtual void beenden() = 0;

    // Back to the normal pointer at once, whatever is still open
    // ("pointer back to default" at the end of a command).
    virtual void zuruecksetzen() = 0;

    // True while the hourglass shows.
    virtual bool aktiv() const = 0;
};

// Shows the hourglass for the lifetime of the guard, on every way out.
class SanduhrGuard {
public:
    // What the end of the guard does: end its own beginnen(), or put the
    // pointer back to normal whatever is still open (the end of a load or a
    // command).
    enum class Ende { Beenden, Zuruecksetzen };

    explicit SanduhrGuard(Sanduhr& sanduhr, Ende ende = Ende::Beenden) : sanduhr_(&sanduhr), ende_(ende) {
        sanduhr_->beginnen();
    }
    ~SanduhrGuard() { freigeben(); }
    SanduhrGuard(const SanduhrGuard&) = delete;
    SanduhrGuard& operator=(const SanduhrGuard&) = delete;

    // Ends the hourglass before the guard goes out of scope.
    void freigeben() {
        if (sanduhr_) {
            if (ende_ == Ende::Zuruecksetzen)
                sanduhr_->zuruecksetzen();
            else
                sanduhr_->beenden();
            sanduhr_ = nullptr;
        }
    }

private:
    Sanduhr* sanduhr_;
    Ende ende_;
};

}  // namespace dorvala::platform
