/*
 * Records a frame as a list of drawing steps, then shows it by repainting just the parts that
 * differ from the frame shown before. Between beginFrame and endFrame the drawing calls turn layer
 * coordinates into surface pixels and append steps; endFrame gives waiting steps their textures,
 * and present compares the finished list with the one on the window. Sprites are rasterised as
 * jobs of a PictureMaker at the pixel size they are drawn at, and cached by name, frame and size,
 * with a second cache for turned, mirrored, tinted or cut copies. Steps share ownership of their
 * textures, so a cache entry can be dropped while a frame still shows it. The frame counter stamps
 * cache entries at use, and sweep goes by those stamps.
 */
#include "platform/sdl/sdl_canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace tovik::sdl {

namespace {

constexpr int kMaxPicturePixels = 4096;            // longest side a sprite is rasterised at
constexpr std::uint64_t kSpriteKeepFrames = 1800;  // an unused picture is dropped after 30 s...
// A picture counts four bytes a pixel, so one of 1334 by 750 takes 4,002,000 bytes and about eight
// of them fill this budget.
constexpr std::size_t kPictureBudget = std::size_t{32} << 20;  // ...or sooner, past this many bytes
// Looked at only when sweep runs, normally each 60 frames, so an unused text may stay somewhat
// longer than this.
constexpr std::uint64_t kTextKeepFrames = 30;
// A picture this big, mostly outside the window, is kept only for the part the window shows.
constexpr long kCutPixels = 256 * 1024;
// A big picture is cut when less than this share of it is inside the window. Of a 1000 by 600
// picture with 700 columns showing, 0.7 is shown, so it is cut; with 900 columns it is kept whole.
constexpr double kCutShown = 0.8;
constexpr double kLoadMsPerFrame = 4;  // textures made per frame for pictures loaded ahead
constexpr std::uintmax_t kDiskCacheBytes = std::uintmax_t{256} << 20;

// Rounds to the nearest step and clamps, so 0.5 gives 128 and values outside 0 to 1 give 0 or 255.
std::uint8_t toByte(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v * 255.0), 0L, 255L)); }

// The draw's alpha times the colour's own, as 0 to 1: alpha 0.5 with a colour alpha of 128 gives
// about 0.25. Callers skip the draw when this is 0.
double opacity(double alpha, Color c) { return std::clamp(alpha, 0.0, 1.0) * c.a / 255.0; }

// Cuts toward zero: 12.9 becomes 12 and -0.5 becomes 0, not -1. Picture sizes, cut positions and
// cache keys have to use this same rounding, or a picture made ahead would not match the size a
// draw asks for.
int truncated(float v) { return static_cast<int>(v); }

// The whole pixels round an area whose corners may come in either order, with a margin for
// rounding. From 10.2 to 20.5 with margin 1 the left edge is 9 and the right edge 22, so the width
// is 13.
SDL_Rect around(double x1, double y1, double x2, double y2, int margin = 1) {
  int l = static_cast<int>(std::floor(std::min(x1, x2))) - margin;
  int t = static_cast<int>(std::floor(std::min(y1, y2))) - margin;
  int r = static_cast<int>(std::ceil(std::max(x1, x2))) + margin;
  int b = static_cast<int>(std::ceil(std::max(y1, y2))) + margin;
  return SDL_Rect{l, t, r - l, b - t};
}

// Every pixel a turned copy of dst may reach: the circle round the turning point through the
// farthest corner.
SDL_Rect turnedBounds(const SDL_FRect& dst, SDL_FPoint c) {
  // The turning point c is relative to dst's corner. A 30 by 40 picture turned round its own
  // corner reaches 50 pixels, whatever the angle, so the bounds hold for each angle without
  // working out the turned corners.
  double far = 0;
  for (double x : {0.0, static_cast<double>(dst.w)})
    for (double y : {0.0, static_cast<double>(dst.h)}) far = std::max(far, std::hypot(x - c.x, y - c.y));
  double cx = truncated(dst.x) + c.x, cy = truncated(dst.y) + c.y;
  return around(cx - far, cy - far, cx + far, cy + far, 3);
}

