#include "shell/stadium/upgradestadium.h"

#include <nlohmann/json.hpp>

#include "game/global_keys.h"
#include "platform/art.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/effects/toast.h"
#include "shell/sound/sound.h"
#include "shell/stadium/stadium.h"
#include "ui/draw.h"

namespace tovik {

void UpgradeStadium::onCreate() {
  using namespace stadiumlayout;
  depth = -10;
  hitBox = Box{-kButtonW / 2, -kButtonH / 2, kButtonW / 2, kButtonH / 2};
  auto* card = world().first<Stadium>();
  PlayerData* p = profile(world());
  const int level = card ? card->stadiumlevel : 0;
  const std::int64_t career = p ? p->managerlevel : 0;
  static constexpr std::int64_t kPrice[] = {25000000, 50000000, 100000000};
  static constexpr std::int64_t kNeeds[] = {2, 5, 8};
  if (card && level < 3) {
    price = kPrice[level];
    tappable = career >= kNeeds[level];
  }
}

void UpgradeStadium::onDraw(Canvas& c) {
  using namespace stadiumlayout;
  World& w = world();
  const bool purpleArt = w.svc().art && w.svc().art->find("spr_button_purple");
  if (tappable && purpleArt) {
    drawButton(c, w, "spr_button_purple", x, y, kButtonW, kButtonH, "UPGRADE", tint);
  } else {
    // Without its own purple picture the plain one is tinted purple.
    Color shade = tappable ? Color::rgb(190, 120, 255) : colors::white;
    if (tint == colors::pressed) shade = colors::pressed;
    drawButton(c, w, "spr_button_small", x, y, kButtonW, kButtonH, "UPGRADE", shade);
  }
}

void UpgradeStadium::onTap(Point) {
  if (!tappable) return;
  PlayerData* p = profile(world());
  auto* card = world().first<Stadium>();
  if (!p || !card) return;
  const std::int64_t f = p->funds - price;
  if (f < 0) {
    raiseToast(world(), "Not enough cash mate...", "MAYBE SELL SOME ORGANS?");
    return;
  }
  playEffect(world(), sound::Sounddrill);
  const int level = card->stadiumlevel + 1;
  card->stadiumlevel = level;
  tint = colors::pressed;
  g().set(global::stadiumlevel, level);
  // The price reaches the disk in the same moment as the new stadium, not a frame after it.
  p->funds = f;
  p->saveFunds();
  Storage& s = *svc().storage;
  s.writeNumber(PlayerData::kSection, "degrond", level);
  s.writeNumber(PlayerData::kSection, "upkeep", 0);  // a new stadium starts fully maintained
  // Split so that "??!" is not read as a trigraph.
  raiseToast(world(), "WHAAAATTT?" "?!!", "YOUR STADIUM JUST GREW! I SWEAR!!");
  p->arm(PlayerData::kSaveProfile, 1);
  world().restartScreen();
}

void UpgradeStadium::dumpFields(nlohmann::json& out) const {
  out["price"] = price;
  out["tappable"] = tappable;
}

}  // namespace tovik
