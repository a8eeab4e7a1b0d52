/*
 * Turns the profile's cup level into a name, a room and a picture in onCreate and works from those
 * copies afterwards, so a level that changes later shows only on a newly made card. A tap and the
 * timer both end in open(), which creates the transition before it changes the screen. The tap
 * alone clears the impulse flag first.
 */
#include "competitions/currentplay.h"

#include <nlohmann/json.hpp>

#include "game/global_keys.h"
#include "game/screens.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/navigation/nav_common.h"
#include "ui/draw.h"

namespace tovik {

namespace {
using namespace currentplaylayout;
}  // namespace

CurrentPlay::Entry CurrentPlay::forCuplevel(std::int64_t level) {
  // The card's own short names, as the home screen has always shown them.
  static const char* const kNames[] = {"COFFEE CUP",    "SUNDAY CUP",      "PELLO CUP",   "FARMERS LEAGUE",
                                       " FARMERS LEAGUE", "PREMIER CUP",   "MIRAN CUP",   "CHAMPIONS CUP",
                                       "WORLD CUP",     "KORVAS CUP",      "Elite Leagues"};
  // Levels outside 1..11, 0 among them, lead to the cup-select screen. The test also keeps level -
  // 1 inside kNames: level 7 gives MIRAN CUP with trophy frame 6.
  if (level < 1 || level > 11) return {"GET STARTED!", screen::Room3_cupselect, "spr_currentplay_start", 0};
  return {kNames[level - 1], screen::cupRoom(static_cast<int>(level)), "spr_trophy", static_cast<int>(level - 1)};
}

void CurrentPlay::onCreate() {
  depth = 50;
  hitBox = Box{-kW / 2, -kH / 2, kW / 2, kH / 2};
  const PlayerData* p = profile(world());
  // A missing profile counts as level 0 and so gives the GET STARTED! card.
  cuplevel = p ? p->cuplevel : 0;
  Entry e = forCuplevel(cuplevel);
  cupname = e.name;
  nameroom = e.room;
  picture = e.picture;
  pictureframe = e.frame;
}

void CurrentPlay::open() {
  createTransition(world());
  world().gotoScreen(nameroom);
}

void CurrentPlay::onTap(Point) {
  g().set(global::impulse, 0);
  open();
}

void CurrentPlay::onTimer(int k) {
  if (k == kOpenCurrentCompetition) open();
}

void CurrentPlay::onDraw(Canvas& c) {
  World& w = world();
  drawPicture(c, w, "spr_currentplay_card", x, y, kW, kH + 14);
  const double picX = x - kW / 2 + 92;
  drawPicture(c, w, picture, picX, y - 4, 140, 140, colors::white, 1, pictureframe);
  const double textX = x + 78;
  // The same range as in forCuplevel; if the two differed, the heading would not match the name
  // and picture below it.
  const bool entered = cuplevel >= 1 && cuplevel <= 11;
  TextDraw head = centredText(entered ? "YOUR COMPETITION" : "YOUR NEXT CUP", Font::Small14, textX, y - 44);
  head.color = Color::rgb(255, 226, 122);
  drawShadowText(c, head);
  TextDraw name = centredText(cupname, Font::Title32, textX, y);
  const double width = c.textSize(name.text, name.font, -1, -1).w;
  const double room = kW - 190;
  // A name wider than 430 - 190 = 240 is shrunk to fit: a width of 300 gives the scale 0.8.
  // Shorter names are never enlarged.
  if (width > room) name.scale = room / width;
  drawShadowText(c, name);
  drawShadowText(c, centredText(entered ? "Carry on with your cup" : "Pick it on the cups screen", Font::Small14, textX, y + 44));
  // Paint only: with the card at y 672 its hit box ends at 767, while the button begins at 808 -
  // 37 = 771.
  drawButton(c, w, "spr_button", x, kPlayY, kPlayW, kPlayH, "PLAY");
}

void CurrentPlay::dumpFields(nlohmann::json& out) const {
  out["cuplevel"] = cuplevel;
  out["cupname"] = cupname;
  out["nameroom"] = nameroom;
  out["picture"] = picture;
  out["frame"] = pictureframe;
}

}  // namespace tovik
