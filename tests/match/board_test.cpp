// The half's board once its playback is over: the event lists of both views, the statistics rows,
// the statistics toggle of the second half's board, the half-time continue and the way out of a
// decided or level friendly.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "game/global_keys.h"
#include "game/screens.h"
#include "match/board_view.h"
#include "match/kinds.h"
#include "match/scoreboard.h"
#include "match/switchdata.h"
#include "profile/lineup_place.h"
#include "profile/player_data.h"
#include "runsim_fixture.h"
#include "support/test_world.h"

namespace tovik::test {
namespace {

// Places each entry at its minute. The elements of an initializer list are const, but the binding
// copies each pair, so the move takes from that copy and leaves the list alone.
TimelineList listOf(std::initializer_list<std::pair<int, EventEntry>> entries) {
  TimelineList l;
  for (auto [m, e] : entries) l.place(m, std::move(e));
  return l;
}

BoardRow ev(int minute, const std::string& text) { return BoardRow{false, minute, text}; }
BoardRow head(const char* text) { return BoardRow{true, 0, text}; }
// Stands for an empty spacer row in the expected columns, and for any row that pads the shorter
// column.
const BoardRow kBlank{};

}  // namespace
}  // namespace tovik::test

namespace tovik {
// Readable rows in a failure message.
void PrintTo(const BoardRow& r, std::ostream* os) {
  *os << (r.heading ? "heading " : "") << r.minute << " '" << r.text << "'";
}
}  // namespace tovik

