#pragma once
// A tiny score format for the game's tunes: a chord per bar (or per half bar), melodies written as
// note tokens on a step grid, and bar patterns for bass, chords, arpeggios and drums.
//
//   melody   "E5 - G5 - C6 r G5 E5"   one token per step: note, "-" holds, "r" rests, "|" ignored
//   chords   "C | Am | Dm7,G7 | C"    "|" between bars, "," splits a bar evenly
//   bass     "R.5.8.5."               R root, 3 third, 5 fifth, 6 sixth, 7 seventh, 8 octave,
//                                     L fifth below; "-" holds, "." rests
//   comp     ".x.x.x.x"               x the whole chord, "-" holds
//   arp      "1235"                   chord tones counted from the lowest (5..8 an octave up)
//   drums    "x...x...X..o"           x hit, X accent, o ghost, "." rest
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/synth/dsp.h"
#include "platform/synth/instruments.h"

namespace tovik::synth {

struct Chord {
  int root = 0;                 // pitch class 0..11 (C = 0)
  std::vector<int> intervals;  // semitones above the root, starting with 0
};

// Midi number of a note token such as "C5", "F#4" or "Bb3"; -1 when it is not a note.
int parseNote(const std::string& token);
// False when the text is not a chord symbol.
bool parseChord(const std::string& text, Chord& out);

struct Note {
  double beat = 0;
  double beats = 1;
  int midi = 60;
  float vel = 0.8f;
};

struct Part {
  Inst inst = Inst::Marimba;
  float gain = 1;
  float pan = 0;
  std::vector<Note> notes;
};

class Song {
public:
  Song(double bpm, int bars, int beatsPerBar = 4) : bpm_(bpm), bars_(bars), beatsPerBar_(beatsPerBar) {}

  double swing = 0;       // 0 straight; 0.33 a lazy shuffle of the off-beat eighths
  int transpose = 0;      // semitones added to every note and chord
  double reverbWet = 0.2;
  double room = 0.6;

  int bars() const { return bars_; }
  int beatsPerBar() const { return beatsPerBar_; }
  double beats() const { return static_cast<double>(bars_) * beatsPerBar_; }
  double seconds() const { return beatToSeconds(beats()); }
  double beatToSeconds(double beat) const;

  void chords(const std::string& text);
  const Chord& chordAt(double beat) const;

  Part& part(Inst inst, float gain, float pan = 0);
  void melody(Part& p, const std::string& text, double step, double startBeat = 0);
  void bass(Part& p, const std::string& barPattern, int octave, double step);
  void comp(Part& p, const std::string& barPattern, int lowMidi, double step);
  void arp(Part& p, const std::string& barPattern, int lowMidi, double step);
  // `bars` empty: every bar; otherwise only those bars (0-based).
  void drum(Part& p, const std::string& barPattern, double step, const std::vector<int>& bars = {},
            int midi = 60);
  // The usual pattern, with `fill` on every `every`-th bar.
  void drumWithFill(Part& p, const std::string& barPattern, const std::string& fill, double step, int every);

  const std::deque<Part>& parts() const { return parts_; }

private:
  std::vector<int> voicing(const Chord& c, int lowMidi) const;

  double bpm_;
  int bars_;
  int beatsPerBar_;
  std::vector<std::pair<double, Chord>> chords_;  // start beat, chord
  std::deque<Part> parts_;  // a deque keeps handed-out references valid
};

// Renders the song. A loop comes back exactly its own length long with every tail folded into
// its head; a one-shot keeps `tail` seconds of ringing after its last bar.
Stereo renderSong(const Song& song, int sampleRate, bool loop, std::uint32_t seed, double tail = 2.5);

}  // namespace tovik::synth
