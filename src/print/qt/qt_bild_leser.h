#pragma once
// The picture check of the document surface with Qt's image readers: the
// bytes must decode completely, and the decoded picture may not need more
// memory than the limit.

#include "print/core/bild_leser.h"

namespace dorvala::druck {

class QtBildLeser final : public BildLeser {
public:
    // Largest decoded picture in megabytes (a full A4 page at 600 dpi takes
    // some 140).
    static constexpr int kSpeicherGrenzeMB = 256;

    bool lesbar(std::string_view bytes) const override;
};

}  // namespace dorvala::druck
