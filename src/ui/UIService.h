#pragma once
// The panel service: loads the UI root once, caches panel templates by name, opens panels into the
// layers "InScene", "Fix" and "Pop" with depths from each layer's band, keeps the open ones and the
// flags the input and story code poll each frame, and closes them singly, by layer or all at once. It
// also plays the full-screen masks and makes the two whole-game transitions (new game, back to title).
// Created at start-up; its creation tells the start-up that the UI is ready.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/util/SingletonSceneComponent.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/UICamera.h"
#include "ui/UIEnums.h"
#include "ui/UIName.h"
#include "ui/UITVEffect.h"

namespace Engine {
class Asset;
class AudioSource;
}  // namespace Engine

namespace Zeph {

class UIBase;

// What the global tip box shows and does: its confirm button runs confirm and closes it; a cancel button,
// running cancel, shows only when cancel is set.
struct GlobalTipParam {
    std::string title;
    std::string text;
    std::function<void()> confirm;
    std::function<void()> cancel;
    bool center = false;
    std::string texturePath;  // "" for no picture
};

class UIService final : public Kestrel::SingletonSceneComponent<UIService> {
public:
    static constexpr const char* UIPath = "Templates/UI/";
    static constexpr int kFixDepth = 1000;
    static constexpr int kPopDepth = 2000;

    void OnCreated() override;
    void OnDestroyed() override;

    // The new panel, or null when its template cannot be loaded.
    UIBase* OpenUI(UIName name, std::vector<std::any> data = {});
    // The registered in-scene or fixed panel of that name; pop-ups are not touched.
    void CloseUI(UIName Key);
    void CloseUI(UIBase& uiBase);
    void CloseInScene();
    void CloseAllUI();
    void ClosePop(UIName popName);
    // Also puts the pop-up depth counter back.
    void CloseAllPop();

    UIBase* GetUIBaseByName(UIName name) const;
    // Pop-ups do not count.
    bool IsOpened(UIName name) const;
    bool IsPopOpened(UIName name) const;
    bool HasPopUIOpened(const std::vector<UIName>& names) const;
    bool HasFuntionUIOpened(const std::vector<UIName>& names) const;
    bool HasOtherFuntionUIOpened(UIName selfName) const;

    // Opens a new global tip box and shows the param in it: yes/no with a cancel action, else one button.
    void ShowGlobalTip(GlobalTipParam param);
    void ShowGlobalTip(std::string title, std::string text, std::function<void()> confirm,
                       std::function<void()> cancel, bool center, std::string texturePath);
    // The float tip with the text in the palette colour of the id.
    void ShowFloatText(const std::string& text, int32_t uniqueId);
    void ShowFade(EScreenMask mask);
    // The television-screen filter on the UI camera, added with its settings on first use.
    void ShowTVEffect();
    void CloseTVEffect();
    void NewGame();
    void BackHome();

    // A new dim mask named "UIMask" just in front of the parent's origin.
    Engine::SceneObject* CreateMask(Engine::Transform& parent);
    // The UI root's descendant of that name (depth first), null without a root.
    Engine::SceneObject* GetUIRootChild(std::string_view childName) const;
    Engine::SceneObject* UiRoot() const { return uiRoot_.Get(); }

    // True when the pointer is over the UI.
    static bool CheckUIOver(Engine::Vector2 screenPosition);
    static bool IsPointerOverSceneObject(Engine::Vector2 screenPosition);

    // The open flags, recomputed after every open and close.
    static bool IsMainOpen() { return isMainOpen_; }
    static bool IsDialogOpen() { return isDialogOpen_; }
    static bool IsTopicOpen() { return isTopicOpen_; }
    static bool IsNoteGirlOpen() { return isNoteGirlOpen_; }
    // The global tip or the guide is open as a pop-up: the ordinary UI questions then leave the input to them.
    static bool IsGlobalOpen() { return isGlobalOpen_; }
    // A fixed function panel (names 180 to 200) is open.
    static bool IsFunctionOpen() { return isFunctionOpen_; }

    inline static Engine::Ref<Engine::UICamera> uiCamera;
    inline static std::shared_ptr<Engine::Material> matFocus;
    inline static std::shared_ptr<Engine::Material> matBgDisable;
    inline static std::shared_ptr<Engine::Material> matIconDisable;
    inline static EScreenMask nowMask = EScreenMask::None;

    std::unordered_map<UIName, std::shared_ptr<Engine::Asset>> CacheUI;
    std::unordered_map<UIName, Engine::Ref<UIBase>> BaseList;
    std::vector<Engine::Ref<UIBase>> PopUIList;
    int fixDepth = kFixDepth;
    int popDepth = kPopDepth;
    Engine::Ref<Engine::Animator> screenAnimator;
    std::shared_ptr<Engine::Asset> maskTemplate;
    Engine::Ref<Engine::AudioSource> noiseSound;
    Engine::Ref<UITVEffect> tvEffect;

private:
    void LoadRoot();
    void CreateUITemplate(UIName name);
    void Place(UIBase& panel, UIName name);
    void UpdateFlags(UIName name, bool opened);
    void RegisterCommands();

    Engine::Ref<Engine::SceneObject> uiRoot_;
    inline static bool isMainOpen_ = false;
    inline static bool isDialogOpen_ = false;
    inline static bool isTopicOpen_ = false;
    inline static bool isNoteGirlOpen_ = false;
    inline static bool isGlobalOpen_ = false;
    inline static bool isFunctionOpen_ = false;
};

}  // namespace Zeph
