#include "squad/playercard.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/global_keys.h"
#include "game/screens.h"
#include "platform/art.h"
#include "platform/canvas.h"
#include "platform/numbers.h"
#include "platform/utf8.h"
#include "platform/value.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/navigation/nav_common.h"
#include "shell/effects/toast.h"
#include "squad/kinds.h"
#include "squad/match_halves.h"
#include "squad/position.h"
#include "squad/sellplayer.h"
#include "squad/squad_layout.h"
#include "ui/draw.h"

namespace tovik {

using namespace squadlayout;

namespace {

constexpr std::size_t kNameChars = 12;
constexpr int kSaveAfterDrop = 3;
constexpr int kSaleGuardEmpty = 5;  // fewer empty slots than this: 12 players or more, one may go
constexpr double kMinStamina = 10;

bool flag(World& w, const char* name) { return w.globals().num(name) != 0; }

// A lighter shade of a colour, for the card back inside its frame.
Color lighten(Color c, double towardsWhite) {
  auto mix = [towardsWhite](std::uint8_t v) {
    return static_cast<std::uint8_t>(std::lround(v + (255 - v) * towardsWhite));
  };
  return Color::rgb(mix(c.r), mix(c.g), mix(c.b));
}

void spriteAt(Canvas& c, const std::string& name, double x, double y, double scale, int frame = 0,
              Color tint = colors::white) {
  SpriteDraw d;
  d.name = name;
  d.frame = frame;
  d.x = x;
  d.y = y;
  d.xscale = d.yscale = scale;
  d.tint = tint;
  c.sprite(d);
}

// The stamina gauge: an upright bar on a light grey back, filled from the bottom, its colour running
// from orange when empty to green when full. Drawn within its scale; the stored fitness may run past
// either end.
void drawStaminaBar(Canvas& c, double x1, double top, double x2, double bottom, double percent) {
  const double p = std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) / 100.0 : 0.0;
  c.rect(x1, top, x2, bottom, Color::rgb(204, 204, 204), 1, false);
  if (p > 0) {
    auto mix = [p](std::uint8_t empty, std::uint8_t full) {
      return static_cast<std::uint8_t>(std::lround(empty + (static_cast<double>(full) - empty) * p));
    };
    c.rect(x1, bottom - (bottom - top) * p, x2, bottom, Color::rgb(mix(255, 0), mix(85, 255), mix(0, 0)), 1, false);
  }
  c.rect(x1, top, x2, bottom, colors::black, 1, true);
}

}  // namespace

// ---------------------------------------------------------------- team strength

void rebuildTeamStrength(World& w) {
  if (PlayerData* pd = profile(w)) {
    pd->teamtotal = 0;
    pd->teamtotal2 = 0;
  }
  w.armAll(kind::playercard, PlayerCard::kRateCard, 1);
  w.armAll(kind::playercard16, PlayerCard::kPublishTeamStrength, 2);
}

PlayerCard* openCard(World& w) {
  for (PlayerCard* c : w.all<PlayerCard>())
    if (c->popup) return c;
  return nullptr;
}

PlayerCard* cardAt(World& w, Point p, const PlayerCard* except) {
  PlayerCard* best = nullptr;
  double bestDist = std::numeric_limits<double>::infinity();
  for (PlayerCard* c : w.all<PlayerCard>()) {
    if (c == except || !c->active() || !c->hit(p)) continue;
    double d = std::hypot(c->x - p.x, c->y - p.y);
    if (d < bestDist) {
      bestDist = d;
      best = c;
    }
  }
  return best;
}

void PlayerCard::rateCard() {
  main = countedRating(originalmain, type, number, backto_y, redcarded);
  if (PlayerData* pd = profile(world())) {
    if (number >= 1 && number <= kLineup) pd->teamtotal += static_cast<double>(main);
    pd->teamtotal2 += static_cast<double>(main);
  }
}

void PlayerCard::publishTeamStrength() {
  PlayerData* pd = profile(world());
  if (!pd) return;
  pd->lineupavg = pd->teamtotal / kLineup;
  pd->squadvalue = roundToInt(pd->teamtotal2) * pd->basicvalue;
}

// ---------------------------------------------------------------- creation and each frame