// Rectangles that merely touch do not meet: 0 to 10 and 10 to 20 share no pixel.
bool meets(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Equal rectangles hold each other.
bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// The smallest rectangle round both, which may take in pixels that neither had.
SDL_Rect joined(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

// A white text picture in one colour, its coverage kept.
SDL_Surface* coloured(SDL_Surface* white, Color c) {
  // The copy belongs to the caller, and white is left as it was for the caller to free. In this
  // format the top eight bits are the coverage, which is why the loop below can swap the colour by
  // masking.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(white, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!s) return nullptr;
  std::uint32_t rgb = (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
  for (int y = 0; y < s->h; ++y) {
    // Rows are stepped by pitch, in bytes, since a surface row can be longer than its pixels.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) row[x] = (row[x] & 0xFF000000u) | rgb;
  }
  return s;
}

}  // namespace

// Caches, frames and captured images share a Tex, and the last of them to let go destroys the
// texture. That has to happen while the renderer still exists.
SdlCanvas::Tex::~Tex() {
  if (t) SDL_DestroyTexture(t);
}

// Compares what decides the pixels a step paints. Textures are compared by identity, so a picture
// dropped and made again counts as a change even if it looks alike. A waiting picture is not
// compared, because resolve has cleared it in the frames that present compares.
bool SdlCanvas::Op::same(const Op& o) const {
  return kind == o.kind && blend == o.blend && r == o.r && g == o.g && b == o.b && a == o.a && flip == o.flip &&
         tex == o.tex && src.x == o.src.x && src.y == o.src.y && src.w == o.src.w && src.h == o.src.h &&
         dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w && dst.h == o.dst.h && angle == o.angle &&
         centre.x == o.centre.x && centre.y == o.centre.y;
}

// Starts with a maker that has no cache directory and no workers; setPictureStore replaces it.
SdlCanvas::SdlCanvas(SDL_Renderer* renderer, FontFiles fonts)
    : r_(renderer), fonts_(std::make_unique<Fonts>(std::move(fonts))),
      maker_(std::make_unique<PictureMaker>(ArtCache({}), 0)) {}

SdlCanvas::~SdlCanvas() {
  // The workers stop before the pictures they make for go; every texture goes before the renderer.
  maker_.reset();
  // The frames hold references of their own to textures, so emptying the maps alone would leave
  // those textures alive.
  cur_.reset();
  last_.reset();
  shown_.reset();
  bases_.clear();
  variants_.clear();
  loading_.clear();
  texts_.clear();
  images_.clear();
}

// The library is kept as a bare pointer, so it has to outlive its use here. Emptying the list and
// clearing the flag makes the next warmAhead list the new art's names.
void SdlCanvas::setArt(const ArtLibrary* art) {
  art_ = art;
  warmListed_ = false;
  toWarm_.clear();
}

// The cached texts go first: their key holds the font's number and not its file, so a text drawn
// in the old font would otherwise be found again.
void SdlCanvas::setFonts(FontFiles fonts) {
  texts_.clear();
  fonts_ = std::make_unique<Fonts>(std::move(fonts));
}

void SdlCanvas::setPictureStore(const std::filesystem::path& cacheDir, int workers) {
  // What the old maker has in hand is finished by it.
  for (auto& [k, p] : bases_) finish(*p);
  // By now each picture in bases_ has its texture or is marked failed, so there is nothing left to
  // adopt. The old maker can be replaced only after that, since a job is waited for through the
  // maker it was submitted to.
  loading_.clear();
  ArtCache cache(cacheDir);
  cache.trim(kDiskCacheBytes);
  maker_ = std::make_unique<PictureMaker>(std::move(cache), workers);
}

// Without a view a fixed size is used, and a view's size is raised to at least 1, so that scales
// and texture sizes do not come out as zero.
int SdlCanvas::surfaceW() const { return view_ ? std::max(view_->surfaceW, 1) : 1334; }
int SdlCanvas::surfaceH() const { return view_ ? std::max(view_->surfaceH, 1) : 750; }

// Gives the mapping pixel = (coordinate - offset) * scale for the current layer. With a surface
// 1334 wide and a view 667 wide starting at x = 40, the scale is 2 and a point at 100 lands on
// pixel 120. Layers other than the play area use the interface size and no view offset. The lower
// limit of 1 keeps an empty view from dividing by zero.
SdlCanvas::Xf SdlCanvas::xf() const {
  Xf x;
  View v = view_ ? *view_ : View{};
  if (layer_ == Layer::PlayArea) {
    x.ox = v.x;
    x.oy = v.y;
    x.sx = surfaceW() / std::max(v.w, 1.0);
    x.sy = surfaceH() / std::max(v.h, 1.0);
  } else {
    x.sx = surfaceW() / std::max(v.ifaceW, 1.0);
    x.sy = surfaceH() / std::max(v.ifaceH, 1.0);
  }
  return x;
}

// The key decides what counts as the same message, not the line. The prefixes callers use keep two
// different complaints about one sprite apart.
void SdlCanvas::logOnce(const std::string& key, const std::string& line) {
  if (!logged_.insert(key).second) return;
  if (log_)
    log_(line);
  else
    SDL_Log("%s", line.c_str());
}

// The surface stays the caller's to free. Opaque is taken on the caller's word, and resolve later
// turns blending off on the strength of it, so it must be true only when no pixel lets anything
// through. Gives null when the texture cannot be made.
SdlCanvas::TexRef SdlCanvas::toTexture(SDL_Surface* s, bool opaque) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
  if (!t) return nullptr;
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  auto tex = std::make_shared<Tex>();
  tex->t = t;
  tex->w = s->w;
  tex->h = s->h;
  tex->opaque = opaque;
  return tex;
}

// ------------------------------------------------------------------------------------ frames

void SdlCanvas::beginFrame() {
  // Advanced before anything is drawn, because uses are stamped with this number and ages are
  // measured against it.
  ++frame_;
  frameStart_ = std::chrono::steady_clock::now();
  layer_ = Layer::PlayArea;
  // What the previous frame drew becomes the set to compare with, and the older set is emptied for
  // reuse. Something not drawn for one frame therefore counts as new again.
  seenLast_.swap(seenNow_);
  seenNow_.clear();
  // A new list each time: last_ and shown_ may still hold the earlier frames, and present needs
  // them unchanged.
  cur_ = std::make_shared<Frame>();
  cur_->w = surfaceW();
  cur_->h = surfaceH();
  inFrame_ = true;
}

// The order matters: the frame's own pictures are resolved before it becomes last_, so present
// meets no waiting step, and work for later frames comes after that. Sweeping at the end leaves
// alone what this frame used, since its stamp equals the current number. A call without beginFrame
// does nothing.
void SdlCanvas::endFrame() {
  if (!inFrame_) return;
  inFrame_ = false;
  resolve(*cur_);
  last_ = std::move(cur_);
  adoptLoaded();
  warmAhead();
  if (frame_ % 60 == 0 || stats_.pictureBytes > kPictureBudget) sweep();
}

void SdlCanvas::push(Op op) {
  if (op.bounds.w <= 0 || op.bounds.h <= 0) return;
  cur_->ops.push_back(std::move(op));
}

// Notes something as drawn now and tells whether the previous frame drew it too. It answers from
// the earlier set, so asking twice within one frame gives the same answer. Callers must reach this
// call even when they don't need the answer, or the next frame will not know.
bool SdlCanvas::seenBefore(const std::string& what) {
  seenNow_.insert(what);
  return seenLast_.count(what) != 0;
}

// Every picture the frame is waiting for is made (on the workers and here) before the frame
// counts as drawn, so the frame shows what it drew.
void SdlCanvas::resolve(Frame& f) {
  // The deadline counts from beginFrame, not from here: with a wait of 4 ms and 3 ms already spent
  // drawing, 1 ms is left for all the waiting steps together. A picture that misses it loses its
  // step for this frame. When drawsBeforeMade is false, finish waits for as long as the job takes.
  for (Op& op : f.ops) {
    if (!op.waiting) continue;
    Picture& p = *op.waiting;
    if (!p.tex && !p.failed && p.job && drawsBeforeMade() &&
        !maker_->waitUntil(p.job, frameStart_ + std::chrono::microseconds(std::lround(pictureWaitMs_ * 1000)))) {
      op.waiting.reset();
      continue;
    }
    finish(p);
    op.tex = op.waiting->tex;
    op.waiting.reset();
  }
  // Fills and outlines have no texture by nature, so only copies are dropped for lacking one. The
  // loop below relies on this when it looks into op.tex.
  f.ops.erase(std::remove_if(f.ops.begin(), f.ops.end(),
                             [](const Op& op) { return (op.kind == Op::Kind::Copy || op.kind == Op::Kind::CopyEx) && !op.tex; }),
              f.ops.end());
  for (Op& op : f.ops)
    if (op.kind == Op::Kind::Copy && op.tex->opaque && op.a == 255) op.blend = SDL_BLENDMODE_NONE;
}

// May block until the picture's job is done; callers that must not wait check the job first.
bool SdlCanvas::ready(Picture& p) {
  if (!p.tex && !p.failed && p.job) finish(p);
  return p.tex != nullptr;
}

// Takes the job's surface, makes the texture from it and drops the job, leaving the picture either
// with a texture or failed. Without a job in hand it does nothing, so calling it again is
// harmless. A failed picture is not tried again for as long as its cache entry lasts.
void SdlCanvas::finish(Picture& p) {
  if (p.tex || p.failed || !p.job) return;
  maker_->wait(p.job);
  if (SDL_Surface* s = p.job->result) {
    p.tex = toTexture(s, p.job->opaque);
    SDL_FreeSurface(s);
    // Cleared because the surface has just been freed here, so nothing that still holds the job
    // finds a dangling pointer.
    p.job->result = nullptr;
  }
  p.job.reset();
  if (!p.tex) {
    p.failed = true;
    return;
  }
  // Counted once, when the texture appears: 200 by 100 pixels add 80,000 bytes. The forget method
  // takes the same amount off again.
  p.bytes = static_cast<std::size_t>(p.tex->w) * p.tex->h * 4;
  stats_.pictureBytes += p.bytes;
}

void SdlCanvas::forget(Picture& p) {
  // A job in hand is left to finish: a step of the frame being drawn may still wait for it.
  stats_.pictureBytes -= std::min(stats_.pictureBytes, p.bytes);
  // Set to zero so that forgetting a picture twice takes its bytes off once. The caller erases the
  // cache entry; the texture itself lives on while a frame refers to it.
  p.bytes = 0;
}

// Pictures loaded ahead get their textures a few at a time, so no frame stalls on them.
void SdlCanvas::adoptLoaded() {
  if (loading_.empty()) return;
  std::uint64_t start = SDL_GetPerformanceCounter();
  double perMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
  auto it = loading_.begin();
  for (; it != loading_.end(); ++it) {
    Picture& p = **it;
    // A picture still with the workers is passed over and looked at again next frame. Without
    // workers there is nobody to wait for, so finish is called for it directly.
    if (p.job && maker_->workers() > 0 && !maker_->done(p.job)) continue;
    // Checked before each picture and not during one, so the last picture taken may run past the
    // limit.
    if (static_cast<double>(SDL_GetPerformanceCounter() - start) / perMs > kLoadMsPerFrame) break;
    finish(p);
    // Emptied here and removed in one go after the loop, so the iterator stays valid.
    it->reset();
  }
  loading_.erase(std::remove(loading_.begin(), loading_.end(), nullptr), loading_.end());
}

// With a disk cache, the workers fill it with every picture of the art at its play-area size
// while they have nothing else to do, so later screens decode their art instead of rasterising it.
void SdlCanvas::warmAhead() {
  if (!art_ || !maker_->cache().enabled() || maker_->workers() == 0) return;
  if (!warmListed_) {
    warmListed_ = true;
    // Names are taken from the back of this list. That is why the partition below moves the menu's
    // names to the end, where they are taken first.
    toWarm_ = art_->names();
    // The menu's art first: the screens after the start show it.
    std::stable_partition(toWarm_.begin(), toWarm_.end(), [this](const std::string& n) {
      const SpriteInfo* i = art_->find(n);
      return i && i->group != "menu";
    });
  }
  // At most two sprites are submitted per call, and only when the maker is idle, so this filling
  // does not pile up in front of pictures a frame needs.
  if (toWarm_.empty() || !maker_->idle()) return;
  // The transform depends on the current layer, so the layer is switched for the one call and put
  // back.
  Layer was = layer_;
  layer_ = Layer::PlayArea;
  Xf x = xf();
  layer_ = was;
  for (int n = 0; n < 2 && !toWarm_.empty(); ++n) {
    const SpriteInfo* info = art_->find(toWarm_.back());
    toWarm_.pop_back();
    if (!info) continue;
    // A strip holds its frames side by side in one picture. One frame's width is truncated first
    // and multiplied after, so that frames begin on whole pixels: 33 units at scale 1.5 give 49
    // pixels, and four frames give 196, not 198. The sizes have to come out as in sprite() or the
    // cached picture would not be found.
    int across = info->strip ? info->frames : 1;
    int w = std::max(1, truncated(static_cast<float>(info->width * x.sx))) * across;
    int h = std::max(1, truncated(static_cast<float>(info->height * x.sy)));
    for (int f = 0; f < (info->strip ? 1 : info->frames); ++f)
      maker_->submit(request(*info, info->strip ? -1 : f, w, h, false), PictureMaker::Priority::Warm, false);
  }
}

void SdlCanvas::sweep() {
  // Pinned pictures are exempt from both the age limit and the budget.
  auto unused = [this](const Picture& p, std::uint64_t frames) { return !p.pinned && p.lastUsed + frames < frame_; };
  // The only way entries leave the maps in a sweep: the bytes are given back before the entry is
  // erased.
  auto drop = [this](auto& map, const std::function<bool(const Picture&)>& pred) {
    for (auto it = map.begin(); it != map.end();) {
      if (pred(*it->second)) {
        forget(*it->second);
        it = map.erase(it);
      } else {
        ++it;
      }
    }
  };
  drop(bases_, [&](const Picture& p) { return unused(p, kSpriteKeepFrames); });
  drop(variants_, [&](const Picture& p) { return unused(p, kSpriteKeepFrames); });
  // Over the budget: the longest unused go first, down to those of the last two frames.
  if (stats_.pictureBytes > kPictureBudget) {
    // Only pictures with bytes are listed, since dropping one without a texture frees nothing.
    // Pictures in use or pinned are not listed either, so the total can stay above the budget, and
    // then endFrame sweeps again next frame.
    std::vector<std::pair<std::uint64_t, Picture*>> byAge;
    for (auto* map : {&bases_})
      for (auto& [k, p] : *map)
        if (unused(*p, 2) && p->bytes) byAge.push_back({p->lastUsed, p.get()});
    for (auto& [k, p] : variants_)
      if (unused(*p, 2) && p->bytes) byAge.push_back({p->lastUsed, p.get()});
    std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::set<const Picture*> gone;
    // A running forecast; the real total changes in drop below.
    std::size_t bytes = stats_.pictureBytes;
    for (auto& [age, p] : byAge) {
      // Goes on down to three quarters of the budget, 24 MiB of 32, so that the next picture made
      // does not set off another sweep at once.
      if (bytes <= kPictureBudget * 3 / 4) break;
      bytes -= p->bytes;
      gone.insert(p);
    }
    drop(bases_, [&](const Picture& p) { return gone.count(&p) != 0; });
    drop(variants_, [&](const Picture& p) { return gone.count(&p) != 0; });
  }
  // Texts are not counted in pictureBytes and go by age alone.
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (it->second.lastUsed + kTextKeepFrames < frame_)
      it = texts_.erase(it);
    else
      ++it;
  }
}

