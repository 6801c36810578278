#pragma once
// Whether picture bytes can be decoded. The document surface asks before it
// takes a picture in, so that a picture that cannot be shown is a page
// error (481) where it is drawn, never a silently missing picture.

#include <string_view>

namespace dorvala::druck {

class BildLeser {
public:
    virtual ~BildLeser() = default;
    // True when the bytes decode to a picture within the reader's memory limit.
    virtual bool lesbar(std::string_view bytes) const = 0;
};

}  // namespace dorvala::druck
