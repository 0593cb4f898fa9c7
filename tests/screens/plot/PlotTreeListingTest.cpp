// Which rows stand on the plot tree: reached rows up to the newest day, unreached rows of earlier days
// as placeholders, and the rules of the newest day and of the rows with rules of their own.

#include <gtest/gtest.h>

#include <algorithm>

#include "data/saves/SystemSave.h"
#include "screens/plot/PlotTreeListing.h"

namespace Zeph {
namespace {

// Builds small plot tables in memory and checks which rows the listing keeps and how it groups
// them. Row makes a main-line node with the given day, parents and relative mark, and a test
// changes the kind where it needs another. Each check marks some ids as opened in a fresh
// SystemSave, calls Build with the table and the newest day, and reads the listing's public
// containers. No engine or game has to run.
std::shared_ptr<PlotTreeTable> Row(uint32_t id, uint32_t day, std::string parents = "",
                                   std::string relative = "") {
    auto row = std::make_shared<PlotTreeTable>();
    row->id = id;
    row->name = "n" + std::to_string(id);
    row->nodeType = PlotTreeListing::kPlotNode;
    row->plotType = PlotTreeListing::kMainLine;
    row->day = day;
    row->parentId = std::move(parents);
    row->relativeNode = std::move(relative);
    return row;
}

bool Listed(const PlotTreeListing& listing, uint32_t id) {
    return std::any_of(listing.rows.begin(), listing.rows.end(),
                       [&](const PlotRow& r) { return r->id == id; });
}

TEST(PlotTreeListingTest, RowsStandByDayReachAndTheirOwnRules) {
    // Each row is there for one rule: 1107 is listed only once reached, 1201 stands on the newest
    // day though unreached, and 901 lies beyond that day. Rows 802 and 803 share parent 801 and
    // carry the relative mark, 804 has the same parent without the mark, and 805 has the mark but
    // a parent that is not in the table.
    const std::vector<PlotRow> table = {Row(101, 1),
                                        Row(102, 1, "101"),
                                        Row(1107, 1),
                                        Row(1201, 2),
                                        Row(801, 2),
                                        Row(802, 2, "9,801", "1"),
                                        Row(803, 2, "801", "1"),
                                        Row(804, 2, "801"),
                                        Row(805, 2, "9", "1"),
                                        Row(901, 3)};
    struct Case {
        const char* what;
        int32_t newestDay;
        std::vector<uint32_t> opened;
        std::vector<uint32_t> listed;
    };
    // With only 801 reached neither 802 nor 803 stands, as 802 names the absent 9 first. Once 803
    // is reached too, 802 joins it, while 804 and 805 stay off. In the first case 101 is reached,
    // yet its day 1 is later than the newest day 0.
    const Case cases[] = {
        {"nothing before the first day", 0, {101}, {}},
        {"an earlier day's unreached rows as placeholders, the hidden row never",
         2,
         {801},
         {101, 102, 1201, 801}},
        {"the rivals only together, a later parent not tried",
         2,
         {801, 803},
         {101, 102, 1201, 801, 802, 803}},
        {"reached rows always", 2, {1107, 804}, {101, 102, 1107, 1201, 804}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SystemSave save;
        for (const uint32_t id : c.opened) save.AddPlotOpened(id);
        PlotTreeListing listing;
        listing.Build(table, c.newestDay, save);
        std::vector<uint32_t> ids;
        for (const PlotRow& r : listing.rows) ids.push_back(r->id);
        // The vectors are compared in order, so the rows must keep the table's order, 1201 before
        // 801, and none may appear twice.
        EXPECT_EQ(ids, c.listed);
    }
}

TEST(PlotTreeListingTest, ListedRowsAreGroupedByParentAndLine) {
    auto branch = Row(3, 1, "1,2");
    branch->plotType = PlotTreeListing::kBranch;
    auto dayRow = Row(1, 1);
    dayRow->nodeType = PlotTreeListing::kDayNode;
    SystemSave save;
    for (const uint32_t id : {1u, 2u, 3u, 4u}) save.AddPlotOpened(id);
    PlotTreeListing listing;
    // Row 4's parent list "x,2" still puts it under 2, beside the branch row 3. The main line of
    // day 1 holds rows 2 and 4: the day row 1 is kept apart in dayRows, although its plot type is
    // the main line as well.
    listing.Build({dayRow, Row(2, 1, "1"), branch, Row(4, 1, "x,2")}, 1, save);
    EXPECT_EQ(listing.newestPlotId, 4u);
    EXPECT_EQ(listing.dayRows.size(), 1u);
    EXPECT_EQ(listing.dayMainLineDic[1].size(), 2u);
    EXPECT_EQ(listing.dayBranchDic[1].size(), 1u);
    EXPECT_EQ(listing.treeChildDic[2].size(), 2u) << "a row under each of its parents";
    EXPECT_TRUE(listing.treeChildDic.contains(1));
    // Parts that are empty or no number are dropped, and the rest keep their order.
    EXPECT_EQ(PlotTreeListing::SplitIds("7,x,,12"), (std::vector<uint32_t>{7, 12}));
    EXPECT_TRUE(Listed(listing, 4));
}

}  // namespace
}  // namespace Zeph
