/*
 * Lays out and fills a framed text box. Init stores the measures and flags, finds the child
 * objects by name and ends in Resize, which turns a width and a height into positions measured
 * from the box's centre. Resize can run again by itself later, because it reads only what Init
 * left in the fields. SetInfo and AddInfo write the texts, and scrolling goes through the value of
 * the bar, from 0 at the top to 1 at the bottom. Parts the template lacks are skipped by null
 * tests.
 */
#include "ui/widgets/describe/UIDescribe.h"

#include "core/util/ZephHelper.h"
#include "data/resources/AtlasService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/ui/UIFieldTypes.h"
#include "engine/ui/UIPanel.h"
#include "ui/UIBase.h"

namespace Zeph {

namespace {

template <typename T>
T* ChildComponent(const Engine::Transform& box, std::string_view name) {
    // A missing child and a child without the component both give null, so the Ref filled from it
    // is empty and later steps pass over the part.
    const Engine::Transform* child = box.Find(name);
    return child ? child->GetSceneObject().GetComponent<T>() : nullptr;
}

// Accepts null, as Place does, so callers can hand over optional parts untested.
void Show(Engine::Component* component, bool flag) {
    if (component) component->GetSceneObject().SetActive(flag);
}

void Place(Engine::Component* component, float x, float y, float z = 0) {
    if (component) component->GetTransform().SetLocalPosition({x, y, z});
}

float F(int value) { return static_cast<float>(value); }

}  // namespace

const Engine::ClassInfo& UIDescribe::StaticClass() {
    static const auto info = Engine::ComponentClass<UIDescribe>("Zeph.UIDescribe")
                                 .Field<&UIDescribe::titleLabel>("titleLabel")
                                 .Field<&UIDescribe::describeLabel>("describeLabel")
                                 .Field<&UIDescribe::splitTop>("splitTop")
                                 .Field<&UIDescribe::splitBottom>("splitBottom")
                                 .Field<&UIDescribe::bgTexture>("bgTexture")
                                 .Field<&UIDescribe::buttonGrid>("buttonGrid")
                                 .Field<&UIDescribe::closeBtn>("closeBtn")
                                 .Field<&UIDescribe::bgArr>("bgArr")
                                 .Field<&UIDescribe::titleFontSize>("titleFontSize")
                                 .Field<&UIDescribe::contentFontSize>("contentFontSize")
                                 .Field<&UIDescribe::titleHeight>("titleHeight")
                                 .Field<&UIDescribe::scrollSpaceX>("scrollSpaceX")
                                 .Field<&UIDescribe::scrollSpaceY>("scrollSpaceY")
                                 .Field<&UIDescribe::barColor>("barColor")
                                 .Build();
    return *info;
}

// Must run before the texts are set, since it gives the labels their font sizes and scaling flags.
// The border widths set here replace the defaults of the fields.
void UIDescribe::Init(int panelDepth, int bgWidth_, int bgHeight_, int bgIndex, bool hasTitle_, int titleHeight_,
                      int fontSize, int iconSize_, bool hasButton_, bool hasMask, bool forbiddenScale,
                      UIBase* closeParentUI) {
    contentFontSize = fontSize;
    borderSpaceY = 10;
    borderSpaceXLeft = 45;
    borderSpaceXRight = 25;
    // Only the icon and title sizes are scaled here. The box's width and height go to Resize
    // unscaled, together with the same flag, so that they are scaled once and not twice.
    if (!forbiddenScale) {
        iconSize_ = ZephConfig::GetScaleSize(iconSize_, 0);
        titleHeight_ = ZephConfig::GetScaleSize(titleHeight_, 0);
    }
    iconSize = iconSize_;
    titleHeight = titleHeight_;
    hasTitle = hasTitle_;
    hasButton = hasButton_;
    hasClose = closeParentUI != nullptr;
    // The button row borrows its height from the title: a title height of 60 gives 70. Without
    // buttons it is 0, which lets Resize use it in its sums without asking for hasButton.
    bottomHeight = hasButton ? titleHeight + 10 : 0;

    if (auto* panel = GetSceneObject().GetComponent<Engine::UIPanel>()) panel->SetDepth(panelDepth);
    if (Engine::UITexture* bg = bgTexture.Get()) {
        Show(bg, bgIndex >= 0);
        // A style past the pictures the template has keeps the template's own.
        if (bgIndex >= 0 && static_cast<size_t>(bgIndex) < bgArr.size()) bg->SetTexture(bgArr[bgIndex]);
    }
    Show(titleLabel.Get(), hasTitle);
    Show(splitTop.Get(), hasTitle);
    if (ZephLabelMono* title = titleLabel.Get(); title && hasTitle) {
        if (Engine::UILabel* label = title->label.Get()) label->SetFontSize(titleFontSize);
        title->forbiddenScale = forbiddenScale;
    }
    if (ZephLabelMono* body = describeLabel.Get()) {
        if (Engine::UILabel* label = body->label.Get()) label->SetFontSize(contentFontSize);
        body->forbiddenScale = forbiddenScale;
        // The body label gets the unscaled size and the flag, and its refresh is run later by
        // SetInfo.
        body->defaultFontSize = contentFontSize;
    }
    Show(splitBottom.Get(), hasButton);
    Show(buttonGrid.Get(), hasButton);

    const Engine::Transform& box = GetTransform();
    // The children from here on are not template fields and have to be found by name. The icons
    // must be found before HideIcon, which would otherwise have nothing to hide.
    iconSprite = ChildComponent<Engine::UISprite>(box, "iconSprite");
    iconTexture = ChildComponent<Engine::UITexture>(box, "iconTexture");
    HideIcon();
    // With a size of 0 the icons keep the template's dimensions, and Resize does not place them
    // either. The casts give the two pointers the one type that a braced list needs.
    if (iconSize > 0)
        for (Engine::UIWidget* icon : {static_cast<Engine::UIWidget*>(iconSprite.Get()),
                                       static_cast<Engine::UIWidget*>(iconTexture.Get())})
            if (icon) icon->SetDimensions(iconSize, iconSize);

    scrollView = ChildComponent<Engine::UIScrollView>(box, "ScrollView");
    scrollBar = ChildComponent<Engine::UIScrollBar>(box, "ScrollBar");
    if (Engine::UIScrollView* view = scrollView.Get())
        if (Engine::UIPanel* panel = view->Panel()) {
            // One above the box's own panel, so the scrolling text is drawn over the background.
            panel->SetDepth(panelDepth + 1);
            panel->SetClipSoftness({0, 25});
        }
    dragCollider = ChildComponent<Engine::UIBoxCollider>(box, "dragBox");
    // The small depth is the opposite of the close button's -0.001, which keeps the two off the
    // same plane where they overlap.
    Place(dragCollider.Get(), 0, 0, 0.001f);

    if (Engine::SceneObject* close = closeBtn.Get()) {
        close->SetActive(hasClose);
        // hasClose is true only when closeParentUI is not null, and this dereference rests on
        // that.
        if (hasClose) WireClose(*closeParentUI);
    }
    const Engine::Transform* maskChild = box.Find("mask");
    mask = maskChild ? &maskChild->GetSceneObject() : nullptr;
    if (Engine::SceneObject* dim = mask.Get()) dim->SetActive(hasMask);

    // Has to come last: it reads the measures, the flags and the child refs set above.
    Resize(bgWidth_, bgHeight_, forbiddenScale);
}

// Needs closeBtn to be set, which Init tests before calling. The touch action holds a Ref to the
// panel and tests it when it runs, so a panel that is gone by then is passed over.
void UIDescribe::WireClose(UIBase& target) {
    Engine::SceneObject& close = *closeBtn;
    if (ZephConfig::MobileMode()) {
        target.RegisterPressReleaseAction(close, [panel = Engine::Ref<UIBase>(&target)](Engine::SceneObject* button) {
            if (UIBase* owner = panel.Get()) owner->Close(button);
        });
        return;
    }
    target.RegisterMouseEvent(close, Engine::UIHandler::Close);
}

// Figures in the comments below follow one box: 800 by 600 unscaled, title height 60, buttons, an
// icon of 100, borders 45, 25 and 10, scroll spaces 20 and 0.
void UIDescribe::Resize(int bgWidth_, int bgHeight_, bool ignoreScale) {
    if (!ignoreScale) {
        bgWidth_ = ZephConfig::GetScaleSize(bgWidth_, 0);
        bgHeight_ = ZephConfig::GetScaleSize(bgHeight_, 0);
    }
    // Stored after scaling, so SetAnchorGo later works from the size really shown.
    bgWidth = bgWidth_;
    bgHeight = bgHeight_;
    const int w = bgWidth, h = bgHeight;
    if (Engine::UITexture* bg = bgTexture.Get()) bg->SetDimensions(w, h);
    // The width shared by the text, the separators and the clip: 800 - 40 - 45 - 25 = 690.
    const int iw = w - 2 * scrollSpaceX - borderSpaceXLeft - borderSpaceXRight;

    // The title's centre lands at 300 - (10 + 30) = 260 and its separator at 300 - 10 - 60 = 230.
    if (hasTitle) {
        Place(titleLabel.Get(), 0, F(h / 2 - (borderSpaceY + titleHeight / 2)));
        Place(splitTop.Get(), 0, F(h / 2 - borderSpaceY - titleHeight));
        if (Engine::UITexture* split = splitTop.Get()) split->SetWidth(iw);
    }
    if (ZephLabelMono* body = describeLabel.Get()) {
        if (Engine::UILabel* label = body->label.Get()) label->SetWidth(iw);
        // At -345 the label's origin stands at the left end of a 690 wide area centred on the
        // scroll view.
        Place(body, F(-(iw / 2)), 0);
    }
    if (hasButton) {
        // The lower separator lands at 10 - 300 + 70 = -220, and the grid half a row beneath it at
        // -255. Cells of half the box's width leave room for two buttons side by side.
        const int y = borderSpaceY + (-h) / 2 + bottomHeight;
        Place(splitBottom.Get(), 0, F(y));
        if (Engine::UITexture* split = splitBottom.Get()) split->SetWidth(iw);
        if (Engine::UIGrid* grid = buttonGrid.Get()) {
            grid->SetCellSize(F(w / 2), grid->CellHeight());
            Place(grid, 0, F(y - bottomHeight / 2));
        }
    }
    if (iconSize > 0) {
        const int s = iconSize;
        // Places the icon's centre near the lower right corner, above the button row: x = 350 - 25
        // = 325 and y = 10 - 250 + 70 - 20 = -190.
        iconPos = {F((w - s) / 2 - borderSpaceXRight), F(borderSpaceY + (s - h) / 2 + bottomHeight - 20), 0};
        Place(iconSprite.Get(), iconPos.x, iconPos.y);
        Place(iconTexture.Get(), iconPos.x, iconPos.y);
    }

    // The clip fills the space between the separators. Its centre is (70 - 60) / 2 = 5 and its
    // height 600 - 20 - 60 - 70 = 450, so it runs from -220 to 230, just where they stand.
    // titleHeight is taken off even when no title is shown, so a box without one gets the full
    // height only if it was given 0.
    const int cy = (bottomHeight - titleHeight) / 2;
    const int ch = h - 2 * (scrollSpaceY + borderSpaceY) - titleHeight - bottomHeight;
    if (Engine::UIScrollView* view = scrollView.Get()) {
        Place(view, F(borderSpaceXLeft - borderSpaceXRight), 0);
        if (Engine::UIPanel* panel = view->Panel()) {
            panel->SetClipOffset({0, F(cy)});
            panel->SetClipRegion({0, 0, F(iw), F(ch)});
        }
        // Putting the view back at rest left the text where it stood under the old clip: the bar's value
        // places it under the new one, so a box resized after its text keeps the text in its frame.
        if (const Engine::UIScrollBar* bar = scrollBar.Get()) view->SetDragAmount(0, bar->Value());
    }
    if (Engine::UIBoxCollider* drag = dragCollider.Get()) {
        drag->SetSize({F(iw), F(ch)});
        drag->SetCenter({0, F(cy)});
    }
    if (Engine::UIScrollBar* bar = scrollBar.Get()) {
        Place(bar, F(w / 2 - borderSpaceXRight + 1), F(cy));
        // The same sum as ch, so the bar is as long as the clip is high.
        const int barHeight = h - titleHeight - bottomHeight - 2 * (borderSpaceY + scrollSpaceY);
        for (Engine::UISprite* sprite : bar->GetSceneObject().GetComponentsInChildren<Engine::UISprite>(true)) {
            sprite->SetHeight(barHeight);
            sprite->SetColor(barColor);
        }
    }
    if (Engine::SceneObject* close = closeBtn.Get(); close && hasClose) {
        // Half the title height in from the corner: x = -30 + 400 - 25 = 345 and y = -30 + 300 -
        // 10 = 260, level with the title's centre.
        const int c = -(titleHeight / 2);
        close->GetTransform().SetLocalPosition(
            {F(c + w / 2 - borderSpaceXRight), F(c + h / 2 - borderSpaceY), -0.001f});
        // Touch devices get a fixed enlargement in place of the screen's scale rate.
        const float scale = ZephConfig::MobileMode() ? kTouchCloseScale : ZephConfig::GetScaleRate();
        close->GetTransform().SetLocalScale({scale, scale, scale});
    }
}

// The order matters: the labels are refreshed before the view is reset, so it rests on the new
// text, and Reposition sets the bar to 0, so the centred value of 0.5 has to follow it.
void UIDescribe::SetInfo(const std::string& title, const std::string& content, bool center) {
    ZephLabelMono* titleMono = titleLabel.Get();
    ZephLabelMono* body = describeLabel.Get();
    if (body && center)
        if (Engine::UILabel* label = body->label.Get()) label->SetAlignment(Engine::UILabelAlignment::Center);
    if (titleMono)
        if (Engine::UILabel* label = titleMono->label.Get()) label->SetText(ZephHelper::BoldText(title));
    if (body)
        if (Engine::UILabel* label = body->label.Get()) label->SetText(content);
    if (titleMono) titleMono->RefreshText();
    if (body) body->RefreshText();
    Reposition();
    SetBar(center ? 0.5f : 0);
    if (!titleMono) return;
    Engine::UILabel* label = titleMono->label.Get();
    const Engine::Transform* bgChild = titleMono->GetTransform().Find("bg");
    auto* bg = bgChild ? bgChild->GetSceneObject().GetComponent<Engine::UITexture>() : nullptr;
    if (!label || !bg) return;
    // The width read next must belong to the new text, so the label is brought up to date first. A
    // title 200 wide gets a background of 230.
    label->UpdateNow();
    bg->SetWidth(label->Width() + 30);
}

// Appends to what the label holds and leaves the bar alone; a caller that wants the new text in
// view calls ScrollToBottom afterwards.
void UIDescribe::AddInfo(std::string_view content) {
    ZephLabelMono* body = describeLabel.Get();
    Engine::UILabel* label = body ? body->label.Get() : nullptr;
    if (label) label->SetText(label->Text() + ZephHelper::WrapLine(content));
}

// Bold is applied first and so lies inside the colour; the plain overload then wraps the finished
// piece as a line.
void UIDescribe::AddInfo(std::string_view content, const Engine::Color& color, bool bold) {
    const std::string text = bold ? ZephHelper::BoldText(content) : std::string(content);
    AddInfo(ZephHelper::ColorTextWidget(text, color));
}

void UIDescribe::Reposition() {
    if (Engine::UIScrollView* view = scrollView.Get()) view->ResetPosition();
    SetBar(0);
}

// Ends at the last line when the text is longer than the clip, and at the top when it all fits.
void UIDescribe::RepositionTopToBottom() {
    if (Engine::UIScrollView* view = scrollView.Get()) view->ResetPosition();
    SetBar(ContentCanMove() ? 1.0f : 0.0f);
}

// Unlike RepositionTopToBottom, this leaves both view and bar untouched when the text fits.
void UIDescribe::ScrollToBottom() {
    if (ContentCanMove()) SetBar(1);
}

// A positive vr moves toward the top: a bar at 0.5 with vr 0.1 goes to 0.4. A bar without an
// enabled collider ignores the call.
void UIDescribe::Scroll(float vr) {
    Engine::UIScrollBar* bar = scrollBar.Get();
    if (vr == 0 || !bar) return;
    const auto* collider = bar->GetSceneObject().GetComponent<Engine::UIBoxCollider>();
    if (!collider || !collider->Enabled()) return;
    bar->SetValue(bar->Value() - vr);
}

// The rectangles are read only after Bounds has filled them. Without a view or bounds the answer
// is no, and content exactly as large as the clip cannot move either.
bool UIDescribe::ContentCanMove() const {
    const Engine::UIScrollView* view = scrollView.Get();
    Engine::Rect content, clip;
    if (!view || !view->Bounds(content, clip)) return false;
    return content.width > clip.width || content.height > clip.height;
}

void UIDescribe::SetBar(float value) {
    if (Engine::UIScrollBar* bar = scrollBar.Get()) bar->SetValue(value);
}

void UIDescribe::HideIcon() {
    Show(iconSprite.Get(), false);
    Show(iconTexture.Get(), false);
}

// Neither icon setter hides the other icon, so a caller changing from one kind to the other calls
// HideIcon first.
void UIDescribe::SetIconTexture(std::shared_ptr<const Engine::Texture> texture) {
    Engine::UITexture* icon = iconTexture.Get();
    if (!icon) return;
    icon->SetTexture(std::move(texture));
    Show(icon, true);
}

void UIDescribe::SetIconSprite(std::string_view atlasName, std::string_view spriteName) {
    Engine::UISprite* icon = iconSprite.Get();
    if (!icon) return;
    // The atlas is fetched only when its name differs from the one in place, so changing sprites
    // within an atlas costs no lookup.
    if (!icon->Atlas() || icon->Atlas()->Name() != atlasName)
        icon->SetAtlas(AtlasService::Instance().GetAtlasRelative(atlasName));
    icon->SetSpriteName(std::string(spriteName));
    Show(icon, true);
}

void UIDescribe::SetButton(Engine::Transform& button) {
    Engine::UIGrid* grid = buttonGrid.Get();
    if (!grid) return;
    button.SetParent(&grid->GetTransform(), false);
    // Clears whatever offset and scale the button had under its old parent; the grid then lays out
    // its children with the new one among them.
    button.SetLocalPosition({0, 0, 0});
    button.SetLocalScale({1, 1, 1});
    grid->Reposition();
}

// For the 800 by 600 box, top left is (-365, 290) and bottom right (365, -255). The corner is
// worked out once, so a Resize afterwards does not move the object and the caller has to anchor it
// again.
void UIDescribe::SetAnchorGo(Engine::Transform& go, const Engine::Vector3& offset, Engine::UIPivot side) {
    go.SetParent(&GetTransform(), false);
    Engine::Vector3 corner;
    if (side == Engine::UIPivot::TopLeft)
        corner = {F((borderSpaceXLeft + borderSpaceXRight - bgWidth) / 2), F(bgHeight / 2 - borderSpaceY), 0};
    else if (side == Engine::UIPivot::BottomRight)
        corner = {F((bgWidth - borderSpaceXLeft - borderSpaceXRight) / 2),
                  F(borderSpaceY + (bottomHeight - bgHeight) / 2), 0};
    go.SetLocalPosition(offset + corner);
}

void UIDescribe::RefitGo(Engine::Transform& go) { go.SetParent(&GetTransform(), false); }

}  // namespace Zeph
