#pragma once
// The stadium card `stadium` on the home screen: works out the home boost from the level and the
// matches played since the last maintenance. Its buttons spend funds on upkeep and levels.
#include <cstdint>
#include <string>

#include "platform/component.h"

namespace tovik {

// Where the card and its buttons stand on the home screen.
namespace stadiumlayout {
constexpr double kX = 1320, kY = 500;
constexpr double kLeft = 1120, kRight = 1520, kTop = 260, kBottom = 740;
constexpr double kButtonY = 685, kButtonW = 170, kButtonH = 70;
constexpr double kMaintenanceX = 1225, kUpgradeX = 1415;
}  // namespace stadiumlayout

class Stadium : public Component {
public:
  int stadiumlevel = 0;
  int upkeep = 100;
  double boost = 1;
  std::string bonus;
  std::string leveltext;
  std::int64_t managerlevel = 0;

  void onCreate() override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

  // The card's figures for a level and the matches since the last maintenance.
  struct Figures {
    int u = 100;       // upkeep before the display floor
    double boost = 1;  // home boost in percent
    int upkeep = 100;  // upkeep shown, at least 20
  };
  static Figures figures(int level, std::int64_t matchesSince);
  static std::string levelText(int level, std::int64_t careerLevel);
};

}  // namespace tovik
