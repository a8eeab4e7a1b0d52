#pragma once
// A club made of players of chosen positions, taken to the squad screen (or the match-preparation
// screen) and left until its cards have counted themselves.
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/storage.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "squad/playercard.h"
#include "squad/position.h"
#include "support/club_fixture.h"
#include "support/test_world.h"

namespace tovik::test {

// Letters of slots 1..16 in the 4-3-3 rows: everyone where he belongs, slot 16 empty.
inline const std::vector<std::string> kRight433 = {"G", "D", "D", "D", "D", "M", "A", "M",
                                                   "A", "M", "A", "M", "D", "A", "G", "E"};

// The club's 16 slots hold players of these letters ("E": empty), each the next unused player of
// the database with that letter rated 60 or more (so every card shows a rating above 3).
inline TestWorldOptions squadClub(std::vector<std::string> letters, ClubChanges changes = {},
                                  StoredSettings settings = {}) {
  auto club = [letters = std::move(letters), changes = std::move(changes)](Host& h) {
    ClubChanges picks;
    auto grid = h.storage().readCsv("players.csv");
    std::set<std::int64_t> used;
    for (std::size_t i = 0; i < 16; ++i) {
      std::int64_t pick = 0;
      const std::string want = i < letters.size() ? letters[i] : "E";
      for (std::int64_t n = 1; grid && want != "E" && n <= static_cast<std::int64_t>(grid->size()); ++n) {
        PlayerRecord r = readPlayerRecord(*grid, n);
        if (r.letter == want && r.rating >= 60 && !used.count(n)) {
          pick = n;
          break;
        }
      }
      used.insert(pick);
      picks.emplace_back(profile_key::slot(static_cast<int>(i) + 1), std::to_string(pick));
    }
    picks.insert(picks.end(), changes.begin(), changes.end());
    return savedClub(picks);
  };
  return withSavedClub(std::move(club), std::move(settings));
}

// Frames after the screen opens by which the cards exist and the first strength is published.
inline constexpr int kSettled = 40;

inline void openSquad(TestWorld& tw, const std::string& screen = "Room4_team") {
  tw.world().gotoScreen(screen);
  tw.run(kSettled);
}

// The card standing on a slot.
inline PlayerCard* cardOn(TestWorld& tw, int slot) {
  for (PlayerCard* c : tw.world().all<PlayerCard>())
    if (c->number == slot) return c;
  return nullptr;
}

inline Position* placeOf(TestWorld& tw, int slot) { return placeOfSlot(tw.world(), slot); }

// Drags the card of one slot onto the place of another.
inline void dragSlot(TestWorld& tw, int from, int to) {
  PlayerCard* c = cardOn(tw, from);
  Position* p = placeOf(tw, to);
  tw.drag({c->x, c->y}, {p->x, p->y});
}

// A kick-off as the match controller gives it: every card notes where it stands.
inline void kickOff(TestWorld& tw) {
  tw.world().armAll("playercard", PlayerCard::kMarkHalfTimePlace, 1);
  tw.run(2);
}

}  // namespace tovik::test
