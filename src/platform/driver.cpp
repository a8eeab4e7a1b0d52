#include "platform/driver.h"

#include <cmath>
#include <cstdint>
#include <istream>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/host.h"

namespace tovik {

namespace {

bool readNumber(std::istringstream& in, double& out) { return static_cast<bool>(in >> out); }

// Whole numbers print without decimals ("x": 875, not 875.0) wherever they sit in the dump.
void wholeNumbersAsIntegers(nlohmann::json& j) {
  if (j.is_structured()) {
    for (auto& item : j) wholeNumbersAsIntegers(item);
  } else if (j.is_number_float()) {
    double d = j.get<double>();
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) j = static_cast<std::int64_t>(d);
  }
}

std::string restOfLine(std::istringstream& in) {
  std::string rest;
  std::getline(in, rest);
  if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
  return rest;
}

}  // namespace

void dumpJson(Host& host, nlohmann::json& out) {
  host.world().dumpState(out);
  nlohmann::json texts = nlohmann::json::array();
  for (const auto& t : host.canvas().texts()) texts.push_back({{"text", t.text}, {"x", t.x}, {"y", t.y}});
  out["texts"] = texts;
  nlohmann::json sounds = nlohmann::json::array();
  for (const auto& s : host.audio().playing()) sounds.push_back(s);
  out["sounds"] = sounds;
  wholeNumbersAsIntegers(out);
}

int runScript(Host& host, std::istream& script, std::ostream& out, std::ostream& err, const DriverHooks& hooks) {
  World& w = host.world();
  auto runFrames = [&](long n) {
    for (long i = 0; i < n; ++i) {
      w.frame();
      if (hooks.afterFrame) hooks.afterFrame();
    }
  };
  std::string line;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    err << "script line " << lineNo << ": " << why << ": " << line << "\n";
    return 2;
  };
  while (std::getline(script, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream in(line);
    std::string cmd;
    if (!(in >> cmd) || cmd[0] == '#') continue;
    double x = 0, y = 0;
    if (cmd == "frames") {
      long n = -1;
      if (!(in >> n) || n < 0) return fail("frames needs a count");
      runFrames(n);
    } else if (cmd == "tap" || cmd == "press" || cmd == "move" || cmd == "release") {
      if (!readNumber(in, x) || !readNumber(in, y)) return fail(cmd + " needs X Y");
      if (cmd == "tap" || cmd == "press") w.pointerPress({x, y});
      if (cmd == "move") w.pointerMove({x, y});
      if (cmd == "tap" || cmd == "release") w.pointerRelease({x, y});
      runFrames(1);
    } else if (cmd == "tap-on") {
      std::string kind;
      int index = 0;
      if (!(in >> kind)) return fail("tap-on needs a kind");
      if (!(in >> index)) index = 0;
      auto list = w.all(kind);
      if (index < 0 || index >= static_cast<int>(list.size())) return fail("no such component");
      Point p = list[static_cast<std::size_t>(index)]->hitCentre();
      w.pointerPress(p);
      w.pointerRelease(p);
      runFrames(1);
    } else if (cmd == "text") {
      host.device().typeText(restOfLine(in));
    } else if (cmd == "key") {
      std::string k;
      in >> k;
      if (k == "enter")
        host.device().pressEnter();
      else if (k == "backspace")
        host.device().backspace();
      else
        return fail("unknown key");
    } else if (cmd == "offline" || cmd == "online") {
      host.device().setConnected(cmd == "online");
    } else if (cmd == "clock") {
      std::string arg;
      in >> arg;
      FakeClock* fc = host.fakeClock();
      if (!fc) return fail("clock needs --clock (a fake clock)");
      double secs = 0;
      if (arg.size() < 2 || arg[0] != '+' || !due::parse(arg.substr(1), secs)) return fail("clock needs +SECONDS");
      fc->advance(secs);
    } else if (cmd == "dump") {
      nlohmann::json j;
      dumpJson(host, j);
      out << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
      out.flush();
    } else if (cmd == "screenshot") {
      std::string file = restOfLine(in);
      if (file.empty()) return fail("screenshot needs a file");
      if (!hooks.screenshot) return fail("screenshot needs the desktop backend");
      if (!hooks.screenshot(file)) return fail("screenshot could not be written");
    } else {
      return fail("unknown command");
    }
  }
  return 0;
}

}  // namespace tovik
