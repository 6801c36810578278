#pragma once
// How plain code reports a failure: a function that can fail returns an
// Ergebnis<T> holding either its value or a Fehler, the German text the user
// is shown (with the classic run-time error number where one applies).
// Exceptions (LaufzeitFehler) stay inside one step and are caught at its
// named boundary, where they become a Fehler; the Qt layer shows the text.

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "core/fehler.h"

namespace dorvala {

struct Fehler {
    std::string text;
    int nummer = 0;  // classic run-time error number, 0 where none applies

    explicit Fehler(std::string t, int nr = 0) : text(std::move(t)), nummer(nr) {}
    // The error an exception of a step carried (its number and its text).
    static Fehler aus(const LaufzeitFehler& e) { return Fehler(e.text(), e.nummer); }

    bool operator==(const Fehler&) const = default;
};

template <class T>
class [[nodiscard]] Ergebnis {
public:
    Ergebnis(T wert) : inhalt_(std::in_place_index<0>, std::move(wert)) {}  // NOLINT: implicit on purpose
    Ergebnis(Fehler f) : inhalt_(std::in_place_index<1>, std::move(f)) {}   // NOLINT: implicit on purpose

    bool ok() const { return inhalt_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only when ok().
    T& wert() & { return std::get<0>(inhalt_); }
    const T& wert() const& { return std::get<0>(inhalt_); }
    T&& wert() && { return std::get<0>(std::move(inhalt_)); }
    T& operator*() & { return wert(); }
    const T& operator*() const& { return wert(); }
    T* operator->() { return &wert(); }
    const T* operator->() const { return &wert(); }

    // Only when !ok(); on success it throws std::bad_variant_access.
    const Fehler& fehler() const { return std::get<1>(inhalt_); }

    // The error as an optional, for callers that only ask "what went wrong".
    std::optional<Fehler> fehlerOderNichts() const { return ok() ? std::nullopt : std::optional<Fehler>(fehler()); }

private:
    std::variant<T, Fehler> inhalt_;
};

// A step without a value: success, or the error.
template <>
class [[nodiscard]] Ergebnis<void> {
public:
    Ergebnis() = default;
    Ergebnis(Fehler f) : fehler_(std::move(f)) {}  // NOLINT: implicit on purpose

    bool ok() const { return !fehler_.has_value(); }
    explicit operator bool() const { return ok(); }
    // Only when !ok(); on success it throws std::bad_optional_access.
    const Fehler& fehler() const { return fehler_.value(); }
    std::optional<Fehler> fehlerOderNichts() const { return fehler_; }

private:
    std::optional<Fehler> fehler_;
};

using Erfolg = Ergebnis<void>;

}  // namespace dorvala
