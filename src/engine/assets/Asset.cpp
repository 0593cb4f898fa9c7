/*
 * Derives an asset's short name from its path and a kind's printable name from a table.
 */
#include "engine/assets/Asset.h"

namespace Engine {

std::string_view Asset::Name() const {
    std::string_view n = path_;
    const auto slash = n.find_last_of("/\\");
    if (slash != std::string_view::npos) n.remove_prefix(slash + 1);
    // Only the last extension goes: "ui/hero.idle.png" gives "hero.idle".
    const auto dot = n.rfind('.');
    return dot == std::string_view::npos ? n : n.substr(0, dot);
}

const char* AssetKindName(AssetKind kind) {
    // Indexed by the enum's value, so the order must match AssetKind.
    static constexpr const char* kNames[] = {"Template",  "Scene",     "Texture",       "Sprite",   "Atlas", "Font",
                                             "BitmapFont", "AudioClip", "AnimationClip", "Material", "Text", "Skeleton"};
    return kNames[static_cast<size_t>(kind)];
}

}  // namespace Engine
