#pragma once
// An atlas: one texture and the named rectangles of the sprites on it. Read from a ".atlas" file:
//   {"texture": "UI/Common.png",
//    "sprites": [{"name": "btn", "x": 0, "y": 0, "width": 64, "height": 32,
//                 "border": [8, 8, 8, 8]}]}
// with pixel rectangles from the texture's top-left corner and borders (left, bottom, right, top) for
// sliced drawing. The file is not trusted: a sprite entry that is malformed, outside the texture or
// named twice is logged and left out, and the others are kept.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Texture.h"
#include "engine/core/Result.h"

namespace Engine {

class AssetManager;

struct UISpriteData {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
};

class UIAtlas final : public Asset {
public:
    static constexpr size_t kMaxSprites = 1 << 16;

    UIAtlas(std::string path, std::shared_ptr<Texture> texture, std::vector<UISpriteData> sprites);

    // The texture is loaded through `assets`; a missing texture leaves the atlas without one (logged).
    static Result<std::shared_ptr<Asset>> Decode(AssetManager& assets, const std::string& path, std::vector<uint8_t> bytes);

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const UISpriteData* Sprite(std::string_view name) const;
    const std::vector<UISpriteData>& Sprites() const { return sprites_; }
    size_t MemorySize() const override;

private:
    std::shared_ptr<Texture> texture_;
    std::vector<UISpriteData> sprites_;
    std::unordered_map<std::string_view, size_t> byName_;
};

}  // namespace Engine
