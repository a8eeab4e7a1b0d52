#pragma once
// The free-money button `freemoney` of the shop: 25,000,000 every three hours. The due time of the
// next bonus is kept in save_file_bonus.txt (written only by a grant); while it is ahead the
// button is locked and counts down to it. A grant also sets a reminder for twelve hours later.
#include <optional>
#include <string>

#include "platform/component.h"

namespace tovik {

class FreeMoney : public Component {
public:
  static constexpr int kCheck = 0;
  static constexpr int kGrantFreeMoney = 1;
  static constexpr int kRestartScreen = 2;
  static constexpr int kCheckEvery = 60;
  static constexpr int kRestartDelay = 5;

  static constexpr const char* kBonusFile = "save_file_bonus.txt";
  static constexpr std::int64_t kBonus = 25000000;
  static constexpr double kWait = 10800;  // seconds until the next bonus
  // The reminder a grant schedules.
  static constexpr const char* kReminderUid = "05";
  static constexpr double kReminderDelay = 43200;
  static constexpr const char* kReminderTitle = "Free money";
  static constexpr const char* kReminderMessage = "Daily bonus is waiting in the shop!";
  static constexpr const char* kDefaultEvent = "Bonus:freemoney:granted";

  bool locked = false;
  std::optional<double> click_time;   // the due time while the file holds one
  std::string event = kDefaultEvent;  // the analytics id of a grant (from the game's settings)

  void onCreate() override;
  void onTimer(int k) override;
  void onTap(Point) override;
  void onDraw(Canvas& c) override;
  void dumpFields(nlohmann::json& out) const override;

  // The operations (run when their timer fires; call them directly only in tests).
  void check();
  void grantFreeMoney();

private:
  double now() const;
};

}  // namespace tovik
