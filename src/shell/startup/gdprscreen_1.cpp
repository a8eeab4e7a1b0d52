/*
 * Draws the consent text and turns a tap on PLAY into two stored flags and a screen change. The
 * tap only arms timers; the writing waits for onTimer. Subclasses swap the wording and shadow
 * through text() and shadow().
 */
#include "shell/startup/gdprscreen_1.h"

#include "platform/art.h"
#include "platform/storage.h"
#include "platform/world.h"
#include "ui/draw.h"

namespace tovik {

const char* const Gdprscreen_1::kText =
    "'Tovik Manager is a free-to-play mobile game. Tap PLAY to accept our Privacy Policy. This game and all "
    "that\u2019s in the game is a parody. All characters (Toviks) and imagery are fictional'";

void Gdprscreen_1::onCreate() {
  sprite = "spr_btn_play";
  // Without the picture the button gets a fixed 320 by 140 tap area.
  if (!svc().art || !svc().art->find(sprite)) hitBox = Box{-160, -70, 160, 70};
}

void Gdprscreen_1::onDrawOverlay(Canvas& c) {
  TextDraw t;
  t.text = text();
  t.font = Font::Body24;
  t.x = world().view().ifaceW / 2;
  t.y = 100;
  t.halign = HAlign::Center;
  t.valign = VAlign::Top;
  t.wrapWidth = 1000;
  t.lineSep = 50;
  if (shadow())
    drawShadowText(c, t);
  else
    c.text(t);
}

void Gdprscreen_1::onTap(Point) {
  tint = colors::pressed;
  alpha = 1;
  arm(0, kLeaveFrames);
  arm(1, kTintFrames);
}

void Gdprscreen_1::onTimer(int k) {
  if (k == 0) {
    Storage& st = *svc().storage;
    // skipWhenStored("gdpr") looks for exactly this 1 to pass the screen over.
    st.writeNumber("profile data", "gdpr", 1);
    st.writeNumber("profile data", "playing", 1);
    world().gotoNextScreen();
  } else if (k == 1) {
    tint = colors::white;
  }
}

}  // namespace tovik
