#pragma once
// The manager's name as the club keeps it: what the name entry stores and what a load accepts.
#include <cstddef>
#include <string>

namespace tovik {

inline constexpr std::size_t kManagerNameMax = 18;  // characters, not bytes

// The stored form of a typed name: control characters dropped, the first 18 characters, trailing
// blanks removed (a text of blanks only stays as it is).
std::string cleanManagerName(const std::string& typed);

}  // namespace tovik
