#pragma once
// What the market's close buttons share: a tap closes the popups of the button's cards, resumes
// everything and removes the popup's buy button and the close button itself.
#include "platform/component.h"

namespace tovik {

class MarketCloseButton : public Component {
public:
  void onCreate() override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;

protected:
  // Closes the popups of the button's cards.
  virtual void closePopups() = 0;
  // The kind of the popup's buy button.
  virtual const char* buyKind() const = 0;
};

}  // namespace tovik
