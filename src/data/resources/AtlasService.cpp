/*
 * Hands out sprite atlases by path and picks the atlas and icon width for an input device.
 * Requests by name or device only build a path and end in GetAtlasAbsolute, which answers from the
 * map of weak pointers or falls through to InitAtlas, where loading and recording happen. Callers
 * must hold the returned pointer as long as they need the atlas, since the map does not keep it
 * alive.
 */
#include "data/resources/AtlasService.h"

#include <cmath>

#include "core/startup/ZephConfig.h"
#include "data/bundles/ResourceMgr.h"

namespace Zeph {

AtlasService::AtlasPtr AtlasService::GetAtlasAbsolute(const std::string& atlasPath) {
    // An entry can outlive its atlas; lock then gives null and the atlas is loaded afresh.
    if (const auto it = atlas.find(atlasPath); it != atlas.end())
        if (AtlasPtr kept = it->second.lock()) return kept;
    return InitAtlas(atlasPath);
}

AtlasService::AtlasPtr AtlasService::GetAtlasRelative(std::string_view atlasName) {
    std::string path;
    path.reserve(kAtlasFolder.size() + atlasName.size() + kAtlasExtension.size());
    path.append(kAtlasFolder).append(atlasName).append(kAtlasExtension);
    return GetAtlasAbsolute(path);
}

AtlasService::AtlasPtr AtlasService::GetKeyAtlas() {
    return GetKeyAtlas(ZephConfig::MobileMode(), ZephConfig::handlerActive);
}

AtlasService::AtlasPtr AtlasService::GetKeyAtlas(bool mobileMode, bool handlerActive) {
    return GetAtlasRelative(std::string(kKeyAtlasFolder) + std::string(KeyAtlasName(mobileMode, handlerActive)));
}

AtlasService::AtlasPtr AtlasService::InitAtlas(const std::string& atlasPath) {
    const auto info = ResourceMgr::LoadSync(atlasPath);
    AtlasPtr loaded = info ? std::dynamic_pointer_cast<Engine::UIAtlas>(info->mainObject()) : nullptr;
    // Assigning, not just inserting, replaces the expired pointer an earlier load may have left
    // under this path.
    if (loaded) atlas.insert_or_assign(atlasPath, loaded);
    return loaded;
}

std::string_view AtlasService::KeyAtlasName(bool mobileMode, bool handlerActive) {
    if (handlerActive) return "手柄按键";
    if (mobileMode) return "触控按键";
    return "键鼠按键";
}

std::array<int, 2> AtlasService::GetKeyIconSize(bool mobileMode, bool handlerActive,
                                                std::string_view spriteName, int minSize) {
    float factor = 1;
    if (mobileMode) {
        if (spriteName == "互动") factor = 1.5f;
    } else if (!handlerActive) {
        if (spriteName == "ctrl" || spriteName == "shift" || spriteName == "tab" || spriteName == "空格")
            factor = 1.5f;
        else if (spriteName == "Space")
            factor = 3.5f;
    } else if (spriteName == "LBRB") {
        factor = 2;
    }
    // Single precision as the icons were measured, halves to the even neighbour (the default rounding).
    const float width = factor * static_cast<float>(minSize);
    // On the keyboard, "tab" with minSize 25 gives 37.5 and so 38, with 27 it gives 40.5 and so
    // 40; "Space" with 20 is 70 wide.
    return {static_cast<int>(std::nearbyint(width)), minSize};
}

}  // namespace Zeph
