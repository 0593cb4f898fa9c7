#pragma once
// A speaker's portrait: one picture per expression, set on the character's portrait template, shown on
// the portrait widget and repeated by its drop shadow. The HUD keeps the object and shows or hides it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UITexture.h"
#include "world/characters/portrait/EDialogueExpress.h"

namespace Zeph {

class ModelExpressPortrait : public Engine::Component {
public:
    static constexpr float kPortraitScale = 0.6f;
    static constexpr Engine::Vector3 kPortraitPosition{0, 140, 0};
    static constexpr Engine::Vector3 kShadowPosition{-20, -20, 0};
    static constexpr Engine::Vector3 kHiddenPosition{-5, 0, 0};

    // Template fields: portraitTexture, shadowTexture, portraitArr.
    static const Engine::ClassInfo& StaticClass();

    virtual void Init(int32_t id);
    // The picture of the expression, the first one for an expression beyond the pictures.
    virtual void PlayExpress(EDialogueExpress express);
    void Display(bool show);

    int32_t characterId = 0;
    Engine::Ref<Engine::UITexture> portraitTexture;
    Engine::Ref<Engine::UITexture> shadowTexture;
    std::vector<std::shared_ptr<Engine::Texture>> portraitArr;

protected:
    // The portrait and its shadow show the picture.
    void ShowPicture(const std::shared_ptr<Engine::Texture>& picture);
};

}  // namespace Zeph
