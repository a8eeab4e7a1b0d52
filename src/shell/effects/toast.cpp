#include "shell/effects/toast.h"

#include <nlohmann/json.hpp>

#include "platform/art.h"
#include "platform/numbers.h"
#include "platform/utf8.h"
#include "platform/world.h"
#include "shell/effects/match_playback.h"
#include "shell/kinds.h"
#include "shell/sound/sound.h"
#include "ui/draw.h"

namespace tovik {

namespace {
constexpr double kWidth = 420;
constexpr double kHeight = 180;
// The room for a line between the banner's rounded ends (and the studs on them).
constexpr double kLineWidth = 360;
}  // namespace

void Toast::onCreate() {
  // Only the newest notification survives.
  for (Component* other : world().all(kind::toast))
    if (other != this) other->destroy();
  longLived = true;
  opacity = 0;
  textVisible = false;
  x = kAnchorX;
  y = kAnchorY;
  depth = -1000;
  sprite = "spr_toast";
  // Without its picture it is still tappable where the banner would hang, below the anchor.
  if (!svc().art || !svc().art->find(sprite)) hitBox = Box{-kWidth / 2, 0, kWidth / 2, kHeight};
  startCheck();
}

void Toast::startCheck() {
  if (playbackRunning(world())) {
    arm(kRestartToast, 10);
    return;
  }
  arm(kFadeStep, 3);
  arm(kTextOn, 15);
  arm(kEnd, kLife);
}

void Toast::onTimer(int k) {
  switch (k) {
    case kFadeStep:
      if (!approxLe(opacity, 1)) return;
      if (type == "transfer") playEffect(world(), sound::Soundtransfervoice);
      if (type == "lost") playEffect(world(), sound::Soundelimination);
      opacity += 0.1;
      message = utf8Upper(message);
      message2 = utf8Upper(message2);
      arm(kFadeStep, 3);
      break;
    case kTextOn:
      message = utf8Upper(message);
      message2 = utf8Upper(message2);
      textVisible = true;
      break;
    case kEnd:
      destroy();
      break;
    case kRestartToast:
      startCheck();
      break;
    default:
      break;
  }
}

void Toast::onTap(Point) {
  // Only a notification the player can see is dismissed: one held back behind a match playback
  // must not be lost to a tap on whatever lies under its place.
  if (textVisible) destroy();
}

void Toast::onDraw(Canvas& c) {
  if (!textVisible) return;
  // The banner hangs from the anchor; the transfer picture is its second frame, where the art has one.
  SpriteDraw d;
  d.name = sprite;
  d.x = x;
  d.y = y;
  d.alpha = opacity > 1 ? 1.0 : opacity;
  if (type == "transfer" && svc().art)
    if (const SpriteInfo* si = svc().art->find(sprite); si && si->frames > 1) d.frame = 1;
  c.sprite(d);
  TextDraw t;
  t.font = Font::Body19;
  t.halign = HAlign::Center;
  t.valign = VAlign::Middle;
  t.x = x;
  // A long line ("CONGRATS ON WINNING THE TOURNAMENT!") is narrowed to stay on the banner.
  auto line = [&](const std::string& text, double dy) {
    t.text = text;
    t.y = y + dy;
    t.scale = 1;
    fitText(c, t, kLineWidth);
    drawShadowText(c, t);
  };
  line(message, 75);
  line(message2, 125);
}

void Toast::dumpFields(nlohmann::json& out) const {
  out["message"] = message;
  out["message2"] = message2;
  out["type"] = type;
  out["opacity"] = opacity;
}

Component* raiseToast(World& w, const std::string& message, const std::string& message2, const std::string& type) {
  auto* t = dynamic_cast<Toast*>(w.create(kind::toast));
  if (!t) return nullptr;
  t->message = message;
  t->message2 = message2;
  t->type = type;
  return t;
}

}  // namespace tovik
