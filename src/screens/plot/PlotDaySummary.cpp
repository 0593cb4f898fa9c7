/*
 * Picks the summary row in one switch over the day and returns 0 while the day's condition is
 * unmet or the day is unknown.
 */
#include "screens/plot/PlotDaySummary.h"

#include "data/saves/SaveService.h"

namespace Zeph {

namespace {

constexpr uint32_t kFirstSummary = 201;
constexpr uint32_t kRogueEndingPlot = 404;
constexpr uint32_t kDayFivePlot = 504;
constexpr uint32_t kFinalePlot = 1204;
constexpr uint32_t kTruthRecord = 23;
constexpr uint32_t kClueRecordA = 6;
constexpr uint32_t kClueRecordB = 7;
constexpr int32_t kCorwen = 10;

}  // namespace

uint32_t PlotDaySummary::TextId(uint32_t day, int32_t newestDay, uint32_t newestPlotId,
                                const SaveService& saves) {
    // Widened to 64 bits so that a negative newestDay stays negative when compared with the
    // unsigned day.
    const int64_t n = newestDay;
    switch (day) {
        case 1:
        case 2:
        case 3:
            // Day 2 gives 201 + 2 - 1 = 202.
            return n > day ? kFirstSummary + day - 1 : 0;
        case 4:
            if (n < 5 || newestPlotId < kRogueEndingPlot) return 0;
            return saves.systemSave->hitRugue == 1 ? 205 : 204;
        case 5:
            return n >= 6 && saves.systemSave->CheckPlotOpened(kDayFivePlot) ? 206 : 0;
        case 6:
        case 7:
            // Day 6 gives 207 and day 7 gives 208.
            return n > day ? 201 + day : 0;
        case 8:
            if (n < 9) return 0;
            // Record 23 is asked first, so it wins when record 6 or 7 is held as well.
            if (saves.CheckRecordAcquired(kTruthRecord)) return 209;
            return saves.CheckRecordAcquired(kClueRecordA) || saves.CheckRecordAcquired(kClueRecordB) ? 210
                                                                                                      : 0;
        case 9:
            if (n < 10) return 0;
            return saves.CheckAllRoleRecord(kCorwen) ? 211 : 212;
        case 10:
        case 11:
            return n > day ? 203 + day : 0;
        case 12:
            // Day 12 needs no later day, but a plot id above 1204; 1204 itself still gives 0.
            return n >= 12 && newestPlotId > kFinalePlot ? 215 : 0;
        default:
            return 0;
    }
}

}  // namespace Zeph
