#pragma once
// The tutorial pop-up: the pages of one topic with arrows and a page counter. Opening it pauses game time
// and records the topic as seen; closing plays a sound and resumes game time, unless time was paused
// when it opened. With a gamepad the triggers turn the pages and holding confirm for just over a second
// closes it, the hold shown as a filling ring where the back hint sits; keyboard, mouse and touch close
// it through the back hint.

#include <any>
#include <cstdint>
#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "screens/ScreenEnums.h"
#include "ui/UIBase.h"

namespace Zeph {

class OperationProgress;
class UIGuideItem;
class UIZephButton;

class UIGuide final : public UIBase {
public:
    static constexpr const char* kGuideItemTemplate = "Templates\\UI\\GuideItem.template";
    static constexpr const char* kBackHint = "键鼠/返回";
    static constexpr uint32_t kCloseSound = 317;

    // Template fields: UIBase's, and guideParent, leftBtn, rightBtn, pageLabel, aMax.
    static const Engine::ClassInfo& StaticClass();

    // data[0]: the boxed EGameGuide.
    void Init(const std::vector<std::any>& data) override;
    void InitTip() override;
    void UIClick(Engine::SceneObject* obj) override;
    void Close(Engine::SceneObject* obj) override;
    void OnFrame() override;

    void SwitchLeft();
    void SwitchRight();
    void SwitchGuide(int offset);
    // Shows the pooled hold ring at the back hint, or hides it.
    void DisplayOP(bool flag);

    EGameGuide eGameGuide = EGameGuide::None;
    Engine::Ref<Engine::Transform> guideParent;
    Engine::Ref<UIZephButton> leftBtn;
    Engine::Ref<UIZephButton> rightBtn;
    Engine::Ref<Engine::UILabel> pageLabel;
    Engine::Ref<OperationProgress> operationProgress;
    int32_t aCount = 0;
    int32_t aMax = 60;
    bool opStart = false;
    Engine::Ref<UIGuideItem> guideItem;

private:
    void HoldToClose();

    // Game time was already paused by the panel this guide opened over (the plot tree pauses it at
    // its own opening); that panel resumes it when it closes, so closing the guide leaves it paused.
    bool pausedByOther = false;
};

}  // namespace Zeph
