#pragma once
// The bookkeeping of one step while it runs: its wait before, its hold after, and whether it holds
// until the player continues.

#include <memory>

namespace Zeph {

class BaseEvent;

struct EventNeed {
    std::shared_ptr<BaseEvent> evtCur;
    std::shared_ptr<BaseEvent> evtNext;  // not read
    bool isLastEntry = false;            // not read
    float delay = 0;
    float runTime = 0;
    bool needWaiting = false;

    void FillDelay();
    // From the step's run time as its executor left it, plus the hold some kinds add on top.
    void FillRunning();
};

}  // namespace Zeph
