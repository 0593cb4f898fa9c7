#pragma once
// What the cards and illustrations pages of the system menu share: a fixed set of slots in the page
// template, the collection split into pages of that many entries, page buttons and the gamepad's
// triggers to turn pages, and a full view of the chosen entry.

#include <any>
#include <cstdint>
#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "screens/system/UISystemChild.h"
#include "ui/widgets/buttons/UIZephButton.h"

namespace Zeph {

class UICollectionGallery : public UISystemChild {
public:
    static constexpr const char* kBackButton = "键鼠/返回";

    // Template fields: UISystemChild's, and maxParent, maxTip, content, leftBtn, rightBtn.
    static const Engine::ClassInfo& StaticClass();

    void Init(const std::vector<std::any>& data) override;
    void Open() override;
    void OnTrigger(Engine::SceneObject* obj) override;
    void UIHoverOver(Engine::SceneObject* obj) override;
    void UIHoverOut(Engine::SceneObject* obj) override;
    void FocusSprite(Engine::SceneObject& obj, bool isFocus, bool pickOn) override;
    // With the full view shown, cancel closes only the view.
    bool HandlerClose() override;
    void OnFrame() override;

    void SwitchPage(int offset);
    void LeftPage() { SwitchPage(-1); }
    void RightPage() { SwitchPage(1); }
    void CloseMax();

    Engine::Ref<Engine::SceneObject> maxParent;
    Engine::Ref<Engine::SceneObject> maxTip;
    Engine::Ref<Engine::SceneObject> content;
    Engine::Ref<UIZephButton> leftBtn;
    Engine::Ref<UIZephButton> rightBtn;
    bool isViewingMax = false;
    int currentPage = 0;
    int pageCount = 0;
    std::vector<std::vector<int32_t>> pageList;

protected:
    // The page's own names for the shared parts.
    virtual Engine::UILabel* PageLine() const = 0;
    virtual std::vector<Engine::Ref<UIInteractive>>& Slots() = 0;
    virtual int& SlotsPerPage() = 0;

    // The entries to show, in order; read once at set-up.
    virtual std::vector<int32_t> ReadCollection() = 0;
    // Set-up of a non-empty collection before the slots are collected, and of each slot after.
    virtual void PrepareTemplate() {}
    virtual void PrepareSlot(Engine::SceneObject& /*slot*/) {}
    // The small-screen handheld layout of one slot.
    virtual void ScaleSlot(Engine::SceneObject& slot) = 0;
    // With a single page the page buttons go.
    virtual void RemovePageButtons() = 0;
    // Last step of a non-empty set-up.
    virtual void FinishInit(size_t /*entries*/) {}
    virtual void ShowEntry(UIInteractive& slot, int32_t id) = 0;
    virtual void FillMax(UIInteractive& slot) = 0;
    // The parts of a slot that take the focus material.
    virtual void FocusSlot(Engine::SceneObject& slot, bool isFocus) = 0;

    bool IsSlot(const Engine::SceneObject* obj);
};

}  // namespace Zeph
