// What the live match shows besides the board and the commentary: the event card of a goal, card
// or penalty (its mark, its flash, its life), the live marker, the three figures crossing the pitch
// (their settings, turns, picks, bursts) and Tovik's reaction over the commentary box; and that all
// of them go within a frame of the playback's end.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/global_keys.h"
#include "match/event_entry.h"
#include "match/field_figure.h"
#include "match/kinds.h"
#include "match/livesim.h"
#include "match/metext.h"
#include "match/playerface.h"
#include "match/scoreboard.h"
#include "match_fixture.h"
#include "platform/headless/recording_canvas.h"
#include "profile/kinds.h"
#include "support/boxes.h"
#include "support/test_world.h"

namespace tovik::test {
namespace {

// A half played back on a board made by hand, the screen beneath frozen as the half's simulation
// leaves it; the timeline is filled by the test before the first minute.
struct LiveMatch {
  TestWorld tw;
  Scoreboard* b = nullptr;

  explicit LiveMatch(int lastminute = 45) {
    tw.run(5);
    openPrep(tw);
    World& w = tw.world();
    w.suspendAllExcept(nullptr);
    w.resumeKinds({kind::playerdata, kind::soundcontrol, kind::opponent});
    tw.globals().set(global::color1, static_cast<double>(Color::rgb(0, 204, 0).argb()));
    tw.globals().set(global::color2, static_cast<double>(Color{10, 20, 200, 160}.argb()));
    b = w.create<Scoreboard>(kind::scoreboard);
    b->lastminute = lastminute;
  }
  void put(int side, int minute, int kind, int number = 7) {
    (side == 1 ? b->goaltime_array_team1 : b->goaltime_array_team2)
        .place(minute, EventEntry{kind, "Pim Vorst", number});
  }
  // Runs to the frame in which the clock shows `minute`; false when it never does.
  bool toMinute(int minute) {
    return tw.runUntil(40000, [&] { return b->minuut == minute; });
  }
  Playerface* card() { return tw.first<Playerface>(); }
  FieldFigure* figure(const char* kind) { return dynamic_cast<FieldFigure*>(tw.first(kind)); }
  const std::vector<DrawnSprite>& sprites() { return tw.canvas().sprites(); }
  int drawn(const std::string& name) {
    int n = 0;
    for (const DrawnSprite& s : sprites()) n += s.name == name;
    return n;
  }
  // The frames of a sprite drawn in the last frame.
  std::set<int> framesOf(const std::string& name) {
    std::set<int> out;
    for (const DrawnSprite& s : sprites())
      if (s.name == name) out.insert(s.frame);
    return out;
  }
  // The figure goes to the edge it travels to and turns there (the frame of the turn run).
  void turnAtEdge(FieldFigure* f) {
    f->x = f->direction < 0 ? 1 : FieldFigure::kRightEdge - 1;
    tw.run(1);
  }
  int extras() {
    int n = 0;
    for (const char* k : {kind::playerface, kind::livesim, kind::fieldrunnersmal, kind::fieldflyer, kind::fieldrunner})
      n += tw.count(k);
    return n;
  }
};

constexpr const char* kFigureKinds[] = {kind::fieldrunnersmal, kind::fieldflyer, kind::fieldrunner};

TEST(EventCard, EachKindShowsItsMarkAndAMissedChanceShowsNoCard) {
  const struct {
    int side, kind;
    bool card, flickers;
    const char* text;      // the event text shown
    const char* mark;      // a sprite the mark draws, "" for none
    int marks;             // how many times (a second yellow adds one red card)
    bool goal;             // "GOAL!" shown
  } cases[] = {
      {1, event_kind::openPlayGoal, true, true, "Pim Vorst", "", 0, true},
      {2, event_kind::yellowCard, true, false, "Pim Vorst YELLOW CARD", "spr_card_yellow", 1, false},
      {1, event_kind::redCard, true, false, "Pim Vorst RED CARD", "spr_card_red", 1, false},
      {2, event_kind::penaltyGoal, true, true, "Pim Vorst PENALTY", "", 0, false},
      {1, event_kind::penaltyMiss, true, false, "Pim Vorst PENALTY MISS", Playerface::kPenaltyMissSprite, 1, false},
      {2, event_kind::secondYellow, true, false, "Pim Vorst RED CARD 2x yellow", "spr_card_yellow", 2, false},
      {1, event_kind::missedChance, false, false, "", "", 0, false},
      {2, event_kind::missedChance, false, false, "", "", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.side) + " " + std::to_string(c.kind));
    LiveMatch m;
    m.put(c.side, 3, c.kind);
    ASSERT_TRUE(m.toMinute(3));
    m.tw.run(399);
    EXPECT_EQ(m.card(), nullptr);
    m.tw.run(1);
    if (!c.card) {
      EXPECT_EQ(m.tw.count(kind::playerface), 0) << "gone in the frame it came";
      EXPECT_FALSE(m.tw.drewSprite(Playerface::kMedalSprite));
      continue;
    }
    Playerface* card = m.card();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->type, c.kind);
    EXPECT_EQ(card->side, c.side);
    EXPECT_EQ(card->portrait, m.b->spriteName);
    EXPECT_EQ(card->color1, Color::rgb(0, 204, 0));
    EXPECT_EQ(card->color2, (Color{10, 20, 200, 160})) << "the kit's alpha kept";
    EXPECT_FALSE(card->flits);
    EXPECT_EQ(card->eventText(), c.text);
    m.tw.run(1);
    EXPECT_TRUE(m.tw.drewText(c.text));
    EXPECT_TRUE(m.tw.drewSprite(card->portrait));
    EXPECT_EQ(m.framesOf(Playerface::kMedalSprite), std::set<int>{c.kind - 1});
    EXPECT_EQ(m.tw.drewText("GOAL!"), c.goal);
    // The marks drawn, each as often as it should be and no other.
    const bool second = c.kind == event_kind::secondYellow;
    for (const std::string other : {"spr_card_yellow", "spr_card_red", Playerface::kPenaltyMissSprite}) {
      const int want = other == c.mark ? c.marks : (second && other == "spr_card_red" ? 1 : 0);
      EXPECT_EQ(m.drawn(other), want) << other;
    }
    // The flash: every 10 frames from the card's creation.
    m.tw.run(8);
    EXPECT_FALSE(card->flits);
    m.tw.run(1);
    EXPECT_EQ(card->flits, c.flickers);
    m.tw.run(10);
    EXPECT_FALSE(card->flits);
    m.tw.run(10);
    EXPECT_EQ(card->flits, c.flickers);
  }
}

