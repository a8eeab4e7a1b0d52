/*
 * Looks values up by name: the typed getters go through get(), which returns null for an unset
 * name, and in that case hand back the caller's default.
 */
#include "platform/globals.h"

namespace tovik {

const Value* Globals::get(const std::string& name) const {
  auto it = values_.find(name);
  return it == values_.end() ? nullptr : &it->second;
}
double Globals::num(const std::string& name, double def) const {
  auto* v = get(name);
  return v ? v->num() : def;
}
std::int64_t Globals::integer(const std::string& name, std::int64_t def) const {
  auto* v = get(name);
  return v ? v->integer() : def;
}
std::string Globals::text(const std::string& name, const std::string& def) const {
  auto* v = get(name);
  return v ? v->text() : def;
}

}  // namespace tovik
