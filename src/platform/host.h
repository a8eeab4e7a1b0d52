#pragma once
// Owns the services and the world for one run of the game. The desktop app, the headless driver
// and the test world all build one; the backend decides which canvas, audio, device, analytics and
// notifications it gets.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/analytics.h"
#include "platform/art.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/data_files.h"
#include "platform/device.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/recording_canvas.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/random.h"
#include "platform/storage.h"
#include "platform/world.h"

namespace tovik {

struct HostOptions {
  std::filesystem::path saveDir;
  std::filesystem::path dataDir;
  std::uint64_t seed = 0;          // 0: seeded from the real clock
  std::optional<double> fakeClock;  // start of a fake clock; none: the real clock
  bool dev = false;                 // developer buttons
  bool echoLog = false;
  Canvas* canvas = nullptr;         // backend canvas; none: headless
  Audio* audio = nullptr;           // backend audio; none: headless
  Device* device = nullptr;         // backend device; none: a plain one
  Analytics* analytics = nullptr;   // backend analytics; none: a log file in the save folder
  Notifications* notifications = nullptr;  // backend reminders; none: a file in the save folder
};

class Host {
public:
  explicit Host(HostOptions opt);
  ~Host();

  World& world() { return *world_; }
  Storage& storage() { return *storage_; }
  RecordingCanvas& canvas() { return *canvas_; }
  Audio& audio() { return *audio_; }
  HeadlessAudio* headlessAudio() { return headlessAudio_.get(); }
  Device& device() { return *device_; }
  Clock& clock() { return *clock_; }
  FakeClock* fakeClock() { return dynamic_cast<FakeClock*>(clock_.get()); }
  Random& random() { return random_; }
  Analytics& analytics() { return *analytics_; }
  FileAnalytics* fileAnalytics() { return fileAnalytics_.get(); }  // none when the backend brought its own
  Notifications& notifications() { return *notifications_; }
  Log& log() { return log_; }
  ArtLibrary& art() { return art_; }
  DataFiles& data() { return *data_; }
  const HostOptions& options() const { return opt_; }

  // Settings of the game from data/config.ini (links, analytics): section, key, default.
  std::string config(const std::string& section, const std::string& key, const std::string& def = "") const;

private:
  HostOptions opt_;
  std::unique_ptr<DataFiles> data_;
  std::unique_ptr<Storage> storage_;
  std::unique_ptr<Clock> clock_;
  Random random_;
  std::unique_ptr<RecordingCanvas> canvas_;
  std::unique_ptr<HeadlessAudio> headlessAudio_;
  Audio* audio_ = nullptr;
  std::unique_ptr<Device> ownDevice_;
  Device* device_ = nullptr;
  std::unique_ptr<FileAnalytics> fileAnalytics_;
  Analytics* analytics_ = nullptr;
  std::unique_ptr<FileNotifications> fileNotifications_;
  Notifications* notifications_ = nullptr;
  Log log_;
  ArtLibrary art_;
  std::unique_ptr<IniDoc> config_;
  std::unique_ptr<World> world_;
};

}  // namespace tovik
