#pragma once
// The GL storage of render textures: a framebuffer with a colour texture (and a depth buffer when
// asked). Storage whose texture is gone goes back to a pool and is handed to the next texture of its
// size and kind, so temporaries taken every frame reuse the same few framebuffers; pooled storage left
// unused for a few frames is freed.

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/runtime/Platform.h"

namespace Engine {

struct GlTarget {
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
    Resolution size;
    bool depthBuffer = false;
};

class GlRenderTargets {
public:
    GlRenderTargets() = default;
    ~GlRenderTargets();
    GlRenderTargets(const GlRenderTargets&) = delete;
    GlRenderTargets& operator=(const GlRenderTargets&) = delete;

    // The texture's storage, made or taken from the pool on first use.
    const GlTarget& Get(const RenderTexture& texture);
    // Once a frame: storage of textures gone is pooled, and pooled storage idle too long is freed.
    void Sweep();
    size_t LiveCount() const { return live_.size(); }
    size_t PooledCount() const { return pool_.size(); }

private:
    struct Live {
        std::weak_ptr<const RenderTexture> texture;
        GlTarget target;
    };
    struct Pooled {
        GlTarget target;
        int idleSweeps = 0;
    };
    void Reclaim();
    GlTarget Take(Resolution size, bool depthBuffer);
    static GlTarget Make(Resolution size, bool depthBuffer);
    static void Free(GlTarget& target);

    std::unordered_map<const RenderTexture*, Live> live_;
    std::vector<Pooled> pool_;
};

}  // namespace Engine
