#pragma once
// The market's refresh button `refreshtransfermarket`: a new list of five offers at most once
// every three hours. It keeps the due time of the next refresh in save_file1.txt, counts down to
// it, has the stored list shown when the market opens and sets the speed-up button's state.
#include <optional>

#include "platform/component.h"

namespace tovik {

class RefreshTransferMarket : public Component {
public:
  static constexpr int kCheck = 0;
  static constexpr int kCutRefreshWait = 1;
  static constexpr int kCheckEvery = 60;
  static constexpr int kSpeedUpStateDelay = 30;

  bool clickable = true;              // a refresh is available
  std::optional<double> click_time;   // the due time while save_file1.txt holds one

  void onCreate() override;
  void onTimer(int k) override;
  void onTap(Point) override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

  // The operations (run when their timer fires, or on the tap).
  void check();
  void refresh();
  void cutRefreshWait();

private:
  void disableSpeedUp();
  // The stored due time, held to a whole wait from now when the clock was set back.
  std::optional<double> storedDue();
  double now() const;
};

}  // namespace tovik
