#pragma once
// What the dialogue screen is opened or refreshed with: the line to show and whether it advances by
// itself.

#include <cstdint>

namespace Zeph {

class DialogInfo {
public:
    DialogInfo(uint32_t dialogId, bool forceAutoPlay) : dialogId(dialogId), forceAutoPlay(forceAutoPlay) {}

    uint32_t dialogId;
    bool forceAutoPlay;
};

}  // namespace Zeph