// ------------------------------------------------------------------------------------ presenting

void SdlCanvas::draw(const Op& op) {
  switch (op.kind) {
    case Op::Kind::Fill:
    case Op::Kind::Outline:
      SDL_SetRenderDrawBlendMode(r_, op.blend);
      SDL_SetRenderDrawColor(r_, op.r, op.g, op.b, op.a);
      if (op.kind == Op::Kind::Fill)
        SDL_RenderFillRectF(r_, &op.dst);
      else
        SDL_RenderDrawRectF(r_, &op.dst);
      break;
    case Op::Kind::Copy:
    case Op::Kind::CopyEx:
      // These settings belong to the texture and outlast the copy. Several steps may share one
      // texture with different tints or opacities, so they are set again before each copy.
      SDL_SetTextureBlendMode(op.tex->t, op.blend);
      SDL_SetTextureColorMod(op.tex->t, op.r, op.g, op.b);
      SDL_SetTextureAlphaMod(op.tex->t, op.a);
      if (op.kind == Op::Kind::Copy)
        SDL_RenderCopyF(r_, op.tex->t, &op.src, &op.dst);
      else
        SDL_RenderCopyExF(r_, op.tex->t, &op.src, &op.dst, op.angle, &op.centre, op.flip);
      break;
  }
}

// Whether the frame's first step paints every pixel of the part given without blending (a
// background picture or fill): then nothing needs clearing first.
bool SdlCanvas::coversWhole(const Frame& f, const SDL_Rect& part) const {
  // An empty frame covers nothing and so gets cleared.
  if (f.ops.empty()) return false;
  const Op& op = f.ops.front();
  // The blend mode is enough to tell an opaque picture, because resolve has already switched
  // blending off for opaque copies at full opacity.
  if (op.blend != SDL_BLENDMODE_NONE || op.a != 255 || !op.exact) return false;
  if (op.kind != Op::Kind::Fill && op.kind != Op::Kind::Copy) return false;
  // A copy or fill reaches the whole pixels its truncated corner and size give.
  const SDL_Rect painted{truncated(op.dst.x), truncated(op.dst.y), truncated(op.dst.w), truncated(op.dst.h)};
  return holds(painted, part);
}

// Draws the steps in list order, later ones on top, either whole or within clip. A clipped draw
// repaints everything that reaches into the rectangle, not just what changed, as the ground under
// the change has to be rebuilt.
void SdlCanvas::drawFrame(const Frame& f, const SDL_Rect* clip) {
  const SDL_Rect whole{0, 0, f.w, f.h};
  const bool cleared = coversWhole(f, clip ? *clip : whole);
  if (clip) SDL_RenderSetClipRect(r_, clip);
  if (!cleared) {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    // A fill and not SDL_RenderClear, which ignores the clip rectangle and would wipe the parts
    // that are meant to stay.
    SDL_RenderFillRect(r_, clip ? clip : &whole);
  }
  for (const Op& op : f.ops)
    if (!clip || meets(op.bounds, *clip)) draw(op);
  if (clip) SDL_RenderSetClipRect(r_, nullptr);
}

