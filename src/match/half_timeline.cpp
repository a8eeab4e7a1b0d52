#include "match/half_timeline.h"

#include <algorithm>
#include <span>

#include <nlohmann/json.hpp>

#include "match/match_sim.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace tovik {

namespace {

// Which of a side's card names a chain step compares with.
enum class Card { RedFirst, RedSecond, Yellow1, Yellow2, Yellow3 };

// When the player chosen so far holds that card, the choice moves to this slot.
struct Step {
  Card card;
  int slot;
};

constexpr Step kPenaltyTaker[] = {{Card::RedFirst, 11}, {Card::RedSecond, 9}, {Card::Yellow1, 8},
                                  {Card::Yellow2, 7},   {Card::RedFirst, 6},  {Card::RedSecond, 5},
                                  {Card::Yellow1, 4},   {Card::Yellow2, 3},   {Card::RedFirst, 2},
                                  {Card::RedSecond, 1}};
constexpr Step kMissedChance[] = {{Card::RedFirst, 10}, {Card::RedSecond, 9}, {Card::Yellow1, 8},
                                  {Card::Yellow2, 7},   {Card::RedFirst, 6},  {Card::RedSecond, 5},
                                  {Card::Yellow1, 4},   {Card::Yellow2, 3},   {Card::RedFirst, 2},
                                  {Card::RedSecond, 1}};
// The keeper is never moved onto: he scores from open play only by a penalty.
constexpr Step kScorer[] = {{Card::RedFirst, 11}, {Card::Yellow1, 8}, {Card::Yellow2, 2},
                            {Card::RedFirst, 10}, {Card::Yellow1, 7}, {Card::Yellow2, 3},
                            {Card::RedFirst, 9},  {Card::Yellow1, 6}, {Card::Yellow2, 4}};
constexpr Step kSecondHalfRed[] = {{Card::RedFirst, 11}, {Card::Yellow1, 10}, {Card::Yellow2, 9},
                                   {Card::RedFirst, 8},  {Card::Yellow1, 7},  {Card::Yellow2, 6},
                                   {Card::RedFirst, 5},  {Card::Yellow1, 4},  {Card::Yellow2, 3},
                                   {Card::RedFirst, 2},  {Card::Yellow1, 1}};
constexpr Step kBookingFirst[] = {{Card::RedFirst, 1}, {Card::Yellow1, 4},  {Card::RedFirst, 2},
                                  {Card::Yellow1, 5},  {Card::RedFirst, 3}, {Card::Yellow1, 6}};
constexpr Step kBookingSecond[] = {{Card::RedFirst, 1}, {Card::RedSecond, 4}, {Card::Yellow3, 7},
                                   {Card::RedFirst, 2}, {Card::RedSecond, 5}, {Card::Yellow3, 8},
                                   {Card::RedFirst, 3}, {Card::RedSecond, 6}, {Card::Yellow3, 9}};

// Slots by weight: a slot listed twice is picked twice as often.
constexpr int kScorerWeights[] = {2, 3, 4, 5, 6, 6, 7, 7, 8, 8, 9, 9, 9, 9, 10, 10, 10, 10, 11, 11, 11};
constexpr int kMissWeights[] = {10, 9, 8, 11};
constexpr int kBookingWeights[] = {1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8, 9, 10, 11};

constexpr int kTries = 50;
constexpr int kPenaltySlot = 10;
constexpr int kSearchTo = 56;  // an entry pushed here or later moves the last minute
constexpr int kFirstLastMinute = 46, kSecondLastMinute = 91;

template <std::size_t N>
int bySlotWeight(const int (&weights)[N], Random& rnd) {
  return weights[static_cast<std::size_t>(rnd.irandomRange(0, static_cast<std::int64_t>(N) - 1))];
}

constexpr std::uint8_t bit(Card c) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(c)); }

// One side as the placement sees it. Which cards each slot's player holds is worked out once
// (and again for a card as it is given), so a chain step is a look-up.
struct Side {
  Side(const SideLineup& l, SideBookings& b, TimelineList& li) : lineup(l), book(b), list(li) {
    for (std::size_t i = 0; i < 11; ++i) shown[i] = shownName(lineup.names[i]);
    for (Card c : {Card::RedFirst, Card::RedSecond, Card::Yellow1, Card::Yellow2, Card::Yellow3})
      if (!card(c).empty()) cardGiven(c);
  }

  const SideLineup& lineup;
  SideBookings& book;
  TimelineList& list;
  std::array<std::string_view, 11> shown{};  // what each slot's name shows
  std::array<std::uint8_t, 11> marks{};      // the cards each slot's player holds, a bit a card

