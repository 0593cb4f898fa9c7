/*
 * Carries a panel from set-up to destruction: SetPanel finds its draw panel, Init wires the touch
 * back action and the mediator, Show plays the opening effects, and Close and Exit end it. The
 * depth of basePanel_ is the number that the z position, the mask depth and the child depths are
 * derived from, so SetPanel has to come before Show. The flag showFinished is the gate between
 * opening and closing; Show sets it directly, or AlphaUI does at the end of a fade.
 */
#include "ui/UIBase.h"

#include <algorithm>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "ui/UIService.h"
#include "world/AudioSystem.h"

namespace Zeph {

namespace {

constexpr uint32_t kOpenSound = 308;
constexpr uint32_t kCloseSound = 309;

// Takes the panels below `parent`, not those on `parent` itself, each object before its own
// children. They are appended to whatever `into` already holds.
void CollectPanels(Engine::Transform& parent, std::vector<Engine::Ref<Engine::UIPanel>>& into) {
    for (Engine::Transform* child : parent.Children()) {
        Engine::SceneObject& object = child->GetSceneObject();
        for (Engine::UIPanel* panel : object.GetComponents<Engine::UIPanel>()) into.emplace_back(panel);
        CollectPanels(*child, into);
    }
}

}  // namespace

const Engine::ClassInfo& UIBase::StaticClass() {
    static const auto info = Engine::ComponentClass<UIBase>("Zeph.UIBase")
                                 .Base<UICommon>()
                                 .Field<&UIBase::FormMode>("FormMode")
                                 .Field<&UIBase::depth>("depth")
                                 .Field<&UIBase::alphaTime>("alphaTime")
                                 .Field<&UIBase::useScale>("useScale")
                                 .Field<&UIBase::useAlpha>("useAlpha")
                                 .Field<&UIBase::hasMask>("hasMask")
                                 .Field<&UIBase::hasOpenSound>("hasOpenSound")
                                 .Field<&UIBase::hasCloseSound>("hasCloseSound")
                                 .Build();
    return *info;
}

bool UIBase::IsFunctionPanel() const {
    return ZephHelper::IsFuntionUI(_UIName());
}

void UIBase::SetPanel() {
    if (!basePanel_) basePanel_ = GetSceneObject().GetComponent<Engine::UIPanel>();
    Engine::Transform& transform = GetTransform();
    Engine::Vector3 position = transform.LocalPosition();
    // The `depth` field is used only when the object has no draw panel. A draw panel at depth 30
    // gives z = -0.3.
    position.z = static_cast<float>(basePanel_ ? basePanel_->Depth() : depth) * -0.01f;
    transform.SetLocalPosition(position);
    // Replaces the field's initial 0.8, so a panel that wants another dimness must set maskAlpha
    // after this call and before Show.
    maskAlpha = kMaskAlpha;
}

void UIBase::Init(const std::vector<std::any>& data) {
    if (FormMode == UIFormMode::Pop) resetDepth = true;
    // Set before UICommon::Init, which hands a copy to the hint bar's back button on touch
    // devices. The Ref makes a release that arrives after the panel is gone do nothing.
    mobileReleaseAction = [self = Engine::Ref<UIBase>(this)](Engine::SceneObject* released) {
        if (UIBase* panel = self.Get()) panel->Close(released);
    };
    UICommon::Init(data);
    // Takes CurMediator as it is now, so an override has to assign it before calling this Init;
    // null registers nothing.
    RegisterMediator(CurMediator);
}

void UIBase::Show() {
    if (hasOpenSound && IsFunctionPanel()) AudioSystem::PlayEffect(kOpenSound);
    if (hasMask && UIService::sInstance) {
        Engine::SceneObject* created = UIService::sInstance->CreateMask(GetTransform());
        mask = created;
        if (created) {
            if (auto* maskPanel = created->GetComponent<Engine::UIPanel>())
                maskPanel->SetDepth((basePanel_ ? basePanel_->Depth() : 0) - 1);
            if (auto* tint = ZephHelper::FindChildNodeComponent<Engine::UITexture>(&created->GetTransform(), "mask"))
                tint->SetColor({1, 1, 1, maskAlpha});
        }
    }
    if (resetDepth) ResetPanel(GetSceneObject());
    // Scaling does not hold back showFinished: with useAlpha off, the panel accepts Close while it
    // is still growing.
    if (useScale) StartRoutine(ScaleIn());
    if (useAlpha) {
        StartRoutine(AlphaUI(basePanel_.Get(), 0, 1, alphaTime, [this] { OnAlphaFinished(); }));
        return;
    }
    showFinished = true;
}

// Each entry uses up a position, even a mask or a dead reference, so gaps are normal: with base
// 10, children A, UIMask and B get depths 11, 9 and 13.
void UIBase::ResetPanel(Engine::SceneObject& object) {
    CollectPanels(object.GetTransform(), PanelList);
    const int base = basePanel_ ? basePanel_->Depth() : 0;
    int position = 0;
    for (const auto& entry : PanelList) {
        ++position;
        Engine::UIPanel* panel = entry.Get();
        if (!panel) continue;
        panel->SetDepth(panel->GetSceneObject().Name() == "UIMask" ? base - 1 : base + position);
    }
}

Engine::Routine UIBase::ScaleIn() {
    const float duration = ZephConfig::uiScaleTime;
    Engine::Transform& transform = GetTransform();
    for (float t = 0; t <= duration; t += Engine::Time::UnscaledDeltaTime()) {
        const float s = std::clamp(t / duration, 0.0f, 1.0f);
        transform.SetLocalScale({s, s, s});
        co_await Engine::NextFrame{};
    }
    // The loop ends once t has passed the duration, often without having written a full 1, so the
    // exact scale is set here.
    transform.SetLocalScale(Engine::Vector3::One());
}

Engine::Routine UIBase::AlphaUI(Engine::UIPanel* panel, float a0, float a1, float seconds, std::function<void()> finish) {
    // The draw panel may vanish between frames; the fade then runs on without it and still sets
    // showFinished, so Close does not stay blocked.
    const Engine::Ref<Engine::UIPanel> target(panel);
    for (float t = 0; t <= seconds; t += Engine::Time::UnscaledDeltaTime()) {
        // At 0.05 s of a 0.2 s fade from 0 to 1, k and the alpha are 0.25. Zero seconds goes
        // straight to a1 instead of dividing by zero.
        const float k = seconds > 0 ? std::clamp(t / seconds, 0.0f, 1.0f) : 1.0f;
        if (Engine::UIPanel* p = target.Get()) p->SetAlpha(a0 + k * (a1 - a0));
        co_await Engine::NextFrame{};
    }
    if (Engine::UIPanel* p = target.Get()) p->SetAlpha(a1);
    showFinished = true;
    if (finish) finish();
}

void UIBase::Close(Engine::SceneObject*) {
    if (!showFinished) return;
    if (UIService::sInstance) UIService::sInstance->CloseUI(*this);
    if (hasCloseSound && IsFunctionPanel()) AudioSystem::PlayEffect(kCloseSound);
}

void UIBase::Exit() {
    // The mediator is unregistered by its name before the object that set it up is destroyed.
    if (CurMediator) RemoveMediator(CurMediator->Name());
    Engine::Runtime::Get().GetWorld().Destroy(GetSceneObject());
}

void UIBase::RegisterMediator(const std::shared_ptr<Engine::Mediator>& mediator) {
    if (!mediator) return;
    if (Kestrel::Game* game = Kestrel::Game::Get()) game->RegisterMediator(mediator);
}

void UIBase::RemoveMediator(const std::string& name) {
    if (Kestrel::Game* game = Kestrel::Game::Get()) game->RemoveMediator(name);
}

}  // namespace Zeph
