#pragma once
// The two query values of the rent register's web form and the address
// that carries them.

#include <optional>
#include <string>
#include <string_view>

#include "rent_register/core/rix_uebergabe.h"
#include "rent_register/core/rix_werte.h"

namespace dorvala::rix {

// Path of the web form on the server and its query keys.
inline constexpr std::string_view kFormularPfad = "/ferlux/rixform.php";
inline constexpr std::string_view kTrenner = "[[";

// Every "&" replaced by " und " (blanks around it stay).
std::string undErsetzen(std::string_view text);

// t: the four equipment lines joined by "[[", "&" replaced.
std::string tWert(const BogenWerte& w);

// m: the 21 values joined by "[[" ("[[&" after the first), "&" replaced,
// so the server receives value 1, "[[", " und " and value 2 at that place.
// Codes and the room count as decimal text.
std::string mWert(const RixUebergabe& u, const BogenWerte& w);

// Builds the address of the web form from the server base address and the
// two values. Each value is percent-encoded as UTF-8, so that "#", "+", "%",
// "&" and umlauts reach the server unchanged. nullopt when the server is not
// an http or https address with a host.
class RixAdressen {
public:
    virtual ~RixAdressen() = default;
    virtual std::optional<std::string> formularAdresse(std::string_view server, std::string_view m,
                                                       std::string_view t) const = 0;
};

}  // namespace dorvala::rix