TEST(EventCard, AFillerBringsNoCard) {
  LiveMatch m;
  ASSERT_TRUE(m.toMinute(17));
  ASSERT_EQ(m.b->commentary.specialtype, 9);
  for (int i = 0; i < 400; ++i) {
    m.tw.run(1);
    ASSERT_EQ(m.card(), nullptr) << "frame " << i;
  }
}

TEST(EventCard, GoesAfter120FramesOrAtOnceWhenThePlaybackEnds) {
  {
    LiveMatch m;
    m.put(1, 3, event_kind::yellowCard);
    ASSERT_TRUE(m.toMinute(3));
    m.tw.run(400);
    ASSERT_NE(m.card(), nullptr);
    m.tw.run(119);
    EXPECT_NE(m.card(), nullptr);
    EXPECT_TRUE(m.tw.drewSprite("spr_card_yellow"));
    m.tw.run(1);
    EXPECT_EQ(m.card(), nullptr);
    EXPECT_FALSE(m.tw.drewSprite("spr_card_yellow"));
  }
  // The skip removes the card in the frame of the tap, the end after the last minute in the next
  // frame at the latest; the marker and the figures go with it.
  for (bool skip : {true, false}) {
    SCOPED_TRACE(skip ? "skip" : "last minute");
    LiveMatch m;
    m.put(1, 3, event_kind::openPlayGoal);
    ASSERT_TRUE(m.toMinute(3));
    m.tw.run(450);
    ASSERT_NE(m.card(), nullptr);
    ASSERT_EQ(m.extras(), 5);
    if (skip) {
      ASSERT_TRUE(m.tw.tapOn(kind::scoreboard));
      EXPECT_FALSE(m.b->matchexperience);
      EXPECT_EQ(m.card(), nullptr);
    } else {
      m.b->endPlayback(false, false);
    }
    m.tw.run(1);
    EXPECT_EQ(m.extras(), 0);
    for (const char* sprite : {Playerface::kMedalSprite, Livesim::kSprite, "spr_live_runner", "spr_live_flyer"})
      EXPECT_FALSE(m.tw.drewSprite(sprite)) << sprite;
  }
}

