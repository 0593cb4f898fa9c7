#pragma once
// The game's button. It reads no input itself: the owning panel registers its object for the pointer,
// the panel's focus look calls Focus as the focus arrives or leaves, and the panel's debounced trigger
// calls Click. Whether it looks usable (activeFlag) and whether it can be clicked (its hit box enabled)
// are kept apart: Active(flag, true) sets both, Active(flag, false) only the look.

#include <cstdint>
#include <functional>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIBoxCollider.h"

namespace Zeph {

class UICommon;

class UIZephButton : public Engine::Component {
public:
    // Run with the button's own object.
    using ButtonAction = std::function<void(Engine::SceneObject*)>;

    static constexpr int32_t kNoTab = -999;

    // Template fields: btnIndex, activeFlag, allowHighlight.
    static const Engine::ClassInfo& StaticClass();

    // Takes the hit box of the button's object, adding one when missing.
    void OnCreated() override;
    virtual void Display(bool flag);
    // The object is active itself and its hit box exists and is enabled.
    virtual bool AllowClick() const;
    virtual void Active(bool flag, bool setCollider);
    // The base button has no look of its own.
    virtual void Focus(bool /*isFocus*/, bool /*pickOn*/) {}
    // Only when allowed: the plain action, then the one given the button's object.
    virtual void Click();

    // The panel's click handler, on every device.
    void RegisterMouseClick(UICommon& panel, std::function<void()> action);
    // The panel's pointer handlers: press and release on touch devices, else click and hover. A null
    // action clears the plain one.
    void RegisterMouseEvent(UICommon& panel, std::function<void()> action);
    void RegisterMouseEventWithArgs(UICommon& panel, ButtonAction action);

    int32_t btnIndex = kNoTab;
    Engine::Ref<Engine::UIBoxCollider> boxCollider;
    ButtonAction goTrigger;
    std::function<void()> trigger;
    bool activeFlag = true;
    bool allowHighlight = false;
};

}  // namespace Zeph
