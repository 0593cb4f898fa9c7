#pragma once
// A story illustration over the scene: a full picture placed, scaled and either played in by the
// template's opening animation or shown at once, fitted to the screen (the black pictures cover all of
// it). The story closes it with its closing animation or at once. The three-speaker picture lights up
// the speaker of each dialogue line and greys the others.

#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Animator.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UITexture.h"
#include "screens/PortraitExpress.h"
#include "screens/ScreenEnums.h"
#include "ui/UIBase.h"

namespace Zeph {

class UIIllustration final : public UIBase {
public:
    static constexpr const char* kStateParameter = "state";
    static constexpr int32_t kShownState = 1;
    static constexpr int32_t kClosingState = 2;

    // Template fields: UIBase's. The animator is the panel's own, the picture the child "插画"; the
    // three-speaker scene is the inactive child "多人对话" with the textures "Lioren", "Idrel", "Oskarn".
    static const Engine::ClassInfo& StaticClass();

    // data: [MotionPicture picture, float scale, float x offset, float y offset, bool isPlay].
    void Init(const std::vector<std::any>& data) override;

    void ShowPicture(MotionPicture picture, float scale, float x, float y, bool isPlay);
    // body: {MotionUI, bool}; only the closing motion acts: true closes now, false plays the closing.
    void PlayMotion(const std::vector<std::any>& body);
    // Greys every speaker, then lights the one who speaks (null: nobody).
    void ShowDialogCharacter(const PortraitExpress* p);

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Transform> alterPicture;
    // Filled for the three-speaker picture only.
    std::map<std::string, Engine::Ref<Engine::UITexture>> dialogCharacterDic;

private:
    void ShowSpeakers();
};

}  // namespace Zeph
