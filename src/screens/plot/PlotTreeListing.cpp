/*
 * Filters the plot table and indexes what is left in a single pass. Build empties the listing,
 * asks Listed about each non-null row and hands the accepted ones to Add, which files the same
 * shared row under its parents, day and line. Parent ids come from SplitIds in both steps.
 */
#include "screens/plot/PlotTreeListing.h"

#include <algorithm>
#include <charconv>

#include "data/saves/SystemSave.h"

namespace Zeph {

namespace {

// Rows with a rule of their own: the hidden epilogue never shows unreached, the finale always does, and
// the two rivals of day eight show only together.
constexpr uint32_t kHiddenRow = 1107;
constexpr uint32_t kFinaleRow = 1201;
constexpr uint32_t kRivalA = 802;
constexpr uint32_t kRivalB = 803;

}  // namespace

std::vector<uint32_t> PlotTreeListing::SplitIds(std::string_view text) {
    std::vector<uint32_t> ids;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        uint32_t id = 0;
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), id);
        // The whole entry must be a number: "12,7a,9" gives 12 and 9.
        if (error == std::errc() && end == entry.data() + entry.size()) ids.push_back(id);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return ids;
}

bool PlotTreeListing::Listed(const PlotTreeTable& row, int32_t newestDay, const SystemSave& save) {
    if (row.name.empty() || static_cast<int64_t>(row.day) > newestDay) return false;
    if (save.CheckPlotOpened(row.id)) return true;
    if (row.id == kHiddenRow) return false;
    if (row.id == kFinaleRow) return true;
    // The row is unreached here, so on an earlier day it is listed as a placeholder.
    if (static_cast<int64_t>(row.day) != newestDay) return true;
    if (row.relativeNode.empty()) return false;
    for (const uint32_t parent : SplitIds(row.parentId)) {
        if (!save.CheckPlotOpened(parent)) continue;
        // The first reached parent decides: 802 is listed only if 803 is opened, and further
        // parents are not looked at.
        if (row.id == kRivalA) return save.CheckPlotOpened(kRivalB);
        if (row.id == kRivalB) return save.CheckPlotOpened(kRivalA);
        return true;
    }
    return false;
}

void PlotTreeListing::Add(const PlotRow& row) {
    rows.push_back(row);
    newestPlotId = std::max(newestPlotId, row->id);
    if (row->nodeType == kPlotNode && row->plotType == kMainLine) dayMainLineDic[row->day].push_back(row);
    if (row->nodeType == kPlotNode && row->plotType == kBranch) dayBranchDic[row->day].push_back(row);
    if (row->nodeType == kDayNode) dayRows.push_back(row);
    const std::vector<uint32_t> parents = SplitIds(row->parentId);
    for (const uint32_t parent : parents) treeChildDic[parent].push_back(row);
    // A row without parents gets a child list under its own id; try_emplace keeps children already
    // filed there.
    if (parents.empty()) treeChildDic.try_emplace(row->id);
}

void PlotTreeListing::Build(const std::vector<PlotRow>& table, int32_t newestDay, const SystemSave& save) {
    *this = {};
    for (const PlotRow& row : table)
        if (row && Listed(*row, newestDay, save)) Add(row);
}

}  // namespace Zeph
