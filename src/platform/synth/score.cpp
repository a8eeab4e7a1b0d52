/*
 * Reads tunes written as text and renders them to a stereo mix. The chord line is parsed into a
 * list of chords with start beats; bass, comp and arp look their pitches up in it, so chords has
 * to run before them, with transpose already set. These and the melody and drum writers append
 * notes, timed in beats, to a Part. renderSong then turns beats into seconds, renders or reuses
 * each note, lays it into the mix, folds the tail back for a loop and adds reverb last.
 */
#include "platform/synth/score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <tuple>

namespace tovik::synth {

namespace {
// Semitones above C, in either letter case, or -1 for a character that names no note.
int pitchClass(char letter) {
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return -1;
  }
}

// A bar line is dropped only when it stands alone between spaces; written against a note it stays
// in the token, which parseNote then rejects. compact below removes it anywhere.
std::vector<std::string> tokens(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string t;
  while (in >> t)
    if (t != "|") out.push_back(t);
  return out;
}

std::string compact(const std::string& text) {
  std::string out;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c)) && c != '|') out += c;
  return out;
}

float velocityOf(char c) {
  switch (c) {
    case 'X': return 1.0f;
    case 'o': return 0.4f;
    default: return 0.75f;
  }
}
}  // namespace

// Gives the MIDI number, or -1 if the token isn't a letter, an optional accidental and a one-digit
// octave with an optional minus. F#3 gives 12 * (3 + 1) + 6 = 54.
int parseNote(const std::string& token) {
  if (token.size() < 2) return -1;
  int pc = pitchClass(token[0]);
  if (pc < 0) return -1;
  std::size_t i = 1;
  if (token[i] == '#') {
    ++pc;
    ++i;
  } else if (token[i] == 'b') {
    --pc;
    ++i;
  }
  if (i >= token.size()) return -1;
  int octave = 0;
  bool negative = false;
  if (token[i] == '-') {
    negative = true;
    ++i;
  }
  if (i + 1 != token.size() || !std::isdigit(static_cast<unsigned char>(token[i]))) return -1;
  octave = token[i] - '0';
  if (negative) octave = -octave;
  // pc is left unwrapped on purpose of the octave: Cb4 has pc -1 and gives 59, the B just below
  // C4, and B#3 gives 60.
  return 12 * (octave + 1) + pc;
}

bool parseChord(const std::string& text, Chord& out) {
  if (text.empty()) return false;
  int pc = pitchClass(text[0]);
  if (pc < 0) return false;
  std::size_t i = 1;
  if (i < text.size() && (text[i] == '#' || text[i] == 'b')) {
    pc += text[i] == '#' ? 1 : -1;
    ++i;
  }
  const std::string q = text.substr(i);
  static const std::vector<std::pair<std::string, std::vector<int>>> qualities = {
      {"", {0, 4, 7}},        {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},  {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}},       {"dim7", {0, 3, 6, 9}}, {"sus4", {0, 5, 7}},
      {"sus2", {0, 2, 7}},    {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},  {"aug", {0, 4, 8}}};
  // The whole remainder has to match, so the order of the table doesn't matter and "m" can't claim
  // "m7". On failure out is left untouched.
  for (const auto& [name, iv] : qualities) {
    if (name == q) {
      // Only the pitch class counts for a chord, so here it is wrapped: Cb goes from -1 to 11.
      out.root = ((pc % 12) + 12) % 12;
      out.intervals = iv;
      return true;
    }
  }
  return false;
}

// Swing moves the middle of each beat later and stretches the two halves to fit, leaving whole
// beats in place. With swing 0.5 the middle is at 0.75, so beat 1.5 lands at 1.75 and beat 1.25 at
// 1.375.
double Song::beatToSeconds(double beat) const {
  double b = beat;
  if (swing > 0) {
    double whole = std::floor(beat);
    double f = beat - whole;
    double mid = 0.5 * (1.0 + swing);
    f = f < 0.5 ? f * 2.0 * mid : mid + (f - 0.5) * 2.0 * (1.0 - mid);
    b = whole + f;
  }
  return b * 60.0 / bpm_;
}

