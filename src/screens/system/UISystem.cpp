/*
 * Runs the tabbed menu on top of UITabWithChild, which holds the pages in uiChilds. Init pauses
 * game time, limits the tabs to what the save has unlocked and picks the first tab; Show switches
 * to it. Each focus change goes through SetTabFocus, which moves the tab button and, for a
 * collection tab, clears its red dot in the save and refreshes the dots on screen. Game time
 * resumes either in Close or when the player confirms going back to the title.
 */
#include "screens/system/UISystem.h"

#include "core/startup/ZephConfig.h"
#include "core/tasks/TimerService.h"
#include "core/util/ZephHelper.h"
#include "data/localisation/LocalizationService.h"
#include "data/saves/SaveService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenPosition.h"
#include "ui/InputService.h"
#include "ui/UIService.h"

namespace Zeph {

namespace {

constexpr float kSetUpTabX = 595, kSetUpTabIdleX = 585;
constexpr float kTabY = 375, kTabIdleY = 367;
// Timing of LabelAnimation: with three children the slides start at 0, 0.03 and 0.06 s, and the
// last ends at 0.21 s.
constexpr float kSlideTime = 0.15f, kSlideStagger = 0.03f;

void SetLocalX(Engine::Transform& transform, float x) {
    Engine::Vector3 position = transform.LocalPosition();
    position.x = x;
    transform.SetLocalPosition(position);
}

void SetLocalY(Engine::Transform& transform, float y) {
    Engine::Vector3 position = transform.LocalPosition();
    position.y = y;
    transform.SetLocalPosition(position);
}

}  // namespace

const Engine::ClassInfo& UISystem::StaticClass() {
    static const auto info = Engine::ComponentClass<UISystem>("Zeph.UISystem")
                                 .Base<UITabWithChild>()
                                 .Field<&UISystem::btnClose>("btnClose")
                                 .Field<&UISystem::defaultTabIndex>("defaultTabIndex")
                                 .Field<&UISystem::redDotDelay>("redDotDelay")
                                 .Build();
    return *info;
}

int32_t UISystem::OpenTabIndex(const SystemSave& save) {
    // Tested from the last page to the first, so the highest flag decides: with only OpenUICard
    // set the result is 1, which opens tabs 0 and 1.
    if (save.OpenUIIllustration) return 2;
    if (save.OpenUICard) return 1;
    if (save.OpenUIRole) return 0;
    return kSetUpTab;
}

std::string UISystem::TabRedDotKey(int32_t tabIndex) {
    switch (tabIndex) {
        case 0:
            return "tabRole";
        case 1:
            return "tabCard";
        case 2:
            return "tabIllustration";
        default:
            return "";
    }
}

void UISystem::Init(const std::vector<std::any>& data) {
    TimerService::Instance().GamePause(true);
    hasMask = true;
    ignoreAdapterTip = true;
    defaultTabScale = kTabScale;
    CurMediator = std::make_shared<UISystemMediator>();
    UITabWithChild::Init(data);
    const int32_t openIndex = OpenTabIndex(SaveService::SystemSave());
    SetMaxTabIndex(openIndex);
    // In the game, with at least one collection page unlocked, the menu starts on tab 0; otherwise
    // defaultTabIndex keeps the value it came with.
    if (!UIService::IsMainOpen() && openIndex >= 0) defaultTabIndex = 0;
    if (UIZephButton* close = btnClose.Get())
        close->RegisterMouseEvent(*this, [self = Engine::Ref<UISystem>(this)] {
            if (UISystem* menu = self.Get()) menu->ClickClose();
        });
    // The dots are set at once here; the delayed refresh belongs to the first collection tab that
    // SetTabFocus handles.
    StartRoutine(IEShowTabRedDot(0));
}

void UISystem::InitDesktop() {
    UITabWithChild::InitDesktop();
    if (!ZephConfig::isSteamDeck) return;
    const Engine::Vector2 screen = ZephHelper::GetScreenSize();
    // Only a screen narrower in proportion than screenRate needs the shift; the height is tested
    // first because it is the divisor.
    if (screen.y <= 0 || screen.x / screen.y >= screenRate) return;
    if (Engine::Transform* scale = GetTransform().Find("scale")) scale->SetLocalPosition({40, 0, 0});
}

void UISystem::Show() {
    UITabWithChild::Show();
    SwitchTab(defaultTabIndex);
}

void UISystem::Close(Engine::SceneObject* obj) {
    // Until the show is over the panel service would not close it, and game time must stay paused.
    if (!showFinished) return;
    // The shown page is asked on every attempt and may refuse. Returning here skips the resume
    // below, so time stays paused as long as the menu is open.
    if (const auto it = uiChilds.find(nowPanelIndex); it != uiChilds.end())
        if (UITabChild* page = it->second.Get(); page && !page->HandlerClose()) return;
    UITabWithChild::Close(obj);
    TimerService::Instance().GamePause(false);
}

void UISystem::OnFrame() {
    // In mobile mode the base's frame work is skipped as well, not just the two button checks
    // below.
    if (ZephConfig::MobileMode()) return;
    UITabWithChild::OnFrame();
    if (InputService::CheckOptionDown()) Close(nullptr);
    if (InputService::CheckUIHandleXDown()) SwitchTab(kSetUpTab);
}

void UISystem::SetTabFocus(int32_t tabIndex, bool isFocus) {
    const auto it = uiChilds.find(tabIndex);
    UITabChild* page = it == uiChilds.end() ? nullptr : it->second.Get();
    UIZephButton* button = page ? page->btn.Get() : nullptr;
    if (!button) return;
    // This tab is handled entirely here: it shifts sideways by 10 and has no red dot to clear,
    // while the collection tabs go through the base and shift vertically by 8.
    if (tabIndex == kSetUpTab) {
        button->Focus(isFocus, true);
        SetLocalX(button->GetTransform(), isFocus ? kSetUpTabX : kSetUpTabIdleX);
        return;
    }
    UITabWithChild::SetTabFocus(tabIndex, isFocus);
    SetLocalY(button->GetTransform(), isFocus ? kTabY : kTabIdleY);
    // The save is updated right away, while the dot on screen stays until the routine below reads
    // the save again.
    if (SaveService::sInstance) SaveService::Instance().SetRedDot(TabRedDotKey(tabIndex), false);
    // The first collection tab shown keeps its dot a moment, so the player sees what was new.
    StartRoutine(IEShowTabRedDot(redDotDelay));
    // The routine above already has its own copy of the delay, so clearing the field affects only
    // later calls, which refresh at once.
    redDotDelay = 0;
}

void UISystem::BackHome() {
    if (UIService::IsMainOpen()) {
        Close(nullptr);
        return;
    }
    // The menu stays open behind the question. Declining does nothing, so the player returns to it
    // with time still paused.
    UIService::Instance().ShowGlobalTip(
        std::string(LocalizationService::GetUIText(kTipTitle)),
        std::string(LocalizationService::GetUIText(kBackHomeText)),
        [] {
            // This way out does not pass through Close, so time has to be resumed here.
            TimerService::Instance().GamePause(false);
            UIService::Instance().BackHome();
        },
        [] {}, true, "");
}

void UISystem::ShowRedDot(const std::string& key, Engine::SceneObject* redDot, float wait) {
    StartRoutine(IEShowRedDot(key, Engine::Ref<Engine::SceneObject>(redDot), wait));
}

// Key and Ref are taken by value because the routine may outlive the caller's arguments while it
// waits.
Engine::Routine UISystem::IEShowRedDot(std::string key, Engine::Ref<Engine::SceneObject> redDot, float wait) {
    // Real time, since game time is paused while the menu is open.
    if (wait > 0) co_await Engine::WaitForSecondsRealtime{wait};
    // The object may have gone during the wait, so it is looked up only now; the save is read now
    // too and gives the current state.
    Engine::SceneObject* dot = redDot.Get();
    if (!dot || !SaveService::sInstance) co_return;
    dot->SetActive(SaveService::Instance().GetRedDot(key));
}

Engine::Routine UISystem::IEShowTabRedDot(float wait) {
    if (wait > 0) co_await Engine::WaitForSecondsRealtime{wait};
    for (const auto& [index, page] : uiChilds) {
        UITabChild* child = page.Get();
        UIZephButton* button = child ? child->btn.Get() : nullptr;
        // Pages without a button are passed over, and so are buttons without a redDot child.
        if (!button) continue;
        if (Engine::Transform* dot = button->GetTransform().Find("redDot"))
            ShowRedDot(TabRedDotKey(index), &dot->GetSceneObject(), 0);
    }
}

void UISystem::LabelAnimation(Engine::Transform& parent, float intervalX) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        Engine::Transform& child = *parent.GetChild(i);
        // Each child is put at x = 0 before its target is built from its position, so the slide
        // changes x alone and keeps y and z.
        SetLocalX(child, 0);
        Engine::Vector3 to = child.LocalPosition();
        to.x = intervalX;
        Engine::TweenPosition& tween = Engine::TweenPosition::Begin(child.GetSceneObject(), kSlideTime, to);
        // The delay grows with the child's index, which makes the children follow one another.
        tween.SetDelay(kSlideStagger * static_cast<float>(i));
        tween.SetStyle(Engine::TweenStyle::Once);
    }
}

}  // namespace Zeph
