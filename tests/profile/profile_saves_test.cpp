// The profile's saves as other screens ask for them: line-up, profile, the kick-off snapshot and
// its restore, the level-up notification, the warning when saves fail, and the developer buttons.
#include <gtest/gtest.h>

#include "platform/numbers.h"
#include "profile/developer_buttons.h"
#include "profile/profile_fixture.h"
#include "profile/profile_notices.h"
#include "shell/effects/toast.h"

namespace tovik::test {
namespace {

// Index i stands for slot i + 1, so want[0] is slot 1. Slots 1 to 14 hold players 1 to 14, and the
// 0 in slots 15 and 16 marks them empty.
std::vector<std::int64_t> newGameSlots() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 0}; }

// The squad is deliberately out of order: player 12 stands in slot 1, player 1 in slot 12 and
// player 11 in slot 16. A save that went by player number instead of place number would fail. Its
// single 0, in slot 15, is what makes emptyspots 1.
TEST(ProfileSavesTest, SaveLineupStoresThePlacesAndReadsThemBack) {
  TestWorld tw;
  PlayerData* pd = profile(tw.world());
  std::vector<std::int64_t> squad = {12, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 1, 13, 14, 0, 11};
  placeSquad(tw.world(), squad);
  pd->formation = 4;
  pd->funds = 7500000;
  pd->arm(PlayerData::kSaveLineup, 1);
  tw.run(1);
  EXPECT_EQ(storedSlots(tw), squad);
  ValueMap m = storedClub(tw);
  // Pins the number of stored entries, so a save that drops or adds a key fails here even when the
  // values checked below are right.
  EXPECT_EQ(m.size(), 29u);
  EXPECT_EQ(m["formation"].integer(), 4);
  EXPECT_EQ(m["funds"].integer(), 7500000);
  // Read back: names and derived values are fresh.
  EXPECT_EQ(pd->pnumber[1], 12);
  // pnumber and p count slots from 1, so squad[0] belongs to p[1]. The expected name comes from
  // the database record, which keeps the test independent of the names in it.
  EXPECT_EQ(pd->p[1], readPlayerRecord(tw.storage(), 12).name);
  EXPECT_EQ(pd->pnumber[15], 0);
  EXPECT_EQ(pd->p[15], "empty");
  EXPECT_EQ(pd->pnumber[11], 15);
  EXPECT_EQ(pd->emptyspots, 1);
}

TEST(ProfileSavesTest, SaveLineupWithoutPlacesLeavesTheSaveAlone) {
  TestWorld tw;
  std::string before = tw.fileText(PlayerData::kFile);
  PlayerData* pd = profile(tw.world());
  // A changed field in memory: had the save gone ahead without places, the new funds would show up
  // as a difference in the file text.
  pd->funds = 1;
  pd->arm(PlayerData::kSaveLineup, 1);
  tw.run(2);
  EXPECT_EQ(tw.fileText(PlayerData::kFile), before);
  EXPECT_EQ(storedSlots(tw), newGameSlots());
}

// The second place changes after the first request was armed, yet the one save stores both 15 and
// 16: the numbers are taken from the places when the save runs, not when it is asked for.
TEST(ProfileSavesTest, TwoLineupRequestsMergeIntoOneRunAtTheLaterCount) {
  TestWorld tw;
  PlayerData* pd = profile(tw.world());
  placeSquad(tw.world(), newGameSlots());
  auto places = tw.world().all<TestPlace>();
  places[0]->playernumber = 15;          // a card drop...
  pd->arm(PlayerData::kSaveLineup, 3);
  tw.run(1);
  places[1]->playernumber = 16;          // ...and a formation tap a frame later
  pd->arm(PlayerData::kSaveLineup, 2);
  tw.run(1);                             // the first request's count would have run out here
  EXPECT_EQ(storedSlots(tw), newGameSlots());
  tw.run(1);
  std::vector<std::int64_t> want = newGameSlots();
  want[0] = 15;
  want[1] = 16;
  EXPECT_EQ(storedSlots(tw), want);
  // -1 means nothing is pending, so the merged request leaves no second run behind.
  EXPECT_EQ(pd->timer(PlayerData::kSaveLineup), -1);
}

