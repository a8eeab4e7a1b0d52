/*
 * Reads a script line by line, carries each command out against the host and stops at the first
 * bad line. Commands that advance the game go through runFrames, which takes the frames off one
 * budget shared by the whole script, so a command checks the budget before calling it. The dump
 * and until commands both look at state as JSON with whole numbers normalised the same way, so a
 * value seen in a dump can be used in until.
 */
#include "platform/driver.h"

#include <cmath>
#include <cstdint>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/component.h"
#include "platform/host.h"
#include "platform/numbers.h"

namespace tovik {

namespace {

// Whole numbers print without decimals ("x": 875, not 875.0) wherever they sit in the dump.
void wholeNumbersAsIntegers(nlohmann::json& j) {
  if (j.is_structured()) {
    for (auto& item : j) wholeNumbersAsIntegers(item);
  } else if (j.is_number_float()) {
    double d = j.get<double>();
    // Below 9.0e15, which is under 2^53, a whole double casts to the integer exactly; the finite
    // test keeps infinity and NaN away from the cast.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) j = static_cast<std::int64_t>(d);
  }
}

std::string restOfLine(std::istringstream& in) {
  std::string rest;
  std::getline(in, rest);
  // Reading the command stopped before the space that follows it. Only that one goes, so two
  // spaces before a text leave it with one in front.
  if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
  return rest;
}

}  // namespace

// The world fills the object first, then texts and sounds are added to it; the number conversion
// comes last so that it reaches all three.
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
  std::int64_t framesLeft = hooks.maxFrames.value_or(std::numeric_limits<std::int64_t>::max());
  auto runFrames = [&](std::int64_t n) {
    framesLeft -= n;
    for (std::int64_t i = 0; i < n; ++i) {
      w.frame();
      if (hooks.afterFrame) hooks.afterFrame();
    }
  };
  std::string line;
  std::int64_t lineNo = 0;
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
    // The words after the command, for the commands that take words (not a text or a file).
    auto args = [&] {
      std::vector<std::string> words;
      for (std::string word; in >> word;) words.push_back(word);
      return words;
    };
    const bool pointer = cmd == "tap" || cmd == "press" || cmd == "move" || cmd == "release";
    // Each pointer command costs one frame, and this is tested before the event goes out, so a
    // line refused here leaves the world untouched.
    if ((pointer || cmd == "tap-on") && framesLeft < 1) return fail("no frames left to run");
    if (cmd == "frames") {
      auto a = args();
      std::optional<std::int64_t> n;
      if (a.size() != 1 || !(n = parseWhole<std::int64_t>(a[0], 0))) return fail("frames needs a count");
      if (*n > framesLeft) return fail("more frames than this run may have");
      runFrames(*n);
    } else if (pointer) {
      auto a = args();
      std::optional<double> x, y;
      if (a.size() != 2 || !(x = parseReal(a[0])) || !(y = parseReal(a[1]))) return fail(cmd + " needs X Y");
      const Point p{*x, *y};
      // A tap matches both the press and the release test, and the one frame runs after both.
      if (cmd == "tap" || cmd == "press") w.pointerPress(p);
      if (cmd == "move") w.pointerMove(p);
      if (cmd == "tap" || cmd == "release") w.pointerRelease(p);
      runFrames(1);
    } else if (cmd == "tap-on") {
      auto a = args();
      if (a.empty() || a.size() > 2) return fail("tap-on needs a kind and at most an index");
      std::optional<std::int64_t> index = std::int64_t{0};
      if (a.size() == 2 && !(index = parseWhole<std::int64_t>(a[1], 0))) return fail("tap-on needs an index from 0");
      auto list = w.all(a[0]);
      // Tested before the list is indexed; it also covers an empty list, where even index 0 is
      // refused.
      if (*index >= static_cast<std::int64_t>(list.size())) return fail("no such component");
      Point p = list[static_cast<std::size_t>(*index)]->hitCentre();
      w.pointerPress(p);
      w.pointerRelease(p);
      runFrames(1);
    } else if (cmd == "until") {
      // until KIND [FIELD VALUE] MAX: frames until a live component of KIND is there (with FIELD's
      // value in its dump written as VALUE), at most MAX of them.
      auto a = args();
      std::optional<std::int64_t> most;
      if ((a.size() != 2 && a.size() != 4) || !(most = parseWhole<std::int64_t>(a.back(), 0)))
        return fail("until needs a kind, maybe a field and a value, and at most how many frames");
      // The whole MAX has to fit the budget, even if the condition might be met sooner, so the
      // loop needs no budget check of its own.
      if (*most > framesLeft) return fail("more frames than this run may have");
      auto reached = [&] {
        for (Component* c : w.all(a[0])) {
          if (a.size() == 2) return true;
          nlohmann::json fields;
          c->dumpFields(fields);
          wholeNumbersAsIntegers(fields);
          auto it = fields.find(a[1]);
          if (it == fields.end()) continue;
          // A string is compared without its JSON quotes and anything else as its JSON text, so a
          // field of 3.0, turned into 3 above, is matched by the word 3 and not by 3.0.
          if (it->is_string() ? it->get<std::string>() == a[2] : it->dump() == a[2]) return true;
        }
        return false;
      };
      std::int64_t ran = 0;
      // The condition is tested before a frame is run and again after each one. With MAX 2 it is
      // tested after 0, 1 and 2 frames, then the line fails; with MAX 0 it must hold already.
      while (!reached()) {
        if (ran == *most) return fail("not reached");
        runFrames(1);
        ++ran;
      }
    } else if (cmd == "until-gone") {
      // until-gone KIND MAX: frames until no component of KIND is left, at most MAX of them.
      auto a = args();
      std::optional<std::int64_t> most;
      if (a.size() != 2 || !(most = parseWhole<std::int64_t>(a[1], 0)))
        return fail("until-gone needs a kind and at most how many frames");
      if (*most > framesLeft) return fail("more frames than this run may have");
      for (std::int64_t ran = 0; w.first(a[0]); ++ran) {
        if (ran == *most) return fail("not reached");
        runFrames(1);
      }
    } else if (cmd == "text") {
      host.device().typeText(restOfLine(in));
    } else if (cmd == "key") {
      auto a = args();
      if (a.size() == 1 && a[0] == "enter")
        host.device().pressEnter();
      else if (a.size() == 1 && a[0] == "backspace")
        host.device().backspace();
      else
        return fail("unknown key");
    } else if (cmd == "offline" || cmd == "online") {
      if (!args().empty()) return fail(cmd + " takes nothing more");
      host.device().setConnected(cmd == "online");
    } else if (cmd == "clock") {
      auto a = args();
      FakeClock* fc = host.fakeClock();
      if (!fc) return fail("clock needs --clock (a fake clock)");
      std::optional<double> secs;
      // The length test comes before the first character is read and the rest is cut off, so both
      // exist; +90 moves the clock on by 90.
      if (a.size() != 1 || a[0].size() < 2 || a[0][0] != '+' || !(secs = parseReal(std::string_view(a[0]).substr(1))) ||
          *secs < 0)
        return fail("clock needs +SECONDS");
      fc->advance(*secs);
    } else if (cmd == "dump") {
      if (!args().empty()) return fail("dump takes nothing more");
      nlohmann::json j;
      dumpJson(host, j);
      // Invalid UTF-8 is replaced, as dump() would otherwise throw; the -1 keeps the object on one
      // line.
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
