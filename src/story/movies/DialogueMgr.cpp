/*
 * Shows dialogue lines, named by their id, in the dialogue screen, in a bubble over a character or
 * in the text screen. Bubbles, subtitles and texts look the row up first and return false when
 * there is none; the portrait path passes the id on without a lookup. Subtitles and texts both end
 * in OpenText, which adds the line to a layout prepared by the caller.
 */
#include "story/movies/DialogueMgr.h"

#include <any>
#include <memory>
#include <string>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "data/localisation/LocalizationService.h"
#include "data/tables/TableService.h"
#include "diagnostics/LogOutService.h"
#include "screens/DialogInfo.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/movies/operations/DialogOperation.h"
#include "ui/UIService.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {

// The row of the line, or null with a warning naming it: the table logs only its first miss of an id.
std::shared_ptr<const DialogTable> FindLine(uint32_t dialogId) {
    auto row = TableService::GetDialogTable(dialogId);
    if (!row)
        LogOutService::Instance().LogInfo(
            "DialogueMgr: no dialogue row " + std::to_string(dialogId) + ", nothing shown",
            Engine::LogType::Warning);
    return row;
}

// Opens the text screen with the row's line; false when the screen could not be opened.
bool OpenText(const DialogTable& row, TextParam param) {
    // Both text fields are overwritten here, so whatever the caller put in them is lost. The param
    // is this function's own copy and can be moved on.
    param.originContent = row.text;
    param.content = std::string(LocalizationService::GetDialogText(row));
    return UIService::Instance().OpenUI(UIName::UIText, {std::move(param)}) != nullptr;
}

}  // namespace

void DialogueMgr::ShowPortraitDialog(const DialogOperation& operation) {
    const DialogInfo info(static_cast<uint32_t>(operation.dialogId), operation.forceAutoPlay);
    UIService& ui = UIService::Instance();
    // An open screen stays open and gets the line through the event; a closed one gets the same
    // info as its opening argument.
    if (ui.IsOpened(UIName::UIDialog))
        Kestrel::Game::Notify(ZephEventType::CV_DIALOG_REFRESH, info);
    else
        ui.OpenUI(UIName::UIDialog, {info});
}

bool DialogueMgr::ShowHeaderDialog(uint32_t dialogId, int32_t taskId) {
    auto row = FindLine(dialogId);
    const MapMgr* maps = GameFacade::GetMapMgr();
    if (!row || !maps) return false;
    RoleCharacter* role = maps->FoundRole(static_cast<int32_t>(row->characterId));
    // The row is given away here, so its characterId has to be read before. Without a role the
    // right side is not evaluated and the row is not moved.
    return role && role->ShowBubbleDialog(std::move(row), taskId);
}

bool DialogueMgr::ShowSubtitle(DialogOperation& operation) {
    const auto row = FindLine(static_cast<uint32_t>(operation.dialogId));
    if (!row) return false;
    TextParam param;
    param.wordArrange = ELabelArrange::横排;
    param.wordShowType = ETextShowType::逐字显示;
    param.wordShowInterval = 0.1f;
    param.offset = {0, -490};
    param.wordSize = 35;
    param.wordColorStr = "#FFFFFF";
    param.forceAutoPlay = operation.forceAutoPlay;
    param.dontClose = operation.dontClose;
    const bool shown = OpenText(*row, std::move(param));
    // The next text takes its own offset.
    ZephConfig::uiTextPos = Engine::Vector3::Zero();
    // Reached even when the screen did not open, so the step still gets its hold. Only a missing
    // row returns earlier, leaving both the run time and the text position as they were.
    operation.SetRunTime(0);
    return shown;
}

bool DialogueMgr::ShowText(uint32_t dialogId, TextParam param) {
    const auto row = FindLine(dialogId);
    return row && OpenText(*row, std::move(param));
}

}  // namespace Zeph
