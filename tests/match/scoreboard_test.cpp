// The half simulation in the game and the half's board: what a half leaves in the globals, the
// profile, the opponent and the settings, the board after the playback and the way out of the
// match from the second half's board.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/global_keys.h"
#include "game/screens.h"
#include "match/half_simulation.h"
#include "match/kinds.h"
#include "match/match_sim.h"
#include "match/opponent.h"
#include "match/scoreboard.h"
#include "platform/storage.h"
#include "profile/kinds.h"
#include "profile/player_data.h"
#include "profile/profile_keys.h"
#include "sound/sounds.h"
#include "support/test_world.h"

namespace tovik::test {
namespace {

constexpr char kController[] = "testcontroller";

TestWorldOptions withController() {
  TestWorldOptions o;
  o.beforeStart = [](Host& h) { h.world().registerKind<Probe>(kController); };
  return o;
}

struct Match {
  TestWorld tw{withController()};
  Component* controller = nullptr;
  MatchSim sim;
  int halves = 2;

  Match() {
    tw.run(5);
    tw.world().gotoScreen(screen::Room4_team_matchprep);
    tw.run(2);
    auto* o = tw.first<Opponent>();
    o->lineupavg = 55;
    o->morale = 80;
    o->fitness = 85;
    controller = tw.world().create(kController);
  }
  Scoreboard* board() { return tw.first<Scoreboard>(); }
  void half() { simulateHalf(tw.world(), *controller, halves, sim); }
  double setting(const char* key) { return tw.storage().readNumber(PlayerData::kSection, key, -1); }
};

TEST(Scoreboard, FirstHalfLeavesItsReportAndABoard) {
  Match m;
  m.tw.globals().set(global::friendly, 0);
  m.tw.storage().writeNumber(PlayerData::kSection, profile_key::talk, 1);
  m.half();
  EXPECT_EQ(m.halves, 1);
  Scoreboard* b = m.board();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->halves, 1);
  EXPECT_TRUE(b->matchexperience);
  EXPECT_TRUE(m.tw.playing(sound::Soundwhistle1));
  Globals& g = m.tw.globals();
  EXPECT_EQ(g.text(global::score),
            std::to_string(m.sim.team1goals) + " - " + std::to_string(m.sim.team2goals));
  EXPECT_EQ(g.num(global::teamdifference), 0);
  EXPECT_EQ(b->team1goals, m.sim.team1goals);
  EXPECT_EQ(b->team1halfgoals, m.sim.team1goals);
  EXPECT_EQ(g.integer(global::team1chances), b->shots1);
  EXPECT_EQ(g.integer(global::possesion1), b->pos1);
  EXPECT_FALSE(g.has(global::possesion2));
  EXPECT_EQ(m.setting(profile_key::playing), 2);
  EXPECT_EQ(m.setting(profile_key::talk), 0);
  // The first half's lists wait in the globals for the second half's board.
  EXPECT_EQ(timelineListFromText(g.text(global::goaltime1sthalf_array_team1)), b->goaltime_array_team1);
  EXPECT_EQ(timelineListFromText(g.text(global::goaltime1sthalf_array_team2)), b->goaltime_array_team2);
  EXPECT_FALSE(b->goaltime_array_team1.entries().empty());
  // Morale and fitness after the half, within their limits, in the profile and the opponent.
  const PlayerData& club = *m.tw.first<PlayerData>();
  EXPECT_EQ(club.morale, m.sim.team1morale);
  EXPECT_EQ(club.fitness, m.sim.team1fitness);
  EXPECT_LT(club.fitness, 80);
  EXPECT_GE(club.fitness, 5);
  EXPECT_EQ(m.tw.first<Opponent>()->fitness, m.sim.team2fitness);
  EXPECT_LE(m.tw.first<Opponent>()->morale, 100);
  // Only the controller, the profile, the opponent, the sound control, the new board, its kick-off
  // line and the live extras it brings (the coach boost among them) run on.
  for (Component* c : m.tw.world().components()) {
    bool runs = c == m.controller || c->isA(kind::playerdata) || c->isA(kind::opponent) ||
                c->isA(kind::soundcontrol) || c->isA(kind::scoreboard) || c->isA(kind::metext);
    for (const char* extra :
         {kind::livesim, kind::fieldrunnersmal, kind::fieldflyer, kind::fieldrunner, kind::matchboost})
      runs = runs || c->isA(extra);
    EXPECT_EQ(c->active(), runs) << c->kind();
  }
  // The playback, then the half-time board.
  m.tw.run(200);
  EXPECT_TRUE(b->matchexperience);
  EXPECT_FALSE(m.tw.drewText("HALF TIME"));
  ASSERT_TRUE(m.tw.runUntil(40000, [&] { return !b->matchexperience; }));
  m.tw.run(1);
  EXPECT_TRUE(m.tw.drewText("HALF TIME"));
  EXPECT_TRUE(m.tw.drewText(std::to_string(b->team1goalsdraw) + " - " + std::to_string(b->team2goalsdraw)));
  EXPECT_TRUE(m.tw.drewText("Possession"));
  // A tap on the half-time board hands the preparation screen back for the break: everything runs
  // again at once and the board goes two frames later, with the screen-change effect.
  ASSERT_TRUE(m.tw.tapOn(kind::scoreboard));
  EXPECT_EQ(m.tw.currentScreen(), screen::Room4_team_matchprep);
  for (Component* c : m.tw.world().components()) EXPECT_TRUE(c->active()) << c->kind();
  EXPECT_TRUE(m.tw.world().exists(kind::transition));
  EXPECT_TRUE(m.tw.world().exists(kind::scoreboard));
  m.tw.run(2);
  EXPECT_FALSE(m.tw.world().exists(kind::scoreboard));
}

TEST(Scoreboard, MatchTypeMarksTheMatchUnderWay) {
  for (auto [type, mark] : {std::pair{1, 4}, std::pair{2, 3}}) {
    Match m;
    m.tw.globals().set(global::friendly, type);
    m.half();
    EXPECT_EQ(m.setting(profile_key::playing), mark);
  }
}

TEST(Scoreboard, SecondHalfBoardCarriesTheMatchAndLeavesIt) {
  for (const std::string& backroom : {std::string(screen::Room2_mainmenu), std::string("Nowhere")}) {
    Match m;
    m.tw.globals().set(global::friendly, 1);  // a friendly: a level score needs no penalties
    m.tw.globals().set(global::backroom, backroom);
    m.half();
    const int shots1 = m.board()->shots1 - m.sim.penaltyscoreteam1 - m.sim.penaltymissteam1;
    m.tw.world().removeAll(kind::scoreboard);
    m.tw.world().resumeAll();
    m.tw.globals().set(global::yellowcard1, "Booked Before");
    m.tw.run(2);
    const std::int64_t half1 = m.sim.team1goals, half2 = m.sim.team2goals;
    m.half();
    EXPECT_EQ(m.halves, 0);
    Scoreboard* b = m.board();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->halves, 0);
    EXPECT_EQ(b->lastminute, 91);
    EXPECT_EQ(b->team1halfgoals, m.sim.team1goals - half1);
    EXPECT_EQ(b->team2halfgoals, m.sim.team2goals - half2);
    Globals& g = m.tw.globals();
    EXPECT_EQ(g.integer(global::megoal1), half1);
    EXPECT_EQ(g.integer(global::megoal2), half2);
    EXPECT_EQ(g.integer(global::possesion1) + g.integer(global::possesion2), 100);
    EXPECT_GE(g.integer(global::shots1), shots1);
    for (const auto& [minute, e] : b->goaltime_array_team1.entries()) EXPECT_GE(minute, 46);
    // The playback ends on the full-time board; a tap on it leaves the match.
    ASSERT_TRUE(m.tw.runUntil(40000, [&] { return !b->matchexperience; }));
    m.tw.run(1);
    EXPECT_TRUE(m.tw.drewText("FULL TIME"));
    g.set(global::yellowcardc, "Booked Too");
    ASSERT_TRUE(m.tw.tapOn(kind::scoreboard));
    m.tw.run(1);
    EXPECT_EQ(m.tw.currentScreen(), backroom == "Nowhere" ? screen::Room3_cupselect : backroom);
    for (const char* k : {global::yellowcard1, global::yellowcard2, global::yellowcard3, global::yellowcarda,
                          global::yellowcardb, global::yellowcardc})
      EXPECT_EQ(g.integer(k), 0) << k;
    EXPECT_FALSE(m.tw.world().exists(kind::scoreboard));
    for (Component* c : m.tw.world().components()) EXPECT_TRUE(c->active()) << c->kind();
  }
}

TEST(Scoreboard, DumpHoldsBothListsAndTheStatistics) {
  Match m;
  m.half();
  nlohmann::json out;
  m.board()->dumpFields(out);
  for (const char* k : {"halves", "team1goals", "team2goals", "team1goalsdraw", "team2goalsdraw",
                        "team1halfgoals", "team2halfgoals", "final", "shots1", "shots2", "ontarget1",
                        "ontarget2", "pos1", "pos2", "lastminute", "noname", "matchexperience"})
    EXPECT_TRUE(out.contains(k)) << k;
  EXPECT_EQ(out["noname"], "Academy Player");
  ASSERT_TRUE(out["goaltime_array_team1"].is_array());
  EXPECT_EQ(out["goaltime_array_team1"].size(), m.board()->goaltime_array_team1.entries().size());
  EXPECT_EQ(out["goaltime_array_team2"].size(), m.board()->goaltime_array_team2.entries().size());
  const auto& first = out["goaltime_array_team1"][0];
  for (const char* k : {"minute", "kind", "text", "number"}) EXPECT_TRUE(first.contains(k)) << k;
}

}  // namespace
}  // namespace tovik::test
