#pragma once
// The manager's tools for each half: the tactic slider and its toggles, the coach and the team
// talk, the doctor, the coach boost and the gift of the live half, the booster packs of the shop,
// and the star ratings of both teams.
namespace tovik {

class World;

// Registers their kinds and places them on the match-preparation, squad and nutrition screens.
void installManaging(World& w);

}  // namespace tovik
