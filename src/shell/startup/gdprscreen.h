#pragma once
// `gdprscreen`, the consent screen of the maker's other game: its own text without a shadow, and a
// loading picture over everything until the game runs smoothly.
#include "shell/startup/gdprscreen_1.h"

namespace tovik {

class Gdprscreen : public Gdprscreen_1 {
public:
  void onCreate() override;
  void onStep() override;
  void onDrawOverlay(Canvas& c) override;
  static const char* const kText;

protected:
  const char* text() const override { return kText; }
  bool shadow() const override { return false; }

private:
  bool loading_ = true;
};

}  // namespace tovik
