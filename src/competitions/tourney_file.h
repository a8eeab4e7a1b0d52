#pragma once
// tourney.dat: the results of the competition entered, one key per stage ("1".."10"), each "0"
// until played, then the score ("2 - 1"), "won on penalties", "lost on penalties" or "0-3" for a
// forfeit. A key-value map in the protected form.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/value.h"

namespace tovik {

class World;
class Storage;

inline constexpr char kTourneyFile[] = "tourney.dat";
// A stage without a result.
inline constexpr char kNotPlayed[] = "0";
// What a stage shows when the file cannot be read.
inline constexpr char kYetToPlay[] = "yet to play";
// From this career level on a cup sends a beaten club out (back to its first stage).
inline constexpr std::int64_t kKnockOutLevel = 2;

// Writes `result` under the profile's current stage when the file exists; nothing when it is
// missing (or unreadable).
void recordStageResult(World& w, const std::string& result);
// The same under a given stage (for a booking that has moved the profile's stage on already).
void recordStageResult(Storage& storage, std::int64_t stage, const std::string& result);
// A fresh file: every stage "0", replacing whatever was there.
void resetStageResults(World& w);
// The stored result under a stage's key ("1".."10"), or nullopt when the file is missing, damaged or lacks the key.
std::optional<std::string> stageResult(Storage& storage, const std::string& key);

}  // namespace tovik
