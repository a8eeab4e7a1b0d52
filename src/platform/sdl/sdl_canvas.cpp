#include "platform/sdl/sdl_canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace tovik::sdl {

namespace {

constexpr double kBucketStep = 1.189207115002721;  // 2^(1/4)
constexpr int kMaxPicturePixels = 4096;            // longest side a sprite is rasterised at
constexpr std::uint64_t kSpriteKeepFrames = 1800;  // an unused picture is dropped after 30 s
constexpr std::uint64_t kTextKeepFrames = 30;

std::uint8_t toByte(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v * 255.0), 0L, 255L)); }

double opacity(double alpha, Color c) { return std::clamp(alpha, 0.0, 1.0) * c.a / 255.0; }

void whiten(SDL_Surface* s) {
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) row[x] |= 0x00FFFFFFu;  // ARGB8888: keep the alpha, colour white
  }
  SDL_UnlockSurface(s);
}

SDL_Texture* toTexture(SDL_Renderer* r, SDL_Surface* s) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  return t;
}

}  // namespace

int scaleBucket(double scale) {
  if (!(scale > 0)) return 0;
  return static_cast<int>(std::ceil(std::log(scale) / std::log(kBucketStep) - 1e-9));
}

double bucketScale(int bucket) { return std::pow(kBucketStep, bucket); }

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, FontFiles fonts)
    : r_(renderer), fonts_(std::make_unique<Fonts>(std::move(fonts))) {}

void SdlCanvas::setFonts(FontFiles fonts) {
  for (auto& [k, t] : texts_)
    if (t.tex) SDL_DestroyTexture(t.tex);
  texts_.clear();
  fonts_ = std::make_unique<Fonts>(std::move(fonts));
}

SdlCanvas::~SdlCanvas() {
  for (auto& [k, p] : sprites_)
    if (p.tex) SDL_DestroyTexture(p.tex);
  for (auto& [k, t] : texts_)
    if (t.tex) SDL_DestroyTexture(t.tex);
  for (auto& [k, i] : images_)
    if (i.tex) SDL_DestroyTexture(i.tex);
  for (auto* t : targets_)
    if (t) SDL_DestroyTexture(t);
}

int SdlCanvas::surfaceW() const { return view_ ? std::max(view_->surfaceW, 1) : 1334; }
int SdlCanvas::surfaceH() const { return view_ ? std::max(view_->surfaceH, 1) : 750; }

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

void SdlCanvas::logOnce(const std::string& key, const std::string& line) {
  if (!logged_.insert(key).second) return;
  if (log_)
    log_(line);
  else
    SDL_Log("%s", line.c_str());
}

bool SdlCanvas::ensureTargets() {
  int w = surfaceW(), h = surfaceH();
  if (targets_[0] && targetW_ == w && targetH_ == h) return true;
  for (auto*& t : targets_) {
    if (t) SDL_DestroyTexture(t);
    t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  }
  last_ = nullptr;
  targetW_ = w;
  targetH_ = h;
  if (!targets_[0] || !targets_[1]) {
    logOnce("target", std::string("cannot make the frame picture: ") + SDL_GetError());
    return false;
  }
  return true;
}

void SdlCanvas::beginFrame() {
  ++frame_;
  layer_ = Layer::PlayArea;
  inFrame_ = ensureTargets();
  if (!inFrame_) return;
  // Two pictures taken in turn: the last finished frame stays whole while the next is drawn, so
  // it can be captured at any moment of a frame.
  cur_ = targets_[cur_] == last_ ? 1 - cur_ : cur_;
  SDL_SetRenderTarget(r_, targets_[cur_]);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
}

void SdlCanvas::endFrame() {
  if (!inFrame_) return;
  inFrame_ = false;
  last_ = targets_[cur_];
  SDL_SetRenderTarget(r_, nullptr);
  if (frame_ % 60 == 0) sweep();
}

