/*
 * Makes render textures with each side clamped, so a request for 0 by 9000 gives 1 by 8192.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace Engine {

RenderTexture::RenderTexture(Made, int width, int height, bool depthBuffer)
    : width_(std::clamp(width, 1, kMaxSize)),
      height_(std::clamp(height, 1, kMaxSize)),
      depthBuffer_(depthBuffer) {}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, bool depthBuffer) {
    // make_shared needs a public constructor; its tag type stays private.
    return std::make_shared<RenderTexture>(Made{}, width, height, depthBuffer);
}

}  // namespace Engine
