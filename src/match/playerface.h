#pragma once
// The event card `playerface`: for a goal, a card or a penalty, a caption over the commentary box
// in the side's kit colour, with the event player's portrait in a medallion at the left, the
// event's text in the middle and its mark at the right ("GOAL!", the referee's cards, the missed
// penalty). The board opens it 400 frames after the event started; it lives 120 frames and goes
// at once when the half's playback ends. A goal's or a penalty goal's card flashes white every 10
// frames: the kit colour washed almost white, so that the white text stays readable.
#include <string>

#include "match/live_extras.h"
#include "match/metext.h"
#include "platform/canvas.h"
#include "platform/component.h"

namespace tovik {

class Playerface : public Component {
 public:
  static constexpr int kLife = 0;
  static constexpr int kFlicker = 1;
  static constexpr int kLifeFrames = 120;
  static constexpr int kFlickerFrames = 10;
  // The medallion with the portrait (rising a little over the box's edges), and the mark's middle.
  static constexpr double kFaceX = Metext::kBoxX - Metext::kBoxW / 2 + 108, kFaceY = Metext::kBoxY - 6;
  static constexpr double kMedalSize = 200;
  static constexpr double kMarkX = Metext::kBoxX + Metext::kBoxW / 2 - 130;
  static constexpr double kPortraitScale = 1.2;
  static constexpr double kFlashAlpha = 0.5;  // the white over the kit colour while it flashes
  static constexpr const char* kMedalSprite = "spr_live_event";  // frame = event kind - 1
  static constexpr const char* kPenaltyMissSprite = "spr_live_penalty_miss";

  int type = 0;              // the event kind the card tells
  bool flits = false;        // the flash: the box is white while true
  int side = 1;              // 1 the club, 2 the opponent
  std::string portrait;      // the event player's face
  Color color1, color2;      // the club's shirt and the opponent's kit

  void onCreate() override;
  void onStep() override;
  void onTimer(int k) override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

  // The kinds that get a card: goals, cards and penalties; a missed chance, the kick-off and a
  // filler get none.
  static bool hasCard(int kind);
  // The event text shown: the side's event line without its kind digit.
  std::string eventText() const;

 private:
  void drawMark(Canvas& c);
  // The event text as last drawn, scaled to fit between the medallion and the mark; measured again
  // only when the text changes.
  TextDraw caption_;
};

}  // namespace tovik
