#pragma once
// Renderers behind the sound names. Each gives a float mix; synth.cpp levels it, limits it and
// turns it into PCM.
#include <string>

#include "platform/synth/dsp.h"

namespace tovik::synth {

// Music (music.cpp): the looping tracks, exactly one loop long.
Stereo renderTrack(const std::string& name, int sampleRate);
// Start-up jingles (jingles.cpp): 0 is the plain one, 1..13 the numbered ones.
Stereo renderJingle(int index, int sampleRate);

// Crowd (crowd.cpp).
Stereo renderCrowdMurmur(int sampleRate);  // exactly one loop long
Stereo renderGoalCheer(int sampleRate);
Stereo renderOoh(int sampleRate);
Stereo renderBoo(int sampleRate);

// Effects (effects.cpp).
Stereo renderTransferVoice(int sampleRate);
Stereo renderElimination(int sampleRate);
Stereo renderExplosion(int sampleRate);
Stereo renderDrill(int sampleRate);
Stereo renderWhistle(int sampleRate);
Stereo renderPing(int sampleRate);
Stereo renderPing2(int sampleRate);
Stereo renderSlurp(int sampleRate);
Stereo renderInhaler(int sampleRate);
Stereo renderWin(int sampleRate);
Stereo renderWinTrumpet(int sampleRate);
Stereo renderCash(int sampleRate);

}  // namespace tovik::synth
