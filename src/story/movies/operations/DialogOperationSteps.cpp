// The kinds of the dialogue steps that the operation carries out itself.

#include <fmt/format.h>

#include "core/startup/ZephConfig.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/movies/DialogueMgr.h"
#include "story/movies/operations/DialogOperation.h"
#include "ui/UIService.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

// Meaningful only after the step has run, because noTextShown is set by execution. A portrait line
// waits regardless of that flag; a subtitle or screen text waits only if it appeared. Closing the
// screen text, bubbles and emotes do not hold the movie for the player.
bool DialogOperation::WaitsForPlayer() const {
    switch (eDialogOperation) {
        case EDialogOperation::肖像对话:
            return true;
        case EDialogOperation::字幕:
            return !noTextShown;
        case EDialogOperation::屏幕文字:
            return onOff == EOnOff::开启 && !noTextShown;
        default:
            return false;
    }
}

void DialogOperation::ShowText() {
    if (onOff == EOnOff::关闭) {
        UIService::Instance().ClosePop(UIName::UIText);
        ZephConfig::uiTextPos = Engine::Vector3::Zero();
        return;
    }
    // A value that is neither on nor off does nothing and leaves noTextShown as it was.
    if (onOff != EOnOff::开启) return;
    TextParam param;
    param.wordArrange = textArrange;
    param.wordShowType = textShowType;
    param.wordCloseType = textCloseType;
    param.closeTime = textCloseTime;
    param.wordShowInterval = textShowInterval;
    param.offset = {textOffset.x, textOffset.y};
    param.wordSize = textSize;
    // The colour record may be null and its string may be unset; both cases pass an empty string
    // on.
    param.wordColorStr = textColor ? textColor->colorStr.value_or("") : "";
    param.wordEffect = static_cast<int32_t>(textEffect);
    param.wordSpace = {textSpace.x, textSpace.y};
    param.effectSize = textEffectSize;
    param.effectColorStr = textEffectColor ? textEffectColor->colorStr.value_or("") : "";
    param.forceAutoPlay = forceAutoPlay;
    param.dontClose = dontClose;
    DialogueMgr* dialogues = GameFacade::GetDialogueMgr();
    noTextShown = !dialogues || !dialogues->ShowText(static_cast<uint32_t>(dialogId), std::move(param));
}

void DialogOperation::PlayCharacterExpress() const {
    const MapMgr* maps = GameFacade::GetMapMgr();
    // Without a map manager or a matching role the emote is skipped silently.
    if (RoleCharacter* role = maps ? maps->FoundRole(characterId) : nullptr)
        role->ShowExpress(eCharacterExpress);
}

std::string DialogOperation::SetRunTime(float clipTime) {
    // With AdditionalTime 1.5, a clip of 3.2 gives a RunTime of 4.7, and a clip of 0 gives 3.5.
    // The log text shows the clip time as passed in, so it reads 0.0 in the second case.
    RunTime = AdditionalTime + (clipTime > 0 ? clipTime : 2.0f);
    return fmt::format("语音时长{:.1f}秒，总时长{:.1f}秒", clipTime, RunTime);
}

}  // namespace Zeph
