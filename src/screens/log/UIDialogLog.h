#pragma once
// The dialogue log: every row the player has seen in this save, oldest first, as the speaker's name over
// the line with its topics in the key colour, in a scrolling description box that opens at the newest
// entry. Game time stands still while it is open; cancel or Tab closes it. A confirm or cancel press
// with the gamepad lays the log out again in place, so it never shows twice.

#include <string>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Ref.h"
#include "ui/UIBase.h"
#include "ui/widgets/describe/UIDescribe.h"

namespace Zeph {

class UIDialogLog final : public UIBase {
public:
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 750;
    static constexpr int kFontSize = 30;
    static constexpr int kTitleHeight = 60;
    static constexpr uint32_t kTitleText = 34;

    // Template fields: UIBase's.
    static const Engine::ClassInfo& StaticClass();

    void Init(const std::vector<std::any>& data) override;
    void OnFrame() override;
    void Close(Engine::SceneObject* obj) override;

    // Appends the whole log to the box and scrolls to its end.
    void DisplayLog();
    // The log's text: per entry the speaker's line and the row's text.
    static std::string LogText();

    Engine::Ref<UIDescribe> logDescribe;

private:
    void Rebuild();
    std::string title_;
};

}  // namespace Zeph
