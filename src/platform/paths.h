#pragma once
#include <filesystem>

namespace tovik {

// The data folder: $TOVIK_DATA_DIR, else data/ beside the binary or above it, else the source tree's.
std::filesystem::path defaultDataDir(const char* argv0);
// The per-user save folder: $XDG_DATA_HOME/tovik or ~/.local/share/tovik (the desktop backend may
// use SDL's pref path instead).
std::filesystem::path defaultSaveDir();

}  // namespace tovik
