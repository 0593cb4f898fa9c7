/*
 * Maps each render texture to GL storage and recycles that storage through a pool. Get looks in
 * the live map first, then the pool, and creates storage only when neither fits. Weak references
 * reveal when a texture has gone, and Reclaim then moves its storage to the pool, where Sweep ages
 * it until it is freed. Pooled storage keeps its old pixels, so whoever draws into it must clear
 * or overwrite it.
 */
#include "engine/backend/sdl/GlRenderTargets.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace Engine {

namespace {
// Sweeps a pooled framebuffer waits for a texture of its size before it is freed.
constexpr int kIdleSweeps = 3;
}  // namespace

// Both live and pooled storage is deleted here, so the GL context must still be current.
GlRenderTargets::~GlRenderTargets() {
    for (auto& [key, entry] : live_) Free(entry.target);
    for (Pooled& pooled : pool_) Free(pooled.target);
}

const GlTarget& GlRenderTargets::Get(const RenderTexture& texture) {
    const auto it = live_.find(&texture);
    if (it != live_.end()) {
        // The address alone proves nothing, as a new texture can be allocated where an old one
        // was; the weak reference tells them apart.
        if (it->second.texture.lock().get() == &texture) return it->second.target;
        // A texture gone whose address a new one took.
        pool_.push_back({it->second.target});
        live_.erase(it);
    }
    // Reclaiming first lets a temporary dropped moments ago supply the storage for this one.
    Reclaim();
    // The texture must be owned by a shared_ptr; otherwise the weak reference is empty and its
    // storage would be pooled while still in use.
    Live entry{texture.weak_from_this(), Take({texture.Width(), texture.Height()}, texture.DepthBuffer())};
    return live_.insert_or_assign(&texture, entry).first->second.target;
}

void GlRenderTargets::Reclaim() {
    for (auto it = live_.begin(); it != live_.end();) {
        if (it->second.texture.expired()) {
            pool_.push_back({it->second.target});
            it = live_.erase(it);
        } else {
            ++it;
        }
    }
}

GlTarget GlRenderTargets::Take(Resolution size, bool depthBuffer) {
    const auto fits = [&](const Pooled& p) {
        return p.target.size == size && p.target.depthBuffer == depthBuffer;
    };
    if (auto it = std::find_if(pool_.begin(), pool_.end(), fits); it != pool_.end()) {
        const GlTarget target = it->target;
        pool_.erase(it);
        return target;
    }
    return Make(size, depthBuffer);
}

void GlRenderTargets::Sweep() {
    Reclaim();
    for (auto it = pool_.begin(); it != pool_.end();) {
        // Storage pooled by the Reclaim above is counted at once: its count reaches 1 in this
        // sweep and 4 in the third after it, when it is freed. Being taken and pooled again starts
        // the count anew.
        if (++it->idleSweeps > kIdleSweeps) {
            Free(it->target);
            it = pool_.erase(it);
        } else {
            ++it;
        }
    }
}

GlTarget GlRenderTargets::Make(Resolution size, bool depthBuffer) {
    GlTarget t;
    t.size = size;
    t.depthBuffer = depthBuffer;
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Get can be called halfway through drawing, so the caller's framebuffer is remembered here
    // and bound again at the end.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (depthBuffer) {
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.width, size.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    // An incomplete framebuffer is only logged; the target is still returned and kept like any
    // other.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Warning("An off-screen texture of " + std::to_string(size.width) + "x" +
                     std::to_string(size.height) + " cannot be drawn into");
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    return t;
}

void GlRenderTargets::Free(GlTarget& target) {
    if (target.depth) glDeleteRenderbuffers(1, &target.depth);
    if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
    if (target.color) glDeleteTextures(1, &target.color);
    target = {};
}

}  // namespace Engine