void Song::chords(const std::string& text) {
  chords_.clear();
  std::vector<std::string> barTexts;
  std::string cur;
  for (char c : text) {
    if (c == '|') {
      barTexts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  barTexts.push_back(cur);
  // Chords share their bar evenly: with four beats to the bar, "C, G | Am" starts them at beats 0,
  // 2 and 4. An empty bar adds no entry, so the chord before it carries on. A leading bar line
  // makes such an empty bar and moves the rest one bar later.
  for (std::size_t bar = 0; bar < barTexts.size(); ++bar) {
    std::vector<std::string> names;
    std::string item;
    std::istringstream in(barTexts[bar]);
    while (std::getline(in, item, ',')) {
      std::string t = compact(item);
      if (!t.empty()) names.push_back(t);
    }
    for (std::size_t k = 0; k < names.size(); ++k) {
      Chord c;
      // A name that can't be parsed still takes up its share of the bar, and the earlier chord
      // sounds through it.
      if (!parseChord(names[k], c)) continue;
      // transpose % 12 can be as low as -11, so 12 is added before the last modulo: root 2 moved
      // by -5 gives 9.
      c.root = (c.root + transpose % 12 + 12) % 12;
      chords_.push_back({bar * beatsPerBar_ + k * static_cast<double>(beatsPerBar_) / names.size(), c});
    }
  }
}

const Chord& Song::chordAt(double beat) const {
  static const Chord none{0, {0, 4, 7}};
  if (chords_.empty()) return none;
  const Chord* best = &chords_.front().second;
  for (const auto& [start, c] : chords_) {
    // Entries are in rising order of start, so the last match is the chord in force. The small
    // margin absorbs rounding in beats built from multiples of step. A beat before the first chord
    // gets the first chord.
    if (start <= beat + 1e-9) best = &c;
  }
  return *best;
}

Part& Song::part(Inst inst, float gain, float pan) {
  parts_.push_back(Part{inst, gain, pan, {}});
  return parts_.back();
}

void Song::melody(Part& p, const std::string& text, double step, double startBeat) {
  double beat = startBeat;
  Note* last = nullptr;
  for (const auto& t : tokens(text)) {
    if (t == "-") {
      // A dash lengthens the latest note and beat still moves on: "C4 - r E4" at step 0.5 gives C4
      // one beat long and E4 at 1.5. After a rest or a bad token, last is null and a dash is just
      // silence.
      if (last) last->beats += step;
    } else if (t == "r") {
      last = nullptr;
    } else {
      int m = parseNote(t);
      if (m >= 0) {
        p.notes.push_back({beat, step, m + transpose, 0.8f});
        last = &p.notes.back();
      } else {
        last = nullptr;
      }
    }
    beat += step;
  }
}

// Folds each chord tone into the octave from lowMidi up and sorts them, so chords stay in one
// register as they change. G7 over 60 becomes 62, 65, 67, 71.
std::vector<int> Song::voicing(const Chord& c, int lowMidi) const {
  std::vector<int> v;
  for (int iv : c.intervals) {
    int m = c.root + iv;
    while (m < lowMidi) m += 12;
    while (m >= lowMidi + 12) m -= 12;
    v.push_back(m);
  }
  std::sort(v.begin(), v.end());
  return v;
}

void Song::bass(Part& p, const std::string& barPattern, int octave, double step) {
  const std::string pat = compact(barPattern);
  for (int bar = 0; bar < bars_; ++bar) {
    Note* last = nullptr;
    for (std::size_t i = 0; i < pat.size(); ++i) {
      double beat = bar * beatsPerBar_ + i * step;
      const Chord& c = chordAt(beat);
      // transpose isn't added here, nor in comp and arp, because chords has already moved the
      // root; adding it would shift these parts twice.
      int root = 12 * (octave + 1) + c.root;
      auto iv = [&](int idx, int fallback) {
        return idx < static_cast<int>(c.intervals.size()) ? c.intervals[idx] : fallback;
      };
      int m = -1;
      // Steps follow the chord, with a fixed interval where it has too few tones: '7' on a triad
      // uses 10. For Am at octave 2 the root is 45, '3' gives 48 and 'L' gives 40, the fifth below
      // the root.
      switch (pat[i]) {
        case 'R': m = root; break;
        case '3': m = root + iv(1, 4); break;
        case '5': m = root + iv(2, 7); break;
        case '6': m = root + 9; break;
        case '7': m = root + iv(3, 10); break;
        case '8': m = root + 12; break;
        case 'L': m = root - 5; break;
        case '-':
          if (last) last->beats += step;
          continue;
        default: last = nullptr; continue;
      }
      p.notes.push_back({beat, step, m, 0.8f});
      last = &p.notes.back();
    }
  }
}

void Song::comp(Part& p, const std::string& barPattern, int lowMidi, double step) {
  const std::string pat = compact(barPattern);
  for (int bar = 0; bar < bars_; ++bar) {
    // first and count mark the notes of the latest hit, so that a dash lengthens the whole chord.
    // A rest sets count to 0, and later dashes then change nothing.
    std::size_t first = p.notes.size();
    std::size_t count = 0;
    for (std::size_t i = 0; i < pat.size(); ++i) {
      double beat = bar * beatsPerBar_ + i * step;
      if (pat[i] == '-') {
        for (std::size_t k = first; k < first + count; ++k) p.notes[k].beats += step;
        continue;
      }
      count = 0;
      first = p.notes.size();
      if (pat[i] != 'x' && pat[i] != 'X') continue;
      for (int m : voicing(chordAt(beat), lowMidi)) {
        p.notes.push_back({beat, step, m, pat[i] == 'X' ? 0.8f : 0.55f});
        ++count;
      }
    }
  }
}

void Song::arp(Part& p, const std::string& barPattern, int lowMidi, double step) {
  const std::string pat = compact(barPattern);
  for (int bar = 0; bar < bars_; ++bar) {
    Note* last = nullptr;
    for (std::size_t i = 0; i < pat.size(); ++i) {
      double beat = bar * beatsPerBar_ + i * step;
      char ch = pat[i];
      if (ch == '-') {
        if (last) last->beats += step;
        continue;
      }
      if (ch < '1' || ch > '8') {
        last = nullptr;
        continue;
      }
      auto v = voicing(chordAt(beat), lowMidi);
      // 1 to 4 pick chord tones from the bottom and 5 to 8 the same an octave up. A triad has no
      // fourth tone, so its lowest is raised instead: C over 60 gives 72 for '4' and 84 for '8'.
      int idx = (ch - '1') % 4;
      int up = ch >= '5' ? 12 : 0;
      int m = idx < static_cast<int>(v.size()) ? v[idx] : v.front() + 12;
      p.notes.push_back({beat, step, m + up, 0.6f});
      last = &p.notes.back();
    }
  }
}

void Song::drum(Part& p, const std::string& barPattern, double step, const std::vector<int>& onBars,
                int midi) {
  const std::string pat = compact(barPattern);
  for (int bar = 0; bar < bars_; ++bar) {
    if (!onBars.empty() && std::find(onBars.begin(), onBars.end(), bar) == onBars.end()) continue;
    for (std::size_t i = 0; i < pat.size(); ++i) {
      char ch = pat[i];
      if (ch == 'x' || ch == 'X' || ch == 'o')
        p.notes.push_back({bar * beatsPerBar_ + i * step, step, midi + transpose, velocityOf(ch)});
    }
  }
}

void Song::drumWithFill(Part& p, const std::string& barPattern, const std::string& fill, double step,
                        int every) {
  std::vector<int> plain, filled;
  // With every at 4, bars 3 and 7 (counted from 0) take the fill. every must not be 0.
  for (int bar = 0; bar < bars_; ++bar) ((bar + 1) % every == 0 ? filled : plain).push_back(bar);
  // drum reads an empty bar list as all bars, so an empty group has to be skipped rather than
  // passed on.
  if (!plain.empty()) drum(p, barPattern, step, plain);
  if (!filled.empty()) drum(p, fill, step, filled);
}

Stereo renderSong(const Song& song, int sampleRate, bool loop, std::uint32_t seed, double tail) {
  const std::size_t loopFrames = static_cast<std::size_t>(std::llround(song.seconds() * sampleRate));
  Stereo mix(sampleRate, loopFrames + static_cast<std::size_t>(tail * sampleRate));
  // Tunes repeat themselves: each distinct note (instrument, pitch, length) is rendered once and
  // then mixed in wherever it recurs, at its own loudness and pan.
  struct Key {
    int inst, midi;
    std::size_t hold;
    bool operator<(const Key& o) const {
      return std::tie(inst, midi, hold) < std::tie(o.inst, o.midi, o.hold);
    }
  };
  std::map<Key, std::vector<float>> cache;
  const std::size_t maxNote = static_cast<std::size_t>(2.6 * sampleRate);
  constexpr double kLongNote = 4.0;  // seconds held
  // An instrument's notes are let go after the last part that plays it: the cache of a whole song
  // would hold seconds of every distinct note at once (tens of megabytes for a long track).
  const auto& parts = song.parts();
  std::map<int, std::size_t> lastPart;
  for (std::size_t i = 0; i < parts.size(); ++i) lastPart[static_cast<int>(parts[i].inst)] = i;
  for (std::size_t pi = 0; pi < parts.size(); ++pi) {
    const Part& part = parts[pi];
    for (const auto& note : part.notes) {
      const double start = song.beatToSeconds(note.beat);
      // Both ends go through beatToSeconds so that swing shapes the length too. Taking off 10 ms
      // parts repeated notes, and the floor of 20 ms keeps very short ones audible.
      const double hold = std::max(0.02, song.beatToSeconds(note.beat + note.beats) - start - 0.01);
      // Drums ignore pitch and hold, so all hits of one drum share an entry. Other notes share one
      // when their holds agree to the millisecond.
      const Key key{static_cast<int>(part.inst), isDrum(part.inst) ? 0 : note.midi,
                    isDrum(part.inst) ? 0 : static_cast<std::size_t>(hold * 1000)};
      float gl, gr;
      panGains(part.pan, gl, gr);
      const float v = note.vel * part.gain;
      const auto seedOf = [&] {
        // Built from the key alone, so a note's noise doesn't depend on which of its occurrences
        // is rendered first.
        return seed ^ static_cast<std::uint32_t>(key.inst * 7919 + key.midi * 131 + static_cast<int>(key.hold));
      };
      // A long held note hardly recurs: it is made straight into the mix at its place, as the
      // cache would have laid it there, instead of into a buffer of its own seconds long.
      if (!isDrum(part.inst) && hold > kLongNote) {
        NoteEvent e;
        e.start = start;
        e.hold = hold;
        e.hz = midiToHz(note.midi);
        e.vel = v;
        e.pan = part.pan;
        e.seed = seedOf();
        e.ownFrames = static_cast<std::size_t>((hold + 2.5) * sampleRate);
        renderNote(mix, part.inst, e);
        continue;
      }
      auto it = cache.find(key);
      if (it == cache.end()) {
        // A drum sounds for the same short while whatever its length in the score (none rings
        // longer than maxNote), so its buffer needs no more than that.
        std::size_t frames = static_cast<std::size_t>((hold + 2.5) * sampleRate);
        if (isDrum(part.inst)) frames = std::min(frames, maxNote);
        // Rendered at the default velocity 1 and pan 0, where the left gain is cos(45°) * sqrt(2)
        // = 1. The buffer thus holds the plain voice, and loudness and pan are applied when it is
        // mixed in.
        Stereo one = Stereo::mono(sampleRate, frames);
        NoteEvent e;
        e.hold = hold;
        e.hz = midiToHz(note.midi);
        e.seed = seedOf();
        renderNote(one, part.inst, e);
        std::size_t end = one.frames();
        while (end > 0 && one.l[end - 1] == 0.f) --end;
        one.l.resize(std::min(end, static_cast<std::size_t>(hold * sampleRate) + maxNote));
        one.l.shrink_to_fit();
        it = cache.emplace(key, std::move(one.l)).first;
      }
      gl *= v;
      gr *= v;
      const std::vector<float>& buf = it->second;
      const std::size_t at = mix.at(start);
      const std::size_t n = at < mix.frames() ? std::min(buf.size(), mix.frames() - at) : 0;
      for (std::size_t i = 0; i < n; ++i) {
        mix.l[at + i] += buf[i] * gl;
        mix.r[at + i] += buf[i] * gr;
      }
    }
    const int inst = static_cast<int>(part.inst);
    if (lastPart[inst] == pi) std::erase_if(cache, [inst](const auto& kv) { return kv.first.inst == inst; });
  }
  // Folding comes before the reverb, which warms up on the end of the mix and so needs it already
  // cut to the loop. Without a loop, the extra tail stays as room for notes and reverb to ring
  // out.
  if (loop) wrapTail(mix, loopFrames);
  reverb(mix, song.reverbWet, song.room, 0.5, loop);
  return mix;
}

}  // namespace tovik::synth