  const std::string& card(Card c) const {
    switch (c) {
      case Card::RedFirst: return book.redFirst;
      case Card::RedSecond: return book.redSecond;
      case Card::Yellow1: return book.yellow1;
      case Card::Yellow2: return book.yellow2;
      case Card::Yellow3: return book.yellow3;
    }
    return book.yellow3;
  }
  // A card's name that is "" (no card) matches nobody.
  bool holds(std::string_view player, Card c) const {
    const std::string& name = card(c);
    return !name.empty() && player == shownName(name);
  }
  void cardGiven(Card c) {
    const std::string& cardName = card(c);
    const std::string_view holder = cardName.empty() ? std::string_view() : shownName(cardName);
    for (std::size_t i = 0; i < 11; ++i) {
      if (!cardName.empty() && shown[i] == holder)
        marks[i] = static_cast<std::uint8_t>(marks[i] | bit(c));
      else
        marks[i] = static_cast<std::uint8_t>(marks[i] & ~bit(c));
    }
  }
  std::uint8_t marksOf(int slot) const { return marks[static_cast<std::size_t>(slot - 1)]; }
  std::string_view name(int slot) const { return shown[static_cast<std::size_t>(slot - 1)]; }

  // Runs a chain from a slot; the slot that holds the choice at its end.
  int chain(int slot, std::span<const Step> steps) const {
    for (const Step& s : steps)
      if (marksOf(slot) & bit(s.card)) slot = s.slot;
    return slot;
  }
  // Runs a chain from a named player; his name, or that of the slot a step moved the choice to.
  std::string_view chain(std::string_view player, std::span<const Step> steps) const {
    std::uint8_t start = 0;
    for (Card c : {Card::RedFirst, Card::RedSecond, Card::Yellow1, Card::Yellow2, Card::Yellow3})
      if (holds(player, c)) start = static_cast<std::uint8_t>(start | bit(c));
    int slot = 0;
    for (const Step& s : steps)
      if ((slot == 0 ? start : marksOf(slot)) & bit(s.card)) slot = s.slot;
    return slot == 0 ? player : name(slot);
  }
  EventEntry entry(int kind, std::string_view player) const {
    return EventEntry{kind, std::string(player), playerNumber(lineup, player)};
  }
  // The entry for a slot's player: the number is that of the first slot with his name, looked up
  // once a slot.
  EventEntry entry(int kind, int slot) {
    const auto i = static_cast<std::size_t>(slot - 1);
    if (numbers[i] < 0) numbers[i] = playerNumber(lineup, shown[i]);
    return EventEntry{kind, std::string(shown[i]), numbers[i]};
  }
  std::array<int, 11> numbers{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};  // -1: not looked up yet
};

class Builder {
 public:
  Builder(const TimelineInputs& in, Random& rnd, HalfTimeline& t) : in_(in), rnd_(rnd), t_(t) {}

  int minute() { return static_cast<int>(rnd_.randomRange(1, 46)) + (in_.secondHalf ? 45 : 0); }

  // Next free minute: the drawn one or the first free one after it, 50 tried in all.
  void placeNextFree(TimelineList& list, int m, EventEntry e) {
    for (int i = 0; i < kTries; ++i, ++m)
      if (list.place(m, std::move(e))) return;
    ++t_.dropped;
  }
  // New draw: the drawn minute or new draws of the half while taken, 50 tried in all.
  void placeNewDraw(TimelineList& list, int m, EventEntry e) {
    for (int i = 0; i < kTries; ++i) {
      if (i > 0) m = minute();
      if (list.place(m, std::move(e))) return;
    }
    ++t_.dropped;
  }