void PlayerCard::takePlayer(std::int64_t playerNumber, const std::string& playerName, const std::string& letter,
                            std::int64_t rating) {
  if (playerNumber == 0) {
    name = "empty";
    type = "E";
    rating = 0;
  } else {
    name = playerName;
    type = letter;
  }
  playernumber = playerNumber;
  originalmain = rating;
  std::int64_t basic = PlayerData::kBasicValue;
  if (PlayerData* pd = profile(world())) basic = pd->basicvalue;
  value = marketValue(originalmain, basic);
  valuedraw = valueText(value);
  number2 = type;
  sprite = playernumber != 0 ? "Spr_player_" + std::to_string(playernumber) : "";
}

void PlayerCard::onCreate() {
  depth = kCardDepth;
  xscale = yscale = kCardScale;
  hitBox = Box{-kCardHalfW, -kCardHalfH, kCardHalfW, kCardHalfH};

  // A player who just arrived in this slot bursts onto his card.
  std::string arrived = g().text(global::newplayerslot);
  double arrivedSlot = arrived.size() > 1 ? textToNumber(arrived.substr(1)) : 0;
  if (approxEq(arrivedSlot, number)) {
    if (Canvas* c = svc().canvas) c->loadGroup("explosion");
    world().create(kind::explosion, x, y);
    g().set(global::newplayerslot, 0);
    highlight = true;
    arm(kBlinkNewPlayer, kBlinkFirst);
  }

  if (Position* place = placeOfSlot(world(), number)) {
    x = place->x;
    y = place->y;
    takePlayer(place->playernumber, place->name, place->type, place->main);
  } else {
    takePlayer(0, "", "", 0);
  }
  backto_x = x;
  backto_y = y;
  if (kind() == kind::playercard16) arm(kRebuildTeamStrength, kFirstRebuild);

  redcarded = g().integer(global::redcardpos1) == number;
  main = countedRating(originalmain, type, number, backto_y, redcarded);
  PlayerData* pd = profile(world());
  stamina = pd ? pd->fitness : 0;
}

void PlayerCard::onStep() {
  World& w = world();
  if (g().integer(global::redcardpos1) == number) {
    // Counted as 0 from the next rebuild on; only one card takes the mark.
    redcarded = true;
    main = 0;
    g().set(global::redcardpos1, 0);
  }
  if (pushnumber) {
    pushnumber = false;
    if (Position* place = placeAt(w, {x, y})) {
      place->playernumber = playernumber;
      place->main = originalmain;
    }
  }
  if (following) {
    Point p = w.pointer();
    x = p.x;
    y = p.y;
  }
  if (flag(w, global::refreshlineup)) {
    if (Position* place = placeOfSlot(w, number)) {
      x = backto_x = place->x;
      y = backto_y = place->y;
    }
  }
  if (popup) {
    x = kPopupX;
    y = kPopupY;
  }
}

void PlayerCard::onTimer(int k) {
  switch (k) {
    case kRateCard: rateCard(); break;
    case kStartDrag: startDrag(); break;
    case kPublishTeamStrength: publishTeamStrength(); break;
    case kSyncPlace: syncPlace(); break;
    case kMarkHalfTimePlace: markHalfTimePlace(); break;
    case kBlinkNewPlayer: blinkNewPlayer(); break;
    case kUpdateStamina: updateStamina(); break;
    case kRebuildTeamStrength: rebuildTeamStrength(world()); break;
    default: break;
  }
}

void PlayerCard::syncPlace() {
  if (Position* place = placeAt(world(), {x, y})) place->playernumber = playernumber;
}

void PlayerCard::markHalfTimePlace() { initialpos = number; }

void PlayerCard::updateStamina() {
  if (initialpos >= 12) {
    stamina = 100;
    return;
  }
  PlayerData* pd = profile(world());
  for (Component* c : world().all(kind::runsim)) {
    auto* engine = dynamic_cast<MatchHalves*>(c);
    if (!engine || !pd) continue;
    stamina = engine->halves == 2 ? pd->fitness : pd->fitness - 10;
    break;
  }
  stamina = std::max(stamina, kMinStamina);
}

void PlayerCard::blinkNewPlayer() {
  if (!highlight) return;
  twitch = !twitch;
  arm(kBlinkNewPlayer, kBlinkEvery);
}

// ---------------------------------------------------------------- drag and drop

void PlayerCard::onHold(Point) {
  // A card the dragged one passes over is not being pressed.
  if (down || following || flag(world(), global::following)) return;
  arm(kStartDrag, World::kTapFrames);
  down = true;
}

void PlayerCard::startDrag() {
  down = false;
  World& w = world();
  if (!w.pointerDown() || popup || popupOpen(w) || flag(w, global::following)) return;
  g().set(global::following, 1);
  following = true;
  depth = kDraggedCardDepth;
}

