#pragma once
// The web form's address built with QUrl and QUrlQuery.

#include "rent_register/core/rix_senden.h"

namespace dorvala::rix {

class QtRixAdressen final : public RixAdressen {
public:
    std::optional<std::string> formularAdresse(std::string_view server, std::string_view m,
                                               std::string_view t) const override;
};

}  // namespace dorvala::rix
