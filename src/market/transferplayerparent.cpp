/*
 * Shows one market offer as a card and, when opened, as a scaled card in a popup. takeOffer stores
 * the offer and clears filled; a later onStep works out the word, colour and face and sets filled,
 * and until then drawFace shows the empty picture. Both views go through drawCard. Balance and
 * squad room are asked for at each draw, so the greying and the funds line follow them.
 */
#include "market/transferplayerparent.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "market/kinds.h"
#include "market/market_layout.h"
#include "market/market_popup.h"
#include "market/transfercontroller.h"
#include "platform/numbers.h"
#include "platform/utf8.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "squad/squad_layout.h"
#include "ui/draw.h"

namespace tovik {

using namespace marketlayout;

namespace {
constexpr char kFrame[] = "spr_market_card";
constexpr char kEmpty[] = "Spr_transferempty";
constexpr char kPrice[] = "spr_market_price";
constexpr char kPanel[] = "spr_market_popup";
}  // namespace

void closeOfferPopups(World& w) {
  for (TransferPlayerParent* card : w.all<TransferPlayerParent>()) card->closePopup();
}

void TransferPlayerParent::onCreate() {
  depth = kCardDepth;
  sprite = kEmpty;
  hitBox = Box{-kCardHalfW, kCardTop, kCardHalfW, kCardBottom};
}

void TransferPlayerParent::takeOffer(const MarketOffer& o) {
  offer = o;
  // Without this reset onStep would return early, and the new name and price would appear with the
  // former offer's face and colour.
  filled = false;
}

void TransferPlayerParent::onStep() {
  if (filled) return;
  // An offer with no number, or with a type that has no position word, leaves filled false, so the
  // test runs again on each step until a usable offer arrives.
  if (offer.number == 0 || positionWord(offer.type).empty()) {
    sprite = kEmpty;
    return;
  }
  positionword = positionWord(offer.type);
  cardcolour = cardColour(offer.type);
  face = facePicture(offer.number);
  sprite = kFrame;
  filled = true;
}

// The comparison is strict: at a price of 5,000,000 a balance of exactly 5,000,000 leaves 0 and
// does not count as enough.
bool TransferPlayerParent::affordable() const { return fundsNow(world()) - offer.value > 0; }

// The buy button takes this card's player and price when it is made.
CardPopup TransferPlayerParent::popupPlaces() const {
  return {{kPopupX, kPopupCardY}, kind::closeplayerbuy, {kCloseX, kPopupButtonY}, kind::buyplayer, {kBuyX, kPopupButtonY}};
}

// Only squad room and a balance of at least 1 count here; the price is weighed in affordable,
// which sets the card's colouring.
bool TransferPlayerParent::buyOffered() const { return roomInSquad(world()) && fundsNow(world()) >= 1; }

void TransferPlayerParent::drawFace(Canvas& c) {
  if (offer.number == 0 || !filled) {
    drawPicture(c, world(), kEmpty, x, y, kCardW, kCardH);
    return;
  }
  drawCard(c, x, y, 1);
}

// Here cx and cy are the card's centre, and s multiplies every offset and size, so both views keep
// the same proportions. At 1 the coloured backing reaches 100 to each side, at 1.5 it would reach
// 150.
void TransferPlayerParent::drawCard(Canvas& c, double cx, double cy, double s) {
  World& w = world();
  // Read once, so that the grey layer and the plate's frame agree within a draw.
  const bool canPay = affordable();
  c.rect(cx - 100 * s, cy - 144 * s, cx + 100 * s, cy + 138 * s, cardcolour, 1, false);
  drawPicture(c, w, kFrame, cx, cy, kCardW * s, kCardH * s);
  SpriteDraw f;
  f.name = face;
  f.x = cx;
  f.y = cy - 38 * s;
  f.xscale = f.yscale = 0.8 * s;
  c.sprite(f);
  // Rating on the shield at the upper left, the position's icon at the upper right.
  drawPicture(c, w, "spr_card_shield", cx - 70 * s, cy - 106 * s, 58 * s, 68 * s);
  drawShadowText(c, cardText(std::to_string(offer.main), Font::Title32, cx - 70 * s, cy - 110 * s, HAlign::Center, s));
  if (int fr = squadlayout::letterIconFrame(offer.type); fr >= 0)
    drawPicture(c, w, "spr_letter_icons", cx + 72 * s, cy - 110 * s, 46 * s, 46 * s, colors::white, 1, fr);
  // Name and position word on the plate under the face.
  TextDraw name = cardText("Tovik " + utf8Left(offer.name, 16), Font::Small14, cx, cy + 47 * s, HAlign::Center, s);
  fitText(c, name, 176 * s);
  drawShadowText(c, name, 0, 1.5 * s);
  TextDraw word = cardText(positionword, Font::Small14, cx, cy + 70 * s, HAlign::Center, s);
  drawShadowText(c, word, 0, 1.5 * s);
  // Too dear: the card greys over and its price plate turns red.
  if (!canPay) c.rect(cx - 100 * s, cy - 144 * s, cx + 100 * s, cy + 88 * s, colors::black, 0.45, false);
  // Drawn after the grey layer, so the plate and the price on it are not dimmed.
  drawPicture(c, w, kPrice, cx, cy + 113 * s, 188 * s, 54 * s, colors::white, 1, canPay ? 0 : 1);
  TextDraw price = cardText(numText(offer.valueshort) + " M", Font::Body24, cx + 78 * s, cy + 111 * s, HAlign::Right, s);
  fitText(c, price, 118 * s);
  drawShadowText(c, price);
}

void TransferPlayerParent::drawPopup(Canvas& c) {
  World& w = world();
  drawDimmer(c, w);
  drawPicture(c, w, "spr_popup_bg", kPopupX, kPopupY, 1100, 800);
  drawPicture(c, w, kPanel, kPopupX, kPopupY, kPopupW, kPopupH);
  drawTitle(c, "TRANSFER", kPopupX, kPopupTitleY, Font::Big40);
  // The card is drawn at its own position, for which popupPlaces gives the popup's coordinates
  // first.
  drawCard(c, x, y, kPopupScale);
  // A full squad replaces the balance with the no-room message, whatever the funds.
  const std::string line = roomInSquad(w) ? "YOU HAVE: " + millionsText(static_cast<double>(fundsNow(w))) + " M"
                                          : "NO ROOM IN TEAM";
  drawShadowText(c, centredText(line, Font::Body24, kPopupX, kPopupFundsY));
}

void TransferPlayerParent::dumpFields(nlohmann::json& out) const {
  out["number"] = offer.number;
  out["name"] = offer.name;
  out["type"] = offer.type;
  out["main"] = offer.main;
  out["value"] = offer.value;
  out["valueshort"] = offer.valueshort;
  out["popup"] = popup;
  out["filled"] = filled;
}

}  // namespace tovik
