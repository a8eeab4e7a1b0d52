#pragma once
// Local reminder notifications, scheduled and cancelled by uid. The desktop keeps the schedule in
// a file of the save folder.
#include <map>
#include <string>

namespace tovik {

class Storage;

struct ScheduledNotification {
  double delaySeconds = 0;
  double due = 0;  // clock time it falls due
  std::string title, message, data;
};

class Notifications {
public:
  explicit Notifications(Storage* storage = nullptr) : storage_(storage) {}
  void schedule(const std::string& uid, double delaySeconds, double now, const std::string& title,
                const std::string& message, const std::string& data);
  void cancel(const std::string& uid);
  const std::map<std::string, ScheduledNotification>& scheduled() const { return items_; }
  void load();

private:
  void save();
  Storage* storage_;
  std::map<std::string, ScheduledNotification> items_;
};

}  // namespace tovik
