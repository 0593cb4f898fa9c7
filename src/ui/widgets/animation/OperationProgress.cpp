/*
 * Drives a ring that shows how far a key hold has come. OnCreated finds the parts by name,
 * DisplayOperationProgress sets the type and the visible parts, and RefreshOperationProgress turns
 * a rate into a ring frame. A rate has an effect only after the indicator was shown with the
 * hold-to-close type.
 */
#include "ui/widgets/animation/OperationProgress.h"

#include <algorithm>
#include <cmath>

#include "core/util/ZephHelper.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"

namespace Zeph {

namespace {

template <class T>
void ShowObjectOf(const Engine::Ref<T>& part, bool flag) {
    // A part the template lacks is passed over.
    if (T* found = part.Get()) found->GetSceneObject().SetActive(flag);
}

}  // namespace

const Engine::ClassInfo& OperationProgress::StaticClass() {
    static const auto info = Engine::ComponentClass<OperationProgress>("Zeph.OperationProgress")
                                 .Field<&OperationProgress::opType>("opType")
                                 .Build();
    return *info;
}

void OperationProgress::OnCreated() {
    const Engine::Transform* self = &GetTransform();
    opTip = ZephHelper::FindChildNode(self, "操作提示");
    sliderRect = ZephHelper::FindChildNodeComponent<Engine::UIWidget>(self, "Slider");
    opBar = ZephHelper::FindChildNodeComponent<Engine::UISlider>(self, "Slider");
    opCircle = ZephHelper::FindChildNodeComponent<TextureArrayAnimation>(self, "Circle");
    opDescribe = ZephHelper::FindChildNodeComponent<Engine::UILabel>(self, "描述");
    // The background is looked up under the description, so it stays unset when there is no
    // description.
    if (Engine::UILabel* describe = opDescribe.Get())
        bgTexture = ZephHelper::FindChildNodeComponent<Engine::UITexture>(&describe->GetTransform(), "bg");
}

void OperationProgress::DisplayOperationProgress(bool flag, EOPType type) {
    opType = type;
    GetSceneObject().SetActive(flag);
    if (!flag) return;
    // Everything is hidden before the type's own parts are shown, since a reused indicator may
    // still have parts visible from its last use.
    ShowObjectOf(opBar, false);
    ShowObjectOf(opCircle, false);
    ShowObjectOf(opDescribe, false);
    if (Engine::Transform* tips = opTip.Get())
        for (Engine::Transform* child : tips->Children()) child->GetSceneObject().SetActive(false);
    if (type != EOPType::长按关闭) return;
    ShowObjectOf(opCircle, true);
    if (TextureArrayAnimation* circle = opCircle.Get()) circle->SetIndex(0);
}

void OperationProgress::RefreshOperationProgress(float rate) {
    if (!GetSceneObject().ActiveSelf() || opType != EOPType::长按关闭) return;
    TextureArrayAnimation* circle = opCircle.Get();
    if (!circle) return;
    // Clamped before the conversion, which is undefined for a value out of int's range.
    const float clamped = std::isnan(rate) ? 0.0f : std::clamp(rate, 0.0f, 1.0f);
    // Rounding down keeps the last frame for a completed hold: 0.5 gives 14.5 and shows frame 14,
    // and only a rate of 1 reaches 29.
    circle->SetIndex(static_cast<int32_t>(std::floor(clamped * kCircleLastFrame)));
}

}  // namespace Zeph