TEST(ProfileSavesTest, TheBoardTapStoresThePreMatchLineupAgain) {
  TestWorld tw;
  PlayerData* pd = profile(tw.world());
  pd->formation = 3;
  pd->tactic = 2;
  placeSquad(tw.world(), newGameSlots());
  pd->arm(PlayerData::kSnapshotLineup, 1);  // PLAY before the first half
  tw.run(1);
  // Half-time: a substitution, another formation and tactic.
  auto places = tw.world().all<TestPlace>();
  // places[3] and places[12] are slots 4 and 13. Indexing this way relies on the places being
  // listed in the order placeSquad created them.
  std::swap(places[3]->playernumber, places[12]->playernumber);
  pd->formation = 2;
  pd->tactic = 5;
  // The tap on the full-time board.
  pd->arm(PlayerData::kSaveLineup, 1);
  // The restore is armed one frame behind the save so that it has the last word. After the first
  // frame the file holds the half-time line-up with formation 2; after the second it holds the
  // kick-off line-up with formation 3 and tactic 2.
  pd->arm(PlayerData::kRestoreLineup, 2);
  tw.run(1);
  std::vector<std::int64_t> substituted = newGameSlots();
  std::swap(substituted[3], substituted[12]);
  EXPECT_EQ(storedSlots(tw), substituted);
  EXPECT_EQ(storedClub(tw)["formation"].integer(), 2);
  tw.run(1);
  EXPECT_EQ(storedSlots(tw), newGameSlots());
  EXPECT_EQ(storedClub(tw)["formation"].integer(), 3);
  EXPECT_EQ(storedClub(tw)["tactic"].integer(), 2);
  EXPECT_EQ(pd->formation, 3);
  EXPECT_EQ(pd->tactic, 2);
  EXPECT_EQ(pd->pnumber[4], 4);
}

TEST(ProfileSavesTest, RestoreBeforeAnySnapshotDoesNothing) {
  TestWorld tw;
  std::string before = tw.fileText(PlayerData::kFile);
  PlayerData* pd = profile(tw.world());
  // Formation 4 exists only in memory, so a restore from an unfilled snapshot would be caught
  // either by this field changing or by the file text changing.
  pd->formation = 4;
  pd->arm(PlayerData::kRestoreLineup, 1);
  tw.run(2);
  EXPECT_EQ(tw.fileText(PlayerData::kFile), before);
  EXPECT_EQ(pd->formation, 4);
}

// No places stand on the screen here: unlike the line-up save, this one takes the slots from
// pnumber. A new game has slots 15 and 16 empty, so filling 16 must bring emptyspots from 2 to 1,
// and funds go from 10000000 to 6000000.
TEST(ProfileSavesTest, SaveProfileStoresTheFieldsAsChanged) {
  TestWorld tw;
  PlayerData* pd = profile(tw.world());
  // A purchase: the new player into slot 16, funds down.
  pd->pnumber[16] = 150;
  pd->funds -= 4000000;
  pd->lasagna = 2;
  pd->arm(PlayerData::kSaveProfile, 1);
  tw.run(1);
  ValueMap m = storedClub(tw);
  EXPECT_EQ(m["p16"].integer(), 150);
  EXPECT_EQ(m["funds"].integer(), 6000000);
  EXPECT_EQ(m["lasagna"].integer(), 2);
  EXPECT_EQ(pd->emptyspots, 1);
  EXPECT_EQ(pd->p[16], readPlayerRecord(tw.storage(), 150).name);
}

