/*
 * Turns the stored level and the stored count of matches since maintenance into the card's upkeep,
 * boost and texts, then draws them. onCreate reads storage once and publishes the boost as a
 * global; onDraw and dumpFields only use the fields it filled. The maintenance and upgrade buttons
 * look this card up for their prices, change its fields on a purchase and then restart the screen.
 */
#include "shell/stadium/stadium.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/global_keys.h"
#include "platform/numbers.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "ui/draw.h"

namespace tovik {

Stadium::Figures Stadium::figures(int level, std::int64_t matchesSince) {
  Figures f;
  // The cap keeps 100 - 25 * n within an int. One match gives u = 75, so level 2 gets 0.75 * 2 * 3
  // = 4.5; five give -25, so the boost ends at 0 while the upkeep shown stops at 20.
  const std::int64_t n = std::clamp<std::int64_t>(matchesSince, 0, 1000000);
  f.u = n == 0 ? 100 : static_cast<int>(100 - 25 * n);
  if (f.u == 0) {
    f.boost = 1;
  } else if (level >= 1) {
    f.boost = f.u / 100.0 * level * 3;
  } else {
    f.boost = roundEven(f.u / 100.0);
  }
  if (f.boost < 0) f.boost = 0;
  f.upkeep = std::max(f.u, 20);
  return f;
}

// The thresholds 2, 5 and 8 and the prices repeat the tables in UpgradeStadium::onCreate, so the
// two must change together.
std::string Stadium::levelText(int level, std::int64_t careerLevel) {
  switch (level) {
    case 0: return careerLevel >= 2 ? "UPGRADE FOR 25 MILLION" : "UNLOCKS AT SUNDAY CUP";
    case 1: return careerLevel >= 5 ? "UPGRADE FOR 50 MILLION" : "NEXT UPGRADE AT FARMERS LEAGUE 1";
    case 2: return careerLevel >= 8 ? "UPGRADE FOR 100 MILLION" : "NEXT UPGRADE AT CHAMPIONS CUP";
    default: return "FULLY UPGRADED";
  }
}

void Stadium::onCreate() {
  Storage& s = *svc().storage;
  // Levels outside 0..3 and negative counts can only come from a damaged file.
  stadiumlevel = static_cast<int>(std::clamp<std::int64_t>(roundToInt(s.readNumber(PlayerData::kSection, "degrond", 0)), 0, 3));
  // The stored "upkeep" counts matches, so 0 means fully maintained, the reverse of the field of
  // that name.
  const std::int64_t n = std::max<std::int64_t>(roundToInt(s.readNumber(PlayerData::kSection, "upkeep", 0)), 0);
  PlayerData* p = profile(world());
  managerlevel = p ? p->managerlevel : 0;
  leveltext = levelText(stadiumlevel, managerlevel);
  static const char* const kBonus[] = {"1%", "3%", "6%", "9%"};
  // The index relies on the level having been clamped to 0..3.
  bonus = kBonus[stadiumlevel];
  frame = stadiumlevel;
  const Figures f = figures(stadiumlevel, n);
  boost = f.boost;
  g().set(global::stadiumboost, boost);
  upkeep = f.upkeep;
  depth = 50;
}

void Stadium::onDraw(Canvas& c) {
  using namespace stadiumlayout;
  World& w = world();
  // The card's picture is laid from the top centre of its body; its level tab stands astride the
  // top edge.
  SpriteDraw card;
  card.name = "spr_stadium_card";
  card.x = kX;
  card.y = kTop;
  c.sprite(card);
  drawPicture(c, w, "spr_stadium", kX, kTop + 102, 360, 170, colors::white, 1, stadiumlevel);

  drawShadowText(c, centredText("LEVEL " + numText(stadiumlevel), Font::Body24, kX, kTop - 1));

  TextDraw t = centredText("BOOST MAX " + bonus, Font::Body19, kX, kTop + 222);
  drawShadowText(c, t);

  const double bx1 = kX - 150, by1 = kTop + 244, bx2 = kX + 150, by2 = kTop + 270;
  c.bar(bx1, by1, bx2, by2, upkeep, Color::rgb(72, 0, 85), Color::rgb(255, 0, 0), colors::shirtGreen, true);
  TextDraw label = t;
  label.font = Font::Small14;
  label.y = (by1 + by2) / 2;
  label.text = "UPKEEP";
  drawShadowText(c, label);

  t.y = kTop + 304;
  t.text = "TEAM BOOST % : " + numText(boost);
  // One match leaves 75, drawn orange; two leave 50, drawn red.
  t.color = upkeep >= 80 ? colors::white : upkeep >= 60 ? Color::rgb(255, 127, 0) : Color::rgb(255, 0, 0);
  drawShadowText(c, t);

  // t is reused, so the warning colour has to be cleared.
  t.color = colors::white;
  t.y = kTop + 348;
  t.wrapWidth = kRight - kLeft - 50;
  t.text = leveltext;
  drawShadowText(c, t);
}

void Stadium::dumpFields(nlohmann::json& out) const {
  out["stadiumlevel"] = stadiumlevel;
  out["upkeep"] = upkeep;
  out["boost"] = boost;
  out["bonus"] = bonus;
  out["leveltext"] = leveltext;
  out["managerlevel"] = managerlevel;
}

}  // namespace tovik
