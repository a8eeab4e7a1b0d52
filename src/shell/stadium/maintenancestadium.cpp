#include "shell/stadium/maintenancestadium.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/numbers.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/effects/toast.h"
#include "shell/sound/sound.h"
#include "shell/stadium/stadium.h"
#include "ui/draw.h"

namespace tovik {

std::int64_t MaintenanceStadium::priceFor(int level, int upkeep) {
  const std::int64_t base = level >= 1 ? level * 15 : 1;
  return base - (static_cast<std::int64_t>(upkeep) * base) / 100;
}

void MaintenanceStadium::onCreate() {
  using namespace stadiumlayout;
  depth = -10;
  hitBox = Box{-kButtonW / 2, -kButtonH / 2, kButtonW / 2, kButtonH / 2};
  auto* card = world().first<Stadium>();
  if (!card || card->upkeep >= 99) {
    destroy();  // nothing to maintain
    return;
  }
  price = priceFor(card->stadiumlevel, card->upkeep);
}

void MaintenanceStadium::onDraw(Canvas& c) {
  using namespace stadiumlayout;
  const std::string label = numText(static_cast<double>(price)) + "M";
  drawButton(c, world(), "spr_button_small", x, y, kButtonW, kButtonH, label, tint);
}

void MaintenanceStadium::onTap(Point) {
  PlayerData* p = profile(world());
  if (!p) return;
  // Decided with the funds of this moment: what was bought since the screen opened counts.
  const std::int64_t cost = price * 1000000;
  if (p->funds - cost < 0) {
    raiseToast(world(), "Oh dear!!!", "Not enough cash for maintenance...");
    return;
  }
  tint = colors::pressed;
  p->funds -= cost;
  if (auto* card = world().first<Stadium>()) card->upkeep = 100;
  playEffect(world(), sound::Sounddrill);
  // The price reaches the disk in the same moment as the upkeep, not a frame after it.
  p->saveFunds();
  p->arm(PlayerData::kSaveProfile, 1);
  svc().storage->writeNumber(PlayerData::kSection, "upkeep", 0);
  raiseToast(world(), "OH YES!!!", "Fixed that stadium right up!");
  world().restartScreen();
}

void MaintenanceStadium::dumpFields(nlohmann::json& out) const { out["price"] = price; }

}  // namespace tovik