  void goals(Side& side, std::int64_t count, int& penaltyGoals, int& chances) {
    for (std::int64_t i = 0; i < count; ++i) {
      const int m = minute();
      if (penaltyGoals > 0) {
        --penaltyGoals;
        ++chances;
        placeNextFree(side.list, m, side.entry(event_kind::penaltyGoal, penaltyTaker(side)));
      } else {
        const int scorer = side.chain(bySlotWeight(kScorerWeights, rnd_), kScorer);
        placeNextFree(side.list, m, side.entry(event_kind::openPlayGoal, scorer));
      }
    }
  }
  void penaltyMisses(Side& side, int& misses, int& chances) {
    for (; misses > 0; --misses) {
      const int m = minute();
      ++chances;
      placeNextFree(side.list, m, side.entry(event_kind::penaltyMiss, penaltyTaker(side)));
    }
  }
  void missedChances(Side& side, int count) {
    for (int i = 0; i < count; ++i) {
      const int m = minute();
      const int player = side.chain(bySlotWeight(kMissWeights, rnd_), kMissedChance);
      placeNewDraw(side.list, m, side.entry(event_kind::missedChance, player));
    }
  }
  void redCard(Side& side) {
    const int m = minute();
    const std::string_view player = in_.secondHalf
                                        ? side.chain(shownName(side.book.redSecond), kSecondHalfRed)
                                        : shownName(side.book.redFirst);
    placeNextFree(side.list, m, side.entry(event_kind::redCard, player));
  }
  int yellowCards(Side& side) {
    const int count = static_cast<int>(rnd_.irandomRange(0, 2));
    for (int i = 0; i < count; ++i) {
      const int start = bySlotWeight(kBookingWeights, rnd_);
      const int player = side.chain(start, in_.secondHalf ? std::span<const Step>(kBookingSecond)
                                                          : std::span<const Step>(kBookingFirst));
      int kind = event_kind::yellowCard;
      if (in_.secondHalf && (side.marksOf(player) & (bit(Card::Yellow1) | bit(Card::Yellow2))))
        kind = event_kind::secondYellow;
      EventEntry e = side.entry(kind, player);
      if (!in_.secondHalf) {
        (i == 0 ? side.book.yellow1 : side.book.yellow2) = e.name;
        side.cardGiven(i == 0 ? Card::Yellow1 : Card::Yellow2);
      } else if (i == 0) {
        side.book.yellow3 = e.name;
        side.cardGiven(Card::Yellow3);
      }
      placeNextFree(side.list, minute(), std::move(e));
    }
    return count;
  }

 private:
  static int penaltyTaker(const Side& side) { return side.chain(kPenaltySlot, kPenaltyTaker); }

  const TimelineInputs& in_;
  Random& rnd_;
  HalfTimeline& t_;
};

// The missed chances shown: the chances not turned into goals, in three bands.
int missedToShow(int chances, std::int64_t goals) {
  const std::int64_t missed = chances - goals;
  if (missed > 5) return 4;
  if (missed >= 3) return 2;
  return 1;
}

int onTarget(int chances, std::int64_t goals, Random& rnd) {
  const auto k = static_cast<double>(rnd.irandomRange(2, 5));
  const auto guess = static_cast<std::int64_t>(roundEven(static_cast<double>(chances - goals) / k)) + goals;
  return static_cast<int>(std::min<std::int64_t>(chances, guess));
}

// The last taken minute from 125 down to 56, or -1.
int lastTaken(const TimelineList& list) { return list.lastMinute() >= kSearchTo ? list.lastMinute() : -1; }

const EventEntry kNoEntry{};

}  // namespace

const EventEntry& TimelineList::operator[](int minute) const {
  if (minute < 0 || minute >= kTimelineMinutes || at_[index(minute)] == kFree) return kNoEntry;
  return entries_[at_[index(minute)]].entry;
}

bool TimelineList::place(int minute, EventEntry&& e) {
  if (taken(minute)) return false;
  at_[index(minute)] = static_cast<std::uint8_t>(entries_.size());  // at most 126 entries
  entries_.push_back(TimedEntry{minute, std::move(e)});
  last_ = std::max(last_, minute);
  return true;
}

bool TimelineList::operator==(const TimelineList& o) const {
  if (entries_.size() != o.entries_.size()) return false;
  for (const TimedEntry& t : entries_)
    if (o[t.minute] != t.entry) return false;
  return true;
}

std::string_view shownName(std::string_view slotName) {
  return slotName == "empty" ? kAcademyPlayer : slotName;
}

int playerNumber(const SideLineup& side, std::string_view name) {
  if (name == kAcademyPlayer) return 0;
  for (std::size_t i = 0; i < side.names.size(); ++i)
    if (side.names[i] == name) return side.numbers[i];
  return 0;
}

void takeHalfReport(TimelineInputs& in, const MatchSim& sim, bool secondHalf) {
  in.secondHalf = secondHalf;
  in.goals1 = sim.team1goals;
  in.goals2 = sim.team2goals;
  in.halftime1 = sim.team1goalshalf;
  in.halftime2 = sim.team2goalshalf;
  in.penaltyGoals1 = sim.penaltyscoreteam1;
  in.penaltyGoals2 = sim.penaltyscoreteam2;
  in.penaltyMisses1 = sim.penaltymissteam1;
  in.penaltyMisses2 = sim.penaltymissteam2;
}

