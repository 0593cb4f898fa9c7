#pragma once
// The game's modal confirm box: a framed title and text, an optional picture, and a confirm button
// with, for yes/no questions, a cancel button left of it. While it is open the ordinary UI questions
// answer false, so it reads the confirm and cancel keys itself. Each call opens a copy of its own, so
// an action that asks again stacks a second box before the first one goes.

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "ui/UIBase.h"
#include "ui/widgets/buttons/UILabelButton.h"
#include "ui/widgets/describe/UIDescribe.h"

namespace Zeph {

enum class GlobalTipType : int32_t {
    YesNo = 0,
    Ok = 1,
};

class UIGlobalTip final : public UIBase {
public:
    static constexpr uint32_t kOpenSound = 305;
    static constexpr uint32_t kCancelSound = 306;
    static constexpr uint32_t kConfirmSound = 307;

    static constexpr int kFontSize = 30;
    static constexpr int kIconSize = 150;
    static constexpr int kTitleHeight = 80;

    // Template fields: UIBase's, and btnConfirm, btnCancle.
    static const Engine::ClassInfo& StaticClass();

    void Init(const std::vector<std::any>& data) override;
    void InitDesktop() override;
    // Touch devices press the buttons directly; elsewhere the answer keys and the right stick's scroll.
    void OnFrame() override;

    using UIBase::Show;
    void Show(const std::string& title, const std::string& desc, GlobalTipType tipType, bool center,
              std::function<void()> confirmAction, std::function<void()> cancelAction,
              const std::string& texturePath);
    void ConfirmAct();
    void CancleAct();

    Engine::Ref<UILabelButton> btnConfirm;
    Engine::Ref<UILabelButton> btnCancle;
    // The framed text box, made in Init; the buttons stand in its button row.
    Engine::Ref<UIDescribe> uiDescribe;
    std::function<void()> confirm;
    std::function<void()> cancle;
    int defaultWidth = 540;
    int defaultHeight = 400;
    int maxWidth = 600;
    int maxHeight = 600;
    int scaleInterval = 50;
    int bgSpace = 300;
};

}  // namespace Zeph
