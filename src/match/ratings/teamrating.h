#pragma once
// The star rating `teamrating` of the club's squad: the stars, the verdict and, below five stars,
// a bar of the way to the next star (with its label on the squad screen). It follows the squad's
// `squadtotal`, looking again every second. The opponent's rating `opponentrating` is the same
// class: it rates the opponent once, from the match controller's `team2rating`, between the
// opponent's reveal and the kick-off, without a bar.
#include <string>

#include "platform/component.h"

namespace tovik {

class Teamrating : public Component {
 public:
  static constexpr int kRefresh = 0;
  static constexpr int kRefreshFrames = 60;

  double rating = 0;
  std::string text;
  double next = 2;
  double progres = 0;
  bool hometeam = true;

  void onCreate() override;
  void onTimer(int k) override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

  // Takes a rating: the verdict, the next star's threshold and the way to it.
  void rate(double value);

 private:
  int stars_ = 1;
  Color colour_;
};

}  // namespace tovik