HalfTimeline buildTimeline(const TimelineInputs& in, Random& rnd) {
  HalfTimeline t;
  t.book1 = in.book1;
  t.book2 = in.book2;
  t.chances1 = in.chances1;
  t.chances2 = in.chances2;
  t.halfgoals1 = in.secondHalf ? in.goals1 - in.halftime1 : in.goals1;
  t.halfgoals2 = in.secondHalf ? in.goals2 - in.halftime2 : in.goals2;

  // Statistics, from the chances before any penalty is added.
  t.ontarget1 = onTarget(in.chances1, in.goals1, rnd);
  t.ontarget2 = onTarget(in.chances2, in.goals2, rnd);
  const double centre = std::clamp(50 + in.difference, -1e6, 1e6);
  t.pos1 = static_cast<int>(roundEven(centre)) + static_cast<int>(rnd.irandomRange(-2, 3));
  if (t.pos1 < 10) t.pos1 = static_cast<int>(rnd.irandomRange(5, 16));
  t.pos2 = 100 - t.pos1;

  MatchStats& m = t.match;
  if (!in.secondHalf) {
    m = MatchStats{in.chances1, in.chances2, t.ontarget1, t.ontarget2, t.pos1, in.before.possesion2, 0, 0};
  } else {
    m.shots1 = in.before.shots1 + in.chances1;
    m.shots2 = in.before.shots2 + in.chances2;
    m.ontarget1 = in.before.ontarget1 + t.ontarget1;
    m.ontarget2 = in.before.ontarget2 + t.ontarget2;
    m.possesion1 = static_cast<int>(roundEven((t.pos1 + in.before.possesion1) / 2.0));
    m.possesion2 = 100 - m.possesion1;
    m.megoal1 = in.halftime1;
    m.megoal2 = in.halftime2;
  }
  const int missed1 = missedToShow(in.chances1, in.goals1);
  const int missed2 = missedToShow(in.chances2, in.goals2);

  // The entries, earlier ones first to their minutes.
  Builder b(in, rnd, t);
  Side s1{in.side1, t.book1, t.team1};
  Side s2{in.side2, t.book2, t.team2};
  // Room for every entry a side can get: goals, misses, chances shown, a red and two yellow cards.
  auto room = [](std::int64_t goals, int misses, int missed) {
    return static_cast<std::size_t>(
        std::clamp<std::int64_t>(goals + misses + missed + 3, 0, kTimelineMinutes));
  };
  t.team1.reserve(room(t.halfgoals1, in.penaltyMisses1, missed1));
  t.team2.reserve(room(t.halfgoals2, in.penaltyMisses2, missed2));
  int pen1 = in.penaltyGoals1, pen2 = in.penaltyGoals2, miss1 = in.penaltyMisses1, miss2 = in.penaltyMisses2;
  b.goals(s1, t.halfgoals1, pen1, t.chances1);
  b.penaltyMisses(s1, miss1, t.chances1);
  b.goals(s2, t.halfgoals2, pen2, t.chances2);
  b.penaltyMisses(s2, miss2, t.chances2);
  b.missedChances(s1, missed1);
  b.missedChances(s2, missed2);
  if (in.redcard2) b.redCard(s2);
  if (in.redcard1) b.redCard(s1);
  t.yellows1 = b.yellowCards(s1);
  t.yellows2 = b.yellowCards(s2);

  // The last minute played back: an entry pushed to minute 56 or later moves it there.
  if (in.secondHalf) {
    t.lastminute = kSecondLastMinute;
  } else {
    t.lastminute = 45;
    const int last1 = lastTaken(t.team1);
    if (last1 >= 0) t.lastminute = last1;
    const int last2 = lastTaken(t.team2);
    if (last2 >= 0 && last2 >= t.lastminute) t.lastminute = last2;
    t.lastminute = std::max(t.lastminute, kFirstLastMinute);
  }
  return t;
}

std::string timelineListText(const TimelineList& list) {
  nlohmann::json out = nlohmann::json::array();
  for (int m = 0; m < kTimelineMinutes; ++m) {
    const EventEntry& e = list[m];
    if (!e.empty()) out.push_back({m, e.kind, e.name, e.number});
  }
  return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

TimelineList timelineListFromText(const std::string& text) {
  TimelineList list;
  const nlohmann::json in = nlohmann::json::parse(text, nullptr, false);
  if (!in.is_array()) return list;
  for (const auto& item : in) {
    if (!item.is_array() || item.size() != 4 || !item[0].is_number_integer() ||
        !item[1].is_number_integer() || !item[2].is_string() || !item[3].is_number_integer())
      continue;
    const auto m = item[0].get<std::int64_t>();
    const auto kind = item[1].get<std::int64_t>();
    if (m < 0 || m >= kTimelineMinutes || kind < 1 || kind > 9) continue;
    const auto number = item[3].get<std::int64_t>();
    list.place(static_cast<int>(m),
               EventEntry{static_cast<int>(kind), item[2].get<std::string>(),
                          static_cast<int>(std::clamp<std::int64_t>(number, 0, 1 << 20))});
  }
  return list;
}

}  // namespace tovik
