#pragma once
// Where the things of a cup room stand, in play-area units (the always-visible centre is
// 208..1542 x 125..875; the menu column is left of 360, the header bar above 222).
namespace tovik::cuplayout {

// The information panel on the left half.
constexpr double kInfoX = 660, kInfoY = 550, kInfoW = 490, kInfoH = 560;
// The right half: the entry button, or the column of stage tiles on its backdrop.
constexpr double kListX = 1160, kListY = 550, kListW = 420, kListH = 560;
constexpr double kEntryY = 560, kEntryW = 400, kEntryH = 150;
constexpr double kTileW = 380, kTileH = 78;
constexpr double kTileStep = 84;
// The board's letter, over the whole view.
constexpr double kBoardX = 875, kBoardY = 545, kBoardW = 844, kBoardH = 600;
// The developer buttons, under the panel.
constexpr double kDevY = 855, kDevX1 = 560, kDevX2 = 830;

// Centre of the tile of stage n (1..10) in a column of `stages`, centred on the backdrop.
constexpr double tileY(int n, int stages) { return kListY + (n - 1 - (stages - 1) / 2.0) * kTileStep; }

}  // namespace tovik::cuplayout
