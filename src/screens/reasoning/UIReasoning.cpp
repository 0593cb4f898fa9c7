/*
 * Runs a panel of fill-in questions as a chain of routines and movie callbacks. Once the fade-in
 * ends, NewState shows a part, UpdateReasoning lays out a question with its candidates, and
 * TypeQuestion types it and hands over to ShowTopic, which opens the picks. Trigger records a pick
 * and starts IEUpdateNowQuestion, whose movie ends in HandleReasoning; that moves on to the next
 * question, or through NextState to the next part or the close. The save's cursor holds the
 * position, and allowInteractive keeps picks shut while a question is being laid out and typed,
 * and again after a right pick.
 */
#include "screens/reasoning/UIReasoning.h"

#include <algorithm>
#include <string>

#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "data/localisation/LocalizationService.h"
#include "data/saves/SaveData.h"
#include "data/saves/SaveService.h"
#include "data/saves/SceneProxy.h"
#include "data/tables/TableService.h"
#include "diagnostics/LogOutService.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "screens/OpeningData.h"
#include "screens/PanelMovie.h"
#include "screens/reasoning/ReasoningText.h"
#include "story/GameFacade.h"
#include "story/maps/Map.h"
#include "story/maps/MapMgr.h"
#include "story/movies/EventData.h"
#include "story/movies/EventMgr.h"
#include "story/reasoning/ReasoningConfig.h"
#include "story/reasoning/ReasoningInfo.h"
#include "story/tasks/TrackMgr.h"
#include "ui/HandleInput.h"
#include "ui/InputService.h"
#include "ui/UIService.h"
#include "ui/focus/UIInteractiveTopic.h"
#include "ui/widgets/adapters/AdapterTip.h"
#include "ui/widgets/buttons/UIZephButton.h"
#include "ui/widgets/describe/UIDescribe.h"
#include "world/AudioSystem.h"

