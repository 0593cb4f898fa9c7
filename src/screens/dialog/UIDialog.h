#pragma once
// The portrait dialogue box: one row of the dialogue table at a time, typed out beside the speaker's
// name, recorded as read and in the save's dialogue log, then chained to the next row, a jump, or the
// end. OK (or a click on the dim mask) first completes the typing and then takes the pending step; auto
// play and skip-read take it by themselves. A row may play a movie before the step, during which clicks
// are ignored. Closing the box releases the movie step that opened it.

#include <functional>
#include <memory>
#include <string>

#include "data/saves/SystemSave.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "screens/DialogInfo.h"
#include "ui/UIBase.h"

namespace Zeph {

struct RunNeed;

class PortraitText;

class UIDialog final : public UIBase {
public:
    static constexpr uint32_t kOpenSound = 303;
    static constexpr uint32_t kNextSound = 304;
    static constexpr float kAutoDelay = 2;
    static constexpr float kSkipScale = 0.3f;
    static constexpr const char* kSkipTemplate = "Templates\\UI\\ShiningBlank.template";

    // Template fields: UIBase's, and labelName, labelSurname, labelPronounceName, labelPronounceSurname.
    static const Engine::ClassInfo& StaticClass();

    // data: one DialogInfo.
    void Init(const std::vector<std::any>& data) override;
    void InitHandheld() override;
    void Show() override;
    void Close(Engine::SceneObject* obj) override;
    void OnFrame() override;

    void RefreshDialog(const DialogInfo& info);
    // Shows dialogInfo.dialogId.
    void AddDialog();
    void SetCharacterName(uint32_t characterId);
    // The typing's finish: places the marker and makes the row's step pending.
    void NextDialog();
    void SetContinuePos();
    void ClickDialog();
    void ForeceSkipDialog();
    Engine::Routine AutoDialog();
    // Runs `then` once the row's movie, if it has one, has let the box go on.
    void HandleDialogMovie(std::function<void()> then);
    // Runs the pending step, if there is one.
    void ExecuteNextAction();

    Engine::Ref<Engine::UILabel> labelName;
    Engine::Ref<Engine::UILabel> labelSurname;
    Engine::Ref<Engine::UILabel> labelPronounceName;
    Engine::Ref<Engine::UILabel> labelPronounceSurname;
    std::shared_ptr<SystemSave> systemSave;
    DialogInfo dialogInfo{0, false};
    Engine::Ref<Engine::Transform> anchor;
    Engine::Ref<Engine::Transform> boxParent;
    Engine::Ref<Engine::SceneObject> monologueGo;
    Engine::Ref<Engine::SceneObject> dialogueGo;
    Engine::Ref<PortraitText> dialogBox;
    Engine::Ref<Engine::SceneObject> skipGo;
    Engine::Ref<Engine::UILabel> hiddenText;
    uint32_t nextDialogId = 0;
    std::function<void()> nextAction;
    bool forceClearAutoDelay = false;

private:
    bool AutoPlayOn() const;
    bool SkipReadApplies() const;
    // Full-width exclamation marks as half-width ones with a space, for Japanese.
    static void SpaceExclamations(std::string& text);
    // The box label's character spacing and, in the monologue frame, its height by the wrapped lines.
    void LayoutLines(const std::string& text, bool monologue);
    void Advance();
    void End();
    // Waits for the movie runner to clear the flag; for a movie without parallel steps, which the
    // runner never clears it for, until the movie's own end.
    Engine::Routine WaitMovie(std::shared_ptr<const RunNeed> movie, std::function<void()> then);
};

}  // namespace Zeph
