#pragma once
// The game's sounds as the audio service is handed them: every name, how our synthesiser makes it,
// whether it loops and how loud it sits.
#include "platform/synth/synth.h"

namespace tovik::sound {

// In the order they are first heard: the plain start-up jingle and a menu track lead.
const synth::SoundCatalogue& catalogue();

}  // namespace tovik::sound
