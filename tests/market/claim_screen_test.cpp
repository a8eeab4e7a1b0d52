// The claim screen: one card per pending reward player in queue-slot order, the claim popup, what
// a claim writes and in which order, one claim per tap, the squad as it is at the tap, an owned
// player's card that ignores taps, and a squad with no room.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "market/claim_layout.h"
#include "market/claims_fixture.h"

namespace tovik::test {
namespace {

TestWorldOptions claimWorld(const ValueMap& queue, ClubChanges club = {}, std::vector<std::int64_t> owned = {}) {
  std::vector<std::pair<std::string, ValueMap>> maps = {{claimfile::kQueue, queue}};
  if (!owned.empty()) maps.push_back({marketfile::kOwned, ownedMap(owned)});
  return marketWorld(club, maps);
}

BuyPlayerFree* claimButton(TestWorld& tw) { return tw.first<BuyPlayerFree>(); }

TEST(ClaimScreen, AFirstVisitWithNoQueueMakesTheFileAndShowsNoCard) {
  TestWorld tw(marketWorld());
  openScreen(tw, kClaimScreen);
  EXPECT_TRUE(tw.fileExists(claimfile::kQueue));
  EXPECT_TRUE(claimCards(tw).empty());
  EXPECT_TRUE(tw.world().exists(kind::claimpoint));
  EXPECT_TRUE(tw.world().exists(kind::closeclaimplayer));
}

// Cards come in queue-slot order, five to a column, 130 apart, the next column 570 to the right;
// the marker goes once a card stands in the second column. A slot with anything but a reward
// player shows nothing.
TEST(ClaimScreen, CardsStandInQueueOrderInColumnsOfFive) {
  using namespace claimlayout;
  struct Case {
    std::vector<std::string> slots;  // p1..
    std::vector<int> plaats;
    bool marker;
  };
  for (const Case& c : {Case{{"0", "205", "0", "150"}, {2}, true},
                        Case{{"204", "205", "206", "204", "205"}, {1, 2, 3, 4, 5}, true},
                        Case{{"204", "205", "206", "204", "205", "0", "206", "204"}, {1, 2, 3, 4, 5, 7, 8}, false}}) {
    TestWorld tw(claimWorld(claimQueueMap(c.slots, Value(static_cast<double>(c.plaats.size())))));
    openScreen(tw, kClaimScreen);
    const std::vector<TransferPlayerFree*> cards = claimCards(tw);
    ASSERT_EQ(cards.size(), c.plaats.size());
    for (std::size_t k = 0; k < cards.size(); ++k) {
      SCOPED_TRACE(k);
      const int p = c.plaats[k];
      EXPECT_EQ(cards[k]->plaats, p);
      EXPECT_EQ(std::to_string(cards[k]->playernumber), c.slots[static_cast<std::size_t>(p - 1)]);
      EXPECT_EQ(cards[k]->kind(), "transferplayer" + std::to_string(cards[k]->playernumber));
      EXPECT_EQ(cards[k]->x, kFirstX + static_cast<double>(k / 5) * kColumnStep);
      EXPECT_EQ(cards[k]->y, kFirstY + static_cast<double>(k % 5) * kRowStep);
    }
    EXPECT_EQ(tw.world().exists(kind::claimpoint), c.marker);
  }
}

TEST(ClaimScreen, ACardShowsThePlayerAsClaimable) {
  TestWorld tw(claimWorld(queuedPlayers({"204"})));
  openScreen(tw, kClaimScreen);
  tw.run(1);
  TransferPlayerFree* card = claimCards(tw).at(0);
  EXPECT_EQ(card->name, "Fedor Kalits");
  EXPECT_EQ(card->type, "D");
  EXPECT_EQ(card->main, 45);
  EXPECT_EQ(card->positionword, "DEFENDER");
  EXPECT_TRUE(card->clickable);
  EXPECT_TRUE(tw.drewText("CLAIMABLE"));
  EXPECT_TRUE(tw.drewText("Tovik Fedor Kalits"));
  EXPECT_TRUE(tw.drewSprite("Spr_player_204"));
}

// The claim of the card of p15 while p16 holds a player too: only p15 is freed; the player joins
// the squad's highest empty slot for nothing, is owned, and the squad screen opens on him.
TEST(ClaimScreen, AClaimPutsThePlayerInTheSquadAndFreesHisSlot) {
  TestWorld tw(claimWorld(queuedPlayers({"204", "206"}), {{profile_key::funds, 12345678}}));
  openScreen(tw, kClaimScreen);
  tw.host().fileAnalytics()->clear();
  ASSERT_EQ(claimCards(tw).at(0)->plaats, 15);
  openClaim(tw, 0);
  EXPECT_TRUE(tw.drewText("CLAIM PLAYER"));
  ASSERT_NE(claimButton(tw), nullptr);
  ASSERT_TRUE(tw.tapOn(kind::buyplayerFREE));
  std::vector<std::string> queue(16, "0");
  queue[15] = "204";
  EXPECT_EQ(storedQueueSlots(tw), queue);
  EXPECT_EQ(storedClaimable(tw), 1);
  EXPECT_TRUE(marketfile::isOwned(marketfile::loadOwned(tw.storage()), 206));
  EXPECT_EQ(storedSlots(tw)[15], 206);
  EXPECT_EQ(club(tw).pnumber[16], 206);
  EXPECT_EQ(storedClub(tw)[profile_key::funds].integer(), 12345678);
  EXPECT_EQ(club(tw).funds, 12345678);
  EXPECT_EQ(tw.globals().text(global::newplayerslot), "p16");
  ASSERT_NE(toast(tw), nullptr);
  EXPECT_EQ(toast(tw)->message, "DONE DEAL");
  EXPECT_EQ(toast(tw)->message2, "AND HERE WE GO");
  EXPECT_EQ(toast(tw)->type, "transfer");
  const std::vector<std::string>& sent = tw.host().fileAnalytics()->sent();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "transfer:claim:player"), 1);
  for (Component* c : tw.world().components()) EXPECT_TRUE(c->active()) << c->kind();
  tw.run(1);
  EXPECT_EQ(tw.currentScreen(), "Room4_team");
}