// After a failed write the fields must not be reloaded from the old file, which would set funds
// back to 10000000 and empty slot 15 again. The derived emptyspots still follows the fields in
// memory, hence 1.
TEST(ProfileSavesTest, AFailedWriteKeepsWhatThePlayerDid) {
  TestWorld tw;
  PlayerData* pd = profile(tw.world());
  pd->funds = 2500000;
  pd->pnumber[15] = 20;
  tw.storage().failNextWriteAfter(8);
  pd->arm(PlayerData::kSaveProfile, 1);
  tw.run(1);
  EXPECT_EQ(pd->funds, 2500000);
  EXPECT_EQ(pd->pnumber[15], 20);
  EXPECT_EQ(pd->emptyspots, 1);
  EXPECT_EQ(storedClub(tw)["funds"].integer(), 10000000);  // the old save is still whole
}

// The notification on screen, if it is the warning that saves fail; taken off so that the next
// one can be told apart.
bool takeSaveWarning(TestWorld& tw) {
  auto* t = tw.first<Toast>();
  if (!t) return false;
  // A toast with another text fails the test here but still counts as taken, so the return value
  // only tells whether a toast was showing.
  EXPECT_EQ(t->message, ProfileNotices::kSavesFailing);
  tw.world().removeAll("toast");
  tw.run(1);
  return true;
}

TEST(ProfileSavesTest, FailingSavesAreToldOnceUntilASaveWorksAgain) {
  TestWorld tw;
  PlayerData* pd = profile(tw.world());
  // Makes sure no warning is left from the start, which the first step would otherwise mistake for
  // its own.
  ASSERT_FALSE(takeSaveWarning(tw));
  struct Step {
    bool fails, told;
  };
  // Steps 2 and 3 fail silently because step 1 was told. The working save in step 4 rearms the
  // warning, so step 5 is told again, and so is step 8 after two working saves.
  const Step steps[] = {{true, true},  {true, false},  {true, false}, {false, false},
                        {true, true},  {false, false}, {false, false}, {true, true}};
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(n++);
    // The fault covers one write only, so each failing step has to set it again.
    if (s.fails) tw.storage().failNextWriteAfter(8);
    // Moves funds away from whatever is stored, so file and field agree only if this step's own
    // write worked. After three failures the file still says 10000000 while funds is 10000003;
    // step 4 then stores 10000004.
    pd->funds += 1;
    pd->arm(PlayerData::kSaveProfile, 1);
    tw.run(1);
    EXPECT_EQ(takeSaveWarning(tw), s.told);
    // Every save is tried afresh.
    EXPECT_EQ(storedClub(tw)["funds"].integer() == pd->funds, !s.fails);
  }
}

// A failure left to the next profile (a restart follows it) is old news once a save works.
TEST(ProfileSavesTest, AWarningLeftForLaterIsDroppedWhenASaveWorks) {
  TestWorld tw;
  int told = 0;
  // The callback stands in for the toast and counts how often a message would be shown.
  ProfileNotices notices([&](World&, const std::string&, const std::string&) { ++told; });
  notices.saved(false);
  notices.saved(true);
  notices.tellPending(tw.world());
  EXPECT_EQ(told, 0);
  // Two failures before anyone tells them make one message, and telling it clears it: the second
  // tellPending adds nothing, so told ends at 1.
  notices.saved(false);
  notices.saved(false);
  notices.tellPending(tw.world());
  notices.tellPending(tw.world());
  EXPECT_EQ(told, 1);
}

// The tenth win raises managerxp to 1 in the same save whose write fails, so both messages are due
// at once and the warning has to be the one showing.
TEST(ProfileSavesTest, TheSaveWarningStaysOverALevelUp) {
  TestWorld tw(withSavedClub(savedClub({{"won", "9"}})));
  PlayerData* pd = profile(tw.world());
  pd->won = 10;
  tw.storage().failNextWriteAfter(8);
  pd->arm(PlayerData::kSaveProfile, 1);
  tw.run(1);
  EXPECT_EQ(pd->managerxp, 1);
  EXPECT_TRUE(takeSaveWarning(tw));
}

