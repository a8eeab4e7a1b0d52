#pragma once
// The drawing helpers the game's screens share: shadowed and centred texts, pictures fitted or
// stretched into a box, buttons with their labels, and the dark panel under white texts.
#include <string>

#include "platform/canvas.h"

namespace tovik {

class Component;
class World;

// --- texts

// A text centred on (x, y) in the given font, white unless changed.
TextDraw centredText(std::string text, Font font, double x, double y);

// A line at (x, y), centred vertically, aligned by h, at a scale and in a colour.
TextDraw cardText(const std::string& s, Font f, double x, double y, HAlign h, double scale = 1,
                  Color colour = colors::white);

// Narrows a line, when it must, so that it is at most `width` wide (a width of 0 or less: as it is).
void fitText(Canvas& c, TextDraw& t, double width);

// Text drawn twice for a shadow: black dy lower (and dx right), then in its own colour.
void drawShadowText(Canvas& c, TextDraw d, double dx = 0, double dy = 2);

// A button's title: centred on (x, y), white over a black shadow 2 right and 2 lower.
void drawTitle(Canvas& c, const std::string& title, double x, double y, Font font = Font::Body24);

// --- pictures

// Draws a picture scaled to fit a w x h box centred on (x, y), keeping its proportions, whatever
// its origin; nothing when the art lacks it.
void drawPicture(Canvas& c, World& w, const std::string& sprite, double x, double y, double boxW, double boxH,
                 Color tint = colors::white, double alpha = 1, int frame = 0);

// Draws a picture stretched to fill a w x h box centred on (x, y) exactly; nothing when the art
// lacks it.
void drawStretched(Canvas& c, World& w, const std::string& sprite, double x, double y, double boxW, double boxH,
                   Color tint = colors::white, double alpha = 1, bool silhouette = false);

// Scales a component's own picture to fit a box of w x h play-area units (keeping its proportions).
// A picture the art library does not know gets the box itself as its tap area, so the button can
// still be tapped where it stands.
void fitPicture(Component& c, double w, double h);

// --- buttons and panels

// A button: its picture fitted to the box and its label centred on it over a shadow.
void drawButton(Canvas& c, World& w, const std::string& sprite, double x, double y, double boxW, double boxH,
                const std::string& label, Color tint = colors::white);

// The panel under an entry or a card's details, darkened so that white texts stand out on it.
void drawPanel(Canvas& c, World& w, double x, double y, double boxW, double boxH);

// The screen-dimming overlay over the whole view: a popup draws it over the frozen screen beneath
// and then itself on top.
void drawDimmer(Canvas& c, World& w);

}  // namespace tovik
