// The scouting report of the match-preparation screen: its SCOUT button, the verdict on the
// opponent's strength and the three conditions it shows.
#include <gtest/gtest.h>

#include "game/global_keys.h"
#include "match/clickmatchday.h"
#include "match/match_setup.h"
#include "match/matchdaypopup.h"
#include "match/scouting_layout.h"
#include "match_fixture.h"
#include "profile/player_data.h"
#include "squad/formationbutton.h"

namespace tovik::test {
namespace {

// One input for the verdict table. Going by the strengths used further down, d is the club's
// playeraverage minus the opponent's strength, so a negative d means the opponent is stronger.
struct VerdictCase {
  double d;
  const char* verdict;
};

class ScoutingVerdict : public ::testing::TestWithParam<VerdictCase> {};

// Calls the function directly, without a world. EXPECT_STREQ compares the characters, since equal
// C strings may sit at different addresses.
TEST_P(ScoutingVerdict, BoundsFallWhereTheTableSays) {
  EXPECT_STREQ(scoutingVerdict(GetParam().d), GetParam().verdict) << "d = " << GetParam().d;
}

// Each bound is tried at its own value and just beside it: -6 and -2.9 belong to the band above
// them, 2.2 and 4 to the band below. The 10.1 - 13 case lands a hair under -2.9, where a plain d
// >= -2.9 would give THEY LOOK STRONG. The comparison therefore needs a small tolerance, yet one
// under 0.01, as -2.91 must stay out.
INSTANTIATE_TEST_SUITE_P(Match, ScoutingVerdict,
                         ::testing::Values(VerdictCase{-20, "FRIGHTINGLY STRONG"}, VerdictCase{-7, "FRIGHTINGLY STRONG"},
                                           VerdictCase{-6.01, "FRIGHTINGLY STRONG"}, VerdictCase{-6, "THEY LOOK STRONG"},
                                           VerdictCase{-5.99, "THEY LOOK STRONG"}, VerdictCase{-2.91, "THEY LOOK STRONG"},
                                           VerdictCase{-2.9, "COMPARABLE TO YOU"},
                                           VerdictCase{10.1 - 13, "COMPARABLE TO YOU"},  // -2.9000000000000004
                                           VerdictCase{0, "COMPARABLE TO YOU"}, VerdictCase{2.2, "COMPARABLE TO YOU"},
                                           VerdictCase{7.7 - 5.5, "COMPARABLE TO YOU"},  // 2.2 as sums give it
                                           VerdictCase{2.21, "LOOKS BEATABLE"}, VerdictCase{4, "LOOKS BEATABLE"},
                                           VerdictCase{4.01, "EASY WIN"}, VerdictCase{7, "EASY WIN"}));

// Null means that no report is open, which is how the tests tell open from closed.
MatchdayPopup* report(TestWorld& tw) { return tw.first<MatchdayPopup>(); }

// The one button works both ways: the tap closes an open report, and opens one if the popup flag
// is free.
bool releaseOnScout(TestWorld& tw) { return tw.tapOn("clickmatchday"); }

TEST(Scouting, ScoutButtonStandsOnThePreparationScreenOnly) {
  TestWorld tw;
  openPrep(tw);
  ASSERT_EQ(tw.count("clickmatchday"), 1);
  EXPECT_TRUE(tw.drewText("SCOUT"));
  EXPECT_TRUE(tw.drewSprite("spr_btn_scout"));
  tw.world().gotoScreen("Room4_team");
  tw.run(2);
  EXPECT_EQ(tw.count("clickmatchday"), 0);
}

TEST(Scouting, TwoReleasesOpenAndCloseTheReport) {
  TestWorld tw;
  openPrep(tw);
  auto* scout = dynamic_cast<ClickMatchday*>(tw.first("clickmatchday"));
  ASSERT_TRUE(releaseOnScout(tw));
  ASSERT_NE(report(tw), nullptr);
  EXPECT_EQ(tw.globals().num(global::popup), 1);
  EXPECT_EQ(scout->tint, colors::pressed);
  tw.run(1);
  // Everything on it, over the whole screen.
  EXPECT_TRUE(tw.drewSprite("spr_dim"));
  EXPECT_TRUE(tw.drewSprite("spr_scout_panel"));
  for (const std::string& t : {tw.globals().text(global::ref), tw.globals().text(global::pitch),
                               tw.globals().text(global::weather), report(tw)->verdict})
    EXPECT_TRUE(tw.drewText(t)) << t;
  for (const char* caption : {"REFEREE", "PITCH", "WEATHER"}) EXPECT_TRUE(tw.drewText(caption));
  EXPECT_LE(report(tw)->depth, -1000);

  ASSERT_TRUE(releaseOnScout(tw));
  tw.run(1);
  EXPECT_EQ(report(tw), nullptr);
  EXPECT_EQ(tw.globals().num(global::popup), 0);
  EXPECT_FALSE(tw.drewSprite("spr_scout_panel"));
  // The grey of the last release goes 30 frames after it.
  tw.run(scoutlayout::kTintFrames - 3);
  // One frame ran after the release and 27 more here, so 28 of the 30 have passed and the tint
  // must still show; the two frames below complete the count.
  EXPECT_EQ(scout->tint, colors::pressed);
  tw.run(2);
  EXPECT_EQ(scout->tint, colors::white);
}

TEST(Scouting, ReleaseOverTheReportClosesItWithoutReachingWhatLiesBeneath) {
  TestWorld tw;
  openPrep(tw);
  tw.run(40);  // the cards and the formation buttons have settled
  PlayerData& club = *tw.first<PlayerData>();
  // The button tapped below must be a different choice, or the last check could not see a change:
  // with formation 1 it is formationbutton541, with any other value formationbutton352.
  const int formation = club.formation;
  ASSERT_TRUE(releaseOnScout(tw));
  ASSERT_NE(report(tw), nullptr);
  // A tap on a formation button other than the chosen one, while the report covers it.
  const std::string other = formation == 1 ? "formationbutton541" : "formationbutton352";
  ASSERT_TRUE(tw.tapOn(other));
  // The same wait as after the second tap, which does change the formation, so an unchanged value
  // here means the report swallowed the tap and not that the button was slow.
  tw.run(6);
  EXPECT_EQ(report(tw), nullptr);
  EXPECT_EQ(tw.globals().num(global::popup), 0);
  EXPECT_EQ(club.formation, formation);
  // Once it is closed the same tap works.
  ASSERT_TRUE(tw.tapOn(other));
  tw.run(6);
  EXPECT_NE(club.formation, formation);
}

TEST(Scouting, VerdictIsWorkedOutAtEveryOpeningFromTheValuesOfThatMoment) {
  TestWorld tw;
  openPrep(tw);
  tw.run(40);
  PlayerData& club = *tw.first<PlayerData>();
  auto open = [&] {
    // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda returns a
    // string. If no report opened, "(none)" fails the caller's comparison instead of a null
    // pointer being read.
    EXPECT_TRUE(releaseOnScout(tw));
    return report(tw) ? report(tw)->verdict : std::string("(none)");
  };
  auto close = [&] {
    releaseOnScout(tw);
    tw.run(1);
  };
  // The friendlies' three strengths against an unchanged squad.
  const double avg = club.playeraverage;
  // The offset is added to the opponent, so its sign is the reverse of d: 7 gives d = -7, under
  // -6, and -7 gives d = 7, over 4.
  const struct {
    double offset;
    const char* verdict;
  } friendlies[] = {{0, "COMPARABLE TO YOU"}, {7, "FRIGHTINGLY STRONG"}, {-7, "EASY WIN"}};
  for (const auto& f : friendlies) {
    fillMatchSetup(tw.world(), MatchSetup{.opponentStrength = avg + f.offset});
    EXPECT_EQ(open(), f.verdict) << f.offset;
    close();
  }
  // A report opened later reads the strengths as they are then.
  fillMatchSetup(tw.world(), MatchSetup{.opponentStrength = 30});
  // Only the club's average changes between the two openings: 35 - 30 = 5 is over 4, then 27 - 30
  // = -3 lies between -6 and -2.9. A verdict kept from the first opening would fail the second.
  club.playeraverage = 35;
  EXPECT_EQ(open(), "EASY WIN");
  close();
  club.playeraverage = 27;
  EXPECT_EQ(open(), "THEY LOOK STRONG");
  // And the conditions of the current opponent.
  tw.globals().set(global::ref, "IS HE BLIND?");
  // The report from the last opening is still up, so the new text can only appear if the referee
  // is read from the globals while it is shown.
  tw.run(1);
  EXPECT_TRUE(tw.drewText("IS HE BLIND?"));
}

TEST(Scouting, ScreenChangeWithTheReportOpenLeavesNoPopupBehind) {
  TestWorld tw;
  openPrep(tw);
  ASSERT_TRUE(releaseOnScout(tw));
  tw.world().gotoScreen("Room4_team");
  tw.run(2);
  EXPECT_EQ(report(tw), nullptr);
  // No release closed this report, so its removal has to clear the flag; left at 1, it would block
  // the next opening, as the test below shows.
  EXPECT_EQ(tw.globals().num(global::popup), 0);
}

TEST(Scouting, ReportDoesNotOpenOverAnotherPopup) {
  TestWorld tw;
  openPrep(tw);
  tw.globals().set(global::popup, 1);
  // The flag alone stands for the other popup. The tap does reach the button, which must neither
  // open a report nor clear a flag it did not set.
  ASSERT_TRUE(releaseOnScout(tw));
  EXPECT_EQ(report(tw), nullptr);
  EXPECT_EQ(tw.globals().num(global::popup), 1);
}

}  // namespace
}  // namespace tovik::test
