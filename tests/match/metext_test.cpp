// The commentary box: typing its line out over its life, its colour per side, its sound per line
// and kind under the effects switch, and when it goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commentary_fixture.h"
#include "game/global_keys.h"
#include "platform/headless/headless_audio.h"
#include "shell/sound/soundcontrol.h"
#include "sound/sounds.h"

namespace tovik::test {
namespace {

// Drives one commentary box frame by frame inside a live half. A test puts its lines into the
// shared commentary state, where text_current picks the line to tell, opens the box and runs a
// counted number of frames. What has been typed, drawn or played is then compared with values
// worked out by hand. This helper sets up the kick-off line, text_current 0, and must write the
// state before the box is opened, since the box takes its text from there.
Metext* openKickOff(LiveHalf& h, const std::string& text) {
  h.state().comline = text;
  h.state().text_current = 0;
  return openCommentaryBox(h.tw.world());
}

TEST(Metext, ALineTypedOutIsDrawnWholeAndOnlyTheLineBeingTypedIsNew) {
  LiveHalf h;
  const std::string first(50, 'a'), second(40, 'b');
  // The 91 characters pass the wrap width of 60, so the box holds two lines with the break behind
  // the blank.
  Metext* box = openKickOff(h, first + " " + second);  // wraps after the space
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->text, first + " \n" + second);
  // 1 + 90 x 0.7 = 64; the first line, its blank and the break use 52 of these, which leaves about
  // 12 of the 40 letters b.
  h.tw.run(90);  // about 64 characters: the first line and a part of the second
  const std::string typed = box->typed();
  // rfind with position 0 looks only at the start, so this is a "begins with" check.
  ASSERT_EQ(typed.rfind(first + " \n", 0), 0u);
  // The 2 steps over the blank and the line break.
  const std::string partial = typed.substr(first.size() + 2);
  ASSERT_FALSE(partial.empty());
  ASSERT_LT(partial.size(), second.size());
  const std::vector<std::string> drawn = h.tw.texts();
  // The finished line is drawn with its blank but without the break, as a text of its own.
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), first + " "), drawn.end());
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), partial), drawn.end());
  for (const std::string& t : drawn) EXPECT_EQ(t.find('\n'), std::string::npos) << "a text over two lines: " << t;
}

TEST(Metext, TypesItsLineOutThenGoesAfterItsLife) {
  LiveHalf h;
  const std::string line(60, 'a');
  Metext* box = openKickOff(h, line);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->length(), 60u);
  h.tw.run(1);
  EXPECT_EQ(box->typed(), "a") << "the first frame shows one character";
  EXPECT_TRUE(h.tw.drewText("a"));
  h.tw.run(8);
  // 7.3, of which only the whole characters show.
  EXPECT_EQ(box->typed(), std::string(7, 'a'));  // 1 + 9 x 0.7
  h.tw.run(75);
  // 1 + 84 x 0.7 = 59.8, still one short; the next frame brings 60.5 and with it the last letter.
  EXPECT_EQ(box->typed().size(), 59u) << "84 frames";
  h.tw.run(1);
  EXPECT_EQ(box->typed(), line) << "complete after 85 frames";
  EXPECT_TRUE(h.tw.drewText(line));
  h.tw.run(50);
  // The count may stop a little past the length of 60, at 60.5, but must not go on by another
  // step.
  EXPECT_LT(box->char_current, 61.0) << "no growth once typed out";
  // 1 + 8 + 75 + 1 + 50 = 135 frames have run, so this ends on frame 199, the last one with a box;
  // frame 200 takes it away.
  h.tw.run(199 - 135);
  EXPECT_EQ(h.boxes(), 1);
  h.tw.run(1);
  EXPECT_EQ(h.boxes(), 0) << "its life is the board's interval";
}

