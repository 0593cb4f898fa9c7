/*
 * Works out the times of one movie step, and whether it waits for the player. Set evtCur first, as
 * both methods read through it. FillRunning belongs after the step's executor, which may change
 * RunTime, as showing a subtitle does.
 */
#include "story/movies/EventNeed.h"

#include "core/startup/ZephConfig.h"
#include "story/movies/operations/CameraOperation.h"
#include "story/movies/operations/CharacterOperation.h"
#include "story/movies/operations/DialogOperation.h"
#include "story/movies/operations/SceneOperation.h"

namespace Zeph {

void EventNeed::FillDelay() {
    delay = evtCur->Delay;
}

void EventNeed::FillRunning() {
    // Assigned, not added, so a repeated call does not pile up the extras. In contrast,
    // needWaiting is written for dialogue steps only and otherwise keeps its value.
    runTime = evtCur->RunTime;
    switch (evtCur->type) {
        case MyEventType::相机:
            if (const auto* camera = dynamic_cast<const CameraOperation*>(evtCur.get());
                camera && camera->eCameraOperation == ECameraOperation::屏幕遮罩) {
                // With a RunTime of 1, mask 7 gives 3, mask 3 gives 1.1 and mask 1 gives 1.5;
                // other masks add nothing.
                const auto mask = static_cast<int32_t>(camera->screenMask);
                if (mask == 7) runTime += 2.0f;
                else if (mask == 3) runTime += 0.1f;
                else if (mask == 1) runTime += 0.5f;
            }
            break;
        case MyEventType::对话:
            if (const auto* dialog = dynamic_cast<const DialogOperation*>(evtCur.get()))
                needWaiting = dialog->WaitsForPlayer();
            break;
        case MyEventType::角色:
            if (const auto* character = dynamic_cast<const CharacterOperation*>(evtCur.get());
                character && character->eCharacterOperation == ECharacterOperation::创建角色)
                runTime += 0.1f;
            break;
        case MyEventType::场景:
            if (const auto* scene = dynamic_cast<const SceneOperation*>(evtCur.get())) {
                const EMapOperation kind = scene->eMapOperation;
                // The extra follows the configured time: with a WeatherTime of 3 and a RunTime of
                // 1 the step holds 1 + 2 * 3 = 7. Without the animation nothing is added.
                if (kind == EMapOperation::场景天气刷新 && scene->weatherAnimation)
                    runTime += 2.0f * ZephConfig::WeatherTime;
                else if (kind == EMapOperation::创建场景)
                    runTime += 0.15f;
            }
            break;
        default:
            break;
    }
}

}  // namespace Zeph
