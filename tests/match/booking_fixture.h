#pragma once
// A club with its cup and season files stored before the start, for the tests of what the end of a
// match (or a match left unfinished) books, and what they read back.
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <optional>
#include <string>
#include <utility>

#include "competitions/elite/elite_file.h"
#include "competitions/tourney_file.h"
#include "platform/storage.h"
#include "profile/player_data.h"
#include "platform/utf8.h"
#include "shell/effects/toast.h"
#include "support/club_fixture.h"
#include "support/test_world.h"

namespace tovik::test {

inline constexpr char kProfileSection[] = "profile data";

// tourney.dat with every stage "0" but the ones given.
inline ValueMap stageResults(std::initializer_list<std::pair<int, const char*>> played = {}) {
  ValueMap m;
  for (int n = 1; n <= 10; ++n) m[std::to_string(n)] = "0";
  for (const auto& [stage, result] : played) m[std::to_string(stage)] = result;
  return m;
}

inline ValueMap seasonCounts(int won, int draw, int lost) {
  return {{elite_key::won, won}, {elite_key::draw, draw}, {elite_key::lost, lost}, {"currentdiv", 5}, {"seasoncount", 1}};
}

struct StoredCareer {
  ClubChanges club;
  StoredSettings settings;
  std::optional<ValueMap> tourney;  // none: no tourney.dat
  std::optional<ValueMap> season;   // none: no es.dat
};

inline TestWorldOptions careerWith(const StoredCareer& c) {
  TestWorldOptions o = withSavedClub(savedClub(c.club), c.settings);
  if (c.tourney) o.files.emplace_back(kTourneyFile, Storage::encodeMap(*c.tourney));
  if (c.season) o.files.emplace_back(kEliteFile, Storage::encodeMap(*c.season));
  return o;
}

inline double storedSetting(TestWorld& tw, const std::string& key, double def = -1) {
  return tw.storage().readNumber(kProfileSection, key, def);
}

inline std::optional<ValueMap> storedFile(TestWorld& tw, const std::string& file) {
  return tw.storage().loadMap(file);
}

// What the club's record holds that a booking changes.
struct Career {
  std::int64_t funds = 0, won = 0, lost = 0, cupstage = 0, level = 0;
  bool operator==(const Career&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const Career& c) {
  return o << "{funds " << c.funds << ", won " << c.won << ", lost " << c.lost << ", stage " << c.cupstage
           << ", level " << c.level << "}";
}
inline Career careerIn(const ValueMap& club) {
  auto at = [&](const char* k) { return club.count(k) ? club.at(k).integer() : -1; };
  return {at("funds"), at("won"), at("lost"), at("cupstage"), at("managerlevel")};
}
inline Career careerOf(const PlayerData& pd) { return {pd.funds, pd.won, pd.lost, pd.cupstage, pd.managerlevel}; }

// The notification on screen, if any (its lines as it shows them: in upper case).
struct Shown {
  std::string message, message2, type;
  bool operator==(const Shown&) const = default;
};
inline std::optional<Shown> shownToast(TestWorld& tw) {
  auto* t = tw.first<Toast>();
  if (!t) return std::nullopt;
  return Shown{utf8Upper(t->message), utf8Upper(t->message2), t->type};
}
inline Shown toastOf(const std::string& message, const std::string& message2, const std::string& type = "") {
  return {utf8Upper(message), utf8Upper(message2), type};
}

}  // namespace tovik::test
