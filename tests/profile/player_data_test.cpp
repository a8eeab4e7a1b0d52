// The club profile at the start of the game: the new game, a stored club, the derived values and
// what a damaged save or database row reads as.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/numbers.h"
#include "profile/profile_fixture.h"
#include "shell/effects/toast.h"

namespace tovik::test {
namespace {

TEST(PlayerDataTest, FirstStartWritesTheNewGameAndReadsItBack) {
  TestWorld tw;
  ASSERT_TRUE(tw.fileExists(PlayerData::kFile));
  // Read from the file and not from the profile, so this covers what was written. The fields
  // checked further down cover what was read back.
  ValueMap stored = storedClub(tw);
  // Every key as decimal text, the name as written.
  EXPECT_EQ(stored, PlayerData::newGameValues());
  EXPECT_EQ(stored.size(), 29u);
  EXPECT_EQ(stored["p14"], Value("14"));
  EXPECT_EQ(stored["p15"], Value("0"));
  EXPECT_EQ(stored["funds"], Value("10000000"));

  PlayerData* pd = profile(tw.world());
  ASSERT_NE(pd, nullptr);
  // Slots count from 1. The first fourteen hold the players of the same number and the last two
  // are empty, which is why emptyspots is 2.
  for (int n = 1; n <= 14; ++n) EXPECT_EQ(pd->pnumber[n], n) << "slot " << n;
  // An empty slot is not left blank: it reads as the name "empty", the letter "E" and a rating of
  // 0.
  EXPECT_EQ(pd->p[15], "empty");
  EXPECT_EQ(pd->ptype[16], "E");
  EXPECT_EQ(pd->pmain[16], 0);
  EXPECT_EQ(pd->emptyspots, 2);
  EXPECT_EQ(pd->formation, 1);
  EXPECT_EQ(pd->tactic, 2);
  EXPECT_EQ(pd->funds, 10000000);
  EXPECT_EQ(pd->morale, 75);
  EXPECT_EQ(pd->fitness, 75);
  EXPECT_EQ(pd->lasagna, 5);
  EXPECT_EQ(pd->drink, 5);
  EXPECT_EQ(pd->managerlevel, 0);
  EXPECT_EQ(pd->cupstage, 1);
  EXPECT_EQ(pd->managername, "SUUUUPER MANAGER");
  EXPECT_EQ(pd->managerxp, 0);
  EXPECT_EQ(pd->factor, 1);
  // The first forfeit check follows 30 frames after the start.
  EXPECT_EQ(pd->timer(PlayerData::kCheckForfeit), 30);
  // The names and ratings come from the database rows 1 to 14.
  PlayerRecord seven = readPlayerRecord(tw.storage(), 7);
  EXPECT_EQ(pd->p[7], seven.name);
  EXPECT_EQ(pd->pmain[7], seven.rating);
  EXPECT_EQ(pd->ptype[7], seven.letter);
}

TEST(PlayerDataTest, TheProfileLivesAcrossScreenChanges) {
  TestWorld tw;
  PlayerData* pd = profile(tw.world());
  tw.world().gotoScreen("Room2_mainmenu");
  // The same pointer shows that the profile was not made again, and the count below shows that the
  // new screen did not add a second one.
  EXPECT_EQ(profile(tw.world()), pd);
  EXPECT_EQ(tw.count("playerdata"), 1);
}

TEST(PlayerDataTest, GlobalsTakeTheirStartValuesAndStoredSettings) {
  TestWorld tw(withSavedClub(savedClub(), {{"profile data", "degrond", 2},
                                           {"profile data", "talk", 1},
                                           {"profile data", "draws", 4},
                                           {"profile data", "gf", 11},
                                           {"profile data", "ga", 9},
                                           {"profile data", "wnp", 2},
                                           {"profile data", "lnp", 3},
                                           {"profile data", "ec", 1}}));
  Globals& g = tw.globals();
  EXPECT_EQ(g.text("opponentname"), "none");
  EXPECT_EQ(g.text("playerreward"), "0");
  EXPECT_EQ(g.text("kickoffcomment"), "Time for another half...");
  for (const char* zero : {"teamdifference", "score", "redcard1", "redcardname22nd", "yellowcardc", "final",
                           "newplayerslot", "cupstage", "friendly", "popup", "stadiumboost", "impulse", "subbed"}) {
    // Checked before the value, so that a global that was never set cannot pass for one set to 0.
    ASSERT_TRUE(g.has(zero)) << zero;
    EXPECT_EQ(g.num(zero), 0) << zero;
  }
  // The stored key "degrond" is read into the global "stadiumlevel", so the two names have to be
  // kept in step.
  EXPECT_EQ(g.integer("stadiumlevel"), 2);
  EXPECT_EQ(g.integer("talk"), 1);
  PlayerData* pd = profile(tw.world());
  EXPECT_EQ(pd->draws, 4);
  EXPECT_EQ(pd->gf, 11);
  EXPECT_EQ(pd->ga, 9);
  EXPECT_EQ(pd->wnp, 2);
  EXPECT_EQ(pd->lnp, 3);
  EXPECT_EQ(pd->ec, 1);
  EXPECT_EQ(pd->totalplayed, 4);  // the draws count as matches played
}

TEST(PlayerDataTest, ASlotIsEmptyByTheNumericValueOfItsKey) {
  struct Case {
    Value stored;
    bool empty;
  };
  for (const Case& c : {Case{Value("0"), true}, Case{Value(0), true}, Case{Value("7"), false},
                        Case{Value(7), false}}) {
    SCOPED_TRACE(c.stored.isText() ? "text " + c.stored.text() : "number " + c.stored.text());
    TestWorld tw(withSavedClub(savedClub({{"p3", c.stored}})));
    PlayerData* pd = profile(tw.world());
    // The saved club has two empty slots to begin with, so emptying slot 3 makes three. Text and
    // number must be judged alike, or a "0" in text form would pass for a player.
    EXPECT_EQ(pd->emptyspots, c.empty ? 3 : 2);
    EXPECT_EQ(pd->pnumber[3], c.empty ? 0 : 7);
    EXPECT_EQ(pd->p[3] == "empty", c.empty);
  }
}

TEST(PlayerDataTest, DerivedValuesOfFourteenPlayersRatedFifty) {
  struct Case {
    int matches;
    double factor;
  };
  for (const Case& c : {Case{0, 1.0}, Case{25, 1.025}}) {
    SCOPED_TRACE(c.matches);
    TestWorld tw(withSavedClub(fourteenOf(kRatedFifty, {{"won", std::to_string(c.matches)}})));
    PlayerData* pd = profile(tw.world());
    EXPECT_EQ(pd->emptyspots, 2);
    // Fourteen players rated 50 add up to 700, at 500000 a point. The experience factor does not
    // touch this value, whereas it scales the total and the average below.
    EXPECT_EQ(pd->squadvalue, 700LL * 500000);
    EXPECT_NEAR(pd->squadtotal, 700.0 / 304 * c.factor, 1e-9);
    // 50 with no matches played, and 50 * 1.025 = 51.25 with 25 of them.
    EXPECT_NEAR(pd->playeraverage, 50 * c.factor, 1e-9);
    EXPECT_EQ(pd->totalplayed, c.matches);
  }
  TestWorld tw(withSavedClub(fourteenOf(kRatedFifty, {{"won", "25"}})));
  EXPECT_NEAR(profile(tw.world())->playeraverage, 51.25, 1e-9);
}

TEST(PlayerDataTest, ASquadWithoutPlayersAveragesZero) {
  ValueMap club = savedClub();
  // All sixteen slots are emptied. With nobody to divide by, the average must come out as 0.
  for (int n = 1; n <= 16; ++n) club["p" + std::to_string(n)] = "0";
  TestWorld tw(withSavedClub(club));
  PlayerData* pd = profile(tw.world());
  EXPECT_EQ(pd->emptyspots, 16);
  EXPECT_EQ(pd->playeraverage, 0);
  EXPECT_EQ(pd->squadvalue, 0);
  EXPECT_EQ(pd->squadtotal, 0);
}

TEST(PlayerDataTest, AStoredCareerGivesItsLevelWithoutAnnouncingIt) {
  TestWorld tw(withSavedClub(savedClub({{"won", "8"}, {"lost", "4"}})));
  PlayerData* pd = profile(tw.world());
  EXPECT_EQ(pd->totalplayed, 12);
  // 12 matches lie in the band from 10 to 20, which is level 1. The level is worked out from the
  // stored counts at the start, so it is not news and no toast may appear.
  EXPECT_EQ(pd->managerxp, 1);
  EXPECT_EQ(tw.globals().integer("managerxp"), 1);
  tw.run(40);
  EXPECT_EQ(tw.count("toast"), 0);
  // A save that finds the same level says nothing either.
  pd->arm(PlayerData::kSaveProfile, 1);
  tw.run(2);
  EXPECT_EQ(tw.count("toast"), 0);
}

TEST(PlayerDataTest, ShirtColourFollowsTheStoredIndex) {
  struct Case {
    // No value means that the setting is not stored at all, which must give the same green as an
    // index out of range.
    std::optional<int> kelmo;
    int index;
    Color colour;
  };
  const Case cases[] = {
      {std::nullopt, 1, colors::shirtGreen}, {1, 1, colors::shirtGreen}, {2, 2, colors::shirtBlue},
      {3, 3, colors::shirtRed},
      // An index from outside the three shirts is the new game's green.
      {0, 1, colors::shirtGreen}, {7, 1, colors::shirtGreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kelmo ? std::to_string(*c.kelmo) : "none");
    TestWorldOptions o;
    if (c.kelmo) o.settings.push_back({"profile data", "kelmo", *c.kelmo});
    TestWorld tw(o);
    EXPECT_EQ(profile(tw.world())->color1, c.index);
    // The global holds the colour as a plain number, so it is turned back into 32 bits before its
    // parts are compared. The top byte is the opacity.
    auto argb = static_cast<std::uint32_t>(tw.globals().num("color1"));
    EXPECT_EQ(Color::fromArgb(argb), c.colour);
    EXPECT_EQ(argb >> 24, 0xFFu);  // fully opaque
  }
}

TEST(PlayerDataTest, AStoredFormationOrTacticOutOfRangeIsTheNewGameValue) {
  struct Case {
    Value formation, tactic;
    int wantFormation, wantTactic;
  };
  // Formation and tactic are judged separately: in the last row the unreadable formation falls
  // back to 1 while the valid tactic 3 is kept. The first row shows that 4 and 5 are still in
  // range.
  const Case cases[] = {
      {Value("4"), Value("5"), 4, 5}, {Value(9), Value(2), 1, 2}, {Value("0"), Value(6), 1, 2},
      {Value(-3), Value("0"), 1, 2},  {Value("x"), Value(3), 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formation.text() + "/" + c.tactic.text());
    TestWorld tw(withSavedClub(savedClub({{"formation", c.formation}, {"tactic", c.tactic}})));
    PlayerData* pd = profile(tw.world());
    EXPECT_EQ(pd->formation, c.wantFormation);
    EXPECT_EQ(pd->tactic, c.wantTactic);
  }
}

// A save whose checksum holds may still come from an older or a broken build; what it holds is
// taken only as far as the game's own writers could have written it.
TEST(PlayerDataTest, AStoredClubIsHeldToWhatTheGameWrites) {
  // Written as its UTF-8 bytes. Twenty of these letters take 40 bytes and the limit is 18 letters,
  // or 36 bytes here, so a limit counted in bytes would cut the name far too short.
  const std::string e = "\xC3\xA9";  // one letter, two bytes
  std::string twentyEs, eighteenEs;
  for (int i = 0; i < 20; ++i) twentyEs += e;
  for (int i = 0; i < 18; ++i) eighteenEs += e;
  // The expected value is JSON because it may be text or a number, and it is compared directly
  // with the dump.
  struct Case {
    std::string key;
    Value stored;
    nlohmann::json loaded;  // the field, as the dump shows it
  };
  // Some values are pulled back to the nearest limit, such as morale from 500 to 150, while others
  // fall back to a start value, such as cup level 12 to 0. In "Jo\x01" "e\tSmith\n" the literal is
  // split because the hex escape would otherwise take in the "e". The control characters are
  // dropped from the name.
  const Case cases[] = {
      {"managername", std::string(100000, 'A'), std::string(18, 'A')},
      {"managername", twentyEs, eighteenEs},  // cut by letters, never inside one
      {"managername", "Jo\x01" "e\tSmith\n", "JoeSmith"},
      {"managername", "Old Name  ", "Old Name"},
      {"managername", 42, "42"},
      {"morale", 500, 150},
      {"morale", "149", 149},  // a team talk from 99
      {"morale", -3, 0},
      {"fitness", 250, 200},
      {"fitness", 115, 115},  // substitutions at half time
      {"fitness", -20, 0},
      {"funds", -4000000, -4000000},  // the developer buttons get there
      {"funds", "99999999999999999999999", INT64_MAX},
      {"cuplevel", 11, 11},
      {"cuplevel", 12, 0},
      {"cuplevel", -1, 0},
      {"cupstage", 0, 1},
      {"cupstage", 7, 7},
      {"managerlevel", -2, 0},
      {"lasagna", -1, 0},
      {"drink", "-7", 0},
      {"won", -3, 0},
      {"lost", -9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + " " + c.stored.text().substr(0, 30));
    TestWorld tw(withSavedClub(savedClub({{c.key, c.stored}})));
    nlohmann::json state;
    tw.world().dumpState(state);
    EXPECT_EQ(state["profile"][c.key], c.loaded);
    // The next save writes what was kept.
    profile(tw.world())->saveProfile();
    // Read from the file again, so a value that was corrected on loading must also replace the bad
    // one on disk.
    const Value back = storedClub(tw)[c.key];
    // Numbers are compared as doubles, which hold the largest 64-bit value only approximately.
    if (c.loaded.is_string())
      EXPECT_EQ(back.text(), c.loaded.get<std::string>());
    else
      EXPECT_EQ(back.num(), c.loaded.get<double>());
  }
}

TEST(PlayerDataTest, StoredSettingsAreHeldToWhatTheGameWrites) {
  struct Case {
    std::string key;
    double stored;
    std::string field;  // a field of the dump, or a global after "global "
    double loaded;
  };
  // The stadium level is pulled back to its nearest limit, so 9 becomes 3 and -1 becomes 0. By
  // contrast "ec" and "talk" fall back to 0 from a value that is too high, since 5 and 4 do not
  // become 1.
  const Case cases[] = {
      {"draws", -1, "draws", 0},
      {"gf", -2, "gf", 0},
      {"ga", 5, "ga", 5},
      {"wnp", -4, "wnp", 0},
      {"lnp", -1, "lnp", 0},
      {"ec", 1, "ec", 1},
      {"ec", 5, "ec", 0},
      {"degrond", 9, "global stadiumlevel", 3},
      {"degrond", -1, "global stadiumlevel", 0},
      {"degrond", 2, "global stadiumlevel", 2},
      {"talk", 4, "global talk", 0},
      {"talk", 1, "global talk", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + " " + std::to_string(c.stored));
    TestWorld tw(withSavedClub(savedClub(), {{"profile data", c.key, c.stored}}));
    nlohmann::json state;
    tw.world().dumpState(state);
    const std::string global = "global ";
    // rfind() from position 0 tests for the prefix alone. What follows it is the name of the
    // global.
    if (c.field.rfind(global, 0) == 0)
      EXPECT_EQ(tw.globals().num(c.field.substr(global.size())), c.loaded);
    else
      EXPECT_EQ(state["profile"][c.field], c.loaded);
  }
}

TEST(PlayerDataTest, PlayerRecordsOfTheDatabase) {
  // A player's number is the index of his row, so row 0 belongs to nobody. Only the first column
  // is read, as name, letter and rating split by semicolons.
  const CsvGrid grid = {
      {"never read;G;99"},
      {"Ann Ok;M;77"},
      {"Bo Far;D;123", "other columns are not read"},
      {"Ci Long;A;4567"},   // at most three digits
      {"No Semicolons"},
      {"Only One;D"},
      {"Letter Run;DX;50"}, // the letter is one character
      {""},
      {},
      {"Neg;G;-5"},
  };
  struct Case {
    std::int64_t number;
    std::string name, letter;
    std::int64_t rating;
  };
  // Numbers of 0 and below mean an empty slot, whereas a positive number without a readable row
  // gives the placeholder. Number 10 is the first one past the end of the grid. A rating of 4567
  // is cut to 456, and -5 reads as 0.
  const Case cases[] = {
      {1, "Ann Ok", "M", 77},  {2, "Bo Far", "D", 123},  {3, "Ci Long", "A", 456},
      {0, "empty", "E", 0},    {-4, "empty", "E", 0},
      // Rows the game cannot read hold a placeholder player.
      {4, kPlaceholderName, "E", 0}, {5, kPlaceholderName, "E", 0}, {6, kPlaceholderName, "E", 0},
      {7, kPlaceholderName, "E", 0}, {8, kPlaceholderName, "E", 0}, {10, kPlaceholderName, "E", 0},
      {1000, kPlaceholderName, "E", 0},
      {9, "Neg", "G", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    PlayerRecord r = readPlayerRecord(grid, c.number);
    EXPECT_EQ(r.name, c.name);
    EXPECT_EQ(r.letter, c.letter);
    EXPECT_EQ(r.rating, c.rating);
  }
}

TEST(PlayerDataTest, APlayerWithoutADatabaseRowKeepsHisSlot) {
  TestWorld tw(withSavedClub(fourteenOf(kRatedFifty, {{"p5", "999"}})));
  PlayerData* pd = profile(tw.world());
  // The number is kept although no row belongs to it, and the slot still counts as taken. The
  // average is made over the thirteen rated players, so it stays at 50 and does not drop to 650 /
  // 14.
  EXPECT_EQ(pd->pnumber[5], 999);
  EXPECT_EQ(pd->p[5], kPlaceholderName);
  EXPECT_EQ(pd->pmain[5], 0);
  EXPECT_EQ(pd->ptype[5], "E");
  EXPECT_EQ(pd->emptyspots, 2);
  EXPECT_NEAR(pd->playeraverage, 50, 1e-9);  // a player without a rating does not lower it
  // A save keeps his number.
  pd->arm(PlayerData::kSaveProfile, 1);
  tw.run(1);
  EXPECT_EQ(storedClub(tw)["p5"].integer(), 999);
}

TEST(PlayerDataTest, ADamagedSaveIsReadFromItsBackup) {
  TestWorldOptions o;
  o.beforeStart = [](Host& h) {
    // Two saves are needed: the second one turns the first into the backup. Once the main file is
    // overwritten with garbage, the 7 wins of the first save are the newest good copy.
    h.storage().saveMap(PlayerData::kFile, savedClub({{"won", "7"}}));
    h.storage().saveMap(PlayerData::kFile, savedClub({{"won", "9"}}));
    std::ofstream(h.storage().saveDir() / PlayerData::kFile, std::ios::binary | std::ios::trunc) << "garbage";
  };
  TestWorld tw(o);
  EXPECT_EQ(profile(tw.world())->won, 7);
}

TEST(PlayerDataTest, ADamagedSaveWithoutBackupIsKeptAsideAndTheClubStartsAnew) {
  TestWorldOptions o;
  o.files = {{PlayerData::kFile, "garbage"}};
  TestWorld tw(o);
  EXPECT_EQ(profile(tw.world())->funds, 10000000);
  EXPECT_EQ(storedClub(tw), PlayerData::newGameValues());
  bool keptAside = false;
  // Only the start of the name is compared, since what follows the prefix is not fixed here.
  for (const auto& e : std::filesystem::directory_iterator(tw.saveDir()))
    if (e.path().filename().string().rfind("baseplayers.dat.bad-", 0) == 0) keptAside = true;
  EXPECT_TRUE(keptAside);
}

TEST(PlayerDataTest, AReloadThatFindsNoGoodCopyKeepsTheClubInMemory) {
  // These values all differ from those of a new game, so a reload that fell back to a fresh club
  // would show at once. The backup is damaged as well, or the reload would simply read that.
  TestWorld tw(withSavedClub(savedClub({{"funds", "3000000"}, {"p15", "40"}, {"won", "12"}})));
  PlayerData* pd = profile(tw.world());
  ASSERT_EQ(pd->funds, 3000000);
  for (const char* name : {"baseplayers.dat", "baseplayers.dat.bak"})
    std::ofstream(tw.saveDir() / name, std::ios::binary | std::ios::trunc) << "garbage";
  pd->reloadProfile();
  EXPECT_EQ(pd->funds, 3000000);
  EXPECT_EQ(pd->pnumber[15], 40);
  EXPECT_EQ(pd->won, 12);
  // 12 wins still give level 1, so the derived values survive the failed reload along with the
  // stored ones.
  EXPECT_EQ(pd->managerxp, 1);
}

TEST(PlayerDataTest, TheDumpShowsEveryFieldUnderItsOwnName) {
  TestWorld tw;
  nlohmann::json state;
  tw.world().dumpState(state);
  const nlohmann::json& prof = state["profile"];
  std::vector<std::string> names = {"formation", "tactic", "managername", "funds", "cuplevel", "cupstage",
                                    "managerlevel", "morale", "fitness", "lasagna", "drink", "won", "lost",
                                    "draws", "gf", "ga", "wnp", "lnp", "ec", "color1", "basicvalue",
                                    "emptyspots", "squadvalue", "squadtotal", "playeraverage", "totalplayed",
                                    "managerxp", "factor", "thresh2", "thresh", "progress", "lineupavg",
                                    "teamtotal", "teamtotal2"};
  // Each slot adds four names, for example p1, p1main, p1type and p1number.
  for (int n = 1; n <= 16; ++n)
    for (const char* suffix : {"", "main", "type", "number"}) names.push_back("p" + std::to_string(n) + suffix);
  // Only missing names fail here. A field added to the dump later does not, so it has to be added
  // to the list above to be covered.
  for (const auto& n : names) EXPECT_TRUE(prof.contains(n)) << n;
  EXPECT_EQ(prof["funds"], 10000000);
  EXPECT_EQ(prof["managername"], "SUUUUPER MANAGER");
  EXPECT_EQ(prof["p15"], "empty");
  // The snapshot shows only once it was taken.
  EXPECT_FALSE(prof.contains("p1s"));
  // The snapshot's fields carry an extra "s": p1s is the number of the player in slot 1 and
  // "formations" is the formation, both 1 in a new game. The state is dumped again because the
  // earlier dump does not follow the profile.
  profile(tw.world())->snapshotLineup();
  tw.world().dumpState(state);
  EXPECT_EQ(state["profile"]["p1s"], 1);
  EXPECT_EQ(state["profile"]["formations"], 1);
}

}  // namespace
}  // namespace tovik::test
