// The notification: one at a time, its timeline, its hold during a playback and its restart by
// the navigation follow-up.
#include <gtest/gtest.h>

#include "platform/numbers.h"
#include "platform/utf8.h"
#include "shell/sound/sound.h"
#include "shell/sound/soundcontrol.h"
#include "shell/effects/match_playback.h"
#include "shell/effects/toast.h"
#include "shell_fixture.h"

namespace tovik::test {
namespace {

// A board whose playback runs while its flag says so.
struct FakeBoard : Component, MatchPlayback {};

TestWorldOptions withBoard() {
  TestWorldOptions o = shellOnly();
  // shellOnly brings a start hook of its own. It is copied out before being replaced and called
  // first in the new one, so its set-up still happens; calling o.beforeStart from inside would not
  // reach it any more.
  auto base = o.beforeStart;
  o.beforeStart = [base](Host& h) {
    base(h);
    h.world().registerKind<FakeBoard>("scoreboard");
  };
  return o;
}

bool shows(TestWorld& tw, const std::string& line) { return tw.drewText(line); }

TEST(ToastTest, ANewNotificationReplacesTheOneOnScreen) {
  TestWorld tw(shellOnly());
  Probe* raiser = tw.world().create<Probe>("probe");
  // Both are raised inside one timer call, thus within a single frame, which is the hardest case
  // for keeping just one.
  raiser->timerFn = [&](Probe&, int) {
    raiseToast(tw.world(), "first", "one");
    raiseToast(tw.world(), "second", "two");
  };
  raiser->arm(0, 1);
  // The timer fires in the first frame, which leaves the toast 19 more, enough to pass frame 15,
  // where its text comes on.
  tw.run(20);
  EXPECT_EQ(tw.count("toast"), 1);
  EXPECT_TRUE(shows(tw, "SECOND"));
  EXPECT_TRUE(shows(tw, "TWO"));
  EXPECT_FALSE(shows(tw, "FIRST"));
  raiseToast(tw.world(), "third", "three");
  // No frame runs in between: the old toast must already be out of the count when raiseToast
  // returns.
  EXPECT_EQ(tw.count("toast"), 1);
}

TEST(ToastTest, FadesInShowsItsTextFromFrame15AndEndsAt300) {
  TestWorld tw(shellOnly());
  auto* t = dynamic_cast<Toast*>(raiseToast(tw.world(), "Thanks for voting.", "Ünïcode ok"));
  ASSERT_NE(t, nullptr);
  EXPECT_DOUBLE_EQ(t->x, 1330);
  EXPECT_DOUBLE_EQ(t->y, 200);
  EXPECT_EQ(t->depth, -1000);
  // The opacity grows by 0.1 every third frame, so 14 frames hold four steps (3, 6, 9 and 12) and
  // give 0.4.
  tw.run(14);
  EXPECT_FALSE(drewAnyText(tw)) << "nothing before the text is on";
  EXPECT_NEAR(t->opacity, 0.4, 1e-9);
  tw.run(1);
  EXPECT_TRUE(shows(tw, "THANKS FOR VOTING."));
  EXPECT_TRUE(shows(tw, utf8Upper("Ünïcode ok")));
  tw.run(18);  // frame 33: the eleventh and last step
  EXPECT_NEAR(t->opacity, 1.1, 1e-9);
  tw.run(3);
  EXPECT_NEAR(t->opacity, 1.1, 1e-9) << "no step after the opacity passed 1";
  // 14 + 1 + 18 + 3 = 36 frames have run, so this leads to frame 299, the last one with the toast;
  // the next frame ends it.
  tw.run(300 - 36 - 1);
  EXPECT_EQ(tw.count("toast"), 1);
  tw.run(1);
  EXPECT_EQ(tw.count("toast"), 0);
}

TEST(ToastTest, LinesAreDrawnBelowTheAnchorWithAShadow) {
  TestWorld tw(shellOnly());
  raiseToast(tw.world(), "one", "two");
  tw.run(15);
  const auto& texts = tw.canvas().texts();
  // Each line is drawn twice with the same words, so the colour is needed to tell the text from
  // its shadow. A miss is reported and an empty entry returned, which lets the remaining checks
  // run.
  auto find = [&](const std::string& s, Color c) {
    for (const auto& d : texts)
      if (d.text == s && d.color == c) return d;
    ADD_FAILURE() << "not drawn: " << s;
    return DrawnText{};
  };
  DrawnText one = find("ONE", colors::white), shadow = find("ONE", colors::black), two = find("TWO", colors::white);
  EXPECT_DOUBLE_EQ(one.y, 275);
  EXPECT_DOUBLE_EQ(shadow.y, 277);
  EXPECT_DOUBLE_EQ(two.y, 325);
  EXPECT_EQ(one.font, Font::Body19);
}

// A line too long for the banner is narrowed to fit between its ends; a short one keeps its size.
TEST(ToastTest, ALongLineIsNarrowedToTheBanner) {
  TestWorld tw(shellOnly());
  raiseToast(tw.world(), "Congrats on winning the tournament!", "ok");
  tw.run(15);
  // The checks sit inside conditions, so a line that was never drawn would pass unnoticed without
  // these flags.
  bool sawLong = false, sawShort = false;
  for (const DrawnText& d : tw.canvas().texts()) {
    // The text is measured at full size and multiplied by its scale, which gives the width on
    // screen. Text and shadow both pass through here, so both must keep within 360.
    const double width = tw.canvas().textSize(d.text, d.font, -1, -1).w * d.scale;
    if (d.text == "CONGRATS ON WINNING THE TOURNAMENT!") {
      sawLong = true;
      EXPECT_LT(d.scale, 1);
      EXPECT_LE(width, 360 + 1e-9);
    }
    if (d.text == "OK") {
      sawShort = true;
      EXPECT_DOUBLE_EQ(d.scale, 1);
    }
  }
  EXPECT_TRUE(sawLong);
  EXPECT_TRUE(sawShort);
}

TEST(ToastTest, TapRemovesIt) {
  TestWorld tw(shellOnly());
  Component* t = raiseToast(tw.world(), "a", "b");
  tw.run(20);
  // The point is taken beforehand because the tap removes the toast; t must not be used after it.
  Point p = t->hitCentre();
  tw.tap(p.x, p.y);
  EXPECT_EQ(tw.count("toast"), 0);
}

TEST(ToastTest, SurvivesTheScreenChangeRaisedWithIt) {
  TestWorld tw(shellOnly());
  Probe* raiser = tw.world().create<Probe>("probe");
  // The toast is raised just before the screen change in the same call, so it has to outlive the
  // clearing of the old screen.
  raiser->timerFn = [&](Probe&, int) {
    raiseToast(tw.world(), "Sold!", "bye");
    tw.world().gotoScreen("B");
  };
  raiser->arm(0, 1);
  tw.run(1);
  EXPECT_EQ(tw.currentScreen(), "B");
  tw.run(15);
  EXPECT_TRUE(shows(tw, "SOLD!"));
}

TEST(ToastTest, NavigationFollowUpRestartsItsLifeWithoutFadingOrSoundingAgain) {
  TestWorld tw(shellOnly());
  auto* t = dynamic_cast<Toast*>(raiseToast(tw.world(), "Bought", "welcome", "transfer"));
  // 200 of the 300 frames are used up here. Without a restart the toast would end 90 frames after
  // the follow-up has fired.
  tw.run(200);
  EXPECT_EQ(timesPlayed(tw, "Soundtransfervoice"), 1);
  // A menu navigation: every live component's timer 3, 10 frames ahead, on the new screen.
  tw.world().gotoScreen("B");
  tw.world().broadcastNavigation(10);
  tw.run(10);
  // Read once the follow-up has fired, so that a fade starting over would show as a different
  // value 299 frames later.
  double opacity = t->opacity;
  tw.run(299);
  EXPECT_EQ(tw.count("toast"), 1) << "300 frames from the restart, not from the raise";
  EXPECT_TRUE(shows(tw, "BOUGHT"));
  EXPECT_DOUBLE_EQ(t->opacity, opacity);
  EXPECT_EQ(timesPlayed(tw, "Soundtransfervoice"), 1);
  tw.run(1);
  EXPECT_EQ(tw.count("toast"), 0);
}

TEST(ToastTest, WaitsWhileAPlaybackRunsThenLivesItsFullTime) {
  TestWorld tw(withBoard());
  auto* board = tw.world().create<FakeBoard>("scoreboard");
  board->matchexperience = true;
  auto* t = dynamic_cast<Toast*>(raiseToast(tw.world(), "Boom! levelled up as a manager!", "x", "lost"));
  // 400 frames are more than a whole life of 300, so a toast that is still there, unseen and
  // silent, has not begun to count.
  tw.run(400);
  EXPECT_EQ(tw.count("toast"), 1);
  EXPECT_FALSE(drewAnyText(tw));
  EXPECT_DOUBLE_EQ(t->opacity, 0);
  EXPECT_EQ(timesPlayed(tw, "Soundelimination"), 0);
  board->matchexperience = false;
  std::uint64_t ended = tw.world().frameCount();
  // The check runs every 10 frames; its first fade step comes 3 frames after it.
  ASSERT_TRUE(tw.runUntil(13, [&] { return t->opacity > 0; })) << "fades in within 10 frames";
  std::uint64_t started = tw.world().frameCount() - 3;  // first fade step falls 3 frames after the start
  // The counts are unsigned: a start before the playback's end would wrap round to a huge number
  // and fail here too.
  EXPECT_LE(started - ended, 10u);
  EXPECT_EQ(timesPlayed(tw, "Soundelimination"), 1);
  // The count now stands at started + 3, so this runs 296 frames, up to the last one in which the
  // toast lives.
  tw.run(static_cast<int>(started + 299 - tw.world().frameCount()));
  EXPECT_EQ(tw.count("toast"), 1);
  tw.run(1);
  EXPECT_EQ(tw.count("toast"), 0);
}

TEST(ToastTest, ATapWhereItWillShowDoesNotDismissOneHeldBackByAPlayback) {
  TestWorld tw(withBoard());
  auto* board = tw.world().create<FakeBoard>("scoreboard");
  board->matchexperience = true;
  Component* t = raiseToast(tw.world(), "Boom! levelled up as a manager!", "x");
  tw.run(30);
  // The same point is used for both taps: the first, while the toast is held back, must do
  // nothing, and the second must remove it.
  Point p = t->hitCentre();
  tw.tap(p.x, p.y);
  ASSERT_EQ(tw.count("toast"), 1) << "the career news still has to reach the player";
  board->matchexperience = false;
  // Up to 10 frames pass before the next check and 15 more before the text, so 25 are enough and
  // 40 leave some slack.
  ASSERT_TRUE(tw.runUntil(40, [&] { return shows(tw, "BOOM! LEVELLED UP AS A MANAGER!"); }));
  tw.tap(p.x, p.y);
  EXPECT_EQ(tw.count("toast"), 0);
}

struct TypeCase {
  const char* name;
  const char* type;
  bool effectsOn;
  const char* sound;  // nullptr: none
  int picture;        // frame of the background: 1 the transfer picture
};

class ToastType : public ::testing::TestWithParam<TypeCase> {};

TEST_P(ToastType, ShowsItsPictureAndPlaysItsSoundOnlyWithEffectsOn) {
  const TypeCase& c = GetParam();
  // The stored value works the other way round from its name: 1 under sfx turns the effects off,
  // and with nothing stored they are on.
  TestWorld tw(shellOnly(c.effectsOn ? std::vector<std::tuple<std::string, std::string, Value>>{}
                                     : std::vector<std::tuple<std::string, std::string, Value>>{
                                           {"profile data", "sfx", 1}}));
  // Sounds from the start of the game are dropped, so that the counts below belong to the toast
  // alone.
  tw.audio().clearHistory();
  raiseToast(tw.world(), "m", "n", c.type);
  // 40 frames take in the whole fade, whose last step falls in frame 33, so a sound started anew
  // by each step would be counted several times.
  tw.run(40);
  long transfer = timesPlayed(tw, "Soundtransfervoice"), lost = timesPlayed(tw, "Soundelimination");
  if (c.sound == nullptr) {
    EXPECT_EQ(transfer + lost, 0);
  } else {
    EXPECT_EQ(timesPlayed(tw, c.sound), 1) << "repeated steps do not restart a sound still playing";
    // Together with the check above, this shows that the other type's sound stayed silent.
    EXPECT_EQ(transfer + lost, 1);
  }
  const DrawnSprite* back = nullptr;
  for (const auto& d : tw.canvas().sprites())
    if (d.name == "spr_toast") back = &d;
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->frame, c.picture);
}

INSTANTIATE_TEST_SUITE_P(Types, ToastType,
                         ::testing::Values(TypeCase{"transfer", "transfer", true, "Soundtransfervoice", 1},
                                           TypeCase{"lost", "lost", true, "Soundelimination", 0},
                                           TypeCase{"plain", "", true, nullptr, 0},
                                           TypeCase{"transferSilent", "transfer", false, nullptr, 1},
                                           TypeCase{"lostSilent", "lost", false, nullptr, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tovik::test
