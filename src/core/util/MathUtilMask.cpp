// MathUtil's radial mask: a clock hand sweeping clockwise from straight up.

#include <algorithm>

#include "core/util/MathUtil.h"
#include "engine/render/Texture2D.h"

namespace Kestrel {
namespace {

// A quarter of the texture in rows from the top, with the direction its sweep starts from (rows grow
// downward, so up is -1).
struct Quadrant {
    int col0, col1, row0, row1;
    Engine::Vector2 start;
};

}  // namespace

void MathUtil::CalMaskTex(Engine::Texture2D& tex, const Engine::Color& colMask,
                          const Engine::Color& colNoMask, float angle) {
    const int w = tex.Width();
    const int h = tex.Height();
    const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
    std::vector<Engine::Color>& pixels = maskPixels();
    if (pixels.size() < count) pixels = std::vector<Engine::Color>(count);
    std::fill(pixels.begin(), pixels.end(), Engine::Color::Clear());
    // Rows are written where they land in the texture, bottom row first, so no flip is needed after.
    const auto paint = [&](int col, int row, const Engine::Color& color) {
        pixels[static_cast<size_t>(h - 1 - row) * static_cast<size_t>(w) + static_cast<size_t>(col)] = color;
    };

    const float a = std::isnan(angle) ? 0.0f : std::clamp(angle, 0.0f, 360.0f);
    if (std::fabs(a) <= 0.01f || std::fabs(a - 360.0f) <= 0.01f) {
        std::fill_n(pixels.begin(), count, std::fabs(a) <= 0.01f ? colNoMask : colMask);
    } else {
        const int cx = w / 2, cy = h / 2;
        const Quadrant quadrants[4] = {{cx, w, 0, cy, {0.0f, -1.0f}},
                                       {cx, w, cy, h, {1.0f, 0.0f}},
                                       {0, cx, cy, h, {0.0f, 1.0f}},
                                       {0, cx, 0, cy, {-1.0f, 0.0f}}};
        const int current = std::min(3, static_cast<int>(a / 90.0f));
        const float edge = std::cos(DegreeToRadian(a - 90.0f * static_cast<float>(current)));
        for (int k = 0; k < 4; ++k) {
            const Quadrant& q = quadrants[k];
            for (int row = q.row0; row < q.row1; ++row)
                for (int col = q.col0; col < q.col1; ++col) {
                    bool masked = k < current;
                    if (k == current) {
                        const Engine::Vector2 dir =
                            Engine::Vector2(static_cast<float>(col - cx), static_cast<float>(row - cy))
                                .Normalized();
                        masked = edge < Engine::Vector2::Dot(dir, q.start);
                    }
                    paint(col, row, masked ? colMask : colNoMask);
                }
        }
    }
    tex.SetPixels(std::span<const Engine::Color>(pixels.data(), count));
    tex.Apply();
}

}  // namespace Kestrel
