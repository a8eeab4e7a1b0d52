#pragma once
// `currentplay`, the home card of the current competition: the name and trophy of the competition
// the profile has entered (or a way to the cups for a new one), and a tap leads straight into its
// room. Name, picture and room are taken when the card is created.
#include <cstdint>
#include <string>

#include "platform/component.h"

namespace tovik {

// Where the card stands on the home screen: beside the stadium card, low on the pitch, the notice
// panel to its left; the PLAY button under its body is the tap area `gototournament`.
namespace currentplaylayout {
constexpr double kX = 890, kY = 672;
constexpr double kW = 430, kH = 190;
constexpr double kPlayY = 808, kPlayW = 220, kPlayH = 74;
}  // namespace currentplaylayout

class CurrentPlay : public Component {
public:
  // Armed 1 frame ahead by the PLAY button: the same way in, leaving the board-bonus flag alone.
  static constexpr int kOpenCurrentCompetition = 0;

  std::int64_t cuplevel = 0;
  std::string cupname;
  std::string nameroom;
  std::string picture;  // the sprite shown on the card
  int pictureframe = 0;

  void onCreate() override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;
  void onTimer(int k) override;
  void dumpFields(nlohmann::json& out) const override;

  // What the card shows and opens for a competition level (0: none entered yet).
  struct Entry {
    std::string name;
    std::string room;
    std::string picture;
    int frame = 0;
  };
  static Entry forCuplevel(std::int64_t cuplevel);

private:
  void open();
};

}  // namespace tovik
