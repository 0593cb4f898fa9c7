// Movie steps that move the story on: the next day, the return to the title, the reasoning and refining
// screens, topics, records, the desk lamp's flicker and the story-line flag.

#include <any>
#include <vector>

#include "core/loop/Game.h"
#include "core/startup/ZephEventType.h"
#include "data/saves/SaveService.h"
#include "data/saves/SceneProxy.h"
#include "story/GameFacade.h"
#include "story/maps/Map.h"
#include "story/maps/MapMgr.h"
#include "story/movies/EventMgr.h"
#include "story/movies/operations/SystemOperation.h"
#include "story/tasks/TrackMgr.h"
#include "ui/UIService.h"

namespace Zeph {

void EventMgr::SystemEvt(SystemOperation& operation) {
    switch (operation.eSystemOperation) {
        case ESystemOperation::下一天:
            if (TrackMgr* tracker = GameFacade::GetTrackMgr()) tracker->NextDay();
            break;
        case ESystemOperation::试炼:
            UIService::Instance().OpenUI(UIName::UIRefining,
                                         {static_cast<uint32_t>(operation.RefiningId), operation.taskID,
                                          operation.forbiddenRestoreBgm});
            break;
        case ESystemOperation::推理:
            UIService::Instance().OpenUI(UIName::UIReasoning,
                                         {operation.taskID, operation.failedTID, operation.forbiddenRestoreBgm});
            break;
        case ESystemOperation::获得话题:
            Kestrel::Game::Notify(ZephEventType::CV_TOPIC_ACQUIRE,
                                  std::vector<uint32_t>{static_cast<uint32_t>(operation.TopicId)});
            break;
        case ESystemOperation::开放日志:
            SaveService::Instance().AddRecordAcquied(static_cast<uint32_t>(operation.RecordId));
            break;
        case ESystemOperation::其它故事线:
            if (sceneProxy && sceneProxy->saveData) sceneProxy->saveData->otherStoryLine = operation.onOff == EOnOff::开启;
            break;
        case ESystemOperation::台灯闪烁:
            if (const MapMgr* maps = GameFacade::GetMapMgr(); maps && maps->nowMap)
                maps->nowMap->FlashingLamp(operation.onOff == EOnOff::开启);
            break;
        case ESystemOperation::游戏结束: UIService::Instance().BackHome(); break;
        default:
            // Holding time is the step's timing alone; an inserted movie was expanded before the start.
            break;
    }
}

}  // namespace Zeph
