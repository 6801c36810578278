#pragma once
// File dialogs for tests: answers come from a list, every showing is
// recorded with its settings, and nothing ever waits for a user.

#include <deque>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/ports/datei_dialoge.h"

namespace dorvala::platform::testing {

class DateiDialogeDouble : public DateiDialoge {
public:
    enum class Art { Speichern, Oeffnen };
    struct Aufruf {
        Art art;
        DateiDialogEinstellungen einstellungen;
    };

    // Queues the answer of the next dialog: a path, or abbrechen().
    void waehlen(std::filesystem::path pfad) { skript_.emplace_back(std::move(pfad)); }
    void abbrechen() { skript_.emplace_back(std::nullopt); }

    std::optional<std::filesystem::path> speichern(const DateiDialogEinstellungen& e) override {
        return antwort(Art::Speichern, e);
    }
    std::optional<std::filesystem::path> oeffnen(const DateiDialogEinstellungen& e) override {
        return antwort(Art::Oeffnen, e);
    }

    const std::vector<Aufruf>& aufrufe() const { return aufrufe_; }
    // Dialogs shown without a scripted answer (they were cancelled).
    int unerwartet() const { return unerwartet_; }
    std::size_t offeneAntworten() const { return skript_.size(); }

private:
    std::optional<std::filesystem::path> antwort(Art art, const DateiDialogEinstellungen& e);

    std::deque<std::optional<std::filesystem::path>> skript_;
    std::vector<Aufruf> aufrufe_;
    int unerwartet_ = 0;
};

}  // namespace dorvala::platform::testing
