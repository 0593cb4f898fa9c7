#pragma once
// Lays its children out in cells, in child order: along a row (or a column) up to `maxPerLine` cells,
// then the next line. The pivot says which corner of the whole grid sits at the grid's origin. It lays
// them out when enabled, when asked, and whenever the set of children it places changes.

#include <cstddef>
#include <cstdint>

#include "engine/reflect/ClassInfo.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIEnums.h"

namespace Engine {

class UIGrid final : public UIElement {
public:
    // Template fields: arrangement, cellWidth, cellHeight, maxPerLine, hideInactive, pivot.
    static const ClassInfo& StaticClass();
    UIElementRole Role() const override { return UIElementRole::Grid; }

    UIGridArrangement Arrangement() const { return arrangement_; }
    void SetArrangement(UIGridArrangement arrangement) { arrangement_ = arrangement; }
    float CellWidth() const { return cellWidth_; }
    float CellHeight() const { return cellHeight_; }
    void SetCellSize(float width, float height) {
        cellWidth_ = width;
        cellHeight_ = height;
    }
    int MaxPerLine() const { return maxPerLine_; }  // 0: one line
    void SetMaxPerLine(int count) { maxPerLine_ = count; }
    bool HideInactive() const { return hideInactive_; }  // inactive children take no cell
    void SetHideInactive(bool hide) { hideInactive_ = hide; }
    UIPivot Pivot() const { return pivot_; }
    void SetPivot(UIPivot pivot) { pivot_ = pivot; }

    void Reposition();
    // The layout pass's step: repositions when asked or when the placed children changed.
    void RepositionIfNeeded();
    void OnEnabled() override { repositionNow_ = true; }

private:
    // Changes when a child is added, removed, reordered, or (hiding inactive ones) switched.
    uint64_t Signature() const;

    UIGridArrangement arrangement_ = UIGridArrangement::Horizontal;
    float cellWidth_ = 200;
    float cellHeight_ = 200;
    int maxPerLine_ = 0;
    bool hideInactive_ = true;
    UIPivot pivot_ = UIPivot::TopLeft;
    bool repositionNow_ = true;
    uint64_t placed_ = 0;
};

}  // namespace Engine
