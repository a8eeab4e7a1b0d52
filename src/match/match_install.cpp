// The match area: the opponent, the match controls, the scouting report, the commentary box, the
// live match's event card, marker and figures, the boards' statistics toggle, the penalty
// shoot-out and the manager's tools for each half.
#include "game/install.h"
#include "game/screens.h"
#include "match/clickmatchday.h"
#include "match/field.h"
#include "match/field_figure.h"
#include "match/kinds.h"
#include "match/livesim.h"
#include "match/managing_install.h"
#include "match/matchdaypopup.h"
#include "match/metext.h"
#include "match/opponent.h"
#include "match/penaltybar.h"
#include "match/playerface.h"
#include "match/runsim.h"
#include "match/scoreboard.h"
#include "match/switchdata.h"
#include "match/tiebreak.h"
#include "platform/host.h"
#include "platform/world.h"

namespace tovik {

void installMatch(Host& host) {
  World& w = host.world();
  w.registerKind<Opponent>(kind::opponent);
  w.registerKind<Field>(kind::field);
  w.registerKind<Runsim>(kind::runsim);
  w.registerKind<ClickMatchday>(kind::clickmatchday);
  w.registerKind<MatchdayPopup>(kind::matchdaypopup);
  w.registerKind<Scoreboard>(kind::scoreboard);
  w.registerKind<Metext>(kind::metext);
  w.registerKind<Switchdata>(kind::switchdata);
  w.registerKind<Tiebreak>(kind::tiebreak);
  w.registerKind<PenaltyBar>(kind::penaltybar);
  w.registerKind<Playerface>(kind::playerface);
  w.registerKind<Livesim>(kind::livesim);
  const struct {
    const char* kind;
    const FigureSettings* settings;
  } figures[] = {{kind::fieldrunnersmal, &FieldFigure::kSmallRunner},
                 {kind::fieldflyer, &FieldFigure::kFlyer},
                 {kind::fieldrunner, &FieldFigure::kRunner}};
  for (const auto& f : figures)
    w.registerKind<FieldFigure>(f.kind, "", [s = f.settings](FieldFigure& c) { c.settings = s; });
  // The pitch panel brings the controller and the SCOUT button one frame after the screen opens.
  w.extendScreen(screen::Room4_team_matchprep, {{kind::field, 0, 0, {}}});
  installManaging(w);
}

}  // namespace tovik