namespace Zeph {

namespace {

// Local positions of the candidate slots under "AllTopic": two columns, row by row.
constexpr Engine::Vector3 kSlots[UIReasoning::kMaxCandidates] = {
    {-170, 75, 0}, {140, 75, 0},      {-170, 22.5f, 0}, {140, 22.5f, 0}, {-170, -30, 0},
    {140, -30, 0}, {-170, -82.5f, 0}, {140, -82.5f, 0}, {-170, -140, 0}, {140, -140, 0}};
// The offset starts at kShakeHeight and is multiplied by the damping once a frame, so the word
// goes 10, -6, 3.6, -2.16 and so on until the time is up.
constexpr float kShakeTime = 0.3f;
constexpr float kShakeHeight = 10;
constexpr float kShakeDamping = -0.6f;

void LogError(const std::string& text) {
    LogOutService::Instance().LogInfo(text, Engine::LogType::Error);
}

Engine::SceneObject* Child(const Engine::Transform& parent, std::string_view path) {
    Engine::Transform* found = parent.Find(path);
    return found ? &found->GetSceneObject() : nullptr;
}

template <class T>
T* ChildComponent(const Engine::Transform& parent, std::string_view path) {
    Engine::SceneObject* found = Child(parent, path);
    return found ? found->GetComponent<T>() : nullptr;
}

// Null when the proxy, its save data or the cursor is absent. The pointer is borrowed from the
// save, so a routine fetches it again after a wait instead of holding on to it.
ReasoningInfo* Cursor(const SceneProxy* proxy) {
    return proxy && proxy->saveData ? proxy->saveData->reasoningInfo.get() : nullptr;
}

}  // namespace

const Engine::ClassInfo& UIReasoning::StaticClass() {
    static const auto info = Engine::ComponentClass<UIReasoning>("Zeph.UIReasoning")
                                 .Base<UIBase>()
                                 .Field<&UIReasoning::btnClose>("btnClose")
                                 .Build();
    return *info;
}

void UIReasoning::Init(const std::vector<std::any>& data) {
    customFocusScale = 1;
    hasMask = true;
    maskAlpha = 0.8f;
    trackMgr = GameFacade::GetTrackMgr();
    nextTID = OpeningValue<int32_t>(data, 0);
    failedTID = OpeningValue<int32_t>(data, 1);
    forbiddenRestoreBgm = OpeningValue<bool>(data, 2);
    // The blank's width in spaces depends on the language: 10 for Japanese and Korean, 16 for
    // other box languages, 20 for alphabet languages. TypeQuestion uses the same number of marks,
    // so the typed blank grows to exactly this width.
    if (SaveService::IsBoxLanguage()) {
        const ELanguageName language = SaveService::Language();
        slashWordLen = language == ELanguageName::日语 || language == ELanguageName::韩语 ? 10 : 16;
    } else {
        isAlphabetLanguage = true;
        slashWordLen = 20;
    }
    const Engine::Transform& self = GetTransform();
    topicP = self.Find("Topic");
    if (Engine::SceneObject* button = Child(self, "Topic/TopicBtn")) topicBtnTemplate = button;
    topicBtnGrid = ZephHelper::FindChildNode(&self, "AllTopic");
    stageLabel = ZephHelper::FindChildNodeComponent<Engine::UILabel>(&self, "stageLabel");
    questionParent = self.Find("Question/content");
    if (Engine::SceneObject* question = Child(self, "Question/题目")) questionTemplate = question;
    if (!topicBtnTemplate || !topicBtnGrid || !questionParent || !questionTemplate)
        LogError(
            "UIReasoning: the template lacks Topic/TopicBtn, AllTopic, Question/content or Question/题目");
    if (Engine::Transform* parent = questionParent.Get()) {
        const int panelDepth = (basePanel() ? basePanel()->Depth() : depth) + 1;
        questionDescribe = CreateDescribe(*parent, panelDepth, 610, 630, 30, 0, false, false, false,
                                          EDescribeBgStyle::None, nullptr, false, 0);
        if (UIDescribe* box = questionDescribe.Get())
            if (ZephLabelMono* label = box->describeLabel.Get()) label->SetDefaultColor({1, 1, 1, 1});
    }
    CurMediator = std::make_shared<UIReasoningMediator>();
    UIBase::Init(data);
    if (AudioSystem::haveInstance()) AudioSystem::Get().UpdateBgm(kMusic, 1, 3);
    if (UIZephButton* close = btnClose.Get())
        close->RegisterMouseEvent(*this, [self = Engine::Ref<UIReasoning>(this)] {
            if (UIReasoning* panel = self.Get()) panel->ClickClose();
        });
}

void UIReasoning::OnAlphaFinished() {
    // The cursor is set to part 0 before NewState reads it, so an opening starts over from the
    // first part.
    if (sceneProxy && sceneProxy->saveData)
        sceneProxy->UpdateReasoningPart(*sceneProxy->GetReasoningDataNow(), 0);
    NewState();
}

// Shows the part the cursor stands on. A start movie only delays the questions: its end callback
// is the same method that would otherwise run at once.
void UIReasoning::NewState() {
    ReasoningInfo* cursor = Cursor(sceneProxy.get());
    const auto config = sceneProxy ? sceneProxy->GetReasoningDataNow() : std::make_shared<ReasoningConfig>();
    nowIndex = static_cast<int32_t>(config->parts.size());
    stageLevel = cursor ? cursor->nowState : 0;
    if (Engine::UILabel* label = stageLabel.Get()) {
        // nowIndex holds the number of parts and nowState counts from 0, so the second of three
        // parts reads 2 / 3. With one part or none the label is hidden.
        label->GetSceneObject().SetActive(nowIndex > 1);
        label->SetText(
            ZephHelper::BoldText(std::to_string(stageLevel + 1) + " / " + std::to_string(nowIndex)));
    }
    const std::shared_ptr<ReasoningPart> part = cursor ? cursor->nowPart : nullptr;
    const bool hasQuestions = part && !part->reasoningQuestions.empty();
    if (!part || part->startMovie.empty()) {
        if (hasQuestions)
            UpdateReasoning();
        else
            HandleReasoning();
        return;
    }
    if (!hasQuestions) LogError("空的演出");
    PlayPanelMovie(Prepare(part->startMovie,
                           hasQuestions ? &UIReasoning::UpdateReasoning : &UIReasoning::HandleReasoning));
}

// Rebuilds the candidates for the current question. The typing started by UpdateAllQuestion opens
// the picks at its end through ShowTopic, which waits before it reads the list filled here.
void UIReasoning::UpdateReasoning() {
    allowInteractive = false;
    UpdateAllQuestion();
    for (const auto& cell : topicInteractiveList)
        if (UIInteractiveTopic* topic = cell.Get())
            Engine::Runtime::Get().GetWorld().Destroy(topic->GetSceneObject());
    topicInteractiveList.clear();
    const ReasoningInfo* cursor = Cursor(sceneProxy.get());
    const auto question = cursor ? cursor->nowQuestion : nullptr;
    std::vector<std::shared_ptr<ReasoningTopic>> candidates;
    if (question)
        for (const auto& candidate : question->reasoningTopicList)
            if (candidate) candidates.push_back(candidate);
    // Highest id first: 3, 9 and 5 take the slots as 9, 5, 3. Equal ids keep their configured
    // order. In a list of more than ten, the entries at the low end get no slot.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a->topicId > b->topicId; });
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (i >= kMaxCandidates) {
            // The panel has ten slots; the rest of a longer list cannot be shown.
            LogError("UIReasoning: question " + std::to_string(question->reasoningQuestionId) +
                     " has more than " + std::to_string(kMaxCandidates) + " candidates; topic " +
                     std::to_string(candidates[i]->topicId) + " is left out");
            continue;
        }
        CreateTopic(candidates[i], i);
    }
    std::vector<UIInteractive*> cells;
    bool answerMissing = false;
    for (const auto& cell : topicInteractiveList) {
        UIInteractiveTopic* topic = cell.Get();
        if (!topic) continue;
        cells.push_back(topic);
        // RefreshTopic has already set disable on topics not acquired, so this finds an answer
        // that cannot be picked yet; the close button is shown for that case.
        answerMissing |= topic->disable && topic->reasoningTopic && topic->reasoningTopic->isAnswer;
    }
    InteractiveUIInit(cells, ZephConfig::handlerActive);
    if (UIZephButton* close = btnClose.Get()) close->Display(answerMissing);
}

