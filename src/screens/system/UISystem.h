#pragma once
// The tabbed pause menu: the settings page (key -1) always, and the characters, cards and illustrations
// pages (keys 0, 1, 2) as far as the story has unlocked them, where a later page unlocks every earlier
// one. Game time stands still while it is open. The collection tabs carry red dots for news.

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/notify/Mediator.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "ui/tabs/UITabWithChild.h"
#include "ui/widgets/buttons/UIZephButton.h"

namespace Zeph {

class SystemSave;

class UISystem final : public UITabWithChild {
public:
    static constexpr int32_t kSetUpTab = -1;
    static constexpr float kTabScale = 0.75f;
    static constexpr uint32_t kTipTitle = 8002;
    static constexpr uint32_t kBackHomeText = 8104;

    // Template fields: UITabWithChild's, and btnClose, defaultTabIndex, redDotDelay.
    static const Engine::ClassInfo& StaticClass();

    // The highest tab the save has unlocked; kSetUpTab when no collection is.
    static int32_t OpenTabIndex(const SystemSave& save);
    // The save's red-dot key of a collection tab; "" for any other key.
    static std::string TabRedDotKey(int32_t tabIndex);

    void Init(const std::vector<std::any>& data) override;
    void InitDesktop() override;
    void Show() override;
    // Refused while the shown page refuses; a closing resumes game time.
    void Close(Engine::SceneObject* obj) override;
    void OnFrame() override;
    void SetTabFocus(int32_t tabIndex, bool isFocus) override;

    void ClickClose() { Close(nullptr); }
    // At the title the menu just closes; in the game the player is asked first.
    void BackHome();
    // After `wait` seconds of real time the object shows whether the key's red dot is set.
    void ShowRedDot(const std::string& key, Engine::SceneObject* redDot, float wait);
    Engine::Routine IEShowTabRedDot(float wait);
    // Slides the children of `parent` in one after another to x = intervalX.
    static void LabelAnimation(Engine::Transform& parent, float intervalX);

    Engine::Ref<UIZephButton> btnClose;
    int32_t defaultTabIndex = kSetUpTab;
    float redDotDelay = 2;

private:
    Engine::Routine IEShowRedDot(std::string key, Engine::Ref<Engine::SceneObject> redDot, float wait);
};

class UISystemMediator final : public Engine::Mediator {
public:
    static constexpr const char* NAME = "UISystemMediator";

    // It listens to nothing; the panel registers it as every panel does.
    UISystemMediator() : Engine::Mediator(NAME) {}
};

}  // namespace Zeph
