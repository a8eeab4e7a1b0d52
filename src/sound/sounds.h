#pragma once
// Every sound and music track of the game, by the name the game plays it by.
namespace tovik::sound {

// Start-up jingles (Soundopening_1 and _3 belong to the jingle buttons).
inline constexpr char Soundopening[] = "Soundopening";
inline constexpr char Soundopening_1[] = "Soundopening_1";
inline constexpr char Soundopening_2[] = "Soundopening_2";
inline constexpr char Soundopening_3[] = "Soundopening_3";
inline constexpr char Soundopening_4[] = "Soundopening_4";
inline constexpr char Soundopening_5[] = "Soundopening_5";
inline constexpr char Soundopening_6[] = "Soundopening_6";
inline constexpr char Soundopening_7[] = "Soundopening_7";
inline constexpr char Soundopening_8[] = "Soundopening_8";
inline constexpr char Soundopening_9[] = "Soundopening_9";
inline constexpr char Soundopening_10[] = "Soundopening_10";
inline constexpr char Soundopening_11[] = "Soundopening_11";
inline constexpr char Soundopening_12[] = "Soundopening_12";
inline constexpr char Soundopening_13[] = "Soundopening_13";

// Looping music: the four menu tracks, the match, the final and the shoot-out.
inline constexpr char Soundtrack1[] = "Soundtrack1";
inline constexpr char Soundtrack2[] = "Soundtrack2";
inline constexpr char Soundtrack3[] = "Soundtrack3";
inline constexpr char Soundtrack4[] = "Soundtrack4";
inline constexpr char SoundtrackMatch[] = "SoundtrackMatch";
inline constexpr char SoundtrackFinal[] = "SoundtrackFinal";
inline constexpr char SoundtrackPenalties[] = "SoundtrackPenalties";

// The stadium crowd's murmur (a loop) and its one-shots.
inline constexpr char Soundcrowdmur[] = "Soundcrowdmur";
inline constexpr char Soundgoal[] = "Soundgoal";
inline constexpr char SoundOOH[] = "SoundOOH";
inline constexpr char SoundBOO[] = "SoundBOO";

// Effects.
inline constexpr char Soundtransfervoice[] = "Soundtransfervoice";
inline constexpr char Soundelimination[] = "Soundelimination";
inline constexpr char Soundexplosion[] = "Soundexplosion";
inline constexpr char Sounddrill[] = "Sounddrill";
inline constexpr char Soundwhistle1[] = "Soundwhistle1";
inline constexpr char Soundping[] = "Soundping";
inline constexpr char Soundping2[] = "Soundping2";
inline constexpr char Soundslurp[] = "Soundslurp";
inline constexpr char Soundinhaler[] = "Soundinhaler";
inline constexpr char Soundwin[] = "Soundwin";
inline constexpr char Soundwintrumpet[] = "Soundwintrumpet";
inline constexpr char Soundcash[] = "Soundcash";

// The jingles by number (0 the plain one) and the menu tracks by number less one.
inline constexpr const char* kJingleNames[] = {
    Soundopening,   Soundopening_1, Soundopening_2,  Soundopening_3,  Soundopening_4,
    Soundopening_5, Soundopening_6, Soundopening_7,  Soundopening_8,  Soundopening_9,
    Soundopening_10, Soundopening_11, Soundopening_12, Soundopening_13};
inline constexpr const char* kMenuTrackNames[] = {Soundtrack1, Soundtrack2, Soundtrack3, Soundtrack4};
// The short sounds any screen may play as an effect (the crowd's one-shots among them).
inline constexpr const char* kEffectNames[] = {
    Soundtransfervoice, Soundelimination, Soundexplosion, Sounddrill,      Soundwhistle1,
    Soundgoal,          SoundOOH,         SoundBOO,       Soundping,       Soundping2,
    Soundslurp,         Soundinhaler,     Soundwin,       Soundwintrumpet, Soundcash};

}  // namespace tovik::sound
