/*
 * Drives the tutorial panel from its opening, which stops game time and builds the topic's pages,
 * to its closing, which lets time run again if the guide stopped it. Page turning is handed to the
 * UIGuideItem, which keeps the index and updates the arrows and counter passed to it. Outside
 * mobile mode each frame also reads the triggers and the held confirm, whose frame count fills a
 * pooled ring and finally closes the panel.
 */
#include "screens/guide/UIGuide.h"

#include "core/startup/ZephConfig.h"
#include "core/tasks/TimerService.h"
#include "data/bundles/ResourceMgr.h"
#include "data/resources/GoCacheService.h"
#include "data/saves/SaveService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "screens/guide/UIGuideItem.h"
#include "ui/HandleInput.h"
#include "ui/KBMouseInput.h"
#include "ui/widgets/adapters/AdapterTip.h"
#include "ui/widgets/animation/OperationProgress.h"
#include "ui/widgets/buttons/UIZephButton.h"
#include "world/AudioSystem.h"

namespace Zeph {

namespace {

constexpr Engine::Vector3 kBackHintHandheld{-640, 880, 0};
constexpr Engine::Vector3 kBackHintDesktop{-690, 825, 0};

const char* TopicName(EGameGuide guide) {
    switch (guide) {
        case EGameGuide::互动提示:
            return "互动提示";
        case EGameGuide::话题提示:
            return "话题提示";
        case EGameGuide::交互NPC提示:
            return "交互NPC提示";
        case EGameGuide::剧情树提示:
            return "剧情树提示";
        case EGameGuide::None:
            break;
    }
    return "None";
}

}  // namespace

const Engine::ClassInfo& UIGuide::StaticClass() {
    static const auto info = Engine::ComponentClass<UIGuide>("Zeph.UIGuide")
                                 .Base<UIBase>()
                                 .Field<&UIGuide::guideParent>("guideParent")
                                 .Field<&UIGuide::leftBtn>("leftBtn")
                                 .Field<&UIGuide::rightBtn>("rightBtn")
                                 .Field<&UIGuide::pageLabel>("pageLabel")
                                 .Field<&UIGuide::aMax>("aMax")
                                 .Build();
    return *info;
}

void UIGuide::Init(const std::vector<std::any>& data) {
    // Has to be read before the guide's own pause; afterwards it would be true every time and
    // Close would never resume the game.
    pausedByOther = TimerService::IsPause;
    TimerService::Instance().GamePause(true);
    hasMask = true;
    // The pointer form of any_cast gives null for a wrong type and does not throw. Missing or
    // wrong data thus becomes None, which builds no pages and records no topic.
    const auto* guide = data.empty() ? nullptr : std::any_cast<EGameGuide>(&data[0]);
    eGameGuide = guide ? *guide : EGameGuide::None;
    if (eGameGuide != EGameGuide::None) {
        if (Engine::SceneObject* pages = ResourceMgr::GetSceneObject(kGuideItemTemplate, guideParent.Get(),
                                                                     TopicName(eGameGuide), false)) {
            guideItem = pages->GetComponent<UIGuideItem>();
            if (UIGuideItem* item = guideItem.Get()) item->Init(eGameGuide);
            // SwitchGuide(0) at the end of Init shows texts under the language node that the
            // item's OnEnabled looks up, so the pages have to be enabled by then.
            pages->SetActive(true);
        }
        SaveService::SystemSave().AddGuideOpened(static_cast<int32_t>(eGameGuide));
        // Counts the pages that loaded, so a topic left with one picture gets no arrows.
        const bool paged = guideItem && guideItem->guideCount > 1;
        for (const auto& [button, action] : {std::pair{leftBtn.Get(), &UIGuide::SwitchLeft},
                                             std::pair{rightBtn.Get(), &UIGuide::SwitchRight}}) {
            if (!button) continue;
            button->GetSceneObject().SetActive(paged);
            // The handler holds a Ref and not the bare panel, so a click that comes after the
            // panel is gone does nothing.
            if (paged)
                button->RegisterMouseEvent(*this, [self = Engine::Ref<UIGuide>(this), action] {
                    if (UIGuide* panel = self.Get()) (panel->*action)();
                });
        }
    }
    UIBase::Init(data);
    // An offset of 0 shows the first page, sets the arrows and counter, and plays no page sound.
    SwitchGuide(0);
}

void UIGuide::InitTip() {
    UIBase::InitTip();
    AdapterTip* bar = adapterTip.Get();
    Engine::Transform* back = bar ? bar->GetTransform().Find(kBackHint) : nullptr;
    if (!back) return;
    back->SetLocalPosition(ZephConfig::HandheldMode() ? kBackHintHandheld : kBackHintDesktop);
    // The click arrives in UIClick, which tells the back hint from other objects by its name.
    RegisterClick(back->GetSceneObject(), Engine::UIHandler::UIClick);
}

void UIGuide::UIClick(Engine::SceneObject* obj) {
    if (obj && obj->Name() == AdapterTip::kReturnHint)
        Close(obj);
    else
        UIBase::UIClick(obj);
}

void UIGuide::Close(Engine::SceneObject* obj) {
    // The base ignores a close before the opening show has finished; the game stays paused with it.
    if (!showFinished) return;
    UIBase::Close(obj);
    AudioSystem::PlayEffect(kCloseSound);
    // Time paused by the panel under the guide stays paused for it: the title menu under the plot tree
    // is kept still by that pause and would otherwise take the player's next confirm.
    if (!pausedByOther) TimerService::Instance().GamePause(false);
}

void UIGuide::SwitchLeft() {
    SwitchGuide(-1);
}

void UIGuide::SwitchRight() {
    SwitchGuide(1);
}

void UIGuide::SwitchGuide(int offset) {
    // Without a page set, as for the topic None, turning pages does nothing.
    if (UIGuideItem* item = guideItem.Get())
        item->SwitchGuide(offset, leftBtn.Get(), rightBtn.Get(), pageLabel.Get());
}

void UIGuide::OnFrame() {
    // Touch closes through the back hint's press and release.
    if (ZephConfig::MobileMode()) return;
    InputKey();
    // A single page leaves the triggers without effect. If both go down in one frame, the left one
    // wins.
    if (ZephConfig::handlerActive && guideItem && guideItem->guideCount > 1) {
        if (HandleInput::GetLTDown())
            SwitchLeft();
        else if (HandleInput::GetRTDown())
            SwitchRight();
    }
    HoldToClose();
}

void UIGuide::HoldToClose() {
    // The keyboard's confirm keys hold to close as the pad's confirm does: the back hint is no focus cell,
    // so a player with the keyboard alone has no other way out.
    const bool held = ZephConfig::handlerActive ? HandleInput::GetOk()
                                                : KBMouseInput::GetReturn() || KBMouseInput::GetSpace();
    // Letting go at any point drops the whole count, so short presses do not add up.
    if (!held) {
        aCount = 0;
        if (opStart) DisplayOP(false);
        return;
    }
    ++aCount;
    // The ring is fetched on the first held frame only; later frames just refresh it.
    if (!opStart) DisplayOP(true);
    if (OperationProgress* ring = operationProgress.Get())
        ring->RefreshOperationProgress(static_cast<float>(aCount) / static_cast<float>(aMax));
    // Counts frames, not seconds. With aMax at 60, 30 held frames fill half the ring, 60 fill it
    // and the 61st closes the panel.
    if (aCount <= aMax) return;
    // Cleared before Close, so a close that is ignored during the opening show needs another full
    // hold.
    aCount = 0;
    // The closing frame has just passed 61 / 60 to the ring, so it is set back to exactly full.
    if (OperationProgress* ring = operationProgress.Get()) ring->RefreshOperationProgress(1);
    Close(nullptr);
    DisplayOP(false);
}

void UIGuide::DisplayOP(bool flag) {
    opStart = flag;
    if (flag) {
        // Only showing asks the pool for a ring; hiding works on the one stored here. If the pool
        // gives none, the hold still counts and still closes.
        Engine::SceneObject* pooled = GoCacheService::Instance().OperationProgress();
        if (pooled) {
            if (AdapterTip* bar = adapterTip.Get())
                if (Engine::Transform* back = bar->GetTransform().Find(kBackHint))
                    pooled->GetTransform().SetPosition(back->Position());
            operationProgress = pooled->GetComponent<OperationProgress>();
        }
    }
    if (OperationProgress* ring = operationProgress.Get())
        ring->DisplayOperationProgress(flag, EOPType::长按关闭);
}

}  // namespace Zeph
