#pragma once
// The manager header `managerbutton`: the bar along the top of the screens outside a match with
// the manager's face, name, experience level, funds and booster counts. A tap on it opens the
// name entry (`managernameentry`) with its save (`savemanagername`) and close (`closemanagername`)
// buttons.
#include <string>

#include "platform/component.h"
#include "profile/manager_name.h"  // the stored form of a typed name

namespace tovik {

class World;

class ManagerButton : public Component {
public:
  static constexpr int kStoreManagerName = 0;
  static constexpr int kBlinkPasta = 1;
  static constexpr int kBlinkDrinks = 2;
  static constexpr int kRefreshFundsFollowUp = 3;  // the navigation follow-up
  static constexpr int kRefreshFunds = 4;          // asked for by a money flight
  static constexpr int kReleaseMatchArt = 5;
  static constexpr int kBlinkFrames = 30;
  static constexpr std::size_t kNameMax = kManagerNameMax;  // characters stored
  static constexpr std::size_t kTypedMax = 19;     // characters the entry keeps

  double funds = 0;
  std::string drawfunds;
  std::string word = "M";
  int color = 1;
  int managerxp = 0;
  double thresh = 0;
  double progress = 0;
  bool lowpasta = false;
  bool lowdrinks = false;
  bool typing = false;
  bool detection = false;
  bool enterpressed = false;

  void onCreate() override;
  void onTimer(int k) override;
  void onStep() override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;
  void dumpFields(nlohmann::json& out) const override;

  void refreshFunds();
  void openNameEntry();
  // What the save button does: closes the entry and has the name stored one frame later.
  void confirmManagerName();
  void closeNameEntry();
  void storeManagerName();

private:
  void drawBand(Canvas& c);
  void removeNameEntry();
  std::string confirmed_;  // the text handed over at the save
};

// Where the entry's panel and buttons stand, and the buttons' size.
constexpr double kEntryY = 400;
constexpr double kEntryButtonY = 560;
constexpr double kEntryButtonW = 260, kEntryButtonH = 100;

// The entry stands above everything on the screen (the header and its home button at -999, the
// menu, the sound switches and the effects at -1000): its panel, with the dimming under it, at
// kEntryDepth and its buttons one above.
constexpr int kEntryDepth = -2000;

// Creates the manager header at its place (removing any other first). On the match-preparation
// screen it removes itself at once, leaving its home button behind.
Component* createHeader(World& w);

// The funds the header shows: whole millions from 1000 million up.
double shownFunds(double funds);
// Funds as the header writes them: whole millions from 1000 million up (10.50M, 10M, 1000M).
std::string fundsText(double funds);

}  // namespace tovik