TEST(EventCard, TheTimerOfAnEventUnderWayOpensNoCardOnceThePlaybackEnded) {
  LiveMatch m;
  m.put(1, 3, event_kind::redCard);
  ASSERT_TRUE(m.toMinute(3));
  m.tw.run(300);
  m.b->endPlayback(false, false);
  m.tw.run(100);
  EXPECT_EQ(m.card(), nullptr);
  EXPECT_FALSE(m.tw.drewSprite("spr_card_red"));
}

TEST(LiveMarker, PulsesByTheClockWhileThePlaybackRuns) {
  LiveMatch m;
  auto* marker = dynamic_cast<Livesim*>(m.tw.first(kind::livesim));
  ASSERT_NE(marker, nullptr);
  std::set<int> frames;
  for (int i = 0; i < 2 * Livesim::kPulseFrames; ++i) {
    m.tw.run(1);
    ASSERT_EQ(m.framesOf(Livesim::kSprite).size(), 1u);
    frames.insert(*m.framesOf(Livesim::kSprite).begin());
  }
  EXPECT_EQ(frames, (std::set<int>{0, 1}));
  m.b->endPlayback(false, true);  // the app was paused
  m.tw.run(1);
  EXPECT_EQ(m.tw.count(kind::livesim), 0);
}

TEST(FieldFigures, StartWhereTheyShouldAndTravelLeftAtTheirSpeed) {
  const struct {
    const char* kind;
    double x, y, speed, scale;
    const char* sprite;
  } cases[] = {
      {kind::fieldrunnersmal, 200, 500, 3, 0.8, "spr_live_runner"},
      {kind::fieldflyer, 500, 300, 3, 1, "spr_live_flyer"},
      {kind::fieldrunner, 1500, 600, 4, 1, "spr_live_runner"},
  };
  LiveMatch m;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    FieldFigure* f = m.figure(c.kind);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->x, c.x);
    EXPECT_EQ(f->y, c.y);
    EXPECT_EQ(f->direction, -1);
    EXPECT_TRUE(f->shown()) << "its own picture before the first turn";
    EXPECT_EQ(f->sprite, c.sprite);
    EXPECT_EQ(f->xscale, c.scale) << "travelling left: drawn as it is";
    EXPECT_EQ(f->yscale, c.scale);
  }
  m.tw.run(10);
  for (const auto& c : cases) EXPECT_EQ(m.figure(c.kind)->x, c.x - 10 * c.speed) << c.kind;
}

TEST(FieldFigures, TurnAtEachEdgeMirroredAndPickOneFrameLater) {
  LiveMatch m;
  FieldFigure* f = m.figure(kind::fieldrunnersmal);
  ASSERT_NE(f, nullptr);
  // From 200 at 3 a frame, x is below 0 in the 67th frame.
  m.tw.run(66);
  EXPECT_EQ(f->direction, -1);
  EXPECT_EQ(f->x, 2);
  m.tw.run(1);
  EXPECT_EQ(f->direction, 1);
  EXPECT_EQ(f->timer(FieldFigure::kPick), 1) << "the pick comes a frame after the turn";
  if (f->shown()) {
    EXPECT_LT(f->xscale, 0) << "mirrored";
  }
  m.tw.run(1);
  EXPECT_EQ(f->timer(FieldFigure::kPick), f->figure == FieldFigure::kOneWayFigure ? 1 : -1);
  // At 0 it is not past the left edge yet.
  f->x = 3;
  f->direction = -1;
  m.tw.run(1);
  EXPECT_EQ(f->x, 0);
  EXPECT_EQ(f->direction, -1);
  m.tw.run(1);
  EXPECT_EQ(f->direction, 1);
  // The right edge: turns when x reaches 1750, drawn as it is again.
  f->x = FieldFigure::kRightEdge - 3 - f->settings->speed;
  f->direction = 1;
  m.tw.run(1);
  EXPECT_EQ(f->direction, 1) << "at 1747";
  m.tw.run(1);
  EXPECT_EQ(f->direction, -1);
  EXPECT_EQ(f->timer(FieldFigure::kPick), 1);
  m.tw.run(1);
  if (f->shown()) {
    EXPECT_GT(f->xscale, 0);
  }
}

