/*
 * Shows a conversation one table row at a time in a dialogue or monologue frame. Init or
 * RefreshDialog stores a DialogInfo and calls AddDialog, which loads the row and starts the
 * typing; when the text is done, NextDialog stores the following step in nextAction. A click, the
 * OK key or AutoDialog then runs that step through ExecuteNextAction. The step is Advance or End,
 * and both first play out the row's movie, if it has one, before loading the next row or closing.
 * While ZephConfig::IsDialogMovieRun is set, clicks are ignored.
 */
#include "screens/dialog/UIDialog.h"

#include <algorithm>
#include <string>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "core/tasks/TimerService.h"
#include "data/bundles/ResourceMgr.h"
#include "data/localisation/LocalizationService.h"
#include "data/saves/SaveService.h"
#include "data/tables/TableService.h"
#include "diagnostics/LogOutService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/events/UIEventTrigger.h"
#include "screens/PortraitExpress.h"
#include "screens/dialog/UIDialogMediator.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/movies/EventMgr.h"
#include "ui/InputService.h"
#include "ui/UIService.h"
#include "ui/text/PortraitText.h"
#include "world/AudioSystem.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {

constexpr Engine::Vector3 kHandheldAnchor{150, -350, 0};

// Passes a null parent through as null, so Init can chain lookups and a missing node leaves the
// fields below it empty.
Engine::Transform* Child(Engine::Transform* parent, const char* name) {
    return parent ? parent->Find(name) : nullptr;
}

Engine::SceneObject* ObjectOf(Engine::Transform* transform) {
    return transform ? &transform->GetSceneObject() : nullptr;
}

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

const Engine::ClassInfo& UIDialog::StaticClass() {
    static const auto info = Engine::ComponentClass<UIDialog>("Zeph.UIDialog")
                                 .Base<UIBase>()
                                 .Field<&UIDialog::labelName>("labelName")
                                 .Field<&UIDialog::labelSurname>("labelSurname")
                                 .Field<&UIDialog::labelPronounceName>("labelPronounceName")
                                 .Field<&UIDialog::labelPronounceSurname>("labelPronounceSurname")
                                 .Build();
    return *info;
}

// The nodes and systemSave are fetched first because AddDialog, called last, needs the frames, the
// marker and the read list.
void UIDialog::Init(const std::vector<std::any>& data) {
    systemSave = SaveService::Instance().systemSave;
    // The base sounds are switched off since Init plays kOpenSound itself.
    hasOpenSound = false;
    hasCloseSound = false;
    hasMask = true;
    // The mask is wanted but invisible: Show turns its area into the click target.
    maskAlpha = 0;
    anchor = Child(&GetTransform(), "anchor");
    boxParent = Child(anchor.Get(), "content");
    if (Engine::Transform* hidden = Child(boxParent.Get(), "hiddenText"))
        hiddenText = hidden->GetSceneObject().GetComponent<Engine::UILabel>();
    dialogueGo = ObjectOf(Child(boxParent.Get(), "dialogue"));
    monologueGo = ObjectOf(Child(boxParent.Get(), "monologue"));
    if (Engine::SceneObject* marker = ResourceMgr::GetSceneObject(kSkipTemplate, boxParent.Get(), "跳过")) {
        marker->GetTransform().SetLocalScale({kSkipScale, kSkipScale, kSkipScale});
        skipGo = marker;
    }
    CurMediator = std::make_shared<UIDialogMediator>(*this);
    UIBase::Init(data);
    AudioSystem::PlayEffect(kOpenSound);
    // The pointer form of any_cast gives null for a wrong type instead of throwing, so empty data
    // and foreign data take the same error path.
    const auto* info = data.empty() ? nullptr : std::any_cast<DialogInfo>(&data.front());
    if (!info) {
        LogOutService::Instance().LogInfo("UIDialog: opened without a DialogInfo, nothing shown",
                                          Engine::LogType::Error);
        return;
    }
    dialogInfo = *info;
    AddDialog();
}

void UIDialog::InitHandheld() {
    UIBase::InitHandheld();
    if (Engine::Transform* a = anchor.Get()) a->SetLocalPosition(kHandheldAnchor);
}

