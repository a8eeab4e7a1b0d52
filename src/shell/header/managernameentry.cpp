#include "shell/header/managernameentry.h"

#include <string>

#include "platform/device.h"
#include "platform/utf8.h"
#include "platform/world.h"
#include "shell/header/managerbutton.h"
#include "ui/draw.h"

namespace tovik {

void ManagerNameEntry::onCreate() { depth = kEntryDepth; }

void ManagerNameEntry::onDraw(Canvas& c) {
  drawDimmer(c, world());
  drawPanel(c, world(), x, y + 30, 900, 470);

  const std::string& text = svc().device->typed();
  TextDraw t = centredText(text, Font::Title32, x, y - 70);
  drawShadowText(c, t);
  t.font = Font::Body24;
  t.y = y;
  t.text = "Type to adjust your name (max. 18 chars) ";
  drawShadowText(c, t);
  // The length on a dark plate of its own, so that its green or red stands out from the panel.
  const std::size_t len = utf8Length(text);
  t.font = Font::Body19;
  t.y = y + 50;
  drawStretched(c, world(), "spr_header_panel", x, t.y + 2, 360, 52);
  t.text = "Current name length: " + std::to_string(len);
  t.color = len <= ManagerButton::kNameMax ? kNameFitsColour : kNameTooLongColour;
  drawShadowText(c, t);
}

}  // namespace tovik
