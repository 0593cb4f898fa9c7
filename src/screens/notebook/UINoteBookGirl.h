#pragma once
// The heroine's notebook: one page per notebook day the player has unlocked, paged left and right. The
// first time a page is opened outside a dialogue its movie plays instead, and the movie shows the page
// ("CV_DISPLAY_GIRLNOTE"); the page then counts as read. Opened above a dialogue it stands over it and
// shows every page at once.

#include <cstdint>
#include <map>
#include <vector>

#include "data/saves/SystemSaveEnums.h"
#include "engine/scene/Ref.h"
#include "ui/UIBase.h"

namespace Engine {
class UILabel;
}

namespace Zeph {

class UIZephButton;

class UINoteBookGirl final : public UIBase {
public:
    static constexpr int kAboveDialogDepth = 200;
    static constexpr uint32_t kOpenSound = 319;
    static constexpr uint32_t kPageSound = 105;
    static constexpr int32_t kNoteBookAchievement = 31;

    // Template fields: UIBase's, and btnClose, btnLeft, btnRight, page.
    static const Engine::ClassInfo& StaticClass();

    void Init(const std::vector<std::any>& data) override;
    void OnFrame() override;

    void SwitchNote(int offset);
    void ClickLeft() { SwitchNote(-1); }
    void ClickRight() { SwitchNote(1); }
    void ClickClose();
    void DisplayCurrentNote(bool show);

    Engine::Ref<UIZephButton> btnClose;
    Engine::Ref<UIZephButton> btnLeft;
    Engine::Ref<UIZephButton> btnRight;
    Engine::Ref<Engine::UILabel> page;
    int32_t currentNoteIndex = 0;
    int32_t noteCount = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> noteList;
    std::map<int32_t, ENoteBookDay> noteIdDic;

private:
    void ShowContent();
    void OnClick(UIZephButton* button, void (UINoteBookGirl::*action)());
};

}  // namespace Zeph
