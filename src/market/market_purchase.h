#pragma once
// A purchase of a player for funds, shared by the market's buy button and the special offer's,
// and the claim of a reward player, which joins the squad the same way for nothing.
#include <cstdint>
#include <functional>
#include <string>

namespace tovik {

class World;

enum class PurchaseOutcome { Bought, NotEnoughMoney, NoRoom };

struct PurchaseTerms {
  std::int64_t playerNumber = 0;
  std::int64_t price = 0;
  bool zeroBalanceAllowed = false;  // the special offer sells for the last unit of funds
  bool counted = false;             // a market purchase raises the count of save_file2.txt
  bool noFunds = false;             // a claim: the funds are neither asked for nor taken
  std::string event;                // an analytics event sent at the start, if any
  // Runs once the player stands in the stored squad and his ownership is written (a claim frees
  // his queue slot here, last, so that a kill never loses him).
  std::function<void(World&)> joined;
};

// Buys a player with the club's funds and its highest empty squad slot as they are now. Bought:
// the club is saved first (baseplayers.dat), then the owned players, so that a kill in between
// never leaves a player owned but not in the squad (and the one it leaves in the squad unowned is
// taken all the same: marketfile::isTaken); the player's slot is marked for the squad screen's
// burst and the deal is told. Otherwise nothing is written, the failure is told and the
// current screen restarts.
PurchaseOutcome purchase(World& w, const PurchaseTerms& terms);

}  // namespace tovik