// Adds the current question, the last id of the list, below those already in the box. With one id
// or none the box is emptied first and the column starts again at the top.
void UIReasoning::UpdateAllQuestion() {
    const ReasoningInfo* cursor = Cursor(sceneProxy.get());
    const std::vector<int32_t> ids = cursor ? cursor->GetNowQuestionList() : std::vector<int32_t>{};
    UIDescribe* box = questionDescribe.Get();
    Engine::Transform* content = box && box->scrollView ? &box->scrollView->GetTransform() : nullptr;
    if (ids.size() <= 1) {
        questionPosY = 0;
        if (content) ZephHelper::DestroyChildrenImmediate(*content);
    }
    if (ids.empty()) return;
    const int32_t id = ids.back();
    nowQuestionTable = TableService::GetQuestionTable(static_cast<uint32_t>(id));
    if (!nowQuestionTable) LogError("UIReasoning: the question table has no row " + std::to_string(id));
    Engine::SceneObject* source = questionTemplate.Get();
    Engine::SceneObject* copy =
        source && content ? Engine::Runtime::Get().GetTemplates().Clone(*source, content) : nullptr;
    if (!copy) return;
    copy->SetName(std::to_string(id));
    copy->SetActive(true);
    copy->GetTransform().SetLocalScale(Engine::Vector3::One());
    // questionPosY counts downwards, hence the sign: after a first question 60 high it is 80, and
    // the next copy sits at -80.
    copy->GetTransform().SetLocalPosition({0, static_cast<float>(-questionPosY), 0});
    nowQuestionLabel = ChildComponent<Engine::UILabel>(copy->GetTransform(), "内容");
    const std::string format = nowQuestionTable
                                   ? std::string(LocalizationService::GetQuestionText(*nowQuestionTable))
                                   : std::string();
    StartRoutine(TypeQuestion(format));
}

void UIReasoning::ShowQuestionText(const std::string& text) {
    if (Engine::UILabel* label = nowQuestionLabel.Get())
        label->SetText(
            ZephHelper::IndentText(ZephHelper::ColorTextWidget(text, ZephConfig::uiLabelNormalColor)));
    if (UIDescribe* box = questionDescribe.Get()) box->RepositionTopToBottom();
}

Engine::Routine UIReasoning::TypingPause(float boxSeconds) const {
    if (isAlphabetLanguage)
        co_await Engine::NextFrame{};
    else
        co_await Engine::WaitForSeconds{boxSeconds};
}

