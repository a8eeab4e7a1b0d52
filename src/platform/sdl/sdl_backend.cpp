/*
 * Opens the window, picks a renderer for it and carries SDL's events to the game. The constructor
 * builds the canvas and the sound on top of the window; when the video, the window or the renderer
 * fails it stops there and leaves the reason in error_. fill then lends canvas, sound and device
 * to the host's options, and attach ties the finished host's world, art and log back to them. From
 * then on pumpEvents, called once per loop, turns mouse and touch into one pointer in play
 * coordinates, passes text to the device and tracks whether the game is in the background.
 */
#include "platform/sdl/sdl_backend.h"

#include <SDL_ttf.h>

#include <cstring>
#include <filesystem>

#include "platform/display.h"
#include "platform/log.h"

namespace tovik::sdl {

namespace {

// The index SDL_CreateRenderer takes for a named driver. When there is none, -1 lets SDL choose
// the first driver that fits the flags.
int driverIndex(const char* name) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
  }
  return -1;
}

// Whether a GL renderer draws on a GPU or on the processor (Mesa's llvmpipe and the like, slower
// and much bigger than our own software renderer).
bool glOnProcessor(SDL_Renderer* r, std::string& what) {
  SDL_RendererInfo info;
  // Six characters are compared so that the OpenGL ES drivers, whose names begin the same way, are
  // tested too.
  if (SDL_GetRendererInfo(r, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  // Looked up at run time, so the program needn't link to GL. It relies on the context the
  // renderer has just created.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  const unsigned char* name = getString(0x1F01);  // GL_RENDERER
  // Filled in for a real GPU as well: chooseRenderer puts it into the renderer note.
  what = name ? reinterpret_cast<const char*>(name) : "";
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"})
    if (what.find(soft) != std::string::npos) return true;
  return false;
}

// A desktop with no GPU device at all: not worth starting a GL stack to find out.
bool noGpuDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
  // With an error code the check doesn't throw; a path that can't be examined counts as absent.
  std::error_code ec;
  return !std::filesystem::exists("/dev/dri", ec);
#else
  return false;
#endif
}

}  // namespace

bool parseRendererChoice(const std::string& s, RendererChoice& out) {
  if (s == "auto") out = RendererChoice::Auto;
  else if (s == "gpu") out = RendererChoice::Gpu;
  else if (s == "software") out = RendererChoice::Software;
  else return false;
  // An unknown word returns false above and leaves out as it was.
  return true;
}

// Tries in order of cost: a software renderer that was asked for, then a look for a GPU device,
// then a real GPU renderer, which is given up again if it turns out to draw on the processor. That
// last test applies just to Auto with no driver named in the hint; a plain Gpu choice keeps what
// SDL gives.
void Backend::chooseRenderer(const BackendOptions& opt) {
  Uint32 gpuFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (opt.vsync) gpuFlags |= SDL_RENDERER_PRESENTVSYNC;
  auto software = [&](const std::string& why) {
    // Its own framebuffer in the window's memory, not a picture handed to a hidden GL renderer
    // every frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, driverIndex("software"), SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
      // A window system without a framebuffer of its own (Wayland): through the GL one after all.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
      renderer_ = SDL_CreateRenderer(window_, driverIndex("software"), SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    // Stays false when both attempts fail; the constructor then finds renderer_ null and reports
    // the error.
    software_ = renderer_ != nullptr;
    rendererNote_ = "renderer: software (" + why + ")";
  };
  // SDL reads this hint from the environment variable of the same name too, so a driver can be set
  // from outside. An explicit choice of Software needs no hint.
  const char* env = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  std::string asked = env ? env : "";
  RendererChoice choice = opt.renderer;
  if (choice == RendererChoice::Auto && asked == "software") choice = RendererChoice::Software;
  if (choice == RendererChoice::Software) return software(asked == "software" ? "asked for by SDL_RENDER_DRIVER" : "asked for");
  if (choice == RendererChoice::Auto && asked.empty() && noGpuDevice()) return software("no GPU device");
  renderer_ = SDL_CreateRenderer(window_, -1, gpuFlags);
  std::string what;
  if (renderer_ && choice == RendererChoice::Auto && asked.empty() && glOnProcessor(renderer_, what)) {
    // A window can have one renderer at a time, so this one must go before the software one is
    // made.
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    return software("the GPU renderer runs on the processor: " + what);
  }
  // The message is copied into the reason before the software attempts can overwrite SDL's error.
  if (!renderer_) return software(std::string("no GPU renderer: ") + SDL_GetError());
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer_, &info);
  // Checked by name because the hint can make SDL pick its software driver here, even when a GPU
  // was chosen.
  software_ = std::strcmp(info.name, "software") == 0;
  rendererNote_ = std::string("renderer: ") + info.name + (what.empty() ? "" : " on " + what);
}

