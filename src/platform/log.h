#pragma once
// The developer's debug log. Never shown to the player.
#include <string>
#include <vector>

namespace tovik {

class Log {
public:
  void line(const std::string& text);
  void setEcho(bool echo) { echo_ = echo; }
  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

private:
  std::vector<std::string> lines_;
  bool echo_ = false;
};

}  // namespace tovik
