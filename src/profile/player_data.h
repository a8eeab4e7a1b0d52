#pragma once
// The club profile `playerdata`: the one record of the club that every screen reads and changes.
// Long-lived; created once at every start of the game. Other components ask it to act by arming
// one of its timers (the constants below), almost always one frame ahead.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/value.h"

namespace tovik {

class PlayerData : public Component {
public:
  // Timed operations.
  static constexpr int kSaveLineup = 0;
  static constexpr int kSaveProfile = 1;
  static constexpr int kSnapshotLineup = 2;
  static constexpr int kNavigation = 3;  // the navigation follow-up: runs the forfeit check
  static constexpr int kRestoreLineup = 4;
  static constexpr int kResetProfile = 5;
  static constexpr int kCheckForfeit = 6;

  static constexpr const char* kFile = "baseplayers.dat";
  static constexpr const char* kSection = "profile data";
  static constexpr std::int64_t kBasicValue = 500000;

  // Squad slots 1..16 (index 0 unused): name, rating, letter, player number.
  std::array<std::string, 17> p{};
  std::array<std::int64_t, 17> pmain{};
  std::array<std::string, 17> ptype{};
  std::array<std::int64_t, 17> pnumber{};

  int formation = 1;
  int tactic = 2;
  std::string managername;
  std::int64_t funds = 0;
  std::int64_t cuplevel = 0;
  std::int64_t cupstage = 1;
  std::int64_t managerlevel = 0;
  double morale = 0;
  double fitness = 0;
  std::int64_t lasagna = 0;
  std::int64_t drink = 0;
  std::int64_t won = 0;
  std::int64_t lost = 0;
  std::int64_t draws = 0;
  std::int64_t gf = 0;
  std::int64_t ga = 0;
  std::int64_t wnp = 0;
  std::int64_t lnp = 0;
  int ec = 0;
  int color1 = 1;  // shirt-colour index: 1 green, 2 blue, 3 red
  std::int64_t basicvalue = kBasicValue;
  int emptyspots = 0;
  std::int64_t squadvalue = 0;
  double squadtotal = 0;
  double playeraverage = 0;
  std::int64_t totalplayed = 0;
  // Experience level.
  int managerxp = 0;
  double factor = 1;
  double thresh2 = 0;
  double thresh = 0;
  double progress = 0;
  // Team strength and the cards' sums behind it.
  double lineupavg = 0;
  double teamtotal = 0;
  double teamtotal2 = 0;
  // The pre-kick-off snapshot; unset until the first snapshot of this run.
  std::optional<std::array<std::int64_t, 17>> ps;
  int formations = 0;
  int tactics = 0;

  void onCreate() override;
  void onTimer(int k) override;
  void onDraw(Canvas&) override {}
  void dumpFields(nlohmann::json& out) const override;

  // Reads baseplayers.dat into the fields and derives the squad values. `zeroIsEmpty`: a slot is
  // empty when its number is 0 (else: below 1).
  void reloadProfile(bool zeroIsEmpty = false);
};

// One player of the database: row n of players.csv.
struct PlayerRecord {
  std::string name = "empty";
  std::string letter = "E";
  std::int64_t rating = 0;
};
PlayerRecord readPlayerRecord(class Storage& storage, std::int64_t number);

// The profile, if it exists.
PlayerData* profile(class World& w);

}  // namespace tovik
