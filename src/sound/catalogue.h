#pragma once
// The game's sounds as the audio service is handed them: every name, how our synthesiser makes it,
// whether it loops and how loud it sits.
#include "platform/synth/synth.h"

namespace tovik::sound {

// Every sound of the game. Each is made when it is first wanted: asked for, or named ahead by the
// sound control.
const synth::SoundCatalogue& catalogue();

}  // namespace tovik::sound
