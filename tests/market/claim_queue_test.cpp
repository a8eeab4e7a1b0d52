// The claim queue file claimplayers.dat: made when missing, filled from the highest slot down,
// counted also when full, empty slots told by their value as a number, and a damaged file read
// as missing without a crash.
#include <gtest/gtest.h>

#include "market/claims_fixture.h"

namespace tovik::test {
namespace {

ClaimQueue queueOf(TestWorld& tw) { return loadClaimQueue(tw.storage()); }

TEST(ClaimQueue, AMissingFileIsMadeWithSeventeenZeros) {
  TestWorld tw(marketWorld());
  ASSERT_FALSE(tw.fileExists(claimfile::kQueue));
  const ClaimQueue q = queueOf(tw);
  EXPECT_EQ(q.claimable, 0);
  for (int p = 1; p <= 16; ++p) EXPECT_TRUE(q.empty(p)) << p;
  const std::optional<ValueMap> stored = tw.storage().loadMap(claimfile::kQueue);
  ASSERT_TRUE(stored);
  EXPECT_EQ(*stored, claimQueueMap({}, Value("0")));
  EXPECT_EQ(stored->size(), 17u);
}

TEST(ClaimQueue, PlayersFillTheQueueFromTheTopAndAreCounted) {
  TestWorld tw(marketWorld());
  queueRewardPlayer(tw.world(), 204);
  queueRewardPlayer(tw.world(), 205);
  queueRewardPlayer(tw.world(), 206);
  std::vector<std::string> want(16, "0");
  want[15] = "204";
  want[14] = "205";
  want[13] = "206";
  EXPECT_EQ(storedQueueSlots(tw), want);
  EXPECT_EQ(storedClaimable(tw), 3);
  EXPECT_EQ(tw.globals().text(global::playerreward), "206");
}

TEST(ClaimQueue, AFullQueueStoresNothingButStillCountsThePlayer) {
  const std::vector<std::string> full(16, "204");
  TestWorld tw(marketWorld({}, {{claimfile::kQueue, claimQueueMap(full, Value(16))}}));
  queueRewardPlayer(tw.world(), 205);
  EXPECT_EQ(storedQueueSlots(tw), full);
  EXPECT_EQ(storedClaimable(tw), 17);
  EXPECT_EQ(tw.globals().text(global::playerreward), "205");
}

// What a slot may hold as stored: whatever equals 0 as a number is an empty slot, which the next
// reward player fills (p16 is the highest, so it comes first when empty).
TEST(ClaimQueue, AValueThatIsZeroAsANumberIsAnEmptySlot) {
  struct Case {
    Value stored;
    bool empty;
  };
  for (const Case& c : {Case{Value("0"), true}, Case{Value(0), true}, Case{Value("0.0"), true},
                        Case{Value(" 0"), true}, Case{Value("none"), true}, Case{Value(""), true},
                        Case{Value("204"), false}, Case{Value(204), false}}) {
    SCOPED_TRACE(c.stored.text());
    ValueMap m = claimQueueMap({}, Value(1));
    m["p16"] = c.stored;
    TestWorld tw(marketWorld({}, {{claimfile::kQueue, m}}));
    EXPECT_EQ(queueOf(tw).empty(16), c.empty);
    queueRewardPlayer(tw.world(), 206);
    const std::vector<std::string> slots = storedQueueSlots(tw);
    EXPECT_EQ(slots[15], c.empty ? "206" : c.stored.text());
    EXPECT_EQ(slots[14], c.empty ? "0" : "206");
    EXPECT_EQ(storedClaimable(tw), 2);
  }
}

// Damage of every kind: the game never crashes on it. Unreadable bytes with no good copy are put
// aside and the queue starts anew; a count the game could not have written is held to its bounds;
// keys the queue does not know stay in the file.
TEST(ClaimQueue, ADamagedFileNeverStopsTheQueue) {
  {
    TestWorldOptions o = marketWorld();
    o.files.push_back({claimfile::kQueue, "TVK\x01 not a map at all"});
    TestWorld tw(o);
    queueRewardPlayer(tw.world(), 204);
    EXPECT_EQ(storedQueueSlots(tw)[15], "204");
    EXPECT_EQ(storedClaimable(tw), 1);
    bool putAside = false;
    for (const auto& e : std::filesystem::directory_iterator(tw.saveDir()))
      putAside |= e.path().filename().string().rfind(std::string(claimfile::kQueue) + ".bad-", 0) == 0;
    EXPECT_TRUE(putAside);
  }
  struct Count {
    Value stored;
    double afterQueue;
  };
  for (const Count& c : {Count{Value(-5), 1}, Count{Value("lots"), 1}, Count{Value(1e300), 1000000},
                         Count{Value("7"), 8}}) {
    SCOPED_TRACE(c.stored.text());
    ValueMap m = claimQueueMap({}, c.stored);
    m["note"] = Value("kept");
    m.erase("p3");
    TestWorld tw(marketWorld({}, {{claimfile::kQueue, m}}));
    queueRewardPlayer(tw.world(), 205);
    EXPECT_EQ(storedClaimable(tw), c.afterQueue);
    const ValueMap stored = *tw.storage().loadMap(claimfile::kQueue);
    EXPECT_EQ(stored.at("note"), Value("kept"));
    EXPECT_EQ(stored.at("p3"), Value("0"));
    EXPECT_EQ(stored.at("p16"), Value("205"));
  }
}

TEST(ClaimQueue, AClaimFreesItsSlotAndCountsOneLess) {
  TestWorld tw(marketWorld({}, {{claimfile::kQueue, queuedPlayers({"204", "205"})}}));
  ASSERT_TRUE(freeClaimSlot(tw.storage(), 15));
  std::vector<std::string> want(16, "0");
  want[15] = "204";
  EXPECT_EQ(storedQueueSlots(tw), want);
  EXPECT_EQ(storedClaimable(tw), 1);
  // The count never goes below 0, whatever the file said.
  ASSERT_TRUE(freeClaimSlot(tw.storage(), 16));
  ASSERT_TRUE(freeClaimSlot(tw.storage(), 16));
  EXPECT_EQ(storedClaimable(tw), 0);
}

}  // namespace
}  // namespace tovik::test