// The squad and the funds changed while the popup stood open: the claim takes the highest slot
// empty at the tap and leaves the funds as they are then.
TEST(ClaimScreen, TheClaimTakesTheSquadAndTheFundsAtTheTap) {
  TestWorld tw(claimWorld(queuedPlayers({"205"})));
  openScreen(tw, kClaimScreen);
  openClaim(tw, 0);
  ASSERT_NE(claimButton(tw), nullptr);
  EXPECT_EQ(claimButton(tw)->emptyslot, "p16");
  club(tw).pnumber[16] = 16;
  club(tw).funds = 777;
  ASSERT_TRUE(tw.tapOn(kind::buyplayerFREE));
  EXPECT_EQ(storedSlots(tw)[14], 205);
  EXPECT_EQ(storedSlots(tw)[15], 16);
  EXPECT_EQ(storedClub(tw)[profile_key::funds].integer(), 777);
  EXPECT_EQ(tw.globals().text(global::newplayerslot), "p15");
}

TEST(ClaimScreen, TwoTapsOnTheClaimButtonClaimOnce) {
  TestWorld tw(claimWorld(queuedPlayers({"204", "204"})));
  openScreen(tw, kClaimScreen);
  openClaim(tw, 0);
  BuyPlayerFree* claim = claimButton(tw);
  ASSERT_NE(claim, nullptr);
  inHandler(tw, claim, [&] {
    claim->onTap({});
    claim->onTap({});
  });
  EXPECT_EQ(storedSlots(tw)[15], 204);
  EXPECT_EQ(storedSlots(tw)[14], 0);
  EXPECT_EQ(storedClaimable(tw), 1);
  EXPECT_EQ(storedQueueSlots(tw)[15], "204");
  EXPECT_EQ(storedQueueSlots(tw)[14], "0");
}

// A reward player owned already (bought as the special offer): his card is shown and stays queued,
// but a tap opens nothing.
TEST(ClaimScreen, AnOwnedPlayersCardIgnoresTaps) {
  TestWorld tw(claimWorld(queuedPlayers({"205", "204"}), {}, {205}));
  openScreen(tw, kClaimScreen);
  tw.run(1);
  std::vector<TransferPlayerFree*> cards = claimCards(tw);
  ASSERT_EQ(cards.size(), 2u);
  TransferPlayerFree* owned = cards[1];
  ASSERT_EQ(owned->playernumber, 205);
  EXPECT_FALSE(owned->clickable);
  EXPECT_TRUE(cards[0]->clickable);
  const Point p = owned->hitCentre();
  tw.tap(p.x, p.y);
  tw.run(TransferPlayerFree::kBuyDelay);
  EXPECT_FALSE(owned->popup);
  EXPECT_FALSE(tw.world().exists(kind::closeplayerbuyFREE));
  EXPECT_FALSE(tw.world().exists(kind::buyplayerFREE));
  for (Component* c : tw.world().components()) EXPECT_TRUE(c->active()) << c->kind();
  EXPECT_EQ(storedQueueSlots(tw)[15], "205");
}