// Finds the rectangles to repaint so that before becomes after. False asks for a full draw,
// whatever parts holds then. Two equal frames give true with no parts at all.
bool SdlCanvas::changedParts(const Frame& before, const Frame& after, std::vector<SDL_Rect>& parts) const {
  if (before.w != after.w || before.h != after.h) return false;
  const auto& a = before.ops;
  const auto& b = after.ops;
  std::size_t head = 0;
  while (head < a.size() && head < b.size() && a[head].same(b[head])) ++head;
  // Counted only over what the head left, so no step is counted twice. From A B C D to A B X C D
  // the head is 2 and the tail 2, which leaves no old step and one new one, and only X's bounds
  // are repainted.
  std::size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail].same(b[b.size() - 1 - tail])) ++tail;
  std::vector<SDL_Rect> rects;
  std::size_t na = a.size() - head - tail, nb = b.size() - head - tail;
  if (na == nb) {
    // The same number of steps: only those that differ, where they were and where they are.
    for (std::size_t i = head; i < head + na; ++i)
      if (!a[i].same(b[i])) {
        // Both places are needed: the old one to uncover what was beneath, the new one to show the
        // step.
        rects.push_back(a[i].bounds);
        rects.push_back(b[i].bounds);
      }
  } else {
    for (std::size_t i = head; i < head + na; ++i) rects.push_back(a[i].bounds);
    for (std::size_t i = head; i < head + nb; ++i) rects.push_back(b[i].bounds);
  }
  const SDL_Rect screen{0, 0, after.w, after.h};
  long area = 0;
  // Growing a rectangle can make it overlap another, so merging starts over after each pass that
  // grew something, at most four times.
  for (int pass = 0; pass < 4; ++pass) {
    // Overlapping parts become one.
    bool merged = true;
    // The search restarts after each merge, since the joined rectangle may now meet one that was
    // already passed.
    while (merged) {
      merged = false;
      for (std::size_t i = 0; i < rects.size() && !merged; ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j)
          if (meets(rects[i], rects[j])) {
            rects[i] = joined(rects[i], rects[j]);
            rects.erase(rects.begin() + static_cast<long>(j));
            merged = true;
            break;
          }
    }
    // A scaled or turned copy is drawn whole or not at all: drawn in parts, its pixels could differ.
    bool grown = false;
    // Only the new frame's steps matter here, as only those get drawn. One that crosses a
    // rectangle's edge pulls the rectangle out to its own bounds; one wholly inside or outside
    // leaves it alone.
    for (auto& rc : rects)
      for (const Op& op : b)
        if (!op.exact && meets(op.bounds, rc) && !holds(rc, op.bounds)) {
          rc = joined(rc, op.bounds);
          grown = true;
        }
    if (!grown) break;
  }
  parts.clear();
  for (auto& rc : rects) {
    SDL_Rect in;
    // Bounds carry margins and may lie outside the window. They are cut to it here, and what lies
    // wholly outside is dropped.
    if (!SDL_IntersectRect(&rc, &screen, &in)) continue;
    parts.push_back(in);
    // For a frame of 1334 by 750 the limit below is 700,350 pixels.
    area += static_cast<long>(in.w) * in.h;
  }
  // Most of the window anyway: one plain full draw is cheaper than many clipped ones.
  return area < static_cast<long>(after.w) * after.h * 7 / 10 && parts.size() <= 24;
}

void SdlCanvas::present() {
  SDL_SetRenderTarget(r_, nullptr);
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r_, &ow, &oh);
  // Before the first endFrame there is no list to draw, so the window is just made black.
  if (!last_) {
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    SDL_RenderPresent(r_);
    return;
  }
  // A change in the size of the window or the frame moves the picture on the window, so what was
  // drawn before cannot be built on and a full draw is forced.
  if (ow != shownW_ || oh != shownH_ || !shown_ || shown_->w != last_->w || shown_->h != last_->h) {
    // Drawn at the surface's size, scaled to fit the window with bars when they differ.
    if (ow == last_->w && oh == last_->h)
      SDL_RenderSetLogicalSize(r_, 0, 0);
    else
      SDL_RenderSetLogicalSize(r_, last_->w, last_->h);
    shownW_ = ow;
    shownH_ = oh;
    invalid_ = true;
  }
  // Drawing in parts counts on the window still holding the last presented picture. Where
  // keepsPixels_ is false, or nothing valid has been shown yet, the whole frame is drawn.
  std::vector<SDL_Rect> parts;
  if (!keepsPixels_ || invalid_ || !shown_ || !changedParts(*shown_, *last_, parts)) {
    // The bars round a frame scaled to fit the window are black.
    if (ow != last_->w || oh != last_->h) {
      SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
      // This clear reaches the bars, which lie outside the area drawFrame fills.
      SDL_RenderClear(r_);
    }
    drawFrame(*last_, nullptr);
    ++stats_.fullPresents;
    stats_.lastPixels = static_cast<long>(last_->w) * last_->h;
  } else {
    stats_.lastPixels = 0;
    for (const SDL_Rect& part : parts) {
      drawFrame(*last_, &part);
      stats_.lastPixels += static_cast<long>(part.w) * part.h;
    }
    ++stats_.partPresents;
  }
  SDL_RenderPresent(r_);
  // Kept for the next comparison. If no new frame has ended by then, both are the same list and no
  // part is redrawn.
  shown_ = last_;
  invalid_ = false;
}

// Replays a finished list into a texture of the frame's size and puts the former render target
// back. The result may be called opaque because drawFrame starts from black or from a step that
// covers the whole frame. Gives null when the texture cannot be made.
SdlCanvas::TexRef SdlCanvas::renderFrame(const Frame& f) {
  SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, f.w, f.h);
  if (!t) return nullptr;
  auto tex = std::make_shared<Tex>();
  tex->t = t;
  tex->w = f.w;
  tex->h = f.h;
  tex->opaque = true;
  SDL_Texture* before = SDL_GetRenderTarget(r_);
  SDL_SetRenderTarget(r_, t);
  drawFrame(f, nullptr);
  SDL_SetRenderTarget(r_, before);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return tex;
}

// Draws the frame again instead of reading the window, so the picture has the surface's size and
// no bars. The caller frees the surface. Null when no frame has ended or a step fails.
SDL_Surface* SdlCanvas::readLastFrame() {
  if (!last_) return nullptr;
  TexRef t = renderFrame(*last_);
  if (!t) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, t->w, t->h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_Texture* before = SDL_GetRenderTarget(r_);
  // Pixels are read from the current target, so the texture has to be made the target first.
  SDL_SetRenderTarget(r_, t->t);
  int rc = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch);
  SDL_SetRenderTarget(r_, before);
  if (rc != 0) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

