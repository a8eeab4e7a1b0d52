/*
 * Ties the manager's tools to their kind names and then adds some of them to three screens.
 * Several kinds share one class and differ only in the fields a small callback sets. The team
 * talk, its close button, the coach boost, the gift, the pack feedback and the opponent's rating
 * are registered here but put on no screen by this code.
 */
#include "match/managing_install.h"

#include "game/screens.h"
#include "match/boosters/boosters.h"
#include "match/boosters/buydrink.h"
#include "match/boosters/doctor.h"
#include "match/boosters/matchboost.h"
#include "match/boosters/special.h"
#include "match/kinds.h"
#include "match/managing_layout.h"
#include "match/ratings/teamrating.h"
#include "match/tactics/coach.h"
#include "match/tactics/exittalk.h"
#include "match/tactics/parkbus.h"
#include "match/tactics/slider.h"
#include "match/tactics/teamtalk.h"
#include "platform/world.h"

namespace tovik {

using namespace managinglayout;

void installManaging(World& w) {
  w.registerKind<Slider>(kind::slider);
  w.registerKind<Parkbus>(kind::parkbus);
  // The same class as parkbus, turned into the opposite toggle by its fields: a change to Parkbus
  // therefore affects both. On the match-preparation screen they stand 214 either side of the
  // slider's 780, at 566 and 994.
  w.registerKind<Parkbus>(kind::kamikaze, "", [](Parkbus& t) {
    t.plain = tactic::attacking;
    t.extreme = tactic::kamikaze;
    t.picture = "spr_kamikaze";
    t.toggleFrame = 1;
  });
  w.registerKind<Coach>(kind::coach);
  w.registerKind<Teamtalk>(kind::teamtalk);
  w.registerKind<Exittalk>(kind::exittalk);
  w.registerKind<Doctor>(kind::doctor);
  w.registerKind<Matchboost>(kind::matchboost);
  w.registerKind<Special>(kind::special);
  w.registerKind<Buydrink>(kind::buydrink);
  // The second pack reuses Buydrink with its own amount and texts. The 4 in bought1 is plain text,
  // so changing amount means changing that message too.
  w.registerKind<Buydrink>(kind::buylasagna, "", [](Buydrink& p) {
    p.lasagna = true;
    p.amount = 4;
    p.bought1 = "4  inhalers added to your total.";
    p.bought2 = "That'l help in the next match!";
    p.poor1 = "Not enough money for inhalers";
    p.poor2 = "Better get some cash";
    p.analyticsEvent = "claim:funds:pasta";
  });
  w.registerKind<Boosters>(kind::boosters);
  w.registerKind<Teamrating>(kind::teamrating);
  // Only hometeam separates this rating from the squad's; the class is shared.
  w.registerKind<Teamrating>(kind::opponentrating, "", [](Teamrating& r) { r.hometeam = false; });

  // The preparation of each half: the coach and the doctor, then the tactic's toggles and slider
  // along the top of the pitch.
  w.extendScreen(screen::Room4_team_matchprep, {{kind::coach, kCoachX, kBandY, {}},
                                                {kind::doctor, kDoctorX, kBandY, {}},
                                                {kind::parkbus, kParkbusX, kSliderY, {}},
                                                {kind::kamikaze, kKamikazeX, kSliderY, {}},
                                                {kind::slider, kSliderX, kSliderY, {}}});
  // Between matches the coach only tells when a talk can be given; the squad's rating shows its
  // way to the next star.
  w.extendScreen(screen::Room4_team, {{kind::coach, kSquadCoachX, kSquadCoachY, {}},
                                      {kind::teamrating, kSquadRatingX, kSquadRatingY, {}}});
  // Both packs stand at the same height, 340 units apart.
  w.extendScreen(screen::Room_shop2,
                 {{kind::buydrink, kDrinkPackX, kPackY, {}}, {kind::buylasagna, kLasagnaPackX, kPackY, {}}});
}

}  // namespace tovik
