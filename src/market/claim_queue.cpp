#include "market/claim_queue.h"

#include "platform/world.h"

namespace tovik {

// The queue is not kept yet: a reward player is not stored.
void queueRewardPlayer(World& world, int number) {
  (void)world;
  (void)number;
}

}  // namespace tovik
