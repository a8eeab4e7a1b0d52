#pragma once
// A live half for the commentary tests: a stand-in board that holds the commentary fields and
// keeps its playback running, and the fixture's commentary tables (tests/match/fixture/commentary):
//   c1  one goal entry with every token;  c2  its heading only (too short);  c3  missing;
//   c4  three missed-chance entries (one with a CR line end);  c8  one kick-off pair;
//   c9  one filler entry with a pound sign and trailing junk.
#include <functional>
#include <utility>

#include "match/kinds.h"
#include "match/metext.h"
#include "match_fixture.h"
#include "platform/data_files.h"
#include "platform/globals.h"
#include "shell/effects/match_playback.h"

namespace tovik::test {

struct TestBoard : Component, MatchPlayback, CommentaryBoard {
  void onCreate() override { matchexperience = true; }
  void onDraw(Canvas&) override {}
};

inline constexpr char kTestBoard[] = "testboard";

inline TestWorldOptions withTestBoard() {
  TestWorldOptions o;
  o.beforeStart = [](Host& h) { h.world().registerKind<TestBoard>(kTestBoard, kind::scoreboard); };
  return o;
}

struct LiveHalf {
  TestWorld tw{withTestBoard()};
  FolderDataFiles tables{matchFixtureDir()};
  TestBoard* board = nullptr;

  LiveHalf() {
    tw.run(5);
    openPrep(tw);  // a screen that stays: a screen change takes the board and the box away
    board = tw.world().create<TestBoard>(kTestBoard);
  }
  CommentaryState& state() { return board->commentary; }
  Metext* box() { return tw.first<Metext>(); }
  int boxes() { return tw.count(kind::metext); }
  // Runs f with the fixture's tables as the game's data.
  template <class F>
  auto withTables(F&& f) {
    DataFiles* game = std::exchange(tw.world().svc().data, &tables);
    auto result = f();
    tw.world().svc().data = game;
    return result;
  }
};

}  // namespace tovik::test
