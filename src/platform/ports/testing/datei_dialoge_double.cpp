/*
 * Answers each file dialog from the scripted queue, in order, and records every call with its kind
 * and settings; with the queue empty it counts the call, logs it and answers as cancelled.
 */
#include "platform/ports/testing/datei_dialoge_double.h"

#include <iostream>

namespace dorvala::platform::testing {

std::optional<std::filesystem::path> DateiDialogeDouble::antwort(Art art, const DateiDialogEinstellungen& e) {
    aufrufe_.push_back({art, e});
    if (skript_.empty()) {
        ++unerwartet_;
        std::cerr << "DateiDialogeDouble: unerwarteter Dialog \"" << e.titel << "\"\n";
        return std::nullopt;
    }
    auto a = std::move(skript_.front());
    skript_.pop_front();
    return a;
}

}  // namespace dorvala::platform::testing
