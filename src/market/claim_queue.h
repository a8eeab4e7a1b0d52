#pragma once
// claimplayers.dat: the reward players won with a cup final and not yet claimed.
namespace tovik {

class World;

// Puts a reward player (204, 205 or 206) into the claim queue; makes the file when it is missing.
void queueRewardPlayer(World& world, int number);

}  // namespace tovik