void SdlCanvas::sweep() {
  for (auto it = sprites_.begin(); it != sprites_.end();) {
    if (!it->second.pinned && it->second.lastUsed + kSpriteKeepFrames < frame_) {
      if (it->second.tex) SDL_DestroyTexture(it->second.tex);
      it = sprites_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (it->second.lastUsed + kTextKeepFrames < frame_) {
      if (it->second.tex) SDL_DestroyTexture(it->second.tex);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlCanvas::present() {
  SDL_SetRenderTarget(r_, nullptr);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  if (last_) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(r_, &ow, &oh);
    double s = std::min(static_cast<double>(ow) / targetW_, static_cast<double>(oh) / targetH_);
    SDL_FRect dst{static_cast<float>((ow - targetW_ * s) / 2), static_cast<float>((oh - targetH_ * s) / 2),
                  static_cast<float>(targetW_ * s), static_cast<float>(targetH_ * s)};
    SDL_SetTextureBlendMode(last_, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(r_, last_, nullptr, &dst);
  }
  SDL_RenderPresent(r_);
}

SDL_Surface* SdlCanvas::readLastFrame() {
  if (!last_) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, targetW_, targetH_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_Texture* before = SDL_GetRenderTarget(r_);
  SDL_SetRenderTarget(r_, last_);
  int rc = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch);
  SDL_SetRenderTarget(r_, before);
  if (rc != 0) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

bool SdlCanvas::saveLastFrame(const std::string& file) {
  SDL_Surface* s = readLastFrame();
  if (!s) return false;
  bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

// ------------------------------------------------------------------------------------ sprites

SDL_Texture* SdlCanvas::rasterise(const SpriteInfo& info, int frame, double scale, bool silhouette, int& w, int& h) {
  std::string svg = art_->svg(info.name, frame < 0 ? 0 : frame);
  if (svg.empty()) return nullptr;
  int across = frame < 0 ? info.frames : 1;
  int pw = std::max(1, static_cast<int>(std::ceil(info.width * across * scale)));
  int ph = std::max(1, static_cast<int>(std::ceil(info.height * scale)));
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, pw, ph) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!raw) return nullptr;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!s) return nullptr;
  if (silhouette) whiten(s);
  w = s->w;
  h = s->h;
  SDL_Texture* t = toTexture(r_, s);
  SDL_FreeSurface(s);
  return t;
}

SdlCanvas::Picture* SdlCanvas::spritePicture(const SpriteInfo& info, int frame, int bucket, bool silhouette) {
  int key = info.strip ? -1 : frame;
  double scale = bucketScale(bucket);
  // Never rasterise beyond a sane size: a huge scale is drawn by stretching.
  double longest = std::max(info.width * (info.strip ? info.frames : 1), info.height) * scale;
  if (longest > kMaxPicturePixels) {
    scale *= kMaxPicturePixels / longest;
    bucket = scaleBucket(scale) - 1;
    scale = bucketScale(bucket);
  }
  SpriteKey k{info.name, key, bucket, silhouette};
  auto it = sprites_.find(k);
  if (it == sprites_.end()) {
    Picture p;
    p.tex = rasterise(info, key, scale, silhouette, p.w, p.h);
    if (!p.tex) logOnce("svg:" + info.name, "cannot rasterise the sprite " + info.name);
    p.pinned = pinnedGroups_.count(info.group) > 0;
    it = sprites_.emplace(k, p).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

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
  double ax = std::abs(d.xscale) * x.sx, ay = std::abs(d.yscale) * x.sy;
  Picture* p = spritePicture(*info, ((d.frame % info->frames) + info->frames) % info->frames,
                             scaleBucket(std::max(ax, ay)), d.silhouette);
  if (!p || !p->tex) return;
  int frame = ((d.frame % info->frames) + info->frames) % info->frames;
  SDL_Rect src{0, 0, p->w, p->h};
  if (info->strip) {
    src.w = p->w / info->frames;
    src.x = src.w * frame;
  }
  float w = static_cast<float>(info->width * ax), h = static_cast<float>(info->height * ay);
  // The origin stays on the drawn point; a mirrored picture has it mirrored too.
  float cx = static_cast<float>((d.xscale >= 0 ? info->originX : info->width - info->originX) * ax);
  float cy = static_cast<float>((d.yscale >= 0 ? info->originY : info->height - info->originY) * ay);
  float px = static_cast<float>((d.x - x.ox) * x.sx), py = static_cast<float>((d.y - x.oy) * x.sy);
  SDL_FRect dst{px - cx, py - cy, w, h};
  SDL_FPoint centre{cx, cy};
  int flip = (d.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (d.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_SetTextureColorMod(p->tex, d.tint.r, d.tint.g, d.tint.b);
  SDL_SetTextureAlphaMod(p->tex, toByte(alpha));
  // The plain copy is much cheaper than the turning one on a software renderer.
  if (d.rotation == 0 && flip == 0)
    SDL_RenderCopyF(r_, p->tex, &src, &dst);
  else
    SDL_RenderCopyExF(r_, p->tex, &src, &dst, -d.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
}

void SdlCanvas::loadGroup(const std::string& group) {
  pinnedGroups_.insert(group);
  if (!art_) return;
  // Rasterised now at the play area's scale, so the first screen that shows them does not stall.
  Layer was = layer_;
  layer_ = Layer::PlayArea;
  Xf x = xf();
  layer_ = was;
  int bucket = scaleBucket(std::max(x.sx, x.sy));
  for (const auto& name : art_->namesInGroup(group)) {
    const SpriteInfo* info = art_->find(name);
    if (!info) continue;
    int frames = info->strip ? 1 : info->frames;
    for (int f = 0; f < frames; ++f) spritePicture(*info, f, bucket, false)->pinned = true;
  }
}

void SdlCanvas::releaseGroup(const std::string& group) {
  pinnedGroups_.erase(group);
  if (!art_) return;
  for (auto it = sprites_.begin(); it != sprites_.end();) {
    const SpriteInfo* info = art_->find(std::get<0>(it->first));
    if (info && info->group == group) {
      if (it->second.tex) SDL_DestroyTexture(it->second.tex);
      it = sprites_.erase(it);
    } else {
      ++it;
    }
  }
}

// ------------------------------------------------------------------------------------ text

void SdlCanvas::text(const TextDraw& d) {
  if (!inFrame_ || d.text.empty()) return;
  double alpha = opacity(d.alpha, d.color);
  double scale = std::abs(d.scale);
  if (alpha <= 0 || scale == 0) return;
  Xf x = xf();
  double unit = x.sy;
  int px = std::max(1, static_cast<int>(std::lround(baseSize(d.font) * unit)));
  int wrap = d.wrapWidth > 0 ? static_cast<int>(std::lround(d.wrapWidth * unit)) : -1;
  int sep = d.lineSep > 0 ? static_cast<int>(std::lround(d.lineSep * unit)) : -1;
  TextKey key{d.text, static_cast<int>(d.font), px, wrap, sep, static_cast<int>(d.halign)};
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TextPicture t;
    Fonts::Block b = fonts_->layout(d.font, px, d.text, wrap, sep);
    if (SDL_Surface* s = fonts_->render(d.font, px, b, d.halign)) {
      t.tex = toTexture(r_, s);
      t.w = s->w;
      t.h = s->h;
      SDL_FreeSurface(s);
    } else if (!fonts_->usable(d.font)) {
      logOnce("font", "no font to draw text with");
    }
    it = texts_.emplace(key, t).first;
  }
  TextPicture& t = it->second;
  t.lastUsed = frame_;
  if (!t.tex) return;
  double w = t.w * scale, h = t.h * scale;
  double left = (d.x - x.ox) * x.sx - (d.halign == HAlign::Left ? 0 : d.halign == HAlign::Center ? w / 2 : w);
  double top = (d.y - x.oy) * x.sy - (d.valign == VAlign::Top ? 0 : d.valign == VAlign::Middle ? h / 2 : h);
  SDL_FRect dst{static_cast<float>(left), static_cast<float>(top), static_cast<float>(w), static_cast<float>(h)};
  SDL_SetTextureColorMod(t.tex, d.color.r, d.color.g, d.color.b);
  SDL_SetTextureAlphaMod(t.tex, toByte(alpha));
  SDL_RenderCopyF(r_, t.tex, nullptr, &dst);
}

Size SdlCanvas::textSize(const std::string& text, Font font, double wrapWidth, double lineSep) {
  double unit = xf().sy;
  int px = std::max(1, static_cast<int>(std::lround(baseSize(font) * unit)));
  if (!fonts_->usable(font)) {
    // No font file at all: a plain estimate keeps layouts going.
    double size = baseSize(font);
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
  double l = (std::min(x1, x2) - x.ox) * x.sx, t = (std::min(y1, y2) - x.oy) * x.sy;
  double rr = (std::max(x1, x2) - x.ox) * x.sx, b = (std::max(y1, y2) - x.oy) * x.sy;
  SDL_FRect f{static_cast<float>(l), static_cast<float>(t), static_cast<float>(rr - l), static_cast<float>(b - t)};
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, toByte(a));
  if (outline)
    SDL_RenderDrawRectF(r_, &f);
  else
    SDL_RenderFillRectF(r_, &f);
}

void SdlCanvas::bar(double x1, double y1, double x2, double y2, double percent, Color back, Color empty, Color full,
                    bool showBack) {
  if (!inFrame_) return;
  double p = std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) / 100.0 : 0.0;
  if (showBack) rect(x1, y1, x2, y2, back, 1, false);
  if (p <= 0) return;
  auto mix = [p](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(a + (static_cast<double>(b) - a) * p));
  };
  Color c{mix(empty.r, full.r), mix(empty.g, full.g), mix(empty.b, full.b), mix(empty.a, full.a)};
  double left = std::min(x1, x2);
  rect(left, y1, left + std::abs(x2 - x1) * p, y2, c, 1, false);
}

// ------------------------------------------------------------------------------------ images

ImageId SdlCanvas::captureLastFrame() {
  if (!last_) return 0;
  SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, targetW_, targetH_);
  if (!t) return 0;
  SDL_Texture* before = SDL_GetRenderTarget(r_);
  SDL_SetRenderTarget(r_, t);
  SDL_SetTextureBlendMode(last_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(r_, last_, nullptr, nullptr);
  SDL_SetRenderTarget(r_, before);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  ImageId id = nextImage_++;
  images_[id] = Image{t, targetW_, targetH_};
  return id;
}

Size SdlCanvas::imageSize(ImageId id) const {
  auto it = images_.find(id);
  if (it == images_.end()) return {};
  return Size{static_cast<double>(it->second.w), static_cast<double>(it->second.h)};
}

void SdlCanvas::image(ImageId id, double x, double y, double xscale, double yscale, double alpha) {
  if (!inFrame_) return;
  auto it = images_.find(id);
  if (it == images_.end() || xscale == 0 || yscale == 0 || alpha <= 0) return;
  Xf f = xf();
  double w = it->second.w * xscale * f.sx, h = it->second.h * yscale * f.sy;
  double l = (x - f.ox) * f.sx, t = (y - f.oy) * f.sy;
  SDL_FRect dst{static_cast<float>(std::min(l, l + w)), static_cast<float>(std::min(t, t + h)),
                static_cast<float>(std::abs(w)), static_cast<float>(std::abs(h))};
  int flip = (xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (yscale < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_SetTextureAlphaMod(it->second.tex, toByte(std::min(alpha, 1.0)));
  SDL_RenderCopyExF(r_, it->second.tex, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlCanvas::freeImage(ImageId id) {
  auto it = images_.find(id);
  if (it == images_.end()) return;
  if (it->second.tex) SDL_DestroyTexture(it->second.tex);
  images_.erase(it);
}

}  // namespace tovik::sdl
