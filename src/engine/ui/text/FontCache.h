#pragma once
// The open font faces of one UI root, by font, pixel size and weight. A font that cannot be opened at a
// size is logged once and remembered, so a damaged font costs nothing after the first try.

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/assets/Font.h"
#include "engine/ui/text/FontFace.h"

namespace Engine {

class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when there is no font or it cannot be opened at that size.
    FontFace* Face(const std::shared_ptr<const Font>& font, int pixelSize, bool bold);
    size_t FaceCount() const { return faces_.size(); }

private:
    struct Key {
        const Font* font;
        int pixelSize;
        bool bold;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.font) ^ (static_cast<size_t>(k.pixelSize) << 1 | k.bold) * 0x9E3779B97F4A7C15ull;
        }
    };
    struct Entry {
        std::shared_ptr<const Font> font;  // held also for a failed face, so its key stays its own
        std::unique_ptr<FontFace> face;
    };

    bool ready_;
    std::unordered_map<Key, Entry, KeyHash> faces_;
};

}  // namespace Engine
