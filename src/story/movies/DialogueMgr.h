#pragma once
// The dialogue sub-manager: puts the movies' lines into the dialogue screen, the text screen and the
// speech bubbles. A line whose row the dialogue table lacks shows nothing and is logged.

#include <cstdint>

#include "story/SubMgr.h"
#include "story/movies/TextParam.h"

namespace Zeph {

class DialogOperation;

class DialogueMgr : public SubMgr {
public:
    // Refreshes the open dialogue screen with the line, or opens it; the screen itself handles a line
    // the table lacks.
    void ShowPortraitDialog(const DialogOperation& operation);
    // A speech bubble over the line's role, when the role is on the map; false when none was shown.
    bool ShowHeaderDialog(uint32_t dialogId, int32_t taskId);
    // The line as a subtitle in the text screen; the operation's run time becomes its extra time + 2 s.
    // False when nothing was shown.
    bool ShowSubtitle(DialogOperation& operation);
    // The line in the text screen laid out by param; false when nothing was shown.
    bool ShowText(uint32_t dialogId, TextParam param);
};

}  // namespace Zeph