TEST(ProfileSavesTest, AFailureAtTheStartOrBeforeARestartIsToldByTheNewProfile) {
  {
    SCOPED_TRACE("first start");
    TestWorldOptions o;
    // The hook runs before the game starts, so the fault hits the writing of the new club. That is
    // why no profile file exists afterwards.
    o.beforeStart = [](Host& h) { h.storage().failNextWriteAfter(8); };
    TestWorld tw(o);
    ASSERT_FALSE(tw.fileExists(PlayerData::kFile));
    EXPECT_EQ(profile(tw.world())->funds, 10000000);  // the new game is played all the same
    EXPECT_TRUE(takeSaveWarning(tw));
  }
  {
    SCOPED_TRACE("Clear Data");
    TestWorldOptions o;
    o.dev = true;
    TestWorld tw(o);
    tw.world().gotoScreen("Room_shopmain");
    tw.run(1);
    ASSERT_TRUE(tw.tapOn("cleardata"));
    tw.run(29);
    // The reset comes 30 frames after the tap. Setting the fault after 29 makes it hit the writes
    // of the restart frame, when only the new profile is left to tell of it.
    tw.storage().failNextWriteAfter(8);
    tw.run(1);
    ASSERT_EQ(tw.currentScreen(), "Room0_loadscreen");
    EXPECT_TRUE(takeSaveWarning(tw));
  }
}

TEST(ProfileSavesTest, ANewExperienceLevelIsAnnouncedOnce) {
  struct Case {
    int before, after;
    std::string percent;
  };
  // Each pair is one win below a level and the win that reaches it.
  const Case cases[] = {{9, 10, "1.00"}, {19, 20, "2.50"}, {549, 550, "10.60"}, {9999, 10000, "15.00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    TestWorld tw(withSavedClub(savedClub({{"won", std::to_string(c.before)}})));
    PlayerData* pd = profile(tw.world());
    tw.run(2);
    // Loading a club that already has wins must not be announced as a new level.
    ASSERT_EQ(tw.count("toast"), 0);
    // A booked win, then the save of the board tap.
    pd->won = c.after;
    pd->arm(PlayerData::kSaveProfile, 1);
    tw.run(1);
    auto* t = tw.first<Toast>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->message, "Boom! levelled up as a manager!");
    EXPECT_EQ(t->message2, "You boost your teamstrenght " + c.percent + "%");
    EXPECT_EQ(tw.globals().integer("managerxp"), pd->managerxp);
    // Later saves within the band say nothing.
    tw.world().removeAll("toast");
    tw.run(1);
    pd->won = c.after + 1;
    pd->arm(PlayerData::kSaveProfile, 1);
    // One save of each kind, a frame apart, both with a win count just past the threshold, such as
    // 11 after 10. Neither may announce the level again.
    pd->arm(PlayerData::kSaveLineup, 2);
    placeSquad(tw.world(), newGameSlots());
    tw.run(3);
    EXPECT_EQ(tw.count("toast"), 0);
  }
}

TEST(ProfileSavesTest, ForfeitWatchRunsEverySixtyFramesAndAfterANavigation) {
  TestWorld tw;
  PlayerData* pd = profile(tw.world());
  ASSERT_EQ(pd->timer(PlayerData::kCheckForfeit), 30);
  tw.run(30);
  EXPECT_EQ(pd->timer(PlayerData::kCheckForfeit), 60);
  tw.run(20);
  // A menu navigation's follow-up replaces the pending check: one check 10 frames later, then the
  // rhythm starts again from there.
  tw.world().broadcastNavigation(10);
  tw.run(1);
  // The regular check had 40 frames left. It must be switched off while the navigation's check is
  // pending, or both would run.
  EXPECT_EQ(pd->timer(PlayerData::kCheckForfeit), -1);
  tw.run(9);
  EXPECT_EQ(pd->timer(PlayerData::kCheckForfeit), 60);
}

