#pragma once
// Where the manager's match tools stand: the tactic slider with its toggles, the coach and the
// doctor on the match-preparation screen, the coach and the star rating on the squad screen, the
// coach boost and the gift on the live screen, the two packs on the shop's nutrition screen, and
// the team-talk panel over any of them (play-area units).
namespace tovik::managinglayout {

// --- the match-preparation screen: one band along the top, over the top of the pitch and left of
// the controller's plate (x 1094 and on), clear of the attack row's cards (their tops at 232) and of
// the menu column below it (from y 240).
constexpr double kBandY = 179;  // the middle of the band (130 to 228)
// The coach and the doctor, each on its own plate, in the top left corner.
constexpr double kCoachX = 268, kDoctorX = 378;
constexpr double kToolW = 104, kToolH = 98;
// The tactic slider: its stops 150 either side of its x, its toggles just past the outer stops
// (each shows only at its stop's tactic), its arrow and its plate behind the whole group.
constexpr double kSliderX = 780, kSliderY = 160;
constexpr double kKnobSize = 46;
constexpr double kTrackW = 352, kTrackH = 52;  // the track's picture, its stops 150 from its middle
constexpr double kToggleSize = 60;
constexpr double kParkbusX = kSliderX - 150 - 64, kKamikazeX = kSliderX + 150 + 64;
constexpr double kCaptionY = 199;
constexpr double kArrowX = 503, kArrowBaseY = 212, kArrowW = 44, kArrowH = 64;  // at the balanced tactic
constexpr double kTacticPlateX = 752, kTacticPlateW = 594, kTacticPlateH = 98;
// Behind the cards (-900), so the park-the-bus pictures on the pitch lie under them; the toggles
// stand in front of the slider's plate.
constexpr int kSliderDepth = -850, kToggleDepth = -851, kToolDepth = -850;

// --- the squad screen: the coach over the back button, the star rating under the bench.
constexpr double kSquadCoachX = 1452, kSquadCoachY = 676;
constexpr double kSquadRatingX = 1240, kSquadRatingY = 806;

// --- the team-talk panel, in the middle of the visible area, and its close button at its corner.
constexpr double kTalkX = 875, kTalkY = 500;
constexpr double kTalkW = 900, kTalkH = 600;
constexpr double kExitX = kTalkX + kTalkW / 2 - 46, kExitY = kTalkY - kTalkH / 2 + 46;
constexpr double kExitSize = 84;
// Over everything on the screen, the header and the menu (-999, -1000) included; the close button
// in front of the panel.
constexpr int kTalkDepth = -1100, kExitDepth = -1101;

// --- the live screen: the coach boost right above the skip button (605 to 675, from x 1310), clear
// of Tovik's reaction, who leans on the commentary box's right end (1025 to 1285, from y 495), and
// of the two condition bars (to x 950); the gift to the right of the live score, higher up.
constexpr double kBoostX = 1420, kBoostY = 535, kBoostW = 220, kBoostH = 92;
constexpr double kGiftX = 1280, kGiftY = 345;
// In front of the live view (-1002), behind the commentary box (-1010).
constexpr int kBoostDepth = -1004, kGiftDepth = -1005;

// --- the nutrition screen: the two packs side by side under the shop's tabs.
constexpr double kPackY = 610, kDrinkPackX = 705, kLasagnaPackX = 1045;
constexpr double kPackW = 300, kPackH = 400;
// The pack feedback flies along the header towards the booster counts, in front of everything.
constexpr double kBoostersX = 950, kBoostersY = 200;
constexpr int kBoostersDepth = -2100;

}  // namespace tovik::managinglayout
