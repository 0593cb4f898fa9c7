// Movie steps that change a story counter of the save.

#include "data/saves/SaveService.h"
#include "data/saves/SceneProxy.h"
#include "story/movies/EventMgr.h"
#include "story/movies/operations/CountOperation.h"

namespace Zeph {

void EventMgr::CountEvt(CountOperation& operation) {
    // The lamp's value is written into the step itself, so a toggling step that runs again toggles again.
    if (operation.eCountOperation == ECountOperation::台灯) {
        switch (operation.eLampOperation) {
            case ELampOperation::自动控制: {
                const int32_t lamp = sceneProxy && sceneProxy->saveData ? sceneProxy->saveData->lampState : -1;
                if (lamp == 0) operation.countValue = 1;
                if (lamp == 1) operation.countValue = 0;
                break;
            }
            case ELampOperation::关闭: operation.countValue = 0; break;
            case ELampOperation::打开: operation.countValue = 1; break;
            default: break;
        }
    }
    SaveService::Instance().SetCount(operation.eCountOperation, operation.countValue);
}

}  // namespace Zeph
