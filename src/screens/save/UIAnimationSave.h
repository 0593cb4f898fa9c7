#pragma once
// The saving banner: it slides in, stands for a moment, slides out and closes itself. Its background
// grows with the label's text, never below a minimum width.

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "ui/UIBase.h"

namespace Zeph {

class UIAnimationSave final : public UIBase {
public:
    static constexpr int kLabelMargin = 120;
    static constexpr float kSlideTime = 1.0f;
    static constexpr float kStandTime = 2.0f;
    static constexpr float kLeaveTime = 1.5f;

    // Template fields: UIBase's, and Save, saveLabel, saveBg, minBgWidth.
    static const Engine::ClassInfo& StaticClass();

    void Show() override;

    Engine::Ref<Engine::SceneObject> Save;
    Engine::Ref<Engine::UILabel> saveLabel;
    Engine::Ref<Engine::UITexture> saveBg;
    int minBgWidth = 262;
    int bgWidth = 0;

private:
    Engine::Routine Slide();
    void SlideTo(int x);
};

}  // namespace Zeph
