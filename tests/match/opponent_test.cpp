// The opponent: its eleven starters drawn once a run, and the roll of name, kit colour and
// match-day conditions whenever `opponentname` asks for one.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/global_keys.h"
#include "match/match_setup.h"
#include "match/opponent.h"
#include "match_fixture.h"
#include "platform/storage.h"
#include "platform/utf8.h"
#include "profile/player_data.h"

namespace tovik::test {
namespace {

// Runs the opponent inside a test world and watches two kinds of chance apart from each other. The
// eleven starters are drawn when the opponent is made and stay until the game restarts, while
// name, kit colour and conditions are rolled anew in a frame that finds "none" in `opponentname`.
// Tests put that request into the globals, run a frame and read the results from the globals and
// the opponent. Draws are judged over many seeds or rolls, as sets of what came up. Numbers go
// into a set here so that squads compare without regard to slot.
std::set<int> starterNumbers(const Opponent& o) { return {o.pnumber.begin(), o.pnumber.end()}; }

TEST(Opponent, SixtyOneRowsPairwiseDifferent) {
  std::set<int> rows;
  std::size_t listed = 0;
  for (const auto& list : starterRows()) {
    rows.insert(list.begin(), list.end());
    listed += list.size();
  }
  // As many different rows as listed ones means that no row stands in two lists or twice in one.
  EXPECT_EQ(listed, 61u);
  EXPECT_EQ(rows.size(), 61u);
}

TEST(Opponent, EachSlotTakesARowOfItsListWithThatPlayersName) {
  // The names are read from the player table itself, so the opponent's copy is checked against its
  // source.
  auto grid = Storage::parseCsv(*FolderDataFiles(dataDir()).read("players.csv"));
  // Over several seeds every slot draws from its own list, and the keeper's list of eleven rows
  // comes out in more than one way.
  std::set<int> keepers;
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    TestWorldOptions o;
    o.seed = seed;
    TestWorld tw(o);
    const Opponent& opp = opponentOf(tw);
    for (std::size_t slot = 0; slot < 11; ++slot) {
      const auto& list = starterRows()[slot];
      // Slots count from 0 here and from 1 in the messages.
      EXPECT_NE(std::find(list.begin(), list.end(), opp.pnumber[slot]), list.end()) << "slot " << slot + 1;
      EXPECT_EQ(opp.p[slot], readPlayerRecord(grid, opp.pnumber[slot]).name) << "slot " << slot + 1;
      EXPECT_NE(opp.p[slot], kPlaceholderName);
    }
    // The lists share no row, so eleven slots must give eleven different players.
    EXPECT_EQ(starterNumbers(opp).size(), 11u);
    keepers.insert(opp.pnumber[0]);
  }
  EXPECT_GT(keepers.size(), 1u);
}

TEST(Opponent, StartsWithItsStartValuesAndTheFirstNameRolledInTheFirstFrame) {
  TestWorldOptions o;
  // With start off, the world can be started by hand below and looked at before its first frame,
  // while the name is still "none".
  o.start = false;
  TestWorld tw(o);
  tw.world().start();
  Opponent& opp = opponentOf(tw);
  EXPECT_EQ(opp.managername, "none");
  EXPECT_EQ(opp.lineupavg, 0);
  EXPECT_EQ(opp.morale, 93);
  EXPECT_EQ(opp.fitness, 93);
  EXPECT_EQ(tw.globals().text(global::opponentname), "none");
  tw.run(1);
  EXPECT_FALSE(asksForNewOpponent(opp.managername));
  EXPECT_EQ(tw.globals().text(global::opponentname), opp.managername);
  EXPECT_LE(utf8Length(opp.managername), Opponent::kNameChars);
}

TEST(Opponent, RollSkipsRequestsAndCutsByCharacters) {
  TestWorld tw;
  Opponent& opp = opponentOf(tw);
  // The fixture has nine rows, four of them requests, so a roll that let a request through would
  // soon show here.
  opp.names = fixtureNames();
  std::set<std::string> seen;
  // If the five usable names are equally likely, the chance that 300 rolls miss one is far below
  // one in a billion.
  for (int i = 0; i < 300; ++i) {
    newOpponent(tw);
    const std::string name = tw.globals().text(global::opponentname);
    ASSERT_NE(std::find(kFixtureShown.begin(), kFixtureShown.end(), name), kFixtureShown.end()) << name;
    EXPECT_EQ(opp.managername, name);
    seen.insert(name);
  }
  // Every usable row comes up; the Greek and accented names are cut after 19 letters (not bytes),
  // the blank that ends up last stays.
  EXPECT_EQ(seen.size(), kFixtureShown.size());
  for (const std::string& n : kFixtureShown) EXPECT_LE(utf8Length(n), 19u) << n;
  EXPECT_EQ(utf8Length("Κεραυνοί του Βουνού"), 19u);
  // 17 Greek letters of two bytes and two blanks make 36 bytes for 19 characters; a cut by bytes
  // would end the name near its middle.
  EXPECT_GT(std::string("Κεραυνοί του Βουνού").size(), 19u);
}

TEST(Opponent, RollPicksKitColourAndConditionsFromTheirTables) {
  TestWorld tw;
  std::set<double> colours;
  std::set<std::string> weather, ref, pitch;
  // The sets are compared for equality below, so the rolls must bring up every entry of each table
  // and nothing beside them.
  for (int i = 0; i < 400; ++i) {
    newOpponent(tw);
    colours.insert(tw.globals().num(global::color2));
    weather.insert(tw.globals().text(global::weather));
    ref.insert(tw.globals().text(global::ref));
    pitch.insert(tw.globals().text(global::pitch));
  }
  std::set<double> nine;
  for (const Color& c : kitColours()) {
    EXPECT_EQ(c.a, 255);
    nine.insert(static_cast<double>(c.argb()));
  }
  EXPECT_EQ(colours, nine);
  EXPECT_EQ(weather, std::set<std::string>(weatherTexts().begin(), weatherTexts().end()));
  EXPECT_EQ(ref, std::set<std::string>(refTexts().begin(), refTexts().end()));
  EXPECT_EQ(pitch, std::set<std::string>(pitchTexts().begin(), pitchTexts().end()));
  // 229 is E5, 153 is 99 and 0 is 00, with FF in front for the alpha.
  EXPECT_EQ(nine.count(static_cast<double>(0xFFE59900u)), 1u);  // (229, 153, 0), opaque
  EXPECT_STREQ(refTexts()[6], "SHOULD NOT BE AT THIS LEVEL");
  EXPECT_STREQ(pitchTexts()[6], "GRASSY, COULD USE A MOW");
}

TEST(Opponent, BlankOrNooneNameAsksForARollInTheNextFrame) {
  TestWorld tw;
  Opponent& opp = opponentOf(tw);
  // With a single name the outcome of the roll is known.
  opp.names = {"Only Name Here"};
  for (const char* request : {"", " ", "noone"}) {
    // A marker: it must outlast the first frame, which only turns the request into "none", and
    // give way in the second, which rolls.
    opp.managername = "old";
    tw.globals().set(global::opponentname, request);
    tw.run(1);
    EXPECT_EQ(tw.globals().text(global::opponentname), "none") << '"' << request << '"';
    EXPECT_EQ(opp.managername, "old");
    tw.run(1);
    EXPECT_EQ(tw.globals().text(global::opponentname), "Only Name Here") << '"' << request << '"';
    EXPECT_EQ(opp.managername, "Only Name Here");
  }
  // Any other name stays as it is.
  tw.globals().set(global::opponentname, "Someone Else");
  // One frame more than a request needs to become a new name.
  tw.run(3);
  EXPECT_EQ(tw.globals().text(global::opponentname), "Someone Else");
}

TEST(Opponent, NoUsableNameFallsBackInsteadOfRollingForever) {
  TestWorld tw;
  Opponent& opp = opponentOf(tw);
  // Every row is a request, so a roll that simply drew again until it found a name would not end.
  opp.names = {"none", "", "noone"};
  newOpponent(tw);
  const auto& builtIn = builtInOpponentNames();
  EXPECT_NE(std::find(builtIn.begin(), builtIn.end(), opp.managername), builtIn.end());
}

TEST(Opponent, KeepsItsElevenAndItsNameAcrossScreensAndRollsWithinARun) {
  TestWorld tw;
  tw.run(1);  // the first opponent
  Opponent& opp = opponentOf(tw);
  const auto id = opp.id();
  // Copies, not references, since the same opponent is compared with them after the screens and
  // rolls below.
  const auto p = opp.p;
  const auto numbers = opp.pnumber;
  const std::string name = opp.managername;
  const double colour = tw.globals().num(global::color2);
  const std::string weather = tw.globals().text(global::weather);
  // Leaving the preparation screen without playing, then another launch: same opponent, the new
  // launcher's strength.
  openPrep(tw);
  // The launcher's values are set between two visits to the preparation screen; strength and
  // morale must reach the opponent there while its identity and roll stay as they were.
  fillMatchSetup(tw.world(), MatchSetup{.opponentStrength = 44, .opponentMorale = 95, .opponentFitness = 95});
  tw.world().gotoScreen("Room4_team");
  tw.run(5);
  openPrep(tw);
  ASSERT_EQ(tw.first<Opponent>(), &opp);
  EXPECT_EQ(opp.id(), id);
  EXPECT_EQ(opp.managername, name);
  EXPECT_EQ(tw.globals().num(global::color2), colour);
  EXPECT_EQ(tw.globals().text(global::weather), weather);
  EXPECT_EQ(opp.lineupavg, 44);
  EXPECT_EQ(opp.morale, 95);
  // New names, same eleven.
  for (int i = 0; i < 10; ++i) newOpponent(tw);
  EXPECT_EQ(opp.p, p);
  EXPECT_EQ(opp.pnumber, numbers);
}

TEST(Opponent, RestartOfTheGameDrawsTheElevenAnew) {
  TestWorld tw;
  std::set<std::set<int>> squads;
  auto before = opponentOf(tw).id();
  squads.insert(starterNumbers(opponentOf(tw)));
  for (int i = 0; i < 6; ++i) {
    // A value other than the start value, so that the 0 read after the restart shows a fresh
    // opponent and not one carried over.
    opponentOf(tw).lineupavg = 50;
    tw.world().restartGame();
    tw.run(1);
    // The restart replaces the opponent, so it is looked up again rather than kept from before.
    Opponent& now = opponentOf(tw);
    EXPECT_EQ(tw.world().count("opponent"), 1);
    EXPECT_NE(now.id(), before);
    EXPECT_EQ(now.lineupavg, 0);
    EXPECT_FALSE(asksForNewOpponent(now.managername));
    before = now.id();
    squads.insert(starterNumbers(now));
  }
  // Two draws may happen to agree, so the seven squads need only hold more than one between them.
  EXPECT_GT(squads.size(), 1u);
}

}  // namespace
}  // namespace tovik::test
