#pragma once
// The game's framed text box: a background picture, an optional title over a separator, the body text
// scrolling under a clip with its scroll bar, an optional icon, an optional row of buttons over a second
// separator, an optional close button and an optional dim mask. Panels make one with
// UICommon::CreateDescribe and fill it with SetInfo and AddInfo; sizes are UI units, and every integer
// division truncates toward zero, as the layout's figures assume.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/startup/ZephConfig.h"
#include "engine/assets/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIEnums.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "ui/widgets/localization/ZephLabelMono.h"

namespace Zeph {

class UIBase;

enum class EDescribeBgStyle : int32_t {
    None = -1,
    默认 = 0,
};

class UIDescribe final : public Engine::Component {
public:
    static constexpr float kTouchCloseScale = 1.4f;

    // Template fields: titleLabel, describeLabel, splitTop, splitBottom, bgTexture, buttonGrid, closeBtn,
    // bgArr, titleFontSize, contentFontSize, titleHeight, scrollSpaceX, scrollSpaceY, barColor.
    static const Engine::ClassInfo& StaticClass();

    // A negative bgIndex draws no background; closeParentUI, when given, is the panel the close button
    // closes.
    void Init(int panelDepth, int bgWidth, int bgHeight, int bgIndex, bool hasTitle, int titleHeight, int fontSize,
              int iconSize, bool hasButton, bool hasMask, bool forbiddenScale, UIBase* closeParentUI);
    void Resize(int bgWidth, int bgHeight, bool ignoreScale);
    // Centring is never undone here: a box once centred stays so.
    void SetInfo(const std::string& title, const std::string& content, bool center);
    void AddInfo(std::string_view content);
    void AddInfo(std::string_view content, const Engine::Color& color, bool bold);
    void Reposition();
    void RepositionTopToBottom();
    void ScrollToBottom();
    // Moves the bar by -vr while it takes input.
    void Scroll(float vr);
    void HideIcon();
    void SetIconTexture(std::shared_ptr<const Engine::Texture> texture);
    void SetIconSprite(std::string_view atlasName, std::string_view spriteName);
    void SetButton(Engine::Transform& button);
    // Under the box at the offset from a corner of its text area: top left, bottom right, else the centre.
    void SetAnchorGo(Engine::Transform& go, const Engine::Vector3& offset, Engine::UIPivot side);
    void RefitGo(Engine::Transform& go);

    Engine::Ref<ZephLabelMono> titleLabel;
    Engine::Ref<ZephLabelMono> describeLabel;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<Engine::UIScrollBar> scrollBar;
    Engine::Ref<Engine::UISprite> iconSprite;
    Engine::Ref<Engine::UITexture> iconTexture;
    Engine::Ref<Engine::UITexture> splitTop;
    Engine::Ref<Engine::UITexture> splitBottom;
    Engine::Ref<Engine::UITexture> bgTexture;
    Engine::Ref<Engine::UIGrid> buttonGrid;
    Engine::Ref<Engine::SceneObject> closeBtn;
    Engine::Ref<Engine::SceneObject> mask;
    std::vector<std::shared_ptr<Engine::Texture>> bgArr;
    int32_t titleFontSize = 35;
    int32_t contentFontSize = 30;
    int32_t borderSpaceXLeft = 40;
    int32_t borderSpaceXRight = 40;
    int32_t borderSpaceY = 40;
    int32_t titleHeight = 60;
    int32_t scrollSpaceX = 20;
    int32_t scrollSpaceY = 0;
    int32_t bgWidth = 0;
    int32_t bgHeight = 0;
    int32_t bottomHeight = 0;
    int32_t iconSize = 0;
    Engine::Vector3 iconPos;
    bool hasTitle = false;
    bool hasButton = false;
    bool hasClose = false;
    Engine::Ref<Engine::UIBoxCollider> dragCollider;
    Engine::Color barColor = ZephConfig::uiIconNormalColor;

private:
    // The content is larger than the clip along either axis.
    bool ContentCanMove() const;
    void SetBar(float value);
    void WireClose(UIBase& target);
};

}  // namespace Zeph
