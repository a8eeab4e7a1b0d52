#pragma once
// A player card `playercard` (children `playercard1` .. `playercard16`, each setting only its slot):
// the player on a place, counted into the team strength `lineupavg` and the squad value. Cards are
// dragged onto each other to swap places (with the substitution rules once a match is under way),
// and on the squad screen a tap opens the player's popup with selling.
#include <cstdint>
#include <string>

#include "platform/component.h"

namespace tovik {

class World;

class PlayerCard : public Component {
public:
  // Timed operations.
  static constexpr int kRateCard = 0;
  static constexpr int kStartDrag = 1;
  static constexpr int kPublishTeamStrength = 2;  // on playercard16
  static constexpr int kSyncPlace = 3;
  static constexpr int kMarkHalfTimePlace = 4;
  static constexpr int kBlinkNewPlayer = 5;
  static constexpr int kUpdateStamina = 6;
  static constexpr int kRebuildTeamStrength = 11;  // on playercard16

  static constexpr int kFirstRebuild = 30;
  static constexpr int kBlinkFirst = 20;
  static constexpr int kBlinkEvery = 30;
  static constexpr double kFitnessPerSub = 20;


  int number = 1;  // the slot the card stands on; changes with each swap
  std::string name = "empty";
  std::string type = "E";
  std::int64_t playernumber = 0;
  std::int64_t originalmain = 0;
  std::int64_t main = 0;
  std::int64_t value = 0;
  std::string valuedraw;
  std::string number2 = "E";
  bool redcarded = false;
  int initialpos = 0;
  double stamina = 0;
  bool highlight = false;
  bool twitch = false;
  double backto_x = 0, backto_y = 0;
  bool popup = false;
  bool following = false;
  bool down = false;
  bool pushnumber = false;

  void onCreate() override;
  void onStep() override;
  void onTimer(int k) override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;
  void onHold(Point) override;
  void onReleaseAnywhere(Point p) override;

  // The operations (run when their timer fires).
  void rateCard();
  void publishTeamStrength();
  void syncPlace();
  void markHalfTimePlace();
  void updateStamina();
  void blinkNewPlayer();
  void startDrag();
  void openPlayerPopup();
  void dropCard(Point at);

  bool holdsPlayer() const { return playernumber != 0; }
  // Back to its place on the screen beneath: no longer the popup, drawn at a card's depth again.
  void closePopup();
  // Empties the card after a sale: no player, back home, its place told one frame later.
  void emptyForSale();

private:
  void takePlayer(std::int64_t number, const std::string& playerName, const std::string& letter,
                  std::int64_t rating);
  void swapWith(PlayerCard& other, class Position& target);
  void applySubstitution(const PlayerCard& other);
  void drawCard(Canvas& c);
  void drawPopup(Canvas& c);
  void drawName(Canvas& c);
  void drawMarks(Canvas& c);
};

// Clears the strength sums and has every card re-rated 1 frame later and the figures published 2
// frames later. The published `lineupavg` keeps its last value until then.
void rebuildTeamStrength(World& w);

// The card whose popup is open, if any.
PlayerCard* openCard(World& w);
// A card other than `except` whose area holds a point (the nearest when areas meet), if any.
PlayerCard* cardAt(World& w, Point p, const PlayerCard* except);

}  // namespace tovik
