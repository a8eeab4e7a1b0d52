#pragma once
// The home screen's notice panel `noticepanel`. While reward players wait in the claim queue it
// announces them and leads to the claim screen; otherwise it shows one of Tovik's tips, drawn
// anew each time the home screen opens, and leads to the help room. A tap works whatever the
// popup flag holds.
#include <array>
#include <string>

#include "platform/component.h"

namespace tovik {

inline constexpr int kTipCount = 14;
extern const std::array<const char*, kTipCount> kTips;

class NoticePanel : public Component {
public:
  bool claimable = false;  // claim mode: a queue slot holds a player
  std::string tip;         // the tip shown in tips mode

  void onCreate() override;
  void onTap(Point) override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

  // Where a tap leads in the panel's mode.
  const char* target() const;
};

}  // namespace tovik
