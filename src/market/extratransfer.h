#pragma once
// The extra-listing button `extratransfer`: it removes itself the moment it is made.
#include "platform/component.h"

namespace tovik {

class ExtraTransfer : public Component {
public:
  void onCreate() override { destroy(); }
};

}  // namespace tovik