namespace tovik::test {
namespace {

TEST(BoardLists, EachViewListsItsHalvesWithoutMissedChances) {
  // The chance at minute 60 has to vanish from both second-half views without leaving a gap
  // between minutes 50 and 91.
  const TimelineList now1 = listOf({{50, {event_kind::openPlayGoal, "Ano Vell", 9}},
                                    {60, {event_kind::missedChance, "Ano Vell", 9}},
                                    {91, {event_kind::yellowCard, "Dov Ruk", 4}}});
  const TimelineList now2 = listOf({{47, {event_kind::penaltyMiss, "Ez Kora", 7}}});
  // Minute 0 holds a goal, a kind that is listed elsewhere, so its absence from every expected
  // column comes from its minute and not from its kind.
  const TimelineList first1 = listOf({{0, {event_kind::openPlayGoal, "Never Shown", 1}},
                                      {3, {event_kind::penaltyGoal, "Ano Vell", 9}},
                                      {20, {event_kind::missedChance, "Dov Ruk", 4}}});
  const TimelineList first2 = listOf({{44, {event_kind::redCard, "Ez Kora", 7}},
                                      {45, {event_kind::secondYellow, "Ul Brim", 3}}});
  struct Case {
    const char* what;
    bool second, full;
    std::vector<BoardRow> left, right;
  };
  // Both columns put the first half's heading at the same index. In the half view the left column
  // has three rows and the right two, so two and three blanks bring both to index 5, four rows
  // after the top heading. The full-match view has one heading and runs the minutes on, such as 3,
  // 50, 91.
  const Case cases[] = {
      {"first half's board", false, false, {ev(3, "Ano Vell PENALTY")}, {ev(44, "Ez Kora RED CARD"), ev(45, "Ul Brim RED CARD 2x yellow")}},
      {"second half, half view: the first half's heading four rows down",
       true,
       false,
       {head(kHeading2ndHalf), ev(50, "Ano Vell"), ev(91, "Dov Ruk YELLOW CARD"), kBlank, kBlank,
        head(kHeading1stHalf), ev(3, "Ano Vell PENALTY")},
       {head(kHeading2ndHalf), ev(47, "Ez Kora PENALTY MISS"), kBlank, kBlank, kBlank, head(kHeading1stHalf),
        ev(44, "Ez Kora RED CARD"), ev(45, "Ul Brim RED CARD 2x yellow")}},
      {"second half, full-match view: each column runs on",
       true,
       true,
       {head(kHeadingFullMatch), ev(3, "Ano Vell PENALTY"), ev(50, "Ano Vell"), ev(91, "Dov Ruk YELLOW CARD")},
       {head(kHeadingFullMatch), ev(44, "Ez Kora RED CARD"), ev(45, "Ul Brim RED CARD 2x yellow"),
        ev(47, "Ez Kora PENALTY MISS")}},
  };
  for (const Case& c : cases) {
    // The first half's board lists "this half": give it the first half's lists.
    const BoardLists got = c.second ? boardLists(true, c.full, now1, now2, first1, first2)
                                    : boardLists(false, false, first1, first2, {}, {});
    EXPECT_EQ(got.left, c.left) << c.what;
    EXPECT_EQ(got.right, c.right) << c.what;
  }
}

TEST(BoardLists, TheFirstHalfsHeadingGoesBelowTheLongerColumn) {
  TimelineList many;
  // Minutes 46 to 51 give six cards, which with their heading fill indexes 0 to 6. The first
  // half's heading then lands at index 7 with no blank before it, and the right column, holding
  // nothing but its own heading, is padded to match. The first half's lists are empty, so that
  // heading is also the last of the eight rows.
  for (int m = 46; m < 52; ++m) many.place(m, EventEntry{event_kind::yellowCard, "Pol Dreck", 2});
  const BoardLists got = boardLists(true, false, many, {}, {}, {});
  ASSERT_EQ(got.left.size(), 8u);
  ASSERT_EQ(got.right.size(), 8u);
  EXPECT_EQ(got.left[7], head(kHeading1stHalf));
  EXPECT_EQ(got.right[7], head(kHeading1stHalf));
}

TEST(BoardStats, PossessionIsShownHeldTo0To100) {
  // The figures come in pairs, team 1 before team 2. Each possession value is held on its own: 112
  // becomes 100% and -12 becomes 0%.
  const auto rows = statRows(BoardStats{5, 2, 3, 1, 112, -12});
  EXPECT_EQ(rows[0], (StatRow{"Shots", "5", "2"}));
  EXPECT_EQ(rows[1], (StatRow{"On target", "3", "1"}));
  EXPECT_EQ(rows[2], (StatRow{"Possession", "100%", "0%"}));
}

// A friendly played from PLAY through the runtime.
struct FriendlyMatch {
  TestWorld tw;
  explicit FriendlyMatch(int friendly = 1) {
    MatchSetup s;
    s.friendly = friendly;
    // The way out of the match leads to this screen, which the last test checks after the closing
    // tap.
    s.backroom = std::string(screen::Room2_mainmenu);
    openMatch(tw, s);
  }
  // Looks the board up afresh on each call and gives null while there is none. Each half has its
  // own board, so a pointer from the first half must not be kept for the second.
  Scoreboard* board() { return tw.first<Scoreboard>(); }
  // PLAY (first half) or the second half's PLAY, then a skip to the board.
  void playHalfToBoard(bool first) {
    if (first) {
      playToKickOff(tw);
    } else {
      // The length of the search is set before PLAY is released, since the release is what sets
      // the search going.
      nextSearchLasts(tw, 90);
      releasePlay(tw);
    }
    // The limit makes a board that never appears fail the test instead of hanging it. ASSERT
    // macros return without a value, so this helper has to be void.
    ASSERT_TRUE(tw.runUntil(2000, [&] { return board() != nullptr; }));
    tw.run(5);
    // A tap means different things by state: while matchexperience is set it skips the playback,
    // afterwards it continues or leaves. The check below that the flag is cleared lets callers
    // count on their next tap being the second kind.
    ASSERT_TRUE(tw.tapOn(kind::scoreboard));  // skip
    tw.run(2);
    ASSERT_FALSE(board()->matchexperience);
  }
};

TEST(Board, TheHalfTimeBoardHasNoToggleAndItsContinueRestoresTheKickOffLineup) {
  FriendlyMatch m;
  PlayerData& club = *m.tw.first<PlayerData>();
  // Taken before the half is played, as the measure for both the lineup in memory and the one in
  // the file after the continue.
  const auto kickOff = club.pnumber;
  m.playHalfToBoard(true);
  EXPECT_FALSE(m.tw.world().exists(kind::switchdata));
  EXPECT_TRUE(m.tw.drewText("Tap here to\nmanage team"));
  // Places moved after the kick-off (as a drag would) are saved, then the snapshot is put back.
  for (Component* c : m.tw.world().components())
    if (auto* place = dynamic_cast<LineupPlace*>(c); place && place->number == 1) place->playernumber = 0;
  ASSERT_TRUE(m.tw.tapOn(kind::scoreboard));
  m.tw.run(3);
  EXPECT_FALSE(m.tw.world().exists(kind::scoreboard));
  EXPECT_EQ(club.pnumber, kickOff);
  // The file must hold the kick-off player too, not the 0 put into place 1 above, so the restored
  // lineup has to reach storage after the moved one was saved.
  EXPECT_EQ(m.tw.storage().loadMap(PlayerData::kFile)->at("p1").integer(), kickOff[1]);
  EXPECT_EQ(m.tw.currentScreen(), screen::Room4_team_matchprep);
  // No component may stay paused once the board is gone, or the match preparation screen would be
  // partly dead.
  for (Component* c : m.tw.world().components()) EXPECT_TRUE(c->active()) << c->kind();
}

TEST(Board, TheSecondHalfsToggleSwitchesTheViewAndTheCloseLeavesALevelFriendlyToo) {
  // Each pass builds its own match, so the decided and the level result share no state.
  for (bool level : {false, true}) {
    FriendlyMatch m;
    m.playHalfToBoard(true);
    ASSERT_TRUE(m.tw.tapOn(kind::scoreboard));
    m.tw.run(5);
    m.playHalfToBoard(false);
    Scoreboard* b = m.board();
    // The score is forced after the playback, so the outcome doesn't hang on the simulated goals:
    // either a draw or a win for team 2 by one.
    if (level) b->team2goals = b->team1goals;
    else b->team2goals = b->team1goals + 1;
    ASSERT_TRUE(m.tw.world().exists(kind::switchdata));
    m.tw.run(1);
    // The button names the view a tap would bring, not the one on show, so the half view offers
    // the full match and the other way round.
    EXPECT_TRUE(m.tw.drewText("Full match stats"));
    EXPECT_FALSE(m.tw.drewText("Tap here to\nstart penalties"));
    ASSERT_TRUE(m.tw.tapOn(kind::switchdata));
    m.tw.run(1);
    EXPECT_TRUE(b->fullmatchstats);
    EXPECT_TRUE(m.tw.drewText("2nd half stats"));
    EXPECT_TRUE(m.tw.drewText(kHeadingFullMatch));
    ASSERT_TRUE(m.tw.tapOn(kind::switchdata));
    // Read with no frame run in between: the tap itself flips the flag, and only the drawn text
    // needs another frame.
    EXPECT_FALSE(b->fullmatchstats);
    // No countdown for a friendly, level or not: the tap leaves the match.
    EXPECT_FALSE(b->countingDown);
    // Kept as a copy, because leaving the match replaces the global that is compared at the end.
    const std::string before = m.tw.globals().text(global::opponentname);
    ASSERT_TRUE(m.tw.tapOn(kind::scoreboard));
    m.tw.run(3);
    EXPECT_EQ(m.tw.currentScreen(), screen::Room2_mainmenu) << level;
    EXPECT_TRUE(m.tw.world().exists(kind::menu));
    // The toggle has to go along with the board and must not turn up on the menu.
    EXPECT_FALSE(m.tw.world().exists(kind::switchdata));
    // The opponent was asked for a new name.
    EXPECT_NE(m.tw.globals().text(global::opponentname), before);
  }
}

}  // namespace
}  // namespace tovik::test
