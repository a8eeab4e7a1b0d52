#pragma once
// The start-up screens and their components: loading, consent, title, the links to the privacy
// policy and the video channel, and the display scaling.
#include <string>

#include "platform/component.h"

namespace tovik {

class Host;

// The loading screen's running silhouette and pulsing "LOADING"; leads on after 120 frames.
class Gameloader : public Component {
public:
  void onCreate() override;
  void onDraw(Canvas&) override {}
  void onDrawOverlay(Canvas& c) override;
  void onTimer(int k) override;
  static constexpr int kLoadingFrames = 120;

private:
  int drawn_ = 0;
};

// The consent screen's PLAY button with its text: a tap stores consent and leads on.
class Gdprscreen_1 : public Component {
public:
  void onCreate() override;
  void onDrawOverlay(Canvas& c) override;
  void onTap(Point) override;
  void onTimer(int k) override;
  static constexpr int kLeaveFrames = 15;
  static constexpr int kTintFrames = 30;
  static const char* const kText;

protected:
  virtual const char* text() const { return kText; }
  virtual bool shadow() const { return true; }
};

// The consent screen of the maker's other game: its own text without a shadow, and a loading
// picture over everything until the game runs smoothly.
class Gdprscreen : public Gdprscreen_1 {
public:
  void onCreate() override;
  void onStep() override;
  void onDrawOverlay(Canvas& c) override;
  static const char* const kText;

protected:
  const char* text() const override { return kText; }
  bool shadow() const override { return false; }

private:
  bool loading_ = true;
};

// The privacy-policy link: a tap opens the policy in the browser.
class Readlink_1 : public Component {
public:
  std::string url;  // the policy's address, from the game's settings
  void onCreate() override;
  void onDraw(Canvas& c) override;
  void onTap(Point) override;
};

class Readlink : public Readlink_1 {};

// The title logo: a tap leads to the home screen 5 frames later.
class Logo : public Component {
public:
  void onCreate() override;
  void onTap(Point) override;
  void onTimer(int k) override;
  static constexpr int kLeaveFrames = 5;
};

// Leads on to the next start-up screen a second after it appears.
class Autoadvance : public Component {
public:
  void onCreate() override;
  void onDraw(Canvas&) override {}
  void onTimer(int k) override;
  static constexpr int kFrames = 60;
};

// An invisible tap area that opens the maker's video channel in a new browser window.
class MoreZamfiro : public Component {
public:
  std::string url;  // the channel's address, from the game's settings
  void onCreate() override;
  void onDraw(Canvas&) override {}
  void onTap(Point) override;
};

// Fits the play area to the window once, at start, so that its safe centre is always seen.
class ScaleController : public Component {
public:
  void onCreate() override;
  void onDraw(Canvas&) override {}
  void dumpFields(nlohmann::json& out) const override;

  double Safe_Width = 1334, Safe_Height = 750;
  double Base_Width = 1750, Base_Height = 1000;
  double Window_Width = 0, Window_Height = 0;
  double Aspect = 1;
  double View_Width = 0, View_Height = 0;
  double topLeftX = 0, topLeftY = 0;
};

// A screen's background picture, behind everything else.
class StartupBackdrop : public Component {
public:
  void onCreate() override { depth = 10000; }
};

// Registers the start-up kinds and screens and adds the display scaling to the game start.
void installStartup(Host& host);

}  // namespace tovik
