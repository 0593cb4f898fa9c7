/*
 * Looks up the label and the position tween under the child "tip" in Init, then has Show fill the
 * label, replay the tween and close the panel from the tween's finish callback. Show works through
 * the references Init stores, so Init has to run first.
 */
#include "ui/UIFloatTip.h"

#include "core/util/ZephHelper.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace Zeph {

const Engine::ClassInfo& UIFloatTip::StaticClass() {
    static const auto info = Engine::ComponentClass<UIFloatTip>("Zeph.UIFloatTip").Base<UIBase>().Build();
    return *info;
}

void UIFloatTip::Init(const std::vector<std::any>&) {
    if (Engine::Transform* tip = ZephHelper::FindChildNode(&GetTransform(), "tip")) {
        desLabel = ZephHelper::FindChildNodeComponent<Engine::UILabel>(tip, "content");
        tweenPos = tip->GetSceneObject().GetComponent<Engine::TweenPosition>();
    }
    // The glide keeps its pace while game time is slowed or paused.
    if (Engine::TweenPosition* tween = tweenPos.Get()) tween->SetIgnoreTimeScale(true);
    UIBase::Init({});
    useAlpha = false;
}

void UIFloatTip::Show(const std::string& des, const Engine::Color& color) {
    if (Engine::UILabel* label = desLabel.Get()) {
        label->SetText(des);
        label->SetColor(color);
    }
    Engine::TweenPosition* tween = tweenPos.Get();
    if (!tween) return;
    tween->SetEnabled(true);
    tween->ResetToBeginning();
    tween->PlayForward();
    // The callback holds a Ref, not a bare pointer: a panel destroyed before the tween ends is
    // skipped.
    tween->onFinished = {[self = Engine::Ref<UIFloatTip>(this)] {
        if (UIFloatTip* tip = self.Get()) tip->Close(nullptr);
    }};
}

}  // namespace Zeph
