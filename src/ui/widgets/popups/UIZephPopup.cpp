/*
 * Lends the owning panel's focus grid to the list while it is open. Show opens the toolkit list,
 * then TakeOverParentGrid saves the panel's cells and focus and installs one cell per row;
 * CloseSelf reverses this through GiveBackParentGrid. The savedParentGrid_ flag pairs the two, so
 * a grid is given back once per takeover. Init has to come first, since it supplies the owner, the
 * collider and the arrow.
 */
#include "ui/widgets/popups/UIZephPopup.h"

#include <any>
#include <memory>

#include "core/startup/ZephConfig.h"
#include "data/resources/AtlasService.h"
#include "engine/assets/Font.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/UISprite.h"
#include "ui/UICommon.h"
#include "ui/focus/UIInteractivePopupItem.h"
#include "world/AudioSystem.h"

namespace Zeph {

using Engine::SceneObject;

const Engine::ClassInfo& UIZephPopup::StaticClass() {
    static const auto info = Engine::ComponentClass<UIZephPopup>("Zeph.UIZephPopup")
                                 .Base<Engine::UIPopupList>()
                                 .Field<&UIZephPopup::enableFlag_>("enableFlag")
                                 .Field<&UIZephPopup::reFocusPopupParent_>("reFocusPopupParent")
                                 .Field<&UIZephPopup::recoverInfoFocusOnClose_>("recoverInfoFocusOnClose")
                                 .Build();
    return *info;
}

void UIZephPopup::Init(UICommon* owner) {
    uiParent = owner;
    boxCollider2D = GetSceneObject().GetComponent<Engine::UIBoxCollider>();
    // The arrow is optional: without this child the reference stays empty and PointArrow does
    // nothing.
    if (Engine::Transform* child = GetTransform().Find("arrow")) {
        arrow = &child->GetSceneObject();
        child->GetSceneObject().SetActive(true);
    }
    SetTextColor(ZephConfig::uiLabelNormalColor);
    // Font size, offset and padding are read, scaled and written back, so Init should run once per
    // list. At a rate of 1.5 a padding of 10 becomes 15, and a second call would make it 22.5.
    SetFontSize(ZephConfig::GetScaleSize(FontSize(), 0));
    const float rate = ZephConfig::GetScaleRate();
    SetPopOffset(PopOffset() * rate);
    SetPadding(Padding() * rate);
}

void UIZephPopup::Active(bool flag) {
    enableFlag_ = flag;
    if (Engine::UIBoxCollider* box = boxCollider2D.Get()) box->SetEnabled(flag);
    // Without an owner the flag and the collider still change; only the greyed look is skipped.
    if (!uiParent) return;
    UICommon::DisableLabel(GetSceneObject(), !flag);
    UICommon::DisableSprite(GetSceneObject(), !flag);
}

void UIZephPopup::Click() {
    // The switched-off collider stops only pointer input, so clicks made from code are checked
    // here.
    if (enableFlag_) UIPopupList::Click();
}

void UIZephPopup::PickOn(int index) {
    Select(index, false);
}

void UIZephPopup::EndPickOn(int index) {
    if (Engine::UILabel* row = Row(index)) SetItemFocus(&row->GetSceneObject(), false);
}

void UIZephPopup::OnItemHover(SceneObject& row, bool isOver) {
    UIPopupList::OnItemHover(row, isOver);
    // Passes the hover on to the panel, so that it learns which row the pointer is over.
    if (UICommon* owner = uiParent.Get()) owner->UIHoverOver(&row);
}

void UIZephPopup::OnItemPress(SceneObject& row, bool isPressed) {
    UIPopupList::OnItemPress(row, isPressed);
    // Plays on the press and not on the release, so one click sounds once.
    if (isPressed) AudioSystem::PlayEffect(kOpenSound);
}

void UIZephPopup::Highlight(Engine::UILabel* row, bool instant) {
    UIPopupList::Highlight(row, instant);
    // Asks the list which row is highlighted after the base call, as the row passed in may be null
    // or may not be the one that ended up highlighted.
    if (Engine::UILabel* highlighted = HighlightedRow()) SetItemFocus(&highlighted->GetSceneObject(), true);
}

void UIZephPopup::PointArrow(float angle) {
    if (SceneObject* shown = arrow.Get()) shown->GetTransform().SetLocalEulerAngles({0, 0, angle});
}

void UIZephPopup::Show() {
    // Open already, the panel's grid is the rows': taking it over again would save those as the panel's.
    if (IsOpen()) return;
    UIPopupList::Show();
    // The toolkit may decline to open the list. Checking again keeps the collider, the arrow and
    // the panel's grid untouched in that case.
    if (!IsOpen() || !ListPanel()) return;
    // Off while the list is open; CloseSelf turns it on again. Both test enableFlag_, so closing
    // never re-enables the collider of a greyed list.
    if (Engine::UIBoxCollider* box = boxCollider2D.Get(); box && enableFlag_) box->SetEnabled(false);
    PointArrow(kArrowOpen);
    AudioSystem::PlayEffect(kOpenSound);
    if (UICommon* owner = uiParent.Get()) TakeOverParentGrid(*owner);
}

void UIZephPopup::TakeOverParentGrid(UICommon& owner) {
    std::vector<UIInteractive*> cells;
    for (int i = 0; i < RowCount(); ++i) {
        Engine::UILabel& row = *Row(i);
        // itemData may be shorter than the list, and the pointer form of any_cast gives null for
        // an item of another type, so such rows keep the list's font.
        if (static_cast<size_t>(i) < itemData.size())
            if (const auto* font =
                    std::any_cast<std::shared_ptr<const Engine::Font>>(&itemData[static_cast<size_t>(i)])) {
                // A row in a font of its own: the list's bitmap font name would win over it.
                row.SetBitmapFontName({});
                row.SetFont(*font);
            }
        InitLabel(row);
        auto& cell = row.GetSceneObject().AddComponent<UIInteractivePopupItem>();
        cell.parentPopup = this;
        // The row index is the cell's vertical position, which makes the rows a single column: row
        // 0 has y 0, row 3 has y 3.
        cell.y = i;
        owner.RegisterHandleEvent(cell);
        cells.push_back(&cell);
    }
    // The focus may be on another cell when the list opens, for example after a mouse click. That
    // cell drops its focus look and the popup's own cell takes over, so the focus saved below, and
    // returned on closing, is the popup's.
    if (reFocusPopupParent_) {
        UIInteractive* own = GetSceneObject().GetComponentInParent<UIInteractive>();
        UIInteractive* now = owner.NowUIInteractive();
        if (own && now && own != now) {
            now->EndPitchOn();
            owner.SetNowUIInteractive(own, false);
        }
    }
    // Both must be saved before the calls below clear the focus and hand the panel the row cells.
    parentNowInteractive = owner.NowUIInteractive();
    parentInteractiveArr = owner.interactives;
    savedParentGrid_ = true;
    owner.SetNowUIInteractive(nullptr, false);
    owner.InteractiveUIInit(cells, false);
    // The look is applied first and the field is then written directly, so the panel's focus
    // starts on the highlighted row without going through SetNowUIInteractive.
    if (Engine::UILabel* highlighted = HighlightedRow()) {
        SetItemFocus(&highlighted->GetSceneObject(), true);
        owner.nowUIInteractive = highlighted->GetSceneObject().GetComponent<UIInteractivePopupItem>();
    }
}

void UIZephPopup::CloseSelf() {
    UIPopupList::CloseSelf();
    if (Engine::UIBoxCollider* box = boxCollider2D.Get(); box && enableFlag_) box->SetEnabled(true);
    PointArrow(kArrowClosed);
    // Optional, for lists whose own label should lose its focus colour once they close.
    if (recoverInfoFocusOnClose_) SetInfoFocus(false);
    // The flag is false if the opening never reached the takeover, or if the grid was already
    // given back, so a repeated close leaves the panel alone.
    if (UICommon* owner = uiParent.Get(); owner && savedParentGrid_) GiveBackParentGrid(*owner);
}

void UIZephPopup::GiveBackParentGrid(UICommon& owner) {
    savedParentGrid_ = false;
    // The focus still points at a row's cell here, so it is cleared before the panel's own cells
    // return.
    owner.SetNowUIInteractive(nullptr, false);
    std::vector<UIInteractive*> cells;
    cells.reserve(parentInteractiveArr.size());
    for (const auto& cell : parentInteractiveArr) cells.push_back(cell.Get());
    owner.InteractiveUIInit(cells, false);
    // The panel's cell never lost its look while the list was open: it is only handed back.
    owner.nowUIInteractive = parentNowInteractive;
}

void UIZephPopup::MarkSelected(Engine::UILabel& label) {
    static constexpr int kSize = 25;
    static constexpr float kHalf = kSize * 0.5f, kInset = -3;
    // Each call creates another marker object under the label, so call it once per row and
    // opening.
    SceneObject& marker = Engine::Runtime::Get().GetWorld().CreateObject("选中", &label.GetTransform());
    marker.GetTransform().SetLocalScale({1, 1, 1});
    auto& sprite = marker.AddComponent<Engine::UISprite>();
    sprite.SetDepth(2);
    sprite.SetAtlas(AtlasService::Instance().GetAtlasRelative("系统"));
    sprite.SetSpriteName("猫爪");
    sprite.SetDimensions(kSize, kSize);
    sprite.SetColor(ZephConfig::uiIconFocusColor);
    // Held to the row's right edge, a little inside it, at the row's middle.
    const Engine::Ref<SceneObject> row(&label.GetSceneObject());
    // The offsets put the marker's centre 3 units inside the right edge: it runs from -15.5 to 9.5
    // around that edge, 25 wide, and from -12.5 to 12.5 around the row's middle.
    sprite.leftAnchor = {row, 1, kInset - kHalf};
    sprite.rightAnchor = {row, 1, kInset + kHalf};
    sprite.bottomAnchor = {row, 0.5f, -kHalf};
    sprite.topAnchor = {row, 0.5f, kHalf};
}

}  // namespace Zeph
