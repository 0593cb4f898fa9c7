#pragma once
// UI sprite atlases from the bundles by path, kept by path once loaded, and the key and button icons of
// the input device in use: which atlas holds them and how wide one is drawn. Main thread only.
//
// An atlas is kept weakly: it lives while its bundle's record or a sprite holds it, and a request after
// it is gone loads it again under the same entry.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/util/SingletonSceneComponent.h"
#include "engine/ui/UIAtlas.h"

namespace Zeph {

class AtlasService final : public Kestrel::SingletonSceneComponent<AtlasService> {
public:
    using AtlasPtr = std::shared_ptr<Engine::UIAtlas>;

    static constexpr std::string_view kAtlasFolder = "Atlas/";
    static constexpr std::string_view kAtlasExtension = ".template";
    static constexpr std::string_view kKeyAtlasFolder = "按键图标/";

    // The kept atlas of the path while it exists, else InitAtlas.
    AtlasPtr GetAtlasAbsolute(const std::string& atlasPath);
    // kAtlasFolder + name + kAtlasExtension.
    AtlasPtr GetAtlasRelative(std::string_view atlasName);
    // The key-icon atlas of the active device (ZephConfig's touch layout and gamepad flags), or of the
    // device given: the key-map popup shows another device than the active one.
    AtlasPtr GetKeyAtlas();
    AtlasPtr GetKeyAtlas(bool mobileMode, bool handlerActive);
    // Loads the bundle of the path; its main object, when it is an atlas, is kept under the path and
    // returned. Null, with nothing kept or logged, when there is none.
    AtlasPtr InitAtlas(const std::string& atlasPath);

    // The name of the key-icon atlas below kKeyAtlasFolder; an active gamepad wins over the touch layout.
    static std::string_view KeyAtlasName(bool mobileMode, bool handlerActive);
    // Width and height of a key icon drawn minSize high: wider for the keys with longer faces.
    static std::array<int, 2> GetKeyIconSize(bool mobileMode, bool handlerActive, std::string_view spriteName,
                                             int minSize);

    std::unordered_map<std::string, std::weak_ptr<Engine::UIAtlas>> atlas;
};

}  // namespace Zeph
