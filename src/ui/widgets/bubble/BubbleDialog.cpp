/*
 * Shows a line of talk in a bubble at a character and carries a dialogue on to its next row. Init
 * ties the bubble to its speaker and hides the size children; a Show overload then starts an
 * IEShow routine, which fills the fitting child through SetInfo, plays the show and hide states
 * and deactivates the object. The table-row routine also registers an NPC task, which Chain either
 * hands on to the next row or gives up through Release. The plain-text routine touches no task.
 */
#include "ui/widgets/bubble/BubbleDialog.h"

#include <cmath>
#include <string_view>

#include "core/startup/ZephConfig.h"
#include "core/tasks/TimerService.h"
#include "core/util/ZephHelper.h"
#include "data/localisation/LocalizationService.h"
#include "data/saves/SaveService.h"
#include "data/tables/TableService.h"
#include "diagnostics/LogOutService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/movies/DialogueMgr.h"
#include "story/tasks/TrackMgr.h"
#include "ui/text/TextUnits.h"
#include "ui/text/TopicMarks.h"
#include "ui/text/WordBase.h"
#include "world/SceneCameraMgr.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {

// Counts text units rather than bytes, since a UTF-8 character can take several bytes and would
// ask for too large a bubble.
size_t Characters(std::string_view text) {
    return TextUnits::FromUtf8(text).size();
}

float LineSpacing() {
    // Languages outside the box group are set tightest at 0.85; within the group Japanese gets
    // 1.15 and the others 1.
    if (!SaveService::IsBoxLanguage()) return 0.85f;
    return SaveService::Language() == ELanguageName::日语 ? 1.15f : 1.0f;
}

bool InView(const Engine::Vector3& point) {
    const SceneCameraMgr* camera = GameFacade::GetCameraMgr();
    // Without a camera each point counts as visible, so the bubble keeps its normal side and
    // height.
    return !camera || camera->IsInView(point);
}

}  // namespace

const Engine::ClassInfo& BubbleDialog::StaticClass() {
    static const auto info = Engine::ComponentClass<BubbleDialog>("Zeph.BubbleDialog")
                                 .Field<&BubbleDialog::defaultScale>("defaultScale")
                                 .Build();
    return *info;
}

void BubbleDialog::Init(RoleCharacter& speaker) {
    defaultPos = Engine::Vector3::Zero();
    roleCharacter = &speaker;
    Engine::Transform& t = GetTransform();
    t.SetLocalPosition(defaultPos);
    t.SetLocalScale({defaultScale, defaultScale, defaultScale});
    // SetInfo activates a single size child and hides none, so the others have to be off
    // beforehand.
    ZephHelper::InactiveChildren(&t);
}

void BubbleDialog::Show(std::shared_ptr<const DialogTable> row, int32_t taskId) {
    GetSceneObject().SetActive(true);
    if (row) StartRoutine(IEShow(std::move(row), taskId, kRowTime));
}

void BubbleDialog::Show(const std::string& line) {
    GetSceneObject().SetActive(true);
    StartRoutine(IEShow(line, kTextTime));
}

const char* BubbleDialog::SizeChild(size_t length) {
    // The size names are character limits for box languages; other languages fit 2.5 times as
    // many. Seven characters take "10" in a box language but "5" otherwise, where that limit is
    // 12.5. Longer texts than the "20" limit all take "50".
    const float unit = SaveService::IsBoxLanguage() ? 1.0f : 2.5f;
    const auto n = static_cast<float>(length);
    if (n <= unit) return "1";
    if (n <= 5 * unit) return "5";
    if (n <= 10 * unit) return "10";
    if (n <= 20 * unit) return "20";
    return "50";
}

std::string BubbleDialog::BubbleText(std::string_view line, size_t& length) {
    length = Characters(line);
    if (line.find('{') == std::string_view::npos) return std::string(line);
    length = 0;
    // The braces are not shown, so they do not count towards the size: "Find {key} now" has 14
    // characters and a length of 12. The length is taken from the line before the colour markup is
    // added, which would inflate it. Scanning bytes works because a brace byte never occurs inside
    // a longer UTF-8 character.
    for (const char c : line) length += c == '{' || c == '}';
    length = Characters(line) - length;
    return ReplaceTopicMarks(line, [](std::string_view name) {
        return ZephHelper::ColorTextCanvas(name, ZephConfig::uiKeyColor);
    });
}

void BubbleDialog::SetInfo(const std::string& line, size_t length) {
    const char* size = SizeChild(length);
    Engine::Transform* child = GetTransform().Find(size);
    if (!child) {
        // The calling routine still runs its waits and its ending after this, so a missing child
        // does not leave a talk hanging.
        LogOutService::Instance().LogInfo(std::string("BubbleDialog: the bubble has no size child ") + size,
                                          Engine::LogType::Error);
        return;
    }
    animator = child->GetSceneObject().GetComponent<Engine::Animator>();
    if (animator) animator->updateMode = Engine::AnimatorUpdateMode::AnimatePhysics;
    child->GetSceneObject().SetActive(true);
    Engine::Transform* label = child->Find("text");
    text = label ? label->GetSceneObject().GetComponent<Engine::CanvasText>() : nullptr;
    if (Engine::CanvasText* shown = text.Get()) {
        // A pooled copy keeps the font of the language it was made in; the line is in today's.
        if (LocalizationService::sInstance)
            if (auto font = LocalizationService::Instance().GetFont(EFontType::Dialog))
                shown->SetFont(std::move(font));
        shown->SetText(line);
        shown->SetLineSpacing(LineSpacing());
        shown->SetColor(ZephConfig::uiLabelNormalColor);
    }
    // Needs the text found above, because mirroring the bubble also sets the text's scale.
    PartialSetInfo();
}

