/*
 * Answers the game's network, text entry and browser calls through getifaddrs and SDL, and turns
 * the time stamps passed in after each logic frame into a frame rate and a pause state.
 */
#include "platform/sdl/sdl_device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace tovik::sdl {

bool SdlDevice::interfaceUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return true;  // cannot tell: do not cut the game off
  bool up = false;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    if (!a->ifa_addr) continue;
    if ((a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK)) {
      up = true;
      break;
    }
  }
  freeifaddrs(list);
  return up;
}

bool SdlDevice::connected() const {
  if (!Device::connected()) return false;
  // Asked often by the game; the interfaces are looked at once a second.
  std::uint64_t now = SDL_GetTicks64();
  // Without checked_, calls in SDL's first second would return the initial true without looking.
  if (!checked_ || now - checkedAt_ >= 1000) {
    up_ = interfaceUp();
    checkedAt_ = now;
    checked_ = true;
  }
  return up_;
}

void SdlDevice::startTextInput() {
  Device::startTextInput();
  SDL_StartTextInput();
}

void SdlDevice::stopTextInput() {
  Device::stopTextInput();
  SDL_StopTextInput();
}

void SdlDevice::frameDone(std::uint64_t nowMs) {
  wasAway_ = background_;
  stamps_.push_back(nowMs);
  while (stamps_.size() > 2 && stamps_.back() - stamps_.front() > 1000) stamps_.pop_front();
  // Intervals are counted, not stamps: 61 stamps spanning 1000 ms give 60 fps. With one stamp or
  // no time elapsed, the previous rate stays, which also avoids dividing by zero.
  if (stamps_.size() >= 2 && stamps_.back() > stamps_.front())
    fps_ = (stamps_.size() - 1) * 1000.0 / static_cast<double>(stamps_.back() - stamps_.front());
}

void SdlDevice::launchBrowser(const std::string& url, bool) {
  if (SDL_OpenURL(url.c_str()) != 0) SDL_Log("tovik: cannot open %s: %s", url.c_str(), SDL_GetError());
}

}  // namespace tovik::sdl
