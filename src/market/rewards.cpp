#include "market/rewards.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "competitions/tourney1.h"
#include "game/global_keys.h"
#include "game/screens.h"
#include "market/market_offer.h"
#include "platform/audio.h"
#include "platform/numbers.h"
#include "platform/world.h"
#include "profile/player_data.h"
#include "shell/kinds.h"
#include "shell/sound/sound.h"
#include "ui/draw.h"

namespace tovik {

namespace {

constexpr char kFriendly[] = "Friendly";
constexpr char kCupWinPicture[] = "Spr_rewards2";
constexpr Color kLightGreen = Color::rgb(178, 255, 178);

// Nearer than everything else of the screen: the header, the menu, the notification and the
// market's popups.
constexpr int kDepth = -1200;
constexpr double kX = 875, kY = 500;

// A stage win or a friendly: one panel with the bonus in its middle.
constexpr double kStageW = 760, kStageH = 520;
constexpr double kStageLabelY = 438, kStageValueY = 512, kStageTapY = 664;
// A completed cup: the trophy on the left, the prize, the bonus and the reward on the right.
constexpr double kCupY = 505, kCupW = 1040, kCupH = 700;
constexpr double kTrophyX = 612, kTrophyY = 420, kTrophySize = 270, kCupNameY = 612;
constexpr double kRightX = 1090;
constexpr double kPrizeLabelY = 262, kPrizeY = 316, kBonusLabelY = 388, kBonusY = 436;
constexpr double kExtraY = 506, kFaceY = 604, kSideDX = 128, kNameY = 692;
constexpr double kManagerY = 628, kManagerScale = 0.45;
constexpr double kCupTapY = 790;

// The confetti: a burst when the content comes (two for a cup), and for a cup a rain that goes on.
constexpr int kBurstPieces = 40, kRainPieces = 34, kConfettiFrames = 8;
constexpr double kDrag = 0.955, kGravity = 0.16;
constexpr int kBurstLife = 260;

TextDraw line(std::string s, Font f, double x, double y, double scale = 1, Color col = colors::white) {
  TextDraw t = centredText(std::move(s), f, x, y);
  t.scale = scale;
  t.color = col;
  return t;
}

// A steady pseudo-random number in [0, 1) for piece i: the confetti never draws from the game's
// random generator, so it leaves every seeded draw of the game as it was.
double unit(int i, int salt) {
  std::uint32_t h = static_cast<std::uint32_t>(i) * 2654435761u ^ (static_cast<std::uint32_t>(salt) * 40503u + 0x9E3779B9u);
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  h *= 3266489917u;
  h ^= h >> 16;
  return static_cast<double>(h & 0xFFFFFFu) / static_cast<double>(0x1000000u);
}

// Tovik in the club's shirt, gold once the elite title is won.
std::string managerPicture(const PlayerData* pd) {
  if (!pd) return "spr_tovik";
  if (pd->ec != 0) return "spr_tovik_gold";
  return pd->color1 == 2 ? "spr_tovik_blue" : pd->color1 == 3 ? "spr_tovik_red" : "spr_tovik";
}

}  // namespace

void Rewards::onCreate() {
  longLived = true;
  depth = kDepth;
  x = kX;
  y = kY;
  hitBox = Box{-kX, -kY, kX, kY};
  World& w = world();
  PlayerData* pd = profile(w);
  if (pd) pd->progressdata();
  g().set(global::popup, 1);
  const std::string reward = g().text(global::playerreward, "0");
  if (reward != "0" && roundToInt(textToNumber(reward)) >= 1) {
    playernumber = roundToInt(textToNumber(reward));
    const PlayerRecord rec = readPlayerRecord(*svc().storage, playernumber);
    name = rec.name;
    type = rec.letter;
    main = rec.rating;
    face = facePicture(playernumber);
  }
  // The competition of the room the match was launched from, as that room works it out: read now,
  // so that the rooms that follow (a won final's passes on to the cup-select screen, which holds
  // the friendlies' figures) cannot change what this win shows.
  std::string room = g().text(global::backroom);
  if (room.empty() || !w.screenExists(room)) room = screen::Room3_cupselect;
  const CupFigures cup = cupFigures(room);
  cupname = cup.cupname;
  cuplevel = cup.cuplevel;
  matches = cup.matches;
  mrw = cup.mrw;
  bpr = cup.bpr;
  cupstage = pd ? pd->cupstage : 0;
  matchreward = g().integer(global::matchreward);
  completed = cupstage > matches && cupname != kFriendly;
  arm(kWinSound, kWinSoundAt);
  arm(kShow, kShowAt);
}

void Rewards::onDestroy() {
  for (Rewards* other : world().all<Rewards>())
    if (other != this) return;
  g().set(global::popup, 0);
}

void Rewards::onStep() {
  // The flag is this popup's while it lives, whatever the screens it passes through do with it.
  g().set(global::popup, 1);
  if (draw) ++shownFor;
}

void Rewards::onTimer(int k) {
  switch (k) {
    case kWinSound: playEffect(world(), sound::Soundwin); break;
    case kShow:
      if (completed) {
        background = kCupWinPicture;
        playEffect(world(), sound::Soundwintrumpet);
      }
      draw = true;
      break;
    case kClose: close(); break;
    default: break;
  }
}

void Rewards::onTap(Point) {
  if (!draw) return;
  arm(kClose, kCloseDelay);
  if (Audio* a = svc().audio; a && a->isPlaying(sound::Soundwin)) a->stop(sound::Soundwin);
  playEffect(world(), sound::Soundcash);
}

void Rewards::close() {
  World& w = world();
  g().set(global::popup, 0);
  if (playernumber != 0) {
    if (w.screenExists(screen::Room6_claimplayerX)) w.gotoScreen(screen::Room6_claimplayerX);
    g().set(global::playerreward, "0");
  }
  if (w.kindExists(kind::money)) w.create(kind::money);
  destroy();
}

void Rewards::onDraw(Canvas& c) {
  drawDimmer(c, world());
  if (!draw) return;
  if (completed)
    drawCupWin(c);
  else
    drawStageWin(c);
  drawConfetti(c);
}

void Rewards::drawStageWin(Canvas& c) {
  World& w = world();
  drawPicture(c, w, "spr_popup_bg", kX, kY, 1100, 800);
  drawPicture(c, w, background, kX, kY, kStageW, kStageH);
  drawShadowText(c, line("WIN BONUS", Font::Big40, kX, kStageLabelY));
  const std::string value = cupname == kFriendly ? std::to_string(matchreward) : mrw;
  drawShadowText(c, line(value, Font::Big40, kX, kStageValueY, 1.5), 0, 3);
  drawShadowText(c, line(playernumber != 0 ? "TAP TO CLAIM " : "TAP TO CLOSE ", Font::Body24, kX, kStageTapY, 1,
                         playernumber != 0 ? kLightGreen : colors::white));
}

void Rewards::drawCupWin(Canvas& c) {
  World& w = world();
  drawPicture(c, w, "spr_popup_bg", kX, kCupY, 1300, 900);
  drawPicture(c, w, background, kX, kCupY, kCupW, kCupH);
  // The trophy of the cup just won, gently swaying on its rays.
  const double sway = std::sin(shownFor * 0.06) * 3;
  SpriteDraw t;
  t.name = "spr_trophy";
  t.frame = cuplevel >= 1 ? cuplevel - 1 : 0;
  t.x = kTrophyX;
  t.y = kTrophyY;
  t.rotation = sway;
  t.xscale = t.yscale = kTrophySize / 220.0 * (1 + 0.03 * std::sin(shownFor * 0.11));
  c.sprite(t);
  TextDraw n = line(cupname, Font::Title32, kTrophyX, kCupNameY);
  fitText(c, n, 330);
  drawShadowText(c, n);

  drawShadowText(c, line("TOURNAMENT PRIZE", Font::Title32, kRightX, kPrizeLabelY));
  drawShadowText(c, line(bpr, Font::Big40, kRightX, kPrizeY, 1.3), 0, 3);
  drawShadowText(c, line("WIN BONUS", Font::Title32, kRightX, kBonusLabelY));
  drawShadowText(c, line(mrw, Font::Big40, kRightX, kBonusY));
  if (playernumber != 0) {
    drawShadowText(c, line("EXTRA REWARD", Font::Title32, kRightX, kExtraY, 1, kLightGreen));
    drawPicture(c, w, "spr_rewards_window", kRightX, kFaceY, 150, 150);
    SpriteDraw f;
    f.name = face;
    f.x = kRightX;
    f.y = kFaceY;
    f.xscale = f.yscale = 1.05;
    c.sprite(f);
    drawShadowText(c, line(std::to_string(main), Font::Score100, kRightX - kSideDX, kFaceY, 0.8), 0, 4);
    drawShadowText(c, line(type, Font::Score100, kRightX + kSideDX, kFaceY, 0.8), 0, 4);
    drawShadowText(c, line(name, Font::Body24, kRightX, kNameY));
  } else {
    SpriteDraw m;
    m.name = managerPicture(profile(w));
    m.x = kRightX;
    m.y = kManagerY;
    m.xscale = m.yscale = kManagerScale;
    c.sprite(m);
  }
  drawShadowText(c, line(playernumber != 0 ? "TAP TO CLAIM " : "TAP TO CLOSE ", Font::Title32, kX, kCupTapY, 1,
                         playernumber != 0 ? kLightGreen : colors::white));
}

void Rewards::drawConfetti(Canvas& c) {
  const double t = shownFor;
  auto piece = [&](int i, double px, double py, double alpha) {
    if (alpha <= 0) return;
    SpriteDraw s;
    s.name = "spr_confetti";
    s.frame = i % kConfettiFrames;
    s.x = px;
    s.y = py;
    s.rotation = unit(i, 7) * 360 + t * (unit(i, 8) * 14 - 7);
    const double size = 0.5 + unit(i, 9) * 0.45;
    s.xscale = size;
    s.yscale = size * (0.25 + 0.75 * std::fabs(std::cos(t * (0.05 + unit(i, 10) * 0.12) + unit(i, 11) * 6.3)));
    s.alpha = alpha;
    c.sprite(s);
  };
  // Bursts: from the top middle for a stage win, from both upper corners of the panel for a cup.
  if (t < kBurstLife) {
    const int bursts = completed ? 2 : 1;
    const double spread = std::pow(kDrag, t);
    const double travelled = (1 - spread) / (1 - kDrag);
    for (int b = 0; b < bursts; ++b) {
      const double ox = completed ? (b == 0 ? kX - kCupW / 2 + 60 : kX + kCupW / 2 - 60) : kX;
      const double oy = completed ? kCupY - kCupH / 2 + 40 : kY - kStageH / 2 + 86;
      // A cup's poppers aim up and inwards; a stage win's fountain fans out upwards.
      const double aim = completed ? (b == 0 ? -60.0 : -120.0) : -90.0;
      for (int k = 0; k < kBurstPieces; ++k) {
        const int i = b * kBurstPieces + k;
        const double a = (aim + (unit(i, 1) - 0.5) * (completed ? 110 : 170)) * 3.14159265358979 / 180;
        const double v0 = completed ? 9 + unit(i, 2) * 13 : 5 + unit(i, 2) * 7;
        const double px = ox + std::cos(a) * v0 * travelled + std::sin(t * 0.07 + unit(i, 3) * 6.3) * 14;
        const double py = oy + std::sin(a) * v0 * travelled + kGravity / (1 - kDrag) * (t - travelled);
        const double fade = std::min(1.0, (kBurstLife - t) / 40.0);
        piece(i, px, py, py > 980 ? 0 : fade);
      }
    }
  }
  if (!completed) return;
  // The rain over a completed cup, falling from above the screen for as long as it is shown.
  const double fadeIn = std::min(1.0, t / 30.0);
  for (int k = 0; k < kRainPieces; ++k) {
    const int i = 1000 + k;
    const double speed = 1.6 + unit(i, 4) * 1.8;
    const double px = 230 + unit(i, 5) * 1290 + std::sin(t * 0.05 + unit(i, 6) * 6.3) * 22;
    const double py = 60 + std::fmod(unit(i, 12) * 900 + t * speed, 900);
    piece(i, px, py, fadeIn);
  }
}

void Rewards::dumpFields(nlohmann::json& out) const {
  out["playernumber"] = playernumber;
  out["name"] = name;
  out["type"] = type;
  out["main"] = main;
  out["cupname"] = cupname;
  out["matches"] = matches;
  out["mrw"] = mrw;
  out["bpr"] = bpr;
  out["cupstage"] = cupstage;
  out["completed"] = completed;
  out["background"] = background;
  out["draw"] = draw;
}

}  // namespace tovik
