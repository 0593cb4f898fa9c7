/*
 * Runs the life of a collection page whose entries and looks come from the derived class. Init
 * reads the entries once, binds the template's slots and splits the entries into pages by the
 * number of slots found. Open and the page turns go through SwitchPage, which hands the current
 * page's ids to the slots and the filled slots to the focus handling. Choosing a slot fills and
 * shows the full view, and isViewingMax then blocks further choices and gamepad page turns until
 * CloseMax.
 */
#include "screens/collections/UICollectionGallery.h"

#include <algorithm>

#include "core/startup/ZephConfig.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "screens/collections/CollectionPages.h"
#include "ui/HandleInput.h"
#include "ui/InputService.h"

namespace Zeph {

const Engine::ClassInfo& UICollectionGallery::StaticClass() {
    static const auto info = Engine::ComponentClass<UICollectionGallery>("Zeph.UICollectionGallery")
                                 .Base<UISystemChild>()
                                 .Field<&UICollectionGallery::maxParent>("maxParent")
                                 .Field<&UICollectionGallery::maxTip>("maxTip")
                                 .Field<&UICollectionGallery::content>("content")
                                 .Field<&UICollectionGallery::leftBtn>("leftBtn")
                                 .Field<&UICollectionGallery::rightBtn>("rightBtn")
                                 .Build();
    return *info;
}

void UICollectionGallery::Init(const std::vector<std::any>& data) {
    const Engine::Ref<UICollectionGallery> self(this);
    // The callbacks here hold a Ref and test it on each call, so a call does nothing once the Ref
    // no longer yields the page.
    mobileReleaseAction = [self](Engine::SceneObject*) {
        if (UICollectionGallery* page = self.Get()) page->CloseMax();
    };
    UISystemChild::Init(data);
    const std::vector<int32_t> entries = ReadCollection();
    // With no entries the slots stay unregistered and pageList stays empty.
    if (!entries.empty()) {
        PrepareTemplate();
        auto& slots = Slots();
        slots.clear();
        if (Engine::SceneObject* holder = content.Get())
            for (UIInteractive* slot : holder->GetComponentsInChildren<UIInteractive>(true)) {
                PrepareSlot(slot->GetSceneObject());
                if (ZephConfig::isSteamDeck) ScaleSlot(slot->GetSceneObject());
                RegisterAllEvent(*slot);
                slots.emplace_back(slot);
            }
        // The page size is whatever the template holds, not a fixed number, so the slots must be
        // gathered before the entries are split.
        SlotsPerPage() = static_cast<int>(slots.size());
        const size_t perPage = slots.size();
        pageCount = CollectionPages::PageCount(entries.size(), perPage);
        // With 6 slots, 7 entries give the buttons their handlers, while 6 entries fit on one page
        // and the buttons are removed.
        if (entries.size() > perPage) {
            if (UIZephButton* left = leftBtn.Get())
                left->RegisterMouseEvent(*this, [self] {
                    if (UICollectionGallery* page = self.Get()) page->LeftPage();
                });
            if (UIZephButton* right = rightBtn.Get())
                right->RegisterMouseEvent(*this, [self] {
                    if (UICollectionGallery* page = self.Get()) page->RightPage();
                });
        } else {
            RemovePageButtons();
        }
        pageList = CollectionPages::Split(entries, perPage, pageCount);
    }
    RigisterButtonObjectEvent(kBackButton, [self] {
        if (UICollectionGallery* page = self.Get()) page->CloseMax();
    });
    // Also runs for an empty collection, with 0, so the cards page can still write its owned and
    // total line.
    FinishInit(entries.size());
    Close();
}

void UICollectionGallery::Open() {
    UISystemChild::Open();
    // An offset of 0 asks for the current page again; currentPage is not reset, so the page last
    // viewed comes back.
    SwitchPage(0);
}

void UICollectionGallery::SwitchPage(int offset) {
    // Must come before pageList is indexed: when the turn is refused, nothing is redrawn and the
    // list is not touched.
    if (!CollectionPages::Turn(currentPage, pageCount, offset, leftBtn.Get(), rightBtn.Get())) return;
    CollectionPages::ShowPageLine(PageLine(), currentPage, pageCount);
    const auto& page = pageList[static_cast<size_t>(currentPage)];
    std::vector<UIInteractive*> shown;
    const auto& slots = Slots();
    for (size_t k = 0; k < slots.size(); ++k) {
        UIInteractive* slot = slots[k].Get();
        if (!slot) continue;
        // A last page of 2 entries in 6 slots shows the first two slots and hides the other four,
        // which are also kept out of the focus list.
        slot->GetSceneObject().SetActive(k < page.size());
        if (k >= page.size()) continue;
        slot->id = static_cast<uint32_t>(page[k]);
        ShowEntry(*slot, page[k]);
        shown.push_back(slot);
    }
    InteractiveUIInit(shown, ZephConfig::handlerActive);
}

// Compares by identity with the registered slots, so null, objects without an interactive part and
// other interactive parts, such as buttons, give false.
bool UICollectionGallery::IsSlot(const Engine::SceneObject* obj) {
    const UIInteractive* cell = obj ? obj->GetComponent<UIInteractive>() : nullptr;
    if (!cell) return false;
    const auto& slots = Slots();
    return std::any_of(slots.begin(), slots.end(),
                       [cell](const Engine::Ref<UIInteractive>& s) { return s.Get() == cell; });
}

void UICollectionGallery::OnTrigger(Engine::SceneObject* obj) {
    // Passing IsSlot also guarantees that the component dereferenced below exists.
    if (isViewingMax || !IsSlot(obj)) return;
    StopAllRoutines();
    // The view is filled before it is shown, so it does not appear with the previous entry.
    FillMax(*obj->GetComponent<UIInteractive>());
    if (Engine::SceneObject* view = maxParent.Get()) view->SetActive(true);
    isViewingMax = true;
}

// Harmless when the view is not shown, which lets the back button and the mobile release call it
// without asking first.
void UICollectionGallery::CloseMax() {
    if (Engine::SceneObject* view = maxParent.Get()) view->SetActive(false);
    isViewingMax = false;
}

bool UICollectionGallery::HandlerClose() {
    if (!isViewingMax) return true;
    CloseMax();
    return false;
}

void UICollectionGallery::OnFrame() {
    if (ZephConfig::MobileMode()) return;
    InputKey();
    if (isViewingMax) {
        // Cancel reaches the menu, which asks HandlerClose; only confirm is this page's own.
        if (InputService::CheckUIOK()) CloseMax();
        // Stops here so that the triggers do not turn pages behind the view, and the confirm that
        // closes it does not use a slot in the same frame.
        return;
    }
    if (InputService::CheckUIOK())
        if (UIInteractive* cell = NowUIInteractive()) cell->Use();
    if (HandleInput::GetLTDown()) LeftPage();
    if (HandleInput::GetRTDown()) RightPage();
}

void UICollectionGallery::UIHoverOver(Engine::SceneObject* obj) {
    if (IsSlot(obj))
        HandleUIInteractive(obj->GetComponent<UIInteractive>());
    else
        UIFocus(obj, true, false);
}

void UICollectionGallery::UIHoverOut(Engine::SceneObject* obj) {
    // Objects that are not slots only lose the focus look; the current cell is left alone.
    if (!IsSlot(obj)) {
        UIFocus(obj, false, false);
        return;
    }
    obj->GetComponent<UIInteractive>()->EndPitchOn();
    // Once the pointer has left the slot no cell is current, so a confirm does not use the slot
    // just left.
    SetNowUIInteractive(nullptr, false);
}

void UICollectionGallery::FocusSprite(Engine::SceneObject& obj, bool isFocus, bool pickOn) {
    if (IsSlot(&obj))
        FocusSlot(obj, isFocus);
    else
        UISystemChild::FocusSprite(obj, isFocus, pickOn);
}

}  // namespace Zeph
