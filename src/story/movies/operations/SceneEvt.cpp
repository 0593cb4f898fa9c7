// Movie steps of the scene family, by their kind: the map, its animation, time of day and weather, the
// characters' lighting, map snapshots and the camera's seductive tint.

#include "data/saves/SceneProxy.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/movies/EventMgr.h"
#include "story/movies/operations/SceneOperation.h"

namespace Zeph {

void EventMgr::SceneEvt(SceneOperation& operation) {
    MapMgr* maps = GameFacade::GetMapMgr();
    switch (operation.eMapOperation) {
        case EMapOperation::创建场景:
            operation.ChangeMap();
            break;
        case EMapOperation::场景动画:
            operation.AnimateMap();
            break;
        case EMapOperation::设置天气时段:
            operation.ChangeWeather();
            break;
        case EMapOperation::场景天气刷新:
            operation.RefreshWeather();
            break;
        case EMapOperation::刷新所有角色皮肤:
            operation.ChangeRoleSkin();
            break;
        case EMapOperation::保存场景:
            if (maps) maps->SaveMapData();
            break;
        case EMapOperation::复原场景:
            // The restoring movie runs alongside; this step holds for as long as it takes.
            operation.RunTime =
                maps ? maps->RestoreMap(maps->lastMapData, operation.forbiddenBgm, false, false, nullptr) : 0;
            break;
        case EMapOperation::场景妖艳:
            if (sceneProxy && sceneProxy->saveData)
                sceneProxy->saveData->seductiveCamera = operation.onOff == EOnOff::开启;
            break;
        default:
            break;
    }
}

}  // namespace Zeph
