#pragma once
// The program's few uses of the network: is there a connection, fetch one
// small text file, and build the address of a web page with a query.

#include <string>
#include <string_view>

namespace dorvala::startup {

// Result of a download.
struct HolErgebnis {
    bool erfolg = false;  // the server answered 200 with a body within the limits
    std::string inhalt;   // the body as it came (bytes)
    std::string fehler;   // what went wrong (for diagnostics; not shown as such)
};

class Netz {
public:
    virtual ~Netz() = default;

    // True unless the system knows that there is no network connection
    // (an unknown state counts as connected; the download then decides).
    virtual bool internetVerbunden() = 0;

    // A synchronous GET of a small text file (http or https). Fails on any
    // answer other than 200, on a timeout, and on a body larger than the limit.
    virtual HolErgebnis holen(const std::string& adresse) = 0;

    // basis + pfad + "?" + schluessel "=" wert, the query value percent-encoded
    // as UTF-8 (so "&", "#", "+" and blanks in the value arrive unchanged).
    virtual std::string adresseMitAbfrage(std::string_view basis, std::string_view pfad, std::string_view schluessel,
                                          std::string_view wert) const = 0;
};

}  // namespace dorvala::startup
