#pragma once
// Scripted message boxes for tests: answers come from a list, every box
// shown is recorded, and nothing ever waits for a user.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ports/meldungen.h"

namespace dorvala::platform::testing {

class MeldungenDouble : public Meldungen {
public:
    // Queues answers for the next boxes, in order.
    void antworten(std::initializer_list<Antwort> antworten);
    void antworten(Antwort antwort) { antworten({antwort}); }

    // Optional hook that sees every box first (to look at the program's
    // state while the box is "open"). An answer it returns is taken and no
    // scripted answer is used up.
    std::function<std::optional<Antwort>(const Meldung&)> reaktion;

    Antwort zeigen(const Meldung& meldung) override;
    void piepen() override { ++piepser_; }

    // Every box shown, in order.
    const std::vector<Meldung>& gezeigt() const { return gezeigt_; }
    // The texts of the boxes shown, in order.
    std::vector<std::string> texte() const;
    // The last box; throws std::logic_error when none was shown.
    const Meldung& letzte() const;

    // Boxes shown without a scripted answer (answered with their default
    // button) and scripted answers that the box did not offer. A test that
    // ends with either non-zero has met a box it did not expect.
    int unerwartet() const { return unerwartet_; }
    int ungueltigeAntworten() const { return ungueltig_; }
    // Scripted answers not used up.
    std::size_t offeneAntworten() const { return skript_.size(); }

    int piepser() const { return piepser_; }

    // Forgets boxes, answers and counters.
    void zuruecksetzen();

private:
    std::deque<Antwort> skript_;
    std::vector<Meldung> gezeigt_;
    int unerwartet_ = 0;
    int ungueltig_ = 0;
    int piepser_ = 0;
};

}  // namespace dorvala::platform::testing
