#pragma once
// What every panel and tab page shares: widget events wired to its handlers by name, the pointer rules
// that differ between touch and desktop, the debounced trigger, and when the input-hint bar shows: with
// a gamepad or on touch it stays, with keyboard and mouse it goes 3 s after the pointer leaves its
// full-width hover strip "showTipCollider". Widgets call the handlers through
// the toolkit's event triggers; code registers them with the Register* calls.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/UIEventDelegate.h"
#include "engine/ui/events/UIEventListener.h"
#include "engine/ui/events/UIHandlerTarget.h"
#include "ui/UIName.h"
#include "ui/focus/FocusNavigator.h"

namespace Engine {
class SceneObject;
class Transform;
}

namespace Zeph {

class AdapterTip;
class SceneProxy;
class UIBase;
class UIDescribe;
enum class EDescribeBgStyle : int32_t;

// Run on touch devices when a pressed widget is released within a second, with the widget's object.
using OnReleaseAction = std::function<void(Engine::SceneObject*)>;

class UICommon : public Engine::UIHandlerTarget, public FocusNavigator {
public:
    static constexpr float kReleaseActionTime = 1.0f;
    static constexpr int kTipIconSize = 25;
    static constexpr int kTipFontSize = 25;
    static constexpr const char* kDescribeTemplate = "Templates\\UI\\UIDescribe.template";

    // Template fields: ignoreAdapterTip, showTipCollider, CrossMutiTimeMode.
    static const Engine::ClassInfo& StaticClass();

    void OnCreated() override;
    void OnDestroyed() override;
    void OnUIHandler(const Engine::UIHandlerCall& call) override;

    UIName _UIName() const { return uiName_; }
    void _UIName(UIName name) { uiName_ = name; }

    virtual void Init(const std::vector<std::any>& data);
    virtual void OnLanguageChanged() {}
    // Finds and sets up the panel's hint bar, unless the panel has none.
    virtual void InitTip();
    virtual void InitHandheld() {}
    virtual void InitDesktop() {}
    virtual void OnHandlerChanged();
    virtual void PickOn(Engine::SceneObject* obj) { UIFocus(obj, true, true); }
    virtual void EndPickOn(Engine::SceneObject* obj) { UIFocus(obj, false, true); }
    virtual void Trigger(Engine::SceneObject* obj);
    virtual void OnTrigger(Engine::SceneObject*) {}
    virtual void UIHoverOver(Engine::SceneObject* obj);
    virtual void UIHoverOut(Engine::SceneObject* obj);
    virtual void UIClick(Engine::SceneObject* obj);
    virtual void UIPress(Engine::SceneObject* obj);
    virtual void UIRelease(Engine::SceneObject* obj) { UIHoverOut(obj); }
    virtual void UIReleaseAction(Engine::SceneObject* obj, const OnReleaseAction& action);
    // The hover look (pickOn false) and the focus grid's pick look. A widget with a look of its own (a
    // UIFocus component) or a game button shows that; any other gets the highlight children,
    // theme-coloured labels in the focus colour, the hover material on sprites and textures, and the
    // focus scale.
    virtual void UIFocus(Engine::SceneObject* obj, bool isFocus, bool pickOn);
    virtual void FocusBg(Engine::SceneObject& obj, bool isFocus);
    virtual void FocusScale(Engine::SceneObject& obj, bool isFocus, bool pickOn);
    virtual void FocusLabel(Engine::SceneObject& obj, bool isFocus, bool pickOn);
    virtual void FocusSprite(Engine::SceneObject& obj, bool isFocus, bool pickOn);
    // The disabled look: grey materials on the sprites and textures under obj (those on objects tagged
    // ignoreTag keep theirs), grey labels, inactive ones included; false restores the normal look.
    static void DisableSprite(Engine::SceneObject& obj, bool isDisable, std::string_view ignoreTag = {});
    static void DisableLabel(Engine::SceneObject& obj, bool isDisable);
    // The same in the desktop theme's colours.
    static void DisableWindowLabel(Engine::SceneObject& obj, bool isDisable);
    // Usable or greyed; with setCollider the hit box follows, so a greyed button cannot be clicked. The
    // labels come back in the normal theme colour, not their own.
    static void ActiveButton(Engine::SceneObject& btn, bool flag, bool setCollider);
    // A click the player sees: the pick look for two frames, then the action.
    void AnimaButton(Engine::SceneObject* btn, std::function<void()> callBack);
    // The action two frames later.
    void AnimaClick(Engine::SceneObject* btn, std::function<void()> callBack);
    // The close handler widgets name; panels that can close override it.
    virtual void Close(Engine::SceneObject*) {}