TEST(Metext, WrapsOnceAndTypesByCharacters) {
  LiveHalf h;
  // 44 Greek letters, a space and 30 more: two lines, the break counted as a character.
  std::string greek;
  // Two bytes a letter, so typing that counted bytes would fall behind or split a letter.
  for (int i = 0; i < 44; ++i) greek += "\xCE\xB2";
  greek += " ";
  for (int i = 0; i < 30; ++i) greek += "\xCE\xB3";
  Metext* box = openKickOff(h, greek);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text, string_wrap_char_based_soft(greek, 60, 15));
  // 44 letters + blank + line break + 30 letters.
  EXPECT_EQ(box->length(), 76u);
  h.tw.run(64);  // 1 + 64 x 0.7 = 45.8
  // 45 whole characters are the 44 letters and the blank, 89 bytes in all.
  EXPECT_EQ(box->typed(), greek.substr(0, 44 * 2 + 1));
  h.tw.run(1);  // 46.5: the line break
  EXPECT_EQ(box->typed(), greek.substr(0, 44 * 2 + 1) + "\n");
  h.tw.run(2);  // 47.9: one more letter, never half of one
  EXPECT_EQ(box->typed(), greek.substr(0, 44 * 2 + 1) + "\n\xCE\xB3");
}

TEST(Metext, ANewBoxReplacesTheOldAndThePlaybackEndTakesItAtOnce) {
  LiveHalf h;
  Metext* first = openKickOff(h, "first line");
  h.tw.run(3);
  Metext* second = openKickOff(h, "second line");
  ASSERT_NE(second, nullptr);
  // The old box is gone as soon as the new one opens, before a further frame has run.
  EXPECT_FALSE(first->alive()) << "replaced while still typing";
  h.tw.run(1);
  EXPECT_EQ(h.boxes(), 1);
  EXPECT_EQ(h.box(), second);
  // A box with nothing to tell (no outcome line loaded) goes at once and leaves the old one.
  h.state().text_current = 2;
  // The second box still lives after this create, and one box is left after the next frame, so the
  // empty one is what went.
  h.tw.world().create(kind::metext);
  EXPECT_TRUE(second->alive());
  h.tw.run(1);
  EXPECT_EQ(h.boxes(), 1);
  // Back to the kick-off line, which still holds text; the box opened below then goes because the
  // playback has ended and not for want of a line.
  h.state().text_current = 0;

  h.board->matchexperience = false;
  h.tw.run(1);
  EXPECT_EQ(h.boxes(), 0);
  EXPECT_FALSE(h.tw.drewText("s")) << "gone in the frame the playback ended";
  // Opening still hands back a box after the end; it is the next frame that removes it.
  EXPECT_NE(openCommentaryBox(h.tw.world()), nullptr);
  h.tw.run(1);
  EXPECT_EQ(h.boxes(), 0) << "a box opened after the end goes at once";
}

TEST(Metext, ColourFollowsTheSideEveryFrame) {
  LiveHalf h;
  const Color club = Color::rgb(0, 204, 0), kit{10, 20, 30, 128};
  // Globals hold numbers as doubles, which carry a 32-bit colour exactly; the kit's alpha of 128
  // has to survive the trip too.
  h.tw.globals().set(global::color1, static_cast<double>(club.argb()));
  h.tw.globals().set(global::color2, static_cast<double>(kit.argb()));
  Metext* box = openKickOff(h, "line");
  ASSERT_NE(box, nullptr);
  h.tw.globals().set(global::color1, 0);  // the box keeps its copies
  const struct {
    int teamkleur, specialtype;
    Color want;
  } cases[] = {
      {0, 0, Metext::kNeutral}, {1, 0, club}, {2, 0, kit}, {1, 9, Metext::kNeutral}, {2, 9, Metext::kNeutral},
  };
  // One box serves all cases, so its colour has to come from the state as it is now and not from
  // the moment of opening. specialtype 9 wins over either side.
  for (const auto& c : cases) {
    h.state().teamkleur = c.teamkleur;
    h.state().specialtype = c.specialtype;
    EXPECT_EQ(box->boxColor(h.state()), c.want) << c.teamkleur << " " << c.specialtype;
  }
  // The two picks come from ranges that do not overlap, 0 to 2 and 3 to 5, so the checks below can
  // tell which of them is shown.
  EXPECT_GE(box->choose1, 0);
  EXPECT_LE(box->choose1, 2);
  EXPECT_GE(box->choose2, 3);
  EXPECT_LE(box->choose2, 5);
  // With both scenes on, scene1 decides; scene2 counts only once scene1 is off.
  h.state().scene1 = true;
  h.state().scene2 = true;
  EXPECT_EQ(box->reactionFrame(h.state()), box->choose2) << "build-up";
  h.state().scene1 = false;
  EXPECT_EQ(box->reactionFrame(h.state()), box->choose1) << "outcome";
  h.state().scene2 = false;
  EXPECT_EQ(box->reactionFrame(h.state()), -1) << "kick-off";
}

