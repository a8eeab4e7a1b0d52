// The stage tiles of a cup room: what they show and what a tap on them launches.
#include <gtest/gtest.h>

#include <string>

#include "competitions/cuprooms_fixture.h"
#include "match/opponent.h"

namespace tovik::test {
namespace {

// Red-card values of an earlier match, which every tile tap clears.
void dirtyRedCards(TestWorld& tw) {
  // Numbers here and texts below, since the globals hold both kinds and the tap has to reset all
  // six.
  for (const char* k : {"redcard1", "redcard2"}) tw.globals().set(k, 1);
  for (const char* k : {"redcardname1", "redcardname2", "redcardname12nd", "redcardname22nd"})
    tw.globals().set(k, "Somebody");
}

void expectRedCardsCleared(TestWorld& tw) {
  // Compared as text, so one check serves the number flags and the names alike; a cleared name is
  // "0" and not an empty text.
  for (const char* k : {"redcard1", "redcard2", "redcardname1", "redcardname2", "redcardname12nd", "redcardname22nd"})
    EXPECT_EQ(tw.globals().text(k), "0") << k;
}

TEST(StageTileTest, AFreshCupShowsItsFirstStageCurrentAndTheRestUnplayed) {
  TestWorld tw(cupWorld());
  openScreen(tw, "Room3_cup");
  enterHere(tw);
  ASSERT_EQ(tw.count("match1"), 6);
  EXPECT_EQ(tile(tw, 1)->look(), Match1::Look::current);
  // The tiles left over once stage 1 is current; cup 1 has six in all.
  for (int n = 2; n <= 6; ++n) EXPECT_EQ(tile(tw, n)->look(), Match1::Look::unplayed) << n;
  EXPECT_TRUE(tw.drewText("STAGE 1"));
  EXPECT_TRUE(tw.drewText("STAGE 5"));
  EXPECT_TRUE(tw.drewText("FINAL"));
  // The last tile bears FINAL in place of its number, so this wording must not turn up.
  EXPECT_FALSE(tw.drewText("STAGE 6"));
  // This dark colour is the shadow under a stored result. No text in it means that no tile drew a
  // score, whatever the score would have been.
  for (const DrawnText& t : tw.canvas().texts()) EXPECT_NE(t.color, Color::rgb(26, 26, 26)) << t.text;  // no results
}

TEST(StageTileTest, ATapOnATileThatIsNotCurrentOnlyClearsTheRedCards) {
  TestWorld tw(cupWorld());
  openScreen(tw, "Room3_cup");
  enterHere(tw);
  dirtyRedCards(tw);
  // A launch writes 0 or 1 here, so a 7 that survives the tap proves that the setup was not
  // touched.
  tw.globals().set("final", 7);
  const std::uint64_t room = idOf(tw, "tourney1");
  const int effects = tw.count("transition2");  // the entry's, still fading
  tapTile(tw, 2);
  tw.run(1);
  EXPECT_EQ(tw.currentScreen(), "Room3_cup");
  EXPECT_EQ(idOf(tw, "tourney1"), room);
  // Compared with the count from before the tap, because the effect of the entry may still be
  // alive and a fixed number would depend on how long it lasts.
  EXPECT_EQ(tw.count("transition2"), effects);
  EXPECT_EQ(tw.globals().integer("final"), 7);  // nothing of the setup is written
  expectRedCardsCleared(tw);
}

TEST(StageTileTest, TheCurrentTileFillsTheMatchSetupAndOpensThePreparation) {
  struct Case {
    const char* room;
    int managerlevel, cuplevel, cupstage;
    double strength;
    std::int64_t matchreward, bigprize;
    int final;
  };
  // Stage 6 of cup 1 and stage 4 of cup 2 are finals: only they set final to 1 and carry a
  // bigprize, in both cases four times the matchreward (4 x 6500000 = 26000000, 4 x 12500000 =
  // 50000000). For the other stages both are 0.
  const Case cases[] = {
      {"Room3_cup", 0, 1, 6, 17, 6500000, 26000000, 1},  // the final pays the pot on top
      {"Room3_cup", 0, 1, 2, 9, 6500000, 0, 0},
      {"Room3_cup4", 4, 4, 3, 35, 25000000, 0, 0},
      {"Room3_cup2", 2, 2, 4, 23, 12500000, 50000000, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.room) + " stage " + std::to_string(c.cupstage));
    TestWorld tw(cupWorld(c.managerlevel, c.cuplevel, c.cupstage));
    openScreen(tw, c.room);
    // Made dirty after the room is open, so that only the tap can have cleared them.
    dirtyRedCards(tw);
    tapTile(tw, c.cupstage);
    // Checked without running a frame: the tile changes the screen within the tap, unlike the
    // entry button, which restarts its room a frame later.
    EXPECT_EQ(tw.currentScreen(), "Room4_team_matchprep");
    EXPECT_EQ(tw.count("transition2"), 1);
    // The opponent is looked up on the preparation screen, after the tap has given it its
    // strength.
    const Opponent* o = tw.first<Opponent>();
    EXPECT_DOUBLE_EQ(o->lineupavg, c.strength);
    EXPECT_DOUBLE_EQ(o->morale, 90);
    EXPECT_DOUBLE_EQ(o->fitness, 90);
    EXPECT_EQ(tw.globals().integer("matchreward"), c.matchreward);
    EXPECT_EQ(tw.globals().integer("bigprize"), c.bigprize);
    EXPECT_EQ(tw.globals().integer("final"), c.final);
    // A cup match is marked with 0, a season match of the elite leagues with 2.
    EXPECT_EQ(tw.globals().integer("friendly"), 0);
    EXPECT_EQ(tw.globals().integer("cupstage"), c.cupstage);
    // The room the tile was tapped in, kept as the place to come back to.
    EXPECT_EQ(tw.globals().text("backroom"), c.room);
    expectRedCardsCleared(tw);
  }
}

TEST(StageTileTest, ATapUnderAPopupDoesNothing) {
  TestWorld tw(cupWorld(0, 1, 1));
  openScreen(tw, "Room3_cup");
  dirtyRedCards(tw);
  tw.globals().set("popup", 1);
  tapTile(tw, 1);
  tw.run(1);
  EXPECT_EQ(tw.currentScreen(), "Room3_cup");
  // Under a popup even the red cards stay, while a tap on a tile that is not current does clear
  // them.
  EXPECT_EQ(tw.globals().integer("redcard1"), 1);
}

TEST(StageTileTest, StoredResultsShowOverTheirShadowAndMarkPlayedStages) {
  struct Case {
    int stage;
    const char* stored;
    Match1::Look look;
    Color shade;
  };
  // Won stages are drawn in green and a lost one in red; the win on penalties is green although
  // its text holds no goals to compare.
  const Color green = Color::rgb(178, 255, 178), red = Color::rgb(255, 125, 101);
  // Stage 2 is current: its score is a lost attempt still to be played again.
  const Case cases[] = {{1, "3 - 1", Match1::Look::played, green},
                        {2, "0 - 2", Match1::Look::current, red},
                        {3, "won on penalties", Match1::Look::played, green}};
  TestWorld tw(cupWorld(1, 1, 2));
  ValueMap results;
  // All ten keys are written, as in a file the game makes, and "0" stands for a stage without a
  // result. Stages without a row in the cases keep it.
  for (int n = 1; n <= 10; ++n) results[std::to_string(n)] = "0";
  for (const Case& c : cases) results[std::to_string(c.stage)] = c.stored;
  // Stored before the room opens, so the tiles find the results when they are made.
  tw.storage().saveMap("tourney.dat", results);
  openScreen(tw, "Room3_cup");
  tw.run(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    ASSERT_NE(tile(tw, c.stage), nullptr);
    EXPECT_EQ(tile(tw, c.stage)->displayscore, c.stored);
    EXPECT_EQ(tile(tw, c.stage)->look(), c.look);
    // Each score must be drawn exactly twice, once as the dark shadow and once in its shade.
    // Counting both catches a missing shadow as well as a text drawn twice.
    int dark = 0, shade = 0;
    for (const DrawnText& t : tw.canvas().texts()) {
      if (t.text != c.stored) continue;
      if (t.color == Color::rgb(26, 26, 26)) ++dark;
      if (t.color == c.shade) ++shade;
    }
    EXPECT_EQ(dark, 1);
    EXPECT_EQ(shade, 1);
  }
  // Stage 4 has "0" stored and lies after the current stage 2, so it shows neither a result nor
  // the current look.
  EXPECT_EQ(tile(tw, 4)->look(), Match1::Look::unplayed);
}

TEST(StageTileTest, TilesOfACompetitionNotEnteredRemoveThemselves) {
  // The club is in cup 1 while the room is that of cup 2, so the stage of the one must not appear
  // as a tile in the other.
  TestWorld tw(cupWorld(1, 1, 1));
  openScreen(tw, "Room3_cup2");
  EXPECT_EQ(tw.count("match1"), 0);
}

}  // namespace
}  // namespace tovik::test
