/*
 * Runs a jingle button: a tap stops all sound, plays the jingle once and tints the button for 30
 * frames. Music or a crowd loop stopped this way is not restarted here.
 */
#include "platform/audio.h"
#include "platform/world.h"
#include "shell/sound/sound_buttons.h"
#include "ui/draw.h"

namespace tovik {

namespace {
constexpr int kUntint = 4;
}

void JingleButton::onCreate() {
  depth = -1000;
  sprite = "spr_button_small";
  fitPicture(*this, 170, 80);
}

void JingleButton::onTap(Point) {
  // The jingles play whatever the switches say.
  if (Audio* a = svc().audio) {
    a->stopAll();
    a->play(jingle, false);
  }
  tint = colors::pressed;
  arm(kUntint, 30);
}

void JingleButton::onTimer(int k) {
  if (k == kUntint) tint = colors::white;
}

void JingleButton::onDraw(Canvas& c) {
  Component::onDraw(c);
  drawTitle(c, title, x, y, Font::Body19);
}

}  // namespace tovik
