#pragma once
// The cup-select strip: `tournamentParent` carries the behaviour of the eleven tiles
// `tournament1`..`tournament11`, one per competition of the career ladder; each tile only sets its
// own values. The strip is shifted so that the competition of the current career level stands at
// the current place; won competitions leave the strip, the next one waits locked beside the current
// one and later ones stand hidden.
#include <cstdint>
#include <string>

#include "platform/component.h"

namespace tovik {

// Where the cup-select screen's pieces stand, in play-area units.
namespace cupselectlayout {
// The strip's current place: as far right of the ladder as lets the locked tile beside it (599
// further right) stand whole on every display.
constexpr double kCurrentX = 798;
constexpr double kStripY = 440;       // the tiles' centre line
constexpr double kTileW = 230, kTileH = 290;
constexpr double kAfstand = 280;      // between two places
constexpr double kLockShift = 319;    // a locked tile stands this much further right
constexpr double kRemoveBelow = kCurrentX - 10;  // a tile left of this was won and leaves the strip
constexpr double kEliteStartX = kCurrentX - 4;   // where the elite tile stays once the strip passed it
// The career ladder at the left, just right of the menu: one row per competition.
constexpr double kLadderX = 462, kLadderW = 184;
constexpr double kLadderTop = 250;    // the row of career level 1
constexpr double kLadderStep = 54;
constexpr int kLadderRows = 11;
}  // namespace cupselectlayout

class TournamentParent : public Component {
public:
  // Who may enter the tile's competition.
  enum class Entry {
    FirstCup,     // the profile's cuplevel is 0 or 1
    AtLevel,      // the career level is the tile's levelneed
    FromLevel,    // the career level is levelneed or more
  };

  std::string cupname;
  int difficulty = 0;
  std::int64_t levelneed = 0;
  std::int64_t cuplevel = 0;
  std::string nameroom;
  int tournamentplace = 0;  // -1 until the screen gives it (tiles 2 and 3)
  double afstand = cupselectlayout::kAfstand;
  double startx = cupselectlayout::kEliteStartX;
  Entry entry = Entry::AtLevel;
  bool checksPopup = true;

  // What the placing found out.
  std::int64_t managerlevel = 0;
  bool locked = false;

  void onCreate() override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;
  void dumpFields(nlohmann::json& out) const override;

  // Puts the tile on the strip from its place and the career level (tile 1 sets the global
  // `startx` for the others); a won competition removes itself.
  void placeOnStrip();
  // Whether a tap now leads into the competition.
  bool enterable() const;
  // Whether the tile stands at the strip's current place.
  bool atCurrentPlace() const;
  // The ladder row (1..11) the marker stands on for a career level, and its y.
  static int ladderRow(std::int64_t level);
  static double ladderY(std::int64_t level);
};

}  // namespace tovik
