#pragma once
// The summary under a finished day of the plot tree: which text row tells how the day went, chosen by
// how far the player has come and, on the days that fork, by what was found or reached.

#include <cstdint>

namespace Zeph {

class SaveService;

struct PlotDaySummary {
    // The text row of the summary; 0 while the day has none.
    static uint32_t TextId(uint32_t day, int32_t newestDay, uint32_t newestPlotId, const SaveService& saves);
};

}  // namespace Zeph
