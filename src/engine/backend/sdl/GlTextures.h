#pragma once
// The pictures the game draws, decoded through SDL_image and uploaded once each. An entry lives as long
// as its picture: entries whose picture is gone are freed by Sweep. A picture that cannot be decoded is
// logged once and drawn as nothing.

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

#include "engine/assets/Texture.h"

namespace Engine {

class GlTextures {
public:
    GlTextures() = default;
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // 0 for a picture that cannot be drawn.
    GLuint Get(const std::shared_ptr<const Texture>& texture);
    void Sweep();
    size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Texture> texture;
        GLuint id = 0;
    };
    std::unordered_map<const Texture*, Entry> entries_;
    // Quads of one atlas come in runs; the run's picture is found once.
    const Texture* lastKey_ = nullptr;
    const Entry* last_ = nullptr;
};

}  // namespace Engine
