/*
 * Opens url on a tap inside a fixed box; without a device the tap does nothing.
 */
#include "shell/startup/morezamfiro.h"

#include "platform/device.h"
#include "platform/world.h"

namespace tovik {

void MoreZamfiro::onCreate() { hitBox = Box{-120, -60, 120, 60}; }

void MoreZamfiro::onTap(Point) {
  if (svc().device) svc().device->openUrl(url, true);
}

}  // namespace tovik
