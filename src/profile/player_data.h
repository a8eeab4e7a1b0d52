#pragma once
// The club profile `playerdata`: the one record of the club that every screen reads and changes.
// Long-lived; created once at every start of the game. Other components ask it to act by arming
// one of its timers (the constants below), almost always one frame ahead.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/storage.h"
#include "platform/value.h"

namespace tovik {

class ProfileNotices;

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
  static constexpr int kSlots = 16;
  static constexpr int kNewGameSquad = 14;  // a new game holds players 1..14 in slots 1..14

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

  // How the profile tells the player something; the kind's wiring sets it (none: nothing is told).
  std::shared_ptr<ProfileNotices> notices;

  void onCreate() override;
  void onStep() override;
  void onTimer(int k) override;
  void onDraw(Canvas&) override {}
  void dumpFields(nlohmann::json& out) const override;

  // Reads baseplayers.dat into the fields and derives the squad values. A slot whose number is
  // below 1 ("0" and 0 alike) is empty.
  void reloadProfile();
  // The same from a map already in memory. Every value is held to what the game itself writes:
  // one out of its choices is the new game's, a count beyond its bounds is cut to them, the name
  // is stored as the name entry stores it.
  void reloadFrom(const ValueMap& stored);

  // The timed operations (run when their timer fires; call them directly only in tests).
  void saveLineup();
  void saveProfile();
  void snapshotLineup();
  void restoreLineup();
  void resetProfile();
  void checkForfeit();

  // Experience level from `totalplayed`; applies the level's factor to the freshly derived
  // `playeraverage` and `squadtotal`.
  void managerxpcalc();
  // Sends the career-progress event of the current `managerlevel` (none outside 1..11).
  void progressdata();

  // What a new game stores (as decimal text); the reset differs in formation, morale and fitness.
  static ValueMap newGameValues(bool reset = false);

  // Writes some keys of baseplayers.dat at once (the whole map loaded, the keys replaced, saved in
  // one write) for a change whose fields are set in memory already. A file that cannot be read is
  // written whole from the profile in memory, never as a map of just these keys. False when the
  // write failed.
  bool saveKeys(const ValueMap& changes);
  // saveKeys for the funds alone: money paid or taken is on disk before what it bought or paid for.
  bool saveFunds();

  // The outcome of a save of the club's data, for the warning that saves are failing. Only noted:
  // the profile tells it after its own saves and when it is created.
  void noteSave(bool ok);

private:
  // The 29 keys of a full save: these slots, every other key from its field as it is now.
  ValueMap saveValues(const std::array<std::int64_t, 17>& slots) const;
  // Writes the 29 keys with the given slots, formation and tactic, reads them back and announces
  // a new experience level.
  void fullSave(const std::array<std::int64_t, 17>& slots, int formationValue, int tacticValue);
  void announceLevelUp();
  // Books the match marked as under way (its settings mark) as lost by forfeit.
  void bookForfeit(int playing);
  void tellPendingNotice();
  // The player database, read once: it is data of the game and never changes while it runs.
  const CsvGrid& players();
  std::optional<CsvGrid> players_;
};

// One player of the database: row n of players.csv.
struct PlayerRecord {
  std::string name = "empty";
  std::string letter = "E";
  std::int64_t rating = 0;
};
PlayerRecord readPlayerRecord(Storage& storage, std::int64_t number);
// The same from a grid already read (one read of players.csv serves all 16 slots).
PlayerRecord readPlayerRecord(const CsvGrid& players, std::int64_t number);
// What an unreadable row of the database shows: a nameless player without a rating.
inline constexpr const char* kPlaceholderName = "Unknown";

// The profile, if it exists.
PlayerData* profile(class World& w);

}  // namespace tovik
