/*
 * Opens a drop-down list of items as new scene objects under the UI root, and stores the chosen
 * text as the value. Show builds a panel with a background, one label per item and a highlight
 * sprite; hover, press and Navigate all move that sprite through Highlight, and OnFrame slides it.
 * Choose sets the value, which runs the callbacks, and then closes the list. The list's parts are
 * held by Ref and looked up again at each use, since they can be destroyed from elsewhere.
 */
#include "engine/ui/UIPopupList.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Types.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIFieldTypes.h"
#include "engine/ui/UIPopupListRow.h"
#include "engine/ui/UIRoot.h"

namespace Engine {

const ClassInfo& UIPopupList::StaticClass() {
    static const auto info = ComponentClass<UIPopupList>("UIPopupList")
                                 .Field<&UIPopupList::items>("items")
                                 .Field<&UIPopupList::value_>("value")
                                 .Field<&UIPopupList::font_>("font")
                                 .Field<&UIPopupList::bitmapFont_>("bitmapFont")
                                 .Field<&UIPopupList::fontSize_>("fontSize")
                                 .Field<&UIPopupList::textColor_>("textColor")
                                 .Field<&UIPopupList::backgroundColor_>("backgroundColor")
                                 .Field<&UIPopupList::highlightColor_>("highlightColor")
                                 .Field<&UIPopupList::atlas_>("atlas")
                                 .Field<&UIPopupList::backgroundSprite_>("backgroundSprite")
                                 .Field<&UIPopupList::highlightSprite_>("highlightSprite")
                                 .Field<&UIPopupList::padding_>("padding")
                                 .Field<&UIPopupList::popOffset_>("popOffset")
                                 .Build();
    return *info;
}

// Setting the value it already has calls nobody. The new value is stored before the callbacks run,
// so they can read it.
void UIPopupList::SetValue(std::string value) {
    if (value == value_) return;
    value_ = std::move(value);
    // A callback may change the list of callbacks or destroy the popup.
    const Ref<Component> self(this);
    // Iterating over a copy keeps the loop valid when a callback edits onChange; the edit counts
    // from the next change on.
    const auto callbacks = onChange;
    for (const auto& callback : callbacks) {
        if (!self) return;
        if (callback) callback();
    }
}

// A font size of 16 with a vertical padding of 4 gives 24. The minimum of 1 keeps rows from
// collapsing or stacking upwards.
int UIPopupList::RowHeight() const {
    return std::max(1, fontSize_ + 2 * static_cast<int>(std::lround(padding_.y)));
}

UIPanel* UIPopupList::ListPanel() const {
    const SceneObject* list = list_.Get();
    return list ? list->GetComponent<UIPanel>() : nullptr;
}

UILabel* UIPopupList::Row(int index) const {
    return index >= 0 && index < RowCount() ? rows_[static_cast<size_t>(index)].Get() : nullptr;
}

// Rows that have been destroyed are passed over, and -1 means the object is not a row of this
// list.
int UIPopupList::IndexOf(const SceneObject& row) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (const UILabel* label = rows_[i].Get(); label && &label->GetSceneObject() == &row) return static_cast<int>(i);
    return -1;
}

int UIPopupList::HighlightedIndex() const {
    const UILabel* row = highlighted_.Get();
    return row ? IndexOf(row->GetSceneObject()) : -1;
}

void UIPopupList::Click() {
    if (IsOpen())
        CloseSelf();
    else
        Show();
}

