#pragma once
// The desktop canvas. A frame's drawing calls are kept as a list of plain copies and fills (the
// "last frame drawn"), and a present draws that list straight into the window, scaled to fit with
// bars when the window has been resized since the start. A capture of the last frame draws the
// list again into a picture of its own.
//
// What makes it fast on a software renderer:
// - pictures are made at the pixel size they are drawn at, and a turned, mirrored, tinted or
//   mostly off-screen picture that is drawn the same way two frames running is made once that way
//   (a picture whose size or turn changes every frame is drawn as before, scaled and turned);
// - opaque pictures and fills are copied without blending;
// - when the window keeps its pixels between presents (the software renderer's own framebuffer),
//   a present draws again only the parts of the window where the list changed.
// Pictures are made on worker threads, from a disk cache of rasterised pictures when it has them.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/art.h"
#include "platform/canvas.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/picture_maker.h"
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
  void setArt(const ArtLibrary* art);
  void setLogger(std::function<void(const std::string&)> log) { log_ = std::move(log); }
  // Replaces the font files (text already kept is dropped).
  void setFonts(FontFiles fonts);
  // Where rasterised pictures are kept between runs (empty: nowhere) and how many threads make
  // pictures (0: all on the calling thread). Pictures made so far are kept.
  void setPictureStore(const std::filesystem::path& cacheDir, int workers);
  // How long a frame waits for the pictures it draws being made on the workers (negative: until
  // they are there). A picture not made by then is left out of the frame and drawn once it is.
  void setPictureWait(double ms) { pictureWaitMs_ = ms; }
  // Whether the window keeps what was drawn in it between presents; then a present draws only
  // what changed.
  void setWindowKeepsPixels(bool keeps) { keepsPixels_ = keeps; }
  // The window lost what it showed (a resize, a new window surface): the next present draws all.
  void invalidate() { invalid_ = true; }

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

  // For tests and the benchmarks.
  struct Stats {
    std::uint64_t fullPresents = 0;   // presents that drew the whole window
    std::uint64_t partPresents = 0;   // presents that drew only what changed (maybe nothing)
    long lastPixels = 0;              // pixels the last present drew over
    std::uint64_t rasterised = 0;     // pictures made from the art (from the disk cache or not)
    std::uint64_t made = 0;           // turned, mirrored, tinted or cut pictures made
    std::size_t pictureBytes = 0;     // pixels kept in pictures of the art
  };
  const Stats& stats() const { return stats_; }
  // Pictures of the art kept (and being made), every size and way they are drawn.
  int cachedSprites() const { return static_cast<int>(bases_.size() + variants_.size()); }

  // Textures shared by the pictures and the frames drawn with them: a texture goes once nothing
  // holds it.
  struct Tex {
    SDL_Texture* t = nullptr;
    int w = 0, h = 0;
    bool opaque = false;
    Tex() = default;
    Tex(const Tex&) = delete;
    Tex& operator=(const Tex&) = delete;
    ~Tex();
  };
  using TexRef = std::shared_ptr<Tex>;

