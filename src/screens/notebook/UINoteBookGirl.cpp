/*
 * Pages through the notebook days recorded in the system save, with one note visible at a time.
 * ShowContent builds the list of pages, picks the starting one and hands over to SwitchNote, which
 * also serves the gamepad triggers. A day not yet read starts its movie instead of showing its
 * page, and the shared flag IsNoteBookMovieRun then blocks paging and key input. noteList and
 * noteIdDic share one index, bounded by noteCount.
 */
#include "screens/notebook/UINoteBookGirl.h"

#include <algorithm>
#include <string>

#include "core/startup/ZephConfig.h"
#include "data/localisation/ELanguageName.h"
#include "data/saves/SaveService.h"
#include "data/saves/SystemSave.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "screens/notebook/NoteBookDays.h"
#include "screens/notebook/UINoteBookGirlMediator.h"
#include "story/GameFacade.h"
#include "story/movies/EventMgr.h"
#include "ui/HandleInput.h"
#include "ui/InputService.h"
#include "ui/KBMouseInput.h"
#include "ui/UIService.h"
#include "ui/widgets/buttons/UIZephButton.h"
#include "world/AudioSystem.h"

namespace Zeph {

namespace {

// The day-nine page's two lines stand higher in Russian, whose words are longer.
constexpr const char* kRussianRaised[] = {"538", "539"};
constexpr float kRussianRaise = 20;

}  // namespace

const Engine::ClassInfo& UINoteBookGirl::StaticClass() {
    static const auto info = Engine::ComponentClass<UINoteBookGirl>("Zeph.UINoteBookGirl")
                                 .Base<UIBase>()
                                 .Field<&UINoteBookGirl::btnClose>("btnClose")
                                 .Field<&UINoteBookGirl::btnLeft>("btnLeft")
                                 .Field<&UINoteBookGirl::btnRight>("btnRight")
                                 .Field<&UINoteBookGirl::page>("page")
                                 .Build();
    return *info;
}

void UINoteBookGirl::Init(const std::vector<std::any>& data) {
    if (UIService::IsDialogOpen()) {
        // Over an open dialog the stored depth and the panel's own depth rise by the same amount,
        // and SetPanel follows once both are changed.
        depth += kAboveDialogDepth;
        if (Engine::UIPanel* panel = basePanel()) panel->SetDepth(panel->Depth() + kAboveDialogDepth);
        SetPanel();
    }
    hasMask = true;
    // Switched off ahead of the base Init, because this method plays its own opening sound at the
    // end.
    hasOpenSound = false;
    CurMediator = std::make_shared<UINoteBookGirlMediator>(*this);
    UIBase::Init(data);
    OnClick(btnClose.Get(), &UINoteBookGirl::ClickClose);
    ShowContent();
    SaveService::Instance().UpdateAchievement(kNoteBookAchievement, true);
    if (AudioSystem::haveInstance())
        AudioSystem::Get().PlayClipByVolumePercent(kOpenSound, 1, false, EAudioType::音效, 0);
}

void UINoteBookGirl::OnClick(UIZephButton* button, void (UINoteBookGirl::*action)()) {
    if (!button) return;
    // The handler goes through a Ref, so a press that arrives after the panel is gone does
    // nothing.
    button->RegisterMouseEvent(*this, [self = Engine::Ref<UINoteBookGirl>(this), action] {
        if (UINoteBookGirl* panel = self.Get()) (panel->*action)();
    });
}

void UINoteBookGirl::ShowContent() {
    int32_t start = -1;
    const EDay today = SaveService::Instance().CurrentDay();
    SaveService::SystemSave().noteBookSet.ForEach([&](ENoteBookDay day) {
        Engine::Transform* note = GetTransform().Find("content/" + NameOf(day));
        // A day without a content object is skipped before an index is taken, which keeps the
        // indexes free of gaps: if the second of three days has none, the others get 0 and 1.
        if (!note) return;
        const auto index = static_cast<int32_t>(noteList.size());
        if (NoteBookStoryDay(day) == today) start = index;
        if (day == ENoteBookDay::D9 && SaveService::Language() == ELanguageName::俄语)
            for (const char* name : kRussianRaised)
                if (Engine::Transform* line = note->Find(name)) {
                    Engine::Vector3 at = line->LocalPosition();
                    at.y += kRussianRaise;
                    line->SetLocalPosition(at);
                }
        noteIdDic[index] = day;
        noteList.emplace_back(&note->GetSceneObject());
    });
    noteCount = static_cast<int32_t>(noteList.size());
    if (noteCount > 1) {
        OnClick(btnLeft.Get(), &UINoteBookGirl::ClickLeft);
        OnClick(btnRight.Get(), &UINoteBookGirl::ClickRight);
    }
    for (const Engine::Ref<UIZephButton>& button : {btnLeft, btnRight})
        if (UIZephButton* b = button.Get()) b->Display(noteCount > 1);
    // Today's page comes first, else the last one listed. Three pages with none for today give 2;
    // an empty list gives -1, which SwitchNote clamps to 0.
    currentNoteIndex = start >= 0 ? start : noteCount - 1;
    // An offset of 0 keeps the page and so plays no page sound, yet still sets the buttons and
    // label and may start the movie.
    SwitchNote(0);
}

void UINoteBookGirl::SwitchNote(int offset) {
    // A page change asked for during a movie is dropped, not kept for later.
    if (ZephConfig::IsNoteBookMovieRun) return;
    const int32_t before = currentNoteIndex;
    // The upper bound is held at 0 for an empty list, because std::clamp needs a low bound no
    // greater than the high one. With three pages, a step of 1 from index 2 stays at 2.
    currentNoteIndex = std::clamp(currentNoteIndex + offset, 0, std::max(noteCount - 1, 0));
    if (UIZephButton* left = btnLeft.Get()) left->Active(currentNoteIndex > 0, true);
    if (UIZephButton* right = btnRight.Get()) right->Active(currentNoteIndex < noteCount - 1, true);
    if (noteCount == 0) {
        if (Engine::UILabel* label = page.Get()) label->GetSceneObject().SetActive(false);
        return;
    }
    if (currentNoteIndex != before) AudioSystem::PlayEffect(kPageSound);
    if (Engine::UILabel* label = page.Get()) {
        label->GetSceneObject().SetActive(noteCount > 1);
        label->SetText(std::to_string(currentNoteIndex + 1) + " / " + std::to_string(noteCount));
    }
    // Hidden before the movie check, so the previous page does not stay visible on the path that
    // returns early.
    for (const auto& note : noteList)
        if (Engine::SceneObject* shown = note.Get()) shown->SetActive(false);
    const ENoteBookDay day = noteIdDic[currentNoteIndex];
    SystemSave& save = SaveService::SystemSave();
    EventMgr* movies = GameFacade::GetEventMgr();
    // The movie needs all three: no open dialog, a day not yet read and a movie manager. Otherwise
    // the page is shown at once, and the day is not marked as read here.
    if (!UIService::IsDialogOpen() && !save.CheckNoteBookDay(day) && movies) {
        // Raised before the movie starts. The return below skips DisplayCurrentNote, so the page
        // stays hidden until that is called.
        ZephConfig::IsNoteBookMovieRun = true;
        movies->PlayMovie("n-" + NameOf(day), false);
        if (save.AddNoteBookReaded(day)) SaveService::Instance().saveSystemFlag = true;
        return;
    }
    DisplayCurrentNote(true);
}

void UINoteBookGirl::DisplayCurrentNote(bool show) {
    // Also covers an empty list, where index and count are both 0.
    if (currentNoteIndex < 0 || currentNoteIndex >= noteCount) return;
    if (Engine::SceneObject* note = noteList[static_cast<size_t>(currentNoteIndex)].Get())
        note->SetActive(show);
}

void UINoteBookGirl::ClickClose() {
    Close(nullptr);
}

void UINoteBookGirl::OnFrame() {
    if (ZephConfig::IsNoteBookMovieRun || ZephConfig::MobileMode()) return;
    InputKey();
    if (InputService::CheckUICancel() || KBMouseInput::GetEDown()) {
        ClickClose();
        // Leaves at once, so a trigger pressed in the same frame does not turn a page of the
        // closing panel.
        return;
    }
    if (!ZephConfig::handlerActive) return;
    if (HandleInput::GetLTDown()) SwitchNote(-1);
    if (HandleInput::GetRTDown()) SwitchNote(1);
}

}  // namespace Zeph
