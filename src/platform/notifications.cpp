#include "platform/notifications.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/storage.h"

namespace tovik {

namespace {

constexpr const char* kFile = "notifications.json";

double finiteOr0(double v) { return std::isfinite(v) ? v : 0.0; }

}  // namespace

void Notifications::schedule(const std::string& uid, double delaySeconds, double now,
                             const std::string& title, const std::string& message,
                             const std::string& data) {
  ScheduledNotification& n = items_[uid];
  n.delaySeconds = delaySeconds;
  n.due = now + delaySeconds;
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
    doc[uid] = {{"delay", finiteOr0(n.delaySeconds)},
                {"due", finiteOr0(n.due)},
                {"title", n.title},
                {"message", n.message},
                {"data", n.data}};
  }
  storage_->writeFileAtomic(kFile, doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void Notifications::load() {
  if (!storage_) return;
  items_.clear();
  auto bytes = storage_->readFileRaw(kFile);
  if (!bytes) return;
  nlohmann::json doc = nlohmann::json::parse(*bytes, nullptr, false);
  if (!doc.is_object()) return;

  // A file that is wrong anywhere gives an empty schedule: the game reschedules what it needs.
  std::map<std::string, ScheduledNotification> items;
  for (const auto& [uid, e] : doc.items()) {
    if (!e.is_object()) return;
    auto num = [&](const char* k) { return e.contains(k) && e[k].is_number(); };
    auto str = [&](const char* k) { return e.contains(k) && e[k].is_string(); };
    if (!num("delay") || !num("due") || !str("title") || !str("message") || !str("data")) return;
    ScheduledNotification n;
    n.delaySeconds = e["delay"].get<double>();
    n.due = e["due"].get<double>();
    n.title = e["title"].get<std::string>();
    n.message = e["message"].get<std::string>();
    n.data = e["data"].get<std::string>();
    items[uid] = std::move(n);
  }
  items_ = std::move(items);
}

}  // namespace tovik