void PlayerCard::onReleaseAnywhere(Point p) {
  // A release ends the press being timed: the next press, wherever it lands, is a press of its own.
  if (down) {
    cancel(kStartDrag);
    down = false;
  }
  // The card is under the pointer all the way, so any release of it is its drop.
  if (following && !popupOpen(world())) dropCard(p);
}

void PlayerCard::dropCard(Point at) {
  World& w = world();
  g().set(global::following, 0);
  following = false;
  depth = kCardDepth;

  Position* target = placeAt(w, at);
  PlayerCard* other = cardAt(w, at, this);
  bool swap = false;
  if (target && other) {
    if (redcarded) {
      // A sent-off player may only move within the line-up.
      swap = target->number <= kLineup;
    } else if (!other->redcarded) {
      applySubstitution(*other);
      swap = true;
    } else {
      // Nobody from the bench takes a sent-off player's place.
      swap = number <= kLineup;
    }
  }
  if (swap) {
    swapWith(*other, *target);
  } else {
    x = backto_x;
    y = backto_y;
  }
  w.armAll(kind::playercard, kUpdateStamina, 1);
  if (PlayerData* pd = profile(w)) pd->arm(PlayerData::kSaveLineup, kSaveAfterDrop);
}

void PlayerCard::swapWith(PlayerCard& other, Position& target) {
  other.number = number;
  other.x = other.backto_x = backto_x;
  other.y = other.backto_y = backto_y;
  other.pushnumber = true;

  number = target.number;
  x = backto_x = target.x;
  y = backto_y = target.y;
  target.playernumber = playernumber;
  target.main = originalmain;
  rebuildTeamStrength(world());
}

void PlayerCard::applySubstitution(const PlayerCard& other) {
  if (!holdsPlayer() || initialpos == 0) return;
  auto inLineup = [](int slot) { return slot >= 1 && slot <= kLineup; };
  auto onBench = [](int slot) { return slot > kLineup && slot <= kSlots; };
  const bool startedBench = onBench(initialpos), startedLineup = inLineup(initialpos);
  const bool otherStartedBench = onBench(other.initialpos), otherStartedLineup = inLineup(other.initialpos);
  const bool nowBench = onBench(number), nowLineup = inLineup(number);
  const bool otherNowBench = onBench(other.number), otherNowLineup = inLineup(other.number);

  double change = 0;
  bool substitution = false;
  if (startedBench && nowBench && otherNowLineup && otherStartedLineup) {
    change = kFitnessPerSub;  // the substitute comes on
    substitution = true;
  } else if (startedBench && nowLineup && otherNowBench && otherStartedLineup) {
    change = -kFitnessPerSub;  // the substitute goes back, the starter returns
  } else if (startedLineup && nowLineup && otherNowBench && otherStartedBench) {
    change = kFitnessPerSub;  // the starter goes off for the substitute
    substitution = true;
  } else if (startedLineup && nowBench && otherNowLineup && otherStartedBench) {
    change = -kFitnessPerSub;  // the starter comes back for the substitute
  }
  if (change == 0) return;
  if (PlayerData* pd = profile(world())) pd->fitness += change;
  if (substitution) g().set(global::subbed, 1);
}

// ---------------------------------------------------------------- popup and selling

void PlayerCard::onTap(Point) { openPlayerPopup(); }

void PlayerCard::openPlayerPopup() {
  World& w = world();
  if (popupOpen(w)) return;
  highlight = false;
  if (w.currentScreen() != screen::Room4_team || !holdsPlayer() || popup) return;
  PlayerData* pd = profile(w);
  if (pd && pd->emptyspots < kSaleGuardEmpty) {
    popup = true;
    depth = kPopupDepth;
    w.suspendAllExcept(this);
    w.resumeKinds({kind::soundcontrol});
    w.create(kind::closeplayercard, kCloseX, kPopupButtonY);
    if (auto* sell = w.create<SellPlayer>(kind::sellplayer, kSellX, kPopupButtonY)) sell->value = value;
  } else {
    w.removeAll(kind::toast);
    raiseToast(w, "Can't sell!", "You need at least 11 players!");
  }
}

void PlayerCard::closePopup() {
  popup = false;
  depth = kCardDepth;
}