Backend::Backend(const BackendOptions& opt) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // A touch arrives once, as a touch: the mouse events SDL makes up from it are ignored below.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    error_ = std::string("cannot start the video: ") + SDL_GetError();
    return;
  }
  sdlInit_ = true;
  // A failure here doesn't stop the start; the flag just keeps TTF_Quit from being called without
  // a matching start.
  ttfInit_ = TTF_Init() == 0;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (opt.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(opt.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opt.windowW,
                             opt.windowH, flags);
  if (!window_) {
    error_ = std::string("cannot open the window: ") + SDL_GetError();
    return;
  }
  chooseRenderer(opt);
  if (!renderer_) {
    error_ = std::string("cannot draw in the window: ") + SDL_GetError();
    return;
  }
  SDL_RendererInfo info;
  // Read back from the renderer, since asking for vsync doesn't mean getting it.
  if (SDL_GetRendererInfo(renderer_, &info) == 0) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  // The game's logic keeps the size the window had at start; later resizes only rescale the picture.
  SDL_GetWindowSize(window_, &startW_, &startH_);
  device_.setWindowSize(startW_, startH_);
  canvas_ = std::make_unique<SdlCanvas>(renderer_);
  // The software renderer draws into the window's own memory, which keeps what was drawn.
  canvas_->setWindowKeepsPixels(software_);
  // A negative worker count stands for the default; zero is passed on as it is.
  canvas_->setPictureStore(opt.cacheDir, opt.pictureWorkers < 0 ? PictureMaker::defaultWorkers() : opt.pictureWorkers);
  canvas_->setPictureWait(opt.pictureWaitMs);
  audio_ = std::make_unique<SdlAudio>(opt.sound);
}

Backend::~Backend() {
  // Taken down in reverse order of making. The sound closes its device while SDL is still up, and
  // the canvas goes before the renderer it draws with. The checks allow for a constructor that
  // stopped halfway.
  audio_.reset();
  canvas_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (ttfInit_) TTF_Quit();
  if (sdlInit_) SDL_Quit();
}

// Lends plain pointers and keeps ownership, so the backend must outlive a host made from these
// options.
void Backend::fill(HostOptions& o) {
  o.canvas = canvas_.get();
  o.audio = audio_.get();
  o.device = &device_;
}

void Backend::attach(Host& host) {
  // Until this is set, handle ignores mouse and touch, because toPlay needs the world's view.
  world_ = &host.world();
  View& v = world_->view();
  // Uses the size from the start, the same one the device was given, so both describe one display.
  applyDisplayFit(fitDisplay(startW_, startH_), v);
  canvas_->setView(&v);
  canvas_->setArt(&host.art());
  Log* log = &host.log();
  log->line(rendererNote_);
  canvas_->setLogger([log](const std::string& line) { log->line(line); });
  canvas_->setFonts(findFonts(&host.data(),
                              [&host](const std::string& key) { return host.config("fonts", key); }));
}

// The window's present size is read for each point, so pointer positions stay right after a resize
// although the play area was fitted to the first size.
Point Backend::toPlay(double wx, double wy) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return windowToPlay(world_->view(), w, h, wx, wy);
}

void Backend::toggleFullscreen() {
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  // Zero flags bring back the ordinary window.
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Empties the whole event queue and returns false once the window has been asked to close. With
// dropInput, pointer and text are discarded, but window events, quitting and the fullscreen keys
// still work.
bool Backend::pumpEvents(bool dropInput) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e, dropInput);
  return !quit_;
}

void Backend::handle(const SDL_Event& e, bool dropInput) {
  bool input = world_ && !dropInput;
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      // Whatever happened to the window, what it shows is drawn whole again.
      canvas_->invalidate();
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: unfocused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused_ = false; break;
        default: break;
      }
      // Either state is enough: a window restored without the focus stays in the background until
      // it gets it.
      device_.setBackground(minimised_ || unfocused_);
      break;
    case SDL_APP_WILLENTERBACKGROUND: minimised_ = true; device_.setBackground(true); break;
    // Coming to the front clears the minimised state, but a lost focus still counts.
    case SDL_APP_DIDENTERFOREGROUND: minimised_ = false; device_.setBackground(unfocused_); break;
    case SDL_MOUSEBUTTONDOWN:
      if (input && e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        world_->pointerPress(toPlay(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (input && e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        world_->pointerRelease(toPlay(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      // Movement matters only while the left button is held; hovering isn't reported to the world.
      if (input && e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
        world_->pointerMove(toPlay(e.motion.x, e.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (!input) break;
      // One pointer: the first finger down leads until it is lifted.
      if (e.type == SDL_FINGERDOWN && !fingerDown_) {
        fingerDown_ = true;
        finger_ = e.tfinger.fingerId;
      } else if (!fingerDown_ || e.tfinger.fingerId != finger_) {
        break;
      }
      int w = 0, h = 0;
      SDL_GetWindowSize(window_, &w, &h);
      // SDL gives finger positions as fractions of the window, so 0.5 across a window 1334 wide is
      // 667, the unit toPlay expects.
      Point p = toPlay(e.tfinger.x * w, e.tfinger.y * h);
      if (e.type == SDL_FINGERDOWN) world_->pointerPress(p);
      if (e.type == SDL_FINGERMOTION) world_->pointerMove(p);
      if (e.type == SDL_FINGERUP) {
        world_->pointerRelease(p);
        // The next finger to land leads; one that is already resting on the screen doesn't take
        // over.
        fingerDown_ = false;
      }
      break;
    }
    case SDL_TEXTINPUT:
      // Goes to the device rather than the world, so it doesn't depend on attach.
      if (!dropInput) device_.typeText(e.text.text);
      break;
    case SDL_KEYDOWN: {
      SDL_Keycode k = e.key.keysym.sym;
      bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
      if (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) {
        // Key repeat is ignored, or holding the key would flip the window back and forth.
        if (!e.key.repeat) toggleFullscreen();
      } else if (!dropInput && device_.textInputActive()) {
        // Alt with Enter was caught above, so switching to fullscreen doesn't also submit the text
        // being typed.
        if (k == SDLK_RETURN || k == SDLK_KP_ENTER) device_.pressEnter();
        if (k == SDLK_BACKSPACE) device_.backspace();
      }
      break;
    }
    default: break;
  }
}

}  // namespace tovik::sdl
