/*
 * Lays out the claim cards from the stored queue. Each slot's number picks a card kind, and the
 * running card count, not the slot number, picks the position, so skipped slots leave no gaps.
 */
#include "market/claimcontroller.h"

#include <nlohmann/json.hpp>

#include "market/claim_layout.h"
#include "market/claim_queue.h"
#include "market/kinds.h"
#include "market/transferplayerfree.h"
#include "platform/world.h"

namespace tovik {

using namespace claimlayout;

const char* ClaimController::cardKind(std::int64_t number) {
  switch (number) {
    case 204: return kind::transferplayer204;
    case 205: return kind::transferplayer205;
    case 206: return kind::transferplayer206;
    default: return nullptr;
  }
}

void ClaimController::onCreate() {
  const ClaimQueue q = loadClaimQueue(*svc().storage);
  claimable = q.claimable;
  for (int p = 1; p <= claimfile::kSlots; ++p) {
    // A slot holding anything but a reward player shows nothing.
    const char* k = cardKind(q.player(p));
    if (!k) continue;
    // Integer division gives the column and the remainder the row: the eighth card (cards = 7)
    // goes to column 1, row 2, at x 1170, y 556.
    const double cx = kFirstX + (cards / kPerColumn) * kColumnStep;
    const double cy = kFirstY + (cards % kPerColumn) * kRowStep;
    if (auto* card = world().create<TransferPlayerFree>(k, cx, cy)) card->plaats = p;
    ++cards;
  }
}

void ClaimController::dumpFields(nlohmann::json& out) const {
  out["claimable"] = claimable;
  out["cards"] = cards;
}

}  // namespace tovik