void PlayerCard::emptyForSale() {
  closePopup();
  takePlayer(0, "", "", 0);
  main = 0;
  initialpos = 0;
  redcarded = false;
  highlight = false;
  x = backto_x;
  y = backto_y;
  arm(kSyncPlace, 1);
}

// ---------------------------------------------------------------- drawing

void PlayerCard::onDraw(Canvas& c) {
  if (popup) {
    drawPopup(c);
    return;
  }
  if (type != "E") drawCard(c);
  drawMarks(c);
}

void PlayerCard::drawCard(Canvas& c) {
  World& w = world();
  Color frameColour = positionColour(type);
  if (highlight && twitch) frameColour = Color::rgb(204, 204, 204);
  c.rect(x - 54, y - 66, x + 54, y + 60, frameColour, 1, false);
  drawPicture(c, w, "spr_card_back", x, y - 3, 100, 118, lighten(positionColour(type), 0.45));
  if (!sprite.empty()) spriteAt(c, sprite, x, y - 20, kCardScale);
  // Rating on the shield at the upper left, the letter on its icon at the upper right. A rating at
  // the floor (3) turns the shield red; the number stays white so it reads on either.
  const bool low = main <= 3;
  drawPicture(c, w, low ? "spr_card_shield_low" : "spr_card_shield", x - 36, y - 42, 38, 44);
  if (int f = letterIconFrame(type); f >= 0) drawPicture(c, w, "spr_letter_icons", x + 36, y - 44, 32, 32, colors::white, 1, f);

  TextDraw rating = cardText(low ? "3" : std::to_string(main), Font::Body19, x - 36, y - 46, HAlign::Center, 1, colors::white);
  drawShadowText(c, rating);
  Color letterColour = outOfPosition(type, number, backto_y) ? Color::rgb(255, 0, 0) : colors::white;
  drawShadowText(c, cardText(number2, Font::Small14, x + 36, y - 46, HAlign::Center, 1, letterColour));
  drawName(c);

  if (w.currentScreen() == screen::Room4_team_matchprep) drawStaminaBar(c, x + 44, y - 30, x + 50, y + 33, stamina);
}

void PlayerCard::drawName(Canvas& c) {
  // The strip goes over the foot of the face, the name inside it: a long name is narrowed to fit.
  drawPicture(c, world(), "spr_card_name", x, y + kNameStripY, kNameStripW, kNameStripH);
  TextDraw t = cardText(utf8Left(name, kNameChars), Font::Small14, x, y + kNameTextY, HAlign::Center, 1,
                        colors::white);
  fitText(c, t, kNameTextW);
  drawShadowText(c, t, 0, 1.5);
}

void PlayerCard::drawMarks(Canvas& c) {
  World& w = world();
  if (redcarded) drawPicture(c, w, "spr_card_red", x - 40, y - 40, 33, 42);
  const std::string y1 = g().text(global::yellowcard1), y2 = g().text(global::yellowcard2);
  if (name == y1 || name == y2) drawPicture(c, w, "spr_card_yellow", x + 40, y - 40, 33, 42);
}

void PlayerCard::drawPopup(Canvas& c) {
  World& w = world();
  // The screen beneath stays in sight, dimmed: the dimming covers the whole visible area, whatever
  // the window's shape, and everything else on the screen lies behind this card.
  const View& v = w.view();
  const SpriteInfo* dimInfo = svc().art ? svc().art->find("spr_dim") : nullptr;
  if (dimInfo && dimInfo->width > 0 && dimInfo->height > 0) {
    SpriteDraw dim;
    dim.name = "spr_dim";
    dim.x = v.x - dimInfo->originX * v.w / dimInfo->width;
    dim.y = v.y - dimInfo->originY * v.h / dimInfo->height;
    dim.xscale = v.w / dimInfo->width;
    dim.yscale = v.h / dimInfo->height;
    c.sprite(dim);
  }
  drawPicture(c, w, "spr_popup_bg", x, y, 1100, 800);
  // The panel darkened so the white title and value read on it.
  drawPicture(c, w, "spr_panel", x, y + 20, 860, 547, Color::rgb(80, 100, 150));
  if (!sprite.empty()) spriteAt(c, sprite, x, y + 62, 1.2);
  drawShadowText(c, cardText("Tovik " + name, Font::Body24, x, y - 120, HAlign::Center, 1, colors::white));
  drawShadowText(c, cardText("MARKET VALUE: " + valuedraw, Font::Body19, x, y - 50, HAlign::Center, 1,
                             colors::white),
                 2, 2);
}

}  // namespace tovik