// Makes the mask's area clickable. Without that area no click handler is added, and OnFrame's OK
// check still drives the box.
void UIDialog::Show() {
    UIBase::Show();
    Engine::SceneObject* dim = mask.Get();
    Engine::Transform* area = dim ? dim->GetTransform().Find("mask") : nullptr;
    if (!area) return;
    Engine::SceneObject& hit = area->GetSceneObject();
    hit.GetOrAddComponent<Engine::UIBoxCollider>();
    // The handler keeps a Ref and tests it on each click, because it may outlive the box.
    const Engine::Ref<UIDialog> self(this);
    // Only the mask's click asks which button it was: OK and the HUD's continue are no mouse clicks.
    Engine::UIEventTrigger::Get(hit).onClick.push_back(
        Engine::UIEventDelegate::Function([self](Engine::SceneObject&) {
            UIDialog* box = self.Get();
            if (box && !ClickedWithOtherButton()) box->ClickDialog();
        }));
}

void UIDialog::Close(Engine::SceneObject* obj) {
    // Before the show the base close is ignored, and the movie must not go on under an open box.
    if (!showFinished) return;
    UIBase::Close(obj);
    // Reached only by a close that counts; an ignored one leaves both the portraits and the
    // waiting movie untouched.
    Kestrel::Game::Notify(ZephEventType::CV_PORTRAIT_HIDE);
    if (GameFacade* hub = GameFacade::Get()) hub->CallStopRoutine();
}

// Polls the keys, which is skipped while paused and in mobile mode, where the mask's click does
// the work. An open note girl also stops the polling unless a notebook movie is running.
void UIDialog::OnFrame() {
    if (TimerService::IsPause || ZephConfig::MobileMode()) return;
    if (UIService::IsNoteGirlOpen() && !ZephConfig::IsNoteBookMovieRun) return;
    InputKey();
    if (InputService::CheckUIOK()) ClickDialog();
}

void UIDialog::RefreshDialog(const DialogInfo& info) {
    dialogInfo = info;
    AddDialog();
}

bool UIDialog::AutoPlayOn() const {
    return systemSave && systemSave->autoDialog;
}

// dialogReaded is set by AddDialog for the current row, so ask this after the read list has been
// updated.
bool UIDialog::SkipReadApplies() const {
    return systemSave && systemSave->skipDialog && dialogInfo.dialogReaded;
}

// Shows the row named by dialogInfo.dialogId: marks it read, sends the expressions, picks the
// frame and starts typing. It returns while the text is still running; finishAction carries on
// from there.
void UIDialog::AddDialog() {
    const uint32_t id = dialogInfo.dialogId;
    LogOutService::Instance().LogInfo("显示对话：" + std::to_string(id), Engine::LogType::Log);
    auto row = TableService::GetDialogTable(id);
    if (!row) {
        // A line the table lacks still needs the player's OK to end the conversation, so that the movie
        // holding for the box goes on.
        LogOutService::Instance().LogInfo(
            "UIDialog: no dialogue row " + std::to_string(id) + ", the talk ends", Engine::LogType::Warning);
        auto missing = std::make_shared<DialogTable>();
        missing->id = id;
        // With -1 NextDialog chooses End, so the player's next OK closes the box.
        missing->nextOperationType = -1;
        row = std::move(missing);
    }
    dialogInfo.dialogTable = row;
    if (systemSave) {
        // AddDialogReaded reports whether the id was new. On the first showing it is, so the row
        // counts as unread and the save is flagged; on the second it is not, and skipping may
        // apply.
        const bool added = systemSave->AddDialogReaded(id);
        if (added) SaveService::Instance().saveSystemFlag = true;
        dialogInfo.dialogReaded = !added;
    }
    if (row->headExpress != 0)
        if (const MapMgr* maps = GameFacade::GetMapMgr())
            if (RoleCharacter* role = maps->FoundRole(static_cast<int32_t>(row->characterId)))
                role->ShowExpress(static_cast<ECharacterExpress>(row->headExpress));
    Kestrel::Game::Notify(ZephEventType::CV_PORTRAIT_EXPRESS,
                          PortraitExpress(static_cast<int32_t>(row->characterId),
                                          static_cast<EDialogueExpress>(row->portraitExpress)));
    // Both frames go off before one comes on, since a talk may switch between dialogue and
    // monologue. The marker stays hidden until SetContinuePos.
    SetActive(dialogueGo, false);
    SetActive(monologueGo, false);
    SetActive(skipGo, false);
    const bool monologue = row->dialogType == 2;
    const Engine::Ref<Engine::SceneObject>& frame = monologue ? monologueGo : dialogueGo;
    SetActive(frame, true);
    Engine::Transform* text = frame ? frame->GetTransform().Find("Text") : nullptr;
    dialogBox = text ? text->GetSceneObject().GetComponent<PortraitText>() : nullptr;
    SetCharacterName(row->characterId);
    PortraitText* box = dialogBox.Get();
    if (!box) {
        LogOutService::Instance().LogInfo("UIDialog: the frame has no text box", Engine::LogType::Error);
        return;
    }
    // A line already read gets no typing delay when skipping is on; otherwise box languages type
    // at half the speed of the others.
    box->wordInterval = SkipReadApplies() ? 0.0f : (SaveService::IsBoxLanguage() ? 0.06f : 0.03f);
    std::string shown(LocalizationService::GetDialogText(*row));
    if (shown.empty()) shown = "无内容";
    LayoutLines(shown, monologue);
    if (SaveService::Language() == ELanguageName::日语) SpaceExclamations(shown);
    box->ClearWords();
    // Set before typing so that a row with nothing left to type after the markup still moves on.
    box->finishAction = [self = Engine::Ref<UIDialog>(this)] {
        if (UIDialog* dialog = self.Get()) dialog->NextDialog();
    };
    box->Show(shown, 0.0f);
    // The topic check gets the table's own text, not the localised and respaced copy on screen.
    WordBase::CheckTopic(row->text);
    if (SaveData* save = sceneProxy ? sceneProxy->saveData.get() : nullptr)
        save->AddDialogLog(static_cast<int32_t>(row->characterId), id);
}

