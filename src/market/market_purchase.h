#pragma once
// A purchase of a player for funds, shared by the market's buy button and the special offer's.
#include <cstdint>

namespace tovik {

class World;

enum class PurchaseOutcome { Bought, NotEnoughMoney, NoRoom };

struct PurchaseTerms {
  std::int64_t playerNumber = 0;
  std::int64_t price = 0;
  bool zeroBalanceAllowed = false;  // the special offer sells for the last unit of funds
  bool counted = false;             // a market purchase raises the count of save_file2.txt
};

// Buys a player with the club's funds and its highest empty squad slot as they are now. Bought:
// the club is saved first (baseplayers.dat), then the owned players, so that a kill in between
// never leaves a player owned but not in the squad; the player's slot is marked for the squad
// screen's burst and the deal is told. Otherwise nothing is written, the failure is told and the
// current screen restarts.
PurchaseOutcome purchase(World& w, const PurchaseTerms& terms);

}  // namespace tovik
