// The cup rooms: parameters, entry, information panel, board bonus, stage tiles, back button.
#include <string>
#include <vector>

#include "competitions/boardbonus.h"
#include "competitions/closetournament.h"
#include "competitions/cup_dev_buttons.h"
#include "competitions/cuproom_layout.h"
#include "competitions/elite/eliteseasonend.h"
#include "competitions/elite/matchseasons.h"
#include "competitions/elite/season_layout.h"
#include "competitions/kinds.h"
#include "competitions/match1.h"
#include "competitions/tournament1b.h"
#include "competitions/tournamentmanager.h"
#include "competitions/tourney1.h"
#include "game/global_keys.h"
#include "game/install.h"
#include "game/screens.h"
#include "platform/host.h"
#include "platform/world.h"
#include "shell/header/managerbutton.h"
#include "shell/navigation/nav_common.h"
#include "shell/navigation/roombackground.h"

namespace tovik {

namespace {

using namespace cuplayout;

// What each room's information panel says.
struct Panel {
  // The texts are pointers to string literals, so a copy of a Panel, such as the setup lambdas
  // below hold, stays valid for the whole run.
  const char* name;
  int difficulty;
  const char* styletext;
  const char* prizetext;
};
// Rows follow the cup levels: row i belongs to the panel kind tournamentB[i], which roomPlacement
// puts into the room of level i + 1. Row 3, FARMERS LEAGUE 2, therefore goes to cup 4.
constexpr Panel kPanels[] = {
    {"COFFEE CUP", 1, "UNLIMITED TRYS. NO KO", "26 MILLION"},
    {"SUNDAY CUP", 1, "DIRECT KO STYLE", "50 MILLION"},
    {"PELLO CUP", 1, "DIRECT KO STYLE", "60 MILLION"},
    {"FARMERS LEAGUE 2", 2, "DIRECT KO STYLE", "100 MILLION"},
    {"FARMERS LEAGUE 1", 2, "DIRECT KO STYLE", "110 MILLION"},
    {"PREMIER CUP", 3, "DIRECT KO STYLE", "125 MILLION"},
    {"MIRAN CUP", 3, "DIRECT KO STYLE", "200 MILLION"},
    {"CHAMPIONS CUP", 4, "DIRECT KO STYLE", "130 MILLION"},
    {"WORLD CUP", 4, "DIRECT KO STYLE", "100 MILLION"},
    {"KORVAS CUP", 4, "DIRECT KO STYLE", "85 MILLION"},
    {"ELITE LEAGUES", 5, "SEASON STYLE", "22 M PER MATCH"},
};

// The number of stages of cups 1..10 (the elite room holds its season panel instead).
constexpr int kStages[] = {6, 4, 5, 4, 5, 4, 5, 4, 5, 5};

constexpr int kFirstBoardCup = 2, kLastBoardCup = 6;
constexpr int kEliteLevel = 11;

void registerKinds(World& w) {
  w.registerKind<Tourney1>(kind::tourney1);
  w.registerKind<TournamentManager>(kind::tournamentmanager);
  w.registerKind<BoardBonus>(kind::boardbonus);
  w.registerKind<CloseTournament>(kind::closetournament);
  w.registerKind<CupStagePlus>(kind::cupstageplus);
  w.registerKind<Min2Games>(kind::min2games);
  w.registerKind<Tournament1B>(kind::tournament1B);
  // Each panel is a variant of tournament1B whose values are set on the new instance. p is
  // captured by value because it is local to one turn of the loop and the lambda has to outlive
  // it.
  for (int i = 1; i < 11; ++i) {
    const Panel p = kPanels[i];
    w.registerKind<Tournament1B>(kind::tournamentB[i], kind::tournament1B, [p](Tournament1B& t) {
      t.name = p.name;
      t.difficulty = p.difficulty;
      t.styletext = p.styletext;
      t.prizetext = p.prizetext;
    });
  }
  w.registerKind<MatchSeasons>(kind::matchseasons);
  w.registerKind<EliteSeasonEnd>(kind::eliteseasonend);
  w.registerKind<Match1>(kind::match1);
  // The tiles from stage 2 on are variants of match1 that differ in their stage alone, kept both
  // as a number and as text: n = 3 gives stage 3 and stage2 "3".
  for (int n = 2; n <= Tourney1::kMaxStages; ++n) {
    w.registerKind<Match1>(kind::matchTile[n - 1], kind::match1, [n](Match1& m) {
      m.stage = n;
      m.stage2 = std::to_string(n);
    });
  }
}

// A cup room's components, in the order they are made: the holder first (the tiles read it).
std::vector<Placed> roomPlacement(int level) {
  std::vector<Placed> placed = {
      {kind::tourney1, 0, 0, {}},
      place<RoomBackground>(kind::roombackground, 0, 0,
                            [level](RoomBackground& b) {
                              b.sprite = "spr_cup_bg";
                              // Frames count from 0 and levels from 1, so cup 4 shows frame 3.
                              b.frame = level - 1;
                            }),
      {kind::tournamentB[level - 1], kInfoX, kInfoY, {}},
      {kind::tournamentmanager, kListX, cuplayout::kEntryY, {}},
  };
  // The level test must come before kStages is read: the table has ten entries, and level 11 would
  // index past its end. Cup 2 has 4 stages, so its tiles stand at 550 + (n - 2.5) * 84, that is at
  // 424, 508, 592 and 676.
  if (level < kEliteLevel)
    for (int n = 1; n <= kStages[level - 1]; ++n) placed.push_back({kind::matchTile[n - 1], kListX, tileY(n, kStages[level - 1]), {}});
  else
    placed.push_back({kind::matchseasons, seasonlayout::kPanelX, seasonlayout::kPanelY, {}});
  // Both ends count: cups 2 and 6 hold the popup, cups 1 and 7 do not.
  if (level >= kFirstBoardCup && level <= kLastBoardCup) placed.push_back({kind::boardbonus, kBoardX, kBoardY, {}});
  placed.push_back({kind::closetournament, navlayout::kBackX, navlayout::kBackY, {}});
  return placed;
}

// Runs when a room opens. The developer buttons are created here and not listed in roomPlacement
// because the choice hangs on a global read at opening time, while the placements are fixed at
// installation. Any value of the dev global other than 1 leaves the room with its header alone.
void openCupRoom(World& w) {
  createHeader(w);
  if (w.globals().integer(global::dev) != 1) return;
  w.create(kind::cupstageplus, kDevX1, kDevY);
  w.create(kind::min2games, kDevX2, kDevY);
}

}  // namespace

// Registers the kinds first, then one screen for each level from 1 to 11. The placement lists are
// built once, here, so nothing in roomPlacement may depend on the profile or on the state of a
// running game; such choices belong in openCupRoom.
void installCupRooms(Host& host) {
  World& w = host.world();
  registerKinds(w);
  for (int level = 1; level <= kEliteLevel; ++level)
    w.registerScreen({screen::cupRoom(level), roomPlacement(level), openCupRoom});
  // The friendly form of the holder: the cup-select screen's matches come back there.
  w.extendScreen(screen::Room3_cupselect, {{kind::tourney1, 0, 0, {}}});
}

}  // namespace tovik
