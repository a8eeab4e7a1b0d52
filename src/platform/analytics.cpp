/*
 * Keeps each event in memory and, once a log file is set, appends it there as a line of Unix
 * seconds and id. Failures to open or write the log are not reported to the caller. The
 * configuration is read separately and plays no part in logging.
 */
#include "platform/analytics.h"

#include <chrono>
#include <fstream>
#include <system_error>

#include "platform/storage.h"

namespace tovik {

void FileAnalytics::event(const std::string& id) {
  sent_.push_back(id);
  if (file_.empty()) return;

  std::error_code ec;
  // The error code keeps a failed folder creation from throwing; the open below then fails and the
  // event stays in memory only.
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  std::ofstream out(file_, std::ios::binary | std::ios::app);
  if (!out) return;
  // One event a line, whatever the id holds.
  std::string line = id;
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  auto secs = std::chrono::duration_cast<std::chrono::seconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
  out << secs << ' ' << line << '\n';
}

AnalyticsConfig FileAnalytics::loadConfig(const std::filesystem::path& file) {
  AnalyticsConfig cfg;
  std::ifstream in(file, std::ios::binary);
  if (!in) return cfg;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Keys are opaque: a bare "0123" must stay "0123", not become a number.
  return fromConfig(IniDoc::parse(text, true));
}

AnalyticsConfig FileAnalytics::fromConfig(const IniDoc& doc) {
  AnalyticsConfig cfg;
  auto get = [&](const char* key) {
    const Value* v = doc.get("analytics", key);
    // A missing key gives an empty text, so without gamekey initialised() stays false.
    return v ? v->text() : std::string();
  };
  cfg.build = get("build");
  cfg.gameKey = get("gamekey");
  cfg.secretKey = get("secretkey");
  return cfg;
}

}  // namespace tovik
