// The manager header: funds and booster counts, and the name entry from a tap to the stored name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/drawn_box.h"
#include "shell/header/managerbutton.h"
#include "shell/header/managernameentry.h"
#include "shell/nav_fixture.h"

namespace tovik::test {
namespace {

const DrawnText* drawn(TestWorld& tw, const std::string& text) {
  for (const auto& t : tw.canvas().texts())
    if (t.text == text && !(t.color == colors::black)) return &t;
  return nullptr;
}

ManagerButton* header(TestWorld& tw) { return tw.first<ManagerButton>(); }

std::string storedName(TestWorld& tw) {
  return tw.storage().loadMap(PlayerData::kFile).value_or(ValueMap{})["managername"].text();
}

TEST(ManagerNameTest, StoredFormOfATypedName) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  const Case cases[] = {
      {"Bob", "Bob"},
      {"Bob  ", "Bob"},                                      // trailing blanks go
      {"  Bob", "  Bob"},                                    // leading ones stay
      {"Sam\t \r\n", "Sam"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQR"},   // 25 typed, 18 kept
      {"ABCDEFGHIJKLMNOPQ  Z", "ABCDEFGHIJKLMNOPQ"},         // cut first, then trimmed
      {"   ", "   "},                                       // blanks only stay as typed
      {"", ""},
      {"Jo\x01\x7F" "e", "Joe"},                             // control characters anywhere
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
       "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
       "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
       "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},  // 20 two-byte letters: 18 kept whole
      {"Ann\xFF\xC3", "Ann"},                                // bytes that are no text
  };
  for (const Case& c : cases) EXPECT_EQ(cleanManagerName(c.typed), c.stored) << c.typed;
}

TEST(HeaderFundsTest, FundsInMillions) {
  struct Case {
    long long funds;
    const char* shown;
  };
  for (const Case& c : {Case{999600000, "999.60M"}, Case{1000400000, "1000M"}, Case{10500000, "10.50M"},
                        Case{10000000, "10M"}, Case{0, "0M"}, Case{1234567, "1.23M"}}) {
    SCOPED_TRACE(c.shown);
    TestWorld tw(navWorld({{"funds", std::to_string(c.funds)}}));
    openScreen(tw, "Room_shopmain");
    EXPECT_EQ(header(tw)->drawfunds, c.shown);
    EXPECT_NE(drawn(tw, c.shown), nullptr);
  }
}

TEST(HeaderFundsTest, AMoneyFlightsRefreshShowsTheNewFunds) {
  TestWorld tw(navWorld());
  openScreen(tw, "Room_shopmain");
  club(tw).funds = 52500000;
  EXPECT_EQ(header(tw)->drawfunds, "10M");
  header(tw)->arm(ManagerButton::kRefreshFunds, 1);
  tw.run(1);
  EXPECT_EQ(header(tw)->drawfunds, "52.50M");
}

TEST(HeaderBoostersTest, ACountThatWasOutBlinksRedUntilTheHeaderIsMadeAgain) {
  TestWorld tw(navWorld({{"lasagna", "0"}, {"drink", "2"}}));
  openScreen(tw, "Room_shopmain");
  auto redCount = [&](const std::string& n) {
    for (const auto& t : tw.canvas().texts())
      if (t.text == n && t.color == Color::rgb(255, 0, 0)) return true;
    return false;
  };
  EXPECT_TRUE(redCount("0"));
  tw.run(28);  // 29 frames after the header was made
  EXPECT_TRUE(redCount("0"));
  tw.run(1);
  EXPECT_FALSE(redCount("0"));
  club(tw).lasagna = 3;  // bought meanwhile
  tw.run(30);
  EXPECT_TRUE(redCount("3"));
  EXPECT_FALSE(redCount("2"));
  openScreen(tw, "Room_shop2");
  EXPECT_FALSE(redCount("3"));
  tw.run(30);
  EXPECT_FALSE(redCount("3"));
}

TEST(HeaderPlacesTest, OnTheMatchPreparationScreenOnlyTheHomeButtonStays) {
  TestWorld tw(navWorld());
  openScreen(tw, "Room3_cupselect");
  tw.world().removeAll("menu");
  tw.world().gotoScreen("Room4_team_matchprep");
  createHeader(tw.world());
  tw.run(1);
  EXPECT_EQ(tw.count("managerbutton"), 0);
  EXPECT_EQ(tw.count("headergotofunds"), 0);
  EXPECT_EQ(tw.count("headergotonutrition"), 0);
  EXPECT_EQ(tw.count("homebutton"), 1);
}

// However wide or tall the window, the bar runs from one edge of the view to the other, the face
// sits in its socket at the bar's left end, and the experience count reads white over a shadow.
TEST(HeaderPlacesTest, TheBarSpansTheWholeViewOnAnyWindow) {
  for (auto [w, h] : kWindows) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    TestWorld tw(inWindow(navWorld(), w, h));
    openScreen(tw, "Room_shopmain");
    const View& v = tw.world().view();
    const std::optional<Box> bar = drawnBox(tw, "spr_header_bar");
    ASSERT_TRUE(bar.has_value());
    EXPECT_LE(bar->x1, v.x);
    EXPECT_GE(bar->x2, v.x + v.w);
    const std::optional<Box> socket = drawnBox(tw, "spr_header_socket");
    const std::optional<Box> face = drawnBox(tw, "spr_face_small");
    ASSERT_TRUE(socket.has_value() && face.has_value());
    EXPECT_NEAR((socket->x1 + socket->x2) / 2, (face->x1 + face->x2) / 2, 1);
    EXPECT_NEAR((socket->y1 + socket->y2) / 2, (face->y1 + face->y2) / 2, 3);
    const auto& texts = tw.canvas().texts();
    const auto xp = std::find_if(texts.begin(), texts.end(), [](const DrawnText& t) {
      return t.text.find(" / ") != std::string::npos && !(t.color == colors::black);
    });
    ASSERT_NE(xp, texts.end());
    EXPECT_EQ(xp->color, colors::white);
  }
}

TEST(HeaderPlacesTest, OneHeaderAtATime) {
  TestWorld tw(navWorld());
  openScreen(tw, "Room_shopmain");
  createHeader(tw.world());
  EXPECT_EQ(tw.count("managerbutton"), 1);
  EXPECT_EQ(tw.count("homebutton"), 1);
  // A header made again (as after a sale) leaves one set of tap areas: one tap, one change.
  EXPECT_EQ(tw.count("headergotofunds"), 1);
  EXPECT_EQ(tw.count("headergotonutrition"), 1);
  tw.run(1);
  ASSERT_TRUE(tw.tapOn("headergotofunds"));
  EXPECT_EQ(tw.count("transition2"), 1);
}

class NameEntryTest : public ::testing::Test {
protected:
  NameEntryTest() : tw_(navWorld({{"managername", "Old Name"}})) {
    openScreen(tw_, "Room_shopmain");
    tw_.run(kMenuBuilt);
  }
  void open() {
    ASSERT_TRUE(tw_.tapOn("managerbutton"));
    ASSERT_TRUE(header(tw_)->typing);
  }
  void retype(const std::string& s) {
    tw_.device().typed().clear();
    tw_.device().typeText(s);
    tw_.run(1);
  }
  double tutorial1() { return tw_.storage().readNumber(PlayerData::kSection, "tutorial1", 0); }
  TestWorld tw_;
};

TEST_F(NameEntryTest, ALongNameStopsAt19CharactersInRedAndSaves18) {
  open();
  retype("ABCDEFGHIJKLMNOPQRSTUVWXY");
  EXPECT_EQ(tw_.device().typed(), "ABCDEFGHIJKLMNOPQRS");
  const DrawnText* len = drawn(tw_, "Current name length: 19");
  ASSERT_NE(len, nullptr);
  EXPECT_EQ(len->color, kNameTooLongColour);
  ASSERT_TRUE(tw_.tapOn("savemanagername"));
  tw_.run(2);  // confirm, then store and restart
  EXPECT_EQ(club(tw_).managername, "ABCDEFGHIJKLMNOPQR");
  EXPECT_EQ(storedName(tw_), "ABCDEFGHIJKLMNOPQR");
  EXPECT_EQ(tutorial1(), 1);
  EXPECT_FALSE(tw_.device().textInputActive());
  EXPECT_NE(drawn(tw_, "ABCDEFGHIJKLMNOPQR"), nullptr);
}

TEST_F(NameEntryTest, LengthIsGreenUpTo18AndCountsCharactersNotBytes) {
  open();
  std::string eighteen;
  for (int i = 0; i < 18; ++i) eighteen += "\xC3\xB6";
  retype(eighteen);
  const DrawnText* len = drawn(tw_, "Current name length: 18");
  ASSERT_NE(len, nullptr);
  EXPECT_EQ(len->color, kNameFitsColour);
}

TEST_F(NameEntryTest, EnterSavesAChangedNameWithoutItsTrailingBlanks) {
  open();
  retype("Rudi  ");
  tw_.device().pressEnter();
  tw_.run(1);  // Enter seen: the save is asked for
  EXPECT_EQ(tw_.count("savemanagername"), 1);
  tw_.run(1);  // confirmed: the entry closes
  EXPECT_EQ(tw_.count("savemanagername"), 0);
  EXPECT_EQ(club(tw_).managername, "Old Name");
  tw_.run(1);
  EXPECT_EQ(club(tw_).managername, "Rudi");
  EXPECT_EQ(storedName(tw_), "Rudi");
}

TEST_F(NameEntryTest, ALineBreakTypedIsTheDoneKey) {
  open();
  retype("Kiki\n");
  tw_.run(3);
  EXPECT_EQ(storedName(tw_), "Kiki");
}

TEST_F(NameEntryTest, EnterOnTheUnchangedNameDoesNothingButSaveStillCounts) {
  open();
  tw_.device().pressEnter();
  tw_.run(5);
  EXPECT_TRUE(header(tw_)->typing);
  EXPECT_EQ(tw_.count("savemanagername"), 1);
  EXPECT_EQ(tutorial1(), 0);
  // A stale Enter must not fire once the name is changed.
  retype("Old Name!");
  tw_.run(3);
  EXPECT_TRUE(header(tw_)->typing);
  retype("Old Name");
  const std::uint64_t screen = idOf(tw_, "roombackground");
  ASSERT_TRUE(tw_.tapOn("savemanagername"));
  tw_.run(2);
  EXPECT_EQ(tutorial1(), 1);
  EXPECT_NE(idOf(tw_, "roombackground"), screen);
  EXPECT_EQ(storedName(tw_), "Old Name");
}

TEST_F(NameEntryTest, TheEntrySuspendsAllButTheProfileAndSoundAndCloseDropsTheText) {
  open();
  EXPECT_TRUE(tw_.first("teambutton")->suspended());
  EXPECT_TRUE(tw_.first("headergotofunds")->suspended());
  EXPECT_FALSE(tw_.first("playerdata")->suspended());
  if (Component* s = tw_.first("soundcontrol")) {
    EXPECT_FALSE(s->suspended());
  }
  EXPECT_TRUE(tw_.device().textInputActive());
  EXPECT_EQ(tw_.device().typed(), "Old Name");
  retype("Nobody");
  ASSERT_TRUE(tw_.tapOn("closemanagername"));
  EXPECT_FALSE(header(tw_)->typing);
  EXPECT_FALSE(tw_.first("teambutton")->suspended());
  EXPECT_EQ(tw_.count("savemanagername"), 0);
  tw_.run(5);
  EXPECT_EQ(club(tw_).managername, "Old Name");
  EXPECT_EQ(storedName(tw_), "Old Name");
  EXPECT_EQ(tutorial1(), 0);
}

// The frame between the save and the store of a name: a tap on the header then must not open an
// entry that the screen's restart would sweep away with the game still suspended under it.
TEST_F(NameEntryTest, AHeaderTapWhileTheNameIsBeingStoredLeavesNothingSuspended) {
  open();
  retype("Rudi");
  tw_.device().pressEnter();
  tw_.run(1);  // Enter seen: the save is asked for
  ASSERT_TRUE(tw_.tapOn("managerbutton"));  // the save confirms in this frame, before the tap
  tw_.run(3);  // stored, the screen restarted
  EXPECT_EQ(storedName(tw_), "Rudi");
  EXPECT_FALSE(tw_.device().textInputActive());
  for (Component* c : tw_.world().components()) EXPECT_FALSE(c->suspended()) << c->kind();
  ASSERT_TRUE(tw_.tapOn("teambutton"));
  EXPECT_TRUE(tw_.runUntilScreen("Room4_team", 30));
}

// The entry stands over the frozen home screen: the dimming covers the whole view over every other
// picture (the header, its home button, the menu and the stadium card too), and only the entry's
// panel, its length plate and its two buttons come after it.
TEST(NameEntryLayoutTest, TheDimmingCoversTheViewBetweenTheScreenAndTheEntry) {
  for (auto [w, h] : kWindows) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    TestWorld tw(inWindow(navWorld(), w, h));
    openScreen(tw, "Room2_mainmenu");
    tw.run(kMenuBuilt);
    ASSERT_TRUE(tw.tapOn("managerbutton"));
    tw.run(1);
    const auto& drawn = tw.canvas().sprites();
    const auto dim =
        std::find_if(drawn.begin(), drawn.end(), [](const DrawnSprite& s) { return s.name == "spr_dim"; });
    ASSERT_NE(dim, drawn.end());
    const std::optional<Box> box = boxOf(tw, *dim);
    ASSERT_TRUE(box.has_value());
    const View& v = tw.world().view();
    EXPECT_LE(box->x1, v.x);
    EXPECT_LE(box->y1, v.y);
    EXPECT_GE(box->x2, v.x + v.w);
    EXPECT_GE(box->y2, v.y + v.h);
    std::vector<std::string> under, over;
    for (auto s = drawn.begin(); s != dim; ++s) under.push_back(s->name);
    for (auto s = dim + 1; s != drawn.end(); ++s) over.push_back(s->name);
    for (const char* s : {"spr_bg_menu", "spr_stadium_card", "spr_header_bar", "spr_nav_home", "spr_nav_team"})
      EXPECT_NE(std::find(under.begin(), under.end(), s), under.end()) << s << " is not under the dimming";
    const std::vector<std::string> entry{"spr_panel", "spr_header_panel", "spr_button_small", "spr_button_small"};
    EXPECT_EQ(over, entry);
  }
}

TEST_F(NameEntryTest, NoEntryWhileAPopupIsOpen) {
  tw_.globals().set("popup", 1);
  ASSERT_TRUE(tw_.tapOn("managerbutton"));
  EXPECT_FALSE(header(tw_)->typing);
  EXPECT_EQ(tw_.count("savemanagername"), 0);
}

TEST_F(NameEntryTest, AnyTypedTextComesBackAfterARestartOfTheGame) {
  open();
  const std::string name = "Zo\xC3\xAB \xE2\x9A\xBD \"Q\" \\n";
  retype(name);
  ASSERT_TRUE(tw_.tapOn("savemanagername"));
  tw_.run(2);
  tw_.restart();
  tw_.run(1);
  EXPECT_EQ(club(tw_).managername, name);
}

}  // namespace
}  // namespace tovik::test
