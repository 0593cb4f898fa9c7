/*
 * Turns pictures and code-drawn textures into GL textures on demand and caches each under its
 * object's address. A lookup reuses the entry unless the weak pointer in it has expired; then the
 * address has passed to another object and the entry is filled again. Uploading also records in
 * one shared set whether all pixels are opaque, and deleting takes the name out. Uploads,
 * deletions in Sweep and the destructor call GL, so its context must be current for them.
 */
#include "engine/backend/sdl/GlTextures.h"

#include <algorithm>

#include "engine/backend/sdl/SdlPicture.h"

namespace Engine {

namespace {

// Rows from the top; edges clamped.
GLuint UploadRgba(const void* pixels, int width, int height, FilterMode filter) {
    const GLint sampling = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

bool AllOpaque(const SDL_Surface& rgba) {
    for (int y = 0; y < rgba.h; ++y) {
        // Steps by pitch, since a surface may pad its rows beyond the width times four bytes.
        const auto* row = static_cast<const uint8_t*>(rgba.pixels) + static_cast<ptrdiff_t>(y) * rgba.pitch;
        for (int x = 0; x < rgba.w; ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}

template <class Map>
void DeleteAll(Map& entries) {
    for (auto& [key, entry] : entries)
        if (entry.id) glDeleteTextures(1, &entry.id);
}

}  // namespace

GLuint GlTextures::Decode(const Texture& texture) {
    const Surface rgba = DecodeRgba(texture);
    if (!rgba) return 0;
    // The pitch is in bytes and GL counts pixels: a 10-pixel row padded to 48 bytes gives 12. The
    // setting is global, so it returns to 0 after the upload, or later uploads would read with
    // this stride.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    const GLuint id = UploadRgba(rgba->pixels, rgba->w, rgba->h, texture.Filter());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (AllOpaque(*rgba)) opaque_.insert(id);
    return id;
}

void GlTextures::Delete(GLuint& id) {
    if (!id) return;
    // GL hands a freed name out again.
    opaque_.erase(id);
    glDeleteTextures(1, &id);
    id = 0;
}

GlTextures::~GlTextures() {
    DeleteAll(entries_);
    DeleteAll(drawn_);
}

GLuint GlTextures::Get(const std::shared_ptr<const Texture>& texture) {
    if (!texture) return 0;
    // The address alone could match a new picture in the place of a dead one, hence the expiry
    // check. The pointer to the entry outlasts rehashing, as map elements stay put until erased.
    if (texture.get() == lastKey_ && !last_->texture.expired()) return last_->id;
    auto [it, added] = entries_.try_emplace(texture.get());
    Entry& entry = it->second;
    // An entry left by a picture that is gone, whose address a new one now has.
    if (!added && entry.texture.expired()) {
        Delete(entry.id);
        added = true;
    }
    if (added) {
        entry.texture = texture;
        // A failed decode stays in the map as 0, so later calls return 0 without trying again.
        entry.id = Decode(*texture);
    }
    lastKey_ = texture.get();
    last_ = &entry;
    return entry.id;
}

GLuint GlTextures::Get(const std::shared_ptr<const Texture2D>& drawn) {
    if (!drawn || drawn->Width() == 0 || drawn->Height() == 0) return 0;
    auto [it, added] = drawn_.try_emplace(drawn.get());
    DrawnEntry& entry = it->second;
    if (!added && entry.texture.expired()) {
        Delete(entry.id);
        added = true;
    }
    if (added) entry.texture = drawn;
    // A fresh entry holds revision 0, which the texture may have too, so a new entry is uploaded
    // whatever its revision.
    if (added || entry.revision != drawn->Revision()) Upload(*drawn, entry);
    return entry.id;
}

void GlTextures::Upload(const Texture2D& drawn, DrawnEntry& entry) {
    const auto width = static_cast<size_t>(drawn.Width()), height = static_cast<size_t>(drawn.Height());
    static_assert(sizeof(Color32) == 4, "uploaded as RGBA bytes");
    rows_.resize(width * height);
    const auto& pixels = drawn.Pixels();
    for (size_t y = 0; y < height; ++y) {
        // Flips the rows: with a height of 4, output row 0 is read from source row 3.
        const auto from = pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * width);
        std::transform(from, from + static_cast<std::ptrdiff_t>(width),
                       rows_.begin() + static_cast<std::ptrdiff_t>(y * width),
                       [](const Color& c) { return Color32(c); });
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (entry.id) {
        glBindTexture(GL_TEXTURE_2D, entry.id);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, drawn.Width(), drawn.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        rows_.data());
    } else {
        entry.id = UploadRgba(rows_.data(), drawn.Width(), drawn.Height(), FilterMode::Bilinear);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    entry.revision = drawn.Revision();
    if (std::all_of(rows_.begin(), rows_.end(), [](const Color32& c) { return c.a == 255; }))
        opaque_.insert(entry.id);
    else
        opaque_.erase(entry.id);
}

void GlTextures::Sweep() {
    // The remembered entry may be among those erased below, which would leave the pointer
    // dangling.
    lastKey_ = nullptr;
    last_ = nullptr;
    const auto gone = [this](const auto& item) {
        if (!item.second.texture.expired()) return false;
        GLuint id = item.second.id;
        Delete(id);
        return true;
    };
    std::erase_if(entries_, gone);
    std::erase_if(drawn_, gone);
}

}  // namespace Engine
