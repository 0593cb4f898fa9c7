/*
 * Keeps fonts by name, where setting null removes the name, and counts the version up on each Set,
 * even one that changes nothing.
 */
#include "engine/assets/BitmapFonts.h"

namespace Engine {

void BitmapFonts::Set(std::string_view name, std::shared_ptr<const Font> font) {
    if (font)
        fonts_[std::string(name)] = std::move(font);
    else
        fonts_.erase(std::string(name));
    ++version_;
}

std::shared_ptr<const Font> BitmapFonts::Find(std::string_view name) const {
    const auto it = fonts_.find(std::string(name));
    return it == fonts_.end() ? nullptr : it->second;
}

}  // namespace Engine
