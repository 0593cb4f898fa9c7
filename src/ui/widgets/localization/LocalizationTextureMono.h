#pragma once
// A picture that follows the language: the template's picture in Simplified Chinese, else the
// language's copy under "Localization/Texture/", English for languages without one.

#include <memory>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UITexture.h"
#include "ui/widgets/localization/LanguageFollower.h"

namespace Zeph {

class LocalizationTextureMono final : public LanguageFollower {
public:
    // Template fields: uiTexture, defaultTexture, textureName.
    static const Engine::ClassInfo& StaticClass();

    void OnCreated() override;
    // A picture that cannot be loaded is logged and the widget keeps the one it shows.
    void Refresh() override;

    Engine::Ref<Engine::UITexture> uiTexture;
    std::shared_ptr<Engine::Texture> defaultTexture;
    std::string textureName;
};

}  // namespace Zeph
