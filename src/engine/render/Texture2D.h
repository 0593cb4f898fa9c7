#pragma once
// A texture drawn into by code: its pixels live in memory, row by row from the bottom row. Apply hands
// the current pixels to the drawing side, which uploads a texture again whenever its revision moves on.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

class Texture2D {
public:
    // Negative sizes count as 0. Every pixel starts clear.
    Texture2D(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Row by row from the bottom; entries beyond Width x Height are ignored, missing ones leave their
    // pixels as they were.
    void SetPixels(std::span<const Color> pixels);
    // Clear outside the texture.
    Color GetPixel(int x, int y) const;
    const std::vector<Color>& Pixels() const { return pixels_; }

    void Apply() { ++revision_; }
    uint64_t Revision() const { return revision_; }

private:
    int width_;
    int height_;
    std::vector<Color> pixels_;
    uint64_t revision_ = 0;
};

}  // namespace Engine
