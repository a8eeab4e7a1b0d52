#pragma once
// What the line-up save needs of a squad place: its slot and the player number it holds. The
// squad screen's places derive from Component and from this, so the profile can read them
// without knowing their kind.
#include <cstdint>

namespace tovik {

struct LineupPlace {
  virtual ~LineupPlace() = default;
  int number = 0;                  // slot 1..16
  std::int64_t playernumber = 0;   // 0 for an empty slot
};

}  // namespace tovik