TEST(Metext, PlaysItsLinesSoundOnlyWithEffectsOn) {
  const struct {
    int text_current, type, teamkleur;
    const char* sound;  // "" for none
    double gainPitch;
  } cases[] = {
      {0, 8, 0, "", 1},
      {3, 1, 1, "", 1},
      {3, 4, 2, "", 1},
      {3, 9, 1, "", 1},
      {2, 9, 2, "", 1},
      {3, 2, 1, sound::Soundwhistle1, 1},
      {3, 3, 2, sound::Soundwhistle1, 1},
      {3, 5, 2, sound::Soundwhistle1, 1},
      {3, 6, 1, sound::Soundwhistle1, 1},
      {3, 7, 2, sound::Soundwhistle1, 1},
      {2, 1, 1, sound::Soundgoal, 1},
      {2, 1, 2, sound::Soundgoal, 0.8},
      {2, 5, 0, sound::Soundgoal, 1},
      {2, 5, 2, sound::Soundgoal, 0.7},
      {2, 4, 1, sound::SoundOOH, 1},
      {2, 4, 2, sound::SoundOOH, 0.8},
      {2, 6, 2, sound::SoundOOH, 0.8},
      {2, 2, 2, sound::SoundBOO, 1},
      {2, 3, 1, sound::SoundBOO, 1},
      {2, 7, 2, sound::SoundBOO, 1},
  };
  for (bool effects : {true, false}) {
    LiveHalf h;
    soundControl(h.tw.world())->sfx = effects;
    CommentaryState& s = h.state();
    s.comline = "kick-off";
    s.comline3 = "outcome";
    s.comline4 = "build-up";
    // With every line filled and marked as loaded, a silent case is silent because of its type and
    // not because the box had nothing to tell.
    s.lineLoaded = true;
    for (const auto& c : cases) {
      const std::string what = std::to_string(c.text_current) + "/" + std::to_string(c.type) + "/" +
                               std::to_string(c.teamkleur) + (effects ? " on" : " off");
      s.text_current = c.text_current;
      s.type = c.type;
      s.teamkleur = c.teamkleur;
      const CommentarySound want = commentarySound(s);
      EXPECT_EQ(want.name, c.sound) << what;
      if (*c.sound) {
        EXPECT_DOUBLE_EQ(want.gain, c.gainPitch) << what;
        EXPECT_DOUBLE_EQ(want.pitch, c.gainPitch) << what;
      }
      // The sound of the case before must be stopped and forgotten, or the history below would
      // hold two entries.
      h.tw.audio().stopAll();
      h.tw.audio().clearHistory();
      ASSERT_NE(openCommentaryBox(h.tw.world()), nullptr) << what;
      if (effects && *c.sound) {
        // No frame has run since the box was opened, so the sound starts with the opening itself,
        // and exactly once.
        ASSERT_EQ(h.tw.audio().history(), std::vector<std::string>{c.sound}) << what;
        EXPECT_DOUBLE_EQ(h.tw.audio().gainOf(c.sound), c.gainPitch) << what;
      } else {
        EXPECT_TRUE(h.tw.audio().history().empty()) << what;
      }
    }
  }
}

}  // namespace
}  // namespace tovik::test