// The full-width mark takes three bytes in UTF-8 and its replacement two, so the search resumes at
// + 2, right behind the new text. Two marks in a row become "! ! ".
void UIDialog::SpaceExclamations(std::string& text) {
    static constexpr std::string_view kFullWidthMark = "！";
    for (size_t at = text.find(kFullWidthMark); at != std::string::npos;
         at = text.find(kFullWidthMark, at + 2))
        text.replace(at, kFullWidthMark.size(), "! ");
}

// Called when typing ends; decides what follows but does not do it yet. An operation of 0 means
// the next row by index, -1 ends the talk, and other values are the id of the next row.
void UIDialog::NextDialog() {
    SetContinuePos();
    nextDialogId = 0;
    const DialogTable* row = dialogInfo.dialogTable.get();
    if (!row) return;
    const auto advance = [self = Engine::Ref<UIDialog>(this)] {
        if (UIDialog* dialog = self.Get()) dialog->Advance();
    };
    const auto end = [self = Engine::Ref<UIDialog>(this)] {
        if (UIDialog* dialog = self.Get()) dialog->End();
    };
    switch (row->nextOperationType) {
        case 0: {
            // This goes by table position, not by id: the row with index 41 is followed by index
            // 42, whatever its id.
            const auto next = TableService::Instance().GetDialogTableByIndex(row->index + 1);
            if (next && next->id != 0) {
                nextDialogId = next->id;
                nextAction = advance;
            } else {
                // The last row of a chain ends the talk rather than leaving the movie waiting for good.
                nextAction = end;
            }
            break;
        }
        case -1:
            nextAction = end;
            break;
        default:
            // The id is not checked here; if the table lacks it, AddDialog reports that and ends
            // the talk.
            nextDialogId = static_cast<uint32_t>(row->nextOperationType);
            nextAction = advance;
            break;
    }
    if (nextAction) StartRoutine(AutoDialog());
}

void UIDialog::SetContinuePos() {
    Engine::SceneObject* marker = skipGo.Get();
    PortraitText* box = dialogBox.Get();
    if (!marker || !box) return;
    marker->GetTransform().SetLocalPosition(box->GetContinuePos());
    marker->SetActive(true);
}

// Only dialogId changes between rows, so forceAutoPlay and the rest of dialogInfo carry over to
// the whole chain.
void UIDialog::Advance() {
    HandleDialogMovie([self = Engine::Ref<UIDialog>(this)] {
        UIDialog* dialog = self.Get();
        if (!dialog) return;
        dialog->nextAction = nullptr;
        SetActive(dialog->skipGo, false);
        dialog->dialogInfo.dialogId = dialog->nextDialogId;
        dialog->AddDialog();
    });
}

// Close ignores the call until showFinished is set, which is why AutoDialog sets it before running
// a step.
void UIDialog::End() {
    HandleDialogMovie([self = Engine::Ref<UIDialog>(this)] {
        if (UIDialog* dialog = self.Get()) dialog->Close(nullptr);
    });
}

