#pragma once
// The separable blur the blurring filters share: a horizontal then a vertical pass of the shader
// "Engine/Filter/Blur", repeated, between textures of the working size (smaller than the source makes it
// cheaper and wider).

#include <memory>

namespace Engine {

class RenderTexture;

// `step`: texels of the working size between the blur's taps. At least one pair of passes runs.
std::shared_ptr<RenderTexture> BlurredCopy(const RenderTexture& source, int width, int height, float step,
                                           int iterations);

}  // namespace Engine
