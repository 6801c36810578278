#pragma once
// Small text helpers of the authoring tool.

#include <string_view>

namespace dorvala::vertragstexte {

// Without blanks and TABs at both ends (a view into the same text).
inline std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace dorvala::vertragstexte