// Types the question with the blank as slashWordLen marks, so the underline grows by one space a
// step. Step k shows just the k characters before it, which is why the full text needs its own
// call after the loop. questionFormat_ keeps the format for IEUpdateNowQuestion, which fills the
// blank later.
Engine::Routine UIReasoning::TypeQuestion(std::string format) {
    questionFormat_ = format;
    const std::string blank(static_cast<size_t>(slashWordLen), ReasoningText::kBlankMark);
    const std::vector<std::string> typed = ReasoningText::Characters(ReasoningText::Fill(format, blank));
    for (size_t k = 0; k < typed.size(); ++k) {
        ShowQuestionText(ReasoningText::TypedPrefix(typed, k, slashWordLen));
        // Blank marks take one frame each in every language, so a wide blank does not cost a box
        // language 0.05 seconds a mark.
        if (typed[k] == std::string(1, ReasoningText::kBlankMark))
            co_await Engine::NextFrame{};
        else
            co_await TypingPause(0.05f);
    }
    ShowQuestionText(ReasoningText::Fill(format, ReasoningText::Underline(slashWordLen)));
    co_await ShowTopic();
}

// Builds one candidate at zero scale, to be revealed by ShowTopic. The index must be below
// kMaxCandidates, the size of kSlots; UpdateReasoning checks that before the call.
void UIReasoning::CreateTopic(const std::shared_ptr<ReasoningTopic>& candidate, size_t index) {
    Engine::SceneObject* source = topicBtnTemplate.Get();
    Engine::Transform* grid = topicBtnGrid.Get();
    if (!source || !grid) return;
    const auto topicId = static_cast<uint32_t>(candidate->topicId);
    const auto row = TableService::GetTopicTable(topicId);
    if (!row) LogError("UIReasoning: the topic table has no row " + std::to_string(topicId));
    Engine::SceneObject* button = Engine::Runtime::Get().GetTemplates().Clone(*source, grid);
    if (!button) return;
    button->SetActive(true);
    button->SetName(std::to_string(topicId));
    if (auto* word = ChildComponent<Engine::UILabel>(button->GetTransform(), "word"))
        word->SetText(row ? ZephHelper::BoldText(LocalizationService::GetTopicName(*row)) : std::string());
    button->GetTransform().SetLocalPosition(kSlots[index]);
    button->GetTransform().SetLocalScale(Engine::Vector3::Zero());
    auto& cell = button->GetOrAddComponent<UIInteractiveTopic>();
    cell.id = topicId;
    cell.reasoningTopic = candidate;
    cell.topicTable(row);
    // The set outlives the cells, so a topic picked in an earlier question is still marked as used
    // when it is offered again.
    cell.used = topicUsedSet.Contains(topicId);
    cell.x = 0;
    cell.y = static_cast<int32_t>(topicInteractiveList.size());
    topicInteractiveList.emplace_back(&cell);
    RegisterAllEvent(cell);
    // Comes after the fields are filled, because it reads id and used and may set disable.
    RefreshTopic(cell);
}

// Colours the icon by the cell's state and disables a topic not acquired. It never clears disable,
// so a cell keeps it until UpdateReasoning replaces the cell.
void UIReasoning::RefreshTopic(UIInteractiveTopic& cell) const {
    Engine::Transform& button = cell.GetTransform();
    auto* icon = ChildComponent<Engine::UISprite>(button, "icon");
    if (SaveService::Instance().CheckTopicAcquired(cell.id)) {
        if (icon) icon->SetColor(cell.used ? ZephConfig::uiRedDotColor : ZephConfig::uiIconNormalColor);
        return;
    }
    if (icon) icon->SetColor(ZephConfig::uiDisableColor);
    if (auto* word = ChildComponent<Engine::UILabel>(button, "word"))
        word->SetColor(ZephConfig::uiDisableColor);
    cell.disable = true;
}

Engine::Routine UIReasoning::ShowTopic() {
    co_await Engine::WaitForSeconds{0.1f};
    // A copy, because other code can run during the waits below, and clearing the member list
    // meanwhile would invalidate the loop.
    const std::vector<Engine::Ref<UIInteractiveTopic>> cells = topicInteractiveList;
    for (const auto& cell : cells) {
        if (UIInteractiveTopic* topic = cell.Get())
            topic->GetTransform().SetLocalScale(Engine::Vector3::One());
        // The reveal takes about 0.3 seconds in total whatever the count, for example 0.06 a cell
        // for five. The division sits inside the loop, so an empty list never reaches it.
        co_await Engine::WaitForSeconds{0.3f / static_cast<float>(cells.size())};
    }
    allowInteractive = true;
}

void UIReasoning::UIFocus(Engine::SceneObject* obj, bool isFocus, bool pickOn) {
    const auto* cell = obj ? obj->GetComponent<UIInteractiveTopic>() : nullptr;
    if (cell && cell->disable) return;
    UIBase::UIFocus(obj, isFocus, pickOn);
}

