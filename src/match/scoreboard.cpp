#include "match/scoreboard.h"

#include <nlohmann/json.hpp>

namespace tovik {

void Scoreboard::dumpFields(nlohmann::json& out) const { out["matchexperience"] = matchexperience; }

}  // namespace tovik
