// Where the squad stands on screen: in every formation each card is whole in view, clear of the
// screen's furniture (header, menu, home and back buttons, formation buttons) and of the other cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/art.h"
#include "platform/numbers.h"
#include "platform/utf8.h"
#include "squad/squad_layout.h"
#include "support/boxes.h"
#include "squad_fixture.h"

namespace tovik::test {
namespace {

// The drawn frame of a card: 54 to each side, 66 above and 60 below its centre.
Box cardFrame(const PlayerCard& c) { return {c.x - 54, c.y - 66, c.x + 54, c.y + 60}; }

struct Obstacle {
  std::string what;
  Box box;
};

// The furniture of the squad screen as it stands (tap areas) and as it is drawn (the header bar,
// which hangs a little below its tap area).
std::vector<Obstacle> furniture(TestWorld& tw) {
  std::vector<Obstacle> out;
  for (const char* kind : {"buttonparent", "backtoprev", "formationbutton", "managerbutton"})
    for (Component* c : tw.world().all(kind))
      if (auto b = c->hitArea()) out.push_back({c->kind(), *b});
  const ArtLibrary* art = tw.world().svc().art;
  for (const DrawnSprite& s : tw.canvas().sprites()) {
    if (s.name != "spr_header_bar" || !art) continue;
    if (const SpriteInfo* info = art->find(s.name)) out.push_back({"the header bar", drawnBox(s, *info)});
  }
  return out;
}

class SquadLayout : public ::testing::TestWithParam<int> {};

TEST_P(SquadLayout, EveryCardIsWholeInViewAndClearOfTheFurniture) {
  const int formation = GetParam();
  TestWorld tw(squadClub(kRight433, {{"formation", formation}}));
  openSquad(tw);
  tw.run(60);  // the menu column has built up
  const std::vector<Obstacle> obstacles = furniture(tw);
  ASSERT_GE(tw.count("buttonparent"), 5) << "the menu column and the home button";
  ASSERT_TRUE(std::any_of(obstacles.begin(), obstacles.end(),
                          [](const Obstacle& o) { return o.what == "the header bar"; }));

  const Box visible{208, 125, 1542, 875};
  const std::vector<PlayerCard*> cards = tw.world().all<PlayerCard>();
  ASSERT_EQ(cards.size(), 16u);
  for (const PlayerCard* c : cards) {
    const Box f = cardFrame(*c);
    EXPECT_TRUE(f.x1 >= visible.x1 && f.x2 <= visible.x2 && f.y1 >= visible.y1 && f.y2 <= visible.y2)
        << "slot " << c->number << " at " << boxText(f);
    for (const Obstacle& o : obstacles)
      EXPECT_FALSE(overlap(f, o.box)) << "slot " << c->number << " " << boxText(f) << " under " << o.what << " "
                                      << boxText(o.box);
    for (const PlayerCard* other : cards) {
      if (other->number <= c->number) continue;
      EXPECT_FALSE(overlap(f, cardFrame(*other))) << "slots " << c->number << " and " << other->number;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Squad, SquadLayout, ::testing::Values(1, 2, 3, 4));

// The name lies inside the card's name strip, centred on it, narrowed when long; the strip is laid
// after the face, so the face's shoulders never cover the name.
TEST(SquadCardName, SitsInsideItsStripWhateverItsLength) {
  using namespace squadlayout;
  TestWorld tw(squadClub(kRight433));
  openSquad(tw);
  PlayerCard* card = cardOn(tw, 2);
  const ArtLibrary* art = tw.world().svc().art;
  ASSERT_NE(art, nullptr);
  const SpriteInfo* strip = art->find("spr_card_name");
  ASSERT_NE(strip, nullptr);
  for (const char* name : {"Al", "Lia Sandrez", "Ødegård Åsmundsøn", "WWWWWWWWWWWW"}) {
    SCOPED_TRACE(name);
    card->name = name;
    tw.run(1);
    const auto& sprites = tw.canvas().sprites();
    auto at = [&](const DrawnSprite& d, const std::string& n) {
      return d.name == n && std::abs(d.x - card->x) < 1 && d.y > card->y - 70 && d.y < card->y + 70;
    };
    auto face = std::find_if(sprites.begin(), sprites.end(), [&](const DrawnSprite& d) { return at(d, card->sprite); });
    auto laid = std::find_if(sprites.begin(), sprites.end(), [&](const DrawnSprite& d) { return at(d, "spr_card_name"); });
    ASSERT_NE(laid, sprites.end());
    ASSERT_NE(face, sprites.end());
    EXPECT_LT(face - sprites.begin(), laid - sprites.begin()) << "the strip goes over the face";
    const double w = strip->width * laid->xscale, h = strip->height * laid->yscale;
    const Box box{laid->x - w / 2, laid->y - h / 2, laid->x + w / 2, laid->y + h / 2};

    const std::string shown = utf8Left(name, 12);
    const auto& texts = tw.canvas().texts();
    auto text = std::find_if(texts.begin(), texts.end(), [&](const DrawnText& t) {
      return t.text == shown && t.color == colors::white && std::abs(t.x - card->x) < 1;
    });
    ASSERT_NE(text, texts.end());
    const Size size = tw.canvas().textSize(shown, text->font, -1, -1);
    const double tw2 = size.w * text->scale / 2, th2 = 14 * text->scale / 2;
    EXPECT_GE(text->x - tw2, box.x1);
    EXPECT_LE(text->x + tw2, box.x2);
    EXPECT_GE(text->y - th2, box.y1);
    EXPECT_LE(text->y + th2, box.y2);
    EXPECT_NEAR(text->y, card->y + kNameTextY, 1e-9);
    EXPECT_LE(text->scale, 1);
  }
}

}  // namespace
}  // namespace tovik::test
