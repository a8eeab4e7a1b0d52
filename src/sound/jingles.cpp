// Start-up jingles: fourteen short cheerful tunes, each in its own key, tempo and instrument.
#include <algorithm>
#include <string>

#include "platform/synth/score.h"
#include "sound/renderers.h"

namespace tovik::sound {

using namespace synth;  // the engine's voices, filters and score

namespace {

// Selects the rhythm parts that renderJingle adds under the tune; the bass, the chords and the
// closing crash are there in all three cases.
enum class Backing { Band, Shaker, Timpani };

// One jingle as data. The chords and tune are split into bars by "|", and their number of bars
// should agree with the bars field, which sets the song's length.
struct Jingle {
  double bpm;
  int beatsPerBar;
  int bars;
  int transpose;
  Inst lead;
  Inst colour;  // doubles the tune an octave up, quietly
  Inst chordsBy;
  Backing backing;
  const char* chords;
  const char* tune;
  // Beats per token of the tune: 8 tokens at 0.5 fill a four-beat bar, and so do 12 tokens at 1/3.
  double step;
};

// The position in this table is the jingle's index, shared with the list of names, so reordering
// rows here gives names other tunes.
const Jingle kJingles[] = {
    {150, 4, 2, 0, Inst::Marimba, Inst::Glock, Inst::Organ, Backing::Band, "C | C",
     "C5 E5 G5 C6 - G5 C6 - | E6 - - - - - - -", 0.5},
    {132, 4, 2, 2, Inst::SquareLead, Inst::Glock, Inst::Pluck, Backing::Band, "C | G7,C",
     "G4 C5 E5 G5 E5 C5 E5 G5 | C6 - - - - - - -", 0.5},
    {140, 4, 2, 5, Inst::Glock, Inst::Marimba, Inst::Strings, Backing::Shaker, "C | F,C",
     "E5 D5 C5 D5 E5 E5 E5 - | G5 - - - C6 - - -", 0.5},
    {120, 4, 2, -3, Inst::Brass, Inst::Glock, Inst::Brass, Backing::Timpani, "C,F | G,C",
     "C5 - C5 D5 E5 - G5 - | A5 G5 E5 G5 C6 - - -", 0.5},
    {150, 4, 2, 7, Inst::Pluck, Inst::Glock, Inst::Organ, Backing::Band, "F,G | C",
     "G5 F5 E5 D5 C5 D5 E5 F5 | G5 - C6 - - - - -", 0.5},
    {138, 4, 2, 4, Inst::SawLead, Inst::Marimba, Inst::Strings, Backing::Band, "C,Am | G,C",
     "C5 G4 C5 E5 G5 E5 G5 C6 | B5 D6 - - C6 - - -", 0.5},
    {150, 3, 3, 3, Inst::Organ, Inst::Glock, Inst::Pluck, Backing::Shaker, "C | F | C",
     "C5 E5 G5 | C6 - G5 | E6 - -", 1.0},
    {144, 4, 2, -2, Inst::Marimba, Inst::Glock, Inst::Strings, Backing::Shaker, "C | C",
     "C5 E5 G5 E5 G5 C6 G5 C6 E6 C6 E6 G6 | C7 - - - - - - - - - - -", 1.0 / 3.0},
    {126, 4, 2, 0, Inst::Pluck, Inst::Glock, Inst::Organ, Backing::Band, "F | C",
     "A4 C5 F5 A5 - G5 F5 G5 | E5 - C5 - G5 - C6 -", 0.5},
    {136, 4, 2, 9, Inst::SquareLead, Inst::Marimba, Inst::Pluck, Backing::Shaker, "C | G,C",
     "C5 D5 E5 G5 A5 G5 E5 D5 | C5 - G5 - C6 - - -", 0.5},
    {152, 4, 2, 6, Inst::Glock, Inst::Pluck, Inst::Strings, Backing::Band, "C | G,C",
     "E5 G5 E5 G5 A5 G5 E5 C5 | D5 - G5 - C5 - - -", 0.5},
    {112, 4, 2, 0, Inst::Brass, Inst::Brass, Inst::Brass, Backing::Timpani, "C | C",
     "G4 - G4 G4 C5 - - - | E5 - G5 - C6 - - -", 0.5},
    {140, 4, 2, 3, Inst::SawLead, Inst::Glock, Inst::Organ, Backing::Band, "F,G | C",
     "C6 B5 A5 G5 F5 E5 D5 C5 | D5 G5 C6 - - - - -", 0.5},
    {130, 4, 2, -5, Inst::Marimba, Inst::Organ, Inst::Strings, Backing::Timpani, "C | F,C",
     "G5 - E5 C5 - E5 G5 - | A5 - F5 - D5 B4 C5 -", 0.5},
};

std::string upAnOctave(const std::string& tune) {
  // The colour voice plays the same tune 12 semitones higher: raise each octave digit.
  std::string out = tune;
  // Starts at 1 because the test looks at the character before; a digit in first place has no note
  // letter in front of it anyway.
  for (std::size_t i = 1; i < out.size(); ++i) {
    bool endOfToken = i + 1 == out.size() || out[i + 1] == ' ';
    // Only a digit that ends a token and follows another character is raised: "E5" becomes "E6",
    // while "-" and "r" stay. Stopping at 7 keeps the octave a single digit.
    if (endOfToken && out[i] >= '0' && out[i] <= '7' && out[i - 1] != ' ') ++out[i];
  }
  return out;
}

// A negative count gives an empty string; without the clamp it would turn into a huge unsigned
// size.
std::string repeated(char c, int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), c); }

