#pragma once
// A claim card `transferplayerFREE` (children transferplayer204..206, each setting only its player
// number): one pending reward player of the claim queue, drawn like an offer card with
// "CLAIMABLE" in place of the price. A tap opens the claim popup, unless the player is owned
// already: then the card stays on show and ignores taps.
#include <cstdint>
#include <string>

#include "market/market_popup.h"

namespace tovik {

class TransferPlayerFree : public MarketPopupCard {
public:
  std::int64_t playernumber = 0;  // fixed by the kind
  int plaats = 0;                 // the queue slot 1..16, set by the claim screen
  bool clickable = true;          // not owned yet
  std::string name;
  std::string type;               // the position letter
  std::int64_t main = 0;          // rating
  std::string face;
  std::string positionword;
  Color cardcolour = Color::rgb(22, 27, 229);

  void onCreate() override;
  void dumpFields(nlohmann::json& out) const override;

protected:
  CardPopup popupPlaces() const override;
  bool tappable() const override { return clickable; }
  bool buyOffered() const override;
  void drawFace(Canvas& c) override { drawCard(c, x, y, 1); }
  void drawPopup(Canvas& c) override;

private:
  void drawCard(Canvas& c, double cx, double cy, double s);
};

// Closes every claim card's popup and returns the cards to their places.
void closeClaimPopups(World& w);

// The market controller's count of empty squad slots (the profile's when there is none).
int claimSpots(World& w);

}  // namespace tovik
