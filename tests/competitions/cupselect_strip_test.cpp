// The cup-select screen as the player meets it at each step of the career: which competitions the
// strip shows, where, which open, and what stands over the ladder.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "competitions/tournamentgui.h"
#include "competitions/tournamentparent.h"
#include "platform/headless/recording_canvas.h"
#include "platform/numbers.h"
#include "shell/kinds.h"
#include "shell/nav_fixture.h"

namespace tovik::test {
namespace {
using namespace cupselectlayout;

// Opens the cup-select screen at chosen points of the career and reads back what its tiles became
// and what the last frame drew. This helper makes the world for a career level and, where it
// matters, an entered competition and stored settings; the tests then open the screen, look tiles
// up by number and search the canvas for names, stars and markers. Tiles are built when the screen
// opens, so level and settings must be fixed before that, whereas the popup flag is read at the
// tap and is set afterwards. The last test starts from the squad screen and follows the way here
// frame by frame.
TestWorld atCareerLevel(std::int64_t level, std::int64_t cuplevel = 0, StoredSettings settings = {}) {
  return TestWorld(navWorld({{"managerlevel", std::to_string(level)}, {"cuplevel", std::to_string(cuplevel)}},
                            std::move(settings)));
}

// Finds a tile by its object name. The cast of a null pointer is null too, so a tile that has left
// the strip gives nullptr and callers can test for it.
TournamentParent* tile(TestWorld& tw, int n) {
  return dynamic_cast<TournamentParent*>(tw.first("tournament" + std::to_string(n)));
}

// The texts the last frame drew with that wording, nearest first.
std::vector<DrawnText> drawn(TestWorld& tw, const std::string& text) {
  std::vector<DrawnText> out;
  for (const DrawnText& t : tw.canvas().texts())
    if (t.text == text) out.push_back(t);
  return out;
}

// A tile's name as the last frame drew it at the tile (not the ladder's row).
std::vector<DrawnText> nameOnTile(TestWorld& tw, const TournamentParent& t) {
  std::vector<DrawnText> out;
  // The ladder lists the same names in another column, so the x of the tile separates the two; a
  // test on the text alone would count the ladder's row as well.
  for (const DrawnText& d : drawn(tw, t.cupname))
    if (approxEq(d.x, t.x)) out.push_back(d);
  return out;
}

TEST(CupSelectStripTest, StripFollowsTheCareerLevel) {
  struct Case {
    std::int64_t level;
    int first;    // the lowest tile still on the strip (the won ones are gone)
    int current;  // at the current place
    int next;     // drawn locked beside it, 0 for none
    int markerRow;
    bool welcome, elite;
  };
  // The edges of the career are rows of their own: level 0 has the welcome picture and no locked
  // neighbour, level 11 is the elite level, and level 14 lies beyond the last tile, where tile 11
  // stays the current one and the marker stays on row 11.
  const Case cases[] = {
      {0, 1, 1, 0, 1, true, false},  {1, 1, 1, 2, 1, false, false},    {2, 2, 2, 3, 2, false, false},
      {4, 4, 4, 5, 4, false, false}, {5, 5, 5, 6, 5, false, false},    {10, 10, 10, 11, 10, false, false},
      {11, 11, 11, 0, 11, false, true}, {14, 11, 11, 0, 11, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("career level " + std::to_string(c.level));
    TestWorld tw = atCareerLevel(c.level);
    openScreen(tw, "Room3_cupselect");
    tw.run(1);
    for (int n = 1; n <= 11; ++n) {
      SCOPED_TRACE("tile " + std::to_string(n));
      TournamentParent* t = tile(tw, n);
      // Checks both directions: tiles below the first must be gone, and those from it up to 11
      // must exist even when they are not drawn.
      ASSERT_EQ(t != nullptr, n >= c.first);
      if (!t) continue;
      // n starts at 1, so a next of 0 matches no tile.
      const bool shown = n == c.current || n == c.next;
      EXPECT_EQ(t->locked, n != c.current);
      EXPECT_EQ(nameOnTile(tw, *t).size(), shown ? 2u : 0u);  // the name and its shadow
      if (n == c.current) {
        // Above the elite level the strip has passed the elite tile, which keeps its own place.
        EXPECT_DOUBLE_EQ(t->x, c.level > 11 ? kCurrentX - 4 : kCurrentX);
      } else {
        // Tiles stand 280 apart, with 319 more between the current one and the rest. At level 4,
        // tile 5 is at kCurrentX + 280 + 319 = kCurrentX + 599 and tile 6 at kCurrentX + 879.
        EXPECT_DOUBLE_EQ(t->x, kCurrentX + (n - c.current) * 280 + 319);
      }
    }
    std::vector<DrawnSprite> markers;
    for (const DrawnSprite& s : tw.canvas().sprites())
      if (s.name == "spr_ladder_marker") markers.push_back(s);
    // Exactly one marker, which also makes the access to markers[0] below valid.
    ASSERT_EQ(markers.size(), 1u);
    // Ladder rows are 54 apart and counted from 1: level 4 puts the marker at kLadderTop + 3 x 54
    // = kLadderTop + 162.
    EXPECT_DOUBLE_EQ(markers[0].y, kLadderTop + (c.markerRow - 1) * 54);
    EXPECT_EQ(tw.drewSprite("spr_cupselect_welcome"), c.welcome);
    EXPECT_EQ(tw.drewSprite("spr_cupselect_elite"), c.elite);
  }
}

TEST(CupSelectStripTest, StripNamesAreWhiteUntilTheEliteLevelThenGreenAlwaysOverABlackShadow) {
  const struct {
    std::int64_t level;
    int tile;
    Color color;
  } cases[] = {{5, 5, colors::white}, {5, 6, colors::white}, {11, 11, Color::rgb(19, 204, 19)}};
  for (const auto& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " tile " + std::to_string(c.tile));
    TestWorld tw = atCareerLevel(c.level);
    openScreen(tw, "Room3_cupselect");
    tw.run(1);
    const std::vector<DrawnText> name = nameOnTile(tw, *tile(tw, c.tile));
    ASSERT_EQ(name.size(), 2u);
    // The canvas keeps the order of drawing, so entry 0 is the shadow and entry 1 the name that
    // lies over it.
    EXPECT_EQ(name[0].color, colors::black);
    // y grows downwards: the shadow sits 2 below the name.
    EXPECT_DOUBLE_EQ(name[0].y, name[1].y + 2);
    EXPECT_EQ(name[1].color, c.color);
  }
}

TEST(CupSelectStripTest, TheStripsNamesAreTheCompetitions) {
  TestWorld tw = atCareerLevel(1);
  openScreen(tw, "Room3_cupselect");
  const char* names[] = {"COFFEE CUP",  "SUNDAY CUP",    "PELLO'S CUP", "FARMERS LEAGUE 2", "FARMERS LEAGUE 1", "PREMIER CUP",
                         "MIRAN'S CUP", "CHAMPIONS CUP", "WORLD CUP",   "KORVASS CUP",      "ELITE LEAGUES"};
  const int difficulty[] = {1, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5};
  for (int n = 1; n <= 11; ++n) {
    SCOPED_TRACE(n);
    const TournamentParent* t = tile(tw, n);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->cupname, names[n - 1]);
    EXPECT_EQ(t->difficulty, difficulty[n - 1]);
    // The first cup asks for no career level at all, so it is open at level 0; from the second on
    // the number of the cup is the level it needs.
    EXPECT_EQ(t->levelneed, n == 1 ? 0 : n);
    EXPECT_EQ(t->cuplevel, n);
    // Places count from 0 while tiles and competitions count from 1.
    EXPECT_EQ(t->tournamentplace, n - 1);
    // The room of the first cup has no number in its name, the others carry theirs, as in
    // Room3_cup2.
    EXPECT_EQ(t->nameroom, n == 1 ? std::string("Room3_cup") : "Room3_cup" + std::to_string(n));
  }
}

// A tile's stars light as many as the cup room's panel shows: difficulty 1 one star, 5 all five.
TEST(CupSelectStripTest, TheStarsOfATileAreThoseOfItsCupRoom) {
  const struct {
    std::int64_t level;
    int tile, frame;
  } cases[] = {{0, 1, 0}, {4, 4, 1}, {5, 6, 2}, {8, 8, 3}, {11, 11, 4}};
  // The frame is the difficulty less one, as frame 0 already lights one star: tile 8 has
  // difficulty 4 and shows frame 3.
  for (const auto& k : cases) {
    SCOPED_TRACE("level " + std::to_string(k.level) + ", tile " + std::to_string(k.tile));
    TestWorld tw = atCareerLevel(k.level);
    openScreen(tw, "Room3_cupselect");
    const TournamentParent* t = tile(tw, k.tile);
    ASSERT_NE(t, nullptr);
    // Without this flag the loop would pass when no stars were drawn at the tile, because the
    // frame is only checked on a match.
    bool found = false;
    for (const DrawnSprite& d : tw.canvas().sprites())
      if (d.name == "spr_stars" && approxEq(d.x, t->x)) {
        found = true;
        EXPECT_EQ(d.frame, k.frame);
      }
    EXPECT_TRUE(found);
  }
}

TEST(CupSelectStripTest, TapOpensTheCupRoomAtOnceOnlyWhereTheTileIsOpen) {
  struct Case {
    std::int64_t level, cuplevel;
    int tile;
    int popup;
    // The room expected right after the tap.
    const char* leadsTo;  // nullptr: the screen stays
  };
  // The rows differ in what opens a tile. Cup 1 goes by the entered competition and stays shut at
  // level 1 with cup 2 entered; cup 3 opens only without a popup; cups 2 and 11 open under one.
  // Tile 11 also opens at level 13, though the other tiles need their own level.
  const Case cases[] = {
      {0, 0, 1, 0, "Room3_cup"},     {1, 1, 1, 0, "Room3_cup"},     {1, 2, 1, 0, nullptr},  // first cup: by cuplevel
      {1, 0, 1, 1, nullptr},         {1, 0, 2, 0, nullptr},                                 // locked
      {2, 0, 2, 1, "Room3_cup2"},                                                           // no popup check
      {3, 0, 3, 1, nullptr},         {3, 0, 3, 0, "Room3_cup3"},    {3, 0, 4, 0, nullptr},
      {10, 0, 10, 0, "Room3_cup10"}, {11, 0, 11, 1, "Room3_cup11"}, {13, 0, 11, 1, "Room3_cup11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " tile " + std::to_string(c.tile) + " popup " +
                 std::to_string(c.popup));
    TestWorld tw = atCareerLevel(c.level, c.cuplevel);
    openScreen(tw, "Room3_cupselect");
    tw.globals().set("popup", c.popup);
    // The tap itself succeeds on a locked tile too: the tile receives it and decides, so only the
    // screen afterwards tells whether it opened.
    ASSERT_TRUE(tw.tapOn("tournament" + std::to_string(c.tile)));
    EXPECT_EQ(tw.currentScreen(), c.leadsTo ? c.leadsTo : "Room3_cupselect");
    EXPECT_EQ(tw.count("transition2"), c.leadsTo ? 1 : 0);
  }
}

TEST(CupSelectStripTest, OpeningTheScreenClearsTheBoardBonusFlagAndMakesItTheBackButtonsTarget) {
  TestWorld tw = atCareerLevel(1);
  openScreen(tw, "Room2_mainmenu");
  // Raised while the home screen stands, so the 0 below can only come from opening the cup-select
  // screen.
  tw.globals().set("impulse", 1);
  openScreen(tw, "Room3_cupselect");
  EXPECT_EQ(tw.globals().num("impulse"), 0);
  EXPECT_EQ(tw.globals().text("lastroom"), "Room3_cupselect");
  ASSERT_NE(tile(tw, 2), nullptr);
  ASSERT_NE(tile(tw, 3), nullptr);
  EXPECT_EQ(tile(tw, 2)->tournamentplace, 1);
  EXPECT_EQ(tile(tw, 3)->tournamentplace, 2);
}

TEST(CupSelectOverlayTest, OnYourWayPictureAndChannelLinkGiveWayToTheVoteFromLevelFive) {
  struct Case {
    std::int64_t level;
    int voted1;  // -1: never stored
    bool onYourWay;
  };
  // Both sides of the limit are here: at level 4 a stored 0 changes nothing, at level 5 it takes
  // the picture away, and a 1 brings it back at level 5 as well as at 11.
  const Case cases[] = {{0, -1, true}, {4, 0, true}, {5, -1, false}, {5, 0, false}, {5, 1, true}, {11, 0, false}, {11, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " voted1 " + std::to_string(c.voted1));
    StoredSettings settings;
    // For -1 the key is left out altogether, which checks that a missing vote counts like a stored
    // 0.
    if (c.voted1 >= 0) settings.emplace_back("profile data", "voted1", c.voted1);
    TestWorld tw = atCareerLevel(c.level, 0, settings);
    // The channel link stands on the screen before the overlay.
    tw.world().addScreenStart([](World& w) {
      // The hook sees every screen that starts, so the link is made for this one only.
      if (w.currentScreen() == "Room3_cupselect") w.create(kind::moreZamfiro, 300, 800);
    });
    openScreen(tw, "Room3_cupselect");
    tw.run(1);
    EXPECT_EQ(tw.drewSprite("spr_cupselect_onyourway"), c.onYourWay);
    EXPECT_EQ(tw.drewText("ON YOUR WAY TO THE TOP"), c.onYourWay);
    // The link object itself must be gone, not merely undrawn, when the vote takes its place.
    EXPECT_EQ(tw.count("moreZamfiro"), c.onYourWay ? 1 : 0);
  }
}

TEST(CupSelectCupsButtonTest, OnTheSquadScreenSavesTheLineupAFrameLaterAndLeavesTwoFramesAfterTheTap) {
  TestWorld tw = atCareerLevel(2);
  openScreen(tw, "Room4_team");
  // The cups button belongs to the menu, so the menu has to be built before it can be tapped.
  tw.run(kMenuBuilt);
  tw.globals().set("impulse", 1);
  ASSERT_TRUE(tw.tapOn("tournamentbutton"));
  // A timer at 1 fires on the next frame: the tap has asked for the save but not done it.
  EXPECT_EQ(club(tw).timer(PlayerData::kSaveLineup), 1);
  EXPECT_EQ(tw.globals().num("impulse"), 1);  // the board-bonus flag is the cup rooms' own
  tw.run(1);
  EXPECT_EQ(club(tw).timer(PlayerData::kSaveLineup), -1);  // saved
  // The squad screen must outlive the frame of the save; leaving comes one frame after it, so the
  // lineup is stored while its screen still stands.
  EXPECT_EQ(tw.currentScreen(), "Room4_team");
  tw.run(1);
  EXPECT_EQ(tw.currentScreen(), "Room3_cupselect");
  EXPECT_EQ(tw.count("transition2"), 1);
}

}  // namespace
}  // namespace tovik::test