// `first` then `n` copies of `c`: one bar's pattern.
std::string bar(const char* first, char c, int n) {
  // For example, "x", '-' and 7 give "x-------": one hit held through eight steps.
  std::string s(first);
  s.append(static_cast<std::size_t>(std::max(n, 0)), c);
  return s;
}

}  // namespace

Stereo renderJingle(int index, int sampleRate) {
  constexpr int count = sizeof(kJingles) / sizeof(kJingles[0]);
  // An index outside the table yields a sound with no frames instead of reading past the array.
  if (index < 0 || index >= count) return Stereo(sampleRate, 0);
  const Jingle& j = kJingles[index];
  Song s(j.bpm, j.bars, j.beatsPerBar);
  s.transpose = j.transpose;
  s.chords(j.chords);
  s.melody(s.part(j.lead, 0.85f, 0.1f), j.tune, j.step);
  // Skipped when the colour instrument is also the lead, as in the all-brass jingle.
  if (j.colour != j.lead) s.melody(s.part(j.colour, 0.25f, -0.35f), upAnOctave(j.tune), j.step);
  // Half-beat steps in a bar: 8 in four-beat time, 6 in three.
  const int eighths = j.beatsPerBar * 2;
  // One chord struck on the first beat and held for the rest of the bar.
  s.comp(s.part(j.chordsBy, 0.3f, -0.2f), bar("x", '-', eighths - 1), 55, 0.5);
  s.bass(s.part(Inst::PluckBass, 0.8f), bar("R", '.', j.beatsPerBar - 1), 2, 1.0);
  const std::vector<int> lastBar = {j.bars - 1};
  switch (j.backing) {
    case Backing::Band:
      s.drum(s.part(Inst::Kick, 0.7f), bar("x", '.', j.beatsPerBar - 1), 1.0);
      // The pattern already has two steps, so beatsPerBar - 2 fill the bar: ".x.." in four, ".x."
      // in three.
      s.drum(s.part(Inst::Snare, 0.4f), bar(".x", '.', j.beatsPerBar - 2), 1.0, {0});
      break;
    case Backing::Shaker:
      s.drum(s.part(Inst::Shaker, 0.45f, 0.3f), repeated('x', eighths), 0.5, {0});
      s.drum(s.part(Inst::Woodblock, 0.25f, 0.4f), "x", 1.0, {0}, 84);
      break;
    case Backing::Timpani:
      s.bass(s.part(Inst::Timpani, 0.6f), bar("R", '.', j.beatsPerBar - 1), 2, 1.0);
      // Eight hits of an eighth of a beat make a roll that lasts one beat.
      s.drum(s.part(Inst::Snare, 0.3f), "xxxxxxxx", 0.125, {0});
      break;
  }
  // Bars count from 0, so this crash lands on the first beat of the final bar.
  s.drum(s.part(Inst::Crash, 0.35f, 0.25f), "x", 1.0, lastBar);
  s.reverbWet = 0.22;
  // Let the last chord ring for a moment, then fade it out.
  const double ring = std::min(1.1, 4.8 - s.seconds());
  // The ring is at most 1.1 s and shrinks so that tune and ring stay within 4.8 s: eight beats at
  // 112 bpm take about 4.29 s and leave 0.51 s. Adding the index gives each jingle its own seed.
  Stereo out = renderSong(s, sampleRate, false, nameSeed("jingle") + static_cast<std::uint32_t>(index), ring);
  const std::size_t frames = out.frames();
  const std::size_t fade = out.at(0.45);
  out.l.resize(frames);
  out.r.resize(frames);
  // Works backwards from the end: the last frame gets gain 0, and the gain climbs linearly towards
  // 1 at 0.45 s before it. The second test keeps the index valid when the sound is shorter than
  // the fade.
  for (std::size_t i = 0; i < fade && i < frames; ++i) {
    float g = static_cast<float>(i) / static_cast<float>(fade);
    out.l[frames - 1 - i] *= g;
    out.r[frames - 1 - i] *= g;
  }
  return out;
}

}  // namespace tovik::sound
