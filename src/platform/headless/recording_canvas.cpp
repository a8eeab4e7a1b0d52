/*
 * Writes down sprites and texts while a frame is drawn and forwards calls to the inner canvas when
 * there is one. beginFrame starts empty lists and endFrame publishes them, so texts(), sprites()
 * and the drew functions answer for the last finished frame, not the one in progress. Without an
 * inner canvas it keeps its own image sizes and estimates how large a text is.
 */
#include "platform/headless/recording_canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/world.h"

namespace tovik {

// Overlay positions are turned into play-area units, so recorded positions from both layers can be
// compared; without a view they stay as given.
double RecordingCanvas::px(double x) const {
  if (layer_ == Layer::Overlay && view_) return view_->overlayToPlay(x, 0).x;
  return x;
}
double RecordingCanvas::py(double y) const {
  if (layer_ == Layer::Overlay && view_) return view_->overlayToPlay(0, y).y;
  return y;
}

void RecordingCanvas::beginFrame() {
  texts_.clear();
  sprites_.clear();
  layer_ = Layer::PlayArea;
  if (inner_) inner_->beginFrame();
}

void RecordingCanvas::endFrame() {
  // After the swap texts_ holds the frame before; beginFrame clears it before the next frame is
  // recorded.
  lastTexts_.swap(texts_);
  lastSprites_.swap(sprites_);
  if (inner_) inner_->endFrame();
}

void RecordingCanvas::setLayer(Layer l) {
  layer_ = l;
  if (inner_) inner_->setLayer(l);
}

void RecordingCanvas::sprite(const SpriteDraw& d) {
  // Only the record holds the converted position. The inner canvas gets d as it came, having been
  // told the layer through setLayer.
  sprites_.push_back({d.name, d.frame, px(d.x), py(d.y), d.xscale, d.yscale, d.alpha, d.tint, d.silhouette, layer_});
  if (inner_) inner_->sprite(d);
}

void RecordingCanvas::text(const TextDraw& d) {
  texts_.push_back({d.text, px(d.x), py(d.y), d.font, d.color, d.alpha, d.scale, layer_});
  if (inner_) inner_->text(d);
}

void RecordingCanvas::rect(double x1, double y1, double x2, double y2, Color c, double alpha, bool outline) {
  if (inner_) inner_->rect(x1, y1, x2, y2, c, alpha, outline);
}

void RecordingCanvas::bar(double x1, double y1, double x2, double y2, double percent, Color back, Color empty,
                          Color full, bool showBack) {
  if (inner_) inner_->bar(x1, y1, x2, y2, percent, back, empty, full, showBack);
}

ImageId RecordingCanvas::captureLastFrame() {
  if (inner_) return inner_->captureLastFrame();
  // Ids are given out from here only when there is no inner canvas, so the two sources of ids do
  // not mix.
  ImageId id = nextImage_++;
  // The window's pixel size, as a backend with a window would capture it.
  images_[id] = view_ ? Size{static_cast<double>(view_->surfaceW), static_cast<double>(view_->surfaceH)} : Size{1334, 750};
  return id;
}

Size RecordingCanvas::imageSize(ImageId id) const {
  if (inner_) return inner_->imageSize(id);
  auto it = images_.find(id);
  return it == images_.end() ? Size{} : it->second;
}

void RecordingCanvas::image(ImageId id, double x, double y, double xscale, double yscale, double alpha) {
  if (inner_) inner_->image(id, x, y, xscale, yscale, alpha);
}

void RecordingCanvas::freeImage(ImageId id) {
  if (inner_) inner_->freeImage(id);
  else images_.erase(id);
}

int RecordingCanvas::liveImages() const {
  if (inner_) return inner_->liveImages();
  return static_cast<int>(images_.size());
}

Size RecordingCanvas::textSize(const std::string& text, Font font, double wrapWidth, double lineSep) {
  if (inner_) return inner_->textSize(text, font, wrapWidth, lineSep);
  // Headless estimate: a fixed advance per character of the font's size.
  double size = 24;
  switch (font) {
    case Font::Small14: size = 14; break;
    case Font::Body19: size = 19; break;
    case Font::Body24: case Font::Commentary24: size = 24; break;
    case Font::Title32: size = 32; break;
    case Font::Big40: size = 40; break;
    case Font::Score100: size = 100; break;
  }
  // Hello in Body24 is 0.55 * 24 * 5 = 66 wide. Wrapped at 40 it takes ceil(66 / 40) = 2 lines, so
  // the result is 40 wide and 57.6 high with the default line height of 28.8.
  double w = 0.55 * size * static_cast<double>(text.size());
  double lines = 1;
  if (wrapWidth > 0 && w > wrapWidth) {
    lines = std::ceil(w / wrapWidth);
    w = wrapWidth;
  }
  double lh = lineSep > 0 ? lineSep : size * 1.2;
  return Size{w, lh * lines};
}

void RecordingCanvas::loadGroup(const std::string& group) {
  // Loads and releases share one log in call order, told apart by the prefix.
  groupLog_.push_back("load " + group);
  if (inner_) inner_->loadGroup(group);
}

void RecordingCanvas::releaseGroup(const std::string& group) {
  groupLog_.push_back("release " + group);
  if (inner_) inner_->releaseGroup(group);
}

bool RecordingCanvas::drewText(const std::string& s) const {
  return std::any_of(lastTexts_.begin(), lastTexts_.end(), [&](const DrawnText& t) { return t.text == s; });
}

bool RecordingCanvas::drewSprite(const std::string& name) const {
  return std::any_of(lastSprites_.begin(), lastSprites_.end(), [&](const DrawnSprite& t) { return t.name == name; });
}

}  // namespace tovik