void UIReasoning::FocusSprite(Engine::SceneObject& obj, bool isFocus, bool pickOn) {
    if (!obj.GetComponent<UIInteractiveTopic>()) {
        UIBase::FocusSprite(obj, isFocus, pickOn);
        return;
    }
    auto* icon = ChildComponent<Engine::UISprite>(obj.GetTransform(), "icon");
    // The icon's present colour stands for its state here: RefreshTopic has set it, and a colour
    // that fails this check is left as it is.
    if (icon && ZephConfig::CheckIconColorChangeable(icon->GetColor()))
        icon->SetColor(isFocus ? ZephConfig::uiIconFocusColor : ZephConfig::uiIconNormalColor);
}

void UIReasoning::UIClick(Engine::SceneObject* obj) {
    if (obj && obj->GetComponent<UIInteractiveTopic>() && (!allowInteractive || ZephConfig::IsMovieRunning))
        return;
    UIBase::UIClick(obj);
}

// Handles the pick of a candidate and passes everything else to the base. A cell already used is
// not refused, so a wrong candidate can be tried again.
void UIReasoning::Trigger(Engine::SceneObject* obj) {
    auto* cell = obj ? obj->GetComponent<UIInteractiveTopic>() : nullptr;
    if (!cell) {
        UIBase::Trigger(obj);
        return;
    }
    if (!AllowTrigger() || !allowInteractive || ZephConfig::IsMovieRunning || cell->disable ||
        !cell->reasoningTopic)
        return;
    const std::shared_ptr<ReasoningTopic> candidate = cell->reasoningTopic;
    cell->used = true;
    topicUsedSet.Add(cell->id);
    Engine::SceneObject* mark = Child(cell->GetTransform(), "Istrue");
    if (candidate->isAnswer && mark) mark->SetActive(true);
    if (auto* sprite = mark ? mark->GetComponent<Engine::UISprite>() : nullptr)
        sprite->SetSpriteName(candidate->isAnswer ? "正确" : "错误");
    if (candidate->isAnswer) {
        // Shut at once, so no second pick gets in while the answer is typed and its movie plays.
        // The answer is recorded before the routine below starts, since that reads the topic back
        // from the cursor.
        allowInteractive = false;
        ReasoningInfo* cursor = Cursor(sceneProxy.get());
        if (cursor && cursor->nowQuestion) cursor->AnswerQuestion(cursor->nowQuestion->reasoningQuestionId);
    } else if (Engine::SceneObject* word = Child(cell->GetTransform(), "word")) {
        // The mark goes along because a wrong pick shows it just for the length of the shake,
        // while a right one leaves it on.
        StartRoutine(ShakeItem(word, mark));
    }
    auto movie = Prepare(candidate->movie, &UIReasoning::HandleReasoning);
    RefreshTopic(*cell);
    StartRoutine(IEUpdateNowQuestion(std::move(movie)));
}

// Runs after right and wrong picks alike. If the cursor returns a topic for the question, its name
// is typed into the blank first; if it returns none, the movie is played straight away.
Engine::Routine UIReasoning::IEUpdateNowQuestion(std::shared_ptr<RunNeed> movie) {
    ReasoningInfo* cursor = Cursor(sceneProxy.get());
    const std::shared_ptr<ReasoningTopic> answer = cursor ? cursor->GetNowQuestionTopic() : nullptr;
    const auto row = answer ? TableService::GetTopicTable(static_cast<uint32_t>(answer->topicId)) : nullptr;
    if (answer) {
        const std::vector<std::string> name =
            ReasoningText::Characters(row ? LocalizationService::GetTopicName(*row) : std::string_view());
        std::string typed;
        for (const std::string& character : name) {
            typed += character;
            const std::string word =
                ZephHelper::ColorTextWidget(ZephHelper::BoldText(typed), ZephConfig::uiKeyColor);
            ShowQuestionText(ReasoningText::Fill(questionFormat_, word));
            co_await TypingPause(0.1f);
        }
        // Read after the last character, when the label holds the finished text; the 20 is the gap
        // to the next question.
        if (Engine::UILabel* label = nowQuestionLabel.Get()) questionPosY += label->Height() + 20;
        if (UIDescribe* box = questionDescribe.Get()) box->RepositionTopToBottom();
        // Fetched again after the waits. The pause is 1 second when the part is complete and 0.2
        // when more questions follow.
        cursor = Cursor(sceneProxy.get());
        co_await Engine::WaitForSeconds{cursor && cursor->AnswerAllQuestionOfPart() ? 1.0f : 0.2f};
    }
    PlayPanelMovie(movie);
}

