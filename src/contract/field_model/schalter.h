#pragma once
// A flag of the form whose setting is a scope: Schalter::Bereich sets it and
// puts the earlier value back when the scope ends, on every way out
// (return, exception). The guard flags of a contract form are Schalter:
// klicksIgnorieren (the form itself changes check boxes or check marks),
// ladenLaeuft (the program itself fills fields) and datenGeaendert (the
// contract has unsaved changes). Nested scopes restore in reverse order.

namespace dorvala::contract {

class Schalter {
public:
    constexpr Schalter() = default;
    constexpr explicit Schalter(bool wert) : wert_(wert) {}

    constexpr bool gesetzt() const { return wert_; }
    constexpr operator bool() const { return wert_; }

    // Sets the value for good (a change marks the contract; a save clears
    // the mark). Guard flags that only hold during a step use Bereich.
    void setzen(bool wert) { wert_ = wert; }
    Schalter& operator=(bool wert) {
        wert_ = wert;
        return *this;
    }

    // Holds the flag at `wert` for the lifetime of the scope.
    class [[nodiscard]] Bereich {
    public:
        explicit Bereich(Schalter& s, bool wert = true) : s_(&s), vorher_(s.wert_) { s.wert_ = wert; }
        ~Bereich() { beenden(); }
        Bereich(const Bereich&) = delete;
        Bereich& operator=(const Bereich&) = delete;

        // Puts the earlier value back before the scope ends.
        void beenden() {
            if (s_) {
                s_->wert_ = vorher_;
                s_ = nullptr;
            }
        }

    private:
        Schalter* s_;
        bool vorher_;
    };

    // The usual way: `auto bereich = flag.halten();`
    Bereich halten(bool wert = true) { return Bereich(*this, wert); }

private:
    bool wert_ = false;
};

}  // namespace dorvala::contract
