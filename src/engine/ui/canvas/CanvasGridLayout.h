#pragma once
// Places its active children in cells, in child order: the first cell's top-left corner at the grid's
// origin, columns to the right and rows downwards, `spacing` between cells; each child's local position
// is its cell's centre. The constraint fixes the number of columns or of rows (a flexible grid is one
// line along the start axis); the start axis says whether cells fill rows first or columns first, so a
// vertical text with a fixed row count wants a vertical start axis. It lays out when asked, in its
// canvas's refresh and at the end of every frame, whenever its settings or the set of placed children
// changed.

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/ui/canvas/CanvasEnums.h"

namespace Engine {

class CanvasGridLayout final : public Component {
public:
    // Template fields: cellSize, spacing, constraint, constraintCount, startAxis.
    static const ClassInfo& StaticClass();

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) {
        cellSize_ = size;
        dirty_ = true;
    }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) {
        spacing_ = spacing;
        dirty_ = true;
    }
    CanvasGridConstraint Constraint() const { return constraint_; }
    void SetConstraint(CanvasGridConstraint constraint) {
        constraint_ = constraint;
        dirty_ = true;
    }
    int ConstraintCount() const { return constraintCount_; }  // below 1 reads as 1
    void SetConstraintCount(int count) {
        constraintCount_ = count;
        dirty_ = true;
    }
    CanvasGridAxis StartAxis() const { return startAxis_; }
    void SetStartAxis(CanvasGridAxis axis) {
        startAxis_ = axis;
        dirty_ = true;
    }

    void Reposition();
    void RepositionIfNeeded();
    void OnEnabled() override { dirty_ = true; }
    void OnAfterFrame() override { RepositionIfNeeded(); }

private:
    // Changes when a child is added, removed, reordered or switched on or off.
    uint64_t Signature() const;

    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    CanvasGridConstraint constraint_ = CanvasGridConstraint::Flexible;
    int constraintCount_ = 2;
    CanvasGridAxis startAxis_ = CanvasGridAxis::Horizontal;
    bool dirty_ = true;
    uint64_t placed_ = 0;
};

}  // namespace Engine