TEST(FieldFigures, FigureZeroCrossesUnseenAndPicksAgainAtTheOtherEdge) {
  LiveMatch m;
  FieldFigure* f = m.figure(kind::fieldflyer);
  ASSERT_NE(f, nullptr);
  for (int guard = 0; guard < 200 && !(f->figure == 0 && f->direction > 0); ++guard) {
    m.turnAtEdge(f);
    m.tw.run(1);  // the pick
  }
  ASSERT_EQ(f->figure, 0);
  ASSERT_EQ(f->direction, 1);
  // The whole way across: nothing drawn, nothing to tap.
  while (f->direction > 0) {
    m.tw.run(1);
    ASSERT_FALSE(m.tw.drewSprite("spr_live_flyer")) << "at " << f->x;
    ASSERT_FALSE(f->hitArea().has_value());
  }
  EXPECT_GE(f->x, FieldFigure::kRightEdge);
  EXPECT_EQ(f->timer(FieldFigure::kPick), 1) << "a new pick at the edge";
}

// Many turns in a row: what each figure shows, and that the large runner's fan with the one-way
// flag is only seen travelling left.
TEST(FieldFigures, PicksShowTheirOwnPicturesAndTheOneWayFigureOnlyTravellingLeft) {
  const struct {
    const char* kind;
    const char* sprite;
    double scale;
    int pictures;
  } cases[] = {
      {kind::fieldrunnersmal, "spr_live_runner", 0.8, 11},
      {kind::fieldflyer, "spr_live_flyer", 1, 5},
      {kind::fieldrunner, "spr_live_runner", 1, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    LiveMatch m;
    FieldFigure* f = m.figure(c.kind);
    ASSERT_NE(f, nullptr);
    std::set<int> frames;
    int oneWayLeft = 0, oneWayRight = 0, unseen = 0;
    for (int turn = 0; turn < 600; ++turn) {
      m.turnAtEdge(f);
      m.tw.run(1);  // the pick
      const bool oneWay = c.pictures == 11 && f->figure == FieldFigure::kOneWayFigure;
      if (oneWay && f->direction > 0) {
        ++oneWayRight;
        EXPECT_FALSE(f->shown());
        EXPECT_EQ(f->timer(FieldFigure::kPick), 1) << "picks again a frame later";
        m.tw.run(1);
        EXPECT_FALSE(f->shown() && f->figure == FieldFigure::kOneWayFigure);
      }
      oneWayLeft += oneWay && f->direction < 0 && f->shown();
      if (!f->shown()) {
        ++unseen;
        continue;
      }
      EXPECT_EQ(f->sprite, c.sprite);
      EXPECT_EQ(f->frame, f->figure - 1);
      EXPECT_EQ(f->xscale, f->direction > 0 ? -c.scale : c.scale);
      EXPECT_EQ(f->yscale, c.scale);
      ASSERT_FALSE(f->figure == FieldFigure::kOneWayFigure && c.pictures == 11 && f->direction > 0);
      frames.insert(f->frame);
    }
    std::set<int> all;
    for (int k = 0; k < c.pictures; ++k) all.insert(k);
    EXPECT_EQ(frames, all) << "every picture of its list, and no other";
    EXPECT_GT(unseen, 60) << "figure 0 comes up often";
    if (c.pictures == 11) {
      EXPECT_GT(oneWayLeft, 0);
      EXPECT_GT(oneWayRight, 0);
    }
  }
}

TEST(FieldFigures, ATapBurstsTheFigureAndHidesItUntilItsNextPick) {
  LiveMatch m;
  FieldFigure* f = m.figure(kind::fieldrunnersmal);
  ASSERT_NE(f, nullptr);
  f->x = 875;
  m.tw.run(1);
  ASSERT_TRUE(f->shown());
  ASSERT_TRUE(m.tw.tapOn(kind::fieldrunnersmal));
  EXPECT_TRUE(m.b->matchexperience) << "the tap reached only the figure";
  EXPECT_TRUE(f->hidden);
  EXPECT_FALSE(f->shown());
  ASSERT_EQ(m.tw.count(kind::explosion), 1);
  Component* burst = m.tw.first(kind::explosion);
  EXPECT_NEAR(burst->x, f->x, f->settings->speed);
  EXPECT_EQ(burst->y, f->y);
  EXPECT_LT(burst->depth, f->depth) << "the burst over the figure";
  // Hidden, it takes no taps and shows nothing, also at its turn, until the pick after it.
  m.tw.tap(f->x, f->y);
  EXPECT_EQ(m.tw.count(kind::explosion), 1) << "no second burst";
  EXPECT_TRUE(f->hidden);
  f->x = 1;
  m.tw.run(1);
  EXPECT_TRUE(f->hidden);
  EXPECT_FALSE(f->shown());
  m.tw.run(1);
  EXPECT_FALSE(f->hidden);
  EXPECT_EQ(f->shown(), f->figure != 0 && f->figure != FieldFigure::kOneWayFigure);
}

TEST(TovikReaction, LeansInDuringTheBuildUpAndReactsToTheOutcome) {
  LiveMatch m;
  m.put(1, 3, event_kind::openPlayGoal);
  ASSERT_TRUE(m.toMinute(3));
  m.tw.run(1);
  std::set<int> frames = m.framesOf(Metext::kReactionSprite);
  ASSERT_EQ(frames.size(), 1u) << "the build-up box draws one reaction";
  EXPECT_GE(*frames.begin(), 3);
  EXPECT_LE(*frames.begin(), 5);
  m.tw.run(200);
  frames = m.framesOf(Metext::kReactionSprite);
  ASSERT_EQ(frames.size(), 1u) << "the outcome box draws one reaction";
  EXPECT_GE(*frames.begin(), 0);
  EXPECT_LE(*frames.begin(), 2);
  m.tw.run(200);
  EXPECT_FALSE(m.tw.drewSprite(Metext::kReactionSprite)) << "no box, no reaction";
}

// Tovik stands in front of the live view: what the manager taps there (the coach boost, the skip
// button, the gift) stays clear of him. The figures crossing the pitch pass behind him.
TEST(TovikReaction, HidesNoTapTargetOfTheLiveView) {
  LiveMatch m;
  m.put(1, 3, event_kind::openPlayGoal);
  ASSERT_TRUE(m.toMinute(3));
  m.tw.run(1);
  const ArtLibrary* art = m.tw.world().svc().art;
  ASSERT_NE(art, nullptr);
  const SpriteInfo* info = art->find(Metext::kReactionSprite);
  ASSERT_NE(info, nullptr);
  std::vector<Box> tovik;
  for (const DrawnSprite& s : m.sprites())
    if (s.name == Metext::kReactionSprite) tovik.push_back(drawnBox(s, *info));
  ASSERT_EQ(tovik.size(), 1u);
  const std::set<std::string> crossing = {kind::fieldrunnersmal, kind::fieldflyer, kind::fieldrunner};
  std::vector<Component*> live;
  for (Component* c : m.tw.world().components())
    if (c->active() && c->hitArea() && !crossing.count(c->kind()) && c->kind() != kind::metext) live.push_back(c);
  EXPECT_GE(live.size(), 2u) << "the coach boost and the skip button at least";
  for (std::size_t i = 0; i < live.size(); ++i) {
    const Box a = *live[i]->hitArea();
    EXPECT_FALSE(overlap(a, tovik.front())) << live[i]->kind() << " at " << boxText(a) << " lies under Tovik";
    // Nor do they lie over one another.
    for (std::size_t j = i + 1; j < live.size(); ++j)
      EXPECT_FALSE(overlap(a, *live[j]->hitArea())) << live[i]->kind() << " and " << live[j]->kind() << " overlap";
  }
}

}  // namespace
}  // namespace tovik::test
