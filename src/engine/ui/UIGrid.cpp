/*
 * Places child transforms in rows or columns around the grid's origin. The layout step compares a
 * hash of the children being placed with the one kept from the last run, and calls Reposition when
 * they differ or the request flag is set. Cell size, pivot and arrangement are not part of the
 * hash, so new values show at the next Reposition.
 */
#include "engine/ui/UIGrid.h"

#include <algorithm>
#include <vector>

#include "engine/reflect/Types.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

const ClassInfo& UIGrid::StaticClass() {
    static const auto info = ComponentClass<UIGrid>("UIGrid")
                                 .Field<&UIGrid::arrangement_>("arrangement")
                                 .Field<&UIGrid::cellWidth_>("cellWidth")
                                 .Field<&UIGrid::cellHeight_>("cellHeight")
                                 .Field<&UIGrid::maxPerLine_>("maxPerLine")
                                 .Field<&UIGrid::hideInactive_>("hideInactive")
                                 .Field<&UIGrid::pivot_>("pivot")
                                 .Build();
    return *info;
}

uint64_t UIGrid::Signature() const {
    uint64_t h = 1469598103934665603ull;
    for (const Transform* child : GetTransform().Children()) {
        if (hideInactive_ && !child->GetSceneObject().ActiveSelf()) continue;
        // Multiplying after each mix makes the result depend on order, so swapping two children
        // changes it. It is built from addresses and means nothing outside this run.
        h = (h ^ reinterpret_cast<uintptr_t>(child)) * 1099511628211ull;
    }
    return h;
}

void UIGrid::RepositionIfNeeded() {
    if (repositionNow_ || Signature() != placed_) Reposition();
}

void UIGrid::Reposition() {
    // Flag and hash are settled before the empty check, so a grid without cells is not laid out
    // again each pass.
    repositionNow_ = false;
    placed_ = Signature();
    std::vector<Transform*> cells;
    for (Transform* child : GetTransform().Children())
        if (!hideInactive_ || child->GetSceneObject().ActiveSelf()) cells.push_back(child);
    if (cells.empty()) return;
    const auto count = static_cast<int>(cells.size());
    const int perLine = maxPerLine_ > 0 ? std::min(maxPerLine_, count) : count;
    // Rounds up: 7 cells at 3 per line give (7 + 2) / 3 = 3 lines.
    const int lines = (count + perLine - 1) / perLine;
    const bool rows = arrangement_ == UIGridArrangement::Horizontal;
    const int columns = rows ? perLine : lines, rowCount = rows ? lines : perLine;
    const Vector2 pivot = PivotOffset(pivot_);
    // The span runs between the first and last child positions, hence columns - 1. Three columns
    // of 200 with a centre pivot start at -0.5 * 2 * 200 = -200 and end at 200.
    const float dx = -pivot.x * static_cast<float>(columns - 1) * cellWidth_;
    const float dy = (1 - pivot.y) * static_cast<float>(rowCount - 1) * cellHeight_;
    for (int i = 0; i < count; ++i) {
        const int along = i % perLine, line = i / perLine;
        const int column = rows ? along : line, row = rows ? line : along;
        // Starting from the current position keeps the child's z.
        Vector3 p = cells[i]->LocalPosition();
        p.x = dx + static_cast<float>(column) * cellWidth_;
        p.y = dy - static_cast<float>(row) * cellHeight_;
        cells[i]->SetLocalPosition(p);
    }
}

}  // namespace Engine
