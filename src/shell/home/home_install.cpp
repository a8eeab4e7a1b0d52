// The home screen's panel, cash-in button and notice panel; the squad screen's help; the feature
// vote on the cup-select screen.
#include "game/install.h"
#include "game/screens.h"
#include "platform/host.h"
#include "platform/world.h"
#include "shell/help/callforhelp.h"
#include "shell/help/popuphelp.h"
#include "shell/help/vote.h"
#include "shell/home/claimtutorial.h"
#include "shell/home/home_layout.h"
#include "shell/home/homeui.h"
#include "shell/home/noticepanel.h"
#include "shell/kinds.h"

namespace tovik {

namespace {

// The help button in the squad screen's upper right corner, right above the formation buttons and
// left of the home button.
constexpr double kHelpX = 1400, kHelpY = 256;
// The vote's row under the cup-select strip's current tile, where the on-your-way plate stands
// once the vote is cast.
constexpr double kVoteY = 650;
constexpr double kVoteX[] = {690, 950, 1210};

void registerVote(World& w) {
  // The family's own event is the first option's; the members differ in their event, label and
  // picture.
  w.registerKind<Vote>(kind::vote);
  const struct {
    const char* kind;
    const char* event;
    const char* label;
  } options[] = {{kind::vote1, "Vote:nextfeature:gameplay", "GAMEPLAY"},
                 {kind::vote2, "Vote:nextfeature:matchgrip", "MATCH CONTROL"},
                 {kind::vote3, "Vote:nextfeature:content", "MORE CONTENT"}};
  int icon = 0;
  for (const auto& o : options) {
    w.registerKind<Vote>(o.kind, kind::vote, [o, icon](Vote& v) {
      v.event = o.event;
      v.label = o.label;
      v.icon = icon;
      if (icon == 0) v.heading = "VOTE FOR OUR NEXT FEATURE!";
    });
    ++icon;
  }
}

}  // namespace

void installHome(Host& host) {
  World& w = host.world();
  w.registerKind<HomeUI>(kind::homeUI);
  w.registerKind<ClaimTutorial>(kind::claimtutorial);
  w.registerKind<NoticePanel>(kind::noticepanel);
  w.registerKind<CallForHelp>(kind::callforhelp);
  w.registerKind<PopupHelp>(kind::popuphelp);
  registerVote(w);

  using namespace homelayout;
  // The panel first: the cash-in button takes its state from it.
  w.extendScreen(screen::Room2_mainmenu,
                 {{kind::homeUI, kPanelX, kPanelY, {}},
                  {kind::claimtutorial, kCashInX, kCashInY, {}},
                  {kind::noticepanel, kNoticeX, kNoticeY, {}}},
                 // Whatever the screen placed after the panel, the squad's rating waits for the
                 // bonus.
                 [](World& world) { HomeUI::hideSquadRating(world); });
  w.extendScreen(screen::Room4_team, {{kind::callforhelp, kHelpX, kHelpY, {}}});
  w.extendScreen(screen::Room3_cupselect, {{kind::vote1, kVoteX[0], kVoteY, {}},
                                           {kind::vote2, kVoteX[1], kVoteY, {}},
                                           {kind::vote3, kVoteX[2], kVoteY, {}}});
}

}  // namespace tovik
