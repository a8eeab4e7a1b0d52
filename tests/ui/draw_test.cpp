// The shared drawing helpers: a picture lands centred in its box whatever its origin, fitted keeping
// its proportions or stretched to fill it; art that is missing draws nothing but stays tappable.
#include "ui/draw.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/art.h"
#include "platform/headless/recording_canvas.h"
#include "platform/world.h"

namespace tovik {
namespace {

class DrawTest : public ::testing::Test {
protected:
  DrawTest() {
    // A wide picture drawn from its top-left corner and a square one drawn from its centre.
    art_.addGenerator([](const std::string& name, SpriteInfo& info) -> std::optional<std::string> {
      if (name == "wide_topleft") {
        info.width = 200;
        info.height = 100;
      } else if (name == "square_centred") {
        info.width = info.height = 80;
        info.originX = info.originY = 40;
      } else {
        return std::nullopt;
      }
      return std::string("<svg/>");
    });
    Services s;
    s.art = &art_;
    s.canvas = &canvas_;
    world_ = std::make_unique<World>(s);
    world_->registerKind<Component>("thing");
  }

  // What one drawing call put on the canvas.
  template <class F>
  void drawn(F&& draw) {
    canvas_.beginFrame();
    draw(canvas_, *world_);
    canvas_.endFrame();
  }

  ArtLibrary art_;
  RecordingCanvas canvas_{nullptr, nullptr};
  std::unique_ptr<World> world_;
};

TEST_F(DrawTest, PicturesLandCentredInTheirBox) {
  struct Case {
    const char* what;
    const char* sprite;
    bool stretched;
    double boxW, boxH;
    double x, y, xscale, yscale;  // where the picture's origin is drawn, and its scale
  };
  const Case cases[] = {
      {"wide into a square, fitted", "wide_topleft", false, 100, 100, 450, 375, 0.5, 0.5},
      {"wide into a tall box, fitted", "wide_topleft", false, 100, 300, 450, 375, 0.5, 0.5},
      {"wide into a square, stretched", "wide_topleft", true, 100, 100, 450, 350, 0.5, 1},
      {"centred into a wide box, fitted", "square_centred", false, 400, 40, 500, 400, 0.5, 0.5},
      {"centred into a wide box, stretched", "square_centred", true, 400, 40, 500, 400, 5, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    drawn([&](Canvas& cv, World& w) {
      if (c.stretched)
        drawStretched(cv, w, c.sprite, 500, 400, c.boxW, c.boxH);
      else
        drawPicture(cv, w, c.sprite, 500, 400, c.boxW, c.boxH);
    });
    ASSERT_EQ(canvas_.sprites().size(), 1u);
    const DrawnSprite& d = canvas_.sprites()[0];
    EXPECT_DOUBLE_EQ(d.x, c.x);
    EXPECT_DOUBLE_EQ(d.y, c.y);
    EXPECT_DOUBLE_EQ(d.xscale, c.xscale);
    EXPECT_DOUBLE_EQ(d.yscale, c.yscale);
  }
}

TEST_F(DrawTest, MissingArtDrawsNothingButAFittedButtonStaysTappable) {
  drawn([](Canvas& cv, World& w) {
    drawPicture(cv, w, "nowhere", 500, 400, 100, 100);
    drawStretched(cv, w, "nowhere", 500, 400, 100, 100);
  });
  EXPECT_TRUE(canvas_.sprites().empty());

  Component* known = world_->create("thing", 300, 300);
  known->sprite = "wide_topleft";
  fitPicture(*known, 100, 100);
  EXPECT_DOUBLE_EQ(known->xscale, 0.5);
  EXPECT_FALSE(known->hitBox.has_value());  // the scaled picture is its tap area

  Component* unknown = world_->create("thing", 300, 300);
  unknown->sprite = "nowhere";
  fitPicture(*unknown, 120, 60);
  ASSERT_TRUE(unknown->hitBox.has_value());
  EXPECT_TRUE(unknown->hit({300 + 59, 300 + 29}));
  EXPECT_FALSE(unknown->hit({300 + 61, 300}));
}

TEST_F(DrawTest, AButtonsLabelSitsOnItsPictureOverAShadow) {
  drawn([](Canvas& cv, World& w) {
    drawButton(cv, w, "square_centred", 500, 400, 160, 80, "SAVE", colors::pressed);
  });
  ASSERT_EQ(canvas_.sprites().size(), 1u);
  EXPECT_EQ(canvas_.sprites()[0].tint, colors::pressed);
  ASSERT_EQ(canvas_.texts().size(), 2u);
  const DrawnText& shadow = canvas_.texts()[0];
  const DrawnText& label = canvas_.texts()[1];
  EXPECT_EQ(shadow.color, colors::black);
  EXPECT_EQ(label.color, colors::white);
  EXPECT_EQ(label.text, "SAVE");
  EXPECT_DOUBLE_EQ(label.x, 500);
  EXPECT_DOUBLE_EQ(label.y, 400);
  EXPECT_DOUBLE_EQ(shadow.y, 402);
}

}  // namespace
}  // namespace tovik
