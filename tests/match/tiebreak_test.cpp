// The penalty shoot-out: the early-stop rules against every score a shoot-out can reach, and the
// shoot-out on the full-time board of a level cup match: its timings, the decision and what it
// leaves on the board, sudden death, the kick marks, the box and its flash, the sounds with
// effects on and off, and a seeded shoot-out through the board's own way in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/global_keys.h"
#include "match/kinds.h"
#include "match/penaltybar.h"
#include "match/scoreboard.h"
#include "match/shootout_rules.h"
#include "match/tiebreak.h"
#include "match_fixture.h"
#include "platform/headless/headless_audio.h"
#include "profile/kinds.h"
#include "shell/sound/soundcontrol.h"
#include "sound/sounds.h"
#include "support/test_world.h"

namespace tovik::test {
namespace {

constexpr bool G = true;   // a kick that goes in
constexpr bool M = false;  // a kick that is saved or missed

// ---------------------------------------------------------------- the rules

// The counters of a shoot-out kept as the shoot-out keeps them, for walking every kick sequence.
struct Count {
  int totaldraw = 0, total = 0, score1 = 0, score2 = 0;
  ShootoutCheck kick(bool goal) {
    ++totaldraw;
    ++total;
    if (goal) ++(totaldraw % 2 == 1 ? score1 : score2);
    ShootoutCheck c = decideShootout(totaldraw, total, score1, score2);
    if (c.anotherPair) total = 8;
    return c;
  }
  // Kicks each side has left of its five.
  int clubLeft() const { return 5 - (totaldraw + 1) / 2; }
  int opponentLeft() const { return 5 - totaldraw / 2; }
};

TEST(ShootoutRules, TheRulesAndTheEndCheckDecideTheseStates) {
  struct Case {
    int totaldraw, total, score1, score2;
    ShootoutResult result;
    int rule;
  };
  const auto Win = ShootoutResult::Win, Loss = ShootoutResult::Loss, Open = ShootoutResult::Open;
  const Case cases[] = {
      {6, 6, 3, 0, Win, 3},     {7, 7, 3, 0, Open, 0},   {8, 8, 3, 1, Win, 9},
      {8, 8, 3, 0, Open, 0},    {9, 9, 4, 0, Win, 2},    {9, 9, 3, 0, Open, 0},
      {10, 10, 3, 0, Win, kEndCheckRule},
      {8, 8, 2, 4, Loss, 4},  // rule 11 describes it too; the first rule decides
      {9, 9, 5, 3, Win, 1},     {6, 6, 0, 3, Loss, 5},   {7, 7, 1, 3, Loss, 6},
      {8, 8, 4, 2, Win, 7},     {8, 8, 1, 3, Loss, 8},   {8, 8, 0, 2, Loss, 10},
      {9, 9, 2, 3, Loss, 12},   {9, 9, 4, 2, Win, 13},   {9, 9, 2, 0, Win, 14},
      {9, 9, 3, 1, Win, 15},    {7, 7, 4, 1, Win, 2},
      {10, 10, 4, 5, Loss, kEndCheckRule},
      // sudden death: the club's kick of a pair never decides, the opponent's does
      {11, 9, 5, 4, Open, 0},   {12, 10, 5, 4, Win, kEndCheckRule},
      {13, 9, 5, 5, Open, 0},   {14, 10, 5, 6, Loss, kEndCheckRule},
  };
  for (const Case& c : cases) {
    const ShootoutCheck got = decideShootout(c.totaldraw, c.total, c.score1, c.score2);
    EXPECT_EQ(got.result, c.result) << c.score1 << "-" << c.score2 << " after kick " << c.totaldraw;
    EXPECT_EQ(got.rule, c.rule) << c.score1 << "-" << c.score2 << " after kick " << c.totaldraw;
    EXPECT_FALSE(got.anotherPair);
  }
  for (int level = 0; level <= 7; ++level) {
    EXPECT_TRUE(decideShootout(10, 10, level, level).anotherPair);
    EXPECT_TRUE(decideShootout(10 + 2 * level, 10, level, level).anotherPair);
  }
}

// Every sequence of the first ten kicks: a rule only ever stops a shoot-out whose winner is settled
// and never the wrong way, the states that go on although settled are exactly the known ones, and
// after ten kicks a shoot-out is decided or level.
TEST(ShootoutRules, EveryKickSequenceStopsOnlyWhenSettledAndEndsDecidedOrLevel) {
  std::set<std::tuple<int, int, int>> settledButOpen;
  int level = 0, decided = 0;
  for (int bits = 0; bits < (1 << 10); ++bits) {
    Count n;
    bool over = false;
    for (int k = 0; k < 10 && !over; ++k) {
      const ShootoutCheck c = n.kick((bits >> k & 1) != 0);
      const bool clubSettled = n.score1 > n.score2 + n.opponentLeft();
      const bool opponentSettled = n.score2 > n.score1 + n.clubLeft();
      if (c.result == ShootoutResult::Win) {
        EXPECT_TRUE(clubSettled) << n.score1 << "-" << n.score2 << " @" << n.totaldraw;
      }
      if (c.result == ShootoutResult::Loss) {
        EXPECT_TRUE(opponentSettled) << n.score1 << "-" << n.score2 << " @" << n.totaldraw;
      }
      if (!c.decided() && n.totaldraw < 10 && (clubSettled || opponentSettled))
        settledButOpen.insert({n.totaldraw, n.score1, n.score2});
      over = c.decided();
      if (n.totaldraw == 10 && !over) {
        EXPECT_EQ(n.score1, n.score2);
        EXPECT_TRUE(c.anotherPair);
        EXPECT_EQ(n.total, 8);
        ++level;
      }
    }
    if (over) ++decided;
  }
  EXPECT_EQ(level + decided, 1 << 10);
  EXPECT_GT(level, 0);
  const std::set<std::tuple<int, int, int>> known = {{7, 3, 0}, {7, 0, 2}, {8, 2, 0}, {8, 3, 0}, {8, 0, 3}, {9, 3, 0}};
  EXPECT_EQ(settledButOpen, known);
}

TEST(ShootoutRules, SuddenDeathPairsDecideOnlyAfterTheOpponentsKick) {
  for (int start = 0; start <= 5; ++start) {
    // Level pairs go on without a limit; then one of the two deciding pairs.
    for (auto [club, opponent, result] : {std::tuple{G, M, ShootoutResult::Win}, std::tuple{M, G, ShootoutResult::Loss}}) {
      Count n{10, 8, start, start};
      for (int pair = 0; pair < 6; ++pair) {
        const bool bothScore = pair % 2 == 0;
        EXPECT_FALSE(n.kick(bothScore).decided());
        const ShootoutCheck c = n.kick(bothScore);
        EXPECT_FALSE(c.decided());
        EXPECT_TRUE(c.anotherPair);
      }
      EXPECT_FALSE(n.kick(club).decided()) << "the club cannot win before the opponent has kicked";
      EXPECT_EQ(n.kick(opponent).result, result);
    }
  }
}

// ---------------------------------------------------------------- the shoot-out on the board

// A shoot-out whose kicks go as the test says, in place of the draw.
struct ScriptedTiebreak : Tiebreak {
  std::vector<bool> kicks;
  std::size_t next = 0;
  std::vector<std::uint64_t> kickFrames;

