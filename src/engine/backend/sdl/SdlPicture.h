#pragma once
// A picture's encoded bytes decoded through SDL_image into RGBA bytes (R first in memory). Damaged
// bytes give null and a logged error naming the picture.

#include <SDL.h>

#include <memory>

#include "engine/assets/Texture.h"

namespace Engine {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface DecodeRgba(const Texture& texture);

}  // namespace Engine
