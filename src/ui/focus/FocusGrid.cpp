/*
 * Places a panel's cells in a column-and-row table and moves a single focus between them. A build
 * fills the table and may set the first focus; after that a direction is turned into a candidate
 * cell, which the cell overload checks before it moves the focus. The candidate search looks only
 * at which slots are filled, so a neighbour that cannot take the focus ends the step and the focus
 * stays put. Whoever moves the focus must end the old cell's highlight before setting the new one.
 */
#include "ui/focus/FocusGrid.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "world/AudioSystem.h"

namespace Zeph {

namespace {

bool Reachable(const UIInteractive& cell) {
    return cell.GetSceneObject().ActiveInHierarchy() && cell.Enabled();
}

}  // namespace

FocusGrid::FocusGrid()
    : interactiveUIMap(kDefaultSize, std::vector<Engine::Ref<UIInteractive>>(kDefaultSize)) {}

// Outside the grid and an empty slot both read as null, so callers can probe without a bounds
// check of their own.
UIInteractive* FocusGrid::At(int x, int y) const {
    if (!Inside(x, y)) return nullptr;
    return interactiveUIMap[static_cast<size_t>(x)][static_cast<size_t>(y)].Get();
}

void FocusGrid::InteractiveUIInit(const std::vector<UIInteractive*>& cells, bool focus) {
    // The old highlight is ended while the focused cell is still known; once the focus is reset,
    // nothing here could find it again.
    if (UIInteractive* old = nowUIInteractive.Get()) {
        old->EndPitchOn();
        nowUIInteractive.Reset();
        for (auto& column : interactiveUIMap)
            std::fill(column.begin(), column.end(), Engine::Ref<UIInteractive>());
    }
    interactives.assign(cells.begin(), cells.end());
    if (cells.empty()) return;
    int width = 0;
    int height = 0;
    for (const UIInteractive* cell : cells) {
        // Negative places are not supported; such a cell is left off the grid.
        if (!cell || cell->x < 0 || cell->y < 0) continue;
        // The size follows from the highest place used: cells at (0, 0) and (2, 1) give width 3
        // and height 2, with the other four slots empty.
        width = std::max(width, cell->x + 1);
        height = std::max(height, cell->y + 1);
    }
    interactiveUIMap.assign(static_cast<size_t>(width),
                            std::vector<Engine::Ref<UIInteractive>>(static_cast<size_t>(height)));
    for (UIInteractive* cell : cells)
        if (cell && cell->x >= 0 && cell->y >= 0)
            interactiveUIMap[static_cast<size_t>(cell->x)][static_cast<size_t>(cell->y)] = cell;
    // Without a focus the first directional step lands on the default cell, see Candidate.
    if (!focus) return;
    UIInteractive* first = nullptr;
    for (UIInteractive* cell : cells)
        if (cell && cell->defaultFocus) first = cell;
    // Testing first in both conditions ends both loops at the first hit. If nothing is found, the
    // call below gets null and leaves the grid without a focus.
    for (int y = 0; !first && y < height; ++y)
        for (int x = 0; !first && x < width; ++x) first = At(x, y);
    SetNowUIInteractive(first, false);
}

// Does not touch the previous cell's highlight; the callers in this class end it beforehand.
void FocusGrid::SetNowUIInteractive(UIInteractive* cell, bool hasAudio) {
    nowUIInteractive = cell;
    if (!cell) return;
    cell->PitchOn();
    if (hasAudio) AudioSystem::PlayEffect(kFocusSound);
}

UIInteractive* FocusGrid::GetDefaultInteractive() const {
    if (interactives.empty()) return nullptr;
    for (const auto& cell : interactives)
        if (cell && cell->defaultFocus) return cell.Get();
    return At(0, 0);
}

// Refusing the cell that already has the focus keeps its highlight and sound from being triggered
// again.
void FocusGrid::HandleUIInteractive(UIInteractive* cell) {
    if (!cell || !Reachable(*cell) || cell == nowUIInteractive.Get()) return;
    if (UIInteractive* old = nowUIInteractive.Get()) old->EndPitchOn();
    SetNowUIInteractive(cell, true);
}

// The result is the focused cell, not a sign of movement: a blocked step returns the same cell as
// before.
UIInteractive* FocusGrid::HandleUIInteractive(EDirection direction) {
    if (direction == EDirection::None || interactives.empty()) return nullptr;
    HandleUIInteractive(Candidate(direction));
    return nowUIInteractive.Get();
}

UIInteractive* FocusGrid::Candidate(EDirection direction) const {
    const UIInteractive* now = nowUIInteractive.Get();
    if (!now) return GetDefaultInteractive();
    int dx = 0;
    int dy = 0;
    Engine::Ref<UIInteractive> link;
    switch (direction) {
        case EDirection::向上:
            dy = -1;
            link = now->up;
            break;
        case EDirection::向下:
            dy = 1;
            link = now->down;
            break;
        case EDirection::向左:
            dx = -1;
            link = now->left;
            break;
        case EDirection::向右:
            dx = 1;
            link = now->right;
            break;
        default:
            return nullptr;
    }
    // An explicit neighbour is final. If it turns out to be inactive or disabled, the grid is not
    // tried in its place.
    if (link) return link.Get();
    // At the edge both rules stop: in a grid of width 3, a step right from column 2 asks for
    // column 3 and yields null.
    if (!Inside(now->x + dx, now->y + dy)) return nullptr;
    switch (interactiveSwitchType) {
        case EInteractiveSwitchType::严格:
            return At(now->x + dx, now->y + dy);
        case EInteractiveSwitchType::宽松:
            return LooseSearch(now->x, now->y, dx, dy);
    }
    return nullptr;
}

// Straight on first; then line by line beyond, within a line outwards from the cell's own position,
// the lower side before the higher one at each distance.
UIInteractive* FocusGrid::LooseSearch(int x, int y, int dx, int dy) const {
    for (int cx = x + dx, cy = y + dy; Inside(cx, cy); cx += dx, cy += dy)
        if (UIInteractive* cell = At(cx, cy)) return cell;
    const bool vertical = dy != 0;
    const int across = vertical ? Width() : Height();
    // Example: a step right from (1, 1) in a grid 3 wide and 4 high, with nothing straight on,
    // searches column 2 in the row order 1, 0, 2, 3.
    const int own = vertical ? x : y;
    for (int line = vertical ? y + dy : x + dx; line >= 0 && line < (vertical ? Height() : Width());
         line += vertical ? dy : dx) {
        // The farthest slot of a line is at most across - 1 away, so this bound covers the whole
        // line; positions beyond either end are skipped.
        for (int d = 0; d < across; ++d) {
            for (const int at : {own - d, own + d}) {
                if (at < 0 || at >= across) continue;
                if (UIInteractive* cell = vertical ? At(at, line) : At(line, at)) return cell;
            }
        }
    }
    return nullptr;
}

// Only activity is checked here, so unlike a directional step this can focus a disabled cell.
bool FocusGrid::SwitchToUIInteractive(int x, int y) {
    UIInteractive* cell = At(x, y);
    if (!cell || !cell->GetSceneObject().ActiveInHierarchy()) return false;
    UIInteractive* old = nowUIInteractive.Get();
    if (old && old != cell) old->EndPitchOn();
    SetNowUIInteractive(cell, false);
    return true;
}

// Counting stops at the first gap: with rows 0, 1 and 3 filled the length is 2. At returns null
// below the last row, which ends a full column.
int FocusGrid::GetColumnLen(int x) const {
    if (x < 0 || x >= Width()) return 0;
    int length = 0;
    while (At(x, length)) ++length;
    return length;
}

}  // namespace Zeph
