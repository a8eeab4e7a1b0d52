#pragma once
// The coach button `coach`: a megaphone while a team talk may be given in this break, the
// talk-given picture once it was, and a bar of the team's morale. A tap opens the team-talk panel
// `teamtalk`; on the match-preparation screen it also marks the talk as used in the settings at
// once, so a game restarted from the panel keeps the coach locked until the next reset.
#include "platform/component.h"

namespace tovik {

class Coach : public Component {
 public:
  void onCreate() override;
  void onTap(Point) override;
  void onDraw(Canvas& c) override;
};

}  // namespace tovik
