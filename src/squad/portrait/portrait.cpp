/*
 * Turns a player number into a cartoon portrait, written as SVG text. A sprite name is parsed to a
 * number, the number seeds a small generator whose rolls choose the features, and a drawing class
 * lays those features down as shapes from back to front. No clock or stored state takes part, so
 * the same number gives the same face each time. The price is that the order of the rolls is part
 * of the result. The art library reaches all this through a callback that declines names which are
 * not portraits.
 */
#include "squad/portrait/portrait.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>

#include "platform/art.h"

namespace tovik {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr const char* kPrefix = "Spr_player_";
constexpr const char* kInk = "#1B2A4A";
constexpr const char* kMouth = "#7A1F2B";
constexpr const char* kTongue = "#FF8A8A";
constexpr const char* kBlush = "#FF8A80";

// One skin colour in three steps. `light`, `base` and `shade` run from the middle of the head
// gradient to its rim; `shade` also serves for the neck, nose, inner ears, eyelids and freckles.
struct Tone {
  const char* base;
  const char* shade;
  const char* light;
};

// Ordered from light to dark, and the order matters: freckles need an index up to 2, while 4 and
// above means fainter blush, the darkest brows and a shorter list of hair colours.
constexpr std::array<Tone, kSkinTones> kSkin{{
    {"#FCE0C8", "#E2B08C", "#FFF1E4"},
    {"#F5C29A", "#D9946A", "#FFDCBF"},
    {"#E3A77A", "#C27F52", "#F2C49E"},
    {"#C68A5E", "#A06A42", "#DAA67C"},
    {"#9C6640", "#7A4C2E", "#B8845C"},
    {"#6E4429", "#52311D", "#8C5C3C"},
}};

struct Hair {
  const char* base;
  const char* dark;   // outline-side shading and eyebrows
  const char* light;  // shine
};

// The order matters here too. Index 5 and up counts as light hair, index 0 supplies the darkest
// brow colour, and the redraw for darker skin picks among the first three rows. A new colour put
// in the middle would shift those meanings.
constexpr std::array<Hair, kHairColours> kHair{{
    {"#2A1E1A", "#17100D", "#54443C"},  // black
    {"#4A2812", "#2E170A", "#74462A"},  // dark brown
    {"#6B3B1F", "#4A2812", "#8E5530"},  // brown
    {"#A4481E", "#73300F", "#CC6E3E"},  // auburn
    {"#D9702A", "#A4481E", "#F29A5A"},  // ginger
    {"#E8C05A", "#B08A2E", "#FFE296"},  // blond
    {"#F2E2A8", "#BFA968", "#FFF8DC"},  // platinum
}};

// Shirt colours: `light`, `base` and `dark` form the shirt's gradient from top to bottom, and
// `trim` is the collar. The headband of the long hair style uses `base`.
struct Kit {
  const char* light;
  const char* base;
  const char* dark;
  const char* trim;
};

// Needs one row per kit colour. If the count grew without a new row, the array would still
// compile, but the last entry would hold null pointers that end up being appended as text.
constexpr std::array<Kit, kKitColours> kKit{{
    {"#FF7A5C", "#E8453C", "#B3261E", "#FFFFFF"},
    {"#6FB8FF", "#2E86DE", "#1B5FA8", "#FFFFFF"},
    {"#5CD16B", "#2FA84F", "#1E7A3A", "#FFFFFF"},
    {"#FFE27A", "#FFC93C", "#E89B0C", "#1B2A4A"},
    {"#B58CF0", "#8E5BD9", "#5B3A9E", "#FFE27A"},
    {"#FFFFFF", "#F2F2F2", "#C9CED6", "#E8453C"},
    {"#3E5A8C", "#2B3F66", "#1B2A4A", "#FFC93C"},
    {"#FFB36B", "#FF8A3D", "#D9621A", "#FFFFFF"},
}};

// Spreads the bits of a number so that neighbouring players look nothing alike.
std::uint64_t mix(std::uint64_t x) {
  // The mixing steps of SplitMix64. Each step can be undone (an addition, xor with a right shift,
  // multiplication by an odd number), so two different inputs never give the same output. The
  // arithmetic is unsigned and wraps by design.
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// A repeatable source of rolls for one player. Each roll moves the state on by one `mix`, so
// adding, dropping or reordering a roll changes the ones after it.
class Dice {
public:
  // The multiplier is odd, so distinct numbers start from distinct states. A negative number wraps
  // in the cast, which is well defined.
  explicit Dice(int number) : state_(mix(static_cast<std::uint64_t>(number) * 0x2545F4914F6CDD1Dull + 0x51ull)) {}
  // Gives 0 to n - 1. `n` must be above zero, as the remainder by zero is undefined.
  int pick(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2 to the 53rd. The
  // result can be 0 but never reaches 1.
  double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }
  // As `unit` stays below 1, a `p` of 1 always succeeds and a `p` of 0 never does.
  bool chance(double p) { return unit() < p; }

private:
  std::uint64_t next() { return state_ = mix(state_); }
  std::uint64_t state_;
};

// SVG text, numbers in short form (at most two decimals).
class Out {
public:
  Out& operator<<(const char* s) {
    text_ += s;
    return *this;
  }
  Out& operator<<(const std::string& s) {
    text_ += s;
    return *this;
  }
  Out& operator<<(double v) {
    char buf[32];
    // Rounds to hundredths before the sign check below, so that a tiny negative such as -0.001
    // becomes minus zero and is caught there.
    double r = std::round(v * 100) / 100;
    if (r == 0) r = 0;  // no "-0"
    std::snprintf(buf, sizeof buf, "%.2f", r);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The zeros go first and then a bare point: "12.50" becomes "12.5" and "3.00" becomes "3". The
    // point also stops the loop, so "100.00" keeps the zeros of its 100.
    if (!s.empty() && s.back() == '.') s.pop_back();
    text_ += s;
    return *this;
  }
  // Without this overload a literal 0 would be ambiguous, since it converts equally well to a
  // double and to a null `const char*`.
  Out& operator<<(int v) { return *this << static_cast<double>(v); }
  const std::string& text() const { return text_; }

private:
  std::string text_;
};

struct Pt {
  double x, y;
};

// Draws one face. The part methods append to shared buffers that are never cleared, so an object
// is good for a single `svg()` call. The look's indices go into the colour tables unchecked and
// must be in range.
class Face {
public:
  explicit Face(const PortraitLook& look) : look_(look) {
    // With `headWidth` from 0 to 1 the half-width runs from 28 to 33, for example 30.5 at 0.5.
    // Ears, cheeks and most hair shapes are measured from it, so they follow the head's width.
    rx_ = 28 + 5 * look.headWidth;
    ry_ = 33;
  }

  // SVG paints in document order, so these calls are the layering. Back hair and ears go before
  // the head, which hides their inner parts; the brows follow the front hair so that a fringe
  // can't cover them; the mouth comes last so that it lies on top of a beard or moustache.
  std::string svg() {
    defs();
    shoulders();
    hairBehind();
    ears();
    head();
    beardUnder();
    cheeks();
    hairFront();
    brows();
    eyes();
    nose();
    beardOver();
    mouth();
    Out doc;
    doc << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kPortraitSize << "\" height=\"" << kPortraitSize
        << "\" viewBox=\"0 0 " << kPortraitSize << " " << kPortraitSize << "\">\n<defs>" << defs_.text() << "</defs>\n"
        << body_.text() << "</svg>\n";
    return doc.text();
  }

private:
  const Tone& skin() const { return kSkin[static_cast<std::size_t>(look_.skin)]; }
  const Hair& hair() const { return kHair[static_cast<std::size_t>(look_.hairColour)]; }
  const Kit& kit() const { return kKit[static_cast<std::size_t>(look_.kit)]; }

  void defs() {
    // Bounding-box gradients give their coordinates in percentages: the rasteriser reads bare
    // fractions as units.
    defs_ << "<radialGradient id=\"skin\" cx=\"42%\" cy=\"36%\" r=\"65%\" fx=\"42%\" fy=\"36%\">"
          << "<stop offset=\"0\" stop-color=\"" << skin().light << "\"/><stop offset=\"0.55\" stop-color=\""
          << skin().base << "\"/><stop offset=\"1\" stop-color=\"" << skin().shade << "\"/></radialGradient>"
          << "<linearGradient id=\"kit\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\"><stop offset=\"0\" stop-color=\""
          << kit().light << "\"/><stop offset=\"0.5\" stop-color=\"" << kit().base << "\"/><stop offset=\"1\" stop-color=\""
          << kit().dark << "\"/></linearGradient>"
          << "<linearGradient id=\"hair\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\"><stop offset=\"0\" stop-color=\""
          << hair().light << "\"/><stop offset=\"0.45\" stop-color=\"" << hair().base << "\"/><stop offset=\"1\" stop-color=\""
          << hair().dark << "\"/></linearGradient>";
  }

  // Adds the outline attributes to a tag that is still open. The caller must have left off the
  // closing "/>" and write it afterwards.
  void stroke(double w) {
    body_ << " stroke=\"" << kInk << "\" stroke-width=\"" << w << "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
  }

  void shoulders() {
    // Drop shadow, then the shirt with its collar and the neck.
    body_ << "<path d=\"M 12 124 Q 14 98 40 93 L 80 93 Q 106 98 108 124 Z\" fill=\"" << kInk << "\" opacity=\"0.3\" transform=\"translate(0 -2)\"/>\n";
    // The neck runs from y 76 to 98. The shirt, drawn next, covers its lower end at 96, and the
    // head later covers its top, since the chin lies at 85.
    body_ << "<rect x=\"" << kCx - 10 << "\" y=\"76\" width=\"20\" height=\"22\" rx=\"5\" ry=\"5\" fill=\"" << skin().shade << "\"";
    stroke(3.5);
    body_ << "/>\n<path d=\"M 14 126 Q 16 101 40 96 L 80 96 Q 104 101 106 126 Z\" fill=\"url(#kit)\"";
    stroke(4);
    body_ << "/>\n<path d=\"M 48 96 Q 60 110 72 96\" fill=\"none\" stroke=\"" << kit().trim << "\" stroke-width=\"4.5\" stroke-linecap=\"round\"/>\n";
    // A thin dark line just outside the coloured collar sets it off from the shirt.
    body_ << "<path d=\"M 46 95.5 Q 60 112 74 95.5\" fill=\"none\"";
    stroke(2);
    body_ << " opacity=\"0.6\"/>\n<path d=\"M 24 108 Q 30 100 40 99\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"3\" stroke-linecap=\"round\" opacity=\"0.45\"/>\n";
  }

  // The outline of the whole head of hair behind the head, for the styles that stand out.
  void hairBehind() {
    if (look_.hairStyle == Afro) {
      std::array<Pt, 11> puffs{};
      for (std::size_t i = 0; i < puffs.size(); ++i) {
        // Eleven angles from 0.95 pi to 2.05 pi. As y grows downwards, these sweep over the top of
        // the head from ear to ear: the sixth puff, at 1.5 pi, sits at the crown with y = 46 - 31
        // = 15.
        double a = kPi * (0.95 + 1.1 * static_cast<double>(i) / (puffs.size() - 1));
        puffs[i] = {kCx + (rx_ + 3) * std::cos(a), kCy - 6 + (ry_ - 2) * std::sin(a)};
      }
      // Outlines first, fills on top: the puffs merge into one cloud with one outline.
      for (const Pt& p : puffs) {
        body_ << "<circle cx=\"" << p.x << "\" cy=\"" << p.y << "\" r=\"11\" fill=\"" << kInk << "\"";
        // Half of this width, 3.5, falls outside the circle and stays visible as the outline; the
        // inner half disappears under the fills.
        stroke(7);
        body_ << "/>\n";
      }
      for (const Pt& p : puffs) body_ << "<circle cx=\"" << p.x << "\" cy=\"" << p.y << "\" r=\"11\" fill=\"" << hair().base << "\"/>\n";
      // Highlights on every third puff only: 1, 4, 7 and 10.
      for (std::size_t i = 1; i < puffs.size(); i += 3)
        body_ << "<circle cx=\"" << puffs[i].x - 2 << "\" cy=\"" << puffs[i].y - 4 << "\" r=\"4\" fill=\"" << hair().light << "\" opacity=\"0.7\"/>\n";
    } else if (look_.hairStyle == LongBand) {
      body_ << "<path d=\"M " << kCx - rx_ - 5 << " " << kCy - 8 << " L " << kCx - rx_ - 7 << " " << kCy + 30 << " Q " << kCx << " "
            << kCy + 40 << " " << kCx + rx_ + 7 << " " << kCy + 30 << " L " << kCx + rx_ + 5 << " " << kCy - 8 << " Z\" fill=\""
            << hair().dark << "\"";
      stroke(3.5);
      body_ << "/>\n";
    }
  }

  void ears() {
    // Places the ear's centre just inside the head's edge, so the head drawn afterwards covers the
    // inner part and the ear looks attached.
    double ex = rx_ - 1.5;
    // Size 0 gives radii of 5.5 by 7.5, and each step adds 1.3 and 1.2.
    double erx = 5.5 + look_.ears * 1.3, ery = 7.5 + look_.ears * 1.2;
    for (int side : {-1, 1}) {
      double x = kCx + side * ex;
      body_ << "<ellipse cx=\"" << x << "\" cy=\"" << kCy + 4 << "\" rx=\"" << erx << "\" ry=\"" << ery << "\" fill=\"" << skin().base << "\"";
      stroke(3.5);
      body_ << "/>\n<path d=\"M " << x + side * 2.5 << " " << kCy - 1 << " Q " << x - side * 2 << " " << kCy + 4 << " " << x + side * 2
            << " " << kCy + 9 << "\" fill=\"none\" stroke=\"" << skin().shade << "\" stroke-width=\"2.5\" stroke-linecap=\"round\"/>\n";
    }
  }

  void head() {
    body_ << "<ellipse cx=\"" << kCx << "\" cy=\"" << kCy << "\" rx=\"" << rx_ << "\" ry=\"" << ry_ << "\" fill=\"url(#skin)\"";
    stroke(4);
    body_ << "/>\n";
    // Only a bare scalp gets this gleam; other styles put hair there.
    if (look_.hairStyle == Bald) {
      body_ << "<ellipse cx=\"" << kCx - 9 << "\" cy=\"" << kCy - 24 << "\" rx=\"9\" ry=\"4.5\" fill=\"#FFFFFF\" opacity=\"0.55\" "
            << "transform=\"rotate(-20 " << kCx - 9 << " " << kCy - 24 << ")\"/>\n";
    }
  }

  // The lower face, where a beard or stubble grows.
  std::string jaw(double inset, double top) {
    Out d;
    // `inset` narrows the shape on both sides, and `top` is where its side ends start, measured
    // from the face's centre. The lower edge passes just below the chin, and the upper edge dips
    // to y 67 in the middle, above the mouth at 73, so the beard surrounds the mouth.
    double x0 = kCx - rx_ + inset, x1 = kCx + rx_ - inset;
    d << "M " << x0 << " " << kCy + top << " Q " << x0 + 1 << " " << kCy + ry_ + 2 << " " << kCx << " " << kCy + ry_ + 1.5 << " Q "
      << x1 - 1 << " " << kCy + ry_ + 2 << " " << x1 << " " << kCy + top << " Q " << kCx + 14 << " " << kCy + 14 << " " << kCx
      << " " << kCy + 15 << " Q " << kCx - 14 << " " << kCy + 14 << " " << x0 << " " << kCy + top << " Z";
    return d.text();
  }

  // Covers stubble (1), a faint tint without outline, and the full beard (2). Goatee and moustache
  // wait for `beardOver`, because they must lie over the nose's layer.
  void beardUnder() {
    if (look_.beard == 1) {
      body_ << "<path d=\"" << jaw(2.5, 2) << "\" fill=\"" << hair().dark << "\" opacity=\"0.28\"/>\n";
    } else if (look_.beard == 2) {
      body_ << "<path d=\"" << jaw(0.5, 5) << "\" fill=\"url(#hair)\"";
      stroke(3.5);
      body_ << "/>\n";
    }
  }

  void cheeks() {
    for (int side : {-1, 1})
      body_ << "<ellipse cx=\"" << kCx + side * (rx_ - 10) << "\" cy=\"" << kCy + 11 << "\" rx=\"6.5\" ry=\"4\" fill=\"" << kBlush
            << "\" opacity=\"" << (look_.skin >= 4 ? 0.3 : 0.42) << "\"/>\n";
    if (look_.freckles) {
      // Offsets from a point near the cheek. They are added unmirrored, so both cheeks show the
      // same pattern.
      static constexpr Pt dots[] = {{-3, -1}, {1, 1.5}, {4, -1.5}, {0.5, -3.5}};
      for (int side : {-1, 1})
        for (const Pt& d : dots)
          body_ << "<circle cx=\"" << kCx + side * (rx_ - 11) + d.x << "\" cy=\"" << kCy + 8 + d.y << "\" r=\"1.1\" fill=\"" << skin().shade
                << "\"/>\n";
    }
  }

  // A cap of hair over the top of the head down to a hairline at `line` (its lowest point in
  // the middle), with the sides reaching down to `side`.
  std::string cap(double line, double side, double lift) {
    Out d;
    double l = kCx - rx_ - 1.5, r = kCx + rx_ + 1.5;
    // Mind the mixed units: `line` is an absolute y, while `side` counts from the face's centre.
    // This height belongs to the curve's control points, and the hair rises only three quarters of
    // the way to it. For the buzz cut the ends are at y 44 and the controls at 7.14, so the crown
    // is at 0.25 * 44 + 0.75 * 7.14 = 16.4, just above the head's top at 19. A larger `lift`
    // raises it.
    double top = kCy - ry_ * 1.42 - lift;
    d << "M " << l << " " << kCy + side << " C " << l << " " << top << " " << r << " " << top << " " << r << " " << kCy + side
      << " L " << r - 4.5 << " " << kCy + side << " Q " << r - 7 << " " << line - 4 << " " << kCx << " " << line << " Q " << l + 7
      << " " << line - 4 << " " << l + 4.5 << " " << kCy + side << " Z";
    return d.text();
  }

  void fillHair(const std::string& d, double sw = 3.5) {
    body_ << "<path d=\"" << d << "\" fill=\"url(#hair)\"";
    stroke(sw);
    body_ << "/>\n";
  }

  // A highlight from `x` to `x + w`, bowed slightly upwards. It has to follow the hair fill, or
  // the fill would cover it.
  void shine(double x, double y, double w) {
    body_ << "<path d=\"M " << x << " " << y << " Q " << x + w / 2 << " " << y - 3 << " " << x + w << " " << y
          << "\" fill=\"none\" stroke=\"" << hair().light << "\" stroke-width=\"3\" stroke-linecap=\"round\" opacity=\"0.9\"/>\n";
  }

  void hairFront() {
    // The y of the head's upper edge, 52 - 33 = 19. Hairlines below are given as distances down
    // from it.
    const double top = kCy - ry_;
    switch (look_.hairStyle) {
      case Buzz:
        fillHair(cap(top + 13, -8, -2), 3);
        break;
      case Fringe: {
        // a straight fringe, cut into points
        Out d;
        double l = kCx - rx_ - 1.5, r = kCx + rx_ + 1.5, capTop = kCy - ry_ * 1.42 - 1;
        d << "M " << l << " " << kCy - 2 << " C " << l << " " << capTop << " " << r << " " << capTop << " " << r << " " << kCy - 2;
        const int teeth = 6;
        // Walks the hairline from right to left in 13 points; the six odd ones hang lower and make
        // the teeth. The sine terms lift the middle: the first point has y = 19 + 15 + 10 = 44,
        // the middle one 19 + 15 - 2 = 32.
        for (int i = 0; i <= teeth * 2; ++i) {
          double t = static_cast<double>(i) / (teeth * 2);
          double x = r - 3 - t * (r - l - 6);
          double arch = 10 * std::sin(kPi * t);
          double y = (i % 2 == 0 ? top + 15 : top + 21) + (1 - std::sin(kPi * t)) * 10 - arch * 0.2;
          d << " L " << x << " " << y;
        }
        d << " Z";
        fillHair(d.text());
        shine(kCx - 14, top + 4, 14);
        break;
      }
      case Spiky: {
        Out d;
        const int spikes = 7;
        for (int i = 0; i < spikes; ++i) {
          // Fans seven triangles over the crown. Each base spans 0.16 radians either side of its
          // angle on an ellipse just inside the head, with the tip well outside: the middle spike
          // peaks at y = 48 - 45 = 3.
          double a = kPi * (1.08 + 0.84 * i / (spikes - 1.0));
          double a0 = a - 0.16, a1 = a + 0.16;
          d << "M " << kCx + (rx_ - 2) * std::cos(a0) << " " << kCy - 2 + (ry_ - 2) * std::sin(a0) << " L " << kCx + (rx_ + 11) * std::cos(a)
            << " " << kCy - 4 + (ry_ + 12) * std::sin(a) << " L " << kCx + (rx_ - 2) * std::cos(a1) << " " << kCy - 2 + (ry_ - 2) * std::sin(a1)
            << " Z ";
        }
        fillHair(d.text());
        // Goes over the spikes to hide their bases and join them into one head of hair.
        fillHair(cap(top + 16, -6, 0));
        shine(kCx - 10, top + 2, 12);
        break;
      }
      case SidePart: {
        // a swept fringe, parted on one side
        Out d;
        double l = kCx - rx_ - 1.5, r = kCx + rx_ + 1.5, capTop = kCy - ry_ * 1.45 - 2;
        d << "M " << l << " " << kCy << " C " << l << " " << capTop << " " << r << " " << capTop << " " << r << " " << kCy << " L " << r - 4
          << " " << kCy << " Q " << r - 6 << " " << top + 16 << " " << kCx + 6 << " " << top + 12 << " Q " << kCx - 12 << " " << top + 18
          << " " << l + 4 << " " << kCy + 2 << " Z";
        fillHair(d.text());
        // A dark line along the parting, which would otherwise be lost in the gradient.
        body_ << "<path d=\"M " << kCx - 10 << " " << top - 2 << " Q " << kCx - 2 << " " << top + 8 << " " << kCx + 14 << " " << top + 10
              << "\" fill=\"none\" stroke=\"" << hair().dark << "\" stroke-width=\"2.5\" stroke-linecap=\"round\"/>\n";
        shine(kCx + 2, top + 1, 14);
        break;
      }
      case Afro:
        // The big cloud lies behind the head, so this row of curls brings hair onto the forehead.
        // Their y values are 34, 31, 28, 31 and 34, an arch following the skull.
        for (int i = 0; i < 5; ++i) {
          double x = kCx - 20 + i * 10;
          double y = top + 9 + 3 * std::abs(i - 2);
          body_ << "<circle cx=\"" << x << "\" cy=\"" << y << "\" r=\"6.5\" fill=\"" << hair().base << "\"";
          stroke(2.5);
          body_ << "/>\n";
        }
        break;
      case Mohawk: {
        // shaved sides, a tall strip down the middle
        body_ << "<path d=\"" << cap(top + 14, -6, -2) << "\" fill=\"" << hair().base << "\" opacity=\"0.35\"/>\n";
        // The strip starts at the same height as the tinted cap's hairline, `top + 14`, so both
        // end level on the forehead.
        Out d;
        d << "M " << kCx - 7 << " " << top + 14 << " Q " << kCx - 9 << " " << top - 6 << " " << kCx - 2 << " " << top - 14 << " Q "
          << kCx + 8 << " " << top - 8 << " " << kCx + 7 << " " << top + 14 << " Z";
        fillHair(d.text());
        break;
      }
      case LongBand: {
        // The sides reach down to y 54, past the start of the back hair at 44, so the front and
        // back parts overlap without a gap.
        fillHair(cap(top + 12, 2, 0));
        Out d;
        d << "M " << kCx - rx_ + 1 << " " << top + 15 << " Q " << kCx << " " << top + 5 << " " << kCx + rx_ - 1 << " " << top + 15;
        // The same curve is drawn twice, 8 wide in ink and then 4 wide in the shirt's colour,
        // which leaves an outline 2 wide along the band.
        body_ << "<path d=\"" << d.text() << "\" fill=\"none\"";
        stroke(8);
        body_ << "/>\n<path d=\"" << d.text() << "\" fill=\"none\" stroke=\"" << kit().base
              << "\" stroke-width=\"4\" stroke-linecap=\"round\"/>\n";
        break;
      }
      case Bald:
        break;
    }
  }

  void brows() {
    // Light hair gets darker brows so they still read.
    const char* col = look_.hairColour >= 5 ? hair().dark : hair().base;
    // Comes after the choice above because it overrides it: black hair or darker skin takes the
    // darkest brow colour.
    if (look_.hairColour == 0 || look_.skin >= 4) col = kHair[0].dark;
    // The inner and outer ends move in opposite directions by up to 2.5. At a tilt of 1 the inner
    // end is at y 41.5 and the outer at 46.5, a worried look; a negative tilt lowers the inner
    // ends into a frown.
    double t = 2.5 * look_.browTilt;
    for (int side : {-1, 1}) {
      double x = kCx + side * 11.5, y = kCy - 9;
      body_ << "<path d=\"M " << x - side * 6 << " " << y + 1 - t << " Q " << x << " " << y - 3.5 << " " << x + side * 6 << " " << y + 1 + t
            << "\" fill=\"none\" stroke=\"" << col << "\" stroke-width=\"3.6\" stroke-linecap=\"round\"/>\n";
    }
  }

  void eyes() {
    for (int side : {-1, 1}) {
      double x = kCx + side * 11.5, y = kCy + 1;
      switch (look_.eyes) {
        case 0:  // bright dots
          body_ << "<ellipse cx=\"" << x << "\" cy=\"" << y << "\" rx=\"3.4\" ry=\"4.4\" fill=\"" << kInk << "\"/>\n"
                << "<circle cx=\"" << x + 1.2 << "\" cy=\"" << y - 1.6 << "\" r=\"1.3\" fill=\"#FFFFFF\"/>\n";
          break;
        case 1:  // big round eyes
        case 3:  // the same, under heavy lids
          body_ << "<ellipse cx=\"" << x << "\" cy=\"" << y << "\" rx=\"5.6\" ry=\"6.4\" fill=\"#FFFFFF\"";
          stroke(2.2);
          // The pupils shift by 1 towards the nose, mirrored through `side`, while the glint keeps
          // the same offset in both eyes, as if lit from one direction.
          body_ << "/>\n<circle cx=\"" << x - side * 1 << "\" cy=\"" << y + 1 << "\" r=\"3.3\" fill=\"" << kInk << "\"/>\n"
                << "<circle cx=\"" << x - side * 1 + 1.2 << "\" cy=\"" << y - 0.6 << "\" r=\"1.1\" fill=\"#FFFFFF\"/>\n";
          // The lid must follow the eyeball and pupil, since it covers their upper part.
          if (look_.eyes == 3) {
            body_ << "<path d=\"M " << x - 6.4 << " " << y - 0.5 << " Q " << x << " " << y - 9 << " " << x + 6.4 << " " << y - 0.5
                  << " Z\" fill=\"" << skin().shade << "\"";
            stroke(2.2);
            body_ << "/>\n";
          }
          break;
        default:  // laughing, eyes shut
          body_ << "<path d=\"M " << x - 5 << " " << y + 1.5 << " Q " << x << " " << y - 4.5 << " " << x + 5 << " " << y + 1.5
                << "\" fill=\"none\"";
          stroke(3);
          body_ << "/>\n";
          break;
      }
    }
  }

  void nose() {
    // Shade first, then the white glint, which the half-transparent ellipse would dull if it came
    // later.
    body_ << "<path d=\"M " << kCx - 3.5 << " " << kCy + 11 << " Q " << kCx << " " << kCy + 14 << " " << kCx + 3.5 << " " << kCy + 11
          << "\" fill=\"none\" stroke=\"" << skin().shade << "\" stroke-width=\"3\" stroke-linecap=\"round\"/>\n"
          << "<ellipse cx=\"" << kCx << "\" cy=\"" << kCy + 8 << "\" rx=\"4.5\" ry=\"4\" fill=\"" << skin().shade << "\" opacity=\"0.55\"/>\n"
          << "<circle cx=\"" << kCx - 1.5 << "\" cy=\"" << kCy + 6.5 << "\" r=\"1.4\" fill=\"#FFFFFF\" opacity=\"0.6\"/>\n";
  }

  void beardOver() {
    if (look_.beard == 3) {  // goatee
      body_ << "<path d=\"M " << kCx - 7 << " " << kCy + 24 << " Q " << kCx << " " << kCy + 21 << " " << kCx + 7 << " " << kCy + 24 << " Q "
            << kCx + 5 << " " << kCy + 33 << " " << kCx << " " << kCy + 34 << " Q " << kCx - 5 << " " << kCy + 33 << " " << kCx - 7 << " "
            << kCy + 24 << " Z\" fill=\"url(#hair)\"";
      stroke(2.5);
      body_ << "/>\n";
    }
    // Style 2 already has its jaw part from `beardUnder`; style 4 is this moustache alone.
    if (look_.beard == 2 || look_.beard == 4) {  // moustache (the full beard has one too)
      body_ << "<path d=\"M " << kCx - 11 << " " << kCy + 18 << " Q " << kCx - 5 << " " << kCy + 12 << " " << kCx << " " << kCy + 15 << " Q "
            << kCx + 5 << " " << kCy + 12 << " " << kCx + 11 << " " << kCy + 18 << " Q " << kCx + 6 << " " << kCy + 20 << " " << kCx << " "
            << kCy + 18 << " Q " << kCx - 6 << " " << kCy + 20 << " " << kCx - 11 << " " << kCy + 18 << " Z\" fill=\"url(#hair)\"";
      stroke(2.5);
      body_ << "/>\n";
    }
  }

  void mouth() {
    const double y = kCy + 21;
    switch (look_.mouth) {
      case 0:  // grin
        body_ << "<path d=\"M " << kCx - 9 << " " << y - 1 << " Q " << kCx << " " << y + 7 << " " << kCx + 9 << " " << y - 1 << "\" fill=\"none\"";
        stroke(3);
        body_ << "/>\n";
        break;
      case 1: {  // open laugh with teeth and tongue
        Out d;
        d << "M " << kCx - 10 << " " << y - 2 << " Q " << kCx << " " << y << " " << kCx + 10 << " " << y - 2 << " Q " << kCx + 8 << " "
          << y + 10 << " " << kCx << " " << y + 10 << " Q " << kCx - 8 << " " << y + 10 << " " << kCx - 10 << " " << y - 2 << " Z";
        // The outline path is used twice: filled first, then stroked after the teeth and tongue,
        // so that the ink lies over their edges.
        body_ << "<path d=\"" << d.text() << "\" fill=\"" << kMouth << "\"/>\n"
              << "<path d=\"M " << kCx - 8.5 << " " << y - 1.2 << " Q " << kCx << " " << y + 0.8 << " " << kCx + 8.5 << " " << y - 1.2
              << " L " << kCx + 7.5 << " " << y + 2 << " Q " << kCx << " " << y + 3.5 << " " << kCx - 7.5 << " " << y + 2 << " Z\" fill=\"#FFFFFF\"/>\n"
              << "<ellipse cx=\"" << kCx + 1 << "\" cy=\"" << y + 7 << "\" rx=\"5\" ry=\"2.6\" fill=\"" << kTongue << "\"/>\n"
              << "<path d=\"" << d.text() << "\" fill=\"none\"";
        stroke(2.5);
        body_ << "/>\n";
        break;
      }
      case 2:  // small smile
        body_ << "<path d=\"M " << kCx - 5.5 << " " << y << " Q " << kCx << " " << y + 4 << " " << kCx + 5.5 << " " << y << "\" fill=\"none\"";
        stroke(3);
        body_ << "/>\n";
        break;
      default:  // confident smirk
        // Lopsided on purpose of the shape: the left end sits at y + 1 and the right at y - 2.5,
        // with a short crease at the raised corner.
        body_ << "<path d=\"M " << kCx - 7 << " " << y + 1 << " Q " << kCx + 2 << " " << y + 5 << " " << kCx + 8 << " " << y - 2.5
              << "\" fill=\"none\"";
        stroke(3);
        body_ << "/>\n<path d=\"M " << kCx + 7 << " " << y - 4.5 << " Q " << kCx + 9.5 << " " << y - 2.5 << " " << kCx + 8.5 << " " << y
              << "\" fill=\"none\"";
        stroke(2);
        body_ << "/>\n";
        break;
    }
  }

  // The face's centre. Features are placed relative to it, whereas the shoulders mostly use fixed
  // coordinates and would stay behind if it moved.
  static constexpr double kCx = 60, kCy = 52;
  // A reference, so the look must outlive this object.
  const PortraitLook& look_;
  double rx_, ry_;
  Out defs_, body_;
};

}  // namespace

std::optional<int> portraitNumber(const std::string& spriteName) {
  const std::string prefix = kPrefix;
  // A name that is only the prefix is refused as well, so at least one character is left to parse.
  if (spriteName.size() <= prefix.size() || spriteName.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  std::string digits = spriteName.substr(prefix.size());
  // Plain digits only, and one spelling per number ("7", never "07").
  if (digits.size() > 3 || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    // Three digits at most, so this can't overflow. "42" goes 4, then 4 * 10 + 2 = 42; the largest
    // result is 999.
    n = n * 10 + (c - '0');
  }
  return n;
}

// Rolls the features in a fixed order. Some rolls happen only under a condition, so they also
// shift the rolls that follow. Inserting a feature anywhere but at the end gives existing players
// new faces.
PortraitLook portraitLook(int number) {
  Dice dice(number);
  PortraitLook look;
  look.skin = dice.pick(kSkinTones);
  look.hairStyle = dice.pick(kHairStyles);
  look.hairColour = dice.pick(kHairColours);
  // Very light hair is rarer on darker skin; the dice still decide, just from a shorter list.
  if (look.skin >= 4 && look.hairColour >= 5) look.hairColour = dice.pick(3);
  look.eyes = dice.pick(kEyeStyles);
  look.mouth = dice.pick(kMouthStyles);
  // About a third of the players get a beard. The roll leaves out one style and adds 1, so it
  // can't land on 0, which means none.
  look.beard = dice.chance(0.35) ? 1 + dice.pick(kBeardStyles - 1) : 0;
  look.ears = dice.pick(kEarSizes);
  look.kit = dice.pick(kKitColours);
  // The `&&` skips the roll for darker skin, so head width and brow tilt then come from one roll
  // earlier in the sequence.
  look.freckles = look.skin <= 2 && dice.chance(0.3);
  look.headWidth = dice.unit();
  // Stretches 0 to 1 into -1 to 1, with 1 itself never reached.
  look.browTilt = dice.unit() * 2 - 1;
  return look;
}

const char* portraitSkinColour(int skin) {
  // Checked before the cast, which would turn a negative index into a huge one.
  if (skin < 0 || skin >= kSkinTones) return "";
  return kSkin[static_cast<std::size_t>(skin)].base;
}

std::string portraitSvg(int number) {
  // Kept in a named variable because the face holds only a reference to it while drawing.
  PortraitLook look = portraitLook(number);
  return Face(look).svg();
}

void addPortraitGenerator(ArtLibrary& art) {
  art.addGenerator([](const std::string& name, SpriteInfo& info) -> std::optional<std::string> {
    auto n = portraitNumber(name);
    // Returns before touching `info`, so a name that isn't a portrait leaves the sprite's details
    // as they were.
    if (!n) return std::nullopt;
    info.width = kPortraitSize;
    info.height = kPortraitSize;
    // The origin is the middle of the picture, so a portrait is positioned by its centre.
    info.originX = kPortraitSize / 2.0;
    info.originY = kPortraitSize / 2.0;
    info.frames = 1;
    info.group = "players";
    return portraitSvg(*n);
  });
}

}  // namespace tovik
