#pragma once
// Local reminder notifications, scheduled and cancelled by uid. The backend decides how they
// reach the player; the host hands the game a FileNotifications unless the backend brings its own.
#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace tovik {

class Storage;

class Notifications {
public:
  virtual ~Notifications() = default;
  // Scheduling a uid again replaces what it had.
  virtual void schedule(const std::string& uid, double delaySeconds, double now, const std::string& title,
                        const std::string& message, const std::string& data) = 0;
  virtual void cancel(const std::string& uid) = 0;
};

struct ScheduledNotification {
  double delaySeconds = 0;
  double due = 0;  // clock time it falls due
  std::string title, message, data;
  bool operator==(const ScheduledNotification&) const = default;
};

// Keeps the schedule in a file of the save folder (in memory only without a storage).
class FileNotifications : public Notifications {
public:
  using Schedule = std::map<std::string, ScheduledNotification>;
  // What a schedule file may hold: the game keeps a handful of short reminders, so anything near
  // these limits is damage, and it is refused before it costs memory.
  static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
  static constexpr std::size_t kMaxEntries = 1000;

  explicit FileNotifications(Storage* storage = nullptr) : storage_(storage) {}
  void schedule(const std::string& uid, double delaySeconds, double now, const std::string& title,
                const std::string& message, const std::string& data) override;
  void cancel(const std::string& uid) override;
  const Schedule& scheduled() const { return items_; }
  void load();

  // The schedule file's text: one object per uid. nullopt when it is wrong anywhere or past the
  // limits, so that a damaged file is never half-read. Shared with the fuzz target.
  static std::optional<Schedule> parseSchedule(const std::string& bytes);
  static std::string encodeSchedule(const Schedule& items);

private:
  void save();
  Storage* storage_;
  Schedule items_;
};

}  // namespace tovik
