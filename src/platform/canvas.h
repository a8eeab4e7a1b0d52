#pragma once
// 2D drawing. Coordinates of the play area are play-area units (1750 x 1000); the screen overlay
// uses interface units (the view's size, origin at the view's top-left corner).
#include <cstdint>
#include <string>

namespace tovik {

struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  static constexpr Color rgb(int r, int g, int b) {
    return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
  }
  // A colour with its opacity in the top byte and the colour in the low 24 bits (0xAARRGGBB).
  static Color fromArgb(std::uint32_t argb);
  std::uint32_t argb() const { return (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b; }
  bool operator==(const Color&) const = default;
};

namespace colors {
constexpr Color white = Color::rgb(255, 255, 255);
constexpr Color black = Color::rgb(0, 0, 0);
constexpr Color pressed = Color::rgb(76, 76, 76);  // a tapped button's grey tint
constexpr Color shirtGreen = Color::rgb(0, 204, 0);
constexpr Color shirtBlue = Color::rgb(0, 127, 255);
constexpr Color shirtRed = Color::rgb(255, 63, 25);
}  // namespace colors

enum class Layer { PlayArea, Overlay };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// Fonts the game uses: the game font at several sizes, the commentary font and the score font.
enum class Font { Small14, Body19, Body24, Title32, Big40, Commentary24, Score100 };

struct SpriteDraw {
  std::string name;
  int frame = 0;
  double x = 0, y = 0;
  double xscale = 1, yscale = 1;  // negative mirrors
  double rotation = 0;            // degrees, counter-clockwise
  Color tint = colors::white;     // multiplied with the picture
  double alpha = 1;
  bool silhouette = false;        // draw the picture's shape in one flat colour (tint)
};

struct TextDraw {
  std::string text;
  Font font = Font::Body24;
  double x = 0, y = 0;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  Color color = colors::white;
  double alpha = 1;
  double scale = 1;
  double wrapWidth = -1;   // wrap to lines of at most this width; <= 0: no wrapping
  double lineSep = -1;     // distance between line tops; <= 0: the font's own
};

struct Size {
  double w = 0, h = 0;
};

// A picture captured from the screen, owned by whoever captured it.
using ImageId = int;

class Canvas {
public:
  virtual ~Canvas() = default;

  virtual void beginFrame() = 0;
  virtual void endFrame() = 0;
  virtual void setLayer(Layer layer) = 0;
  virtual Layer layer() const = 0;

  virtual void sprite(const SpriteDraw& d) = 0;
  virtual void text(const TextDraw& d) = 0;
  virtual void rect(double x1, double y1, double x2, double y2, Color c, double alpha, bool outline) = 0;
  // A bar gauge filled to percent (0..100) with a colour running from empty to full colour.
  virtual void bar(double x1, double y1, double x2, double y2, double percent, Color back, Color empty,
                   Color full, bool showBack) = 0;

  // The last frame drawn, at the window's pixel size. 0 when nothing can be captured.
  virtual ImageId captureLastFrame() = 0;
  virtual Size imageSize(ImageId id) const = 0;
  virtual void image(ImageId id, double x, double y, double xscale, double yscale, double alpha) = 0;
  virtual void freeImage(ImageId id) = 0;
  virtual int liveImages() const = 0;

  // Measures a text as text() would draw it (before scale).
  virtual Size textSize(const std::string& text, Font font, double wrapWidth, double lineSep) = 0;

  // Art groups: loaded ahead and released by name. A released picture drawn again is simply
  // loaded again.
  virtual void loadGroup(const std::string& group) = 0;
  virtual void releaseGroup(const std::string& group) = 0;
};

}  // namespace tovik
