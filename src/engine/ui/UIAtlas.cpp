/*
 * Turns the JSON bytes of an atlas into a texture and a list of sprites that can be looked up by
 * name. Decode parses the file, asks the asset manager for the texture, then passes the listed
 * entries through ReadSprite, which answers with a reason for refusal or an empty string. A
 * malformed file fails the load, while a bad entry costs only itself. The finished list moves into
 * the UIAtlas, whose constructor builds the index that Sprite searches.
 */
#include "engine/ui/UIAtlas.h"

#include <limits>

#include "engine/assets/AssetManager.h"
#include "engine/json/JsonDocument.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

using nlohmann::json;

constexpr int64_t kLargest = 1 << 24;  // as large as a texture may be

// A missing key succeeds and leaves `out` as it was, so an entry without "x" starts at 0. The
// range is checked in 64 bits before the value is narrowed to int.
bool ReadInt(const json& entry, const char* key, int& out) {
    if (!entry.contains(key)) return true;
    const json& v = entry[key];
    if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > kLargest) return false;
    out = static_cast<int>(v.get<int64_t>());
    return true;
}

// Why a sprite entry cannot be used, or empty when it can.
std::string ReadSprite(const json& entry, const Texture* texture, UISpriteData& sprite) {
    if (!entry.is_object()) return "not an object";
    if (!entry.contains("name") || !entry["name"].is_string() || entry["name"].get_ref<const std::string&>().empty())
        return "no name";
    sprite.name = entry["name"].get<std::string>();
    for (const auto& [key, field] : {std::pair{"x", &sprite.x}, {"y", &sprite.y}, {"width", &sprite.width}, {"height", &sprite.height}})
        if (!ReadInt(entry, key, *field)) return std::string("\"") + key + "\" is not a size in pixels";
    if (entry.contains("border")) {
        const json& b = entry["border"];
        if (!b.is_array() || b.size() != 4) return "\"border\" is not four sizes";
        int* sides[4] = {&sprite.borderLeft, &sprite.borderBottom, &sprite.borderRight, &sprite.borderTop};
        for (size_t i = 0; i < 4; ++i) {
            if (!b[i].is_number_integer() || b[i].get<int64_t>() < 0 || b[i].get<int64_t>() > kLargest)
                return "\"border\" is not four sizes";
            *sides[i] = static_cast<int>(b[i].get<int64_t>());
        }
        // Two borders of at most 1 << 24 add up to at most 1 << 25, so these int sums cannot
        // overflow. Borders of 8 and 8 fit a width of 16 but not one of 15.
        if (sprite.borderLeft + sprite.borderRight > sprite.width || sprite.borderBottom + sprite.borderTop > sprite.height)
            return "its borders are wider than the sprite";
    }
    // Without a texture there is nothing to measure against and the rectangle is accepted as
    // given. On a texture 64 wide, x 60 with width 8 ends at 68 and is refused.
    if (texture && (int64_t{sprite.x} + sprite.width > texture->Width() || int64_t{sprite.y} + sprite.height > texture->Height()))
        return "it reaches outside the texture";
    return {};
}

}  // namespace

UIAtlas::UIAtlas(std::string path, std::shared_ptr<Texture> texture, std::vector<UISpriteData> sprites)
    : Asset(std::move(path), AssetKind::Atlas), texture_(std::move(texture)), sprites_(std::move(sprites)) {
    // The keys are views into the names held by sprites_, so that vector must not change once the
    // index is built.
    for (size_t i = 0; i < sprites_.size(); ++i) byName_.emplace(sprites_[i].name, i);
}

const UISpriteData* UIAtlas::Sprite(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &sprites_[it->second];
}

size_t UIAtlas::MemorySize() const {
    size_t size = sizeof(*this);
    for (const UISpriteData& s : sprites_) size += sizeof(s) + s.name.size();
    return size;
}

Result<std::shared_ptr<Asset>> UIAtlas::Decode(AssetManager& assets, const std::string& path, std::vector<uint8_t> bytes) {
    auto parsed = Json::ParseObject(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!parsed) return Error{parsed.error()};
    const json& file = parsed.value();
    if (!file.contains("texture") || !file["texture"].is_string()) return Error{"an atlas needs a \"texture\" path"};
    if (file.contains("sprites") && !file["sprites"].is_array()) return Error{"\"sprites\" must be an array"};
    auto texture = assets.Load<Texture>(file["texture"].get<std::string>());
    std::vector<UISpriteData> sprites;
    if (file.contains("sprites")) {
        const json& list = file["sprites"];
        if (list.size() > kMaxSprites)
            Log::Warning("Atlas " + path + " lists " + std::to_string(list.size()) + " sprites; the first " +
                         std::to_string(kMaxSprites) + " are read");
        std::unordered_map<std::string, size_t> seen;
        for (size_t i = 0; i < list.size() && i < kMaxSprites; ++i) {
            UISpriteData sprite;
            std::string problem = ReadSprite(list[i], texture.get(), sprite);
            // Only an entry that passed ReadSprite claims its name, so a refused "btn" does not
            // block a later good one. The map copies the name, which lets the sprite be moved away
            // below.
            if (problem.empty() && !seen.emplace(sprite.name, i).second) problem = "its name '" + sprite.name + "' is taken";
            if (!problem.empty()) {
                Log::Warning("Atlas " + path + ": sprite " + std::to_string(i) + " is left out: " + problem);
                continue;
            }
            sprites.push_back(std::move(sprite));
        }
    }
    return std::shared_ptr<Asset>(std::make_shared<UIAtlas>(path, std::move(texture), std::move(sprites)));
}

}  // namespace Engine