private:
  struct Xf {
    double ox = 0, oy = 0, sx = 1, sy = 1;
  };
  Xf xf() const;
  int surfaceW() const;
  int surfaceH() const;

  // A picture of the art: made on a worker (job) until its texture is there.
  struct Picture {
    TexRef tex;
    std::shared_ptr<RasterJob> job;
    std::string group;
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;
    std::uint64_t lastPlain = 0;  // drawn as it is (not only made into other pictures)
    int offX = 0, offY = 0;  // where a made picture sits from the drawn point's pixel
    bool pinned = false;
    bool failed = false;
  };
  using PictureRef = std::shared_ptr<Picture>;
  // (name, frame or -1 for a whole strip, width, height, silhouette)
  using BaseKey = std::tuple<std::string, int, int, int, bool>;
  // (base, tint, flips, turn in 1/100 degree, turning point in 1/64 pixel, cut x, y, w, h)
  using VariantKey = std::tuple<BaseKey, std::uint32_t, int, long, long, long, int, int, int, int>;

  // One step of a frame: a copy of a texture or a fill, as the window is to be drawn.
  struct Op {
    enum class Kind : std::uint8_t { Copy, CopyEx, Fill, Outline };
    Kind kind = Kind::Copy;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    bool exact = true;  // pixel for pixel (a plain copy or a fill): may be drawn in parts
    TexRef tex;
    PictureRef waiting;  // a picture still being made; its texture is taken at the frame's end
    SDL_Rect src{0, 0, 0, 0};
    SDL_FRect dst{0, 0, 0, 0};
    double angle = 0;
    SDL_FPoint centre{0, 0};
    SDL_Rect bounds{0, 0, 0, 0};  // every pixel it may touch
    bool same(const Op& o) const;
  };
  struct Frame {
    std::vector<Op> ops;
    int w = 0, h = 0;
  };

  void logOnce(const std::string& key, const std::string& line);
  void push(Op op);
  void draw(const Op& op);
  bool coversWhole(const Frame& f, const SDL_Rect& part) const;
  void drawFrame(const Frame& f, const SDL_Rect* clip);
  // The parts of the window to draw again to go from what it shows to the last frame; false when
  // all of it is to be drawn.
  bool changedParts(const Frame& before, const Frame& after, std::vector<SDL_Rect>& parts) const;
  TexRef renderFrame(const Frame& f);

  PictureRef base(const SpriteInfo& info, int frameKey, int w, int h, bool silhouette, bool now);
  // Whether a frame may be drawn before its pictures are made (with stand-ins or without them):
  // only with workers making them and a wait that is not unbounded.
  bool drawsBeforeMade() const { return maker_->workers() > 0 && pictureWaitMs_ >= 0; }
  // Draws op with p's picture, or with a stand-in while p is being made (else op waits for it).
  void drawOrWait(Op& op, const PictureRef& p, const SpriteInfo& info, int frameKey, bool silhouette, int frame);
  bool ready(Picture& p);
  void finish(Picture& p);
  void resolve(Frame& f);
  void adoptLoaded();
  void warmAhead();
  void sweep();
  void forget(Picture& p);
  RasterRequest request(const SpriteInfo& info, int frameKey, int w, int h, bool silhouette) const;
  // A picture made from a ready one by the renderer: cut, tinted, mirrored and turned.
  TexRef makeVariant(const Tex& from, const SDL_Rect& src, Color tint, int flip, double angle, SDL_FPoint centre,
                     int& offX, int& offY);
  TexRef toTexture(SDL_Surface* s, bool opaque);
  // Whether a way of drawing was also seen in the frame before (it is worth making once).
  bool seenBefore(const std::string& what);

  SDL_Renderer* r_;
  std::unique_ptr<Fonts> fonts_;
  const View* view_ = nullptr;
  const ArtLibrary* art_ = nullptr;
  std::function<void(const std::string&)> log_;
  std::set<std::string> logged_;
  std::unique_ptr<PictureMaker> maker_;

  bool inFrame_ = false;
  std::uint64_t frame_ = 0;
  std::chrono::steady_clock::time_point frameStart_;
  double pictureWaitMs_ = -1;
  Layer layer_ = Layer::PlayArea;
  std::shared_ptr<Frame> cur_, last_, shown_;
  bool keepsPixels_ = false;
  bool invalid_ = true;
  int shownW_ = 0, shownH_ = 0;

  std::map<BaseKey, PictureRef> bases_;
  std::map<VariantKey, PictureRef> variants_;
  std::set<std::string> pinnedGroups_;
  std::vector<PictureRef> loading_;  // loaded ahead, textures not yet made
  std::vector<std::string> toWarm_;  // sprites to rasterise into the disk cache while idle
  bool warmListed_ = false;
  // Ways of drawing seen this frame and the frame before.
  std::set<std::string> seenNow_, seenLast_;

  struct TextPicture {
    TexRef tex;
    std::uint64_t lastUsed = 0;
  };
  using TextKey = std::tuple<std::string, int, int, int, int, int, std::uint32_t>;  // + colour
  std::map<TextKey, TextPicture> texts_;
  std::map<ImageId, TexRef> images_;
  ImageId nextImage_ = 1;
  Stats stats_;
};

}  // namespace tovik::sdl
