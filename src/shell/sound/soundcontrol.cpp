/*
 * Keeps the sound switches and decides what plays. Creation restores the switches, may start a
 * jingle and arms the menu music. After that, timers armed here or by other components start and
 * stop music and the crowd loop, or save the switches. Each step compares the current needs with
 * those last told to the audio and sends a new list only when they differ.
 */
#include "shell/sound/soundcontrol.h"

#include <algorithm>
#include <iterator>

#include <nlohmann/json.hpp>

#include "game/global_keys.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "shell/kinds.h"
#include "sound/sounds.h"

namespace tovik {

SoundControl* soundControl(World& w) { return dynamic_cast<SoundControl*>(w.first(kind::soundcontrol)); }

void SoundControl::onCreate() {
  longLived = true;
  suspendable = false;  // the music goes on under every overlay
  music = true;
  sfx = true;
  // Without storage both numbers stay 0, so music and effects start as on.
  if (Storage* st = svc().storage) {
    sound = static_cast<int>(st->readNumber(kSection, "sound", 0));
    fx = static_cast<int>(st->readNumber(kSection, "sfx", 0));
  }
  music = sound == 0;
  sfx = fx == 0;
  // The start-up jingle follows the effects switch, not the music switch.
  if (sfx && svc().audio && svc().random) {
    svc().random->reseed();
    // Jingle 1 belongs to its own button and is never the start-up jingle.
    int pick = svc().random->choose({0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    svc().audio->play(sound::kJingleNames[pick], false);
  }
  if (music && svc().audio && svc().random) {
    // The menu track is picked now, so it is made while the jingle plays.
    svc().random->reseed();
    // Only drawn while music is on; otherwise it stays 0 and a track is drawn when the menu music
    // first plays.
    firstTrack_ = static_cast<int>(svc().random->irandomRange(1, 4));
  }
  arm(kPlayMenuMusic, kMenuMusicDelay);
  tellAudio();
  world().log().line("Sound manager aangemaakt: sound " + std::to_string(sound) + ", sfx " + std::to_string(fx));
}

void SoundControl::onTimer(int k) {
  Audio* audio = svc().audio;
  switch (k) {
    case kPlayMenuMusic:
      if (!audio) return;
      startedUp_ = true;
      // Runs even with music off, which is how switching music off silences it. It also cuts a
      // start-up jingle that is still playing.
      audio->stopAll();
      if (music) {
        int track = firstTrack_;
        // Clearing the pick makes each later start draw a new track, and drops the track from the
        // list of sounds to prepare.
        firstTrack_ = 0;
        if (track == 0) {
          if (svc().random) svc().random->reseed();
          track = svc().random ? static_cast<int>(svc().random->irandomRange(1, 4)) : 1;
        }
        // Tracks count from 1 and the names from 0, so track 4 is kMenuTrackNames[3].
        audio->play(sound::kMenuTrackNames[track - 1], true, 1.0);
      }
      tellAudio();
      break;
    case kPlayMatchMusic:
      if (!audio) return;
      audio->stopAll();
      if (music) audio->play(g().num(global::final) == 1 ? sound::SoundtrackFinal : sound::SoundtrackMatch, true, 0.7);
      break;
    case kStopCrowdSound:
      if (audio) audio->stop(sound::Soundcrowdmur);
      break;
    case kPlayCrowdSound:
      // The playing check keeps a repeated request from starting the crowd loop again. Stopping
      // it, above, does not depend on the effects switch.
      if (audio && sfx && !audio->isPlaying(sound::Soundcrowdmur)) audio->play(sound::Soundcrowdmur, true, 1.0);
      break;
    case kSaveSoundSettings:
      if (Storage* st = svc().storage) {
        st->writeNumber(kSection, "sound", sound);
        st->writeNumber(kSection, "sfx", fx);
      }
      break;
    default:
      break;
  }
}

// The switches are public fields and the screen changes elsewhere, so both are noticed by looking
// each step.
void SoundControl::onStep() { tellAudio(); }

bool SoundControl::matchNear() const {
  const std::string& now = world().currentScreen();
  return std::any_of(std::begin(kMatchNearScreens), std::end(kMatchNearScreens),
                     [&](const char* s) { return now == s; });
}

SoundControl::Wants SoundControl::wants() const {
  return {music, sfx, startedUp_, matchNear(), g().num("final") == 1, firstTrack_};
}

std::vector<std::string> SoundControl::wantedSounds() const {
  const Wants w = wants();
  std::vector<std::string> out;
  // A firstTrack of 0 means no pick is waiting, and must not reach the index below it.
  if (w.music && w.firstTrack > 0) out.push_back(sound::kMenuTrackNames[w.firstTrack - 1]);
  if (w.music && w.matchNear) {
    out.push_back(w.final ? sound::SoundtrackFinal : sound::SoundtrackMatch);
    out.push_back(sound::SoundtrackPenalties);
  }
  if (w.sfx && w.startedUp)
    out.insert(out.end(), std::begin(sound::kEffectNames), std::end(sound::kEffectNames));
  return out;
}

void SoundControl::tellAudio() {
  // Checked every frame, told only when it changes.
  Audio* audio = svc().audio;
  if (!audio) return;
  const Wants now = wants();
  // toldOnce_ is needed because the first needs can equal a default Wants, as when both switches
  // are off and no match is near; without it the audio would not be told then.
  if (toldOnce_ && now == told_) return;
  told_ = now;
  toldOnce_ = true;
  audio->prepare(wantedSounds());
}

void SoundControl::dumpFields(nlohmann::json& out) const {
  out["music"] = music;
  out["sfx"] = sfx;
  out["sound"] = sound;
  out["fx"] = fx;
}

}  // namespace tovik
