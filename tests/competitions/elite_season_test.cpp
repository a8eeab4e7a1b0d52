// The elite leagues in the elite room: the season panel, the season match it launches, the end of
// a season with its popup, and the rollover into the next division.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "competitions/elite/elite_file.h"
#include "competitions/elite/eliteseasonend.h"
#include "competitions/elite/matchseasons.h"
#include "match/opponent.h"
#include "platform/analytics.h"
#include "platform/headless/recording_canvas.h"
#include "platform/numbers.h"
#include "shell/nav_fixture.h"

namespace tovik::test {
namespace {

// Plays the elite leagues in their room, from the first opening through the matches of a season to
// its end and the start of the next. The season lives in es.dat and two flags in the settings: ec
// remembers a title, ecr that the popup of a finished season has been shown. Opening the room
// builds the panel from the file, and the panel raises the popup when the season is over. One
// button then either launches a match or, once the popup is closed, rolls the season over. Tests
// therefore prepare file, flags and club before opening the room, and read panel, popup, settings
// and reported events afterwards.
constexpr char kRoom[] = "Room3_cup11";
// The settings section in which both elite flags are stored.
constexpr char kSection[] = "profile data";

// A season in short form, listed as won, draw, lost, division, season number. What a test leaves
// out is an empty third season in the entry division.
struct Stored {
  int won = 0, draw = 0, lost = 0;
  int currentdiv = 5;
  int seasoncount = 3;
};

// Serves both ways: it fills es.dat before a test and gives the content expected in it afterwards.
ValueMap seasonMap(const Stored& s) {
  return {{"won", s.won}, {"draw", s.draw}, {"lost", s.lost}, {"currentdiv", s.currentdiv}, {"seasoncount", s.seasoncount}};
}

// A club at career level `level` in the leagues (`cuplevel` 11: entered), es.dat holding a season
// unless none is given, and the two elite flags.
TestWorldOptions eliteWorld(std::optional<Stored> season, int ec = 0, int ecr = 0, int level = 11, int cuplevel = 11) {
  TestWorldOptions o = navWorld({{"managerlevel", level}, {"cuplevel", cuplevel}, {"cupstage", 1}},
                                {{kSection, "ec", ec}, {kSection, "ecr", ecr}});
  // Without a season the file is not written at all, which differs from a file holding zeros: the
  // writers refuse to work when it is missing.
  if (season) o.files.push_back({kEliteFile, Storage::encodeMap(seasonMap(*season))});
  return o;
}

// For tests in which the panel must exist, since it is dereferenced unchecked; popupOf hands out
// the pointer because a missing popup is a result of its own.
MatchSeasons& panel(TestWorld& tw) { return *tw.first<MatchSeasons>(); }
EliteSeasonEnd* popupOf(TestWorld& tw) { return tw.first<EliteSeasonEnd>(); }
const std::vector<std::string>& events(TestWorld& tw) { return tw.host().fileAnalytics()->sent(); }
std::vector<std::string> eliteEvents(TestWorld& tw) {
  std::vector<std::string> out;
  // rfind with position 0 matches only at the start, so this keeps the reports of season ends and
  // drops those beginning with "seasons:".
  for (const std::string& e : events(tw))
    if (e.rfind("Elite:", 0) == 0) out.push_back(e);
  return out;
}
bool sent(TestWorld& tw, const std::string& id) {
  return std::count(events(tw).begin(), events(tw).end(), id) > 0;
}
// -1 is returned for a key that was never stored, which keeps it apart from the flag values 0 and
// 1.
double setting(TestWorld& tw, const char* key) { return tw.storage().readNumber(kSection, key, -1); }

// The colour a text was drawn in over its shadow; nullopt when it was not drawn.
std::optional<Color> inkOf(TestWorld& tw, const std::string& text) {
  // Overwritten at each match on purpose, so the last drawing of the text decides.
  std::optional<Color> ink;
  for (const DrawnText& t : tw.canvas().texts())
    if (t.text == text) ink = t.color;  // the shadow comes first, the text over it last
  return ink;
}

// Variants such as the colours of the divisions are frames of one sprite, so the sprite's name
// alone would not tell them apart.
bool drewFrame(TestWorld& tw, const std::string& sprite, int frame) {
  for (const DrawnSprite& s : tw.canvas().sprites())
    if (s.name == sprite && s.frame == frame) return true;
  return false;
}

constexpr Color kReachedInk = Color::rgb(193, 255, 191);
constexpr Color kMissedInk = Color::rgb(255, 0, 0);

// One finished season: what is stored, what the panel and popup must make of it, and where the
// club goes next. ecBefore and ecAfter are the title flag on either side of the popup.
struct SeasonEnd {
  const char* name;
  Stored stored;
  int forfeits;  // season losses the forfeit watch adds before the room opens
  int ecBefore;
  const char* verdict;
  bool reached;
  EliteSeasonEnd::Picture picture;
  const char* event;  // "" none
  int nextDiv;
  int ecAfter;
};

using P = EliteSeasonEnd::Picture;
// A win gives 3 points and a draw 1, so {5, 2, 1, 2} is 5 x 3 + 2 = 17 points in division 2. The
// rows sit at the limits: 15 points promote from divisions 5 and 4 but relegate from 3, 17 suffice
// in 2, and the top needs 20, where 19 relegates. The entry division has nothing below it, so 14
// points there mean another try without a report.
const SeasonEnd kSeasonEnds[] = {
    {"15 points promote from the entry division", {5, 0, 3, 5}, 0, 0, "PROMOTION BABY!", true, P::promotion,
     "Elite:5:promotion", 4, 0},
    {"15 points promote from division 4", {5, 0, 3, 4}, 0, 0, "PROMOTION BABY!", true, P::promotion,
     "Elite:2,3,4:promotion", 3, 0},
    {"15 points relegate from division 3", {5, 0, 3, 3}, 0, 0, "OUCH... RELEGATED!", false, P::relegation,
     "Elite:2,3,4:relegation", 4, 0},
    {"14 points keep the club in the entry division", {4, 2, 2, 5}, 0, 0, "TRY AGAIN!", false, P::ownPicture, "", 5, 0},
    {"17 points take division 2 to the top", {5, 2, 1, 2}, 0, 0, "PROMOTION BABY!", true, P::promotion,
     "Elite:2,3,4:promotion", 1, 0},
    {"20 points win the first title and stay at the top", {6, 2, 0, 1}, 0, 0, "ELITE CHAMPION!", true, P::firstTitle,
     "Elite:1:champion", 1, 1},
    {"a later title", {6, 2, 0, 1}, 0, 1, "ELITE CHAMPION!", true, P::repeatTitle, "Elite:1:champion2", 1, 1},
    {"19 points relegate from the top", {6, 1, 1, 1}, 0, 0, "OUCH... RELEGATED!", false, P::relegation,
     "Elite:1:relegation", 2, 0},
    {"a forfeit is the season's eighth result, a loss", {5, 0, 2, 3}, 1, 0, "OUCH... RELEGATED!", false, P::relegation,
     "Elite:2,3,4:relegation", 4, 0},
    {"a ninth result still ends the season", {5, 0, 3, 5}, 1, 0, "PROMOTION BABY!", true, P::promotion,
     "Elite:5:promotion", 4, 0},
};

TEST(EliteSeasonTest, AFinishedSeasonShowsItsOutcomeOnceAndMovesTheClubOn) {
  for (const SeasonEnd& c : kSeasonEnds) {
    SCOPED_TRACE(c.name);
    TestWorld tw(eliteWorld(c.stored, c.ecBefore));
    // The losses go into the file before the room opens, as the panel reads the season when it is
    // made.
    for (int k = 0; k < c.forfeits; ++k) ASSERT_TRUE(addSeasonResult(tw.storage(), SeasonResult::lost));
    openScreen(tw, kRoom);
    const std::int64_t lost = c.stored.lost + c.forfeits;
    EXPECT_EQ(panel(tw).lost, lost);
    EXPECT_EQ(panel(tw).matches, c.stored.won + c.stored.draw + lost);
    // Forfeits count as matches but bring no points, so only wins and draws enter here.
    EXPECT_EQ(panel(tw).points, 3 * c.stored.won + c.stored.draw);
    EXPECT_EQ(inkOf(tw, c.verdict), c.reached ? kReachedInk : kMissedInk);
    EXPECT_TRUE(tw.drewSprite("spr_season_advance"));
    // The popup, its picture and its report; the title flag set after the popup has read it.
    ASSERT_NE(popupOf(tw), nullptr);
    EXPECT_EQ(popupOf(tw)->frame, c.picture);
    EXPECT_EQ(popupOf(tw)->points, panel(tw).points);
    EXPECT_EQ(popupOf(tw)->promo, panel(tw).promo);
    // Still the division just played: the move happens only when the button is tapped after the
    // popup.
    EXPECT_EQ(popupOf(tw)->currentdiv, c.stored.currentdiv);
    EXPECT_EQ(tw.globals().integer("popup"), 1);
    // An empty event in the table means an empty list of reports, not a list holding one empty
    // text.
    EXPECT_EQ(eliteEvents(tw), std::string(c.event).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.event});
    EXPECT_EQ(club(tw).ec, c.ecAfter);
    // Memory and settings are checked apart, since the title has to survive a restart as well.
    EXPECT_EQ(setting(tw, "ec"), c.ecAfter);
    // Stored as soon as the popup stands, so the same season end is not announced again.
    EXPECT_EQ(setting(tw, "ecr"), 1);
    // Closed by a tap once it has stood for 30 frames; the button waits until then.
    ASSERT_TRUE(tw.tapOn("matchseasons"));
    // The tap on the season button is ignored while the popup is open, so the season cannot roll
    // over beneath it.
    EXPECT_NE(popupOf(tw), nullptr);
    // A tap on the popup closes it only after these 30 frames.
    tw.run(30);
    ASSERT_TRUE(tw.tapOn("eliteseasonend"));
    tw.run(1);
    EXPECT_EQ(popupOf(tw), nullptr);
    EXPECT_EQ(tw.globals().integer("popup"), 0);
    // The next season, in the division the outcome leads to; nothing is paid.
    const std::int64_t funds = club(tw).funds;
    // The same button that launches a match starts the next season here, because the stored one is
    // finished.
    ASSERT_TRUE(tw.tapOn("matchseasons"));
    EXPECT_TRUE(sent(tw, "seasons:entered:newseason"));
    // Cleared with the rollover; if it stayed 1, the end of the next season would pass without its
    // popup.
    EXPECT_EQ(setting(tw, "ecr"), 0);
    ValueMap saved = *tw.storage().loadMap(kEliteFile);
    // Results go back to zero and the season number rises by one: the first row ends as an empty
    // season 4 in division 4.
    EXPECT_EQ(saved, seasonMap({0, 0, 0, c.nextDiv, c.stored.seasoncount + 1}));
    EXPECT_EQ(tw.count("transition2"), 1);
    EXPECT_EQ(tw.count("explosion"), 1);
    // The tap writes the file, and the room is built anew from it one frame later.
    tw.run(1);
    EXPECT_EQ(tw.currentScreen(), kRoom);
    EXPECT_EQ(panel(tw).currentdiv, c.nextDiv);
    EXPECT_EQ(panel(tw).seasoncount, c.stored.seasoncount + 1);
    EXPECT_EQ(panel(tw).matches, 0);
    EXPECT_EQ(popupOf(tw), nullptr);
    EXPECT_EQ(club(tw).funds, funds);
    EXPECT_EQ(club(tw).ec, c.ecAfter);
    // One more frame, so that the canvas holds the new room and no longer the verdict.
    tw.run(1);
    EXPECT_FALSE(tw.drewText(c.verdict));
    EXPECT_TRUE(tw.drewSprite("spr_season_play"));
    EXPECT_TRUE(tw.drewText("SEASON " + std::to_string(c.stored.seasoncount + 1)));
  }
}

TEST(EliteSeasonTest, ComingBackAfterThePopupShowsTheVerdictWithoutThePopup) {
  TestWorld tw(eliteWorld(Stored{5, 0, 3, 4}));
  openScreen(tw, kRoom);
  ASSERT_NE(popupOf(tw), nullptr);
  // The popup has to stand its 30 frames before the tap can close it.
  tw.run(30);
  ASSERT_TRUE(tw.tapOn("eliteseasonend"));
  openScreen(tw, "Room3_cupselect");
  openScreen(tw, kRoom);
  EXPECT_EQ(popupOf(tw), nullptr);
  EXPECT_EQ(tw.globals().integer("popup"), 0);
  EXPECT_EQ(inkOf(tw, "PROMOTION BABY!"), kReachedInk);
  EXPECT_TRUE(tw.drewSprite("spr_season_advance"));
  // Still a single report after the second visit: the outcome is sent with the popup, not with the
  // verdict on the panel.
  EXPECT_EQ(eliteEvents(tw), std::vector<std::string>{"Elite:2,3,4:promotion"});
  // Also after a new start of the game: the flag is stored.
  tw.restart();
  // Gives the restarted game a frame before the room is opened.
  tw.run(1);
  openScreen(tw, kRoom);
  EXPECT_EQ(popupOf(tw), nullptr);
  EXPECT_TRUE(tw.drewText("PROMOTION BABY!"));
}

TEST(EliteSeasonTest, ThePanelShowsTheSeasonInProgress) {
  // Two wins, a draw and a loss in division 3, in season 6.
  TestWorld tw(eliteWorld(Stored{2, 1, 1, 3, 6}));
  openScreen(tw, kRoom);
  const MatchSeasons& p = panel(tw);
  EXPECT_EQ(p.matches, 4);
  EXPECT_EQ(p.points, 7);
  EXPECT_EQ(p.promo, 16);
  // The share of the points needed, in percent: 7 / 16 x 100 = 43.75.
  EXPECT_TRUE(approxEq(p.punten, 43.75)) << p.punten;
  EXPECT_EQ(p.slogan, "'LA ... CREME DE LA... MAX'");
  EXPECT_EQ(p.matchreward, 44000000);
  EXPECT_EQ(popupOf(tw), nullptr);
  for (const char* t : {"DIVISION", "3", "'LA ... CREME DE LA... MAX'", "SEASON 6", "POINTS: 7", "PROMOTION: 16",
                        "PLAYED: 4/8", "WIN: 2 / LOSE: 1 / DRAW: 1"})
    EXPECT_TRUE(tw.drewText(t)) << t;
  for (const char* s : {"spr_season_panel", "spr_season_frame", "spr_tovik_elite", "spr_season_play"})
    EXPECT_TRUE(tw.drewSprite(s)) << s;
  EXPECT_FALSE(tw.drewText("PROMOTION BABY!"));
  EXPECT_FALSE(tw.drewText("OUCH... RELEGATED!"));
  // The information panel's board in the division's colour.
  EXPECT_TRUE(drewFrame(tw, "spr_elite_division", 2));
  // The board of the division takes the place of the one the cups use.
  EXPECT_FALSE(tw.drewSprite("spr_cup_info_back"));
}

TEST(EliteSeasonTest, TheTopDivisionAimsForTheChampionship) {
  TestWorld tw(eliteWorld(Stored{1, 0, 0, 1}));
  openScreen(tw, kRoom);
  EXPECT_TRUE(tw.drewText("CHAMPION: 20"));
  EXPECT_TRUE(tw.drewText("'MAXIMAL CREAMY ELITE CREME'"));
  // The frame is the division less one, so the top division shows frame 0 and division 3 frame 2.
  EXPECT_TRUE(drewFrame(tw, "spr_elite_division", 0));
}

TEST(EliteSeasonTest, ASeasonMatchIsLaunchedWithTheDivisionsOpponentAndComesBackHere) {
  TestWorld tw(eliteWorld(Stored{3, 0, 2, 2}));
  // Set before the room opens, because the strength is worked out then: 1.1 x 120 = 132 in
  // division 2, to which the drawn amount plus is added.
  club(tw).playeraverage = 120;
  openScreen(tw, kRoom);
  const double strength = panel(tw).opponentstrength;
  EXPECT_TRUE(approxEq(strength, 132 + panel(tw).plus));
  Globals& g = tw.globals();
  // Leftovers of a cup final. The launch has to reset bigprize and final, or the season match
  // would carry the cup's prize.
  g.set("cupstage", 4);
  g.set("bigprize", 26000000);
  g.set("final", 1);
  for (const char* red : {"redcard1", "redcard2", "redcardname1", "redcardname2", "redcardname12nd", "redcardname22nd"})
    g.set(red, 1);
  ASSERT_TRUE(tw.tapOn("matchseasons"));
  EXPECT_EQ(tw.currentScreen(), "Room4_team_matchprep");
  EXPECT_EQ(tw.count("transition2"), 1);
  const Opponent& o = *tw.first<Opponent>();
  EXPECT_TRUE(approxEq(o.lineupavg, strength));
  // Season opponents have 95 for morale and fitness, against 90 in the cups.
  EXPECT_EQ(o.morale, 95);
  EXPECT_EQ(o.fitness, 95);
  EXPECT_EQ(g.num("matchreward"), 44000000);
  EXPECT_EQ(g.num("bigprize"), 0);
  EXPECT_EQ(g.num("final"), 0);
  // The value that marks a season match; cup matches write 0.
  EXPECT_EQ(g.num("friendly"), 2);
  EXPECT_EQ(g.text("backroom"), kRoom);
  EXPECT_EQ(g.num("cupstage"), 4);  // the cups' own
  for (const char* red : {"redcard1", "redcard2", "redcardname1", "redcardname2", "redcardname12nd", "redcardname22nd"})
    EXPECT_EQ(g.num(red), 0) << red;
  // The season itself is left to the booking.
  EXPECT_EQ(*tw.storage().loadMap(kEliteFile), seasonMap({3, 0, 2, 2}));
}

TEST(EliteSeasonTest, EveryOpeningDrawsTheOpponentsStrengthAnew) {
  // Division 2 with a squad average of 90: a base of 110 (99 raised) and one of its amounts on top.
  TestWorld tw(eliteWorld(Stored{1, 1, 1, 2}));
  // All amounts the draw may add to the base. None of them is 0, so the strength never equals the
  // base itself.
  const std::set<int> amounts = {2, 4, -2, -4, -7, 7, -14, 10};
  std::set<int> seen;
  // Enough openings to meet all eight: if they are equally likely, a given one is absent from 80
  // draws with a chance of (7/8)^80, about 0.00002.
  for (int k = 0; k < 80; ++k) {
    // Set again each time, so the base stays 110 whatever happened to the average since the last
    // opening.
    club(tw).playeraverage = 90;
    openScreen(tw, kRoom);
    const MatchSeasons& p = panel(tw);
    ASSERT_TRUE(amounts.count(p.plus)) << p.plus;
    ASSERT_TRUE(approxEq(p.opponentstrength, 110 + p.plus)) << p.opponentstrength;
    seen.insert(p.plus);
  }
  // Equal sets say two things: nothing outside the list was drawn, and nothing in it was left out.
  EXPECT_EQ(seen, amounts);  // -14 among them: an opponent of strength 96
}

TEST(EliteSeasonTest, TheLeaguesBeginAtTheFirstOpeningAtCareerLevel11) {
  // A career level without es.dat, and whether opening the room must write the file.
  struct Case {
    const char* name;
    int level;
    bool created;
  };
  const Case cases[] = {{"career level 11 creates the season", 11, true},
                        {"any other level keeps it in memory", 10, false},
                        {"a level beyond 11 too", 12, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld tw(eliteWorld(std::nullopt, 0, 0, c.level));
    tw.world().gotoScreen(kRoom);  // the room as it is made (beyond level 11 it passes straight on)
    ASSERT_NE(tw.first<MatchSeasons>(), nullptr);
    // The panel starts from the same first season in all three cases, so only the file and the
    // report tell whether the leagues have really begun.
    EXPECT_EQ(panel(tw).currentdiv, 5);
    EXPECT_EQ(panel(tw).seasoncount, 1);
    EXPECT_EQ(panel(tw).matches, 0);
    EXPECT_EQ(tw.fileExists(kEliteFile), c.created);
    // The report goes with the creation of the file and is not sent for a season kept in memory.
    EXPECT_EQ(sent(tw, "seasons:entered:firstseason"), c.created);
    if (c.created) {
      EXPECT_EQ(*tw.storage().loadMap(kEliteFile),
                (ValueMap{{"lost", "0"}, {"won", "0"}, {"draw", "0"}, {"currentdiv", "5"}, {"seasoncount", "1"}}));
    }
  }
}

TEST(EliteSeasonTest, WithoutTheFileTheSeasonStillPlaysButNothingIsStored) {
  // At career level 10 the room does not create the file, which leaves the panel with a season in
  // memory only.
  TestWorld tw(eliteWorld(std::nullopt, 0, 0, 10));
  openScreen(tw, kRoom);
  ASSERT_TRUE(tw.tapOn("matchseasons"));
  EXPECT_EQ(tw.currentScreen(), "Room4_team_matchprep");
  EXPECT_EQ(tw.globals().num("friendly"), 2);
  // Booking the result is refused, and the check below shows that the attempt did not create the
  // file either.
  EXPECT_FALSE(addSeasonResult(tw.storage(), SeasonResult::lost));
  EXPECT_FALSE(tw.fileExists(kEliteFile));
}

TEST(EliteSeasonTest, TheFirstOpeningBeforeTheEntryStartsTheFileAndTheEntryShowsThePanel) {
  // Career level 11 with no competition entered: the leagues are open to the club but not yet
  // joined.
  TestWorld tw(eliteWorld(std::nullopt, 0, 0, 11, 0));
  openScreen(tw, kRoom);
  EXPECT_TRUE(tw.fileExists(kEliteFile));
  EXPECT_FALSE(panel(tw).shown());
  EXPECT_FALSE(tw.drewSprite("spr_season_panel"));
  EXPECT_FALSE(tw.drewText("SEASON 1"));
  EXPECT_TRUE(tw.drewText("ARE YOU READY FOR THIS?"));
  // Nothing under the button's place launches a match.
  const Point p = panel(tw).hitCentre();
  // Tapped by position, because the hidden panel must not react to a finger on the place where its
  // button would be.
  tw.tap(p.x, p.y);
  EXPECT_EQ(tw.currentScreen(), kRoom);
  ASSERT_TRUE(tw.tapOn("tournamentmanager"));
  // The first frame restarts the room after the entry, the second draws it.
  tw.run(2);
  EXPECT_EQ(club(tw).cuplevel, 11);
  EXPECT_TRUE(panel(tw).shown());
  EXPECT_TRUE(tw.drewSprite("spr_season_panel"));
  EXPECT_TRUE(tw.drewText("SEASON 1"));
  // The entry builds the room a second time, but the file already exists by then, so the first
  // season is reported once.
  EXPECT_EQ(std::count(events(tw).begin(), events(tw).end(), "seasons:entered:firstseason"), 1);
}

TEST(EliteSeasonTest, TheVerdictOfAFinishedSeasonShowsEvenWhileThePanelIsHidden) {
  // ecr is 1, which keeps the popup away, and with cuplevel 0 the panel is hidden; the verdict is
  // drawn regardless of both.
  TestWorld tw(eliteWorld(Stored{5, 0, 3, 5}, 0, 1, 11, 0));
  openScreen(tw, kRoom);
  EXPECT_FALSE(tw.drewSprite("spr_season_panel"));
  EXPECT_TRUE(tw.drewText("PROMOTION BABY!"));
}

TEST(EliteSeasonTest, TheButtonIsIgnoredWhileAnyPopupIsOpen) {
  TestWorld tw(eliteWorld(Stored{1, 0, 0, 5}));
  openScreen(tw, kRoom);
  tw.globals().set("popup", 1);
  // The tap reaches the button and succeeds as a tap; that it had no effect shows only in the
  // unchanged screen.
  ASSERT_TRUE(tw.tapOn("matchseasons"));
  tw.run(1);
  EXPECT_EQ(tw.currentScreen(), kRoom);
  tw.globals().set("popup", 0);
  // The same tap works once the flag is 0, which proves that the popup alone had held it back.
  ASSERT_TRUE(tw.tapOn("matchseasons"));
  EXPECT_EQ(tw.currentScreen(), "Room4_team_matchprep");
}

TEST(EliteSeasonTest, TheProfileResetKeepsTheSeasonAndTheEliteFlags) {
  TestWorld tw(eliteWorld(Stored{5, 0, 3, 1, 9}, 1, 1));
  club(tw).resetProfile();
  // The reset is looked for in the save file, so a frame is run before reading it.
  tw.run(1);
  EXPECT_EQ(*tw.storage().loadMap(kEliteFile), seasonMap({5, 0, 3, 1, 9}));
  EXPECT_EQ(setting(tw, "ec"), 1);
  EXPECT_EQ(setting(tw, "ecr"), 1);
  // Shows that the reset did reach the stored profile; without this the checks above would also
  // pass if nothing had happened.
  EXPECT_EQ(storedClub(tw)["managerlevel"].integer(), 0);
}

}  // namespace
}  // namespace tovik::test
