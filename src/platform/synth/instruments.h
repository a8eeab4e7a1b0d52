#pragma once
// The synthesiser's voices: melodic instruments and drums, each rendered note by note and added
// into a stereo mix.
#include <cstddef>
#include <cstdint>

#include "platform/synth/dsp.h"

namespace tovik::synth {

enum class Inst {
  // pitched
  Marimba, Glock, Pluck, Pizz, SquareLead, SawLead, Brass, Strings, Tremolo, Organ,
  SynthBass, PluckBass, Tuba, Timpani, Woodblock,
  // unpitched
  Kick, Snare, HatClosed, HatOpen, Clap, TomHigh, TomLow, Crash, Tambourine, Shaker, Heart, Rim,
};

struct NoteEvent {
  double start = 0;  // seconds
  double hold = 0;   // seconds the note is held (drums ignore it)
  double hz = 440;
  float vel = 1;
  float pan = 0;
  std::uint32_t seed = 1;
  // When not 0: the note is as long as it would be in a buffer of this many frames of its own (its
  // end fade falls there), and what runs past the end of `out` is cut without a fade.
  std::size_t ownFrames = 0;
};

// Adds one note of `inst` into `out` (a note running past the end is cut there).
void renderNote(Stereo& out, Inst inst, const NoteEvent& e);

// Whether the instrument plays fixed-pitch hits (a drum) rather than notes.
bool isDrum(Inst inst);

}  // namespace tovik::synth
