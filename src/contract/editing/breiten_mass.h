#pragma once
// The measure of printed widths: a field's text is compared with its LEN
// value times lenFaktor. The width of a text is taken in Arial at 8 points
// at a fixed 1440 dots per inch (so in twips), whatever printer there is,
// so that a contract wraps the same way on every machine.

#include <string_view>

namespace dorvala::contract {

class BreitenMass {
public:
    virtual ~BreitenMass() = default;
    // Printed width of a text in twips.
    virtual double breite(std::string_view text) const = 0;
};

// True when the text fits into a field of printed width `len`.
inline bool passtInBreite(const BreitenMass& mass, std::string_view text, double len, double lenFaktor) {
    return mass.breite(text) <= len * lenFaktor;
}

}  // namespace dorvala::contract
