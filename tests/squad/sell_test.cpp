// The player popup and selling.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

#include "platform/art.h"
#include "shell/effects/toast.h"
#include "squad/squad_layout.h"
#include "squad_fixture.h"

namespace tovik::test {
namespace {

// A squad of `players` players: the 4-3-3 fixture with the highest slots emptied.
std::vector<std::string> squadOf(int players) {
  std::vector<std::string> letters = kRight433;
  for (int s = 16; s > players; --s) letters[static_cast<std::size_t>(s - 1)] = "E";
  return letters;
}

TEST(SquadSell, MarketValueIsSevenTenthsOfTheBasicValuePerPoint) {
  struct Case {
    std::int64_t rating;
    std::int64_t value;
    const char* text;
  };
  for (const Case& c : {Case{75, 26250000, "26.25 MILLION"}, Case{80, 28000000, "28 MILLION"},
                        Case{1, 350000, "0.35 MILLION"}, Case{0, 0, "0 MILLION"}}) {
    EXPECT_EQ(squadlayout::marketValue(c.rating, PlayerData::kBasicValue), c.value) << c.rating;
    EXPECT_EQ(squadlayout::valueText(c.value), c.text) << c.rating;
  }
}

TEST(SquadSell, SaleOfAnOutOfPositionPlayerPaysHisOwnRatingInWholeUnits) {
  // The attacker of slot 7 stands in midfield in 3-5-2 and counts 20 less there.
  TestWorld tw(squadClub(kRight433, {{"formation", 1}, {"funds", "10000000"}}));
  openSquad(tw);
  PlayerCard* c = cardOn(tw, 7);
  const std::int64_t own = c->originalmain;
  ASSERT_EQ(c->main, own - 20);
  const std::int64_t player = c->playernumber;
  ASSERT_TRUE(tw.tapOn("playercard7"));
  ASSERT_TRUE(c->popup);
  tw.run(1);
  EXPECT_TRUE(tw.drewText("MARKET VALUE: " + squadlayout::valueText(own * 350000)));
  EXPECT_TRUE(tw.drewText("Tovik " + c->name));
  EXPECT_TRUE(tw.first("soundcontrol")->active());
  EXPECT_FALSE(tw.first("playerdata")->active());

  const double strength = club(tw).lineupavg;
  ASSERT_TRUE(tw.tapOn("sellplayer"));
  EXPECT_EQ(club(tw).funds, 10000000 + own * 350000);
  EXPECT_FALSE(c->popup);
  EXPECT_EQ(c->type, "E");
  EXPECT_EQ(c->x, placeOf(tw, 7)->x);
  EXPECT_EQ(tw.count("sellplayer") + tw.count("closeplayercard"), 0);
  EXPECT_EQ(tw.count("money"), 1);
  EXPECT_EQ(tw.count("managerbutton"), 1);
  auto* toast = dynamic_cast<Toast*>(tw.first("toast"));
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->type, "transfer");
  EXPECT_EQ(tw.storage().readNumber(PlayerData::kSection, "tutorial2", 0), 1);
  tw.run(2);  // the strength drops 2 frames after the sale
  EXPECT_DOUBLE_EQ(club(tw).lineupavg, strength - static_cast<double>(own - 20) / 11);
  tw.run(3);  // the line-up save 5 frames after the sale stores the gap and the funds
  ValueMap stored = *tw.storage().loadMap(PlayerData::kFile);
  EXPECT_EQ(stored.at("p7").integer(), 0);
  EXPECT_EQ(stored.at("funds").integer(), 10000000 + own * 350000);
  EXPECT_NE(player, 0);
}

// The popup over windows of three shapes: the usual 16 : 9, a wide phone and a 4 : 3 tablet
// (whose view reaches above the play area's top).
struct WindowCase {
  const char* name;
  View view;
};
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class SquadPopupDimming : public ::testing::TestWithParam<WindowCase> {};

TEST_P(SquadPopupDimming, CoversTheWholeViewBetweenTheScreenAndThePopup) {
  TestWorld tw(squadClub(kRight433));
  openSquad(tw);
  tw.run(60);  // the menu column has built up
  tw.world().view() = GetParam().view;
  const View& v = tw.world().view();
  PlayerCard* card = cardOn(tw, 6);
  ASSERT_TRUE(tw.tapOn("playercard6"));
  tw.run(1);

  // Drawn over the whole visible area.
  const auto& sprites = tw.canvas().sprites();
  auto dim = std::find_if(sprites.begin(), sprites.end(), [](const DrawnSprite& d) { return d.name == "spr_dim"; });
  ASSERT_NE(dim, sprites.end());
  const SpriteInfo* info = tw.world().svc().art->find("spr_dim");
  ASSERT_NE(info, nullptr);
  EXPECT_LE(dim->x, v.x);
  EXPECT_LE(dim->y, v.y);
  EXPECT_GE(dim->x + info->width * dim->xscale, v.x + v.w);
  EXPECT_GE(dim->y + info->height * dim->yscale, v.y + v.h);

  // Over the header, the menu and the other cards; under only the popup's own pictures.
  auto before = [&](const std::string& name) {
    return std::any_of(sprites.begin(), dim, [&](const DrawnSprite& d) { return d.name == name; });
  };
  for (const char* name : {"spr_header_bar", "spr_nav_team", "spr_nav_back", "spr_card_back", "spr_pitch"})
    EXPECT_TRUE(before(name)) << name;
  const std::set<std::string> popupOwn = {"spr_popup_bg", "spr_panel", card->sprite, "spr_button", "spr_button_small"};
  for (auto d = dim + 1; d != sprites.end(); ++d) EXPECT_TRUE(popupOwn.count(d->name)) << d->name << " over the dimming";
  // Texts are not ordered among the pictures: the depths say what lies over the dimming.
  for (Component* c : tw.world().components()) {
    if (c == card || !c->visible || c->isA("sellplayer") || c->isA("closeplayercard")) continue;
    EXPECT_GT(c->depth, card->depth) << c->kind();
  }
  EXPECT_LT(tw.first("sellplayer")->depth, card->depth);
  EXPECT_LT(tw.first("closeplayercard")->depth, card->depth);

  ASSERT_TRUE(tw.tapOn("closeplayercard"));
  tw.run(1);
  EXPECT_FALSE(tw.drewSprite("spr_dim"));
  EXPECT_EQ(card->depth, squadlayout::kCardDepth);
}

INSTANTIATE_TEST_SUITE_P(Squad, SquadPopupDimming,
                         ::testing::Values(WindowCase{"w1334x750", {208, 125, 1334, 750, 1334, 750, 1334, 750}},
                                           WindowCase{"w2340x1080", {62, 125, 1625, 750, 1625, 750, 2340, 1080}},
                                           WindowCase{"w1024x768", {208, -1, 1334, 1000, 1334, 1000, 1024, 768}}),
                         [](const ::testing::TestParamInfo<WindowCase>& i) { return std::string(i.param.name); });

TEST(SquadSell, SquadOfElevenCannotSell) {
  TestWorld tw(squadClub(squadOf(11)));
  openSquad(tw);
  ASSERT_TRUE(tw.tapOn("playercard4"));
  EXPECT_FALSE(cardOn(tw, 4)->popup);
  EXPECT_EQ(tw.count("sellplayer"), 0);
  auto* toast = dynamic_cast<Toast*>(tw.first("toast"));
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->message, "Can't sell!");
  EXPECT_EQ(toast->message2, "You need at least 11 players!");
}