    // Each appends one delegate to one event list of the widget's trigger: the handler on `target`
    // (this panel when null), given `argument` (the widget's own object when null).
    void RegisterClick(Engine::SceneObject& widget, Engine::UIHandler method, Engine::UIHandlerTarget* target = nullptr,
                       Engine::SceneObject* argument = nullptr);
    void RegisterPress(Engine::SceneObject& widget, Engine::UIHandler method, Engine::UIHandlerTarget* target = nullptr,
                       Engine::SceneObject* argument = nullptr);
    void RegisterRelease(Engine::SceneObject& widget, Engine::UIHandler method, Engine::UIHandlerTarget* target = nullptr,
                         Engine::SceneObject* argument = nullptr);
    void RegisterReleaseAction(Engine::SceneObject& widget, OnReleaseAction action, Engine::UIHandler method,
                               Engine::UIHandlerTarget* target = nullptr, Engine::SceneObject* argument = nullptr);
    void RegisterMouseHoverOver(Engine::SceneObject& widget, Engine::UIHandler method,
                                Engine::UIHandlerTarget* target = nullptr, Engine::SceneObject* argument = nullptr);
    void RegisterMouseHoverOut(Engine::SceneObject& widget, Engine::UIHandler method,
                               Engine::UIHandlerTarget* target = nullptr, Engine::SceneObject* argument = nullptr);
    void RegisterDragOver(Engine::SceneObject& widget, Engine::UIHandler method, Engine::UIHandlerTarget* target = nullptr,
                          Engine::SceneObject* argument = nullptr);
    void RegisterDragOut(Engine::SceneObject& widget, Engine::UIHandler method, Engine::UIHandlerTarget* target = nullptr,
                         Engine::SceneObject* argument = nullptr);
    void RegisterMouseHover(Engine::SceneObject& widget);
    void RegisterMouseEvent(Engine::SceneObject& widget, Engine::UIHandler clickMethod);
    void RegisterPressReleaseAction(Engine::SceneObject& widget, OnReleaseAction action);
    // The pointer for a widget that clicks through UIClick: press and release on touch devices, else
    // click and hover.
    void RegisterPointer(Engine::SceneObject& widget);
    // The cell's focus, end-of-focus and use delegates call PickOn, EndPickOn and Trigger with its object.
    void RegisterHandleEvent(UIInteractive& cell);
    // RegisterHandleEvent, and the pointer: press and release on touch devices, else click and hover.
    void RegisterAllEvent(UIInteractive& cell);

    // The descendant of that name with `handler` as its click listener; null (logged) when absent.
    Engine::SceneObject* RigisterButtonObjectEvent(std::string_view buttonName, std::function<void()> handler);
    // A description box from its template under the parent, laid out by its Init with these values; null
    // when the template cannot be loaded.
    static UIDescribe* CreateDescribe(Engine::Transform& parent, int panelDepth, int bgWidth, int bgHeight, int fontSize,
                                      int iconSize, bool forbiddenScale, bool hasButton, bool hasMask,
                                      EDescribeBgStyle bgStyle, UIBase* closeParentUI, bool hasTitle, int titleHeight);

    // The debounce of Trigger alone: false within TriggerTimeMin of the last accepted trigger.
    bool AllowTrigger();
    // Only the left mouse button counts; it also makes keyboard and mouse the active device.
    static bool CheckClickEffective();
    // The click the toolkit reports came from the right or middle mouse button. Only clicks ask: a
    // confirm key is no click, whichever button the pointer last used.
    static bool ClickedWithOtherButton();
    // The hint bar's policy, for panels with a bar to call each frame; CheckShowTip takes their own
    // condition combined with allowShowTip.
    void AllowShowTip();
    void CheckShowTip(bool flag);
    // Sets up every hint bar under the parent not set up yet and answers the last that is a panel's main
    // bar; null when there is none.
    AdapterTip* InitAdapterTip(Engine::SceneObject& parent, const std::string& uiName);

    std::shared_ptr<SceneProxy> sceneProxy;
    Engine::Ref<AdapterTip> adapterTip;
    bool ignoreAdapterTip = false;
    float customFocusScale = 1.03f;
    Engine::Ref<Engine::SceneObject> showTipCollider;
    bool allowChangeShowTip = true;
    bool allowShowTip = true;
    bool showTip = true;
    float hideTipTime = 0;
    float screenRate = 16.0f / 9.0f;
    float autoHideTipTime = 3;
    OnReleaseAction mobileReleaseAction;
    float TriggerTime = 0;
    float TriggerTimeMin = 0.5f;
    float timePress = 0;

private:
    bool IsTipArea(const Engine::SceneObject* obj) const;
    bool IsFocusedCell(const Engine::SceneObject* obj) const;
    void Append(Engine::SceneObject& widget, Engine::UIEvent event, Engine::UIHandler method,
                Engine::UIHandlerTarget* target, Engine::SceneObject* argument, std::any extra = {});

    UIName uiName_ = UIName::UI_Root;
    int languageToken_ = 0;
    int handlerToken_ = 0;
};

}  // namespace Zeph
