/*
 * Measures the window once, records the fit for dumpFields and applies it to the world's view.
 * With no device the size passed to fitDisplay is 0 by 0.
 */
#include "shell/startup/scalecontroller.h"

#include <nlohmann/json.hpp>

#include "platform/device.h"
#include "platform/display.h"
#include "platform/world.h"

namespace tovik {

void ScaleController::onCreate() {
  longLived = true;
  int w = svc().device ? svc().device->windowWidth() : 0;
  int h = svc().device ? svc().device->windowHeight() : 0;
  DisplayFit fit = fitDisplay(w, h);
  Window_Width = w;
  Window_Height = h;
  Aspect = fit.aspect;
  // Window size and aspect are already recorded here, but View_Width, View_Height and the top-left
  // corner keep their zeros.
  if (!fit.landscape) return;  // a portrait window keeps the screens' own view
  View_Width = fit.viewW;
  View_Height = fit.viewH;
  topLeftX = fit.topLeftX;
  topLeftY = fit.topLeftY;
  applyDisplayFit(fit, world().view());
}

void ScaleController::dumpFields(nlohmann::json& out) const {
  out["Window_Width"] = Window_Width;
  out["Window_Height"] = Window_Height;
  out["Aspect"] = Aspect;
  out["View_Width"] = View_Width;
  out["View_Height"] = View_Height;
  out["topLeftX"] = topLeftX;
  out["topLeftY"] = topLeftY;
}

}  // namespace tovik
