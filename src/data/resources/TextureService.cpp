/*
 * Resolves a path to a texture through ResourceMgr, with the relative form only adding the folder
 * prefix before it calls the absolute one.
 */
#include "data/resources/TextureService.h"

#include <string>

#include "data/bundles/ResourceMgr.h"
#include "diagnostics/KSLogger.h"

namespace Zeph {

std::shared_ptr<Engine::Texture> TextureService::LoadTextureAbsolute(std::string_view path) {
    const auto info = ResourceMgr::LoadSync(path);
    // A failed load and a main object of another type both end as null, so one check reports both.
    auto texture = info ? std::dynamic_pointer_cast<Engine::Texture>(info->mainObject()) : nullptr;
    if (!texture) Kestrel::KSLogger::LogError("加载Texture资源错误：" + std::string(path));
    return texture;
}

std::shared_ptr<Engine::Texture> TextureService::LoadTextureRelative(std::string_view path) {
    return LoadTextureAbsolute(std::string(kTextureFolder) + std::string(path));
}

}  // namespace Zeph
