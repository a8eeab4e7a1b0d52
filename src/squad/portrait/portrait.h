#pragma once
// Player faces. Every player number has its own cartoon face, drawn as SVG on request under the
// sprite name "Spr_player_N", so no picture files are shipped for the 1000 possible players.
// The face follows from the number alone: the same player looks the same on every run and device.
#include <optional>
#include <string>

namespace tovik {

class ArtLibrary;

// What a face is made of; each field indexes one of the generator's tables.
struct PortraitLook {
  int skin = 0;        // 0..kSkinTones-1, light to dark
  int hairStyle = 0;   // 0..kHairStyles-1 (see HairStyle)
  int hairColour = 0;  // 0..kHairColours-1
  int eyes = 0;        // 0..kEyeStyles-1
  int mouth = 0;       // 0..kMouthStyles-1
  int beard = 0;       // 0 none, else 1..kBeardStyles-1
  int ears = 0;        // 0..kEarSizes-1
  int kit = 0;         // shirt colour, 0..kKitColours-1
  bool freckles = false;
  double headWidth = 0;  // 0..1: narrow to broad
  double browTilt = 0;   // -1..1: worried to determined
};

enum HairStyle { Buzz, Fringe, Spiky, SidePart, Afro, Mohawk, LongBand, Bald };

inline constexpr int kSkinTones = 6;
inline constexpr int kHairStyles = 8;
inline constexpr int kHairColours = 7;
inline constexpr int kEyeStyles = 4;
inline constexpr int kMouthStyles = 4;
inline constexpr int kBeardStyles = 5;
inline constexpr int kEarSizes = 3;
inline constexpr int kKitColours = 8;

inline constexpr int kPortraitSize = 120;
inline constexpr int kPortraitMaxNumber = 999;

// The player number a face name stands for: "Spr_player_" and 0..999 in plain digits.
std::optional<int> portraitNumber(const std::string& spriteName);

PortraitLook portraitLook(int number);

// Skin fill colour of a tone, as "#RRGGBB".
const char* portraitSkinColour(int skin);

// The face as SVG: kPortraitSize square, head and shoulders centred.
std::string portraitSvg(int number);

// Lets the library answer "Spr_player_N" (group "players", origin at the centre).
void addPortraitGenerator(ArtLibrary& art);

}  // namespace tovik
