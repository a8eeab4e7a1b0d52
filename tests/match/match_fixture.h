#pragma once
// The opponent and the match-preparation screen for the match tests, and a small name table with
// the names that trip a roll up: rows that ask for a new opponent, Greek and accented names past
// 19 characters, a name whose 19th character is a blank, a ';' inside a name, a CR line end.
#include <filesystem>
#include <string>
#include <vector>

#include "match/opponent.h"
#include "match/opponent_names.h"
#include "platform/data_files.h"
#include "support/data_dir.h"
#include "support/test_world.h"

namespace tovik::test {

inline std::filesystem::path matchFixtureDir() { return dataDir().parent_path() / "tests" / "match" / "fixture"; }

// The fixture table's rows as the loader reads them.
inline std::vector<std::string> fixtureNames() {
  FolderDataFiles files(matchFixtureDir());
  return loadOpponentNames(&files, nullptr);
}

// What a roll can show from the fixture table: every row but the requests, cut to 19 characters.
inline const std::vector<std::string> kFixtureShown = {
    "Κεραυνοί του Βουνού", "Åkersvik Ångbåtsför", "Muddy Boots XI", "Back Of The Net XI ",
    "Semi;Colon Athletic"};

inline Opponent& opponentOf(TestWorld& tw) { return *tw.first<Opponent>(); }

// Asks for a new opponent and runs the frame in which it is rolled.
inline void newOpponent(TestWorld& tw) {
  tw.globals().set("opponentname", "none");
  tw.run(1);
}

inline void openPrep(TestWorld& tw) {
  tw.world().gotoScreen("Room4_team_matchprep");
  tw.run(2);
}

}  // namespace tovik::test
