/*
 * Writes the local x and y of the object's active children so that each sits at the centre of its
 * grid cell, and leaves z alone. RepositionIfNeeded places them again when a setting raised the
 * dirty flag or when the hash of the active children differs from the one kept at the last
 * placement. The hash covers which children there are and their order, not their positions, so a
 * child moved by other code stays there until the next placement.
 */
#include "engine/ui/canvas/CanvasGridLayout.h"

#include <algorithm>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIFieldTypes.h"

namespace Engine {

const ClassInfo& CanvasGridLayout::StaticClass() {
    static const auto info = ComponentClass<CanvasGridLayout>("CanvasGridLayout")
                                 .Field<&CanvasGridLayout::cellSize_>("cellSize")
                                 .Field<&CanvasGridLayout::spacing_>("spacing")
                                 .Field<&CanvasGridLayout::constraint_>("constraint")
                                 .Field<&CanvasGridLayout::constraintCount_>("constraintCount")
                                 .Field<&CanvasGridLayout::startAxis_>("startAxis")
                                 .Build();
    return *info;
}

uint64_t CanvasGridLayout::Signature() const {
    uint64_t h = 1469598103934665603ull;
    for (const Transform* child : GetTransform().Children()) {
        if (!child->GetSceneObject().ActiveSelf()) continue;
        // The multiplication between children makes order count, so swapping two siblings changes
        // the result.
        h = (h ^ reinterpret_cast<uintptr_t>(child)) * 1099511628211ull;
    }
    return h;
}

void CanvasGridLayout::RepositionIfNeeded() {
    if (dirty_ || Signature() != placed_) Reposition();
}

void CanvasGridLayout::Reposition() {
    dirty_ = false;
    placed_ = Signature();
    std::vector<Transform*> cells;
    for (Transform* child : GetTransform().Children())
        if (child->GetSceneObject().ActiveSelf()) cells.push_back(child);
    if (cells.empty()) return;
    const auto count = static_cast<int>(cells.size());
    // The count is at least 1 here, so the bounds are in order; 5 fixed columns with 3 children
    // become 3.
    const int fixed = std::clamp(constraintCount_, 1, count);
    // Columns and rows of the whole grid; the start axis fills one of them first.
    int columns = count, rows = 1;
    if (constraint_ == CanvasGridConstraint::FixedColumnCount) {
        columns = fixed;
        // Rounds up so a part-filled last row counts: 7 children in 3 columns give (7 + 2) / 3 = 3
        // rows.
        rows = (count + columns - 1) / columns;
    } else if (constraint_ == CanvasGridConstraint::FixedRowCount) {
        rows = fixed;
        columns = (count + rows - 1) / rows;
    } else if (startAxis_ == CanvasGridAxis::Vertical) {
        columns = 1;
        rows = count;
    }
    const bool alongRows = startAxis_ == CanvasGridAxis::Horizontal;
    const Vector2 pitch = cellSize_ + spacing_;
    for (int i = 0; i < count; ++i) {
        // With 7 children in 3 columns and 3 rows, child 5 goes to column 2, row 1 along rows, but
        // to column 1, row 2 down columns.
        const int column = alongRows ? i % columns : i / rows;
        const int row = alongRows ? i / columns : i % rows;
        Vector3 p = cells[i]->LocalPosition();
        // With cells of 100 and spacing 10, column 2 is centred at 2 * 110 + 50 = 270; y is
        // negated because rows go down while y points up.
        p.x = static_cast<float>(column) * pitch.x + cellSize_.x * 0.5f;
        p.y = -(static_cast<float>(row) * pitch.y + cellSize_.y * 0.5f);
        cells[i]->SetLocalPosition(p);
    }
}

}  // namespace Engine