// Developer mode, on the shop screen where the developer buttons stand.
TestWorldOptions dev(TestWorldOptions o) {
  o.dev = true;
  return o;
}
void toShop(TestWorld& tw) {
  tw.world().gotoScreen("Room_shopmain");
  tw.run(1);
}

TEST(ProfileSavesTest, DeveloperButtonsShowOnlyInDeveloperMode) {
  // This variable hides the helper dev inside the loop, so the options are filled in by hand.
  for (bool dev : {false, true}) {
    SCOPED_TRACE(dev);
    TestWorldOptions o;
    o.dev = dev;
    TestWorld tw(o);
    tw.world().gotoScreen("Room_shopmain");
    tw.run(1);
    for (const char* k : {"cleardata", "clearwinslosses", "managerlevelplus"}) EXPECT_EQ(tw.count(k), dev ? 1 : 0) << k;
  }
}

TEST(ProfileSavesTest, DeveloperButtonsLieWhollyInTheAlwaysVisibleCentre) {
  TestWorld tw(dev({}));
  toShop(tw);
  // The 1334 x 750 centre of the play area, which every display shows.
  const Box centre{208, 125, 1542, 875};
  // Collects the areas already checked, so each button is compared with those before it and every
  // pair is covered once. Areas may share an edge but not overlap.
  std::vector<Box> boxes;
  for (const char* k : {"cleardata", "clearwinslosses", "managerlevelplus"}) {
    SCOPED_TRACE(k);
    Component* b = tw.first(k);
    ASSERT_NE(b, nullptr);
    std::optional<Box> a = b->hitArea();
    ASSERT_TRUE(a.has_value());
    EXPECT_GE(a->x1, centre.x1);
    EXPECT_LE(a->x2, centre.x2);
    EXPECT_GE(a->y1, centre.y1);
    EXPECT_LE(a->y2, centre.y2);
    // A tap meant for one button must never reach its neighbour.
    for (const Box& o : boxes) EXPECT_TRUE(a->y1 >= o.y2 || a->y2 <= o.y1 || a->x1 >= o.x2 || a->x2 <= o.x1);
    boxes.push_back(*a);
  }
}

TEST(ProfileSavesTest, ClearDataStartsANewClubAndKeepsTheSettings) {
  TestWorldOptions o = withSavedClub(savedClub({{"formation", "2"}, {"funds", "3000000"}, {"won", "30"},
                                                {"p15", "77"}, {"managerlevel", "4"}}),
                                     {{"profile data", "draws", 3},
                                      {"profile data", "gf", 21},
                                      {"profile data", "degrond", 2},
                                      {"profile data", "gdpr", 1}});
  o.dev = true;
  // withSavedClub puts its own work in beforeStart. Keeping that function and calling it first
  // from the new one is needed, since plain replacement would lose the saved club.
  auto club = o.beforeStart;
  o.beforeStart = [club](Host& h) {
    club(h);
    h.storage().saveMap("claimplayers.dat", {{"p16", "205"}, {"claimable", 1}});
    h.storage().saveMap("transferdata.dat", {{"150", 1}, {"77", 1}});
  };
  TestWorld tw(std::move(o));
  tw.world().gotoScreen("Room_shopmain");
  tw.run(1);
  std::string settingsBefore = tw.fileText("tempdat.ini");
  ASSERT_TRUE(tw.tapOn("cleardata"));
  // Up to frame 29 nothing may have changed, neither screen nor funds; the reset and the restart
  // both show at frame 30.
  tw.run(29);
  EXPECT_EQ(tw.currentScreen(), "Room_shopmain");
  EXPECT_EQ(profile(tw.world())->funds, 3000000);
  tw.run(1);
  // Restarted from the loading screen with the reset club.
  EXPECT_EQ(tw.currentScreen(), "Room0_loadscreen");
  PlayerData* pd = profile(tw.world());
  ASSERT_NE(pd, nullptr);
  EXPECT_EQ(pd->formation, 3);
  EXPECT_EQ(pd->morale, 50);
  EXPECT_EQ(pd->fitness, 50);
  EXPECT_EQ(pd->funds, 10000000);
  EXPECT_EQ(pd->won, 0);
  EXPECT_EQ(pd->managerlevel, 0);
  EXPECT_EQ(pd->emptyspots, 2);
  for (int n = 1; n <= 14; ++n) EXPECT_EQ(pd->pnumber[n], n);
  EXPECT_EQ(storedClub(tw), PlayerData::newGameValues(true));
  // What lives elsewhere stays.
  EXPECT_EQ(pd->draws, 3);
  EXPECT_EQ(pd->gf, 21);
  EXPECT_EQ(tw.globals().integer("stadiumlevel"), 2);
  EXPECT_EQ(tw.fileText("tempdat.ini"), settingsBefore);
  EXPECT_EQ(tw.storage().loadMap("claimplayers.dat")->at("p16"), Value("205"));
  EXPECT_TRUE(tw.storage().loadMap("transferdata.dat")->empty());
}

