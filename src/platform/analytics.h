#pragma once
// Analytics: events are id texts of colon-separated parts. The backend decides where they go; the
// host hands the game a FileAnalytics unless the backend brings its own.
#include <filesystem>
#include <string>
#include <vector>

namespace tovik {

class IniDoc;

class Analytics {
public:
  virtual ~Analytics() = default;
  virtual void event(const std::string& id) = 0;
};

struct AnalyticsConfig {
  std::string build;
  std::string gameKey;
  std::string secretKey;
};

// Appends the events to a local log file in the save folder. The build text and the two keys
// come from a configuration file and are never logged.
class FileAnalytics : public Analytics {
public:
  void configure(const AnalyticsConfig& cfg) { cfg_ = cfg; }
  void setLogFile(std::filesystem::path p) { file_ = std::move(p); }
  void event(const std::string& id) override;
  const std::vector<std::string>& sent() const { return sent_; }
  void clear() { sent_.clear(); }
  bool initialised() const { return !cfg_.gameKey.empty(); }
  // Section [analytics], keys build, gamekey and secretkey; what is missing stays empty.
  static AnalyticsConfig loadConfig(const std::filesystem::path& file);
  static AnalyticsConfig fromConfig(const IniDoc& doc);

private:
  AnalyticsConfig cfg_;
  std::filesystem::path file_;
  std::vector<std::string> sent_;
};

}  // namespace tovik
