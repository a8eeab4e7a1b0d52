/*
 * Shows a one-time message board when a cup room opens and pays the money that goes with it.
 * Creation raises the `popup` flag and arms a timer; when that fires, the room, the stadium level
 * and the player average decide the letter and the amount. A tap arms a second timer, whose
 * handler pays out and removes the board. Every way out after `popup` is raised lowers it again.
 */
#include "competitions/boardbonus.h"

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "competitions/cuproom_layout.h"
#include "game/global_keys.h"
#include "game/screens.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/kinds.h"
#include "ui/draw.h"

namespace tovik {

namespace {

constexpr char kPicture[] = "spr_board_letter";

struct Offer {
  BoardBonus::Letter letter;
  std::int64_t amount;
};

// What the board has to say in this room; nullopt: nothing, the popup goes.
std::optional<Offer> offerFor(std::string_view room, int stadiumlevel, double playeraverage) {
  using B = BoardBonus;
  if (room == screen::Room3_cup2) return Offer{B::message1, 10000000};
  if (room == screen::Room3_cup3)
    return stadiumlevel == 0 ? std::optional<Offer>(Offer{B::message3, 25000000}) : std::nullopt;
  // The limit itself still pays: an average of 30 gets 100000000, while 31 gets the other letter
  // and no money.
  if (room == screen::Room3_cup4)
    return playeraverage <= 30 ? Offer{B::message4Money, 100000000} : Offer{B::message4, 0};
  if (room == screen::Room3_cup5)
    return stadiumlevel == 0 ? std::optional<Offer>(Offer{B::message5, 25000000}) : std::nullopt;
  if (room == screen::Room3_cup6)
    return playeraverage <= 49 ? std::optional<Offer>(Offer{B::message6, 100000000}) : std::nullopt;
  return Offer{B::ownLetter, 0};
}

}  // namespace

void BoardBonus::onCreate() {
  using namespace cuplayout;
  depth = -1000;
  visible = false;
  // Only a competition just entered hears from the board.
  if (g().integer(global::impulse) == 0) {
    destroy();
    return;
  }
  g().set(global::popup, 1);
  hitBox = Box{-kBoardW / 2, -kBoardH / 2, kBoardW / 2, kBoardH / 2};
  arm(kShowBoardBonus, kShowFrames);
}

void BoardBonus::showBoardBonus() {
  // Without a profile the average counts as 0, which falls under both average limits.
  PlayerData* pd = profile(world());
  const std::optional<Offer> offer = offerFor(world().currentScreen(), static_cast<int>(g().integer(global::stadiumlevel)),
                                              pd ? pd->playeraverage : 0);
  if (!offer) {
    // `impulse` stays: the room asks again the next time it opens.
    g().set(global::popup, 0);
    destroy();
    return;
  }
  sprite = kPicture;
  frame = offer->letter;
  amount = offer->amount;
  visible = true;
  // Taps count only from here on, so a grant can't run before `amount` is set.
  tappable = true;
}

void BoardBonus::grantBoardBonus() {
  g().set(global::popup, 0);
  PlayerData* pd = profile(world());
  if (pd) pd->funds += amount;
  // Cleared before the restart below, since a board created while `impulse` is still set would
  // make its offer again.
  g().set(global::impulse, 0);
  // A letter without money just closes: no save and no restart of the room.
  if (amount != 0) {
    world().create(kind::money);
    // The bonus is stored as it is paid, then the whole club a frame later.
    if (pd) pd->saveFunds();
    if (pd) pd->arm(PlayerData::kSaveProfile, 1);
    world().restartScreen();
  }
  destroy();
}

void BoardBonus::onDraw(Canvas& c) {
  using namespace cuplayout;
  drawDimmer(c, world());
  drawPicture(c, world(), "spr_popup_bg", kBoardX, kBoardY, kBoardW * 1.2, kBoardH * 1.2);
  drawPicture(c, world(), sprite, x, y, kBoardW, kBoardH, colors::white, 1, frame);
}

void BoardBonus::onTap(Point) {
  if (tappable) arm(kGrantBoardBonus, kGrantFrames);
}

void BoardBonus::onTimer(int k) {
  if (k == kShowBoardBonus)
    showBoardBonus();
  else if (k == kGrantBoardBonus)
    grantBoardBonus();
}

void BoardBonus::dumpFields(nlohmann::json& out) const {
  out["amount"] = amount;
  out["tappable"] = tappable;
  out["letter"] = frame;
}

}  // namespace tovik
