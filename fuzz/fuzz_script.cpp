// Driver scripts are outside bytes too: run as a script against the whole game on the headless
// backend, with a fresh save folder each time, they must never crash the game or the driver.
// Each input may run at most TOVIK_FUZZ_FRAMES frames in all (default 600), so that one input
// stays a fraction of a second; a line asking for more is refused like any bad line. A script
// whose first line is "# returning" starts as a returning player's game (consent given, tutorial
// done), so the menus are in reach of that budget.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "game/game.h"
#include "platform/clock.h"
#include "platform/driver.h"
#include "platform/host.h"
#include "platform/numbers.h"
#include "platform/storage.h"
#include "profile/player_data.h"

namespace {

struct Scratch {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tovik-fuzz-script-" + std::to_string(::getpid()));
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

std::int64_t frameLimit() {
  const char* env = std::getenv("TOVIK_FUZZ_FRAMES");
  return env ? tovik::parseWhole<std::int64_t>(env, 0, 100000).value_or(600) : 600;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Scratch scratch;
  static const std::int64_t maxFrames = frameLimit();
  std::error_code ec;
  std::filesystem::remove_all(scratch.dir, ec);

  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (bytes.rfind("# returning\n", 0) == 0) {
    tovik::Storage storage(scratch.dir, TOVIK_SOURCE_DATA_DIR);
    storage.writeNumber(tovik::PlayerData::kSection, "gdpr", 1);
    storage.writeNumber(tovik::PlayerData::kSection, "tutorial", 1);
  }

  tovik::HostOptions opt;
  opt.saveDir = scratch.dir;
  opt.dataDir = TOVIK_SOURCE_DATA_DIR;
  opt.seed = 7;
  opt.fakeClock = tovik::due::fromParts(2027, 1, 1, 12, 0, 0);
  tovik::Host host(opt);
  // A misspelt kind or screen anywhere the script leads the game is a fault, not a log line.
  host.world().setNameCheck(tovik::NameCheck::Throw);
  tovik::installGame(host, tovik::GameOptions{});
  host.world().start();

  std::istringstream script(bytes);
  std::ostringstream out, err;
  tovik::DriverHooks hooks;
  hooks.maxFrames = maxFrames;
  const int code = tovik::runScript(host, script, out, err, hooks);
  if (code != 0 && code != 2) std::abort();
  if ((code == 2) == err.str().empty()) std::abort();  // a bad line, and only a bad line, says so
  return 0;
}
