/*
 * Opens font faces on demand and owns them, along with the running state of SDL_ttf. Face returns
 * a borrowed pointer that lives as long as the cache; if the library did not start, it returns
 * null and stores nothing.
 */
#include "engine/ui/text/FontCache.h"

#include <SDL_ttf.h>

#include <string>

#include "engine/log/Log.h"

namespace Engine {

FontCache::FontCache() : ready_(TTF_Init() == 0) {
    if (!ready_) Log::Error(std::string("The glyph library cannot start: ") + TTF_GetError());
}

FontCache::~FontCache() {
    // Each face closes its TTF_Font when destroyed, which must happen before TTF_Quit.
    faces_.clear();
    if (ready_) TTF_Quit();
}

FontFace* FontCache::Face(const std::shared_ptr<const Font>& font, int pixelSize, bool bold) {
    if (!font || !ready_) return nullptr;
    const Key key{font.get(), pixelSize, bold};
    if (const auto it = faces_.find(key); it != faces_.end()) return it->second.face.get();
    Entry& entry = faces_[key];
    entry.font = font;
    auto opened = FontFace::Open(font, pixelSize, bold);
    if (opened) {
        entry.face = std::move(opened.value());
    } else {
        Log::Error("Font " + font->Path() + " cannot be used at size " + std::to_string(pixelSize) +
                   (bold ? " bold" : "") + ": " + opened.error());
    }
    return entry.face.get();
}

}  // namespace Engine
