#pragma once
// A panel's focus grid: the cells handed to its last build placed by column and row, the focused cell,
// and the one-cell steps in four directions under the strict rule (only the slot next door) or the
// loose one (the nearest filled slot straight on, else the nearest in the lines beyond). Explicit
// neighbours of a cell win over the grid; there is no wrap-around.

#include <cstdint>
#include <vector>

#include "core/Enums.h"
#include "engine/scene/Ref.h"
#include "ui/focus/UIInteractive.h"

namespace Zeph {

enum class EInteractiveSwitchType : int32_t {
    严格 = 0,
    宽松 = 1,
};
inline const Engine::ClassInfo& ReflectEnum(EInteractiveSwitchType) {
    return GameEnumClass<EInteractiveSwitchType>("EInteractiveSwitchType");
}

class FocusGrid {
public:
    static constexpr int kDefaultSize = 10;
    static constexpr uint32_t kFocusSound = 316;

    FocusGrid();
    virtual ~FocusGrid() = default;

    // Rebuilds the grid from the cells (a later cell replaces an earlier one at the same place); with
    // focus, the last defaultFocus cell, else the first filled slot row by row, takes it silently.
    void InteractiveUIInit(const std::vector<UIInteractive*>& cells, bool focus);
    // Null only clears the focus.
    void SetNowUIInteractive(UIInteractive* cell, bool hasAudio);
    // One step up, left, down or right; the focused cell afterwards (null for no direction or no grid).
    virtual UIInteractive* HandleUIInteractive(EDirection direction);
    // Moves the focus there with sound, unless it is null, inactive, disabled or already focused.
    virtual void HandleUIInteractive(UIInteractive* cell);
    // The first defaultFocus cell of the last build, else slot [0, 0]; null without cells.
    UIInteractive* GetDefaultInteractive() const;
    // Silent; false when the slot is outside the grid, empty or inactive.
    bool SwitchToUIInteractive(int x, int y);
    // Filled slots of the column from row 0 down to the first empty one.
    int GetColumnLen(int x) const;
    int GetFindTheNumber() const { return Width() + Height(); }

    UIInteractive* NowUIInteractive() const { return nowUIInteractive.Get(); }

    std::vector<Engine::Ref<UIInteractive>> interactives;
    // [column][row]
    std::vector<std::vector<Engine::Ref<UIInteractive>>> interactiveUIMap;
    Engine::Ref<UIInteractive> nowUIInteractive;
    EInteractiveSwitchType interactiveSwitchType = EInteractiveSwitchType::严格;

private:
    int Width() const { return static_cast<int>(interactiveUIMap.size()); }
    int Height() const {
        return interactiveUIMap.empty() ? 0 : static_cast<int>(interactiveUIMap.front().size());
    }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }
    UIInteractive* At(int x, int y) const;
    UIInteractive* Candidate(EDirection direction) const;
    UIInteractive* LooseSearch(int x, int y, int dx, int dy) const;
};

}  // namespace Zeph
