/*
 * Types a text onto a panel in two halves: onStep advances a fractional typewriter_index, and
 * onDraw works out the visible part from it anew. typeText starts over by setting the index to 0.
 * No split lines are kept between draws, so changing the text needs no other update.
 */
#include "shell/firstrun/typewriter.h"

#include <cmath>
#include <vector>

#include "platform/numbers.h"
#include "platform/utf8.h"
#include "platform/world.h"
#include "ui/draw.h"

namespace tovik {

namespace {
constexpr Color kInside = Color::rgb(24, 44, 86);
}

void Typewriter::onStep() {
  // The index can end past the length: at 0.3 a step, 10 characters take 34 steps and stop at
  // 10.2. onDraw therefore limits the count to the length.
  if (approxLt(typewriter_index, static_cast<double>(utf8Length(text_to_display)))) {
    typewriter_index += kSpeed;
    ++talking;
  } else {
    // Zero puts Tovik back on his first picture; while typing, counts 0 to 7 show the first and 8
    // to 15 the second.
    talking = 0;
  }
}

void Typewriter::typeText(const std::string& text) {
  text_to_display = text;
  typewriter_index = 0;
}

void Typewriter::onDraw(Canvas& c) {
  // The panel's frame around a dark inside, so the white text reads well.
  drawStretched(c, world(), "spr_panel", x, y, panelW, panelH);
  drawStretched(c, world(), "spr_panel", x, y, panelW - 44, panelH - 44, kInside, 0.93, true);
  // Tovik talks (his two pictures in turn) while the text types.
  drawPicture(c, world(), tovikSprite, tovikX, tovikY, tovikW, tovikH, colors::white, 1, (talking / 8) % 2);
  std::size_t len = utf8Length(text_to_display);
  // The tolerance keeps 0.3 x 10 from showing as 2 characters.
  double shown = std::floor(typewriter_index + kEpsilon);
  std::size_t n = shown <= 0 ? 0 : static_cast<std::size_t>(shown);
  if (n > len) n = len;
  // Cutting by characters rather than bytes keeps a multi-byte character whole.
  std::string visible = utf8Left(text_to_display, n);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    std::size_t nl = visible.find('\n', start);
    lines.push_back(visible.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  TextDraw t;
  t.font = Font::Body24;
  t.halign = HAlign::Center;
  t.valign = VAlign::Top;
  t.x = x;
  double top = y - panelH / 2 + textTop;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // An empty line is not drawn but still counts in i, so it keeps its 50 units of height.
    if (lines[i].empty()) continue;
    t.text = lines[i];
    t.y = top + kLineSpacing * static_cast<double>(i);
    drawShadowText(c, t, 2, 2);
  }
}

}  // namespace tovik
