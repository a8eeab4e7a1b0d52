#pragma once
// `only1menu`: makes the side menu where none exists, and goes.
#include "platform/component.h"

namespace tovik {

class Only1Menu : public Component {
public:
  void onCreate() override;
  void onDraw(Canvas&) override {}
};

}  // namespace tovik
