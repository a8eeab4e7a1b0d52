#include "market/transferplayerfree.h"

#include <nlohmann/json.hpp>

#include "market/claim_layout.h"
#include "market/kinds.h"
#include "market/market_files.h"
#include "market/market_layout.h"
#include "market/market_offer.h"
#include "market/transfercontroller.h"
#include "platform/utf8.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "squad/squad_layout.h"
#include "ui/draw.h"

namespace tovik {

using namespace claimlayout;

namespace {
constexpr char kFrame[] = "spr_claim_card";
constexpr char kPanel[] = "spr_claim_popup";
constexpr Color kNoRoom = Color::rgb(255, 0, 0);
}  // namespace

void closeClaimPopups(World& w) {
  for (TransferPlayerFree* card : w.all<TransferPlayerFree>()) card->closePopup();
}

int claimSpots(World& w) {
  if (auto* ctl = w.first<TransferController>()) return ctl->spots;
  PlayerData* pd = profile(w);
  return pd ? pd->emptyspots : 0;
}

void TransferPlayerFree::onCreate() {
  depth = marketlayout::kCardDepth;
  hitBox = Box{-kCardHalfW, kCardTop, kCardHalfW, kCardBottom};
  Storage& st = *svc().storage;
  clickable = !marketfile::isTaken(marketfile::loadOwned(st), profile(world()), playernumber);
  const PlayerRecord rec = readPlayerRecord(st, playernumber);
  name = rec.name;
  type = rec.letter;
  main = rec.rating;
  face = facePicture(playernumber);
  positionword = positionWord(type);
  cardcolour = cardColour(type);
  // The marker stands where the second column begins.
  if (x >= kFirstX + kColumnStep / 2) world().removeAll(kind::claimpoint);
}

// The claim button comes only when the squad has room; alone, the close button stands in the
// middle under the card.
CardPopup TransferPlayerFree::popupPlaces() const {
  return {{kPopupX, kPopupCardY}, kind::closeplayerbuyFREE, {buyOffered() ? kCloseX : kPopupX, kPopupButtonY},
          kind::buyplayerFREE, {kClaimX, kPopupButtonY}};
}

bool TransferPlayerFree::buyOffered() const { return claimSpots(world()) > 0; }

void TransferPlayerFree::drawCard(Canvas& c, double cx, double cy, double s) {
  World& w = world();
  // The body's middle stands 2 above the picture's (its shadow lies below it).
  const double by = cy - 2 * s;
  c.rect(cx - 208 * s, by - 50 * s, cx + 208 * s, by + 50 * s, cardcolour, 1, false);
  drawPicture(c, w, kFrame, cx, cy, kCardW * s, kCardH * s);
  // Rating on the shield at the left, the face in its window, the position's icon on its rim.
  drawPicture(c, w, "spr_card_shield", cx - 178 * s, by, 58 * s, 68 * s);
  drawShadowText(c, cardText(std::to_string(main), Font::Title32, cx - 178 * s, by - 4 * s, HAlign::Center, s));
  SpriteDraw f;
  f.name = face;
  f.x = cx - 104 * s;
  f.y = by;
  f.xscale = f.yscale = 0.8 * s;
  c.sprite(f);
  if (int fr = squadlayout::letterIconFrame(type); fr >= 0)
    drawPicture(c, w, "spr_letter_icons", cx - 64 * s, by - 34 * s, 40 * s, 40 * s, colors::white, 1, fr);
  // Name and position word on the plate, "CLAIMABLE" on the tag at the right edge.
  TextDraw n = cardText("Tovik " + utf8Left(name, 16), Font::Small14, cx + 22 * s, by - 13 * s, HAlign::Center, s);
  fitText(c, n, 132 * s);
  drawShadowText(c, n, 0, 1.5 * s);
  drawShadowText(c, cardText(positionword, Font::Small14, cx + 22 * s, by + 15 * s, HAlign::Center, s), 0, 1.5 * s);
  TextDraw tag = cardText("CLAIMABLE", Font::Body19, cx + 153 * s, by - 3 * s, HAlign::Center, s);
  fitText(c, tag, 86 * s);
  drawShadowText(c, tag, 0, 1.5 * s);
}

void TransferPlayerFree::drawPopup(Canvas& c) {
  World& w = world();
  drawDimmer(c, w);
  drawPicture(c, w, "spr_popup_bg", kPopupX, kPopupY, 1000, 720);
  drawPicture(c, w, kPanel, kPopupX, kPopupY, kPopupW, kPopupH);
  drawTitle(c, "CLAIM PLAYER", kPopupX, kPopupTitleY, Font::Big40);
  drawCard(c, x, y, kPopupScale);
  if (claimSpots(w) < 1) {
    TextDraw t = centredText("There's no room in your team!", Font::Body24, kPopupX, kNoRoomY);
    t.color = kNoRoom;
    drawShadowText(c, t);
  }
}

void TransferPlayerFree::dumpFields(nlohmann::json& out) const {
  out["playernumber"] = playernumber;
  out["plaats"] = plaats;
  out["clickable"] = clickable;
  out["name"] = name;
  out["type"] = type;
  out["main"] = main;
  out["popup"] = popup;
}

}  // namespace tovik
