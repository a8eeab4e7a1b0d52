#pragma once
// What the market's cards share: a tap opens the card into its popup, where it stands at the
// popup's place nearer than everything, with every other component suspended but the market's
// controller and the sound control, the popup's close button under it at once and its buy button a
// moment later; the close puts it back. The club's funds and squad room are read as they are now.
#include <cstdint>

#include "platform/component.h"

namespace tovik {

class World;

// Where a card's popup puts things: the card itself, its close button and its buy button.
struct CardPopup {
  Point card;
  const char* closeKind = nullptr;
  Point close;
  const char* buyKind = nullptr;
  Point buy;
};

class MarketPopupCard : public Component {
public:
  static constexpr int kCreateBuy = 0;
  static constexpr int kBuyDelay = 2;

  bool popup = false;
  Point home;  // its place while the popup is open

  void onTap(Point) override;
  void onTimer(int k) override;
  void onDraw(Canvas& c) override;
  // Opens the card into its popup: the close button comes at once and, when the popup offers a
  // buy, the buy button kBuyDelay frames later (it takes this card's offer when it is made).
  void openPopup();
  // Puts the card back at its place; a buy button still to come does not come.
  void closePopup();

protected:
  virtual CardPopup popupPlaces() const = 0;
  // Whether a tap opens the popup; whether the popup gets its buy button.
  virtual bool tappable() const { return true; }
  virtual bool buyOffered() const = 0;
  // The card where it stands, and the open popup with the card in it.
  virtual void drawFace(Canvas& c) = 0;
  virtual void drawPopup(Canvas& c) = 0;
};

// The club's funds now, and whether its squad has an empty slot now.
std::int64_t fundsNow(World& w);
bool roomInSquad(World& w);

}  // namespace tovik
