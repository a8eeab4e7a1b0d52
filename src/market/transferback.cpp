/*
 * Draws the stall picture at fixed layout coordinates, at a depth set once on creation.
 */
#include "market/transferback.h"

#include "market/market_layout.h"
#include "platform/world.h"
#include "ui/draw.h"

namespace tovik {

using namespace marketlayout;

void TransferBack::onCreate() { depth = 10; }

void TransferBack::onDraw(Canvas& c) { drawPicture(c, world(), "spr_market_stall", kStallX, kStallY, kStallW, kStallH); }

}  // namespace tovik