// False when there is no frame to read or the file cannot be written.
bool SdlCanvas::saveLastFrame(const std::string& file) {
  SDL_Surface* s = readLastFrame();
  if (!s) return false;
  bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

// ------------------------------------------------------------------------------------ sprites

RasterRequest SdlCanvas::request(const SpriteInfo& info, int frameKey, int w, int h, bool silhouette) const {
  // A negative frameKey stands for the whole strip: frame 0's drawing is asked for, and it spans
  // all the frames. A strip of 6 frames, each 40 wide, is 240 wide in drawing units, while w and h
  // are the pixels wanted.
  RasterRequest req;
  req.svg = art_->svg(info.name, frameKey < 0 ? 0 : frameKey);
  req.svgW = static_cast<double>(info.width) * (frameKey < 0 ? info.frames : 1);
  req.svgH = info.height;
  req.w = w;
  req.h = h;
  req.silhouette = silhouette;
  return req;
}

SdlCanvas::PictureRef SdlCanvas::base(const SpriteInfo& info, int frameKey, int w, int h, bool silhouette, bool now) {
  // The size is part of the key, so one sprite drawn at two sizes has two entries.
  BaseKey k{info.name, frameKey, w, h, silhouette};
  auto it = bases_.find(k);
  if (it == bases_.end()) {
    auto p = std::make_shared<Picture>();
    p->group = info.group;
    // Pinning is needed only without a disk cache. With one, a dropped picture can be decoded
    // again instead of rasterised.
    p->pinned = pinnedGroups_.count(info.group) > 0 && !maker_->cache().enabled();
    RasterRequest req = request(info, frameKey, w, h, silhouette);
    if (req.svg.empty()) {
      p->failed = true;
    } else {
      // The job may still be running when the picture is returned, so callers must expect one with
      // neither texture nor failure.
      p->job = maker_->submit(std::move(req), now ? PictureMaker::Priority::Now : PictureMaker::Priority::Ahead);
      ++stats_.rasterised;
    }
    it = bases_.emplace(k, p).first;
  }
  it->second->lastUsed = frame_;
  // A job's failure shows only once finish has run, so this message may come with a later request
  // for the same picture.
  if (it->second->failed) logOnce("svg:" + info.name, "cannot rasterise the sprite " + info.name);
  return it->second;
}

// Paints src of a picture, tinted, mirrored and turned, into a texture of its own that can then be
// copied plainly. The centre is relative to src's corner. The offsets tell where the result's
// corner lies from the corner of the unturned picture. Gives null when the texture cannot be made.
SdlCanvas::TexRef SdlCanvas::makeVariant(const Tex& from, const SDL_Rect& src, Color tint, int flip, double angle,
                                         SDL_FPoint centre, int& offX, int& offY) {
  // Where the turned picture lies from its unturned corner: its corners turned round the point.
  double rad = angle * M_PI / 180.0, cs = std::cos(rad), sn = std::sin(rad);
  double minX = 0, minY = 0, maxX = src.w, maxY = src.h;
  if (angle != 0) {
    minX = minY = 1e18;
    maxX = maxY = -1e18;
    for (double x : {0.0, static_cast<double>(src.w)})
      for (double y : {0.0, static_cast<double>(src.h)}) {
        double dx = x - centre.x, dy = y - centre.y;
        // A clockwise turn with y pointing down, the way SDL turns. A picture 100 by 20 turned by
        // 90 degrees round its own corner ends up between x = -20 and 0.
        double tx = centre.x + dx * cs - dy * sn, ty = centre.y + dx * sn + dy * cs;
        minX = std::min(minX, tx);
        maxX = std::max(maxX, tx);
        minY = std::min(minY, ty);
        maxY = std::max(maxY, ty);
      }
  }
  const int margin = angle != 0 ? 3 : 0;
  // Where the unturned corner goes so that nothing falls off the left or top. With minX at -20 and
  // a margin of 3 this is 23. Without a turn the margin is 0, and the texture has just src's size.
  int ox = margin - static_cast<int>(std::floor(minX)), oy = margin - static_cast<int>(std::floor(minY));
  int tw = static_cast<int>(std::ceil(maxX)) + ox + margin, th = static_cast<int>(std::ceil(maxY)) + oy + margin;
  SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, tw, th);
  if (!t) return nullptr;
  SDL_Texture* before = SDL_GetRenderTarget(r_);
  SDL_SetRenderTarget(r_, t);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
  SDL_RenderClear(r_);
  // Copied as it is (not blended onto the clear): the picture's own coverage stays.
  SDL_SetTextureBlendMode(from.t, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(from.t, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(from.t, 255);
  SDL_FRect dst{static_cast<float>(ox), static_cast<float>(oy), static_cast<float>(src.w), static_cast<float>(src.h)};
  SDL_RenderCopyExF(r_, from.t, &src, &dst, angle, &centre, static_cast<SDL_RendererFlip>(flip));
  // The margins a turn leaves are cut away, and what is left is looked at for holes.
  int cutX = 0, cutY = 0, cutW = tw, cutH = th;
  // Without a turn the coverage is unchanged. After a turn it is not opaque until the pixels have
  // been read and found so, and if the read fails it stays that way.
  bool opaque = from.opaque && angle == 0;
  if (angle != 0) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(tw) * th);
    if (SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), tw * 4) == 0) {
      // Start values the wrong way round, so the first covered pixel sets all four. If x2 is still
      // -1 after the loop, nothing was covered, and a single pixel is kept so that the size is not
      // zero.
      int x1 = tw, y1 = th, x2 = -1, y2 = -1;
      bool holes = false;
      for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
          std::uint32_t a = px[static_cast<std::size_t>(y) * tw + x] >> 24;
          if (a == 0) continue;
          x1 = std::min(x1, x);
          x2 = std::max(x2, x);
          y1 = std::min(y1, y);
          y2 = std::max(y2, y);
        }
      if (x2 < 0) x1 = y1 = x2 = y2 = 0;
      // One pixel short of full coverage inside the cut is enough. A turn by 45 degrees leaves
      // empty corners in it, so such a picture has to be blended.
      for (int y = y1; y <= y2 && !holes; ++y)
        for (int x = x1; x <= x2; ++x)
          if ((px[static_cast<std::size_t>(y) * tw + x] >> 24) != 0xFF) {
            holes = true;
            break;
          }
      cutX = x1;
      cutY = y1;
      cutW = x2 - x1 + 1;
      cutH = y2 - y1 + 1;
      opaque = from.opaque && !holes;
    }
  }
  SDL_SetTextureColorMod(from.t, 255, 255, 255);
  if (cutW != tw || cutH != th) {
    SDL_Texture* cut = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, cutW, cutH);
    if (cut) {
      SDL_SetRenderTarget(r_, cut);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
      SDL_Rect part{cutX, cutY, cutW, cutH};
      SDL_RenderCopy(r_, t, &part, nullptr);
      SDL_DestroyTexture(t);
      t = cut;
    } else {
      // Without the smaller texture the uncut one is used, so the cut must read as the whole again
      // for the offsets and sizes below.
      cutX = cutY = 0;
      cutW = tw;
      cutH = th;
    }
  }
  SDL_SetRenderTarget(r_, before);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  // With ox at 23 and a cut that starts at column 3, the offset is -20: the picture begins 20
  // pixels left of its unturned corner.
  offX = cutX - ox;
  offY = cutY - oy;
  auto tex = std::make_shared<Tex>();
  tex->t = t;
  tex->w = cutW;
  tex->h = cutH;
  tex->opaque = opaque;
  ++stats_.made;
  return tex;
}

