#include "shell/header/managerbutton.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "game/screens.h"
#include "platform/device.h"
#include "platform/numbers.h"
#include "platform/storage.h"
#include "platform/utf8.h"
#include "platform/world.h"
#include "profile/manager_name.h"
#include "profile/player_data.h"
#include "shell/header/savemanagername.h"
#include "shell/kinds.h"
#include "shell/navigation/buttonparent.h"
#include "shell/navigation/nav_common.h"
#include "ui/draw.h"

namespace tovik {

namespace {
using namespace navlayout;

// Where the header's parts stand, relative to the bar's centre.
constexpr double kLeft = kHeaderX - kHeaderW / 2;   // 208
constexpr double kTop = kHeaderY - kHeaderH / 2;    // 125
constexpr double kFundsFrom = 1080, kFundsTo = 1250;
constexpr double kBoostersTo = 1435;
constexpr double kXpBarX = 365, kXpBarY = 172, kXpBarW = 150, kXpBarH = 14;
// How far the bar reaches past each side of the view, so that its rounded ends stay off screen.
constexpr double kBarOverhang = 40;

int boosterCount(PlayerData* p, bool pasta) {
  if (!p) return 0;
  return static_cast<int>(pasta ? p->lasagna : p->drink);
}
}  // namespace

double shownFunds(double funds) {
  // From 1000 million up the header has room for whole millions only.
  return funds > 999999999.0 ? roundEven(funds / 1000000.0) * 1000000.0 : funds;
}

std::string fundsText(double funds) { return numText(shownFunds(funds) / 1000000.0) + "M"; }

Component* createHeader(World& w) { return w.create(kind::managerbutton, kHeaderX, kHeaderY); }

void ManagerButton::onCreate() {
  detection = false;
  enterpressed = false;
  arm(kReleaseMatchArt, 20);
  for (Component* other : world().all(kind::managerbutton))
    if (other != this) other->destroy();
  depth = -999;
  // Only the header's left part opens the name entry; the funds, the boosters and the home button
  // have tap areas of their own.
  hitBox = Box{kLeft - x, kTop - y, kFundsFrom - 5 - x, kTop + kHeaderH - y};
  if (world().currentScreen() == screen::Room4_team_matchprep) destroy();

  refreshFunds();
  typing = false;
  PlayerData* p = profile(world());
  if (p) {
    color = p->color1;
    managerxp = p->managerxp;
    thresh = p->thresh;
    progress = p->progress;
  }
  if (boosterCount(p, true) < 1) {
    lowpasta = true;
    arm(kBlinkPasta, kBlinkFrames);
  }
  if (boosterCount(p, false) < 1) {
    lowdrinks = true;
    arm(kBlinkDrinks, kBlinkFrames);
  }

  // The tap areas of a header made before this one go with it.
  world().removeAll(kind::headergotofunds);
  world().removeAll(kind::headergotonutrition);
  if (Component* a = world().create(kind::headergotofunds, x, y))
    a->hitBox = Box{kFundsFrom - x, kTop - y, kFundsTo - x, kTop + kHeaderH - y};
  if (Component* a = world().create(kind::headergotonutrition, x, y))
    a->hitBox = Box{kFundsTo - x, kTop - y, kBoostersTo - x, kTop + kHeaderH - y};
  if (!world().exists(kind::homebutton))
    if (auto* h = world().create<ButtonParent>(kind::homebutton)) placeButton(*h, kHomeX, kHeaderY, kHomeSize);
}

void ManagerButton::refreshFunds() {
  PlayerData* p = profile(world());
  funds = shownFunds(p ? static_cast<double>(p->funds) : 0);
  drawfunds = numText(funds / 1000000.0) + word;
}

void ManagerButton::onTimer(int k) {
  switch (k) {
    case kStoreManagerName: storeManagerName(); break;
    case kBlinkPasta:
      lowpasta = !lowpasta;
      arm(kBlinkPasta, kBlinkFrames);
      break;
    case kBlinkDrinks:
      lowdrinks = !lowdrinks;
      arm(kBlinkDrinks, kBlinkFrames);
      break;
    case kRefreshFundsFollowUp:
    case kRefreshFunds: refreshFunds(); break;
    case kReleaseMatchArt:
      if (Canvas* c = svc().canvas) {
        c->releaseGroup("match");
        c->releaseGroup("startup");
        c->releaseGroup("matchpenaltys");
      }
      break;
    default: break;
  }
}

void ManagerButton::onTap(Point) {
  // A name on its way to the store restarts the screen next frame: an entry opened now would go
  // with the screen and leave the game suspended under it.
  if (popupOpen(world()) || typing || timer(kStoreManagerName) >= 0) return;
  openNameEntry();
}

void ManagerButton::openNameEntry() {
  world().suspendAllExcept(this);
  world().resume(profile(world()));
  world().resumeKinds({kind::soundcontrol});
  typing = true;
  Device& d = *svc().device;
  PlayerData* p = profile(world());
  d.typed() = p ? p->managername : "";
  d.startTextInput();
  world().create(kind::managernameentry, kHeaderX, kEntryY);
  world().create(kind::closemanagername, kHeaderX - 175, kEntryButtonY);
  world().create(kind::savemanagername, kHeaderX + 175, kEntryButtonY);
}

void ManagerButton::onStep() {
  if (!world().exists(kind::savemanagername)) return;
  Device& d = *svc().device;
  std::string& text = d.typed();
  // A line break typed into the text is the done key of a phone's keyboard.
  const bool enterTyped = !text.empty() && (text.back() == '\n' || text.back() == '\r');
  const bool enterKey = d.takeEnter();
  text = utf8Clean(text);
  if (utf8Length(text) > kTypedMax) text = utf8Left(text, kTypedMax);
  if (enterpressed) return;
  PlayerData* p = profile(world());
  detection = text != (p ? p->managername : std::string());
  if (detection && (enterTyped || enterKey)) {
    if (Component* save = world().first(kind::savemanagername)) save->arm(SaveManagerName::kConfirm, 1);
    detection = false;
    enterpressed = true;
  }
}

void ManagerButton::confirmManagerName() {
  world().resumeAll();
  typing = false;
  Device& d = *svc().device;
  confirmed_ = d.typed();
  d.stopTextInput();
  arm(kStoreManagerName, 1);
  svc().storage->writeNumber(PlayerData::kSection, "tutorial1", 1);
  detection = false;
  enterpressed = false;
  removeNameEntry();
  createTransition(world());
}

void ManagerButton::closeNameEntry() {
  world().resumeAll();
  typing = false;
  Device& d = *svc().device;
  d.stopTextInput();
  d.typed().clear();
  removeNameEntry();
}

void ManagerButton::removeNameEntry() {
  world().removeAll(kind::managernameentry);
  world().removeAll(kind::savemanagername);
  world().removeAll(kind::closemanagername);
}

void ManagerButton::storeManagerName() {
  const std::string name = cleanManagerName(confirmed_);
  if (PlayerData* p = profile(world())) p->managername = name;
  Storage& s = *svc().storage;
  // The profile creates its file; a name alone must not stand in for a missing one.
  if (auto stored = s.loadMap(PlayerData::kFile)) {
    (*stored)["managername"] = name;
    s.saveMap(PlayerData::kFile, *stored);
  }
  createTransition(world());
  world().restartScreen();
}

void ManagerButton::drawBand(Canvas& c) {
  // The band and its bar span the whole view, however wide the screen; what stands on them keeps
  // to the always-visible centre.
  const View& v = world().view();
  c.rect(v.x, kTop, v.x + v.w, kTop + kHeaderH, Color::rgb(27, 42, 74), 0.85, false);
  // The bar hangs a little below the header band.
  drawStretched(c, world(), "spr_header_bar", v.x + v.w / 2, kTop + 55, v.w + 2 * kBarOverhang, 110);
  drawPicture(c, world(), "spr_header_socket", kLeft + 52, kTop + 47, 96, 96);
}

void ManagerButton::onDraw(Canvas& c) {
  World& w = world();
  PlayerData* p = profile(w);
  drawBand(c);
  const bool gold = p && p->ec != 0;
  const int faceFrame = gold ? 3 : (color >= 1 && color <= 3 ? color - 1 : 0);
  drawPicture(c, w, "spr_face_small", kLeft + 52, kHeaderY, 80, 80, colors::white, 1, faceFrame);

  TextDraw t;
  t.font = Font::Body24;
  t.x = kLeft + 105;
  t.y = kTop + 6;
  t.text = p ? p->managername : "";
  drawShadowText(c, t);

  // The experience band: matches played in it out of its length.
  c.bar(kXpBarX, kXpBarY, kXpBarX + kXpBarW, kXpBarY + kXpBarH, progress, Color::rgb(230, 230, 230),
        Color::rgb(0, 102, 0), Color::rgb(0, 229, 0), true);
  c.rect(kXpBarX, kXpBarY, kXpBarX + kXpBarW, kXpBarY + kXpBarH, colors::black, 1, true);
  if (p) {
    TextDraw b;
    b.font = Font::Small14;
    b.x = kXpBarX + kXpBarW + 8;
    b.y = kXpBarY + kXpBarH / 2;
    b.valign = VAlign::Middle;
    b.text = numText(static_cast<double>(p->totalplayed) - p->thresh2) + " / " + numText(thresh - p->thresh2);
    drawShadowText(c, b);
  }
  TextDraw lv;
  lv.font = Font::Title32;
  lv.x = kLeft + 105;
  lv.y = kXpBarY + kXpBarH / 2;
  lv.valign = VAlign::Middle;
  lv.text = numText(managerxp);
  drawShadowText(c, lv);

  TextDraw f;
  f.font = Font::Body19;
  f.valign = VAlign::Middle;
  f.y = kHeaderY;
  drawPicture(c, w, "spr_coin", kFundsFrom + 25, kHeaderY, 44, 44);
  if (!w.exists(kind::money)) {
    f.x = kFundsFrom + 55;
    f.text = drawfunds;
    drawShadowText(c, f);
  }
  const double pastaX = kFundsTo + 55, drinkX = kFundsTo + 145;
  drawPicture(c, w, "spr_icon_lasagna", pastaX - 28, kHeaderY, 44, 44);
  drawPicture(c, w, "spr_icon_drink", drinkX - 28, kHeaderY, 44, 44);
  const std::string pasta = numText(boosterCount(p, true));
  const std::string drinks = numText(boosterCount(p, false));
  if (!w.exists(kind::boosters)) {
    f.x = pastaX;
    f.text = pasta;
    drawShadowText(c, f);
    f.x = drinkX;
    f.text = drinks;
    drawShadowText(c, f);
  }
  f.color = Color::rgb(255, 0, 0);
  if (lowpasta) {
    f.x = pastaX;
    f.text = pasta;
    c.text(f);
  }
  if (lowdrinks) {
    f.x = drinkX;
    f.text = drinks;
    c.text(f);
  }
}

void ManagerButton::dumpFields(nlohmann::json& out) const {
  out["funds"] = funds;
  out["drawfunds"] = drawfunds;
  out["managerxp"] = managerxp;
  out["typing"] = typing;
  out["lowpasta"] = lowpasta;
  out["lowdrinks"] = lowdrinks;
}

}  // namespace tovik
