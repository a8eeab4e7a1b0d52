#pragma once
// The cup rooms' developer buttons, shown only when the game runs with --dev: one stage on, and
// back to the first stage. Each changes the stage, has the profile saved and shows the room again.
#include "profile/developer_buttons.h"

namespace tovik {

class PlayerData;

class CupDevButton : public DevButton {
public:
  using DevButton::DevButton;

protected:
  virtual void changeStage(PlayerData& pd) = 0;
  void act() final;
  void onOwnTimer(int k) final;
};

// "cupstage+1": the next stage (the first one at career level 0).
class CupStagePlus : public CupDevButton {
public:
  CupStagePlus() : CupDevButton("cupstage+1") {}

protected:
  void changeStage(PlayerData& pd) override;
};

// "restart cup": back to the first stage.
class Min2Games : public CupDevButton {
public:
  Min2Games() : CupDevButton("restart cup") {}

protected:
  void changeStage(PlayerData& pd) override;
};

}  // namespace tovik
