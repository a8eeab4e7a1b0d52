#include "platform/notifications.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/storage.h"

namespace tovik {

namespace {

constexpr const char* kFile = "notifications.json";

double finiteOr0(double v) { return std::isfinite(v) ? v : 0.0; }

// The schedule file's text: one object per uid. nullopt when it is wrong anywhere, so that a
// damaged file is never half-read (the storage then falls back to the previous good version).
std::optional<std::map<std::string, ScheduledNotification>> parseSchedule(const std::string& bytes) {
  nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
  if (!doc.is_object()) return std::nullopt;
  std::map<std::string, ScheduledNotification> items;
  for (auto it = doc.cbegin(); it != doc.cend(); ++it) {
    const nlohmann::json& e = it.value();
    if (!e.is_object()) return std::nullopt;
    auto num = [&](const char* k) { return e.contains(k) && e[k].is_number(); };
    auto str = [&](const char* k) { return e.contains(k) && e[k].is_string(); };
    if (!num("delay") || !num("due") || !str("title") || !str("message") || !str("data"))
      return std::nullopt;
    ScheduledNotification n;
    n.delaySeconds = finiteOr0(e["delay"].get<double>());
    n.due = finiteOr0(e["due"].get<double>());
    n.title = e["title"].get<std::string>();
    n.message = e["message"].get<std::string>();
    n.data = e["data"].get<std::string>();
    items[it.key()] = std::move(n);
  }
  return items;
}

bool isSchedule(const std::string& bytes) { return parseSchedule(bytes).has_value(); }

}  // namespace

void Notifications::schedule(const std::string& uid, double delaySeconds, double now,
                             const std::string& title, const std::string& message,
                             const std::string& data) {
  ScheduledNotification& n = items_[uid];
  n.delaySeconds = finiteOr0(delaySeconds);
  n.due = finiteOr0(now) + n.delaySeconds;
  n.title = title;
  n.message = message;
  n.data = data;
  save();
}

void Notifications::cancel(const std::string& uid) {
  if (items_.erase(uid) != 0) save();
}

void Notifications::save() {
  if (!storage_) return;
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [uid, n] : items_) {
    doc[uid] = {{"delay", n.delaySeconds},
                {"due", n.due},
                {"title", n.title},
                {"message", n.message},
                {"data", n.data}};
  }
  // Texts that are not valid UTF-8 are replaced rather than failing the save.
  storage_->writeFileChecked(
      kFile, doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace), isSchedule);
}

void Notifications::load() {
  if (!storage_) return;
  items_.clear();
  // A schedule that cannot be read at all starts empty: the game reschedules what it needs.
  if (auto bytes = storage_->readFileChecked(kFile, isSchedule))
    items_ = parseSchedule(*bytes).value_or(std::map<std::string, ScheduledNotification>{});
}

}  // namespace tovik