// No empty squad slot: the popup says so in red and offers only the close button, which brings
// every card back and resumes the screen.
TEST(ClaimScreen, AFullSquadGetsOnlyTheCloseButton) {
  TestWorld tw(claimWorld(queuedPlayers({"204", "205"}), {{profile_key::slot(15), 15}, {profile_key::slot(16), 16}}));
  openScreen(tw, kClaimScreen);
  const std::vector<TransferPlayerFree*> cards = claimCards(tw);
  const Point home{cards[0]->x, cards[0]->y};
  openClaim(tw, 0);
  tw.run(3);
  EXPECT_TRUE(cards[0]->popup);
  EXPECT_NE(cards[0]->x, home.x);
  EXPECT_TRUE(cards[1]->suspended());
  EXPECT_FALSE(tw.first<TransferController>()->suspended());
  EXPECT_EQ(claimButton(tw), nullptr);
  EXPECT_TRUE(tw.drewText("There's no room in your team!"));
  const auto& texts = tw.canvas().texts();
  auto red = std::find_if(texts.begin(), texts.end(), [](const DrawnText& t) {
    return t.text == "There's no room in your team!" && t.color == Color::rgb(255, 0, 0);
  });
  EXPECT_NE(red, texts.end());
  ASSERT_TRUE(tw.tapOn(kind::closeplayerbuyFREE));
  EXPECT_FALSE(cards[0]->popup);
  EXPECT_EQ(cards[0]->x, home.x);
  EXPECT_EQ(cards[0]->y, home.y);
  EXPECT_FALSE(tw.world().exists(kind::closeplayerbuyFREE));
  for (Component* c : tw.world().components()) EXPECT_TRUE(c->active()) << c->kind();
  EXPECT_EQ(tw.currentScreen(), kClaimScreen);
}

TEST(ClaimScreen, TheBackButtonLeadsHome) {
  TestWorld tw(claimWorld(queuedPlayers({"204"})));
  tw.globals().set(global::lastroom, "Room3_cupselect");
  openScreen(tw, kClaimScreen);
  ASSERT_TRUE(tw.tapOn(kind::closeclaimplayer));
  tw.run(1);
  EXPECT_EQ(tw.currentScreen(), "Room2_mainmenu");
}

// A kill at any write of a claim, simulated: from that write on nothing reaches the disk. The
// club is written first and the queue slot freed last, so after the next start the reward player
// is in the stored squad, or still queued on a card that can be tapped: never neither, and never
// both.
TEST(ClaimScreen, AKillDuringAClaimNeverLosesTheRewardPlayer) {
  // The writes of a whole claim, counted once.
  int writes = 0;
  {
    TestWorld tw(claimWorld(queuedPlayers({"206"})));
    openScreen(tw, kClaimScreen);
    openClaim(tw, 0);
    tw.storage().setWriteObserver([&](const std::string&, bool) { ++writes; });
    ASSERT_TRUE(tw.tapOn(kind::buyplayerFREE));
  }
  ASSERT_GE(writes, 3);
  for (int kept = 0; kept <= writes; ++kept) {
    SCOPED_TRACE("writes kept: " + std::to_string(kept));
    TestWorld tw(claimWorld(queuedPlayers({"206"})));
    openScreen(tw, kClaimScreen);
    openClaim(tw, 0);
    Storage& st = tw.storage();
    int seen = 0;
    if (kept == 0) st.failNextWriteAfter(7);
    st.setWriteObserver([&](const std::string&, bool) {
      if (++seen >= kept) st.failNextWriteAfter(7);
    });
    ASSERT_TRUE(tw.tapOn(kind::buyplayerFREE));
    tw.restart();
    tw.run(1);
    const bool inSquad = club(tw).pnumber[16] == 206;
    openScreen(tw, kClaimScreen);
    const std::vector<TransferPlayerFree*> cards = claimCards(tw);
    const bool claimable = !cards.empty() && cards[0]->playernumber == 206 && cards[0]->clickable;
    EXPECT_TRUE(inSquad || claimable);
    // A player standing in the squad is never claimable again, owned or not: a second claim
    // would put him into two slots.
    EXPECT_FALSE(inSquad && claimable) << "claimable a second time";
    if (kept == writes) {
      EXPECT_TRUE(inSquad);
      EXPECT_TRUE(cards.empty());
    }
  }
}

}  // namespace
}  // namespace tovik::test