// Both checks come before anything is created, so a refused opening leaves no objects behind.
void UIPopupList::Show() {
    if (IsOpen()) return;
    SceneObject& self = GetSceneObject();
    if (items.empty()) {
        Log::Warning("Popup list '" + self.Name() + "' has no items to open");
        return;
    }
    const auto* widget = self.GetComponent<UIWidget>();
    UIRoot* root = self.GetComponentInParent<UIRoot>();
    if (!widget || !root) {
        Log::Warning("Popup list '" + self.Name() + "' has no widget under a UI root to open from");
        return;
    }
    World& world = Runtime::Get().GetWorld();
    SceneObject& list = world.CreateObject("Drop-down List", &root->GetTransform());
    list_ = &list;
    // Under the popup's widget as the last layout put it; the root's children are in root units.
    const Vector2 corner = widget->RootCorners()[0] + popOffset_;
    list.GetTransform().SetLocalPosition({corner.x, corner.y, 0});
    const UIPanel* ownPanel = widget->LastPanel() ? widget->LastPanel() : self.GetComponentInParent<UIPanel>();
    // One above the popup's own panel, so the list draws over it: a popup in a panel of depth 3
    // opens at 4.
    list.AddComponent<UIPanel>().SetDepth((ownPanel ? ownPanel->Depth() : 0) + 1);

    const int rowHeight = RowHeight();
    float widest = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        SceneObject& row = world.CreateObject("Row " + std::to_string(i), &list.GetTransform());
        // The label sits inside its row by the padding: with padding.y 4 and row height 24, row 2
        // is at y = -52.
        row.GetTransform().SetLocalPosition({padding_.x, -padding_.y - static_cast<float>(i) * static_cast<float>(rowHeight), 0});
        auto& label = row.AddComponent<UILabel>();
        label.SetPivot(UIPivot::TopLeft);
        label.SetOverflow(UILabelOverflow::ResizeFreely);
        // Text is drawn over the highlight at depth 1, which is over the background at 0.
        label.SetDepth(2);
        label.SetFont(font_);
        label.SetBitmapFontName(bitmapFont_);
        label.SetFontSize(fontSize_);
        label.SetColor(textColor_);
        label.SetText(items[i]);
        // Measuring lays the text out at once through the root above, so the row must already be
        // parented and its font, size and text set.
        widest = std::max(widest, label.PrintedSize().x);
        rows_.emplace_back(&label);
    }
    // At least as wide as the popup's widget: a widest text of 130.5 with padding.x 8 gives 147
    // when the widget is 120. The boxes wait for a second loop because this width is known only
    // after every row is measured.
    rowWidth_ = std::max(static_cast<float>(widget->Width()), std::ceil(widest + 2 * padding_.x));
    for (const Ref<UILabel>& label : rows_) {
        SceneObject& row = label->GetSceneObject();
        auto& box = row.AddComponent<UIBoxCollider>();
        box.SetAutoResize(false);
        box.SetSize({rowWidth_, static_cast<float>(rowHeight)});
        // Undoes the label's padding so that the boxes tile the list without gaps. With width 147,
        // padding 8 by 4 and height 24 the centre is (65.5, -8) from the label, which for row 0 is
        // (73.5, -12) in the list.
        box.SetCenter({rowWidth_ * 0.5f - padding_.x, padding_.y - static_cast<float>(rowHeight) * 0.5f});
        row.AddComponent<UIPopupListRow>(*this);
    }

    const auto sprite = [&](SceneObject& on, const std::string& name, const Color& color, int depth, int height) -> UISprite& {
        auto& s = on.AddComponent<UISprite>();
        s.SetAtlas(atlas_);
        s.SetSpriteName(name);
        s.SetType(UISpriteType::Sliced);
        s.SetPivot(UIPivot::TopLeft);
        // The cast loses nothing, since rowWidth_ is either a whole widget width or a rounded-up
        // one.
        s.SetDimensions(static_cast<int>(rowWidth_), height);
        s.SetColor(color);
        s.SetDepth(depth);
        return s;
    };
    sprite(list, backgroundSprite_, backgroundColor_, 0, rowHeight * RowCount());
    SceneObject& mark = world.CreateObject("Highlight", &list.GetTransform());
    highlight_ = &sprite(mark, highlightSprite_, highlightColor_, 1, rowHeight);
    // Stays hidden when no item equals the value; the first call to Highlight shows it.
    mark.SetActive(false);

    for (int i = 0; i < RowCount(); ++i)
        if (items[static_cast<size_t>(i)] == value_) {
            Highlight(Row(i), true);
            // With duplicate items only the first match is marked.
            break;
        }
}

