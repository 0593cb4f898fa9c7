#pragma once
// The game's drop-down list over the toolkit's popup list. Given an owning panel (Init), an open list
// takes over the panel's focus grid: each row gets a focus cell wired to the panel's handlers, so the
// gamepad and keyboard move through the rows; closing puts the panel's own cells and focus back as
// they were. Its "arrow" child points down while open. Without an owner it is a plain toolkit list.

#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPopupList.h"
#include "ui/focus/UIInteractive.h"

namespace Zeph {

class UICommon;

class UIZephPopup : public Engine::UIPopupList {
public:
    static constexpr uint32_t kOpenSound = 313;
    static constexpr float kArrowOpen = -90, kArrowClosed = 90;

    // Template fields: the toolkit list's, and enableFlag, reFocusPopupParent, recoverInfoFocusOnClose.
    static const Engine::ClassInfo& StaticClass();

    void Highlight(Engine::UILabel* row, bool instant) override;
    void OnItemHover(Engine::SceneObject& row, bool isOver) override;
    void OnItemPress(Engine::SceneObject& row, bool isPressed) override;
    void CloseSelf() override;
    void Show() override;

    // Scales the list's font size, pop offset and padding to the device and colours its text.
    virtual void Init(UICommon* uiParent);
    // The looks of the popup's own label and of a row; the plain list has neither.
    virtual void SetInfoFocus(bool /*isFocus*/) {}
    virtual void SetItemFocus(Engine::SceneObject* /*itemGo*/, bool /*isFocus*/) {}
    // Called for each row label as the list opens.
    virtual void InitLabel(Engine::UILabel& /*label*/) {}

    // Usable or greyed; a greyed list neither opens nor takes clicks.
    void Active(bool flag);
    void Click();
    // Highlights row `index` of the open list.
    void PickOn(int index);
    void EndPickOn(int index);
    // Puts the chosen-row marker on the row label.
    void MarkSelected(Engine::UILabel& label);

    bool enableFlag() const { return enableFlag_; }
    bool reFocusPopupParent() const { return reFocusPopupParent_; }
    void reFocusPopupParent(bool value) { reFocusPopupParent_ = value; }
    bool recoverInfoFocusOnClose() const { return recoverInfoFocusOnClose_; }
    void recoverInfoFocusOnClose(bool value) { recoverInfoFocusOnClose_ = value; }

    Engine::Ref<UICommon> uiParent;
    Engine::Ref<Engine::UIBoxCollider> boxCollider2D;
    Engine::Ref<Engine::SceneObject> arrow;
    Engine::Ref<UIInteractive> parentNowInteractive;
    std::vector<Engine::Ref<UIInteractive>> parentInteractiveArr;

private:
    void TakeOverParentGrid(UICommon& owner);
    void GiveBackParentGrid(UICommon& owner);
    void PointArrow(float angle);

    bool enableFlag_ = true;
    bool reFocusPopupParent_ = true;
    bool recoverInfoFocusOnClose_ = false;
    // The saved cell and array are only worth giving back after an opening saved them.
    bool savedParentGrid_ = false;
};

}  // namespace Zeph
