// The desktop backend end to end: a small scene in a window, frames, a capture and a screenshot.
#include <SDL_image.h>

#include <set>
#include <sstream>

#include "game/game.h"
#include "platform/driver.h"
#include "platform/sdl/sdl_app.h"
#include "ui/draw.h"
#include "sdl_fixture.h"

namespace tovik::sdl::testing {
namespace {

// Fills the whole play area first, so the background colour (30, 90, 40), which is 0x1E5A28, can
// be looked for in the screenshot.
void busyScene(Scene& s) {
  s.play = [](Canvas& cv) {
    cv.rect(0, 0, 1750, 1000, Color::rgb(30, 90, 40), 1, false);
    for (int i = 0; i < 8; ++i) {
      SpriteDraw d;
      d.name = i % 2 ? "box" : "strip";
      // The counter runs past the end on purpose and relies on frames wrapping. strip gets the
      // even numbers and so shows its yellow frame.
      d.frame = i;
      d.x = 300 + i * 150;
      d.y = 400 + (i % 3) * 120;
      d.rotation = i * 20;
      cv.sprite(d);
    }
  };
  s.overlay = [](Canvas& cv) {
    TextDraw t;
    t.text = "LOADING";
    t.font = Font::Big40;
    t.x = 667;
    t.y = 600;
    t.halign = HAlign::Center;
    drawShadowText(cv, t);
    cv.bar(100, 700, 600, 730, 60, Color::rgb(72, 0, 85), Color::rgb(255, 0, 0), Color::rgb(0, 204, 0), true);
  };
}

TEST_F(SdlFixture, SmokeFramesCaptureAndScreenshot) {
  open();
  busyScene(scene());
  frames(10);
  // Taken between frames, not while drawing: the last finished frame is still there to copy.
  ImageId cap = host_->canvas().captureLastFrame();
  ASSERT_NE(cap, 0);
  EXPECT_EQ(host_->canvas().imageSize(cap).w, 1334);
  host_->canvas().freeImage(cap);

  auto png = dir_ / "shot.png";
  ASSERT_TRUE(backend_->canvas().saveLastFrame(png.string()));
  ASSERT_TRUE(std::filesystem::exists(png));
  EXPECT_GT(std::filesystem::file_size(png), 1000u);

  SDL_Surface* raw = IMG_Load(png.string().c_str());
  ASSERT_TRUE(raw) << IMG_GetError();
  // The loader picks a pixel format to suit the file. Converting gives four bytes a pixel in a
  // known order, so masked values read as 0xRRGGBB. The conversion makes a new surface, and raw is
  // freed separately.
  SDL_Surface* img = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  ASSERT_TRUE(img);
  EXPECT_EQ(img->w, 1334);
  EXPECT_EQ(img->h, 750);
  std::set<std::uint32_t> colours;
  // Every third pixel both ways is a ninth of the picture, still plenty to meet each large area.
  for (int y = 0; y < img->h; y += 3)
    for (int x = 0; x < img->w; x += 3)
      colours.insert(static_cast<std::uint32_t*>(img->pixels)[y * (img->pitch / 4) + x] & 0xFFFFFFu);
  SDL_FreeSurface(img);
  // Background, sprites, text, shadow, bar: many colours, not one flat fill.
  EXPECT_GT(colours.size(), 8u);
  EXPECT_TRUE(colours.count(0x1E5A28));  // the background
  EXPECT_TRUE(colours.count(0xFFFFFF));  // the text
}

TEST_F(SdlFixture, DriverScriptTakesScreenshotsInTheWindow) {
  open();
  busyScene(scene());
  auto png = dir_ / "script.png";
  std::istringstream script("frames 3\nscreenshot " + png.string() + "\n");
  std::ostringstream out, err;
  DriverHooks hooks;
  // The script steps the world by itself; presenting after each frame gives the screenshot hook a
  // finished picture to save.
  hooks.afterFrame = [&] { backend_->present(); };
  hooks.screenshot = [&](const std::string& f) { return backend_->canvas().saveLastFrame(f); };
  EXPECT_EQ(runScript(*host_, script, out, err, hooks), 0) << err.str();
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

TEST_F(SdlFixture, NoFrameYetNothingToCapture) {
  // Uses a backend of its own without calling open(), so nothing has been presented. Capturing
  // then gives id 0 and saving returns false.
  BackendOptions bo;
  bo.sound = false;
  Backend b(bo);
  ASSERT_TRUE(b.ok());
  EXPECT_EQ(b.canvas().captureLastFrame(), 0);
  EXPECT_FALSE(b.canvas().saveLastFrame((freshDir("none") / "x.png").string()));
}

// Window events as the game sees them.
TEST_F(SdlFixture, ClickLandsInPlayAreaUnits) {
  open();
  int taps = 0;
  scene().hitBox = Box{800, 450, 950, 550};  // around play (875, 500): the window's centre
  scene().tapped = [&] { ++taps; };
  frames(1);
  // Queues a press and a release at one point, lets the backend take both in, then runs a frame so
  // that the scene can react before the count is checked.
  auto click = [&](int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.windowID = SDL_GetWindowID(backend_->window());
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    backend_->pumpEvents();
    frames(1);
  };
  // Pixel (10, 10) is play (218, 135), outside the hit box.
  click(10, 10);
  EXPECT_EQ(taps, 0);
  // Pixel (667, 375) is play (667 + 208, 375 + 125) = (875, 500), inside it.
  click(667, 375);
  EXPECT_EQ(taps, 1);
}

TEST_F(SdlFixture, KeyboardFeedsTheTextEntry) {
  open();
  SdlDevice& d = backend_->device();
  // Sends the key press alone, with no release, and pumps at once so the result can be read on the
  // next line.
  auto key = [&](SDL_Keycode k, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
    backend_->pumpEvents();
  };
  auto type = [&](const char* s) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Cuts the text to the event's fixed buffer and always ends it with a zero.
    SDL_strlcpy(e.text.text, s, sizeof e.text.text);
    SDL_PushEvent(&e);
    backend_->pumpEvents();
  };
  type("ignored");  // no entry open
  EXPECT_EQ(d.typed(), "");
  // From here on text events are kept; the one sent before it left typed() empty.
  d.startTextInput();
  type("Zo\xC3\xAB");
  key(SDLK_BACKSPACE);  // removes the whole two-byte letter
  EXPECT_EQ(d.typed(), "Zo");
  key(SDLK_RETURN, KMOD_LALT);  // the fullscreen toggle, not an Enter
  EXPECT_FALSE(d.takeEnter());
  key(SDLK_RETURN, KMOD_LALT);  // and back
  key(SDLK_RETURN);
  // Asking also clears the Enter, so one key press is reported once and the second call gives
  // false.
  EXPECT_TRUE(d.takeEnter());
  EXPECT_FALSE(d.takeEnter());
  d.stopTextInput();
}

TEST_F(SdlFixture, WindowStartSizeIsTheLogicSize) {
  // The scale is 1080 / 750 = 1.44, so the view is 1920 / 1.44 = 1333.3 units wide, cut to 1333.
  open(1920, 1080);
  EXPECT_EQ(backend_->device().windowWidth(), 1920);
  View& v = host_->world().view();
  EXPECT_EQ(v.w, 1333);
  EXPECT_EQ(v.surfaceW, 1920);
  // A resize later rescales the picture only.
  SDL_SetWindowSize(backend_->window(), 1000, 1000);
  backend_->pumpEvents();
  frames(1);
  EXPECT_EQ(backend_->device().windowWidth(), 1920);
  EXPECT_EQ(v.surfaceW, 1920);
  auto s = shot();
  // The frame read back keeps its starting width too, although the window is now 1000 across.
  EXPECT_EQ(s->s->w, 1920);
}

}  // namespace
}  // namespace tovik::sdl::testing

