#include "shell/home/noticepanel.h"

#include <nlohmann/json.hpp>

#include "game/screens.h"
#include "market/claim_queue.h"
#include "platform/random.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/home/home_layout.h"
#include "shell/navigation/nav_common.h"
#include "ui/draw.h"

namespace tovik {

const std::array<const char*, kTipCount> kTips = {
    "If you go into a match with low fitness or morale...\nYou're gonna have a bad time...",
    "Attacking tactics with 5 defenders lined up...\nsihgh... \nDoes not sound smart to me...",
    "Aren't goalkeepers always a bit odd...\nThey can greatly influence a game tho...",
    "What worked the last match...\nMay not work in the next.\nHave different plans ready boss!",
    "FFS...\nDo not line up defenders on your midfield!\nThey just can't cope.",
    "Don't spend all your money on 1 good player.\nA chain is as good as its weakest link.",
    "Parking the bus or Kamikaze\ncan be excellent last resorts.\nThey will take their toll though...",
    "Your team talk may boost morale.\nSo choose your words wisely!",
    "Some matches require help from the 12th man.\nMake sure to upgrade the stadium,\nit will win you "
    "matches!",
    "Doing the same thing gives the same results.\nMake sure you have more plans at hand!",
    "Friendlies are useful.\nMake sure you use them!",
    "Don't go in again straight after a loss.\nMake sure your team is ready;\nBoost morale and fitness "
    "first! ",
    "Check your resources before kickoff.\nSports drinks boost fitness;\nVery useful at half-time! ",
    "Fill up that squad;\nEmpty dressing rooms\nare a sad sad situation... ",
};

namespace {
using namespace homelayout;
constexpr double kTop = kNoticeY - kNoticeH / 2;
constexpr double kLeft = kNoticeX - kNoticeW / 2;
// Tips: Tovik's portrait at the upper left, the title beside it, the tip in the speech field under
// them (a tip too long for the field is drawn smaller).
constexpr double kPortraitX = kLeft + 52, kPortraitY = kTop + 48, kPortraitSize = 72;
constexpr double kTitleX = kLeft + 172, kTitleY = kTop + 48;
constexpr double kTipTop = kTop + 98, kTipWidth = 240, kTipLineSep = 23, kTipRoom = 156;
// Claims: the title and the call across the top, Tovik in his elite look and the pointer below.
constexpr double kRewardsY = kTop + 34, kCallY = kTop + 74;
constexpr double kEliteX = kLeft + 84, kEliteY = kTop + 188, kEliteW = 128, kEliteH = 166;
constexpr double kPointX = kLeft + 218, kPointY = kTop + 196, kPointW = 120, kPointH = 100;
}  // namespace

void NoticePanel::onCreate() {
  depth = 60;  // over the home panel, which draws this panel's backing
  hitBox = Box{-kNoticeW / 2, -kNoticeH / 2, kNoticeW / 2, kNoticeH / 2};
  const ClaimQueue queue = loadClaimQueue(*svc().storage);
  // The stored pending count plays no part: only a slot holding a player counts.
  claimable = false;
  for (int p = 1; p <= claimfile::kSlots; ++p)
    if (!queue.empty(p)) claimable = true;
  // The one draw of the panel: a tip, uniformly from the fourteen, only in tips mode.
  if (!claimable) tip = kTips[static_cast<std::size_t>(svc().random->irandomRange(0, kTipCount - 1))];
}

const char* NoticePanel::target() const {
  return claimable ? screen::Room6_claimplayerX : screen::Room2_tutorial2;
}

void NoticePanel::onTap(Point) {
  createTransition(world());
  world().gotoScreen(target());
}

void NoticePanel::onDraw(Canvas& c) {
  World& w = world();
  if (claimable) {
    drawShadowText(c, centredText("REWARDS", Font::Title32, kNoticeX, kRewardsY));
    drawShadowText(c, centredText("PLAYERS TO CLAIM!", Font::Body24, kNoticeX, kCallY));
    drawPicture(c, w, "spr_tovik_gold", kEliteX, kEliteY, kEliteW, kEliteH);
    drawPicture(c, w, "spr_notice_point", kPointX, kPointY, kPointW, kPointH);
    return;
  }
  const PlayerData* pd = profile(w);
  const int colour = pd ? pd->color1 : 1;
  const int look = pd && pd->ec != 0 ? 3 : (colour >= 1 && colour <= 3 ? colour - 1 : 0);
  drawPicture(c, w, "spr_notice_tovik", kPortraitX, kPortraitY, kPortraitSize, kPortraitSize, colors::white,
              1, look);
  drawShadowText(c, centredText("TOVIKS WISDOM", Font::Body19, kTitleX, kTitleY));
  TextDraw t = centredText(tip, Font::Body19, kNoticeX, kTipTop);
  t.valign = VAlign::Top;
  t.wrapWidth = kTipWidth;
  t.lineSep = kTipLineSep;
  const double height = c.textSize(t.text, t.font, t.wrapWidth, t.lineSep).h;
  if (height > kTipRoom) {
    t.scale = kTipRoom / height;
    t.wrapWidth = kTipWidth / t.scale;
  }
  drawShadowText(c, t);
}

void NoticePanel::dumpFields(nlohmann::json& out) const {
  out["claimable"] = claimable;
  out["tip"] = tip;
}

}  // namespace tovik
