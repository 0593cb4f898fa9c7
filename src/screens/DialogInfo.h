#pragma once
// What the dialogue screen is opened or refreshed with: the line to show and whether it advances by
// itself. The screen fills in the rest when it shows the line, and moves the id on to the next line.

#include <cstdint>
#include <memory>

#include "data/tables/TableRecords.h"

namespace Zeph {

class DialogInfo {
public:
    DialogInfo(uint32_t dialogId, bool forceAutoPlay) : dialogId(dialogId), forceAutoPlay(forceAutoPlay) {}

    uint32_t dialogId;
    bool forceAutoPlay;
    // The line had been read in some earlier play.
    bool dialogReaded = false;
    std::shared_ptr<const DialogTable> dialogTable;
};

}  // namespace Zeph
