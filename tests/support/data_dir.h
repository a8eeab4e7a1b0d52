#pragma once
// The game's data folder for the tests: $TOVIK_DATA_DIR (CTest sets it), else the source tree's.
#include <cstdlib>
#include <filesystem>

namespace tovik::test {

inline std::filesystem::path dataDir() {
  if (const char* env = std::getenv("TOVIK_DATA_DIR"); env && *env) return env;
  return TOVIK_SOURCE_DATA_DIR;
}

}  // namespace tovik::test
