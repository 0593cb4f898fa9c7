#include "engine/backend/sdl/GlTextures.h"

#include "engine/backend/sdl/SdlPicture.h"

namespace Engine {

namespace {

// Rows from the top; linear filtering, edges clamped.
GLuint UploadRgba(const void* pixels, int width, int height) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

GLuint Decode(const Texture& texture) {
    const Surface rgba = DecodeRgba(texture);
    if (!rgba) return 0;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    const GLuint id = UploadRgba(rgba->pixels, rgba->w, rgba->h);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    return id;
}

}  // namespace

GlTextures::~GlTextures() {
    for (auto& [key, entry] : entries_)
        if (entry.id) glDeleteTextures(1, &entry.id);
}

GLuint GlTextures::Get(const std::shared_ptr<const Texture>& texture) {
    if (!texture) return 0;
    if (texture.get() == lastKey_ && !last_->texture.expired()) return last_->id;
    auto [it, added] = entries_.try_emplace(texture.get());
    Entry& entry = it->second;
    // An entry left by a picture that is gone, whose address a new one now has.
    if (!added && entry.texture.expired()) {
        if (entry.id) glDeleteTextures(1, &entry.id);
        added = true;
    }
    if (added) {
        entry.texture = texture;
        entry.id = Decode(*texture);
    }
    lastKey_ = texture.get();
    last_ = &entry;
    return entry.id;
}

void GlTextures::Sweep() {
    lastKey_ = nullptr;
    last_ = nullptr;
    std::erase_if(entries_, [](auto& item) {
        if (!item.second.texture.expired()) return false;
        if (item.second.id) glDeleteTextures(1, &item.second.id);
        return true;
    });
}

}  // namespace Engine
