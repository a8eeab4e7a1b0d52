#!/bin/sh
# Peak memory of the desktop game on a walk through every screen (bench/walk.txt) in a window
# without a screen (the offscreen video driver, no sound card): the maximum resident set size
# /usr/bin/time reports, with the software renderer and with the default one. Each renderer runs
# twice as a new player: the first run starts with no pictures kept on disk, the second with what
# the first kept (when the binary keeps any: --cache-dir).
#
#   bench/peak_memory.sh [BINARY]      (default: build/release/tovik)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/release/tovik}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cache=
if "$bin" --help | grep -q -- --cache-dir; then cache=yes; fi

run() {
  label=$1
  shift
  rm -rf "$tmp/save"
  set -- "$@" /usr/bin/time -v "$bin" --script "$here/walk.txt" --save-dir "$tmp/save" --seed 1 --clock 2027-01-01
  if [ -n "$cache" ]; then set -- "$@" --cache-dir "$tmp/cache"; fi
  env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$@" >/dev/null 2>"$tmp/time" || {
    cat "$tmp/time" >&2
    exit 1
  }
  kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$tmp/time")
  wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$tmp/time")
  echo "$label: peak $((kb / 1024)) MB, wall $wall"
}

for renderer in software default; do
  rm -rf "$tmp/cache"
  if [ "$renderer" = software ]; then
    set -- SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
  else
    set --
  fi
  run "$renderer, first start" "$@"
  run "$renderer, second start" "$@"
done
