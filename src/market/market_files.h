#pragma once
// The market's files in the save folder: the owned players, the listed offers, the refresh's due
// time and the purchase count.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/storage.h"
#include "platform/value.h"

namespace tovik {
class PlayerData;
}

namespace tovik::marketfile {

// Every player bought on the market, bought as the special offer or claimed: key and value the
// player number.
inline constexpr char kOwned[] = "transferdata.dat";
// The five listed offers: keys "1".."5", each the player number listed in that slot.
inline constexpr char kListed[] = "tl_nummerlist.dat";
// The due time of the next allowed refresh.
inline constexpr char kRefreshDue[] = "save_file1.txt";
// Market purchases since the last refill.
inline constexpr char kPurchaseCount[] = "save_file2.txt";

// The owned players as the market's controller reads them: a missing file is made holding the
// one entry "0" (no player) and saved.
ValueMap loadOwnedOrCreate(Storage& st);
// The same for every other reader: a missing file is an empty map.
ValueMap loadOwned(const Storage& st);
bool isOwned(const ValueMap& owned, std::int64_t number);
// Owned, or standing in the club's squad: a purchase or claim saves the club before the owned
// players, so a kill between the two leaves him in the squad without ownership. Such a player is
// not offered or claimable again (a second purchase would put him into two slots).
bool isTaken(const ValueMap& owned, const PlayerData* club, std::int64_t number);
// Adds a player to the owned players and saves them; false when the save failed.
bool addOwned(Storage& st, std::int64_t number);

// The listed player of offer slot k (1..5), if the slot has a key.
std::optional<std::int64_t> listedIn(const ValueMap& listed, int slot);

// One more market purchase, when the count's file exists. A stored count below 0 or past a
// million is held to that range first.
void countPurchase(Storage& st);

}  // namespace tovik::marketfile
