#!/usr/bin/env bash
# Shared by scripts/play and scripts/test: installs what the build needs from Debian packages.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Debian packages the build, the tests and the game need.
PACKAGES=(
  build-essential cmake ninja-build pkg-config python3
  clang libclang-rt-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  librsvg2-common
  nlohmann-json3-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-comfortaa fonts-comic-neue fonts-bebas-neue fonts-dejavu-core
  xvfb xauth
)

missing_packages() {
  local p
  for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      printf '%s\n' "$p"
    fi
  done
}

ensure_packages() {
  local missing
  missing=$(missing_packages)
  [ -z "$missing" ] && return 0
  echo "Installing missing packages: $(echo $missing | tr '\n' ' ')"
  local sudo=""
  if [ "$(id -u)" != 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q || true
  # shellcheck disable=SC2086
  $sudo apt-get install -y -q --no-install-recommends $missing
}

jobs() { nproc 2>/dev/null || echo 4; }
