#pragma once
// A drop-down list: a value chosen from rows of text. Opened (a click on its hit box, or Show), it builds
// its list under the UI root: a panel drawn just above the popup's own panel, holding a background, a
// highlight and one label per row, hung under the popup's widget by the pop offset. A row is highlighted
// when the pointer is over it or the list is moved through (Navigate), and chosen when clicked (or
// Submit): the value becomes its text, the change callbacks run and the list closes. A popup with no
// rows opens nothing and logs why. The game's drop-downs derive from it and take over its hooks.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/events/UIEventListener.h"

namespace Engine {

class UIPopupList : public Component, public UIEventListener {
public:
    // How long a highlight that is not instant takes to slide to its row, in unscaled seconds.
    static constexpr float kHighlightSlide = 0.1f;

    // Template fields: items, value, font, bitmapFont, fontSize, textColor, backgroundColor,
    // highlightColor, atlas, backgroundSprite, highlightSprite, padding, popOffset.
    static const ClassInfo& StaticClass();

    std::vector<std::string> items;
    // Whatever a caller keeps with each row, by row; shorter than the items where rows carry nothing.
    std::vector<std::any> itemData;
    std::vector<std::function<void()>> onChange;

    const std::string& Value() const { return value_; }
    // Runs the change callbacks when the value changed.
    void SetValue(std::string value);

    const std::shared_ptr<Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<const Font> font) { font_ = std::const_pointer_cast<Font>(std::move(font)); }
    const std::string& BitmapFontName() const { return bitmapFont_; }
    void SetBitmapFontName(std::string name) { bitmapFont_ = std::move(name); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    const Color& TextColor() const { return textColor_; }
    void SetTextColor(const Color& color) { textColor_ = color; }
    const Color& BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }
    const Color& HighlightColor() const { return highlightColor_; }
    void SetHighlightColor(const Color& color) { highlightColor_ = color; }
    const std::shared_ptr<UIAtlas>& Atlas() const { return atlas_; }
    void SetAtlas(std::shared_ptr<UIAtlas> atlas) { atlas_ = std::move(atlas); }
    const std::string& BackgroundSprite() const { return backgroundSprite_; }
    void SetBackgroundSprite(std::string name) { backgroundSprite_ = std::move(name); }
    const std::string& HighlightSprite() const { return highlightSprite_; }
    void SetHighlightSprite(std::string name) { highlightSprite_ = std::move(name); }
    // Space around each row's text: x on the left and right, y above and below.
    Vector2 Padding() const { return padding_; }
    void SetPadding(Vector2 padding) { padding_ = padding; }
    // The list's top-left corner from the popup widget's bottom-left corner.
    Vector2 PopOffset() const { return popOffset_; }
    void SetPopOffset(Vector2 offset) { popOffset_ = offset; }
    // A row's height in root units: the font size and the padding above and below.
    int RowHeight() const;

    bool IsOpen() const { return static_cast<bool>(list_); }
    // The open list's panel; null while closed.
    UIPanel* ListPanel() const;
    // The open list's row labels, in item order; none while closed.
    int RowCount() const { return static_cast<int>(rows_.size()); }
    UILabel* Row(int index) const;
    UILabel* HighlightedRow() const { return highlighted_.Get(); }
    int HighlightedIndex() const;

    // Opens the list when closed, closes it when open.
    void Click();
    // Highlights row `index` of the open list; nothing for a row it does not have.
    void Select(int index, bool instant);
    // Moves the highlight by `rows`, stopping at the first and last rows; from nothing highlighted it
    // starts at the first row going down, the last going up.
    void Navigate(int rows);
    // Chooses the highlighted row, if any.
    void Submit();

    // Hooks. Show builds and opens the list; CloseSelf takes it down (the value stays), also when the
    // popup is disabled or destroyed while open.
    virtual void Highlight(UILabel* row, bool instant);
    virtual void OnItemHover(SceneObject& row, bool isOver);
    virtual void OnItemPress(SceneObject& row, bool isPressed);
    virtual void CloseSelf();
    virtual void Show();

    void OnUIEvent(const UIEventData& data) override;
    void OnFrame() override;
    // Disabled or destroyed while open, the list closes through CloseSelf, so that what a subclass does
    // on closing happens then too.
    void OnDisabled() override { CloseIfOpen(); }
    void OnDestroyed() override { CloseIfOpen(); }

private:
    friend class UIPopupListRow;

    void Choose(int index);
    void CloseIfOpen() {
        if (IsOpen()) CloseSelf();
    }
    int IndexOf(const SceneObject& row) const;
    void PlaceHighlight(float progress);
    void TakeDown();

    std::string value_;
    std::shared_ptr<Font> font_;
    std::string bitmapFont_;
    int fontSize_ = 16;
    Color textColor_ = Color::White();
    Color backgroundColor_ = Color::White();
    Color highlightColor_{225 / 255.0f, 200 / 255.0f, 150 / 255.0f};
    std::shared_ptr<UIAtlas> atlas_;
    std::string backgroundSprite_;
    std::string highlightSprite_;
    Vector2 padding_{4, 4};
    Vector2 popOffset_;

    Ref<SceneObject> list_;
    Ref<UISprite> highlight_;
    std::vector<Ref<UILabel>> rows_;
    Ref<UILabel> highlighted_;
    float rowWidth_ = 0;
    // The highlight slides from one row's top to another's.
    float slideFrom_ = 0, slideTo_ = 0, slideTime_ = 0;
};

}  // namespace Engine
