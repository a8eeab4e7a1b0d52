#pragma once
// The display scaling `ScaleController`: fits the play area to the window once, at start, so that
// its safe centre is always seen.
#include "platform/component.h"

namespace tovik {

class ScaleController : public Component {
public:
  void onCreate() override;
  void onDraw(Canvas&) override {}
  void dumpFields(nlohmann::json& out) const override;

  double Safe_Width = 1334, Safe_Height = 750;
  double Base_Width = 1750, Base_Height = 1000;
  double Window_Width = 0, Window_Height = 0;
  double Aspect = 1;
  double View_Width = 0, View_Height = 0;
  double topLeftX = 0, topLeftY = 0;
};

}  // namespace tovik
