#pragma once
// A picture drawn into by the drawing side: a camera's target, or the in-between steps of an image
// effect. Only its size and whether it has a depth buffer live here; the window backend keeps the
// pixels and hands the storage of a texture that is gone to the next one of its size, so taking and
// releasing temporaries every frame allocates nothing once the sizes settle. Headless, nothing is drawn.

#include <memory>

namespace Engine {

class RenderTexture : public std::enable_shared_from_this<RenderTexture> {
public:
    // Sizes are held to 1..kMaxSize pixels.
    static constexpr int kMaxSize = 8192;

    // A texture to draw into (a camera's target, an effect's step); give it back with ReleaseTemporary
    // once done.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, bool depthBuffer = false);
    // Lets go of the caller's hold; the storage is reused as soon as nothing else holds the texture.
    static void ReleaseTemporary(std::shared_ptr<RenderTexture>& texture) { texture.reset(); }

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool DepthBuffer() const { return depthBuffer_; }

private:
    struct Made {};

public:
    RenderTexture(Made, int width, int height, bool depthBuffer);

private:
    int width_;
    int height_;
    bool depthBuffer_;
};

}  // namespace Engine
