#pragma once
// The pictures the game draws, decoded through SDL_image and uploaded once each, and the textures drawn
// into by code, uploaded again whenever their revision moves on. An entry lives as long as its picture:
// entries whose picture is gone are freed by Sweep. A picture that cannot be decoded is logged once and
// drawn as nothing. A picture is sampled as its import setting says (sharp texels or smooth); drawn
// textures are smooth. Whether a texture has no see-through pixel is noted as it is uploaded, so a frame
// that begins with one over the whole screen need not be cleared first.

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"

namespace Engine {

class GlTextures {
public:
    GlTextures() = default;
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // 0 for a picture that cannot be drawn.
    GLuint Get(const std::shared_ptr<const Texture>& texture);
    GLuint Get(const std::shared_ptr<const Texture2D>& drawn);
    // True for a texture of these whose every pixel is fully opaque.
    bool Opaque(GLuint id) const { return opaque_.contains(id); }
    void Sweep();
    size_t Count() const { return entries_.size() + drawn_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Texture> texture;
        GLuint id = 0;
    };
    struct DrawnEntry {
        std::weak_ptr<const Texture2D> texture;
        GLuint id = 0;
        uint64_t revision = 0;
    };
    void Upload(const Texture2D& drawn, DrawnEntry& entry);
    GLuint Decode(const Texture& texture);
    void Delete(GLuint& id);

    std::unordered_map<const Texture*, Entry> entries_;
    std::unordered_map<const Texture2D*, DrawnEntry> drawn_;
    std::unordered_set<GLuint> opaque_;
    std::vector<Color32> rows_;  // a drawn texture's pixels as bytes, rows from the top
    // Quads of one atlas come in runs; the run's picture is found once.
    const Texture* lastKey_ = nullptr;
    const Entry* last_ = nullptr;
};

}  // namespace Engine