// Plays the finished row's movie and then calls `then`: at once if there is no movie or it fails
// to start, otherwise from WaitMovie.
void UIDialog::HandleDialogMovie(std::function<void()> then) {
    const DialogTable* row = dialogInfo.dialogTable.get();
    if (!row || row->movie.empty()) {
        then();
        return;
    }
    // Raised before StartMovie, so that a clear made while the movie starts is not overwritten
    // afterwards.
    ZephConfig::IsDialogMovieRun = true;
    EventMgr* events = GameFacade::GetEventMgr();
    std::shared_ptr<const RunNeed> movie = events ? events->StartMovie(row->movie, true) : nullptr;
    if (!movie) {
        // Nothing would ever clear the flag.
        ZephConfig::IsDialogMovieRun = false;
        LogOutService::Instance().LogInfo("UIDialog: the movie " + row->movie + " did not start",
                                          Engine::LogType::Warning);
        then();
        return;
    }
    StartRoutine(WaitMovie(std::move(movie), std::move(then)));
}

// Both arguments are taken by value because the coroutine goes on after HandleDialogMovie has
// returned and must own them.
Engine::Routine UIDialog::WaitMovie(std::shared_ptr<const RunNeed> movie, std::function<void()> then) {
    // The runner clears the flag only when a parallel step or a broken movie ends: an empty movie, or
    // one of main-line steps alone, would hold the box for good, so there its own end counts.
    const bool parallel = std::any_of(movie->events.begin(), movie->events.end(), [](const auto& step) {
        return !step->bools[BaseEvent::kMainLine];
    });
    // Consulted only when all steps are main-line: three such steps end the wait once the movie
    // leaves runningList, while a single parallel step makes the flag alone decide.
    const auto running = [&movie] {
        const EventMgr* events = GameFacade::GetEventMgr();
        return events && std::find(events->runningList.begin(), events->runningList.end(), movie) !=
                             events->runningList.end();
    };
    while (ZephConfig::IsDialogMovieRun && (parallel || running())) co_await Engine::NextFrame{};
    // The loop can end with the flag still set, and ClickDialog would then go on ignoring clicks.
    ZephConfig::IsDialogMovieRun = false;
    then();
}

void UIDialog::ExecuteNextAction() {
    if (!nextAction) return;
    // Taken out first: the step may make the next row's step pending before it returns.
    const std::function<void()> step = std::move(nextAction);
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly for the
    // tests of nextAction.
    nextAction = nullptr;
    step();
}

// The first click on a line still typing completes the text; the next one runs the pending step.
// With no step pending it returns before the sound.
void UIDialog::ClickDialog() {
    if (!showFinished || ZephConfig::IsDialogMovieRun) return;
    PortraitText* box = dialogBox.Get();
    if (box && !box->showFinished) {
        box->SkipDialog();
        return;
    }
    if (!nextAction) return;
    ExecuteNextAction();
    AudioSystem::PlayEffect(kNextSound);
}

// Moves on without a click when auto play, forced play or skipping of read lines applies. Skipping
// goes at once, the others after kAutoDelay.
Engine::Routine UIDialog::AutoDialog() {
    const bool skipRead = SkipReadApplies();
    bool waited = false;
    if (!skipRead && (AutoPlayOn() || dialogInfo.forceAutoPlay) && !forceClearAutoDelay) {
        co_await Engine::WaitForSeconds{kAutoDelay};
        waited = true;
    }
    // A run that did not wait uses the flag up, so it shortens one line; a run that waited leaves
    // it for the next.
    if (forceClearAutoDelay && !waited) forceClearAutoDelay = false;
    // Auto play is asked again after the wait, so switching it off in the meantime keeps the line
    // on screen.
    if (AutoPlayOn() || dialogInfo.forceAutoPlay || skipRead) {
        showFinished = true;
        ExecuteNextAction();
    }
}

// Completes the line and drops the next automatic delay. The flag is set before the box is
// touched, so an AutoDialog started through finishAction already sees it.
void UIDialog::ForeceSkipDialog() {
    PortraitText* box = dialogBox.Get();
    if (!box) return;
    forceClearAutoDelay = true;
    if (box->showFinished)
        box->SetFinished();
    else
        box->SkipDialog();
}

}  // namespace Zeph
