/*
 * Picks the data and save folders from the environment first, then from fixed fallbacks; it
 * creates neither.
 */
#include "platform/paths.h"

#include <cstdlib>

namespace tovik {

std::filesystem::path defaultDataDir(const char* argv0) {
  namespace fs = std::filesystem;
  if (const char* env = std::getenv("TOVIK_DATA_DIR"); env && *env) return env;
  std::error_code ec;
  // The error_code overloads report failure without throwing, so a bad argv0 still reaches the
  // last fallback.
  fs::path exe = fs::weakly_canonical(fs::path(argv0 ? argv0 : ""), ec).parent_path();
  for (fs::path dir = exe; !dir.empty(); dir = dir.parent_path()) {
    if (fs::exists(dir / "data" / "players.csv", ec)) return dir / "data";
    // The root is its own parent, so without this break the climb would never end.
    if (dir == dir.root_path()) break;
  }
  return TOVIK_SOURCE_DATA_DIR;
}

std::filesystem::path defaultSaveDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tovik";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "tovik";
  return std::filesystem::temp_directory_path() / "tovik-saves";
}

}  // namespace tovik
