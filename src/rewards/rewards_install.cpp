// The bonus rewards: the reward controller, made at every start of the game, the free money of the
// shop and the undo of the last cup defeat in the cup rooms.
#include <string>

#include "game/install.h"
#include "game/screens.h"
#include "platform/host.h"
#include "platform/world.h"
#include "rewards/freemoney.h"
#include "rewards/kinds.h"
#include "rewards/retry.h"
#include "rewards/rewardcontroller.h"

namespace tovik {

namespace {
// The undo stands right of a cup room's stage tiles, above the back button.
constexpr double kRetryX = 1455, kRetryY = 540;
constexpr double kFreeMoneyX = 875, kFreeMoneyY = 560;
// The cup rooms with stages to undo: the ten cups (the elite leagues play seasons).
constexpr int kLastCup = 10;
}  // namespace

void installRewards(Host& host) {
  World& w = host.world();
  // The ids of the two grants are settings of the game, as the other analytics settings are.
  const std::string freeMoneyEvent = host.config("analytics", "freemoney", FreeMoney::kDefaultEvent);
  const std::string undoEvent = host.config("analytics", "undolastloss", Retry::kDefaultEvent);
  w.registerKind<RewardController>(kind::rewardcontroller);
  w.registerKind<FreeMoney>(kind::freemoney, "",
                            [freeMoneyEvent](FreeMoney& b) { b.event = freeMoneyEvent; });
  w.registerKind<Retry>(kind::retry, "", [undoEvent](Retry& b) { b.event = undoEvent; });
  // After the club record, which the grants change.
  w.addGameStart([](World& world) { world.create(kind::rewardcontroller); });

  w.extendScreen(screen::Room_shopmain, {{kind::freemoney, kFreeMoneyX, kFreeMoneyY, {}}});
  for (int cup = 1; cup <= kLastCup; ++cup)
    w.extendScreen(screen::cupRoom(cup), {{kind::retry, kRetryX, kRetryY, {}}});
}

}  // namespace tovik
