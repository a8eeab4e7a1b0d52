#pragma once
// The figures that cross the live match's pitch: a small runner `fieldrunnersmal`, a flyer over
// the stands `fieldflyer` and a large runner `fieldrunner`. They share one behaviour and differ in
// their settings: speed, scale, pictures and the list they pick their next figure from.
//
// A figure travels along its row, left at first. Past the left edge (x below 0) it turns right and
// is drawn mirrored, at the right edge (x 1750) it turns left and is drawn as it is; one frame
// after a turn it picks its next figure uniformly from its list (one draw of the shared generator a
// pick). Figure k is frame k - 1 of its picture; figure 0 shows nothing. The runners' figure 4
// (the fan whose flag reads only one way) is only shown travelling left: picked travelling right,
// the runner picks again one frame later. A tap on a figure bursts it: it hides until its next
// pick. Its tap area is its picture as drawn, so a hidden figure takes no taps. It goes in the
// frame the half's playback ends.
#include <span>

#include "platform/component.h"

namespace tovik {

struct FigureSettings {
  const char* sprite;          // the pictures, figure k = frame k - 1
  double speed;                // play-area units a frame
  double scale;                // drawn at
  std::span<const int> figures;  // the list a pick draws from, a figure listed twice counts twice
  int own;                     // the figure shown before the first turn
  bool runner;                 // runners never show figure 4 travelling right
};

class FieldFigure : public Component {
 public:
  static constexpr int kPick = 0;
  static constexpr double kRightEdge = 1750;  // the play area's width
  static constexpr int kOneWayFigure = 4;     // a runner shows it only travelling left

  static const FigureSettings kSmallRunner, kFlyer, kRunner;

  const FigureSettings* settings = &kRunner;  // set by the kind
  int figure = 0;       // the current figure
  int direction = -1;   // -1 travelling left, 1 travelling right
  bool hidden = false;  // burst by a tap, until the next pick

  void onCreate() override;
  void onStep() override;
  void onTimer(int k) override;
  void onTap(Point) override;
  void dumpFields(nlohmann::json& out) const override;

  // Whether the figure is drawn now (and so can be tapped).
  bool shown() const { return !sprite.empty(); }

 private:
  void pick();
  void turn(int towards);
  void show();
};

}  // namespace tovik