 protected:
  bool drawKick() override {
    kickFrames.push_back(world().frameCount());
    return next < kicks.size() ? kicks[next++] : G;
  }
};

constexpr char kScripted[] = "scriptedtiebreak";

TestWorldOptions withScripted() {
  TestWorldOptions o;
  o.beforeStart = [](Host& h) { h.world().registerKind<ScriptedTiebreak>(kScripted, kind::tiebreak); };
  return o;
}

// Frames after the shoot-out's creation: kick k, the check after it.
constexpr int kickAt(int k) { return 540 + 360 * (k - 1); }
constexpr int checkAt(int k) { return kickAt(k) + 180; }

// The full-time board of a level cup match (2 - 2) whose prompt was answered, and the shoot-out.
struct Shootout {
  TestWorld tw{withScripted()};
  Scoreboard* board = nullptr;
  ScriptedTiebreak* t = nullptr;
  std::uint64_t start = 0;

  explicit Shootout(std::vector<bool> kicks, bool effects = true) {
    tw.run(SoundControl::kMenuMusicDelay + 10);  // past the start-up music
    openPrep(tw);
    tw.globals().set(global::friendly, 0);
    tw.globals().set(global::backroom, "Room2_mainmenu");
    tw.globals().set(global::color1, static_cast<std::int64_t>(colors::shirtBlue.argb()));
    tw.globals().set(global::color2, static_cast<std::int64_t>(Color::rgb(250, 200, 0).argb()));
    SoundControl* sc = tw.first<SoundControl>();
    sc->sfx = effects;
    tw.audio().play(sound::SoundtrackMatch, true, 0.7, 1);
    board = tw.world().create<Scoreboard>(kind::scoreboard);
    board->halves = 0;
    board->team1goals = board->team1goalsdraw = 2;
    board->team2goals = board->team2goalsdraw = 2;
    board->endPlayback(true, false);
    tw.run(1);
    // What the board's startShootout does, with the scripted kicks.
    board->tapped = true;
    board->cancel(Scoreboard::kCountdown);
    tw.audio().clearHistory();
    t = tw.world().create<ScriptedTiebreak>(kScripted);
    t->kicks = std::move(kicks);
    start = tw.world().frameCount();
  }
  int now() { return static_cast<int>(tw.world().frameCount() - start); }
  // Runs to `frame` frames after the creation.
  void runTo(int frame) { tw.run(frame - now()); }
  bool alive() { return tw.world().exists(kind::tiebreak); }
  PenaltyBar& bar() { return *tw.first<PenaltyBar>(); }
  bool played(const std::string& name) {
    for (const std::string& s : tw.audio().history())
      if (s == name) return true;
    return false;
  }
};

TEST(Tiebreak, StartsInPurpleWithItsOpeningAndKicksEvery360FramesFrom540) {
  Shootout s({G, G, G, G, G, G, G, G, G, M});
  EXPECT_EQ(s.t->line, "To penalties it is!");
  EXPECT_EQ(s.t->kleur, 0);
  EXPECT_EQ(s.t->interval, 360);
  EXPECT_EQ(s.t->flashcolor, 2);
  EXPECT_EQ(s.t->color1, colors::shirtBlue);
  EXPECT_EQ(s.t->color2, Color::rgb(250, 200, 0));
  ASSERT_NE(s.tw.first<PenaltyBar>(), nullptr);
  // Only what the shoot-out needs runs on.
  for (Component* c : s.tw.world().components()) {
    const bool runs = c->isA(kind::playerdata) || c->isA(kind::opponent) || c->isA(kind::scoreboard) ||
                      c->isA(kind::soundcontrol) || c->isA(kind::tiebreak) || c->isA(kind::penaltybar);
    EXPECT_EQ(c->active(), runs) << c->kind();
  }
  s.runTo(179);
  EXPECT_EQ(s.t->kleur, 0);
  s.tw.run(1);
  EXPECT_EQ(s.t->kleur, 1);
  EXPECT_NE(std::find(s.t->openingLines.begin(), s.t->openingLines.end(), s.t->line), s.t->openingLines.end());
  s.runTo(checkAt(10) + 1);
  ASSERT_EQ(s.t->kickFrames.size(), 10u);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(s.t->kickFrames[static_cast<std::size_t>(k - 1)], s.start + kickAt(k)) << k;
  EXPECT_TRUE(s.t->done);  // 5 - 4 after ten kicks
}

TEST(Tiebreak, TheBoxTellsEachKickInTheColourOfTheSideThatKicks) {
  Shootout s({G, M, M});
  s.runTo(kickAt(1));
  EXPECT_EQ(s.t->kleur, 1);
  EXPECT_NE(std::find(s.t->goalLines.begin(), s.t->goalLines.end(), s.t->line), s.t->goalLines.end());
  EXPECT_EQ(s.t->score1, 1);
  s.runTo(checkAt(1));
  EXPECT_EQ(s.t->kleur, 2);
  const auto& opp = s.t->opponentBuildupLines;
  EXPECT_NE(std::find(opp.begin(), opp.end(), s.t->line), opp.end());
  s.runTo(kickAt(2));
  EXPECT_NE(std::find(s.t->missLines.begin(), s.t->missLines.end(), s.t->line), s.t->missLines.end());
  EXPECT_EQ(s.t->score2, 0);
  s.runTo(checkAt(2));
  EXPECT_EQ(s.t->kleur, 1);
  const auto& club = s.t->clubBuildupLines;
  EXPECT_NE(std::find(club.begin(), club.end(), s.t->line), club.end());
  // What the screen shows: the header, the clock's word, the score, the round and the line after a
  // leading blank.
  s.tw.run(1);
  for (const std::string& text : {std::string("PENS"), std::string("1"), std::string("0"), std::string("2 of 5 "),
                                  " " + s.t->line})
    EXPECT_TRUE(s.tw.drewText(text)) << text;
  EXPECT_TRUE(s.tw.drewSprite("spr_live_bg"));
  EXPECT_TRUE(s.tw.drewSprite("spr_pen_hit"));
  EXPECT_TRUE(s.tw.drewSprite("spr_pen_miss"));
  EXPECT_FALSE(s.tw.drewSprite("spr_pen_bar_ko"));
}

TEST(Tiebreak, ThreeNilAfterSixWinsBooksAFrameLaterAndHandsTheScreenBack360FramesAfterTheCheck) {
  Shootout s({G, M, G, M, G, M});
  s.runTo(checkAt(6) - 1);
  EXPECT_FALSE(s.t->done);
  s.tw.run(1);
  EXPECT_TRUE(s.t->done);
  EXPECT_EQ(s.t->line, "And that's that: You Win!");
  EXPECT_EQ(s.board->team1goals, 3);
  EXPECT_EQ(s.board->team2goals, 2);
  EXPECT_EQ(s.board->team1goalsdraw, 2);  // the board keeps the regular-time score
  EXPECT_EQ(s.board->line, "");
  s.tw.run(1);
  EXPECT_EQ(s.board->line, "YOU WON ON PENALTIES!");
  EXPECT_EQ(s.t->kleur, 0);
  EXPECT_EQ(s.t->line, "And that's that: You Win!");
  s.runTo(checkAt(6) + 359);
  ASSERT_TRUE(s.alive());
  EXPECT_EQ(s.t->kickFrames.size(), 6u);  // no kick after the decision
  s.tw.run(1);
  EXPECT_FALSE(s.alive());
  EXPECT_FALSE(s.tw.world().exists(kind::penaltybar));
  EXPECT_TRUE(s.tw.world().exists(kind::transition2));
  // The board has the screen again: its next tap leaves the match.
  s.tw.run(2);
  ASSERT_TRUE(s.tw.tapOn(kind::scoreboard));
  s.tw.run(1);
  EXPECT_EQ(s.tw.currentScreen(), "Room2_mainmenu");
}

TEST(Tiebreak, ADecisionAddsExactlyOneGoalToTheWinnersMatchTotal) {
  struct Case {
    const char* name;
    std::vector<bool> kicks;
    int decidingKick, score1, score2;
    bool won;
  };
  const Case cases[] = {
      {"3-0 after 7 goes on, 3-1 after 8 wins", {G, M, G, M, M, M, G, G}, 8, 3, 1, true},
      {"3-0 after 8 goes on, 4-0 after 9 wins", {G, M, G, M, M, M, G, M, G}, 9, 4, 0, true},
      {"3-0 after 9 goes on to the end check", {G, M, G, M, M, M, G, M, M, G}, 10, 3, 1, true},
      {"2-4 after 8 loses", {G, G, G, G, M, G, M, G}, 8, 2, 4, false},
      {"behind after the club's fifth kick loses", {G, G, G, G, G, G, M, G, M}, 9, 3, 4, false},
  };
  for (const Case& c : cases) {
    Shootout s(c.kicks);
    s.runTo(checkAt(c.decidingKick - 1) + 1);
    EXPECT_FALSE(s.t->done) << c.name;
    s.runTo(checkAt(c.decidingKick));
    ASSERT_TRUE(s.t->done) << c.name;
    EXPECT_EQ(s.t->score1, c.score1) << c.name;
    EXPECT_EQ(s.t->score2, c.score2) << c.name;
    EXPECT_EQ(s.board->team1goals, c.won ? 3 : 2) << c.name;
    EXPECT_EQ(s.board->team2goals, c.won ? 2 : 3) << c.name;
    s.tw.run(1);
    EXPECT_EQ(s.board->line, c.won ? "YOU WON ON PENALTIES!" : "YOU LOST ON PENALTIES!") << c.name;
    EXPECT_EQ(s.t->line, c.won ? "And that's that: You Win!" : "And that's that: You Lose!") << c.name;
  }
}

TEST(Tiebreak, LevelAfterTenKicksGoesToSuddenDeathPairsUntilOneIsWon) {
  // 4 - 4 after ten kicks, a level pair scored, a level pair missed, then 1 - 0.
  Shootout s({G, G, G, G, G, G, M, G, G, M, G, G, M, M, G, M});
  s.runTo(kickAt(10));
  EXPECT_EQ(s.bar().pen6, 0);
  s.tw.run(1);
  EXPECT_TRUE(s.tw.drewText("5 of 5 "));
  const int clubMarks[] = {s.bar().pen1, s.bar().pen2, s.bar().pen3, s.bar().pen4, s.bar().pen5};
  const int oppMarks[] = {s.bar().pen1a, s.bar().pen2a, s.bar().pen3a, s.bar().pen4a, s.bar().pen5a};
  EXPECT_EQ(std::vector<int>(std::begin(clubMarks), std::end(clubMarks)), (std::vector<int>{1, 1, 1, 2, 1}));
  EXPECT_EQ(std::vector<int>(std::begin(oppMarks), std::end(oppMarks)), (std::vector<int>{1, 1, 1, 1, 2}));
  s.runTo(checkAt(10));
  EXPECT_FALSE(s.t->done);
  EXPECT_EQ(s.t->total, 8);
  EXPECT_EQ(s.bar().pen6, PenaltyBar::kEmptySlot);
  EXPECT_EQ(s.bar().pen6a, PenaltyBar::kEmptySlot);
  s.tw.run(1);
  EXPECT_TRUE(s.tw.drewSprite("spr_pen_bar_ko"));
  EXPECT_TRUE(s.tw.drewText("5 of 5 "));
  s.runTo(kickAt(11) + 1);
  EXPECT_TRUE(s.tw.drewText("KO ROUND"));
  EXPECT_EQ(s.bar().pen6, PenaltyBar::kScored);
  EXPECT_EQ(s.bar().pen6a, PenaltyBar::kEmptySlot);
  for (int pair = 0; pair < 2; ++pair) {
    const int opponentKick = 12 + 2 * pair;
    s.runTo(checkAt(opponentKick - 1));
    EXPECT_FALSE(s.t->done);
    s.runTo(kickAt(opponentKick));
    EXPECT_NE(s.bar().pen6a, PenaltyBar::kEmptySlot);
    s.runTo(checkAt(opponentKick));
    EXPECT_FALSE(s.t->done) << "pair " << pair;
    EXPECT_EQ(s.bar().pen6, PenaltyBar::kEmptySlot);
    EXPECT_EQ(s.bar().pen6a, PenaltyBar::kEmptySlot);
  }
  // 1 - 0 in the third pair: not won at the club's kick, won after the opponent's miss.
  s.runTo(checkAt(15));
  EXPECT_FALSE(s.t->done);
  EXPECT_EQ(s.t->score1, 6);
  s.runTo(checkAt(16));
  EXPECT_TRUE(s.t->done);
  EXPECT_EQ(s.board->team1goals, 3);
  EXPECT_EQ(s.bar().pen6, PenaltyBar::kScored);
  EXPECT_EQ(s.bar().pen6a, PenaltyBar::kMissed);
}

TEST(Tiebreak, TheRoundLabelCountsRoundsOfTwoKicks) {
  Shootout s({});
  const std::pair<int, const char*> labels[] = {{0, "1 of 5 "}, {1, "1 of 5 "}, {2, "2 of 5 "},  {3, "2 of 5 "},
                                                {4, "3 of 5 "}, {6, "4 of 5 "}, {7, "4 of 5 "},  {8, "5 of 5 "},
                                                {10, "5 of 5 "}, {11, "KO ROUND"}, {30, "KO ROUND"}};
  for (auto [kicks, label] : labels) {
    s.t->totaldraw = kicks;
    EXPECT_EQ(s.t->roundLabel(), label) << kicks;
  }
}

TEST(Tiebreak, WithEffectsOnItPlaysItsMusicTheKicksAndFlashesTheBoxForAGoal) {
  Shootout s({G, M, M, G, G, G, G, G, G, M});
  EXPECT_FALSE(s.tw.playing(sound::SoundtrackMatch));
  EXPECT_TRUE(s.tw.playing(sound::SoundtrackPenalties));
  EXPECT_TRUE(s.tw.playing(sound::Soundcrowdmur));
  EXPECT_DOUBLE_EQ(s.tw.audio().gainOf(sound::SoundtrackPenalties), 2);
  EXPECT_DOUBLE_EQ(s.tw.audio().gainOf(sound::Soundcrowdmur), 0.7);
  s.runTo(kickAt(1));
  EXPECT_TRUE(s.tw.playing(sound::Soundping));
  EXPECT_TRUE(s.tw.playing(sound::Soundgoal));
  EXPECT_DOUBLE_EQ(s.tw.audio().gainOf(sound::Soundgoal), 1);
  EXPECT_TRUE(s.t->flash);
  // The flash: light grey and back every 5 frames until the check, ending on the normal colour.
  int changes = 0;
  for (int last = s.t->flashcolor; s.now() < checkAt(1);) {
    s.tw.run(1);
    if (s.t->flashcolor != last) ++changes;
    last = s.t->flashcolor;
  }
  EXPECT_EQ(changes, 36);
  EXPECT_FALSE(s.t->flash);
  EXPECT_EQ(s.t->flashcolor, 2);
  s.runTo(kickAt(2));
  EXPECT_TRUE(s.tw.playing(sound::Soundping2));
  EXPECT_TRUE(s.tw.playing(sound::SoundOOH));
  EXPECT_DOUBLE_EQ(s.tw.audio().gainOf(sound::SoundOOH), 0.8);
  EXPECT_FALSE(s.t->flash);
  s.runTo(kickAt(4));
  EXPECT_DOUBLE_EQ(s.tw.audio().gainOf(sound::Soundgoal), 0.7);  // the opponent's goal, quieter
  // 4 - 3 after ten kicks: won at the end check.
  s.runTo(checkAt(10));
  ASSERT_TRUE(s.t->done);
  s.runTo(checkAt(10) + 360);
  EXPECT_FALSE(s.alive());
  EXPECT_FALSE(s.tw.playing(sound::SoundtrackPenalties));
}

TEST(Tiebreak, WithEffectsOffNothingPlaysNothingFlashesAndTheMatchMusicGoesOn) {
  Shootout s({G, G, G, G, G, G, G, G, G, G, G, M}, false);
  for (bool goneOn = true; goneOn;) {
    s.tw.run(1);
    EXPECT_EQ(s.t->flashcolor, 2) << "frame " << s.now();
    EXPECT_FALSE(s.t->flash);
    goneOn = !s.t->done;
  }
  s.runTo(s.now() + 360);
  EXPECT_FALSE(s.alive());
  EXPECT_TRUE(s.tw.audio().history().empty()) << s.tw.audio().history().front();
  EXPECT_TRUE(s.tw.playing(sound::SoundtrackMatch));
}

TEST(Tiebreak, TapsOnTheBoardDuringTheShootoutAreIgnored) {
  Shootout s({G, G, G});
  s.runTo(kickAt(2));
  ASSERT_TRUE(s.tw.tapOn(kind::scoreboard));
  s.tw.run(3);
  EXPECT_EQ(s.tw.currentScreen(), "Room4_team_matchprep");
  EXPECT_TRUE(s.alive());
  EXPECT_TRUE(s.t->active());
}

TEST(Tiebreak, DumpShowsEveryFieldAndTheMarks) {
  Shootout s({G, M});
  s.runTo(kickAt(2));
  nlohmann::json out;
  s.tw.world().dumpState(out);
  const nlohmann::json* tb = nullptr;
  const nlohmann::json* pb = nullptr;
  for (const auto& c : out["components"]) {
    if (c["kind"] == kScripted) tb = &c["fields"];
    if (c["kind"] == kind::penaltybar) pb = &c["fields"];
  }
  ASSERT_TRUE(tb && pb);
  for (const char* f : {"score1", "score2", "totaldraw", "total", "done", "line", "kleur", "flash", "flashcolor",
                        "interval", "color1", "color2", "openingLines", "clubBuildupLines", "opponentBuildupLines",
                        "goalLines", "missLines"})
    EXPECT_TRUE(tb->contains(f)) << f;
  EXPECT_EQ((*tb)["goalLines"].size(), 13u);
  EXPECT_EQ((*pb)["pen1"], 1);
  EXPECT_EQ((*pb)["pen1a"], 2);
  EXPECT_EQ((*pb)["pen2"], 0);
  EXPECT_EQ((*pb)["pen6"], 0);
  EXPECT_EQ((*pb)["pen6a"], 0);
}

// The board's own way in, with the seeded draw: the shoot-out plays to a decision that agrees
// with its marks and the rules, and the board then closes the match.
TEST(Tiebreak, TheBoardsPromptStartsASeededShootoutThatPlaysToItsEnd) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    TestWorldOptions o;
    o.seed = seed;
    TestWorld tw(o);
    tw.run(5);
    openPrep(tw);
    tw.globals().set(global::friendly, 0);
    tw.globals().set(global::backroom, "Room2_mainmenu");
    auto* board = tw.world().create<Scoreboard>(kind::scoreboard);
    board->halves = 0;
    board->endPlayback(true, false);
    tw.run(2);
    ASSERT_TRUE(tw.tapOn(kind::scoreboard));
    tw.run(3);
    auto* t = tw.first<Tiebreak>();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(tw.runUntil(40000, [&] { return t->done; }));
    const PenaltyBar& bar = *tw.first<PenaltyBar>();
    int club = 0, opp = 0;
    for (int k = 1; k <= PenaltyBar::kKicks; ++k) {
      club += bar.mark(true, k) == PenaltyBar::kScored;
      opp += bar.mark(false, k) == PenaltyBar::kScored;
    }
    if (t->totaldraw > 10) {
      EXPECT_EQ(t->totaldraw % 2, 0) << "sudden death ends with the opponent's kick";
      EXPECT_EQ(t->score1 - t->score2, (bar.pen6 == PenaltyBar::kScored) - (bar.pen6a == PenaltyBar::kScored));
    } else {
      EXPECT_EQ(club, t->score1);
      EXPECT_EQ(opp, t->score2);
      EXPECT_TRUE(decideShootout(t->totaldraw, t->totaldraw, t->score1, t->score2).decided());
    }
    EXPECT_NE(board->team1goals, board->team2goals);
    EXPECT_EQ(board->team1goals > board->team2goals, t->score1 > t->score2);
    ASSERT_TRUE(tw.runUntil(400, [&] { return !tw.world().exists(kind::tiebreak); }));
    tw.run(2);
    ASSERT_TRUE(tw.tapOn(kind::scoreboard));
    tw.run(1);
    EXPECT_EQ(tw.currentScreen(), "Room2_mainmenu") << seed;
  }
}

}  // namespace
}  // namespace tovik::test
