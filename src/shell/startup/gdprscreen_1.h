#pragma once
// The consent screen's PLAY button `gdprscreen_1` with its text: a tap stores consent and leads on.
#include "platform/component.h"

namespace tovik {

class Gdprscreen_1 : public Component {
public:
  void onCreate() override;
  void onDrawOverlay(Canvas& c) override;
  void onTap(Point) override;
  void onTimer(int k) override;
  static constexpr int kLeaveFrames = 15;
  static constexpr int kTintFrames = 30;
  static const char* const kText;

protected:
  virtual const char* text() const { return kText; }
  virtual bool shadow() const { return true; }
};

}  // namespace tovik
