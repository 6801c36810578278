#pragma once
// The program's few uses of the network: is there a connection, fetch one
// small text file, and build the address of a web page with a query.

#include <string>
#include <string_view>

#include "core/ergebnis.h"

namespace dorvala::startup {

class Netz {
public:
    virtual ~Netz() = default;

    // True unless the system knows that there is no network connection
    // (an unknown state counts as connected; the download then decides).
    virtual bool internetVerbunden() = 0;

    // A synchronous GET of a small text file (http or https): the body as it
    // came (bytes) when the server answered 200 with a body within the limit.
    // Fails on any other answer, on a timeout and on a larger body; the
    // error says what went wrong (for diagnostics; not shown as such).
    virtual Ergebnis<std::string> holen(const std::string& adresse) = 0;

    // basis + pfad + "?" + schluessel "=" wert, the query value percent-encoded
    // as UTF-8 (so "&", "#", "+" and blanks in the value arrive unchanged).
    virtual std::string adresseMitAbfrage(std::string_view basis, std::string_view pfad, std::string_view schluessel,
                                          std::string_view wert) const = 0;
};

}  // namespace dorvala::startup
