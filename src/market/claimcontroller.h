#pragma once
// The claim screen's controller `claimcontroller`: when the screen starts it reads the claim queue
// and makes one claim card per pending player, in queue-slot order, in columns of five.
#include <cstdint>

#include "platform/component.h"

namespace tovik {

class ClaimController : public Component {
public:
  std::int64_t claimable = 0;  // the queue's count when the screen started
  int cards = 0;               // the claim cards it made

  void onCreate() override;
  void onDraw(Canvas&) override {}
  void dumpFields(nlohmann::json& out) const override;

  // The card kind of a reward player; nullptr for any other number.
  static const char* cardKind(std::int64_t number);
};

}  // namespace tovik
