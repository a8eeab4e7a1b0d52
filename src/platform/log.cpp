/*
 * Appends lines to a list kept bounded by dropping the oldest 1000 once it holds more than 5000.
 */
#include "platform/log.h"

#include <cstdio>

namespace tovik {

void Log::line(const std::string& text) {
  if (lines_.size() > 5000) lines_.erase(lines_.begin(), lines_.begin() + 1000);
  lines_.push_back(text);
  if (echo_) std::fprintf(stderr, "[log] %s\n", text.c_str());
}

}  // namespace tovik
