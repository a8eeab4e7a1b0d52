// The cup-select screen: the strip of competitions, the overlay, the friendlies; and the home card
// of the current competition.
#include <vector>

#include "competitions/currentplay.h"
#include "competitions/gototournament.h"
#include "competitions/kinds.h"
#include "competitions/matchfriendly.h"
#include "competitions/tournamentgui.h"
#include "competitions/tournamentparent.h"
#include "game/global_keys.h"
#include "game/install.h"
#include "game/screens.h"
#include "platform/host.h"
#include "platform/world.h"

namespace tovik {

namespace {

struct TileValues {
  const char* cupname;
  int difficulty;
  const char* room;
  TournamentParent::Entry entry;
  bool checksPopup;
};

// Tile N: levelneed N (0 for the first cup), cuplevel N, place N - 1.
constexpr TileValues kTiles[] = {
    {"COFFEE CUP", 1, screen::Room3_cup, TournamentParent::Entry::FirstCup, true},
    {"SUNDAY CUP", 1, screen::Room3_cup2, TournamentParent::Entry::AtLevel, false},
    {"PELLO'S CUP", 1, screen::Room3_cup3, TournamentParent::Entry::AtLevel, true},
    {"FARMERS LEAGUE 2", 2, screen::Room3_cup4, TournamentParent::Entry::AtLevel, true},
    {"FARMERS LEAGUE 1", 2, screen::Room3_cup5, TournamentParent::Entry::AtLevel, true},
    {"PREMIER CUP", 3, screen::Room3_cup6, TournamentParent::Entry::AtLevel, true},
    {"MIRAN'S CUP", 3, screen::Room3_cup7, TournamentParent::Entry::AtLevel, true},
    {"CHAMPIONS CUP", 4, screen::Room3_cup8, TournamentParent::Entry::AtLevel, true},
    {"WORLD CUP", 4, screen::Room3_cup9, TournamentParent::Entry::AtLevel, true},
    {"KORVASS CUP", 4, screen::Room3_cup10, TournamentParent::Entry::AtLevel, true},
    {"ELITE LEAGUES", 5, screen::Room3_cup11, TournamentParent::Entry::FromLevel, false},
};

// The screen gives these tiles their places when it is built.
bool placedByScreen(int n) { return n == 2 || n == 3; }

// Tile n takes row n - 1 of the table. Tile 4, for example, gets levelneed 4, cuplevel 4, place 3
// and the room Room3_cup4, while tile 1 gets levelneed 0. v and n are captured by value, so the
// setup does not depend on the loop's variables.
void registerStrip(World& w) {
  w.registerKind<TournamentParent>(kind::tournamentParent);
  for (int n = 1; n <= 11; ++n) {
    const TileValues& v = kTiles[n - 1];
    w.registerKind<TournamentParent>(kind::tournamentTile[n - 1], kind::tournamentParent, [v, n](TournamentParent& t) {
      t.cupname = v.cupname;
      t.difficulty = v.difficulty;
      t.levelneed = n == 1 ? 0 : n;
      t.cuplevel = n;
      t.nameroom = v.room;
      // -1 stands for a place not given yet. openCupSelect later gives tiles 2 and 3 the places 1
      // and 2, the same n - 1 that the other tiles get here.
      t.tournamentplace = placedByScreen(n) ? -1 : n - 1;
      t.entry = v.entry;
      t.checksPopup = v.checksPopup;
    });
  }
}

// The plain friendly keeps the values of its class; the two variants change strength, reward and
// label together. The factor 7 goes with a reward of 5000000 and the factor -7 with 2000000, so
// the harder match is worth more.
void registerFriendlies(World& w) {
  w.registerKind<MatchFriendly>(kind::matchfriendly);
  w.registerKind<MatchFriendly>(kind::matchfriendly1, kind::matchfriendly, [](MatchFriendly& f) {
    f.strengthfactor = 7;
    f.matchreward = 5000000;
    f.label = "STRONGER OPPONENT";
  });
  w.registerKind<MatchFriendly>(kind::matchfriendly2, kind::matchfriendly, [](MatchFriendly& f) {
    f.strengthfactor = -7;
    f.matchreward = 2000000;
    f.label = "WEAKER OPPONENT";
  });
}

// Everything on the screen is built anew from the profile each time it opens.
void openCupSelect(World& w) {
  // Clears the board-bonus flag each time the screen opens, as a tap on the home card does before
  // it enters a room.
  w.globals().set(global::impulse, 0);
  const int places[][2] = {{2, 1}, {3, 2}};
  // Each pair is a tile number and its place. A tile that is not on the screen, or is of another
  // type, gives a null pointer and is passed over. The place is set before placeOnStrip is called,
  // so that the tile is moved with its new place and not with -1.
  for (const auto& [n, place] : places)
    if (auto* t = dynamic_cast<TournamentParent*>(w.first(kind::tournamentTile[n - 1]))) {
      t->tournamentplace = place;
      t->placeOnStrip();
    }
}

}  // namespace

// Registers every kind first, then adds the strip to the cup-select screen and the card to the
// home screen. Only the cup-select screen gets an opening step, which completes tiles 2 and 3.
void installCupSelect(Host& host) {
  World& w = host.world();
  registerStrip(w);
  w.registerKind<TournamentGUI>(kind::tournamentGUI);
  registerFriendlies(w);
  w.registerKind<CurrentPlay>(kind::currentplay);
  w.registerKind<GoToTournament>(kind::gototournament);

  using namespace cupselectlayout;
  // The first tile sets where the strip starts, so it comes before the others.
  std::vector<Placed> placed;
  // All tiles are listed at the same point; what tells them apart along the strip is the place
  // number from registerStrip or openCupSelect.
  for (const char* tile : kind::tournamentTile) placed.push_back({tile, kCurrentX, kStripY, {}});
  placed.push_back({kind::tournamentGUI, 0, 0, {}});
  const char* friendlies[] = {kind::matchfriendly, kind::matchfriendly1, kind::matchfriendly2};
  // The list and kFriendlyX go by the same index, so the plain friendly takes the first position,
  // the stronger one the second and the weaker one the third. Changing the order of the list swaps
  // their positions.
  for (int i = 0; i < 3; ++i) placed.push_back({friendlies[i], kFriendlyX[i], kFriendlyY, {}});
  w.extendScreen(screen::Room3_cupselect, std::move(placed), openCupSelect);

  using namespace currentplaylayout;
  // The card and its PLAY area share kX, and kPlayY is also where CurrentPlay::onDraw paints the
  // button, so picture and tap area stay together as long as both use these constants.
  w.extendScreen(screen::Room2_mainmenu,
                 {{kind::currentplay, kX, kY, {}}, {kind::gototournament, kX, kPlayY, {}}});
}

}  // namespace tovik
