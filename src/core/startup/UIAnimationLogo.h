#pragma once
// The screen that ends the start-up: the logos one after another, each fading in, holding and fading
// out, then a white fade into the title scene. The fades count rendered frames (a physics step's time
// per frame), the holds and gaps game time, so pausing game time stops only the holds and gaps.

#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UITexture.h"
#include "ui/UIBase.h"

namespace Zeph {

class UIAnimationLogo final : public UIBase {
public:
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kHoldTime = 1.5f;
    static constexpr float kGapTime = 0.5f;

    // Template fields: UIBase's, and uiLogo, logoArr.
    static const Engine::ClassInfo& StaticClass();

    void Init(const std::vector<std::any>& data) override;
    void Show() override;
    void OpenMain();

    Engine::Ref<Engine::UITexture> uiLogo;
    std::vector<std::shared_ptr<Engine::Texture>> logoArr;

private:
    Engine::Routine ShowLogo();
    void SetAlpha(float alpha);
};

}  // namespace Zeph
