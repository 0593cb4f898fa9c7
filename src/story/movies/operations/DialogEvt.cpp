// Movie steps of the dialogue family, by their kind.

#include "story/GameFacade.h"
#include "story/movies/DialogueMgr.h"
#include "story/movies/EventMgr.h"
#include "story/movies/operations/DialogOperation.h"

namespace Zeph {

void EventMgr::DialogEvt(DialogOperation& operation, RunNeed& rn) {
    DialogueMgr* dialogues = GameFacade::GetDialogueMgr();
    // The same step can run again, so the result of its last run is cleared before WaitsForPlayer
    // reads the flag.
    operation.noTextShown = false;
    switch (operation.eDialogOperation) {
        case EDialogOperation::肖像对话:
            if (dialogues) dialogues->ShowPortraitDialog(operation);
            break;
        case EDialogOperation::头顶对话:
            if (dialogues) dialogues->ShowHeaderDialog(static_cast<uint32_t>(operation.dialogId), rn.taskId);
            break;
        case EDialogOperation::字幕:
            // A missing manager counts as no text shown, which keeps the movie from waiting on a
            // subtitle that never appeared. The portrait branch records no such result, and
            // ShowText sets the flag itself.
            operation.noTextShown = !dialogues || !dialogues->ShowSubtitle(operation);
            break;
        case EDialogOperation::屏幕文字:
            operation.ShowText();
            break;
        case EDialogOperation::小表情:
            operation.PlayCharacterExpress();
            break;
        default:
            break;
    }
}

}  // namespace Zeph
