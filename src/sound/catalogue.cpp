/*
 * Builds one list of sound recipes on the first call and hands out the same list from then on. A
 * recipe holds a name, a loop flag, a level and a function that takes a sample rate; building the
 * list only stores these functions, so no audio is rendered here. The two helpers wrap renderers
 * that need an extra argument, while the effects pass theirs directly.
 */
#include "sound/catalogue.h"

#include <iterator>
#include <string>

#include "sound/renderers.h"
#include "sound/sounds.h"

namespace tovik::sound {

namespace {

constexpr double kJingleLevel = 0.75;
constexpr double kTrackLevel = 0.7;

synth::SoundRecipe jingle(int index) {
  // The index picks both the name here and the tune in renderJingle, so the two tables must keep
  // the same order.
  return {kJingleNames[index], false, kJingleLevel, [index](int sr) { return renderJingle(index, sr); }};
}

synth::SoundRecipe track(const char* name) {
  // The closure keeps its own string, so rendering later does not depend on the caller's pointer.
  return {name, true, kTrackLevel, [n = std::string(name)](int sr) { return renderTrack(n, sr); }};
}

}  // namespace

const synth::SoundCatalogue& catalogue() {
  static const synth::SoundCatalogue all = [] {
    synth::SoundCatalogue c;
    // The jingles and the menu tracks, the effects, then the music of a match and the crowd.
    for (int i = 0; i < static_cast<int>(std::size(kJingleNames)); ++i) c.push_back(jingle(i));
    for (const char* t : kMenuTrackNames) c.push_back(track(t));
    c.push_back({Soundtransfervoice, false, 0.75, renderTransferVoice});
    c.push_back({Soundelimination, false, 0.75, renderElimination});
    c.push_back({Soundexplosion, false, 0.85, renderExplosion});
    c.push_back({Sounddrill, false, 0.6, renderDrill});
    c.push_back({Soundwhistle1, false, 0.7, renderWhistle});
    c.push_back({Soundgoal, false, 0.8, renderGoalCheer});
    c.push_back({SoundOOH, false, 0.7, renderOoh});
    c.push_back({SoundBOO, false, 0.7, renderBoo});
    c.push_back({Soundping, false, 0.55, renderPing});
    c.push_back({Soundping2, false, 0.55, renderPing2});
    c.push_back({Soundslurp, false, 0.6, renderSlurp});
    c.push_back({Soundinhaler, false, 0.5, renderInhaler});
    c.push_back({Soundwin, false, 0.75, renderWin});
    c.push_back({Soundwintrumpet, false, 0.75, renderWinTrumpet});
    c.push_back({Soundcash, false, 0.7, renderCash});
    for (const char* t : {SoundtrackMatch, SoundtrackFinal, SoundtrackPenalties}) c.push_back(track(t));
    c.push_back({Soundcrowdmur, true, 0.45, renderCrowdMurmur});
    return c;
  }();
  return all;
}

}  // namespace tovik::sound
