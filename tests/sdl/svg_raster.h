#pragma once
// An SVG text through the rasteriser the game draws with, as an RGBA32 surface (R, G, B, A in
// memory order); null when it cannot be read.
#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

namespace tovik::test {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

inline Surface rasterise(const std::string& svg) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* raw = IMG_LoadSVG_RW(rw);
  SDL_RWclose(rw);
  if (!raw) return nullptr;
  Surface rgba(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
  SDL_FreeSurface(raw);
  return rgba;
}

}  // namespace tovik::test
