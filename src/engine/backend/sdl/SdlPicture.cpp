/*
 * Decodes a texture's bytes and converts the result to one fixed pixel format, whatever format the
 * picture had; the caller owns the surface.
 */
#include "engine/backend/sdl/SdlPicture.h"

#include <SDL_image.h>

#include <limits>

#include "engine/log/Log.h"

namespace Engine {

Surface DecodeRgba(const Texture& texture) {
    const auto& bytes = texture.Bytes();
    // SDL takes the length as an int, so a larger size is refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        Log::Error("The picture " + texture.Path() + " has no data");
        return nullptr;
    }
    // The closing 1 makes SDL_image close the stream, even when decoding fails.
    Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (!decoded) {
        Log::Error("The picture " + texture.Path() + " cannot be decoded: " + IMG_GetError());
        return nullptr;
    }
    Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    if (!rgba) Log::Error("The picture " + texture.Path() + " cannot be converted: " + SDL_GetError());
    return rgba;
}

}  // namespace Engine