// Picks the cheapest way to draw that gives the right pixels: a plain copy at the picture's own
// size, a ready-made variant, the picture turned or tinted while drawing, or a scaled copy while
// the size keeps changing.
void SdlCanvas::sprite(const SpriteDraw& d) {
  if (!inFrame_ || !art_) return;
  const SpriteInfo* info = art_->find(d.name);
  if (!info) {
    logOnce("sprite:" + d.name, "unknown sprite " + d.name);
    return;
  }
  double alpha = opacity(d.alpha, d.tint);
  if (alpha <= 0 || d.xscale == 0 || d.yscale == 0) return;
  Xf x = xf();
  const double ax = std::abs(d.xscale) * x.sx, ay = std::abs(d.yscale) * x.sy;
  // Wraps in both directions: of 4 frames, -1 gives 3 and 5 gives 1. The sprite must have at least
  // one frame.
  const int frame = ((d.frame % info->frames) + info->frames) % info->frames;
  const int frameKey = info->strip ? -1 : frame;
  const int across = info->strip ? info->frames : 1;
  const float w = static_cast<float>(info->width * ax), h = static_cast<float>(info->height * ay);
  // The origin stays on the drawn point; a mirrored picture has it mirrored too.
  const float cx = static_cast<float>((d.xscale >= 0 ? info->originX : info->width - info->originX) * ax);
  // For a sprite 40 high with its origin at 10, mirrored at scale 1, the origin lies 30 pixels
  // below the top. The picture is placed and turned by this point.
  const float cy = static_cast<float>((d.yscale >= 0 ? info->originY : info->height - info->originY) * ay);
  const float px = static_cast<float>((d.x - x.ox) * x.sx), py = static_cast<float>((d.y - x.oy) * x.sy);
  const int flip = (d.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (d.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
  // Full turns count as none, so 720 degrees still takes the plain path.
  const bool turned = std::fmod(d.rotation, 360.0) != 0;
  // The tint's own alpha is already in op.a, so it is left out here and does not count twice.
  const Color tint = Color{d.tint.r, d.tint.g, d.tint.b, 255};

  Op op;
  op.r = tint.r;
  op.g = tint.g;
  op.b = tint.b;
  op.a = toByte(alpha);
  op.dst = SDL_FRect{px - cx, py - cy, w, h};
  op.centre = SDL_FPoint{cx, cy};
  // Negated because SDL's angles run clockwise and the draw's rotation runs the other way.
  op.angle = -d.rotation;
  op.flip = static_cast<SDL_RendererFlip>(flip);

  // At its own pixel size, unless the size changes from frame to frame (then scaled from a size step).
  const int pw = std::max(1, truncated(w)), ph = std::max(1, truncated(h));
  // Two names for what was drawn: the sprite and frame alone, and the same with its pixel size.
  // Comparing them with the previous frame tells a new sprite from one that is changing size.
  const std::string id = d.name + "#" + std::to_string(frameKey) + (d.silhouette ? "s" : "");
  const std::string sized = id + "@" + std::to_string(pw) + "x" + std::to_string(ph);
  const bool firstShown = !seenLast_.count(id);
  seenNow_.insert(id);
  // The call comes first so that the size is noted whatever the other tests say. A sprite growing
  // through 100, 101 and 102 pixels gets its own picture at 100, when it first shows, and is then
  // drawn scaled until two frames running have the same size.
  const bool stillSize = seenBefore(sized) || firstShown ||
                         bases_.count(BaseKey{d.name, frameKey, pw * across, ph, d.silhouette}) != 0;
  if (!stillSize || std::max(pw * across, ph) > kMaxPicturePixels) {
    int bucket = scaleBucket(std::max(ax, ay));
    double scale = bucketScale(bucket);
    double longest = std::max(info->width * across, info->height) * scale;
    if (longest > kMaxPicturePixels) {
      // Shrunk to fit the limit, then taken one step lower, since the step found for a scale may
      // itself lie above it.
      scale *= kMaxPicturePixels / longest;
      scale = bucketScale(scaleBucket(scale) - 1);
    }
    int bw = std::max(1, static_cast<int>(std::ceil(info->width * across * scale)));
    int bh = std::max(1, static_cast<int>(std::ceil(info->height * scale)));
    PictureRef p = base(*info, frameKey, bw, bh, d.silhouette, true);
    // The division comes first, so frames start on whole pixels: a strip 203 wide with 4 frames
    // has 50 each, and frame 2 starts at 100.
    op.src = SDL_Rect{info->strip ? bw / info->frames * frame : 0, 0, info->strip ? bw / info->frames : bw, bh};
    op.kind = turned || flip ? Op::Kind::CopyEx : Op::Kind::Copy;
    // Scaled, so changedParts must repaint it whole or not at all.
    op.exact = false;
    op.bounds = turned ? turnedBounds(op.dst, op.centre) : around(op.dst.x, op.dst.y, op.dst.x + w, op.dst.y + h);
    drawOrWait(op, p, *info, frameKey, d.silhouette, frame);
    push(std::move(op));
    return;
  }

  const BaseKey bk{d.name, frameKey, pw * across, ph, d.silhouette};
  // From here on source and target have the same whole size, so the picture is copied pixel for
  // pixel.
  op.src = SDL_Rect{info->strip ? pw * frame : 0, 0, pw, ph};
  op.dst.w = static_cast<float>(pw);
  op.dst.h = static_cast<float>(ph);
  const bool tinted = !(tint.r == 255 && tint.g == 255 && tint.b == 255);
  // The part of a big picture inside the window, in its own pixels.
  SDL_Rect cut{0, 0, pw, ph};
  if (!turned && !flip && static_cast<long>(pw) * ph > kCutPixels) {
    int left = truncated(op.dst.x), top = truncated(op.dst.y);
    SDL_Rect shown{0, 0, cur_->w, cur_->h}, whole{left, top, pw, ph}, in;
    // Nothing of the picture is in the window, so no step is recorded.
    if (!SDL_IntersectRect(&whole, &shown, &in)) return;
    // Moved into the picture's own pixels. A 1000 by 600 picture at x = -600 and y = 0 shows its
    // last 400 columns, so the cut starts at 600 and is 400 wide.
    if (static_cast<double>(in.w) * in.h < kCutShown * pw * ph) cut = SDL_Rect{in.x - left, in.y - top, in.w, in.h};
  }
  if (!turned && !flip && !tinted && cut.w == pw && cut.h == ph) {
    PictureRef b = base(*info, frameKey, pw * across, ph, d.silhouette, true);
    // Remembered so that making a variant does not throw away a picture that is also drawn as it
    // is.
    b->lastPlain = frame_;
    op.kind = Op::Kind::Copy;
    op.r = op.g = op.b = 255;
    op.bounds = around(op.dst.x, op.dst.y, op.dst.x + pw, op.dst.y + ph);
    drawOrWait(op, b, *info, frameKey, d.silhouette, frame);
    push(std::move(op));
    return;
  }

  // Drawn turned, mirrored, tinted or cut: made that way once it is drawn so two frames running.
  const long turn = turned ? std::lround(-d.rotation * 100) : 0;
  // Angles are kept to a hundredth of a degree and centres to 1/64 pixel, so tiny differences
  // share one variant: 30.004 degrees has the same key as 30. The centre matters only for a turn
  // and is left at 0 otherwise.
  VariantKey vk{bk,
                tint.argb() & 0xFFFFFFu,
                flip,
                turn,
                turned ? std::lround(cx * 64) : 0,
                turned ? std::lround(cy * 64) : 0,
                cut.x,
                cut.y,
                cut.w,
                cut.h};
  // A sprite that keeps turning, or whose cut keeps moving, has a different string in each frame,
  // so no variant is made that would be used just once.
  const std::string way = sized + "/" + std::to_string(std::get<1>(vk)) + "/" + std::to_string(flip) + "/" +
                          std::to_string(turn) + "/" + std::to_string(cut.x) + "," + std::to_string(cut.y);
  auto vit = variants_.find(vk);
  // Called before the test on the variants, so the drawing is noted even when one exists already.
  const bool again = seenBefore(way);
  if (vit == variants_.end() && again) {
    PictureRef b = base(*info, frameKey, pw * across, ph, d.silhouette, true);
    // Made from its picture once that is there; a frame does not wait for it.
    const bool baseBeingMade = drawsBeforeMade() && !b->tex && b->job && !maker_->done(b->job);
    if (!baseBeingMade && ready(*b)) {
      auto v = std::make_shared<Picture>();
      v->group = info->group;
      // In a strip the source starts at the chosen frame, and the cut is counted from there.
      SDL_Rect from{op.src.x + cut.x, op.src.y + cut.y, cut.w, cut.h};
      // Made relative to the corner of the cut, as makeVariant expects.
      SDL_FPoint centre{cx - static_cast<float>(cut.x), cy - static_cast<float>(cut.y)};
      v->tex = makeVariant(*b->tex, from, tint, flip, turned ? -d.rotation : 0, centre, v->offX, v->offY);
      // Counted from the corner of the uncut picture again, since that is what op.dst holds.
      v->offX += cut.x;
      v->offY += cut.y;
      if (v->tex) {
        v->bytes = static_cast<std::size_t>(v->tex->w) * v->tex->h * 4;
        stats_.pictureBytes += v->bytes;
      } else {
        // Stored even so, to keep the next frame from trying again; the sprite is then drawn from
        // its base picture.
        v->failed = true;
      }
      vit = variants_.emplace(vk, v).first;
      // The picture it was made from is kept only while it is drawn as it is; it can be made again.
      if (!b->pinned && b->lastPlain + 1 < frame_) {
        // Reached when neither this frame nor the last drew the picture plainly so far. Steps that
        // already took its texture keep it alive.
        forget(*b);
        bases_.erase(bk);
      }
    }
  }
  if (vit != variants_.end() && vit->second->tex) {
    Picture& v = *vit->second;
    v.lastUsed = frame_;
    op.kind = Op::Kind::Copy;
    // Tint, turn and mirroring are already in the variant's pixels. Only the opacity is still
    // applied, so a fading sprite can keep its variant.
    op.r = op.g = op.b = 255;
    op.tex = v.tex;
    op.src = SDL_Rect{0, 0, v.tex->w, v.tex->h};
    op.dst = SDL_FRect{static_cast<float>(truncated(op.dst.x) + v.offX), static_cast<float>(truncated(op.dst.y) + v.offY),
                       static_cast<float>(v.tex->w), static_cast<float>(v.tex->h)};
    op.bounds = around(op.dst.x, op.dst.y, op.dst.x + op.dst.w, op.dst.y + op.dst.h);
    push(std::move(op));
    return;
  }
  // Seen once so far: drawn turned, mirrored and tinted as it is.
  PictureRef b = base(*info, frameKey, pw * across, ph, d.silhouette, true);
  op.kind = turned || flip ? Op::Kind::CopyEx : Op::Kind::Copy;
  // A tint alone does not move pixels, so such a copy can be redrawn in parts. A turned or
  // mirrored one is repainted whole.
  op.exact = !turned && !flip;
  op.bounds = turned ? turnedBounds(op.dst, op.centre) : around(op.dst.x, op.dst.y, op.dst.x + pw, op.dst.y + ph);
  drawOrWait(op, b, *info, frameKey, d.silhouette, frame);
  push(std::move(op));
}

void SdlCanvas::drawOrWait(Op& op, const PictureRef& p, const SpriteInfo& info, int frameKey, bool silhouette,
                           int frame) {
  op.waiting = p;
  if (p->tex || p->failed || !p->job || !drawsBeforeMade() || maker_->done(p->job)) return;
  // Still being made: meanwhile a picture of the sprite made at another size is drawn scaled (as
  // every sprite was once), the largest there is. Without one the frame waits for it.
  const Picture* best = nullptr;
  // The keys are ordered by name, frame and size, so the search starts at the sprite's smallest
  // picture and ends at the first key of another sprite or frame. The silhouette flag comes last
  // in the key and has to be tested for each entry.
  for (auto it = bases_.lower_bound(BaseKey{info.name, frameKey, 0, 0, false});
       it != bases_.end() && std::get<0>(it->first) == info.name && std::get<1>(it->first) == frameKey; ++it) {
    const Picture& q = *it->second;
    if (std::get<4>(it->first) != silhouette || !q.tex) continue;
    if (!best || q.tex->w > best->tex->w) best = &q;
  }
  if (!best) return;
  // The step no longer waits. The job goes on, and a later frame finds the finished picture in the
  // cache.
  op.waiting.reset();
  op.tex = best->tex;
  const int across = info.strip ? info.frames : 1;
  op.src = SDL_Rect{info.strip ? best->tex->w / across * frame : 0, 0, best->tex->w / across, best->tex->h};
  if (op.src.w != truncated(op.dst.w) || op.src.h != truncated(op.dst.h)) op.exact = false;
}

void SdlCanvas::loadGroup(const std::string& group) {
  // Noted even before there is any art, since base pins by group whenever a picture is first asked
  // for.
  pinnedGroups_.insert(group);
  if (!art_) return;
  // Made ahead at the play area's scale, so the first screen that shows them does not stall: into
  // the disk cache when there is one (a frame then decodes them), else kept made.
  Layer was = layer_;
  layer_ = Layer::PlayArea;
  Xf x = xf();
  layer_ = was;
  const bool disk = maker_->cache().enabled();
  for (const auto& name : art_->namesInGroup(group)) {
    const SpriteInfo* info = art_->find(name);
    if (!info) continue;
    int across = info->strip ? info->frames : 1;
    int w = std::max(1, truncated(static_cast<float>(info->width * x.sx))) * across;
    int h = std::max(1, truncated(static_cast<float>(info->height * x.sy)));
    for (int f = 0; f < (info->strip ? 1 : info->frames); ++f) {
      int frameKey = info->strip ? -1 : f;
      if (disk) {
        // With a disk cache the picture gets no entry in bases_, so it takes nothing from the
        // memory budget until a frame draws it.
        if (!bases_.count(BaseKey{name, frameKey, w, h, false}))
          maker_->submit(request(*info, frameKey, w, h, false), PictureMaker::Priority::Ahead, false);
        continue;
      }
      PictureRef p = base(*info, frameKey, w, h, false, false);
      // Set here as well, because the picture may have been in the cache before its group was
      // loaded.
      p->pinned = true;
      // Its texture is made by adoptLoaded at the end of a later frame, or sooner if a sprite
      // needs it.
      if (!p->tex) loading_.push_back(p);
    }
  }
}

// Unpins the group and drops its pictures and variants at once. Frames that still show them hold
// the textures themselves.
void SdlCanvas::releaseGroup(const std::string& group) {
  pinnedGroups_.erase(group);
  auto drop = [&](auto& map) {
    for (auto it = map.begin(); it != map.end();) {
      if (it->second->group == group) {
        forget(*it->second);
        it = map.erase(it);
      } else {
        ++it;
      }
    }
  };
  drop(bases_);
  drop(variants_);
  // Without this, adoptLoaded would still make textures for pictures that no cache holds any more.
  loading_.erase(std::remove_if(loading_.begin(), loading_.end(), [&](const PictureRef& p) { return p->group == group; }),
                 loading_.end());
}

// ------------------------------------------------------------------------------------ text

void SdlCanvas::text(const TextDraw& d) {
  if (!inFrame_ || d.text.empty()) return;
  double alpha = opacity(d.alpha, d.color);
  double scale = std::abs(d.scale);
  if (alpha <= 0 || scale == 0) return;
  Xf x = xf();
  // The vertical scale serves for both directions, so letters keep their shape when the two scales
  // differ.
  double unit = x.sy;
  // A base size of 20 at a scale of 1.5 is rendered at 30 pixels. The draw's own scale is left out
  // here and applied when copying, so a text that grows needs one picture.
  int px = std::max(1, static_cast<int>(std::lround(baseSize(d.font) * unit)));
  int wrap = d.wrapWidth > 0 ? static_cast<int>(std::lround(d.wrapWidth * unit)) : -1;
  int sep = d.lineSep > 0 ? static_cast<int>(std::lround(d.lineSep * unit)) : -1;
  std::uint32_t rgb = d.color.argb() & 0xFFFFFFu;
  // Colour is part of the key because it is painted into the picture. Opacity and scale are not,
  // so a fading text reuses what it has.
  TextKey key{d.text, static_cast<int>(d.font), px, wrap, sep, static_cast<int>(d.halign), rgb};
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TextPicture t;
    Fonts::Block b = fonts_->layout(d.font, px, d.text, wrap, sep);
    if (SDL_Surface* white = fonts_->render(d.font, px, b, d.halign)) {
      // Drawn in its colour from the start: no colour to apply at every draw.
      if (SDL_Surface* s = coloured(white, d.color)) {
        t.tex = toTexture(s, false);
        SDL_FreeSurface(s);
      }
      SDL_FreeSurface(white);
    } else if (!fonts_->usable(d.font)) {
      logOnce("font", "no font to draw text with");
    }
    // Stored even when rendering failed, so a text that cannot be drawn is not laid out again in
    // each frame.
    it = texts_.emplace(key, t).first;
  }
  TextPicture& t = it->second;
  t.lastUsed = frame_;
  if (!t.tex) return;
  double w = t.tex->w * scale, h = t.tex->h * scale;
  // For centred text x is its middle: 80 pixels wide at pixel 200, it starts at 160. Right
  // alignment would start it at 120.
  double left = (d.x - x.ox) * x.sx - (d.halign == HAlign::Left ? 0 : d.halign == HAlign::Center ? w / 2 : w);
  double top = (d.y - x.oy) * x.sy - (d.valign == VAlign::Top ? 0 : d.valign == VAlign::Middle ? h / 2 : h);
  Op op;
  op.kind = Op::Kind::Copy;
  op.a = toByte(alpha);
  op.tex = t.tex;
  op.src = SDL_Rect{0, 0, t.tex->w, t.tex->h};
  op.dst = SDL_FRect{static_cast<float>(left), static_cast<float>(top), static_cast<float>(w), static_cast<float>(h)};
  op.exact = scale == 1;
  op.bounds = around(left, top, left + w, top + h);
  push(std::move(op));
}

Size SdlCanvas::textSize(const std::string& text, Font font, double wrapWidth, double lineSep) {
  // Measured in pixels at the size text() would use, then divided by the same scale, so the result
  // is in the current layer's units and rounding matches what gets drawn.
  double unit = xf().sy;
  int px = std::max(1, static_cast<int>(std::lround(baseSize(font) * unit)));
  if (!fonts_->usable(font)) {
    // No font file at all: a plain estimate keeps layouts going.
    double size = baseSize(font);
    // A single line at 0.55 of the size per byte: ten bytes at size 20 give 110 by 24.
    return Size{0.55 * size * static_cast<double>(text.size()), lineSep > 0 ? lineSep : size * 1.2};
  }
  Fonts::Block b = fonts_->layout(font, px, text, wrapWidth > 0 ? wrapWidth * unit : -1, lineSep > 0 ? lineSep * unit : -1);
  return Size{b.w / unit, b.h / unit};
}

// ------------------------------------------------------------------------------------ shapes

void SdlCanvas::rect(double x1, double y1, double x2, double y2, Color c, double alpha, bool outline) {
  if (!inFrame_) return;
  double a = opacity(alpha, c);
  if (a <= 0) return;
  Xf x = xf();
  // The corners may come in either order; sorting them keeps width and height from going negative.
  double l = (std::min(x1, x2) - x.ox) * x.sx, t = (std::min(y1, y2) - x.oy) * x.sy;
  double rr = (std::max(x1, x2) - x.ox) * x.sx, b = (std::max(y1, y2) - x.oy) * x.sy;
  Op op;
  op.kind = outline ? Op::Kind::Outline : Op::Kind::Fill;
  op.r = c.r;
  op.g = c.g;
  op.b = c.b;
  // Rounded before the blend mode is chosen, so an opacity of 0.999, which becomes 255, counts as
  // opaque.
  op.a = toByte(a);
  // An opaque fill is copied, not blended.
  op.blend = op.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  op.dst = SDL_FRect{static_cast<float>(l), static_cast<float>(t), static_cast<float>(rr - l), static_cast<float>(b - t)};
  op.bounds = around(l, t, rr, b);
  push(std::move(op));
}

void SdlCanvas::bar(double x1, double y1, double x2, double y2, double percent, Color back, Color empty, Color full,
                    bool showBack) {
  if (!inFrame_) return;
  // Values outside 0 to 100 are clamped, and one that is not a finite number counts as empty. The
  // back is still drawn then, and the filled part is left out.
  double p = std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) / 100.0 : 0.0;
  if (showBack) rect(x1, y1, x2, y2, back, 1, false);
  if (p <= 0) return;
  // The difference is taken in double, since it may be negative. From 200 to 0 at 25 percent this
  // gives 150.
  auto mix = [p](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(a + (static_cast<double>(b) - a) * p));
  };
  Color c{mix(empty.r, full.r), mix(empty.g, full.g), mix(empty.b, full.b), mix(empty.a, full.a)};
  double left = std::min(x1, x2);
  // Grows from the left whichever corner came first: between 100 and 300, 25 percent reaches 150.
  rect(left, y1, left + std::abs(x2 - x1) * p, y2, c, 1, false);
}

