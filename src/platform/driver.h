#pragma once
// The headless driver: runs a script of one command a line against a running game.
//
//   frames N            run N frames
//   tap X Y             press and release at X Y (play-area units), delivered in one frame (runs it)
//   tap-on KIND [I]     tap the centre of the hit area of the I-th (default 0) live component of KIND
//   press X Y / move X Y / release X Y   pointer events, each delivered in one frame (runs it)
//   text STRING         type STRING into the text entry (the rest of the line, as it is)
//   key enter | key backspace
//   offline | online    the device's network connection
//   clock +SECONDS      move the fake clock on
//   dump                print one JSON line: frame, screen, globals, profile, components, texts, sounds
//   screenshot FILE     with a real backend: save the last frame as PNG
//   # ...               a comment; blank lines are skipped
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tovik {

class Host;

struct DriverHooks {
  std::function<void()> afterFrame;                          // e.g. present the frame
  std::function<bool(const std::string& file)> screenshot;   // none: screenshots are refused
  // Most frames the whole script may run (none: no limit); a line that would run more is a bad
  // line. The fuzz target keeps each input short with it.
  std::optional<std::int64_t> maxFrames;
};

// Runs the script; returns 0 when every line ran, 2 on a bad line (the message goes to err).
// Every number is read in full: "frames 5x", "frames 1e9" or an index past any range is a bad line.
int runScript(Host& host, std::istream& script, std::ostream& out, std::ostream& err, const DriverHooks& hooks = {});

// The dump object of the driver.
void dumpJson(Host& host, nlohmann::json& out);

}  // namespace tovik
