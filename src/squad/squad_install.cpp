// The squad's kinds and their placement on the squad screen and on the match-preparation screen,
// where the match code adds its own controls.
#include <memory>
#include <string>
#include <vector>

#include "game/global_keys.h"
#include "game/install.h"
#include "game/screens.h"
#include "platform/host.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/navigation/roomtitle.h"
#include "squad/closeplayercard.h"
#include "squad/formationbutton.h"
#include "squad/kinds.h"
#include "squad/playercard.h"
#include "squad/position.h"
#include "squad/sellplayer.h"
#include "squad/squad_layout.h"
#include "squad/squadpitch.h"

namespace tovik {

namespace {

using namespace squadlayout;

struct FormationKind {
  const char* kind;
  int number;
};
constexpr FormationKind kFormationKinds[] = {
    {kind::formationbutton352, 1},
    {kind::formationbutton541, 2},
    {kind::formationbutton442, 3},
    {kind::formationbutton, 4},
};

std::vector<Placed> squadPlacement() {
  std::vector<Placed> placed;
  placed.push_back({kind::squadpitch, 0, 0, {}});
  for (int slot = 1; slot <= kSlots; ++slot) {
    // Each place starts at its spot in the saved formation; the formation's layout confirms it.
    placed.push_back({kind::numbered(kind::position, slot), 0, 0, [slot](Component& c) {
                        PlayerData* pd = profile(c.world());
                        Point spot = slotSpot(pd ? pd->formation : 1, slot);
                        c.x = spot.x;
                        c.y = spot.y;
                      }});
  }
  for (const auto& f : kFormationKinds) {
    Point spot = formationButtonSpot(f.number);
    placed.push_back({f.kind, spot.x, spot.y, {}});
  }
  return placed;
}

// What every screen with places does when it opens: no drag or snap left over from the last one,
// and the strength sums start again for the cards to rebuild.
void openSquadScreen(World& w) {
  w.globals().set(global::following, 0);
  w.globals().set(global::refreshlineup, 0);
  if (PlayerData* pd = profile(w)) {
    pd->teamtotal = 0;
    pd->teamtotal2 = 0;
  }
}

}  // namespace

void installSquad(Host& host) {
  World& w = host.world();
  w.registerKind<SquadPitch>(kind::squadpitch);
  w.registerKind<Position>(kind::position);
  w.registerKind<PlayerCard>(kind::playercard);
  for (int slot = 1; slot <= kSlots; ++slot) {
    w.registerKind<Position>(kind::numbered(kind::position, slot), kind::position,
                             [slot](Position& c) { c.number = slot; });
    w.registerKind<PlayerCard>(kind::numbered(kind::playercard, slot), kind::playercard,
                               [slot](PlayerCard& c) { c.number = slot; });
  }
  w.registerKind<FormationButton>(kind::formationbutton);
  for (const auto& f : kFormationKinds) {
    if (f.number == 4) continue;
    int number = f.number;
    w.registerKind<FormationButton>(f.kind, kind::formationbutton, [number](FormationButton& b) {
      b.formationname = formationLabel(number);
      b.formationnumber = number;
    });
  }
  w.registerKind<SellPlayer>(kind::sellplayer);
  w.registerKind<ClosePlayerCard>(kind::closeplayercard);

  w.extendScreen(screen::Room4_team, squadPlacement(), [](World& world) {
    openSquadScreen(world);
    // The title moves over the bench, clear of the pitch's top row.
    for (RoomTitle* t : world.all<RoomTitle>()) t->x = kTitleX;
  });
  // The match preparation has the squad's places and cards over the rooms' background; it has no
  // title, header or back button (the match is the way out).
  w.extendScreen(screen::Room4_team_matchprep, {{kind::roombackground, 0, 0, {}}}, {});
  w.extendScreen(screen::Room4_team_matchprep, squadPlacement(), openSquadScreen);
}

}  // namespace tovik