// ------------------------------------------------------------------------------------ images

ImageId SdlCanvas::captureLastFrame() {
  // 0 means no image was made. The image has a texture of its own, so later frames do not change
  // it.
  if (!last_) return 0;
  TexRef t = renderFrame(*last_);
  if (!t) return 0;
  ImageId id = nextImage_++;
  images_[id] = t;
  return id;
}

Size SdlCanvas::imageSize(ImageId id) const {
  auto it = images_.find(id);
  // An unknown or freed id gives an empty size.
  if (it == images_.end()) return {};
  return Size{static_cast<double>(it->second->w), static_cast<double>(it->second->h)};
}

void SdlCanvas::image(ImageId id, double x, double y, double xscale, double yscale, double alpha) {
  if (!inFrame_) return;
  auto it = images_.find(id);
  if (it == images_.end() || xscale == 0 || yscale == 0 || alpha <= 0) return;
  const Tex& t = *it->second;
  Xf f = xf();
  // One image pixel counts as one layer unit, so an image 1334 wide at a layer scale of 2 covers
  // 2668 pixels. With a negative scale the width is negative, and the image extends left of x:
  // from pixel 300 with a width of -100 it covers 200 to 300, mirrored.
  double w = t.w * xscale * f.sx, h = t.h * yscale * f.sy;
  double l = (x - f.ox) * f.sx, tp = (y - f.oy) * f.sy;
  Op op;
  op.tex = it->second;
  op.src = SDL_Rect{0, 0, t.w, t.h};
  op.dst = SDL_FRect{static_cast<float>(std::min(l, l + w)), static_cast<float>(std::min(tp, tp + h)),
                     static_cast<float>(std::abs(w)), static_cast<float>(std::abs(h))};
  op.flip = static_cast<SDL_RendererFlip>((xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (yscale < 0 ? SDL_FLIP_VERTICAL : 0));
  op.kind = op.flip ? Op::Kind::CopyEx : Op::Kind::Copy;
  op.a = toByte(std::min(alpha, 1.0));
  // Compared with a small tolerance, because scaling back and forth can miss the whole number by a
  // rounding error.
  op.exact = !op.flip && std::abs(std::abs(w) - t.w) < 1e-6 && std::abs(std::abs(h) - t.h) < 1e-6;
  op.bounds = around(op.dst.x, op.dst.y, op.dst.x + op.dst.w, op.dst.y + op.dst.h);
  push(std::move(op));
}

void SdlCanvas::freeImage(ImageId id) {
  // A frame that showed the picture keeps its texture for as long as it is needed.
  images_.erase(id);
}

}  // namespace tovik::sdl
