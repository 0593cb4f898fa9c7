/*
 * Keeps a pixel buffer whose length is fixed at construction. Writing pixels leaves the revision
 * alone, so Apply must follow.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

namespace Engine {

Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color::Clear()) {}

void Texture2D::SetPixels(std::span<const Color> pixels) {
    std::copy_n(pixels.begin(), std::min(pixels.size(), pixels_.size()), pixels_.begin());
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // In a texture 4 wide, (1, 2) is entry 9.
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

}  // namespace Engine
