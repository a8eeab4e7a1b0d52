#pragma once
// The desktop canvas: draws into a picture of the surface size (the window's size at start) and
// shows it in the window, scaled to fit with bars when the window has been resized since.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "platform/art.h"
#include "platform/canvas.h"
#include "platform/sdl/fonts.h"
#include "platform/world.h"

namespace tovik::sdl {

class SdlCanvas : public Canvas {
public:
  explicit SdlCanvas(SDL_Renderer* renderer, FontFiles fonts = {});
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  // The camera and sizes to draw with, and the art to draw; both outlive the canvas's use.
  void setView(const View* view) { view_ = view; }
  void setArt(const ArtLibrary* art) { art_ = art; }
  void setLogger(std::function<void(const std::string&)> log) { log_ = std::move(log); }
  // Replaces the font files (text already kept is dropped).
  void setFonts(FontFiles fonts);

  // Shows the last finished frame in the window.
  void present();
  // Saves the last finished frame as PNG.
  bool saveLastFrame(const std::string& file);
  // Reads the last finished frame back (ARGB8888); null before the first frame. The caller frees it.
  SDL_Surface* readLastFrame();

  void beginFrame() override;
  void endFrame() override;
  void setLayer(Layer layer) override { layer_ = layer; }
  Layer layer() const override { return layer_; }
  void sprite(const SpriteDraw& d) override;
  void text(const TextDraw& d) override;
  void rect(double x1, double y1, double x2, double y2, Color c, double alpha, bool outline) override;
  void bar(double x1, double y1, double x2, double y2, double percent, Color back, Color empty, Color full,
           bool showBack) override;
  ImageId captureLastFrame() override;
  Size imageSize(ImageId id) const override;
  void image(ImageId id, double x, double y, double xscale, double yscale, double alpha) override;
  void freeImage(ImageId id) override;
  int liveImages() const override { return static_cast<int>(images_.size()); }
  Size textSize(const std::string& text, Font font, double wrapWidth, double lineSep) override;
  void loadGroup(const std::string& group) override;
  void releaseGroup(const std::string& group) override;

  // For tests and the benchmark: pictures rasterised so far, texts kept.
  int cachedSprites() const { return static_cast<int>(sprites_.size()); }

private:
  struct Xf {
    double ox = 0, oy = 0, sx = 1, sy = 1;
  };
  Xf xf() const;
  int surfaceW() const;
  int surfaceH() const;
  bool ensureTargets();

  struct Picture {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    std::uint64_t lastUsed = 0;
    bool pinned = false;
  };
  // (name, frame or -1 for a whole strip, size bucket, silhouette)
  using SpriteKey = std::tuple<std::string, int, int, bool>;
  Picture* spritePicture(const SpriteInfo& info, int frame, int bucket, bool silhouette);
  SDL_Texture* rasterise(const SpriteInfo& info, int frame, double scale, bool silhouette, int& w, int& h);
  void logOnce(const std::string& key, const std::string& line);
  void sweep();

  struct TextPicture {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    std::uint64_t lastUsed = 0;
  };
  using TextKey = std::tuple<std::string, int, int, int, int, int>;  // text, font, px, wrap, sep, align

  SDL_Renderer* r_;
  std::unique_ptr<Fonts> fonts_;
  const View* view_ = nullptr;
  const ArtLibrary* art_ = nullptr;
  std::function<void(const std::string&)> log_;
  std::set<std::string> logged_;

  SDL_Texture* targets_[2] = {nullptr, nullptr};
  int targetW_ = 0, targetH_ = 0;
  int cur_ = 0;
  SDL_Texture* last_ = nullptr;
  bool inFrame_ = false;
  std::uint64_t frame_ = 0;
  Layer layer_ = Layer::PlayArea;

  std::map<SpriteKey, Picture> sprites_;
  std::set<std::string> pinnedGroups_;
  std::map<TextKey, TextPicture> texts_;
  struct Image {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
  };
  std::map<ImageId, Image> images_;
  ImageId nextImage_ = 1;
};

// The size bucket of a picture scale: scales are rounded up to steps of 2^(1/4), so a sprite
// whose scale changes a little from frame to frame is not rasterised again each frame.
int scaleBucket(double scale);
double bucketScale(int bucket);

}  // namespace tovik::sdl