TEST(SquadSell, SquadOfTwelveSellsOnceEvenWithAQuickSecondTap) {
  for (int wait : {1, 10}) {
    TestWorld tw(squadClub(squadOf(12)));
    openSquad(tw);
    ASSERT_TRUE(tw.tapOn("playercard12"));
    ASSERT_TRUE(tw.tapOn("sellplayer"));
    tw.run(wait);  // before or after the line-up save has recounted the squad
    ASSERT_TRUE(tw.tapOn("playercard3"));
    EXPECT_FALSE(cardOn(tw, 3)->popup) << wait;
    EXPECT_EQ(tw.count("sellplayer"), 0) << wait;
    tw.run(10);
    int players = 0;
    for (auto n : storedSlots(tw)) players += n != 0;
    EXPECT_EQ(players, 11) << wait;
  }
}

TEST(SquadSell, CloseChangesNothingButTheScreen) {
  TestWorld tw(squadClub(kRight433, {{"formation", 4}}));
  openSquad(tw);
  const auto before = storedSlots(tw);
  const auto funds = club(tw).funds;
  PlayerCard* c = cardOn(tw, 9);
  ASSERT_TRUE(tw.tapOn("playercard9"));
  ASSERT_TRUE(tw.tapOn("closeplayercard"));
  tw.run(3);
  EXPECT_FALSE(c->popup);
  EXPECT_EQ(c->x, placeOf(tw, 9)->x);
  EXPECT_EQ(c->y, placeOf(tw, 9)->y);
  EXPECT_EQ(tw.count("closeplayercard") + tw.count("sellplayer"), 0);
  EXPECT_EQ(tw.globals().num("refreshlineup"), 0);
  EXPECT_TRUE(tw.first("playerdata")->active());
  EXPECT_EQ(club(tw).funds, funds);
  EXPECT_EQ(storedSlots(tw), before);
}

