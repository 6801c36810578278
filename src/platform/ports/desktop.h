#pragma once
// Opening files and web pages with the programs the desktop has for them.

#include <filesystem>
#include <string>

namespace dorvala::platform {

class Desktop {
public:
    virtual ~Desktop() = default;

    // Opens a local file (a PDF, say) in the program registered for it.
    // False when it could not be handed over.
    virtual bool dateiOeffnen(const std::filesystem::path& datei) = 0;

    // Opens a web page in the browser. Only complete http and https
    // addresses are opened; anything else gives false.
    virtual bool webseiteOeffnen(const std::string& adresse) = 0;
};

}  // namespace dorvala::platform
