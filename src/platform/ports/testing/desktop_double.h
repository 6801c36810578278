/*
 * Records every file and web address the program asks to open, in call order, and answers each
 * request with the one erfolg flag, so a test can script a failure and then check what was opened.
 */
#pragma once
// Desktop for tests: records what would be opened.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ports/desktop.h"

namespace dorvala::platform::testing {

class DesktopDouble : public Desktop {
public:
    // What the next calls answer.
    bool erfolg = true;

    bool dateiOeffnen(const std::filesystem::path& datei) override {
        dateien_.push_back(datei);
        return erfolg;
    }
    bool webseiteOeffnen(const std::string& adresse) override {
        seiten_.push_back(adresse);
        return erfolg;
    }

    const std::vector<std::filesystem::path>& dateien() const { return dateien_; }
    const std::vector<std::string>& seiten() const { return seiten_; }

private:
    std::vector<std::filesystem::path> dateien_;
    std::vector<std::string> seiten_;
};

}  // namespace dorvala::platform::testing
