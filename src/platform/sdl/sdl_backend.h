#pragma once
// The desktop backend's parts together: the window and renderer, the canvas, the sound and the
// device, and turning window events into what the game sees.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/host.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_device.h"

namespace tovik::sdl {

// Which renderer draws the window: a GPU one where there is a GPU, else the software one.
enum class RendererChoice { Auto, Gpu, Software };
// "auto", "gpu" or "software"; false for anything else.
bool parseRendererChoice(const std::string& s, RendererChoice& out);

struct BackendOptions {
  int windowW = 1334;
  int windowH = 750;
  bool fullscreen = false;
  bool sound = true;       // false: no audio device at all
  bool vsync = true;
  std::string title = "Tovik";
  RendererChoice renderer = RendererChoice::Auto;
  std::filesystem::path cacheDir;  // rasterised art kept between runs; empty: none
  int pictureWorkers = -1;         // threads making pictures; -1: what the machine can spare
  // How long a frame waits for pictures being made (negative: until they are there).
  double pictureWaitMs = -1;
};

class Backend {
public:
  explicit Backend(const BackendOptions& opt);
  ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }

  // Gives the host our canvas, sound and device.
  void fill(HostOptions& o);
  // Once the host exists: its view, art, fonts and log; the display fit of the window at start.
  void attach(Host& host);

  // Handles the waiting window events (input goes to the attached world unless dropInput).
  // False once the window has been closed.
  bool pumpEvents(bool dropInput = false);
  void present() { canvas_->present(); }
  void toggleFullscreen();
  bool vsync() const { return vsync_; }
  // Which renderer was chosen and why, as logged.
  const std::string& rendererNote() const { return rendererNote_; }
  bool softwareRenderer() const { return software_; }

  SdlCanvas& canvas() { return *canvas_; }
  SdlAudio& audio() { return *audio_; }
  SdlDevice& device() { return device_; }
  SDL_Window* window() { return window_; }

private:
  void handle(const SDL_Event& e, bool dropInput);
  Point toPlay(double wx, double wy) const;
  void chooseRenderer(const BackendOptions& opt);

  std::string error_;
  std::string rendererNote_;
  bool sdlInit_ = false, ttfInit_ = false, vsync_ = false, software_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
  std::unique_ptr<SdlAudio> audio_;
  SdlDevice device_;
  World* world_ = nullptr;
  int startW_ = 0, startH_ = 0;
  bool quit_ = false;
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
  bool minimised_ = false, unfocused_ = false;
};

}  // namespace tovik::sdl
