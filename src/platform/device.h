#pragma once
// What the game asks of the device.
#include <string>

namespace tovik {

class Device {
public:
  virtual ~Device() = default;
  virtual bool connected() const { return connected_; }
  void setConnected(bool c) { connected_ = c; }
  virtual bool paused() const { return false; }
  virtual double fps() const { return 60; }

  // Text entry: the desktop keyboard, the on-screen keyboard on a phone.
  virtual void startTextInput() { textInput_ = true; }
  virtual void stopTextInput() { textInput_ = false; }
  bool textInputActive() const { return textInput_; }
  // The text typed so far (the game sets it to the current name when the entry opens).
  std::string& typed() { return typed_; }
  // True once per press of Enter while text entry is on.
  bool takeEnter() { bool e = enter_; enter_ = false; return e; }
  void pressEnter() { enter_ = true; }
  void typeText(const std::string& s) { if (textInput_) typed_ += s; }
  void backspace();

  virtual int windowWidth() const { return windowW_; }
  virtual int windowHeight() const { return windowH_; }
  void setWindowSize(int w, int h) { windowW_ = w; windowH_ = h; }

  // Opens an address in the browser; only http and https addresses are opened.
  bool openUrl(const std::string& url, bool newWindow = false);
  const std::string& lastOpenedUrl() const { return lastUrl_; }

  static bool isWebAddress(const std::string& url);

protected:
  virtual void launchBrowser(const std::string& /*url*/, bool /*newWindow*/) {}

private:
  bool connected_ = true;
  bool textInput_ = false;
  bool enter_ = false;
  std::string typed_;
  int windowW_ = 1334, windowH_ = 750;
  std::string lastUrl_;
};

}  // namespace tovik
