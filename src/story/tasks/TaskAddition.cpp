// What finishing a task changes in the saved state and the story.

#include <charconv>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "data/saves/SaveService.h"
#include "data/tables/ConfigDataManager.h"
#include "data/tables/TableService.h"
#include "story/GameFacade.h"
#include "story/tasks/Task.h"
#include "story/tasks/TaskLog.h"
#include "story/tasks/TrackMgr.h"

namespace Zeph {

namespace {

constexpr int32_t kAllBadEndings = 18;
constexpr uint32_t kPlotNode = 1;
constexpr uint32_t kPlotBadEnding = 3;
// More than this many named bad endings open grant the achievement.
constexpr int32_t kBadEndingsNeeded = 9;

// The first comma-separated id of a node's parents; 0 for none or one that is not a number.
int32_t FirstParent(const std::string& parentId) {
    // Without a comma find gives npos and substr takes the whole text. "12,15" gives 12; an empty
    // text does not parse and gives 0.
    const size_t comma = parentId.find(',');
    const std::string_view first = std::string_view(parentId).substr(0, comma);
    int32_t id = 0;
    const auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), id);
    return ec == std::errc() ? id : 0;
}

int32_t OpenBadEndings(const SystemSave& save) {
    const auto* rows = Kestrel::ConfigDataManager::GetDataArrByName<PlotTreeTable>();
    if (!rows) return 0;
    int32_t count = 0;
    for (const auto& record : *rows) {
        const auto* row = dynamic_cast<const PlotTreeTable*>(record.get());
        // A bad ending without a name is left out of the count even when it is open.
        if (row && row->plotType == kPlotBadEnding && !row->name.empty() && save.CheckPlotOpened(row->id)) ++count;
    }
    return count;
}

void OpenPlotNode(int32_t plotId, ETaskSaveType saveType) {
    SaveService& saves = SaveService::Instance();
    SystemSave& system = saves.SystemSave();
    const auto node = static_cast<uint32_t>(plotId);
    // The node is added before the bad endings are counted, so the one just reached is included.
    if (system.AddPlotOpened(node)) {
        saves.saveSystemFlag = true;
        Kestrel::Game::Notify(ZephEventType::CV_REDDOT_REFRESH, std::string(ZephEventType::REDDOT_NOTE_PLOT));
    }
    const auto row = TableService::GetPlotTreeTable(node);
    if (row) {
        // A row of type kPlotNode is itself the newest; another type stands for its first parent,
        // so a bad ending with parents "12,15" reports 12. A parent of 0 reports nothing.
        const int32_t newest = row->plotType == kPlotNode ? plotId : FirstParent(row->parentId);
        if (newest >= 1) saves.NewestPlot(newest);
    }
    // Marks the system save even when the node was already open and the branch above was skipped.
    saves.saveSystemFlag = true;
    if (row && row->plotType == kPlotBadEnding && !system.CheckAchievementOpen(kAllBadEndings) &&
        OpenBadEndings(system) >= kBadEndingsNeeded)
        saves.UpdateAchievement(kAllBadEndings, true);
    // A node reached again without saving drops the slot it had.
    if (saveType == ETaskSaveType::None && saves.ManualSave().CheckSave(node)) saves.ManualSave().RemoveSave(node);
}

}  // namespace

void Task::Addition() {
    TaskInfo("接受后续任务");
    SaveService& saves = SaveService::Instance();
    // Records and counters change before NextTask, so whatever it starts already sees the new
    // values.
    for (const int32_t id : recordIdList) saves.AddRecordAcquied(static_cast<uint32_t>(id));
    if (countOperation != ECountOperation::None) saves.SetCount(countOperation, countValue);
    TrackMgr* tracker = GameFacade::GetTrackMgr();
    // Without a tracker the follow-up tasks and give-ups are skipped, while the plot node,
    // achievement and save still go ahead.
    if (tracker) {
        tracker->NextTask(*this);
        for (const int32_t id : givs) tracker->GiveUp(id);
    }
    // Comes before SaveGame, so the node is open by the time the save is taken.
    if (plotId > 0) OpenPlotNode(plotId, saveType);
    if (achievement != EAchievement::None) saves.UpdateAchievement(static_cast<int32_t>(achievement), true);
    // In the 测试演出 mode the changes above still happen, but no save is requested. The task's tid
    // goes along for one save type; the others pass -1.
    if (saveType != ETaskSaveType::None && ZephConfig::runningMode != ERunningMode::测试演出)
        saves.SaveGame(plotId, saveType == ETaskSaveType::带下一任务存档 ? tid : -1);
    if (tracker) tracker->UpdateRoleTip();
}

}  // namespace Zeph
