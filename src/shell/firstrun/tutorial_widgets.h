#pragma once
// Small drawing helpers shared by the shell's buttons and panels.
#include <string>

#include "platform/canvas.h"
#include "platform/component.h"

namespace tovik {

// Scales a component's picture to fit a box of w x h play-area units (keeping its proportions).
// A picture the art library does not know gets the box itself as its tap area, so the button can
// still be tapped where it stands.
void fitPicture(Component& c, double w, double h);

// Draws a picture stretched to fill a w x h box centred on (x, y) exactly (panels); nothing when the
// art library lacks it.
void drawStretched(Canvas& canvas, const Component& c, const std::string& sprite, double x, double y, double w,
                   double h, Color tint = colors::white, double alpha = 1, bool silhouette = false);

// A button's title: centred on (x, y), white over a black shadow 2 right and 2 lower.
void drawTitle(Canvas& canvas, const std::string& title, double x, double y, Font font = Font::Body24);

}  // namespace tovik