namespace tovik::sdl::testing {
namespace {

// The whole game in a window, driven by a script: what `tovik --script` does without --headless.
TEST(DesktopGame, RunsAScriptWithScreenshots) {
  auto dir = freshDir("desktop");
  auto png = dir / "start.png";
  auto script = dir / "script.txt";
  writeFile(script, "frames 20\nscreenshot " + png.string() + "\n");
  HostOptions ho;
  ho.saveDir = dir / "save";
  ho.dataDir = dataDir();
  ho.seed = 5;
  ho.fakeClock = 1.0e9;
  DesktopOptions desk;
  desk.script = script.string();
  // Runs on the host that runDesktop creates, putting the real game into it in place of the
  // fixture's scene.
  desk.install = [](Host& h) { installGame(h, GameOptions{}); };
  ASSERT_EQ(runDesktop(ho, desk), 0);
  ASSERT_TRUE(std::filesystem::exists(png));
  SDL_Surface* raw = IMG_Load(png.string().c_str());
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->w, 1334);
  EXPECT_EQ(raw->h, 750);
  SDL_Surface* img = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  ASSERT_TRUE(img);
  std::set<std::uint32_t> colours;
  for (int i = 0; i < img->w * img->h; i += 7) colours.insert(static_cast<std::uint32_t*>(img->pixels)[i]);
  SDL_FreeSurface(img);
  EXPECT_GT(colours.size(), 1u);  // the loading screen shows, not an empty window

  // A bad line stops the script with its error code.
  writeFile(script, "frames 1\nfly away\n");
  EXPECT_EQ(runDesktop(ho, desk), 2);
  // A script that cannot be opened gives the same code, 2, as one with a bad line.
  desk.script = (dir / "missing.txt").string();
  EXPECT_EQ(runDesktop(ho, desk), 2);
  std::error_code ec;
  if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir, ec);
}

}  // namespace
}  // namespace tovik::sdl::testing
