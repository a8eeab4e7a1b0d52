// The sound controller, its switches and the effects rule.
#include <gtest/gtest.h>

#include <iterator>
#include <set>

#include "game/screens.h"
#include "platform/log.h"
#include "shell/sound/sound.h"
#include "shell/sound/soundcontrol.h"
#include "shell/effects/toast.h"
#include "shell_fixture.h"

namespace tovik::test {
namespace {

// Arms the sound control's timers, taps its switches and checks what the audio then does. The
// audio is read in three ways: playing() for what sounds now, history() for what was started, also
// if it has stopped since, and prepared() for what is named to be made ahead. The stored switches
// are inverted: 1 under "sound" or "sfx" means off, and a missing key means on. Most tests use the
// small shell-only world; the two that need a restart or the game's own catalogue build the whole
// game.
const std::string kSection = "profile data";

// Searching backwards from position 0 can match only at the very start, so the rest of the string
// isn't scanned; an empty prefix matches every string.
bool startsWith(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }

// Matching by prefix is needed because the menu track is picked from several, so a test can't know
// the full name beforehand.
bool anyPlaying(TestWorld& tw, const std::string& prefix) {
  for (const auto& n : tw.audio().playing())
    if (startsWith(n, prefix)) return true;
  return false;
}

// The settings are what storage holds before the world starts; the two flags are the expected
// outcome. The name becomes part of the test's name, so it has to be unique and made of characters
// GoogleTest accepts there.
struct StartCase {
  const char* name;
  std::vector<std::tuple<std::string, std::string, Value>> settings;
  bool jingle;
  bool menuTrack;
};

// Holds no world, since each case must put its settings in place before the world is built.
class SoundStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(SoundStart, JingleAtOnceAndMenuTrackAfter150Frames) {
  const StartCase& c = GetParam();
  TestWorld tw(shellOnly(c.settings));
  SoundControl* sc = soundControl(tw.world());
  ASSERT_NE(sc, nullptr);
  EXPECT_EQ(sc->music, c.menuTrack);
  EXPECT_EQ(sc->sfx, c.jingle);
  // The history is searched and not the playing list, and no frame has been run by the test yet,
  // so the jingle must come from the start itself.
  bool jingle = false;
  for (const auto& n : tw.audio().history()) {
    EXPECT_NE(n, "Soundopening_1") << "the first jingle belongs to its button";
    if (startsWith(n, "Soundopening")) jingle = true;
  }
  EXPECT_EQ(jingle, c.jingle);
  // 149 frames and then one more pin the menu music to frame 150 exactly.
  tw.run(149);
  EXPECT_FALSE(anyPlaying(tw, "Soundtrack"));
  tw.run(1);
  EXPECT_EQ(anyPlaying(tw, "Soundtrack"), c.menuTrack);
  // Holds for the musicOff case too: the jingle is silent by then although no track takes its
  // place.
  EXPECT_FALSE(anyPlaying(tw, "Soundopening")) << "the menu music stops the jingle";
  auto lines = tw.host().log().lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return startsWith(l, "Sound manager aangemaakt"); }));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SoundStart,
    ::testing::Values(StartCase{"missing", {}, true, true},
                      StartCase{"effectsOff", {{kSection, "sfx", 1}}, false, true},
                      StartCase{"musicOff", {{kSection, "sound", 1}}, true, false},
                      StartCase{"bothOff", {{kSection, "sound", 1}, {kSection, "sfx", 1}}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Arming with 1 makes the pick happen in the next frame. If the four tracks are equally likely, 80
// picks miss one of them about four times in ten billion runs, so the test is random but
// practically steady.
TEST(SoundControlTest, MenuTrackIsPickedFromTheFourTracks) {
  std::set<std::string> seen;
  TestWorld tw(shellOnly());
  SoundControl* sc = soundControl(tw.world());
  for (int i = 0; i < 80; ++i) {
    sc->arm(SoundControl::kPlayMenuMusic, 1);
    tw.run(1);
    auto p = tw.audio().playing();
    // One sound at a time means each pick stops the one before it, and the first pick stops the
    // opening jingle; the check also guards the index below.
    ASSERT_EQ(p.size(), 1u);
    seen.insert(p[0]);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Soundtrack1", "Soundtrack2", "Soundtrack3", "Soundtrack4"}));
}

// Two separate worlds, as the switch is read from the settings at the start. The history is
// cleared in each so that the opening jingle doesn't count.
TEST(SoundControlTest, EffectsPlayOnlyWhileEffectsAreOnAndOncePerSound) {
  {
    TestWorld tw(shellOnly({{kSection, "sfx", 1}}));
    tw.audio().clearHistory();
    playEffect(tw.world(), "Soundexplosion");
    // Passing false lifts only the rule against playing a sound twice at once; the effects switch
    // still silences it.
    playEffect(tw.world(), "Soundping", false);
    EXPECT_TRUE(tw.audio().history().empty());
  }
  TestWorld tw(shellOnly());
  tw.audio().clearHistory();
  playEffect(tw.world(), "Soundgoal");
  playEffect(tw.world(), "Soundgoal");         // still playing: not again
  playEffect(tw.world(), "Soundgoal", false);  // unless the caller wants it twice
  // Of the three calls the first and the third start the sound.
  EXPECT_EQ(timesPlayed(tw, "Soundgoal"), 2);
}

// The value of final is put in the global of that name before the music is armed, and it decides
// between the two tracks.
struct MatchCase {
  const char* name;
  double final;
  bool musicOn;
  const char* track;  // nullptr: nothing plays
};

class MatchMusic : public ::testing::TestWithParam<MatchCase> {};

// The crowd is started first so that there is something to stop. It must fall silent in the
// musicOff case as well, where nothing replaces it: the switch holds back the new track, not the
// stopping.
TEST_P(MatchMusic, StopsEverythingAndLoopsTheMatchOrFinalTrack) {
  const MatchCase& c = GetParam();
  TestWorld tw(shellOnly(c.musicOn ? std::vector<std::tuple<std::string, std::string, Value>>{}
                                   : std::vector<std::tuple<std::string, std::string, Value>>{{kSection, "sound", 1}}));
  tw.globals().set("final", c.final);
  SoundControl* sc = soundControl(tw.world());
  sc->arm(SoundControl::kPlayCrowdSound, 1);
  tw.run(2);
  ASSERT_TRUE(tw.playing("Soundcrowdmur"));
  sc->arm(SoundControl::kPlayMatchMusic, 1);
  tw.run(1);
  EXPECT_FALSE(tw.playing("Soundcrowdmur")) << "the match music stops every sound";
  if (c.track) {
    // Comparing the whole list also proves that the opening jingle is gone.
    EXPECT_EQ(tw.audio().playing(), std::vector<std::string>{c.track});
    EXPECT_DOUBLE_EQ(tw.audio().gainOf(c.track), 0.7);
  } else {
    EXPECT_TRUE(tw.audio().playing().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Tracks, MatchMusic,
                         ::testing::Values(MatchCase{"cupMatch", 0, true, "SoundtrackMatch"},
                                           MatchCase{"final", 1, true, "SoundtrackFinal"},
                                           MatchCase{"musicOff", 1, false, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// The crowd obeys "sfx" and not "sound", hence one world with effects off and one with music off.
// A second arming while the loop runs must not start it again, which only the history can tell,
// since the playing list looks the same either way.
TEST(SoundControlTest, CrowdLoopFollowsTheEffectsSwitchAndStartsOnce) {
  TestWorld off(shellOnly({{kSection, "sfx", 1}}));
  soundControl(off.world())->arm(SoundControl::kPlayCrowdSound, 1);
  off.run(1);
  EXPECT_FALSE(off.playing("Soundcrowdmur"));

  TestWorld tw(shellOnly({{kSection, "sound", 1}}));  // music off does not matter
  SoundControl* sc = soundControl(tw.world());
  sc->arm(SoundControl::kPlayCrowdSound, 1);
  tw.run(1);
  sc->arm(SoundControl::kPlayCrowdSound, 1);
  tw.run(1);
  EXPECT_TRUE(tw.playing("Soundcrowdmur"));
  EXPECT_EQ(timesPlayed(tw, "Soundcrowdmur"), 1);
  sc->arm(SoundControl::kStopCrowdSound, 1);
  tw.run(1);
  EXPECT_FALSE(tw.playing("Soundcrowdmur"));
}

// Follows the steps of a switch: the flag, the picture and the notification change with the tap,
// the setting is stored one frame later, and the audio reacts one frame after that.
TEST(SoundSwitchTest, MusicSwitchSilencesAllAndStartsATrackWhenTurnedOn) {
  TestWorld tw(shellOnly());
  tw.run(150);  // the menu track plays
  SoundControl* sc = soundControl(tw.world());
  sc->arm(SoundControl::kPlayCrowdSound, 1);
  tw.run(1);
  // The plain screens carry no buttons, so one is placed by hand and given a frame before it is
  // tapped.
  tw.world().create("soundbutton", 500, 500);
  tw.run(1);

  tw.tapOn("soundbutton");
  EXPECT_FALSE(sc->music);
  EXPECT_EQ(tw.first("soundbutton")->sprite, "spr_sound_off");
  auto* t = dynamic_cast<Toast*>(tw.first("toast"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->message, "Music turned off!");
  EXPECT_EQ(t->message2, "BOOORRRIIINNNGGG!!!");
  EXPECT_FALSE(tw.storage().hasKey(kSection, "sound")) << "saved one frame later";
  tw.run(1);
  EXPECT_EQ(tw.storage().readNumber(kSection, "sound", -1), 1);
  // The sound still runs in the frame of the save, which shows that the silence comes as a step of
  // its own.
  EXPECT_FALSE(tw.audio().playing().empty());
  tw.run(1);
  EXPECT_TRUE(tw.audio().playing().empty()) << "music off stops the crowd as well";

  tw.tapOn("soundbutton");
  tw.run(2);
  EXPECT_TRUE(sc->music);
  EXPECT_EQ(tw.storage().readNumber(kSection, "sound", -1), 0);
  EXPECT_TRUE(anyPlaying(tw, "Soundtrack"));
  EXPECT_EQ(dynamic_cast<Toast*>(tw.first("toast"))->message2, "Lets's get loud!!!");
}

// Turning effects off blocks new effects but doesn't stop a crowd loop that already runs, unlike
// the music switch, which silences everything.
TEST(SoundSwitchTest, EffectsSwitchLeavesTheCrowdRunningAndIsKeptForTheNextRun) {
  TestWorld tw;  // the whole game: the next run must find the switch where it was left
  SoundControl* sc = soundControl(tw.world());
  sc->arm(SoundControl::kPlayCrowdSound, 1);
  tw.world().create("sfxbutton", 500, 500);
  tw.run(1);
  tw.tapOn("sfxbutton");
  tw.run(1);
  EXPECT_FALSE(sfxOn(tw.world()));
  EXPECT_EQ(tw.first("sfxbutton")->sprite, "spr_sfx_off");
  EXPECT_EQ(dynamic_cast<Toast*>(tw.first("toast"))->message, "Sound effects turned off!");
  EXPECT_EQ(tw.storage().readNumber(kSection, "sfx", -1), 1);
  EXPECT_TRUE(tw.playing("Soundcrowdmur"));
  tw.audio().clearHistory();
  playEffect(tw.world(), "Soundwhistle1");
  EXPECT_TRUE(tw.audio().history().empty());

  tw.restart();
  // Read through the world again, because the pointer taken above belongs to the run before the
  // restart. Music still being on shows that the two settings are kept apart.
  EXPECT_FALSE(sfxOn(tw.world()));
  EXPECT_TRUE(musicOn(tw.world()));
  tw.world().create("sfxbutton", 500, 500);
  // No frame has run since the button was made, so it takes its picture from the switch as it is
  // created.
  EXPECT_EQ(tw.first("sfxbutton")->sprite, "spr_sfx_off");
  tw.run(1);
  tw.tapOn("sfxbutton");
  tw.run(1);
  EXPECT_TRUE(sfxOn(tw.world()));
  EXPECT_EQ(dynamic_cast<Toast*>(tw.first("toast"))->message2, "YIIIHAAAAA!!");
  EXPECT_EQ(tw.storage().readNumber(kSection, "sfx", -1), 0);
}

// With both switches off nothing else sounds, so each list must hold exactly the tapped button's
// jingle; the second tap replaces the first jingle instead of adding to it.
TEST(SoundSwitchTest, JingleButtonsPlayWhateverTheSwitchesSay) {
  TestWorld tw(shellOnly({{kSection, "sound", 1}, {kSection, "sfx", 1}}));
  tw.world().create("sound1", 300, 300);
  tw.world().create("sound3", 700, 300);
  tw.run(1);
  tw.tapOn("sound1");
  EXPECT_EQ(tw.audio().playing(), std::vector<std::string>{"Soundopening_1"});
  tw.tapOn("sound3");
  EXPECT_EQ(tw.audio().playing(), std::vector<std::string>{"Soundopening_3"}) << "every other sound stops";
}

// What the audio is told to make ahead: the start-up menu track from the first frame (the one the
// start-up music then plays), the effects once the start-up music is due, and a match's music
// while the match is near; nothing the switches keep quiet.
struct AheadCase {
  const char* name;
  std::vector<std::tuple<std::string, std::string, Value>> settings;
  bool music, effects;
};

class MadeAhead : public ::testing::TestWithParam<AheadCase> {};

TEST_P(MadeAhead, WhatTheGameWillPlaySoonIsNamedAhead) {
  const AheadCase& c = GetParam();
  TestWorldOptions o = shellOnly(c.settings);
  // The earlier hook is copied into the capture before the member is overwritten; calling it
  // through the options instead would make the hook call itself. It has to run first because it
  // installs the shell, and the match preparation screen is then added to its two plain ones.
  o.beforeStart = [before = o.beforeStart](Host& h) {
    before(h);
    h.world().registerScreen({screen::Room4_team_matchprep, {}, {}});
  };
  TestWorld tw(o);
  auto prepared = [&] { return tw.audio().prepared(); };
  const std::vector<std::string> effects(std::begin(sound::kEffectNames), std::end(sound::kEffectNames));
  // Builds the expected list in the order the audio reports it, music first and then the effects
  // in catalogue order; the comparison is order-sensitive. With effects off just the music
  // remains.
  auto with = [&](std::vector<std::string> music) {
    if (c.effects) music.insert(music.end(), effects.begin(), effects.end());
    return music;
  };

  // The random pick is made at the start already, so its name is remembered here and must be the
  // track that plays when the delay is over.
  std::string firstTrack;
  if (c.music) {
    ASSERT_EQ(prepared().size(), 1u) << ::testing::PrintToString(prepared());
    firstTrack = prepared()[0];
  } else {
    EXPECT_TRUE(prepared().empty()) << ::testing::PrintToString(prepared());
  }
  tw.run(SoundControl::kMenuMusicDelay - 1);
  EXPECT_EQ(prepared().size(), c.music ? 1u : 0u) << "nothing more before the start-up music";
  tw.run(1);
  if (c.music) {
    EXPECT_EQ(tw.audio().playing(), std::vector<std::string>{firstTrack}) << "the track made ahead plays";
  }
  // Once the track plays it is no longer named ahead, which leaves just the effects, or nothing
  // when they are off.
  EXPECT_EQ(prepared(), with({}));

  tw.world().gotoScreen(screen::Room4_team_matchprep);
  tw.run(1);
  EXPECT_EQ(prepared(), c.music ? with({sound::SoundtrackMatch, sound::SoundtrackPenalties}) : with({}));
  // Changing the global without leaving the screen must swap the match track within a frame, so
  // the list can't be settled once on entering.
  tw.globals().set("final", 1);
  tw.run(1);
  EXPECT_EQ(prepared(), c.music ? with({sound::SoundtrackFinal, sound::SoundtrackPenalties}) : with({}));
  tw.world().gotoScreen("A");
  tw.run(1);
  EXPECT_EQ(prepared(), with({})) << "the match is no longer near";
}

INSTANTIATE_TEST_SUITE_P(
    Settings, MadeAhead,
    ::testing::Values(AheadCase{"bothOn", {}, true, true},
                      AheadCase{"musicOff", {{kSection, "sound", 1}}, false, true},
                      AheadCase{"effectsOff", {{kSection, "sfx", 1}}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The game hands its catalogue over as it is installed: a track played once lasts as long as a
// track, an effect as long as an effect.
TEST(SoundControlTest, TheGameHandsItsSoundsToTheAudio) {
  // Uses the whole game because the shell-only world sets the catalogue itself and so couldn't
  // show that the game does it.
  TestWorld tw;
  // Clears what the start-up began, so that only the two sounds below are judged.
  tw.audio().stopAll();
  tw.audio().play(sound::SoundtrackPenalties, false, 1, 1);
  tw.audio().play(sound::Soundping, false, 1, 1);
  // The seconds become frames at 60 a second, and one frame more carries the test past the end of
  // an effect.
  tw.run(static_cast<int>(HeadlessAudio::kSoundSeconds * 60) + 1);
  EXPECT_TRUE(tw.playing(sound::SoundtrackPenalties));
  EXPECT_FALSE(tw.playing(sound::Soundping));
}

}  // namespace
}  // namespace tovik::test
