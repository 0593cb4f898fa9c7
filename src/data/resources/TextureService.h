#pragma once
// Pictures from the bundles by path, loaded synchronously through the resource facade (which keeps the
// bundles); a missing one is reported. Keeps nothing itself. Main thread only.

#include <memory>
#include <string_view>

#include "core/util/Singleton.h"
#include "engine/assets/Texture.h"

namespace Zeph {

class TextureService final : public Kestrel::Singleton<TextureService> {
public:
    static constexpr std::string_view kTextureFolder = "Texture\\";

    // The path's bundle's main object when it is a texture, else null with an error line.
    std::shared_ptr<Engine::Texture> LoadTextureAbsolute(std::string_view path);
    // A path under kTextureFolder.
    std::shared_ptr<Engine::Texture> LoadTextureRelative(std::string_view path);
};

}  // namespace Zeph
