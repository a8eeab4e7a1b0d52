#pragma once
// The close button `closeplayercard` of the card popup.
#include "platform/component.h"

namespace tovik {

class ClosePlayerCard : public Component {
public:
  static constexpr int kFinish = 0;

  void onCreate() override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;
  void onTimer(int k) override;
  void closePlayerPopup();
};

}  // namespace tovik