TEST(ProfileSavesTest, ResetMatchcountGivesFortyLostMatches) {
  TestWorldOptions o = withSavedClub(savedClub({{"won", "7"}, {"lost", "2"}}), {{"profile data", "draws", 3}});
  TestWorld tw(dev(std::move(o)));
  toShop(tw);
  ASSERT_TRUE(tw.tapOn("clearwinslosses"));
  // Read before any frame has run: the tap itself stores the new counts, and only the restart
  // waits, until frame 10.
  ValueMap m = storedClub(tw);
  EXPECT_EQ(m["lost"].integer(), 40);
  EXPECT_EQ(m["won"].integer(), 0);
  // The fallback of -1 tells a stored 0 from a missing entry.
  EXPECT_EQ(tw.storage().readNumber("profile data", "draws", -1), 0);
  tw.run(9);
  EXPECT_EQ(tw.currentScreen(), "Room_shopmain");
  tw.run(1);
  EXPECT_EQ(tw.currentScreen(), "Room0_loadscreen");
  PlayerData* pd = profile(tw.world());
  EXPECT_EQ(pd->won, 0);
  EXPECT_EQ(pd->lost, 40);
  EXPECT_EQ(pd->draws, 0);
  EXPECT_EQ(pd->totalplayed, 40);
  // Lost matches count towards this level too: with no wins, 40 matches give 4.
  EXPECT_EQ(pd->managerxp, 4);
}

TEST(ProfileSavesTest, ManagerLevelPlusRaisesTheCareerLevelByOne) {
  struct Case {
    Value stored;
    int want;
  };
  // The level may be stored as text or as a number, and both must be raised arithmetically: "0" to
  // 1 and 5 to 6.
  for (const Case& c : {Case{Value("0"), 1}, Case{Value(5), 6}}) {
    SCOPED_TRACE(c.want);
    TestWorld tw(dev(withSavedClub(savedClub({{"managerlevel", c.stored}}))));
    toShop(tw);
    ASSERT_TRUE(tw.tapOn("managerlevelplus"));
    tw.run(1);
    EXPECT_EQ(storedClub(tw)["managerlevel"].integer(), c.want);
    // The screen name is the same before and after, so only a new component id shows that the
    // screen was rebuilt. The old button lasts through frame 9 and is replaced at frame 10.
    std::uint64_t button = tw.first("managerlevelplus")->id();
    tw.run(8);
    EXPECT_EQ(tw.first("managerlevelplus")->id(), button);
    tw.run(1);
    // The shop screen is built anew.
    EXPECT_EQ(tw.currentScreen(), "Room_shopmain");
    ASSERT_NE(tw.first("managerlevelplus"), nullptr);
    EXPECT_NE(tw.first("managerlevelplus")->id(), button);
    EXPECT_EQ(profile(tw.world())->managerlevel, c.want);
  }
}

}  // namespace
}  // namespace tovik::test