void BubbleDialog::PartialSetInfo() {
    Engine::Transform& t = GetTransform();
    const Engine::Vector3 p = t.Position();
    // Probes one unit to the right and, further down, one unit up from the bubble's present
    // position. Both use the position read before anything is moved.
    const bool roomRight = InView(p + Engine::Vector3{1, 0, 0});
    // Mirrored at the right edge; the text is mirrored back so that it still reads left to right.
    t.SetLocalScale({roomRight ? defaultScale : -defaultScale, defaultScale, defaultScale});
    if (Engine::CanvasText* shown = text.Get())
        shown->GetTransform().SetLocalScale({roomRight ? 1.0f : -1.0f, 1, 1});
    // Without room above, the bubble drops to the low position instead of leaving the view.
    t.SetLocalPosition(InView(p + Engine::Vector3{0, 1, 0}) ? defaultPos : kLowPos);
}

// The row is taken as a shared pointer by value, so the routine keeps it alive across its waits
// until Chain reads it.
Engine::Routine BubbleDialog::IEShow(std::shared_ptr<const DialogTable> row, int32_t taskId,
                                     float displayTime) {
    const std::string_view translated = LocalizationService::GetDialogText(*row);
    if (translated.empty()) {
        LogOutService::Instance().LogInfo(
            "BubbleDialog: dialogue row " + std::to_string(row->id) + " has no text, the talk ends",
            Engine::LogType::Warning);
        // The task is given up here because this path never reaches Chain, which otherwise settles
        // it.
        Release(taskId);
        GetSceneObject().SetActive(false);
        co_return;
    }
    if (TrackMgr* tracker = GameFacade::GetTrackMgr()) tracker->AddNPCTask(taskId, true);
    // Topics are checked in the row's own text, not in the translation that is shown.
    WordBase::CheckTopic(row->text);
    size_t length = 0;
    const std::string line = BubbleText(translated, length);
    SetInfo(line, length);
    if (Engine::Animator* shown = animator.Get()) shown->SetInteger("status", kStatusShow);
    co_await Engine::WaitForSeconds{displayTime};
    if (Engine::Animator* shown = animator.Get()) shown->SetInteger("status", kStatusHide);
    // Leaves time for the hide state before the object is switched off.
    co_await Engine::WaitForSeconds{kHideTime};
    // The next row takes a bubble of its own: this one is still out of the pool while the chain goes on.
    Chain(*row, taskId);
    GetSceneObject().SetActive(false);
}

Engine::Routine BubbleDialog::IEShow(std::string line, float displayTime) {
    // The line goes in as it is: braces are neither coloured nor left out of the length.
    SetInfo(line, Characters(line));
    if (Engine::Animator* shown = animator.Get()) shown->SetInteger("status", kStatusShow);
    co_await TimerService::WaitTime(displayTime);
    if (Engine::Animator* shown = animator.Get()) shown->SetInteger("status", kStatusHide);
    co_await TimerService::WaitTime(kHideTime);
    GetSceneObject().SetActive(false);
}

void BubbleDialog::Chain(const DialogTable& row, int32_t taskId) {
    // -1 ends the talk, 0 continues with the following table index, and other values are the id of
    // the next row. A row at index 41 goes on to index 42 with 0, and to the row with id 305 with
    // 305.
    if (row.nextOperationType == -1) {
        Release(taskId);
        return;
    }
    std::shared_ptr<const DialogTable> next;
    if (row.nextOperationType == 0) {
        next = TableService::Instance().GetDialogTableByIndex(row.index + 1);
    } else {
        next = TableService::GetDialogTable(static_cast<uint32_t>(row.nextOperationType));
    }
    // No next row ends the talk as -1 does, so the NPC can be spoken to again.
    if (!next || next->id == 0) {
        Release(taskId);
        return;
    }
    const MapMgr* maps = GameFacade::GetMapMgr();
    const RoleCharacter* player = maps ? maps->nowPlayer.Get() : nullptr;
    const RoleCharacter* speaker = roleCharacter.Get();
    // Only the horizontal distance counts, and a missing player or speaker is treated as too far
    // away.
    const bool near = player && speaker &&
                      std::abs(speaker->GetTransform().Position().x - player->GetTransform().Position().x) <=
                          ZephConfig::npcDialogDistance;
    DialogueMgr* dialogues = GameFacade::GetDialogueMgr();
    // ShowHeaderDialog is tried only when the player is near. If it succeeds the task stays
    // registered for the continuing talk; every other outcome releases it.
    if (!near || !dialogues || !dialogues->ShowHeaderDialog(next->id, taskId)) Release(taskId);
}

void BubbleDialog::Release(int32_t taskId) {
    if (TrackMgr* tracker = GameFacade::GetTrackMgr()) tracker->RemoveNPCTask(taskId);
}

}  // namespace Zeph
