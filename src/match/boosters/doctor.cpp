/*
 * Turns taps into team fitness by spending one of two stocks in the profile. The halftime flag
 * alone picks the stock, the gain, the sound, the picture and the empty text, so the tap and the
 * drawing stay in step. The flag starts false and is switched for the doctors in the world by a
 * free function.
 */
#include "match/boosters/doctor.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "match/kinds.h"
#include "match/managing_draw.h"
#include "match/managing_layout.h"
#include "platform/numbers.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/navigation/nav_common.h"
#include "shell/sound/sound.h"
#include "squad/kinds.h"
#include "squad/playercard.h"
#include "ui/draw.h"

namespace tovik {

using namespace managinglayout;

namespace {
constexpr double kPictureDy = -8, kPictureSize = 68;
constexpr double kEmptySize = 40, kEmptyDy = -18, kEmptyTextDy = 10;
}  // namespace

void doctorsToHalfTime(World& w) {
  // Reaches only the doctors that exist at the call; one created later starts with lasagnas again.
  for (Doctor* d : w.all<Doctor>()) d->halftime = true;
}

void Doctor::onCreate() {
  depth = kToolDepth;
  hitBox = Box{-kToolW / 2, -kToolH / 2, kToolW / 2, kToolH / 2};
}

void Doctor::onTap(Point) {
  World& w = world();
  // A tap while a popup is open spends nothing.
  if (popupOpen(w)) return;
  PlayerData* pd = profile(w);
  if (!pd) return;
  double f = pd->fitness;
  if (approxLt(f, 100)) {
    // A reference, so the decrement below lands in the profile itself.
    std::int64_t& stock = halftime ? pd->drink : pd->lasagna;
    if (stock > 0) {
      --stock;
      f += halftime ? kDrinkGain : kLasagnaGain;
      pd->arm(PlayerData::kSaveProfile, 1);
      playEffect(w, halftime ? sound::Soundslurp : sound::Soundinhaler);
    }
  }
  // A lasagna at fitness 70 gives 120, stored as 100; a drink at 70 gives 90.
  pd->fitness = std::min(f, 100.0);
  // Armed after the new fitness is stored, so the player cards' stamina update finds it in place.
  w.armAll(kind::playercard, PlayerCard::kUpdateStamina, 1);
}

void Doctor::onDraw(Canvas& c) {
  World& w = world();
  const PlayerData* pd = profile(w);
  drawPicture(c, w, "spr_tool_plate", x, y, kToolW, kToolH);
  const char* picture = halftime ? "spr_water_bottle" : "spr_doctor";
  // Without a profile the stock counts as empty and the bar below shows 0.
  const bool stocked = pd && (halftime ? pd->drink : pd->lasagna) > 0;
  if (stocked) {
    drawPicture(c, w, picture, x, y + kPictureDy, kPictureSize, kPictureSize);
  } else {
    drawPicture(c, w, picture, x, y + kEmptyDy, kEmptySize, kEmptySize, colors::white, 0.5);
    TextDraw t = centredText(halftime ? "out of drinks!" : "out of inhalers", Font::Small14, x, y + kEmptyTextDy);
    t.color = Color::rgb(255, 122, 92);
    fitText(c, t, kToolW - 12);
    drawShadowText(c, t);
  }
  drawToolBar(c, x, y, pd ? pd->fitness : 0);
}

void Doctor::dumpFields(nlohmann::json& out) const { out["halftime"] = halftime; }

}  // namespace tovik