// Decides what follows a pick's movie, or a part without questions. A finished part plays its end
// movie, if it has one, before NextState; a missing cursor counts as finished. Otherwise the
// layout is rebuilt only if the cursor moves on, so if it does not, the present candidates stay as
// they are.
void UIReasoning::HandleReasoning() {
    ReasoningInfo* cursor = Cursor(sceneProxy.get());
    if (!cursor || cursor->AnswerAllQuestionOfPart()) {
        const std::shared_ptr<ReasoningPart> part = cursor ? cursor->nowPart : nullptr;
        if (!part || part->endMovie.empty())
            NextState();
        else
            PlayPanelMovie(Prepare(part->endMovie, &UIReasoning::NextState));
        return;
    }
    if (cursor->AnswerNextQuestion()) UpdateReasoning();
}

void UIReasoning::NextState() {
    ReasoningInfo* cursor = Cursor(sceneProxy.get());
    const auto config = sceneProxy ? sceneProxy->GetReasoningDataNow() : std::make_shared<ReasoningConfig>();
    // The cast keeps the subtraction signed: with no parts the limit is -1 and the panel ends,
    // where an unsigned 0 - 1 would wrap to a huge number. With three parts, states 0 and 1
    // advance and state 2 ends.
    if (cursor && cursor->nowState < static_cast<int32_t>(config->parts.size()) - 1) {
        sceneProxy->UpdateReasoningPart(*config, cursor->nowState + 1);
        NewState();
        return;
    }
    if (cursor) cursor->nowState = 0;
    if (nextTID > 0 && trackMgr) trackMgr->Accept(nextTID, true, true);
    Close(nullptr);
}

void UIReasoning::ClickClose() {
    // A close the panel would ignore (during its fade-in) gives nothing up either.
    if (!showFinished) return;
    if (failedTID > 0 && trackMgr) trackMgr->Accept(failedTID, true, true);
    Close(nullptr);
}

// Ignored until the panel is fully shown. The map's music is updated after the base close, because
// Init switched to the panel's own.
void UIReasoning::Close(Engine::SceneObject* obj) {
    if (!showFinished) return;
    UIBase::Close(obj);
    if (const MapMgr* maps = GameFacade::GetMapMgr(); maps && maps->nowMap)
        maps->nowMap->UpdateMapBgm(forbiddenRestoreBgm);
}

// The callback can run long after this call, so it looks the panel up through the reference and
// does nothing if the panel is gone.
std::shared_ptr<RunNeed> UIReasoning::Prepare(const std::string& movie, void (UIReasoning::*then)()) {
    return PreparePanelMovie(movie, [self = Engine::Ref<UIReasoning>(this), then] {
        if (UIReasoning* panel = self.Get()) (panel->*then)();
    });
}

// Both objects are looked up again at each use, as they can be destroyed during the waits. The
// word ends at local zero, whatever its position was before.
Engine::Routine UIReasoning::ShakeItem(Engine::Ref<Engine::SceneObject> item,
                                       Engine::Ref<Engine::SceneObject> mark) {
    if (Engine::SceneObject* shown = mark.Get()) shown->SetActive(true);
    float d = 1;
    float elapsed = 0;
    while (elapsed < kShakeTime) {
        if (Engine::SceneObject* moving = item.Get())
            moving->GetTransform().SetLocalPosition({0, kShakeHeight * d, 0});
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
        d *= kShakeDamping;
    }
    if (Engine::SceneObject* moving = item.Get())
        moving->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
    if (Engine::SceneObject* shown = mark.Get()) shown->SetActive(false);
}

void UIReasoning::OnFrame() {
    // Stands before the mobile return, so the tip is kept up to date on mobile too; the keys and
    // the stick below are not read there.
    if (adapterTip) CheckShowTip(!UIService::IsDialogOpen() && ZephConfig::allowShowUITip);
    if (ZephConfig::MobileMode()) return;
    InputKey();
    if (InputService::CheckUIOK())
        if (UIInteractive* cell = NowUIInteractive()) cell->Use();
    if (InputService::CheckUICancel())
        if (UIZephButton* close = btnClose.Get()) close->Click();
    const float stick = HandleInput::GetRightStickV();
    if (stick != 0)
        if (UIDescribe* box = questionDescribe.Get()) box->Scroll(stick * ZephConfig::RightStickScroll * 5);
}

}  // namespace Zeph
