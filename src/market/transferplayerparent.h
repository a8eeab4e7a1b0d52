#pragma once
// An offer card `transferplayerPARENT` (children transferplayer1..5, each setting only its slot):
// one offer of the market with its face, rating, position colour and price; a tap opens the
// purchase popup.
#include <cstdint>
#include <string>

#include "market/market_offer.h"
#include "market/market_popup.h"

namespace tovik {

class TransferPlayerParent : public MarketPopupCard {
public:
  int slotNumber = 1;  // which of the five offer slots it is
  MarketOffer offer;
  bool filled = false;  // the look is fixed for the offer it holds
  std::string positionword;
  Color cardcolour = Color::rgb(22, 27, 229);
  std::string face;

  void onCreate() override;
  void onStep() override;
  void dumpFields(nlohmann::json& out) const override;

  // Fills the slot with an offer; the card takes its look from it on its next step.
  void takeOffer(const MarketOffer& o);
  // Whether the club can pay the price now: a purchase needs a balance above 0.
  bool affordable() const;

protected:
  CardPopup popupPlaces() const override;
  bool tappable() const override { return offer.number != 0; }
  bool buyOffered() const override;
  void drawFace(Canvas& c) override;
  void drawPopup(Canvas& c) override;

private:
  void drawCard(Canvas& c, double cx, double cy, double s);
};

// Closes every offer card's popup and returns the cards to their places.
void closeOfferPopups(World& w);

}  // namespace tovik
