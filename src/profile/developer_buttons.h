#pragma once
// The developer buttons of the shop screen, shown only when the game runs with --dev.
#include <string>

#include "platform/component.h"

namespace tovik {

class Host;

// A button with a label drawn on its picture; greys for 30 frames when tapped.
class DevButton : public Component {
public:
  explicit DevButton(std::string label) : label_(std::move(label)) {}
  void onCreate() override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;
  void onTimer(int k) override;
  const std::string& label() const { return label_; }

protected:
  virtual void act() = 0;
  virtual void onOwnTimer(int) {}
  static constexpr int kTintTimer = 0;

private:
  std::string label_;
};

// "Clear Data": the club starts anew 30 frames later.
class Cleardata : public DevButton {
public:
  Cleardata() : DevButton("Clear Data") {}

protected:
  void act() override;
};

// "reset matchcount": 40 lost matches and nothing else, then the game restarts.
class Clearwinslosses : public DevButton {
public:
  Clearwinslosses() : DevButton("reset matchcount") {}

protected:
  void act() override;
  void onOwnTimer(int k) override;
};

// "Manager level +1": one career level more, saved, and the screen shown again.
class Managerlevelplus : public DevButton {
public:
  Managerlevelplus() : DevButton("Manager level +1") {}

protected:
  void act() override;
  void onOwnTimer(int k) override;
};

// Registers the three kinds and puts them on the shop screen.
void installDeveloperButtons(Host& host);

}  // namespace tovik
