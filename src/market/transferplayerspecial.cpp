/*
 * Offers one player, set by playernumber, through a card and a popup. Creation copies the player's
 * record and works out the fee, and both views then draw from those copies through drawCard. The
 * fee is not worked out again here, while the popup reads the balance anew at each draw.
 */
#include "market/transferplayerspecial.h"

#include <nlohmann/json.hpp>

#include "market/kinds.h"
#include "market/market_layout.h"
#include "market/market_offer.h"
#include "market/market_popup.h"
#include "platform/numbers.h"
#include "platform/utf8.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "ui/draw.h"

namespace tovik {

using namespace marketlayout;

namespace {
constexpr char kFrame[] = "spr_special_card";
constexpr Color kBack = Color::rgb(139, 255, 137);
constexpr double kSpecialScale = 1.3;

// Scales only the text itself; callers pass x and y already scaled.
TextDraw line(const std::string& s, Font f, double x, double y, double scale, Color col = colors::white) {
  TextDraw t = centredText(s, f, x, y);
  t.scale = scale;
  t.color = col;
  return t;
}
}  // namespace

void closeSpecialPopups(World& w) {
  for (TransferPlayerSpecial* card : w.all<TransferPlayerSpecial>()) card->closePopup();
}

void TransferPlayerSpecial::onCreate() {
  depth = kCardDepth;
  hitBox = Box{-kSpecialW / 2, -kSpecialH / 2, kSpecialW / 2, kSpecialH / 2};
  // playernumber must be set before this runs: a later change would leave the name, rating and fee
  // of the former player.
  const PlayerRecord rec = readPlayerRecord(*svc().storage, playernumber);
  PlayerData* pd = profile(world());
  name = rec.name;
  type = rec.letter;
  main = rec.rating;
  number = playernumber;
  // The fee follows from the rating and the profile's basicvalue, with the class default standing
  // in when there is no profile.
  value = specialFee(main, pd ? pd->basicvalue : PlayerData::kBasicValue);
  // The fee in millions for display: 12,500,000 becomes 12.5, and the floating-point division
  // keeps the fraction.
  valueshort = static_cast<double>(value) / 1000000.0;
}

CardPopup TransferPlayerSpecial::popupPlaces() const {
  // The card and both buttons share one y, so they stand in a row.
  return {{kSpecialPopupX, kSpecialPopupY}, kind::closespecialbuy, {kSpecialCloseX, kSpecialPopupY}, kind::buyspecial,
          {kSpecialBuyX, kSpecialPopupY}};
}

// The fee plays no part: with room in the squad, a balance of 1 is enough to offer the button.
bool TransferPlayerSpecial::buyOffered() const { return roomInSquad(world()) && fundsNow(world()) >= 1; }

void TransferPlayerSpecial::drawCard(Canvas& c, double cx, double cy, double s) {
  World& w = world();
  // The backing is drawn first, under the frame. It reaches 90 by 108 from the centre at scale 1,
  // and 117 by 140.4 at the popup's 1.3.
  c.rect(cx - 90 * s, cy - 108 * s, cx + 90 * s, cy + 108 * s, kBack, 1, false);
  drawPicture(c, w, kFrame, cx, cy, kSpecialW * s, kSpecialH * s);
  SpriteDraw f;
  f.name = facePicture(number);
  f.x = cx;
  f.y = cy - 48 * s;
  f.xscale = f.yscale = 0.75 * s;
  c.sprite(f);
  TextDraw n = line(utf8Left(name, 16), Font::Small14, cx, cy + 24 * s, s);
  // The name is cut to 16 characters first, then fitted to a width that grows with the card.
  fitText(c, n, 160 * s);
  drawShadowText(c, n, 0, 1.5 * s);
  drawShadowText(c, line("Quality: " + std::to_string(main), Font::Small14, cx, cy + 44 * s, s), 0, 1.5 * s);
  drawShadowText(c, line("Type: " + type, Font::Small14, cx, cy + 62 * s, s), 0, 1.5 * s);
  TextDraw fee = line("Fee: " + numText(valueshort) + "  Million ", Font::Body19, cx, cy + 88 * s, s, colors::black);
  fitText(c, fee, 160 * s);
  // The black fee line is drawn plainly, without the shadow the card's other lines have.
  c.text(fee);
}

void TransferPlayerSpecial::drawPopup(Canvas& c) {
  World& w = world();
  drawDimmer(c, w);
  drawPicture(c, w, "spr_popup_bg", x, y, 1000, 760);
  drawPicture(c, w, "spr_special_panel", kSpecialPopupX, kSpecialPanelY, kSpecialPanelW, kSpecialPanelH);
  drawCard(c, x, y, kSpecialScale);
  // The three lines hang from this one height, 46 apart, so they move together with the panel.
  const double top = kSpecialPanelY - 48;
  drawShadowText(c, centredText("Wanna buy this player? ", Font::Body24, kSpecialPopupX, top));
  drawShadowText(c, centredText(" Sure! That'l be: " + numText(valueshort) + "  Million ", Font::Body24, kSpecialPopupX,
                                top + 46));
  drawShadowText(c, centredText("You have: " + millionsText(static_cast<double>(fundsNow(w))) + "  Million ",
                                Font::Body24, kSpecialPopupX, top + 92));
}

void TransferPlayerSpecial::dumpFields(nlohmann::json& out) const {
  out["playernumber"] = playernumber;
  out["name"] = name;
  out["type"] = type;
  out["main"] = main;
  out["number"] = number;
  out["value"] = value;
  out["valueshort"] = valueshort;
  out["popup"] = popup;
}

}  // namespace tovik
