#pragma once
// A sprite whose atlas follows the language: the template's atlas in Simplified Chinese, else the
// language's copy of it under "Localization/Atlas/", English for languages without one.

#include <memory>
#include <string>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"
#include "ui/widgets/localization/LanguageFollower.h"

namespace Zeph {

class LocalizationAtlasMono final : public LanguageFollower {
public:
    // Template fields: refitSpriteSize, defaultAtlasName, defaultAtlas, sprite.
    static const Engine::ClassInfo& StaticClass();

    void OnCreated() override;
    // An atlas that cannot be loaded, or lacks the sprite shown, is logged and the sprite keeps its look.
    void Refresh() override;

    bool refitSpriteSize = true;
    std::string defaultAtlasName;
    std::shared_ptr<Engine::UIAtlas> defaultAtlas;
    Engine::Ref<Engine::UISprite> sprite;
};

}  // namespace Zeph
