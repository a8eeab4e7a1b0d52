/*
 * A thin wrapper over a map in name order, read through typed getters that fall back to a default.
 */
#pragma once
// The game's globals: values that cross screens, kept by name.
#include <map>
#include <string>

#include "platform/value.h"

namespace tovik {

class Globals {
public:
  double num(const std::string& name, double def = 0) const;
  std::int64_t integer(const std::string& name, std::int64_t def = 0) const;
  std::string text(const std::string& name, const std::string& def = "") const;
  // The pointer leads into the map: it stays valid while other names are set, but not after
  // clear().
  const Value* get(const std::string& name) const;
  bool has(const std::string& name) const { return values_.count(name) != 0; }
  void set(const std::string& name, Value v) { values_[name] = std::move(v); }
  void clear() { values_.clear(); }
  const std::map<std::string, Value>& all() const { return values_; }

private:
  std::map<std::string, Value> values_;
};

}  // namespace tovik
