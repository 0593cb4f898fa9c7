#pragma once
// Which rows of the plot tree table stand on the tree when it opens: every reached row of the days up to
// the newest, the unreached rows of earlier days as locked placeholders, and on the newest day only the
// unreached rows marked for it whose parent has been reached. Also groups the listed rows by parent, by
// day and line, the way the layout walks them.

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "data/tables/TableRecords.h"

namespace Zeph {

class SystemSave;

using PlotRow = std::shared_ptr<const PlotTreeTable>;

struct PlotTreeListing {
    static constexpr uint32_t kDayNode = 1;
    static constexpr uint32_t kPlotNode = 2;
    static constexpr uint32_t kMainLine = 1;
    static constexpr uint32_t kBranch = 2;
    static constexpr uint32_t kBEEnding = 3;
    static constexpr uint32_t kTEEnding = 4;
    static constexpr uint32_t kHEEnding = 5;

    // Lists the rows of `table` (in table order) as the settings save stands.
    void Build(const std::vector<PlotRow>& table, int32_t newestDay, const SystemSave& save);

    // The ids of a comma-separated list; entries that are no number are passed over.
    static std::vector<uint32_t> SplitIds(std::string_view text);
    static bool IsEnding(const PlotTreeTable& row) {
        return row.plotType != kMainLine && row.plotType != kBranch;
    }

    // In table order.
    std::vector<PlotRow> rows;
    std::vector<PlotRow> dayRows;
    std::map<uint32_t, std::vector<PlotRow>> treeChildDic;
    std::map<uint32_t, std::vector<PlotRow>> dayMainLineDic;
    std::map<uint32_t, std::vector<PlotRow>> dayBranchDic;
    uint32_t newestPlotId = 0;

private:
    static bool Listed(const PlotTreeTable& row, int32_t newestDay, const SystemSave& save);
    void Add(const PlotRow& row);
};

}  // namespace Zeph
