#pragma once
// The game's sounds as scores and recipes for the synthesiser. Each gives a float mix; the engine
// levels it, limits it and turns it into PCM.
#include <string>

#include "platform/synth/dsp.h"

namespace tovik::sound {

using synth::Stereo;

// Music (music.cpp): the looping tracks by name, exactly one loop long.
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

}  // namespace tovik::sound