// Moves the mark to a row, at once or as a slide. A null row, one from elsewhere or a closed list
// changes nothing.
void UIPopupList::Highlight(UILabel* row, bool instant) {
    if (!row || !IsOpen()) return;
    const int index = IndexOf(row->GetSceneObject());
    UISprite* mark = highlight_.Get();
    if (index < 0 || !mark) return;
    highlighted_ = row;
    SceneObject& object = mark->GetSceneObject();
    // Shown for the first time, it has nowhere to slide from.
    if (!object.ActiveSelf()) {
        object.SetActive(true);
        instant = true;
    }
    // The top of the row's box, without the text's padding: row 2 at height 24 gives -48.
    const float top = -static_cast<float>(index * RowHeight());
    // Starting from where the mark is now means a new target in mid-slide causes no jump.
    slideFrom_ = instant ? top : object.GetTransform().LocalPosition().y;
    slideTo_ = top;
    // A full slide time tells OnFrame that there is nothing left to move.
    slideTime_ = instant ? kHighlightSlide : 0;
    PlaceHighlight(instant ? 1.0f : 0.0f);
}

void UIPopupList::PlaceHighlight(float progress) {
    UISprite* mark = highlight_.Get();
    if (!mark) return;
    Transform& t = mark->GetTransform();
    t.SetLocalPosition({0, Mathf::Lerp(slideFrom_, slideTo_, progress), 0});
}

void UIPopupList::OnFrame() {
    if (!IsOpen() || slideTime_ >= kHighlightSlide) return;
    // Unscaled time keeps the slide running at normal speed while game time is slowed or stopped.
    slideTime_ += Time::UnscaledDeltaTime();
    PlaceHighlight(slideTime_ / kHighlightSlide);
}

void UIPopupList::OnItemHover(SceneObject& row, bool isOver) {
    // Leaving a row does nothing, so the last one stays marked and Submit can still choose it.
    if (isOver) Highlight(row.GetComponent<UILabel>(), false);
}

void UIPopupList::OnItemPress(SceneObject& row, bool isPressed) {
    if (isPressed) Highlight(row.GetComponent<UILabel>(), true);
}

void UIPopupList::Select(int index, bool instant) {
    if (UILabel* row = Row(index)) Highlight(row, instant);
}

void UIPopupList::Navigate(int rows) {
    if (rows_.empty()) return;
    const int last = RowCount() - 1;
    const int at = HighlightedIndex();
    // With nothing marked, moving forward starts at the first row and backward at the last.
    // Otherwise the step stops at the ends without wrapping: from row 3 of 5, a step of 5 lands on
    // row 4.
    const int next = at < 0 ? (rows > 0 ? 0 : last) : std::clamp(at + rows, 0, last);
    Highlight(Row(next), false);
}

void UIPopupList::Submit() {
    if (const int at = HighlightedIndex(); at >= 0) Choose(at);
}

void UIPopupList::Choose(int index) {
    const UILabel* row = Row(index);
    if (!row) return;
    const Ref<Component> self(this);
    // The text is copied into the argument, so a callback may take the rows down. It may also
    // close the list or destroy the popup, hence the test before closing.
    SetValue(row->Text());
    if (self && IsOpen()) CloseSelf();
}

void UIPopupList::CloseSelf() { TakeDown(); }

// The rows may be in the middle of telling the list about a click, so the list goes at the end of the
// frame; hidden now, it is neither drawn nor picked meanwhile.
void UIPopupList::TakeDown() {
    // All references are dropped before the list is destroyed, so the popup counts as closed
    // straight away and a second call finds no list.
    rows_.clear();
    highlighted_.Reset();
    highlight_.Reset();
    SceneObject* list = list_.Get();
    list_.Reset();
    if (!list) return;
    list->SetActive(false);
    // Without a runtime there is no world to ask, and the list is only hidden.
    if (Runtime* runtime = Runtime::TryGet()) runtime->GetWorld().Destroy(*list);
}

void UIPopupList::OnUIEvent(const UIEventData& data) {
    if (data.event == UIEvent::Click) Click();
}

}  // namespace Engine