TEST(SquadSell, NoPopupOnTheMatchPreparationScreenOrForAnEmptyPlace) {
  TestWorld tw(squadClub(kRight433));
  openSquad(tw, "Room4_team_matchprep");
  ASSERT_TRUE(tw.tapOn("playercard4"));
  EXPECT_FALSE(cardOn(tw, 4)->popup);
  openSquad(tw);
  ASSERT_TRUE(tw.tapOn("playercard16"));  // slot 16 is empty
  EXPECT_FALSE(cardOn(tw, 16)->popup);
  EXPECT_EQ(tw.count("toast"), 0);
}

TEST(SquadSell, NameOnTheCardIsCutAtTwelveCharacters) {
  TestWorld tw(squadClub(kRight433));
  openSquad(tw);
  cardOn(tw, 2)->name = "Ødegård Åsmundsøn";
  tw.run(1);
  EXPECT_TRUE(tw.drewText("Ødegård Åsmu"));
}


// The squad screen left at once after a sale, before its line-up save (the header's funds area
// leaves without one): the club record holds the sale whole, the slot empty and the funds raised,
// the save stores it so on the screen it comes on, and so does every save from then on; the
// stored club never keeps the player and the money.
TEST(SquadSell, ASaleLeftAtOnceIsStoredWholeWhereverTheSaveComes) {
  for (const char* away : {"homebutton", "tournamentbutton", "transferbutton", "shopbutton", "headergotofunds",
                           "headergotonutrition"}) {
    SCOPED_TRACE(away);
    TestWorld tw(squadClub(squadOf(14), {{"funds", "10000000"}}));
    openSquad(tw);
    const std::int64_t player = cardOn(tw, 14)->playernumber;
    ASSERT_NE(player, 0);
    ASSERT_TRUE(tw.tapOn("playercard14"));
    ASSERT_TRUE(tw.tapOn("sellplayer"));
    const std::int64_t paid = club(tw).funds;
    ASSERT_GT(paid, 10000000);
    ASSERT_TRUE(tw.tapOn(away));
    tw.run(200);
    for (std::size_t n = 1; n <= 16; ++n) EXPECT_NE(club(tw).pnumber[n], player) << "slot " << n;
    EXPECT_EQ(club(tw).funds, paid);
    ValueMap stored = *tw.storage().loadMap(PlayerData::kFile);
    EXPECT_EQ(stored.at("p14").integer(), 0);
    EXPECT_EQ(stored.at("funds").integer(), paid);
    club(tw).saveProfile();
    stored = *tw.storage().loadMap(PlayerData::kFile);
    EXPECT_EQ(stored.at("p14").integer(), 0);
    EXPECT_EQ(stored.at("funds").integer(), paid);
  }
}

}  // namespace
}  // namespace tovik::test
