#pragma once
// An offer card `transferplayerPARENT` (children transferplayer1..5, each setting only its slot):
// one offer of the market with its face, rating, position colour and price; a tap opens the
// purchase popup.
#include <cstdint>
#include <string>

#include "market/market_offer.h"
#include "platform/component.h"

namespace tovik {

class TransferPlayerParent : public Component {
public:
  static constexpr int kCreateBuy = 0;
  static constexpr int kBuyDelay = 2;

  int slotNumber = 1;  // which of the five offer slots it is
  MarketOffer offer;
  bool popup = false;
  bool filled = false;  // the look is fixed for the offer it holds
  std::string positionword;
  Color cardcolour = Color::rgb(22, 27, 229);
  std::string face;
  Point home;  // its place while the popup is open

  void onCreate() override;
  void onStep() override;
  void onTimer(int k) override;
  void onTap(Point) override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

  // Fills the slot with an offer; the card takes its look from it on its next step.
  void takeOffer(const MarketOffer& o);
  void openPopup();
  void closePopup();
  // Whether the club can pay the price now: a purchase needs a balance above 0.
  bool affordable() const;

private:
  void drawCard(Canvas& c, double cx, double cy, double s);
  void drawPopup(Canvas& c);
};

// Closes every offer card's popup and returns the cards to their places.
void closeOfferPopups(World& w);

}  // namespace tovik
