/*
 * Builds the dialogue history as one coloured text from the save's log entries and shows it in a
 * description box made for the purpose. Init pauses game time, creates the box with its title and
 * an empty body, then has DisplayLog append the text; Rebuild repeats only the emptying and the
 * appending. Close lifts the pause, provided the panel had finished showing. OnFrame polls the
 * input that closes, scrolls or rebuilds.
 */
#include "screens/log/UIDialogLog.h"

#include <string_view>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/tasks/TimerService.h"
#include "core/util/TextNumbers.h"
#include "core/util/ZephHelper.h"
#include "data/localisation/LocalizationService.h"
#include "data/saves/SceneProxy.h"
#include "data/tables/TableService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/ui/UIPanel.h"
#include "story/maps/MapMgr.h"
#include "ui/HandleInput.h"
#include "ui/InputService.h"
#include "ui/KBMouseInput.h"
#include "ui/text/TopicMarks.h"

namespace Zeph {

namespace {

// Brannoc, in each of his role forms, stands out from the others.
bool IsBrannoc(int32_t characterId) {
    return characterId == 1 || characterId == 15 || characterId == 22 || characterId == 23;
}

std::string SpeakerLine(int32_t characterId) {
    // An id of 0 or below, a missing row and an empty name all give an empty string. The line
    // break is part of the result, so such an entry begins directly with its text and leaves no
    // blank line.
    if (characterId <= 0) return {};
    const auto row = TableService::GetCharacterTable(static_cast<uint32_t>(characterId));
    const std::string name = row ? LocalizationService::GetCharacterFullName(*row) : std::string();
    if (name.empty()) return {};
    return ZephHelper::ColorTextWidget(
               name, IsBrannoc(characterId) ? ZephConfig::uiWordFocusColor : ZephConfig::uiLabelFocusColor) +
           "\r\n";
}

std::string RowLine(uint32_t dialogId) {
    const auto row = TableService::GetDialogTable(dialogId);
    if (!row) return {};
    // Topic names are coloured first and the whole text afterwards, so the key colour ends up
    // nested inside the normal one.
    const std::string text = ReplaceTopicMarks(
        LocalizationService::GetDialogText(*row),
        [](std::string_view name) { return ZephHelper::ColorTextWidget(name, ZephConfig::uiKeyColor); });
    if (text.empty()) return {};
    return ZephHelper::ColorTextWidget(Kestrel::TextNumbers::Trimmed(text), ZephConfig::uiLabelNormalColor) +
           "\r\n\r\n";
}

}  // namespace

const Engine::ClassInfo& UIDialogLog::StaticClass() {
    static const auto info = Engine::ComponentClass<UIDialogLog>("Zeph.UIDialogLog").Base<UIBase>().Build();
    return *info;
}

void UIDialogLog::Init(const std::vector<std::any>& data) {
    TimerService::Instance().GamePause(true);
    hasMask = true;
    const int panelDepth = (basePanel() ? basePanel()->Depth() : 0) + 1;
    // With the gamepad the box has no close button: cancel closes the log.
    UIBase* closeParent = ZephConfig::handlerActive ? nullptr : this;
    logDescribe = CreateDescribe(GetTransform(), panelDepth, kWidth, kHeight, kFontSize, 0, false, false,
                                 false, EDescribeBgStyle::默认, closeParent, true, kTitleHeight);
    // Kept as a member because Rebuild sets the same title again.
    title_ = std::string(LocalizationService::GetUIText(kTitleText));
    if (UIDescribe* box = logDescribe.Get()) {
        if (ZephLabelMono* label = box->describeLabel.Get())
            if (auto* widget = label->GetSceneObject().GetComponent<Engine::UILabel>())
                widget->SetColor(Engine::Color::White());
        box->SetInfo(title_, "", false);
    }
    UIBase::Init(data);
    DisplayLog();
}

std::string UIDialogLog::LogText() {
    const Kestrel::Game* game = Kestrel::Game::Get();
    const auto proxy = game ? game->RetrieveProxyAs<SceneProxy>(SceneProxy::NAME) : nullptr;
    const SaveData* save = proxy ? proxy->saveData.get() : nullptr;
    std::string text;
    // Without a game, a scene proxy or a save the text is empty, and DisplayLog then appends
    // nothing.
    if (!save) return text;
    for (const auto& entry : save->dialogLogList) {
        if (!entry) continue;
        text += SpeakerLine(entry->characterId);
        text += RowLine(entry->dialogId);
    }
    return text;
}

void UIDialogLog::DisplayLog() {
    UIDescribe* box = logDescribe.Get();
    if (!box) return;
    const std::string text = LogText();
    if (!text.empty()) box->AddInfo(text);
    // The box is laid out with the new text before the bar is moved to its end, so the position
    // applies to the full length.
    box->Reposition();
    if (Engine::UIScrollBar* bar = box->scrollBar.Get()) bar->SetValue(1);
}

void UIDialogLog::Rebuild() {
    // Setting an empty body first is what keeps DisplayLog, which only appends, from doubling the
    // log.
    if (UIDescribe* box = logDescribe.Get()) box->SetInfo(title_, "", false);
    DisplayLog();
}

void UIDialogLog::OnFrame() {
    if (ZephConfig::MobileMode() || !MapMgr::MapIsValid) return;
    if (InputService::CheckUICancel()) Close(nullptr);
    if (KBMouseInput::GetTabDown()) Close(nullptr);
    // A resting stick reads 0 and is skipped. A deflection of 0.5 scrolls by a quarter of
    // RightStickScroll.
    if (const float v = HandleInput::GetRightStickV(); v != 0)
        if (UIDescribe* box = logDescribe.Get()) box->Scroll(v * ZephConfig::RightStickScroll * 0.5f);
    if (ZephConfig::handlerActive && (InputService::CheckHandleKBOK() || InputService::CheckHandleKBCancel()))
        Rebuild();
}

void UIDialogLog::Close(Engine::SceneObject* obj) {
    // A close the base ignores (the panel still fading in) leaves game time paused with the log open.
    const bool closes = showFinished;
    // showFinished has been read by now, so a change the base makes to it cannot alter whether
    // time resumes.
    UIBase::Close(obj);
    if (closes) TimerService::Instance().GamePause(false);
}

}  // namespace Zeph
