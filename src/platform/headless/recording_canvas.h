#pragma once
// A canvas that records what was drawn in the last frame (texts and sprites with their play-area
// positions) and passes every call on to an inner canvas, if any. With no inner canvas it is the
// headless backend's canvas.
#include <map>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace tovik {

struct View;

struct DrawnText {
  std::string text;
  double x = 0, y = 0;  // play-area units
  Font font = Font::Body24;
  Color color;
  double alpha = 1, scale = 1;
  Layer layer = Layer::PlayArea;
};

struct DrawnSprite {
  std::string name;
  int frame = 0;
  double x = 0, y = 0;  // play-area units
  double xscale = 1, yscale = 1, alpha = 1;
  Color tint;
  bool silhouette = false;
  Layer layer = Layer::PlayArea;
};

class RecordingCanvas : public Canvas {
public:
  RecordingCanvas(Canvas* inner, const View* view) : inner_(inner), view_(view) {}

  void beginFrame() override;
  void endFrame() override;
  void setLayer(Layer l) override;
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
  int liveImages() const override;
  Size textSize(const std::string& text, Font font, double wrapWidth, double lineSep) override;
  void loadGroup(const std::string& group) override;
  void releaseGroup(const std::string& group) override;

  // What the last finished frame drew.
  const std::vector<DrawnText>& texts() const { return lastTexts_; }
  const std::vector<DrawnSprite>& sprites() const { return lastSprites_; }
  bool drewText(const std::string& s) const;
  bool drewSprite(const std::string& name) const;
  const std::vector<std::string>& loadedGroups() const { return groupLog_; }

private:
  double px(double x) const;
  double py(double y) const;
  Canvas* inner_;
  const View* view_;
  Layer layer_ = Layer::PlayArea;
  std::vector<DrawnText> texts_, lastTexts_;
  std::vector<DrawnSprite> sprites_, lastSprites_;
  std::map<ImageId, Size> images_;
  ImageId nextImage_ = 1;
  std::vector<std::string> groupLog_;
};

}  // namespace tovik
