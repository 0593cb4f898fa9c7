#pragma once
// The day's deduction: parts of fill-in-the-blank questions, each answered by picking one of up to ten
// candidate topics. The question types itself out with an underlined blank; a right pick types the
// topic into the blank and plays the candidate's movie, a wrong one shakes the candidate and plays its
// movie. Finishing the last part accepts the task that follows; giving up through the close button (shown
// only while an answer is a topic not yet gathered) accepts the failure task. The progress lives in the
// save's reasoning cursor; the topics picked only while the panel is open.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/notify/Mediator.h"
#include "engine/reflect/Types.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "ui/UIBase.h"

namespace Engine {
class UILabel;
}

namespace Zeph {

class QuestionTable;
class ReasoningTopic;
class TrackMgr;
class UIDescribe;
class UIInteractiveTopic;
class UIZephButton;
struct RunNeed;

class UIReasoning final : public UIBase {
public:
    static constexpr size_t kMaxCandidates = 10;
    static constexpr uint32_t kMusic = 4;

    // Template fields: UIBase's, and btnClose.
    static const Engine::ClassInfo& StaticClass();

    // data: [0] nextTID, [1] failedTID (int32_t), [2] forbiddenRestoreBgm (bool).
    void Init(const std::vector<std::any>& data) override;
    void OnAlphaFinished() override;
    void OnFrame() override;
    // A candidate takes the focus only while picks are open and no movie runs.
    void UIClick(Engine::SceneObject* obj) override;
    void Trigger(Engine::SceneObject* obj) override;
    // A disabled candidate never takes the focus look.
    void UIFocus(Engine::SceneObject* obj, bool isFocus, bool pickOn) override;
    // Used and disabled icons keep their colours.
    void FocusSprite(Engine::SceneObject& obj, bool isFocus, bool pickOn) override;
    void Close(Engine::SceneObject* obj) override;

    void NewState();
    void UpdateReasoning();
    void HandleReasoning();
    void NextState();
    void ClickClose();

    Engine::Ref<UIZephButton> btnClose;
    TrackMgr* trackMgr = nullptr;
    int32_t nowIndex = 0;
    int32_t stageLevel = 0;
    int32_t nextTID = 0;
    int32_t failedTID = 0;
    bool forbiddenRestoreBgm = false;
    Engine::Ref<Engine::Transform> topicP;
    Engine::Ref<Engine::SceneObject> topicBtnTemplate;
    Engine::Ref<Engine::Transform> topicBtnGrid;
    Engine::Ref<Engine::UILabel> stageLabel;
    Engine::Ref<Engine::Transform> questionParent;
    Engine::Ref<Engine::SceneObject> questionTemplate;
    std::shared_ptr<const QuestionTable> nowQuestionTable;
    Engine::Ref<Engine::UILabel> nowQuestionLabel;
    Engine::Ref<UIDescribe> questionDescribe;
    std::vector<Engine::Ref<UIInteractiveTopic>> topicInteractiveList;
    Engine::HashSet<uint32_t> topicUsedSet;
    bool isAlphabetLanguage = false;
    bool allowInteractive = false;
    int32_t slashWordLen = 16;
    int32_t questionPosY = 0;

private:
    void UpdateAllQuestion();
    void CreateTopic(const std::shared_ptr<ReasoningTopic>& candidate, size_t index);
    void RefreshTopic(UIInteractiveTopic& cell) const;
    // The movie of that name, calling `then` on this panel at its end.
    std::shared_ptr<RunNeed> Prepare(const std::string& movie, void (UIReasoning::*then)());
    Engine::Routine TypeQuestion(std::string format);
    Engine::Routine ShowTopic();
    Engine::Routine IEUpdateNowQuestion(std::shared_ptr<RunNeed> movie);
    Engine::Routine ShakeItem(Engine::Ref<Engine::SceneObject> item, Engine::Ref<Engine::SceneObject> mark);
    // Waits one step of the typing: a frame in an alphabet language, `boxSeconds` in a box language.
    Engine::Routine TypingPause(float boxSeconds) const;
    void ShowQuestionText(const std::string& text);
    std::string questionFormat_;
};

class UIReasoningMediator final : public Engine::Mediator {
public:
    static constexpr const char* NAME = "UIReasoningMediator";

    // It listens to nothing; the panel registers it as every panel does.
    UIReasoningMediator() : Engine::Mediator(NAME) {}
};

}  // namespace Zeph
