// The game's looping tracks: four cheerful menu tunes, the match drive, the final's anthem and the
// shoot-out's tension. Each is written on an eighth-note grid over its chord chart.
#include "platform/synth/score.h"
#include "sound/renderers.h"
#include "sound/sounds.h"

namespace tovik::sound {

using namespace synth;  // the engine's voices, filters and score

namespace {

// Bouncy C major: marimba tune, oom-pah bass, off-beat organ, woodblock.
Song menuOne() {
  // The second argument is the length in bars and has to agree with the music below: sixteen chart
  // entries between the bar marks, and sixteen tune bars of eight steps.
  Song s(120, 16);
  // A comma splits a bar between two chords. Under Dm7,G7 the tune plays F5 and A5 from the first,
  // then G5 and B5 from the second.
  s.chords("C | Am | F | G | C | Am | Dm7,G7 | C | F | G | Em | Am | F | G | F,G | C");
  // Eight steps of 0.5 beat fill a four-beat bar. A dash holds the note before it and r rests;
  // both take up a step, so a bar needs eight marks whatever its rhythm. The closing G4 and B4
  // lead back into the first bar.
  s.melody(s.part(Inst::Marimba, 0.9f, 0.1f),
           "E5 - G5 - C6 - G5 E5 | A5 - G5 E5 C5 - E5 - | F5 - A5 - C6 - A5 F5 | G5 - - - D5 E5 F5 G5 |"
           "E5 - G5 - C6 - D6 E6 | C6 - A5 - E5 - A5 - | F5 - A5 - G5 - B5 - | C6 - - - r r r r |"
           "A5 A5 r A5 G5 F5 G5 A5 | B5 - G5 - D5 - G5 - | G5 G5 r G5 A5 G5 E5 G5 | A5 - E5 - C5 - E5 - |"
           "F5 - A5 - C6 - A5 - | B5 - D6 - B5 - G5 - | A5 G5 F5 E5 D5 E5 F5 D5 | C5 - - - G4 - B4 -",
           0.5);
  // The glockenspiel stays out until the eighth bar, where its run up to C7 covers the marimba's
  // rest. It then doubles the marimba note for note for four bars, so a change to the tune there
  // has to be made in both.
  s.melody(s.part(Inst::Glock, 0.25f, -0.4f),
           "r r r r r r r r | r r r r r r r r | r r r r r r r r | r r r r r r r r |"
           "r r r r r r r r | r r r r r r r r | r r r r r r r r | C6 E6 G6 C7 - - - - |"
           "A5 A5 r A5 G5 F5 G5 A5 | B5 - G5 - D5 - G5 - | G5 G5 r G5 A5 G5 E5 G5 | A5 - E5 - C5 - E5 - |"
           "r r r r r r r r | r r r r r r r r | r r r r r r r r | r r r r r r r r",
           0.5);
  // The bass is written in chord degrees: R, 5, 8, 5 gives C, G, C, G over C and A, E, A, E over
  // Am. It follows a change to the chart, whereas the tune's notes are fixed and have to be
  // rewritten by hand.
  s.bass(s.part(Inst::Tuba, 0.7f), "R . 5 . 8 . 5 .", 2, 0.5);
  // Counting beats from 0, these hits fall at 0.5, 1.5, 2.5 and 3.5, between the tuba's notes at
  // 0, 1, 2 and 3.
  s.comp(s.part(Inst::Organ, 0.22f, -0.3f), ". x . x . x . x", 60, 0.5);
  auto& kick = s.part(Inst::Kick, 0.8f);
  // Drum steps last 0.25 beat, so sixteen marks fill the same bar as eight melody steps. Marks 0,
  // 8 and 10 land on beats 0, 2 and 2.5.
  s.drum(kick, "x . . . . . . . x . x . . . . .", 0.25);
  auto& snare = s.part(Inst::Snare, 0.45f, 0.1f);
  // The fill keeps the backbeat at mark 4 and crowds the second half of the bar. A cycle of 8 goes
  // into sixteen bars exactly twice, so the loop ends with a whole cycle.
  s.drumWithFill(snare, ". . . . x . . . . . . . x . . .", ". . . . x . . . x . x x X x X x", 0.25, 8);
  s.drum(s.part(Inst::HatClosed, 0.55f, 0.3f), "x . x . x . x . x . x . x . x o", 0.25);
  // The empty bar list is written out because the number after it is passed by position.
  s.drum(s.part(Inst::Woodblock, 0.25f, -0.5f), ". . . . . . x . . . . . . . x x", 0.25, {}, 84);
  s.reverbWet = 0.18;
  return s;
}

// Sneaky-happy F major shuffle: square lead, walking bass, claps and brushes.
Song menuTwo() {
  Song s(112, 16);
  // The patterns below are still written in even steps; the shuffle comes from this setting alone.
  s.swing = 0.34;
  // Bb turning to Bbm is mirrored in the tune, whose D5 becomes Db5. Likewise Gm7 has Bb4 but G7
  // has B4, so a chord changed here needs its accidentals checked there.
  s.chords("F | D7 | Gm7 | C7 | F | D7 | G7 | C7 | Bb | Bbm | F | D7 | Gm7 | C7 | F | C7");
  s.melody(s.part(Inst::SquareLead, 0.6f, 0.15f),
           "C5 - A4 C5 F5 - E5 F5 | A5 - F#5 - D5 - C5 - | Bb4 - D5 - F5 - D5 Bb4 | C5 - - - E5 G5 Bb5 - |"
           "A5 - F5 - C5 - F5 A5 | C6 - A5 - F#5 - D5 - | B4 - D5 F5 G5 - F5 D5 | E5 - - - C5 - r - |"
           "D5 F5 Bb5 - A5 - F5 - | Db5 F5 Bb5 - Ab5 - F5 - | C5 F5 A5 - G5 - F5 - | F#5 A5 D6 - C6 - A5 - |"
           "Bb5 - A5 - G5 - F5 - | E5 - G5 - Bb5 - G5 - | F5 - A5 - C6 - A5 - | G5 - E5 - C5 - - -",
           0.5);
  // Each degree is held for two steps, giving one note a beat: F, A, C, D over F.
  s.bass(s.part(Inst::PluckBass, 0.75f), "R - 3 - 5 - 6 -", 2, 0.5);
  s.comp(s.part(Inst::Pluck, 0.3f, -0.35f), ". . x . . . x -", 57, 0.5);
  s.drum(s.part(Inst::Kick, 0.7f), "x . . . . . . . x . . . . . . .", 0.25);
  s.drumWithFill(s.part(Inst::Clap, 0.4f, -0.1f), ". . . . x . . . . . . . x . . .",
                 ". . . . x . . . . . x . x . x x", 0.25, 4);
  s.drum(s.part(Inst::Shaker, 0.6f, 0.35f), "x . o . x . o . x . o . x . o .", 0.25);
  s.reverbWet = 0.22;
  return s;
}

// Quirky G major bounce: glockenspiel tune over pizzicato and a tuba.
Song menuThree() {
  Song s(126, 16);
  s.chords("G | C | D | G | Em | C | A7 | D7 | C | D | Bm | Em | C | D | G,Em | Am7,D7");
  s.melody(s.part(Inst::Glock, 0.6f, 0.2f),
           "D5 G5 B5 G5 D5 G5 B5 D6 | E6 - C6 - G5 - E5 - | F#5 A5 D6 A5 F#5 A5 C6 A5 | B5 - G5 - D5 - r - |"
           "E5 G5 B5 G5 E5 G5 B5 E6 | E6 - D6 - C6 - G5 - | C#6 - A5 - E5 - G5 - | F#5 - A5 - D6 - C6 - |"
           "E6 r E6 D6 C6 r G5 r | F#6 r F#6 E6 D6 r A5 r | D6 r D6 B5 F#5 r B5 r | G5 - E5 - B4 - E5 - |"
           "G5 - C6 - E6 - C6 - | A5 - D6 - F#6 - D6 - | G6 - D6 - E6 - B5 - | C6 - A5 - F#5 - D5 -",
           0.5);
  // This second voice sounds only in bars 8 to 11, counted from 0, and copies the glockenspiel's
  // rhythm there at a lower pitch. Changing the rhythm of one part alone would pull them apart.
  s.melody(s.part(Inst::Pizz, 0.5f, -0.3f),
           "r r r r r r r r | r r r r r r r r | r r r r r r r r | r r r r r r r r |"
           "r r r r r r r r | r r r r r r r r | r r r r r r r r | r r r r r r r r |"
           "G4 r G4 F#4 E4 r C4 r | A4 r A4 G4 F#4 r D4 r | B4 r B4 A4 F#4 r D4 r | E4 - B3 - G3 - B3 - |"
           "r r r r r r r r | r r r r r r r r | r r r r r r r r | r r r r r r r r",
           0.5);
  s.bass(s.part(Inst::Tuba, 0.75f), "R . 5 . R . 5 .", 2, 0.5);
  // Marks 2 and 6 on the half-beat grid are beats 1 and 3, the same moments as the rim's marks 4
  // and 12 on the quarter-beat grid.
  s.comp(s.part(Inst::Pizz, 0.45f, -0.4f), ". . x . . . x .", 59, 0.5);
  s.drum(s.part(Inst::Kick, 0.65f), "x . . . . . . . x . . . . . . .", 0.25);
  s.drumWithFill(s.part(Inst::Rim, 0.35f, 0.2f), ". . . . x . . . . . . . x . . .",
                 ". . . . x . . . . . x x x x x x", 0.25, 8);
  s.drum(s.part(Inst::Shaker, 0.55f, 0.4f), "x o x o x o x o x o x o x o x o", 0.25);
  s.reverbWet = 0.2;
  return s;
}

// Fast D major romp: twangy saw lead, driving bass, rock drums.
Song menuFour() {
  Song s(144, 20);
  s.chords("D | G | A | D | Bm | G | E7 | A | G | A | F#m | Bm | G | A | E7 | A7 | D | G | A,G | D");
  s.melody(s.part(Inst::SawLead, 0.5f, 0.15f),
           "F#5 - A5 - D6 - A5 F#5 | G5 - B5 - D6 - B5 G5 | A5 - C#6 - E6 - C#6 A5 | D6 - - - A5 - F#5 - |"
           "F#5 - B5 - D6 - B5 - | D6 - B5 - G5 - B5 - | G#5 - B5 - D6 - E6 - | C#6 - - - r - A5 B5 |"
           "D6 - B5 D6 - B5 G5 B5 | C#6 - A5 C#6 - A5 E5 A5 | F#5 - A5 C#6 - A5 F#5 A5 | B5 - - - D6 - B5 - |"
           "G5 A5 B5 D6 - B5 D6 - | E6 - C#6 - A5 - C#6 - | B5 - G#5 - E5 - G#5 B5 | C#6 - E6 - G6 - E6 C#6 |"
           "D6 - F#6 - A6 - F#6 D6 | B5 - D6 - G6 - D6 B5 | A5 - C#6 - B5 - D6 - | D6 - - - r - A5 -",
           0.5);
  s.bass(s.part(Inst::SynthBass, 0.75f), "R R 8 R R R 8 R", 2, 0.5);
  s.comp(s.part(Inst::Pluck, 0.35f, -0.4f), ". x . x . x . x", 62, 0.5);
  // Kick and snare share a cycle of 4 so that their fills coincide. It divides the twenty bars
  // evenly, where a cycle of 8 would leave four over.
  s.drumWithFill(s.part(Inst::Kick, 0.8f), "x . . . . . . . x . x . . . . .",
                 "x . . . . . . . x . x . x . x .", 0.25, 4);
  s.drumWithFill(s.part(Inst::Snare, 0.5f, 0.1f), ". . . . x . . . . . . . x . . .",
                 ". . . . x . . . . . x x X x X x", 0.25, 4);
  s.drum(s.part(Inst::HatClosed, 0.35f, 0.35f), "x . x . x . x . x . x . x . x .", 0.25);
  // Bar numbers count from 0. These open the two eight-bar sections and the four-bar ending.
  s.drum(s.part(Inst::Crash, 0.3f, -0.3f), "x", 1, {0, 8, 16});
  s.drum(s.part(Inst::Tambourine, 0.2f, -0.45f), ". . . . x . . . . . . . x . . .", 0.25);
  s.reverbWet = 0.16;
  return s;
}

// Driving A minor: pulsing saw bass, brass stabs, four-on-the-floor.
Song matchTrack() {
  Song s(138, 20);
  s.chords("Am | F | C | G | Am | F | C | E | Dm | Am | F | G | Dm | Am | F,G | E | Am | F | G | E");
  s.melody(s.part(Inst::SquareLead, 0.55f, 0.1f),
           "E5 - E5 A5 - G5 E5 - | F5 - F5 C6 - A5 F5 - | G5 - G5 C6 - B5 G5 - | D5 - G5 - B5 - D6 - |"
           "E6 - E6 C6 - A5 E5 - | F5 - A5 C6 - D6 C6 - | E6 - D6 C6 - B5 G5 - | G#5 - - - B5 - E6 - |"
           "F5 - - D5 F5 - A5 - | E5 - - C5 E5 - A5 - | C6 - - A5 F5 - C6 - | B5 - - G5 D5 - G5 - |"
           "A5 - - F5 D5 - F5 A5 | C6 - - A5 E5 - A5 C6 | D6 - C6 - B5 - G5 - | G#5 - - - E5 - - - |"
           "A5 - C6 - E6 - C6 A5 | A5 - C6 - F6 - C6 A5 | B5 - D6 - G6 - D6 B5 | G#5 - B5 - E6 - - -",
           0.5);
  s.bass(s.part(Inst::SynthBass, 0.8f), "R R 8 R R R 8 R", 1, 0.5);
  // Stabs at beats 0, 1.5 and 3 group the eight steps as 3+3+2. The middle one falls between two
  // kicks, which pushes against the steady beat.
  s.comp(s.part(Inst::Brass, 0.35f, -0.3f), "x - . x - . x .", 57, 0.5);
  s.comp(s.part(Inst::Strings, 0.18f, 0.35f), "x - - - - - - -", 64, 0.5);
  s.drum(s.part(Inst::Kick, 0.9f), "x . . . x . . . x . . . x . . .", 0.25);
  s.drumWithFill(s.part(Inst::Snare, 0.5f, 0.1f), ". . . . x . . . . . . . x . . .",
                 ". . . . x . . . x . x . X x X x", 0.25, 4);
  s.drum(s.part(Inst::HatOpen, 0.22f, 0.35f), ". . x . . . x . . . x . . . x .", 0.25);
  // The gaps at marks 2, 6, 10 and 14 are exactly where the open hat plays, so the two hats never
  // sound together. Move a hit in one and the other needs the matching change.
  s.drum(s.part(Inst::HatClosed, 0.25f, 0.3f), "x o . o x o . o x o . o x o . o", 0.25);
  // Bars 7, 15 and 19 are the ones on E, the chord that pulls back to A minor. If the chart
  // changes, this list has to be moved by hand.
  s.drum(s.part(Inst::TomHigh, 0.4f, 0.3f), ". . . . . . . . x . x . . . . .", 0.25, {7, 15, 19});
  s.drum(s.part(Inst::Crash, 0.3f, -0.2f), "x", 1, {0, 8, 16});
  s.reverbWet = 0.15;
  return s;
}

// Triumphant C major anthem: trumpet tune over brass chords, timpani and a march snare.
Song finalTrack() {
  Song s(100, 16);
  s.chords("C | F | G | C | Am | F | D7 | G | F | G | Em | Am | F | G | Am,F | G");
  s.melody(s.part(Inst::Brass, 0.75f, 0.1f),
           "C5 - - G4 C5 - E5 - | F5 - - - A5 - - - | G5 - - F5 E5 - D5 - | E5 - - - C5 - - - |"
           "A5 - - E5 A5 - C6 - | C6 - - A5 F5 - A5 - | F#5 - - A5 D6 - C6 - | B5 - - - G5 - - - |"
           "A5 - - G5 F5 - A5 - | B5 - - A5 G5 - B5 - | G5 - B5 - E6 - D6 - | C6 - - - A5 - - - |"
           "C6 - - - A5 - C6 - | D6 - - - B5 - D6 - | E6 - - - C6 - A5 - | D6 - - - B5 - G5 -",
           0.5);
  s.comp(s.part(Inst::Brass, 0.3f, -0.35f), "x - - x - - x -", 53, 0.5);
  s.comp(s.part(Inst::Strings, 0.3f, 0.4f), "x - - - - - - -", 60, 0.5);
  s.bass(s.part(Inst::Tuba, 0.55f), "R - - - 5 - - -", 2, 0.5);
  // Going through the bass writer lets the drum's pitch follow the chart, which a plain drum
  // pattern would not do.
  s.bass(s.part(Inst::Timpani, 0.4f, -0.1f), "R . . . L . R .", 2, 0.5);
  s.drumWithFill(s.part(Inst::Snare, 0.4f, 0.15f), "X . o o x . o . x . o o x . x o",
                 "X . x x X . x x X x x x X x X x", 0.25, 4);
  s.drum(s.part(Inst::Crash, 0.35f, -0.3f), "x", 1, {0, 4, 8, 12});
  s.drum(s.part(Inst::Kick, 0.6f), "x . . . . . . . x . . . . . . .", 0.25);
  s.reverbWet = 0.28;
  s.room = 0.75;
  return s;
}

// Tense D minor: pulsing low strings, heartbeat, ticking clock, tremolo above.
Song penaltiesTrack() {
  Song s(100, 16);
  s.chords("Dm | Dm | Bb | A | Dm | Gm | Bb | A7 | Gm | Dm | Eb | A | Gm | Bb | A | A7");
  // The first half bar is silent, so each pass of the loop opens on the pulse alone before A4
  // enters at beat 2.
  s.melody(s.part(Inst::Strings, 0.55f, 0.15f),
           "r r r r A4 - - - | Bb4 - - - A4 - - - | D5 - - - F5 - - - | E5 - - - C#5 - - - |"
           "D5 - - - A4 - - - | Bb4 - - - D5 - G5 - | F5 - - - D5 - Bb4 - | C#5 - - - E5 - G5 - |"
           "Bb5 - - - A5 - G5 - | A5 - - - F5 - D5 - | G5 - - - Bb5 - - - | A5 - - - - - - - |"
           "G5 - A5 - Bb5 - - - | D6 - C6 - Bb5 - - - | A5 - - - C#6 - - - | E6 - - - - - - -",
           0.5);
  s.bass(s.part(Inst::Pizz, 0.8f), "R R R R R R R R", 2, 0.5);
  // Doubles the plucked root with one note held through the bar, filling the gaps between the
  // plucks.
  s.bass(s.part(Inst::SynthBass, 0.35f), "R - - - - - - -", 2, 0.5);
  s.comp(s.part(Inst::Tremolo, 0.18f, -0.35f), "x - - - - - - -", 62, 0.5);
  // Each beat of the heart is a pair of hits half a beat apart, at 0 and 0.5, then 2 and 2.5.
  s.drum(s.part(Inst::Heart, 0.9f), "x . x . . . . . x . x . . . . .", 0.25);
  s.drum(s.part(Inst::Woodblock, 0.12f, 0.45f), "x . x . x . x . x . x . x . x .", 0.25, {}, 96);
  // Bars 3, 7, 11 and 15 close the four-bar phrases, and each stands on A or A7.
  s.drum(s.part(Inst::Timpani, 0.4f), "x . . . . . . . . . . . . . . .", 0.25, {3, 7, 11, 15}, 45);
  s.drum(s.part(Inst::Crash, 0.15f, 0.3f), "x", 1, {8});
  s.reverbWet = 0.3;
  s.room = 0.7;
  return s;
}

}  // namespace

// Picks the score by comparing the name's text, and builds only the one that matches. A name that
// matches nothing gets a song of zero bars and no error here, so a new track needs both its
// constant and a branch in this chain.
Stereo renderTrack(const std::string& name, int sampleRate) {
  Song song = name == Soundtrack1           ? menuOne()
              : name == Soundtrack2         ? menuTwo()
              : name == Soundtrack3         ? menuThree()
              : name == Soundtrack4         ? menuFour()
              : name == SoundtrackMatch     ? matchTrack()
              : name == SoundtrackFinal     ? finalTrack()
              : name == SoundtrackPenalties ? penaltiesTrack()
                                            : Song(120, 0);
  // The seed is derived from the track's name, so renaming a track can change its rendering even
  // when its score stays the same.
  return renderSong(song, sampleRate, true, nameSeed(name));
}

}  // namespace tovik::sound
