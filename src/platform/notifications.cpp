/*
 * Keeps reminders by uid in memory and saves them to one JSON file when schedule or cancel changes
 * them. encodeSchedule writes the form that parseSchedule reads, and isSchedule wraps the parser
 * as the check handed to storage for both writing and reading. Parsing runs in two passes, a
 * streaming one that looks at shape only and then a full one, and a single malformed entry refuses
 * the whole schedule.
 */
#include "platform/notifications.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/storage.h"

namespace tovik {

namespace {

constexpr const char* kFile = "notifications.json";

// JSON has no NaN or infinity: the library writes them as null, which parseSchedule would refuse,
// and with it the whole file.
double finiteOr0(double v) { return std::isfinite(v) ? v : 0.0; }

// Walks the text without building it: false as soon as it nests deeper than an entry's fields
// or holds more entries than a schedule may, so a hostile file costs no memory before it is
// refused.
class ShapeCheck : public nlohmann::json_sax<nlohmann::json> {
public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  // The outer object makes depth_ 1 and an entry makes it 2; one more level gives 3 and stops the
  // parse.
  bool start_object(std::size_t) override { return ++depth_ <= kDepth; }
  // Keys at depth 1 are the uids, counted as they are read, so repeated ones count too; the keys
  // inside an entry are not counted.
  bool key(string_t&) override { return depth_ != 1 || ++entries_ <= FileNotifications::kMaxEntries; }
  bool end_object() override { return leave(); }
  bool start_array(std::size_t) override { return ++depth_ <= kDepth; }
  bool end_array() override { return leave(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
  bool leave() {
    --depth_;
    return true;
  }
  static constexpr int kDepth = 2;  // the schedule, then one object per entry
  int depth_ = 0;
  std::size_t entries_ = 0;
};

bool isSchedule(const std::string& bytes) { return FileNotifications::parseSchedule(bytes).has_value(); }

}  // namespace

std::optional<FileNotifications::Schedule> FileNotifications::parseSchedule(const std::string& bytes) {
  if (bytes.size() > kMaxFileBytes) return std::nullopt;
  ShapeCheck shape;
  if (!nlohmann::json::sax_parse(bytes, &shape)) return std::nullopt;
  // With exceptions off a failed parse gives a discarded value, which the next test refuses along
  // with an outer array.
  nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
  if (!doc.is_object()) return std::nullopt;
  Schedule items;
  for (auto it = doc.cbegin(); it != doc.cend(); ++it) {
    const nlohmann::json& e = it.value();
    if (!e.is_object()) return std::nullopt;
    // contains comes first, because operator[] on a const object must not be given a missing key.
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

void FileNotifications::schedule(const std::string& uid, double delaySeconds, double now,
                             const std::string& title, const std::string& message,
                             const std::string& data) {
  // operator[] makes the entry or finds the one under this uid, so scheduling twice replaces the
  // reminder. With now 1000 and a delay of 60, due becomes 1060.
  ScheduledNotification& n = items_[uid];
  n.delaySeconds = finiteOr0(delaySeconds);
  n.due = finiteOr0(now) + n.delaySeconds;
  n.title = title;
  n.message = message;
  n.data = data;
  save();
}

void FileNotifications::cancel(const std::string& uid) {
  // An unknown uid changes nothing, so the file is left alone.
  if (items_.erase(uid) != 0) save();
}

std::string FileNotifications::encodeSchedule(const Schedule& items) {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [uid, n] : items) {
    doc[uid] = {{"delay", n.delaySeconds},
                {"due", n.due},
                {"title", n.title},
                {"message", n.message},
                {"data", n.data}};
  }
  // Texts that are not valid UTF-8 are replaced rather than failing the save.
  return doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void FileNotifications::save() {
  if (!storage_) return;
  storage_->writeFileChecked(kFile, encodeSchedule(items_), isSchedule);
}

void FileNotifications::load() {
  // Without storage the schedule in memory is kept as it is.
  if (!storage_) return;
  items_.clear();
  // A schedule that cannot be read at all starts empty: the game reschedules what it needs.
  if (auto bytes = storage_->readFileChecked(kFile, isSchedule))
    items_ = parseSchedule(*bytes).value_or(Schedule{});
}

}  // namespace tovik
