/*
 * Builds the services in order of need, then the world. Audio, device, analytics and notifications
 * may come from the options, and a built-in one is made where they bring none. One from the
 * options is not deleted here, while a built-in one is held by a unique_ptr; either way the raw
 * pointer beside it is the one used.
 */
#include "platform/host.h"


namespace tovik {

namespace {

constexpr std::size_t kMaxConfig = std::size_t{1} << 20;

}  // namespace

Host::Host(HostOptions opt) : opt_(std::move(opt)) {
  // The error code keeps a failure to create the folder from throwing here.
  std::error_code ec;
  std::filesystem::create_directories(opt_.saveDir, ec);
  data_ = std::make_unique<FolderDataFiles>(opt_.dataDir);
  storage_ = std::make_unique<Storage>(opt_.saveDir, data_.get());
  if (opt_.fakeClock)
    clock_ = std::make_unique<FakeClock>(*opt_.fakeClock);
  else
    clock_ = std::make_unique<RealClock>();
  // The or with 1 applies only to the clock value and keeps that seed from being 0.
  random_.seed(opt_.seed != 0 ? opt_.seed : static_cast<std::uint64_t>(RealClock().now() * 1000.0) | 1u);
  log_.setEcho(opt_.echoLog);
  storage_->setLogger([this](const std::string& line) { log_.line(line); });

  config_ = std::make_unique<IniDoc>(IniDoc::parse(data_->read("config.ini", kMaxConfig).value_or(""), true));
  if (opt_.analytics) {
    analytics_ = opt_.analytics;
  } else {
    fileAnalytics_ = std::make_unique<FileAnalytics>();
    fileAnalytics_->configure(FileAnalytics::fromConfig(*config_));
    fileAnalytics_->setLogFile(opt_.saveDir / "analytics.log");
    analytics_ = fileAnalytics_.get();
  }
  if (opt_.notifications) {
    notifications_ = opt_.notifications;
  } else {
    fileNotifications_ = std::make_unique<FileNotifications>(storage_.get());
    fileNotifications_->load();
    notifications_ = fileNotifications_.get();
  }
  art_.load(*data_, "art");

  if (opt_.audio) {
    audio_ = opt_.audio;
  } else {
    headlessAudio_ = std::make_unique<HeadlessAudio>();
    audio_ = headlessAudio_.get();
  }
  if (opt_.device) {
    device_ = opt_.device;
  } else {
    ownDevice_ = std::make_unique<Device>();
    device_ = ownDevice_.get();
  }

  Services s;
  s.audio = audio_;
  s.storage = storage_.get();
  s.clock = clock_.get();
  s.random = &random_;
  s.device = device_;
  s.analytics = analytics_;
  s.notifications = notifications_;
  s.log = &log_;
  s.art = &art_;
  s.data = data_.get();
  world_ = std::make_unique<World>(s);
  // The canvas needs the world's view and the world needs the canvas, so the world is built first
  // and gets the canvas pointer afterwards.
  canvas_ = std::make_unique<RecordingCanvas>(opt_.canvas, &world_->view());
  world_->svc().canvas = canvas_.get();
}

Host::~Host() {
  // Components go before the services they talk to.
  world_.reset();
}

std::string Host::config(const std::string& section, const std::string& key, const std::string& def) const {
  if (const Value* v = config_->get(section, key)) return v->text();
  return def;
}

}  // namespace tovik
